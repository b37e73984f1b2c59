/*
 * Tests the boxed updaters (IsoUpdater, IsoTrainerUpdater, and CursiveUpdater for direction) and
 * IsoBoxItem: laying a recognition model out into boxes, keeping box items in step with the model,
 * box geometry and hit lookup, behaviour and locale settings, and the edit cycle. That cycle runs
 * penDownEvent, then penUpEvent (state Processing), then an oracle event that may emit
 * updateRecognitionResult, then recoResultEvent (state Idle). The helpers build typeset models
 * from unit box strokes, read back text, box rectangles and pen-stroke counts, and push a model to
 * an updater as an idle task so that it rebuilds its items.
 */
#include "model/merging.h"
#include "model/resultbuilding.h"
#include "modes/cursiveoracle.h"
#include "modes/cursiveupdater.h"
#include "modes/isoboxitem.h"
#include "modes/isooracle.h"
#include "modes/isotrainerupdater.h"
#include "modes/isoupdater.h"
#include "pad/scrivelscene.h"
#include "pad/strokeitem.h"
#include "recognition/recognizerconfig.h"

#include <QGraphicsItemGroup>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTest>

namespace {

// Each character becomes a one-character result over a 1×1 box stroke, and these are merged into
// one model, so the text carries no pen ink.
RecognitionResult typed(const QString &labels)
{
    QList<RecognitionResult> characters;
    for (QChar c : labels)
        characters << resultFromStroke(makeBoxStroke(QRectF(0, 0, 1, 1), 0), QString(c),
                                       ResultNode::Character, 0);
    return mergeResults(characters, 1);
}

QString textOf(const RecognitionResult &r)
{
    return r.root().selectedCandidate().label();
}

// Collects the bounding rectangles of Box-kind strokes only, in character order; pen strokes are
// skipped.
QList<QRectF> boxStrokeRects(const RecognitionResult &r)
{
    QList<QRectF> rects;
    for (const Segment &c : r.root().segmentsOfType(ResultNode::Character)) {
        for (const Stroke &s : c.ink().strokes()) {
            if (s.kind() == Stroke::Box)
                rects << s.boundingRect();
        }
    }
    return rects;
}

int penStrokes(const Segment &s)
{
    int count = 0;
    for (const Stroke &stroke : s.ink().strokes())
        count += stroke.kind() == Stroke::Pen;
    return count;
}

Stroke penLine(const QPointF &a, const QPointF &b)
{
    QPainterPath path(a);
    // Eleven points run evenly from a to b; from (0,0) to (0,400) they fall every 40 units.
    for (int i = 1; i <= 10; ++i)
        path.lineTo(a + (b - a) * (i / 10.0));
    return makePathStroke(path);
}

void show(Updater &updater, const RecognitionResult &model)
{
    // Running an UpdateIdle task through processRequest makes the updater rebuild its box items
    // from the model.
    UpdateIdle task(model, 1);
    updater.processRequest(&task);
}

} // namespace

class TestIsoUpdater : public QObject
{
    Q_OBJECT
private slots:
    void layoutInBoxes_data();
    void layoutInBoxes();
    void controllersTakeTheHorizontalDirection_data();
    void controllersTakeTheHorizontalDirection();
    void emptyModelLaysOutUnchanged();
    void boxesFollowTheModel();
    void boxGeometryAtTheEdges();
    void hintModeNeverSendsOnItsOwn();
    void boxModes_data();
    void boxModes();
    void boxesFollowHongKongWriting_data();
    void boxesFollowHongKongWriting();
    void appendAfterAGap_data();
    void appendAfterAGap();
    void trainerShowsOnlyTheExpectedCharacters();
    void trainerEraseKeepsTheExpectedCharacter();
    void trainerIgnoresInkOutsideTheBoxes();
};

void TestIsoUpdater::layoutInBoxes_data()
{
    QTest::addColumn<Qt::Alignment>("direction");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QRectF>>("boxes");
    // Boxes start at x 100, are 450 wide and 760 high at y 120, with 100 between them, so they
    // begin at 100, 650 and 1200.
    QTest::newRow("left to right")
        << Qt::Alignment(Qt::AlignLeft) << "abc"
        << QList<QRectF>{{100, 120, 450, 760}, {650, 120, 450, 760}, {1200, 120, 450, 760}};
    // Right to left mirrors the boxes: the first spans -550 to -100, the next ends 100 before it.
    QTest::newRow("right to left")
        << Qt::Alignment(Qt::AlignRight) << "abc"
        << QList<QRectF>{{-550, 120, 450, 760}, {-1100, 120, 450, 760}, {-1650, 120, 450, 760}};
    QTest::newRow("right to left, vertically centred")
        << (Qt::AlignRight | Qt::AlignVCenter) << "ab"
        << QList<QRectF>{{-550, 120, 450, 760}, {-1100, 120, 450, 760}};
    // The wide box is 680, so the box after it begins at 650 + 680 + 100 = 1430.
    QTest::newRow("an East Asian character takes a wide box")
        << Qt::Alignment(Qt::AlignLeft) << QStringLiteral("a日b")
        << QList<QRectF>{{100, 120, 450, 760}, {650, 120, 680, 760}, {1430, 120, 450, 760}};
}

void TestIsoUpdater::layoutInBoxes()
{
    QFETCH(Qt::Alignment, direction);
    QFETCH(QString, text);
    QFETCH(QList<QRectF>, boxes);
    ScrivelScene scene{ItemStyle()};
    IsoUpdater updater(BehaviourSettings(), &scene, direction);
    updater.changeBoxesSize(false);
    const RecognitionResult laidOut = updater.layoutInBoxes(typed(text), false);
    QCOMPARE(textOf(laidOut), text);
    QCOMPARE(boxStrokeRects(laidOut), boxes);
    QVERIFY(laidOut.layout().flags & 1);

    // The box items stand where the box strokes are, followed by the spare boxes.
    show(updater, laidOut);
    // One box item per character, plus IsoUpdater::SpareBoxes empty ones after them.
    QCOMPARE(updater.boxes().size(), text.size() + IsoUpdater::SpareBoxes);
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(updater.boxes().at(i)->sceneBoundingRect(), boxes.at(i));
}

void TestIsoUpdater::controllersTakeTheHorizontalDirection_data()
{
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<Qt::Alignment>("direction");
    QTest::newRow("left") << Qt::Alignment(Qt::AlignLeft) << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("right") << Qt::Alignment(Qt::AlignRight) << Qt::Alignment(Qt::AlignRight);
    QTest::newRow("right and top")
        << (Qt::AlignRight | Qt::AlignTop) << Qt::Alignment(Qt::AlignRight);
    QTest::newRow("left and vertically centred")
        << (Qt::AlignLeft | Qt::AlignVCenter) << Qt::Alignment(Qt::AlignLeft);
}

void TestIsoUpdater::controllersTakeTheHorizontalDirection()
{
    QFETCH(Qt::Alignment, alignment);
    QFETCH(Qt::Alignment, direction);
    // Only AlignRight maps to RightToLeft; any vertical flag is ignored.
    const WritingDirection oracleDirection = direction == Qt::AlignRight
        ? WritingDirection::RightToLeft
        : WritingDirection::LeftToRight;
    ScrivelScene scene{ItemStyle()};
    IsoUpdater boxed(BehaviourSettings(), &scene, alignment);
    QCOMPARE(boxed.writingDirection(), direction);
    QCOMPARE(boxed.oracle()->direction(), oracleDirection);
    IsoTrainerUpdater trainer(BehaviourSettings(), &scene, alignment);
    QCOMPARE(trainer.oracle()->direction(), oracleDirection);
    CursiveUpdater cursive(BehaviourSettings(), &scene, alignment);
    QCOMPARE(cursive.writingDirection(), direction);
    QCOMPARE(cursive.oracle()->direction(), oracleDirection);
}

void TestIsoUpdater::emptyModelLaysOutUnchanged()
{
    ScrivelScene scene{ItemStyle()};
    IsoUpdater updater(BehaviourSettings(), &scene, Qt::AlignLeft);
    // Even with pen ink kept, an empty model comes back equal to an empty result.
    QCOMPARE(updater.layoutInBoxes(RecognitionResult(), true), RecognitionResult());
}

// A shorter model after a longer one leaves no extra boxes; pen ink is kept only when asked.
void TestIsoUpdater::boxesFollowTheModel()
{
    ScrivelScene scene{ItemStyle()};
    IsoUpdater updater(BehaviourSettings(), &scene, Qt::AlignLeft);
    updater.changeBoxesSize(false);
    // Before any model is shown, only the spare boxes exist, the first one at the standard
    // position.
    QCOMPARE(updater.boxes().size(), IsoUpdater::SpareBoxes);
    QCOMPARE(updater.boxes().first()->sceneBoundingRect(), QRectF(100, 120, 450, 760));
    show(updater, updater.layoutInBoxes(typed("abcd"), false));
    QCOMPARE(updater.boxes().size(), 4 + IsoUpdater::SpareBoxes);

    // The pen line at x 700 lies inside the second box (650 to 1100).
    RecognitionResult written = mergeResults(
        {typed("a"), resultFromStrokes({penLine({700, 300}, {700, 700})}, "b", 2, 0)}, 1);
    // With true, the handwritten character keeps its pen stroke; with false, it is laid out with
    // none.
    const RecognitionResult kept = updater.layoutInBoxes(written, true);
    const QList<Segment> characters = kept.root().segmentsOfType(ResultNode::Character);
    QCOMPARE(penStrokes(characters.at(1)), 1);
    QCOMPARE(penStrokes(updater.layoutInBoxes(written, false)
                            .root()
                            .segmentsOfType(ResultNode::Character)
                            .at(1)),
             0);
    show(updater, kept);
    // Showing the two-character model after the four-character one shrinks the box items to match.
    QCOMPARE(updater.boxes().size(), 2 + IsoUpdater::SpareBoxes);
    // The typed box is tinted; the handwritten one shows its ink instead.
    QVERIFY(updater.boxes().at(0)->showsTypedCharacter());
    QVERIFY(!updater.boxes().at(1)->showsTypedCharacter());
    // Only the typed "a" adds an item to the typeset group.
    QCOMPARE(updater.typeSetGroup()->childItems().size(), 1);
}

void TestIsoUpdater::boxGeometryAtTheEdges()
{
    ScrivelScene scene{ItemStyle()};
    IsoTrainerUpdater trainer(BehaviourSettings(), &scene, Qt::AlignLeft);
    trainer.changeBoxesSize(false);
    trainer.importModelEvent(typed("a"));
    // The trainer shows one box per character and no spare boxes.
    QCOMPARE(trainer.boxes().size(), 1);
    // The first box is never the box after x, even before it.
    QCOMPARE(trainer.boxRectAt(0, false), QRectF(0, 0, 0, 0));
    QCOMPARE(trainer.boxRectAt(600, true), QRectF(100, 120, 450, 760));
    QCOMPARE(trainer.boxPosition(0), 100.0);
    // An index past the last box gives position 0.
    QCOMPARE(trainer.boxPosition(1), 0.0);

    IsoUpdater pad(BehaviourSettings(), &scene, Qt::AlignLeft);
    pad.changeBoxesSize(false);
    // x 120 lies in the first box, and false returns the next one, at 650.
    QCOMPARE(pad.boxRectAt(120, false), QRectF(650, 120, 450, 760));
    IsoUpdater rtl(BehaviourSettings(), &scene, Qt::AlignRight);
    rtl.changeBoxesSize(false);
    // The first box reports position 100 in both directions, its leading edge being 100 from the
    // origin (left edge 100, or right edge -100 right to left).
    QCOMPARE(rtl.boxPosition(0), 100.0);
    QCOMPARE(rtl.boxRectAt(120, false), QRectF(-1100, 120, 450, 760));
}

void TestIsoUpdater::hintModeNeverSendsOnItsOwn()
{
    ScrivelScene scene{ItemStyle()};
    BehaviourSettings behaviour;
    behaviour.autoSend = true;
    IsoUpdater plain(behaviour, &scene, Qt::AlignLeft);
    QVERIFY(plain.behaviour().autoSend);
    behaviour.boxHintMode = true;
    IsoUpdater hinted(behaviour, &scene, Qt::AlignLeft);
    // Box hint mode forces autoSend off, both at construction and through setBehaviour.
    QVERIFY(!hinted.behaviour().autoSend);
    plain.setBehaviour(behaviour);
    QVERIFY(!plain.behaviour().autoSend);
}

void TestIsoUpdater::boxModes_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("width");
    // Asked for mode 2, a Latin character gets mode 3 at the 680 width, East Asian characters keep
    // mode 2 even when asked for 1, and mode 4 is 2280 wide.
    QTest::newRow("Latin asked wide gets the inner guide") << "a" << 2 << 3 << 680.0;
    QTest::newRow("East Asian stays wide") << QStringLiteral("日") << 2 << 2 << 680.0;
    QTest::newRow("East Asian in a small pad is wide") << QStringLiteral("日") << 1 << 2 << 680.0;
    QTest::newRow("empty box asked wide") << "" << 2 << 2 << 680.0;
    QTest::newRow("small") << "a" << 1 << 1 << 450.0;
    QTest::newRow("very wide") << "a" << 4 << 4 << 2280.0;
}

void TestIsoUpdater::boxModes()
{
    QFETCH(QString, label);
    QFETCH(int, asked);
    QFETCH(int, mode);
    QFETCH(double, width);
    IsoBoxItem box(ItemStyle(), false, 1);
    // A row with an empty label leaves the box without a segment.
    if (!label.isEmpty())
        box.setSegment(typed(label).root().segmentsOfType(ResultNode::Character).first());
    box.setBoxMode(asked);
    QCOMPARE(box.boxMode(), mode);
    QCOMPARE(box.boundingRect(), QRectF(0, 0, width, 760));
}

void TestIsoUpdater::boxesFollowHongKongWriting_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("hongKong");
    QTest::newRow("Hong Kong") << "zh_HK" << true;
    QTest::newRow("Taiwan") << "zh_TW" << false;
}

// The wide boxes of a Hong Kong configuration draw their characters in the Hong Kong font.
void TestIsoUpdater::boxesFollowHongKongWriting()
{
    QFETCH(QString, locale);
    QFETCH(bool, hongKong);
    ScrivelScene scene{ItemStyle()};
    IsoUpdater updater(BehaviourSettings(), &scene, Qt::AlignLeft);
    Config config;
    config.language.setLocale(QLocale(locale));
    updater.setRecognitionConfig(config);
    updater.changeBoxesSize(false);
    show(updater, updater.layoutInBoxes(typed(QStringLiteral("日本")), false));
    QCOMPARE(updater.boxes().size(), 2 + IsoUpdater::SpareBoxes);
    // The check covers every box, spare boxes included.
    for (const IsoBoxItem *box : updater.boxes())
        QCOMPARE(box->isHongKong(), hongKong);
}

void TestIsoUpdater::appendAfterAGap_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("box");
    // "ab" stands in the first two boxes, its ink ending at 1100; the pitch is 550.
    QTest::newRow("next box: the space is taken over") << 1425.0 << "ab" << QRectF(1200, 120, 450, 760);
    QTest::newRow("a box further: one empty box") << 1975.0 << "ab " << QRectF(1750, 120, 450, 760);
}

void TestIsoUpdater::appendAfterAGap()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QFETCH(QRectF, box);
    ScrivelScene scene{ItemStyle()};
    IsoUpdater updater(BehaviourSettings(), &scene, Qt::AlignLeft);
    updater.changeBoxesSize(false);
    show(updater, updater.layoutInBoxes(typed("ab"), false));
    // The spy is attached before the pen goes down so that it counts only this edit's sends.
    QSignalSpy sent(&updater, &Updater::updateRecognitionResult);
    updater.penDownEvent();
    auto *item = new StrokeItem(penLine({x, 300}, {x, 700}), QTransform(), ItemStyle());
    scene.addItem(item);
    // The answer takes the pen's item off the scene; keep its stroke for the answers.
    const Stroke stroke = item->stroke();
    updater.penUpEvent(item);
    // After pen up, the updater waits in Processing for the oracle's decision.
    QCOMPARE(updater.state(), Updater::State::Processing);
    updater.oracleAppendEvent(1);
    // The oracle's append sends exactly one request: argument 0 is the result to recognise,
    // argument 1 the guide box.
    QCOMPARE(sent.size(), 1);
    // The recognizer gets the pen ink alone, with its box as guide.
    QCOMPARE(sent.first().at(1).toRectF(), box);
    // The sent result is labelled "#", not the pad's text.
    QCOMPARE(textOf(sent.first().at(0).value<RecognitionResult>()), QStringLiteral("#"));
    // The inactivity timer is running once the request has been sent.
    QVERIFY(updater.inactivityTimer().isActive());

    RecognitionResult answer = resultFromStrokes({stroke}, "c", 2, 0);
    updater.recoResultEvent(answer);
    QCOMPARE(updater.state(), Updater::State::Idle);
    const RecognitionResult model = updater.model();
    // The recognised "c" follows "ab", with a space in between when a box was skipped.
    QCOMPARE(textOf(model), text + "c");
    QCOMPARE(boxStrokeRects(model).last(), box);
    // The model takes the pad's direction as alignment; a late answer changes nothing.
    QCOMPARE(model.layout().alignment, 1);
    updater.recoResultEvent(resultFromStrokes({stroke}, "x", 2, 0));
    QCOMPARE(updater.model(), model);
}

void TestIsoUpdater::trainerShowsOnlyTheExpectedCharacters()
{
    ScrivelScene scene{ItemStyle()};
    IsoTrainerUpdater trainer(BehaviourSettings(), &scene, Qt::AlignLeft);
    // The trainer shows exactly the imported characters, with no spare boxes, and each box holds
    // one character.
    trainer.importModelEvent(typed("abcde"));
    QCOMPARE(trainer.boxes().size(), 5);
    QCOMPARE(textOf(trainer.model()), QStringLiteral("abcde"));
    for (const IsoBoxItem *box : trainer.boxes())
        QCOMPARE(box->label().size(), 1);
}

void TestIsoUpdater::trainerEraseKeepsTheExpectedCharacter()
{
    ScrivelScene scene{ItemStyle()};
    IsoTrainerUpdater trainer(BehaviourSettings(), &scene, Qt::AlignLeft);
    trainer.changeBoxesSize(false);
    const RecognitionResult session = trainer.layoutInBoxes(typed("ab"), false);
    QList<RecognitionResult> parts;
    const QList<Segment> items = session.root().segmentsOfType(ResultNode::Character);
    // The first character keeps its box strokes and gains a pen line at x 300, inside its box at
    // 100 to 550.
    parts << resultFromStrokes(items.at(0).ink().strokes() << penLine({300, 300}, {300, 700}),
                               "a", 2, 0);
    parts << resultFromSegment(items.at(1));
    trainer.importModelEvent(mergeResults(parts, 1));
    QCOMPARE(penStrokes(trainer.model().root()), 1);

    QSignalSpy sent(&trainer, &Updater::updateRecognitionResult);
    trainer.penDownEvent();
    // A short horizontal line across that pen ink stands for the erase gesture.
    auto *item = new StrokeItem(penLine({280, 500}, {330, 500}), QTransform(), ItemStyle());
    scene.addItem(item);
    trainer.penUpEvent(item);
    QCOMPARE(trainer.state(), Updater::State::Processing);
    const Segment first = trainer.model().root().segmentsOfType(ResultNode::Character).at(0);
    trainer.oracleEraseEvent(first.ink());
    QCOMPARE(sent.size(), 1);
    const RecognitionResult erased = trainer.model();
    QCOMPARE(textOf(erased), QStringLiteral("ab"));
    // Erasing drops the pen ink, but the text and both box rectangles stay.
    QCOMPARE(penStrokes(erased.root()), 0);
    QCOMPARE(boxStrokeRects(erased),
             (QList<QRectF>{{100, 120, 450, 760}, {650, 120, 450, 760}}));
    // The recognizer's answer ends the edit without changing the characters.
    trainer.recoResultEvent(typed("x"));
    QCOMPARE(trainer.state(), Updater::State::Idle);
    QCOMPARE(textOf(trainer.model()), QStringLiteral("ab"));
}

void TestIsoUpdater::trainerIgnoresInkOutsideTheBoxes()
{
    ScrivelScene scene{ItemStyle()};
    IsoTrainerUpdater trainer(BehaviourSettings(), &scene, Qt::AlignLeft);
    trainer.importModelEvent(typed("ab"));
    const RecognitionResult before = trainer.model();
    trainer.penDownEvent();
    // The stroke at x 3000 lies beyond both boxes.
    auto *item = new StrokeItem(penLine({3000, 300}, {3000, 700}), QTransform(), ItemStyle());
    scene.addItem(item);
    trainer.penUpEvent(item);
    trainer.oracleAppendEvent(1);
    // The append leaves the updater Idle, with the model unchanged and no pending strokes.
    QCOMPARE(trainer.state(), Updater::State::Idle);
    QCOMPARE(trainer.model(), before);
    QVERIFY(trainer.pendingStrokes().isEmpty());
}

QTEST_MAIN(TestIsoUpdater)
#include "tst_isoupdater.moc"
