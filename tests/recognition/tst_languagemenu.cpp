/*
 * Checks buildLanguageMenu, which puts one action per shipped language, plus any trained language,
 * into an exclusive QActionGroup and decides which action is checked. The stored preferences are
 * passed as three strings: the active language, then the working and the detected languages as
 * locales each followed by a blank. The final bool is the one storedLanguageNotInstalled calls
 * checkUnlisted. Action data reads "<name> <locale>", for example "ja_JP ja_JP" or "_bob ja_JP"
 * for a trained language. Several cases set the interface language and the default QLocale to test
 * how a language is chosen when the stored one cannot be used; cleanup resets the locale to C.
 */
#include "configfixtures.h"
#include "lang/localeprefs.h"
#include "recognition/configrepository.h"
#include "recognition/recognizerconfig.h"
#include "tests/shippedlanguages.h"
#include "tests/testidentity.h"

#include <QActionGroup>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace configfixtures;

// The language menu of the installed packages.
class TestLanguageMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void installedLanguages();
    void defaultLanguage_data();
    void defaultLanguage();
    void firstStartLanguage_data();
    void firstStartLanguage();
    void storedLanguageOutlivesNewlyFoundOnes_data();
    void storedLanguageOutlivesNewlyFoundOnes();
    void storedLanguageNotInstalled_data();
    void storedLanguageNotInstalled();
    void customisedLanguageIsNoMissingOne();
    void checkedLanguageLoadsItsConfigs_data();
    void checkedLanguageLoadsItsConfigs();
    void fillConfigMenu();

private:
    // Temporary folders shared by every case. init hands them to useFolders and cleanup empties
    // them through removeFolders.
    QTemporaryDir m_folders;
};

void TestLanguageMenu::initTestCase()
{
    useTestIdentity();
    QVERIFY(m_folders.isValid());
}

void TestLanguageMenu::init() { useFolders(m_folders); }

void TestLanguageMenu::cleanup()
{
    QVERIFY(!QDir(QStringLiteral(":/data/lang_menu")).exists());
    // Several cases set the default locale, so it goes back to C before the next case.
    QLocale::setDefault(QLocale::c());
    removeFolders(m_folders);
}

void TestLanguageMenu::installedLanguages()
{
    QActionGroup group(nullptr);
    QString working;
    // Every shipped locale followed by a blank, for example "en_US ja_JP ", which makes all of
    // them working.
    for (const ShippedLanguage &l : shippedLanguages())
        working += l.locale + ' ';
    buildLanguageMenu({"ja_JP", working, ""}, &group, false);
    QCOMPARE(texts(group), shippedLanguageTexts());
    QCOMPARE(data(group), shippedLanguageData());
    // When every language is working, every action is visible.
    QCOMPARE(visibleData(group), data(group));
    QCOMPARE(checkedData(group), QStringLiteral("ja_JP ja_JP"));
    QVERIFY(group.isExclusive());
    // Replaces the texts set by buildLanguageMenu with the shipped language names.
    updateLanguageActionTexts(&group);
    QCOMPARE(texts(group), shippedLanguageNames());
}

void TestLanguageMenu::defaultLanguage_data()
{
    QTest::addColumn<QString>("ui");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("checked");
    QTest::newRow("interface locale") << "ja_JP"
                                      << "en_US"
                                      << "ja_JP ja_JP";
    // Without an exact package, a locale of the same language is used: en_GB gives en_US.
    QTest::newRow("interface language") << "en_GB"
                                        << "ja_JP"
                                        << "en_US en_US";
    QTest::newRow("system locale") << "ar_SA"
                                   << "ja_JP"
                                   << "ja_JP ja_JP";
    QTest::newRow("system language") << "ar_SA"
                                     << "en_AU"
                                     << "en_US en_US";
    QTest::newRow("bare ar, system locale") << "ar"
                                            << "ja_JP"
                                            << "ja_JP ja_JP";
    QTest::newRow("fil_PH, system language") << "fil_PH"
                                             << "en_NZ"
                                             << "en_US en_US";
    QTest::newRow("nothing alike: English") << "ar_SA"
                                            << "he_IL"
                                            << "en_US en_US";
    QTest::newRow("Chinese system locale") << "ar_SA"
                                           << "zh_CN"
                                           << "zh_CN zh_CN";
    // The stored active language de_DE is not working, but the German interface still chooses it.
    QTest::newRow("German interface") << "de_DE"
                                      << "ja_JP"
                                      << "de_DE de_DE";
    // The chosen language need not be a working one; es_MX maps to the Spanish package es_ES.
    QTest::newRow("Spanish of Mexico: the Spanish package") << "ar_SA"
                                                            << "es_MX"
                                                            << "es_ES es_ES";
}

// With no current language among the working ones, the interface and then the system
// locale choose the language.
void TestLanguageMenu::defaultLanguage()
{
    QFETCH(QString, ui);
    QFETCH(QString, system);
    setUiLanguage(ui);
    QLocale::setDefault(QLocale(system));
    QActionGroup group(nullptr);
    buildLanguageMenu({"de_DE", "en_US ja_JP ", ""}, &group, false);
    QTEST(checkedData(group), "checked");
    // Every shipped language gets an action, whichever languages are working.
    QCOMPARE(group.actions().size(), shippedLanguages().size());
}

void TestLanguageMenu::firstStartLanguage_data()
{
    QTest::addColumn<QString>("ui");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("checked");
    QTest::newRow("English interface") << "en_GB"
                                       << "C"
                                       << "en_US en_US";
    QTest::newRow("English system, no interface language") << ""
                                                           << "en_US"
                                                           << "en_US en_US";
    QTest::newRow("C everywhere: English") << ""
                                           << "C"
                                           << "en_US en_US";
    QTest::newRow("Chinese system") << ""
                                    << "zh_CN"
                                    << "zh_CN zh_CN";
    QTest::newRow("Japanese system") << ""
                                     << "ja_JP"
                                     << "ja_JP ja_JP";
    QTest::newRow("Chinese interface, C system") << "zh_CN"
                                                 << "C"
                                                 << "zh_CN zh_CN";
    QTest::newRow("Chinese of Taiwan: the Chinese package") << ""
                                                            << "zh_TW"
                                                            << "zh_CN zh_CN";
    QTest::newRow("German system") << ""
                                   << "de_DE"
                                   << "de_DE de_DE";
    QTest::newRow("French interface, C system") << "fr_FR"
                                                << "C"
                                                << "fr_FR fr_FR";
    // With no package for either the interface or the system locale, English is used.
    QTest::newRow("Korean interface and system, no package: English") << "ko_KR"
                                                                      << "ko_KR"
                                                                      << "en_US en_US";
}

// At first start nothing is stored: every language is unlisted, so shown and checked in turn,
// and the locale choice then overrides the last one.
void TestLanguageMenu::firstStartLanguage()
{
    QFETCH(QString, ui);
    QFETCH(QString, system);
    setUiLanguage(ui);
    QLocale::setDefault(QLocale(system));
    QActionGroup group(nullptr);
    // Empty preferences with checkUnlisted set, as at a first start.
    buildLanguageMenu({}, &group, true);
    QTEST(checkedData(group), "checked");
    // All shipped languages end up visible.
    QCOMPARE(visibleData(group), shippedLanguageData());
}

void TestLanguageMenu::storedLanguageOutlivesNewlyFoundOnes_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("detected");
    QTest::addColumn<QString>("checked");
    QTest::newRow("nothing detected, first of the scan") << "en_US"
                                                         << "en_US "
                                                         << ""
                                                         << "en_US en_US";
    QTest::newRow("one found after it") << "en_US"
                                        << "en_US "
                                        << "en_US "
                                        << "en_US en_US";
    QTest::newRow("last of the scan") << "ja_JP"
                                      << "ja_JP "
                                      << ""
                                      << "ja_JP ja_JP";
    // The stored language has no package, so the locale decides, and here gives English.
    QTest::newRow("stored one not installed: the locale's, not the last found") << "ar_SA"
                                                                                << "ar_SA "
                                                                                << ""
                                                                                << "en_US en_US";
}

// Newly found languages are shown, but a stored active language that is installed stays the
// active one.
void TestLanguageMenu::storedLanguageOutlivesNewlyFoundOnes()
{
    QFETCH(QString, active);
    QFETCH(QString, working);
    QFETCH(QString, detected);
    QActionGroup group(nullptr);
    // The checkUnlisted pass shows the newly found languages but must not move the check away from
    // an installed stored language.
    buildLanguageMenu({active, working, detected}, &group, true);
    QTEST(checkedData(group), "checked");
    QCOMPARE(visibleData(group), shippedLanguageData());
}

void TestLanguageMenu::storedLanguageNotInstalled_data()
{
    QTest::addColumn<QString>("ui");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("working");
    QTest::addColumn<bool>("checkUnlisted");
    QTest::addColumn<QString>("checked");
    // he_IL is the stored active language in every row below and has no package.
    const QString all = QStringLiteral("he_IL en_US ja_JP zh_CN ");
    QTest::newRow("interface locale") << "ja_JP" << "C" << all << false << "ja_JP ja_JP";
    QTest::newRow("system language") << "" << "zh_TW" << all << false << "zh_CN zh_CN";
    QTest::newRow("nothing alike: English, not the first listed") << "ar_SA" << "he_IL" << all << false
                                                                  << "en_US en_US";
    QTest::newRow("at start, nothing newly found") << "ja_JP" << "C" << all << true << "ja_JP ja_JP";
    // English is chosen even though it is not among the working languages.
    QTest::newRow("English, though no working language") << "" << "C" << "he_IL ja_JP " << false
                                                         << "en_US en_US";
}

// A stored language whose package has gone is replaced as at a first start, by the locale's
// language or English, and the replacement is listed.
void TestLanguageMenu::storedLanguageNotInstalled()
{
    QFETCH(QString, ui);
    QFETCH(QString, system);
    QFETCH(QString, working);
    QFETCH(bool, checkUnlisted);
    setUiLanguage(ui);
    QLocale::setDefault(QLocale(system));
    QActionGroup group(nullptr);
    // he_IL is stored as active and detected along with the others, so only its missing package
    // forces a replacement.
    buildLanguageMenu({"he_IL", working, "he_IL en_US ja_JP zh_CN "}, &group, checkUnlisted);
    QTEST(checkedData(group), "checked");
    // The replacement must be visible, not only checked.
    QVERIFY(visibleData(group).contains(checkedData(group)));
    const LocalePrefs stored = collectLocalePrefs(&group);
    // The active language collected back from the menu is the tail of the checked data, for
    // example "ja_JP" from "ja_JP ja_JP".
    QCOMPARE(stored.activeLanguage, labelTail(checkedData(group)));
}

// The current language may be a customised one: it is installed, though no package is named so.
void TestLanguageMenu::customisedLanguageIsNoMissingOne()
{
    // A document with no configurations of its own, saved under the locale followed by the name
    // "bob".
    writeFile(trainingFolder() + QStringLiteral("/ja_JPbob.xml"),
              customisedDocument("ja_JP", "ja_JP", ""));
    // The English interface would choose en_US if "ja_JPbob" were treated as a missing package.
    setUiLanguage(QStringLiteral("en_US"));
    QActionGroup group(nullptr);
    buildLanguageMenu({"ja_JPbob", "en_US ja_JP ja_JPbob ", "en_US ja_JP zh_CN ja_JPbob "}, &group, true);
    // The stored "ja_JPbob" is recognised as the trained language and keeps the check.
    QCOMPARE(checkedData(group), QStringLiteral("_bob ja_JP"));
}

void TestLanguageMenu::checkedLanguageLoadsItsConfigs_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("ja_JP") << "ja_JP";
    QTest::newRow("zh_CN") << "zh_CN";
}

// A pad's language entry is made from the checked action's data.
void TestLanguageMenu::checkedLanguageLoadsItsConfigs()
{
    QFETCH(QString, language);
    QActionGroup menu(nullptr);
    buildLanguageMenu({language, "en_US ja_JP zh_CN ", ""}, &menu, false);
    // Data such as "zh_CN zh_CN" splits into the head, used as the entry's name, and the tail,
    // used as its locale.
    const QString data = checkedData(menu);
    LanguageEntry entry;
    entry.setName(labelHead(data));
    entry.setLocale(QLocale(labelTail(data)));
    QActionGroup configs(nullptr);
    QXmlStreamReader reader;
    loadConfigs(reader, entry, CursiveMode, QString(), &configs);
    QCOMPARE(texts(configs), QStringList({"Cursive"}));
    const auto *config = qobject_cast<Config *>(configs.actions().first());
    // The first resource of the Cursive configuration comes from the checked language.
    QVERIFY(config->recognizerConfig.resources.first().contains(language + "-ak-cur.res"));
}

void TestLanguageMenu::fillConfigMenu()
{
    QActionGroup group(nullptr);
    buildLanguageMenu({"en_US", "en_US ja_JP ", ""}, &group, false);
    QMenu menu;
    // The stale action must not survive the fill.
    menu.addAction(QStringLiteral("stale"));
    ::fillConfigMenu(&group, &menu);
    // After filling, the menu holds exactly the group's actions, in the same order.
    QCOMPARE(menu.actions(), group.actions());
    ::fillConfigMenu(&group, &menu);
    // A second fill gives the same list, so refilling adds no duplicates.
    QCOMPARE(menu.actions(), group.actions());
}

QTEST_MAIN(TestLanguageMenu)
#include "tst_languagemenu.moc"
