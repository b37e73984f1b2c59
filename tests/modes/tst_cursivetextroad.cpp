/*
 * Integration tests for the cursive text operations on models built through the real pad
 * controller. hello and world are written as two strokes, read by a scripted recognizer and
 * typeset. The tests then lay out the words, choose a candidate, break and refit the lines to the
 * screen, mirror and import text, and show the magic view marks. The pad clock is frozen in init
 * and advanced by hand, so typeset timing is deterministic. Screen and full-screen test doubles
 * reach the controller through the PadHost, letting a test set the panel geometry or read the view
 * translations the controller asks for.
 */
#include "cursivefixtures.h"
#include "modes/cursivecandidatechoice.h"
#include "modes/cursiveimport.h"
#include "modes/cursivelayout.h"
#include "modes/cursivelayoutanimation.h"
#include "modes/cursivemagicview.h"
#include "modes/cursivescreenfit.h"
#include "modes/cursiveupdater.h"
#include "modes/cursivewordlayout.h"
#include "pad/fullscreensurface.h"
#include "pad/glyphmetrics.h"
#include "pad/padclock.h"
#include "pad/padevents.h"
#include "pad/padscreen.h"
#include "pad/scrivelscene.h"
#include "pad/animationeraserect.h"
#include "pad/strokeitem.h"

#include <QGraphicsView>
#include <QSignalSpy>
#include <QTest>

using namespace cursivefixtures;

namespace {

// Reads stroke i of every model as word i of its script, each word with one
// alternative: its label less the last letter.
class AlternativesRecognizer : public QObject
{
    Q_OBJECT
public:
    // Answers every recognition request the controller emits; it holds only a pointer to the
    // controller, which cleanup deletes after this object.
    AlternativesRecognizer(CursiveUpdater *controller, const QStringList &words)
        : m_controller(controller), m_words(words)
    {
        connect(controller, &Updater::updateRecognitionResult, this, &AlternativesRecognizer::read);
    }

public slots:
    // Builds one word per stroke in stroke order, with a space between words; strokes beyond the
    // word list read as ?.
    void read(const RecognitionResult &model)
    {
        QList<Segment> words;
        const QList<Stroke> strokes = model.root().ink().strokes();
        for (int i = 0; i < strokes.size(); ++i) {
            if (i > 0)
                words << space();
            const QString label = m_words.value(i, QStringLiteral("?"));
            Segment w = wordOn(label, {strokes.at(i)});
            ResultNode other;
            other.setType(ResultNode::Word);
            // The second candidate drops the last letter, so choosing candidate 1 for world gives
            // worl.
            other.setLabel(label.chopped(1));
            w.appendCandidate(other);
            // The full label stays the selected reading.
            w.setSelectedCandidate(0);
            words << w;
        }
        RecognitionResult r = result(words, 40);
        // A single line, placed at the bottom of the written ink.
        r.layout().linePositions = {model.root().ink().boundingRect().bottom()};
        // Queued, so the reading reaches the controller after the signal handler returns, as an
        // asynchronous recognizer's would.
        QMetaObject::invokeMethod(
            m_controller, [c = m_controller, r] { c->recoResultEvent(r); }, Qt::QueuedConnection);
    }

private:
    CursiveUpdater *m_controller;
    QStringList m_words;
};

// Selected labels of all Word segments; as the expected lists show, spaces and line breaks appear
// among them as " " and "\n".
QStringList labelsOf(const RecognitionResult &r)
{
    QStringList out;
    for (const Segment &w : r.root().segmentsOfType(ResultNode::Word))
        out.append(w.selectedCandidate().label());
    return out;
}

} // namespace

// The screen of a panel window with a given geometry.
class PanelScreen : public PadScreen
{
public:
    QRect panel;
    // Returns whatever panel the test stores; init resets it to an empty QRect.
    QRect panelGeometry() const override { return panel; }
};

// Full-screen writing, recording the views' translations.
class Translations : public FullScreenSurface
{
public:
    // Records each translation in call order instead of moving a view.
    void setWidgetTranslation(int index, const QPointF &origin) override
    {
        translations.append({index, origin});
    }
    QList<QPair<int, QPointF>> translations;
};

// The cursive text operations on models the pad controller built from written ink.
class TestCursiveTextRoad : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wordsAreSetSideBySide();
    void chosenCandidateReplacesTheWord();
    void narrowScreenBreaksTheLine();
    void screenChangeRefitsToThePanel_data();
    void screenChangeRefitsToThePanel();
    void mirroredImportReversesTheWords();
    void magicViewBoxesTheWords();
    void importedTextAgainstThePadIsMirrored_data();
    void importedTextAgainstThePadIsMirrored();
    void emptyImportClearsThePad();
    void magicButtonShowsAndRemovesSuggestions();
    void importResetsBothTranslations_data();
    void importResetsBothTranslations();

private:
    RecognitionResult writeHelloWorld();

    ScrivelScene *m_scene = nullptr;
    CursiveUpdater *m_controller = nullptr;
    AlternativesRecognizer *m_recognizer = nullptr;
    // These doubles are members, so they outlive each test's scene and controller, which reach
    // them through the host.
    PanelScreen m_screen;
    Translations m_fullScreen;
    PadEvents m_events;
};

void TestCursiveTextRoad::init()
{
    // Freezing the clock at 10:00 means stroke times and typeset deadlines move only when a test
    // advances it.
    PadClock::freeze(QTime(10, 0));
    m_screen.panel = QRect();
    m_fullScreen.translations.clear();
    PadHost host;
    host.screen = &m_screen;
    host.fullScreen = &m_fullScreen;
    host.events = &m_events;
    m_scene = new ScrivelScene(ItemStyle(), host);
    // A scene larger than the ink written at y 400..500.
    m_scene->setSceneRect(0, 0, 3000, 1000);
    m_controller = new CursiveUpdater(BehaviourSettings(), m_scene, Qt::AlignLeft, host);
    m_recognizer = new AlternativesRecognizer(m_controller, {"hello", "world"});
}

void TestCursiveTextRoad::cleanup()
{
    // Deleted in reverse order of creation: the recognizer before the controller it points to, and
    // the scene after the controller that uses it.
    delete m_recognizer;
    delete m_controller;
    delete m_scene;
    // Lets the clock run again for the next test.
    PadClock::thaw();
}

// "hello world", written, read and typeset on the pad.
RecognitionResult TestCursiveTextRoad::writeHelloWorld()
{
    // Each exportModel signal marks a reading taken into the model.
    QSignalSpy exports(m_controller, &Updater::exportModel);
    // Two 200 by 100 strokes with a 100-unit gap at y 400, one per word.
    for (const QRectF &box : {QRectF(100, 400, 200, 100), QRectF(400, 400, 200, 100)}) {
        const int before = int(exports.size());
        auto *item = new StrokeItem(penStroke(box, PadClock::time()), QTransform(), m_scene->style());
        m_scene->addItem(item);
        // Pen down then up hands the finished stroke to the controller, which then asks the
        // recognizer for a reading.
        m_controller->penDownEvent();
        m_controller->penUpEvent(item);
        // The clock moves 100 ms before the wait, so the two words' times differ.
        PadClock::advance(100);
        // Waits up to 5 seconds for the queued reading; on timeout an empty result is returned.
        if (!QTest::qWaitFor([&] { return exports.size() > before; }, 5000))
            return RecognitionResult();
    }
    // Past the typeset time of the last word, short of the layout.
    PadClock::advance(1600);
    return m_controller->model();
}

void TestCursiveTextRoad::wordsAreSetSideBySide()
{
    const RecognitionResult written = writeHelloWorld();
    // A space follows each word, the last one included.
    QCOMPARE(labelsOf(written), (QStringList{"hello", " ", "world", " "}));
    // At this clock time all ink is already typeset.
    QCOMPARE(written.cachedInk(TypesetInk), written.root().ink());

    const RecognitionResult start = layoutStartModel(written);
    // One transform per Word segment, spaces included, so four in all.
    const QList<QTransform> placements = layoutWordPlacements(start, false, Qt::AlignLeft);
    QCOMPARE(placements.size(), 4);
    const QList<Segment> words = start.root().segmentsOfType(ResultNode::Word);
    // Text is measured unscaled and multiplied by the layout scale.
    const double s = layoutScale(start.layout());
    const double helloX = wordStartX(words.at(0).ink(), Qt::AlignLeft);
    QCOMPARE(placements.at(0).dx(), helloX);
    // world starts where the measured text "hello " ends, scaled.
    QCOMPARE(placements.at(2).dx(), helloX + measureText(QStringLiteral("hello ")).right() * s);
    QCOMPARE(placements.at(0).dy(), start.layout().linePositions.at(0));
    QCOMPARE(placements.at(2).dy(), start.layout().linePositions.at(0));
    // The space between the words gets no placement of its own.
    QVERIFY(placements.at(1).isIdentity());
}

void TestCursiveTextRoad::chosenCandidateReplacesTheWord()
{
    const RecognitionResult written = writeHelloWorld();
    // Index 2, since the list holds hello, a space, world and a space.
    const Segment world = written.root().segmentsOfType(ResultNode::Word).at(2);
    // Candidate 1 is the recognizer's alternative, the label less its last letter.
    const RecognitionResult chosen = chooseCandidate(written, world, 1, PadClock::now());
    QCOMPARE(labelsOf(chosen), (QStringList{"hello", " ", "worl", " "}));
    // Choosing changes the reading, not the ink.
    QCOMPARE(chosen.root().ink(), written.root().ink());
    // The chosen word's ink stays typeset.
    QVERIFY(chosen.cachedInk(TypesetInk).contains(world.ink()));
}

void TestCursiveTextRoad::narrowScreenBreaksTheLine()
{
    const RecognitionResult written = writeHelloWorld();
    const double s = layoutScale(written.layout());
    const double x0 = written.root().ink().boundingRect().left();
    // Room for hello and part of world only, so world must go to a second line.
    const double width = x0 + s * measureText(QStringLiteral("hello wo")).width();
    const RecognitionResult broken = breakLinesForScreen(written, width);
    // The space after hello becomes a line break.
    QCOMPARE(labelsOf(broken).mid(0, 3), (QStringList{"hello", "\n", "world"}));
    QCOMPARE(broken.layout().linePositions.size(), 2);

    const RecognitionResult placed = placeWordsForScreen(broken, true, Qt::AlignLeft);
    const QList<Segment> words = placed.root().segmentsOfType(ResultNode::Word);
    const QRectF hello = words.at(0).ink().boundingRect();
    const QRectF world = words.at(2).ink().boundingRect();
    QVERIFY(world.top() > hello.bottom());
    // Both lines begin at the text's start; only the first letters' bearings differ.
    QVERIFY(qAbs(world.left() - hello.left()) < 0.5 * hello.height());
}

void TestCursiveTextRoad::screenChangeRefitsToThePanel_data()
{
    QTest::addColumn<QString>("fits");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("narrow panel") << "hello wo" << QStringList{"hello", "\n", "world", " "};
    QTest::newRow("wide panel") << "hello world again" << QStringList{"hello", " ", "world", " "};
}

// The writing area is the panel window less 14 units on the left and 60 on the right; a
// screen change breaks the text to it.
void TestCursiveTextRoad::screenChangeRefitsToThePanel()
{
    QFETCH(QString, fits);
    QFETCH(QStringList, labels);
    QGraphicsView view(m_scene);
    view.setGeometry(0, 0, 1200, 300);
    const RecognitionResult written = writeHelloWorld();
    QCOMPARE(labelsOf(written), (QStringList{"hello", " ", "world", " "}));
    const double s = layoutScale(written.layout());
    const double x0 = written.root().ink().boundingRect().left();
    // The width of the text that should fit, measured from the ink's left edge and rounded up.
    const int writingWidth = qCeil(x0 + s * measureText(fits).width());
    // The panel adds the 14 and 60 margins plus one unit of slack.
    m_screen.panel = QRect(0, 0, writingWidth + 14 + 60 + 1, 300);

    // The model is read straight after the signal, so the refit has already happened by then.
    emit m_events.newScreenChanged();
    const RecognitionResult fitted = m_controller->model();
    // hello wo forces a break; hello world again leaves both words on one line.
    QCOMPARE(labelsOf(fitted), labels);
    // After refitting, all ink is marked settled.
    QCOMPARE(fitted.cachedInk(SettledInk), fitted.root().ink());
    const QList<Segment> words = fitted.root().segmentsOfType(ResultNode::Word);
    const bool broken = labels.at(1) == QStringLiteral("\n");
    // world lies below hello exactly when the line was broken.
    QCOMPARE(words.at(2).ink().boundingRect().top() > words.at(0).ink().boundingRect().bottom(),
             broken);
}

void TestCursiveTextRoad::mirroredImportReversesTheWords()
{
    const RecognitionResult written = writeHelloWorld();
    // Text written left to right on a right-aligned pad needs mirroring.
    QVERIFY(needsMirroring(written, Qt::AlignRight));
    const RecognitionResult mirrored = mirrorLineWords(written);
    QStringList words = labelsOf(mirrored);
    words.removeAll(QStringLiteral(" "));
    // The word order is reversed; spaces are dropped before comparing.
    QCOMPARE(words, (QStringList{"world", "hello"}));
    // Mirroring keeps all the ink.
    QCOMPARE(mirrored.root().ink(), written.root().ink());
}

void TestCursiveTextRoad::magicViewBoxesTheWords()
{
    const RecognitionResult written = writeHelloWorld();
    const MagicWordBoxes boxes = buildMagicWordBoxes(written, Qt::AlignLeft);
    QCOMPARE(boxes.labels, (QStringList{"hello", "world", ""}));
    // Both words lie on one line, so their boxes share a top.
    QCOMPARE(boxes.boxes.at(0).top(), boxes.boxes.at(1).top());
    QVERIFY(boxes.boxes.at(0).right() < boxes.boxes.at(1).left());
}

void TestCursiveTextRoad::importedTextAgainstThePadIsMirrored_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("right to left") << int(Qt::AlignRight) << QStringList{"world", "hello"};
    QTest::newRow("left to right") << int(Qt::AlignLeft) << QStringList{"hello", "world"};
    QTest::newRow("centred") << int(Qt::AlignCenter) << QStringList{"hello", "world"};
}

void TestCursiveTextRoad::importedTextAgainstThePadIsMirrored()
{
    QFETCH(int, alignment);
    QFETCH(QStringList, words);
    RecognitionResult imported = writeHelloWorld();
    // Only the imported model's alignment changes; the pad still writes left to right.
    imported.layout().alignment = alignment;
    QSignalSpy exports(m_controller, &Updater::exportModel);
    m_controller->importModelEvent(imported);
    QStringList labels = labelsOf(m_controller->model());
    labels.removeAll(QStringLiteral(" "));
    // Right-to-left text is reversed on import, while left-aligned and centred text keep their
    // order.
    QCOMPARE(labels, words);
    // No strokes are lost or added by the import.
    QCOMPARE(m_controller->model().root().ink().strokes().size(),
             imported.root().ink().strokes().size());
}

void TestCursiveTextRoad::emptyImportClearsThePad()
{
    writeHelloWorld();
    m_controller->importModelEvent(RecognitionResult());
    QVERIFY(m_controller->model().root().ink().isEmpty());
    // No stroke items are left in the scene.
    for (QGraphicsItem *item : m_scene->items())
        QVERIFY(item->type() != StyledItem::StrokeItemType);
}

void TestCursiveTextRoad::magicButtonShowsAndRemovesSuggestions()
{
    writeHelloWorld();
    m_controller->magicButtonEvent(true);
    QVERIFY(m_controller->markGroup());
    QStringList texts;
    QList<QRectF> words;
    QList<QGraphicsItem *> gapMarks;
    // Erase rectangles carry a word's text; every other child is a mark for the gap between the
    // words.
    for (QGraphicsItem *item : m_controller->markGroup()->childItems()) {
        if (item->type() == StyledItem::AnimationEraseRectType) {
            texts << static_cast<AnimationEraseRect *>(item)->text();
            words << item->sceneBoundingRect();
        } else {
            gapMarks << item;
        }
    }
    QCOMPARE(texts, (QStringList{"hello", "world"}));
    // Between the two words: a place to insert above, a place to join below.
    QCOMPARE(gapMarks.size(), 2);
    // Among the children the insert mark comes first, then the join mark.
    QCOMPARE(gapMarks.at(0)->type(), int(StyledItem::AnimationInsertRectType));
    QCOMPARE(gapMarks.at(1)->type(), int(StyledItem::AnimationJointRectType));
    for (const QGraphicsItem *mark : std::as_const(gapMarks)) {
        const double x = mark->sceneBoundingRect().center().x();
        // Both gap marks are centred between the two word boxes.
        QVERIFY(x > words.at(0).right() && x < words.at(1).left());
    }
    // The insert mark sits above the join mark.
    QVERIFY(gapMarks.at(0)->sceneBoundingRect().top() < gapMarks.at(1)->sceneBoundingRect().top());
    // Turning the view off removes the group and every mark from the scene.
    m_controller->magicButtonEvent(false);
    QVERIFY(!m_controller->markGroup());
    for (QGraphicsItem *item : m_scene->items()) {
        QVERIFY(item->type() != StyledItem::AnimationEraseRectType);
        QVERIFY(item->type() != StyledItem::AnimationInsertRectType);
        QVERIFY(item->type() != StyledItem::AnimationJointRectType);
    }
}

void TestCursiveTextRoad::importResetsBothTranslations_data()
{
    QTest::addColumn<bool>("withText");
    QTest::newRow("empty") << false;
    QTest::newRow("with text") << true;
}

// Whatever it brings, an import starts both views at the scene's origin; text comes back with
// the idle cursor.
void TestCursiveTextRoad::importResetsBothTranslations()
{
    QFETCH(bool, withText);
    const RecognitionResult written = writeHelloWorld();
    // A cross cursor that the import replaces only when it brings text.
    m_scene->transparentRectItem()->setCursor(Qt::CrossCursor);
    // Translations made while writing are dropped, so only the import's own remain.
    m_fullScreen.translations.clear();
    m_controller->importModelEvent(withText ? written : RecognitionResult());
    // Views 0 and 1 are each sent to the origin once, in that order.
    const QList<QPair<int, QPointF>> reset{{0, QPointF(0, 0)}, {1, QPointF(0, 0)}};
    QCOMPARE(m_fullScreen.translations, reset);
    const Qt::CursorShape shape = m_scene->transparentRectItem()->cursor().shape();
    // Only an empty import leaves the cross cursor in place.
    QCOMPARE(shape == Qt::CrossCursor, !withText);
}

QTEST_MAIN(TestCursiveTextRoad)
#include "tst_cursivetextroad.moc"
