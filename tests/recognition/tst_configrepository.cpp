/*
 * Checks that loadConfigs turns the shipped language data, and a user's customised configuration
 * document, into Config actions in a QActionGroup. Before each case, init points the desktop's
 * user and common application-data folders into one temporary directory; after each case, cleanup
 * deletes the user folder and fails if the configuration data is still mounted. The data-driven
 * cases compare each loaded configuration's label, resources, flags and box-size settings with the
 * expected values, then register the language package to check that every resource it names exists
 * there. Other cases cover splitting menu labels, choosing the checked configuration from a
 * remembered label, an unknown language, and broken customised documents.
 */
#include "configfixtures.h"
#include "platform/desktop.h"
#include "platform/winapi.h"
#include "recognition/configrepository.h"
#include "recognition/recognizerconfig.h"
#include "resources/resourcepaths.h"
#include "windows/winutils.h"
#include "tests/testidentity.h"

#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QResource>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace configfixtures;

namespace {

// Resource prefix of the shipped language data; expected resource lists are built by appending
// package-relative names to it, and resourcesArePackaged can only find them while the package is
// registered.
const QString languages = QStringLiteral(":/data/languages/");

// The locale and the name are set separately, so a customised name such as "_-Customized" can sit
// on a real locale; the name chooses the package or document, as unknownLanguageLoadsNothing shows
// with en_US and "xx_XX". Every entry carries the same single lexicon, and the lexicons column
// checks which configurations keep it.
LanguageEntry entry(const QString &locale, const QString &name)
{
    LanguageEntry e;
    e.setLocale(QLocale(locale));
    e.setName(name);
    e.setLexicons({QStringLiteral("personal.lex")});
    return e;
}

// An action that is not a Config becomes a null entry rather than being skipped, so index i still
// matches the group's actions and texts(group).
QList<Config *> configs(const QActionGroup &group)
{
    QList<Config *> list;
    const QList<QAction *> actions = group.actions();
    for (QAction *action : actions)
        list.append(qobject_cast<Config *>(action));
    return list;
}

QString checkedText(const QActionGroup &group)
{
    // Gives an empty string when nothing is checked, which is what an empty group is compared
    // against.
    return group.checkedAction() ? group.checkedAction()->text() : QString();
}

// Whether every engine resource that the configuration names is in its language package.
bool resourcesArePackaged(const RecognizerConfig &config, QString *missing)
{
    // For languageName "en_US" this gives "<resources folder>/1en_US.rcc".
    const QString package = QStringLiteral("%1/1%2.rcc")
                                .arg(applicationPath(ResourcesFolder), config.languageName);
    // Registering under the package root makes the package's files visible at the resource paths
    // the configuration holds. On failure the package path replaces whatever missing held, and
    // there is nothing to unregister.
    if (!QResource::registerResource(package, resourcepaths::packageRoot())) {
        *missing = package;
        return false;
    }
    // Training data is checked as well, but only when set; the Trainer configuration is the only
    // one that has it.
    QStringList files = config.resources;
    if (!config.trainingData.isEmpty())
        files.append(config.trainingData);
    for (const QString &file : files) {
        // Each absent file is appended with a trailing blank, so one failure message lists all of
        // them instead of stopping at the first.
        if (!QFile::exists(file))
            missing->append(file + QLatin1Char(' '));
    }
    // Unregistered before returning, so the next configuration and the next case start with no
    // package mounted.
    QResource::unregisterResource(package, resourcepaths::packageRoot());
    // Success is judged by nothing having been appended, so the caller must pass an empty string.
    return missing->isEmpty();
}

// cleanup requires this to be false after every case, so a case that leaves the configuration data
// mounted fails there rather than affecting later cases.
bool configPackageIsRegistered()
{
    return QDir(resourcepaths::configs()).exists();
}

} // namespace

class TestConfigRepository : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void labelParts_data();
    void labelParts();
    void loadConfigs_data();
    void loadConfigs();
    void loadConfigsChecksTheLabel_data();
    void loadConfigsChecksTheLabel();
    void unknownLanguageLoadsNothing();
    void customisedLanguage_data();
    void customisedLanguage();
    void brokenCustomisedDocument_data();
    void brokenCustomisedDocument();

private:
    // Holds the "user" and "common" known folders for the whole run. QTemporaryDir deletes it when
    // the test object is destroyed.
    QTemporaryDir m_folders;
};

void TestConfigRepository::initTestCase()
{
    useTestIdentity();
    // Every case builds paths below this directory, so the run stops here if it could not be
    // created.
    QVERIFY(m_folders.isValid());
}

void TestConfigRepository::init()
{
    // The reset drops folders set by an earlier case before the two known folders are pointed
    // inside m_folders. filePath only builds the path and creates no directory.
    Desktop::instance()->reset();
    Desktop::instance()->setKnownFolder(CSIDL_APPDATA, m_folders.filePath(QStringLiteral("user")));
    Desktop::instance()->setKnownFolder(CSIDL_COMMON_APPDATA,
                                        m_folders.filePath(QStringLiteral("common")));
}

void TestConfigRepository::cleanup()
{
    // Checked before the files are deleted. Only the user folder is removed, so anything written
    // to the common folder remains for later cases.
    QVERIFY(!configPackageIsRegistered());
    QDir(m_folders.filePath(QStringLiteral("user"))).removeRecursively();
}

void TestConfigRepository::labelParts_data()
{
    // A label is split at its last blank: the part before it is the head and the part after it is
    // the tail. With no blank, both parts are the whole text. A customised label is one starting
    // with an underscore.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<bool>("customised");
    QTest::newRow("installed") << "en_US en_US" << "en_US" << "en_US" << false;
    QTest::newRow("customised") << "_-Customized fil_PH" << "_-Customized" << "fil_PH" << true;
    // The split is at the last blank, so a name that contains a blank stays whole: "_Ann Lee
    // ja_JP" gives "_Ann Lee" and "ja_JP".
    QTest::newRow("two blanks") << "_Ann Lee ja_JP" << "_Ann Lee" << "ja_JP" << true;
    QTest::newRow("no blank") << "en_US" << "en_US" << "en_US" << false;
    QTest::newRow("new line") << "_a\nb en_US" << "_a\nb" << "en_US" << true;
    // The last blank is the final character, so the tail is empty.
    QTest::newRow("trailing blank") << "en_US " << "en_US" << "" << false;
    QTest::newRow("empty") << "" << "" << "" << false;
}

void TestConfigRepository::labelParts()
{
    QFETCH(QString, text);
    QTEST(labelHead(text), "head");
    QTEST(labelTail(text), "tail");
    QTEST(hasUnderscorePrefix(text), "customised");
}

void TestConfigRepository::loadConfigs_data()
{
    // The calculator resources live in a shared folder and are expected unchanged for both en_US
    // and ja_JP.
    const QStringList calculator({languages + "shared/Calculator-ak-hpr.res",
                                  languages + "shared/Calculator-sk-im_calc.res"});
    const QStringList enCursive({languages + "en_US/en_US-ak-cur.res",
                                 languages + "en_US/en_US-lk-text.res"});
    const QStringList enIso({languages + "en_US/en_US-ak-iso.res"});
    const QStringList jaCursive({languages + "ja_JP/ja_JP-ak-cur.res",
                                 languages + "ja_JP/ja_JP-lk-common.res"});
    const QStringList jaIso({languages + "ja_JP/ja_JP-ak-iso.res",
                             languages + "ja_JP/ja_JP-lk-common.res"});
    const QStringList zhCursive({languages + "zh_CN/zh_CN-ak-cur.res",
                                 languages + "zh_CN/zh_CN-lk-common.res"});
    const QStringList zhIso({languages + "zh_CN/zh_CN-ak-iso.res",
                             languages + "zh_CN/zh_CN-lk-common.res"});
    const quint32 ltr = RecognizerConfig::LeftToRight;
    // Japanese and Chinese configurations carry both flags; their Calculator carries only
    // LeftToRight.
    const quint32 cjk = RecognizerConfig::CjkWords | ltr;
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<QStringList>>("resources");
    QTest::addColumn<QList<quint32>>("flags");
    QTest::addColumn<QList<bool>>("lexicons");
    QTest::addColumn<QList<bool>>("canChangeBoxSize");
    // Each list column holds one value per loaded configuration, in group order, and must have as
    // many entries as labels. mode is both the requested InputMode and the mode every loaded
    // Config must report.
    QTest::newRow("en_US cursive") << "en_US" << int(CursiveMode) << QStringList({"Cursive"})
                                   << QList<QStringList>({enCursive}) << QList<quint32>({ltr})
                                   << QList<bool>({true}) << QList<bool>({false});
    QTest::newRow("en_US isolated") << "en_US" << int(IsolatedMode) << QStringList({"Isolated"})
                                    << QList<QStringList>({enIso}) << QList<quint32>({ltr})
                                    << QList<bool>({false}) << QList<bool>({true});
    QTest::newRow("en_US trainer") << "en_US" << int(IsoTrainerMode) << QStringList({"Trainer"})
                                   << QList<QStringList>({enIso}) << QList<quint32>({ltr})
                                   << QList<bool>({false}) << QList<bool>({false});
    QTest::newRow("en_US calculator")
        << "en_US" << int(CalculatorMode) << QStringList({"Calculator"})
        << QList<QStringList>({calculator}) << QList<quint32>({ltr}) << QList<bool>({false})
        << QList<bool>({false});
    QTest::newRow("en_US keyboard")
        << "en_US" << int(KeyboardMode) << QStringList({"Keyboard"})
        << QList<QStringList>({{languages + "en_US/keyboard.xml"}}) << QList<quint32>({ltr})
        << QList<bool>({false}) << QList<bool>({false});
    // UnknownMode asks for every configuration the language has, in the order given by labels.
    QTest::newRow("en_US every mode")
        << "en_US" << int(UnknownMode)
        << QStringList({"Cursive", "Isolated", "Trainer", "Calculator", "Keyboard"})
        << QList<QStringList>({enCursive, enIso, enIso, {}, {languages + "en_US/keyboard.xml"}})
        << QList<quint32>({ltr, ltr, ltr, ltr, ltr})
        << QList<bool>({true, false, false, false, false})
        << QList<bool>({false, true, false, false, false});
    QTest::newRow("ja_JP cursive") << "ja_JP" << int(CursiveMode) << QStringList({"Cursive"})
                                   << QList<QStringList>({jaCursive}) << QList<quint32>({cjk})
                                   << QList<bool>({true}) << QList<bool>({false});
    QTest::newRow("ja_JP isolated") << "ja_JP" << int(IsolatedMode) << QStringList({"Isolated"})
                                    << QList<QStringList>({jaIso}) << QList<quint32>({cjk})
                                    << QList<bool>({false}) << QList<bool>({true});
    // Unlike ja_JP isolated, the Trainer configuration expects no lexicon resource, only the
    // isolated one.
    QTest::newRow("ja_JP trainer")
        << "ja_JP" << int(IsoTrainerMode) << QStringList({"Trainer"})
        << QList<QStringList>({{languages + "ja_JP/ja_JP-ak-iso.res"}}) << QList<quint32>({cjk})
        << QList<bool>({false}) << QList<bool>({false});
    // Japanese has no keyboard configuration, so nothing loads: every list is empty, the checking
    // loop never runs, and no action may be checked.
    QTest::newRow("ja_JP keyboard") << "ja_JP" << int(KeyboardMode) << QStringList()
                                    << QList<QStringList>() << QList<quint32>() << QList<bool>()
                                    << QList<bool>();
    QTest::newRow("ja_JP calculator")
        << "ja_JP" << int(CalculatorMode) << QStringList({"Calculator"})
        << QList<QStringList>({calculator}) << QList<quint32>({ltr}) << QList<bool>({false})
        << QList<bool>({false});
    // Chinese lists four configurations because it has no Keyboard.
    QTest::newRow("zh_CN every mode")
        << "zh_CN" << int(UnknownMode)
        << QStringList({"Cursive", "Isolated", "Trainer", "Calculator"})
        << QList<QStringList>({zhCursive, zhIso, {languages + "zh_CN/zh_CN-ak-iso.res"}, {}})
        << QList<quint32>({cjk, cjk, cjk, ltr}) << QList<bool>({true, false, false, false})
        << QList<bool>({false, true, false, false});
}

void TestConfigRepository::loadConfigs()
{
    QFETCH(QString, locale);
    QFETCH(int, mode);
    QFETCH(QList<QStringList>, resources);
    QFETCH(QList<quint32>, flags);
    QFETCH(QList<bool>, lexicons);
    QFETCH(QList<bool>, canChangeBoxSize);
    QActionGroup group(nullptr);
    // A fresh reader for each load. The empty label remembers no configuration, so the first
    // loaded one is expected to be checked.
    QXmlStreamReader reader;
    ::loadConfigs(reader, entry(locale, locale), InputMode(mode), QString(), &group);
    QTEST(texts(group), "labels");
    const QList<Config *> list = configs(group);
    // Configuration i is compared with entry i of every list column.
    for (int i = 0; i < list.size(); ++i) {
        const Config *c = list.at(i);
        const RecognizerConfig &r = c->recognizerConfig;
        QCOMPARE(int(c->mode), mode);
        QCOMPARE(r.resources, resources.at(i));
        QCOMPARE(r.flags, flags.at(i));
        // Only configurations marked in the lexicons column may keep the entry's lexicon; the
        // others must have none.
        QCOMPARE(r.lexicons.isEmpty(), !lexicons.at(i));
        QCOMPARE(c->canChangeBoxSize, canChangeBoxSize.at(i));
        // The default box size is expected to be 2 for every shipped configuration.
        QCOMPARE(c->defaultBoxSize, 2);
        QCOMPARE(c->language.name(), locale);
        // A configuration has training data exactly when it is the Trainer.
        QCOMPARE(r.trainingData.isEmpty(), c->text() != QLatin1String("Trainer"));
        if (c->text() == QLatin1String("Calculator"))
            QCOMPARE(r.decimalSeparator, QStringLiteral("."));
        // Must start empty, because resourcesArePackaged reports success by its staying empty.
        QString missing;
        QVERIFY2(resourcesArePackaged(r, &missing), qPrintable(missing));
    }
    // With no remembered label, the first configuration is the one checked; an empty group has
    // nothing checked.
    QCOMPARE(checkedText(group), list.isEmpty() ? QString() : list.first()->text());
}

void TestConfigRepository::loadConfigsChecksTheLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("translated"); // whether the interface shows labels in capitals
    QTest::addColumn<QString>("checked");
    // A label with the "_tr_" prefix, or the bare English text, selects the Trainer whatever the
    // interface language; the upper-case shown text is only matched while the translator is
    // installed.
    QTest::newRow("label") << "_tr_Trainer" << false << "Trainer";
    QTest::newRow("label, translated interface") << "_tr_Trainer" << true << "TRAINER";
    QTest::newRow("English text") << "Trainer" << false << "Trainer";
    QTest::newRow("English text, translated interface") << "Trainer" << true << "TRAINER";
    QTest::newRow("shown text") << "TRAINER" << true << "TRAINER";
    // An empty, unknown or unrelated label falls back to the first configuration, Cursive, shown
    // in capitals when translated.
    QTest::newRow("no label") << "" << false << "Cursive";
    QTest::newRow("unknown label") << "Boxes" << false << "Cursive";
    QTest::newRow("default") << "free" << true << "CURSIVE";
}

// The label a pad remembers names its configuration in any interface language; what older
// settings stored, the shown text, still names it in English or in the same language.
void TestConfigRepository::loadConfigsChecksTheLabel()
{
    QFETCH(QString, label);
    QFETCH(bool, translated);
    // Installed only around loadConfigs and removed before the comparison. Removing a translator
    // that was never installed has no effect, so the removal needs no condition.
    ConfigTranslator translator;
    if (translated)
        QCoreApplication::installTranslator(&translator);
    QActionGroup group(nullptr);
    QXmlStreamReader reader;
    ::loadConfigs(reader, entry("en_US", "en_US"), UnknownMode, label, &group);
    QCoreApplication::removeTranslator(&translator);
    QTEST(checkedText(group), "checked");
    // The checked configuration must also be visible, not merely checked.
    QVERIFY(group.checkedAction()->isVisible());
}

void TestConfigRepository::unknownLanguageLoadsNothing()
{
    QActionGroup group(nullptr);
    QXmlStreamReader reader;
    // The entry's name, not its locale, chooses the package: "xx_XX" gives ".../0xx_XX.rcc". The
    // warning is declared before the call so it is matched instead of being reported as unexpected
    // output.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("Language package .*/0xx_XX.rcc cannot be opened"));
    ::loadConfigs(reader, entry("en_US", "xx_XX"), CursiveMode, QString(), &group);
    QVERIFY(group.actions().isEmpty());
}

void TestConfigRepository::customisedLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("resources");
    // Entries starting with "/" are relative to the training folder and the others to the shipped
    // languages. The trained resource comes first, followed by the base language's own resources.
    QTest::newRow("en_US") << "en_US" << "en_US"
                           << QStringList({"/en_US-Customized-ak-iso.res", "en_US/en_US-ak-iso.res"});
    QTest::newRow("ja_JP, with the base lexicon")
        << "ja_JP" << "ja_JP"
        << QStringList({"/ja_JP-Customized-ak-iso.res", "ja_JP/ja_JP-ak-iso.res",
                        "ja_JP/ja_JP-lk-common.res"});
    // The trained language's locale need not match its base: fil_PH takes en_US's isolated
    // resources and keeps its own trained file.
    QTest::newRow("trained from another language")
        << "fil_PH" << "en_US"
        << QStringList({"/fil_PH-Customized-ak-iso.res", "en_US/en_US-ak-iso.res"});
}

// The trained document names the built-in configuration by its shown text; the built-in
// element must add its resources to it, after the trained one, rather than a second
// configuration.
void TestConfigRepository::customisedLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, base);
    QFETCH(QStringList, resources);
    // Written where a language named "_-Customized" on this locale is read from, for example
    // "fil_PH-Customized.xml". Its one configuration uses the built-in label "Isolated" so that it
    // merges with the built-in one.
    writeFile(trainingFolder() + "/" + locale + "-Customized.xml",
              customisedDocument(locale.toUtf8(), base.toUtf8(),
                                 "<config label=\"Isolated\" type=\"isolated\"><resource>"
                                     + locale.toUtf8()
                                     + "-Customized-ak-iso.res</resource></config>\n"));
    QActionGroup group(nullptr);
    QXmlStreamReader reader;
    ::loadConfigs(reader, entry(locale, "_-Customized"), IsolatedMode, QString(), &group);
    QCOMPARE(texts(group), QStringList({"Isolated"}));
    const Config *c = configs(group).at(0);
    QStringList expected;
    for (const QString &r : resources)
        expected.append(r.startsWith('/') ? trainingFolder() + r : languages + r);
    QCOMPARE(c->recognizerConfig.resources, expected);
    // The base language shipped the resources, while languageName keeps the customised name.
    QCOMPARE(c->recognizerConfig.resourcesBaseName, base);
    QCOMPARE(c->recognizerConfig.languageName, QStringLiteral("_-Customized"));
    QVERIFY(c->isChecked());
}

void TestConfigRepository::brokenCustomisedDocument_data()
{
    // Without a document, no file is written at all, which gives the "missing" row.
    QTest::addColumn<QByteArray>("document"); // null: none
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("checked");
    const QByteArray isolated("<config label=\"Mine\" type=\"isolated\"><resource>mine.res"
                              "</resource></config>\n");
    // Without a document nothing is loaded, not even the built-in configurations.
    QTest::newRow("missing") << QByteArray() << "Configuration document .* cannot be opened"
                             << QStringList() << false;
    // A base language without a package still keeps the document's own configuration, and that
    // configuration is checked.
    QTest::newRow("base package missing")
        << customisedDocument("en_US", "zz_ZZ", isolated)
        << "Language package .*/0zz_ZZ.rcc cannot be opened" << QStringList({"Mine"}) << true;
    // A base name containing a path is rejected; the document's configuration is still listed but
    // is left unchecked.
    QTest::newRow("base name is a path")
        << customisedDocument("en_US", "/../0en_US", isolated)
        << "Configuration document .* names no language: /../0en_US"
        << QStringList({"Mine"}) << false;
    // Cut at 230 bytes inside the second configuration. The parse error names a line, the
    // configuration read before it is kept, and the base language still adds its built-in
    // Isolated.
    QTest::newRow("truncated")
        << customisedDocument("en_US", "en_US", isolated + isolated).left(230)
        << "Configuration document .*en_US-Customized.xml, line \\d+: .+"
        << QStringList({"Mine", "Isolated"}) << true;
    // replace changes every "0.4" in the document, so the version no longer matches and the whole
    // document is rejected.
    QTest::newRow("wrong version")
        << customisedDocument("en_US", "en_US", isolated).replace("0.4", "0.5")
        << "Configuration document .*: The file is not an Scrivel Config version 0.4 file."
        << QStringList() << false;
}

void TestConfigRepository::brokenCustomisedDocument()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, warning);
    QFETCH(bool, checked);
    if (!document.isNull())
        writeFile(trainingFolder() + "/en_US-Customized.xml", document);
    QActionGroup group(nullptr);
    QXmlStreamReader reader;
    // Each row expects exactly the warning in its pattern.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    ::loadConfigs(reader, entry("en_US", "_-Customized"), IsolatedMode, QString(), &group);
    QTEST(texts(group), "labels");
    // Compared as a bool because some rows expect no checked action at all.
    QCOMPARE(group.checkedAction() != nullptr, checked);
}

// Q_OBJECT is declared in this .cpp file, so its moc output must be included after QTEST_MAIN.
QTEST_MAIN(TestConfigRepository)
#include "tst_configrepository.moc"
