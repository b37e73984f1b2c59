/*
 * Tests the tray icon of the running application against its real panel. The engine and program
 * folders are set up once for the case. Each test starts the program hidden and stops it
 * afterwards. The static helpers reach the application, panel and tray icon through program() on
 * every call, so no pointer is kept across a stop and start.
 */
#include "app/apptray.h"
#include "panel/panelmenus.h"
#include "appmain.h"
#include "panel/mainframe.h"
#include "recognition/enginebinding.h"

#include <QActionGroup>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

// The tray icon as the application builds it with the real panel.
class TestTrayIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void hiddenUntilTheFirstState();
    void toolTipFollowsTheWritingLanguage();
    void openDialogsTakeTheMenu();
    void reactivationShowsTheIcon();

private:
    static ScrivelApp *app() { return program().application(); }
    static MainFrame *panel() { return qobject_cast<MainFrame *>(app()->panelWindow()); }
    static QSystemTrayIcon *tray() { return app()->tray()->trayIcon(); }
    static void selectLanguage(const QString &locale);

    QTemporaryDir m_folder;
};

void TestTrayIcon::initTestCase()
{
    QVERIFY(m_folder.isValid());
    useProgramFolders(m_folder);
    QVERIFY(startEngine());
}

void TestTrayIcon::cleanupTestCase()
{
    program().tearDown();
    stopEngine();
}

// Started hidden, the program waits in Hidden, where the tray icon is the way back.
void TestTrayIcon::init()
{
    program().start(QStringList{QStringLiteral("--hide")});
    QVERIFY(tray());
}

void TestTrayIcon::cleanup()
{
    program().stop();
}

void TestTrayIcon::selectLanguage(const QString &locale)
{
    const QList<QAction *> actions = panel()->getLanguageGroup()->actions();
    for (QAction *action : actions) {
        // Language actions carry data ending in a space and the locale, so the leading space keeps
        // "en_US" from matching a longer code that merely ends in those letters.
        if (action->data().toString().endsWith(QLatin1Char(' ') + locale)) {
            action->trigger();
            return;
        }
    }
    // QFAIL marks the test failed and returns from this helper only; the caller's next check still
    // runs.
    QFAIL(qPrintable(QStringLiteral("no language action for %1").arg(locale)));
}

void TestTrayIcon::hiddenUntilTheFirstState()
{
    // Before the program reaches Hidden, the icon already has an image and the panel as parent but
    // is not yet shown.
    QVERIFY(!tray()->isVisible());
    QVERIFY(!tray()->icon().isNull());
    QVERIFY(!panel()->windowIcon().isNull());
    QCOMPARE(tray()->parent(), panel());

    // QTRY_COMPARE polls while events run. Once Hidden is reached, the icon is shown and offers
    // the panel's context menu.
    QTRY_COMPARE(app()->currentState(), WindowState::Hidden);
    QVERIFY(tray()->isVisible());
    QCOMPARE(tray()->contextMenu(), panel()->menus()->contextMenu());
}

void TestTrayIcon::toolTipFollowsTheWritingLanguage()
{
    selectLanguage(QStringLiteral("en_US"));
    QCOMPARE(tray()->toolTip(), QStringLiteral("Inkora Scrivel 3.2.60.140 zk English"));
    selectLanguage(QStringLiteral("ja_JP"));
    QCOMPARE(tray()->toolTip(), QStringLiteral("Inkora Scrivel 3.2.60.140 zk Japanese"));
    // Selecting English again leaves the writing language as the other tests expect.
    selectLanguage(QStringLiteral("en_US"));
}

// A message box over a dialog announces itself too; the menu comes back with the last.
void TestTrayIcon::openDialogsTakeTheMenu()
{
    QTRY_COMPARE(app()->currentState(), WindowState::Hidden);
    // Open dialogs are counted. Two opens need two closes before the menu returns, and a close
    // with no dialog open leaves the menu in place.
    emit app()->generalDialogEvent(true);
    QVERIFY(!tray()->contextMenu());
    emit app()->generalDialogEvent(true);
    emit app()->generalDialogEvent(false);
    QVERIFY(!tray()->contextMenu());
    emit app()->generalDialogEvent(false);
    QCOMPARE(tray()->contextMenu(), panel()->menus()->contextMenu());
    emit app()->generalDialogEvent(false);
    QCOMPARE(tray()->contextMenu(), panel()->menus()->contextMenu());
}

void TestTrayIcon::reactivationShowsTheIcon()
{
    tray()->show();
    // Reactivating an icon that is already shown must leave it visible.
    app()->tray()->reactivateTrayIcon();
    QVERIFY(tray()->isVisible());
}

SCRIVEL_APP_TEST_MAIN(TestTrayIcon)
#include "tst_trayicon.moc"
