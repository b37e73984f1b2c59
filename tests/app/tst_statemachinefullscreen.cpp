#include "app/appsettings.h"
#include "app/floatingmenubar.h"
#include "app/fullscreenbehaviour.h"
#include "app/fullscreenwriting.h"
#include "app/windowstatebehaviour.h"
#include "app/windowstatemachine.h"
#include "appmain.h"
#include "enginepaneltest.h"
#include "model/resultbuilding.h"
#include "pad/itemstyle.h"
#include "pad/padscreen.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "pad/strokeitem.h"
#include "pad/typesetitem.h"
#include "modes/cursivedicoiconitem.h"
#include "modes/cursivelayout.h"
#include "modes/cursivelayoutanimation.h"
#include "modes/cursiveupdater.h"
#include "modes/cursivewritepad.h"
#include "pad/updater.h"
#include "pad/writepad.h"
#include "panel/floatingmenu.h"
#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "panel/paneltext.h"
#include "panel/panelservices.h"
#include "platform/desktop.h"
#include "platform/prompt.h"
#include "platform/winapi.h"
#include "skin/skinreader.h"
#include "skin/svguibutton.h"
#include "windows/imfintegrator.h"
#include "windows/userdictionaries.h"

#include <QDir>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>

#include <functional>

namespace {

constexpr DWORD editorThread = 0x600;

// The program's message boxes that full-screen writing in pen mode can open.
enum class Box { HelpPage, TrainingQuestion, DictionaryStar };

} // namespace

// Transparent full-screen writing driven through the application's state machine: ink written
// on the full-screen view over the modelled desktop, sent to the focused window, and carried
// between the panel and the full screen.
class TestStateMachineFullScreen : public EnginePanelTest
{
    Q_OBJECT

private slots:
    void init();
    void inkAnywhereIsSentToTheFocusedWindow();
    void windowFullScreenWindowKeepsTheText();
    void floatingMenuComesBesideThePanelsInk_data();
    void floatingMenuComesBesideThePanelsInk();
    void panelComesBackAsItWas_data();
    void panelComesBackAsItWas();
    void fullScreenViewLeavesWithTheTransparentState_data();
    void fullScreenViewLeavesWithTheTransparentState();
    void floatingMenuPlacement_data();
    void floatingMenuPlacement();
    void penOnTheFloatingMenuHidesIt();
    void candidateListMovesTheFloatingMenu();
    void penUpRaisesTheMenuOnlyWhileTransparent();
    void workAreaChangeCoversTheNewDesktop_data();
    void workAreaChangeCoversTheNewDesktop();
    void penModeCatchesThePenOnTheDesktop();
    void hidingTheMenuTakesThePenAway_data();
    void hidingTheMenuTakesThePenAway();
    void desktopWithoutCompositingShowsOnlyTheInk();
    void desktopWithoutCompositingWritesOn_data();
    void desktopWithoutCompositingWritesOn();
    void openMenuOverTheShieldTakesTheClicks_data();
    void openMenuOverTheShieldTakesTheClicks();
    void undeliveredWordIsToldOverThePanel_data();
    void undeliveredWordIsToldOverThePanel();
    void boxesOpenOverThePanel_data();
    void boxesOpenOverThePanel();
    void exportInFullScreenHiddenKeepsOnlyKeys_data();
    void exportInFullScreenHiddenKeepsOnlyKeys();
    void fullScreenStopsTheFadingPanel();
    void padsAskTheProgramWhereTheyWrite();

private:
    // Writes the ink with the mouse through `view`, its top-left corner at `scenePlace`.
    void write(QGraphicsView *view, const QPointF &scenePlace);
    // Clicks the floating menu's send button once it is enabled; true when the editor received
    // the ink's "hello world".
    bool sendFromMenu();
    // Where the pad's ink shows on the screen through `view`.
    static QRect inkOnScreen(QGraphicsView *view);
    // A stroke on the desktop as the mouse hook reports it.
    static void strokeOnDesktop(const QList<QPoint> &stroke);
    // Records the states the machine enters in `entered` and, when the panel shows windowed
    // again, which of the full-screen view, the floating menu, the shield and the panel show,
    // then what `more` adds, in `underTheBox`.
    void watchUnderTheBox(ScrivelView *view, QList<WindowState> &entered,
                          QStringList &underTheBox,
                          const std::function<QStringList()> &more = {});

    HWND m_editor = nullptr;
};

void TestStateMachineFullScreen::init()
{
    Desktop::instance()->setScreens({QRect(0, 0, 1280, 1024)}, {QRect(0, 0, 1280, 994)});
    m_editor = Desktop::instance()->createWindow("Editor", editorThread);
    Desktop::instance()->activate(m_editor);
}

void TestStateMachineFullScreen::watchUnderTheBox(ScrivelView *view,
                                                  QList<WindowState> &entered,
                                                  QStringList &underTheBox,
                                                  const std::function<QStringList()> &more)
{
    ScrivelApp *app = program().application();
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    connect(app->stateMachine(), &WindowStateMachine::stateEntered, this,
            [=, &entered, &underTheBox](WindowState state) {
                entered << state;
                if (state != WindowState::ShownWindowed)
                    return;
                const bool shielded = app->fullScreenWriting()->isDesktopShielded();
                underTheBox << (view->isVisible() ? "view" : "")
                            << (menu->isVisible() ? "menu" : "") << (shielded ? "shield" : "")
                            << (panel()->isVisible() ? "panel" : "");
                if (more)
                    underTheBox << more();
                underTheBox.removeAll(QString());
            });
}

void TestStateMachineFullScreen::write(QGraphicsView *view, const QPointF &scenePlace)
{
    QWidget *viewport = view->viewport();
    for (const QList<QPointF> &pixels : strokePixels(view, scenePlace)) {
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pixels.first().toPoint());
        for (int i = 1; i + 1 < pixels.size(); ++i)
            QTest::mouseMove(viewport, pixels.at(i).toPoint());
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pixels.last().toPoint());
    }
}

bool TestStateMachineFullScreen::sendFromMenu()
{
    SvgUIButton *send = program().application()->floatingMenuBar()->floatingMenu()->sendButton();
    if (!QTest::qWaitFor([send] { return send->isEnabled(); }))
        return false;
    QTest::mouseClick(send, Qt::LeftButton);
    const auto typed = [this] { return Desktop::instance()->typedText(m_editor).trimmed(); };
    if (QTest::qWaitFor([typed] { return typed() == QLatin1String("hello world"); }, 20000))
        return true;
    qWarning("the editor received \"%s\"", qPrintable(typed()));
    return false;
}

QRect TestStateMachineFullScreen::inkOnScreen(QGraphicsView *view)
{
    const QRectF ink = panel()->text()->current().root().ink().boundingRect();
    const QRect inView = view->mapFromScene(ink).boundingRect();
    return QRect(view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

void TestStateMachineFullScreen::strokeOnDesktop(const QList<QPoint> &stroke)
{
    Desktop::instance()->injectMouse(WM_LBUTTONDOWN, stroke.first().x(), stroke.first().y());
    for (const QPoint &point : stroke)
        Desktop::instance()->injectMouse(WM_MOUSEMOVE, point.x(), point.y());
    Desktop::instance()->injectMouse(WM_LBUTTONUP, stroke.last().x(), stroke.last().y());
}

void TestStateMachineFullScreen::inkAnywhereIsSentToTheFocusedWindow()
{
    // Hidden in full screen, what a second instance's "z" and the pen leaving the quick-access
    // icon ask for.
    QVERIFY(startWritingOnTheDesktop());
    ScrivelApp *app = program().application();
    ScrivelView *view = fullScreenView();
    QVERIFY(view && view->isVisible());
    QVERIFY(view->geometry().contains(QGuiApplication::primaryScreen()->availableGeometry()));
    QVERIFY(!panel()->isVisible());
    QCOMPARE(view->scene(), static_cast<QGraphicsScene *>(pad()->scene()));

    // The ink lies far outside the hidden panel's rectangle.
    write(view, view->mapToScene(QPoint(150, 520)));
    QVERIFY(waitForText(QStringLiteral("hello world")));
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    QVERIFY(menu->isVisible());
    // Once laid out, the ink has the menu beside it, on the screen.
    const QRect ink = inkOnScreen(view);
    QTRY_VERIFY_WITH_TIMEOUT(!app->floatingMenuBar()->floatingMenuNeedsPlacement(), 10000);
    QVERIFY2(qAbs(menu->y() - (ink.bottom() + 10)) < 120 || menu->geometry().bottom() < ink.top(),
             qPrintable(QStringLiteral("menu %1,%2 ink bottom %3").arg(menu->x()).arg(menu->y())
                            .arg(ink.bottom())));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(menu->geometry()));
    QVERIFY(sendFromMenu());
    QCOMPARE(app->currentState(), WindowState::FullScreenHidden);
    QCOMPARE(app->stateMachine()->previousSubstate(), TransparentExit::Sent);
    // Sent, the menu stays in pen mode and the view goes on catching the pen.
    QVERIFY(menu->writeButton()->isChecked());
    QVERIFY(view->isVisible());
    QCOMPARE(writtenText(), QString());
}

void TestStateMachineFullScreen::windowFullScreenWindowKeepsTheText()
{
    QVERIFY(start({}));
    ScrivelApp *app = program().application();
    QCOMPARE(app->currentState(), WindowState::ShownWindowed);
    const QRect panelBefore = panel()->geometry();
    write(pad()->view(), QPointF(100, 300));
    QVERIFY(waitForText(QStringLiteral("hello world")));
    const QRect inPanel = inkOnScreen(pad()->view());
    const int inkItems = pad()->scene()->items().size();

    auto *enter = qobject_cast<QAbstractButton *>(
        panel()->skin().widget(QStringLiteral("fullScreenButton")));
    QVERIFY(enter);
    emit enter->clicked(false);
    QTRY_COMPARE(app->currentState(), WindowState::ShownTransparent);
    QCOMPARE(app->previousState(), WindowState::ShownWindowed);
    QVERIFY(fullScreenView()->isVisible());
    QVERIFY(!panel()->isVisible());
    QCOMPARE(writtenText(), QString("hello world"));
    // The ink stays where the panel showed it.
    const QRect inFullScreen = inkOnScreen(fullScreenView());
    QVERIFY2((inFullScreen.topLeft() - inPanel.topLeft()).manhattanLength() <= 12,
             qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(inPanel.x()).arg(inPanel.y())
                            .arg(inFullScreen.x()).arg(inFullScreen.y())));
    const int undoDepth = panel()->text()->undoStack().size();

    emit app->floatingMenuBar()->floatingMenu()->fullScreenButton()->clicked(false);
    QTRY_COMPARE(app->currentState(), WindowState::ShownWindowed);
    QCOMPARE(app->previousState(), WindowState::ShownTransparent);
    QVERIFY(panel()->isVisible());
    QVERIFY(!fullScreenView()->isVisible());
    QVERIFY(!app->floatingMenuBar()->floatingMenu()->isVisible());
    // The panel comes back as it was, its pad showing the ink from its corner.
    QCOMPARE(panel()->geometry(), panelBefore);
    const QRect back = inkOnScreen(pad()->view());
    const QWidget *viewport = pad()->view()->viewport();
    const QRect padOnScreen(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    QVERIFY2(padOnScreen.contains(back.topLeft()) && back.top() < padOnScreen.top() + 60,
             qPrintable(QStringLiteral("ink at %1,%2, pad at %3,%4").arg(back.x()).arg(back.y())
                            .arg(padOnScreen.x()).arg(padOnScreen.y())));
    QCOMPARE(writtenText(), QString("hello world"));
    QCOMPARE(panel()->text()->undoStack().size(), undoDepth);
    QVERIFY(pad()->scene()->items().size() >= inkItems);
    // The pad's background, taken away for the desktop, is back under the pen.
    QVERIFY(!pad()->scene()->transparentRectItem()->rect().isEmpty());
    panel()->undoEvent(Undo);
    QVERIFY(writtenText() != QString("hello world"));
}

void TestStateMachineFullScreen::floatingMenuComesBesideThePanelsInk_data()
{
    QTest::addColumn<QPoint>("panelPlace");
    QTest::newRow("panel low") << QPoint(200, 640);
    QTest::newRow("panel high") << QPoint(200, 60);
}

// The menu, never shown before, is measured before it is placed beside the ink taken over
// from the panel, so that it neither jumps above the ink nor leaves the work area.
void TestStateMachineFullScreen::floatingMenuComesBesideThePanelsInk()
{
    QFETCH(QPoint, panelPlace);
    QVERIFY(start({}));
    ScrivelApp *app = program().application();
    panel()->move(panelPlace);
    write(pad()->view(), QPointF(100, 300));
    QVERIFY(waitForText(QStringLiteral("hello world")));
    auto *enter = qobject_cast<QAbstractButton *>(
        panel()->skin().widget(QStringLiteral("fullScreenButton")));
    QVERIFY(enter);
    emit enter->clicked(false);
    QTRY_COMPARE(app->currentState(), WindowState::ShownTransparent);
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    QTRY_VERIFY(menu->isVisible());
    const QRect ink = inkOnScreen(fullScreenView());
    const QRect placed = menu->geometry();
    const bool below = placed.top() > ink.bottom() && placed.top() < ink.bottom() + 120;
    const bool above = placed.bottom() < ink.top() && placed.bottom() > ink.top() - 120;
    QVERIFY2(below || above,
             qPrintable(QStringLiteral("menu %1,%2 %3x%4, ink %5,%6 to %7,%8")
                            .arg(placed.x()).arg(placed.y()).arg(placed.width())
                            .arg(placed.height()).arg(ink.x()).arg(ink.y()).arg(ink.right())
                            .arg(ink.bottom())));
    QVERIFY(QRect(0, 0, 1280, 994).contains(placed)); // the work area of init()
}

void TestStateMachineFullScreen::panelComesBackAsItWas_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QPoint>("written"); // on the screen
    QTest::newRow("from the panel, written low on the left")
        << QStringList() << QPoint(40, 700);
    QTest::newRow("from the panel, written high on the right")
        << QStringList() << QPoint(700, 60);
    QTest::newRow("started in full screen") << QStringList{QStringLiteral("--fullscreen")}
                                            << QPoint(300, 400);
}

// Words written and sent on the desktop leave the panel's place and size as they were: the
// panel shown afterwards, and the geometry stored for the next start, are the user's.
void TestStateMachineFullScreen::panelComesBackAsItWas()
{
    QFETCH(QStringList, arguments);
    QFETCH(QPoint, written);
    QVERIFY(start(arguments));
    ScrivelApp *app = program().application();
    const AppPreferences before = app->settings()->preferences();
    if (arguments.isEmpty())
        emit app->showFullScreenMode();
    QTRY_COMPARE(app->currentState(), WindowState::FullScreenHidden);
    app->floatingMenuBar()->floatingMenu()->writeButton()->click();
    ScrivelView *view = fullScreenView();
    write(view, view->mapToScene(view->viewport()->mapFromGlobal(written)));
    QVERIFY(waitForText(QStringLiteral("hello world")));
    QTRY_VERIFY_WITH_TIMEOUT(!app->floatingMenuBar()->floatingMenuNeedsPlacement(), 10000);
    QVERIFY(sendFromMenu());
    QCOMPARE(app->settings()->preferences().windowedPosition, before.windowedPosition);
    QCOMPARE(app->settings()->preferences().windowedSize, before.windowedSize);

    emit app->showWindowed();
    QTRY_COMPARE(app->currentState(), WindowState::ShownWindowed);
    QCOMPARE(panel()->geometry(), QRect(before.windowedPosition, before.windowedSize));
}

void TestStateMachineFullScreen::fullScreenViewLeavesWithTheTransparentState_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("textKept");
    QTest::newRow("hide") << QByteArray("hideApplication")
                          << int(WindowState::FullScreenHidden) << false;
    QTest::newRow("tray") << QByteArray("trayIconTriggerActivation")
                          << int(WindowState::FullScreenHidden) << false;
    QTest::newRow("edit button") << QByteArray("editButtonClicked")
                                 << int(WindowState::FullScreenHidden) << false;
    QTest::newRow("windowed") << QByteArray("showWindowed")
                              << int(WindowState::ShownWindowed) << true;
    QTest::newRow("dialog") << QByteArray("appDialogEvent")
                            << int(WindowState::ShownUnderDialog) << true;
}

void TestStateMachineFullScreen::fullScreenViewLeavesWithTheTransparentState()
{
    QFETCH(QByteArray, signal);
    QFETCH(int, state);
    QFETCH(bool, textKept);
    QVERIFY(startWritingOnTheDesktop());
    ScrivelApp *app = program().application();
    write(fullScreenView(), fullScreenView()->mapToScene(QPoint(300, 300)));
    QVERIFY(waitForText(QStringLiteral("hello world")));
    QVERIFY(QMetaObject::invokeMethod(app, signal.constData()));
    QTRY_COMPARE(app->currentState(), WindowState(state));
    QVERIFY(!fullScreenView()->isVisible());
    QCOMPARE(writtenText(), textKept ? QString("hello world") : QString());
    QCOMPARE(panel()->isVisible(), WindowState(state) != WindowState::FullScreenHidden);
    if (WindowState(state) == WindowState::ShownUnderDialog)
        QVERIFY(!app->isFullScreenState());
}

void TestStateMachineFullScreen::floatingMenuPlacement_data()
{
    QTest::addColumn<QRectF>("ink");
    QTest::addColumn<QPoint>("proposed");
    QTest::addColumn<QPoint>("placed");
    // The work area is 1280 x 994 and the menu 300 x 100.
    QTest::newRow("inside") << QRectF(100, 100, 300, 80) << QPoint(410, 190) << QPoint(410, 190);
    QTest::newRow("past the bottom: above the ink")
        << QRectF(100, 850, 300, 80) << QPoint(410, 940) << QPoint(410, 750);
    QTest::newRow("just fits at the bottom")
        << QRectF(100, 800, 300, 80) << QPoint(410, 894) << QPoint(410, 894);
    QTest::newRow("past the left and top edges") << QRectF(-50, -40, 30, 20) << QPoint(-20, -30)
                                                 << QPoint(0, 0);
    QTest::newRow("past the right edge") << QRectF(1200, 100, 60, 40) << QPoint(1270, 150)
                                         << QPoint(980, 150);
}

void TestStateMachineFullScreen::floatingMenuPlacement()
{
    QFETCH(QRectF, ink);
    QFETCH(QPoint, proposed);
    QFETCH(QPoint, placed);
    QVERIFY(start({QStringLiteral("--fullscreen")}));
    FloatingMenuBar *bar = program().application()->floatingMenuBar();
    bar->floatingMenu()->setFixedSize(300, 100);
    const QPoint result = bar->adjustGlobalFloatingMenuPosition(ink, proposed);
    bar->floatingMenu()->setMinimumSize(0, 0);
    bar->floatingMenu()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QCOMPARE(result, placed);
}

void TestStateMachineFullScreen::penOnTheFloatingMenuHidesIt()
{
    QVERIFY(startWritingOnTheDesktop());
    ScrivelApp *app = program().application();
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    QVERIFY(menu->isVisible());
    ScrivelView *view = fullScreenView();
    const QPoint onMenu = view->viewport()->mapFromGlobal(menu->geometry().center());
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, onMenu - QPoint(60, 0));
    QTest::mouseMove(view->viewport(), onMenu);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, onMenu);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(app->floatingMenuBar()->floatingMenuNeedsPlacement());
}

void TestStateMachineFullScreen::candidateListMovesTheFloatingMenu()
{
    QVERIFY(startWritingOnTheDesktop());
    ScrivelApp *app = program().application();
    ScrivelView *view = fullScreenView();
    // The layout glides the words into place and builds them anew there: the word is taken
    // once it has ended.
    QSignalSpy laidOut(app, &ScrivelApp::layoutTimeLineFinished);
    write(view, view->mapToScene(QPoint(150, 300)));
    // Whatever the words read, the first one's list is opened.
    QTRY_VERIFY_WITH_TIMEOUT(!laidOut.isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!app->floatingMenuBar()->floatingMenuNeedsPlacement(), 10000);
    QCoreApplication::processEvents();
    auto *controller = qobject_cast<CursiveWritepad *>(pad())->cursiveUpdater();
    // The layout rebuilds the word items: the word is looked up once it has ended.
    QVERIFY(QTest::qWaitFor([controller] {
        const RecognitionResult model = controller->model();
        return model.cachedInk(SettledInk).contains(model.root().ink())
               && !controller->layoutTimer().isActive()
               && !controller->layoutAnimation()->timeLine();
    }, 10000));
    QGraphicsItem *first = nullptr;
    for (QGraphicsItem *item : controller->wordGroup() ? controller->wordGroup()->childItems()
                                                       : QList<QGraphicsItem *>()) {
        const bool word = !static_cast<TypeSetItem *>(item)->label().trimmed().isEmpty();
        if (word && (!first || item->sceneBoundingRect().left()
                                   < first->sceneBoundingRect().left()))
            first = item;
    }
    QVERIFY(first);
    QSignalSpy asked(controller, &CursiveUpdater::candidateListRequested);
    // The menu stands where the word's list will open.
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    const QRect word = view->mapFromScene(first->sceneBoundingRect()).boundingRect();
    const QPoint wordOnScreen = view->viewport()->mapToGlobal(word.bottomLeft());
    menu->move(wordOnScreen + QPoint(0, 15));

    const QPoint centre = view->mapFromScene(first->sceneBoundingRect().center());
    QTest::mouseMove(view->viewport(), centre);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseMove(view->viewport(), centre + QPoint(2, 2));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre + QPoint(4, 0));
    QTRY_COMPARE(asked.size(), 1);
    QGraphicsItem *list = nullptr;
    QTRY_VERIFY((list = pad()->scene()->modalItem()) != nullptr);
    const QRect inView = view->mapFromScene(list->sceneBoundingRect()).boundingRect();
    const QRect listOnScreen(view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    QVERIFY2(!menu->geometry().intersects(listOnScreen),
             qPrintable(QStringLiteral("menu %1,%2 %3x%4, list %5,%6 %7x%8")
                            .arg(menu->x()).arg(menu->y()).arg(menu->width())
                            .arg(menu->height()).arg(listOnScreen.x()).arg(listOnScreen.y())
                            .arg(listOnScreen.width()).arg(listOnScreen.height())));
    QCOMPARE(menu->y(), listOnScreen.bottom() + 10);
    QVERIFY(program().panelServices()->availableGeometry().contains(menu->geometry()));
}

void TestStateMachineFullScreen::penUpRaisesTheMenuOnlyWhileTransparent()
{
    QVERIFY(start({QStringLiteral("--fullscreen")}));
    ScrivelApp *app = program().application();
    auto raisesMenu = [app] {
        return QObject::disconnect(pad()->scene(), &ScrivelScene::penUp,
                                   app->floatingMenuBar()->floatingMenu(), &QWidget::raise);
    };
    for (int entry = 0; entry < 2; ++entry) {
        emit app->isNotVsdMoveBeforeWritingInApp();
        QTRY_COMPARE(app->currentState(), WindowState::ShownTransparent);
        emit app->hideApplication();
        QTRY_COMPARE(app->currentState(), WindowState::FullScreenHidden);
        QVERIFY(!raisesMenu());
    }
    emit app->isNotVsdMoveBeforeWritingInApp();
    QTRY_COMPARE(app->currentState(), WindowState::ShownTransparent);
    QVERIFY(raisesMenu());
}

void TestStateMachineFullScreen::workAreaChangeCoversTheNewDesktop_data()
{
    QTest::addColumn<QByteArray>("leave"); // empty: stays in transparent writing
    QTest::addColumn<bool>("menuShown");
    QTest::newRow("transparent") << QByteArray() << true;
    QTest::newRow("windowed") << QByteArray("showWindowed") << false;
}

void TestStateMachineFullScreen::workAreaChangeCoversTheNewDesktop()
{
    QFETCH(QByteArray, leave);
    QFETCH(bool, menuShown);
    QVERIFY(startWritingOnTheDesktop());
    ScrivelApp *app = program().application();
    QCOMPARE(fullScreenView()->geometry(), QRect(-5, -5, 1290, 1004));
    if (!leave.isEmpty()) {
        QVERIFY(QMetaObject::invokeMethod(app, leave.constData()));
        QTRY_COMPARE(app->currentState(), WindowState::ShownWindowed);
    }
    app->floatingMenuBar()->floatingMenu()->hide();
    app->floatingMenuBar()->setFloatingMenuNeedsPlacement(false);

    // A second screen right of the first, with a taskbar along its bottom.
    Desktop::instance()->setScreens({QRect(0, 0, 1280, 1024), QRect(1280, 0, 1600, 1200)},
                                    {QRect(0, 0, 1280, 994), QRect(1280, 0, 1600, 1160)});
    emit app->integrator()->workAreaResized();
    QCOMPARE(fullScreenView()->geometry(), QRect(-5, -5, 2890, 1170));
    QCOMPARE(app->settings()->preferences().maximizedSize, QSize(2890, 1170));
    QCOMPARE(app->floatingMenuBar()->floatingMenu()->isVisible(), menuShown);
    QCOMPARE(app->floatingMenuBar()->floatingMenuNeedsPlacement(), menuShown);
    QCOMPARE(Desktop::instance()->hookCount(), 1);
}

void TestStateMachineFullScreen::penModeCatchesThePenOnTheDesktop()
{
    QVERIFY(start({QStringLiteral("--fullscreen")}));
    ScrivelApp *app = program().application();
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    // Pointer mode blocks nothing.
    QVERIFY(menu->selectButton()->isChecked());
    QVERIFY(!fullScreenView() || !fullScreenView()->isVisible());
    menu->writeButton()->click();
    ScrivelView *view = fullScreenView();
    QVERIFY(view && view->isVisible());
    QCOMPARE(app->currentState(), WindowState::FullScreenHidden);
    QVERIFY(!app->fullScreenWriting()->isDesktopShielded());

    write(view, view->mapToScene(QPoint(150, 400)));
    QTRY_COMPARE(app->currentState(), WindowState::ShownTransparent);
    QVERIFY(waitForText(QStringLiteral("hello world")));
    QVERIFY(sendFromMenu());
    QCOMPARE(app->currentState(), WindowState::FullScreenHidden);
    QVERIFY(view->isVisible());
    // Nothing left to send, pointer mode can be chosen again.
    QTRY_VERIFY(menu->selectButton()->isEnabled());
    menu->selectButton()->click();
    QVERIFY(!view->isVisible());
}

void TestStateMachineFullScreen::hidingTheMenuTakesThePenAway_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<bool>("compositing");
    QTest::newRow("hide button") << QByteArray("hideApplication") << true;
    QTest::newRow("tray") << QByteArray("trayIconTriggerActivation") << true;
    QTest::newRow("hide button, no compositing") << QByteArray("hideApplication") << false;
    QTest::newRow("tray, no compositing") << QByteArray("trayIconTriggerActivation") << false;
}

// In pen mode the menu hidden from the tray or its hide button takes the pen's view and shield
// with it: the desktop is the applications' again. Shown again, it is in pointer mode.
void TestStateMachineFullScreen::hidingTheMenuTakesThePenAway()
{
    QFETCH(QByteArray, signal);
    QFETCH(bool, compositing);
    const QStringList fullScreen{QStringLiteral("--fullscreen")};
    QVERIFY(compositing ? start(fullScreen) : startWithoutCompositing(fullScreen));
    ScrivelApp *app = program().application();
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    menu->writeButton()->click();
    ScrivelView *view = fullScreenView();
    QVERIFY(view && view->isVisible());
    QCOMPARE(app->fullScreenWriting()->isDesktopShielded(), !compositing);

    QVERIFY(QMetaObject::invokeMethod(app, signal.constData()));
    QCOMPARE(app->currentState(), WindowState::FullScreenHidden);
    QVERIFY(!menu->isVisible());
    QVERIFY(!view->isVisible());
    QVERIFY(!app->fullScreenWriting()->isDesktopShielded());
    // A click on the desktop is the application's.
    strokeOnDesktop({{300, 400}, {300, 400}});
    QTest::qWait(50);
    QCOMPARE(app->currentState(), WindowState::FullScreenHidden);

    QVERIFY(QMetaObject::invokeMethod(app, signal.constData()));
    QVERIFY(menu->isVisible());
    QVERIFY(menu->selectButton()->isChecked());
    QVERIFY(!view->isVisible());
    QVERIFY(!app->fullScreenWriting()->isDesktopShielded());
}

// Without a compositing manager the view shows only its ink over a shield that takes the pen,
// which the mouse hook reports.
void TestStateMachineFullScreen::desktopWithoutCompositingShowsOnlyTheInk()
{
    QVERIFY(startWithoutCompositing({QStringLiteral("--fullscreen")}));
    ScrivelApp *app = program().application();
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    QVERIFY(menu->windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    menu->writeButton()->click();
    ScrivelView *view = fullScreenView();
    QVERIFY(view && view->isVisible());
    QVERIFY(app->fullScreenWriting()->isDesktopShielded());
    // No ink: the view shows nothing on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(!view->mask().intersects(QRect(view->mapFromGlobal(screen.topLeft()), screen.size())));

    // A click on the menu is the menu's.
    const QPoint onMenu = menu->geometry().center();
    Desktop::instance()->injectMouse(WM_LBUTTONDOWN, onMenu.x(), onMenu.y());
    Desktop::instance()->injectMouse(WM_LBUTTONUP, onMenu.x(), onMenu.y());
    QTest::qWait(50);
    QCOMPARE(app->currentState(), WindowState::FullScreenHidden);

    strokeOnDesktop({{300, 400}, {320, 404}, {340, 420}, {360, 440}, {380, 446}});
    QTRY_COMPARE(app->currentState(), WindowState::ShownTransparent);
    // The ink shows where the pen went, and the desktop everywhere else.
    QTRY_VERIFY(view->mask().contains(view->mapFromGlobal(QPoint(340, 420))));
    QVERIFY(!view->mask().contains(view->mapFromGlobal(QPoint(700, 700))));
    QVERIFY(!view->mask().contains(view->mapFromGlobal(QPoint(340, 500))));

    emit app->editButtonClicked();
    QTRY_COMPARE(app->currentState(), WindowState::FullScreenHidden);
    menu->selectButton()->click();
    QVERIFY(!view->isVisible());
    QVERIFY(!app->fullScreenWriting()->isDesktopShielded());
}

void TestStateMachineFullScreen::openMenuOverTheShieldTakesTheClicks_data()
{
    QTest::addColumn<bool>("onTheMenu");
    QTest::newRow("an entry chosen") << true;
    QTest::newRow("a click beside the menu, which closes it") << false;
}

// A menu of the program open in pen mode takes the clicks that the hook reports: choosing an
// entry, or closing the menu, writes no stroke.
void TestStateMachineFullScreen::openMenuOverTheShieldTakesTheClicks()
{
    QFETCH(bool, onTheMenu);
    QVERIFY(startWithoutCompositing({QStringLiteral("--fullscreen")}));
    ScrivelApp *app = program().application();
    app->floatingMenuBar()->floatingMenu()->writeButton()->click();
    QVERIFY(app->fullScreenWriting()->isDesktopShielded());
    QMenu *menu = panel()->menus()->contextMenu();
    menu->popup(QPoint(400, 300));
    QTRY_VERIFY(menu->isVisible());
    const QPoint click = onTheMenu ? menu->geometry().center() : QPoint(200, 700);
    strokeOnDesktop({click, click});
    QTest::qWait(200);
    menu->hide();
    QCOMPARE(app->currentState(), WindowState::FullScreenHidden);
    QVERIFY(!panel()->text()->current().root().ink().boundingRect().isValid());
}

void TestStateMachineFullScreen::undeliveredWordIsToldOverThePanel_data()
{
    QTest::addColumn<bool>("compositing");
    QTest::newRow("a translucent view over the desktop") << true;
    QTest::newRow("no compositing: a shield under the ink") << false;
}

// A word sent from the floating menu in pen mode that no window takes is told in a message
// box the user can reach: announced as a dialog, it takes the pen's view, the shield and the
// floating menu away and shows the panel, which holds the word in its pad and sends it
// afterwards.
void TestStateMachineFullScreen::undeliveredWordIsToldOverThePanel()
{
    QFETCH(bool, compositing);
    const QStringList arguments{QStringLiteral("--fullscreen")};
    QVERIFY(compositing ? start(arguments) : startWithoutCompositing(arguments));
    ScrivelApp *app = program().application();
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    menu->writeButton()->click();
    ScrivelView *view = fullScreenView();
    QTRY_VERIFY(view && view->isVisible());
    QCOMPARE(app->fullScreenWriting()->isDesktopShielded(), !compositing);
    write(view, view->mapToScene(QPoint(300, 400)));
    QVERIFY(waitForText(QStringLiteral("hello world")));

    // The prompt answers the box at once: what the user sees under it is what the dialog's
    // state left when the box went.
    QList<Prompt::Request> told;
    Prompt::setHandler([&told](const Prompt::Request &request) {
        told << request;
        return QVariant();
    });
    QList<WindowState> entered;
    QStringList underTheBox;
    watchUnderTheBox(view, entered, underTheBox, [] {
        const QWidget *viewport = pad()->view()->viewport();
        const QRect padOnScreen(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
        const bool inkInPad = padOnScreen.contains(inkOnScreen(pad()->view()).center());
        return QStringList{inkInPad ? "ink in the pad" : "", writtenText()};
    });
    Desktop::instance()->setFailure(Desktop::SendInputFails);
    const auto restore = qScopeGuard([] {
        Prompt::setHandler({});
        Desktop::instance()->setFailure(Desktop::SendInputFails, false);
    });
    QTRY_VERIFY(menu->sendButton()->isEnabled());
    QTest::mouseClick(menu->sendButton(), Qt::LeftButton);
    QTRY_COMPARE(told.size(), 1);
    QVERIFY(told.constFirst().text.contains(QLatin1String("not sent")));
    QTRY_VERIFY(!underTheBox.isEmpty());
    QVERIFY(entered.contains(WindowState::ShownUnderDialog));
    QCOMPARE(underTheBox, QStringList({"panel", "ink in the pad", "hello world"}));

    Desktop::instance()->setFailure(Desktop::SendInputFails, false);
    QCOMPARE(writtenText(), QString("hello world"));
    panel()->menus()->sendAction()->trigger();
    QTRY_COMPARE(Desktop::instance()->typedText(m_editor).trimmed(), QString("hello world"));
    QCOMPARE(told.size(), 1);
}

void TestStateMachineFullScreen::boxesOpenOverThePanel_data()
{
    QTest::addColumn<int>("box");
    QTest::newRow("the help page, which cannot be opened") << int(Box::HelpPage);
    QTest::newRow("training, which asks before it starts") << int(Box::TrainingQuestion);
    QTest::newRow("the dictionary star, whose dictionary cannot be written")
        << int(Box::DictionaryStar);
}

// The tray's menu and the pad's dictionary stars open message boxes over full-screen writing in
// pen mode. Each is announced as a dialog, so that the pen's view, the shield under it and the
// floating menu go and the panel shows under the box.
void TestStateMachineFullScreen::boxesOpenOverThePanel()
{
    QFETCH(int, box);
    QVERIFY(startWithoutCompositing({QStringLiteral("--fullscreen")}));
    ScrivelApp *app = program().application();
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    menu->writeButton()->click();
    ScrivelView *view = fullScreenView();
    QTRY_VERIFY(view && view->isVisible());
    QVERIFY(app->fullScreenWriting()->isDesktopShielded());

    // The prompt answers the box at once: what the user sees under it is what the dialog's
    // state left when the box went.
    QList<Prompt::Request> told;
    Prompt::setHandler([&told](const Prompt::Request &request) {
        if (request.kind == Prompt::Message)
            told << request;
        return QVariant();
    });
    QList<WindowState> entered;
    QStringList underTheBox;
    watchUnderTheBox(view, entered, underTheBox);
    const QString dictionary = personalDictionaryPath();
    const auto restore = qScopeGuard([&dictionary] {
        Prompt::setHandler({});
        QDir(dictionary).removeRecursively();
    });
    switch (Box(box)) {
    case Box::HelpPage:
        panel()->menus()->helpAction()->trigger();
        break;
    case Box::TrainingQuestion:
        panel()->menus()->trainingAction()->trigger();
        break;
    case Box::DictionaryStar: {
        // A folder where the dictionary file belongs.
        QVERIFY(QDir().mkpath(dictionary));
        CursiveDicoIconItem star(QStringLiteral("hello"), ItemStyle());
        QVERIFY(!star.toggle());
        break;
    }
    }
    QTRY_COMPARE(told.size(), 1);
    QTRY_VERIFY(!underTheBox.isEmpty());
    QCOMPARE(entered,
             QList<WindowState>({WindowState::ShownUnderDialog, WindowState::ShownWindowed}));
    QCOMPARE(underTheBox, QStringList({"panel"}));
}

void TestStateMachineFullScreen::exportInFullScreenHiddenKeepsOnlyKeys_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("key");
    QTest::addColumn<bool>("kept");
    const QStringList fullScreen{QStringLiteral("--fullscreen")};
    QTest::newRow("full screen, a mini keyboard key: kept") << fullScreen << true << true;
    QTest::newRow("full screen, ink: cleared") << fullScreen << false << false;
    QTest::newRow("windowed, ink: kept") << QStringList() << false << true;
}

void TestStateMachineFullScreen::exportInFullScreenHiddenKeepsOnlyKeys()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, key);
    QFETCH(bool, kept);
    QVERIFY(start(arguments));
    ScrivelApp *app = program().application();
    panel()->importModelEvent(resultFromText(QStringLiteral("ab"), 0));
    QCOMPARE(writtenText(), QString("ab"));
    RecognitionResult typed = resultFromText(QStringLiteral("abc"), 0);
    typed.layout().flags = key ? ResultLayout::MiniKeyboardKey : 0;
    emit pad()->exportModel(typed);
    QCOMPARE(writtenText(), kept ? QString("abc") : QString());
    app->fullScreenBehaviour()->clearWrittenText();
    QCOMPARE(writtenText(), QString());
}

void TestStateMachineFullScreen::fullScreenStopsTheFadingPanel()
{
    ScrivelApp *app = program().application();
    ScrivelApp::BehaviourTimings timings;
    timings.fadeStart = 10;
    timings.fade = 100;
    timings.autoHide = 50;
    app->setBehaviourTimings(timings);
    const auto restore = qScopeGuard([app] { app->setBehaviourTimings({}); });
    QVERIFY(start({}));
    QCOMPARE(app->currentState(), WindowState::ShownWindowed);
    app->behaviour()->restartAutoHiding();
    QTest::qWait(30);
    emit app->showFullScreenMode();
    QTRY_COMPARE(app->currentState(), WindowState::FullScreenHidden);
    QVERIFY(app->floatingMenuBar()->floatingMenu()->isVisible());
    QTest::qWait(400);
    QVERIFY(app->floatingMenuBar()->floatingMenu()->isVisible());
    QVERIFY(app->panelWindow()->windowOpacity() > 0.98);
}

void TestStateMachineFullScreen::desktopWithoutCompositingWritesOn_data()
{
    QTest::addColumn<bool>("fromPanel");
    QTest::newRow("pen mode after a sent word") << false;
    QTest::newRow("the panel's word carried to the desktop") << true;
}

// Without a compositing manager every way into writing on the desktop goes on taking the
// pen's strokes that the hook reports: after a word was sent in pen mode, and with a word the
// panel carried to the desktop.
void TestStateMachineFullScreen::desktopWithoutCompositingWritesOn()
{
    QFETCH(bool, fromPanel);
    QVERIFY(startWithoutCompositing(fromPanel ? QStringList()
                                              : QStringList{QStringLiteral("--fullscreen")}));
    ScrivelApp *app = program().application();
    FloatingMenu *menu = app->floatingMenuBar()->floatingMenu();
    if (fromPanel) {
        write(pad()->view(), QPointF(100, 300));
        QVERIFY(waitForText(QStringLiteral("hello world")));
        emit app->showFullScreenMode();
    } else {
        menu->writeButton()->click();
        write(fullScreenView(), fullScreenView()->mapToScene(QPoint(150, 400)));
        QVERIFY(waitForText(QStringLiteral("hello world")));
        QVERIFY(sendFromMenu());
        QCOMPARE(app->currentState(), WindowState::FullScreenHidden);
        QVERIFY(menu->writeButton()->isChecked());
        // The menu dragged away is no stroke.
        QSignalSpy releases(app->integrator(), &IMFIntegratorBase::mouseUp);
        const QPoint onMenu = menu->geometry().center();
        const QPoint dropped = onMenu - QPoint(150, 100);
        strokeOnDesktop({onMenu, onMenu - QPoint(60, 40), dropped});
        QTRY_COMPARE(releases.size(), 1);
        QTest::qWait(200);
        QCOMPARE(app->currentState(), WindowState::FullScreenHidden);
        QVERIFY(!fullScreenView()->mask().contains(fullScreenView()->mapFromGlobal(dropped)));
    }
    ScrivelView *view = fullScreenView();
    QTRY_VERIFY(view && view->isVisible());
    QVERIFY(app->fullScreenWriting()->isDesktopShielded());
    const QPoint written(100, 890);
    QVERIFY(!view->mask().contains(view->mapFromGlobal(written)));
    strokeOnDesktop({{60, 880}, {80, 890}, {100, 890}, {120, 880}, {140, 890}});
    QTRY_VERIFY(view->mask().contains(view->mapFromGlobal(written)));
    QCOMPARE(app->currentState(), WindowState::ShownTransparent);
}

// The panel's pad asks the program, through the host it was handed, whether it writes full
// screen and where the panel is.
void TestStateMachineFullScreen::padsAskTheProgramWhereTheyWrite()
{
    QVERIFY(start({}));
    const PadScreen *screen = pad()->host().screen;
    QVERIFY(!screen->isFullScreen());
    QCOMPARE(screen->panelGeometry(), panel()->geometry());
    QVERIFY(screen->floatingMenuGeometry().isNull());

    QVERIFY(startWritingOnTheDesktop());
    QVERIFY(pad()->host().screen->isFullScreen());
    QCOMPARE(pad()->host().screen->panelGeometry(), panel()->geometry());
}

SCRIVEL_APP_TEST_MAIN(TestStateMachineFullScreen)
#include "tst_statemachinefullscreen.moc"
