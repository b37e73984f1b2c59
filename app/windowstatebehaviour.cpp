/*
 * Carries out what the window state machine asks on entering and leaving states: showing, hiding
 * and sliding the panel, and setting the fader, slider, quick-access icon and tray to match. Many
 * entries choose their work from the application's previous state, so they rely on that state
 * being recorded before the entry runs. Showing goes through prepareShowing, which fixes the
 * rectangle and the slider's target, and then either slides the panel out or moves and shows it in
 * showShownWindowed. Hides and follow-up requests go back to the machine as ScrivelApp signals.
 */
#include "app/windowstatebehaviour.h"

#include "app/appsettings.h"
#include "app/apptray.h"
#include "app/floatingmenubar.h"
#include "app/fullscreenbehaviour.h"
#include "app/panelfader.h"
#include "app/panelslider.h"
#include "app/quickaccessholder.h"
#include "app/scrivelapp.h"
#include "app/scrivelmsgbox.h"
#include "app/windowstatemachine.h"
#include "model/recognitionresult.h"
#include "panel/mainframe.h"
#include "panel/panelgeometry.h"
#include "panel/scriveldialog.h"
#include "windows/imfintegrator.h"
#include "windows/winutils.h"

#include <QCursor>
#include <QLoggingCategory>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcState, "scrivel.app.state", QtWarningMsg)

} // namespace

// The application's parts are bound by reference once here, so they must exist before this object
// is built and outlive it.
WindowStateBehaviour::WindowStateBehaviour(ScrivelApp *app)
    : m_app(app)
    , m_fullScreen(*app->fullScreenBehaviour())
    , m_menuBar(*app->floatingMenuBar())
    , m_quickAccess(*app->quickAccess())
    , m_slider(*app->slider())
    , m_fader(*app->fader())
    , m_preferences(*app->settings()->preferencesRecord())
{
    // A repeating timer whose each timeout turns the event loop once; stateEntered stops it.
    m_processEventsTimer.setSingleShot(false);
    connect(&m_processEventsTimer, &QTimer::timeout, this,
            [] { QCoreApplication::processEvents(); });
}

WindowStateBehaviour::~WindowStateBehaviour()
{
    m_processEventsTimer.stop();
}

void WindowStateBehaviour::stateEntered(WindowState state)
{
    // Every entered state stops the timer, so a run started by startProcessEventsTimer lasts only
    // until the next state.
    m_processEventsTimer.stop();
    QWidget *panel = m_app->panelWindow();
    qCInfo(lcState, "state %d, panel %s", int(state),
           panel && panel->isVisible() ? "shown" : "hidden");
}

void WindowStateBehaviour::checkSW()
{
    // swChecked leads the machine out of OsCheck to its start state; exitApp leads it to
    // ExitScrivel.
    if (isWindows2000OrLater())
        emit m_app->swChecked();
    else
        emit m_app->exitApp();
}

void WindowStateBehaviour::hidePanel()
{
    if (QWidget *panel = m_app->panelWindow())
        panel->hide();
}

void WindowStateBehaviour::enterHiddenState()
{
    // Coming straight from OsCheck, the tray's accessibility is switched on before the icon is
    // shown.
    if (m_app->previousState() == WindowState::OsCheck)
        m_app->tray()->appAccessibilityChangedEvent(true);
    m_app->tray()->showTrayIcon();
    hidePanel();
    m_quickAccess.createWindowedQuickAccessIcon();
}

void WindowStateBehaviour::enterShownWindowedState()
{
    // UniqueConnection keeps repeated entries from linking the fader twice; the link is removed
    // when the windowed group is left.
    connect(m_app->integrator(), &IMFIntegratorBase::mouseMove, &m_fader,
            &PanelFader::checkCursorPosition, Qt::UniqueConnection);
    m_app->tray()->showTrayIcon();
    // The work depends on where the entry came from: from the slid states prepareShowing is
    // skipped and the slider's target set by the slide is used; from full screen, full screen is
    // left first and the event loop is turned every 3 ms; from a dialog only the tray and
    // auto-hiding are restored, as the panel is already shown.
    switch (m_app->previousState()) {
    case WindowState::OsCheck:
        m_app->tray()->appAccessibilityChangedEvent(true);
        showingNotFromSlide();
        break;
    case WindowState::Hidden:
        m_quickAccess.checkInputForQuickAccessBehaviour(false);
        showingNotFromSlide();
        m_fader.disableAutoHiding();
        break;
    case WindowState::ShownTransparent:
    case WindowState::FullScreenHidden:
        m_fullScreen.leaveForShownWindowed();
        showingNotFromSlide();
        m_fader.disableAutoHiding();
        m_fullScreen.takeRemoteRequest();
        startProcessEventsTimer(3);
        break;
    case WindowState::ShownSemiSlid:
    case WindowState::ShownFullySlid:
        m_quickAccess.checkInputForQuickAccessBehaviour(false);
        showShownWindowed();
        break;
    case WindowState::ShownUnderDialog:
        m_app->tray()->appAccessibilityChangedEvent(true);
        // No pointer moves were watched under the dialog: where the pointer is now decides.
        if (const QWidget *panel = m_app->panelWindow())
            m_fader.setPointerOutside(!panel->geometry().contains(QCursor::pos()));
        else
            m_fader.setPointerOutside(true);
        // Auto-hiding comes back only when the pointer is outside the panel.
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
void WindowStateBehaviour::checkModeForHideBehaviour()
{
    // Hide mode, a missing slider button or a missing panel all fall back to hiding without
    // animation.
    if (m_preferences.behaviour.hidingMode == BehaviourSettings::Hide || !m_slider.sliderButton()
        || !m_app->panelWindow()) {
        noAnimationHideBehaviour();
        return;
    }
    // Otherwise the panel hides behind the slider and the full slide starts; the machine reaches
    // the fully slid group on animationFinishedFullySlide.
    m_slider.hideBehindSlider();
    hidePanel();
    m_slider.fullSliding();
}

void WindowStateBehaviour::enterShownSemiSlidState()
{
    if (m_app->previousState() == WindowState::ShownFullySlid)
        m_slider.semiSlideFromFullSlide();
}

void WindowStateBehaviour::enterShownFullySlidState()
{
    const WindowState previous = m_app->previousState();
    // The slide runs only when coming from the windowed or semi-slid state; the quick-access icon
    // is created in every case.
    if (previous == WindowState::ShownWindowed || previous == WindowState::ShownSemiSlid)
        m_slider.fullySlide();
    m_quickAccess.createWindowedQuickAccessIcon();
}

void WindowStateBehaviour::noAnimationHideBehaviour()
{
    hidePanel();
    // hideApp moves the machine from windowedHiding to Hidden.
    emit m_app->hideApp();
}

QRect WindowStateBehaviour::prepareShowing()
{
    // Opacity is set and any running slide stopped before the rectangle is worked out.
    m_fader.setPanelOpacity(0.99);
    m_slider.stopSliding();
    MainFrame *panel = m_app->mainFrame();
    // A stored place off the work area (a screen since removed) is centred first.
    if (panel)
        panel->panelGeometry()->ensureOnScreen();
    // The rectangle starts as the stored windowed place and size.
    QRect rect(m_preferences.windowedPosition, m_preferences.windowedSize);
    if (m_preferences.behaviour.dockingMode && panel) {
        panel->setDockingMode(true);
        const QRect available = workArea();
        const int height = m_preferences.dockedHeightWindowed;
        // Docked, the panel spans the work area's width with its bottom on the work area's bottom:
        // for a work area from y 0 to 1039 and a height of 300, the top is 1039 - 300 + 1 = 740,
        // covering rows 740 to 1039.
        rect = QRect(available.left(), available.bottom() - height + 1, available.width(),
                     height);
    }
    // An invalid stored rectangle, such as one with a zero size, falls back to the panel's present
    // geometry.
    if (!rect.isValid() && panel)
        rect = panel->geometry();
    // The target is where preventOverlap puts the rectangle, or its top-left corner when there is
    // no panel; showShownWindowed moves the panel there.
    m_slider.setSlideTarget(panel ? panel->preventOverlap(rect) : rect.topLeft());
    return rect;
}

void WindowStateBehaviour::showingFromSlide()
{
    QWidget *panel = m_app->panelWindow();
    if (!m_slider.sliderButton() || !panel)
        return;
    const QRect rect = prepareShowing();
    // The size is set before the slide so the panel slides out at its final size.
    panel->resize(rect.size());
    m_slider.slideOut(rect);
}

void WindowStateBehaviour::showingNotFromSlide()
{
    const QRect rect = prepareShowing();
    QWidget *panel = m_app->panelWindow();
    // When docked, the size is not set here.
    if (panel && rect.isValid() && !m_preferences.behaviour.dockingMode)
        panel->resize(rect.size());
    showShownWindowed();
}

void WindowStateBehaviour::showShownWindowed()
{
    QWidget *panel = m_app->panelWindow();
    if (!panel)
        return;
    // Outside docking the panel moves to the slide target, and that place is stored as the
    // windowed position.
    if (!m_preferences.behaviour.dockingMode) {
        panel->move(m_slider.slideTarget());
        m_preferences.windowedPosition = m_slider.slideTarget();
    }
    // The login keyboard stands at the top of the screen, centred.
    if (const QScreen *screen = QGuiApplication::primaryScreen();
        screen && m_app->settings()->isLoginMode()) {
        const QRect area = screen->availableGeometry();
        // For an area from x 0 to 1919 and a panel 800 wide, x is 959 - 400 = 559.
        panel->move((area.left() + area.right()) / 2 - panel->width() / 2, area.top());
    }
    // startShownWindowed is emitted before the panel is shown and raised; the slider button is
    // hidden afterwards.
    emit m_app->startShownWindowed();
    panel->show();
    panel->raise();
    if (m_slider.sliderButton())
        m_slider.sliderButton()->hide();
    qCInfo(lcState, "panel shown");
}

void WindowStateBehaviour::disconnectCheckCursorPosition()
{
    disconnect(m_app->integrator(), &IMFIntegratorBase::mouseMove, &m_fader,
               &PanelFader::checkCursorPosition);
}

void WindowStateBehaviour::startProcessEventsTimer(int msec)
{
    m_processEventsTimer.start(msec);
}

void WindowStateBehaviour::restartAutoHiding()
{
    // Disabling and enabling again makes auto-hiding start over.
    m_fader.disableAutoHiding();
    m_fader.enableAutoHiding();
}

void WindowStateBehaviour::pointerOverPanel(bool inside)
{
    // Over the panel auto-hiding stops; on leaving, the pointer is checked only in ShownWindowed,
    // so no other state starts hiding from here.
    if (inside) {
        m_fader.setPointerOutside(false);
        m_fader.disableAutoHiding();
    } else if (m_app->currentState() == WindowState::ShownWindowed) {
        m_fader.checkCursorPosition(QCursor::pos());
    }
}

void WindowStateBehaviour::checkStateForExportModelTransmition(const RecognitionResult &result)
{
    MainFrame *panel = m_app->mainFrame();
    if (!panel)
        return;
    const bool key = result.layout().flags & ResultLayout::MiniKeyboardKey;
    if (m_app->currentState() == WindowState::FullScreenHidden && !key)
        panel->undoEvent(Clear);
    else
        panel->importModelEvent(result);
}

void WindowStateBehaviour::enterShownUnderDialogState()
{
    // Under a dialog the panel is shown as a window, whatever state the dialog came from;
    // only a dialog over full-screen writing keeps its origin.
    // A slid panel slides back out; the under-dialog group shows it when the slide ends.
    const WindowState previous = m_app->previousState();
    // Whether the panel was slid is taken before the switch, because the switch can rewrite the
    // previous state.
    const bool slid =
        previous == WindowState::ShownSemiSlid || previous == WindowState::ShownFullySlid;
    switch (previous) {
    case WindowState::ShownTransparent:
        m_fullScreen.leaveForDialog();
        // From transparent writing the dialog returns to windowed, so the previous state is
        // rewritten; from FullScreenHidden it stays, and from the hidden, windowed and slid states
        // it becomes DialogOverShownPanel.
        m_app->stateMachine()->overridePreviousState(WindowState::ShownWindowed);
        break;
    case WindowState::FullScreenHidden:
        m_fullScreen.leaveForDialog();
        break;
    case WindowState::Hidden:
    case WindowState::ShownWindowed:
    case WindowState::ShownSemiSlid:
    case WindowState::ShownFullySlid:
        m_app->stateMachine()->overridePreviousState(WindowState::DialogOverShownPanel);
        break;
    default:
        break;
    }
    // The entry may have set the previous state in the switch above.
    const WindowState left = m_app->previousState();
    // The full-screen floating menu is hidden when the recorded previous state is windowed or
    // FullScreenHidden, which includes transparent writing rewritten above.
    if (left == WindowState::ShownWindowed || left == WindowState::FullScreenHidden)
        m_menuBar.hideFullScreenFloatingMenu();
    m_quickAccess.deleteQuickAccessIcon();
    m_app->tray()->appAccessibilityChangedEvent(false);
    // A slid panel slides out, a panel not yet visible is placed and shown, and a visible one
    // stays where it is.
    if (slid)
        showingFromSlide();
    else if (const QWidget *panel = m_app->panelWindow(); !panel || !panel->isVisible())
        showingNotFromSlide();
}

void WindowStateBehaviour::enterShownLoginState()
{
    // Only an entry straight from OsCheck sets up login mode; any other entry does nothing.
    if (m_app->previousState() != WindowState::OsCheck)
        return;
    m_app->tray()->appAccessibilityChangedEvent(true);
    m_quickAccess.checkInputForQuickAccessBehaviour(true);
    if (MainFrame *panel = m_app->mainFrame()) {
        m_app->settings()->setLoginMode(true);
        panel->loginKeyboardMode();
        // The panel's hide action is tied to hideApplication once, so it reaches the login state's
        // hide transition.
        connect(panel->getHideAction(), &QAction::triggered, m_app,
                &ScrivelApp::hideApplication, Qt::UniqueConnection);
    }
    showingNotFromSlide();
}

// A message box that a dialog opens and closes leaves the panel under that dialog.
void WindowStateBehaviour::checkPreviousStateForSettingOutStateUnderDialog(bool shown)
{
    // A message box shown while the panel is not under a dialog puts it there; closing one returns
    // to windowed only when no dialog or message box is still visible.
    if (shown && m_app->currentState() != WindowState::ShownUnderDialog)
        emit m_app->appDialogEvent();
    else if (!shown && m_app->currentState() == WindowState::ShownUnderDialog && !isDialogShown())
        emit m_app->generalDialogShownWindowedEvent();
}

bool WindowStateBehaviour::isDialogShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Any visible top-level ScrivelDialog or ScrivelMsgBox counts.
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return window->isVisible()
               && (qobject_cast<const ScrivelDialog *>(window)
                   || qobject_cast<const ScrivelMsgBox *>(window));
    });
}

