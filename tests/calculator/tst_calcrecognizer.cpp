/*
 * Runs the calculator recognizer thread on ink built by calcink and checks what it reads. Each
 * test gets a fresh recognizer, configured for the calculator with a dot as decimal separator and
 * awaited until it reports being configured. recognise hands a model to its event handler across
 * threads and waits for the answer. The data-driven tests compare the selected label and look for
 * a structure node. The others check that the handler's stroke and label lists follow the ink
 * through repeated, shrunk, cleared and typeset models.
 */
#include "calcink.h"
#include "calculator/calcrecoeventhandler.h"
#include "calculator/calcrecognizer.h"
#include "calculator/calcsegmenttypes.h"
#include "recognition/enginebinding.h"

#include <QtTest>

using namespace calcink;

// The calculator's recognizer thread reading real handwriting through the parser.
class TestCalcRecognizer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void expressions_data();
    void expressions();
    void strokesHandedOverOnce();
    void removedInkIsHandedOverAgain();
    void emptyAfterClear();
    void typedSymbolTakesItsLabel();
    void slashes_data();
    void slashes();

private:
    RecognitionResult recognise(const RecognitionResult &model);

    // Made in init and deleted in cleanup, so no recognizer state carries from one test to the
    // next.
    CalcRecognizer *m_recognizer = nullptr;
};

void TestCalcRecognizer::initTestCase()
{
    QVERIFY(startEngine());
}

void TestCalcRecognizer::cleanupTestCase()
{
    stopEngine();
}

void TestCalcRecognizer::init()
{
    RecognizerConfig config;
    config.setCalculator();
    config.decimalSeparator = QStringLiteral(".");
    m_recognizer = new CalcRecognizer(config);
    QSignalSpy configured(m_recognizer, &CalcRecognizer::configured);
    m_recognizer->start(QThread::LowPriority);
    QVERIFY(configured.wait(20000));
    // The first argument of the first configured signal must be true.
    QCOMPARE(configured.first().first().toBool(), true);
}

void TestCalcRecognizer::cleanup()
{
    delete m_recognizer;
    m_recognizer = nullptr;
}

RecognitionResult TestCalcRecognizer::recognise(const RecognitionResult &model)
{
    CalcRecoEventHandler *handler = m_recognizer->handler();
    // The readings queued into this thread, as the calculator pad gets them.
    QObject receiver;
    QList<RecognitionResult> results;
    // receiver is the connection's context object. It is destroyed at return, which ends the
    // connection, so results from one call never reach a later call's list.
    connect(handler, &CalcRecoEventHandler::result, &receiver,
            [&results](const RecognitionResult &result) { results << result; });
    // Queued, so the slot, looked up by name, runs in the handler's own thread.
    QMetaObject::invokeMethod(handler, "updateRecognitionResultEvent", Qt::QueuedConnection,
                              Q_ARG(RecognitionResult, model));
    // An empty result comes back when nothing arrives within twenty seconds; otherwise the latest
    // result received is returned.
    if (!QTest::qWaitFor([&] { return !results.isEmpty(); }, 20000))
        return RecognitionResult();
    return results.last();
}

static QList<Symbol> fractionOverBar(const QString &top, const QString &bottom, double x,
                                     double y)
{
    // For 1 over 2 at x 0 and y 300, the numerator stands from 170 to 270 and the bar is a stroke
    // at height 300 spanning 120 units (80 per character plus 40) from x 0. The denominator stands
    // from 330 to 430.
    QList<Symbol> symbols = line(top, x + 20, y - 30, 100);
    symbols << mark('-', QRectF(x, y - 15, 80 * qMax(top.size(), bottom.size()) + 40, 30));
    symbols << line(bottom, x + 20, y + 130, 100);
    return symbols;
}

void TestCalcRecognizer::expressions_data()
{
    QTest::addColumn<QList<Symbol>>("written");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("structure");

    QTest::newRow("12+3=") << line("12+3=", 0, 200, 100) << "12+3=" << int(CalcRow);

    QList<Symbol> halves = fractionOverBar("1", "2", 0, 300);
    halves << line("+", 230, 350, 100) << fractionOverBar("1", "4", 400, 300)
           << line("=", 620, 350, 100);
    // A fraction reads as its numerator, its bar and its denominator.
    QTest::newRow("fractions over bars") << halves << "1-2+1-4=" << int(CalcFraction);

    QList<Symbol> power = line("5", 0, 300, 100);
    // A 40 by 60 digit up and to the right of the 5, whose box runs from 200 to 300 down, so the 2
    // lies wholly above the 5's top.
    power << digit('2', 4, QRectF(95, 140, 40, 60));
    QTest::newRow("power") << power << "52" << int(CalcPower);

    // The root sign spans 160 by 130 from y 180, and the 9 sits under its bar from x 70.
    QList<Symbol> root{mark(QChar(0x221A), QRectF(0, 180, 160, 130))};
    root << digit('9', 2, QRectF(70, 200, 70, 100));
    QTest::newRow("square root") << root << QString(QChar(0x221A)) + "9" << int(CalcSquareRoot);

    QTest::newRow("unknown") << line("2+?=5", 0, 200, 100) << "2+?=5" << int(CalcRow);
    // Pen dots a fifth of a digit high are decimal points of their own; two crossing
    // strokes are one operator.
    QTest::newRow("decimal points") << line("3.5\u00D72=0.7", 0, 200, 100)
                                    << QString::fromUtf8("3.5\u00D72=0.7") << int(CalcRow);
    QTest::newRow("decimal point in a fraction")
        << fractionOverBar("2.5", "5", 0, 300) << "2.5-5" << int(CalcFraction);
}

static bool hasNodeOfType(const Segment &segment, int type)
{
    // Follows only the selected candidate of each segment, depth first; other candidates are never
    // searched.
    const ResultNode node = segment.selectedCandidate();
    if (node.type() == type)
        return true;
    for (const Segment &child : node.children()) {
        if (hasNodeOfType(child, type))
            return true;
    }
    return false;
}

void TestCalcRecognizer::expressions()
{
    QFETCH(QList<Symbol>, written);
    QFETCH(int, structure);
    const RecognitionResult model = writtenModel(written);
    const RecognitionResult r = recognise(model);
    QTEST(r.root().selectedCandidate().label(), "text");
    QVERIFY(hasNodeOfType(r.root(), structure));
    QVERIFY(r.layout().flags & 4);
    // The reading keeps exactly the ink it was given, and every symbol segment in it carries some
    // of that ink.
    QCOMPARE(r.root().ink(), model.root().ink());
    for (const Segment &symbol : r.root().segmentsOfType(CalcSymbol))
        QVERIFY(!symbol.ink().isEmpty());
}

// A second update with the same ink hands nothing over again; the lists stay in step with
// the parser's strokes.
void TestCalcRecognizer::strokesHandedOverOnce()
{
    const RecognitionResult model = writtenModel(line("7+1", 0, 200, 100));
    const int strokeCount = model.root().ink().strokes().size();
    recognise(model);
    // The second call sends identical ink, so the handler's lists must still hold one entry per
    // stroke, not two.
    const RecognitionResult again = recognise(model);
    QCOMPARE(again.root().selectedCandidate().label(), QStringLiteral("7+1"));
    QCOMPARE(m_recognizer->handler()->strokes().size(), strokeCount);
    QCOMPARE(m_recognizer->handler()->labels().size(), strokeCount);
}

void TestCalcRecognizer::removedInkIsHandedOverAgain()
{
    QList<Symbol> symbols = line("4+5", 0, 200, 100);
    recognise(writtenModel(symbols));
    // Removes the 5 and then the plus, the last two symbols, so the handler must drop their
    // strokes and match the smaller ink.
    symbols.removeLast();
    symbols.removeLast();
    const RecognitionResult model = writtenModel(symbols);
    const RecognitionResult r = recognise(model);
    QCOMPARE(r.root().selectedCandidate().label(), QStringLiteral("4"));
    QCOMPARE(m_recognizer->handler()->strokes(), model.root().ink().strokes());
}

void TestCalcRecognizer::emptyAfterClear()
{
    recognise(writtenModel(line("8", 0, 200, 100)));
    // An empty model, as a cleared pad sends, must empty the result and the handler's stroke list.
    const RecognitionResult r = recognise(RecognitionResult());
    QVERIFY(r.root().candidates().isEmpty());
    QVERIFY(r.root().ink().isEmpty());
    QVERIFY(m_recognizer->handler()->strokes().isEmpty());
}

// A box stroke made by typesetting carries its symbol: the engine is not asked.
void TestCalcRecognizer::typedSymbolTakesItsLabel()
{
    RecognitionResult model = writtenModel(line("3+", 0, 200, 100));
    // row is a copy, so once the typed segment is appended, a new root is built from the row's
    // children and set back on the model.
    ResultNode row = model.root().selectedCandidate();
    Segment typed;
    typed.addInk(InkRange::fromStroke(makeBoxStroke(QRectF(180, 100, 60, 100), 0)));
    ResultNode seven;
    seven.setType(CalcSymbol);
    seven.setLabel(QStringLiteral("7"));
    typed.appendCandidate(seven);
    typed.setSelectedCandidate(0);
    row.appendChild(typed);
    Segment root;
    for (const Segment &child : row.children())
        root.addInk(child.ink());
    root.appendCandidate(row);
    root.setSelectedCandidate(0);
    model.setRoot(root);
    QCOMPARE(recognise(model).root().selectedCandidate().label(), QStringLiteral("3+7"));
}

// A slanted line, as a slash or a one is written, over box.
static Symbol slantedLine(const QRectF &box)
{
    // From bottom left to top right, so it leans as a slash does.
    return {polyline({box.bottomLeft(), box.topRight()})};
}

// A slash divides what stands either side of it; one written last or alone still reads, so that
// the pad shows what is written so far.
void TestCalcRecognizer::slashes_data()
{
    QTest::addColumn<QList<Symbol>>("written");
    QTest::addColumn<QString>("text");

    // The slant stands between the 8, which spans 0 to 70, and the 2, which starts at 200.
    const QRectF slant(110, 100, 55, 100);
    QList<Symbol> division = line("8", 0, 200, 100);
    division << slantedLine(slant) << line("2", 200, 200, 100);
    QTest::newRow("between two numbers it divides") << division << "8/2";
    QList<Symbol> last = line("8", 0, 200, 100);
    last << slantedLine(slant);
    QTest::newRow("written last it waits for its divisor") << last << "8/";
    QTest::newRow("alone") << QList<Symbol>{slantedLine(slant)} << "/";
}

void TestCalcRecognizer::slashes()
{
    QFETCH(QList<Symbol>, written);
    QTEST(recognise(writtenModel(written)).root().selectedCandidate().label(), "text");
}

QTEST_MAIN(TestCalcRecognizer)
#include "tst_calcrecognizer.moc"
