// Handwritten expressions composed from the real ink of writers the calculator model never
// learnt from: the held-out writer groups of an ink export of many writers (every tenth
// group, WriterGroups), their digits (category 1a), symbols (1d: + - = ( ) / . ?) and small
// x (1c, the times sign). Each expression takes one writer's digits and, where that writer
// wrote a symbol, the writer's own symbol, else one of another held-out writer; every sample
// keeps its size against its writer's digits. Strokes are handed to the calculator's
// recognizer one by one, as the pad hands them over.
// Prints the share of expressions read exactly and with at most one symbol wrong, symbol
// recall and precision (a symbol found is a read symbol of exactly its strokes and its
// label), the share of strokes grouped into their own symbols, the share of fractions and
// powers read over the right ink, the share of fraction bars read as bars once the numerator
// and the bar are written (what the pad typesets when the writer pauses before the
// denominator), how each kind of symbol fared, each symbol alone read
// first and among the first five terminal candidates, and the time from the last stroke to
// the reading, for all expressions and for those of at most 20 strokes, as time on the clock
// and as the processor time of the process (which a loaded machine does not stretch).
// With a folder, the first expressions misread are drawn there as PNG pictures with their
// readings.
//   bench_calcrealink <export folder> [expressions] [seed] [picture folder]

#include "calcink.h"
#include "expressionreading.h"
#include "calculator/calcrecoeventhandler.h"
#include "calculator/calcsegmenttypes.h"
#include "calculator/calcterminals.h"
#include "engine/tools/inkcorpus.h"
#include "engine/tools/writergroups.h"
#include "recognition/enginebinding.h"
#include "tessel/tessel.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>

using namespace expressionreading;

namespace {

const QChar Times(0x00D7);
const int strokeLimit = 32; // the pad reads at most this many strokes of an expression
const int shortExpression = 20;
const int fewestDigits = 8; // a writer whose digits an expression takes wrote this many kinds

QString symbolOf(const std::string &label)
{
    return label == "x" ? QString(Times) : QString::fromStdString(label);
}

// The held-out writers' samples by writer and symbol, and the height of each writer's digits.
class HeldOutInk
{
public:
    bool load(const QString &folder)
    {
        zk::WriterGroups groups;
        if (!groups.read((folder + "/writers.tsv").toStdString()))
            return false;
        const QList<QPair<QString, QString>> files = {
            {"1a", "0123456789"}, {"1d", "+-=()/.?"}, {"1c", "x"}};
        for (const auto &[category, labels] : files) {
            zk::InkCorpus corpus;
            if (!corpus.read((folder + "/" + category + ".txt.xz").toStdString()))
                return false;
            for (const zk::InkCorpus::Sample &s : corpus.samples())
                if (groups.isHeldOutWriter(s.writer) && s.label.size() == 1
                    && labels.contains(QLatin1Char(s.label[0])) && !s.ink.empty())
                    m_ink[s.writer][symbolOf(s.label)] << s.ink;
        }
        for (auto it = m_ink.cbegin(); it != m_ink.cend(); ++it) {
            QList<float> heights;
            int kinds = 0;
            for (QChar d = '0'; d <= '9'; d = QChar(d.unicode() + 1)) {
                kinds += it.value().contains(d);
                for (const zk::InkStrokes &ink : it.value().value(d))
                    heights << zk::boundingBox(ink).height();
            }
            if (heights.isEmpty())
                continue;
            std::sort(heights.begin(), heights.end());
            m_digitHeight[it.key()] = std::max(1.0f, heights.at(heights.size() / 2));
            if (kinds >= fewestDigits)
                m_digitWriters << it.key();
        }
        return !m_digitWriters.isEmpty();
    }

    const QList<int> &digitWriters() const { return m_digitWriters; }
    float digitHeight(int writer) const { return m_digitHeight.value(writer); }

    // A sample of the symbol: the writer's own where there is one, else another writer's
    // with digits, scaled to the writer's digits. Empty when nobody wrote it.
    zk::InkStrokes sample(int writer, const QString &symbol, std::mt19937 &dice) const
    {
        QList<int> from;
        if (!m_ink.value(writer).value(symbol).isEmpty())
            from << writer;
        else
            for (auto it = m_digitHeight.cbegin(); it != m_digitHeight.cend(); ++it)
                if (!m_ink.value(it.key()).value(symbol).isEmpty())
                    from << it.key();
        if (from.isEmpty())
            return {};
        const int donor = from.at(int(dice() % unsigned(from.size())));
        const QList<zk::InkStrokes> &samples = m_ink.value(donor).value(symbol);
        zk::InkStrokes ink = samples.at(int(dice() % unsigned(samples.size())));
        const float scale = digitHeight(writer) / digitHeight(donor);
        for (zk::InkStroke &s : ink)
            for (zk::InkPoint &p : s)
                p = {p.x * scale, p.y * scale};
        return ink;
    }

    // Every sample of the symbols, each with its writer.
    QList<QPair<QString, zk::InkStrokes>> all() const
    {
        QList<QPair<QString, zk::InkStrokes>> out;
        for (auto w = m_ink.cbegin(); w != m_ink.cend(); ++w)
            for (auto s = w.value().cbegin(); s != w.value().cend(); ++s)
                for (const zk::InkStrokes &ink : s.value())
                    out.append({s.key(), ink});
        return out;
    }

private:
    QMap<int, QMap<QString, QList<zk::InkStrokes>>> m_ink;
    QMap<int, float> m_digitHeight;
    QList<int> m_digitWriters;
};

struct WrittenSymbol
{
    QString label;
    QList<int> strokes;
};

// A fraction or a power as written: the strokes of its two parts.
struct WrittenStructure
{
    int type = CalcFraction;
    // Numerator and denominator; base and exponent, the base being the last symbol of the
    // number raised, as the calculator reads a power of a number.
    QList<int> first, second;
    int bar = -1; // a fraction's bar stroke
};

struct Expression
{
    int writer = 0;
    QString text;   // the reading when right: "{n/d}" a fraction, "b^{e}" a power
    QString plain;  // its symbols in order, a fraction's bar among them
    QList<Stroke> strokes;
    QList<WrittenSymbol> symbols;
    QList<WrittenStructure> structures;
};

class ExpressionWriter
{
public:
    ExpressionWriter(const HeldOutInk &ink, unsigned seed) : m_ink(ink), m_dice(seed) {}

    Expression next()
    {
        m_out = Expression();
        const QList<int> &writers = m_ink.digitWriters();
        m_writer = writers.at(int(m_dice() % unsigned(writers.size())));
        m_out.writer = m_writer;
        m_h = uniform(50, 120);
        m_scale = m_h / m_ink.digitHeight(m_writer);
        m_x = 0;
        m_baseline = 0;
        const int terms = 2 + int(m_dice() % 2);
        for (int t = 0; t < terms; ++t) {
            if (t > 0)
                writeOperator();
            writeTerm();
        }
        writeSymbol(QStringLiteral("="), Middle, gap());
        if (chance(0.4))
            writeNumber(m_baseline, 1.0);
        else if (chance(0.15))
            writeSymbol(QStringLiteral("?"), Baseline, gap());
        return m_out;
    }

private:
    enum Place { Baseline, Middle, Centred };

    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(m_dice); }
    bool chance(double p) { return uniform(0, 1) < p; }
    double gap() { return m_h * uniform(0.15, 0.5); }

    // The sample placed with its left at the pen's place, scaled by size (1: the writer's
    // own): its bottom on the baseline, its middle at the middle of a digit or centred on it.
    QList<int> place(const zk::InkStrokes &ink, Place where, double baseline, double size)
    {
        const zk::InkBox b = zk::boundingBox(ink);
        const double scale = m_scale * size;
        const double h = b.height() * scale;
        const double jitter = m_h * uniform(-0.05, 0.05);
        const double top = where == Baseline ? baseline - h + jitter
                           : where == Middle ? baseline - m_h * size * uniform(0.35, 0.5) - h / 2
                                             : baseline - m_h * size / 2 - h / 2 + jitter;
        QList<int> indices;
        for (const zk::InkStroke &s : ink) {
            QList<QPointF> points;
            for (const zk::InkPoint &p : s)
                points << QPointF(m_x + (p.x - b.left) * scale, top + (p.y - b.top) * scale);
            indices << int(m_out.strokes.size());
            m_out.strokes << calcink::polyline(points);
        }
        m_x += b.width() * scale;
        return indices;
    }

    QList<int> writeSymbol(const QString &symbol, Place where, double before, double baseline = 0,
                           double size = 1.0)
    {
        const zk::InkStrokes ink = m_ink.sample(m_writer, symbol, m_dice);
        if (ink.empty())
            return {};
        m_x += before;
        const QList<int> strokes = place(ink, where, baseline, size);
        m_out.symbols << WrittenSymbol{symbol, strokes};
        m_out.text += symbol;
        m_out.plain += symbol;
        return strokes;
    }

    QList<int> writeDigit(double baseline, double size, bool first)
    {
        const QString d(QChar('0' + int(m_dice() % 10)));
        return writeSymbol(d, Baseline, first ? 0.0 : m_h * size * uniform(0.05, 0.3), baseline, size);
    }

    QList<int> writeNumber(double baseline, double size)
    {
        m_x += gap() * size;
        const int digits = 1 + int(m_dice() % 3);
        const int point = digits >= 2 && chance(0.35) ? 1 + int(m_dice() % unsigned(digits - 1)) : -1;
        QList<int> strokes;
        for (int i = 0; i < digits; ++i) {
            if (i == point) {
                strokes << writeSymbol(QStringLiteral("."), Baseline, m_h * size * uniform(0.03, 0.15),
                                       baseline, size);
                m_x += m_h * size * uniform(0.03, 0.15);
                strokes << writeDigit(baseline, size, true);
            } else {
                strokes << writeDigit(baseline, size, i == 0);
            }
        }
        return strokes;
    }

    void writeOperator()
    {
        const double pick = uniform(0, 1);
        const QString op = pick < 0.3 ? QStringLiteral("+") : pick < 0.55 ? QStringLiteral("-")
                           : pick < 0.8 ? QString(Times) : QStringLiteral("/");
        writeSymbol(op, op == QLatin1String("/") ? Centred : Middle, gap());
    }

    void writeTerm()
    {
        const double pick = uniform(0, 1);
        if (pick < 0.12)
            writeFraction();
        else if (pick < 0.22)
            writePower();
        else if (pick < 0.3)
            writeBrackets();
        else if (pick < 0.34)
            writeSymbol(QStringLiteral("?"), Baseline, gap());
        else
            writeNumber(m_baseline, 1.0);
    }

    // A number, a bar under it, a number under the bar, in that order; the bar reaches over
    // the wider of the two.
    void writeFraction()
    {
        m_x += gap();
        const double left = m_x;
        const double bar = m_baseline - m_h * 0.45;
        WrittenStructure f{CalcFraction, {}, {}};
        m_out.text += "{";
        m_x = left - m_h * 0.1;
        f.first = writeNumber(bar - m_h * uniform(0.1, 0.25), 1.0);
        const double numeratorEnd = m_x;
        m_out.text += "/";
        const int barStroke = int(m_out.strokes.size());
        f.bar = barStroke;
        const zk::InkStrokes barInk = m_ink.sample(m_writer, QStringLiteral("-"), m_dice);
        m_out.symbols << WrittenSymbol{QStringLiteral("-"), {barStroke}};
        m_out.strokes << Stroke();
        m_out.plain += "-";
        m_x = left - m_h * 0.1;
        f.second = writeNumber(bar + m_h * uniform(1.1, 1.3), 1.0);
        m_out.text += "}";
        m_out.structures << f;
        const double right = std::max(numeratorEnd, m_x) + m_h * uniform(0.05, 0.2);
        m_out.strokes[barStroke] = stretched(barInk, left, right, bar);
        m_x = right;
    }

    // The writer's minus sign stretched across [left, right] at height y.
    Stroke stretched(const zk::InkStrokes &ink, double left, double right, double y) const
    {
        const zk::InkBox b = zk::boundingBox(ink);
        const double sx = (right - left) / std::max(1.0f, b.width());
        QList<QPointF> points;
        for (const zk::InkStroke &s : ink)
            for (const zk::InkPoint &p : s)
                points << QPointF(left + (p.x - b.left) * sx,
                                  y + (p.y - (b.top + b.bottom) / 2) * m_scale);
        return calcink::polyline(points);
    }

    // A number, then a smaller one raised beside it.
    void writePower()
    {
        WrittenStructure p{CalcPower, {}, {}};
        writeNumber(m_baseline, 1.0);
        p.first = m_out.symbols.last().strokes;
        m_out.text += "^{";
        m_x -= m_h * 0.1;
        p.second = writeDigit(m_baseline - m_h * uniform(0.45, 0.7), uniform(0.5, 0.7), false);
        m_out.text += "}";
        m_out.structures << p;
    }

    void writeBrackets()
    {
        writeSymbol(QStringLiteral("("), Centred, gap());
        writeNumber(m_baseline, 1.0);
        writeOperator();
        writeNumber(m_baseline, 1.0);
        writeSymbol(QStringLiteral(")"), Centred, m_h * uniform(0.05, 0.3));
    }

    const HeldOutInk &m_ink;
    std::mt19937 m_dice;
    Expression m_out;
    int m_writer = 0;
    double m_h = 100, m_scale = 1, m_x = 0, m_baseline = 0;
};

QList<Segment> partsOf(const Segment &segment)
{
    return segment.selectedCandidate().children();
}

// The reading with its structure, as Expression::text writes it.
QString structured(const Segment &segment)
{
    const ResultNode node = segment.selectedCandidate();
    const QList<Segment> parts = node.children();
    switch (node.type()) {
    case CalcSymbol:
        return node.label();
    case CalcFraction:
        return parts.size() == 3 ? "{" + structured(parts.at(0)) + "/" + structured(parts.at(2)) + "}"
                                 : QString();
    case CalcPower:
        return parts.size() == 2 ? structured(parts.at(0)) + "^{" + structured(parts.at(1)) + "}"
                                 : QString();
    case CalcSquareRoot:
        return parts.size() == 2 ? "\u221A{" + structured(parts.at(1)) + "}" : QString();
    default: {
        QString out;
        for (const Segment &part : parts)
            out += structured(part);
        return out;
    }
    }
}

InkRange inkOf(const Expression &e, const QList<int> &strokes)
{
    InkRange ink;
    for (int i : strokes)
        ink = ink.united(InkRange::fromStroke(e.strokes.at(i)));
    return ink;
}

struct SymbolTally
{
    int written = 0, found = 0, split = 0, merged = 0, wrong = 0, bareFirst = 0, bareFive = 0,
        bare = 0;
    QMap<QString, int> readAs;
};

struct Tally
{
    ExpressionTally expressions;
    int written = 0, read = 0, found = 0;
    int strokes = 0, groupedRight = 0;
    int structures = 0, structuresRight = 0;
    QMap<int, QPair<int, int>> byStructure; // right of all, by type
    int barsWaiting = 0, barsAlone = 0;
    QMap<QString, SymbolTally> symbols;
    QList<double> readingShort, processorShort;
    QMap<QString, int> misreadings; // "written -> read" of single symbols
    QMap<int, QPair<int, int>> writers; // expressions read exactly of all, by writer
};

void tallySymbols(const Expression &e, const RecognitionResult &r, Tally &t)
{
    QList<Segment> read;
    collect(r.root(), CalcSymbol, read);
    t.read += int(read.size());
    for (const WrittenSymbol &w : e.symbols) {
        SymbolTally &s = t.symbols[w.label];
        ++s.written;
        ++t.written;
        const InkRange ink = inkOf(e, w.strokes);
        QList<Segment> holding;
        for (const Segment &segment : read)
            if (segment.ink().intersects(ink))
                holding << segment;
        const bool grouped = holding.size() == 1 && holding.first().ink() == ink;
        const QString label = holding.size() == 1 ? holding.first().selectedCandidate().label() : QString();
        if (grouped && label == w.label) {
            ++s.found;
            ++t.found;
        } else if (holding.size() > 1) {
            ++s.split;
        } else if (!grouped) {
            ++s.merged;
        } else {
            ++s.wrong;
            ++s.readAs[label];
        }
        t.strokes += int(w.strokes.size());
        if (grouped)
            t.groupedRight += int(w.strokes.size());
    }
}

void tallyStructures(const Expression &e, const RecognitionResult &r, Tally &t)
{
    for (const WrittenStructure &w : e.structures) {
        ++t.structures;
        QList<Segment> nodes;
        collect(r.root(), w.type, nodes);
        const InkRange first = inkOf(e, w.first), second = inkOf(e, w.second);
        const bool right = std::any_of(nodes.begin(), nodes.end(), [&](const Segment &n) {
            const QList<Segment> parts = partsOf(n);
            return parts.size() >= 2 && parts.first().ink() == first && parts.last().ink() == second;
        });
        t.structuresRight += right;
        t.byStructure[w.type].first += right;
        ++t.byStructure[w.type].second;
    }
}

// A writer who pauses before a denominator sees the numerator and the bar typeset as read so
// far; the bar must be read as a symbol of its own by then.
void tallyBarsBeforeDenominators(CalcRecoEventHandler &handler, const Expression &e, Tally &t)
{
    for (const WrittenStructure &w : e.structures) {
        if (w.bar < 0)
            continue;
        const Reading before = readStrokeByStroke(handler, e.strokes.mid(0, w.bar + 1));
        const InkRange bar = InkRange::fromStroke(e.strokes.at(w.bar));
        QList<Segment> read;
        collect(before.result.root(), CalcSymbol, read);
        const bool alone = std::any_of(read.begin(), read.end(), [&](const Segment &s) {
            return s.ink() == bar && s.selectedCandidate().label() == QLatin1String("-");
        });
        ++t.barsWaiting;
        t.barsAlone += alone;
    }
}

int offerTerminals(tessel::Result *target, tessel::Region *region, void *handler)
{
    static_cast<CalcRecoEventHandler *>(handler)->offerTerminals(target, region);
    return 0;
}

// The terminal candidates the handler offers for all of the strokes, cheapest first.
QStringList bareCandidates(CalcRecoEventHandler &handler, const QList<Stroke> &strokes)
{
    handler.clear();
    readAll(handler, calcink::writtenModel({strokes}));
    tessel::Parser *parser = zkCreateTessel();
    const int terminal = zkTesselCreateSymbol(parser);
    zkTesselAddRecognizerRule(parser, terminal, offerTerminals, &handler);
    zkTesselSetStartSymbol(parser, terminal);
    for (const Stroke &s : strokes) {
        const QPainterPath path = s.path();
        std::vector<float> x, y;
        for (int i = 0; i < path.elementCount(); ++i) {
            x.push_back(float(path.elementAt(i).x));
            y.push_back(float(path.elementAt(i).y));
        }
        zkTesselAddStroke(parser, x.data(), 4, y.data(), 4, int(x.size()));
    }
    const tessel::Result *result = zkTesselRun(parser);
    std::multimap<double, QString> byCost;
    for (int i = 0; i < zkTesselResultGetCandidateCount(result); ++i) {
        const tessel::ParseObject *o = zkTesselResultGetCandidate(result, i);
        byCost.insert({zkTesselObjectGetCost(o),
                       mapEngineLabel(QString::fromUtf8(zkTesselObjectGetLabel(o)), ".")});
    }
    zkTesselDestroy(parser);
    QStringList out;
    for (const auto &c : byCost)
        if (!out.contains(c.second))
            out << c.second;
    return out;
}

void readBare(CalcRecoEventHandler &handler, const HeldOutInk &ink, Tally &t)
{
    for (const auto &[symbol, sample] : ink.all()) {
        const zk::InkBox b = zk::boundingBox(sample);
        const double scale = 80.0 / std::max({b.width(), b.height(), 1.0f});
        QList<Stroke> strokes;
        for (const zk::InkStroke &s : sample) {
            QList<QPointF> points;
            for (const zk::InkPoint &p : s)
                points << QPointF((p.x - b.left) * scale, (p.y - b.top) * scale);
            strokes << calcink::polyline(points);
        }
        // A dot alone is no decimal point: that takes a digit beside it.
        if (symbol == QLatin1String("."))
            continue;
        const QStringList got = bareCandidates(handler, strokes);
        SymbolTally &s = t.symbols[symbol];
        ++s.bare;
        s.bareFirst += !got.isEmpty() && got.first() == symbol;
        s.bareFive += got.mid(0, 5).contains(symbol);
        if (!got.isEmpty() && got.first() != symbol)
            ++t.misreadings[symbol + " -> " + got.first()];
    }
}

const int pictures = 24;

// The expression's ink with what was written and what was read under it.
void draw(const Expression &e, const QString &read, const QString &path)
{
    QRectF box;
    for (const Stroke &s : e.strokes)
        box = box.united(s.boundingRect());
    const double margin = 20, caption = 50;
    QImage image(int(box.width() + 2 * margin), int(box.height() + 2 * margin + caption),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(margin - box.left(), margin - box.top());
    p.setPen(QPen(Qt::black, 1.5));
    for (const Stroke &s : e.strokes)
        p.drawPath(s.path());
    p.resetTransform();
    p.drawText(QPointF(margin, image.height() - caption + 18), "written " + e.text);
    p.setPen(read == e.text ? Qt::darkGreen : Qt::red);
    p.drawText(QPointF(margin, image.height() - caption + 40), "read    " + read);
    p.end();
    image.save(path);
}

void printTimes(const char *what, QList<double> v, QList<double> processor)
{
    std::sort(v.begin(), v.end());
    std::sort(processor.begin(), processor.end());
    if (!v.isEmpty())
        std::printf("last stroke to reading, %s: median %.2f ms, p95 %.2f ms, max %.2f ms; "
                    "processor time median %.2f ms, p95 %.2f ms, max %.2f ms\n",
                    what, v.at(v.size() / 2), v.at(v.size() * 95 / 100), v.last(),
                    processor.at(processor.size() / 2), processor.at(processor.size() * 95 / 100),
                    processor.last());
}

double structureShare(const Tally &t, int type)
{
    const QPair<int, int> n = t.byStructure.value(type);
    return percent(n.first, n.second);
}

void print(const Tally &t)
{
    t.expressions.printShares();
    std::printf("symbols: recall %.1f %%, precision %.1f %%; strokes grouped right %.1f %%; "
                "fractions and powers right %.1f %% of %d (fractions %.1f %% of %d, powers "
                "%.1f %% of %d)\n",
                percent(t.found, t.written), percent(t.found, t.read),
                percent(t.groupedRight, t.strokes), percent(t.structuresRight, t.structures),
                t.structures, structureShare(t, CalcFraction), t.byStructure.value(CalcFraction).second,
                structureShare(t, CalcPower), t.byStructure.value(CalcPower).second);
    std::printf("fraction bars read as bars before their denominator is written (where the "
                "writer pauses, the pad typesets them so): %.1f %% of %d\n",
                percent(t.barsAlone, t.barsWaiting), t.barsWaiting);
    int bare = 0, first = 0, five = 0, digits = 0, digitsFirst = 0;
    for (auto it = t.symbols.cbegin(); it != t.symbols.cend(); ++it) {
        const SymbolTally &s = it.value();
        bare += s.bare;
        first += s.bareFirst;
        five += s.bareFive;
        if (it.key().at(0).isDigit()) {
            digits += s.bare;
            digitsFirst += s.bareFirst;
        }
        QStringList wrong;
        for (auto w = s.readAs.cbegin(); w != s.readAs.cend(); ++w)
            wrong << QStringLiteral("%1 %2").arg(w.key()).arg(w.value());
        std::printf("  %-2s %5d written: found %5.1f %%, split %5.1f %%, merged %5.1f %%, "
                    "misread %5.1f %% (%s); alone first %5.1f %%, first five %5.1f %% of %d\n",
                    qPrintable(it.key()), s.written, percent(s.found, s.written),
                    percent(s.split, s.written), percent(s.merged, s.written),
                    percent(s.wrong, s.written), qPrintable(wrong.join(QStringLiteral(", "))),
                    percent(s.bareFirst, s.bare), percent(s.bareFive, s.bare), s.bare);
    }
    std::printf("a symbol alone (no dot): first %.1f %%, first five %.1f %% of %d; digits first "
                "%.1f %%\n",
                percent(first, bare), percent(five, bare), bare, percent(digitsFirst, digits));
    QList<QPair<int, QString>> misread;
    for (auto it = t.misreadings.cbegin(); it != t.misreadings.cend(); ++it)
        misread.append({it.value(), it.key()});
    std::sort(misread.begin(), misread.end(), std::greater<>());
    QStringList top;
    for (int i = 0; i < misread.size() && i < 12; ++i)
        top << QStringLiteral("%1 %2").arg(misread.at(i).second).arg(misread.at(i).first);
    std::printf("commonest misreadings alone: %s\n", qPrintable(top.join(QStringLiteral(", "))));
    QStringList writers;
    for (auto it = t.writers.cbegin(); it != t.writers.cend(); ++it)
        writers << QStringLiteral("%1 %2 %").arg(it.key()).arg(percent(it->first, it->second), 0, 'f', 0);
    std::printf("read exactly by writer: %s\n", qPrintable(writers.join(QStringLiteral(", "))));
    printTimes("all", t.expressions.reading, t.expressions.processor);
    printTimes("at most 20 strokes", t.readingShort, t.processorShort);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <export folder> [expressions] [seed] [picture folder]\n",
                     argv[0]);
        return 2;
    }
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 500;
    const unsigned seed = argc > 3 ? unsigned(std::atoi(argv[3])) : 47u;
    const QString pictureFolder = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    if (!pictureFolder.isEmpty() && !QDir().mkpath(pictureFolder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[4]);
        return 1;
    }
    HeldOutInk ink;
    if (!ink.load(QString::fromLocal8Bit(argv[1])) || !startEngine()) {
        std::fprintf(stderr, "no held-out ink in %s or no engine\n", argv[1]);
        return 1;
    }
    int failed = 0;
    {
        const std::unique_ptr<CalcRecoEventHandler> configured = calculatorHandler();
        if (!configured)
            return 1;
        CalcRecoEventHandler &handler = *configured;
        ExpressionWriter writer(ink, seed);
        Tally t;
        t.expressions.misreadShown = 24;
        int drawn = 0;
        while (t.expressions.expressions < count) {
            const Expression e = writer.next();
            if (e.strokes.size() > strokeLimit)
                continue;
            const Reading reading = readStrokeByStroke(handler, e.strokes);
            const RecognitionResult &r = reading.result;
            const QString text = structured(r.root());
            const QString plain = r.root().selectedCandidate().label();
            const int errors = editDistance(plain, e.plain) + (plain == e.plain && text != e.text);
            t.expressions.add(e.text, text, errors, reading,
                              QStringLiteral("%1: ").arg(e.writer));
            if (e.strokes.size() <= shortExpression) {
                t.readingShort << reading.ms;
                t.processorShort << reading.processorMs;
            }
            t.writers[e.writer].first += text == e.text;
            ++t.writers[e.writer].second;
            tallySymbols(e, r, t);
            tallyStructures(e, r, t);
            tallyBarsBeforeDenominators(handler, e, t);
            if (!pictureFolder.isEmpty() && text != e.text && drawn++ < pictures)
                draw(e, text, QStringLiteral("%1/expression%2.png")
                                  .arg(pictureFolder).arg(t.expressions.expressions));
        }
        readBare(handler, ink, t);
        print(t);
        std::printf("some misread: %s\n",
                    qPrintable(t.expressions.misread.join(QStringLiteral(", "))));
        failed = t.expressions.failed;
    }
    stopEngine();
    return failed == count ? 1 : 0;
}
