// Real ink files: UNIPEN text, JSON and samples of writers read into labelled characters, y
// growing downwards; the UNIPEN training export read by writer, each writer's ink brought to
// one size.
#include "engine/tools/inkcorpus.h"
#include "engine/tools/modelsamples.h"
#include "engine/tools/unipenexport.h"
#include "engine/tools/writergroups.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using zk::InkCorpus;
using zk::UnipenExport;

namespace {

// Writes the folder of an export: writers.tsv and each category's text, compressed by xz.
bool writeExport(const QString &folder, const QByteArray &writers,
                 const QMap<QString, QByteArray> &categories)
{
    // The header row is always written first, so an empty writers argument still gives a table
    // with column names and no writer rows, which the "no writer" fault case relies on.
    QFile table(folder + "/writers.tsv");
    if (!table.open(QIODevice::WriteOnly))
        return false;
    table.write("writer\tsite\tgroup\tx_res\ty_res\tres_unit\n" + writers);
    table.close();
    for (auto it = categories.begin(); it != categories.end(); ++it) {
        // Each category is compressed by starting the external xz tool with -c, which writes to
        // standard output; that output is redirected into "<category>.txt.xz", so xz must be found
        // on the path for any export test to run.
        QProcess xz;
        xz.setStandardOutputFile(folder + "/" + it.key() + ".txt.xz");
        xz.start("xz", {"-c"});
        xz.write(it.value());
        // Closing the write channel ends xz's input; without it xz keeps waiting for more text and
        // waitForFinished runs out its default timeout and fails.
        xz.closeWriteChannel();
        // One category that fails to start or exits nonzero makes the whole write fail, and the
        // category files already written stay in the folder.
        if (!xz.waitForFinished() || xz.exitCode() != 0)
            return false;
    }
    return true;
}

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data only adds rows, which the slot of
// the same name without the suffix reads back with QFETCH.
class TestInkCorpus : public QObject
{
    Q_OBJECT

private slots:
    void readsSmallFiles_data();
    void readsSmallFiles();
    void readsTheShippedInk_data();
    void readsTheShippedInk();
    void modelTakesItsShare_data();
    void modelTakesItsShare();
    void exportReadByWriter();
    void exportStreamed();
    void exportFaults_data();
    void exportFaults();
    void writersAndTheirGroups();
};

void TestInkCorpus::readsSmallFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("yUp");
    QTest::addColumn<QString>("labels");  // one character per sample
    QTest::addColumn<QString>("strokes"); // strokes of each sample
    QTest::addColumn<float>("lastY");     // y of the last point read
    // Two segments: the first has two strokes split by .PEN_UP, .DT and .PEN_DOWN, and the second
    // has one stroke after a .COMMENT line, with its point separated by two spaces. That gives
    // labels "a7", strokes "21" and a last point of (7, 8).
    QTest::newRow("unipen") << "w.txt"
                            << QByteArray(".LEXICON \"a\"\n.SEGMENT CHARACTER 0 ? \"a\"\n.PEN_DOWN\n"
                                          " 1 2\n 3 4\n.PEN_UP\n.DT 100\n.PEN_DOWN\n 5 6\n.PEN_UP\n"
                                          ".SEGMENT CHARACTER 1-2 ? \"7\"\n.COMMENT x\n.PEN_DOWN\n"
                                          " 7  8\n.PEN_UP\n")
                            << false << "a7" << "21" << 8.0f;
    // With yUp the read negates y, so the last point (260, 300) comes back with y = -300.
    QTest::newRow("unipen, y up") << "d.tra"
                                  << QByteArray(".SEGMENT DIGIT 0 ? \"8\"\n.PEN_DOWN\n 267 333\n"
                                                " 260 300\n.PEN_UP\n")
                                  << true << "8" << "1" << -300.0f;
    // Pen data outside any .SEGMENT yields no sample, and the read must report failure.
    QTest::newRow("points outside a segment") << "x.txt"
                                              << QByteArray(".PEN_DOWN\n 1 2\n.PEN_UP\n")
                                              << false << "" << "" << 0.0f;
    // Each sample starts with a header of category, writer, stroke count and label, then one line
    // of x y pairs per stroke. "1d 3 2 +" gives two strokes, and "1a 40 1 7" gives one stroke
    // ending at (3, 4), so the last y is 4 even though this sample's category differs from the
    // file name.
    QTest::newRow("writers' samples")
        << "1d.txt" << QByteArray("1d 3 2 +\n0 0 10 0\n5 -5 5 5\n1a 40 1 7\n1 2 3 4\n") << false
        << "+7" << "21" << 4.0f;
    QTest::newRow("writers' samples, y up")
        << "1a.txt" << QByteArray("1a 0 1 1\n1 2 3 4\n") << true << "1" << "1" << -4.0f;
    // The label is the rest of the header line, so "a b" keeps its blank.
    QTest::newRow("a label with a blank")
        << "7.txt" << QByteArray("7 2 1 a b\n1 2\n") << false << "a b" << "1" << 2.0f;
    // The header promises two strokes but only one follows; the read fails rather than keeping a
    // partial sample.
    QTest::newRow("writers' samples cut short")
        << "1d.txt" << QByteArray("1d 3 2 +\n0 0 10 0\n") << false << "" << "" << 0.0f;
    // A name ending in .xz is read through decompression; the expected columns say these bytes
    // hold one '+' sample of two strokes whose last y is 5.
    QTest::newRow("writers' samples, xz")
        << "1d.txt.xz"
        << QByteArray::fromHex("fd377a585a000004e6d6b4460200210116000000742fe5a301001a3164203320"
                               "32202b0a30203020313020300a35202d35203520350a0000c5ffcda32527eca6"
                               "0001331bf719885e1fb6f37d010000000004595a")
        << false << "+" << "2" << 5.0f;
    // A compressed stream that stops early is refused like damaged text.
    QTest::newRow("xz cut short") << "1d.txt.xz" << QByteArray::fromHex("fd377a585a000004e6d6b446")
                                  << false << "" << "" << 0.0f;
    // Under rawData each key is a label holding a list of samples, each sample a list of strokes,
    // each stroke a list of [x, y]. Label "1" has a one-stroke and a two-stroke sample and "2" has
    // one stroke, hence "112", "121" and a last y of 10.
    QTest::newRow("json") << "d.json"
                          << QByteArray("{\"rawData\": {\"1\": [[[[1, 2], [3, 4]]], [[[5, 6]], [[7, 8]]]],"
                                        " \"2\": [[[[9, 10]]]]}}")
                          << false << "112" << "121" << 10.0f;
    QTest::newRow("json cut short") << "c.json" << QByteArray("{\"rawData\": {\"1\": [[[[1, 2], [3")
                                    << false << "" << "" << 0.0f;
    // JSON without a rawData object gives no samples and so fails.
    QTest::newRow("json of another shape") << "o.json" << QByteArray("{\"other\": {}}") << false
                                           << "" << "" << 0.0f;
}

void TestInkCorpus::readsSmallFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(bool, yUp);
    QFETCH(QString, labels);
    QFETCH(QString, strokes);
    QFETCH(float, lastY);
    QTemporaryDir dir;
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    InkCorpus corpus;
    // Rows expecting no labels test only that the read fails; the remaining checks run only on
    // success.
    const bool read = corpus.read(QFile::encodeName(file.fileName()).toStdString(), yUp);
    if (labels.isEmpty()) {
        QVERIFY(!read);
        return;
    }
    QVERIFY(read);
    QString gotLabels, gotStrokes;
    for (const InkCorpus::Sample &s : corpus.samples()) {
        gotLabels += QString::fromStdString(s.label);
        gotStrokes += QString::number(s.ink.size());
    }
    QCOMPARE(gotLabels, labels);
    QCOMPARE(gotStrokes, strokes);
    // Only the final point of the last stroke of the last sample is compared, which checks both
    // the point parsing and the y direction chosen by yUp.
    QCOMPARE(corpus.samples().back().ink.back().back().y, lastY);
}

void TestInkCorpus::readsTheShippedInk_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("samples");
    QTest::newRow("UJI writer") << "uji-v1/UJIpenchars-w10.txt" << 124;
    QTest::newRow("pen digits") << "pendigits/pendigits-orig.tes" << 3498;
    QTest::newRow("UJI version 2 digits") << "uji-v2-digits/ujipenchars2-digits.json" << 1200;
}

void TestInkCorpus::readsTheShippedInk()
{
    QFETCH(QString, file);
    QFETCH(int, samples);
    InkCorpus corpus;
    // SCRIVEL_SOURCE_DIR is joined to the path by literal concatenation; the counts pin how many
    // samples each shipped file yields, and each must have a one-character label and a non-empty
    // first stroke.
    QVERIFY(corpus.read(QString(SCRIVEL_SOURCE_DIR "/resources/ink/" + file).toStdString()));
    QCOMPARE(int(corpus.samples().size()), samples);
    for (const InkCorpus::Sample &s : corpus.samples()) {
        QCOMPARE(s.label.size(), size_t(1));
        QVERIFY(!s.ink.empty() && !s.ink.front().empty());
    }
}

void TestInkCorpus::modelTakesItsShare_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("skip");
    QTest::addColumn<int>("most");
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("taken"); // label and x of each sample learnt, in the file's order
    // The file: a1 b2 a3 1-4 a5 b6 a7 a8.
    QTest::newRow("latin: letters only") << "latin" << 0 << 0 << false << "a1 b2 a3 a5 b6 a7 a8";
    QTest::newRow("latin, digits asked") << "latin" << 0 << 0 << true << "a1 b2 a3 14 a5 b6 a7 a8";
    // The calculator set keeps only the digit, even though digits is false.
    QTest::newRow("calculator: its digits") << "calculator" << 0 << 0 << false << "14";
    // Skipping one drops a1 and b2, the first sample of each letter.
    QTest::newRow("each label's first skipped") << "latin" << 1 << 0 << false << "a3 a5 b6 a7 a8";
    // With at most two per label, the five a's (a1 a3 a5 a7 a8) are thinned to a5 and a8, while b
    // keeps both of its samples; the result is listed in file order.
    QTest::newRow("at most two, spread") << "latin" << 0 << 2 << false << "b2 a5 b6 a8";
    // After the skip, a has a3 a5 a7 a8, thinned to a5 a8, and b has only b6 left.
    QTest::newRow("skipped, then spread") << "latin" << 1 << 2 << false << "a5 b6 a8";
    // A skip larger than every label's count leaves nothing, yet addCorpus must still return true.
    QTest::newRow("all skipped") << "latin" << 9 << 0 << false << "";
}

// The samples a model learns from a file of real ink: the set's labels, a writer's first
// samples left out, a label's samples thinned evenly.
void TestInkCorpus::modelTakesItsShare()
{
    QFETCH(QString, set);
    QFETCH(int, skip);
    QFETCH(int, most);
    QFETCH(bool, digits);
    QFETCH(QString, taken);
    QByteArray text;
    int x = 0;
    // Every sample is a single one-point stroke whose x counts up from 1, so x names the sample's
    // place in the file.
    for (const char *label : {"a", "b", "a", "1", "a", "b", "a", "a"})
        text += QByteArray(".SEGMENT CHARACTER 0 ? \"") + label + "\"\n.PEN_DOWN\n "
                + QByteArray::number(++x) + " 0\n.PEN_UP\n";
    QTemporaryDir dir;
    QFile file(dir.filePath("w.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    zk::ModelSamples samples(set.toStdString());
    zk::ModelSamples::CorpusUse use;
    // The repeat count is passed through unchanged to every sample taken, which the loop checks.
    use.repeats = 3;
    use.skip = skip;
    use.most = most;
    use.digits = digits;
    QVERIFY(samples.addCorpus(file.fileName().toStdString(), false, use));
    QStringList got;
    for (const zk::ModelSamples::RealSample &s : samples.inkSamples()) {
        QCOMPARE(s.repeats, 3);
        got << QString::fromStdString(s.label) + QString::number(int(s.ink.front().front().x));
    }
    QCOMPARE(got.join(' '), taken);
}

// Writer 1 (group 1) writes capitals 20 units tall and a small letter 12 tall, a g hanging
// below its x-height; writer 2 (group 10, held out) a digit. Read without the held-out group,
// writer 1's capitals stand 100 units tall on the baseline, its letters in proportion.
void TestInkCorpus::exportReadByWriter()
{
    QTemporaryDir dir;
    QByteArray capitals;
    // Five identical H samples from writer 1: a vertical stroke at x 10 from y -20 to 0 and a
    // crossbar at y -10, so each is 20 units tall with its left edge at 10.
    for (int i = 0; i < 5; ++i)
        capitals += "1b 1 2 H\n10 -20 10 0\n10 -10 20 -10\n";
    // Writer 2, the only writer in group 10, owns the 1a digit. In 1c, writer 1's a spans y -12 to
    // 0 and its g spans y -12 to 6.
    QVERIFY(writeExport(dir.path(), "1\tabc\t1\t100\t100\tppi\n2\tabc\t10\t100\t100\tppi\n",
                        {{"1a", "1a 2 1 7\n0 0 1 20\n"},
                         {"1b", capitals},
                         {"1c", "1c 1 1 a\n5 -12 5 0\n1c 1 1 g\n0 -12 4 0 0 6\n"}}));
    UnipenExport corpus;
    QVERIFY(corpus.open(dir.path().toStdString()));
    // The filter drops held-out writers, so only writer 1's five H's, a and g remain, seven in
    // all.
    QVERIFY(corpus.read({"1a", "1b", "1c"},
                        [](int, const UnipenExport::Writer &w) { return !UnipenExport::heldOut(w); }));
    QCOMPARE(int(corpus.samples().size()), 7);
    QString labels;
    for (const UnipenExport::Sample &s : corpus.samples()) {
        labels += QString::fromStdString(s.label);
        QCOMPARE(s.writer, 1);
        // Every sample is shifted so its left edge is 0; the H's move left by 10.
        QCOMPARE(zk::boundingBox(s.ink).left, 0.0f);
    }
    QCOMPARE(labels, QString("HHHHHag"));
    const zk::InkBox capital = zk::boundingBox(corpus.samples()[0].ink);
    // Capitals of 20 are scaled by 5 to stand 100 tall above a baseline at 0. The same factor
    // takes the a's and the g's top from -12 to -60 and the g's tail from 6 to 30.
    QCOMPARE(capital.top, -100.0f);
    QCOMPARE(capital.bottom, 0.0f);
    QCOMPARE(zk::boundingBox(corpus.samples()[5].ink).top, -60.0f);
    // The g's top stands at the writer's x-height, its tail below the baseline.
    const zk::InkBox g = zk::boundingBox(corpus.samples()[6].ink);
    QCOMPARE(g.top, -60.0f);
    QCOMPARE(g.bottom, 30.0f);
    // The writer table still lists writer 2 and its group, although its samples were filtered out.
    QCOMPARE(corpus.writers().at(2).group, 10);
}

// Streamed, a category's samples of the writers the filter takes come as written, in the
// file's order, each with its writer; a line's label keeps its spaces.
void TestInkCorpus::exportStreamed()
{
    QTemporaryDir dir;
    // Category 8 holds "a b" by writer 2, "no" by writer 3 and the two-stroke "to it" by writer 1;
    // the filter removes writer 3.
    QVERIFY(writeExport(dir.path(),
                        "1\tabc\t1\t100\t100\tppi\n2\tabd\t10\t100\t100\tppi\n"
                        "3\tabc\t3\t100\t100\tppi\n",
                        {{"8", "8 2 1 a b\n300 -40 310 0\n8 3 1 no\n0 0\n8 1 2 to it\n5 5 6 6\n7 7\n"}}));
    UnipenExport corpus;
    QVERIFY(corpus.open(dir.path().toStdString()));
    QStringList got;
    // Streaming hands each sample to the callback instead of keeping it, which is why samples()
    // stays empty afterwards.
    const bool read = corpus.stream(
        "8", [](int writer, const UnipenExport::Writer &) { return writer != 3; },
        [&](UnipenExport::Sample &&s, const UnipenExport::Writer &w) {
            const zk::InkBox b = zk::boundingBox(s.ink);
            got << QString("%1/%2/%3/%4 %5 %6")
                       .arg(QString::fromStdString(s.label))
                       .arg(s.writer)
                       .arg(QString::fromStdString(w.site))
                       .arg(w.group)
                       .arg(b.left)
                       .arg(b.bottom);
        });
    QVERIFY2(read, corpus.error().c_str());
    // The ink is neither shifted nor scaled: "a b" keeps left 300 and bottom 0, and "to it" keeps
    // left 5 and bottom 7. Site and group come from the writer's table row.
    QCOMPARE(got, QStringList({"a b/2/abd/10 300 0", "to it/1/abc/1 5 7"}));
    QVERIFY(corpus.samples().empty());
}

void TestInkCorpus::exportFaults_data()
{
    QTest::addColumn<QByteArray>("writers");
    QTest::addColumn<QByteArray>("small"); // the text of 1c.txt.xz
    QTest::addColumn<QString>("error");    // what the reason names
    const QByteArray writer = "1\tabc\t1\t100\t100\tppi\n";
    // Only the header row, so no writer is known.
    QTest::newRow("no writer") << QByteArray() << QByteArray("1c 1 1 a\n0 0\n") << "no writer";
    // A writer row with fewer columns than the header.
    QTest::newRow("malformed writer") << QByteArray("1\tabc\n") << QByteArray() << "malformed writer";
    // The sample names writer 7, which the table lacks.
    QTest::newRow("unknown writer") << writer << QByteArray("1c 7 1 a\n0 0\n") << "unknown writer";
    QTest::newRow("header without label") << writer << QByteArray("1c 1 1\n0 0\n") << "malformed";
    QTest::newRow("no strokes") << writer << QByteArray("1c 1 0 a\n") << "malformed";
    // A 1b sample inside the 1c file is refused.
    QTest::newRow("another category") << writer << QByteArray("1b 1 1 A\n0 0\n") << "malformed";
    // Two strokes are promised but only one is given.
    QTest::newRow("stroke missing") << writer << QByteArray("1c 1 2 a\n0 0\n") << "truncated";
    QTest::newRow("empty file") << writer << QByteArray() << "no sample";
}

// A damaged export is refused with its reason, never read in part.
void TestInkCorpus::exportFaults()
{
    QFETCH(QByteArray, writers);
    QFETCH(QByteArray, small);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(writeExport(dir.path(), writers, {{"1c", small}}));
    UnipenExport corpus;
    // Table faults can make open fail, so read is skipped; either way error() must name the
    // reason.
    const bool read = corpus.open(dir.path().toStdString())
                      && corpus.read({"1c"}, [](int, const UnipenExport::Writer &) { return true; });
    QVERIFY(!read);
    QVERIFY2(QString::fromStdString(corpus.error()).contains(error), corpus.error().c_str());
}

// Each sample knows its writer; every tenth group of writers is held out, whatever the
// writer's own number.
void TestInkCorpus::writersAndTheirGroups()
{
    QTemporaryDir dir;
    QFile samples(dir.filePath("1a.txt"));
    QVERIFY(samples.open(QIODevice::WriteOnly));
    // Three writers, 3, 11 and 20, with one single-stroke sample each.
    samples.write("1a 3 1 1\n0 0 0 9\n1a 11 1 2\n0 0 5 0\n1a 20 1 3\n0 0 5 5\n");
    samples.close();
    QFile table(dir.filePath("writers.tsv"));
    QVERIFY(table.open(QIODevice::WriteOnly));
    // This table has only four columns, and writer 20's x_res is "-", yet it must still be read.
    table.write("writer\tsite\tgroup\tx_res\n3\taga\t3\t1\n11\tapb\t10\t1\n"
                "20\tapb\t3\t-\n");
    table.close();
    InkCorpus corpus;
    QVERIFY(corpus.read(QFile::encodeName(samples.fileName()).toStdString()));
    QList<int> writers;
    for (const InkCorpus::Sample &s : corpus.samples())
        writers << s.writer;
    QCOMPARE(writers, QList<int>({3, 11, 20}));
    zk::WriterGroups groups;
    QVERIFY(groups.read(QFile::encodeName(table.fileName()).toStdString()));
    QCOMPARE(groups.groupOf(20), 3);
    // A writer missing from the table gets group -1 and is not held out.
    QCOMPARE(groups.groupOf(4), -1);
    QVERIFY(!groups.isHeldOutWriter(3));
    // Writer 11 sits in group 10 and is held out, while writer 20 in group 3 is not.
    QVERIFY(groups.isHeldOutWriter(11));
    QVERIFY(!groups.isHeldOutWriter(20));
    QVERIFY(!groups.isHeldOutWriter(4));

    QCOMPARE(groups.writers().at(11).site, std::string("apb"));

    // A damaged table is refused with its reason: a row cut short, or no column names, which
    // would otherwise cost the first writer.
    for (const auto &[text, reason] : {std::pair{"writer\tsite\tgroup\n3\taga\n", "malformed"},
                                       std::pair{"3\taga\t3\t1\n", "column names"}}) {
        // Opening with WriteOnly truncates the file, so each damaged text fully replaces the
        // previous table.
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write(text);
        table.close();
        // The same WriterGroups object is reused, and each damaged table must make read return
        // false.
        QVERIFY(!groups.read(QFile::encodeName(table.fileName()).toStdString()));
        QVERIFY2(QString::fromStdString(groups.error()).contains(reason), groups.error().c_str());
    }
}

QTEST_GUILESS_MAIN(TestInkCorpus)
#include "tst_inkcorpus.moc"
