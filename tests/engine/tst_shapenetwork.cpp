// The shape network: its probabilities, and its stored form read back or refused.
#include "engine/shapenetwork.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

using Layer = zk::ShapeNetwork::Layer;

// Two inputs, two hidden units, and three labels: "a" follows the first input, "b" the
// second, no character neither.
zk::ShapeNetwork small(std::vector<std::string> labels = {"a", "b", ""}, float weight = 4)
{
    // Weights 1,0,0,1 with zero biases: each hidden unit is fed by one input alone.
    const Layer hidden{2, 2, {1, 0, 0, 1}, {0, 0}};
    // Read as one row of two per label: "a" takes the weight times the first hidden value, "b" the
    // second, and the empty label minus both plus a bias of 1, so with no ink the empty label
    // wins.
    const Layer output{2, 3, {weight, 0, 0, weight, -weight, -weight}, {0, 0, 1}};
    return zk::ShapeNetwork(std::move(labels), hidden, output);
}

// at() throws rather than read past the end.
float probability(const std::vector<float> &logs, size_t i)
{
    return std::exp(logs.at(i));
}

} // namespace

class TestShapeNetwork : public QObject
{
    Q_OBJECT

private slots:
    void readsItsLabels();
    void storedFormLoadsBack();
    void refusesBadStoredForm_data();
    void refusesBadStoredForm();
};

void TestShapeNetwork::readsItsLabels()
{
    const zk::ShapeNetwork network = small();
    const std::vector<float> a = network.logProbabilities({1, 0});
    QCOMPARE(int(a.size()), 3);
    QVERIFY(probability(a, 0) > 0.9f);
    const std::vector<float> none = network.logProbabilities({0, 0});
    QVERIFY(probability(none, 2) > probability(none, 0));
    // The three probabilities must sum to 1 within 1e-5, so the results are normalised
    // log-probabilities, not raw scores.
    float sum = 0;
    for (size_t i = 0; i < none.size(); ++i)
        sum += probability(none, i);
    QVERIFY(std::fabs(sum - 1) < 1e-5f);
    // Far-out features stay finite.
    for (float v : network.logProbabilities({1e6f, -1e6f}))
        QVERIFY(std::isfinite(v));
    // A wrong count of features, or a network with no layers, gives an empty result rather than an
    // error.
    QVERIFY(network.logProbabilities({1, 0, 0}).empty());
    QVERIFY(zk::ShapeNetwork().logProbabilities({1, 0}).empty());
}

void TestShapeNetwork::storedFormLoadsBack()
{
    const zk::ShapeNetwork network = small({"a", "é", ""});
    zk::ShapeNetwork loaded;
    QVERIFY(loaded.load(network.payload()));
    QCOMPARE(loaded.labels(), network.labels());
    QCOMPARE(loaded.inputs(), 2);
    // Vectors of float compare with ==, so the loaded network must give bit-equal results.
    QCOMPARE(loaded.logProbabilities({0.3f, 0.7f}), network.logProbabilities({0.3f, 0.7f}));
}

void TestShapeNetwork::refusesBadStoredForm_data()
{
    QTest::addColumn<QByteArray>("payload");
    // Each bad row differs from a loadable payload in one way only.
    const std::string good = small().payload();
    const QByteArray bytes = QByteArray::fromStdString(good);
    QTest::newRow("empty") << QByteArray();
    // The first byte is raised by one; the row treats that byte as the version.
    QTest::newRow("another version") << QByteArray(1, char(bytes[0] + 1)) + bytes.mid(1);
    QTest::newRow("cut short") << bytes.left(bytes.size() - 1);
    QTest::newRow("bytes after the end") << bytes + QByteArray(1, '\0');
    QTest::newRow("more labels than outputs")
        << QByteArray::fromStdString(small({"a", "b", "", "c"}).payload());
    QTest::newRow("no labels") << QByteArray::fromStdString(
        zk::ShapeNetwork({}, Layer{2, 2, {1, 0, 0, 1}, {0, 0}}, Layer{2, 0, {}, {}}).payload());
    QTest::newRow("a label of bad text") << QByteArray::fromStdString(small({"a", "\xff", ""}).payload());
    QTest::newRow("a weight not a number")
        << QByteArray::fromStdString(small({"a", "b", ""}, std::nanf("")).payload());
    QTest::newRow("an infinite weight") << QByteArray::fromStdString(
        small({"a", "b", ""}, std::numeric_limits<float>::infinity()).payload());
    // The hidden layer gives three values but the output layer takes two; the constructor still
    // writes a payload for it.
    QTest::newRow("layers that do not meet") << QByteArray::fromStdString(
        zk::ShapeNetwork({"a"}, Layer{2, 3, std::vector<float>(6, 1), {0, 0, 0}},
                         Layer{2, 1, {1, 1}, {0}})
            .payload());
}

// Bad data is refused and leaves the network as it was.
void TestShapeNetwork::refusesBadStoredForm()
{
    QFETCH(QByteArray, payload);
    // The network is filled first so a refused load can be shown to keep its weights and labels.
    zk::ShapeNetwork network = small();
    const std::vector<float> before = network.logProbabilities({1, 0});
    QVERIFY(!network.load(payload.toStdString()));
    QCOMPARE(network.logProbabilities({1, 0}), before);
    QCOMPARE(network.labels(), small().labels());
}

QTEST_GUILESS_MAIN(TestShapeNetwork)
#include "tst_shapenetwork.moc"
