#include "app/scrivelapp.h"

#include "app/appmessagefilter.h"
#include "app/buttonlabelstyle.h"
#include "app/scrivelmsgbox.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "pad/strokeitem.h"
#include "pad/updater.h"
#include "pad/writepad.h"
#include "panel/mainframe.h"
#include "panel/panelservices.h"
#include "panel/scriveldialog.h"
#include "platform/winapi.h"
#include "windows/imfintegrator.h"
#include "windows/rtscrivelevent.h"
#include "windows/winutils.h"

#include <QCursor>
#include <QLoggingCategory>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcState, "scrivel.app.state", QtWarningMsg)

} // namespace

ScrivelApp::ScrivelApp(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_messageFilter(std::make_unique<AppMessageFilter>(this))
{
    setStyle(new ButtonLabelStyle);
    RTScrivelEvent::registerEventTypes();
    setQuitOnLastWindowClosed(false);
    installNativeEventFilter(m_messageFilter.get());
    // Until the store is read the autostart entry counts as absent, so that a save before
    // the first read cannot register the program.
    m_preferences.behaviour.startWithSystem = m_autostartStored;
    connect(&m_slider, &PanelSlider::pointerEntered, &m_fader, &PanelFader::disableAutoHiding);
    connect(&m_slider, &PanelSlider::pointerEntered, this, &ScrivelApp::semiSlid);
    connect(&m_slider, &PanelSlider::pointerLeft, &m_fader, &PanelFader::enableAutoHiding);
    connect(&m_slider, &PanelSlider::clicked, this, &ScrivelApp::trayIconTriggerActivation);
    connect(&m_slider, &PanelSlider::animationFinished, this, &ScrivelApp::animationFinished);
    connect(&m_slider, &PanelSlider::animationFinishedFullySlide, this,
            &ScrivelApp::animationFinishedFullySlide);
    connect(&m_slider, &PanelSlider::animationFinishedSemiSlide, this,
            &ScrivelApp::animationFinishedSemiSlide);
    connect(&m_fader, &PanelFader::autoHideTimeout, this, &ScrivelApp::hideApplication);
    connect(&m_fullScreen, &FullScreenWriting::sendRequested, this,
            &ScrivelApp::checkStateForSendActionBehaviour);
    m_processEventsTimer.setSingleShot(false);
    connect(&m_processEventsTimer, &QTimer::timeout, this, [] { processEvents(); });
}

void ScrivelApp::setIntegrator(IMFIntegrator *integrator)
{
    m_integrator = integrator;
    m_integrator->setAppStateQuery([this] { return currentState(); });
    publishCalcPreferences();
    connect(&m_screenWatch, &ScreenWatch::changed, m_integrator,
            &IMFIntegratorBase::workAreaResized);
    connect(m_integrator, &IMFIntegratorBase::workAreaResized, this, &ScrivelApp::screenChanged);
    connect(m_integrator, &IMFIntegratorBase::mouseDown, &m_fullScreen,
            &FullScreenWriting::relayPenDown);
    connect(m_integrator, &IMFIntegratorBase::mouseMove, &m_fullScreen,
            &FullScreenWriting::relayPenMove);
    connect(m_integrator, &IMFIntegratorBase::mouseUp, &m_fullScreen,
            &FullScreenWriting::relayPenUp);
}

ScrivelApp::~ScrivelApp()
{
    removeNativeEventFilter(m_messageFilter.get());
    // The machine goes before the panel that its states act on.
    m_fader.disableAutoHiding();
    m_slider.stopSliding();
    m_processEventsTimer.stop();
    delete m_fullScreen.quickAccessIcon();
    delete m_slider.sliderButton();
    delete m_machine;
    delete m_trayIcon;
    delete m_fullScreen.floatingMenu();
    delete m_panel;
}

ScrivelApp *ScrivelApp::instance()
{
    return qobject_cast<ScrivelApp *>(QCoreApplication::instance());
}

void ScrivelApp::setPanelWindow(QWidget *panel)
{
    m_panel = panel;
}

void ScrivelApp::setLockHiding(bool lock)
{
    m_lockHiding = lock;
}

bool ScrivelApp::winEventFilter(MSG *message, LRESULT *result)
{
    if (!m_machine || currentState() == WindowState::ShownUnderDialog)
        return false;
    return m_integrator->filterWindowsMessage(message, result);
}

WindowState ScrivelApp::currentState() const
{
    return m_machine ? m_machine->currentState() : WindowState::OsCheck;
}

WindowState ScrivelApp::previousState() const
{
    return m_machine ? m_machine->previousState() : WindowState::Hidden;
}

bool ScrivelApp::isPanelHiddenState() const
{
    const WindowState state = currentState();
    return state == WindowState::Hidden || state == WindowState::ShownSemiSlid || state == WindowState::ShownFullySlid;
}

bool ScrivelApp::isFullScreenState() const
{
    const WindowState state = currentState();
    return state == WindowState::ShownTransparent || state == WindowState::FullScreenHidden
           || (state == WindowState::ShownUnderDialog && previousState() == WindowState::ShownTransparent);
}

void ScrivelApp::setStateMachine(WindowStateMachine *machine)
{
    m_machine = machine;
    m_loginMode = false;
    connect(machine, &WindowStateMachine::stateEntered, this, &ScrivelApp::stateEntered);
}

void ScrivelApp::stateEntered(WindowState state)
{
    m_processEventsTimer.stop();
    qCInfo(lcState, "state %d, panel %s", int(state),
           m_panel && m_panel->isVisible() ? "shown" : "hidden");
}

void ScrivelApp::checkSW()
{
    if (isWindows2000OrLater())
        emit swChecked();
    else
        emit exitApp();
}

void ScrivelApp::hidePanel()
{
    if (m_panel)
        m_panel->hide();
}

void ScrivelApp::enterHiddenState()
{
    if (previousState() == WindowState::OsCheck)
        appAccessibilityChangedEvent(true);
    showTrayIcon();
    hidePanel();
    m_fullScreen.createWindowedQuickAccessIcon();
}

void ScrivelApp::enterShownWindowedState()
{
    connect(m_integrator, &IMFIntegratorBase::mouseMove, &m_fader,
            &PanelFader::checkCursorPosition, Qt::UniqueConnection);
    showTrayIcon();
    switch (previousState()) {
    case WindowState::OsCheck:
        appAccessibilityChangedEvent(true);
        showingNotFromSlide();
        break;
    case WindowState::Hidden:
        m_fullScreen.checkInputForQuickAccessBehaviour(false);
        showingNotFromSlide();
        m_fader.disableAutoHiding();
        break;
    case WindowState::ShownTransparent:
    case WindowState::FullScreenHidden:
        removePadRect();
        if (previousState() == WindowState::ShownTransparent)
            emit newStateFromTransparentWithText(false);
        m_fullScreen.hideFullScreenFloatingMenu();
        m_fullScreen.hideFullScreenInputWidgetView();
        m_fullScreen.checkInputForQuickAccessBehaviourFullScreen(false, 0);
        showingNotFromSlide();
        m_fader.disableAutoHiding();
        takeRemoteRequest();
        startProcessEventsTimer(3);
        break;
    case WindowState::ShownSemiSlid:
    case WindowState::ShownFullySlid:
        m_fullScreen.checkInputForQuickAccessBehaviour(false);
        showShownWindowed();
        break;
    case WindowState::ShownUnderDialog:
        appAccessibilityChangedEvent(true);
        // No pointer moves were watched under the dialog: where the pointer is now decides.
        m_fader.setPointerOutside(!m_panel || !m_panel->geometry().contains(QCursor::pos()));
        if (m_fader.isPointerOutside())
            m_fader.enableAutoHiding();
        break;
    default:
        showingNotFromSlide();
        m_fader.disableAutoHiding();
        break;
    }
}

// Plain hiding ends at once in Hidden; the slide modes end fully slid behind the slider tab.
void ScrivelApp::checkModeForHideBehaviour()
{
    if (m_preferences.behaviour.hidingMode == BehaviourSettings::Hide || !m_slider.sliderButton()
        || !m_panel) {
        noAnimationHideBehaviour();
        return;
    }
    m_slider.hideBehindSlider();
    hidePanel();
    m_slider.fullSliding();
}

void ScrivelApp::enterShownSemiSlidState()
{
    if (previousState() == WindowState::ShownFullySlid)
        m_slider.semiSlideFromFullSlide();
}

void ScrivelApp::enterShownFullySlidState()
{
    if (previousState() == WindowState::ShownWindowed || previousState() == WindowState::ShownSemiSlid)
        m_slider.fullySlide();
    m_fullScreen.createWindowedQuickAccessIcon();
}

void ScrivelApp::noAnimationHideBehaviour()
{
    hidePanel();
    emit hideApp();
}

QRect ScrivelApp::prepareShowing()
{
    m_fader.setPanelOpacity(0.99);
    m_slider.stopSliding();
    auto *panel = qobject_cast<MainFrame *>(m_panel.data());
    // A stored place off the work area (a screen since removed) is centred first.
    if (panel)
        panel->panelGeometry()->ensureOnScreen();
    QRect rect(m_preferences.windowedPosition, m_preferences.windowedSize);
    if (m_preferences.behaviour.dockingMode && panel) {
        panel->setDockingMode(true);
        const QRect available = workArea();
        const int height = m_preferences.dockedHeightWindowed;
        rect = QRect(available.left(), available.bottom() - height + 1, available.width(),
                     height);
    }
    if (!rect.isValid() && m_panel)
        rect = m_panel->geometry();
    m_slider.setSlideTarget(panel ? panel->preventOverlap(rect) : rect.topLeft());
    return rect;
}

void ScrivelApp::showingFromSlide()
{
    if (!m_slider.sliderButton() || !m_panel)
        return;
    const QRect rect = prepareShowing();
    m_panel->resize(rect.size());
    m_slider.slideOut(rect);
}

void ScrivelApp::showingNotFromSlide()
{
    const QRect rect = prepareShowing();
    if (m_panel && rect.isValid() && !m_preferences.behaviour.dockingMode)
        m_panel->resize(rect.size());
    showShownWindowed();
}

void ScrivelApp::showShownWindowed()
{
    if (!m_panel)
        return;
    if (!m_preferences.behaviour.dockingMode) {
        m_panel->move(m_slider.slideTarget());
        m_preferences.windowedPosition = m_slider.slideTarget();
    }
    // The login keyboard stands at the top of the screen, centred.
    if (const QScreen *screen = primaryScreen(); screen && m_loginMode) {
        const QRect area = screen->availableGeometry();
        m_panel->move((area.left() + area.right()) / 2 - m_panel->width() / 2, area.top());
    }
    emit startShownWindowed();
    m_panel->show();
    m_panel->raise();
    if (m_slider.sliderButton())
        m_slider.sliderButton()->hide();
    qCInfo(lcState, "panel shown");
}

void ScrivelApp::disconnectCheckCursorPosition()
{
    disconnect(m_integrator, &IMFIntegratorBase::mouseMove, &m_fader,
               &PanelFader::checkCursorPosition);
}

void ScrivelApp::enterFullScreenHiddenState()
{
    m_integrator->startHookWatchdog(3000);
    if (previousState() == WindowState::OsCheck)
        appAccessibilityChangedEvent(true);
    showTrayIcon();
    hidePanel();
    if (m_slider.sliderButton())
        m_slider.sliderButton()->hide();
    if (previousState() != WindowState::ShownTransparent) {
        // A fade or auto-hide of the panel left behind would hide the floating menu.
        m_fader.disableAutoHiding();
        // Coming from the start or the panel, the menu is placed anew beside the next ink.
        const bool placedAnew =
            previousState() == WindowState::OsCheck || previousState() == WindowState::ShownWindowed;
        if (placedAnew)
            m_preferences.floatingMenuPosition = QPoint(0, 0);
        else
            m_fullScreen.checkInputForQuickAccessBehaviour(false);
        m_fullScreen.showFullScreenFloatingMenu();
        if (placedAnew)
            m_fullScreen.setFloatingMenuNeedsPlacement(true);
        m_fullScreen.checkInputForQuickAccessBehaviourFullScreen(true, 2);
        return;
    }
    // Left from transparent writing: hidden or by the tray it ends with the text cleared and
    // the menu hidden, from a sent text with the menu still shown.
    m_fullScreen.hideFullScreenInputWidgetView();
    m_fullScreen.checkInputForQuickAccessBehaviourFullScreen(false, 0);
    removePadRect();
    switch (m_machine->previousSubstate()) {
    case TransparentExit::Hidden:
    case TransparentExit::ByTray:
        clearPanel();
        m_preferences.floatingMenuPosition = QPoint(0, 0);
        m_fullScreen.hideFullScreenFloatingMenu();
        m_fullScreen.checkInputForQuickAccessBehaviour(true);
        break;
    case TransparentExit::Edited:
        clearPanel();
        break;
    case TransparentExit::Emptied:
        if (!m_cursorPos.isNull())
            SetCursorPos(m_cursorPos.x(), m_cursorPos.y());
        if (m_fullScreen.floatingMenu() && m_fullScreen.floatingMenu()->writeButton()->isChecked())
            break;
        if (m_fullScreen.isFloatingMenuShown())
            m_fullScreen.checkInputForQuickAccessBehaviourFullScreen(true, 2);
        else
            m_fullScreen.checkInputForQuickAccessBehaviour(true);
        break;
    case TransparentExit::Sent:
        m_fullScreen.checkInputForQuickAccessBehaviourFullScreen(true, 2);
        break;
    }
    m_fullScreen.catchPenInPenMode();
}

// Neither the pen's own releases while writing on the desktop nor clicks on the floating
// menu move where the pointer goes back to afterwards.
void ScrivelApp::storeCursorPos(const QPoint &point)
{
    if (currentState() == WindowState::ShownTransparent
        || (m_fullScreen.isFloatingMenuShown()
            && m_fullScreen.floatingMenu()->frameGeometry().contains(point)))
        return;
    const QuickAccessIcon *icon = m_fullScreen.quickAccessIcon();
    if (icon && icon->isInsideMenus(point) && !padHoldsResult())
        return;
    m_cursorPos = point;
}

void ScrivelApp::enterShownTransparentState()
{
    showTrayIcon();
    disconnect(m_penUpRaisesMenu);
    if (auto *pad = currentPad(); pad && m_fullScreen.floatingMenu())
        m_penUpRaisesMenu = connect(pad->scene(), &ScrivelScene::penUp,
                                    m_fullScreen.floatingMenu(), &QWidget::raise);
    if (previousState() == WindowState::FullScreenHidden) {
        m_fullScreen.showFullScreenInputWidgetView();
        enableFullScreenInk();
        notifyStartShowingTransparent();
        m_fullScreen.raiseFullScreenWindows();
        takeRemoteRequest();
    } else if (previousState() == WindowState::ShownWindowed) {
        hidePanel();
        emit hideApp();
        emit newStateFromWindowWithText();
        m_fader.disableAutoHiding();
        m_fullScreen.checkInputForQuickAccessBehaviourFullScreen(true, 5);
        m_fullScreen.showFullScreenInputWidgetView();
        notifyStartShowingTransparent();
        m_fullScreen.setFloatingMenuNeedsPlacement(true);
        if (!padHoldsResult())
            m_fullScreen.showFullScreenFloatingMenu();
        else
            emit newStateFromTransparentWithText(true);
        m_fullScreen.raiseFullScreenWindows();
    }
    m_remoteRequest = false;
    if (Updater *updater = padUpdater())
        updater->unsetWritingCursor();
}

void ScrivelApp::exitShownTransparentState()
{
    disconnect(m_penUpRaisesMenu);
}

// A second instance's request moved the panel or the writing: the pad is painted afresh.
void ScrivelApp::takeRemoteRequest()
{
    if (!m_remoteRequest)
        return;
    if (Writepad *pad = currentPad())
        pad->view()->viewport()->repaint();
    m_remoteRequest = false;
}

void ScrivelApp::enableFullScreenInk()
{
    if (m_fullScreen.getFullScreenInputWidgetView())
        m_integrator->enableInk(IMFIntegrator::FullScreenInk, true);
}

void ScrivelApp::notifyStartShowingTransparent()
{
    if (currentState() == WindowState::ShownFullySlid)
        hidePanel();
    emit startShowing();
}

void ScrivelApp::notifyNewStateFromTransparentWithText()
{
    if (currentState() == WindowState::ShownTransparent)
        emit newStateFromTransparentWithText(true);
}

void ScrivelApp::showForFullScreenWriting()
{
    if (!isFullScreenState())
        return;
    ScrivelView *view = m_fullScreen.getFullScreenInputWidgetView();
    if (!view || !view->isVisible()) {
        m_fullScreen.showFullScreenInputWidgetView();
        m_fader.disableAutoHiding();
        if (currentState() == WindowState::ShownFullySlid)
            hidePanel();
        emit startShowing();
        m_preferences.floatingMenuPosition = QPoint(0, 0);
        m_fullScreen.raiseFullScreenWindows();
    }
    m_fullScreen.checkInputForQuickAccessBehaviourFullScreen(true, 5);
}

void ScrivelApp::checkInkForNextFullScreenState()
{
    if (padHoldsResult())
        emit showShownTransparentMode();
    else
        emit showFullScreenHiddenMode();
}

void ScrivelApp::startProcessEventsTimer(int msec)
{
    m_processEventsTimer.start(msec);
}

void ScrivelApp::restartAutoHiding()
{
    m_fader.disableAutoHiding();
    m_fader.enableAutoHiding();
}

void ScrivelApp::pointerOverPanel(bool inside)
{
    if (inside) {
        m_fader.setPointerOutside(false);
        m_fader.disableAutoHiding();
    } else if (currentState() == WindowState::ShownWindowed) {
        m_fader.checkCursorPosition(QCursor::pos());
    }
}

void ScrivelApp::resetFullScreenInputWidgetView()
{
    ScrivelView *view = m_fullScreen.getFullScreenInputWidgetView();
    if (!view)
        return;
    m_fullScreen.coverDesktop();
    if (!isFullScreenState())
        return;
    emit newScreenChanged();
    m_fullScreen.showFullScreenFloatingMenu();
    m_fullScreen.setFloatingMenuNeedsPlacement(true);
    emit newStateFromTransparentWithText(true);
}

void ScrivelApp::screenChanged()
{
    ScrivelView *view = m_fullScreen.getFullScreenInputWidgetView();
    if (!view || currentState() == WindowState::ShownUnderDialog)
        return;
    m_integrator->installMouseHook(false);
    m_integrator->installMouseHook(true);
    m_integrator->setupInk(IMFIntegrator::FullScreenInk, view);
    resetFullScreenInputWidgetView();
}

void ScrivelApp::checkStateForSendActionBehaviour()
{
    if (currentState() == WindowState::ShownTransparent)
        emit sendWrittenText();
}

Writepad *ScrivelApp::currentPad() const
{
    auto *panel = qobject_cast<MainFrame *>(m_panel.data());
    return panel ? qobject_cast<Writepad *>(panel->inputWidget()) : nullptr;
}

Updater *ScrivelApp::padUpdater() const
{
    Writepad *pad = currentPad();
    return pad ? pad->updater() : nullptr;
}

bool ScrivelApp::padHoldsResult() const
{
    const Updater *updater = padUpdater();
    return updater && !updater->isEmpty();
}

void ScrivelApp::clearPanel()
{
    if (auto *panel = qobject_cast<MainFrame *>(m_panel.data()))
        panel->undoEvent(Clear);
}

void ScrivelApp::checkStateForExportModelTransmition(const RecognitionResult &result)
{
    auto *panel = qobject_cast<MainFrame *>(m_panel.data());
    if (!panel)
        return;
    const bool key = result.layout().flags & ResultLayout::MiniKeyboardKey;
    if (currentState() == WindowState::FullScreenHidden && !key)
        panel->undoEvent(Clear);
    else
        panel->importModelEvent(result);
}

void ScrivelApp::clearWrittenText()
{
    clearPanel();
}

void ScrivelApp::removePadRect()
{
    if (Writepad *pad = currentPad())
        pad->scene()->removeRect();
}

void ScrivelApp::enterShownUnderDialogState()
{
    // Under a dialog the panel is shown as a window, whatever state the dialog came from;
    // only a dialog over full-screen writing keeps its origin.
    // A slid panel slides back out; the under-dialog group shows it when the slide ends.
    const bool slid = previousState() == WindowState::ShownSemiSlid
                      || previousState() == WindowState::ShownFullySlid;
    switch (previousState()) {
    case WindowState::ShownTransparent:
        removePadRect();
        emit newStateFromTransparentWithText(false);
        m_fullScreen.hideFullScreenInputWidgetView();
        m_machine->overridePreviousState(WindowState::ShownWindowed);
        break;
    case WindowState::Hidden:
    case WindowState::ShownWindowed:
    case WindowState::ShownSemiSlid:
    case WindowState::ShownFullySlid:
        m_machine->overridePreviousState(WindowState::DialogOverShownPanel);
        break;
    default:
        break;
    }
    if (previousState() == WindowState::ShownWindowed || previousState() == WindowState::FullScreenHidden)
        m_fullScreen.hideFullScreenFloatingMenu();
    m_fullScreen.deleteQuickAccessIcon();
    appAccessibilityChangedEvent(false);
    if (slid)
        showingFromSlide();
    else if (!m_panel || !m_panel->isVisible())
        showingNotFromSlide();
}

void ScrivelApp::enterShownLoginState()
{
    if (previousState() != WindowState::OsCheck)
        return;
    appAccessibilityChangedEvent(true);
    m_fullScreen.checkInputForQuickAccessBehaviour(true);
    if (auto *panel = qobject_cast<MainFrame *>(m_panel.data())) {
        m_loginMode = true;
        panel->loginKeyboardMode();
        connect(panel->getHideAction(), &QAction::triggered, this,
                &ScrivelApp::hideApplication, Qt::UniqueConnection);
    }
    showingNotFromSlide();
}

// A message box that a dialog opens and closes leaves the panel under that dialog.
void ScrivelApp::checkPreviousStateForSettingOutStateUnderDialog(bool shown)
{
    if (shown && currentState() != WindowState::ShownUnderDialog)
        emit appDialogEvent();
    else if (!shown && currentState() == WindowState::ShownUnderDialog && !isDialogShown())
        emit generalDialogShownWindowedEvent();
}

bool ScrivelApp::isDialogShown()
{
    const QWidgetList windows = topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return window->isVisible()
               && (qobject_cast<const ScrivelDialog *>(window)
                   || qobject_cast<const ScrivelMsgBox *>(window));
    });
}

