/*
 * Checks InkDump, which turns a recognition result into three text dumps (unp, txt and itf) and
 * writes them as files, and checks that the main frame writes those dumps on a send only while its
 * input widget is a writing pad. The helpers build results by hand. characterSegment wraps one
 * stroke in a segment whose single selected candidate is a character, and workedExample nests two
 * such segments under one word candidate. Each test builds an InkDump from a result and a list of
 * resource paths, then compares the dump text, or the files that write leaves in a temporary
 * folder.
 */
#include "panelfixture.h"

#include "model/resultbuilding.h"
#include "model/segment.h"
#include "model/stroke.h"
#include "pad/writepad.h"
#include "panel/inkdump.h"
#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "panel/panelservices.h"
#include "panel/paneltext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a segment whose ink is the one stroke and whose only candidate is a character node with
// the given label and score; the 0.9 given for the box later shows up as p00{ 0.9 } in the txt
// dump.
Segment characterSegment(const Stroke &stroke, const QString &label, float score)
{
    ResultNode node;
    node.setLabel(label);
    node.setType(ResultNode::Character);
    node.setScore(score);
    Segment segment;
    segment.setInk(InkRange::fromStroke(stroke));
    segment.appendCandidate(node);
    // Index 0 selects the one candidate just appended.
    segment.setSelectedCandidate(0);
    return segment;
}

// Text "ab": a box stroke read as a with score 0.9, a pen stroke read as b.
RecognitionResult workedExample(const QString &text = "ab")
{
    // The box stroke spans 0..50 on both axes, which the txt dump reports as r00{ 0, 0, 50, 50 }
    // and the itf dump as AddCharacter 0 0 50 50.
    const Stroke box = makeBoxStroke(QRectF(0, 0, 50, 50), 0);
    // The pen stroke has two points, (10, 20) and (11, 22); the itf line AddActiveBox 10 20 1 2 is
    // their bounds: left 10, top 20, width 11 - 10 = 1, height 22 - 20 = 2.
    QPainterPath path(QPointF(10, 20));
    path.lineTo(11, 22);
    const Stroke pen = makePathStroke(path);
    ResultNode word;
    word.setLabel(text);
    word.setType(ResultNode::Word);
    word.setChildren({characterSegment(box, "a", 0.9f), characterSegment(pen, "b", 0.5f)});
    Segment segment;
    // The word's ink is the union of both strokes, so both character segments lie inside it.
    segment.setInk(InkRange::fromStroke(box).united(InkRange::fromStroke(pen)));
    segment.appendCandidate(word);
    segment.setSelectedCandidate(0);
    return resultFromSegment(segment);
}

// Returns the file's bytes, or the marker <missing> when it cannot be opened, so a failed
// comparison shows that a file was absent rather than an empty array.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A writing pad without a controller of its own.
class PlainPad : public Writepad
{
public:
    // Default settings, style and host; only the keypad action comes from the caller, which in the
    // panel test is the frame's own.
    explicit PlainPad(QAction *keypad)
        : Writepad(CursiveMode, BehaviourSettings(), ItemStyle(), WritingDirection::LeftToRight,
                   keypad, PadHost())
    {
    }

protected:
    // Left empty, so the pad sets up no connections specific to a mode and behaves as a bare
    // Writepad.
    void initializeSpecificConnections() override {}
};

} // namespace

class TestInkDump : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void resultWithoutBoxesOrPens_data();
    void resultWithoutBoxesOrPens();
    void labelsAreEscaped();
    void dumpsNeverOverwrite();
    void unmakeableFolderIsReported();
    void panelDumpsOnlyFromWritingPads();
};

void TestInkDump::workedExample()
{
    // The expected itf dump drops the ":/data/languages" prefix of the resource path and writes
    // the rest with backslashes in its AddResource line.
    const InkDump dump(::workedExample(), {":/data/languages/xx/res.bin"});
    // The word label is quoted on the .SEGMENT line; only the pen stroke gives .PEN_DOWN point
    // lines, each point as x, a tab, then y.
    QCOMPARE(dump.unp(), QString(".COORD X Y\n.SEGMENT ? ? ? \"ab\"\n"
                                 ".PEN_DOWN\n10\t20\n11\t22\n.PEN_UP\n"));
    // Only the box stroke has txt entries: r00 holds its rectangle, s00 the character a, and p00
    // the score 0.9; the pen-read b has none.
    QCOMPARE(dump.txt(), QString("r00{ 0, 0, 50, 50 },\ns00{ {\"a\", 1} },\np00{ 0.9 },\n"));
    QCOMPARE(dump.itf(), QString("StartPage\nAddResource \\xx\\res.bin\n"
                                 "AddCharacter 0 0 50 50 a 0.9 \nAddStroke\n10 20\n11 22\n"
                                 "AddActiveBox 10 20 1 2\n"));
}

void TestInkDump::resultWithoutBoxesOrPens_data()
{
    // Each row gives the strokes of a word that has no character children, the whole txt dump
    // expected, and the expected end of the itf dump.
    QTest::addColumn<QList<Stroke>>("strokes");
    QTest::addColumn<QString>("txt");
    QTest::addColumn<QString>("itfEnd");
    QPainterPath path(QPointF(1, 2));
    path.lineTo(4, 6);
    // Pen only: the txt dump is empty, and the stroke from (1, 2) to (4, 6) gives the active box 1
    // 2 3 4 (width 4 - 1, height 6 - 2).
    QTest::newRow("pen only") << QList<Stroke>({makePathStroke(path)}) << QString()
                              << "AddStroke\n1 2\n4 6\nAddActiveBox 1 2 3 4\n";
    // The box follows a point-row stroke, and its expected entries are numbered 01; with no
    // character child the label is empty (hence the double space in AddCharacter) and the score
    // reads 1; with no pen stroke the active box is 0 0 0 0.
    QTest::newRow("box only, no character")
        << QList<Stroke>({makePointRowStroke(3), makeBoxStroke(QRectF(5, 5, 20, 30), 0)})
        << "r01{ 5, 5, 20, 30 },\ns01{ {\"\", 1} },\np01{ 1 },\n"
        << "AddCharacter 5 5 20 30  1 \nAddActiveBox 0 0 0 0\n";
}

void TestInkDump::resultWithoutBoxesOrPens()
{
    QFETCH(QList<Stroke>, strokes);
    ResultNode word;
    word.setLabel("x");
    word.setType(ResultNode::Word);
    Segment segment;
    // Each stroke is added as its own ink range, and no character candidate is attached to any of
    // them.
    for (const Stroke &stroke : strokes)
        segment.addInk(InkRange::fromStroke(stroke));
    segment.appendCandidate(word);
    segment.setSelectedCandidate(0);
    // An empty resource list must give no AddResource line at all.
    const InkDump dump(resultFromSegment(segment), {});
    QTEST(dump.txt(), "txt");
    QFETCH(QString, itfEnd);
    QVERIFY2(dump.itf().endsWith(itfEnd), qPrintable(dump.itf()));
    QVERIFY(!dump.itf().contains("AddResource"));
}

void TestInkDump::labelsAreEscaped()
{
    // The label say "a\b" is written inside quotes, with a backslash put before each quote and
    // each backslash.
    const InkDump dump(::workedExample("say \"a\\b\""), {});
    QVERIFY2(dump.unp().contains(".SEGMENT ? ? ? \"say \\\"a\\\\b\\\"\"\n"), qPrintable(dump.unp()));
    // A quote followed by a backslash becomes a quoted string in which each of the two gets a
    // backslash before it.
    QCOMPARE(InkDump::quoted("\"\\"), QString("\"\\\"\\\\\""));
}

void TestInkDump::dumpsNeverOverwrite()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("a/inkFiles");
    // Both dumps get the same time stamp, so the second write meets a name that is already taken.
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7));
    const InkDump first(::workedExample("first"), {});
    const InkDump second(::workedExample("second"), {});
    QString error;
    // The folder and its missing parent "a" do not exist yet; write makes them and returns the
    // base path without an extension.
    const QString a = first.write(folder, time, &error);
    const QString b = second.write(folder, time, &error);
    // The base name is the time stamp written as year_month_day-hour_minute_second; a clash adds
    // -1 instead of replacing the first dump's files.
    QCOMPARE(a, folder + "/2026_03_04-05_06_07");
    QCOMPARE(b, folder + "/2026_03_04-05_06_07-1");
    for (const char *extension : {".unp", ".txt", ".itf"}) {
        QVERIFY(QFile::exists(a + extension));
        QVERIFY(QFile::exists(b + extension));
    }
    // Each file holds its dump's text as UTF-8.
    QCOMPARE(contents(a + ".unp"), first.unp().toUtf8());
    QCOMPARE(contents(b + ".itf"), second.itf().toUtf8());
    // The error out-parameter stays empty when both writes succeed.
    QVERIFY(error.isEmpty());
}

void TestInkDump::unmakeableFolderIsReported()
{
    QTemporaryDir dir;
    // A plain file called "file" stands where the dump folder's parent would be, so the inkFiles
    // folder below it cannot be made.
    QFile blocker(dir.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    const InkDump dump(::workedExample(), {});
    // The failed write returns an empty path and names the folder it could not make in the error
    // text.
    QVERIFY(dump.write(dir.filePath("file/inkFiles"), QDateTime::currentDateTime(), &error)
                .isEmpty());
    QVERIFY2(error.contains("inkFiles"), qPrintable(error));
}

void TestInkDump::panelDumpsOnlyFromWritingPads()
{
    QTemporaryDir dir;
    FixtureServices services;
    services.folder = dir.path();
    RecordingIntegrator integrator;
    services.setIntegrator(&integrator);
    services.setSaveInk(true);
    MainFrame frame(&services);
    // The stub is not a Writepad, so its send writes no dump even though saving ink is on.
    frame.setInputWidget(new StubWidget(CursiveMode));
    frame.importModelEvent(::workedExample());
    frame.text()->sendInput(true);
    QVERIFY(!QDir(dir.filePath("inkFiles")).exists());
    // Two sends from a real Writepad each write the three files, six in all, under the services'
    // folder.
    frame.setInputWidget(new PlainPad(frame.menus()->keypadAction()));
    frame.importModelEvent(::workedExample());
    frame.text()->sendInput(true);
    frame.importModelEvent(::workedExample());
    frame.text()->sendInput(true);
    QCOMPARE(QDir(dir.filePath("inkFiles")).entryList(QDir::Files).size(), 6);
    // All three sends deliver the text, whether or not a dump was written.
    QCOMPARE(integrator.delivered, QStringList({"ab", "ab", "ab"}));
}

QTEST_MAIN(TestInkDump)
#include "tst_inkdump.moc"
