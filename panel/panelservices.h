#pragma once

#include "pad/behavioursettings.h"
#include "pad/itemstyle.h"
#include "panel/apppreferences.h"
#include "windows/windowstate.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class IMFIntegratorBase;
class InputWidget;
class MainFrame;
class QWidget;
class RecognitionResult;
class QMenu;
struct LocalePrefs;

// What the panel needs of the application: its output integrator, the panel preferences it
// reads and writes, the save-ink flag, saving the settings and the exit sequence. The panel,
// its dialogs, the floating menu and the quick-access pen are handed one when they are made;
// the application hands its own, a test may hand this base class, which keeps the values in
// memory.
class PanelServices : public QObject
{
    Q_OBJECT
public:
    explicit PanelServices(QObject *parent = nullptr);
    ~PanelServices() override;

    // The panel window registers itself. The work areas are recorded as they are then.
    void setPanelWindow(QWidget *panel);
    // The work area of the panel's screen, the union of every screen's work area and the
    // panel's whole screen as last recorded: a change of screen is measured against them.
    QRect recordedScreenRect() const { return m_recordedScreen; }
    QRect recordedDesktopRect() const { return m_recordedDesktop; }
    QRect recordedScreenGeometry() const { return m_recordedScreenGeometry; }
    void recordScreens();

    virtual IMFIntegratorBase *integrator() const;
    virtual void setIntegrator(IMFIntegratorBase *integrator);
    // Reads the settings: the writing languages and the last input mode.
    virtual void loadSettings(LocalePrefs *languages, int *lastMode);
    virtual void saveInputWidgetSettings(InputWidget *widget);
    virtual void loadInputWidgetSettings(InputWidget *widget);
    virtual BehaviourSettings behaviour() const;
    // The whole preference record, as the preferences dialog copies it and hands it back;
    // setting it replaces every field.
    virtual AppPreferences preferences() const;
    virtual void setPreferences(const AppPreferences &preferences);
    // The preferences dialog's OK: the record replaces the held one and is saved at once.
    void acceptPreferences(const AppPreferences &preferences);
    // Moves a dialog over the panel, and tells the application that one is shown or hidden.
    virtual void placeDialog(QWidget *dialog);
    virtual void announceDialog(bool shown);
    virtual ItemStyle itemStyle() const;
    // The work area of the panel's screen, and the union of every screen's work area.
    virtual QRect availableGeometry() const;
    virtual QRect desktopGeometry() const;
    virtual QPoint windowedPosition() const;
    virtual void setWindowedPosition(const QPoint &position);
    // Where the floating menu was dragged to (settings key "floatingMenuPosition").
    virtual QPoint floatingMenuPosition() const;
    virtual void setFloatingMenuPosition(const QPoint &position);
    // The user dragged the floating menu: the application stops placing it by itself until it
    // decides to again.
    virtual void keepFloatingMenuPlace();
    // The size of the union of every screen's work area, as the panel last fitted itself.
    virtual QSize desktopSize() const;
    virtual void setDesktopSize(const QSize &size);
    // The tab that stands for the slid panel; null when there is none.
    virtual QWidget *penSlider() const;
    // The pointer came over the panel (true) or left it: automatic hiding waits meanwhile.
    virtual void pointerOverPanel(bool inside);
    virtual QSize windowedSize() const;
    virtual void setWindowedSize(const QSize &size);
    virtual int dockedHeight() const;
    virtual void setDockedHeight(int height);
    // The y of a screen line the panel keeps clear of; -1 for none.
    virtual int protectedLine() const;
    virtual bool inTraining() const;
    // The application's window state: without an application, windowed while the panel shows
    // and hidden otherwise.
    virtual WindowState applicationState() const;
    // Hidden in the tray or slid to a screen edge.
    virtual bool isPanelHiddenState() const;
    // Keeps the event loop turning while the quick-access pen is pressed.
    virtual void startProcessEventsTimer();
    // The quick-access icon hands over where the mouse came up last.
    virtual void storeCursorPos(const QPoint &point);
    // A result the panel's input widget exported: the panel imports it.
    virtual void transmitExportedModel(MainFrame *panel, const RecognitionResult &result);
    // A pop-up menu of the panel; the application's menus hold the panel while open.
    virtual QMenu *createMenu(QWidget *parent);

    virtual void setInTraining(bool training);
    // Settings key "saveInk".
    virtual bool saveInk() const;
    virtual void setSaveInk(bool on);
    virtual bool dockingMode() const;
    virtual void setDockingMode(bool docked);
    virtual bool showKeypad() const;
    virtual void setShowKeypad(bool shown);
    // The folder that receives "inkFiles"; the program's folder by default.
    virtual QString applicationFolder() const;
    virtual void saveSettings();
    int savedSettingsCount() const { return m_savedSettings; }
    virtual void setExitError(int code, const QString &detail);
    int exitCode() const { return m_exitCode; }
    // Ends the program after the panel closed.
    virtual void runExitSequence();
    bool exitRequested() const { return m_exitRequested; }

private:
    IMFIntegratorBase *m_integrator = nullptr;
    QPointer<QWidget> m_panel;
    BehaviourSettings m_behaviour;
    ItemStyle m_style;
    QList<QStringList> m_dictionaries;
    QPoint m_windowedPosition{100, 100};
    QSize m_windowedSize{600, 200};
    QPoint m_floatingMenuPosition;
    QSize m_desktopSize;
    QRect m_recordedScreen;
    QRect m_recordedDesktop;
    QRect m_recordedScreenGeometry;
    int m_dockedHeight = 250;
    bool m_inTraining = false;
    int m_exitCode = 0;
    bool m_saveInk = false;
    bool m_docked = false;
    bool m_showKeypad = false;
    int m_savedSettings = 0;
    bool m_exitRequested = false;
};
