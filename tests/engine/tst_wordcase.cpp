// A word written in capitals takes the capital form of its letters that only their size
// tells, marked letters counted as their base letters are; a word in small letters their
// small form after its first letter.
#include "engine/wordcase.h"

#include <QtTest>

class TestWordCase : public QObject
{
    Q_OBJECT

private slots:
    void inWordCase_data();
    void inWordCase();
};

void TestWordCase::inWordCase_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("cased");
    // "u" among capitals differs from "U" only in size, so it takes the capital form.
    QTest::newRow("ASCII capitals") << "HOuSE" << "HOUSE";
    // "I" is a plain stem, so it tells no case and "s" stays small.
    QTest::newRow("ASCII, a stem is no capital") << "Is" << "Is";
    QTest::newRow("ASCII capitalised") << "Cows" << "Cows";
    QTest::newRow("German umlaut among capitals") << "GRüN" << "GRÜN";
    // A small "s" among capitals becomes "S", not a sharp s.
    QTest::newRow("German ss") << "STRAsSE" << "STRASSE";
    QTest::newRow("French accents") << "ÉLÈvE" << "ÉLÈVE";
    QTest::newRow("Swedish ring counts as a capital") << "ÅRs" << "ÅRS";
    QTest::newRow("Polish stroke and acutes") << "ŁóDź" << "ŁÓDŹ";
    // The first letter follows the capitals after it.
    QTest::newRow("Turkish dotted capital") << "öĞRENCİ" << "ÖĞRENCİ";
    // "è" is plainly small, so the word keeps its mixed case.
    QTest::newRow("a small marked letter keeps the case") << "TRès" << "TRès";
    QTest::newRow("one marked capital alone") << "Ös" << "Ös";
    QTest::newRow("capitalised marked word") << "Über" << "Über";
    QTest::newRow("Turkish dotless i is a stem") << "Iı" << "Iı";
    QTest::newRow("Greek capitals unchanged") << "ΛΌΓΟΣ" << "ΛΌΓΟΣ";
    // After small letters a tall "O" is read as small.
    QTest::newRow("a tall o after small letters") << "hellO" << "hello";
    QTest::newRow("Greek iota after small letters") << "καΙ" << "και";
    QTest::newRow("a capital first stays") << "Sos" << "Sos";
    // "P" tells a capital inside a word, so the other letters keep their case.
    QTest::newRow("a telling capital inside keeps the others") << "iPOd" << "iPOd";
}

void TestWordCase::inWordCase()
{
    QFETCH(QString, read);
    QFETCH(QString, cased);
    // Each QChar becomes one letter, so a marked letter must be a single precomposed unit to stay
    // one letter.
    std::vector<std::string> letters;
    for (const QChar c : read)
        letters.push_back(QString(c).toStdString());
    QString out;
    for (const std::string &l : zk::WordCase::inWordCase(letters))
        out += QString::fromStdString(l);
    QCOMPARE(out, cased);
}

QTEST_GUILESS_MAIN(TestWordCase)
#include "tst_wordcase.moc"
