/*
 * Builds the program's objects and wires them together. The constructor makes the calculator
 * output, the application object with its integrator, the panel services, the pad host and the pad
 * events. Each start deletes any earlier machine, builds the panel if it is missing, has the tray,
 * floating menu and slider create their parts, and then configures and starts a new machine. stop
 * deletes the machine and hides the windows; tearDown also deletes the panel.
 */
#include "app/program.h"

#include "app/aboutbox.h"
#include "app/apppadhost.h"
#include "app/apppanelservices.h"
#include "app/appsettings.h"
#include "app/apptray.h"
#include "app/floatingmenubar.h"
#include "app/fullscreenwriting.h"
#include "app/panelfader.h"
#include "app/panelslider.h"
#include "app/scrivelapp.h"
#include "app/scrivelmsgbox.h"
#include "app/windowstatebehaviour.h"
#include "app/windowstatemachine.h"
#include "calculator/calculatoroutput.h"
#include "pad/padevents.h"
#include "panel/floatingmenu.h"
#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "panel/panelservices.h"
#include "platform/prompt.h"
#include "skin/skinreader.h"
#include "windows/imfintegrator.h"

#include <QAbstractButton>
#include <QAction>

// Members are destroyed in reverse declaration order, so m_app, declared last, goes before the pad
// host, the services and the calculator output.
Program::Program(int &argc, char **argv)
    : m_calculator(std::make_unique<CalculatorOutput>())
    , m_app(std::make_unique<ScrivelApp>(argc, argv))
{
    // Every point the pen sends is kept: while the program is busy, Qt would otherwise merge
    // the waiting motion of a stroke into its last point (the platform turns merging on).
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    m_app->setIntegrator(new IMFIntegrator(m_app.get(), m_calculator.get()));
    m_services = std::make_unique<AppPanelServices>(m_app.get());
    m_padHost = std::make_unique<AppPadHost>(m_app.get());
    m_padEvents = new PadEvents(m_app.get());
    connectPadEvents();
    // Every message box of the program is its own, announced as a dialog: over full-screen
    // writing the pen's view and its shield give way to it.
    ScrivelApp *app = m_app.get();
    Prompt::setMessageBox([app](QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                const QString &text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
        return ScrivelMsgBox::showMessageBox(app, icon, parent, title, text, buttons,
                                             defaultButton);
    });
}

Program::~Program()
{
    // The destructor body runs before m_app is destroyed. Clearing the hook here means no message
    // box can be shown through a lambda holding a deleted application.
    Prompt::setMessageBox({});
}

PanelServices *Program::panelServices() const
{
    return m_services.get();
}

PadHost Program::padHost() const
{
    PadHost host;
    host.screen = m_padHost.get();
    host.fullScreen = m_padHost.get();
    host.ink = m_padHost.get();
    host.events = m_padEvents;
    return host;
}

void Program::connectPadEvents()
{
    ScrivelApp *app = m_app.get();
    PadEvents *events = m_padEvents;
    // The application's window-state signals go to PadEvents, and the pad's events come back to
    // the application.
    QObject::connect(app, &ScrivelApp::startShowing, events, &PadEvents::startShowing);
    QObject::connect(app, &ScrivelApp::startShownWindowed, events,
                     &PadEvents::startShownWindowed);
    QObject::connect(app, &ScrivelApp::newScreenChanged, events, &PadEvents::newScreenChanged);
    QObject::connect(app, &ScrivelApp::newStateFromTransparentWithText, events,
                     &PadEvents::newStateFromTransparentWithText);
    QObject::connect(app, &ScrivelApp::newStateFromWindowWithText, events,
                     &PadEvents::newStateFromWindowWithText);
    QObject::connect(events, &PadEvents::emptyFullScreenWritepadEvent, app,
                     &ScrivelApp::emptyFullScreenWritepadEvent);
    QObject::connect(events, &PadEvents::isNotVsdMoveBeforeWritingInApp, app,
                     &ScrivelApp::isNotVsdMoveBeforeWritingInApp);
    QObject::connect(events, &PadEvents::layoutTimeLineFinished, app,
                     &ScrivelApp::layoutTimeLineFinished);
}

MainFrame *Program::panel() const
{
    return m_app->mainFrame();
}

WindowStateMachine *Program::stateMachine() const
{
    return m_app->stateMachine();
}

WindowStateMachine *Program::buildStateMachine(const QList<CommandLineOption> &options)
{
    // Deleting the earlier machine first means repeated starts never run two machines; deleting a
    // null pointer does nothing.
    delete m_app->stateMachine();
    ScrivelApp *app = m_app.get();
    buildPanel();
    m_services->recordScreens();
    app->tray()->createTrayIcon();
    app->floatingMenuBar()->createFloatingMenuBar();
    app->slider()->createSliderButton();
    // These calls run on every start, so each new machine begins with the slider stopped,
    // auto-hiding off and the pointer outside, also after a stop.
    app->slider()->stopSliding();
    app->fader()->disableAutoHiding();
    app->fader()->setPointerOutside(true);
    // Qt::UniqueConnection keeps repeated starts from connecting this signal more than once.
    QObject::connect(app, &ScrivelApp::generalDialogEvent, app->behaviour(),
                     &WindowStateBehaviour::checkPreviousStateForSettingOutStateUnderDialog,
                     Qt::UniqueConnection);
    auto *machine = new WindowStateMachine(app, options);
    app->setStateMachine(machine);
    return machine;
}

WindowStateMachine *Program::start(const ParsedArguments &arguments)
{
    WindowStateMachine *machine = buildStateMachine(arguments.options);
    m_app->settings()->carryOutSettingsOptions(arguments);
    machine->start();
    return machine;
}

WindowStateMachine *Program::start(const QStringList &arguments)
{
    // The name is put in front so the list has the shape of a full command line.
    return start(parseArguments(QStringList{QStringLiteral("InkoraScrivel")} + arguments));
}

void Program::stop()
{
    // Deleting the machine does not hide anything, so the panel, the floating menu and the
    // full-screen view are hidden after it.
    delete m_app->stateMachine();
    if (QWidget *panel = m_app->panelWindow())
        panel->hide();
    if (FloatingMenu *menu = m_app->floatingMenuBar()->floatingMenu())
        menu->hide();
    m_app->fullScreenWriting()->hideFullScreenInputWidgetView();
}

void Program::tearDown()
{
    stop();
    delete m_app->panelWindow();
}

void Program::buildPanel()
{
    ScrivelApp *app = m_app.get();
    if (app->panelWindow())
        return;
    auto *panel = new MainFrame(m_services.get(), padHost());
    app->setPanelWindow(panel);
    QObject::connect(panel->menus()->showAction(), &QAction::triggered, app,
                     &ScrivelApp::trayIconTriggerActivation);
    // With the panel as context object, this connection ends when the panel is deleted, so a later
    // panel gets its own.
    QObject::connect(app, &ScrivelApp::toggleMiniKeyboard, panel, [panel](bool shown) {
        panel->menus()->keypadAction()->setChecked(shown);
        panel->toggleMiniKeyboardActEvent(shown);
    });
    // The about box is modal: exec returns when it closes, and the box is destroyed at the end of
    // the lambda.
    QObject::connect(panel, &MainFrame::aboutRequested, app, [this, panel] {
        AboutBox box(m_services.get(), panel);
        box.exec();
    });
    QObject::connect(panel->getHideAction(), &QAction::triggered, app,
                     &ScrivelApp::trayIconTriggerActivation);
    // The button is looked up by its skin name. A skin without it, or with a widget there that is
    // not a button, leaves full-screen mode unconnected.
    if (auto *fullScreen = qobject_cast<QAbstractButton *>(
            panel->skin().widget(QStringLiteral("fullScreenButton"))))
        QObject::connect(fullScreen, &QAbstractButton::clicked, app,
                         &ScrivelApp::showFullScreenMode);
    // The menus count the panel as hidden in its hidden states, and in FullScreenHidden only while
    // the floating menu is not shown.
    panel->menus()->setHiddenStateQuery([app] {
        return app->isPanelHiddenState()
               || (app->currentState() == WindowState::FullScreenHidden
                   && !app->floatingMenuBar()->isFloatingMenuShown());
    });
}
