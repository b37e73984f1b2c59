/*
 * Moves part of the settings between the application and a SettingsDocument, the form used to
 * export, import and remotely apply settings. fillSettingsSubset copies language and preference
 * values into the document's globals and pad configurations into its modes. applySettingsValues
 * does the reverse for the values the document holds, leaves the rest as they are, and returns the
 * changes the caller must carry out itself. subsetFromValues builds a document from a key=value
 * string.
 */
#include "app/settingssubset.h"

#include "app/preferencesstore.h"
#include "app/settingsdocument.h"
#include "pad/writepad.h"
#include "panel/preferenceoption.h"
#include "recognition/inputmode.h"

#include <QSettings>

namespace {

const QString CursiveGroup = QStringLiteral("cursive");
const QString IsolatedGroup = QStringLiteral("isolated");

bool isShowKeypad(const PreferenceOption &option)
{
    // Compares addresses, so only the very option that PreferenceOption::of returns for showKeypad
    // matches, not another with an equal key.
    return &option == &PreferenceOption::of("showKeypad");
}

} // namespace

void fillSettingsSubset(QSettings &store, const AppPreferences &prefs, const LocalePrefs &locale,
                        int inputMode, SettingsDocument *document)
{
    // The whole fill runs inside the group named by settingsGroupName, which also becomes the
    // document's version; globals and modes are cleared first so nothing from an earlier fill
    // stays.
    store.beginGroup(settingsGroupName());
    document->setVersion(settingsGroupName());
    document->clearGlobals();
    document->clearModes();
    auto put = [document](const char *key, const QVariant &value) {
        document->putGlobal(QLatin1String(key), value);
    };
    put("detectedLanguages", locale.detectedLanguages.trimmed());
    put("workingLanguages", locale.workingLanguages.trimmed());
    put("activeLanguage", locale.activeLanguage.trimmed());
    // IsoTrainerMode is written as CursiveMode, so a document never records the trainer as the
    // last input mode.
    put("lastInputMode", inputModeName(inputMode == IsoTrainerMode ? int(CursiveMode) : inputMode));
    for (const PreferenceOption &option : PreferenceOption::all()) {
        const QVariant value = option.written(prefs);
        // Options with no file key, or whose written value is invalid, are left out of the
        // document.
        if (!option.fileKey().isEmpty() && value.isValid())
            document->putGlobal(option.fileKey(), value);
    }
    store.beginGroup(CursiveGroup);
    Writepad::defaultLastConfig(document->mode(CursiveGroup));
    store.endGroup();
    store.beginGroup(IsolatedGroup);
    QVariantMap isolated;
    Writepad::readLastConfig(store, isolated);
    // The isolated mode is put in only when its stored group gave values, so an empty group leaves
    // the document without an isolated mode.
    if (!isolated.isEmpty())
        document->mode(IsolatedGroup) = isolated;
    store.endGroup();
    // These two calls close the isolated group and then the outer group opened at the start.
    store.endGroup();
}

SubsetRequests applySettingsValues(QSettings &store, const SettingsDocument &document,
                                   AppPreferences *prefs, LocalePrefs *locale)
{
    SubsetRequests requests;
    const QVariantMap &values = document.globals();
    auto text = [&values](const char *key) { return values.value(QLatin1String(key)).toString(); };
    // A key missing from the document leaves the current value unchanged; detectedLanguages is
    // written by the fill but not read back here.
    if (values.contains(QStringLiteral("workingLanguages")))
        locale->workingLanguages = text("workingLanguages");
    if (values.contains(QStringLiteral("activeLanguage")))
        locale->activeLanguage = text("activeLanguage");
    if (values.contains(QStringLiteral("lastInputMode")))
        requests.inputMode = inputModeFromName(text("lastInputMode"));
    for (const PreferenceOption &option : PreferenceOption::all()) {
        const auto it = values.constFind(option.fileKey());
        if (option.fileKey().isEmpty() || it == values.cend())
            continue;
        // A value the option cannot parse is skipped, so one bad entry does not stop the others.
        const QVariant value = option.parse(*it);
        if (!value.isValid())
            continue;
        // The keypad setting is not stored in the preferences but handed back in the requests for
        // the caller to act on.
        if (isShowKeypad(option))
            requests.showKeypad = value.toBool();
        else
            option.set(prefs, value);
    }
    store.beginGroup(settingsGroupName());
    // Only the isolated mode is written back to the store; a cursive mode in the document is not
    // applied.
    if (document.hasMode(IsolatedGroup)) {
        store.beginGroup(IsolatedGroup);
        Writepad::saveLastConfig(store, document.modeSettings(IsolatedGroup));
        store.endGroup();
    }
    store.endGroup();
    return requests;
}

SettingsDocument subsetFromValues(const QString &values)
{
    SettingsDocument document;
    document.setVersion(settingsGroupName());
    // Words are split on single spaces, then on '='; a word with no '=' or with two, like "a=b=c",
    // is dropped. For "a=1 b=2" two globals are put, both as strings.
    for (const QString &word : values.split(QLatin1Char(' '))) {
        const QStringList pair = word.split(QLatin1Char('='));
        if (pair.size() == 2)
            document.putGlobal(pair.at(0), pair.at(1));
    }
    return document;
}
