/*
 * Checks how formatCalcResult turns recognized calculator trees into plain text, a spreadsheet
 * formula, MathML markup or an empty string, depending on the output mode. Small builders in the
 * anonymous namespace assemble Segment trees of symbols, rows, fractions, powers, roots and
 * bracket groups. Each segment in these trees holds one selected ResultNode candidate, and
 * result() converts a finished tree into a RecognitionResult. Data slots fill QtTest tables with
 * such trees and the exact strings expected, and the matching test slots format each tree and
 * compare. Some cases first pass the tree through solveExpression so that the answer, or an
 * unknown's value, appears in the output.
 */
#include "calculator/calcresultwriters.h"
#include "calculator/calcsegmenttypes.h"
#include "calculator/solveexpression.h"
#include "model/calcoutputmode.h"
#include "model/resultbuilding.h"

#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Horizontal position for the next symbol's ink. It only grows, across every tree and every test
// in the run, so ink positions depend on the order in which symbols are created, not on their
// place in a tree.
double nextX = 0;

// Builds a segment whose single candidate has the given type and parts, and selects it as
// candidate 0. Only a symbol gets a label and ink of its own: a short stroke from (nextX, 0) to
// (nextX + 5, 10), after which nextX moves on by 12, so the first three symbols start at x 0, 12
// and 24. Every other type carries only the ink of its parts, so a parent's ink covers all of its
// children's ink.
Segment node(int type, const QString &label, const QList<Segment> &parts)
{
    ResultNode candidate;
    candidate.setType(type);
    Segment segment;
    if (type == CalcSymbol) {
        candidate.setLabel(label);
        QPainterPath path(QPointF(nextX, 0));
        path.lineTo(nextX + 5, 10);
        nextX += 12;
        segment.addInk(InkRange::fromStroke(makePathStroke(path)));
    }
    // Children keep the order given here, and the expected strings below follow that order.
    for (const Segment &part : parts) {
        candidate.appendChild(part);
        segment.addInk(part.ink());
    }
    segment.appendCandidate(candidate);
    segment.setSelectedCandidate(0);
    return segment;
}

Segment sym(const QString &label)
{
    return node(CalcSymbol, label, {});
}

// A row of items; plain characters of a string each become a symbol.
Segment row(const QList<Segment> &parts)
{
    return node(CalcRow, QString(), parts);
}

// Makes one symbol per character, in order. A single character yields that bare symbol with no row
// around it, so row("3") is a symbol while row("12") is a row of two symbols.
Segment row(const QString &symbols)
{
    QList<Segment> parts;
    for (const QChar c : symbols)
        parts << sym(c);
    return parts.size() == 1 ? parts.first() : row(parts);
}

// The children are the numerator, a "-" symbol standing for the bar, then the denominator. The
// arguments are built before this call, so the bar's ink lies to the right of both parts.
Segment frac(const Segment &numerator, const Segment &denominator)
{
    return node(CalcFraction, QString(), {numerator, sym("-"), denominator});
}

// Base, then exponent, with no sign between them.
Segment power(const Segment &base, const Segment &exponent)
{
    return node(CalcPower, QString(), {base, exponent});
}

// The root sign comes first as a symbol of its own, followed by the radicand.
Segment root(const Segment &radicand)
{
    return node(CalcSquareRoot, QString(), {sym(QString(QChar(0x221A))), radicand});
}

// The brackets are real symbols with ink, so the writers receive them as written brackets rather
// than as an implied grouping.
Segment group(const Segment &content)
{
    return node(CalcGroup, QString(), {sym("("), content, sym(")")});
}

// Items paired as the recognizer pairs neighbours: each pair a row of two, nested from the
// left, or from the right.
Segment pairs(const QList<Segment> &items, bool fromLeft = true)
{
    // Expects at least one item. Tracing 1+2: from the left it yields row(row(1, +), 2), and from
    // the right row(1, row(+, 2)). A single item is returned bare.
    if (items.size() == 1)
        return items.first();
    if (fromLeft)
        return row({pairs(items.mid(0, items.size() - 1), true), items.last()});
    return row({items.first(), pairs(items.mid(1), false)});
}

// Creates one symbol per character before nesting, so their ink runs left to right in string
// order.
Segment pairs(const QString &symbols, bool fromLeft = true)
{
    QList<Segment> items;
    for (const QChar c : symbols)
        items << sym(c);
    return pairs(items, fromLeft);
}

RecognitionResult result(const Segment &tree)
{
    return resultFromSegment(tree);
}

// Signs as single characters; the expected strings use the same constants the symbols are labelled
// with.
const QString Times(QChar(0x00D7));
const QString Pi(QChar(0x03C0));
const QString Divided(QChar(0x00F7));
const QString Root(QChar(0x221A));

} // namespace

// Calculator results written as plain text, a spreadsheet formula and MathML.
class TestCalcWriters : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs each test slot once for every row its _data slot added, and fetches that row's
    // columns by name.
    void textForms_data();
    void textForms();
    void mathML_data();
    void mathML();
    void mathMLReadsBack_data();
    void mathMLReadsBack();
    void otherModesWriteNothing_data();
    void otherModesWriteNothing();
    void solvedLine_data();
    void solvedLine();
};

// Plain text keeps the written signs. The formula uses *, PI(), SQRT() and /, and ends before the
// first equals sign, even one nested inside rows.
void TestCalcWriters::textForms_data()
{
    QTest::addColumn<RecognitionResult>("tree");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("spreadsheet");

    // A numerator of several symbols is bracketed so that the whole numerator is divided. A
    // numerator already inside a group keeps its own brackets and gets no second pair.
    QTest::newRow("row in a numerator")
        << result(frac(row("1+2"), sym("3"))) << "(1+2)/3" << "(1+2)/3";
    QTest::newRow("fraction in a numerator")
        << result(frac(frac(sym("1"), sym("2")), sym("3"))) << "(1/2)/3" << "(1/2)/3";
    QTest::newRow("bracketed numerator keeps its own brackets")
        << result(frac(group(row("1+2")), sym("3"))) << "(1+2)/3" << "(1+2)/3";
    // A fraction inside a row is not bracketed, because 1/2+1 already computes as written.
    QTest::newRow("fraction in a row")
        << result(row({frac(sym("1"), sym("2")), sym("+"), sym("1")})) << "1/2+1" << "1/2+1";
    // Exponents and radicands of several symbols are bracketed: the text computes what was
    // written.
    QTest::newRow("row exponent")
        << result(power(sym("2"), row("1+1"))) << "2^(1+1)" << "2^(1+1)";
    QTest::newRow("fraction exponent")
        << result(power(sym("4"), frac(sym("1"), sym("2")))) << "4^(1/2)" << "4^(1/2)";
    QTest::newRow("power exponent")
        << result(power(sym("2"), power(sym("3"), sym("2")))) << "2^(3^2)" << "2^(3^2)";
    QTest::newRow("single exponent")
        << result(power(sym("2"), sym("8"))) << "2^8" << "2^8";
    // Plain text keeps the root sign and brackets the radicand only when it has several symbols.
    // The formula always wraps the radicand in SQRT().
    QTest::newRow("row radicand")
        << result(root(row("1+3"))) << QString(QChar(0x221A)) + "(1+3)" << "SQRT(1+3)";
    QTest::newRow("single radicand")
        << result(root(sym("9"))) << QString(QChar(0x221A)) + "9" << "SQRT(9)";
    // The answer after = is dropped from the formula but kept in plain text.
    QTest::newRow("times and pi, formula stops at its equals sign")
        << result(row({sym("2"), sym(Times), sym(Pi), sym("="), sym("6")}))
        << "2" + Times + Pi + "=6" << "2*PI()";
    QTest::newRow("equals sign inside a nested row")
        << result(row({row({row("1+2"), sym("=")}), sym("3")})) << "1+2=3" << "1+2";

    // Unsolved trees, their rows nested in pairs as the recognizer builds them.
    QTest::newRow("written numerator paired from the left")
        << result(frac(pairs("1+2"), sym("3"))) << "(1+2)/3" << "(1+2)/3";
    // A numerator nested from either side gives the same text as a flat row.
    QTest::newRow("written numerator paired from the right")
        << result(frac(pairs("1+2", false), sym("3"))) << "(1+2)/3" << "(1+2)/3";
    QTest::newRow("numerator written in brackets")
        << result(frac(pairs("(1+2)"), sym("3"))) << "(1+2)/3" << "(1+2)/3";
    // Here the brackets close around single terms and do not enclose the whole numerator, so a
    // further pair is added around it.
    QTest::newRow("numerator of two bracketed terms")
        << result(frac(pairs("(1)+(2)", false), sym("3"))) << "((1)+(2))/3" << "((1)+(2))/3";
    QTest::newRow("written denominator")
        << result(frac(sym("1"), pairs("2-1"))) << "1/(2-1)" << "1/(2-1)";
    QTest::newRow("written exponent") << result(power(sym("2"), pairs("1+1"))) << "2^(1+1)"
                                      << "2^(1+1)";
    QTest::newRow("exponent written in brackets")
        << result(power(sym("2"), pairs("(1+1)"))) << "2^(1+1)" << "2^(1+1)";
    // A leading minus is bracketed but a decimal number is not: compare 2^(-3) with 2^0.5.
    QTest::newRow("negative exponent") << result(power(sym("2"), pairs("-3"))) << "2^(-3)"
                                       << "2^(-3)";
    QTest::newRow("decimal exponent") << result(power(sym("2"), pairs("0.5"))) << "2^0.5"
                                      << "2^0.5";
    // Digits written one by one form a number and need no brackets as a numerator, whether paired
    // or in a flat row.
    QTest::newRow("number over a number")
        << result(frac(pairs("12"), sym("4"))) << "12/4" << "12/4";
    QTest::newRow("solved number over a number")
        << result(frac(row("12"), sym("4"))) << "12/4" << "12/4";
    QTest::newRow("root of a written number")
        << result(root(pairs("16"))) << Root + "16" << "SQRT(16)";
    QTest::newRow("root of a written sum") << result(root(pairs("1+3"))) << Root + "(1+3)"
                                           << "SQRT(1+3)";
    QTest::newRow("root of a sum written in brackets")
        << result(root(pairs("(1+3)"))) << Root + "(1+3)" << "SQRT(1+3)";
    // A fraction under a root is bracketed once, whether or not the writer drew brackets around
    // it.
    QTest::newRow("root of a fraction")
        << result(root(frac(sym("9"), sym("4")))) << Root + "(9/4)" << "SQRT(9/4)";
    QTest::newRow("root of a bracketed fraction")
        << result(root(group(frac(sym("9"), sym("4"))))) << Root + "(9/4)" << "SQRT(9/4)";
    // A power or a root alone on either side of a bar needs no brackets.
    QTest::newRow("power and root over a bar")
        << result(frac(power(sym("2"), sym("3")), root(sym("4")))) << "2^3/" + Root + "4"
        << "2^3/SQRT(4)";
    QTest::newRow("fraction in a written numerator")
        << result(frac(pairs({frac(sym("1"), sym("2")), sym("+"), sym("1")}), sym("3")))
        << "(1/2+1)/3" << "(1/2+1)/3";
    // A fraction right after a written division sign is bracketed, so 6 is divided by the whole
    // half.
    QTest::newRow("fraction after a division sign")
        << result(pairs({sym("6"), sym("/"), frac(sym("1"), sym("2"))})) << "6/(1/2)"
        << "6/(1/2)";
    // Plain text keeps the division sign, and the formula writes it as /.
    QTest::newRow("division sign") << result(pairs("6" + Divided + "2=3")) << "6" + Divided + "2=3"
                                   << "6/2";
}

// Each tree is formatted twice, once per mode, and compared with its two expected columns.
void TestCalcWriters::textForms()
{
    QFETCH(RecognitionResult, tree);
    QTEST(formatCalcResult(tree, int(CalcOutputMode::Text)), "plain");
    QTEST(formatCalcResult(tree, int(CalcOutputMode::Spreadsheet)), "spreadsheet");
}

// Expected Html output has one element per line, with three spaces of indent at the top level and
// one more per nesting level. Each part of a fraction or power is wrapped in mrow, while a lone
// radicand goes straight into msqrt.
void TestCalcWriters::mathML_data()
{
    QTest::addColumn<RecognitionResult>("tree");
    QTest::addColumn<QString>("markup");

    QTest::newRow("fraction")
        << result(frac(row("1+2"), sym("3")))
        << "   <mfrac>\n"
           "    <mrow>\n"
           "     <mn>1</mn>\n"
           "     <mo>+</mo>\n"
           "     <mn>2</mn>\n"
           "    </mrow>\n"
           "    <mrow>\n"
           "     <mn>3</mn>\n"
           "    </mrow>\n"
           "   </mfrac>\n";
    QTest::newRow("power and root")
        << result(row({power(sym("2"), sym("3")), sym("+"), root(sym("9"))}))
        << "   <msup>\n"
           "    <mrow>\n"
           "     <mn>2</mn>\n"
           "    </mrow>\n"
           "    <mrow>\n"
           "     <mn>3</mn>\n"
           "    </mrow>\n"
           "   </msup>\n"
           "   <mo>+</mo>\n"
           "   <msqrt>\n"
           "    <mn>9</mn>\n"
           "   </msqrt>\n";
    // Times is written as a character reference followed by an XML comment. Pi becomes an
    // identifier (mi) rather than an operator, and the division sign is written as a literal
    // character.
    QTest::newRow("signs")
        << result(row({sym("2"), sym(Times), sym(Pi), sym("/"), sym(Divided), sym("=")}))
        << "   <mn>2</mn>\n"
           "   <mo>&#xD7;<!-- &times; --></mo>\n"
           "   <mi>&#x3C0;<!-- &pi; --></mi>\n"
           "   <mo>/</mo>\n"
           "   <mo>\u00F7</mo>\n"
           "   <mo>=</mo>\n";
    // Digits written as separate symbols, however they are paired, merge into one mn element,
    // along with a point or comma inside the number.
    QTest::newRow("numbers written digit by digit, paired from the left")
        << result(pairs("12+3.5")) << "   <mn>12</mn>\n"
                                      "   <mo>+</mo>\n"
                                      "   <mn>3.5</mn>\n";
    QTest::newRow("numbers written digit by digit, paired from the right")
        << result(pairs("0,25" + Times + "40", false)) << "   <mn>0,25</mn>\n"
                                                          "   <mo>&#xD7;<!-- &times; --></mo>\n"
                                                          "   <mn>40</mn>\n";
    // A bracket ends the number before it, so 2(31) gives two numbers rather than one.
    QTest::newRow("a number ends at a bracket")
        << result(pairs("2(31)")) << "   <mn>2</mn>\n"
                                     "   <mo>(</mo>\n"
                                     "   <mn>31</mn>\n"
                                     "   <mo>)</mo>\n";
    QTest::newRow("numbers over a bar")
        << result(frac(pairs("12"), pairs("1.5")))
        << "   <mfrac>\n"
           "    <mrow>\n"
           "     <mn>12</mn>\n"
           "    </mrow>\n"
           "    <mrow>\n"
           "     <mn>1.5</mn>\n"
           "    </mrow>\n"
           "   </mfrac>\n";
    QTest::newRow("brackets in an exponent")
        << result(power(sym("2"), group(pairs("1+1"))))
        << "   <msup>\n"
           "    <mrow>\n"
           "     <mn>2</mn>\n"
           "    </mrow>\n"
           "    <mrow>\n"
           "     <mo>(</mo>\n"
           "     <mn>1</mn>\n"
           "     <mo>+</mo>\n"
           "     <mn>1</mn>\n"
           "     <mo>)</mo>\n"
           "    </mrow>\n"
           "   </msup>\n";
}

void TestCalcWriters::mathML()
{
    QFETCH(RecognitionResult, tree);
    const QString markup = formatCalcResult(tree, int(CalcOutputMode::Html));
    QTEST(markup, "markup");
    // The markup is a fragment with several top-level elements, so it is wrapped in math and mrow
    // before parsing. Reading through to the end must then leave no XML error.
    QXmlStreamReader reader(QStringLiteral("<math><mrow>\n%1</mrow></math>").arg(markup));
    while (!reader.atEnd())
        reader.readNext();
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
}

void TestCalcWriters::mathMLReadsBack_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("elements");
    // The expected elements are listed in document order and end with the computed answer as the
    // last mn.
    QTest::newRow("whole numbers")
        << "12+7=" << QStringList{"mn 12", "mo +", "mn 7", "mo =", "mn 19"};
    QTest::newRow("decimal number times")
        << "3.5" + Times + "2=" << QStringList{"mn 3.5", "mo \u00D7", "mn 2", "mo =", "mn 7"};
    QTest::newRow("brackets and division")
        << "(10-4)/3=" << QStringList{"mo (", "mn 10", "mo -", "mn 4", "mo )", "mo /", "mn 3",
                                      "mo =", "mn 2"};
}

// A solved line sent as a MathML document, read back by an XML parser: each number one <mn>
// element, each sign an <mo>.
void TestCalcWriters::mathMLReadsBack()
{
    QFETCH(QString, written);
    // The first tree receives the solution. The second argument is a separately built copy of the
    // same line, whose symbols get fresh ink further right.
    RecognitionResult solved = result(pairs(written));
    solveExpression(solved, result(pairs(written)), 3, QStringLiteral("."));
    // The markup is placed inside a full MathML document with an XML declaration and namespace, so
    // a plain XML parser reads it as a whole document.
    const QString document =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">\n"
                       " <semantics>\n  <mrow>\n%1  </mrow>\n </semantics>\n</math>")
            .arg(formatCalcResult(solved, int(CalcOutputMode::Html)));
    QXmlStreamReader reader(document);
    QStringList elements;
    while (!reader.atEnd()) {
        reader.readNext();
        const QString name = reader.name().toString();
        // Each mn or mo element is recorded as its name and text. readElementText reads up to the
        // matching end element and resolves character references, so the times sign is compared as
        // the sign itself.
        if (reader.isStartElement() && (name == QLatin1String("mn") || name == QLatin1String("mo")))
            elements << name + " " + reader.readElementText();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QTEST(elements, "elements");
}

void TestCalcWriters::otherModesWriteNothing_data()
{
    QTest::addColumn<int>("mode");
    // For each of these mode values, formatCalcResult returns an empty string for a simple row.
    for (int mode : {1, 3, 5, 6, 7, 9, 16})
        QTest::addRow("mode %d", mode) << mode;
}

void TestCalcWriters::otherModesWriteNothing()
{
    QFETCH(int, mode);
    QCOMPARE(formatCalcResult(result(row("1+2")), mode), QString());
}

// Text mode writes the whole line with its answer. ResultOnly writes only the answer, or the
// unknown's value for 2+?=5. Spreadsheet stops at the equals sign. An unsolved line in ResultOnly
// gives an empty string.
void TestCalcWriters::solvedLine_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("solve");
    QTest::addColumn<QString>("sent");
    QTest::newRow("plain") << "12+3=" << int(CalcOutputMode::Text) << true << "12+3=15";
    QTest::newRow("answer only") << "12+3=" << int(CalcOutputMode::ResultOnly) << true << "15";
    QTest::newRow("formula") << "12+3=" << int(CalcOutputMode::Spreadsheet) << true << "12+3";
    QTest::newRow("unknown, answer only")
        << "2+?=5" << int(CalcOutputMode::ResultOnly) << true << "3";
    QTest::newRow("no answer, answer only")
        << "12+3=" << int(CalcOutputMode::ResultOnly) << false << "";
}

void TestCalcWriters::solvedLine()
{
    QFETCH(QString, written);
    QFETCH(int, mode);
    QFETCH(bool, solve);
    // Builds a flat row of one symbol per character; solving fills in what follows the equals
    // sign.
    RecognitionResult solved = result(row(written));
    if (solve)
        solveExpression(solved, result(row(written)), 3, QStringLiteral("."));
    QTEST(formatCalcResult(solved, mode), "sent");
}

// QTEST_MAIN supplies a main that runs the slots. The moc include that follows compiles the
// meta-object code needed by a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(TestCalcWriters)
#include "tst_calcwriters.moc"
