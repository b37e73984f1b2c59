#include "app/scrivelapp.h"

#include "app/appmessagefilter.h"
#include "app/buttonlabelstyle.h"
#include "windows/imfintegrator.h"
#include "windows/rtscrivelevent.h"

ScrivelApp::ScrivelApp(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_messageFilter(std::make_unique<AppMessageFilter>(this))
{
    setStyle(new ButtonLabelStyle);
    RTScrivelEvent::registerEventTypes();
    setQuitOnLastWindowClosed(false);
    installNativeEventFilter(m_messageFilter.get());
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
    connect(&m_menuBar, &FloatingMenuBar::sendRequested, &m_fullScreenBehaviour,
            &FullScreenBehaviour::checkStateForSendActionBehaviour);
}

void ScrivelApp::setIntegrator(IMFIntegrator *integrator)
{
    m_integrator = integrator;
    m_integrator->setAppStateQuery([this] { return currentState(); });
    m_settings.publishCalcPreferences();
    connect(&m_screenWatch, &ScreenWatch::changed, m_integrator,
            &IMFIntegratorBase::workAreaResized);
    connect(m_integrator, &IMFIntegratorBase::workAreaResized, &m_fullScreenBehaviour,
            &FullScreenBehaviour::screenChanged);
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
    delete m_quickAccess.quickAccessIcon();
    delete m_slider.sliderButton();
    delete m_machine;
    delete m_tray.trayIcon();
    delete m_menuBar.floatingMenu();
    delete m_panel;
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
    return state == WindowState::Hidden || state == WindowState::ShownSemiSlid
           || state == WindowState::ShownFullySlid;
}

bool ScrivelApp::isFullScreenState() const
{
    const WindowState state = currentState();
    return state == WindowState::ShownTransparent || state == WindowState::FullScreenHidden
           || (state == WindowState::ShownUnderDialog
               && previousState() == WindowState::ShownTransparent);
}

void ScrivelApp::setStateMachine(WindowStateMachine *machine)
{
    m_machine = machine;
    m_settings.setLoginMode(false);
}
