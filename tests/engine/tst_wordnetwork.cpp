// The word network: its pen path features, its stored form, and its reading against what the
// training tool's Torch model read with the same weights.
#include "engine/wordnetwork.h"
#include "engine/wordtrajectory.h"

#include <QtTest>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using Network = zk::WordNetwork;

// A small network of random weights: two convolutions (the second halving), one LSTM layer.
Network smallNetwork(unsigned seed = 1)
{
    // The seed fixes every weight, so two calls with the same seed give the same network;
    // refusesBadStoredForm uses seed 2 so that its network differs from the seed-1 payloads it is
    // fed.
    std::mt19937 random(seed);
    std::normal_distribution<float> weight(0.0f, 0.5f);
    auto values = [&](size_t n) {
        std::vector<float> out(n);
        for (float &v : out)
            v = Network::stored(weight(random));
        return out;
    };
    const int f = zk::WordTrajectory::featureCount;
    // Fields in order: inputs, outputs, window width, step, weights (outputs × inputs × width),
    // biases. The first keeps one frame per point; the second's step of 2 halves the frames, so
    // pointsPerFrame comes out as 1 × 2 = 2.
    std::vector<Network::Convolution> convolutions{{f, 5, 3, 1, values(5 * f * 3), values(5)},
                                                   {5, 4, 3, 2, values(4 * 5 * 3), values(4)}};
    // Its 4 inputs match the second convolution's 4 outputs; with 3 units, each direction's 12
    // rows are 4 LSTM gates × 3 units.
    Network::Recurrent lstm;
    lstm.inputs = 4;
    lstm.units = 3;
    for (int d = 0; d < 2; ++d) {
        lstm.inputWeights[d] = values(12 * 4);
        lstm.recurrentWeights[d] = values(12 * 3);
        lstm.biases[d] = values(12);
    }
    // 6 inputs are 2 directions × 3 units; 4 outputs, one per label, with the empty label first.
    Network::Dense output{6, 4, values(6 * 4), values(4)};
    return Network({"", "a", "b", "c"}, f, convolutions, {lstm}, output);
}

// A sine wave of 61 points along x, then a one-point stroke above it, every point scaled by scale
// and then moved by (dx, dy).
zk::InkStrokes wordInk(float scale = 1, float dx = 0, float dy = 0)
{
    zk::InkStrokes ink;
    zk::InkStroke wave, dot{{40, -20}};
    for (int i = 0; i <= 60; ++i)
        wave.push_back({float(i), 10 * std::sin(float(i) / 4)});
    ink = {wave, dot};
    for (zk::InkStroke &s : ink)
        for (zk::InkPoint &p : s)
            p = {p.x * scale + dx, p.y * scale + dy};
    return ink;
}

QString fixture(const char *name)
{
    return QStringLiteral(SCRIVEL_SOURCE_DIR "/") + QLatin1String(name);
}

} // namespace

class TestWordNetwork : public QObject
{
    Q_OBJECT

private slots:
    void featuresIgnoreSizeAndPlace();
    void pathMarksPenLifts();
    void halfFloats_data();
    void halfFloats();
    void storedFormLoadsBack();
    void refusesBadStoredForm_data();
    void refusesBadStoredForm();
    void readsAsTheTrainerDid();
};

void TestWordNetwork::featuresIgnoreSizeAndPlace()
{
    // The moved copy is 7.5 times larger and shifted by (-300, 1200); the features must match to
    // within 1e-3 and only writingSize may grow, by the same factor.
    const zk::WordTrajectory plain(wordInk());
    const zk::WordTrajectory moved(wordInk(7.5f, -300, 1200));
    QCOMPARE(plain.size(), moved.size());
    QVERIFY(plain.size() > 10);
    for (size_t i = 0; i < plain.features().size(); ++i)
        QVERIFY2(std::fabs(plain.features()[i] - moved.features()[i]) < 1e-3f, qPrintable(QString::number(i)));
    QVERIFY(std::fabs(moved.writingSize() - 7.5f * plain.writingSize()) < 1e-2f * moved.writingSize());
}

void TestWordNetwork::pathMarksPenLifts()
{
    const zk::InkStrokes ink = wordInk();
    const zk::WordTrajectory t(ink);
    const int f = zk::WordTrajectory::featureCount;
    int lifts = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const zk::WordTrajectory::Source s = t.sources()[i];
        QVERIFY(s.stroke >= 0 && size_t(s.stroke) < ink.size());
        QVERIFY(s.point >= 0 && size_t(s.point) < ink[size_t(s.stroke)].size());
        // Each point owns featureCount values from i * f; the one at offset 2 is read as a
        // pen-lift flag.
        const bool lifted = t.features()[i * f + 2] > 0.5f;
        // The flag is set on the first point and wherever the source stroke changes, so the two
        // strokes of wordInk give exactly two lifts.
        QCOMPARE(lifted, i == 0 || t.sources()[i - 1].stroke != s.stroke);
        lifts += lifted;
        // Within one stroke, sources never run backwards through the stroke's points.
        if (i > 0 && !lifted)
            QVERIFY(t.sources()[i - 1].point <= s.point);
    }
    QCOMPARE(lifts, 2);
    // Steps along a stroke are about equal; a shorter resampling would read more points.
    QVERIFY(zk::WordTrajectory(ink, 0.5f).size() > t.size() * 3 / 2);
    // No ink gives no points, and a single point still gives one.
    QCOMPARE(int(zk::WordTrajectory({}).size()), 0);
    QCOMPARE(int(zk::WordTrajectory({{{5, 5}}}).size()), 1);
}

void TestWordNetwork::halfFloats_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("stored");
    // Expected values follow half-float rounding: 1.00048828125 is 1 + 2^-11, exactly between 1
    // and the next half 1 + 2^-10, and goes to the even 1; 1e6 is held at 65504, the largest
    // finite half, and 1e-9 falls below the smallest subnormal to 0.
    QTest::newRow("one") << 1.0f << 1.0f;
    QTest::newRow("negative") << -2.5f << -2.5f;
    QTest::newRow("a tenth") << 0.1f << 0.0999755859375f;
    QTest::newRow("rounds to even") << 1.00048828125f << 1.0f;
    QTest::newRow("subnormal") << 1e-6f << 1.0132789611816406e-06f;
    QTest::newRow("too small") << 1e-9f << 0.0f;
    QTest::newRow("too large") << 1e6f << 65504.0f;
}

void TestWordNetwork::halfFloats()
{
    QFETCH(float, value);
    QFETCH(float, stored);
    QCOMPARE(Network::stored(value), stored);
}

void TestWordNetwork::storedFormLoadsBack()
{
    const Network network = smallNetwork();
    Network loaded;
    // payload() and load() round-trip the whole network; load reports success as a bool.
    QVERIFY(loaded.load(network.payload()));
    QCOMPARE(loaded.labels(), network.labels());
    QCOMPARE(loaded.pointsPerFrame(), 2);
    const std::vector<float> features = zk::WordTrajectory(wordInk()).features();
    const std::vector<float> out = loaded.read(features);
    QCOMPARE(out, network.read(features));
    const size_t points = features.size() / zk::WordTrajectory::featureCount;
    // One frame per two points, rounded up, and 4 values per frame: 61 points would give 31 frames
    // and 124 values.
    QCOMPARE(out.size(), (points + 1) / 2 * 4);
    // The 4 values of a frame must exponentiate to sum 1, so read() returns log-probabilities.
    for (size_t t = 0; t < out.size(); t += 4) {
        float sum = 0;
        for (size_t k = 0; k < 4; ++k)
            sum += std::exp(out[t + k]);
        QVERIFY(std::fabs(sum - 1) < 1e-4f);
    }
    // Empty features, features of a length not made of whole points, and a network never loaded
    // all read as nothing.
    QVERIFY(loaded.read({}).empty());
    QVERIFY(loaded.read({1, 2, 3}).empty());
    QVERIFY(Network().read(features).empty());
}

void TestWordNetwork::refusesBadStoredForm_data()
{
    QTest::addColumn<QByteArray>("payload");
    const QByteArray bytes = QByteArray::fromStdString(smallNetwork().payload());
    QTest::newRow("empty") << QByteArray();
    // Only the first byte is raised by one, so this row fails on the version alone.
    QTest::newRow("another version") << QByteArray(1, char(bytes[0] + 1)) + bytes.mid(1);
    QTest::newRow("cut short") << bytes.left(bytes.size() - 1);
    QTest::newRow("bytes after the end") << bytes + QByteArray(1, '\0');
    // Its 5 outputs exceed the 4 labels; the rows below each break one rule while the rest fits.
    Network::Dense wide{6, 5, std::vector<float>(30), std::vector<float>(5)};
    Network::Recurrent lstm{4, 3, {std::vector<float>(48), std::vector<float>(48)},
                            {std::vector<float>(36), std::vector<float>(36)},
                            {std::vector<float>(12), std::vector<float>(12)}};
    const int f = zk::WordTrajectory::featureCount;
    // One step-2 convolution to 4 outputs, matching the LSTM's 4 inputs and keeping two points per
    // frame.
    const Network::Convolution one{f, 4, 3, 2, std::vector<float>(4 * f * 3), std::vector<float>(4)};
    QTest::newRow("more outputs than labels") << QByteArray::fromStdString(
        Network({"", "a", "b", "c"}, f, {one}, {lstm}, wide).payload());
    QTest::newRow("no blank first") << QByteArray::fromStdString(
        Network({"a", "b", "c", "d"}, f, {one}, {lstm}, {6, 4, std::vector<float>(24), std::vector<float>(4)})
            .payload());
    Network::Convolution even = one;
    even.width = 2;
    even.weights.resize(4 * f * 2);
    QTest::newRow("window of even width") << QByteArray::fromStdString(
        Network({"", "a", "b", "c"}, f, {even}, {lstm}, {6, 4, std::vector<float>(24), std::vector<float>(4)})
            .payload());
    // The LSTM expects 5 inputs while the convolution gives 4; its input weights are resized so
    // the sizes within the layer still agree.
    Network::Recurrent narrow = lstm;
    narrow.inputs = 5;
    narrow.inputWeights[0].resize(60);
    narrow.inputWeights[1].resize(60);
    QTest::newRow("layers that do not fit") << QByteArray::fromStdString(
        Network({"", "a", "b", "c"}, f, {one}, {narrow}, {6, 4, std::vector<float>(24), std::vector<float>(4)})
            .payload());
    QByteArray infinite = bytes;
    infinite[infinite.size() - 1] = char(0x7C); // the last bias's half float: infinite
    infinite[infinite.size() - 2] = 0;
    QTest::newRow("not finite") << infinite;
}

void TestWordNetwork::refusesBadStoredForm()
{
    QFETCH(QByteArray, payload);
    // A refused payload must leave the earlier network in place, checked by reading the same
    // features before and after.
    Network network = smallNetwork(2);
    const std::vector<float> features = zk::WordTrajectory(wordInk()).features();
    const std::vector<float> before = network.read(features);
    QVERIFY(!network.load(payload.toStdString()));
    QCOMPARE(network.read(features), before);
}

// The trainer wrote what its Torch model read from two words of its validation writers with
// the weights as stored; the engine's own reading must agree.
void TestWordNetwork::readsAsTheTrainerDid()
{
    // The whole binary fixture is read into one string, as load() takes it.
    std::ifstream stored(fixture(WORD_NETWORK).toStdString(), std::ios::binary);
    std::stringstream bytes;
    bytes << stored.rdbuf();
    Network network;
    QVERIFY(network.load(bytes.str()));
    // Reference text: a line "word <label> <strokes>", one line of x y pairs per stroke, a line
    // "frames <n>", then n × labels values.
    std::ifstream in(fixture(WORD_NETWORK_REFERENCE).toStdString());
    QVERIFY(in.good());
    std::string line, word;
    int words = 0;
    while (std::getline(in, line)) {
        std::istringstream head(line);
        size_t strokes = 0, frames = 0;
        std::string kind;
        // Lines that are not a word header are skipped.
        if (!(head >> kind >> word >> strokes) || kind != "word")
            continue;
        zk::InkStrokes ink(strokes);
        for (zk::InkStroke &s : ink) {
            std::getline(in, line);
            std::istringstream points(line);
            for (float x, y; points >> x >> y;)
                s.push_back({x, y});
        }
        std::getline(in, line);
        QVERIFY(std::sscanf(line.c_str(), "frames %zu", &frames) == 1);
        const std::vector<float> out = network.read(zk::WordTrajectory(ink).features());
        QCOMPARE(out.size(), frames * network.labels().size());
        for (size_t i = 0; i < out.size(); ++i) {
            float expected = 0;
            in >> expected;
            // Expected values of -10 or less (probabilities under about 4.5e-5) are not compared.
            if (expected > -10)
                QVERIFY2(std::fabs(out[i] - expected) < 0.02f,
                         qPrintable(QStringLiteral("%1: value %2 is %3, not %4")
                                        .arg(QString::fromStdString(word)).arg(i).arg(out[i]).arg(expected)));
        }
        // Consumes the rest of the value line left after the last >>, so the next getline reads
        // the next header.
        std::getline(in, line);
        ++words;
    }
    // The fixture must hold exactly two words; fewer would mean the parse stopped early.
    QCOMPARE(words, 2);
}

QTEST_GUILESS_MAIN(TestWordNetwork)
#include "tst_wordnetwork.moc"
