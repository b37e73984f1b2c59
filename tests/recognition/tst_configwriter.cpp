/*
 * Checks ConfigWriter, which saves a trained language as a configuration document, against
 * loadConfigs reading it back and the language menu listing it. init and cleanup pass the
 * temporary directory to the fixture helpers useFolders and removeFolders, and cleanup also fails
 * if a ":/data/xml" resource tree is left mounted. The cases cover a round trip compared field by
 * field with the base language, the document header, write failures, a write cut short by a file
 * size limit, and the trained language appearing in the menu beside its base.
 */
#include "configfixtures.h"
#include "lang/localeprefs.h"
#include "recognition/configreader.h"
#include "recognition/configrepository.h"
#include "recognition/configwriter.h"
#include "recognition/recognizerconfig.h"
#include "tests/shippedlanguages.h"
#include "tests/testidentity.h"

#include <QActionGroup>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <csignal>
#include <sys/resource.h>

using namespace configfixtures;

namespace {

// Suffix given to ConfigWriter as the user name. The written document is
// "<locale>-Customized.xml", and the language reads back under the name "_-Customized".
const QString user = QStringLiteral("-Customized");

LanguageEntry entry(const QString &locale, const QString &name)
{
    LanguageEntry e;
    e.setLocale(QLocale(locale));
    e.setName(name);
    e.setLexicons({QStringLiteral("personal.lex")});
    return e;
}

// Everything of a configuration but its resources and the names of its language.
QStringList settings(const Config *c)
{
    const RecognizerConfig &r = c->recognizerConfig;
    // The flags and the four numeric parameters go into one string, so a mismatch shows all of
    // them together.
    return {c->text(),
            QString::number(c->mode),
            QString::number(c->canChangeBoxSize),
            QString::number(c->noWordSpacing),
            QString::number(c->defaultBoxSize),
            QStringLiteral("%1 %2 %3 %4 %5 %6")
                .arg(r.speedQualityCompromise)
                .arg(r.parameter1)
                .arg(r.parameter2)
                .arg(r.parameter3)
                .arg(r.parameter4)
                .arg(r.flags),
            QString::fromLatin1(r.languageCode),
            QString::number(r.userTrainingFile),
            r.decimalSeparator,
            r.lexicons.join(QLatin1Char(',')),
            r.resourceName,
            r.trainingData};
}

// Loads one mode with no remembered label, so the first configuration is checked, and returns the
// configurations in group order.
QList<Config *> loaded(const LanguageEntry &language, InputMode mode, QActionGroup *group)
{
    QXmlStreamReader reader;
    loadConfigs(reader, language, mode, QString(), group);
    QList<Config *> list;
    const QList<QAction *> actions = group->actions();
    for (QAction *action : actions)
        list.append(qobject_cast<Config *>(action));
    return list;
}

} // namespace

class TestConfigWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void documentHeader();
    void failures_data();
    void failures();
    void shortWriteKeepsTheOldDocument();
    void customisedLanguageIsListed();

private:
    QTemporaryDir m_folders;
};

void TestConfigWriter::initTestCase()
{
    useTestIdentity();
    QVERIFY(m_folders.isValid());
}

void TestConfigWriter::init() { useFolders(m_folders); }

void TestConfigWriter::cleanup()
{
    // Fails if saving or loading left the ":/data/xml" resource tree registered.
    QVERIFY(!QDir(QStringLiteral(":/data/xml")).exists());
    removeFolders(m_folders);
}

void TestConfigWriter::roundTrip_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("translated"); // whether labels were shown in capitals when written
    QTest::newRow("en_US") << "en_US" << "en_US" << false;
    QTest::newRow("ja_JP") << "ja_JP" << "ja_JP" << false;
    // The trained language's locale differs from its base, so the expected configuration comes
    // from en_US.
    QTest::newRow("fil_PH trained from en_US") << "fil_PH" << "en_US" << false;
    QTest::newRow("ja_JP, written in another interface language") << "ja_JP" << "ja_JP" << true;
}

// The trained language reads back, in boxes and joined up, as its base language's
// configuration with the trained resource ahead of the base's own resources (the trained one
// holds only the user's characters), whatever interface language it was written in.
void TestConfigWriter::roundTrip()
{
    QFETCH(QString, locale);
    QFETCH(QString, base);
    QFETCH(bool, translated);
    // For example "fil_PH-Customized-ak-iso.res"; ConfigWriter records only this name, and the
    // read-back path is expected in the training folder.
    const QString resource = locale + user + QStringLiteral("-ak-iso.res");
    QActionGroup written(nullptr);
    ConfigWriter writer(resource, locale, user, base);
    ConfigTranslator translator;
    // The translator is active only while saving, so the document written must not depend on the
    // interface language that was shown.
    if (translated)
        QCoreApplication::installTranslator(&translator);
    const bool saved = writer.saveConfigs(&written);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(saved);
    // Saving adds no actions to the group it is given.
    QVERIFY(written.actions().isEmpty());
    QVERIFY(QFile::exists(trainingFolder() + "/" + locale + user + ".xml"));

    for (const InputMode mode : {IsolatedMode, CursiveMode}) {
        QActionGroup baseGroup(nullptr);
        const QList<Config *> expected = loaded(entry(locale, base), mode, &baseGroup);
        QActionGroup trainedGroup(nullptr);
        // The entry is named "_" + user on the same locale, which is how the written document is
        // found.
        const QList<Config *> trained = loaded(entry(locale, "_" + user), mode, &trainedGroup);
        QCOMPARE(trained.size(), 1);
        QCOMPARE(expected.size(), 1);
        QCOMPARE(settings(trained.first()), settings(expected.first()));
        const RecognizerConfig &r = trained.first()->recognizerConfig;
        QVERIFY(!expected.first()->recognizerConfig.resources.isEmpty());
        // The trained resource is expected first and the base's resources after it, in the base's
        // order.
        QCOMPARE(r.resources, QStringList(trainingFolder() + "/" + resource)
                                  + expected.first()->recognizerConfig.resources);
        QCOMPARE(r.languageName, "_" + user);
        QCOMPARE(r.resourcesBaseName, base);
        QVERIFY(trained.first()->isChecked());
    }
}

void TestConfigWriter::documentHeader()
{
    QActionGroup written(nullptr);
    // User "Ann" on en_US gives the document of the label "_Ann en_US".
    QVERIFY(ConfigWriter("trained.res", "en_US", "Ann", "en_US").saveConfigs(&written));
    QFile file(userConfigFile("_Ann en_US"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QByteArray contents = file.readAll();
    QVERIFY(contents.contains("<!DOCTYPE zkInkoraScrivelConfig>"));
    // readAll left the file at its end, so it is rewound before the header is read through the
    // reader.
    QVERIFY(file.seek(0));
    QXmlStreamReader reader;
    QString version, lang, baseName;
    QVERIFY(readConfigHeader(reader, &file, &version, &lang, &baseName));
    QCOMPARE(QStringList({version, lang, baseName}), QStringList({"0.4", "en_US", "en_US"}));
    // Labels are stored with the "_tr_" prefix, which loading matches in any interface language.
    QVERIFY(contents.contains("<config label=\"_tr_Isolated\" type=\"isolated\">"));
}

void TestConfigWriter::failures_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("obstacle"); // made in place of the document
    QTest::addColumn<QString>("warning");
    QTest::newRow("cannot be written") << "en_US"
                                       << "folder"
                                       << "Configuration document .* cannot be written";
    QTest::newRow("no training folder") << "en_US"
                                        << "no folder"
                                        << "Configuration document .* cannot be written";
    QTest::newRow("base not installed") << "zz_ZZ"
                                        << ""
                                        << "Language zz_ZZ has no isolated configurations";
}

void TestConfigWriter::failures()
{
    QFETCH(QString, base);
    QFETCH(QString, obstacle);
    QFETCH(QString, warning);
    const QString path = userConfigFile("_Ann en_US");
    if (obstacle == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (obstacle == QLatin1String("no folder"))
        QVERIFY(QDir(trainingFolder()).removeRecursively());
    QActionGroup group(nullptr);
    // The missing base package also prints its own warning before the writer's.
    if (base.startsWith(QLatin1String("zz")))
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("Language package .* cannot be opened"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QVERIFY(!ConfigWriter("trained.res", "en_US", "Ann", base).saveConfigs(&group));
    // No file may exist at the path afterwards; in the "folder" row the directory there is not a
    // file.
    QVERIFY(!QFileInfo(path).isFile());
}

// A write that the file system cuts short (the process may not grow a file past 128 bytes)
// reports the failure and leaves the earlier document whole.
void TestConfigWriter::shortWriteKeepsTheOldDocument()
{
    QActionGroup group(nullptr);
    QVERIFY(ConfigWriter("old.res", "en_US", "Ann", "en_US").saveConfigs(&group));
    QFile file(userConfigFile("_Ann en_US"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    // The first document must be larger than the limit set below, or the second write would not be
    // cut short.
    QVERIFY(old.size() > 128);

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // When a file grows past RLIMIT_FSIZE, the default action for SIGXFSZ ends the process;
    // ignoring the signal makes the write fail instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised back to the saved value.
    small.rlim_cur = 128;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("Configuration document .* cannot be written"));
    const bool written = ConfigWriter("new.res", "en_US", "Ann", "en_US").saveConfigs(&group);
    // The limit and the signal handler are restored before any check, so a failing check cannot
    // leave them in place for the rest of the run.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The earlier document must read back byte for byte.
    QCOMPARE(file.readAll(), old);
}

void TestConfigWriter::customisedLanguageIsListed()
{
    QActionGroup written(nullptr);
    QVERIFY(
        ConfigWriter("en_US-Customized-ak-iso.res", "en_US", user, "en_US").saveConfigs(&written));
    QActionGroup menu(nullptr);
    // The stored active language is the trained one, and it is also among the working languages.
    buildLanguageMenu({"en_US-Customized", "en_US ja_JP en_US-Customized ", ""}, &menu, false);
    // Beside the language it was made from.
    QStringList listed = shippedLanguageTexts(), listedData = shippedLanguageData();
    // The trained language is expected straight after "en_US en_US".
    const qsizetype english = listedData.indexOf("en_US en_US") + 1;
    listed.insert(english, "English (United States) -Customized");
    listedData.insert(english, "_-Customized en_US");
    QCOMPARE(texts(menu), listed);
    QCOMPARE(data(menu), listedData);
    QCOMPARE(checkedData(menu), QStringLiteral("_-Customized en_US"));
    QVERIFY(findCustomizedLanguage(&menu, "_-Customized en_US"));
    updateLanguageActionTexts(&menu);
    QStringList names = shippedLanguageNames();
    // english - 1 is the index of en_US itself; renaming also shortens its text.
    names[english - 1] = "English (US)";
    // The expected text of the trained language ends with a blank.
    names.insert(english, "English (US) Customized ");
    QCOMPARE(texts(menu), names);
}

QTEST_MAIN(TestConfigWriter)
#include "tst_configwriter.moc"
