#include "calculator/calcrecoeventhandler.h"

#include "calculator/calcsegmenttypes.h"
#include "calculator/calcterminals.h"
#include "calculator/readingsyntax.h"
#include "calculator/strokegrouping.h"
#include "model/metatypes.h"
#include "model/resultbuilding.h"
#include "recognition/engineoperation.h"
#include "tessel/tessel.h"
#include "windows/winutils.h"

#include <QFile>
#include <QResource>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace tessel;

namespace {

const QString packageRoot = QStringLiteral("/data/languages/");
// At most this many strokes make one terminal symbol.
constexpr int MaxTerminalStrokes = 3;
constexpr double TypedCost = 0.1;
constexpr double EdgeSlashCost = 0.3;
// What a slash costs where no operand stands before it or after it (a minus sign may).
constexpr double MisplacedSlashCost = 1.0;
// What a slash costs that stands as a one of the number around it.
constexpr double SlashInNumberCost = 0.5;

const EngineEntryPoints &entryPoints()
{
    return engineBinding().entryPoints;
}

int recognizerRuleCallback(Result *target, Region *region, void *user)
{
    static_cast<CalcRecoEventHandler *>(user)->offerTerminals(target, region);
    return 0;
}

double sqrtRuleCallback(ParseObject *)
{
    return 0.0;
}

// The terminal at the start or the end of an object; null where a fraction, a power's
// exponent or a root stands there, which are operands.
const ParseObject *endTerminal(const ParseObject *object, bool atEnd)
{
    while (object) {
        const char *type = zkTesselObjectGetType(object);
        if (std::strcmp(type, "Recognizer") == 0)
            return object;
        if (std::strcmp(type, "HPair") == 0)
            object = zkTesselObjectGetChild(object, atEnd ? 1 : 0);
        else if (std::strcmp(type, "Superscript") == 0 && !atEnd)
            object = zkTesselObjectGetChild(object, 0);
        else
            return nullptr;
    }
    return nullptr;
}

// The parser label of the terminal at the start or the end of an object; empty where an
// operand of parts stands there.
const char *endLabel(const ParseObject *object, bool atEnd)
{
    const ParseObject *terminal = endTerminal(object, atEnd);
    return terminal ? zkTesselObjectGetLabel(terminal) : "";
}

QRectF boxOf(const ParseObject *object)
{
    double x = 0, y = 0, w = 0, h = 0;
    zkTesselRegionGetBoundingBox(zkTesselObjectGetRegion(object), &x, &y, &w, &h);
    return QRectF(x, y, w, h);
}

// A digit or a decimal point: a part of a number.
bool isNumberPart(const ParseObject *terminal)
{
    const char *label = terminal ? zkTesselObjectGetLabel(terminal) : "";
    const bool digit = label[0] >= '0' && label[0] <= '9';
    return (digit || label[0] == '.' || label[0] == ',') && label[1] == '\0';
}

// A slash between two parts of a number that stands as a one of their number does.
bool slashInNumber(const ParseObject *before, const ParseObject *divisor)
{
    const ParseObject *slash = zkTesselObjectGetChild(divisor, 0);
    const ParseObject *last = endTerminal(before, true);
    const ParseObject *next = endTerminal(zkTesselObjectGetChild(divisor, 1), false);
    return slash && isNumberPart(last) && isNumberPart(next)
           && StrokeGrouping::standsInNumber(boxOf(slash), boxOf(last), boxOf(next));
}

// The symbol a parser label stands for.
QString symbolOf(const char *label)
{
    return mapEngineLabel(QString::fromLatin1(label), QStringLiteral("."));
}

bool endsWithOperand(const ParseObject *object)
{
    const char *label = endLabel(object, true);
    return label[0] == '\0' || endsOperand(symbolOf(label));
}

// After a slash a minus sign may start the operand too.
bool startsWithOperand(const ParseObject *object)
{
    const char *label = endLabel(object, false);
    return label[0] == '\0' || std::strcmp(label, "-") == 0 || startsOperand(symbolOf(label));
}

// A slash divides an operand before it by one after it; standing in a number, it is likelier
// a one.
double slashAfterCallback(ParseObject *pair)
{
    const ParseObject *before = zkTesselObjectGetChild(pair, 0);
    if (!endsWithOperand(before))
        return MisplacedSlashCost;
    return slashInNumber(before, zkTesselObjectGetChild(pair, 1)) ? SlashInNumberCost : 0.0;
}

double slashBeforeCallback(ParseObject *pair)
{
    return startsWithOperand(zkTesselObjectGetChild(pair, 1)) ? 0.0 : MisplacedSlashCost;
}

// A slash at the edge of an expression divides nothing yet: it costs more than the other
// readings of its stroke, such as a one written as a slanted line.
double edgeSlashAfterCallback(ParseObject *pair)
{
    return EdgeSlashCost + slashAfterCallback(pair);
}

double edgeSlashBeforeCallback(ParseObject *pair)
{
    return EdgeSlashCost + slashBeforeCallback(pair);
}

bool calcProgressCallback(int32_t, int32_t, void *context)
{
    return static_cast<CalcRecoEventHandler *>(context)->keepsGoing();
}

QList<int> regionStrokes(const Region *region)
{
    QList<int> indices;
    for (int s = zkTesselRegionGetFirstStroke(region); s != -1;
         s = zkTesselRegionGetNextStroke(region, s))
        indices << s;
    return indices;
}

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
    const QPainterPath path = stroke.path();
    x.resize(size_t(path.elementCount()));
    y.resize(size_t(path.elementCount()));
    for (int i = 0; i < path.elementCount(); ++i) {
        x[size_t(i)] = float(path.elementAt(i).x);
        y[size_t(i)] = float(path.elementAt(i).y);
    }
}

QPolygonF outlineOf(const Stroke &stroke)
{
    const QPainterPath path = stroke.path();
    QPolygonF outline;
    for (int i = 0; i < path.elementCount(); ++i)
        outline << QPointF(path.elementAt(i));
    return outline;
}

QString engineLabel(zkId engine, zkId candidates)
{
    zkBuffer ask{nullptr, 0};
    engineCall<zkOpLabel>(engine, ZK_IF_CANDIDATES, 2, candidates, 0, &ask);
    QByteArray bytes(int(ask.count) + 1, '\0');
    zkBuffer buffer{bytes.data(), uint32_t(bytes.size())};
    engineCall<zkOpLabel>(engine, ZK_IF_CANDIDATES, 2, candidates, 0, &buffer);
    return QString::fromUtf8(bytes.constData(), int(qMin(buffer.count, ask.count)));
}

bool atEnd(zkId engine, zkId iterator)
{
    return engineCall<zkOpAtEnd>(engine, ZK_IF_ITERATOR, 0, iterator) != 0;
}

void step(zkId engine, zkId iterator)
{
    engineCall<zkOpNext>(engine, ZK_IF_ITERATOR, 1, iterator);
}

} // namespace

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
    m_configured = loadResources();
    buildParser();
    connect(&m_recognizeTimer, &QTimer::timeout, this, &CalcRecoEventHandler::recognize);
    registerModelMetaTypes();
    qRegisterMetaType<zkId>("zkId");
}

CalcRecoEventHandler::~CalcRecoEventHandler()
{
    detachResources();
    release(m_input);
    release(m_recognizer);
    // One parser per handler, destroyed in the thread that used it.
    zkTesselDestroy(m_parser);
}

void CalcRecoEventHandler::release(zkId object) const
{
    if (object && engineBinding().isBound())
        entryPoints().zkReleaseObject(m_engine, object);
}

zkId CalcRecoEventHandler::loadEngineResource(const QString &file) const
{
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
    bool ok = QResource::registerResource(package, packageRoot);
    for (const QString &file : m_config.resources) {
        const zkId resource = loadEngineResource(file);
        if (resource) {
            engineCall<zkOpAttach>(m_engine, ZK_IF_RESOURCES, 0, m_recognizer, resource);
            release(resource);
        }
        ok = ok && resource != 0;
    }
    QResource::unregisterResource(package, packageRoot);
    return ok;
}

// Resources leave until none is left; a count that reports resources it cannot hand out
// ends the loop instead of spinning.
void CalcRecoEventHandler::detachResources()
{
    while (m_recognizer && engineCall<zkOpCount>(m_engine, ZK_IF_RESOURCES, 2, m_recognizer) > 0) {
        const zkId resource = engineCall<zkOpGet>(m_engine, ZK_IF_RESOURCES, 3, m_recognizer, 0u);
        if (!resource)
            break;
        engineCall<zkOpDetach>(m_engine, ZK_IF_RESOURCES, 1, m_recognizer, resource);
        release(resource);
    }
}

void CalcRecoEventHandler::buildParser()
{
    Parser *p = zkCreateTessel();
    m_parser = p;
    zkTesselSetDxWeight(p, 0.06);
    zkTesselSetY0Weight(p, 0.15);
    zkTesselSetHWeight(p, 0.15);
    const int anyTerminal = zkTesselCreateSymbol(p);
    const int bar = zkTesselCreateSymbol(p);
    const int radical = zkTesselCreateSymbol(p);
    const int expression = zkTesselCreateSymbol(p);
    const int base = zkTesselCreateSymbol(p);
    const int root = zkTesselCreateSymbol(p);
    const int statement = zkTesselCreateSymbol(p);
    const int slash = zkTesselCreateSymbol(p);
    const int divisor = zkTesselCreateSymbol(p);
    const int written = zkTesselCreateSymbol(p);
    zkTesselAddRecognizerRule(p, anyTerminal, recognizerRuleCallback, this);
    zkTesselAddFilterRule(p, expression, anyTerminal,
                          "0 1 2 3 4 5 6 7 8 9 ? ( ) + - . , \\mult \\div \\sqrt \\pi");
    zkTesselAddFilterRule(p, base, anyTerminal, "0 1 2 3 4 5 6 7 8 9 ? ) \\sqrt \\pi");
    zkTesselAddFilterRule(p, bar, anyTerminal, "-");
    zkTesselAddFilterRule(p, radical, anyTerminal, "\\sqrt");
    zkTesselAddFilterRule(p, statement, anyTerminal, "=");
    zkTesselAddFilterRule(p, slash, anyTerminal, "/");
    zkTesselAddFilterRule(p, written, anyTerminal, "/");
    zkTesselAddIdentityRule(p, expression, root);
    zkTesselAddHPairRule(p, expression, expression, expression, nullptr);
    // A slash divides the expressions either side of it; at the edge of one it costs more.
    zkTesselAddCheckedHPairRule(p, divisor, slash, expression, slashBeforeCallback);
    zkTesselAddCheckedHPairRule(p, expression, expression, divisor, slashAfterCallback);
    zkTesselAddHPairRule(p, expression, expression, slash, edgeSlashAfterCallback);
    zkTesselAddHPairRule(p, expression, slash, expression, edgeSlashBeforeCallback);
    zkTesselAddPartialFractionRule(p, expression, expression, bar, expression, nullptr);
    zkTesselAddSqrtRule(p, root, radical, expression, sqrtRuleCallback);
    zkTesselAddIdentityRule(p, base, root);
    zkTesselAddSuperscriptRule(p, expression, base, expression, nullptr);
    zkTesselAddIdentityRule(p, statement, expression);
    zkTesselAddHPairRule(p, statement, statement, statement, nullptr);
    // A slash may be all that is written so far.
    zkTesselAddIdentityRule(p, written, statement);
    zkTesselSetStartSymbol(p, written);
}

void CalcRecoEventHandler::updateRecognitionResultEvent(RecognitionResult r)
{
    if (!r.root().ink().contains(m_sentInk))
        clear();
    const InkRange added = r.cachedInk(CalcAddedInk);
    for (const Segment &symbol : r.root().segmentsOfType(CalcSymbol)) {
        const InkRange ink = symbol.ink();
        if (m_sentInk.contains(ink) || added.contains(ink))
            continue;
        m_sentInk = m_sentInk.united(ink);
        const QString label = symbol.selectedCandidate().label();
        for (const StrokeRange &piece : ink.pieces()) {
            m_labels << label;
            addStroke(piece.stroke());
            m_strokes << piece.stroke();
            m_outlines << outlineOf(piece.stroke());
            const StrokeGrouping grouping(m_outlines);
            m_partners << grouping.partnersBefore(int(m_outlines.size()) - 1);
            m_digitBefore << grouping.digitBefore(int(m_outlines.size()) - 1);
        }
    }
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
    m_keepGoing = false;
}

void CalcRecoEventHandler::recognize()
{
    m_recognizeTimer.stop();
    RecognitionResult r = buildCalcResult(zkTesselRun(m_parser));
    r.layout().flags |= 4;
    emit result(r);
}

RecognitionResult CalcRecoEventHandler::buildCalcResult(const Result *parsed) const
{
    const int count = zkTesselResultGetCandidateCount(parsed);
    if (count == 0)
        return RecognitionResult();
    // The cheapest reading that can be arithmetic, else the cheapest of all.
    const ParseObject *best = zkTesselResultGetCandidate(parsed, 0);
    Segment reading = parseObjectToResult(best);
    for (int i = 1; i < count && !readsWellFormed(reading); ++i) {
        const ParseObject *next = zkTesselResultGetCandidate(parsed, i);
        const Segment candidate = parseObjectToResult(next);
        if (readsWellFormed(candidate)) {
            best = next;
            reading = candidate;
        }
    }
    RecognitionResult r = resultFromSegment(reading);
    QString bare = r.root().selectedCandidate().label();
    bare.remove(QLatin1Char('-')).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const double y = zkTesselObjectGetY(best);
    const double h = zkTesselObjectGetH(best);
    ResultLayout layout;
    layout.lineSpacing = h;
    layout.linePositions = {bare.isEmpty() ? y + h : y};
    layout.alignment = Qt::AlignCenter;
    layout.flags = 0;
    r.layout() = layout;
    return r;
}

Segment CalcRecoEventHandler::parseObjectToResult(const ParseObject *object) const
{
    Segment segment;
    if (!object)
        return segment;
    ResultNode candidate;
    const QByteArray type(zkTesselObjectGetType(object));
    if (type == "Recognizer")
        candidate.setType(CalcSymbol);
    else if (type == "HPair" || type == "Operator")
        candidate.setType(CalcRow);
    else if (type == "PartialFraction")
        candidate.setType(CalcFraction);
    else if (type == "Sqrt")
        candidate.setType(CalcSquareRoot);
    else if (type == "Superscript")
        candidate.setType(CalcPower);
    if (type == "Recognizer") {
        const QString label = QString::fromUtf8(zkTesselObjectGetLabel(object));
        candidate.setLabel(mapEngineLabel(label, m_config.decimalSeparator));
        for (const int s : regionStrokes(zkTesselObjectGetRegion(object))) {
            if (s >= 0 && s < m_strokes.size())
                segment.addInk(InkRange::fromStroke(m_strokes.at(s)));
        }
    }
    for (int i = 0; i < zkTesselObjectGetChildCount(object); ++i) {
        const Segment child = parseObjectToResult(zkTesselObjectGetChild(object, i));
        candidate.appendChild(child);
        candidate.setLabel(QString());
        segment.addInk(child.ink());
    }
    segment.appendCandidate(candidate);
    segment.selectLastCandidate();
    return segment;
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
    m_recognizeTimer.stop();
    const QList<int> indices = regionStrokes(region);
    TerminalRegion facts;
    QRectF box;
    double largest = 0.0;
    bool typed = false;
    for (const int i : indices) {
        if (i < 0 || i >= m_strokes.size())
            return;
        const Stroke &s = m_strokes.at(i);
        typed = typed || s.kind() == Stroke::Box;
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
        QString label = m_labels.value(indices.first());
        const TerminalGeometry g =
            terminalGeometry(label, m_strokes.at(indices.first()).boundingRect(),
                             m_config.decimalSeparator);
        addCandidate(target, region, label, TypedCost, g);
        return;
    }
    if (box.width() > 2 * largest || box.height() > 2 * largest)
        return;
    for (const int i : indices)
        for (const int partner : m_partners.at(i))
            facts.splitsSymbol = facts.splitsSymbol || !indices.contains(partner);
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
            facts.meanSlant += StrokeGrouping::slant(outline) / double(outlines.size());
        }
    }
    facts.digitBefore = m_digitBefore.at(*std::min_element(indices.begin(), indices.end()));
    runEngine(target, region, facts);
}

void CalcRecoEventHandler::runEngine(Result *target, Region *region, const TerminalRegion &facts)
{
    bool allowed[] = {true, true, true};
    engineCall<zkOpClear>(m_engine, ZK_IF_CALC_RESET, 0, m_input, 1);
    QRectF box;
    for (const int i : regionStrokes(region)) {
        addStrokeToEngineInput(m_strokes.at(i));
        box = box.united(m_strokes.at(i).boundingRect());
    }
    if (m_inputUnbound) {
        engineCall<zkOpBind>(m_engine, ZK_IF_BIND, 1, m_recognizer, m_input);
        m_inputUnbound = false;
    }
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
            if (rejectsTerminal(engineText, facts, &cost))
                continue;
            QString label = shapedLabel(engineText, facts);
            for (const auto &[shapeLabel, shapeCost] : shapes)
                cost = shapeLabel == label ? qMin(cost, shapeCost) : cost;
            const TerminalGeometry g = terminalGeometry(label, box, m_config.decimalSeparator);
            bool &open = allowed[int(g.kind)];
            if (!open)
                continue;
            addCandidate(target, region, label, cost, g);
            offered << label;
            if (g.kind != TerminalKind::Other)
                open = false;
        }
    }
    for (const auto &[shapeLabel, cost] : shapes) {
        QString label = shapeLabel;
        const TerminalGeometry g = terminalGeometry(label, box, m_config.decimalSeparator);
        if (!offered.contains(label))
            addCandidate(target, region, label, cost, g);
    }
    for (const zkId object : {r, a, b, c, d, e})
        release(object);
}
