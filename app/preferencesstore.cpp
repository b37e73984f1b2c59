/*
 * Reads and writes the panel's preferences through a SettingsStore. The locale strings and the
 * last input mode go under fixed keys, each PreferenceOption goes under its own key, and an
 * "exists" key marks a store that has been written before. readPreferences takes the first-start
 * path or the stored path depending on that key, and then recomputes the maximized geometry in
 * both cases. The input widget's own settings go into a sub-group named after its mode.
 */
#include "app/preferencesstore.h"

#include "pad/inputwidget.h"
#include "panel/preferenceoption.h"
#include "recognition/configrepository.h"
#include "recognition/inputmode.h"

#include <QFile>
#include <QSettings>

namespace {

void writeOptions(SettingsStore &store, const AppPreferences &prefs)
{
    for (const PreferenceOption &option : PreferenceOption::all()) {
        // An option that gives an invalid QVariant is not written, so a value stored earlier under
        // its key stays as it was.
        const QVariant value = option.written(prefs);
        if (value.isValid())
            store.setValue(option.key(), value);
    }
}

// A missing or unreadable value gives what the option declares for it, else keeps the held one.
void readOptions(const SettingsStore &store, AppPreferences *prefs)
{
    for (const PreferenceOption &option : PreferenceOption::all()) {
        QVariant value;
        if (store.contains(option.key()))
            value = option.parse(store.value(option.key()));
        if (!value.isValid())
            value = option.unreadable();
        if (value.isValid())
            option.set(prefs, value);
    }
}

void readStored(const SettingsStore &store, AppPreferences *prefs, PreferencesRead *read)
{
    auto value = [&store](const char *key) { return store.value(QLatin1String(key)); };
    read->locale.detectedLanguages = value("detectedLanguages").toString();
    read->locale.workingLanguages = value("workingLanguages").toString();
    read->locale.activeLanguage = value("activeLanguage").toString();
    // The zh_HK language always starts in the isolated mode, whatever mode was stored.
    const int mode = read->locale.activeLanguage == QLatin1String("zh_HK")
                         ? int(IsolatedMode)
                         : inputModeFromName(value("lastInputMode").toString());
    // A name that is no mode ("unknown" is written when the panel had no input widget) would
    // leave the panel without one: it starts in cursive, as on a first start.
    read->inputMode = mode == UnknownMode ? int(CursiveMode) : mode;
    readOptions(store, prefs);
    // Only a value whose string form is exactly "true" turns ink saving on; anything else reads as
    // off.
    read->saveInk = value("saveInk").toString() == QLatin1String("true");
}

void setFirstStart(AppPreferences *prefs, const QRect &primaryArea, PreferencesRead *read)
{
    prefs->windowedSize = PreferenceOption::of("geoWindowedSize").unreadable().toSize();
    const int width = primaryArea.right() - primaryArea.left() + 1;
    const int height = primaryArea.bottom() - primaryArea.top() + 1;
    // The area's origin counts, so that a primary screen right of or below another one gets
    // the panel too.
    prefs->windowedPosition =
        primaryArea.topLeft() + QPoint(width / 2 - 300, height / 2 - 125);
    prefs->dockedHeightWindowed = 250;
    prefs->dockedHeightMaximized = 250;
    read->saveInk = false;
    read->inputMode = CursiveMode;
}

} // namespace

void writePreferences(SettingsStore &store, const AppPreferences &prefs,
                      const LocalePrefs &locale, int inputMode)
{
    if (inputMode == IsoTrainerMode)
        inputMode = CursiveMode;
    // This key is what readPreferences looks for to tell a first start from a later one.
    store.setValue(QStringLiteral("exists"), true);
    store.setValue(QStringLiteral("detectedLanguages"), locale.detectedLanguages);
    store.setValue(QStringLiteral("workingLanguages"), locale.workingLanguages);
    store.setValue(QStringLiteral("activeLanguage"), locale.activeLanguage);
    store.setValue(QStringLiteral("lastInputMode"), inputModeName(inputMode));
    writeOptions(store, prefs);
}

PreferencesRead readPreferences(const SettingsStore &store, AppPreferences *prefs,
                                const QRect &primaryArea, const QRect &desktop)
{
    PreferencesRead read;
    read.firstStart = !store.contains(QStringLiteral("exists"));
    if (read.firstStart)
        setFirstStart(prefs, primaryArea, &read);
    else
        readStored(store, prefs, &read);
    // Example: a desktop at 0,0 of 3840x1080 gives a maximized size of 3850x1090 at -5,-5.
    prefs->maximizedSize = QSize(desktop.width() + 10, desktop.height() + 10);
    prefs->maximizedPosition = QPoint(desktop.left() - 5, desktop.top() - 5);
    return read;
}

bool setAsideUnreadableStore(const QString &organization, const QString &application,
                             QString *keptAs)
{
    QString fileName;
    {
        QSettings store(organization, application);
        // Calling childGroups makes QSettings read the file, so status() can report a format
        // error. The inner scope ends the QSettings object before its file is renamed.
        store.childGroups();
        if (store.status() != QSettings::FormatError)
            return false;
        fileName = store.fileName();
    }
    const QString aside = fileName + QStringLiteral(".unreadable");
    // The earlier aside file is removed first because QFile::rename does not overwrite an existing
    // file.
    QFile::remove(aside);
    *keptAs = QFile::rename(fileName, aside) ? aside : QString();
    return true;
}

void readInputWidgetSettings(SettingsStore &store, InputWidget &widget)
{
    const QString mode = inputModeName(widget.inputMode());
    QSettings &file = store.file();
    file.beginGroup(settingsGroupName());
    if (file.childGroups().contains(mode, Qt::CaseSensitive)) {
        file.beginGroup(mode);
        widget.loadSettings(file);
        file.endGroup();
    }
    file.endGroup();
}

void writeInputWidgetSettings(SettingsStore &store, InputWidget &widget)
{
    QSettings &file = store.file();
    file.beginGroup(settingsGroupName());
    // The mode's group nests inside the settings group, and both are closed again so later keys
    // through the same QSettings are not nested.
    file.beginGroup(inputModeName(widget.inputMode()));
    widget.saveSettings(file);
    file.endGroup();
    file.endGroup();
}
