/*
 * Tests FloatingMenu built over a MainFrame's magic and clear actions. It checks the starting
 * button states, how enableButtons toggles send, write and select, the height each mode sets, the
 * switch back to pen mode, dragging with its stored position, and resetting that position. Each
 * test builds a new frame and menu over the same FixtureServices member, and cleanup deletes them
 * menu first. The mouse helper sends events made from global points straight to the menu, without
 * a window system.
 */
#include "panelfixture.h"

#include "panel/floatingmenu.h"
#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "skin/svguitextbutton.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QTest>

class TestFloatingMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptyTextShowsWriteAndAllowsPointerMode();
    void buttonsFollowTheLastEnabling_data();
    void buttonsFollowTheLastEnabling();
    void modeSetsHeightAndArea_data();
    void modeSetsHeightAndArea();
    void withoutAreasTheSizeIsKept();
    void layoutEndReturnsToPenMode();
    void dragMovesAndStoresThePosition_data();
    void dragMovesAndStoresThePosition();
    void resetStoresTheOrigin();

private:
    void mouse(QEvent::Type type, const QPoint &global, Qt::MouseButtons buttons);

    // One for the whole test object, so a stored position stays between tests;
    // resetStoresTheOrigin sets its own.
    FixtureServices services;
    MainFrame *frame = nullptr;
    FloatingMenu *menu = nullptr;
};

void TestFloatingMenu::init()
{
    frame = new MainFrame(&services);
    menu = new FloatingMenu(frame, frame->menus()->magicAction(), frame->menus()->clearAction());
}

void TestFloatingMenu::cleanup()
{
    // The menu goes before the frame whose actions it was built with.
    delete menu;
    delete frame;
}

void TestFloatingMenu::mouse(QEvent::Type type, const QPoint &global, Qt::MouseButtons buttons)
{
    // The local position is derived from the global one, so the menu receives a matching pair.
    const QPointF local = menu->mapFromGlobal(QPointF(global));
    // The reported button is always left; buttons carries what is held, NoButton on release.
    QMouseEvent event(type, local, QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &event);
}

void TestFloatingMenu::emptyTextShowsWriteAndAllowsPointerMode()
{
    QVERIFY(menu->isHidden());
    QVERIFY(!menu->sendButton()->isEnabled());
    QVERIFY(menu->sendButton()->isHidden());
    QVERIFY(!menu->writeButton()->isHidden());
    QVERIFY(menu->selectButton()->isEnabled());
    QVERIFY(!menu->clearButton()->isEnabled());
    QCOMPARE(menu->sendButton()->defaultAction(), frame->menus()->sendAction());
    QCOMPARE(menu->languageButton()->menu(), frame->menus()->languageMenu());
}

void TestFloatingMenu::buttonsFollowTheLastEnabling_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("undo on") << int(Undo) << true;
    QTest::newRow("redo on") << int(Redo) << true;
    QTest::newRow("clear on") << int(Clear) << true;
    QTest::newRow("clear off") << int(Clear) << false;
}

void TestFloatingMenu::buttonsFollowTheLastEnabling()
{
    QFETCH(int, type);
    QFETCH(bool, enabled);
    // First sets Clear to the opposite state, so the second call must change it. Example: for
    // "clear off", Clear is enabled first and then disabled.
    menu->enableButtons(UndoType::Clear, !enabled);
    menu->enableButtons(UndoType(type), enabled);
    // Send, clear and magic all follow the last call. Send shows and write hides when enabled,
    // while select goes the other way.
    for (SvgUIButton *button : {menu->sendButton(), menu->clearButton(), menu->magicButton()})
        QCOMPARE(button->isEnabled(), enabled);
    QCOMPARE(menu->sendButton()->isHidden(), !enabled);
    QCOMPARE(menu->writeButton()->isHidden(), enabled);
    QCOMPARE(menu->selectButton()->isEnabled(), !enabled);
}

void TestFloatingMenu::modeSetsHeightAndArea_data()
{
    QTest::addColumn<bool>("pointer");
    QTest::newRow("pointer mode") << true;
    QTest::newRow("pen mode") << false;
}

void TestFloatingMenu::modeSetsHeightAndArea()
{
    QFETCH(bool, pointer);
    auto *keyboard = new QWidget(menu);
    keyboard->setFixedSize(256, 57);
    auto *writeArea = new QWidget(menu);
    menu->setKeyboardArea(keyboard);
    menu->setWriteButtonArea(writeArea);
    menu->setBottomMargin(2);
    menu->clearButton()->resize(30, 24);
    menu->selectButton()->setCheckable(true);
    menu->selectButton()->setChecked(pointer);
    menu->updateSize();
    // The height is the keyboard's 57 in pointer mode or the clear button's 24 in pen mode, plus
    // the 2 margin. Minimum equals maximum, so the height is fixed.
    QCOMPARE(menu->maximumHeight(), (pointer ? 57 : 24) + 2);
    QCOMPARE(menu->minimumHeight(), menu->maximumHeight());
    QCOMPARE(keyboard->isHidden(), !pointer);
    QCOMPARE(writeArea->isHidden(), pointer);
}

void TestFloatingMenu::withoutAreasTheSizeIsKept()
{
    menu->setKeyboardArea(new QWidget(menu));
    menu->selectButton()->setCheckable(true);
    menu->selectButton()->setChecked(true);
    menu->updateSize();
    // With no write button area set, updateSize leaves the height unbounded and the keyboard
    // shown.
    QCOMPARE(menu->maximumHeight(), QWIDGETSIZE_MAX);
    QVERIFY(!menu->keyboardArea()->isHidden());
}

void TestFloatingMenu::layoutEndReturnsToPenMode()
{
    QButtonGroup modes;
    // An exclusive group lets one mode button be checked at a time.
    for (SvgUIButton *button : {menu->writeButton(), menu->selectButton()}) {
        button->setCheckable(true);
        modes.addButton(button);
    }
    menu->manageWriteButton();
    // With select unchecked, write stays unchecked.
    QVERIFY(!menu->writeButton()->isChecked());
    menu->selectButton()->setChecked(true);
    menu->manageWriteButton();
    QVERIFY(menu->writeButton()->isChecked());
    QVERIFY(!menu->selectButton()->isChecked());
}

void TestFloatingMenu::dragMovesAndStoresThePosition_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<bool>("moves");
    // A move of (-5000, 0) is refused; the menu stays put, and the stored position is still its
    // current one.
    QTest::newRow("on screen") << QPoint(20, 30) << true;
    QTest::newRow("off screen refused") << QPoint(-5000, 0) << false;
}

void TestFloatingMenu::dragMovesAndStoresThePosition()
{
    QFETCH(QPoint, delta);
    QFETCH(bool, moves);
    menu->setGeometry(100, 100, 200, 60);
    menu->show();
    const QPoint expected = menu->pos() + (moves ? delta : QPoint());
    // The press starts inside the menu, at (5, 5) from its corner.
    const QPoint start = menu->mapToGlobal(QPoint(5, 5));
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    mouse(QEvent::MouseMove, start + delta, Qt::LeftButton);
    QCOMPARE(menu->pos(), expected);
    // The position is stored during the move, before the release.
    QCOMPARE(services.floatingMenuPosition(), expected);
    QCOMPARE(menu->cursor().shape(), Qt::ClosedHandCursor);
    mouse(QEvent::MouseButtonRelease, start + delta, Qt::NoButton);
    QCOMPARE(menu->pos(), expected);
    // The closed hand lasts only while dragging.
    QCOMPARE(menu->cursor().shape(), Qt::ArrowCursor);
}

void TestFloatingMenu::resetStoresTheOrigin()
{
    services.setFloatingMenuPosition(QPoint(40, 50));
    menu->resetFloatingMenuPos();
    // Resetting stores (0, 0) whatever was stored before.
    QCOMPARE(services.floatingMenuPosition(), QPoint(0, 0));
}

QTEST_MAIN(TestFloatingMenu)
#include "tst_floatingmenu.moc"
