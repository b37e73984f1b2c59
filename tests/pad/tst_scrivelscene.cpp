/*
 * Tests ScrivelScene by sending synthetic graphics-scene mouse events straight to the scene and
 * checking the strokes it hands out through penDown and penUp. StrokeSink listens to both signals,
 * counts presses and keeps the delivered StrokeItems so their path points can be compared. The
 * send and drag helpers deliver each event synchronously, with the button state a real mouse would
 * report. Small item classes and subclasses of PadScreen and FullScreenSurface let the tests check
 * press arbitration, modal-item handling, the jump guard, the expand signal and the full-screen
 * relay.
 */
#include "pad/fullscreensurface.h"
#include "pad/padevents.h"
#include "pad/padscreen.h"
#include "pad/scrivelscene.h"
#include "pad/strokeitem.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QtTest>

// Records the strokes the scene hands out and takes ownership of them.
class StrokeSink : public QObject
{
public:
    // Connections use the sink as context, so they are dropped when the sink goes.
    explicit StrokeSink(ScrivelScene *scene)
    {
        connect(scene, &ScrivelScene::penDown, this, [this] { ++downs; });
        connect(scene, &ScrivelScene::penUp, this, [this](StrokeItem *item) { strokes.append(item); });
    }
    // Each test declares the sink after the scene, so the sink is destroyed first. The strokes are
    // then still in the scene, and deleting an item takes it out of its scene before the scene
    // could delete it too.
    ~StrokeSink() override { qDeleteAll(strokes); }

    // Every path element, whether move-to or line-to, becomes one point in order; i must be a
    // valid index into strokes.
    QList<QPointF> points(int i) const
    {
        QList<QPointF> out;
        const QPainterPath path = strokes[i]->path();
        for (int e = 0; e < path.elementCount(); ++e)
            out.append(path.elementAt(e));
        return out;
    }

    // Compared with strokes.size(), this tells a press that never started a stroke from a stroke
    // that started and was lost.
    int downs = 0;
    QList<StrokeItem *> strokes;
};

// An item that takes only left clicks, like a candidate or an icon.
class ButtonItem : public QGraphicsRectItem
{
public:
    // The 50 by 50 rect sits at the origin unless moved, so a press at (10, 10) lands on it;
    // claims decides whether the press is reported to the scene as taken by an item.
    ButtonItem(ScrivelScene *owner, bool claims) : QGraphicsRectItem(0, 0, 50, 50), owner(owner), claims(claims)
    {
        // A right-button press is not offered to this item, so it reaches the scene's own
        // handling.
        setAcceptedMouseButtons(Qt::LeftButton);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        if (claims)
            owner->notifyItemPressed();
        // Accepting makes this item the receiver of the press.
        event->accept();
    }

private:
    ScrivelScene *owner;
    bool claims;
};

static void send(ScrivelScene &scene, QEvent::Type type, const QPointF &point,
                 Qt::MouseButton button = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(point);
    event.setButton(button);
    // A release reports no buttons held, while a press or move reports the one button.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    QCoreApplication::sendEvent(&scene, &event);
}

// The first point is the press, the last is the release and every point between is a move; two
// points give no moves, and the list must not be empty.
static void drag(ScrivelScene &scene, const QList<QPointF> &points)
{
    send(scene, QEvent::GraphicsSceneMousePress, points.first());
    for (int i = 1; i + 1 < points.size(); ++i)
        send(scene, QEvent::GraphicsSceneMouseMove, points[i]);
    send(scene, QEvent::GraphicsSceneMouseRelease, points.last());
}

// An item that closes the scene's modal item when it goes, as typeset
// items do.
class ClosingItem : public QGraphicsRectItem
{
public:
    // Calls back into the scene while being destroyed, which destructionWithModalItem relies on to
    // check the scene's teardown order.
    ~ClosingItem() override
    {
        if (scene())
            static_cast<ScrivelScene *>(scene())->setModalItem(nullptr);
    }
};

// The program in its full-screen state.
class FullScreen : public PadScreen
{
public:
    // Reporting full screen makes the scene relay points to the full-screen surface.
    bool isFullScreen() const override { return true; }
};

// Full-screen writing, recording the relayed points.
class RelayedPoints : public FullScreenSurface
{
public:
    // Each relayed point is kept in order for followsTheApplication to compare.
    void mouseIsOnFloatingMenuEvent(const QPointF &point) override { points.append(point); }
    QList<QPointF> points;
};

class TestScrivelScene : public QObject
{
    Q_OBJECT
private slots:
    void dragMakesAStroke();
    void pressRules_data();
    void pressRules();
    void modalItemClosesOnPressElsewhere();
    void modalItemStaysWhenAnItemClaimsThePress();
    void jumpGuardFreezesTheStroke();
    void expandSignalBeyondFiftyUnits();
    void clearStrokesKeepsUndimmed();
    void clearStrokesForgetsTheOpenStroke();
    void destructionWithModalItem();
    void followsTheApplication();
};

// Three points give one press, one move and one release; each becomes one path element, the stroke
// is closed at release and stays in the scene.
void TestScrivelScene::dragMakesAStroke()
{
    ScrivelScene scene{ItemStyle()};
    StrokeSink sink(&scene);
    drag(scene, {{10, 10}, {20, 15}, {30, 12}});
    QCOMPARE(sink.downs, 1);
    QCOMPARE(sink.strokes.size(), 1);
    QCOMPARE(sink.points(0), (QList<QPointF>{{10, 10}, {20, 15}, {30, 12}}));
    QVERIFY(sink.strokes[0]->isClosed());
    QCOMPARE(sink.strokes[0]->scene(), &scene);
}

// Each row changes one condition of the free press, and only the free press expects a stroke;
// noInk is passed unchanged to setNoInkMode.
void TestScrivelScene::pressRules_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<int>("noInk");
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("strokes");
    QTest::newRow("free press") << false << 0 << false << int(Qt::LeftButton) << true;
    QTest::newRow("blocked") << true << 0 << false << int(Qt::LeftButton) << false;
    QTest::newRow("no-ink mode") << false << 2 << false << int(Qt::LeftButton) << false;
    QTest::newRow("left-only item") << false << 0 << true << int(Qt::LeftButton) << false;
    QTest::newRow("right button") << false << 0 << false << int(Qt::RightButton) << false;
}

void TestScrivelScene::pressRules()
{
    QFETCH(bool, blocked);
    QFETCH(int, noInk);
    QFETCH(bool, onButton);
    QFETCH(int, button);
    QFETCH(bool, strokes);
    ScrivelScene scene{ItemStyle()};
    StrokeSink sink(&scene);
    scene.setBlocked(blocked);
    scene.setNoInkMode(noInk);
    // The claiming item covers the press point (10, 10).
    if (onButton)
        scene.addItem(new ButtonItem(&scene, true));
    send(scene, QEvent::GraphicsSceneMousePress, {10, 10}, Qt::MouseButton(button));
    send(scene, QEvent::GraphicsSceneMouseMove, {20, 20}, Qt::MouseButton(button));
    send(scene, QEvent::GraphicsSceneMouseRelease, {30, 30}, Qt::MouseButton(button));
    // Both counts being zero shows that no stroke was even started.
    QCOMPARE(sink.downs, strokes ? 1 : 0);
    QCOMPARE(sink.strokes.size(), strokes ? 1 : 0);
}

// The modal item is moved to (500, 500), so the press at (10, 10) misses it and closes it.
void TestScrivelScene::modalItemClosesOnPressElsewhere()
{
    ScrivelScene scene{ItemStyle()};
    StrokeSink sink(&scene);
    auto *list = new ButtonItem(&scene, false);
    list->setPos(500, 500);
    scene.addItem(list);
    scene.setModalItem(list);
    send(scene, QEvent::GraphicsSceneMousePress, {10, 10});
    QCOMPARE(scene.modalItem(), nullptr);
    // Closing takes the item out of the scene as well as clearing modalItem().
    QVERIFY(!scene.items().contains(list));
    // A second modal item replaces and deletes the first.
    auto *first = new QGraphicsRectItem(0, 0, 5, 5);
    auto *second = new QGraphicsRectItem(0, 0, 5, 5);
    scene.addItem(first);
    scene.addItem(second);
    scene.setModalItem(first);
    scene.setModalItem(second);
    QVERIFY(!scene.items().contains(first));
    // Setting the current modal item again keeps it in the scene.
    scene.setModalItem(second);
    QVERIFY(scene.items().contains(second));
}

// The claiming item sits at the origin under the press, so the scene learns that an item took it.
void TestScrivelScene::modalItemStaysWhenAnItemClaimsThePress()
{
    ScrivelScene scene{ItemStyle()};
    StrokeSink sink(&scene);
    auto *list = new ButtonItem(&scene, true);
    scene.addItem(list);
    scene.setModalItem(list);
    send(scene, QEvent::GraphicsSceneMousePress, {10, 10});
    send(scene, QEvent::GraphicsSceneMouseRelease, {10, 10});
    QCOMPARE(scene.modalItem(), list);
    // A press taken by an item starts no stroke.
    QCOMPARE(sink.downs, 0);
    // The claim lasts one press only.
    send(scene, QEvent::GraphicsSceneMousePress, {300, 300});
    QCOMPARE(scene.modalItem(), nullptr);
}

void TestScrivelScene::jumpGuardFreezesTheStroke()
{
    ScrivelScene scene{ItemStyle()};
    StrokeSink sink(&scene);
    scene.updateInkMaxX(100);
    // From x 20 the next point is x 70, a gap of 50 units with the ink limit at 100; the moves to
    // 70 and 80 and the release at (90, 5) add nothing.
    drag(scene, {{0, 0}, {10, 0}, {20, 0}, {70, 0}, {80, 0}, {90, 5}});
    // The stroke ends at the last point before the jump.
    QCOMPARE(sink.points(0), (QList<QPointF>{{0, 0}, {10, 0}, {20, 0}}));

    // The release reset the guard: the next stroke is written whole.
    drag(scene, {{0, 0}, {60, 0}, {70, 0}});
    QCOMPARE(sink.points(1).size(), 3);
}

// The reference starts at the press x 100: 140 is only 40 away, 160 is 60 away and is signalled;
// from 160, 200 is 40 and 215 is 55, signalled; from 215, 40 is 175, signalled; 30 is only 10 from
// 40.
void TestScrivelScene::expandSignalBeyondFiftyUnits()
{
    ScrivelScene scene{ItemStyle()};
    StrokeSink sink(&scene);
    QSignalSpy expand(&scene, &ScrivelScene::prepareExpandScrivelX);
    drag(scene, {{100, 0}, {140, 0}, {160, 0}, {200, 0}, {215, 0}, {40, 0}, {30, 0}});
    QCOMPARE(expand.size(), 3);
    QCOMPARE(expand[0][0].toFloat(), 160.0f);
    QCOMPARE(expand[1][0].toFloat(), 215.0f);
    QCOMPARE(expand[2][0].toFloat(), 40.0f);
}

void TestScrivelScene::clearStrokesKeepsUndimmed()
{
    ScrivelScene scene{ItemStyle()};
    auto *kept = new StrokeItem(ItemStyle());
    auto *dimmed = new StrokeItem(ItemStyle());
    dimmed->setDimmed(true);
    auto *other = new QGraphicsRectItem(0, 0, 1, 1);
    scene.addItem(kept);
    scene.addItem(dimmed);
    scene.addItem(other);
    // With true, only dimmed strokes go.
    scene.clearStrokes(true);
    QVERIFY(scene.items().contains(kept) && !scene.items().contains(dimmed));
    // Without the argument every stroke goes, but other items and the transparent background rect
    // stay.
    scene.clearStrokes();
    QVERIFY(!scene.items().contains(kept));
    QVERIFY(scene.items().contains(other));
    QVERIFY(scene.items().contains(scene.transparentRectItem()));
}

void TestScrivelScene::clearStrokesForgetsTheOpenStroke()
{
    ScrivelScene scene{ItemStyle()};
    StrokeSink sink(&scene);
    send(scene, QEvent::GraphicsSceneMousePress, {0, 0});
    // The open stroke from the press is dropped, so the following move and release hand out
    // nothing.
    scene.clearStrokes();
    send(scene, QEvent::GraphicsSceneMouseMove, {5, 5});
    send(scene, QEvent::GraphicsSceneMouseRelease, {9, 9});
    QCOMPARE(sink.strokes.size(), 0);
    drag(scene, {{0, 0}, {5, 5}});
    QCOMPARE(sink.strokes.size(), 1);
    // Both presses count as pen-downs, though only the second drag is handed out.
    QCOMPARE(sink.downs, 2);
}

void TestScrivelScene::destructionWithModalItem()
{
    // The modal item comes first among the items, so that a scene that
    // deleted its items after it stopped being a ScrivelScene would free the
    // modal item twice.
    auto *scene = new ScrivelScene(ItemStyle());
    auto *list = new QGraphicsRectItem(0, 0, 5, 5);
    scene->addItem(list);
    scene->addItem(new ClosingItem);
    scene->setModalItem(list);
    // Teardown must finish although ClosingItem clears the modal item while items are being
    // deleted.
    delete scene;
}

void TestScrivelScene::followsTheApplication()
{
    FullScreen screen;
    RelayedPoints fullScreen;
    PadEvents events;
    PadHost host;
    host.screen = &screen;
    host.fullScreen = &fullScreen;
    host.events = &events;
    // The host gives the scene its screen, full-screen surface and event source; FullScreen makes
    // the scene take the full-screen path.
    ScrivelScene scene(ItemStyle(), host);
    StrokeSink sink(&scene);
    scene.addRect(-50, -20, 300, 100);
    // Showing sizes the transparent rect to the scene rect set by addRect.
    emit events.startShowing();
    QCOMPARE(scene.transparentRectItem()->rect(), scene.sceneRect());
    scene.removeRect();
    QCOMPARE(scene.transparentRectItem()->rect(), QRectF(0, 0, 0, 0));
    // Showing windowed sizes the rect to the scene rect again after removeRect zeroed it.
    emit events.startShownWindowed();
    QCOMPARE(scene.transparentRectItem()->rect(), scene.sceneRect());

    drag(scene, {{0, 0}, {5, 5}, {9, 9}, {12, 12}});
    // Only the two middle moves are relayed; the press and release points are not.
    QCOMPARE(fullScreen.points, (QList<QPointF>{{5, 5}, {9, 9}}));
}

QTEST_MAIN(TestScrivelScene)
#include "tst_scrivelscene.moc"
