/*
 * Qt Test suite for the settings dialog and its five pages. Before each test, init gives the run a
 * fresh app-data folder and an empty prompt log, and installs a prompt handler that answers every
 * prompt with nothing, so prompts are recorded instead of shown. It also rebuilds m_prefs with
 * three language actions, two visible and one hidden. Dialog tests drive the widgets and then
 * check what m_services was handed, what the personal dictionary file holds and whether each
 * language action is visible. Page tests build a single tab over m_prefs and check how that tab
 * writes straight back into it.
 */
#include "panelfixture.h"

#include "lang/localenames.h"
#include "panel/calculatortab.h"
#include "panel/colorbutton.h"
#include "panel/dicotab.h"
#include "panel/inktab.h"
#include "panel/languagetab.h"
#include "panel/panelaccesstab.h"
#include "panel/prefdialog.h"
#include "platform/desktop.h"
#include "platform/prompt.h"
#include "platform/winapi.h"
#include "windows/userdictionaries.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <memory>

#include <csignal>
#include <sys/resource.h>

namespace {

// Collects the tab labels in index order, mnemonic ampersands included, so a whole tab set can be
// compared in one QCOMPARE.
QStringList tabTexts(const QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// Returns the first descendant of type T whose text equals the given string exactly, ampersand
// included, or nullptr; callers use the result directly, so the text must match the widget
// character for character.
template<typename T>
T *child(QWidget *page, const QString &text)
{
    for (T *w : page->findChildren<T *>()) {
        if (w->text() == text)
            return w;
    }
    return nullptr;
}

// Keeps only Message requests from the prompt log, so colour prompts and other kinds do not count
// toward the expected message list.
QStringList messageTexts()
{
    QStringList texts;
    for (const Prompt::Request &r : Prompt::requests()) {
        if (r.kind == Prompt::Message)
            texts << r.text;
    }
    return texts;
}

// A failing QVERIFY here returns only from this helper, not from the calling test.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Expected wording of the refusal when no language row is checked, including its embedded line
// break.
const QString noLanguage =
    QStringLiteral("At least one working language must be selected.\nPlease check one language "
                   "in the list.");

} // namespace

// The *_data slots each supply rows to the slot of the same name, which QTest runs once per row.
class TestPrefDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabsOfMask_data();
    void tabsOfMask();
    void leavingLanguagesWithNothingCheckedIsRefusedOnce();
    void okOnLanguagesWithNothingCheckedKeepsTheDialogOpen();
    void enteringDictionaryClearsTheField();
    void okHandsTheCopyBackAndWritesTheDictionary();
    void cancelChangesNothing();
    void unsavedDictionaryKeepsTheDialogOpen();
    void unreadableDictionaryIsLeftAsItIs();
    void hiddenPagesKeepTheirData();
    void inkTabStoresClampedValues();
    void inkTabDelayAndGestures();
    void swatchEditsTheColourUnderThePress_data();
    void swatchEditsTheColourUnderThePress();
    void cancelledColourChangesNothing();
    void hidingChoices_data();
    void hidingChoices();
    void unavailableFadeKeepsItsValue();
    void sendChoices_data();
    void sendChoices();
    void formulaOnlyGreysTheOptionsAndKeepsThem();
    void decimalsAreClamped();
    void trainingButtonFollowsTheSelection_data();
    void trainingButtonFollowsTheSelection();
    void trainingButtonStartsTheSelectedLanguage();
    void uncheckingTheActiveLanguageChecksAnother();
    void untranslatedTextsKeepTheirPunctuationRightToLeft();
    void cancelReadsWholeInArabic();

private:
    // Builds a dialog over m_prefs showing the pages whose bits are set in mask and opening on the
    // page numbered current; m_services is where an accepted dialog's preferences are read back
    // from.
    std::unique_ptr<PrefDialog> dialog(int mask, int current);
    void addLanguage(const QString &label, bool visible);

    // One temporary folder for the whole run; each init points the app-data folder at a new
    // numbered subfolder inside it.
    QTemporaryDir m_folders;
    FixtureServices m_services;
    AppPreferences m_prefs;
    // Owns the language actions, which are parented to it, so resetting it in cleanup deletes
    // them.
    std::unique_ptr<QActionGroup> m_languages;
};

void TestPrefDialog::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("InkoraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("PrefDialogTest"));
    // Every later per-test folder lives under this directory, so the run cannot continue without
    // it.
    QVERIFY(m_folders.isValid());
}

void TestPrefDialog::init()
{
    // The counter survives across tests, so ++round yields 1, 2, 3 and so on, and a dictionary
    // written by one test is never seen by the next.
    static int round = 0;
    Desktop::instance()->reset();
    Desktop::instance()->setKnownFolder(CSIDL_APPDATA,
                                        m_folders.filePath(QString::number(++round)));
    Prompt::clearRequests();
    // An empty QVariant behaves like the user cancelling whatever is asked, while the request
    // itself still lands in the log.
    Prompt::setHandler([](const Prompt::Request &) { return QVariant(); });
    // m_services starts from default preferences, so a test can tell whether anything was handed
    // back by comparing against AppPreferences().
    m_services.setPreferences(AppPreferences());
    m_prefs = AppPreferences();
    // Index 0 holds the personal words and index 1 a shared list;
    // okHandsTheCopyBackAndWritesTheDictionary expects allWords to merge the two.
    m_prefs.dictionaries = {QStringList(), QStringList{QStringLiteral("common")}};
    m_languages = std::make_unique<QActionGroup>(nullptr);
    addLanguage(QStringLiteral("English en_US"), true);
    addLanguage(QStringLiteral("French fr_FR"), true);
    // German is the hidden third row; tests check its row to make it visible and uncheck English
    // to hide it, since a row's check state maps to its action's visibility.
    addLanguage(QStringLiteral("German de_DE"), false);
    // The group is exclusive by default, so checking English makes it the group's checked action,
    // which becomes the active language.
    m_languages->actions().first()->setChecked(true);
    m_prefs.languageActions = m_languages->actions();
    m_prefs.activeLanguage = m_languages->checkedAction();
}

void TestPrefDialog::cleanup()
{
    // Dropping the handler keeps a lambda that captured a finished test's locals by reference from
    // being called later.
    Prompt::setHandler({});
    m_languages.reset();
}

void TestPrefDialog::addLanguage(const QString &label, bool visible)
{
    // Parenting the action to the group also adds it to the group.
    auto *action = new QAction(label, m_languages.get());
    // The label is also the action's data, in the form of a name followed by a locale code, such
    // as "French fr_FR".
    action->setData(label);
    action->setCheckable(true);
    action->setVisible(visible);
}

std::unique_ptr<PrefDialog> TestPrefDialog::dialog(int mask, int current)
{
    return std::make_unique<PrefDialog>(m_prefs, mask, current, &m_services, nullptr);
}

void TestPrefDialog::tabsOfMask_data()
{
    // Bits in mask map to pages as 1 Dictionary, 2 Languages, 4 Ink, 8 Panel Access and 16
    // Calculator, so 31 shows all five and 12 shows Ink and Panel Access; current uses the same
    // bit values.
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("shown");
    const QStringList all{"&Dictionary", "&Languages", "&Ink", "&Panel Access", "&Calculator"};
    QTest::newRow("all on the dictionary") << 31 << 1 << all << "&Dictionary";
    QTest::newRow("all on ink") << 31 << 4 << all << "&Ink";
    QTest::newRow("languages alone") << 2 << 2 << QStringList{"&Languages"} << "&Languages";
    QTest::newRow("dictionary and languages on languages")
        << 3 << 2 << QStringList{"&Dictionary", "&Languages"} << "&Languages";
    QTest::newRow("dictionary and languages on the dictionary")
        << 3 << 1 << QStringList{"&Dictionary", "&Languages"} << "&Dictionary";
    QTest::newRow("display") << 12 << 4 << QStringList{"&Ink", "&Panel Access"} << "&Ink";
    // Calculator (16) is not in mask 12, so the dialog falls back to its first present page, Ink.
    QTest::newRow("absent first tab opens the first")
        << 12 << 16 << QStringList{"&Ink", "&Panel Access"} << "&Ink";
}

void TestPrefDialog::tabsOfMask()
{
    QFETCH(int, mask);
    QFETCH(int, current);
    QFETCH(QStringList, texts);
    QFETCH(QString, shown);
    const auto d = dialog(mask, current);
    QCOMPARE(tabTexts(d->tabs()), texts);
    QCOMPARE(d->tabs()->tabText(d->tabs()->currentIndex()), shown);
    // No page is left disabled whatever the mask.
    for (int i = 0; i < d->tabs()->count(); ++i)
        QVERIFY(d->tabs()->isTabEnabled(i));
    QCOMPARE(d->windowTitle(), QStringLiteral("Settings"));
    // Closing the settings window must not quit the application.
    QVERIFY(!d->testAttribute(Qt::WA_QuitOnClose));
}

// With the full set, Languages is index 1 and Ink index 2. Leaving with no row checked snaps back
// to 1 and logs one message. After German is checked, the same move succeeds and the log still
// holds just that one message.
void TestPrefDialog::leavingLanguagesWithNothingCheckedIsRefusedOnce()
{
    const auto d = dialog(31, 2);
    QListWidget *list = d->languageTab()->list();
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(Qt::Unchecked);
    d->tabs()->setCurrentIndex(2);
    QCOMPARE(d->tabs()->currentIndex(), 1);
    QCOMPARE(messageTexts(), QStringList{noLanguage});

    list->item(2)->setCheckState(Qt::Checked);
    d->tabs()->setCurrentIndex(2);
    QCOMPARE(d->tabs()->currentIndex(), 2);
    QCOMPARE(messageTexts().size(), 1);
}

// Mask 3 with current 2 opens on Languages. OK with nothing checked must leave the dialog open and
// hand nothing over: the ink width stays at its default and English stays visible.
void TestPrefDialog::okOnLanguagesWithNothingCheckedKeepsTheDialogOpen()
{
    const auto d = dialog(3, 2);
    d->show();
    QListWidget *list = d->languageTab()->list();
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(Qt::Unchecked);
    d->buttons()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(d->isVisible());
    QCOMPARE(d->tabs()->currentWidget(), d->languageTab());
    QCOMPARE(messageTexts(), QStringList{noLanguage});
    QVERIFY(m_languages->actions().at(0)->isVisible());
    QCOMPARE(m_services.preferences().style.inkWidth(), AppPreferences().style.inkWidth());
}

// The dialog opens on Ink (4), so switching to the dictionary page is a real page change, and that
// change empties the word field.
void TestPrefDialog::enteringDictionaryClearsTheField()
{
    const auto d = dialog(31, 4);
    d->dicoTab()->wordEdit()->setText(QStringLiteral("left over"));
    d->tabs()->setCurrentWidget(d->dicoTab());
    QVERIFY(d->dicoTab()->wordEdit()->text().isEmpty());
}

// Starts from a file holding "banana", adds "apple", sets the ink width to 7 and checks German. OK
// must hand all of it back: the personal list and the file both read apple, banana, and allWords
// appends the shared "common".
void TestPrefDialog::okHandsTheCopyBackAndWritesTheDictionary()
{
    QVERIFY(writePersonalDictionary({QStringLiteral("banana")}));
    const auto d = dialog(31, 1);
    QCOMPARE(d->dicoTab()->words(), QStringList{QStringLiteral("banana")});
    d->dicoTab()->wordEdit()->setText(QStringLiteral("apple"));
    d->dicoTab()->addButton()->click();
    // The first spin box in the ink page is the thickness one, as inkTabStoresClampedValues also
    // relies on.
    d->findChild<InkTab *>()->findChild<QSpinBox *>()->setValue(7);
    d->languageTab()->list()->item(2)->setCheckState(Qt::Checked);
    d->buttons()->button(QDialogButtonBox::Ok)->click();

    QCOMPARE(d->result(), int(QDialog::Accepted));
    const AppPreferences handed = m_services.preferences();
    QCOMPARE(handed.style.inkWidth(), 7);
    QCOMPARE(handed.dictionaries.first(), (QStringList{"apple", "banana"}));
    QCOMPARE(readPersonalDictionary(), (QStringList{"apple", "banana"}));
    QCOMPARE(handed.allWords, (QStringList{"apple", "banana", "common"}));
    QVERIFY(m_languages->actions().at(2)->isVisible());
}

// An import, a width change and an unchecked language are all thrown away by Cancel: the file's
// bytes are unchanged, the services keep the defaults and English stays visible and checked.
void TestPrefDialog::cancelChangesNothing()
{
    QVERIFY(writePersonalDictionary({QStringLiteral("banana")}));
    const QByteArray before = readBytes(personalDictionaryPath());
    const QString import = m_folders.filePath(QStringLiteral("import.txt"));
    writeBytes(import, "cherry\n");
    const auto d = dialog(31, 1);
    QVERIFY(d->dicoTab()->importFile(import));
    d->findChild<InkTab *>()->findChild<QSpinBox *>()->setValue(9);
    d->languageTab()->list()->item(0)->setCheckState(Qt::Unchecked);
    d->buttons()->button(QDialogButtonBox::Cancel)->click();

    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(readBytes(personalDictionaryPath()), before);
    QCOMPARE(m_services.preferences().style.inkWidth(), AppPreferences().style.inkWidth());
    QVERIFY(m_languages->actions().at(0)->isVisible());
    QVERIFY(m_languages->actions().at(0)->isChecked());
}

void TestPrefDialog::unsavedDictionaryKeepsTheDialogOpen()
{
    QVERIFY(writePersonalDictionary({QStringLiteral("banana")}));
    const auto d = dialog(31, 1);
    d->show();
    d->dicoTab()->wordEdit()->setText(QStringLiteral("a rather long word to save"));
    // The word goes into the dialog's copy, so saving it on OK must write more than the limit set
    // below allows.
    d->dicoTab()->addWord();
    // A file-size limit cuts the write short, as a full disk would.
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Eight bytes is less than "banana" plus the long new word, so the write is cut short.
    small.rlim_cur = 8;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    d->buttons()->button(QDialogButtonBox::Ok)->click();
    // The limit is restored straight after the click so that the checks and later tests can write
    // files again.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
    QVERIFY(d->isVisible());
    QCOMPARE(messageTexts(), QStringList{QStringLiteral("Your personal dictionary could not be saved.")});
    QCOMPARE(readPersonalDictionary(), QStringList{QStringLiteral("banana")});
    // The services still hold the defaults from init, with an empty dictionary list, so nothing
    // was handed back.
    QCOMPARE(m_services.preferences().dictionaries, QList<QStringList>());
}

void TestPrefDialog::unreadableDictionaryIsLeftAsItIs()
{
    // A folder where the file should be: it exists but cannot be read as words.
    QVERIFY(QDir().mkpath(personalDictionaryPath()));
    const auto d = dialog(31, 1);
    d->show();
    d->dicoTab()->wordEdit()->setText(QStringLiteral("apple"));
    d->dicoTab()->addWord();
    d->findChild<InkTab *>()->findChild<QSpinBox *>()->setValue(7);
    d->buttons()->button(QDialogButtonBox::Ok)->click();

    // An unreadable dictionary does not block OK; the other changes, like width 7, are still
    // handed back.
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(messageTexts(),
             QStringList{QStringLiteral(
                 "Your personal dictionary could not be read, so it was left as it is.")});
    QVERIFY(QFileInfo(personalDictionaryPath()).isDir());
    QCOMPARE(m_services.preferences().style.inkWidth(), 7);
    // rmdir succeeds only on an empty directory, so it also shows that nothing was written inside
    // it.
    QVERIFY(QDir().rmdir(personalDictionaryPath()));
}

void TestPrefDialog::hiddenPagesKeepTheirData()
{
    QVERIFY(writePersonalDictionary({QStringLiteral("banana")}));
    m_prefs.behaviour.calcSendMode = CalcOutputMode::Html;
    // Mask 12 shows only Ink and Panel Access. The dictionary, calculator and language data must
    // survive accept(): banana comes from the file, Html comes from m_prefs, and German stays
    // hidden.
    const auto d = dialog(12, 4);
    d->findChild<InkTab *>()->findChild<QSpinBox *>()->setValue(4);
    d->accept();
    const AppPreferences handed = m_services.preferences();
    QCOMPARE(handed.style.inkWidth(), 4);
    QCOMPARE(handed.behaviour.calcSendMode, CalcOutputMode::Html);
    QCOMPARE(handed.dictionaries.first(), QStringList{QStringLiteral("banana")});
    QCOMPARE(handed.dictionaries.at(1), QStringList{QStringLiteral("common")});
    QVERIFY(!m_languages->actions().at(2)->isVisible());
}

void TestPrefDialog::inkTabStoresClampedValues()
{
    // Constructing the tab clamps stored values and writes them straight back, so 9000 becomes
    // 4500 and width 0 becomes 1.
    m_prefs.behaviour.autoSendSpeed = 9000;
    m_prefs.style.setInkWidth(0);
    InkTab tab(&m_prefs);
    QCOMPARE(m_prefs.behaviour.autoSendSpeed, 4500);
    QCOMPARE(m_prefs.style.inkWidth(), 1);
    QSlider *slider = tab.findChild<QSlider *>();
    QVERIFY(slider->invertedAppearance());
    // The slider is drawn inverted, and its minimum position stores 500.
    slider->setValue(slider->minimum());
    QCOMPARE(m_prefs.behaviour.autoSendSpeed, 500);
    QSpinBox *thickness = tab.findChild<QSpinBox *>();
    // The thickness box tops out at 10, so 11 is stored as 10.
    thickness->setValue(11);
    QCOMPARE(m_prefs.style.inkWidth(), 10);
}

void TestPrefDialog::inkTabDelayAndGestures()
{
    m_prefs.behaviour.autoSend = true;
    m_prefs.behaviour.autoSendSpeed = 2500;
    InkTab tab(&m_prefs);
    QSlider *slider = tab.findChild<QSlider *>();
    QVERIFY(slider->isEnabled());
    // Turning auto-send off keeps the stored speed of 2500 but greys the slider and its Slow and
    // Fast labels.
    child<QCheckBox>(&tab, "Send input &automatically")->setChecked(false);
    QVERIFY(!m_prefs.behaviour.autoSend);
    QCOMPARE(m_prefs.behaviour.autoSendSpeed, 2500);
    QVERIFY(!slider->isEnabled());
    QVERIFY(!child<QLabel>(&tab, "Slow")->isEnabled());
    QVERIFY(!child<QLabel>(&tab, "Fast")->isEnabled());
    child<QCheckBox>(&tab, "Show sample ink for &gestures")->setChecked(false);
    QVERIFY(!m_prefs.behaviour.displayAnimationInk);
}

void TestPrefDialog::swatchEditsTheColourUnderThePress_data()
{
    // single picks the first swatch (ink); otherwise the second (background), where the press
    // position decides which side is edited.
    QTest::addColumn<bool>("single");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("edited");
    QTest::newRow("ink") << true << 70 << int(ItemStyle::InkColor);
    QTest::newRow("background left half") << false << 39 << int(ItemStyle::LeftColor);
    QTest::newRow("background middle") << false << 40 << int(ItemStyle::RightColor);
    // At width 80 the split is at x 40: 39 edits the left colour, while 40 and 75 edit the right,
    // so the midpoint itself belongs to the right half.
    QTest::newRow("background right half") << false << 75 << int(ItemStyle::RightColor);
}

void TestPrefDialog::swatchEditsTheColourUnderThePress()
{
    QFETCH(bool, single);
    QFETCH(int, x);
    QFETCH(int, edited);
    const QColor picked(12, 34, 56);
    QColor offered;
    // Records the colour the prompt was opened with and answers with picked; it captures locals by
    // reference, which is why cleanup clears the handler.
    Prompt::setHandler([&](const Prompt::Request &r) {
        offered = r.initial.value<QColor>();
        return QVariant(picked);
    });
    InkTab tab(&m_prefs);
    const QList<ColorButton *> swatches = tab.findChildren<ColorButton *>();
    ColorButton *swatch = swatches.at(single ? 0 : 1);
    // A fixed 80 by 20 size makes the press positions in the data rows fall on known halves.
    swatch->resize(80, 20);
    const AppPreferences before = m_prefs;
    QSignalSpy changed(swatch, &ColorButton::colorChanged);
    QTest::mouseClick(swatch, Qt::LeftButton, {}, QPoint(x, 10));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(offered, before.style.color(ItemStyle::Color(edited)));
    // Only the edited colour may change; the other two must equal their values before the press.
    for (int c : {int(ItemStyle::InkColor), int(ItemStyle::LeftColor), int(ItemStyle::RightColor)}) {
        const QColor expected = c == edited ? picked : before.style.color(ItemStyle::Color(c));
        QCOMPARE(m_prefs.style.color(ItemStyle::Color(c)), expected);
    }
}

// The default handler answers with nothing, so the colour prompt counts as cancelled: no signal
// fires, the colour is kept, and exactly one Color request is logged.
void TestPrefDialog::cancelledColourChangesNothing()
{
    InkTab tab(&m_prefs);
    ColorButton *swatch = tab.findChild<ColorButton *>();
    swatch->resize(80, 20);
    const QColor before = m_prefs.style.color(ItemStyle::InkColor);
    QSignalSpy changed(swatch, &ColorButton::colorChanged);
    QTest::mouseClick(swatch, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_prefs.style.color(ItemStyle::InkColor), before);
    QCOMPARE(Prompt::requests().size(), 1);
    QCOMPARE(Prompt::requests().first().kind, Prompt::Color);
}

// hidingMode stores 0 for Hide, 1 for slide left and 2 for slide right; an out-of-range 7 opens as
// Hide and is written back as 0.
void TestPrefDialog::hidingChoices_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("opened");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("stores");
    QTest::newRow("left opens left, right stores 2")
        << 1 << "Slide to l&eft side of the screen" << 1 << "Slide to ri&ght side of the screen"
        << 2;
    QTest::newRow("right opens right, left stores 1")
        << 2 << "Slide to ri&ght side of the screen" << 2 << "Slide to l&eft side of the screen"
        << 1;
    QTest::newRow("out of range opens hide as 0")
        << 7 << "&Hide" << 0 << "Slide to l&eft side of the screen" << 1;
    QTest::newRow("hide stores 0")
        << 2 << "Slide to ri&ght side of the screen" << 2 << "&Hide" << 0;
}

void TestPrefDialog::hidingChoices()
{
    QFETCH(int, stored);
    QFETCH(QString, checked);
    QFETCH(QString, chosen);
    m_prefs.behaviour.hidingMode = stored;
    PanelAccessTab tab(&m_prefs);
    QVERIFY(child<QRadioButton>(&tab, checked)->isChecked());
    // QTEST compares against the named column of the current data row.
    QTEST(m_prefs.behaviour.hidingMode, "opened");
    child<QRadioButton>(&tab, chosen)->click();
    QTEST(m_prefs.behaviour.hidingMode, "stores");
}

// When fading is unavailable its box is greyed and shown unchecked, yet the stored true must
// survive edits to other boxes.
void TestPrefDialog::unavailableFadeKeepsItsValue()
{
    m_prefs.behaviour.fadeOutAvailable = false;
    m_prefs.behaviour.fadeOut = true;
    PanelAccessTab tab(&m_prefs);
    QCheckBox *fade = child<QCheckBox>(&tab, "&Fade panel when not in use");
    QVERIFY(!fade->isEnabled());
    QVERIFY(!fade->isChecked());
    child<QCheckBox>(&tab, "Display &quick access button")->setChecked(false);
    QVERIFY(m_prefs.behaviour.fadeOut);
    QVERIFY(!m_prefs.behaviour.quickAccessButton);
    QVERIFY(child<QCheckBox>(&tab, "Launch Inkora Scrivel on system &startup"));
}

// calcSendMode stores 0 for result only, 2 for formula, 4 for HTML and 8 for text; 1 and 3 match
// no choice and open as result only, written back as 0.
void TestPrefDialog::sendChoices_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("opened");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("stores");
    QTest::newRow("text opens text, spreadsheet stores 2")
        << 8 << "Calculation as &text" << 8 << "Calculation as spreadsheet &formula" << 2;
    QTest::newRow("spreadsheet opens spreadsheet, HTML stores 4")
        << 2 << "Calculation as spreadsheet &formula" << 2 << "Calculation as &HTML" << 4;
    QTest::newRow("HTML opens HTML, result stores 0")
        << 4 << "Calculation as &HTML" << 4 << "Result &only" << 0;
    QTest::newRow("1 opens result as 0") << 1 << "Result &only" << 0 << "Calculation as &text"
                                         << 8;
    QTest::newRow("3 opens result as 0") << 3 << "Result &only" << 0 << "Calculation as &text"
                                         << 8;
}

void TestPrefDialog::sendChoices()
{
    QFETCH(int, stored);
    QFETCH(QString, checked);
    QFETCH(QString, chosen);
    // Casting the plain int lets the rows store values that match no choice.
    m_prefs.behaviour.calcSendMode = CalcOutputMode(stored);
    CalculatorTab tab(&m_prefs);
    QVERIFY(child<QRadioButton>(&tab, checked)->isChecked());
    QTEST(int(m_prefs.behaviour.calcSendMode), "opened");
    child<QRadioButton>(&tab, chosen)->click();
    QTEST(int(m_prefs.behaviour.calcSendMode), "stores");
}

void TestPrefDialog::formulaOnlyGreysTheOptionsAndKeepsThem()
{
    m_prefs.behaviour.calcSendMode = CalcOutputMode::Html;
    m_prefs.behaviour.nbOfDecimals = 5;
    CalculatorTab tab(&m_prefs);
    // Formula-only clears solveAuto and greys every group box, but leaves the send mode and the
    // decimal count as they were.
    child<QCheckBox>(&tab, "Do not calculate and send &formula only as text")->setChecked(true);
    QVERIFY(!m_prefs.behaviour.solveAuto);
    for (QGroupBox *box : tab.findChildren<QGroupBox *>())
        QVERIFY(!box->isEnabled());
    QCOMPARE(m_prefs.behaviour.calcSendMode, CalcOutputMode::Html);
    QCOMPARE(m_prefs.behaviour.nbOfDecimals, 5);
    child<QCheckBox>(&tab, "Show sample &ink")->setChecked(false);
    QVERIFY(!m_prefs.behaviour.displayCalculatorSampleInk);
}

void TestPrefDialog::decimalsAreClamped()
{
    // The decimal count is kept between 1 and 9: 12 opens as 9 and 0 is stored as 1.
    m_prefs.behaviour.nbOfDecimals = 12;
    CalculatorTab tab(&m_prefs);
    QCOMPARE(m_prefs.behaviour.nbOfDecimals, 9);
    QSpinBox *decimals = tab.findChild<QSpinBox *>();
    decimals->setValue(0);
    QCOMPARE(m_prefs.behaviour.nbOfDecimals, 1);
}

void TestPrefDialog::trainingButtonFollowsTheSelection_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");
    // Only a shipped language enables training, and the button then names it; a label starting
    // with an underscore (customised) and zh_HK leave the button disabled with its plain text.
    QTest::newRow("shipped") << "Spanish es_ES" << true
                             << "&Start training " + fullLanguageName(QLocale("es_ES"));
    QTest::newRow("customised") << "_anna es_ES" << false << "&Start training";
    QTest::newRow("Hong Kong") << "Chinese zh_HK" << false << "&Start training";
}

void TestPrefDialog::trainingButtonFollowsTheSelection()
{
    QFETCH(QString, label);
    // The new language becomes row 3, after the three added by init.
    addLanguage(label, true);
    m_prefs.languageActions = m_languages->actions();
    LanguageTab tab(&m_prefs);
    QLabel *hint = tab.findChild<QLabel *>();
    // Showing the tab is needed for isVisible to report the hint's real state; the hint stays
    // shown without a selection and hides once a row is current.
    tab.show();
    QVERIFY(hint->isVisible());
    tab.list()->clearSelection();
    QVERIFY(!tab.trainButton()->isEnabled());
    QVERIFY(hint->isVisible());
    tab.list()->setCurrentRow(3);
    QTEST(tab.trainButton()->isEnabled(), "enabled");
    QTEST(tab.trainButton()->text(), "text");
    QVERIFY(!hint->isVisible());
}

void TestPrefDialog::trainingButtonStartsTheSelectedLanguage()
{
    addLanguage(QStringLiteral("_anna fr_FR"), true);
    m_prefs.languageActions = m_languages->actions();
    const auto d = dialog(3, 2);
    d->show();
    QListWidget *list = d->languageTab()->list();
    // A customised entry reads as the full language name plus " - Customized", while the shipped
    // French row shows the name alone.
    QCOMPARE(list->item(3)->text(),
             fullLanguageName(QLocale("fr_FR")) + QStringLiteral(" - Customized"));
    QCOMPARE(list->item(1)->text(), fullLanguageName(QLocale("fr_FR")));
    QSignalSpy started(d->languageTab(), &LanguageTab::startTrainingMode);
    list->setCurrentRow(1);
    // Training starts with the selected row's action, then the dialog closes as rejected, so no
    // settings are handed back.
    d->languageTab()->trainButton()->click();
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().first().value<QAction *>(), m_languages->actions().at(1));
    QVERIFY(!d->isVisible());
    QCOMPARE(d->result(), int(QDialog::Rejected));
}

// Unchecking the active English and checking German, then accepting: English ends hidden and
// unchecked, the group's checked action is a visible one, and the handed activeLanguage is null.
void TestPrefDialog::uncheckingTheActiveLanguageChecksAnother()
{
    const auto d = dialog(2, 2);
    d->languageTab()->list()->item(0)->setCheckState(Qt::Unchecked);
    d->languageTab()->list()->item(2)->setCheckState(Qt::Checked);
    d->accept();
    const QList<QAction *> actions = m_languages->actions();
    QVERIFY(!actions.at(0)->isVisible());
    QVERIFY(actions.at(1)->isVisible());
    QVERIFY(actions.at(2)->isVisible());
    QVERIFY(!actions.at(0)->isChecked());
    QVERIFY(m_languages->checkedAction() && m_languages->checkedAction()->isVisible());
    QVERIFY(!m_services.preferences().activeLanguage);
}


// In a right-to-left interface without its translation, the dialog's English texts that end in
// punctuation still end with it: "Help..." does not read "...Help".
void TestPrefDialog::untranslatedTextsKeepTheirPunctuationRightToLeft()
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The guard puts the direction back even when a QVERIFY below returns early.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    const auto d = dialog(31, 0);
    QStringList texts{d->helpButton()->text()};
    for (const QGroupBox *box : d->dicoTab()->findChildren<QGroupBox *>())
        texts << box->title();
    // The help button and the dictionary page's two group titles make three texts.
    QCOMPARE(texts.size(), 3);
    for (const QString &text : std::as_const(texts)) {
        QTextLayout layout(text, d->font());
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        // For "Help..." the last index is 6, and the last dot is also at 6, so the first check
        // passes; one trailing character after the punctuation is also allowed.
        const int last = int(text.trimmed().size()) - 1;
        const int punctuation = text.lastIndexOf(QRegularExpression(QStringLiteral("[.:]")));
        QVERIFY2(punctuation == last || punctuation == last - 1, qPrintable(text));
        // The punctuation must be drawn to the right of the first character, so the English text
        // still reads left to right with its punctuation at the end.
        QVERIFY2(line.cursorToX(punctuation) > line.cursorToX(0), qPrintable(text));
    }
}

// The toolkit's Arabic Cancel, a short imperative with its mnemonic under a joined letter,
// looked cut short; the dialog's own word is the one the rest of the program uses.
void TestPrefDialog::cancelReadsWholeInArabic()
{
    QTranslator toolkit;
    QTranslator own;
    // The toolkit's Arabic file is used only if it is installed; the program's own file must load.
    if (toolkit.load(QStringLiteral("qtbase_ar"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit);
    QVERIFY(own.load(QStringLiteral(":/data/localisations/scrivel_ar.qm")));
    // Installed last, the program's translator is searched first, so its wording overrides the
    // toolkit's for the same text.
    QCoreApplication::installTranslator(&own);
    const auto remove = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&own);
        QCoreApplication::removeTranslator(&toolkit);
    });
    const auto d = dialog(31, 0);
    // The expected text is the Cancel wording from the program's own Arabic file rather than the
    // toolkit's.
    QCOMPARE(d->buttons()->button(QDialogButtonBox::Cancel)->text(),
             QString::fromUtf8("\u0625\u0644\u063a\u0627\u0621"));
}

// Creates the application object and runs every private slot; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestPrefDialog)
#include "tst_prefdialog.moc"
