/*
 * Tests ScrivelView on a ScrivelScene: mouse, tablet and RTScrivelEvent pen input go into a shown
 * view, and the resulting stroke points are compared with points mapped through the view's
 * viewport transform. Pad builds a scene and view pair, shows it and collects what penDown and
 * penUp deliver; its helpers post pen events, send tablet events and map pixels back to scene
 * coordinates. The pen-state checks show how pen events and the system mouse events that follow
 * them are paired, so duplicate input is dropped without blocking later mouse writing. The fitting
 * tests check how much of the scene a view shows for given modes, sides, origins and alignments.
 */
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "pad/strokeitem.h"
#include "windows/rtscrivelevent.h"

#include <QPointingDevice>
#include <QSignalSpy>
#include <QTabletEvent>
#include <QtMath>
#include <QtTest>

namespace {

// Rounds down to a multiple of 0.25: 20.3 times 4 is 81.2, floored to 81, giving 20.25; -0.1 gives
// floor(-0.4) = -1, so -0.25.
double onQuarterGrid(double v)
{
    return qFloor(v * 4) / 4.0;
}

} // namespace

// A scene and a shown view of a given mode, with the strokes handed out.
class Pad : public QObject
{
public:
    // Mode and side go to the view unchanged; the wait for exposure makes the viewport transform
    // and mapToGlobal reflect the shown geometry.
    Pad(int mode, int side = 1, QSize size = QSize(400, 100))
        : scene(ItemStyle()), view(mode, &scene, side)
    {
        connect(&scene, &ScrivelScene::penDown, this, [this] { ++downs; });
        connect(&scene, &ScrivelScene::penUp, this, [this](StrokeItem *item) { strokes.append(item); });
        view.resize(size);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // Runs before the scene and view members are destroyed, so each stroke leaves the scene while
    // it still exists.
    ~Pad() override { qDeleteAll(strokes); }

    QList<QPointF> points(int i) const
    {
        QList<QPointF> out;
        const QPainterPath path = strokes.at(i)->path();
        for (int e = 0; e < path.elementCount(); ++e)
            out.append(path.elementAt(e));
        return out;
    }

    // Posting and then processing events gets the pen event handled by the view's event loop
    // before this returns; coordinates are in hundredths of a millimetre.
    void pen(RTScrivelEvent::Kind kind, const QPointF &himetric)
    {
        QCoreApplication::postEvent(&view, new RTScrivelEvent(kind, himetric));
        QCoreApplication::processEvents();
    }

    // A tablet pen event at a viewport position, as the windowing system delivers it; true
    // when the view took it.
    bool tablet(QEvent::Type type, const QPointF &at, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget *vp = view.viewport();
        // A release reports no buttons held.
        const Qt::MouseButtons buttons = type == QEvent::TabletRelease ? Qt::NoButton : button;
        // Pressure is 0.5 and every other axis is 0.
        QTabletEvent event(type, &stylus, at, vp->mapToGlobal(at), 0.5, 0, 0, 0, 0, 0,
                           Qt::NoModifier, button, buttons);
        // A new event starts out accepted, so it is cleared here and the return value shows only
        // whether the view accepted it.
        event.setAccepted(false);
        QApplication::sendEvent(vp, &event);
        return event.isAccepted();
    }

    // The inverse of the viewport transform, which is how the view maps a viewport pixel to the
    // scene.
    QPointF sceneAt(const QPoint &pixel) const
    {
        return view.viewportTransform().inverted().map(QPointF(pixel));
    }

    // The scene is declared before the view, so the view is built on a constructed scene and
    // destroyed before it.
    ScrivelScene scene;
    ScrivelView view;
    // A pen-type stylus with system id 7, position and pressure, one point and two buttons.
    const QPointingDevice stylus{
        QStringLiteral("stylus"), 7, QInputDevice::DeviceType::Stylus,
        QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2};
    int downs = 0;
    QList<StrokeItem *> strokes;
};

class TestScrivelView : public QObject
{
    Q_OBJECT
private slots:
    void mouseDragMakesAStroke_data();
    void mouseDragMakesAStroke();
    void penEventsMakeAStrokeOnQuarterPixels();
    void pensOwnMouseEventsAreDropped();
    void tabletPenWritesOnQuarterPixels();
    void tabletAndMouse_data();
    void tabletAndMouse();
    void boxedFittingKeepsAThousandUnitsHigh_data();
    void boxedFittingKeepsAThousandUnitsHigh();
    void zoomedFitting_data();
    void zoomedFitting();
    void rectCornersOrder();
    void fullScreenRelaysMapGlobalPoints();
};

void TestScrivelView::mouseDragMakesAStroke_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("cursive") << 1;
    QTest::newRow("isolated") << 2;
}

// Integer pixels land exactly on the quarter grid, so each stroke point must equal the mapped
// pixel.
void TestScrivelView::mouseDragMakesAStroke()
{
    QFETCH(int, mode);
    Pad pad(mode);
    QWidget *vp = pad.view.viewport();
    const QList<QPoint> pixels{{20, 30}, {40, 35}, {60, 50}, {80, 40}};
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, pixels[0]);
    for (int i = 1; i + 1 < pixels.size(); ++i)
        QTest::mouseMove(vp, pixels[i]);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, pixels.last());
    QCOMPARE(pad.downs, 1);
    QCOMPARE(pad.strokes.size(), 1);
    const QList<QPointF> points = pad.points(0);
    QCOMPARE(points.size(), pixels.size());
    for (int i = 0; i < pixels.size(); ++i)
        QCOMPARE(points[i], pad.sceneAt(pixels[i]));
}

void TestScrivelView::penEventsMakeAStrokeOnQuarterPixels()
{
    Pad pad(1);
    // The conversion to pixels uses the viewport's logical horizontal dpi for both axes.
    const double dpi = pad.view.viewport()->logicalDpiX();
    // 1000 hundredths of a millimetre is 37.795... pixels at 96 dpi.
    const QList<QPointF> raw{{1000, 500}, {1500, 700}, {2100, 900}};
    pad.pen(RTScrivelEvent::Press, raw[0]);
    QCOMPARE(pad.view.penState(), int(ScrivelView::PenPressed));
    pad.pen(RTScrivelEvent::Move, raw[1]);
    pad.pen(RTScrivelEvent::Release, raw[2]);
    QCOMPARE(pad.view.penState(), int(ScrivelView::PenReleased));
    // The view keeps the last raw pen point in pen units, not in pixels.
    QCOMPARE(pad.view.lastPenPoint(), raw[2]);
    QCOMPARE(pad.downs, 1);
    QCOMPARE(pad.strokes.size(), 1);
    const QList<QPointF> points = pad.points(0);
    QCOMPARE(points.size(), 3);
    const QTransform toScene = pad.view.viewportTransform().inverted();
    for (int i = 0; i < 3; ++i) {
        // For 1000 units at 96 dpi: 1000 / 2540 * 96 = 37.795, times 4 is 151.18, floored to 151,
        // giving 37.75 pixels.
        const QPointF pixel(onQuarterGrid(raw[i].x() / 2540 * dpi),
                            onQuarterGrid(raw[i].y() / 2540 * dpi));
        QCOMPARE(points[i], toScene.map(pixel));
        // Mapping back to pixels and scaling by 4 must give a whole number, so each point lies on
        // the quarter grid.
        const QPointF onGrid = pad.view.viewportTransform().map(points[i]) * 4;
        QVERIFY(qFuzzyCompare(onGrid.x(), std::round(onGrid.x())));
    }
}

void TestScrivelView::pensOwnMouseEventsAreDropped()
{
    Pad pad(2);
    QWidget *vp = pad.view.viewport();
    pad.pen(RTScrivelEvent::Press, {500, 500});
    // These mouse events arrive while the pen stroke is open and are dropped, so the stroke holds
    // only the three pen points.
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, {10, 10});
    QTest::mouseMove(vp, {30, 30});
    pad.pen(RTScrivelEvent::Move, {1000, 600});
    pad.pen(RTScrivelEvent::Release, {1500, 700});
    QCOMPARE(pad.points(0).size(), 3);

    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, {30, 30});
    // The system release that follows the pen stroke is recorded rather than acted on.
    QCOMPARE(pad.view.penState(), int(ScrivelView::SystemReleaseSeen));
    // A system press after the pen stroke is dropped too, moves pass again.
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, {50, 50});
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, {50, 50});
    // The press and release after the pen stroke are both dropped, which clears the pen state.
    QCOMPARE(pad.view.penState(), int(ScrivelView::NoPen));
    QCOMPARE(pad.downs, 1);
    QCOMPARE(pad.strokes.size(), 1);

    // Mouse writing works again.
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, {60, 20});
    QTest::mouseMove(vp, {70, 30});
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, {80, 40});
    QCOMPARE(pad.strokes.size(), 2);
    QCOMPARE(pad.points(1).size(), 3);
}

void TestScrivelView::tabletPenWritesOnQuarterPixels()
{
    Pad pad(1);
    const QList<QPointF> at{{20.3, 30.6}, {40.9, 35.1}, {60.45, 50.8}};
    QVERIFY(pad.tablet(QEvent::TabletPress, at[0]));
    QCOMPARE(pad.view.penState(), int(ScrivelView::PenPressed));
    QVERIFY(pad.tablet(QEvent::TabletMove, at[1]));
    QVERIFY(pad.tablet(QEvent::TabletRelease, at[2]));
    // No mouse events follow an accepted tablet event: the next mouse press is the user's.
    QCOMPARE(pad.view.penState(), int(ScrivelView::NoPen));
    QCOMPARE(pad.downs, 1);
    QCOMPARE(pad.strokes.size(), 1);
    const QList<QPointF> points = pad.points(0);
    QCOMPARE(points.size(), 3);
    const QTransform toScene = pad.view.viewportTransform().inverted();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(points[i], toScene.map(QPointF(onQuarterGrid(at[i].x()),
                                                onQuarterGrid(at[i].y()))));
}

void TestScrivelView::tabletAndMouse_data()
{
    // tp, tm, tr: tablet tip press, move, release; bp, br: barrel button press, release;
    // mp, mm, mr: mouse press, move, release; each at x,y in the viewport.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<int>>("strokePoints");
    QTest::addColumn<QStringList>("declined");
    // Moves without the tip down are declined, and the tip press, move and release make one
    // 3-point stroke.
    QTest::newRow("hovering pen is left to the mouse handling")
        << "tm 10,10 tp 20,30 tm 30,30 tr 40,30 tm 50,50" << QList<int>{3}
        << QStringList{"tm 10,10", "tm 50,50"};
    // A right-button press and the moves and release after it are all declined and make no stroke.
    QTest::newRow("barrel button is left to the mouse handling")
        << "bp 20,30 tm 30,30 br 40,30" << QList<int>() << QStringList{"bp 20,30", "tm 30,30", "br 40,30"};
    // The barrel events during the stroke are taken but add no points: the stroke has only the tip
    // press, move and release.
    QTest::newRow("barrel button during a stroke keeps the stroke")
        << "tp 20,30 bp 25,30 tm 30,30 br 35,30 tr 40,30" << QList<int>{3} << QStringList{};
    // The tablet stroke has its press and release, and the mouse stroke after it has three points.
    QTest::newRow("mouse writes after a tablet stroke")
        << "tp 20,30 tr 40,30 mp 50,50 mm 60,60 mr 70,70" << QList<int>{2, 3} << QStringList{};
    // The mouse press, move and release during the tablet stroke add nothing; the later mouse
    // press and release make a 2-point stroke.
    QTest::newRow("mouse during a tablet stroke is dropped")
        << "tp 20,30 mp 25,30 mm 30,30 tm 40,35 mr 45,35 tr 50,40 mp 60,60 mr 70,70"
        << QList<int>{3, 2} << QStringList{};
}

void TestScrivelView::tabletAndMouse()
{
    QFETCH(QString, script);
    Pad pad(2);
    QWidget *vp = pad.view.viewport();
    const QStringList words = script.split(' ');
    QStringList declined;
    // Words come in pairs, a step code and then an x,y pixel.
    for (int i = 0; i + 1 < words.size(); i += 2) {
        const QString &step = words.at(i);
        const QStringList xy = words.at(i + 1).split(',');
        const QPoint at(xy.at(0).toInt(), xy.at(1).toInt());
        // Mouse steps leave this true, so only tablet steps can be declined.
        bool taken = true;
        // bp and br send the right button, tp and tr the left.
        if (step == "tp" || step == "bp")
            taken = pad.tablet(QEvent::TabletPress, at,
                               step == "tp" ? Qt::LeftButton : Qt::RightButton);
        else if (step == "tm")
            taken = pad.tablet(QEvent::TabletMove, at);
        else if (step == "tr" || step == "br")
            taken = pad.tablet(QEvent::TabletRelease, at,
                               step == "tr" ? Qt::LeftButton : Qt::RightButton);
        else if (step == "mp")
            QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, at);
        else if (step == "mm")
            QTest::mouseMove(vp, at);
        else
            QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at);
        if (!taken)
            declined << step + ' ' + words.at(i + 1);
    }
    QList<int> strokePoints;
    for (int i = 0; i < pad.strokes.size(); ++i)
        strokePoints << int(pad.points(i).size());
    QTEST(strokePoints, "strokePoints");
    QTEST(declined, "declined");
}

void TestScrivelView::boxedFittingKeepsAThousandUnitsHigh_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("side");
    QTest::newRow("isolated") << 2 << 1;
    QTest::newRow("training, right to left") << 4 << 2;
}

// With a 150-pixel-high viewport showing 1000 units, 300 pixels show 2000 units and 600 pixels
// show 4000; resizing keeps the height fixed.
void TestScrivelView::boxedFittingKeepsAThousandUnitsHigh()
{
    QFETCH(int, mode);
    QFETCH(int, side);
    Pad pad(mode, side, QSize(300, 150));
    pad.view.setOrigin(100, 0);
    const QRectF narrow = pad.view.mapToScene(pad.view.viewport()->rect()).boundingRect();
    pad.view.resize(600, 150);
    // Lets the view handle the resize before the visible area is measured again.
    QCoreApplication::processEvents();
    const QRectF wide = pad.view.mapToScene(pad.view.viewport()->rect()).boundingRect();
    QCOMPARE(qRound(narrow.height()), 1000);
    QCOMPARE(qRound(wide.height()), 1000);
    QCOMPARE(qRound(narrow.width()), 2000);
    QCOMPARE(qRound(wide.width()), 4000);
    QCOMPARE(qRound(narrow.top()), 0);
    // On side 1 the left edge stays at origin x 100; on side 2 the wide view spans x -4100 to
    // -100.
    QCOMPARE(qRound(wide.left()), side == 1 ? 100 : -4100);
}

void TestScrivelView::zoomedFitting_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QPointF>("originAt");
    QTest::newRow("cursive left") << 1 << 1 << int(Qt::AlignCenter) << QPointF(0, 0);
    QTest::newRow("cursive right to left") << 1 << 2 << int(Qt::AlignCenter) << QPointF(400, 0);
    QTest::newRow("calculator right aligned") << 6 << 1 << int(Qt::AlignRight) << QPointF(400, 0);
    QTest::newRow("calculator left aligned") << 6 << 2 << int(Qt::AlignLeft) << QPointF(0, 0);
}

// After setOrigin(50, 20) the origin lands on the expected pixel for the given alignment and side.
void TestScrivelView::zoomedFitting()
{
    QFETCH(int, mode);
    QFETCH(int, side);
    QFETCH(int, alignment);
    QFETCH(QPointF, originAt);
    Pad pad(mode, side, QSize(400, 100));
    pad.view.setAlignment(alignment);
    pad.view.setOrigin(50, 20);
    const QTransform t = pad.view.viewportTransform();
    QCOMPARE(t.map(QPointF(50, 20)), originAt);
    // In every row 100 units map to +20 pixels, a scale of 0.2 pixels per unit with x growing to
    // the right on both sides.
    QCOMPARE(t.map(QPointF(150, 20)) - t.map(QPointF(50, 20)), QPointF(20, 0));
}

void TestScrivelView::rectCornersOrder()
{
    // Corners run top-left, top-right, bottom-right, bottom-left: (1, 2, 3, 4) has right 4 and
    // bottom 6.
    QCOMPARE(ScrivelView::rectCorners(QRectF(1, 2, 3, 4)),
             QPolygonF({{1, 2}, {4, 2}, {4, 6}, {1, 6}}));
}

void TestScrivelView::fullScreenRelaysMapGlobalPoints()
{
    Pad pad(1);
    QSignalSpy onMenu(&pad.scene, &ScrivelScene::mouseIsOnFloatingMenu);
    const QList<QPoint> pixels{{10, 10}, {30, 20}, {50, 40}};
    QWidget *vp = pad.view.viewport();
    // The full-screen calls take global positions; a move and release with no press before them
    // make no stroke.
    pad.scene.fullScreenMouseMove(vp->mapToGlobal(pixels[0]));
    pad.scene.fullScreenMouseRelease(vp->mapToGlobal(pixels[0]));
    QCOMPARE(pad.strokes.size(), 0);

    pad.scene.fullScreenMousePress(vp->mapToGlobal(pixels[0]));
    pad.scene.fullScreenMouseMove(vp->mapToGlobal(pixels[1]));
    pad.scene.fullScreenMouseRelease(vp->mapToGlobal(pixels[2]));
    QCOMPARE(pad.downs, 1);
    QCOMPARE(pad.strokes.size(), 1);
    const QList<QPointF> points = pad.points(0);
    QCOMPARE(points.size(), 3);
    // Each point must equal the viewport pixel its global position came from.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(points[i], pad.sceneAt(pixels[i]));
    // Two emissions are counted over the whole sequence of full-screen calls.
    QCOMPARE(onMenu.size(), 2);
    QVERIFY(pad.strokes[0]->isClosed());
}

QTEST_MAIN(TestScrivelView)
#include "tst_scrivelview.moc"
