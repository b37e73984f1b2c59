/*
 * Exercises InkCollectorWrapper against the simulated Desktop. Most tests bind a wrapper to a
 * fresh PenView and drive button, packet and stroke notifications through Desktop calls aimed at
 * the view's viewport window. They then check the pen events posted back to the view, or the
 * wrapper's state and status. init builds a new view and wrapper for every test, and cleanup
 * requires that no ink collector stays registered once both are gone. packetPoints instead calls
 * the static packet decoder directly on hand-built DISPPARAMS.
 */
#include "platform/desktop.h"
#include "platform/winapi.h"
#include "windows/inkcollectorwrapper.h"

#include <QGraphicsView>
#include <QtTest>

#include <memory>

namespace {

// A writing view that records the pen events it receives.
class PenView : public QGraphicsView
{
public:
    // One entry per pen event, in arrival order, written as kind(x,y), so it compares directly
    // with the lists in penEvents_data.
    QStringList events;

protected:
    bool event(QEvent *event) override
    {
        // Indexed by kind, so the Kind values must run Press, Move, Release with Press as index 0.
        static const char *const names[] = {"press", "move", "release"};
        // Each pen event kind has its own registered event type, so the type is matched against
        // all three; a match is recorded and consumed, anything else goes to the base view.
        for (int kind = RTScrivelEvent::Press; kind <= RTScrivelEvent::Release; ++kind) {
            if (event->type() == RTScrivelEvent::eventType(RTScrivelEvent::Kind(kind))) {
                const QPointF p = static_cast<RTScrivelEvent *>(event)->point();
                // Coordinates print through QString::arg of a double, so the point (100,200)
                // records as press(100,200).
                events << QStringLiteral("%1(%2,%3)").arg(names[kind]).arg(p.x()).arg(p.y());
                return true;
            }
        }
        return QGraphicsView::event(event);
    }
};

// A packet event's arguments over an array that the caller shapes.
struct PacketArguments
{
    // IDispatch passes arguments in reverse order, so args[1] holds the first parameter, the
    // packet count, and args[0] the packet array.
    VARIANT args[2] = {};
    // Two positional arguments and no named ones; a test lowers cArgs to 1 to leave only the array
    // visible.
    DISPPARAMS params{args, nullptr, 2, 0};
    // Owned here and destroyed with the arguments, so callers hand over the array they created.
    SAFEARRAY *array = nullptr;

    PacketArguments(SAFEARRAY *values, VARTYPE vt, int count) : array(values)
    {
        args[0].vt = vt;
        args[0].parray = values;
        args[1].vt = VT_I4;
        args[1].lVal = count;
    }
    ~PacketArguments() { SafeArrayDestroy(array); }
};

// Builds a one-dimensional VT_I4 array whose indices start at lowerBound; {1,2,3,4} from 5 fills
// indices 5 to 8. The caller owns the result.
SAFEARRAY *intArray(const QList<int> &values, LONG lowerBound = 0)
{
    SAFEARRAY *array = SafeArrayCreateVector(VT_I4, lowerBound, ULONG(values.size()));
    for (LONG i = 0; i < LONG(values.size()); ++i) {
        LONG index = lowerBound + i;
        LONG value = values.at(i);
        SafeArrayPutElement(array, &index, &value);
    }
    return array;
}

} // namespace

class TestInkCollector : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bindsViewportWindow_data();
    void bindsViewportWindow();
    void failedCreation();
    void penEvents_data();
    void penEvents();
    void packetPoints_data();
    void packetPoints();
    void malformedPacketsKeepState();
    void disabledCollectorPostsNothing();
    void refusedRelease();
    void deletedViewGetsNothing();

private:
    // The collector is registered for the viewport's window, not the view's, so every Desktop
    // notification must target this handle.
    HWND viewportWindow() { return widgetWindow(m_view->viewport()); }
    QStringList receivedEvents();

    std::unique_ptr<PenView> m_view;
    // cleanup resets m_ink before m_view; declared last, m_ink is also destroyed first on ordinary
    // destruction.
    std::unique_ptr<InkCollectorWrapper> m_ink;
};

void TestInkCollector::init()
{
    // Desktop is one shared instance, so it is reset before each test builds its own view and
    // wrapper.
    Desktop::instance()->reset();
    m_view = std::make_unique<PenView>();
    m_ink = std::make_unique<InkCollectorWrapper>();
}

void TestInkCollector::cleanup()
{
    // The wrapper goes first so its collector is released while the view still exists; the count
    // check then requires that each test leaves no collector registered.
    m_ink.reset();
    m_view.reset();
    QCOMPARE(Desktop::instance()->inkCollectors().size(), 0);
}

QStringList TestInkCollector::receivedEvents()
{
    // Pen events reach the view as posted events, so the queue is flushed first; once the view is
    // gone the list is empty.
    QCoreApplication::sendPostedEvents();
    return m_view ? m_view->events : QStringList();
}

void TestInkCollector::bindsViewportWindow_data()
{
    QTest::addColumn<bool>("comReady");
    QTest::newRow("COM initialised by the program") << true;
    QTest::newRow("COM initialised by the collector") << false;
}

void TestInkCollector::bindsViewportWindow()
{
    QFETCH(bool, comReady);
    // While bound, exactly one COM initialisation is counted either way; after the wrapper goes,
    // the count must fall back to what the program holds itself: 1 if it called CoInitialize, else
    // 0.
    if (comReady)
        CoInitialize(nullptr);
    QVERIFY(m_ink->bind(m_view.get()));
    QCOMPARE(m_ink->status(), S_OK);

    const QList<Desktop::InkCollectorInfo> collectors = Desktop::instance()->inkCollectors();
    QCOMPARE(collectors.size(), 1);
    const Desktop::InkCollectorInfo info = collectors.at(0);
    QCOMPARE(info.window, viewportWindow());
    QVERIFY(info.enabled);
    // The collector must neither redraw nor render ink dynamically itself.
    QVERIFY(!info.autoRedraw);
    QVERIFY(!info.dynamicRendering);
    QCOMPARE(info.sinks, 1);
    // Checked as a mask: stroke, packet and button notifications must be on, in-range and
    // out-of-range off, and all other bits are ignored.
    const std::uint64_t on = 1u << ICEI_Stroke | 1u << ICEI_NewPackets
                             | 1u << ICEI_CursorButtonDown | 1u << ICEI_CursorButtonUp;
    const std::uint64_t off = 1u << ICEI_CursorInRange | 1u << ICEI_CursorOutOfRange;
    QCOMPARE(info.interests & (on | off), on);
    QCOMPARE(Desktop::instance()->comInitCount(), 1);

    m_ink.reset();
    QCOMPARE(Desktop::instance()->inkCollectors().size(), 0);
    QCOMPARE(Desktop::instance()->comInitCount(), comReady ? 1 : 0);
    if (comReady)
        CoUninitialize();
}

void TestInkCollector::failedCreation()
{
    // With creation failing, bind returns false and keeps the failure code as status, nothing is
    // registered, setEnabled is refused and packets for the window reach no collector (0
    // deliveries).
    Desktop::instance()->failInkCollectorCreation(REGDB_E_CLASSNOTREG);
    QVERIFY(!m_ink->bind(m_view.get()));
    QCOMPARE(m_ink->status(), REGDB_E_CLASSNOTREG);
    QCOMPARE(Desktop::instance()->inkCollectors().size(), 0);
    QVERIFY(!m_ink->setEnabled(true));
    QCOMPARE(Desktop::instance()->inkPackets(viewportWindow(), {1, 2}, 1), 0);
}

void TestInkCollector::penEvents_data()
{
    QTest::addColumn<QString>("script"); // B button down, U button up, S stroke, P<n>:values
    QTest::addColumn<QStringList>("events");
    // The first packet after a button down becomes a press, later packets become moves, and a
    // stroke or button up releases at the last point seen.
    QTest::newRow("stroke") << "B P2:100,200,300,400 U"
                            << QStringList{"press(100,200)", "move(300,400)",
                                           "release(300,400)"};
    // Without a button down, packets only move.
    QTest::newRow("packets without button down")
        << "P1:5,6 U" << QStringList{"move(5,6)", "release(5,6)"};
    // A stroke already releases, so the following button up adds nothing.
    QTest::newRow("stroke then button up: one release")
        << "B P1:1,2 S U" << QStringList{"press(1,2)", "release(1,2)"};
    // Button down and up with no packet post nothing, not even a release.
    QTest::newRow("button without packets") << "B U" << QStringList();
    QTest::newRow("packets over two events")
        << "B P1:1,2 P2:3,4,5,6 S"
        << QStringList{"press(1,2)", "move(3,4)", "move(5,6)", "release(5,6)"};
    // Only the first two values of each packet are x and y; the 9s are skipped.
    QTest::newRow("three values per packet")
        << "B P2:1,2,9,3,4,9 U" << QStringList{"press(1,2)", "move(3,4)", "release(3,4)"};
    QTest::newRow("second stroke presses again")
        << "B P1:1,2 U B P1:7,8 U"
        << QStringList{"press(1,2)", "release(1,2)", "press(7,8)", "release(7,8)"};
}

void TestInkCollector::penEvents()
{
    QFETCH(QString, script);
    QVERIFY(m_ink->bind(m_view.get()));
    HWND window = viewportWindow();
    for (const QString &step : script.split(' ')) {
        if (step == "B")
            Desktop::instance()->inkCursorButtonDown(window);
        else if (step == "U")
            Desktop::instance()->inkCursorButtonUp(window);
        else if (step == "S")
            Desktop::instance()->inkStroke(window);
        else {
            QList<int> values;
            for (const QString &value : step.section(':', 1).split(','))
                values << value.toInt();
            // The single digit after P is the packet count and the text after the colon holds the
            // values, so P2:100,200,300,400 gives count 2 and four values; counts above 9 can't be
            // written. Each packets call must reach exactly one sink.
            QCOMPARE(Desktop::instance()->inkPackets(window, values, step.mid(1, 1).toInt()), 1);
        }
    }
    QTEST(receivedEvents(), "events");
    // Every script ends with a release or button up, so the stroke is back to Idle.
    QCOMPARE(m_ink->strokeState(), InkEventsCOMWrapper::Idle);
}

void TestInkCollector::packetPoints_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QPointF>>("points");
    // Four values over count 2 give two values per packet and so two points; over count 4 only one
    // value per packet remains, which yields no points, as does count 9.
    QTest::newRow("two packets") << "i4" << 2 << QList<QPointF>{{1, 2}, {3, 4}};
    QTest::newRow("lower bound 5") << "i4 from 5" << 2 << QList<QPointF>{{1, 2}, {3, 4}};
    QTest::newRow("packet count 0") << "i4" << 0 << QList<QPointF>();
    QTest::newRow("negative packet count") << "i4" << -2 << QList<QPointF>();
    QTest::newRow("one value per packet") << "i4" << 4 << QList<QPointF>();
    QTest::newRow("more packets than values") << "i4" << 9 << QList<QPointF>();
    // Every remaining shape, wrong type, dimension count, variant flags or argument count, must
    // decode to no points.
    QTest::newRow("empty array") << "empty" << 1 << QList<QPointF>();
    QTest::newRow("VT_R8 values") << "r8" << 2 << QList<QPointF>();
    QTest::newRow("two dimensions") << "2d" << 2 << QList<QPointF>();
    QTest::newRow("by reference") << "byref" << 2 << QList<QPointF>();
    QTest::newRow("no array") << "null" << 2 << QList<QPointF>();
    QTest::newRow("not an array") << "scalar" << 2 << QList<QPointF>();
    QTest::newRow("missing count") << "one argument" << 2 << QList<QPointF>();
}

void TestInkCollector::packetPoints()
{
    QFETCH(QString, shape);
    QFETCH(int, count);
    SAFEARRAY *array = nullptr;
    VARTYPE vt = VT_ARRAY | VT_I4;
    // These shapes reuse the valid int array, so only the variant type or the argument count
    // differs from the good case.
    if (shape == "i4" || shape == "byref" || shape == "scalar" || shape == "one argument")
        array = intArray({1, 2, 3, 4});
    else if (shape == "i4 from 5")
        array = intArray({1, 2, 3, 4}, 5);
    else if (shape == "empty")
        array = SafeArrayCreateVector(VT_I4, 0, 0);
    else if (shape == "r8")
        array = SafeArrayCreateVector(VT_R8, 0, 4);
    else if (shape == "2d") {
        // Two by two elements from lower bound 0: four I4 values, but in two dimensions.
        SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
        array = SafeArrayCreate(VT_I4, 2, bounds);
    }
    if (shape == "r8")
        vt = VT_ARRAY | VT_R8;
    else if (shape == "byref")
        vt = VT_ARRAY | VT_BYREF | VT_I4;
    else if (shape == "scalar")
        vt = VT_I4;
    // For the "null" shape the array stays null and the variant still claims an I4 array.
    PacketArguments packet(array, vt, count);
    if (shape == "one argument")
        packet.params.cArgs = 1;
    // The decoder is static and works on the parameters alone, with no collector bound.
    QTEST(InkEventsCOMWrapper::packetPoints(&packet.params), "points");
}

void TestInkCollector::malformedPacketsKeepState()
{
    QVERIFY(m_ink->bind(m_view.get()));
    HWND window = viewportWindow();
    Desktop::instance()->inkCursorButtonDown(window);
    // A VT_R8 array and then no parameters at all; each still reaches one sink, yet neither yields
    // a point. The stroke stays at ButtonDown, and since no point was seen the button up posts
    // nothing.
    PacketArguments packet(SafeArrayCreateVector(VT_R8, 0, 4), VT_ARRAY | VT_R8, 2);
    QCOMPARE(Desktop::instance()->fireInkEvent(window, DISPID_ICENewPackets, &packet.params), 1);
    QCOMPARE(Desktop::instance()->fireInkEvent(window, DISPID_ICENewPackets, nullptr), 1);
    QCOMPARE(m_ink->strokeState(), InkEventsCOMWrapper::ButtonDown);
    Desktop::instance()->inkCursorButtonUp(window);
    QCOMPARE(receivedEvents(), QStringList());
}

void TestInkCollector::disabledCollectorPostsNothing()
{
    QVERIFY(m_ink->bind(m_view.get()));
    // Disabled, the collector takes no packets (0 deliveries); re-enabled it does, and with no
    // button down the packet becomes a move.
    QVERIFY(m_ink->setEnabled(false));
    QCOMPARE(Desktop::instance()->inkPackets(viewportWindow(), {1, 2}, 1), 0);
    QVERIFY(m_ink->setEnabled(true));
    QCOMPARE(Desktop::instance()->inkPackets(viewportWindow(), {1, 2}, 1), 1);
    QCOMPARE(receivedEvents(), QStringList{"move(1,2)"});
}

void TestInkCollector::refusedRelease()
{
    QVERIFY(m_ink->bind(m_view.get()));
    // One disable attempt fails, so release returns false with E_FAIL and the collector stays
    // registered; the second release succeeds.
    Desktop::instance()->failInkDisable(1);
    QVERIFY(!m_ink->release());
    QCOMPARE(m_ink->status(), E_FAIL);
    QCOMPARE(Desktop::instance()->inkCollectors().size(), 1);
    QVERIFY(m_ink->release());
    QCOMPARE(Desktop::instance()->inkCollectors().size(), 0);
}

void TestInkCollector::deletedViewGetsNothing()
{
    QVERIFY(m_ink->bind(m_view.get()));
    HWND window = viewportWindow();
    // The view is destroyed while the collector stays bound to its old viewport handle, and the
    // full button, packet, button sequence is then fired at that handle.
    m_view.reset();
    Desktop::instance()->inkCursorButtonDown(window);
    Desktop::instance()->inkPackets(window, {1, 2}, 1);
    Desktop::instance()->inkCursorButtonUp(window);
    QCoreApplication::sendPostedEvents();
    // Even with no view to post to, the stroke must end Idle.
    QCOMPARE(m_ink->strokeState(), InkEventsCOMWrapper::Idle);
}

QTEST_MAIN(TestInkCollector)
#include "tst_inkcollector.moc"
