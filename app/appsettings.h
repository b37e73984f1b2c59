#pragma once

#include "app/commandline.h"
#include "lang/localeprefs.h"
#include "panel/apppreferences.h"
#include "recognition/inputmode.h"

#include <QObject>

class InputWidget;
class MainFrame;
class ScrivelApp;
class SettingsDocument;

// The application's preferences: the record the program runs with, the native store it is
// read from and written to, the settings files of "--savesettings" and "--loadsettings" and
// the word lists. Whenever the record changes, the output integrator hears the calculator's
// part of it.
class AppSettings final : public QObject
{
    Q_OBJECT

public:
    explicit AppSettings(ScrivelApp *app);

    const AppPreferences &preferences() const { return m_preferences; }
    // Replaces the preferences; the integrator sends calculator lines as they say.
    void setPreferences(const AppPreferences &preferences);
    // The record itself, for the parts that keep places in it (the panel's, the floating
    // menu's, the full screen's); such places do not concern the integrator.
    AppPreferences *preferencesRecord() { return &m_preferences; }
    bool saveInk() const { return m_saveInk; }
    void setSaveInk(bool on) { m_saveInk = on; }
    // In login mode the mode the panel started with is stored, not the login keyboard.
    bool isLoginMode() const { return m_loginMode; }
    void setLoginMode(bool on) { m_loginMode = on; }

    // The native store: the organisation and application names of the application object. A
    // store that cannot be written is reported to the user once.
    void saveSettings();
    // Fills the preferences from the store and gives the languages and the input mode to
    // start with; then reads the dictionaries. A store file that cannot be read is kept aside
    // and reported, and the defaults are read in its place.
    void loadSettings(LocalePrefs *locale, int *inputMode);
    // What a panel being made reads: the first time, all of loadSettings; once the preferences
    // have been read they are kept as they are in memory, and only the panel's languages and
    // input mode come from the store.
    void loadPanelSettings(LocalePrefs *locale, int *inputMode);
    // The settings file: the subset of the preferences written to or read from an XML file;
    // false with the reason in `error` when the file cannot be written, or cannot be read as
    // settings of this version (then nothing is applied).
    bool exportSettings(const QString &fileName, QString *error = nullptr);
    bool importSettings(const QString &fileName, QString *error = nullptr);
    void saveSettingsSubset(SettingsDocument *document);
    // Applies a subset of this version to the running application and stores all settings;
    // a subset of another version changes nothing (false).
    bool applySettingsSubset(const SettingsDocument &document);
    // A first instance's settings options, once the panel is built: reads the "--loadsettings"
    // file, applies the "--set" values, then writes the "--savesettings" file; a file that
    // fails is named in the log.
    void carryOutSettingsOptions(const ParsedArguments &arguments);
    // The personal and the common word lists, read afresh.
    void loadDictionaries();
    // The input widget's own sub-group of the store, named after its mode.
    void loadInputWidgetSettings(InputWidget *widget);
    void saveInputWidgetSettings(InputWidget *widget);
    // Hands the integrator the calculator's part of the preferences.
    void publishCalcPreferences();

private:
    MainFrame *panel() const;
    int currentInputMode() const;
    // Logs the text and shows it in a warning box from the event loop.
    void reportSettingsProblem(const QString &text);
    void setAsideUnreadableSettings();

    ScrivelApp *m_app;
    AppPreferences m_preferences;
    bool m_saveInk = false;
    // The autostart entry as last read; it is written only when the user changed it.
    bool m_autostartStored = false;
    bool m_preferencesRead = false;
    bool m_saveFailureReported = false;
    // The mode the panel started with; the login mode's keyboard does not replace it.
    int m_startInputMode = CursiveMode;
    bool m_loginMode = false;
};
