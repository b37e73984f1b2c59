/*
 * Tests the links reader and the about box against a common data folder that init() points at a
 * temporary folder, removing any links file before each test. writeLinksFile() writes the raw
 * bytes a row needs. readLinks() checks how the file's first line is read back. The AboutBox tests
 * check the text the box builds: a link from the file is escaped, the default link appears when
 * the file names none, the version keeps its order in a right-to-left layout, and credits link to
 * notice files. The version test installs a translator and switches direction, and a scope guard
 * undoes both.
 */
#include "app/aboutbox.h"
#include "panel/links.h"
#include "appmain.h"
#include "platform/desktop.h"
#include "platform/wintypes.h"
#include "windows/winutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <QUrl>

namespace {

// The about box's version line as an Arabic interface shows it.
class ArabicVersion : public QTranslator
{
public:
    // Translates only "Version %1" in the AboutBox context; the null string returned otherwise is
    // how a translator reports that it has no translation.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QLatin1String(context) == QLatin1String("AboutBox")
                       && QLatin1String(source) == QLatin1String("Version %1")
                   ? QString::fromUtf8("\u0627\u0644\u0625\u0635\u062f\u0627\u0631 %1")
                   : QString();
    }
    // Reports itself as holding translations although it loaded no file.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readLinks_data();
    void readLinks();
    void linkFromTheFileIsEscaped();
    void defaultLinkShowsTheShop_data();
    void defaultLinkShowsTheShop();
    void versionReadsLeftToRightInARightToLeftInterface();
    void noticesLinkTheShippedNoticeFiles();

private:
    void writeLinksFile(const QByteArray &content);
    QTemporaryDir m_common;
};

void TestAboutBox::init()
{
    QVERIFY(m_common.isValid());
    Desktop::instance()->setKnownFolder(CSIDL_COMMON_APPDATA, m_common.path());
    // Creates the common data folder under the new known folder so the links file can be written
    // there.
    QDir().mkpath(applicationPath(CommonDataFolder));
    // Each row starts without a file, which the first comparison in readLinks() relies on.
    QFile::remove(linksFilePath());
}

void TestAboutBox::writeLinksFile(const QByteArray &content)
{
    QFile file(linksFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestAboutBox::readLinks_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    // 24 characters of prefix plus 90 letters: a 114-character link that must come back uncut.
    const QByteArray longLink = "https://updates.example/" + QByteArray(90, 'a');
    // Leading blanks go, inner runs of spaces and tabs become one space, trailing blanks and the
    // carriage return go, and the second line is ignored.
    QTest::addRow("runs of blanks") << QByteArray("  \thttp://a.example   next \t \r\nsecond\n")
                                    << QStringLiteral("http://a.example next");
    QTest::addRow("long line kept whole") << longLink << QString::fromLatin1(longLink);
    QTest::addRow("non-Latin") << QStringLiteral("https://пример.example/обновления\n").toUtf8()
                               << QStringLiteral("https://пример.example/обновления");
    // An empty file and a blank first line both fall back to the default link, even when a later
    // line holds one.
    QTest::addRow("empty file") << QByteArray() << defaultLink();
    QTest::addRow("blank first line") << QByteArray(" \t\nhttp://second.example\n")
                                      << defaultLink();
}

void TestAboutBox::readLinks()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    // Before writing, no file exists, so the reader falls back to the default.
    QCOMPARE(::readLinks(), defaultLink());
    writeLinksFile(content);
    QCOMPARE(::readLinks(), expected);
}

void TestAboutBox::linkFromTheFileIsEscaped()
{
    // The quote and angle brackets in the line would close the href attribute and open an img
    // element unless they are escaped.
    writeLinksFile("http://a.example/?a=1&b=2\"><img src=x onerror=alert(1)>\n");
    AboutBox box(nullptr);
    const QString text = box.linksText();
    QVERIFY(!text.contains(QLatin1String("<img")));
    // Ampersand, quote and angle brackets come out as entities both in the href and in the visible
    // text.
    QVERIFY(text.contains(
        QLatin1String("<a href=\"http://a.example/?a=1&amp;b=2&quot;&gt;&lt;img src=x "
                      "onerror=alert(1)&gt;\">http://a.example/?a=1&amp;b=2&quot;&gt;")));
    // The box must not quit the application when closed, and it has a fixed 420 by 260 size.
    QVERIFY(!box.testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(box.size(), QSize(420, 260));
}

void TestAboutBox::defaultLinkShowsTheShop_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QByteArray>("content");
    QTest::addRow("no links file") << false << QByteArray();
    QTest::addRow("links file naming nothing") << true << QByteArray("   \n");
}

void TestAboutBox::defaultLinkShowsTheShop()
{
    QFETCH(bool, withFile);
    QFETCH(QByteArray, content);
    if (withFile)
        writeLinksFile(content);
    AboutBox box(nullptr);
    const QString text = box.linksText();
    // The default link is the anchor's target but not its visible text, and the link colour
    // appears in the markup.
    QVERIFY(text.contains(QStringLiteral("<a href=\"%1\">").arg(defaultLink())));
    QVERIFY(!text.contains(QStringLiteral(">%1</a>").arg(defaultLink())));
    QVERIFY(text.contains(QLatin1String("#55AAFF")));
}

// The version number and its suffix keep their order beside an Arabic word: "3.2.60.140 zk",
// not "zk 3.2.60.140".
void TestAboutBox::versionReadsLeftToRightInARightToLeftInterface()
{
    // The same version string the test main sets; the previous value is restored afterwards.
    const QString version = QStringLiteral("3.2.60.140 zk");
    const QString before = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(version);
    ArabicVersion arabic;
    QCoreApplication::installTranslator(&arabic);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The guard also runs when a QVERIFY below returns early, so later tests get the left-to-right
    // direction back.
    const auto restore = qScopeGuard([&] {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCoreApplication::removeTranslator(&arabic);
        QCoreApplication::setApplicationVersion(before);
    });
    AboutBox box(nullptr);
    QString shown;
    // The version label is found by its number among all labels; if several hold it, the last one
    // wins.
    for (const QLabel *label : box.findChildren<QLabel *>()) {
        QTextDocument document;
        document.setHtml(label->text());
        if (document.toPlainText().contains(QLatin1String("3.2.60.140")))
            shown = document.toPlainText();
    }
    // Checks the first two characters of the translated word, so the word comes first in logical
    // order.
    QVERIFY(shown.startsWith(QString::fromUtf8("\u0627\u0644")));
    QTextLayout layout(shown, box.font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    // The text is laid out as one right-to-left line, so the visual order of the number and its
    // suffix can be compared by x position.
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // Inside the runs, away from the ambiguous cursor places at their ends.
    QVERIFY(line.cursorToX(shown.indexOf(QLatin1String("zk")) + 1)
            > line.cursorToX(shown.indexOf(QLatin1Char('3')) + 1));
}

// The data the models learnt from is credited, each name a link to a notice file that the build
// puts beside the language packages, which holds the full attribution.
void TestAboutBox::noticesLinkTheShippedNoticeFiles()
{
    AboutBox box(nullptr);
    const QString text = box.noticesText();
    for (const char *credit : {"Hershey", "UJI Pen Characters", "UNIPEN train_r01_v07",
                               "doi:10.5281/zenodo.1195803", "CC BY 4.0", "NumberPad"})
        QVERIFY2(text.contains(QLatin1String(credit)), credit);
    // Captures each anchor's href value.
    const QRegularExpression anchor(QStringLiteral("<a href=\"([^\"]+)\""));
    int links = 0;
    // links is counted in the loop step, once per match.
    for (auto match = anchor.globalMatch(text); match.hasNext(); ++links) {
        const QUrl url(match.next().captured(1));
        // Each target must be an existing local file lying directly in the resources folder.
        QVERIFY2(url.isLocalFile() && QFile::exists(url.toLocalFile()), qPrintable(url.toString()));
        QCOMPARE(QFileInfo(url.toLocalFile()).absolutePath(),
                 QFileInfo(applicationPath(ResourcesFolder)).absoluteFilePath());
    }
    // Six credits are named but three anchors are expected.
    QCOMPARE(links, 3);
}

SCRIVEL_APP_TEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
