/*
 * Builds and tears down the application object. The constructor creates the parts in member order,
 * with later parts receiving the preferences record and the floating menu and quick-access parts
 * made before them. It then wires the slider and fader to the application's signals. setIntegrator
 * and setStateMachine complete the wiring later. Until a machine is set, the state queries return
 * fixed defaults and the Windows message filter passes every message on. The destructor deletes
 * the windows and the machine that the parts refer to before the unique_ptr members go.
 */
#include "app/scrivelapp.h"

#include "app/appmessagefilter.h"
#include "app/appsettings.h"
#include "app/apptray.h"
#include "app/buttonlabelstyle.h"
#include "app/exitsequence.h"
#include "app/floatingmenubar.h"
#include "app/fullscreenbehaviour.h"
#include "app/fullscreenwriting.h"
#include "app/panelfader.h"
#include "app/panelslider.h"
#include "app/quickaccessholder.h"
#include "app/screenwatch.h"
#include "app/servercommands.h"
#include "app/windowstatebehaviour.h"
#include "app/windowstatemachine.h"
#include "panel/mainframe.h"
#include "windows/imfintegrator.h"
#include "windows/rtscrivelevent.h"

ScrivelApp::ScrivelApp(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_messageFilter(std::make_unique<AppMessageFilter>(this))
    , m_settings(std::make_unique<AppSettings>(this))
    , m_tray(std::make_unique<AppTray>(this))
    , m_exit(std::make_unique<ExitSequence>(this))
    , m_commands(std::make_unique<ServerCommands>(this))
    , m_slider(std::make_unique<PanelSlider>(this))
    , m_fader(std::make_unique<PanelFader>(this))
    , m_screenWatch(std::make_unique<ScreenWatch>(this))
    , m_menuBar(std::make_unique<FloatingMenuBar>(this, m_settings->preferencesRecord()))
    , m_quickAccess(std::make_unique<QuickAccessHolder>(this, m_settings->preferencesRecord(),
                                                        m_menuBar.get()))
    , m_fullScreen(std::make_unique<FullScreenWriting>(this, m_settings->preferencesRecord(),
                                                       m_menuBar.get(), m_quickAccess.get()))
    , m_fullScreenBehaviour(std::make_unique<FullScreenBehaviour>(this))
    , m_behaviour(std::make_unique<WindowStateBehaviour>(this))
{
    // QApplication takes ownership of the style.
    setStyle(new ButtonLabelStyle);
    RTScrivelEvent::registerEventTypes();
    // Closing the last window does not end the program; ending goes through quit or exit.
    setQuitOnLastWindowClosed(false);
    installNativeEventFilter(m_messageFilter.get());
    PanelSlider *slider = m_slider.get();
    PanelFader *fader = m_fader.get();
    // A pointer over the slider stops auto-hiding and reports semiSlid, and leaving it restarts
    // auto-hiding. A click counts as a tray-icon trigger.
    connect(slider, &PanelSlider::pointerEntered, fader, &PanelFader::disableAutoHiding);
    connect(slider, &PanelSlider::pointerEntered, this, &ScrivelApp::semiSlid);
    connect(slider, &PanelSlider::pointerLeft, fader, &PanelFader::enableAutoHiding);
    connect(slider, &PanelSlider::clicked, this, &ScrivelApp::trayIconTriggerActivation);
    connect(slider, &PanelSlider::animationFinished, this, &ScrivelApp::animationFinished);
    connect(slider, &PanelSlider::animationFinishedFullySlide, this,
            &ScrivelApp::animationFinishedFullySlide);
    connect(slider, &PanelSlider::animationFinishedSemiSlide, this,
            &ScrivelApp::animationFinishedSemiSlide);
    connect(fader, &PanelFader::autoHideTimeout, this, &ScrivelApp::hideApplication);
    connect(m_menuBar.get(), &FloatingMenuBar::sendRequested, m_fullScreenBehaviour.get(),
            &FullScreenBehaviour::checkStateForSendActionBehaviour);
}

void ScrivelApp::setIntegrator(IMFIntegrator *integrator)
{
    m_integrator = integrator;
    // The integrator asks the application for its state through this callback, which captures
    // `this`.
    m_integrator->setAppStateQuery([this] { return currentState(); });
    m_settings->publishCalcPreferences();
    // Screen changes pass along a chain: ScreenWatch::changed fires the integrator's
    // workAreaResized, which reaches FullScreenBehaviour::screenChanged. Calling setIntegrator
    // again adds every connection a second time.
    connect(m_screenWatch.get(), &ScreenWatch::changed, m_integrator,
            &IMFIntegratorBase::workAreaResized);
    connect(m_integrator, &IMFIntegratorBase::workAreaResized, m_fullScreenBehaviour.get(),
            &FullScreenBehaviour::screenChanged);
    connect(m_integrator, &IMFIntegratorBase::mouseDown, m_fullScreen.get(),
            &FullScreenWriting::relayPenDown);
    connect(m_integrator, &IMFIntegratorBase::mouseMove, m_fullScreen.get(),
            &FullScreenWriting::relayPenMove);
    connect(m_integrator, &IMFIntegratorBase::mouseUp, m_fullScreen.get(),
            &FullScreenWriting::relayPenUp);
}

ScrivelApp::~ScrivelApp()
{
    // Removed first, so no native message reaches the filter while the parts are going.
    removeNativeEventFilter(m_messageFilter.get());
    // The machine goes before the panel that its states act on.
    m_fader->disableAutoHiding();
    // Auto-hiding and sliding stop before the windows they act on are deleted.
    m_slider->stopSliding();
    // These windows are owned here and not by the unique_ptr parts. m_machine and m_panel are
    // QPointers, so a window already gone is null and its delete does nothing.
    delete m_quickAccess->quickAccessIcon();
    delete m_slider->sliderButton();
    delete m_machine;
    delete m_tray->trayIcon();
    delete m_menuBar->floatingMenu();
    delete m_panel;
}

void ScrivelApp::setPanelWindow(QWidget *panel)
{
    m_panel = panel;
}

MainFrame *ScrivelApp::mainFrame() const
{
    // Null both when there is no panel and when the panel is not a MainFrame.
    return qobject_cast<MainFrame *>(m_panel);
}

void ScrivelApp::setLockHiding(bool lock)
{
    m_lockHiding = lock;
}

bool ScrivelApp::winEventFilter(MSG *message, LRESULT *result)
{
    // Returning false lets Qt handle the message as usual.
    if (!m_machine || currentState() == WindowState::ShownUnderDialog)
        return false;
    return m_integrator->filterWindowsMessage(message, result);
}

WindowStateMachine *ScrivelApp::stateMachine() const
{
    return m_machine;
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
    // The hidden state and both slid states count as the panel being hidden.
    return state == WindowState::Hidden || state == WindowState::ShownSemiSlid
           || state == WindowState::ShownFullySlid;
}

bool ScrivelApp::isFullScreenState() const
{
    const WindowState state = currentState();
    // The under-dialog state counts as full screen only when it was entered from transparent
    // writing.
    return state == WindowState::ShownTransparent || state == WindowState::FullScreenHidden
           || (state == WindowState::ShownUnderDialog
               && previousState() == WindowState::ShownTransparent);
}

void ScrivelApp::setStateMachine(WindowStateMachine *machine)
{
    m_machine = machine;
    // Setting a machine always turns login mode off.
    m_settings->setLoginMode(false);
}
