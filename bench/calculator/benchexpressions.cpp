// Handwritten expressions read by the calculator's recognizer (the parser and the engine):
// digits of real writers the models never learnt from (the pen digits' 14 test writers, one
// writer's digits per expression), operators, equals signs, decimal points and fraction bars
// drawn as hands vary them (stroke order, slant, lengths, where the strokes of + and × cross,
// how far apart and how offset the lines of = are, dots 0.1-0.4 of a digit's height).
// Prints the share of expressions read exactly and with at most one symbol wrong, how often
// +, =, × and . were not read as the one symbol written, and the time from the last stroke
// to the reading when strokes arrive one by one.
//   bench_calcexpressions [expressions] [seed]

#include "calcink.h"
#include "expressionreading.h"
#include "calculator/calcrecoeventhandler.h"
#include "calculator/calcsegmenttypes.h"
#include "engine/tools/inkcorpus.h"
#include "recognition/enginebinding.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

using namespace expressionreading;

namespace {

const int testWriters = 14;
const int strokeLimit = 32; // the pad reads at most this many strokes of an expression

// One writer's digits: the test file's samples in writer order, cut into equal blocks.
class Writers
{
public:
    bool load()
    {
        zk::InkCorpus corpus;
        if (!corpus.read(SCRIVEL_SOURCE_DIR "/resources/ink/pendigits/pendigits-orig.tes", true))
            return false;
        const auto &all = corpus.samples();
        for (size_t i = 0; i < all.size(); ++i) {
            const int writer = int(i * testWriters / all.size());
            m_digits[writer][QString::fromStdString(all[i].label)] << all[i].ink;
        }
        return !all.empty();
    }
    const zk::InkStrokes &digit(int writer, QChar d, std::mt19937 &dice) const
    {
        const QList<zk::InkStrokes> &samples = m_digits[writer][QString(d)];
        return samples.at(int(dice() % unsigned(samples.size())));
    }

private:
    QHash<QString, QList<zk::InkStrokes>> m_digits[testWriters];
};

struct WrittenSymbol
{
    QChar c;
    QList<int> strokes;
};

struct Expression
{
    QString text;     // as read when right: a fraction as numerator, bar, denominator
    int fractions = 0;
    QList<Stroke> strokes;
    QList<WrittenSymbol> symbols;
};

class ExpressionWriter
{
public:
    ExpressionWriter(const Writers &writers, unsigned seed) : m_writers(writers), m_dice(seed) {}

    Expression next()
    {
        m_out = Expression();
        m_writer = int(m_dice() % testWriters);
        m_h = uniform(70, 130);
        m_x = 0;
        m_baseline = 0;
        const int terms = 2 + int(m_dice() % 2);
        for (int t = 0; t < terms; ++t) {
            if (t > 0)
                writeOperator(QStringLiteral("+-\u00D7").at(int(m_dice() % 3)));
            if (chance(0.15))
                writeFraction();
            else
                writeNumber(m_baseline);
        }
        writeMark('=');
        if (chance(0.5))
            writeNumber(m_baseline);
        return m_out;
    }

private:
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(m_dice); }
    bool chance(double p) { return uniform(0, 1) < p; }
    double gap() { return m_h * uniform(0.2, 0.6); }

    void add(QChar c, const QList<QList<QPointF>> &strokes)
    {
        WrittenSymbol symbol{c, {}};
        for (const QList<QPointF> &s : strokes) {
            symbol.strokes << int(m_out.strokes.size());
            m_out.strokes << calcink::polyline(s);
        }
        m_out.symbols << symbol;
        m_out.text += c;
    }

    // A pen line with a slight bow, a point every few units.
    QList<QPointF> line(QPointF a, QPointF b)
    {
        const QPointF d = b - a;
        const QPointF normal(-d.y(), d.x());
        const double bow = uniform(-0.04, 0.04);
        QList<QPointF> points;
        const int steps = 10;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            points << a + d * t + normal * (bow * 4 * t * (1 - t));
        }
        return points;
    }

    // The other direction half the time, as hands do.
    QList<QPointF> drawn(QPointF a, QPointF b, double reversed)
    {
        return chance(reversed) ? line(b, a) : line(a, b);
    }

    void writeDigit(QChar d, double baseline)
    {
        const zk::InkStrokes &ink = m_writers.digit(m_writer, d, m_dice);
        const zk::InkBox b = zk::boundingBox(ink);
        const double height = m_h * uniform(0.9, 1.1);
        const double scale = std::min(height / std::max(1.0f, b.height()),
                                      m_h / std::max(1.0f, b.width()));
        const double bottom = baseline + m_h * uniform(-0.05, 0.05);
        QList<QList<QPointF>> strokes;
        for (const zk::InkStroke &s : ink) {
            strokes << QList<QPointF>();
            for (const zk::InkPoint &p : s)
                strokes.last() << QPointF(m_x + (p.x - b.left) * scale,
                                          bottom - (b.bottom - p.y) * scale);
        }
        add(d, strokes);
        m_x += b.width() * scale;
    }

    void writeNumber(double baseline)
    {
        const int digits = 1 + int(m_dice() % 3);
        const int point = digits >= 2 && chance(0.4) ? 1 + int(m_dice() % unsigned(digits - 1)) : -1;
        for (int i = 0; i < digits; ++i) {
            if (i == point)
                writeDot(baseline);
            else if (i > 0)
                m_x += m_h * uniform(0.08, 0.3);
            writeDigit(QChar('0' + int(m_dice() % 10)), baseline);
        }
    }

    // A pen dot: a tiny loop or jab, 0.1-0.4 of a digit's height, on the baseline.
    void writeDot(double baseline)
    {
        const double size = m_h * uniform(0.1, 0.4);
        m_x += m_h * uniform(0.05, 0.2);
        const QPointF centre(m_x + size / 2, baseline - size / 2 + m_h * uniform(-0.05, 0.05));
        QList<QPointF> points;
        if (chance(0.5)) {
            const double start = uniform(0, 2 * M_PI);
            for (int k = 0; k <= 8; ++k) {
                const double a = start + k * 2 * M_PI / 8;
                points << centre + QPointF(std::cos(a), std::sin(a)) * (size / 2);
            }
        } else {
            const double a = uniform(0, M_PI);
            const QPointF r = QPointF(std::cos(a), std::sin(a)) * (size / 2);
            points = line(centre - r, centre + r);
        }
        add('.', {points});
        m_x += size + m_h * uniform(0.05, 0.2);
    }

    void writeOperator(QChar op)
    {
        if (op == '-')
            writeMark('-');
        else if (op == '+')
            writeCross('+');
        else
            writeCross(QChar(0x00D7));
    }

    // + and ×: two strokes crossing somewhere near their middles, either drawn first.
    void writeCross(QChar c)
    {
        m_x += gap();
        const double size = m_h * uniform(0.4, 0.65);
        const double mid = m_baseline - m_h * uniform(0.35, 0.5);
        const double slant = uniform(-0.2, 0.2);
        const double turn = c == '+' ? 0.0 : M_PI / 4;
        const double a1 = turn + uniform(-0.08, 0.08);
        const double a2 = turn + M_PI / 2 + slant;
        const double l1 = size * uniform(0.8, 1.2), l2 = size * uniform(0.8, 1.2);
        const double t1 = uniform(0.3, 0.7), t2 = uniform(0.3, 0.7);
        const QPointF cross(m_x + size / 2, mid);
        const QPointF d1(std::cos(a1), std::sin(a1)), d2(std::cos(a2), -std::sin(a2));
        // The vertical of a plus goes down from its top; the second diagonal of a times sign too.
        const QList<QPointF> first = drawn(cross - d1 * (l1 * t1), cross + d1 * (l1 * (1 - t1)), 0.1);
        const QList<QPointF> second = drawn(cross + d2 * (l2 * t2), cross - d2 * (l2 * (1 - t2)), 0.1);
        if (chance(0.5))
            add(c, {first, second});
        else
            add(c, {second, first});
        m_x += size;
    }

    // - and =: one or two near-horizontal lines at mid height.
    void writeMark(QChar c)
    {
        m_x += gap();
        const double length = m_h * uniform(0.4, 0.7);
        const double mid = m_baseline - m_h * uniform(0.35, 0.5);
        auto tilted = [&](double x, double y, double l) {
            const double tilt = uniform(-0.06, 0.06);
            return drawn(QPointF(x, y), QPointF(x + l, y + l * tilt), 0.1);
        };
        if (c == '-') {
            add(c, {tilted(m_x, mid, length)});
        } else {
            const double apart = m_h * uniform(0.15, 0.4);
            const double lower = length * uniform(0.75, 1.25);
            const double offset = length * uniform(-0.15, 0.15);
            const QList<QPointF> top = tilted(m_x, mid - apart / 2, length);
            const QList<QPointF> bottom = tilted(m_x + offset, mid + apart / 2, lower);
            add(c, chance(0.9) ? QList<QList<QPointF>>{top, bottom} : QList<QList<QPointF>>{bottom, top});
        }
        m_x += length;
    }

    // A number, a bar under it, a number under the bar, in that order.
    void writeFraction()
    {
        m_x += gap();
        const double left = m_x;
        const double bar = m_baseline - m_h * 0.45;
        m_x = left + m_h * uniform(0.05, 0.2);
        writeNumber(bar - m_h * uniform(0.1, 0.25));
        const double right = m_x + m_h * uniform(0.05, 0.2);
        add('-', {tilted(left, bar, right - left)});
        m_x = left + m_h * uniform(0.05, 0.2);
        writeDigit(QChar('1' + int(m_dice() % 9)), bar + m_h * uniform(1.1, 1.3));
        ++m_out.fractions;
        m_x = std::max(right, m_x);
    }

    QList<QPointF> tilted(double x, double y, double l)
    {
        return drawn(QPointF(x, y), QPointF(x + l, y + l * uniform(-0.03, 0.03)), 0.1);
    }

    const Writers &m_writers;
    std::mt19937 m_dice;
    Expression m_out;
    int m_writer = 0;
    double m_h = 100, m_x = 0, m_baseline = 0;
};

struct SymbolTally
{
    int written = 0, split = 0, wrong = 0, asFraction = 0;
};

struct Tally
{
    ExpressionTally expressions;
    QHash<QChar, SymbolTally> symbols;
};

// How each written +, =, × and . came out: one symbol of its own strokes and label, its
// strokes spread over several symbols (split), or one symbol read as something else.
void tallySymbols(const Expression &e, const RecognitionResult &r, Tally &t)
{
    QList<Segment> read, fractions;
    collect(r.root(), CalcSymbol, read);
    collect(r.root(), CalcFraction, fractions);
    for (const WrittenSymbol &w : e.symbols) {
        if (!QStringLiteral("+=.\u00D7").contains(w.c))
            continue;
        SymbolTally &s = t.symbols[w.c];
        ++s.written;
        InkRange ink;
        for (int i : w.strokes)
            ink = ink.united(InkRange::fromStroke(e.strokes.at(i)));
        int holding = 0;
        bool right = false;
        for (const Segment &segment : read) {
            if (!segment.ink().intersects(ink))
                continue;
            ++holding;
            right = segment.ink() == ink && segment.selectedCandidate().label() == QString(w.c);
        }
        if (holding > 1)
            ++s.split;
        else if (!right)
            ++s.wrong;
        if (!right && std::any_of(fractions.begin(), fractions.end(),
                                  [&](const Segment &f) { return f.ink().intersects(ink); }))
            ++s.asFraction;
    }
}

void print(const Tally &t)
{
    t.expressions.printShares();
    for (QChar c : QStringLiteral("+=\u00D7.")) {
        const SymbolTally s = t.symbols.value(c);
        std::printf("  %-2s %4d written: read %5.1f %%, split %5.1f %%, one wrong symbol %5.1f %%, "
                    "in a fraction %5.1f %%\n",
                    qPrintable(QString(c)), s.written,
                    percent(s.written - s.split - s.wrong, s.written), percent(s.split, s.written),
                    percent(s.wrong, s.written), percent(s.asFraction, s.written));
    }
    QList<double> v = t.expressions.reading;
    std::sort(v.begin(), v.end());
    if (!v.isEmpty())
        std::printf("last stroke to reading: median %.2f ms, p95 %.2f ms, max %.2f ms\n",
                    v.at(v.size() / 2), v.at(v.size() * 95 / 100), v.last());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const unsigned seed = argc > 2 ? unsigned(std::atoi(argv[2])) : 46u;
    Writers writers;
    if (!writers.load() || !startEngine()) {
        std::fprintf(stderr, "no ink or no engine\n");
        return 1;
    }
    int failed = 0;
    {
        const std::unique_ptr<CalcRecoEventHandler> configured = calculatorHandler();
        if (!configured)
            return 1;
        CalcRecoEventHandler &handler = *configured;
        ExpressionWriter writer(writers, seed);
        Tally t;
        while (t.expressions.expressions < count) {
            const Expression e = writer.next();
            if (e.strokes.size() > strokeLimit)
                continue;
            const Reading reading = readStrokeByStroke(handler, e.strokes);
            const RecognitionResult &r = reading.result;
            QList<Segment> fractions;
            collect(r.root(), CalcFraction, fractions);
            const QString text = r.root().selectedCandidate().label();
            const int errors = editDistance(text, e.text)
                               + (text == e.text && fractions.size() != e.fractions ? 1 : 0);
            t.expressions.add(e.text, text, errors, reading);
            tallySymbols(e, r, t);
        }
        print(t);
        std::printf("some misread: %s\n",
                    qPrintable(t.expressions.misread.join(QStringLiteral(", "))));
        failed = t.expressions.failed;
    }
    stopEngine();
    return failed == count ? 1 : 0;
}
