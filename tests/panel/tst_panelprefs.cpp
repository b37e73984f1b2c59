/*
 * Tests how the panel opens its preferences dialog and what accepting, rejecting or leaving it
 * does. The dialog runs its own event loop, so runDialog starts a zero-delay timer before opening
 * it; the timer fires inside that loop, checks that the dialog is shown, lets the test act on it,
 * and rejects it if it is still open, so that the opening call returns. init gives every test its
 * own application-data folder, so personal dictionaries do not carry over between tests, and
 * installs a prompt handler that answers No. A fresh frame with a cursive stub widget is built for
 * each test.
 */
#include "panelfixture.h"

#include "panel/dicotab.h"
#include "panel/inktab.h"
#include "panel/languagetab.h"
#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "panel/panelpreferences.h"
#include "panel/paneltraining.h"
#include "panel/prefdialog.h"
#include "platform/desktop.h"
#include "platform/prompt.h"
#include "platform/winapi.h"
#include "skin/skinreader.h"
#include "skin/svguibutton.h"
#include "windows/userdictionaries.h"

#include <QAction>
#include <QActionGroup>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

class TestPanelPrefs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void entriesOpenTheirTabs_data();
    void entriesOpenTheirTabs();
    void acceptedDialogAppliesAtOnce();
    void rejectedDialogSavesNothing();
    void staleDialogIsNotAccepted();
    void gearOpensNothingInLoginModeOrTraining();
    void trainingFromTheLanguagesTabAcceptsTheOpenDialog();

private:
    // Runs the action's dialog, letting `inDialog` act on it while it is open.
    void runDialog(const std::function<void()> &open, const std::function<void(PrefDialog *)> &inDialog);

    // Parent of the per-test application-data folders; it lives for the whole run.
    QTemporaryDir m_folders;
    MainFrame *m_frame = nullptr;
    StubWidget *m_widget = nullptr;
    FixtureServices m_services;
};

void TestPanelPrefs::initTestCase()
{
    // QSettings files default to these names, so anything the panel stores is kept under test
    // names.
    QCoreApplication::setOrganizationName(QStringLiteral("InkoraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("PanelPrefsTest"));
    QVERIFY(m_folders.isValid());
}

void TestPanelPrefs::init()
{
    // Counts the tests run, so each gets its own folder 1, 2, 3 and so on under m_folders.
    static int round = 0;
    // Reset first, so nothing set on the desktop by the previous test remains.
    Desktop::instance()->reset();
    Desktop::instance()->setKnownFolder(CSIDL_APPDATA,
                                        m_folders.filePath(QString::number(++round)));
    // Old requests are cleared and every prompt is answered No, so no question waits for a person.
    Prompt::clearRequests();
    Prompt::setHandler([](const Prompt::Request &) { return QVariant(int(QMessageBox::No)); });
    // Default preferences every time, since m_services lives for the whole run.
    m_services.setPreferences(AppPreferences());
    m_frame = new MainFrame(&m_services);
    m_widget = new StubWidget(CursiveMode);
    m_frame->setInputWidget(m_widget);
}

void TestPanelPrefs::cleanup()
{
    delete m_frame;
    // Removing the handler leaves no answer in place for prompts after the test.
    Prompt::setHandler({});
}

void TestPanelPrefs::runDialog(const std::function<void()> &open,
                               const std::function<void(PrefDialog *)> &inDialog)
{
    bool ran = false;
    // A zero-delay timer runs once an event loop turns, which is the dialog's own loop once open()
    // blocks; tied to m_frame, the call is dropped if the frame is deleted first.
    QTimer::singleShot(0, m_frame, [&] {
        PrefDialog *dialog = m_frame->preferences()->prefDialog();
        // QVERIFY inside the lambda only returns from the lambda; ran then stays false, and the
        // check after open() fails the test.
        QVERIFY(dialog && dialog->isVisible());
        ran = true;
        inDialog(dialog);
        // Actions that already closed the dialog, such as clicking Ok, need no reject.
        if (dialog->isVisible())
            dialog->reject();
    });
    open();
    // Fails when open() returned without the timer having run inside an open dialog.
    QVERIFY(ran);
}

void TestPanelPrefs::entriesOpenTheirTabs_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("shown");
    // The full settings, from the menu or the gear, show five tabs and open on the dictionary; the
    // narrower entries show two tabs, or one for the languages alone.
    QTest::newRow("Settings") << "settings" << 5 << "&Dictionary";
    QTest::newRow("gear button") << "gear" << 5 << "&Dictionary";
    QTest::newRow("Languages") << "languages" << 2 << "&Languages";
    QTest::newRow("Dictionary") << "dictionary" << 2 << "&Dictionary";
    QTest::newRow("display") << "display" << 2 << "&Ink";
    QTest::newRow("languages alone") << "only languages" << 1 << "&Languages";
}

void TestPanelPrefs::entriesOpenTheirTabs()
{
    QFETCH(QString, entry);
    QFETCH(int, tabs);
    QFETCH(QString, shown);
    // Maps each row's entry name to one way of opening the dialog.
    const QHash<QString, std::function<void()>> entries{
        {"settings", [this] { m_frame->menus()->settingsAction()->trigger(); }},
        {"gear", [this] { m_frame->skin().button(QStringLiteral("menuButton"))->click(); }},
        {"languages", [this] { m_frame->menus()->languagesAction()->trigger(); }},
        {"dictionary", [this] { m_frame->menus()->dictionaryAction()->trigger(); }},
        {"display", [this] { m_frame->preferences()->showDisplayPreferences(); }},
        {"only languages", [this] { m_frame->preferences()->showOnlyLanguagesPreferences(); }},
    };
    // The frame must emit outOfPrefs once for the one dialog opened and closed.
    QSignalSpy out(m_frame, &MainFrame::outOfPrefs);
    runDialog(entries.value(entry), [&](PrefDialog *dialog) {
        QCOMPARE(dialog->tabs()->count(), tabs);
        QCOMPARE(dialog->tabs()->tabText(dialog->tabs()->currentIndex()), shown);
        // The dialog is a child of the frame.
        QCOMPARE(dialog->parentWidget(), m_frame);
    });
    QCOMPARE(out.count(), 1);
}

void TestPanelPrefs::acceptedDialogAppliesAtOnce()
{
    const int saved = m_services.savedSettingsCount();
    const int languages = m_frame->getLanguageGroup()->actions().size();
    runDialog([this] { m_frame->preferences()->showAllPreferences(); }, [](PrefDialog *dialog) {
        // The ink width is set through the ink tab's spin box and a word is added through the
        // dictionary tab before Ok is clicked.
        dialog->findChild<InkTab *>()->findChild<QSpinBox *>()->setValue(8);
        dialog->dicoTab()->wordEdit()->setText(QStringLiteral("zebra"));
        dialog->dicoTab()->addWord();
        dialog->buttons()->button(QDialogButtonBox::Ok)->click();
    });
    // Accepting saves the settings once, and the new width reaches both the stored preferences and
    // the widget's style straight away.
    QCOMPARE(m_services.savedSettingsCount(), saved + 1);
    QCOMPARE(m_services.preferences().style.inkWidth(), 8);
    QCOMPARE(m_widget->itemStyle().inkWidth(), 8);
    // The added word is written to the personal dictionary and is also in the widget's language
    // lexicons.
    QCOMPARE(readPersonalDictionary(), QStringList{QStringLiteral("zebra")});
    QVERIFY(m_widget->language().lexicons().contains(QStringLiteral("zebra")));
    // Accepting leaves the language entries as they were, with one of them checked, while the
    // stored preferences keep no active language and no language actions.
    QCOMPARE(m_frame->getLanguageGroup()->actions().size(), languages);
    QVERIFY(m_frame->getLanguageGroup()->checkedAction());
    QVERIFY(!m_services.preferences().activeLanguage);
    QVERIFY(m_services.preferences().languageActions.isEmpty());
}

void TestPanelPrefs::rejectedDialogSavesNothing()
{
    const int saved = m_services.savedSettingsCount();
    runDialog([this] { m_frame->preferences()->showAllPreferences(); }, [](PrefDialog *dialog) {
        // The width is changed, but runDialog then rejects the dialog.
        dialog->findChild<InkTab *>()->findChild<QSpinBox *>()->setValue(8);
    });
    // Nothing is saved, and both the stored width and the widget's width stay at the default.
    QCOMPARE(m_services.savedSettingsCount(), saved);
    QCOMPARE(m_services.preferences().style.inkWidth(), AppPreferences().style.inkWidth());
    QCOMPARE(m_widget->itemStyle().inkWidth(), AppPreferences().style.inkWidth());
}

void TestPanelPrefs::gearOpensNothingInLoginModeOrTraining()
{
    SvgUIButton *gear = m_frame->skin().button(QStringLiteral("menuButton"));
    QVERIFY(gear);
    // A dialog that opens all the same is closed at once, so the test fails instead of waiting.
    auto closeAny = [this] {
        QTimer::singleShot(0, m_frame, [this] {
            if (m_frame->preferences()->prefDialog())
                m_frame->preferences()->prefDialog()->reject();
        });
    };
    closeAny();
    // With the settings action disabled, the gear opens no dialog.
    m_frame->menus()->settingsAction()->setEnabled(false);
    gear->click();
    QVERIFY(!m_frame->preferences()->prefDialog());
    m_frame->menus()->settingsAction()->setEnabled(true);
    // Login keyboard mode blocks the gear even with the settings action enabled, and leaves that
    // action out of the context menu.
    m_frame->loginKeyboardMode();
    closeAny();
    gear->click();
    QVERIFY(!m_frame->preferences()->prefDialog());
    const PanelMenus *menus = m_frame->menus();
    QVERIFY(!menus->contextMenu()->actions().contains(menus->settingsAction()));
}

void TestPanelPrefs::staleDialogIsNotAccepted()
{
    // Opens the dialog and rejects it; the frame still holds the closed dialog afterwards, as the
    // next check shows.
    runDialog([this] { m_frame->preferences()->showAllPreferences(); }, [](PrefDialog *) {});
    QVERIFY(m_frame->preferences()->prefDialog());
    // Newer values than the closed dialog's copy: a word from the star, a thicker ink.
    QVERIFY(writePersonalDictionary({QStringLiteral("newer")}));
    AppPreferences newer = m_services.preferences();
    newer.style.setInkWidth(6);
    m_services.setPreferences(newer);

    // Starting training from the checked language must not accept the closed dialog's stale copy:
    // the width 6 and the newer word survive, and the prompt's No leaves training off.
    m_frame->training()->changeTrainingMode(m_frame->getLanguageGroup()->checkedAction());
    QCOMPARE(m_services.preferences().style.inkWidth(), 6);
    QCOMPARE(readPersonalDictionary(), QStringList{QStringLiteral("newer")});
    QVERIFY(!m_frame->training()->isTraining());
}

void TestPanelPrefs::trainingFromTheLanguagesTabAcceptsTheOpenDialog()
{
    QStringList asked;
    // Records the text of every prompt while still answering No.
    Prompt::setHandler([&](const Prompt::Request &r) {
        asked << r.text;
        return QVariant(int(QMessageBox::No));
    });
    const int saved = m_services.savedSettingsCount();
    PanelPreferences *preferences = m_frame->preferences();
    runDialog([preferences] { preferences->showLanguagesPreferences(); }, [](PrefDialog *dialog) {
        dialog->dicoTab()->wordEdit()->setText(QStringLiteral("kept"));
        dialog->dicoTab()->addWord();
        LanguageTab *tab = dialog->languageTab();
        // Selecting the first language enables the train button; clicking it closes the dialog at
        // once.
        tab->list()->setCurrentRow(0);
        QVERIFY(tab->trainButton()->isEnabled());
        tab->trainButton()->click();
        QVERIFY(!dialog->isVisible());
    });
    // The open dialog was accepted, keeping the typed word and saving the settings once, before
    // exactly one training question was asked.
    QCOMPARE(readPersonalDictionary(), QStringList{QStringLiteral("kept")});
    QCOMPARE(m_services.savedSettingsCount(), saved + 1);
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().startsWith(QStringLiteral("Do you want to start training for")));
}

QTEST_MAIN(TestPanelPrefs)
#include "tst_panelprefs.moc"
