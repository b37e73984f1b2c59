/*
 * Tests how preferences are written to and read from an INI settings store under a version group,
 * with fallbacks for missing, broken or first-start values. It also covers how input widgets keep
 * their own sub-groups and how the language menu's actions become locale strings. Through the
 * running application object it checks autostart, dictionaries, and the reports for stores that
 * cannot be read or saved. Any test that needs a store calls store(), which makes a fresh file for
 * each call, and init() clears the application's own settings and autostart before each test.
 * QtTest runs the private slots in the order they are declared, which the first slot relies on.
 */
#include "app/appsettings.h"
#include "app/preferencesstore.h"
#include "appmain.h"
#include "pad/inputwidget.h"
#include "panel/panelservices.h"
#include "panel/preferenceoption.h"
#include "platform/desktop.h"
#include "platform/prompt.h"
#include "platform/wintypes.h"
#include "recognition/configrepository.h"
#include "recognition/inputmode.h"
#include "windows/userdictionaries.h"
#include "windows/winutils.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// primaryArea is the primary screen and desktop is twice its width. With a 600 by 250 panel, the
// first-start position is centred on primaryArea: (340, 387). The maximized geometry is desktop
// grown by 5 on every side: (-5, -5), 2570 by 1034.
const QRect primaryArea(0, 0, 1280, 1024);
const QRect desktop(0, 0, 2560, 1024);

// Fixed, non-default-looking preferences that storedKeys expects key by key and roundTrip compares
// field by field; a value changed here must also change the matching row in storedKeys_data and
// the comparison in roundTrip.
AppPreferences changedPreferences()
{
    AppPreferences prefs;
    prefs.style.setColor(ItemStyle::InkColor, QColor(QStringLiteral("#102030")));
    prefs.style.setColor(ItemStyle::LeftColor, QColor(QStringLiteral("#405060")));
    prefs.style.setColor(ItemStyle::RightColor, QColor(QStringLiteral("#708090")));
    prefs.style.setInkWidth(7);
    BehaviourSettings &b = prefs.behaviour;
    b.autoSend = true;
    b.autoSendSpeed = 1500;
    b.displayAnimationInk = false;
    b.showKeypad = false;
    b.quickAccessButton = false;
    b.hidingMode = BehaviourSettings::SlideRight;
    b.calcSendMode = CalcOutputMode::Html;
    b.nbOfDecimals = 6;
    b.displayCalculatorSampleInk = false;
    b.solveAuto = false;
    b.fadeOut = false;
    b.dockingMode = true;
    prefs.windowedSize = QSize(700, 300);
    prefs.windowedPosition = QPoint(40, 50);
    prefs.dockedHeightWindowed = 180;
    prefs.dockedHeightMaximized = 190;
    prefs.floatingMenuPosition = QPoint(900, 700);
    return prefs;
}

// An input widget that keeps one value in its own sub-group.
class StoringWidget final : public InputWidget
{
public:
    // Only the mode matters for where the widget's settings go, so default behaviour and style are
    // passed.
    explicit StoringWidget(InputMode mode)
        : InputWidget(mode, BehaviourSettings(), ItemStyle())
    {
    }
    QObject *modelObject() override { return this; }
    // The key is relative: writeInputWidgetSettings is expected to have opened the mode's group
    // first, which inputWidgetSubGroups checks as "<mode name>/lastConfig".
    void saveSettings(QSettings &settings) override
    {
        settings.setValue(QStringLiteral("lastConfig"), m_config);
    }
    void loadSettings(QSettings &settings) override
    {
        // Counting loads lets a test tell a read that never happened (0) from one that loaded an
        // empty value (1).
        ++m_loads;
        m_config = settings.value(QStringLiteral("lastConfig")).toString();
    }

    // m_config is the value written on save and replaced on load; it stays as set when no load
    // happens.
    QString m_config;
    int m_loads = 0;
};

// The message boxes shown so far whose text names the settings.
QStringList settingsMessages()
{
    // Filters Prompt::requests() down to message boxes whose text contains "settings", matched
    // case-sensitively; the report tests count these to prove the user was told exactly once.
    QStringList texts;
    for (const Prompt::Request &request : Prompt::requests()) {
        if (request.kind == Prompt::Message && request.text.contains(QLatin1String("settings")))
            texts << request.text;
    }
    return texts;
}

// The line that holds `key` in the version's group of an INI store file.
QString storedLine(const QString &path, const QString &key)
{
    // An empty result, whether the file cannot be opened or the key is missing, makes the caller's
    // comparison fail and show the empty line against the expected one.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    bool inGroup = false;
    while (!file.atEnd()) {
        // Lines are trimmed, so indentation or a trailing newline does not affect the header or
        // key match.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Each section header resets inGroup, so a key with the same name under another version,
        // such as "[3.1]", is never returned.
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[3.2]");
        else if (inGroup && line.startsWith(key + QLatin1Char('=')))
            return line;
    }
    return QString();
}

} // namespace

// Unit tests of the preference store functions and of the application's settings object, sharing
// one temporary folder.
class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveBeforeAnyReadLeavesAutostartAlone();
    void groupNameIsMajorAndMinor();
    void storedKeys_data();
    void storedKeys();
    void collectedLanguages_data();
    void collectedLanguages();
    void inputWidgetSubGroups_data();
    void inputWidgetSubGroups();
    void firstStartDefaults_data();
    void firstStartDefaults();
    void missingOrBrokenValuesFallBack_data();
    void missingOrBrokenValuesFallBack();
    void roundTrip();
    void writtenModeAndLanguages_data();
    void writtenModeAndLanguages();
    void enumTextsFallBack_data();
    void enumTextsFallBack();
    void storedDecimals_data();
    void storedDecimals();
    void unreadableOptionsKeepTheRecord_data();
    void unreadableOptionsKeepTheRecord();
    void unknownSendModeNumberIsNotWritten();
    void autostartWrittenOnlyWhenAsked();
    void reloadingKeepsTwoDictionaries();
    void longWordSurvivesAReload();
    void panelKeepsPreferencesSetInMemory();
    void unreadableStoreIsKeptAsideAndReported();
    void unsavableSettingsAreReportedOnce();

private:
    SettingsStore *store();
    // m_folder holds the per-test store files and is handed to useProgramFolders.
    QTemporaryDir m_folder;
    // m_store owns the last store made by store(); the next call or init() destroys it.
    std::unique_ptr<SettingsStore> m_store;
    // m_run numbers the store files so that no two stores, or two data rows, share a file.
    int m_run = 0;
};

void TestPreferences::initTestCase()
{
    // Without a usable temporary folder none of the stores can be written, so the whole run stops
    // here.
    QVERIFY(m_folder.isValid());
    useProgramFolders(m_folder);
}

void TestPreferences::init()
{
    // The previous test's store is destroyed before the settings are cleared, so nothing it still
    // holds is written back later.
    m_store.reset();
    // Clears the application's native settings for its organization and name, the store that the
    // tests going through program() load and save.
    QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName()).clear();
    // Autostart begins off, so each check of checkStartWithWindows starts from a known state.
    setStartWithWindows(false);
}

SettingsStore *TestPreferences::store()
{
    // Each call gives a new file (store1.ini, store2.ini, …) and replaces the previous store, so
    // the returned pointer is valid only until the next call or the next init().
    m_store = std::make_unique<SettingsStore>(
        m_folder.filePath(QStringLiteral("store%1.ini").arg(++m_run)));
    return m_store.get();
}

// Runs first, before any read of the store: the record's default asks for autostart, which
// the program must not take as the user's wish.
void TestPreferences::saveBeforeAnyReadLeavesAutostartAlone()
{
    // The settings are saved without ever having been loaded, so only the record's defaults are
    // there to write.
    program().application()->settings()->saveSettings();
    QVERIFY(!checkStartWithWindows());
}

void TestPreferences::groupNameIsMajorAndMinor()
{
    // The version group every store key lives under; storedLine and the program tests look for the
    // same "3.2", so changing the version means changing them too.
    QCOMPARE(settingsGroupName(), QStringLiteral("3.2"));
}

void TestPreferences::storedKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("line");
    // Points and sizes appear in QSettings' INI form, "@Point(x y)" and "@Size(w h)". Language
    // lists keep their trailing space, so their values are quoted. Colours are stored as "#rrggbb"
    // names, and enum options as their names (Html, SlideRight), not numbers.
    const QList<QPair<const char *, const char *>> rows{
        {"exists", "true"},
        {"geoWindowedPosition", "@Point(40 50)"},
        {"geoMaximizedPosition", "@Point(-5 -5)"},
        {"dockedHeightWindowed", "180"},
        {"dockedHeightMaximized", "190"},
        {"geoWindowedSize", "@Size(700 300)"},
        {"geoMaximizedSize", "@Size(2570 1034)"},
        {"floatingMenuPosition", "@Point(900 700)"},
        {"detectedLanguages", "\"de_DE en_US fr_FR \""},
        {"workingLanguages", "\"de_DE en_US \""},
        {"activeLanguage", "de_DE"},
        {"lastInputMode", "calculator"},
        {"inkColorName", "#102030"},
        {"leftColorName", "#405060"},
        {"rightColorName", "#708090"},
        {"inkWidth", "7"},
        {"autoSend", "true"},
        {"autoSendSpeed", "1500"},
        {"displayAnimationInk", "false"},
        {"dockingMode", "true"},
        {"showKeypad", "false"},
        {"nbOfDecimals", "6"},
        {"calcSendMode", "Html"},
        {"displayCalculatorSampleInk", "false"},
        {"solveAuto", "false"},
        {"hidingMode", "SlideRight"},
        {"quickAccessButton", "false"},
        {"fadeOut", "false"},
    };
    // Each row is named after its key and expects the complete "key=value" line.
    for (const auto &row : rows)
        QTest::addRow("%s", row.first) << QString::fromLatin1(row.first)
                                       << QString::fromLatin1(row.first) + QLatin1Char('=')
                                              + QString::fromLatin1(row.second);
}

// What the file holds after a save, key by key, as the next start reads it.
void TestPreferences::storedKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, line);
    SettingsStore *s = store();
    AppPreferences prefs = changedPreferences();
    prefs.behaviour.dockingMode = true;
    // The maximized geometry is written as given, as the geoMaximized rows show, even though a
    // read recomputes it from the screens (see roundTrip).
    prefs.maximizedSize = QSize(2570, 1034);
    prefs.maximizedPosition = QPoint(-5, -5);
    const LocalePrefs locale{QStringLiteral("de_DE"), QStringLiteral("de_DE en_US "),
                             QStringLiteral("de_DE en_US fr_FR ")};
    writePreferences(*s, prefs, locale, CalculatorMode);
    // Flushes the store to disk, because storedLine reads the raw file rather than going through
    // the store.
    s->sync();
    QCOMPARE(storedLine(s->fileName(), key), line);
}

void TestPreferences::collectedLanguages_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<bool>>("visible");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("detected");
    // Working languages are the visible actions' codes and detected languages are all the actions'
    // codes, each followed by a space. The active language is the checked action's code: here
    // de_DE, with working "en_US fr_FR " and detected "en_US de_DE fr_FR ".
    QTest::addRow("plain labels") << QStringList{QStringLiteral("English en_US"),
                                                 QStringLiteral("Deutsch de_DE"),
                                                 QStringLiteral("Français fr_FR")}
                                  << QList<bool>{true, false, true} << 1
                                  << QStringLiteral("de_DE") << QStringLiteral("en_US fr_FR ")
                                  << QStringLiteral("en_US de_DE fr_FR ");
    // A label whose first word is "_Customized" gives its code followed by "Customized", so
    // "_Customized en_US" becomes "en_USCustomized"; a label of only a code is used as it stands.
    QTest::addRow("trained language") << QStringList{QStringLiteral("_Customized en_US"),
                                                     QStringLiteral("it_IT")}
                                      << QList<bool>{true, true} << 0
                                      << QStringLiteral("en_USCustomized")
                                      << QStringLiteral("en_USCustomized it_IT ")
                                      << QStringLiteral("en_USCustomized it_IT ");
    // With nothing checked and nothing visible, active and working are empty, while the hidden
    // action still counts as detected: "en_US ".
    QTest::addRow("nothing checked") << QStringList{QStringLiteral("English en_US")}
                                     << QList<bool>{false} << -1 << QString() << QString()
                                     << QStringLiteral("en_US ");
}

void TestPreferences::collectedLanguages()
{
    QFETCH(QStringList, labels);
    QFETCH(QList<bool>, visible);
    QFETCH(int, checked);
    // The group has no parent and owns its actions, so all of them are deleted with it at the end
    // of the row.
    QActionGroup group(nullptr);
    for (int i = 0; i < labels.size(); ++i) {
        auto *action = new QAction(labels.at(i), &group);
        // Text and data hold the same label, so the result does not depend on which of the two
        // collectLocalePrefs reads.
        action->setData(labels.at(i));
        action->setCheckable(true);
        action->setVisible(visible.at(i));
        action->setChecked(i == checked);
    }
    const LocalePrefs prefs = collectLocalePrefs(&group);
    QTEST(prefs.activeLanguage, "active");
    QTEST(prefs.workingLanguages, "working");
    QTEST(prefs.detectedLanguages, "detected");
}

void TestPreferences::inputWidgetSubGroups_data()
{
    QTest::addColumn<int>("writtenMode");
    QTest::addColumn<QString>("writtenGroup");
    QTest::addColumn<int>("readMode");
    QTest::addColumn<QString>("config");
    // An empty writtenGroup means the widget writes through writeInputWidgetSettings; a named
    // group is written by hand. An empty config means the read must not call loadSettings at all.
    QTest::addRow("same mode") << int(IsolatedMode) << QString() << int(IsolatedMode)
                               << QStringLiteral("saved");
    // Unlike lastInputMode, which stores the isotrainer as cursive, the widget's own settings stay
    // in the isotrainer's group.
    QTest::addRow("isotrainer keeps its own group")
        << int(IsoTrainerMode) << QString() << int(IsoTrainerMode) << QStringLiteral("saved");
    QTest::addRow("other mode reads nothing") << int(CalculatorMode) << QString()
                                              << int(CursiveMode) << QString();
    // A group written with a capital letter is not found by the cursive widget; writtenMode is
    // unused in this row.
    QTest::addRow("group names are case-sensitive") << 0 << QStringLiteral("Cursive")
                                                    << int(CursiveMode) << QString();
}

void TestPreferences::inputWidgetSubGroups()
{
    QFETCH(int, writtenMode);
    QFETCH(QString, writtenGroup);
    QFETCH(int, readMode);
    QFETCH(QString, config);
    SettingsStore *s = store();
    if (writtenGroup.isEmpty()) {
        StoringWidget written{InputMode(writtenMode)};
        written.m_config = QStringLiteral("saved");
        writeInputWidgetSettings(*s, written);
        // The value must land at "<mode name>/lastConfig" relative to the store's version group.
        const QString key = QStringLiteral("%1/lastConfig").arg(inputModeName(writtenMode));
        QCOMPARE(s->value(key).toString(), QStringLiteral("saved"));
    } else {
        s->setValue(QStringLiteral("%1/lastConfig").arg(writtenGroup), QStringLiteral("saved"));
    }
    StoringWidget read{InputMode(readMode)};
    readInputWidgetSettings(*s, read);
    // When the read mode has no group, readInputWidgetSettings skips loadSettings entirely, so
    // m_loads stays 0 and m_config keeps its empty start value.
    QCOMPARE(read.m_loads, config.isEmpty() ? 0 : 1);
    QCOMPARE(read.m_config, config);
    // The read must close the group it opened; a group left open on the underlying QSettings would
    // shift every later key.
    QCOMPARE(s->file().group(), QString());
}

void TestPreferences::firstStartDefaults_data()
{
    QTest::addColumn<bool>("otherKeys");
    QTest::addColumn<QRect>("primary");
    QTest::addColumn<QPoint>("position");
    // Defaults centre the 600 by 250 panel on the primary area: ((1280 - 600) / 2, (1024 - 250) /
    // 2) = (340, 387).
    QTest::addRow("empty store") << false << primaryArea << QPoint(340, 387);
    QTest::addRow("keys without exists") << true << primaryArea << QPoint(340, 387);
    // Centring is relative to the primary screen's own corner: 1920 + (1024 - 600) / 2 = 2132 and
    // 40 + (728 - 250) / 2 = 279.
    QTest::addRow("primary screen right of another")
        << false << QRect(1920, 40, 1024, 728) << QPoint(1920 + 212, 40 + 239);
}

void TestPreferences::firstStartDefaults()
{
    QFETCH(bool, otherKeys);
    QFETCH(QRect, primary);
    SettingsStore *s = store();
    if (otherKeys) {
        // Keys set through the store land in its version group, but without "exists" there the
        // store still counts as a first start.
        s->setValue(QStringLiteral("lastInputMode"), QStringLiteral("calculator"));
        s->setValue(QStringLiteral("activeLanguage"), QStringLiteral("fr_FR"));
        // file() addresses the raw file, so this "exists" sits under an older version's group,
        // which does not count for this one.
        s->file().setValue(QStringLiteral("3.1/exists"), true);
    }
    AppPreferences prefs;
    const PreferencesRead read = readPreferences(*s, &prefs, primary, desktop);
    QVERIFY(read.firstStart);
    QCOMPARE(prefs.windowedSize, QSize(600, 250));
    QTEST(prefs.windowedPosition, "position");
    QCOMPARE(prefs.dockedHeightWindowed, 250);
    QCOMPARE(prefs.dockedHeightMaximized, 250);
    // On a first start the stored input mode and language are ignored, so cursive and empty
    // languages come back even in the row that stored calculator and fr_FR.
    QCOMPARE(read.inputMode, int(CursiveMode));
    QCOMPARE(read.locale.activeLanguage, QString());
    QCOMPARE(read.locale.workingLanguages, QString());
    // Maximized geometry comes from the desktop argument: 2560 + 10 by 1024 + 10, at (0 - 5, 0 -
    // 5).
    QCOMPARE(prefs.maximizedSize, QSize(2570, 1034));
    QCOMPARE(prefs.maximizedPosition, QPoint(-5, -5));
    // A first start chooses Hide, whereas a later start with no hidingMode key reads SlideLeft
    // (see enumTextsFallBack).
    QCOMPARE(prefs.behaviour.hidingMode, int(BehaviourSettings::Hide));
}

void TestPreferences::missingOrBrokenValuesFallBack_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QVariant>("size");
    // A null colour means the colour keys are not written at all. A non-null text, even an empty
    // one, is written and must be rejected as no colour name.
    QTest::addRow("missing") << QString() << QVariant();
    QTest::addRow("no colour, no size") << QStringLiteral("greenish")
                                        << QVariant(QStringLiteral("big"));
    // A size with zero width counts as broken, just like a size stored as text.
    QTest::addRow("empty names, empty size") << QStringLiteral("") << QVariant(QSize(0, 170));
}

// A store that lacks the colour names or the panel's size, or holds values that are none, gives
// the default colours and the panel's default size.
void TestPreferences::missingOrBrokenValuesFallBack()
{
    QFETCH(QString, colour);
    QFETCH(QVariant, size);
    SettingsStore *s = store();
    // Setting "exists" makes the store count as a later start, so the fallbacks, not the
    // first-start path, give these defaults.
    s->setValue(QStringLiteral("exists"), true);
    if (!colour.isNull()) {
        for (const char *key : {"inkColorName", "leftColorName", "rightColorName"})
            s->setValue(QLatin1String(key), colour);
    }
    if (size.isValid())
        s->setValue(QStringLiteral("geoWindowedSize"), size);
    AppPreferences prefs;
    // A default-constructed ItemStyle supplies the expected default colours.
    const ItemStyle defaults;
    QVERIFY(!readPreferences(*s, &prefs, primaryArea, desktop).firstStart);
    for (ItemStyle::Color role : {ItemStyle::InkColor, ItemStyle::LeftColor, ItemStyle::RightColor})
        QCOMPARE(prefs.style.color(role), defaults.color(role));
    QCOMPARE(prefs.windowedSize, QSize(600, 250));
}

void TestPreferences::roundTrip()
{
    SettingsStore *s = store();
    const AppPreferences written = changedPreferences();
    const LocalePrefs locale{QStringLiteral("de_DE"), QStringLiteral("de_DE en_US "),
                             QStringLiteral("de_DE en_US fr_FR ")};
    writePreferences(*s, written, locale, CalculatorMode);
    s->sync();

    AppPreferences read;
    // A small desktop rectangle shows where the maximized geometry comes from: 100 + 10 by 50 +
    // 10, at (10 - 5, 20 - 5).
    const PreferencesRead result = readPreferences(*s, &read, primaryArea, QRect(10, 20, 100, 50));
    QVERIFY(!result.firstStart);
    QCOMPARE(result.inputMode, int(CalculatorMode));
    QCOMPARE(result.locale.activeLanguage, locale.activeLanguage);
    QCOMPARE(result.locale.workingLanguages, locale.workingLanguages);
    QCOMPARE(result.locale.detectedLanguages, locale.detectedLanguages);
    QCOMPARE(read.style.color(ItemStyle::InkColor), written.style.color(ItemStyle::InkColor));
    QCOMPARE(read.style.color(ItemStyle::LeftColor), written.style.color(ItemStyle::LeftColor));
    QCOMPARE(read.style.color(ItemStyle::RightColor), written.style.color(ItemStyle::RightColor));
    QCOMPARE(read.style.inkWidth(), 7);
    const BehaviourSettings &b = read.behaviour;
    QCOMPARE(b.autoSend, true);
    QCOMPARE(b.autoSendSpeed, 1500);
    QCOMPARE(b.displayAnimationInk, false);
    QCOMPARE(b.showKeypad, false);
    QCOMPARE(b.quickAccessButton, false);
    QCOMPARE(b.hidingMode, int(BehaviourSettings::SlideRight));
    QCOMPARE(b.calcSendMode, CalcOutputMode::Html);
    QCOMPARE(b.nbOfDecimals, 6);
    QCOMPARE(b.displayCalculatorSampleInk, false);
    QCOMPARE(b.solveAuto, false);
    QCOMPARE(b.fadeOut, false);
    QCOMPARE(b.dockingMode, true);
    QCOMPARE(read.windowedSize, QSize(700, 300));
    QCOMPARE(read.windowedPosition, QPoint(40, 50));
    QCOMPARE(read.dockedHeightWindowed, 180);
    QCOMPARE(read.dockedHeightMaximized, 190);
    QCOMPARE(read.floatingMenuPosition, QPoint(900, 700));
    // The maximized geometry always follows the screens, never the store.
    QCOMPARE(read.maximizedSize, QSize(110, 60));
    QCOMPARE(read.maximizedPosition, QPoint(5, 15));
    // saveInk is never set by writePreferences, and a store it wrote reads back false.
    QVERIFY(!result.saveInk);
}

void TestPreferences::writtenModeAndLanguages_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("readMode");
    // The isotrainer is written as "cursive", so it comes back as cursive mode.
    QTest::addRow("isotrainer as cursive") << int(IsoTrainerMode) << QStringLiteral("en_US")
                                           << QStringLiteral("cursive") << int(CursiveMode);
    // With no input widget the mode is written as "unknown", and that text reads back as cursive.
    QTest::addRow("no widget starts cursive") << int(UnknownMode) << QStringLiteral("en_US")
                                              << QStringLiteral("unknown") << int(CursiveMode);
    QTest::addRow("each mode") << int(KeyboardMode) << QStringLiteral("en_US")
                               << QStringLiteral("keyboard") << int(KeyboardMode);
    // With zh_HK active, a stored calculator mode comes back as isolated mode, whatever was
    // written.
    QTest::addRow("zh_HK starts isolated") << int(CalculatorMode) << QStringLiteral("zh_HK")
                                           << QStringLiteral("calculator") << int(IsolatedMode);
}

void TestPreferences::writtenModeAndLanguages()
{
    QFETCH(int, mode);
    QFETCH(QString, active);
    QFETCH(QString, written);
    QFETCH(int, readMode);
    SettingsStore *s = store();
    // LocalePrefs takes the active, working and detected lists in that order; the working list
    // ends in a space like the lists the program stores.
    writePreferences(*s, AppPreferences(), LocalePrefs{active, active + QLatin1Char(' '), {}},
                     mode);
    QCOMPARE(s->value(QStringLiteral("lastInputMode")).toString(), written);
    AppPreferences prefs;
    QCOMPARE(readPreferences(*s, &prefs, primaryArea, desktop).inputMode, readMode);
}

void TestPreferences::enumTextsFallBack_data()
{
    QTest::addColumn<QString>("hiding");
    QTest::addColumn<int>("hidingMode");
    QTest::addColumn<QString>("sendMode");
    QTest::addColumn<int>("calcSendMode");
    QTest::addRow("known texts") << QStringLiteral("Hide") << int(BehaviourSettings::Hide)
                                 << QStringLiteral("Spreadsheet")
                                 << int(CalcOutputMode::Spreadsheet);
    QTest::addRow("result only") << QStringLiteral("SlideRight")
                                 << int(BehaviourSettings::SlideRight)
                                 << QStringLiteral("ResultOnly")
                                 << int(CalcOutputMode::ResultOnly);
    // Hiding texts that are unknown, differently cased or missing read as SlideLeft. A send text
    // that names no form leaves Html, the value set before the read.
    QTest::addRow("unknown words") << QStringLiteral("Slide") << int(BehaviourSettings::SlideLeft)
                                   << QStringLiteral("Formula") << int(CalcOutputMode::Html);
    QTest::addRow("case matters") << QStringLiteral("hide") << int(BehaviourSettings::SlideLeft)
                                  << QStringLiteral("text") << int(CalcOutputMode::Html);
    QTest::addRow("missing keys") << QString() << int(BehaviourSettings::SlideLeft) << QString()
                                  << int(CalcOutputMode::Html);
    // A store of an earlier build kept the send form as its number.
    QTest::addRow("earlier number") << QStringLiteral("Hide") << int(BehaviourSettings::Hide)
                                    << QStringLiteral("2") << int(CalcOutputMode::Spreadsheet);
    QTest::addRow("number of no form") << QStringLiteral("Hide") << int(BehaviourSettings::Hide)
                                       << QStringLiteral("3") << int(CalcOutputMode::Html);
}

void TestPreferences::enumTextsFallBack()
{
    QFETCH(QString, hiding);
    QFETCH(int, hidingMode);
    QFETCH(QString, sendMode);
    QFETCH(int, calcSendMode);
    SettingsStore *s = store();
    s->setValue(QStringLiteral("exists"), true);
    if (!hiding.isNull())
        s->setValue(QStringLiteral("hidingMode"), hiding);
    if (!sendMode.isNull())
        s->setValue(QStringLiteral("calcSendMode"), sendMode);
    AppPreferences prefs;
    // The record holds Html before the read, so rows whose send text cannot be used expect Html.
    prefs.behaviour.calcSendMode = CalcOutputMode::Html;
    readPreferences(*s, &prefs, primaryArea, desktop);
    QCOMPARE(prefs.behaviour.hidingMode, hidingMode);
    QCOMPARE(int(prefs.behaviour.calcSendMode), calcSendMode);
}

void TestPreferences::storedDecimals_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("decimals");
    // Only 1 to 9 decimal places are taken; 0, 10 or a non-number leave the 6 set before the read.
    QTest::addRow("fewest") << QStringLiteral("1") << 1;
    QTest::addRow("most") << QStringLiteral("9") << 9;
    QTest::addRow("none") << QStringLiteral("0") << 6;
    QTest::addRow("too many") << QStringLiteral("10") << 6;
    QTest::addRow("no number") << QStringLiteral("many") << 6;
}

// A number of decimal places the preferences do not offer keeps the one held.
void TestPreferences::storedDecimals()
{
    QFETCH(QString, stored);
    SettingsStore *s = store();
    s->setValue(QStringLiteral("exists"), true);
    s->setValue(QStringLiteral("nbOfDecimals"), stored);
    AppPreferences prefs;
    prefs.behaviour.nbOfDecimals = 6;
    readPreferences(*s, &prefs, primaryArea, desktop);
    QTEST(prefs.behaviour.nbOfDecimals, "decimals");
}

void TestPreferences::unreadableOptionsKeepTheRecord_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    // Missing or out-of-range values give the option's value as written from a default record:
    // fadeOut true, speed 3000, ink width 6. The one exception is a missing hiding mode, which
    // reads as SlideLeft.
    QTest::addRow("missing switch") << "fadeOut" << QString() << "true";
    QTest::addRow("missing number") << "autoSendSpeed" << QString() << "3000";
    QTest::addRow("thickness out of range") << "inkWidth" << "0" << "6";
    QTest::addRow("speed out of range") << "autoSendSpeed" << "100" << "3000";
    QTest::addRow("no number") << "inkWidth" << "thick" << "6";
    QTest::addRow("number in range") << "autoSendSpeed" << "1500" << "1500";
    QTest::addRow("missing hiding mode slides left") << "hidingMode" << QString() << "SlideLeft";
}

// A store written by hand or by an earlier build may lack an option or hold a value the
// option does not take: the record keeps its own, unless the option declares another.
void TestPreferences::unreadableOptionsKeepTheRecord()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    SettingsStore *s = store();
    s->setValue(QStringLiteral("exists"), true);
    if (!stored.isNull())
        s->setValue(key, stored);
    AppPreferences prefs;
    readPreferences(*s, &prefs, primaryArea, desktop);
    // name must outlive the lookup, because of() receives only its constData pointer.
    const QByteArray name = key.toLatin1();
    // The value is compared as the option's written text, so enum options compare by name and
    // numbers as their digits.
    QTEST(PreferenceOption::of(name.constData()).written(prefs).toString(), "read");
}

void TestPreferences::unknownSendModeNumberIsNotWritten()
{
    SettingsStore *s = store();
    AppPreferences prefs;
    // Neither value has a name, so writePreferences leaves both keys out rather than storing a
    // bare number, while "exists" is still written.
    prefs.behaviour.calcSendMode = CalcOutputMode(3);
    prefs.behaviour.hidingMode = 7;
    writePreferences(*s, prefs, {}, CursiveMode);
    QVERIFY(s->contains(QStringLiteral("exists")));
    QVERIFY(!s->contains(QStringLiteral("calcSendMode")));
    QVERIFY(!s->contains(QStringLiteral("hidingMode")));
    // An empty LocalePrefs still writes detectedLanguages, as an empty text.
    QCOMPARE(s->value(QStringLiteral("detectedLanguages")).toString(), QString());
}

void TestPreferences::autostartWrittenOnlyWhenAsked()
{
    ScrivelApp *app = program().application();
    LocalePrefs locale;
    int mode = 0;
    // init() turned autostart off, so the loaded preferences read false.
    app->settings()->loadSettings(&locale, &mode);
    QCOMPARE(app->settings()->preferences().behaviour.startWithSystem, false);
    // Saving a preference that is false, twice and across a reload, must not create the autostart
    // entry.
    app->settings()->saveSettings();
    QVERIFY(!checkStartWithWindows());
    app->settings()->loadSettings(&locale, &mode);
    app->settings()->saveSettings();
    QVERIFY(!checkStartWithWindows());

    AppPreferences prefs = app->settings()->preferences();
    prefs.behaviour.startWithSystem = true;
    app->settings()->setPreferences(prefs);
    // Only an explicit true writes autostart, and the next load reads it back as true.
    app->settings()->saveSettings();
    QVERIFY(checkStartWithWindows());
    app->settings()->loadSettings(&locale, &mode);
    QCOMPARE(app->settings()->preferences().behaviour.startWithSystem, true);

    prefs = app->settings()->preferences();
    prefs.behaviour.startWithSystem = false;
    app->settings()->setPreferences(prefs);
    // Turning it off again must remove the entry.
    app->settings()->saveSettings();
    QVERIFY(!checkStartWithWindows());
}

void TestPreferences::reloadingKeepsTwoDictionaries()
{
    // A 200-character word and words in several scripts check that the personal dictionary is
    // stored without cutting or mangling any word.
    const QStringList personal{QString(200, QChar(u'w')), QStringLiteral("Straße"),
                               QStringLiteral("漢字"), QStringLiteral("كلمة")};
    QVERIFY(writePersonalDictionary(personal));
    const QString common = applicationPath(CommonDataFolder);
    QVERIFY(QDir().mkpath(common));
    QFile file(common + QStringLiteral("/CommonDictionary.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The blank middle line becomes an empty word and the final newline adds none, giving
    // {"shared", "", "last"}.
    file.write("shared\n\nlast\n");
    file.close();

    ScrivelApp *app = program().application();
    LocalePrefs locale;
    int mode = 0;
    // Loading twice before loadDictionaries checks that a reload replaces the lists; the result
    // must still be exactly two dictionaries.
    app->settings()->loadSettings(&locale, &mode);
    app->settings()->loadSettings(&locale, &mode);
    app->settings()->loadDictionaries();
    const AppPreferences &prefs = app->settings()->preferences();
    QCOMPARE(prefs.dictionaries.size(), 2);
    QCOMPARE(prefs.dictionaries.at(0), personal);
    const QStringList commonWords{QStringLiteral("shared"), QString(), QStringLiteral("last")};
    QCOMPARE(prefs.dictionaries.at(1), commonWords);
    // allWords is the personal words followed by the common ones, empty word included.
    QCOMPARE(prefs.allWords, personal + commonWords);
}

void TestPreferences::longWordSurvivesAReload()
{
    // A word of 300 characters must come back whole after loadDictionaries reads the personal
    // dictionary again.
    const QStringList personal{QString(300, QChar(u'w')), QStringLiteral("next")};
    QVERIFY(writePersonalDictionary(personal));
    program().application()->settings()->loadDictionaries();
    // value(0) gives an empty list instead of failing if no dictionary was loaded, so a failure
    // shows up as a plain mismatch.
    QCOMPARE(program().application()->settings()->preferences().dictionaries.value(0), personal);
}

// A panel made after the preferences were read takes its languages and mode from the store and
// leaves the preferences held in memory as they are.
void TestPreferences::panelKeepsPreferencesSetInMemory()
{
    ScrivelApp *app = program().application();
    // A default-constructed store is the one loadSettings reads, as the ink width of 7 read back
    // just after shows.
    SettingsStore stored;
    writePreferences(stored, changedPreferences(),
                     {QStringLiteral("de_DE"), QStringLiteral("de_DE "), QStringLiteral("de_DE ")},
                     IsolatedMode);
    stored.sync();
    LocalePrefs locale;
    int mode = 0;
    app->settings()->loadSettings(&locale, &mode);
    QCOMPARE(app->settings()->preferences().style.inkWidth(), 7);
    AppPreferences prefs = app->settings()->preferences();
    prefs.style.setInkWidth(9);
    prefs.behaviour.autoSendSpeed = 2500;
    app->settings()->setPreferences(prefs);

    // locale and mode are reset so the values checked next can only come from the panel's read.
    locale = LocalePrefs();
    mode = 0;
    program().panelServices()->loadSettings(&locale, &mode);
    QCOMPARE(app->settings()->preferences().style.inkWidth(), 9);
    QCOMPARE(app->settings()->preferences().behaviour.autoSendSpeed, 2500);
    QCOMPARE(locale.activeLanguage, QStringLiteral("de_DE"));
    QCOMPARE(mode, int(IsolatedMode));
}

// A store file of random bytes is kept aside under another name, the user is told once, and
// the defaults are read and can be stored again.
void TestPreferences::unreadableStoreIsKeptAsideAndReported()
{
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    // The native settings file of the application's organization and name, the file loadSettings
    // will try to read.
    const QString path = QSettings(organization, application).fileName();
    QByteArray garbage;
    // A fixed seed gives the same 3001 bytes on every run, so a failure can be reproduced.
    QRandomGenerator random(7);
    for (int i = 0; i < 3001; ++i)
        garbage.append(char(random.bounded(256)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    file.close();
    // Earlier requests are dropped so that only messages from this test are counted.
    Prompt::clearRequests();

    ScrivelApp *app = program().application();
    LocalePrefs locale;
    int mode = 0;
    app->settings()->loadSettings(&locale, &mode);
    QCOMPARE(app->settings()->preferences().windowedSize, QSize(600, 250));
    QCOMPARE(mode, int(CursiveMode));
    // The unreadable file is kept byte for byte next to the store, under the same name with
    // ".unreadable" added.
    QFile kept(path + QStringLiteral(".unreadable"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), garbage);
    // QTRY_COMPARE waits for the message, which need not be posted before loadSettings returns.
    QTRY_COMPARE(settingsMessages().size(), 1);
    QVERIFY2(settingsMessages().at(0).contains(kept.fileName()), qPrintable(settingsMessages().at(0)));

    // Saving after the fallback must give a readable store with the version group's "exists" set.
    app->settings()->saveSettings();
    QSettings reread(organization, application);
    QVERIFY(reread.value(QStringLiteral("3.2/exists")).toBool());
    QCOMPARE(reread.status(), QSettings::NoError);
    app->settings()->loadSettings(&locale, &mode);
    // The short wait gives a late second report time to appear before the count is checked.
    QTest::qWait(20);
    QCOMPARE(settingsMessages().size(), 1);
}

// With no way to write the store (its folder's place is taken by a file), the user is told
// once, however often the settings are saved.
void TestPreferences::unsavableSettingsAreReportedOnce()
{
    // A plain file at this path takes the place that QSettings would use as a folder, so no store
    // can be created under it.
    const QString blocked = m_folder.filePath(QStringLiteral("blocked"));
    QFile taken(blocked);
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    // setPath only affects QSettings objects made after the call, so every save from here on meets
    // the blocked path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocked);
    Prompt::clearRequests();
    ScrivelApp *app = program().application();
    app->settings()->saveSettings();
    app->settings()->saveSettings();
    // The path is restored before the count is checked, so later tests and the final save use the
    // usable folder again.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    QTRY_COMPARE(settingsMessages().size(), 1);
    QVERIFY2(settingsMessages().at(0).contains(QLatin1String("cannot be saved")),
             qPrintable(settingsMessages().at(0)));
    // A save after the path is restored must not bring a second message.
    app->settings()->saveSettings();
    QTest::qWait(20);
    QCOMPARE(settingsMessages().size(), 1);
}

// The test class is declared in this source file, so its moc output is included right after the
// main macro.
SCRIVEL_APP_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
