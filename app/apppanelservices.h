/*
 * Declares the application's implementation of the panel's services. Each override answers from
 * the application object, its settings or its other parts. The private change helper is the path
 * that the single-field setters use to write a preference back.
 */
#pragma once

#include "panel/panelservices.h"

class ScrivelApp;

// What the panel needs of the application, answered by the application object: its
// preferences, the settings store and the exit sequence.
class AppPanelServices final : public PanelServices
{
    Q_OBJECT

public:
    // The application is not owned and is used without null checks, so it must outlive these
    // services.
    explicit AppPanelServices(ScrivelApp *app);

    void loadSettings(LocalePrefs *languages, int *lastMode) override;
    void saveSettings() override;
    void loadInputWidgetSettings(InputWidget *widget) override;
    void saveInputWidgetSettings(InputWidget *widget) override;
    BehaviourSettings behaviour() const override;
    ItemStyle itemStyle() const override;
    AppPreferences preferences() const override;
    void setPreferences(const AppPreferences &preferences) override;
    void placeDialog(QWidget *dialog) override;
    void announceDialog(bool shown) override;
    QPoint windowedPosition() const override;
    void setWindowedPosition(const QPoint &position) override;
    QPoint floatingMenuPosition() const override;
    void setFloatingMenuPosition(const QPoint &position) override;
    void keepFloatingMenuPlace() override;
    QSize desktopSize() const override;
    void setDesktopSize(const QSize &size) override;
    // Gives the slider's button widget, not the slider object.
    QWidget *penSlider() const override;
    void pointerOverPanel(bool inside) override;
    QSize windowedSize() const override;
    void setWindowedSize(const QSize &size) override;
    int dockedHeight() const override;
    void setDockedHeight(int height) override;
    bool saveInk() const override;
    void setSaveInk(bool on) override;
    bool dockingMode() const override;
    void setDockingMode(bool docked) override;
    bool showKeypad() const override;
    void setShowKeypad(bool shown) override;
    void setExitError(int code, const QString &detail) override;
    WindowState applicationState() const override;
    bool isPanelHiddenState() const override;
    void startProcessEventsTimer() override;
    void storeCursorPos(const QPoint &point) override;
    QMenu *createMenu(QWidget *parent) override;
    // Only the recognition result is passed on; the panel argument goes unused.
    void transmitExportedModel(MainFrame *panel, const RecognitionResult &result) override;
    void runExitSequence() override;

private:
    // Applies any callable taking AppPreferences& to a copy of the stored record, then stores the
    // copy through the settings object, which republishes the calculator part.
    template<typename Change>
    void change(Change change);

    ScrivelApp *m_app;
};
