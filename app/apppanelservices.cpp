/*
 * Implements the panel's services on top of the application object. Single preferences are read
 * from the settings object's record; dialogs, menus, the pen slider and exit handling go to the
 * application's other parts. Setters of one field use change(), which copies the whole record,
 * edits one field and writes it back through setPreferences, so each such change also republishes
 * the calculator preferences to the integrator. saveSettings, setExitError and runExitSequence run
 * the base class's version first, then the application's.
 */
#include "app/apppanelservices.h"

#include "app/appsettings.h"
#include "app/exitsequence.h"
#include "app/floatingmenubar.h"
#include "app/fullscreenbehaviour.h"
#include "app/panelslider.h"
#include "app/placement.h"
#include "app/scrivelapp.h"
#include "app/scrivelmenu.h"
#include "app/windowstatebehaviour.h"
#include "windows/imfintegrator.h"

AppPanelServices::AppPanelServices(ScrivelApp *app)
    : m_app(app)
{
    // The base class receives the integrator once, as it is when the services are made.
    setIntegrator(app->integrator());
}

// A read-modify-write on a copy: setDockedHeight(300) copies the record, sets only
// dockedHeightWindowed to 300 and stores the rest back unchanged.
template<typename Change>
void AppPanelServices::change(Change change)
{
    AppPreferences prefs = m_app->settings()->preferences();
    change(prefs);
    m_app->settings()->setPreferences(prefs);
}

void AppPanelServices::loadSettings(LocalePrefs *languages, int *lastMode)
{
    m_app->settings()->loadPanelSettings(languages, lastMode);
}

void AppPanelServices::saveSettings()
{
    // The base class saves its part before the application settings are written to the native
    // store.
    PanelServices::saveSettings();
    m_app->settings()->saveSettings();
}

void AppPanelServices::loadInputWidgetSettings(InputWidget *widget)
{
    m_app->settings()->loadInputWidgetSettings(widget);
}

void AppPanelServices::saveInputWidgetSettings(InputWidget *widget)
{
    m_app->settings()->saveInputWidgetSettings(widget);
}

BehaviourSettings AppPanelServices::behaviour() const
{
    return m_app->settings()->preferences().behaviour;
}

ItemStyle AppPanelServices::itemStyle() const
{
    return m_app->settings()->preferences().style;
}

AppPreferences AppPanelServices::preferences() const
{
    return m_app->settings()->preferences();
}

void AppPanelServices::setPreferences(const AppPreferences &preferences)
{
    m_app->settings()->setPreferences(preferences);
}

void AppPanelServices::placeDialog(QWidget *dialog)
{
    placeOverPanel(dialog, m_app->panelWindow());
}

void AppPanelServices::announceDialog(bool shown)
{
    // AppTray counts these announcements and takes its context menu away while any dialog is open.
    emit m_app->generalDialogEvent(shown);
}

QPoint AppPanelServices::windowedPosition() const
{
    return m_app->settings()->preferences().windowedPosition;
}

void AppPanelServices::setWindowedPosition(const QPoint &position)
{
    change([&](AppPreferences &p) { p.windowedPosition = position; });
}

QPoint AppPanelServices::floatingMenuPosition() const
{
    return m_app->settings()->preferences().floatingMenuPosition;
}

void AppPanelServices::setFloatingMenuPosition(const QPoint &position)
{
    change([&](AppPreferences &p) { p.floatingMenuPosition = position; });
}

void AppPanelServices::keepFloatingMenuPlace()
{
    // The floating menu bar is told that its current place stands, so it is not placed anew.
    m_app->floatingMenuBar()->setFloatingMenuNeedsPlacement(false);
}

QSize AppPanelServices::desktopSize() const
{
    return m_app->settings()->preferences().desktopSize;
}

void AppPanelServices::setDesktopSize(const QSize &size)
{
    change([&](AppPreferences &p) { p.desktopSize = size; });
}

QWidget *AppPanelServices::penSlider() const
{
    return m_app->slider()->sliderButton();
}

void AppPanelServices::pointerOverPanel(bool inside)
{
    m_app->behaviour()->pointerOverPanel(inside);
}

QSize AppPanelServices::windowedSize() const
{
    return m_app->settings()->preferences().windowedSize;
}

void AppPanelServices::setWindowedSize(const QSize &size)
{
    change([&](AppPreferences &p) { p.windowedSize = size; });
}

int AppPanelServices::dockedHeight() const
{
    return m_app->settings()->preferences().dockedHeightWindowed;
}

void AppPanelServices::setDockedHeight(int height)
{
    change([&](AppPreferences &p) { p.dockedHeightWindowed = height; });
}

bool AppPanelServices::saveInk() const
{
    return m_app->settings()->saveInk();
}

void AppPanelServices::setSaveInk(bool on)
{
    // The save-ink flag lives in the settings object outside the preferences record, so it is set
    // directly rather than through change().
    m_app->settings()->setSaveInk(on);
}

bool AppPanelServices::dockingMode() const
{
    return m_app->settings()->preferences().behaviour.dockingMode;
}

void AppPanelServices::setDockingMode(bool docked)
{
    // Only the stored flag changes here; nothing in this method re-docks the panel.
    change([&](AppPreferences &p) { p.behaviour.dockingMode = docked; });
}

bool AppPanelServices::showKeypad() const
{
    return m_app->settings()->preferences().behaviour.showKeypad;
}

void AppPanelServices::setShowKeypad(bool shown)
{
    change([&](AppPreferences &p) { p.behaviour.showKeypad = shown; });
}

void AppPanelServices::setExitError(int code, const QString &detail)
{
    PanelServices::setExitError(code, detail);
    m_app->exitSequence()->setExitError(code, detail);
}

void AppPanelServices::runExitSequence()
{
    PanelServices::runExitSequence();
    m_app->exitSequence()->runExitSequence();
}

WindowState AppPanelServices::applicationState() const
{
    return m_app->currentState();
}

bool AppPanelServices::isPanelHiddenState() const
{
    return m_app->isPanelHiddenState();
}

void AppPanelServices::storeCursorPos(const QPoint &point)
{
    m_app->fullScreenBehaviour()->storeCursorPos(point);
}

void AppPanelServices::transmitExportedModel(MainFrame *, const RecognitionResult &result)
{
    // The panel argument is ignored; only the recognition result goes to the window-state
    // behaviour.
    m_app->behaviour()->checkStateForExportModelTransmition(result);
}

QMenu *AppPanelServices::createMenu(QWidget *parent)
{
    // Each call makes a new menu for the given parent.
    return new ScrivelMenu(m_app, parent);
}

void AppPanelServices::startProcessEventsTimer()
{
    m_app->behaviour()->startProcessEventsTimer();
}
