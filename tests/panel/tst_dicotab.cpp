/*
 * Tests DicoTab, which edits the first word list in AppPreferences. It covers searching through
 * the word field, adding, editing, cancelling and deleting words, importing and exporting through
 * file dialogs, and storing the personal dictionary. init gives each test a fresh numbered data
 * folder, a Prompt handler that answers every request with an empty QVariant, and a new tab over
 * the words "pear", "apple" and "Apple", with m_ok as the fallback default button. The tab lists
 * words sorted case-sensitively, "Apple" before "apple" before "pear". Tests swap in handlers that
 * answer file dialogs with chosen paths, then check Prompt::requests() to see what the tab asked.
 */
#include "panel/apppreferences.h"
#include "panel/dicotab.h"
#include "platform/desktop.h"
#include "platform/prompt.h"
#include "platform/winapi.h"
#include "windows/userdictionaries.h"
#include "windows/winutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>
#include <sys/resource.h>

namespace {

// A failed open is recorded as a test failure, but it returns only from this helper, not from the
// calling test.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDicoTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void searchSetsTheButtons_data();
    void searchSetsTheButtons();
    void addingAnExistingWordAddsNothing();
    void clickingAWordPutsItInTheField();
    void editReplacesTheWord();
    void emptiedEditKeepsTheWord();
    void cancelledEditRestoresTheWord();
    void deleteRemovesTheWord();
    void importAcceptsUtf8_data();
    void importAcceptsUtf8();
    void importRefusesOtherEncodings();
    void importThroughTheFileDialog();
    void exportWritesSortedUtf8();
    void exportNameGetsTheListSuffix_data();
    void exportNameGetsTheListSuffix();
    void fileDialogsOpenInAnExistingFolder();
    void failedExportIsReported();
    void shortExportKeepsTheEarlierFile();
    void storeWritesThePersonalDictionary();

private:
    // The tab's words in list order.
    QStringList itemTexts() const { return m_tab->words(); }
    QString path(const char *name) const { return m_folders.filePath(QLatin1String(name)); }

    QTemporaryDir m_folders;
    AppPreferences m_prefs;
    // The dialog's OK button given to the tab; it must become the default when the field holds
    // only blanks.
    QPushButton m_ok;
    std::unique_ptr<DicoTab> m_tab;
};

void TestDicoTab::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("InkoraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("DicoTabTest"));
    QVERIFY(m_folders.isValid());
}

void TestDicoTab::init()
{
    // Each test, and each data row, gets its own new folder (1, 2, 3…). Folders or dictionaries
    // made by one test therefore never reach the next one.
    static int round = 0;
    Desktop::instance()->reset();
    Desktop::instance()->setKnownFolder(CSIDL_APPDATA,
                                        m_folders.filePath(QString::number(++round)));
    // Empties the recorded requests, so each test's counts start from zero.
    Prompt::clearRequests();
    Prompt::setHandler([](const Prompt::Request &) { return QVariant(); });
    m_prefs = AppPreferences();
    // Given unsorted, so the sorted order in the tests comes from the tab.
    m_prefs.dictionaries = {QStringList{"pear", "apple", "Apple"}};
    m_tab = std::make_unique<DicoTab>(&m_prefs, &m_ok);
}

void TestDicoTab::cleanup()
{
    m_tab.reset();
    Prompt::setHandler({});
}

void TestDicoTab::searchSetsTheButtons_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("del");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("defaultButton");
    QTest::newRow("existing word") << " apple " << false << true << true << "apple" << "edit";
    QTest::newRow("case counts") << "APPLE" << true << false << false << "" << "add";
    QTest::newRow("new word") << "plum" << true << false << false << "" << "add";
    QTest::newRow("empty field") << "   " << false << false << false << "" << "ok";
}

void TestDicoTab::searchSetsTheButtons()
{
    QFETCH(QString, typed);
    QFETCH(QString, current);
    QFETCH(QString, defaultButton);
    // "pear" first selects an item and makes sure the next setText really changes the text. A row
    // with no match must then clear that selection.
    m_tab->wordEdit()->setText(QStringLiteral("pear"));
    m_tab->wordEdit()->setText(typed);
    QTEST(m_tab->addButton()->isEnabled(), "add");
    QTEST(m_tab->editButton()->isEnabled(), "edit");
    QTEST(m_tab->delButton()->isEnabled(), "del");
    const QListWidgetItem *item = m_tab->wordList()->currentItem();
    // An item only counts as current while the row index is valid.
    QCOMPARE(item && m_tab->wordList()->currentRow() >= 0 ? item->text() : QString(), current);
    const QPushButton *expected = defaultButton == "edit"  ? m_tab->editButton()
                                  : defaultButton == "add" ? m_tab->addButton()
                                                           : &m_ok;
    QVERIFY(expected->isDefault());
}

void TestDicoTab::addingAnExistingWordAddsNothing()
{
    QCOMPARE(itemTexts(), (QStringList{"Apple", "apple", "pear"}));
    // Surrounding blanks are trimmed before adding, and the field is emptied afterwards.
    m_tab->wordEdit()->setText(QStringLiteral(" plum "));
    m_tab->addWord();
    QCOMPARE(itemTexts(), (QStringList{"Apple", "apple", "pear", "plum"}));
    QVERIFY(m_tab->wordEdit()->text().isEmpty());
    m_tab->wordEdit()->setText(QStringLiteral("pear"));
    // A word already in the list is not added again, yet the field is still emptied.
    m_tab->addWord();
    QCOMPARE(itemTexts(), (QStringList{"Apple", "apple", "pear", "plum"}));
    QVERIFY(m_tab->wordEdit()->text().isEmpty());
}

void TestDicoTab::clickingAWordPutsItInTheField()
{
    m_tab->show();
    QListWidget *list = m_tab->wordList();
    // Row 2 of the sorted list is "pear"; the click lands on its centre through the viewport.
    QListWidgetItem *pear = list->item(2);
    const QRect rect = list->visualItemRect(pear);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(m_tab->wordEdit()->text(), QStringLiteral("pear"));
    QCOMPARE(list->currentItem(), pear);
    QVERIFY(m_tab->editButton()->isEnabled());
}

void TestDicoTab::editReplacesTheWord()
{
    // Shown, because isVisible is only true for a shown widget.
    m_tab->show();
    m_tab->wordEdit()->setText(QStringLiteral("pear"));
    m_tab->editButton()->click();
    // While editing, the list is locked and Apply takes the place of Add.
    QVERIFY(!m_tab->wordList()->isEnabled());
    QVERIFY(m_tab->applyButton()->isVisible());
    QVERIFY(!m_tab->addButton()->isVisible());
    m_tab->wordEdit()->setText(QStringLiteral("peach"));
    QVERIFY(m_tab->applyButton()->isVisible());
    m_tab->applyButton()->click();
    // The edited word replaces "pear" in place of being added beside it.
    QCOMPARE(itemTexts(), (QStringList{"Apple", "apple", "peach"}));
    QVERIFY(m_tab->wordList()->isEnabled());
    QVERIFY(!m_tab->applyButton()->isVisible());
    QVERIFY(m_tab->addButton()->isVisible());
    QVERIFY(m_tab->wordEdit()->text().isEmpty());
}

void TestDicoTab::emptiedEditKeepsTheWord()
{
    m_tab->show();
    m_tab->wordEdit()->setText(QStringLiteral("pear"));
    m_tab->editButton()->click();
    m_tab->wordEdit()->setText(QStringLiteral("  "));
    // Applying blank text keeps the old word but still leaves edit mode.
    m_tab->applyButton()->click();
    QCOMPARE(itemTexts(), (QStringList{"Apple", "apple", "pear"}));
    QVERIFY(m_tab->wordList()->isEnabled());
    QVERIFY(!m_tab->applyButton()->isVisible());
}

void TestDicoTab::cancelledEditRestoresTheWord()
{
    m_tab->show();
    m_tab->wordEdit()->setText(QStringLiteral("apple"));
    m_tab->editButton()->click();
    m_tab->wordEdit()->setText(QStringLiteral("apricot"));
    m_tab->cancelButton()->click();
    QCOMPARE(itemTexts(), (QStringList{"Apple", "apple", "pear"}));
    // Cancelling puts the edited word back in the field. Because the field again matches a word,
    // Delete is enabled.
    QCOMPARE(m_tab->wordEdit()->text(), QStringLiteral("apple"));
    QVERIFY(m_tab->wordList()->isEnabled());
    QVERIFY(m_tab->delButton()->isEnabled());
    QVERIFY(m_tab->editButton()->isVisible());
}

void TestDicoTab::deleteRemovesTheWord()
{
    m_tab->wordEdit()->setText(QStringLiteral("apple"));
    m_tab->delButton()->click();
    // Only the exact-case match is removed; "Apple" stays.
    QCOMPARE(itemTexts(), (QStringList{"Apple", "pear"}));
    QVERIFY(m_tab->wordEdit()->text().isEmpty());
    QVERIFY(!m_tab->delButton()->isEnabled());
}

void TestDicoTab::importAcceptsUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Words with leading blanks, an empty line, a CRLF line and multibyte UTF-8 words; the second
    // row adds the UTF-8 byte-order mark in front.
    const QByteArray words("  caf\xC3\xA9 \n\npear\r\n\xE6\x97\xA5\xE6\x9C\xAC\n");
    QTest::newRow("without a byte-order mark") << words;
    QTest::newRow("with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + words;
}

void TestDicoTab::importAcceptsUtf8()
{
    QFETCH(QByteArray, bytes);
    writeBytes(path("words.txt"), bytes);
    QVERIFY(m_tab->importFile(path("words.txt")));
    // Blank lines are dropped and the duplicate "pear" is not added. sort() orders by code unit,
    // like the tab, so the multibyte words come after the ASCII ones.
    QStringList expected{"Apple", "apple", "pear", QString::fromUtf8("caf\xC3\xA9"),
                         QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC")};
    expected.sort();
    QCOMPARE(itemTexts(), expected);
    QVERIFY(Prompt::requests().isEmpty());
}

void TestDicoTab::importRefusesOtherEncodings()
{
    // These bytes are not valid UTF-8, so the whole file is refused, "plum" included.
    writeBytes(path("latin1.txt"), "caf\xE9\nplum\n");
    QVERIFY(!m_tab->importFile(path("latin1.txt")));
    QCOMPARE(itemTexts(), (QStringList{"Apple", "apple", "pear"}));
    QCOMPARE(Prompt::requests().size(), 1);
    QCOMPARE(Prompt::requests().first().text,
             QStringLiteral("Your file cannot be imported as it includes specific "
                            "characters.\nPlease save your file as UTF-8 in a text editor and "
                            "import it again."));
    QCOMPARE(Prompt::requests().first().icon, int(QMessageBox::Warning));
}

void TestDicoTab::importThroughTheFileDialog()
{
    writeBytes(path("more.txt"), "plum\n");
    const QString chosen = path("more.txt");
    Prompt::setHandler([&](const Prompt::Request &r) {
        // The open dialog gets the chosen path; any other request gets an empty answer.
        return r.kind == Prompt::OpenFile ? QVariant(chosen) : QVariant();
    });
    m_tab->importWords();
    QCOMPARE(itemTexts(), (QStringList{"Apple", "apple", "pear", "plum"}));
    const Prompt::Request asked = Prompt::requests().first();
    QCOMPARE(asked.title, QStringLiteral("Import dictionary"));
    // The request's initial value carries the file filter.
    QCOMPARE(asked.initial.toString(), QStringLiteral("Dict files ( *.txt )"));

    // An empty path acts as a cancelled dialog and adds nothing.
    Prompt::setHandler([](const Prompt::Request &) { return QVariant(QString()); });
    m_tab->importWords();
    QCOMPARE(itemTexts().size(), 4);
}

void TestDicoTab::exportWritesSortedUtf8()
{
    m_tab->wordEdit()->setText(QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
    m_tab->addWord();
    QVERIFY(m_tab->exportFile(path("out.txt")));
    // One word per line, each ending in "\n", with no byte-order mark, in the list's sorted order.
    QCOMPARE(readBytes(path("out.txt")), QByteArray("Apple\napple\npear\n\xC3\xA9t\xC3\xA9\n"));
}

void TestDicoTab::exportNameGetsTheListSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("earlierFile");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("left");
    const QByteArray words("Apple\napple\npear\n");
    // A name without a suffix gets ".txt"; a name with its own suffix keeps it.
    QTest::newRow("no suffix") << "list" << "list.txt" << false << 0 << words;
    QTest::newRow("own suffix") << "list.lst" << "list.lst" << false << 0 << words;
    // When the ".txt" name already exists, a second prompt asks about replacing it: No leaves
    // "kept\n", Yes writes the list.
    QTest::newRow("longer name kept") << "kept" << "kept.txt" << true << int(QMessageBox::No)
                                      << QByteArray("kept\n");
    QTest::newRow("longer name replaced")
        << "gone" << "gone.txt" << true << int(QMessageBox::Yes) << words;
}

// The import dialog lists only ".txt" files, so an exported list carries that suffix.
void TestDicoTab::exportNameGetsTheListSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, earlierFile);
    QFETCH(int, answer);
    QFETCH(QByteArray, left);
    const QString target = m_folders.filePath(written);
    if (earlierFile)
        writeBytes(target, "kept\n");
    const QString chosen = m_folders.filePath(typed);
    Prompt::setHandler([&](const Prompt::Request &r) {
        // Every request other than the save dialog, including the replace question, gets the row's
        // answer.
        return r.kind == Prompt::SaveFile ? QVariant(chosen) : QVariant(answer);
    });
    m_tab->exportWords();
    QCOMPARE(readBytes(target), left);
    // The typed name exists as a file only when no suffix had to be added.
    QCOMPARE(QFileInfo::exists(chosen), typed == written);
    QCOMPARE(Prompt::requests().size(), earlierFile ? 2 : 1);
}

void TestDicoTab::fileDialogsOpenInAnExistingFolder()
{
    Prompt::setHandler([](const Prompt::Request &) { return QVariant(QString()); });
    m_tab->importWords();
    m_tab->exportWords();
    // The user data folder is missing at first, since each test's data folder is new.
    QVERIFY(QDir().mkpath(applicationPath(UserDataFolder)));
    m_tab->importWords();
    QCOMPARE(Prompt::requests().size(), 3);
    // Both dialogs start in the home folder while the user data folder is missing, and in that
    // folder once it exists.
    QCOMPARE(Prompt::requests().at(0).text, QDir::homePath());
    QCOMPARE(Prompt::requests().at(1).text, QDir::homePath());
    QCOMPARE(Prompt::requests().at(2).text, applicationPath(UserDataFolder));
}

void TestDicoTab::failedExportIsReported()
{
    // A folder where the file should be: the write fails whoever runs the test.
    QVERIFY(QDir().mkpath(path("blocked.txt")));
    Prompt::setHandler([&](const Prompt::Request &r) {
        return r.kind == Prompt::SaveFile ? QVariant(path("blocked.txt")) : QVariant();
    });
    m_tab->exportWords();
    // The save dialog comes first, then the message naming the path that could not be written.
    QCOMPARE(Prompt::requests().size(), 2);
    QCOMPARE(Prompt::requests().at(1).kind, Prompt::Message);
    QVERIFY(Prompt::requests().at(1).text.contains(path("blocked.txt")));
}

void TestDicoTab::shortExportKeepsTheEarlierFile()
{
    writeBytes(path("earlier.txt"), "kept\n");
    // A file-size limit cuts the write short, as a full disk would.
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // 8 bytes is below the 17 bytes of "Apple\napple\npear\n" but above "kept\n", so only the
    // export is cut short.
    small.rlim_cur = 8;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = m_tab->exportFile(path("earlier.txt"));
    // Restored before any check, so a failing check cannot leave the limit in place.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
    QVERIFY(!written);
    // The cut-short export must leave the earlier file's content whole.
    QCOMPARE(readBytes(path("earlier.txt")), QByteArray("kept\n"));
}

void TestDicoTab::storeWritesThePersonalDictionary()
{
    m_tab->wordEdit()->setText(QStringLiteral("fig"));
    m_tab->addWord();
    QVERIFY(m_tab->storeWords());
    // Storing updates both the preferences' first list and the personal dictionary file, sorted in
    // the same way.
    QCOMPARE(m_prefs.dictionaries.first(), (QStringList{"Apple", "apple", "fig", "pear"}));
    QCOMPARE(readPersonalDictionary(), (QStringList{"Apple", "apple", "fig", "pear"}));
}

QTEST_MAIN(TestDicoTab)
#include "tst_dicotab.moc"
