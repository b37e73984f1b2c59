/*
 * Qt Test cases for SvgUIButton. They cover how the button stores and falls back between six
 * per-state elements, how it resolves those elements from a skin file or from image files, and
 * which element it draws for a given widget state. They also cover button modes and drag hand-over
 * to the parent, tablet pens acting as a mouse, binding to a default action, enabling signals,
 * drop-down menus, and masks clipped to the screens of the modelled desktop. The stateKeys table
 * maps a slot index to an icon mode and state, and storedStates reads every slot in that order, so
 * the data columns can list six strings by slot. maskKeptOnScreen swaps the Desktop singleton's
 * screens and restores them with a scope guard when it returns.
 */
#include "skin/svguibutton.h"
#include "platform/desktop.h"

#include "skin/skinpaths.h"
#include "skinfixtures.h"

#include <QActionGroup>
#include <QMenu>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabletEvent>
#include <QTest>

namespace {

// One of the six (mode, state) pairs under which the button stores an element name.
struct StateKey
{
    QIcon::Mode mode;
    QIcon::State state;
};

// The (mode, state) of each state slot, in slot order.
const StateKey stateKeys[6] = {
    {QIcon::Normal, QIcon::Off},   {QIcon::Normal, QIcon::On},   {QIcon::Active, QIcon::Off},
    {QIcon::Active, QIcon::On},    {QIcon::Disabled, QIcon::Off}, {QIcon::Disabled, QIcon::On},
};

// Reads each slot in stateKeys order, so index i of the result is slot i and compares directly
// with the six-entry data columns.
QStringList storedStates(const SvgUIButton &button)
{
    QStringList states;
    for (const StateKey &key : stateKeys)
        states.append(button.stateElement(key.mode, key.state));
    return states;
}

} // namespace

class TestSvgUIButton : public QObject
{
    Q_OBJECT
private slots:
    void stateFallback_data();
    void stateFallback();
    void resolveFromElements_data();
    void resolveFromElements();
    void resolveReplacesEarlierStates();
    void resolveFromFiles();
    void drawnElementFollowsState_data();
    void drawnElementFollowsState();
    void buttonModes();
    void handOverToParent_data();
    void handOverToParent();
    void penActsAsMouse_data();
    void penActsAsMouse();
    void defaultActionDrivesTheButton();
    void exclusiveActionStaysChecked();
    void enablingSignals();
    void dropDownMenuOpensOnLeftPress();
    void closedMenuLeavesTheButtonAsThePointerIs_data();
    void closedMenuLeavesTheButtonAsThePointerIs();
    void maskKeptOnScreen_data();
    void maskKeptOnScreen();
};

// Each row stores six raw slot values, queries one slot and names the element expected after
// fallback.
void TestSvgUIButton::stateFallback_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("drawn");
    const QStringList send = {"", "send_on", "", "send", "send_disabled_off", ""};
    // QStringList(6) holds six empty strings, so no slot can supply an element and the lookup
    // comes back empty.
    QTest::newRow("none") << QStringList(6) << 0 << QString();
    QTest::newRow("own element") << QStringList{"a", "b", "c", "d", "e", "f"} << 4 << "e";
    // Normal off reaches normal on before hovered on.
    QTest::newRow("send normal") << send << 0 << "send_on";
    QTest::newRow("send checked") << send << 1 << "send_on";
    QTest::newRow("send hovered") << send << 2 << "send";
    QTest::newRow("send hovered on") << send << 3 << "send";
    QTest::newRow("send disabled") << send << 4 << "send_disabled_off";
    // Disabled on prefers normal on over the stored disabled off, so slot 5 here gets send_on and
    // not send_disabled_off.
    QTest::newRow("send disabled on") << send << 5 << "send_on";
    // Even normal off, with nothing else stored, reaches the disabled on element as a last resort.
    QTest::newRow("only disabled on") << QStringList{"", "", "", "", "", "x"} << 0 << "x";
    QTest::newRow("hover off to normal") << QStringList{"n", "c", "", "", "", ""} << 2 << "n";
    QTest::newRow("hover on to checked") << QStringList{"n", "c", "", "", "", ""} << 3 << "c";
    // With normal on empty, disabled on takes disabled off before normal off: d wins over n.
    QTest::newRow("disabled on to own off")
        << QStringList{"n", "", "", "", "d", ""} << 5 << "d";
    // Disabled off with only hovered off stored draws h.
    QTest::newRow("disabled off to hover")
        << QStringList{"", "", "h", "", "", ""} << 4 << "h";
}

// Fills every slot directly, then checks both the raw storage and the effective lookup for one
// slot.
void TestSvgUIButton::stateFallback()
{
    QFETCH(QStringList, stored);
    QFETCH(int, slot);
    QFETCH(QString, drawn);
    SvgUIButton button;
    for (int i = 0; i < 6; ++i)
        button.setStateElement(stored[i], stateKeys[i].mode, stateKeys[i].state);
    // Proves setStateElement stores exactly what it is given; fallback happens only when the
    // effective element is asked for.
    QCOMPARE(storedStates(button), stored);
    QCOMPARE(button.effectiveStateElement(stateKeys[slot].mode, stateKeys[slot].state), drawn);
}

// Each row resolves a base element name against the fixture skin and lists the slots that the
// found variant elements land in.
void TestSvgUIButton::resolveFromElements_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("states");
    QTest::newRow("send") << "send"
                          << QStringList{"", "send_on", "", "send", "send_disabled_off", ""};
    // Both spellings of hovered on exist; the one tried later wins.
    QTest::newRow("mode") << "mode" << QStringList{"", "", "", "mode_on_active", "", ""};
    // An element with no suffixed variants is stored only in slot 3, hovered on.
    QTest::newRow("no variants") << "plain" << QStringList{"", "", "", "plain", "", ""};
    // An element the skin lacks leaves all six slots empty.
    QTest::newRow("missing") << "absent" << QStringList(6);
}

// The file and element name are set even when nothing resolves, as the missing row shows.
void TestSvgUIButton::resolveFromElements()
{
    QFETCH(QString, element);
    QFETCH(QStringList, states);
    SvgUIButton button;
    button.resolveStateElement("fixture", element, QString());
    QCOMPARE(button.file(), fixtureFile());
    QCOMPARE(button.element(), element);
    QCOMPARE(storedStates(button), states);
}

// A second resolve clears the slots of the first: none of send's variants survive beside plain.
void TestSvgUIButton::resolveReplacesEarlierStates()
{
    SvgUIButton button;
    button.resolveStateElement("fixture", "send", QString());
    button.resolveStateElement("fixture", "plain", QString());
    QCOMPARE(storedStates(button), (QStringList{"", "", "", "plain", "", ""}));
    // In the normal off state, with only slot 3 filled, the fallback draws plain.
    button.updateStateElement();
    QCOMPARE(button.element(), QStringLiteral("plain"));
}

// A null element name makes the button resolve per-state image files named after the base instead
// of skin elements.
void TestSvgUIButton::resolveFromFiles()
{
    SvgUIButton button;
    button.setMaskSource("fixpen", "auto");
    button.resolveStateElement("fixpen", QString(), QString());
    QCOMPARE(storedStates(button),
             (QStringList{skinImagePath("fixpen_off"), skinImagePath("fixpen"), "", "", "",
                          skinImagePath("fixpen_disabled_on")}));
    // The auto mask source yields a mask file, not an element.
    QVERIFY(button.maskElement().isEmpty());
    // The mask file shares the fixpen image path without its last four characters.
    QVERIFY(button.maskFile().startsWith(skinImagePath("fixpen").chopped(4)));
    button.updateStateElement();
    // Drawing from a file clears the element name; normal off uses the slot 0 file.
    QCOMPARE(button.file(), skinImagePath("fixpen_off"));
    QVERIFY(button.element().isEmpty());
    // Disabled, checkable and checked selects slot 5, the disabled on file.
    button.setEnabled(false);
    button.setCheckable(true);
    button.setChecked(true);
    button.updateStateElement();
    QCOMPARE(button.file(), skinImagePath("fixpen_disabled_on"));
    QCOMPARE(button.sizeHint(), QSize(16, 16));
}

// Expected element per widget state for the send slots: down alone stays on the normal element,
// hover picks the hovered one, and disabled overrides hover.
void TestSvgUIButton::drawnElementFollowsState_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("normal") << true << false << false << false << "send_on";
    QTest::newRow("checked") << true << false << true << false << "send_on";
    QTest::newRow("down") << true << false << false << true << "send_on";
    QTest::newRow("hovered") << true << true << false << false << "send";
    QTest::newRow("hovered down") << true << true << false << true << "send";
    QTest::newRow("disabled") << false << false << false << false << "send_disabled_off";
    QTest::newRow("disabled hovered") << false << true << false << false << "send_disabled_off";
    // Disabled checked has no own element and falls back to send_on.
    QTest::newRow("disabled checked") << false << false << true << false << "send_on";
}

// The drawn element is chosen while painting, so the check comes after grab() has painted once.
void TestSvgUIButton::drawnElementFollowsState()
{
    QFETCH(bool, enabled);
    QFETCH(bool, hovered);
    QFETCH(bool, checked);
    QFETCH(bool, down);
    QFETCH(QString, drawn);
    SvgUIButton button;
    button.resolveStateElement("fixture", "send", QString());
    button.setCheckable(true);
    button.setChecked(checked);
    button.setDown(down);
    button.setEnabled(enabled);
    // Hover is faked by sending an enter event directly; the button is never shown.
    if (hovered) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&button, &enter);
    }
    // Gives the button a nonempty size so grab() has something to paint.
    button.resize(20, 10);
    QSignalSpy painted(&button, &SvgUIButton::paintDone);
    button.grab();
    QCOMPARE(painted.count(), 1);
    QCOMPARE(button.element(), drawn);
}

// DropDown and Combo are refused while no menu is set; setting a menu switches the mode to
// DropDown, after which DropDown is accepted.
void TestSvgUIButton::buttonModes()
{
    SvgUIButton button;
    QCOMPARE(button.buttonMode(), SvgUIButton::Plain);
    QVERIFY(!button.setButtonMode(SvgUIButton::DropDown));
    QVERIFY(!button.setButtonMode(SvgUIButton::Combo));
    QCOMPARE(button.buttonMode(), SvgUIButton::Plain);
    QVERIFY(button.setButtonMode(SvgUIButton::HandOver));
    QCOMPARE(button.buttonMode(), SvgUIButton::HandOver);
    QMenu menu;
    button.setMenu(&menu);
    QCOMPARE(button.buttonMode(), SvgUIButton::DropDown);
    QVERIFY(button.setButtonMode(SvgUIButton::Plain));
    QVERIFY(button.setButtonMode(SvgUIButton::DropDown));
}

// releaseAt is in button coordinates: (60, 5) lies outside the 40x20 button and (8, 6) inside it.
void TestSvgUIButton::handOverToParent_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("handedOver");
    QTest::newRow("hand-over, dragged off") << int(SvgUIButton::HandOver) << QPoint(60, 5) << 0
                                            << true;
    QTest::newRow("hand-over, stays on") << int(SvgUIButton::HandOver) << QPoint(8, 6) << 1
                                         << false;
    QTest::newRow("plain, dragged off") << int(SvgUIButton::Plain) << QPoint(60, 5) << 0
                                        << false;
}

// MouseRecorder logs the mouse events its widget receives, with type and position, so the test can
// see what the button forwarded.
void TestSvgUIButton::handOverToParent()
{
    QFETCH(int, mode);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    QFETCH(bool, handedOver);
    MouseRecorder parent;
    parent.resize(200, 100);
    auto *button = new SvgUIButton(&parent);
    button->resolveStateElement("fixture", "plain", QString());
    button->setGeometry(50, 20, 40, 20);
    QVERIFY(button->setButtonMode(SvgUIButton::Mode(mode)));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicked(button, &QAbstractButton::clicked);

    // With the button at (50, 20), a press at (5, 5) is (55, 25) in the parent.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(button, releaseAt);
    // A second move after leaving the button must reach the parent as a move before the release.
    QTest::mouseMove(button, releaseAt + QPoint(3, 0));
    QTest::mouseRelease(button, Qt::LeftButton, {}, releaseAt + QPoint(3, 0));

    QCOMPARE(clicked.count(), clicks);
    // Without hand-over the parent must never see the press; plain mode dragged off gives neither
    // a click nor forwarded events.
    if (!handedOver) {
        for (const MouseRecorder::Entry &entry : std::as_const(parent.entries))
            QVERIFY(entry.type != QEvent::MouseButtonPress);
        return;
    }
    // A hand-over forwards at least the press, a move and the release, and gives no click.
    QVERIFY(parent.entries.size() >= 3);
    QCOMPARE(parent.entries.first().type, QEvent::MouseButtonPress);
    QCOMPARE(parent.entries.first().pos, QPoint(55, 25));
    QCOMPARE(parent.entries.last().type, QEvent::MouseButtonRelease);
    // For (60, 5) the release is at (63, 5) in the button, which is (113, 25) in the parent.
    QCOMPARE(parent.entries.last().pos, QPoint(50, 20) + releaseAt + QPoint(3, 0));
    QCOMPARE(parent.entries.at(parent.entries.size() - 2).type, QEvent::MouseMove);
}

void TestSvgUIButton::penActsAsMouse_data()
{
    QTest::addColumn<bool>("penAsMouse");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("pen as mouse") << true << true << 1;
    QTest::newRow("pen ignored") << false << true << 0;
    QTest::newRow("disabled") << true << false << 0;
}

// Tablet press and release are sent directly; the button accepts them only when pens act as a
// mouse, and clicks only when it is also enabled.
void TestSvgUIButton::penActsAsMouse()
{
    QFETCH(bool, penAsMouse);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    SvgUIButton button;
    button.resize(40, 20);
    button.setPenAsMouse(penAsMouse);
    button.setEnabled(enabled);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    const QPointF at(10, 10);
    for (QEvent::Type type : {QEvent::TabletPress, QEvent::TabletRelease}) {
        // The press carries the left button in its buttons; the release carries none, like a mouse
        // release.
        QTabletEvent pen(type, QPointingDevice::primaryPointingDevice(), at, at, 0.5, 0, 0, 0, 0,
                         0, Qt::NoModifier, Qt::LeftButton,
                         type == QEvent::TabletPress ? Qt::LeftButton : Qt::NoButton);
        QCoreApplication::sendEvent(&button, &pen);
        // Acceptance is not checked while the button is disabled.
        if (enabled)
            QCOMPARE(pen.isAccepted(), penAsMouse);
    }
    QCOMPARE(clicked.count(), clicks);
}

// The button copies the action's text and tooltip and its checkability, and a click triggers the
// action.
void TestSvgUIButton::defaultActionDrivesTheButton()
{
    QAction action("Send");
    action.setToolTip("Send the text");
    SvgUIButton button;
    button.setDefaultAction(&action);
    QCOMPARE(button.text(), QStringLiteral("Send"));
    QCOMPARE(button.toolTip(), QStringLiteral("Send the text"));
    QVERIFY(!button.isCheckable());
    QSignalSpy triggered(&action, &QAction::triggered);
    button.click();
    QCOMPARE(triggered.count(), 1);

    QAction toggle("Mode");
    toggle.setCheckable(true);
    toggle.setChecked(true);
    // Replacing the default action rebinds checkability and the checked state to the new action.
    button.setDefaultAction(&toggle);
    QVERIFY(button.isCheckable());
    QVERIFY(button.isChecked());
    button.click();
    // The spy watches only the first action, so the unchanged count shows the replaced action is
    // no longer triggered.
    QCOMPARE(triggered.count(), 1);
    QVERIFY(!toggle.isChecked());
    QVERIFY(!button.isChecked());
    // Later changes to the action, its checked and enabled states included, carry over to the
    // button.
    toggle.setChecked(true);
    QVERIFY(button.isChecked());
    toggle.setEnabled(false);
    QVERIFY(!button.isEnabled());
}

// A QActionGroup is exclusive by default, so clicking the checked action leaves it checked and the
// button follows it back.
void TestSvgUIButton::exclusiveActionStaysChecked()
{
    QActionGroup group(nullptr);
    QAction *first = group.addAction("Cursive");
    QAction *second = group.addAction("Boxed");
    first->setCheckable(true);
    second->setCheckable(true);
    first->setChecked(true);
    SvgUIButton firstButton;
    SvgUIButton secondButton;
    firstButton.setDefaultAction(first);
    secondButton.setDefaultAction(second);
    // Clicking the checked mode again unchecks the button, but the group keeps its action.
    firstButton.click();
    QVERIFY(first->isChecked());
    QVERIFY(firstButton.isChecked());
    // Checking the second action through its button unchecks the first action, and the first
    // button follows.
    secondButton.click();
    QVERIFY(second->isChecked());
    QVERIFY(secondButton.isChecked());
    QVERIFY(!firstButton.isChecked());
}

// enabled and disabled are emitted together with opposite values on each change; takeFirst needs
// at least one emission of each.
void TestSvgUIButton::enablingSignals()
{
    SvgUIButton button;
    QSignalSpy enabled(&button, &SvgUIButton::enabled);
    QSignalSpy disabled(&button, &SvgUIButton::disabled);
    button.setEnabled(false);
    QVERIFY(!button.isEnabled());
    QCOMPARE(enabled.takeFirst().at(0).toBool(), false);
    QCOMPARE(disabled.takeFirst().at(0).toBool(), true);
    button.setEnabled(true);
    QCOMPARE(enabled.takeFirst().at(0).toBool(), true);
    QCOMPARE(disabled.takeFirst().at(0).toBool(), false);
}

// Only a left press opens the menu, placed at the button's bottom edge, 20 pixels below its top.
void TestSvgUIButton::dropDownMenuOpensOnLeftPress()
{
    QWidget host;
    host.resize(200, 100);
    auto *button = new SvgUIButton(&host);
    button->setGeometry(10, 10, 40, 20);
    QMenu menu;
    menu.addAction("English");
    button->setMenu(&menu);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTest::mousePress(button, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(!menu.isVisible());
    QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.pos().y(), button->mapToGlobal(QPoint(0, 20)).y());
    menu.hide();
    // Closing the menu must not leave the button pressed.
    QVERIFY(!button->isDown());
}

// pointer is in host coordinates: (150, 80) lies outside the button at (10, 10, 40, 20) and (15,
// 15) inside it.
void TestSvgUIButton::closedMenuLeavesTheButtonAsThePointerIs_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("elsewhere") << QPoint(150, 80) << "send_on";
    QTest::newRow("over the button") << QPoint(15, 15) << "send";
}

// An entry chosen away from the button closes the menu, which held the pointer: the button
// shows no hover the pointer left long ago.
void TestSvgUIButton::closedMenuLeavesTheButtonAsThePointerIs()
{
    QFETCH(QPoint, pointer);
    QWidget host;
    host.resize(200, 100);
    auto *button = new SvgUIButton(&host);
    button->resolveStateElement("fixture", "send", QString());
    button->setGeometry(10, 10, 40, 20);
    QMenu menu;
    menu.addAction("English");
    button->setMenu(&menu);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(button, &enter);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(menu.isVisible());
    // The real cursor is moved before the menu closes, so the button can read where the pointer
    // actually is.
    QCursor::setPos(host.mapToGlobal(pointer));
    menu.hide();
    // Repaints so the element reflects the hover state after the menu closed.
    button->grab();
    QTEST(button->element(), "drawn");
}

// bounds is in button coordinates. Past the right: x = 1279 - 19 = 1260, so only 20 of the 40
// pixels fit. Past both: x = 1270 and y = 1019 leave 10x5.
void TestSvgUIButton::maskKeptOnScreen_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QRect>("bounds");
    // The modelled desktop's screens, not Qt's.
    const QRect screen(0, 0, 1280, 1024);
    // On the second screen, x = 2303 - 19 = 2284 leaves 20 pixels, and y = 767 - 9 = 758 leaves
    // 10.
    const QRect second(1280, 0, 1024, 768);
    QTest::newRow("inside") << QPoint(100, 100) << true << QRect(0, 0, 40, 20);
    QTest::newRow("past the right")
        << QPoint(screen.right() - 19, 100) << true << QRect(0, 0, 20, 20);
    QTest::newRow("past the bottom")
        << QPoint(100, screen.bottom() - 9) << true << QRect(0, 0, 40, 10);
    QTest::newRow("past both")
        << QPoint(screen.right() - 9, screen.bottom() - 4) << true << QRect(0, 0, 10, 5);
    QTest::newRow("not kept")
        << QPoint(screen.right() - 19, 100) << false << QRect(0, 0, 40, 20);
    QTest::newRow("past the second screen's right")
        << QPoint(second.right() - 19, 100) << true << QRect(0, 0, 20, 20);
    QTest::newRow("past the second screen's bottom")
        << QPoint(second.left() + 10, second.bottom() - 9) << true << QRect(0, 0, 40, 10);
}

// The bottom rows clip at 1024, the first screen list's height, not at 994.
void TestSvgUIButton::maskKeptOnScreen()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, kept);
    QFETCH(QRect, bounds);
    Desktop::instance()->setScreens({QRect(0, 0, 1280, 1024), QRect(1280, 0, 1024, 768)},
                                    {QRect(0, 0, 1280, 994), QRect(1280, 0, 1024, 768)});
    // Resets the singleton even when a QCOMPARE returns early, so later tests see the normal
    // screens.
    const auto restore = qScopeGuard([] { Desktop::instance()->reset(); });
    // Events are sent by hand: the button is never shown, so no platform window is masked.
    SvgUIButton button;
    button.resolveStateElement("fixture", "plain", QString());
    button.setMaskEnabled(true);
    button.setMaskKeptOnScreen(kept);
    button.resize(40, 20);
    // The resize is sent before the move, so the mask is computed for the final 40x20 size.
    QResizeEvent resize(QSize(40, 20), QSize());
    QCoreApplication::sendEvent(&button, &resize);
    button.move(pos);
    QMoveEvent move(pos, QPoint());
    QCoreApplication::sendEvent(&button, &move);
    // Compares the bounding box of the visible part of the mask, in the button's own coordinates.
    QCOMPARE(button.mask().boundingRect(), bounds);
}

QTEST_MAIN(TestSvgUIButton)
#include "tst_svguibutton.moc"
