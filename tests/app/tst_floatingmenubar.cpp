/*
 * Checks the floating menu bar that the running application builds from the shipped skin. It
 * covers the strip below the button row in pen and pointer mode, the quick-access holder's
 * full-screen state, mini-keyboard keys reaching the panel's current pad after mode changes, and
 * the keypad setting apart from the bar's keys. Transparent corners are checked in both layout
 * directions. assemble tears the program down and starts it again, so the accessors fetch through
 * program() each time, and settle runs pending events and the menu's layout before any
 * measurement. The tests share one application, so each first checks the mode button it needs.
 */
#include "app/appsettings.h"
#include "appmain.h"
#include "app/floatingmenubar.h"
#include "app/quickaccessholder.h"
#include "pad/minikeyboard.h"
#include "pad/writepad.h"
#include "panel/floatingmenu.h"
#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "recognition/enginebinding.h"
#include "recognition/inputmode.h"
#include "skin/skinreader.h"
#include "skin/svguibutton.h"
#include "skin/svguitextbutton.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

// The floating menu bar as the application assembles it from the shipped skin.
class TestFloatingMenuBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stripFitsBelowTheButtonRow_data();
    void stripFitsBelowTheButtonRow();
    void pointerModeHoldsAFullScreenQuickAccessIcon();
    void quickAccessCheckFollowsItsCaller_data();
    void quickAccessCheckFollowsItsCaller();
    void keysReachTheCurrentPad_data();
    void keysReachTheCurrentPad();
    void pointerModeShowsKeysWhateverTheKeypadSetting_data();
    void pointerModeShowsKeysWhateverTheKeypadSetting();
    void frameCornersInBothDirections_data();
    void frameCornersInBothDirections();

private:
    // Fetched anew on each call so it follows the bar of the latest start.
    FloatingMenuBar *menuBar() const { return program().application()->floatingMenuBar(); }
    QuickAccessHolder *quickAccess() const { return program().application()->quickAccess(); }
    FloatingMenu *menu() const { return menuBar()->floatingMenu(); }
    MainFrame *panel() const
    {
        return qobject_cast<MainFrame *>(program().application()->panelWindow());
    }
    void settle();
    void assemble(Qt::LayoutDirection direction);

    QTemporaryDir m_folder;
};

void TestFloatingMenuBar::initTestCase()
{
    QVERIFY(m_folder.isValid());
    useProgramFolders(m_folder);
    QVERIFY(startEngine());
    assemble(Qt::LeftToRight);
}

// A new panel and bar under the interface direction.
void TestFloatingMenuBar::assemble(Qt::LayoutDirection direction)
{
    program().tearDown();
    // A null menu after teardown proves the bar went with the program.
    QVERIFY(!menu());
    // Set before start so the skin's widgets are built under the new direction.
    QGuiApplication::setLayoutDirection(direction);
    program().start(QStringList());
    QVERIFY(menu());
    // Shown explicitly because the tests measure and grab it.
    menu()->show();
}

void TestFloatingMenuBar::cleanupTestCase()
{
    // Teardown comes before the engine stops, as in the calculator test.
    program().tearDown();
    stopEngine();
}

void TestFloatingMenuBar::settle()
{
    // Events run before activate so pending show and hide changes reach the layout; those run
    // after deliver the resulting geometry.
    QCoreApplication::processEvents();
    menu()->layout()->activate();
    QCoreApplication::processEvents();
}

void TestFloatingMenuBar::stripFitsBelowTheButtonRow_data()
{
    QTest::addColumn<bool>("pointer");
    QTest::newRow("pen mode") << false;
    QTest::newRow("pointer mode") << true;
}

void TestFloatingMenuBar::stripFitsBelowTheButtonRow()
{
    QFETCH(bool, pointer);
    (pointer ? menu()->selectButton() : menu()->writeButton())->setChecked(true);
    settle();
    const QRect bar = menu()->rect();
    // The skin's "floatingMenu" widget is the button row; its bottom is mapped into the menu's
    // coordinates.
    QWidget *row = panel()->skin().widget(QStringLiteral("floatingMenu"));
    QVERIFY(row);
    const int rowBottom = row->mapTo(menu(), QPoint(0, row->height())).y();
    QVERIFY(menu()->clearButton()->height() <= row->height());

    // Pointer mode shows the keyboard area and pen mode the write-button area, never both.
    QWidget *strip = pointer ? menu()->keyboardArea() : menu()->writeButtonArea();
    QWidget *other = pointer ? menu()->writeButtonArea() : menu()->keyboardArea();
    QVERIFY(!strip->isHidden());
    QVERIFY(other->isHidden());
    const QRect stripRect(strip->mapTo(menu(), QPoint()), strip->size());
    QVERIFY2(bar.contains(stripRect), qPrintable(QStringLiteral("strip %1,%2 %3x%4 in %5x%6")
                                                     .arg(stripRect.x()).arg(stripRect.y())
                                                     .arg(stripRect.width())
                                                     .arg(stripRect.height())
                                                     .arg(bar.width()).arg(bar.height())));
    QVERIFY(stripRect.top() >= rowBottom);
    // The pointer strip is 57 pixels high; the pen strip is as tall as the full-screen button.
    QCOMPARE(stripRect.height(), pointer ? 57 : menu()->fullScreenButton()->height());
    // The bar's height is the strip's plus the menu's two margins and nothing else.
    QCOMPARE(bar.height(), menu()->topMargin() + stripRect.height() + menu()->bottomMargin());

    // Widgets that must lie wholly inside the visible strip.
    const QList<QWidget *> inStrip =
        pointer ? QList<QWidget *>{menuBar()->floatingMiniKeyboard()}
                : QList<QWidget *>{menu()->languageButton(), menu()->closeButton(),
                                   menu()->fullScreenButton()};
    for (QWidget *widget : inStrip) {
        const QRect rect(widget->mapTo(strip, QPoint()), widget->size());
        QVERIFY2(strip->rect().contains(rect), widget->metaObject()->className());
    }
}

void TestFloatingMenuBar::pointerModeHoldsAFullScreenQuickAccessIcon()
{
    menu()->writeButton()->setChecked(true);
    QVERIFY(!quickAccess()->holdsFullScreenQuickAccess());
    menu()->selectButton()->setChecked(true);
    // Pointer mode holds the full-screen quick access with sync state 0; pen mode releases it.
    QVERIFY(quickAccess()->holdsFullScreenQuickAccess());
    QCOMPARE(quickAccess()->quickAccessSyncState(), 0);
    menu()->writeButton()->setChecked(true);
    QVERIFY(!quickAccess()->holdsFullScreenQuickAccess());
}

void TestFloatingMenuBar::quickAccessCheckFollowsItsCaller_data()
{
    QTest::addColumn<bool>("fromWriteButton");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("held");
    QTest::newRow("start") << false << true << true;
    QTest::newRow("stop") << false << false << false;
    // Called from the write button, the start argument is inverted: start leaves it released and
    // stop holds it.
    QTest::newRow("write button: start inverted") << true << true << false;
    QTest::newRow("write button: stop inverted") << true << false << true;
}

void TestFloatingMenuBar::quickAccessCheckFollowsItsCaller()
{
    QFETCH(bool, fromWriteButton);
    QFETCH(bool, start);
    QFETCH(bool, held);
    QuickAccessHolder *holder = quickAccess();
    // Preset to the opposite of the expected outcome, so the result proves the call changed it.
    holder->checkInputForQuickAccessBehaviourFullScreen(!held, 2);
    QObject other;
    QObject *caller = fromWriteButton ? static_cast<QObject *>(menu()->writeButton()) : &other;
    // The call runs inside a signal emitted by caller, so the holder sees caller as the current
    // sender.
    const QMetaObject::Connection call =
        connect(caller, &QObject::objectNameChanged, holder, [holder, start] {
            holder->checkInputForQuickAccessBehaviourFullScreen(start, 5);
        });
    // Each row's tag is a new name, so the signal fires and the call runs synchronously before
    // disconnect.
    caller->setObjectName(QString::fromLatin1(QTest::currentDataTag()));
    disconnect(call);
    QCOMPARE(holder->holdsFullScreenQuickAccess(), held);
    // State 5 is recorded only when the call left the holder holding.
    if (held)
        QCOMPARE(holder->quickAccessSyncState(), 5);
    holder->checkInputForQuickAccessBehaviourFullScreen(true, 2);
    // A later start with 2 keeps 5 while already held, but sets 2 when it was released.
    QCOMPARE(holder->quickAccessSyncState(), held ? 5 : 2);
    // Releases the holder so the next row starts from scratch.
    holder->checkInputForQuickAccessBehaviourFullScreen(false);
}

void TestFloatingMenuBar::keysReachTheCurrentPad_data()
{
    QTest::addColumn<QList<int>>("modes");
    QTest::newRow("as assembled") << QList<int>();
    // Each list is a round trip that ends back in cursive mode, building new input widgets on the
    // way.
    QTest::newRow("after the boxed pad") << QList<int>{IsolatedMode, CursiveMode};
    QTest::newRow("after the on-screen keyboard") << QList<int>{KeyboardMode, CursiveMode};
}

// The panel makes a new input widget at each change of mode.
void TestFloatingMenuBar::keysReachTheCurrentPad()
{
    QFETCH(QList<int>, modes);
    for (int mode : modes) {
        QAction action;
        action.setData(mode);
        // changeMainInputMode reads the mode from the action's data.
        panel()->changeMainInputMode(&action);
        QCOMPARE(panel()->inputWidget()->inputMode(), mode);
        // Lets each change finish before the next.
        QCoreApplication::processEvents();
    }
    auto *pad = qobject_cast<Writepad *>(panel()->inputWidget());
    QVERIFY(pad);
    QSignalSpy exported(pad, &InputWidget::exportModel);
    // A key from the bar's keyboard must reach the pad now in place, seen as its exportModel
    // signal.
    menuBar()->floatingMiniKeyboard()->sendKey(MiniKeyboard::Space);
    QTRY_VERIFY(!exported.isEmpty());
    // Clears the space the key wrote.
    panel()->undoEvent(Clear);
}

void TestFloatingMenuBar::pointerModeShowsKeysWhateverTheKeypadSetting_data()
{
    QTest::addColumn<bool>("showKeypad");
    QTest::newRow("keypad setting on") << true;
    QTest::newRow("keypad setting off") << false;
}

// The menu's keys come with pointer mode alone. The keypad toggle, in the menu's context menu
// as in the panel's, keeps the setting and shows or hides the pad's own keypad.
void TestFloatingMenuBar::pointerModeShowsKeysWhateverTheKeypadSetting()
{
    QFETCH(bool, showKeypad);
    const AppSettings *settings = program().application()->settings();
    QAction *keypad = panel()->menus()->keypadAction();
    QVERIFY(panel()->menus()->contextMenu()->actions().contains(keypad));
    // Brings the setting to the row's value through the context-menu action.
    if (keypad->isChecked() != showKeypad)
        keypad->trigger();
    QCOMPARE(settings->preferences().behaviour.showKeypad, showKeypad);
    auto *pad = qobject_cast<Writepad *>(panel()->inputWidget());
    QVERIFY(pad && pad->miniKeyboard());
    // The pad's own keypad follows the setting.
    QCOMPARE(pad->miniKeyboard()->isVisibleTo(pad), showKeypad);

    MiniKeyboard *keys = menuBar()->floatingMiniKeyboard();
    menu()->writeButton()->setChecked(true);
    settle();
    // The bar's keys are hidden in pen mode and shown in pointer mode, whatever the setting.
    QVERIFY(!keys->isVisibleTo(menu()));
    menu()->selectButton()->setChecked(true);
    settle();
    QVERIFY(keys->isVisibleTo(menu()));

    // Toggling flips the setting and the pad's keypad, while the bar's keys stay shown.
    keypad->trigger();
    QCOMPARE(settings->preferences().behaviour.showKeypad, !showKeypad);
    QCOMPARE(pad->miniKeyboard()->isVisibleTo(pad), !showKeypad);
    QVERIFY(keys->isVisibleTo(menu()));
}

void TestFloatingMenuBar::frameCornersInBothDirections_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// The skin mirrors its grids for right to left: the corner pieces must follow, or the bar's
// rounded corners land inside it and its straight edges at its corners.
void TestFloatingMenuBar::frameCornersInBothDirections()
{
    QFETCH(Qt::LayoutDirection, direction);
    // The program is rebuilt under the row's direction, and stays in that direction after the row.
    assemble(direction);
    for (bool pointer : {false, true}) {
        (pointer ? menu()->selectButton() : menu()->writeButton())->setChecked(true);
        settle();
        const QImage shot = menu()->grab().toImage();
        const int right = shot.width() - 1;
        const int bottom = shot.height() - 1;
        // The four corner pixels must be fully transparent.
        for (const QPoint &corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom),
                                     QPoint(right, bottom)})
            QVERIFY2(qAlpha(shot.pixel(corner)) == 0,
                     qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
        // The middle pixel of each edge must have some opacity.
        for (const QPoint &edge : {QPoint(right / 2, 0), QPoint(0, bottom / 2),
                                   QPoint(right, bottom / 2), QPoint(right / 2, bottom)})
            QVERIFY2(qAlpha(shot.pixel(edge)) > 0,
                     qPrintable(QStringLiteral("edge %1,%2").arg(edge.x()).arg(edge.y())));
    }
    // The write button stays left of the select button in both directions.
    QCOMPARE(menu()->writeButton()->mapTo(menu(), QPoint()).x()
                 < menu()->selectButton()->mapTo(menu(), QPoint()).x(),
             true);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
SCRIVEL_APP_TEST_MAIN(TestFloatingMenuBar)
#include "tst_floatingmenubar.moc"
