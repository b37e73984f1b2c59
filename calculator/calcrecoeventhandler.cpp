/*
 * Feeds the strokes of symbols recognized on the pad into an expression parser and, whenever the
 * parser asks about a group of strokes, supplies candidate terminal symbols for it. The candidates
 * come from the engine's calculator recognizer and from shape tests. updateRecognitionResultEvent
 * appends strokes to the parser and to parallel per-stroke lists (stroke, outline, partners, digit
 * box, label), and clear empties them all. Both of these, and addStroke, start a zero-delay timer
 * that calls recognize. recognize runs the parser, which calls back offerTerminals for each region
 * it considers. offerTerminals drops impossible groupings, answers a typed box stroke with its own
 * label and hands any other group's shape facts to runEngine.
 */
#include "calculator/calcrecoeventhandler.h"

#include "calculator/calcgrammar.h"
#include "calculator/calcparsereader.h"
#include "calculator/calcsegmenttypes.h"
#include "calculator/calcterminals.h"
#include "calculator/strokegrouping.h"
#include "model/metatypes.h"
#include "recognition/engineoperation.h"
#include "resources/resourcepaths.h"
#include "tessel/tessel.h"
#include "windows/winutils.h"

#include <QFile>
#include <QResource>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace tessel;

namespace {

// At most this many strokes make one terminal symbol.
constexpr int MaxTerminalStrokes = 3;
// Cost of the single candidate offered for a region made of one typed box stroke; no engine or
// shape candidates are added for such a region.
constexpr double TypedCost = 0.1;

const EngineEntryPoints &entryPoints()
{
    return engineBinding().entryPoints;
}

// Rule callback of the parser: user is the handler passed to createCalcParser in the constructor,
// and the result is 0 whatever offerTerminals added.
int recognizerRuleCallback(Result *target, Region *region, void *user)
{
    static_cast<CalcRecoEventHandler *>(user)->offerTerminals(target, region);
    return 0;
}

// Progress callback of an engine run: it returns m_keepGoing, so the run ends at its next report
// once abortRecognition or stopRecognition has cleared the flag.
bool calcProgressCallback(int32_t, int32_t, void *context)
{
    return static_cast<CalcRecoEventHandler *>(context)->keepsGoing();
}

// Adds one candidate through the tessel call that matches the geometry class. The UTF-8 bytes live
// in text for the whole call. A class outside the five cases adds nothing.
void addCandidate(Result *target, Region *region, const QString &label, double cost,
                  const TerminalGeometry &g)
{
    const QByteArray text = label.toUtf8();
    const char *l = text.constData();
    switch (g.geometryClass) {
    case TerminalClass::Plain:
        zkTesselResultAddCandidate(target, region, l, cost, g.y, g.h);
        break;
    case TerminalClass::ThinCentred:
        zkTesselResultAddThinCenteredCandidate(target, region, l, cost, g.y, g.h);
        break;
    case TerminalClass::ThinBaseline:
        zkTesselResultAddThinBaselineCandidate(target, region, l, cost, g.y, g.h);
        break;
    case TerminalClass::Stretchable:
        zkTesselResultAddStretchableCandidate(target, region, l, cost, g.y, g.h);
        break;
    case TerminalClass::Shrinkable:
        zkTesselResultAddShrinkableCandidate(target, region, l, cost, g.y, g.h);
        break;
    }
}

// The points of a stroke's path as two float arrays.
void pathArrays(const Stroke &stroke, std::vector<float> &x, std::vector<float> &y)
{
    // Every element of the path becomes a point, curve elements included, and both arrays always
    // get the same length.
    const QPainterPath path = stroke.path();
    x.resize(size_t(path.elementCount()));
    y.resize(size_t(path.elementCount()));
    for (int i = 0; i < path.elementCount(); ++i) {
        x[size_t(i)] = float(path.elementAt(i).x);
        y[size_t(i)] = float(path.elementAt(i).y);
    }
}

// The same points as pathArrays, kept in double precision as a polygon for the StrokeGrouping
// shape tests.
QPolygonF outlineOf(const Stroke &stroke)
{
    const QPainterPath path = stroke.path();
    QPolygonF outline;
    for (int i = 0; i < path.elementCount(); ++i)
        outline << QPointF(path.elementAt(i));
    return outline;
}

// Asks for the label twice: first with an empty buffer, so that ask.count tells how much is
// needed, then into a zeroed buffer one byte longer. The text is cut to the smaller of the two
// counts, so it never runs past the bytes that were sized.
QString engineLabel(zkId engine, zkId candidates)
{
    zkBuffer ask{nullptr, 0};
    engineCall<zkOpLabel>(engine, ZK_IF_CANDIDATES, 2, candidates, 0, &ask);
    QByteArray bytes(int(ask.count) + 1, '\0');
    zkBuffer buffer{bytes.data(), uint32_t(bytes.size())};
    engineCall<zkOpLabel>(engine, ZK_IF_CANDIDATES, 2, candidates, 0, &buffer);
    return QString::fromUtf8(bytes.constData(), int(qMin(buffer.count, ask.count)));
}

// Iterator helpers that runEngine uses to walk the engine's result lists.
bool atEnd(zkId engine, zkId iterator)
{
    return engineCall<zkOpAtEnd>(engine, ZK_IF_ITERATOR, 0, iterator) != 0;
}

void step(zkId engine, zkId iterator)
{
    engineCall<zkOpNext>(engine, ZK_IF_ITERATOR, 1, iterator);
}

} // namespace

// Each step needs the one before. Without a bound engine, a recognizer or an input object, the
// constructor returns early: the handler stays unconfigured, m_parser stays null and the timer is
// never connected to recognize.
CalcRecoEventHandler::CalcRecoEventHandler(zkId engine, const RecognizerConfig &config)
    : m_engine(engine), m_config(config)
{
    m_recognizeTimer.setSingleShot(true);
    if (!m_engine || !engineBinding().isBound())
        return;
    const EngineEntryPoints &e = entryPoints();
    m_recognizer = e.zkCreateObject(m_engine, ZK_TYPE_CALC_RECOGNIZER);
    if (!m_recognizer)
        return;
    const qint32 limit = m_config.parameter4;
    e.zkSetProperty(m_engine, m_recognizer, ZK_PROP_LIMIT_CHARACTERS, &limit, 4);
    m_input = e.zkCreateObject(m_engine, ZK_TYPE_CALC_INK_INPUT);
    if (!m_input)
        return;
    // m_configured only reports whether every resource loaded; the parser is created and the timer
    // connected even when loading failed.
    m_configured = loadResources();
    m_parser = createCalcParser(recognizerRuleCallback, this);
    connect(&m_recognizeTimer, &QTimer::timeout, this, &CalcRecoEventHandler::recognize);
    registerModelMetaTypes();
    // Registering zkId lets it travel through queued signal connections between threads.
    qRegisterMetaType<zkId>("zkId");
}

CalcRecoEventHandler::~CalcRecoEventHandler()
{
    // Resources are detached while the recognizer still exists, before the input and then the
    // recognizer are released.
    detachResources();
    release(m_input);
    release(m_recognizer);
    // One parser per handler, destroyed in the thread that used it.
    zkTesselDestroy(m_parser);
}

void CalcRecoEventHandler::release(zkId object) const
{
    // Zero ids are skipped, and nothing is released once the engine binding is gone.
    if (object && engineBinding().isBound())
        entryPoints().zkReleaseObject(m_engine, object);
}

zkId CalcRecoEventHandler::loadEngineResource(const QString &file) const
{
    // Returns 0 when there is no engine or the file cannot be opened. Otherwise the engine reads
    // the object from the open file through engineStreamRead, and the file is closed again before
    // returning.
    QFile in(file);
    if (!m_engine || !in.open(QIODevice::ReadOnly))
        return 0;
    const zkId object = entryPoints().zkLoadObject(m_engine, engineStreamRead, &in);
    in.close();
    return object;
}

bool CalcRecoEventHandler::loadResources()
{
    const QString package =
        QStringLiteral("%1/1%2.rcc").arg(applicationPath(ResourcesFolder), m_config.languageName);
    // The package is registered only while the listed resource files are read from it. The result
    // is true only if registration succeeded and every resource loaded; a failing resource does
    // not stop the later ones. The handler's own reference to each resource is released right
    // after attaching it.
    bool ok = QResource::registerResource(package, resourcepaths::packageRoot());
    for (const QString &file : m_config.resources) {
        const zkId resource = loadEngineResource(file);
        if (resource) {
            engineCall<zkOpAttach>(m_engine, ZK_IF_RESOURCES, 0, m_recognizer, resource);
            release(resource);
        }
        ok = ok && resource != 0;
    }
    QResource::unregisterResource(package, resourcepaths::packageRoot());
    return ok;
}

// Resources leave until none is left; a count that reports resources it cannot hand out
// ends the loop instead of spinning.
void CalcRecoEventHandler::detachResources()
{
    while (m_recognizer && engineCall<zkOpCount>(m_engine, ZK_IF_RESOURCES, 2, m_recognizer) > 0) {
        // Each pass takes the resource at index 0 and detaches it.
        const zkId resource = engineCall<zkOpGet>(m_engine, ZK_IF_RESOURCES, 3, m_recognizer, 0u);
        if (!resource)
            break;
        engineCall<zkOpDetach>(m_engine, ZK_IF_RESOURCES, 1, m_recognizer, resource);
        release(resource);
    }
}

void CalcRecoEventHandler::updateRecognitionResultEvent(RecognitionResult r)
{
    // If the pad's result no longer holds all the ink already sent, the parser starts over from
    // nothing, and every symbol of this result is sent again.
    if (!r.root().ink().contains(m_sentInk))
        clear();
    const InkRange added = r.cachedInk(CalcAddedInk);
    for (const Segment &symbol : r.root().segmentsOfType(CalcSymbol)) {
        const InkRange ink = symbol.ink();
        // A symbol is skipped when its ink was already sent or is part of the result's
        // CalcAddedInk, so each stroke reaches the parser once.
        if (m_sentInk.contains(ink) || added.contains(ink))
            continue;
        m_sentInk = m_sentInk.united(ink);
        const QString label = symbol.selectedCandidate().label();
        for (const StrokeRange &piece : ink.pieces()) {
            // Every piece of one symbol gets the symbol's label. The five per-stroke lists grow
            // together here, so that index i names the same stroke in each of them and in the
            // parser.
            m_labels << label;
            addStroke(piece.stroke());
            m_strokes << piece.stroke();
            m_outlines << outlineOf(piece.stroke());
            // The grouping is rebuilt over all outlines so far, and the newest stroke's partners
            // and digit box are taken at its index.
            const StrokeGrouping grouping(m_outlines);
            m_partners << grouping.partnersBefore(int(m_outlines.size()) - 1);
            m_digitBefore << grouping.digitBefore(int(m_outlines.size()) - 1);
        }
    }
    // Restarting a running single-shot timer keeps one pending recognize, so a burst of updates
    // leads to one parse.
    m_recognizeTimer.start(0);
}

void CalcRecoEventHandler::addStroke(Stroke stroke)
{
    std::vector<float> x;
    std::vector<float> y;
    pathArrays(stroke, x, y);
    zkTesselAddStroke(m_parser, x.data(), 4, y.data(), 4, int(x.size()));
    m_recognizeTimer.start(0);
}

void CalcRecoEventHandler::clear()
{
    // Clears the engine input, the parser and every per-stroke list together, and forgets the sent
    // ink.
    engineCall<zkOpClear>(m_engine, ZK_IF_CALC_INPUT, 0, m_input, 0);
    zkTesselClear(m_parser);
    m_strokes.clear();
    m_outlines.clear();
    m_partners.clear();
    m_digitBefore.clear();
    m_labels.clear();
    m_sentInk = InkRange();
    m_recognizeTimer.start(0);
}

void CalcRecoEventHandler::stopRecognition()
{
    // runEngine sets the flag again at the start of every run, so this only ends the run in
    // progress.
    m_keepGoing = false;
}

void CalcRecoEventHandler::recognize()
{
    // The parser's reading is turned into a result using m_strokes, which therefore has to match
    // the parser's strokes one for one.
    m_recognizeTimer.stop();
    RecognitionResult r =
        CalcParseReader(m_strokes, m_config.decimalSeparator).reading(zkTesselRun(m_parser));
    r.layout().flags |= 4;
    emit result(r);
}

void CalcRecoEventHandler::addStrokeToEngineInput(const Stroke &stroke)
{
    std::vector<float> x;
    std::vector<float> y;
    pathArrays(stroke, x, y);
    engineCall<zkOpAddStroke>(m_engine, ZK_IF_CALC_INPUT, 9, m_input, x.data(), 4, y.data(), 4,
                              int32_t(x.size()));
}

void CalcRecoEventHandler::offerTerminals(Result *target, Region *region)
{
    // Cancels any pending timer run while the parser asks for terminals.
    m_recognizeTimer.stop();
    const QList<int> indices = CalcParseReader::regionStrokes(region);
    TerminalRegion facts;
    QRectF box;
    double largest = 0.0;
    bool typed = false;
    for (const int i : indices) {
        // An unknown stroke index ends the region with no candidates at all.
        if (i < 0 || i >= m_strokes.size())
            return;
        const Stroke &s = m_strokes.at(i);
        typed = typed || s.kind() == Stroke::Box;
        // Offers nothing when a fourth stroke arrives (MaxTerminalStrokes is 3), or when a typed
        // box stroke is grouped with any other stroke, whichever comes first.
        if (facts.strokeBoxes.size() >= MaxTerminalStrokes || (typed && !facts.strokeBoxes.isEmpty()))
            return;
        const QRectF b = s.boundingRect();
        facts.strokeBoxes << b;
        box = box.united(b);
        const double extent = qMax(b.width(), b.height());
        largest = qMax(largest, extent);
        facts.smallestExtent = qMin(facts.smallestExtent, extent);
    }
    if (facts.strokeBoxes.isEmpty())
        return;
    if (typed) {
        // A typed stroke's own label becomes the only candidate, placed by that stroke's box.
        QString label = m_labels.value(indices.first());
        const TerminalGeometry g =
            terminalGeometry(label, m_strokes.at(indices.first()).boundingRect(),
                             m_config.decimalSeparator);
        addCandidate(target, region, label, TypedCost, g);
        return;
    }
    // Drops spread-out groups: for strokes whose largest extent is 10, a union box 25 wide fails,
    // since 25 > 2 × 10.
    if (box.width() > 2 * largest || box.height() > 2 * largest)
        return;
    // splitsSymbol is set when a stroke here has a partner outside the region, so the region cuts
    // through strokes that were grouped as one symbol.
    for (const int i : indices)
        for (const int partner : m_partners.at(i))
            facts.splitsSymbol = facts.splitsSymbol || !indices.contains(partner);
    // Partners are recorded only toward earlier strokes, so the pair is looked up from the later
    // stroke's list.
    if (indices.size() == 2) {
        const int later = qMax(indices.at(0), indices.at(1));
        const int earlier = qMin(indices.at(0), indices.at(1));
        facts.equalsLines = m_partners.at(later).contains(earlier)
                            && StrokeGrouping(m_outlines).formEquals(earlier, later);
        facts.plusLines = StrokeGrouping::formPlus(m_outlines.at(earlier), m_outlines.at(later));
    }
    if (indices.size() > 1) {
        QList<QPolygonF> outlines;
        for (const int i : indices)
            outlines << m_outlines.at(i);
        facts.uprightBeside = StrokeGrouping::holdsUprightBeside(outlines);
        facts.uprightApart = StrokeGrouping::holdsUprightApart(outlines);
        facts.allSlanted =
            std::all_of(outlines.begin(), outlines.end(), &StrokeGrouping::isSlanted);
        for (const QPolygonF &outline : outlines) {
            facts.mostBent = qMax(facts.mostBent, StrokeGrouping::bend(outline));
            // Dividing each slant by the count makes meanSlant the average over the region's
            // outlines.
            facts.meanSlant += StrokeGrouping::slant(outline) / double(outlines.size());
        }
    }
    // The digit box belongs to the region's earliest stroke, whatever order indices is in.
    facts.digitBefore = m_digitBefore.at(*std::min_element(indices.begin(), indices.end()));
    runEngine(target, region, facts);
}

void CalcRecoEventHandler::runEngine(Result *target, Region *region, const TerminalRegion &facts)
{
    // One slot per TerminalKind, indexed by int(g.kind).
    bool allowed[] = {true, true, true};
    engineCall<zkOpClear>(m_engine, ZK_IF_CALC_RESET, 0, m_input, 1);
    QRectF box;
    for (const int i : CalcParseReader::regionStrokes(region)) {
        addStrokeToEngineInput(m_strokes.at(i));
        box = box.united(m_strokes.at(i).boundingRect());
    }
    // The input is bound to the recognizer only once in the handler's life; later runs reuse that
    // binding.
    if (m_inputUnbound) {
        engineCall<zkOpBind>(m_engine, ZK_IF_BIND, 1, m_recognizer, m_input);
        m_inputUnbound = false;
    }
    // abortRecognition from another thread can clear this during the run, which
    // calcProgressCallback then reports.
    m_keepGoing = true;
    engineCall<zkOpRun>(m_engine, ZK_IF_RUN, 0, m_recognizer, calcProgressCallback,
                        static_cast<void *>(this));

    const zkId r = engineCall<zkOpObject>(m_engine, ZK_IF_RECOGNIZER_RESULT, 0, m_recognizer);
    const zkId a = engineCall<zkOpObject>(m_engine, ZK_IF_RESULT, 1, r);
    const zkId b = engineCall<zkOpObject>(m_engine, ZK_IF_CANDIDATES, 4, a);
    const zkId c = engineCall<zkOpObject>(m_engine, ZK_IF_SEGMENTS, 5, b);
    const zkId d = engineCall<zkOpObject>(m_engine, ZK_IF_CANDIDATES, 4, c);
    const double k = engineCall<zkOpScore>(m_engine, ZK_IF_SEGMENTS, 4, d);
    const zkId e = engineCall<zkOpObject>(m_engine, ZK_IF_SEGMENTS, 5, d);
    // Stepping once and testing for the end tells whether anything followed the first element of b
    // and of d.
    step(m_engine, b);
    const bool oneUnit = atEnd(m_engine, b);
    step(m_engine, d);
    const bool oneCharacter = atEnd(m_engine, d);
    const int n = zkTesselRegionGetStrokeCount(region);
    const QList<QPair<QString, double>> shapes = shapeTerminals(facts);
    QStringList offered;
    if (e && oneUnit && oneCharacter) {
        for (; !atEnd(m_engine, e); step(m_engine, e)) {
            const QString engineText = engineLabel(m_engine, e);
            const double p = engineCall<zkOpScore>(m_engine, ZK_IF_CANDIDATES, 3, e);
            double cost = terminalCost(p, k, n);
            // rejectsTerminal may drop the candidate or change its cost through the pointer.
            if (rejectsTerminal(engineText, facts, &cost))
                continue;
            QString label = shapedLabel(engineText, facts);
            // A shape terminal with the same label can only lower the cost: an engine cost of 2.0
            // and a shape cost of 0.5 give 0.5.
            for (const auto &[shapeLabel, shapeCost] : shapes)
                cost = shapeLabel == label ? qMin(cost, shapeCost) : cost;
            const TerminalGeometry g = terminalGeometry(label, box, m_config.decimalSeparator);
            // After one candidate of a kind other than Other is offered, later ones of that kind
            // are skipped; Other stays open.
            bool &open = allowed[int(g.kind)];
            if (!open)
                continue;
            addCandidate(target, region, label, cost, g);
            offered << label;
            if (g.kind != TerminalKind::Other)
                open = false;
        }
    }
    // Shape terminals are offered even when the engine gave no usable result, but never twice
    // under the same label.
    for (const auto &[shapeLabel, cost] : shapes) {
        QString label = shapeLabel;
        const TerminalGeometry g = terminalGeometry(label, box, m_config.decimalSeparator);
        if (!offered.contains(label))
            addCandidate(target, region, label, cost, g);
    }
    // Releases every result object fetched above; release skips any that are zero.
    for (const zkId object : {r, a, b, c, d, e})
        release(object);
}
