/*
 * Checks what StrokeOrders::plausible gives for a character of n strokes: each row names the
 * stroke count, how many orders come back, and one order that must be among them. Every order
 * returned must be a rearrangement of 0..n-1, none repeated, and never the order as written.
 */
#include "engine/strokeorders.h"

#include <QtTest>

#include <algorithm>
#include <numeric>
#include <set>

using Order = std::vector<size_t>;
// Registers the order type with Qt so it can be a QTest data column.
Q_DECLARE_METATYPE(Order)

class TestStrokeOrders : public QObject
{
    Q_OBJECT

private slots:
    void plausibleOrders_data();
    void plausibleOrders();
};

void TestStrokeOrders::plausibleOrders_data()
{
    QTest::addColumn<int>("strokes");
    QTest::addColumn<int>("count");
    QTest::addColumn<Order>("among"); // an order that must be offered
    // One stroke has no other order, so nothing comes back.
    QTest::newRow("one stroke") << 1 << 0 << Order();
    QTest::newRow("two: swapped") << 2 << 1 << Order{1, 0};
    // Swaps 102 021, rotations 120 201, the third stroke first is a rotation again.
    QTest::newRow("three") << 3 << 4 << Order{1, 2, 0};
    QTest::newRow("女 with its bar first") << 3 << 4 << Order{2, 0, 1};
    QTest::newRow("这 with its last three strokes first")
        << 7 << 6 + 6 + 4 << Order{4, 5, 6, 0, 1, 2, 3};
    // Seven strokes give 16 orders here too, with the fourth stroke moved to the front and the
    // rest in order.
    QTest::newRow("a middle stroke first") << 7 << 16 << Order{3, 0, 1, 2, 4, 5, 6};
    // Beyond the moved limit, only neighbours swap.
    QTest::newRow("many strokes") << int(zk::StrokeOrders::maxMoved + 1)
                                  << int(zk::StrokeOrders::maxMoved) << Order();
}

void TestStrokeOrders::plausibleOrders()
{
    QFETCH(int, strokes);
    QFETCH(int, count);
    QFETCH(Order, among);
    const std::vector<Order> orders = zk::StrokeOrders::plausible(size_t(strokes));
    QCOMPARE(int(orders.size()), count);
    // The order as written, 0, 1, ..., n-1, which plausible() must leave out.
    Order written(static_cast<size_t>(strokes));
    std::iota(written.begin(), written.end(), size_t(0));
    const std::set<Order> distinct(orders.begin(), orders.end());
    QCOMPARE(distinct.size(), orders.size());
    QVERIFY(!distinct.count(written));
    for (const Order &o : orders)
        QVERIFY(std::is_permutation(o.begin(), o.end(), written.begin(), written.end()));
    // An empty expected order means no one order is required.
    if (!among.empty())
        QVERIFY(distinct.count(among));
}

QTEST_APPLESS_MAIN(TestStrokeOrders)
#include "tst_strokeorders.moc"
