/*
 * Checks how the language menu is built from the installed language packages and the trained
 * documents in the training folder, and how its action texts are worded. Each test builds a
 * QActionGroup through buildMenu and then reads it back through the fixture helpers texts, data,
 * visibleData and checkedData. init points the fixtures at the temporary folder and sets a French
 * interface before each test. cleanup restores the default locale and removes the folders, so no
 * test sees another's trained documents or locale.
 */
#include "configfixtures.h"
#include "lang/localeprefs.h"
#include "recognition/configrepository.h"
#include "recognition/recognizerconfig.h"
#include "tests/testidentity.h"

#include <QActionGroup>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

using namespace configfixtures;

// The language menu of a made-up installation beside this test: "0aPt.rcc" (pt_BR and
// pt_PT), "0ar.rcc" (a bare "ar"), "0broken.rcc" (not a package), "0en_GB.rcc",
// "0en_US.rcc" and "0fil_PH.rcc".
namespace {

// Every installed language, each followed by a space, the last one included; the lists in the rows
// below keep the same shape.
const QString everyLanguage = QStringLiteral("pt_BR pt_PT ar en_GB en_US fil_PH ");

// Turns a UTF-8 literal into a QString, so the Arabic replies below keep their characters.
QString u(const char *text) { return QString::fromUtf8(text); }

// A small isolated configuration with one resource, given to customisedDocument as the body of
// most trained documents.
QByteArray isolated()
{
    return "<config label=\"Isolated\" type=\"isolated\"><resource>t.res</resource></config>\n";
}

// Arabic names of the language and the customised mark, as an Arabic interface shows them.
class ArabicTranslator final : public QTranslator
{
public:
    // Answers only the two pairs of context and source text the Arabic row needs. Any other pair
    // gets a null string, which the translation machinery treats as no translation, so every other
    // text stays in English.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "Languages") == 0 && qstrcmp(sourceText, "English") == 0)
            return u("الإنجليزية");
        if (qstrcmp(context, "ConfigRepository") == 0 && qstrcmp(sourceText, "Customized") == 0)
            return u("مخصص");
        return QString();
    }
    // The translator loads no file, so it reports itself as not empty.
    bool isEmpty() const override { return false; }
};

// Where the character at a logical position stands on the one line of a laid-out text.
double visualX(const QTextLayout &layout, int position)
{
    // Only the first line of the layout is read, so callers must lay the whole text out on one
    // line; a length of 1 asks for the glyphs of the single character at position.
    const QList<QGlyphRun> runs = layout.lineAt(0).glyphRuns(position, 1);
    // A position that yields no glyph run gives -1.
    return runs.isEmpty() ? -1.0 : runs.first().boundingRect().center().x();
}

} // namespace

class TestLanguagePackages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sortedWhateverThePackageOrder();
    void workingLanguages_data();
    void workingLanguages();
    void checkUnlisted();
    void defaultLanguage_data();
    void defaultLanguage();
    void customisedLanguages();
    void actionTexts();
    void actionTextsReadInEitherDirection_data();
    void actionTextsReadInEitherDirection();
    void findCustomizedLanguage_data();
    void findCustomizedLanguage();

private:
    // checkUnlisted is passed through to buildLanguageMenu; only the checkUnlisted test sets it.
    void buildMenu(const LocalePrefs &prefs, QActionGroup *group, bool checkUnlisted = false);

    // The folder lives for the whole test case; its contents are removed after each test by
    // cleanup.
    QTemporaryDir m_folders;
};

void TestLanguagePackages::initTestCase()
{
    useTestIdentity();
    QVERIFY(m_folders.isValid());
    // Stops early when the made-up installation is not beside the test binary, so later
    // comparisons do not fail for that reason.
    QVERIFY(QFile::exists(applicationPath(ResourcesFolder) + "/0fil_PH.rcc"));
}

void TestLanguagePackages::init()
{
    useFolders(m_folders);
    // fr_FR matches no installed package, so rows that keep it fall through to other rules.
    setUiLanguage(QStringLiteral("fr_FR"));
}

void TestLanguagePackages::cleanup()
{
    // A test must leave nothing mounted at :/data/lang_menu once it ends.
    QVERIFY(!QDir(QStringLiteral(":/data/lang_menu")).exists());
    // Undoes the default locale that defaultLanguage sets for each row, which would otherwise
    // carry into later tests.
    QLocale::setDefault(QLocale::c());
    removeFolders(m_folders);
}

// The broken package is reported and left out each time the menu is built.
void TestLanguagePackages::buildMenu(const LocalePrefs &prefs, QActionGroup *group,
                                     bool checkUnlisted)
{
    // The expectation must be registered before the call that warns. A matching warning that never
    // arrives also fails the test, so every build of the menu must meet the broken package.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("Language package .*/0broken.rcc cannot be opened"));
    buildLanguageMenu(prefs, group, checkUnlisted);
}

void TestLanguagePackages::sortedWhateverThePackageOrder()
{
    QActionGroup group(nullptr);
    // The braces give the current language, the working list and, as the third field, the detected
    // list, which is empty here.
    buildMenu({"en_GB", everyLanguage, ""}, &group);
    // Sorted by shown name, not by package file. 0aPt.rcc comes first on disk, yet its two
    // languages come last because Portuguese sorts after the others.
    QCOMPARE(texts(group), QStringList({"Arabic (Egypt)", "English (United Kingdom)",
                                        "English (United States)", "Filipino (Philippines)",
                                        "Portuguese (Brazil)", "Portuguese (Portugal)"}));
    // Each data item is a first part and then the locale. The two Portuguese entries share the
    // first part aPt of their common package, and the others repeat their locale.
    QCOMPARE(data(group), QStringList({"ar ar", "en_GB en_GB", "en_US en_US", "fil_PH fil_PH",
                                       "aPt pt_BR", "aPt pt_PT"}));
    // The current language from the preferences is the checked entry.
    QCOMPARE(checkedData(group), QStringLiteral("en_GB en_GB"));
}

void TestLanguagePackages::workingLanguages_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("ui");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("checked");
    // The current language is among the working ones, so only working languages are visible and it
    // stays checked.
    QTest::newRow("listed current")
        << "pt_PT"
        << "en_US pt_PT "
        << "en_GB" << QStringList({"en_US en_US", "aPt pt_PT"}) << "aPt pt_PT";
    // ar is installed but not working. The interface locale en_GB is checked instead and shown
    // beside the working languages.
    QTest::newRow("unlisted current: the interface locale")
        << "ar"
        << "en_US pt_PT "
        << "en_GB" << QStringList({"en_GB en_GB", "en_US en_US", "aPt pt_PT"}) << "en_GB en_GB";
    // "n_G" is inside "en_GB": listed, but installed nowhere, so the interface locale chooses.
    QTest::newRow("substring of a working language")
        << "n_G"
        << "en_GB "
        << "fil_PH" << QStringList({"en_GB en_GB", "fil_PH fil_PH"}) << "fil_PH fil_PH";
    // With nothing listed, only the language chosen from the interface locale is shown.
    QTest::newRow("no working languages")
        << ""
        << ""
        << "fil_PH" << QStringList({"fil_PH fil_PH"}) << "fil_PH fil_PH";
}

void TestLanguagePackages::workingLanguages()
{
    QFETCH(QString, current);
    QFETCH(QString, working);
    QFETCH(QString, ui);
    // Set before building, since the interface language decides the checked entry whenever the
    // listed current one is not installed.
    setUiLanguage(ui);
    QActionGroup group(nullptr);
    buildMenu({current, working, ""}, &group);
    QTEST(visibleData(group), "visible");
    QTEST(checkedData(group), "checked");
}

// Every language missing from the detected list is shown, found before and after the active
// one; the active one stays checked.
void TestLanguagePackages::checkUnlisted()
{
    QActionGroup group(nullptr);
    // en_US is both working and current, and ar, pt_BR and pt_PT are detected. With checkUnlisted
    // set, only en_GB and fil_PH join en_US.
    buildMenu({"en_US", "en_US ", "en_US ar pt_BR pt_PT "}, &group, true);
    QCOMPARE(visibleData(group), QStringList({"en_GB en_GB", "en_US en_US", "fil_PH fil_PH"}));
    QCOMPARE(checkedData(group), QStringLiteral("en_US en_US"));
}

void TestLanguagePackages::defaultLanguage_data()
{
    QTest::addColumn<QString>("ui");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("checked");
    // An exact installed match for the interface locale wins over the system locale.
    QTest::newRow("fil_PH itself") << "fil_PH"
                                   << "en_US"
                                   << "fil_PH fil_PH";
    QTest::newRow("bare ar") << "ar"
                             << "en_US"
                             << "ar ar";
    // ar_SA has no package, but its language matches the bare ar package.
    QTest::newRow("ar_SA, same language") << "ar_SA"
                                          << "en_US"
                                          << "ar ar";
    // en_AU matches both English packages by language, and the later of them, en_US, is taken.
    QTest::newRow("two of the language: the last") << "en_AU"
                                                   << "pt_PT"
                                                   << "en_US en_US";
    // German has no package, so the system locale decides, and pt_PT is installed exactly.
    QTest::newRow("system locale") << "de_DE"
                                   << "pt_PT"
                                   << "aPt pt_PT";
    // pt_AO is not installed. Its language matches both Portuguese packages and, as with English,
    // the later one, pt_PT, is taken.
    QTest::newRow("system language") << "de_DE"
                                     << "pt_AO"
                                     << "aPt pt_PT";
    QTest::newRow("system fil") << "de_DE"
                                << "fil"
                                << "fil_PH fil_PH";
    // Neither locale matches any package, so en_US is the fallback.
    QTest::newRow("nothing alike: English") << "de_DE"
                                            << "fr_FR"
                                            << "en_US en_US";
}

void TestLanguagePackages::defaultLanguage()
{
    QFETCH(QString, ui);
    QFETCH(QString, system);
    setUiLanguage(ui);
    // cleanup restores QLocale::c() after each row.
    QLocale::setDefault(QLocale(system));
    QActionGroup group(nullptr);
    // No current language is given, so the checked entry comes only from the interface and default
    // locales.
    buildMenu({"", everyLanguage, ""}, &group);
    QTEST(checkedData(group), "checked");
}

// Trained documents are listed by their locale and user name when the language they were
// trained from is installed.
void TestLanguagePackages::customisedLanguages()
{
    const QString folder = trainingFolder() + "/";
    // File names are a locale followed by a user name. This file and the next two are trained from
    // installed languages and are expected in the menu.
    writeFile(folder + "en_US-Customized.xml", customisedDocument("en_US", "en_US", isolated()));
    writeFile(folder + "fil_PHAnn.xml", customisedDocument("fil_PH", "fil_PH", isolated()));
    // The first argument, ar, is the locale the entry is listed under; the second, en_GB, is the
    // installed language it was trained from.
    writeFile(folder + "arBo.xml", customisedDocument("ar", "en_GB", isolated()));
    // Each file from here down is left out of the menu. They are: an empty configuration with a
    // fourth argument of 0.5, sources zz_ZZ and bare en that no package provides, a bare root
    // element, XML cut short, and a name without a locale prefix.
    writeFile(folder + "en_GBNew.xml", customisedDocument("en_GB", "en_GB", "", "0.5"));
    writeFile(folder + "en_GBGone.xml", customisedDocument("en_GB", "zz_ZZ", isolated()));
    writeFile(folder + "en_GBPart.xml", customisedDocument("en_GB", "en", isolated()));
    writeFile(folder + "en_GBRoot.xml", "<config version=\"0.4\" lang=\"en_GB\"/>");
    writeFile(folder + "en_GBCut.xml", "<?xml version=\"1.0\"?><scriv");
    writeFile(folder + "Misnamed.xml", customisedDocument("en_GB", "en_GB", isolated()));
    QActionGroup group(nullptr);
    // fil_PHAnn is current, and the working list names the two trained entries by their file base
    // names.
    buildMenu({"fil_PHAnn", "en_US fil_PHAnn arBo ", ""}, &group);
    QStringList customised;
    // Keeps only the trained entries, whose data starts with an underscore.
    for (const QString &d : data(group)) {
        if (hasUnderscorePrefix(d))
            customised.append(d);
    }
    // Ordered by shown text, Arabic before English before Filipino. Each item is an underscore and
    // the user name, then the locale, so en_US-Customized gives "_-Customized en_US".
    QCOMPARE(customised, QStringList({"_Bo ar", "_-Customized en_US", "_Ann fil_PH"}));
    QVERIFY(texts(group).contains("Filipino (Philippines) Ann"));
    QVERIFY(texts(group).contains("Arabic (Egypt) Bo"));
    QCOMPARE(visibleData(group), QStringList({"_Bo ar", "en_US en_US", "_Ann fil_PH"}));
    QCOMPARE(checkedData(group), QStringLiteral("_Ann fil_PH"));
}

void TestLanguagePackages::actionTexts()
{
    // Trained from ar itself, so the customised entry sorts right after the plain Arabic one.
    writeFile(trainingFolder() + "/arBo.xml", customisedDocument("ar", "ar", isolated()));
    QActionGroup group(nullptr);
    buildMenu({"", everyLanguage, ""}, &group);
    // Rewrites the texts in short form, so region names become codes. The customised entry shows
    // the Customized mark and a trailing space rather than the user name Bo.
    updateLanguageActionTexts(&group);
    QCOMPARE(texts(group),
             QStringList({"Arabic (EG)", "Arabic (EG) Customized ", "English (GB)", "English (US)",
                          "Filipino", "Portuguese (BR)", "Portuguese (PT)"}));
}

void TestLanguagePackages::actionTextsReadInEitherDirection_data()
{
    // rightToLeft sets the layout's base direction; arabic installs the translator, so the text
    // itself is Arabic.
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("arabic");
    QTest::newRow("English, left to right") << false << false;
    QTest::newRow("English, right to left") << true << false;
    QTest::newRow("Arabic, right to left") << true << true;
}

// A language listed with its country code and the customised mark reads in the text's own
// order whatever the interface direction: name, code in its parentheses, mark; an Arabic text
// runs from the right.
void TestLanguagePackages::actionTextsReadInEitherDirection()
{
    QFETCH(bool, rightToLeft);
    QFETCH(bool, arabic);
    ArabicTranslator translator;
    // Installed only around the update call, so only the action texts are produced in Arabic.
    if (arabic)
        QCoreApplication::installTranslator(&translator);
    QActionGroup group(nullptr);
    // English appears with two countries, so its entries carry a code in parentheses; the last
    // entry, trained as Bo from en_GB, is the one measured.
    for (const char *data : {"en_US en_US", "en_GB en_GB", "_Bo en_GB"}) {
        auto *action = new QAction(&group);
        action->setData(QLatin1String(data));
    }
    updateLanguageActionTexts(&group);
    QCoreApplication::removeTranslator(&translator);
    const QString text = group.actions().last()->text();

    QTextLayout layout(text, QFont(QStringLiteral("DejaVu Sans"), 12));
    QTextOption option;
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    // A single line is created, which is the line visualX reads.
    layout.createLine();
    layout.endLayout();
    const int open = text.indexOf(QLatin1Char('('));
    const int close = text.indexOf(QLatin1Char(')'));
    // Requires a name before a two-letter code in parentheses. For example, "English (GB) …" gives
    // open 8 and close 11.
    QVERIFY2(open > 0 && close == open + 3, qPrintable(text));
    // Reading order, as positions from the reading side: name, "(", code, ")", mark.
    const QList<int> order{0, open, open + 1, close, close + 2};
    // close + 2 skips the space after the parenthesis to reach the mark. In Arabic text the first
    // logical character stands rightmost, so x must fall along the order, and flipping the sign
    // lets one comparison check both cases.
    const double sign = arabic ? -1.0 : 1.0;
    for (int i = 1; i < order.size(); ++i) {
        QVERIFY2(sign * visualX(layout, order.at(i - 1)) < sign * visualX(layout, order.at(i)),
                 qPrintable(QStringLiteral("%1: position %2").arg(text).arg(order.at(i))));
    }
}

void TestLanguagePackages::findCustomizedLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("same locale") << "_Ann fil_PH" << true;
    // Only the locale after the space is matched: the trained entry is found even though Bo has no
    // training for fil_PH.
    QTest::newRow("locale of another user") << "_Bo fil_PH" << true;
    // en_GB is in the menu but has no trained document.
    QTest::newRow("installed only") << "en_GB" << false;
    QTest::newRow("language code") << "fil" << true;
    // fi is the start of fil, which is enough to find the trained entry.
    QTest::newRow("start of the code") << "fi" << true;
    // The user name matches, but fil_XX is the locale of no entry.
    QTest::newRow("other country") << "_Ann fil_XX" << false;
    QTest::newRow("not customised") << "ar" << false;
}

void TestLanguagePackages::findCustomizedLanguage()
{
    QFETCH(QString, name);
    // The only trained document is for fil_PH under the name Ann.
    writeFile(trainingFolder() + "/fil_PHAnn.xml", customisedDocument("fil_PH", "fil_PH", ""));
    QActionGroup group(nullptr);
    buildMenu({"", everyLanguage, ""}, &group);
    // The leading :: reaches the free function that shares this slot's name.
    QTEST(::findCustomizedLanguage(&group, name), "found");
}

// QTEST_MAIN sets up a GUI application, which the text layout and fonts above need.
QTEST_MAIN(TestLanguagePackages)
#include "tst_languagepackages.moc"
