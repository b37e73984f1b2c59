/*
 * Tests the panel's context menu: which entries it lists for a given links file and login state,
 * and what the Help, About and updates entries do when triggered. Each test builds a fresh
 * MainFrame over FixtureServices. Before that, init points the modelled desktop's known folders
 * into a temporary directory, creates the common data folder, removes any links file and installs
 * a Prompt handler that records every request and answers true. Tests then read m_asked to see
 * what the frame asked to open or show. cleanup destroys the frame before the handler and
 * services, because the frame was built with m_services.get().
 */
#include "panelfixture.h"

#include "panel/links.h"
#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "platform/desktop.h"
#include "platform/prompt.h"
#include "platform/wintypes.h"
#include "tests/testidentity.h"
#include "windows/winutils.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

// The panel's context menu over a common data folder that may hold a links file; what its
// entries open is read from the modelled desktop's requests.
class TestContextMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void entries_data();
    void entries();
    void helpOpensTheDocumentation();
    void helpThatCannotOpenSays();
    void updatesOpenTheLinkOfTheFile();
    void aboutAsksTheApplication();

private:
    void writeLinks(const QByteArray &content);
    QStringList entryTexts() const;
    // Holds the "user" and "common" folders for the whole run, so a links file written by one test
    // stays there until init removes it.
    QTemporaryDir m_folders;
    std::unique_ptr<FixtureServices> m_services;
    // Handed by address to each new FixtureServices in init.
    RecordingIntegrator m_integrator;
    std::unique_ptr<MainFrame> m_frame;
    // Every Prompt request in the order it was made; init clears it.
    QList<Prompt::Request> m_asked;
};

void TestContextMenu::initTestCase() { useTestIdentity(); }

void TestContextMenu::init()
{
    Desktop::instance()->reset();
    Desktop::instance()->setKnownFolder(CSIDL_APPDATA, m_folders.filePath("user"));
    Desktop::instance()->setKnownFolder(CSIDL_COMMON_APPDATA, m_folders.filePath("common"));
    // The common data folder must exist, or writeLinks cannot open its file there.
    QDir().mkpath(applicationPath(CommonDataFolder));
    // Removes the file an earlier test wrote, so rows without links really have no file.
    QFile::remove(linksFilePath());
    m_services = std::make_unique<FixtureServices>();
    m_services->setIntegrator(&m_integrator);
    m_services->lastMode = CursiveMode;
    m_asked.clear();
    // Answering true makes each OpenUrl request count as opened; helpThatCannotOpenSays installs a
    // handler that answers false instead.
    Prompt::setHandler([this](const Prompt::Request &request) {
        m_asked << request;
        return QVariant(true);
    });
}

void TestContextMenu::cleanup()
{
    m_frame.reset();
    Prompt::setHandler(nullptr);
    m_services.reset();
}

void TestContextMenu::writeLinks(const QByteArray &content)
{
    QFile file(linksFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList TestContextMenu::entryTexts() const
{
    QStringList texts;
    // Separators become "-", so the expected lists also check where the separators fall.
    for (const QAction *action : m_frame->menus()->contextMenu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

void TestContextMenu::entries_data()
{
    QTest::addColumn<QByteArray>("links");
    QTest::addColumn<bool>("login");
    QTest::addColumn<QStringList>("expected");
    // The entries every row without login ends with.
    const QStringList tail{"Keypad", "-", "Settings", "-", "Show", "Hide", "Exit"};
    QTest::addRow("with a link") << QByteArray("https://updates.example/\n") << false
                                 << QStringList{"Help", "About...", "Check for updates..."} + tail;
    QTest::addRow("no links file")
        << QByteArray() << false << QStringList{"Help", "About..."} + tail;
    // A file holding only blanks gives the same entries as no file: the updates entry needs a
    // non-blank link.
    QTest::addRow("blank links file")
        << QByteArray(" \t\n") << false << QStringList{"Help", "About..."} + tail;
    // In login mode Help, the updates entry and Settings are gone, whether or not a link exists,
    // which leaves two separators next to each other.
    QTest::addRow("login with a link")
        << QByteArray("https://updates.example/\n") << true
        << QStringList{"About...", "Keypad", "-", "-", "Show", "Hide", "Exit"};
    QTest::addRow("login without a link")
        << QByteArray() << true
        << QStringList{"About...", "Keypad", "-", "-", "Show", "Hide", "Exit"};
}

void TestContextMenu::entries()
{
    QFETCH(QByteArray, links);
    QFETCH(bool, login);
    QFETCH(QStringList, expected);
    // An empty value means no file is written at all.
    if (!links.isEmpty())
        writeLinks(links);
    m_frame = std::make_unique<MainFrame>(m_services.get());
    // Switched after construction; the entries are read only after the switch.
    if (login)
        m_frame->loginKeyboardMode();
    QCOMPARE(entryTexts(), expected);
}

// Help opens the page in the program's documentation folder; the page, its pictures and the
// pages of its other languages are all there.
void TestContextMenu::helpOpensTheDocumentation()
{
#ifndef SCRIVEL_HELP_PAGE
    // Ends this test as skipped when the build defines no help page.
    QSKIP("the help page is not part of this build");
#endif
    m_frame = std::make_unique<MainFrame>(m_services.get());
    // The first entry is Help, as the rows of entries show.
    m_frame->menus()->contextMenu()->actions().constFirst()->trigger();
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.constFirst().kind, Prompt::OpenUrl);
    const QUrl url(m_asked.constFirst().text);
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(),
             applicationPath(DocumentationFolder) + QStringLiteral("/index_with_calculator.htm"));
    const QDir folder(applicationPath(DocumentationFolder));
    QStringList pages{QStringLiteral("index_with_calculator.htm")};
    // Captures a src or href value up to its closing quote or '#'. Values containing ':', such as
    // links with a scheme, do not match. Example: href="more.htm#top" yields "more.htm".
    const QRegularExpression reference(QStringLiteral("(?:src|href)=\"([^\"#:]+)[\"#]"));
    // Indexed loop because pages grows while it runs: each newly found .htm page is checked in
    // turn, and the contains test keeps a page from being read twice.
    for (int i = 0; i < pages.size(); ++i) {
        QFile page(folder.filePath(pages.at(i)));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        const QString text = QString::fromUtf8(page.readAll());
        QVERIFY2(text.contains(QStringLiteral("<img")), qPrintable(page.fileName()));
        for (const QRegularExpressionMatch &m : reference.globalMatch(text)) {
            const QString target = m.captured(1);
            QVERIFY2(folder.exists(target), qPrintable(pages.at(i) + QStringLiteral(": ") + target));
            if (target.endsWith(QStringLiteral(".htm")) && !pages.contains(target))
                pages << target;
        }
    }
    // The index must lead to at least one other page.
    QVERIFY(pages.size() > 1);
}

// A page that no browser opens is named in a message.
void TestContextMenu::helpThatCannotOpenSays()
{
    // Answering false makes the OpenUrl request fail, so the frame must fall back to a message.
    Prompt::setHandler([this](const Prompt::Request &request) {
        m_asked << request;
        return QVariant(false);
    });
    m_frame = std::make_unique<MainFrame>(m_services.get());
    m_frame->menus()->contextMenu()->actions().constFirst()->trigger();
    QVERIFY(!m_asked.isEmpty());
    // Only the last request is checked; the failed OpenUrl may come before it.
    QCOMPARE(m_asked.constLast().kind, Prompt::Message);
    QCOMPARE(m_asked.constLast().icon, int(QMessageBox::Warning));
    QVERIFY(m_asked.constLast().text.contains(QStringLiteral("index_with_calculator.htm")));
}

void TestContextMenu::updatesOpenTheLinkOfTheFile()
{
    // The surrounding blanks and the CRLF must be stripped, and the second line is ignored.
    writeLinks("  https://updates.example/scrivel?from=3.2  \r\nsecond\n");
    m_frame = std::make_unique<MainFrame>(m_services.get());
    // Index 2 is "Check for updates...", after Help and About.
    m_frame->menus()->contextMenu()->actions().at(2)->trigger();
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.constFirst().kind, Prompt::OpenUrl);
    QCOMPARE(m_asked.constFirst().text, QStringLiteral("https://updates.example/scrivel?from=3.2"));
}

void TestContextMenu::aboutAsksTheApplication()
{
    m_frame = std::make_unique<MainFrame>(m_services.get());
    QSignalSpy about(m_frame.get(), &MainFrame::aboutRequested);
    m_frame->menus()->contextMenu()->actions().at(1)->trigger();
    QCOMPARE(about.size(), 1);
    // About goes out through the aboutRequested signal, not through a prompt.
    QVERIFY(m_asked.isEmpty());
}

QTEST_MAIN(TestContextMenu)
#include "tst_contextmenu.moc"
