/*
 * Tests that export and import of the settings file keep the application's settings object, its
 * preferences and its store in step, without building a panel. init gives each test a new
 * temporary folder through useProgramFolders, installs the known preferences from
 * exportedPreferences and puts one isolated-mode entry in the store. cleanup puts default
 * preferences back into the shared application object and deletes the folder. Each test then
 * exports, imports or feeds hand-written files built by settingsFile, and compares the
 * preferences, the file written, the raw store bytes or the signals emitted.
 */
#include "app/appsettings.h"
#include "app/preferencesstore.h"
#include "app/settingsdocument.h"
#include "app/settingsfile.h"
#include "appmain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// Builds the preferences every test starts from. exportedFile lists these same values, and the
// rows of appliedValues that apply nothing expect exactly these: ink width 7, speed 1500, 6
// decimals, SlideRight, autoSend true and ink colour #102030.
AppPreferences exportedPreferences()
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
    b.dockingMode = true;
    b.hidingMode = BehaviourSettings::SlideRight;
    b.nbOfDecimals = 6;
    b.displayCalculatorSampleInk = false;
    b.fadeOut = false;
    return prefs;
}

// Expected export of exportedPreferences, compared as whole text, so key order, indentation and
// the final newline all count. The file's decimals key is nbOfDecimal, while the store uses
// nbOfDecimals (see roundTrip). The isolated mode's digits is the store entry that init writes.
const char exportedFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<scrivelsettings version="3.2">
    <setting key="activeLanguage" value=""/>
    <setting key="autoSend" value="true"/>
    <setting key="autoSendSpeed" value="1500"/>
    <setting key="detectedLanguages" value=""/>
    <setting key="displayAnimationInk" value="false"/>
    <setting key="displayCalculatorSampleInk" value="false"/>
    <setting key="dockingMode" value="true"/>
    <setting key="fadeOut" value="false"/>
    <setting key="hidingMode" value="SlideRight"/>
    <setting key="inkColorName" value="#102030"/>
    <setting key="inkWidth" value="7"/>
    <setting key="lastInputMode" value="unknown"/>
    <setting key="leftColorName" value="#405060"/>
    <setting key="nbOfDecimal" value="6"/>
    <setting key="quickAccessButton" value="false"/>
    <setting key="rightColorName" value="#708090"/>
    <setting key="showKeypad" value="false"/>
    <setting key="workingLanguages" value=""/>
    <mode name="cursive">
        <setting key="lastConfig" value="free"/>
    </mode>
    <mode name="isolated">
        <setting key="lastConfig" value="digits"/>
    </mode>
</scrivelsettings>
)";

// Wraps a body of elements in a root element carrying the given version. The default 3.2 is the
// version imports accept, so settingsFile(good, "3.1") gives a file rejected with "version 3.1".
// Unlike the export, the header has no encoding attribute.
QByteArray settingsFile(const QByteArray &body, const QByteArray &version = "3.2")
{
    return "<?xml version=\"1.0\"?>\n<scrivelsettings version=\"" + version + "\">\n" + body
           + "</scrivelsettings>\n";
}

} // namespace

// The settings file and the settings subset of the application object, without a panel; the
// store lives in the test's folder.
class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before each test function and cleanup after it, including once for each
    // data row.
    void init();
    void cleanup();
    void exportListsTheSubsetInKeyOrder();
    void roundTrip();
    void exportToAnUnwritablePlaceFails();
    void badFilesApplyNothing_data();
    void badFilesApplyNothing();
    void appliedValues_data();
    void appliedValues();
    void keypadValueAsksThePanel();
    void isolatedConfigGoesToTheStore();

private:
    ScrivelApp *app() const { return program().application(); }
    QString path(const QString &name) const { return m_folder->filePath(name); }
    void write(const QString &name, const QByteArray &content) const;
    QByteArray storeContent() const;
    // Held by pointer so that init can make a new, empty folder for every test and cleanup can
    // delete it before the next one.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestSettingsFile::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // Done before the preferences and the store are touched, so that this test's store lands in
    // this test's folder and not in a folder left by an earlier test.
    useProgramFolders(*m_folder);
    // The known starting point. badFilesApplyNothing relies on nbOfDecimals being 6 here, and
    // roundTrip compares against these same values.
    app()->settings()->setPreferences(exportedPreferences());
    QSettings store;
    // A key under the settings group in the form group/isolated/lastConfig. It appears as the
    // isolated mode's lastConfig in exportedFile and is overwritten by
    // isolatedConfigGoesToTheStore.
    store.setValue(settingsGroupName() + QStringLiteral("/isolated/lastConfig"),
                   QStringLiteral("digits"));
}

void TestSettingsFile::cleanup()
{
    // The application object outlives the test, so defaults are put back before the folder goes;
    // otherwise this test's values would reach the next one.
    app()->settings()->setPreferences(AppPreferences());
    m_folder.reset();
}

void TestSettingsFile::write(const QString &name, const QByteArray &content) const
{
    QFile file(path(name));
    // A failed check here returns from this helper only, but QtTest still marks the test as
    // failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray TestSettingsFile::storeContent() const
{
    // Raw bytes of the store's file, or an empty array when it cannot be opened. Used to show that
    // a failed import changed the store not even by one byte.
    QFile file(QSettings().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestSettingsFile::exportListsTheSubsetInKeyOrder()
{
    QString error;
    QVERIFY(app()->settings()->exportSettings(path("out.xml"), &error));
    QFile file(path("out.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Both sides are decoded as UTF-8 and compared whole, so any change in order or spacing fails
    // the test.
    QCOMPARE(QString::fromUtf8(file.readAll()), QString::fromUtf8(exportedFile));
}

void TestSettingsFile::roundTrip()
{
    QVERIFY(app()->settings()->exportSettings(path("out.xml")));
    // Defaults are put back between export and import, so every value compared below must have
    // come from the file.
    app()->settings()->setPreferences(AppPreferences());
    QString error;
    QVERIFY2(app()->settings()->importSettings(path("out.xml"), &error), qPrintable(error));
    const AppPreferences read = app()->settings()->preferences();
    const AppPreferences expected = exportedPreferences();
    QCOMPARE(read.style.color(ItemStyle::InkColor), expected.style.color(ItemStyle::InkColor));
    QCOMPARE(read.style.color(ItemStyle::LeftColor), expected.style.color(ItemStyle::LeftColor));
    QCOMPARE(read.style.color(ItemStyle::RightColor), expected.style.color(ItemStyle::RightColor));
    QCOMPARE(read.style.inkWidth(), 7);
    const BehaviourSettings &b = read.behaviour;
    QCOMPARE(b.autoSend, true);
    QCOMPARE(b.autoSendSpeed, 1500);
    QCOMPARE(b.displayAnimationInk, false);
    QCOMPARE(b.quickAccessButton, false);
    // hidingMode is held as an int, so the enum is cast for the comparison.
    QCOMPARE(b.hidingMode, int(BehaviourSettings::SlideRight));
    QCOMPARE(b.nbOfDecimals, 6);
    QCOMPARE(b.displayCalculatorSampleInk, false);
    QCOMPARE(b.fadeOut, false);
    QCOMPARE(b.dockingMode, true);
    // The import stores all settings.
    QSettings store;
    store.beginGroup(settingsGroupName());
    // The import also writes the store. There the decimals use the key nbOfDecimals, not the
    // file's nbOfDecimal, and the hiding mode is kept as its name text rather than its number.
    QCOMPARE(store.value(QStringLiteral("nbOfDecimals")).toInt(), 6);
    QCOMPARE(store.value(QStringLiteral("hidingMode")).toString(), QStringLiteral("SlideRight"));
}

void TestSettingsFile::exportToAnUnwritablePlaceFails()
{
    // A path below a plain file cannot be written, even by root.
    write("kept.xml", "earlier");
    QString error;
    // kept.xml is a plain file, so no file can be made below it. The error must quote the full
    // target path.
    QVERIFY(!app()->settings()->exportSettings(path("kept.xml/out.xml"), &error));
    QVERIFY2(error.contains(path("kept.xml/out.xml")), qPrintable(error));
    QFile file(path("kept.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file that stood in the way keeps its content.
    QCOMPARE(file.readAll(), QByteArray("earlier"));
    // Missing parent folders are not created by the export.
    QVERIFY(!app()->settings()->exportSettings(path("no/such/folder/out.xml")));
    QVERIFY(!QFile::exists(path("no/such/folder/out.xml")));
    // A folder in the file's place stays a folder.
    QVERIFY(QDir().mkpath(path("taken.xml")));
    // The target path is an existing folder: the export fails and does not replace the folder.
    QVERIFY(!app()->settings()->exportSettings(path("taken.xml")));
    QVERIFY(QFileInfo(path("taken.xml")).isDir());
}

void TestSettingsFile::badFilesApplyNothing_data()
{
    QTest::addColumn<QString>("name");
    // Null content: the file is not written.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // Every bad file that still holds settings includes this line. It would set the decimals to 2,
    // so the 6 that the test checks afterwards shows that nothing read before the error was
    // applied.
    const QByteArray good = "<setting key=\"nbOfDecimal\" value=\"2\"/>\n";
    QTest::addRow("missing") << "none.xml" << QByteArray() << "cannot be read";
    // An empty name makes path() return the temporary folder itself.
    QTest::addRow("a folder") << "" << QByteArray() << "cannot be read";
    // QByteArray("") is empty but not null, so a zero-byte file is written, whereas the missing
    // row's null array writes nothing.
    QTest::addRow("empty") << "in.xml" << QByteArray("") << "not well-formed";
    QTest::addRow("not XML") << "in.xml" << QByteArray("nbOfDecimal=2\n") << "not well-formed";
    // Only the first 90 bytes are kept, so the root element is never closed.
    QTest::addRow("cut short") << "in.xml"
                               << settingsFile(good + "<setting key=\"inkWidth\"").left(90)
                               << "not well-formed";
    // The settings part is complete and well-formed; only the stray element after the root breaks
    // the file.
    QTest::addRow("broken after the settings") << "in.xml" << settingsFile(good) + "<trailing>"
                                               << "not well-formed";
    QTest::addRow("another root") << "in.xml"
                                  << QByteArray("<settings version=\"3.2\">" + good + "</settings>")
                                  << "holds no settings";
    QTest::addRow("no version") << "in.xml"
                                << QByteArray("<scrivelsettings>" + good + "</scrivelsettings>")
                                << "no version";
    QTest::addRow("another version") << "in.xml" << settingsFile(good, "3.1") << "version 3.1";
    QTest::addRow("setting without key")
        << "in.xml" << settingsFile(good + "<setting value=\"4\"/>\n") << "without key";
    QTest::addRow("mode without name")
        << "in.xml"
        << settingsFile(good + "<mode><setting key=\"lastConfig\" value=\"x\"/></mode>\n")
        << "without name";
    QTest::addRow("setting without key in a mode")
        << "in.xml"
        << settingsFile(good + "<mode name=\"isolated\"><setting value=\"x\"/></mode>\n")
        << "without key";
    // Each loop pass adds a comment of 1010 bytes (5 + 1000 + 5). The loop stops once the body is
    // larger than MaxSettingsFileSize. Comments keep the file well-formed, so only its size can
    // reject it.
    QByteArray huge = good;
    while (huge.size() <= MaxSettingsFileSize)
        huge += "<!-- " + QByteArray(1000, 'x') + " -->\n";
    QTest::addRow("huge") << "in.xml" << settingsFile(huge) << "larger than";
}

void TestSettingsFile::badFilesApplyNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    // Null content marks the rows whose path must not exist as a written file.
    if (!content.isNull())
        write(name, content);
    // Saved first, so that the snapshot below holds the current preferences and any write made by
    // the failed import would show up as a difference.
    app()->settings()->saveSettings();
    const QByteArray stored = storeContent();
    QString error;
    QVERIFY(!app()->settings()->importSettings(path(name), &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(error.contains(path(name)), qPrintable(error));
    // 6 comes from exportedPreferences; the good line in the bad file would have made it 2.
    QCOMPARE(app()->settings()->preferences().behaviour.nbOfDecimals, 6);
    QCOMPARE(storeContent(), stored);
}

void TestSettingsFile::appliedValues_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("inkWidth");
    QTest::addColumn<int>("autoSendSpeed");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("hidingMode");
    QTest::addColumn<bool>("autoSend");
    QTest::addColumn<QString>("inkColor");
    const int slideRight = BehaviourSettings::SlideRight;
    // Builds one global setting element, for example setting("inkWidth", "3") gives <setting
    // key="inkWidth" value="3"/> and a newline.
    auto setting = [](const char *key, const char *value) {
        return QByteArray("<setting key=\"") + key + "\" value=\"" + value + "\"/>\n";
    };
    // A valid file with no settings applies nothing, so every column keeps the value from
    // exportedPreferences.
    QTest::addRow("nothing") << QByteArray() << 7 << 1500 << 6 << slideRight << true << "#102030";
    // Every value here is accepted. "Hide" gives hiding mode 0 and the colour name "red" is stored
    // as #ff0000.
    QTest::addRow("in range") << setting("inkWidth", "3") + setting("autoSendSpeed", "4500")
                                     + setting("nbOfDecimal", "9") + setting("hidingMode", "Hide")
                                     + setting("autoSend", "false") + setting("inkColorName", "red")
                              << 3 << 4500 << 9 << 0 << false << "#ff0000";
    // Only the file key nbOfDecimal sets the decimals; the store's spelling is ignored in a file.
    QTest::addRow("the store's key of the decimals")
        << setting("nbOfDecimals", "2") << 7 << 1500 << 6 << slideRight << true << "#102030";
    QTest::addRow("no numbers") << setting("inkWidth", "wide") + setting("autoSendSpeed", "fast")
                                       + setting("nbOfDecimal", "")
                                << 7 << 1500 << 6 << slideRight << true << "#102030";
    // 0, 10 and 16 are refused while 3, 4500 and 9 in the row above are taken, so each value keeps
    // its earlier setting.
    QTest::addRow("out of range") << setting("inkWidth", "0") + setting("autoSendSpeed", "10")
                                         + setting("nbOfDecimal", "16")
                                  << 7 << 1500 << 6 << slideRight << true << "#102030";
    QTest::addRow("unknown names")
        << setting("hidingMode", "Vanish") + setting("inkColorName", "notacolour") << 7 << 1500 << 6
        << slideRight << true << "#102030";
    // A boolean written as 0 reads as false.
    QTest::addRow("a boolean as 0")
        << setting("autoSend", "0") << 7 << 1500 << 6 << slideRight << false << "#102030";
    // Both elements are read in order, so the second, 4, is the one left.
    QTest::addRow("a later duplicate wins") << setting("inkWidth", "2") + setting("inkWidth", "4")
                                            << 4 << 1500 << 6 << slideRight << true << "#102030";
    // A global key inside a mode element does not reach the global preferences.
    QTest::addRow("settings inside a mode stay there")
        << QByteArray("<mode name=\"cursive\">") + setting("inkWidth", "2") + "</mode>\n"
        << 7 << 1500 << 6 << slideRight << true << "#102030";
}

void TestSettingsFile::appliedValues()
{
    QFETCH(QByteArray, settings);
    write("in.xml", settingsFile(settings));
    QString error;
    QVERIFY2(app()->settings()->importSettings(path("in.xml"), &error), qPrintable(error));
    const AppPreferences prefs = app()->settings()->preferences();
    QTEST(prefs.style.inkWidth(), "inkWidth");
    QTEST(prefs.behaviour.autoSendSpeed, "autoSendSpeed");
    QTEST(prefs.behaviour.nbOfDecimals, "decimals");
    QTEST(prefs.behaviour.hidingMode, "hidingMode");
    QTEST(prefs.behaviour.autoSend, "autoSend");
    // QColor::name gives lowercase #rrggbb, matching the column text.
    QTEST(prefs.style.color(ItemStyle::InkColor).name(), "inkColor");
}

void TestSettingsFile::keypadValueAsksThePanel()
{
    // Counts the requests to show or hide the mini keyboard that the import sends to the
    // application.
    QSignalSpy keypad(app(), &ScrivelApp::toggleMiniKeyboard);
    write("in.xml", settingsFile("<setting key=\"showKeypad\" value=\"false\"/>\n"));
    QVERIFY(app()->settings()->importSettings(path("in.xml")));
    QCOMPARE(keypad.size(), 1);
    // The request carries the file's value, even though the preferences already held false before
    // this import.
    QCOMPARE(keypad.constFirst().constFirst().toBool(), false);
    // A file without showKeypad sends no request, so the count stays at 1.
    write("in.xml", settingsFile("<setting key=\"inkWidth\" value=\"2\"/>\n"));
    QVERIFY(app()->settings()->importSettings(path("in.xml")));
    QCOMPARE(keypad.size(), 1);
}

void TestSettingsFile::isolatedConfigGoesToTheStore()
{
    // The isolated entry replaces the digits that init stored. The cursive entry only checks that
    // modes other than isolated are not written to the store.
    write("in.xml", settingsFile("<mode name=\"isolated\">\n"
                                 "<setting key=\"lastConfig\" value=\"letters\"/>\n</mode>\n"
                                 "<mode name=\"cursive\">\n"
                                 "<setting key=\"lastConfig\" value=\"digits\"/>\n</mode>\n"));
    QVERIFY(app()->settings()->importSettings(path("in.xml")));
    QSettings store;
    store.beginGroup(settingsGroupName());
    QCOMPARE(store.value(QStringLiteral("isolated/lastConfig")).toString(),
             QStringLiteral("letters"));
    QVERIFY(!store.contains(QStringLiteral("cursive/lastConfig")));
}

SCRIVEL_APP_TEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
