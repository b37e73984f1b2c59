/*
 * Holds the panel's settings in memory as the base services. Plain getters and setters keep each
 * value; preferences() and setPreferences() copy them to and from one AppPreferences record; the
 * saving, exit and dialog hooks only count, set a flag or do nothing. The registered panel is held
 * by a QPointer, so placing dialogs and reading the window state stay harmless once it is
 * destroyed.
 */
#include "panel/panelservices.h"

#include "lang/localeprefs.h"
#include "panel/mainframe.h"
#include "platform/desktop.h"
#include "windows/winutils.h"

#include <QMenu>
#include <QWidget>

PanelServices::PanelServices(QObject *parent)
    : QObject(parent)
{
}

PanelServices::~PanelServices() = default;

void PanelServices::setPanelWindow(QWidget *panel)
{
    m_panel = panel;
    // The screen rectangles are recorded at registration, giving later screen changes a baseline;
    // recordScreens can be called again to renew them.
    recordScreens();
}

void PanelServices::recordScreens()
{
    m_recordedScreen = availableGeometry();
    m_recordedDesktop = desktopGeometry();
    // The whole geometry is read for screen index 0.
    m_recordedScreenGeometry = Desktop::instance()->screenGeometry(0);
}

IMFIntegratorBase *PanelServices::integrator() const
{
    return m_integrator;
}

void PanelServices::setIntegrator(IMFIntegratorBase *integrator)
{
    m_integrator = integrator;
}

bool PanelServices::saveInk() const
{
    return m_saveInk;
}

void PanelServices::setSaveInk(bool on)
{
    m_saveInk = on;
}

bool PanelServices::dockingMode() const
{
    return m_docked;
}

void PanelServices::setDockingMode(bool docked)
{
    m_docked = docked;
}

bool PanelServices::showKeypad() const
{
    return m_showKeypad;
}

void PanelServices::setShowKeypad(bool shown)
{
    m_showKeypad = shown;
}

QString PanelServices::applicationFolder() const
{
    return applicationPath(ProgramFolder);
}

void PanelServices::saveSettings()
{
    // Nothing is written: each call only raises the count that savedSettingsCount reports.
    ++m_savedSettings;
}

void PanelServices::runExitSequence()
{
    m_exitRequested = true;
}

// Both pointers must be non-null; they receive default languages and mode 1, whatever they held.
void PanelServices::loadSettings(LocalePrefs *languages, int *lastMode)
{
    *languages = LocalePrefs();
    *lastMode = 1;
}

void PanelServices::saveInputWidgetSettings(InputWidget *) {}

void PanelServices::loadInputWidgetSettings(InputWidget *) {}

BehaviourSettings PanelServices::behaviour() const
{
    return m_behaviour;
}

ItemStyle PanelServices::itemStyle() const
{
    return m_style;
}

AppPreferences PanelServices::preferences() const
{
    AppPreferences prefs;
    prefs.style = m_style;
    prefs.behaviour = m_behaviour;
    // The docking and keypad flags live outside m_behaviour and override the copy's own fields, so
    // the record follows setDockingMode and setShowKeypad.
    prefs.behaviour.dockingMode = m_docked;
    prefs.behaviour.showKeypad = m_showKeypad;
    prefs.windowedPosition = m_windowedPosition;
    prefs.windowedSize = m_windowedSize;
    prefs.dockedHeightWindowed = m_dockedHeight;
    prefs.floatingMenuPosition = m_floatingMenuPosition;
    prefs.desktopSize = m_desktopSize;
    prefs.dictionaries = m_dictionaries;
    // allWords concatenates every dictionary in order, duplicates kept: dictionaries {a, b} and
    // {b} give a, b, b.
    for (const QStringList &words : m_dictionaries)
        prefs.allWords += words;
    return prefs;
}

void PanelServices::setPreferences(const AppPreferences &preferences)
{
    m_style = preferences.style;
    m_behaviour = preferences.behaviour;
    // The flags are read back out of the behaviour record so the separate fields agree with
    // m_behaviour; allWords is not read back.
    m_docked = preferences.behaviour.dockingMode;
    m_showKeypad = preferences.behaviour.showKeypad;
    m_windowedPosition = preferences.windowedPosition;
    m_windowedSize = preferences.windowedSize;
    m_dockedHeight = preferences.dockedHeightWindowed;
    m_floatingMenuPosition = preferences.floatingMenuPosition;
    m_desktopSize = preferences.desktopSize;
    m_dictionaries = preferences.dictionaries;
}

void PanelServices::acceptPreferences(const AppPreferences &preferences)
{
    setPreferences(preferences);
    saveSettings();
}

void PanelServices::placeDialog(QWidget *dialog)
{
    if (!m_panel)
        return;
    QRect frame = dialog->frameGeometry();
    // For example, a 200x100 dialog over a panel frame centred at (500, 300) moves its top-left to
    // (400, 250).
    frame.moveCenter(m_panel->frameGeometry().center());
    dialog->move(frame.topLeft());
}

void PanelServices::announceDialog(bool) {}

WindowState PanelServices::applicationState() const
{
    // Only the panel's visibility is checked, so ShownWindowed and Hidden are the only states
    // returned here.
    return m_panel && m_panel->isVisible() ? WindowState::ShownWindowed : WindowState::Hidden;
}

bool PanelServices::isPanelHiddenState() const
{
    return applicationState() == WindowState::Hidden;
}

void PanelServices::startProcessEventsTimer() {}

void PanelServices::storeCursorPos(const QPoint &) {}

void PanelServices::transmitExportedModel(MainFrame *panel, const RecognitionResult &result)
{
    panel->importModelEvent(result);
}

QMenu *PanelServices::createMenu(QWidget *parent)
{
    return new QMenu(parent);
}

QRect PanelServices::availableGeometry() const
{
    return workArea();
}

QRect PanelServices::desktopGeometry() const
{
    return desktopWorkArea();
}

QPoint PanelServices::windowedPosition() const
{
    return m_windowedPosition;
}

void PanelServices::setWindowedPosition(const QPoint &position)
{
    m_windowedPosition = position;
}

QPoint PanelServices::floatingMenuPosition() const
{
    return m_floatingMenuPosition;
}

void PanelServices::setFloatingMenuPosition(const QPoint &position)
{
    m_floatingMenuPosition = position;
}

void PanelServices::keepFloatingMenuPlace() {}

QSize PanelServices::desktopSize() const
{
    return m_desktopSize;
}

void PanelServices::setDesktopSize(const QSize &size)
{
    m_desktopSize = size;
}

QWidget *PanelServices::penSlider() const
{
    return nullptr;
}

void PanelServices::pointerOverPanel(bool) {}

QSize PanelServices::windowedSize() const
{
    return m_windowedSize;
}

void PanelServices::setWindowedSize(const QSize &size)
{
    m_windowedSize = size;
}

int PanelServices::dockedHeight() const
{
    return m_dockedHeight;
}

void PanelServices::setDockedHeight(int height)
{
    m_dockedHeight = height;
}

bool PanelServices::inTraining() const
{
    return m_inTraining;
}

void PanelServices::setInTraining(bool training)
{
    m_inTraining = training;
}

void PanelServices::setExitError(int code, const QString &)
{
    // The detail text is dropped; only the code is kept for exitCode.
    m_exitCode = code;
}

int PanelServices::protectedLine() const
{
    return -1;
}
