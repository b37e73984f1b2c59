#pragma once

#include "app/commandline.h"
#include "pad/padhost.h"

#include <QList>
#include <QStringList>

#include <memory>

class AppPadHost;
class AppPanelServices;
class CalcOutput;
class MainFrame;
class PadEvents;
class PanelServices;
class ScrivelApp;
class WindowStateMachine;

// The program's objects, built and connected in one place: the application object with its
// output integrator and mouse hook, the panel with its pads, the tray icon, the full-screen
// parts and the window-state machine. main makes one; so do the end-to-end tests and the
// render tools, which thereby run the program's own wiring.
class Program final
{
public:
    // The application object and its integrator; the panel waits for the first machine.
    Program(int &argc, char **argv);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    ScrivelApp *application() const { return m_app.get(); }
    // What the panel, its dialogs and the full-screen parts ask of the application.
    PanelServices *panelServices() const;
    // What the panel's writing pads are handed: the application's answers and its window
    // states' events.
    PadHost padHost() const;
    // The panel as built by the last machine; null before one or after tearDown.
    MainFrame *panel() const;
    WindowStateMachine *stateMachine() const;

    // Builds what is not built yet (the panel with its pads, the tray icon, the floating menu
    // and the slider tab) and a new window-state machine whose first state after the system
    // check follows the options, carries out the settings options, and starts the machine; a
    // machine built earlier goes first. The machine is the application's.
    WindowStateMachine *start(const ParsedArguments &arguments);
    // The same for a command line without the program's name.
    WindowStateMachine *start(const QStringList &arguments);
    // Ends the machine; the panel and its windows stay, hidden, for the next start.
    void stop();
    // Ends the machine and the panel with its windows; the next start builds them anew.
    void tearDown();

private:
    WindowStateMachine *buildStateMachine(const QList<CommandLineOption> &options);
    void buildPanel();
    void connectPadEvents();

    // The integrator sends with it: it outlives the application object.
    std::unique_ptr<const CalcOutput> m_calculator;
    // Made after the application object, and gone after it and the panel it serves.
    std::unique_ptr<AppPanelServices> m_services;
    // The pads ask it until the application object has deleted the panel.
    std::unique_ptr<AppPadHost> m_padHost;
    std::unique_ptr<ScrivelApp> m_app;
    PadEvents *m_padEvents = nullptr;
};
