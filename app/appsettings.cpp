/*
 * Keeps the program's preferences record in memory and moves it between the native settings store,
 * XML settings files and command-line values. The first load sets an unreadable store aside, reads
 * the store into the record, takes the autostart state from the system and reads the word lists;
 * later panel loads re-read only languages and input mode. Saving writes the record with the
 * panel's current languages and mode, reports a failed write once and changes the autostart entry
 * only when the wanted value differs from the last known one. setPreferences, loading and applying
 * a subset each republish the calculator part to the integrator.
 */
#include "app/appsettings.h"

#include "app/preferencesstore.h"
#include "app/scrivelapp.h"
#include "app/scrivelmsgbox.h"
#include "app/settingsdocument.h"
#include "app/settingsfile.h"
#include "app/settingssubset.h"
#include "panel/mainframe.h"
#include "panel/modebuttons.h"
#include "panel/panelgeometry.h"
#include "recognition/configrepository.h"
#include "recognition/inputmode.h"
#include "windows/imfintegrator.h"
#include "windows/userdictionaries.h"
#include "windows/winutils.h"

#include <QActionGroup>
#include <QLoggingCategory>
#include <QTimer>

namespace {

Q_LOGGING_CATEGORY(lcSettings, "scrivel.app.settings")

const char productName[] = "Inkora Scrivel";

// The shared word list lives in the common data folder, next to no other per-user file.
QString commonDictionaryPath()
{
    return applicationPath(CommonDataFolder) + QStringLiteral("/CommonDictionary.txt");
}

} // namespace

AppSettings::AppSettings(ScrivelApp *app)
    : m_app(app)
{
    // Until the store is read the autostart entry counts as absent, so that a save before
    // the first read cannot register the program.
    m_preferences.behaviour.startWithSystem = m_autostartStored;
}

MainFrame *AppSettings::panel() const
{
    return m_app->mainFrame();
}

// The mode of the panel's input widget; a mode whose button hosts no widget yet (the
// calculator) is taken from the checked mode action, so that it is kept as chosen.
int AppSettings::currentInputMode() const
{
    MainFrame *panel = this->panel();
    // Before the panel exists, UnknownMode is written; loadSettings later turns a stored
    // UnknownMode into cursive.
    if (!panel)
        return UnknownMode;
    if (panel->inputWidget())
        return panel->inputWidget()->inputMode();
    const QActionGroup *modes = panel->modeButtons()->modeGroup();
    const QAction *checked = modes ? modes->checkedAction() : nullptr;
    return checked ? checked->data().toInt() : int(UnknownMode);
}

void AppSettings::saveSettings()
{
    SettingsStore store;
    MainFrame *panel = this->panel();
    // A copy, so that the base-size override below changes only what is written, not the record in
    // memory.
    AppPreferences prefs = m_preferences;
    // A floating panel grown for the text it holds starts the next run at its own size.
    if (panel && !prefs.behaviour.dockingMode && panel->panelGeometry()->baseSize().isValid())
        prefs.windowedSize = panel->panelGeometry()->baseSize();
    // In login mode the mode the panel started with is written, not the login keyboard's.
    writePreferences(store, prefs,
                     collectLocalePrefs(panel ? panel->getLanguageGroup() : nullptr),
                     m_loginMode ? m_startInputMode : currentInputMode());
    // Only the first failed write of a run is shown; later failures stay silent.
    if (!store.sync() && !m_saveFailureReported) {
        m_saveFailureReported = true;
        reportSettingsProblem(
            QCoreApplication::translate("ScrivelApp",
                                        "Caution: your settings cannot be saved in \"%2\". What "
                                        "you change now will be lost when %1 ends.")
                .arg(QString::fromLatin1(productName), store.fileName()));
    }
    // If setStartWithWindows fails, m_autostartStored keeps its old value, so the next save tries
    // again.
    if (m_preferences.behaviour.startWithSystem != m_autostartStored
        && setStartWithWindows(m_preferences.behaviour.startWithSystem))
        m_autostartStored = m_preferences.behaviour.startWithSystem;
}

bool AppSettings::exportSettings(const QString &fileName, QString *error)
{
    SettingsDocument document;
    saveSettingsSubset(&document);
    return saveSettingsFile(fileName, document, error);
}

bool AppSettings::importSettings(const QString &fileName, QString *error)
{
    SettingsDocument document;
    // A file that cannot be read leaves the reader's own reason in error.
    if (!readSettingsDocument(fileName, &document, error))
        return false;
    // A subset of another version changes nothing and gets its own message naming both versions.
    if (!applySettingsSubset(document)) {
        if (error)
            *error = QStringLiteral("%1 holds the settings of version %2, not %3")
                         .arg(fileName, document.version(), settingsGroupName());
        return false;
    }
    return true;
}

// Loading comes before the --set values and saving comes last, so a saved file holds what was
// loaded and set; the same error string is reused for both files.
void AppSettings::carryOutSettingsOptions(const ParsedArguments &arguments)
{
    QString error;
    if (hasOption(arguments.options, LoadSettingsOption)
        && !importSettings(arguments.loadSettingsFile, &error))
        qCWarning(lcSettings).noquote() << error;
    if (hasOption(arguments.options, SetValuesOption))
        applySettingsSubset(subsetFromValues(arguments.setValues));
    if (hasOption(arguments.options, SaveSettingsOption)
        && !exportSettings(arguments.saveSettingsFile, &error))
        qCWarning(lcSettings).noquote() << error;
}

void AppSettings::saveSettingsSubset(SettingsDocument *document)
{
    SettingsStore store;
    MainFrame *panel = this->panel();
    fillSettingsSubset(store.file(), m_preferences,
                       collectLocalePrefs(panel ? panel->getLanguageGroup() : nullptr),
                       m_loginMode ? m_startInputMode : currentInputMode(), document);
}

bool AppSettings::applySettingsSubset(const SettingsDocument &document)
{
    // The version is checked before anything changes, so a mismatched document leaves the record
    // untouched.
    if (document.version() != settingsGroupName())
        return false;
    SettingsStore store;
    MainFrame *panel = this->panel();
    LocalePrefs locale = collectLocalePrefs(panel ? panel->getLanguageGroup() : nullptr);
    // Taken before the values apply, so the panel re-docks only on a real change.
    const bool docked = m_preferences.behaviour.dockingMode;
    // The values are written straight into the record and the locale copy; the returned requests
    // carry what must be acted on, not only stored.
    const SubsetRequests requests =
        applySettingsValues(store.file(), document, &m_preferences, &locale);
    publishCalcPreferences();
    // Emitted only when the document names a keypad state.
    if (requests.showKeypad)
        emit m_app->toggleMiniKeyboard(*requests.showKeypad);
    if (panel && m_preferences.behaviour.dockingMode != docked)
        panel->setDockingMode(m_preferences.behaviour.dockingMode);
    if (panel) {
        panel->updateLanguageMenu(locale, false);
        panel->updateRecoLocale();
        // UnknownMode means the document named no input mode.
        if (requests.inputMode != UnknownMode)
            panel->updateMainInputMode(InputMode(requests.inputMode));
    }
    // Stores all settings so the applied values outlast the run.
    saveSettings();
    return true;
}

void AppSettings::setPreferences(const AppPreferences &preferences)
{
    m_preferences = preferences;
    publishCalcPreferences();
}

void AppSettings::publishCalcPreferences()
{
    // While the application has no integrator, nothing is sent; a later call publishes the record.
    if (IMFIntegrator *integrator = m_app->integrator())
        integrator->setCalcSendForm(m_preferences.behaviour.calcSendMode,
                                    m_preferences.behaviour.solveAuto,
                                    m_preferences.behaviour.nbOfDecimals);
}

void AppSettings::reportSettingsProblem(const QString &text)
{
    qCWarning(lcSettings).noquote() << text;
    // Shown from the event loop, so that a save on the way out never waits for the user.
    QTimer::singleShot(0, this, [this, text] {
        ScrivelMsgBox::warning(m_app, nullptr, QString::fromLatin1(productName), text);
    });
}

void AppSettings::setAsideUnreadableSettings()
{
    QString keptAs;
    // False means nothing was set aside and there is nothing to report; an empty keptAs gives the
    // message that names no file.
    if (!setAsideUnreadableStore(QCoreApplication::organizationName(),
                                 QCoreApplication::applicationName(), &keptAs))
        return;
    const QString product = QString::fromLatin1(productName);
    reportSettingsProblem(
        keptAs.isEmpty()
            ? QCoreApplication::translate("ScrivelApp",
                                          "Caution: your settings file cannot be read; %1 "
                                          "starts with its default settings.")
                  .arg(product)
            : QCoreApplication::translate("ScrivelApp",
                                          "Caution: your settings file cannot be read. It has "
                                          "been kept as \"%2\", and %1 starts with its default "
                                          "settings.")
                  .arg(product, keptAs));
}

void AppSettings::loadSettings(LocalePrefs *locale, int *inputMode)
{
    // Runs before the store is opened, so an unreadable file is out of the way and defaults are
    // read.
    setAsideUnreadableSettings();
    SettingsStore store;
    const PreferencesRead read = readPreferences(
        store, &m_preferences, workArea(), desktopWorkArea());
    // The system's autostart entry replaces whatever the store held for it.
    m_autostartStored = checkStartWithWindows();
    m_preferences.behaviour.startWithSystem = m_autostartStored;
    publishCalcPreferences();
    m_saveInk = read.saveInk;
    if (locale)
        *locale = read.locale;
    // A stored name that is no mode starts the panel in cursive writing, not without a pad.
    m_startInputMode = read.inputMode == UnknownMode ? int(CursiveMode) : read.inputMode;
    if (inputMode)
        *inputMode = m_startInputMode;
    // After this, loadPanelSettings no longer replaces the record in memory.
    m_preferencesRead = true;
    loadDictionaries();
}

void AppSettings::loadPanelSettings(LocalePrefs *locale, int *inputMode)
{
    if (!m_preferencesRead) {
        loadSettings(locale, inputMode);
        return;
    }
    SettingsStore store;
    AppPreferences stored;
    // Read into a throwaway record so that preferences changed since start are not overwritten.
    const PreferencesRead read = readPreferences(store, &stored, QRect(), QRect());
    if (locale)
        *locale = read.locale;
    m_startInputMode = read.inputMode;
    if (inputMode)
        *inputMode = m_startInputMode;
}

void AppSettings::loadInputWidgetSettings(InputWidget *widget)
{
    SettingsStore store;
    // A null widget reads nothing.
    if (widget)
        readInputWidgetSettings(store, *widget);
}

void AppSettings::saveInputWidgetSettings(InputWidget *widget)
{
    SettingsStore store;
    if (widget)
        writeInputWidgetSettings(store, *widget);
}

void AppSettings::loadDictionaries()
{
    const QStringList personal = readPersonalDictionary();
    const QStringList common = readDictionaryFile(commonDictionaryPath());
    // Personal words come first; allWords keeps duplicates, so personal ["foo"] and common
    // ["foo","bar"] give ["foo","foo","bar"].
    m_preferences.dictionaries = {personal, common};
    m_preferences.allWords = personal + common;
}
