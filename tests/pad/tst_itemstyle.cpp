/*
 * Checks the colour and width style shared by pad items and the registration of the pen event
 * types. ItemStyle is tested for its defaults, for copies and assignments that keep separate
 * values, and for colour indices outside 0 to ColorCount - 1. RTScrivelEvent is tested for the
 * order of its event type ids relative to a type registered just before, and for the point an
 * event carries.
 */
#include "pad/itemstyle.h"
#include "windows/rtscrivelevent.h"

#include <QtTest>

class TestItemStyle : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void copiesAreIsolated();
    void outOfRangeIndices_data();
    void outOfRangeIndices();
    void penEventTypesOrdered();
};

void TestItemStyle::defaults()
{
    const ItemStyle style;
    QCOMPARE(style.inkWidth(), 6);
    QCOMPARE(style.color(ItemStyle::InkColor), QColor("#1d2344"));
    QCOMPARE(style.color(ItemStyle::RightColor), QColor(Qt::white));
    QCOMPARE(style.color(ItemStyle::SecondKeyColor), QColor("orange"));
}

void TestItemStyle::copiesAreIsolated()
{
    ItemStyle original;
    // Changing the copy below must leave the original's ink colour and width untouched, so the two
    // do not share storage.
    ItemStyle copy = original;
    copy.setColor(ItemStyle::InkColor, Qt::red);
    copy.setInkWidth(9);
    QCOMPARE(original.color(ItemStyle::InkColor), QColor("#1d2344"));
    QCOMPARE(original.inkWidth(), 6);
    QCOMPARE(copy.color(ItemStyle::InkColor), QColor(Qt::red));

    ItemStyle assigned;
    assigned = copy;
    // Assigned to itself through a reference, as a caller would.
    const ItemStyle &same = assigned;
    // Self-assignment must keep the values copied in, here an ink width of 9.
    assigned = same;
    QCOMPARE(assigned.inkWidth(), 9);
}

void TestItemStyle::outOfRangeIndices_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("ten") << 10;
    QTest::newRow("negative") << -1;
}

void TestItemStyle::outOfRangeIndices()
{
    QFETCH(int, index);
    ItemStyle style;
    const ItemStyle before = style;
    // Setting a colour at index 10 or -1 is ignored: every valid index keeps its value and the
    // out-of-range index reads back as an invalid colour.
    style.setColor(ItemStyle::Color(index), Qt::red);
    for (int i = 0; i < ItemStyle::ColorCount; ++i)
        QCOMPARE(style.color(ItemStyle::Color(i)), before.color(ItemStyle::Color(i)));
    QVERIFY(!style.color(ItemStyle::Color(index)).isValid());
}

void TestItemStyle::penEventTypesOrdered()
{
    // QEvent::registerEventType hands out ids counting down, so the type registered here is higher
    // than any registered afterwards.
    const int earlier = QEvent::registerEventType();
    RTScrivelEvent::registerEventTypes();
    // Registration is called twice; the checks below must still hold after the second call.
    RTScrivelEvent::registerEventTypes();
    const int press = RTScrivelEvent::eventType(RTScrivelEvent::Press);
    QVERIFY(press < earlier);
    // Press, Move and Release take three descending ids one apart: Move is press - 1 and Release
    // is press - 2.
    QCOMPARE(int(RTScrivelEvent::eventType(RTScrivelEvent::Move)), press - 1);
    QCOMPARE(int(RTScrivelEvent::eventType(RTScrivelEvent::Release)), press - 2);
    QVERIFY(RTScrivelEvent::isPenEvent(RTScrivelEvent::eventType(RTScrivelEvent::Move)));
    // A type registered outside RTScrivelEvent is not a pen event.
    QVERIFY(!RTScrivelEvent::isPenEvent(QEvent::Type(earlier)));

    const RTScrivelEvent event(RTScrivelEvent::Release, QPointF(2540, 1270));
    QCOMPARE(int(event.type()), press - 2);
    // The event keeps its point as given, with no scaling applied.
    QCOMPARE(event.point(), QPointF(2540, 1270));
}

QTEST_MAIN(TestItemStyle)
#include "tst_itemstyle.moc"
