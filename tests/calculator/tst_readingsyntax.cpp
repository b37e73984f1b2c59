/*
 * Checks readsWellFormed, which tells whether a reading, a Segment tree of written symbols, can
 * still be arithmetic given what has been written so far. Two file-local builders make readings
 * without ink: node() wraps one selected candidate, and row() turns a string into a row of
 * symbols. The rows cases test flat rows, and the structures cases mix rows with fractions,
 * powers, roots and parts the parser left empty.
 */
#include "calculator/calcsegmenttypes.h"
#include "calculator/readingsyntax.h"
#include "model/recognitionresult.h"

#include <QtTest>

// Which readings of the parser can be arithmetic as written so far.
class TestReadingSyntax : public QObject
{
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void structures_data();
    void structures();
};

// Builds a segment with one candidate of the given type, children and label, then selects that
// candidate. Unlike a real reading, it carries no ink.
static Segment node(int type, const QString &label, const QList<Segment> &children = {})
{
    ResultNode candidate;
    candidate.setType(type);
    for (const Segment &child : children)
        candidate.appendChild(child);
    candidate.setLabel(label);
    Segment segment;
    segment.appendCandidate(candidate);
    segment.selectLastCandidate();
    return segment;
}

// A row of one symbol for each character; "r" stands for a root sign.
static Segment row(const QString &text)
{
    // Every string becomes a row, even a single character, so a fraction's parts are rows here.
    QList<Segment> symbols;
    for (const QChar c : text)
        symbols << node(CalcSymbol, c == 'r' ? QString(QChar(0x221A)) : QString(c));
    return node(CalcRow, QString(), symbols);
}

// A slash or an unclosed bracket may end the line, since more may follow. The line fails when a
// slash leads the row or stands next to an operator or the equals sign. It also fails when a
// bracket is still open at the equals sign, when a closing bracket has no opening one, or when
// brackets hold nothing.
void TestReadingSyntax::rows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("division") << "8/2=4" << true;
    QTest::newRow("slash written last") << "8/" << true;
    QTest::newRow("slash alone") << "/" << true;
    QTest::newRow("slash before a bracket and after one") << "(1+2)/(3)=" << true;
    QTest::newRow("slash before a root") << "8/r4" << true;
    QTest::newRow("slash before an operator") << "47/\u00D72" << false;
    QTest::newRow("slash after an operator") << "2+/4" << false;
    QTest::newRow("slash first") << "/3+4" << false;
    QTest::newRow("slash before an equals sign") << "8/=" << false;
    QTest::newRow("bracket still open") << "2\u00D7(3+4" << true;
    QTest::newRow("bracket open at the equals sign") << "8(9+44=" << false;
    QTest::newRow("bracket closing nothing") << "3+4)=" << false;
    QTest::newRow("empty brackets") << "2+()" << false;
}

void TestReadingSyntax::rows()
{
    QFETCH(QString, text);
    QTEST(readsWellFormed(row(text)), "wellFormed");
}

void TestReadingSyntax::structures_data()
{
    QTest::addColumn<Segment>("reading");
    QTest::addColumn<bool>("wellFormed");
    const Segment bar = node(CalcSymbol, QStringLiteral("-"));
    const Segment half = node(CalcFraction, QString(), {row("1"), bar, row("2")});
    QTest::newRow("fraction divided") << node(CalcRow, QString(), {half, row("/2=")}) << true;
    // A bracket left open inside a denominator does not make the equals sign after the fraction
    // fail, unlike 8(9+44= in a flat row.
    const Segment open = node(CalcFraction, QString(), {row("3"), bar, row("(")});
    QTest::newRow("bracket open at a fraction's end")
        << node(CalcRow, QString(), {open, row("=")}) << true;
    const Segment slashFirst = node(CalcFraction, QString(), {row("3"), bar, row("/4")});
    QTest::newRow("denominator starting with a slash") << slashFirst << false;
    const Segment power = node(CalcPower, QString(), {row("2"), row("/3")});
    QTest::newRow("exponent starting with a slash")
        << node(CalcRow, QString(), {power, row("+1")}) << false;
    const Segment root = node(CalcSquareRoot, QString(), {row("r"), row("9")});
    QTest::newRow("root divided") << node(CalcRow, QString(), {row("8/"), root}) << true;
    // Brackets are matched across a fraction standing between them.
    QTest::newRow("bracket closed after a fraction")
        << node(CalcRow, QString(), {row("(1+"), half, row(")=")}) << true;
    // A part the parser left out is a segment without candidates.
    const Segment waiting = node(CalcFraction, QString(), {row("1"), bar, Segment()});
    // A missing part passes only at the end of the line. The same waiting fraction fails below
    // once more ink follows it.
    QTest::newRow("numerator over its bar written last")
        << node(CalcRow, QString(), {row("2+"), waiting}) << true;
    QTest::newRow("bar over its denominator written last")
        << node(CalcFraction, QString(), {Segment(), bar, row("5")}) << true;
    QTest::newRow("fraction without denominator before more")
        << node(CalcRow, QString(), {waiting, row("9=")}) << false;
    // A lone minus over a bar fails, even though its missing denominator comes last.
    const Segment equals = node(CalcFraction, QString(), {row("-"), bar, Segment()});
    QTest::newRow("minus over a bar") << node(CalcRow, QString(), {row("3/6"), equals}) << false;
}

void TestReadingSyntax::structures()
{
    QFETCH(Segment, reading);
    QTEST(readsWellFormed(reading), "wellFormed");
}

QTEST_MAIN(TestReadingSyntax)
#include "tst_readingsyntax.moc"
