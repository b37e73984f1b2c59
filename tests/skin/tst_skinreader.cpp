/*
 * Tests the skin reader by building XML skin documents in memory, reading them, and checking the
 * layouts, widgets, paths and error text the reader gives back. The skin, grid and widget helpers
 * assemble the document text, with attributes passed in as raw text. Reading runs readSkinDocument
 * on a QBuffer when it is constructed and stores the result in ok. Its install method gives a
 * parentless top layout to a new host widget, and the Reading deletes these hosts when it ends.
 * Each test builds one Reading, checks ok, then asks the reader for objects by name; a layout is
 * installed first when its cells or widget ownership matter.
 */
#include "skin/skinreader.h"

#include "skin/layeredlayout.h"
#include "skin/svguibutton.h"
#include "skin/svguiwidget.h"

#include <QApplication>
#include <QBuffer>
#include <QGridLayout>
#include <QPointer>
#include <QStackedLayout>
#include <QTest>

namespace {

// The expected message for a wrong root element or version. Tests compare it to the whole error
// string, so any change to the reader's wording fails them.
const QString versionError =
    QStringLiteral("The file is not an Scrivel Skin Config version 0.1 file.");
// The expected message when one grid cell holds more than one widget or button.
const QString cellError =
    QStringLiteral("ScrivelSkin : Invalid number of widget for a grid layout cell");

// A document of the current version around body.
QByteArray skin(const QByteArray &body)
{
    // The body goes between the root's opening and closing tags; this root with version "0.1" is
    // the only form the error tests accept.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE zkInkoraScrivelSkin>\n"
           "<scrivelskin version=\"0.1\">"
           + body + "</scrivelskin>\n";
}

// Reads a document; at the end installed layouts go with their hosts, the rest with the reader.
class Reading
{
public:
    // Reading happens in the constructor, so a test can check ok and the reader as soon as the
    // Reading exists.
    explicit Reading(const QByteArray &document,
                     Qt::LayoutDirection direction = Qt::LeftToRight,
                     const QString &imageBase = QStringLiteral(":/data/images"))
    {
        // The buffer is local and ends with the constructor; the data it serves is a copy of the
        // given document.
        QBuffer buffer;
        buffer.setData(document);
        // readSkinDocument is given a device that is already open for reading.
        buffer.open(QIODevice::ReadOnly);
        ok = reader.readSkinDocument(&buffer, imageBase, direction);
    }
    // The hosts are deleted in the destructor's body, before the reader member is destroyed, and
    // each host takes its installed layout and that layout's widgets with it.
    ~Reading() { qDeleteAll(m_hosts); }

    // Installs a top layout on a host widget, which then owns it and its widgets.
    QLayout *install(const QString &name)
    {
        // An unknown name gives null, which is returned without creating a host.
        QLayout *layout = reader.layout(name);
        // A layout that already has a parent, because it sits inside another layout or was
        // installed before, stays where it is. Calling install twice on one name therefore makes
        // only one host.
        if (layout && !layout->parent()) {
            // The host has no parent, so it is a top-level widget owned only through m_hosts.
            auto *host = new QWidget;
            host->setLayout(layout);
            m_hosts.append(host);
        }
        return layout;
    }

    // Public so that tests can query it by name directly.
    SkinReader reader;
    // Stays false when readSkinDocument fails.
    bool ok = false;

private:
    // Only the hosts that install created.
    QList<QWidget *> m_hosts;
};

// Every grid built here is named "g". The attributes go in as they are, so grid("spacing=\"3\"",
// "") gives <layout type="grid" name="g" spacing="3" ></layout>.
QByteArray grid(const QByteArray &attributes, const QByteArray &rows)
{
    return "<layout type=\"grid\" name=\"g\" " + attributes + ">" + rows + "</layout>";
}

// Every widget shares file "fixture" and element "flag", and extra goes in just before "/>". For
// example, widget("a") gives <widget name="a" file="fixture" element="flag" />.
QByteArray widget(const QByteArray &name, const QByteArray &extra = QByteArray())
{
    return "<widget name=\"" + name + "\" file=\"fixture\" element=\"flag\" " + extra + "/>";
}

// Where one item sits in a QGridLayout, and how many rows and columns it covers.
struct CellPosition
{
    int row, column, rowSpan, columnSpan;
};

CellPosition positionOf(QGridLayout *layout, QWidget *widget)
{
    // These defaults remain when the widget is not an item of the layout, so a check on its row or
    // column then fails.
    CellPosition p{-1, -1, 0, 0};
    const int index = layout->indexOf(widget);
    if (index >= 0)
        layout->getItemPosition(index, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
    return p;
}

} // namespace

// QTest runs each private slot. A slot ending in _data supplies the rows for the slot with the
// same name minus that suffix.
class TestSkinReader : public QObject
{
    Q_OBJECT
private slots:
    void errors_data();
    void errors();
    void errorDetailNamesThePlace();
    void missingInputsReadNothing();
    void outOfRangeNumbersAreRefused_data();
    void outOfRangeNumbersAreRefused();
    void margins_data();
    void margins();
    void gridPlacement_data();
    void gridPlacement();
    void cellsAndSkippedElements();
    void lastNameWins();
    void paths();
    void layeredAndStackedLayouts();
    void uninstalledLayoutsGoWithTheReader_data();
    void uninstalledLayoutsGoWithTheReader();
    void rightToLeftPrefix_data();
    void rightToLeftPrefix();
    void maskSources();
    void widgetOptions_data();
    void widgetOptions();
};

// Documents that the reader must refuse, each paired with the error text it should report.
void TestSkinReader::errors_data()
{
    QTest::addColumn<QByteArray>("document");
    // Empty: any clear error of the XML reader.
    QTest::addColumn<QString>("message");
    // The version must be exactly "0.1", so both "0.10" and "1.0" are refused.
    QTest::newRow("version 0.10") << QByteArray("<scrivelskin version=\"0.10\"/>") << versionError;
    QTest::newRow("version 1.0") << QByteArray("<scrivelskin version=\"1.0\"/>") << versionError;
    QTest::newRow("no version") << QByteArray("<scrivelskin/>") << versionError;
    // The right version under a root of another name still gives the version error.
    QTest::newRow("other root") << QByteArray("<skin version=\"0.1\"/>") << versionError;
    // One widget and one button in the same cell count as two occupants.
    QTest::newRow("widget and button in a cell")
        << skin(grid("", "<row><col>" + widget("a")
                             + "<button name=\"b\" file=\"fixture\" element=\"send\"/>"
                               "</col></row>"))
        << cellError;
    // The cell rule also holds for a grid nested inside a layered layout.
    QTest::newRow("two widgets in a nested cell")
        << skin("<layout type=\"layered\">"
                + grid("", "<row><col/><col>" + widget("a") + widget("b") + "</col></row>")
                + "</layout>")
        << cellError;
    // Cutting the document to its first 120 bytes stops it partway through, so it is no longer
    // well-formed XML.
    QTest::newRow("truncated") << skin(grid("", "<row><col>" + widget("a") + "</col></row>"))
                                      .left(120)
                               << QString();
    QTest::newRow("not XML") << QByteArray("layout: mainLayout { grid }") << QString();
    // The explicit length of 11 keeps the embedded zero bytes, because a QByteArray built from a
    // plain char pointer would stop at the first of them.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("unclosed element") << skin("<layout type=\"grid\"><row>") << QString();
}

// Every row must fail. A row with an empty message only asks for some error text; other rows need
// the exact text.
void TestSkinReader::errors()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, message);
    Reading reading(document);
    QVERIFY(!reading.ok);
    if (message.isEmpty())
        QVERIFY(!reading.reader.errorString().isEmpty());
    else
        QCOMPARE(reading.reader.errorString(), message);
}

// The document's root sits on its second line, so the expected detail has the form "<name> (2,
// <column>): <message>". The column is read back from the reader rather than fixed.
void TestSkinReader::errorDetailNamesThePlace()
{
    Reading reading("<?xml version=\"1.0\"?>\n<scrivelskin version=\"2\"/>");
    QVERIFY(!reading.ok);
    QCOMPARE(reading.reader.errorDetail(QStringLiteral(":/data/skin/skin.xml")),
             QStringLiteral(":/data/skin/skin.xml (2, %1): %2")
                 .arg(reading.reader.columnNumber())
                 .arg(versionError));
    // The cell error names no deleted widget.
    Reading cell(skin(grid("", "<row><col>" + widget("a") + widget("b") + "</col></row>")));
    // Two widgets in one cell fail the read, and neither of them can be found by name afterwards.
    QVERIFY(!cell.ok);
    QVERIFY(!cell.reader.widget(QStringLiteral("a")));
    QVERIFY(!cell.reader.widget(QStringLiteral("b")));
}

// An empty image base fails the read of an otherwise valid document and leaves no layout or widget
// names behind; a null device fails as well.
void TestSkinReader::missingInputsReadNothing()
{
    Reading reading(skin(grid("", "<row><col>" + widget("a") + "</col></row>")),
                    Qt::LeftToRight, QString());
    QVERIFY(!reading.ok);
    QVERIFY(!reading.reader.layout(QStringLiteral("g")));
    QVERIFY(reading.reader.widgetNames().isEmpty());
    // A fresh reader that has never read a document.
    SkinReader noDevice;
    QVERIFY(!noDevice.readSkinDocument(nullptr, QStringLiteral(":/data/images"),
                                       Qt::LeftToRight));
}

// Each row puts one bad number into one place: grid attributes, cell attributes, widget
// attributes, or an element after the top layout. The value column is the text the error must
// quote.
void TestSkinReader::outOfRangeNumbersAreRefused_data()
{
    QTest::addColumn<QByteArray>("gridAttributes");
    QTest::addColumn<QByteArray>("cellAttributes");
    QTest::addColumn<QByteArray>("widgetAttributes");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("value");
    // Empty, so that the unused places add nothing to the document.
    const QByteArray none;
    QTest::newRow("path width") << none << none << none
                                << QByteArray("<path name=\"p\" width=\"1e30\" height=\"8\"/>")
                                << "1e30";
    QTest::newRow("negative path height")
        << none << none << none << QByteArray("<path name=\"p\" width=\"8\" height=\"-5\"/>")
        << "-5";
    // 1e400 is beyond the range of double, not just beyond the reader's limit.
    QTest::newRow("beyond double") << none << none << none
                                   << QByteArray("<path name=\"p\" width=\"1e400\"/>") << "1e400";
    QTest::newRow("path point")
        << none << none << none
        << QByteArray("<path name=\"p\"><moveto x=\"0\" y=\"-1e30\"/></path>") << "-1e30";
    // "nan" parses as a floating-point value but is still refused.
    QTest::newRow("path point not a number")
        << none << none << none
        << QByteArray("<path name=\"p\"><cubicto x1=\"1\" y1=\"1\" x2=\"1\" y2=\"1\" "
                      "x3=\"nan\" y3=\"1\"/></path>")
        << "nan";
    // 99999999999 is larger than the int maximum of 2147483647.
    QTest::newRow("spacing") << QByteArray("spacing=\"99999999999\"") << none << none << none
                             << "99999999999";
    QTest::newRow("hspacing") << QByteArray("hspacing=\"1e30\"") << none << none << none << "1e30";
    // One below the int minimum of -2147483648.
    QTest::newRow("vspacing") << QByteArray("vspacing=\"-2147483649\"") << none << none << none
                              << "-2147483649";
    QTest::newRow("margins") << QByteArray("contentsMargings=\"0,0,0,99999999999\"") << none
                             << none << none << "99999999999";
    // Even the int maximum itself is refused as a column span.
    QTest::newRow("column span") << none << QByteArray("span=\"2147483647\"") << none << none
                                 << "2147483647";
    QTest::newRow("column stretch") << none << QByteArray("stretch=\"1e30\"") << none << none
                                    << "1e30";
    QTest::newRow("minimum size") << none << none << QByteArray("minSize=\"10,999999999999\"")
                                  << none << "999999999999";
    // A coefficient of 2 is refused even though it is a plain number; 0.5 and 0.75 are accepted in
    // widgetOptions.
    QTest::newRow("mask coefficient") << none << none << QByteArray("maskCoef=\"2\"") << none
                                      << "2";
}

// A number out of range fails the read with an error naming it, and the read frees what it
// built so far.
void TestSkinReader::outOfRangeNumbersAreRefused()
{
    QFETCH(QByteArray, gridAttributes);
    QFETCH(QByteArray, cellAttributes);
    QFETCH(QByteArray, widgetAttributes);
    QFETCH(QByteArray, after);
    QFETCH(QString, value);
    // The widget carrying the row's attributes fills the first cell and a button fills the second,
    // so a failed read has both of them to free.
    const QByteArray rows = "<row><col " + cellAttributes + ">" + widget("a", widgetAttributes)
                            + "</col><col><button name=\"b\" file=\"fixture\" "
                              "element=\"send\"/></col></row>";
    // The grid sits inside a named layered layout, and after follows it as a sibling, so the error
    // can arise at several depths.
    Reading reading(skin("<layout type=\"layered\" name=\"top\">" + grid(gridAttributes, rows)
                         + "</layout>" + after));
    QVERIFY(!reading.ok);
    QVERIFY2(reading.reader.errorString().contains("\"" + value + "\""),
             qPrintable(reading.reader.errorString()));
    QVERIFY(reading.reader.errorString().contains(QStringLiteral("out of range")));
    // Nothing from the partial read can be reached by name: not the outer layout, the grid, or
    // either widget.
    for (const char *name : {"top", "g"})
        QVERIFY2(!reading.reader.layout(QLatin1String(name)), name);
    for (const char *name : {"a", "b"})
        QVERIFY2(!reading.reader.widget(QLatin1String(name)), name);
}

void TestSkinReader::margins_data()
{
    QTest::addColumn<QByteArray>("margins");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QMargins>("expected");
    // The default margins of a new QGridLayout. Rows expect these when the attribute is refused.
    const QMargins untouched = QGridLayout().contentsMargins();
    QTest::newRow("four") << QByteArray("12,31,45,12") << Qt::LeftToRight
                          << QMargins(12, 31, 45, 12);
    // Right to left swaps the left and right values: 12,31,45,12 becomes left 45, top 31, right
    // 12, bottom 12.
    QTest::newRow("four, right to left") << QByteArray("12,31,45,12") << Qt::RightToLeft
                                         << QMargins(45, 31, 12, 12);
    // Any run of non-digits separates the values, so "1; 2 x 3/4" gives 1, 2, 3, 4.
    QTest::newRow("any separators") << QByteArray("1; 2 x 3/4") << Qt::LeftToRight
                                    << QMargins(1, 2, 3, 4);
    QTest::newRow("three") << QByteArray("12,31,45") << Qt::LeftToRight << untouched;
    QTest::newRow("five") << QByteArray("1,2,3,4,5") << Qt::LeftToRight << untouched;
    // The minus sign separates: five parts.
    QTest::newRow("negative") << QByteArray("-5,1,2,3") << Qt::LeftToRight << untouched;
    // A trailing separator is refused in the same way as a count other than four.
    QTest::newRow("trailing separator") << QByteArray("1,2,3,4,") << Qt::LeftToRight
                                        << untouched;
}

void TestSkinReader::margins()
{
    QFETCH(QByteArray, margins);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QMargins, expected);
    Reading reading(skin(grid("contentsMargings=\"" + margins + "\" spacing=\"3\"",
                              "<row><col/></row>")),
                    direction);
    QVERIFY(reading.ok);
    QLayout *layout = reading.reader.layout(QStringLiteral("g"));
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), expected);
    // Spacing is still applied when the margins are refused, so a bad margins attribute does not
    // fail the whole read.
    QCOMPARE(layout->spacing(), 3);
}

void TestSkinReader::gridPlacement_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("spanningColumn");
    QTest::addColumn<int>("stretchedColumn");
    // Four columns: "a" in column 0, "b" spanning columns 1 and 2 of the second row (which
    // covers two rows), a stretch of 5 on column 2.
    QTest::newRow("left to right") << Qt::LeftToRight << 0 << 1 << 2;
    // Right to left mirrors columns over the four columns: a cell at column c covering s columns
    // moves to 4 - c - s. So "a" goes from 0 to 3, "b" from 1 (span 2) to 1, and column 2 goes to
    // 1.
    QTest::newRow("right to left") << Qt::RightToLeft << 3 << 1 << 1;
}

void TestSkinReader::gridPlacement()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, firstColumn);
    QFETCH(int, spanningColumn);
    QFETCH(int, stretchedColumn);
    // A span of 0 covers one row, and so does a negative one.
    const QByteArray rows = "<row stretch=\"2\"><col>" + widget("a")
                            + "</col><col/><col stretch=\"1\"/><col/></row>"
                              "<row span=\"2\"><col/><col span=\"2\">"
                            + widget("b") + "</col></row>"
                              "<row span=\"0\"><col/><col/><col stretch=\"5\"/></row>"
                              "<row span=\"-3\"><col span=\"-1\"/></row>"
                              "<row><col>" + widget("c") + "</col></row>";
    // Horizontal and vertical spacing are given separately and are checked separately below.
    Reading reading(skin(grid("hspacing=\"4\" vspacing=\"6\"", rows)), direction);
    QVERIFY(reading.ok);
    // Installing the layout gives its widgets a parent before their positions are read.
    auto *layout = qobject_cast<QGridLayout *>(reading.install(QStringLiteral("g")));
    QVERIFY(layout);
    QCOMPARE(layout->horizontalSpacing(), 4);
    QCOMPARE(layout->verticalSpacing(), 6);
    const CellPosition a = positionOf(layout, reading.reader.widget(QStringLiteral("a")));
    QCOMPARE(a.row, 0);
    QCOMPARE(a.column, firstColumn);
    const CellPosition b = positionOf(layout, reading.reader.widget(QStringLiteral("b")));
    QCOMPARE(b.row, 1);
    QCOMPARE(b.rowSpan, 2);
    QCOMPARE(b.column, spanningColumn);
    QCOMPARE(b.columnSpan, 2);
    // "c" starts after rows 0, 1-2, 3 and 4.
    QCOMPARE(positionOf(layout, reading.reader.widget(QStringLiteral("c"))).row, 5);
    // The later stretch of column 2 replaces the earlier; rows are not mirrored.
    QCOMPARE(layout->columnStretch(stretchedColumn), 5);
    // Row stretch is set from the stretch attribute on the row element.
    QCOMPARE(layout->rowStretch(0), 2);
}

// Expects the reader to skip any element it does not know, any widget without a name or a file,
// and any layout whose type is missing or unknown, together with everything inside them.
void TestSkinReader::cellsAndSkippedElements()
{
    const QByteArray rows =
        "<row><col/><col><note>x<widget name=\"hidden\" file=\"fixture\"/></note></col>"
        "<col><widget name=\"nofile\" element=\"flag\"/></col>"
        "<col><widget file=\"fixture\" element=\"flag\"/></col>"
        "<col><button file=\"fixture\" element=\"send\"/></col>"
        "<col>" + widget("kept") + "</col>"
        "<cell>" + widget("outside") + "</cell></row>"
        "<column><col>" + widget("inRow") + "</col></column>";
    Reading reading(skin("<style>" + widget("styled") + "</style>"
                         "<layout type=\"table\" name=\"t\">" + grid("", "") + "</layout>"
                         "<layout name=\"untyped\"/>" + grid("", rows)));
    QVERIFY2(reading.ok, qPrintable(reading.reader.errorString()));
    // "hidden" sits inside an unknown element, "nofile" has no file, "outside" is in a cell rather
    // than a col, "inRow" is in a column rather than a row, and "styled" is inside a style
    // element.
    QCOMPARE(reading.reader.widgetNames(), QStringList{QStringLiteral("kept")});
    QCOMPARE(reading.reader.layoutNames(), QStringList{QStringLiteral("g")});
    // The nameless button is placed in a cell even though it cannot be found by name.
    auto *layout = qobject_cast<QGridLayout *>(reading.install(QStringLiteral("g")));
    // Only the kept widget and the nameless button sit in cells.
    QCOMPARE(layout->count(), 2);
    QCOMPARE(positionOf(layout, reading.reader.widget(QStringLiteral("kept"))).column, 5);
    // The fifth col, column 4, holds the nameless button; the test expects it to carry no file.
    auto *button = qobject_cast<SvgUIButton *>(layout->itemAtPosition(0, 4)->widget());
    QVERIFY(button);
    QVERIFY(button->file().isEmpty());
}

// When a name is read again, the later object replaces the earlier one for lookups by name.
void TestSkinReader::lastNameWins()
{
    const QByteArray rows = "<row><col>" + widget("twice") + "</col><col>"
                            + widget("twice", "clip=\"sheet_third\"") + "</col></row>";
    Reading reading(skin("<layout type=\"grid\" name=\"cells\">" + rows + "</layout>"
                         + grid("spacing=\"3\"", "") + grid("spacing=\"7\"", "")));
    QVERIFY(reading.ok);
    // Of the two grids named "g", the one with spacing 7 is found.
    QCOMPARE(reading.reader.layout(QStringLiteral("g"))->spacing(), 7);
    SvgUIWidget *last = reading.reader.svgWidget(QStringLiteral("twice"));
    QCOMPARE(last->clip(), QStringLiteral("sheet_third"));
    // The first reading of the name still sits in its cell.
    auto *cells = qobject_cast<QGridLayout *>(reading.install(QStringLiteral("cells")));
    QCOMPARE(cells->count(), 2);
    auto *first = qobject_cast<SvgUIWidget *>(cells->itemAtPosition(0, 0)->widget());
    // The first widget named "twice" stays in the layout at cell (0, 0) but is a different object
    // from the one the name now gives.
    QVERIFY(first && first != last);
    QVERIFY(first->clip().isEmpty());
}

// Top-level paths and paths nested in a layout are both collected, in document order.
void TestSkinReader::paths()
{
    Reading reading(skin("<path name=\"corner\" width=\"29.7\" height=\"8\" anchor=\"topRight\">"
                         "<moveto x=\"0\" y=\"0\"/><lineto x=\"29.5\" y=\"0\"/>"
                         "<curve x=\"3\"/>"
                         "<cubicto x1=\"29\" y1=\"4\" x2=\"20\" y2=\"8\" x3=\"0\" y3=\"8\"/>"
                         "</path>"
                         "<layout type=\"layered\" name=\"l\"><path name=\"inner\" width=\"x\"/>"
                         "</layout>"));
    QVERIFY(reading.ok);
    const QList<SkinPath> &paths = reading.reader.paths();
    QCOMPARE(paths.size(), 2);
    const SkinPath &corner = paths.at(0);
    QCOMPARE(corner.name, QStringLiteral("corner"));
    // A width of 29.7 becomes 29, so the fraction is dropped rather than rounded to 30.
    QCOMPARE(corner.width, 29);
    QCOMPARE(corner.height, 8);
    // The anchor is stored in lower case.
    QCOMPARE(corner.anchor, QStringLiteral("topright"));
    // The move and the line add one element each and the cubic adds three, making 5; the unknown
    // curve element adds none.
    QCOMPARE(corner.path.elementCount(), 5);
    QCOMPARE(corner.path.elementAt(1).x, 29.5);
    QCOMPARE(corner.path.elementAt(2).type, QPainterPath::CurveToElement);
    // The path ends at the cubic's last point, given by x3 and y3.
    QCOMPARE(corner.path.currentPosition(), QPointF(0, 8));
    // A number that does not convert is 0.
    QCOMPARE(paths.at(1).name, QStringLiteral("inner"));
    QCOMPARE(paths.at(1).width, 0);
}

// A layered layout with a grid and a stacked layout as its layers; the stack holds two grid pages.
void TestSkinReader::layeredAndStackedLayouts()
{
    Reading reading(skin("<layout type=\"layered\" name=\"top\">"
                         + grid("", "<row><col>" + widget("a") + "</col></row>")
                         + "<layout type=\"stacked\" name=\"pages\">"
                           "<layout type=\"grid\" name=\"p1\"/><layout type=\"grid\" name=\"p2\"/>"
                           "</layout></layout>"));
    QVERIFY(reading.ok);
    auto *layered = qobject_cast<LayeredLayout *>(reading.install(QStringLiteral("top")));
    QVERIFY(layered);
    QCOMPARE(layered->count(), 2);
    QCOMPARE(layered->itemAt(0)->layout(), reading.reader.layout(QStringLiteral("g")));
    auto *stack = qobject_cast<QStackedLayout *>(reading.reader.layout(QStringLiteral("pages")));
    QVERIFY(stack);
    QCOMPARE(layered->itemAt(1)->layout(), stack);
    QCOMPARE(stack->count(), 2);
    // Each page of the stack is a widget whose layout is the page's grid.
    QCOMPARE(stack->widget(1)->layout(), reading.reader.layout(QStringLiteral("p2")));
}

// Each row leaves at least one layout uninstalled, whether it has no name, has a name read twice,
// is never used, or is a stack or layer holding grids. Each such layout holds a bare button and
// the widget "w".
void TestSkinReader::uninstalledLayoutsGoWithTheReader_data()
{
    const QByteArray installed = "<layout type=\"grid\" name=\"installed\"><row><col>"
                                 + widget("kept") + "</col></row></layout>";
    const QByteArray cell = "<row><col><button/></col><col>" + widget("w") + "</col></row>";
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("unnamed") << installed + "<layout type=\"grid\">" + cell + "</layout>";
    QTest::newRow("name read twice") << installed + grid("", cell) + grid("", cell);
    QTest::newRow("never installed") << installed + grid("", cell);
    QTest::newRow("stack of pages")
        << installed + "<layout type=\"stacked\">" + grid("", cell) + grid("", cell)
               + "</layout>";
    QTest::newRow("layers")
        << installed + "<layout type=\"layered\" name=\"l\">" + grid("", cell) + "</layout>";
}

// Counts top-level widgets before and after the Reading ends. Only the host should be added, which
// shows the reader deleted every widget it built outside the installed layout.
void TestSkinReader::uninstalledLayoutsGoWithTheReader()
{
    QFETCH(QByteArray, body);
    const qsizetype windows = QApplication::topLevelWidgets().size();
    QWidget host;
    QPointer<QWidget> kept;
    {
        Reading reading(skin(body));
        QVERIFY(reading.ok);
        // The host takes the installed layout, so "kept" must outlive the reader.
        host.setLayout(reading.reader.layout(QStringLiteral("installed")));
        kept = reading.reader.widget(QStringLiteral("kept"));
    }
    // The QPointer becomes null if "kept" was deleted along with the reader.
    QVERIFY(kept);
    QCOMPARE(kept->parent(), &host);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows + 1);
}

// Expects the prefix to go on the element and mask element only when reading right to left and
// only when the attribute is present. When it is used, the button is given its own left-to-right
// direction.
void TestSkinReader::rightToLeftPrefix_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("maskElement");
    QTest::addColumn<bool>("ownDirection");
    const QByteArray close = "element=\"close\" mask=\"close_mask\"";
    // The file path is the image base, a slash, the file name and ".svg".
    const QString fixture = QStringLiteral(":/data/images/fixture.svg");
    QTest::newRow("prefixed") << "rtolPrefix=\"ar_\" " + close << Qt::RightToLeft << fixture
                              << "ar_close" << "ar_close_mask" << true;
    QTest::newRow("no prefix attribute") << close << Qt::RightToLeft << fixture << "close"
                                         << "close_mask" << false;
    QTest::newRow("left to right") << "rtolPrefix=\"ar_\" " + close << Qt::LeftToRight
                                   << fixture << "close" << "close_mask" << false;
    // An empty prefix leaves the names as they are but still gives the button its own direction.
    QTest::newRow("empty prefix") << "rtolPrefix=\"\" " + close << Qt::RightToLeft << fixture
                                  << "close" << "close_mask" << true;
    // Mask "auto" follows the prefixed element, "ar_send".
    QTest::newRow("auto mask stays auto")
        << QByteArray("rtolPrefix=\"ar_\" element=\"send\" mask=\"auto\"") << Qt::RightToLeft
        << fixture << "ar_send" << "ar_send" << true;
    // With no element, the prefix goes on the file name, so "fixture" becomes "fixfixture".
    QTest::newRow("whole files") << QByteArray("rtolPrefix=\"fix\" mask=\"auto\"")
                                 << Qt::RightToLeft << ":/data/images/fixfixture.svg" << ""
                                 << "" << true;
}

void TestSkinReader::rightToLeftPrefix()
{
    QFETCH(QByteArray, button);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, file);
    QFETCH(QString, element);
    QFETCH(QString, maskElement);
    QFETCH(bool, ownDirection);
    Reading reading(
        skin(grid("", "<row><col><button name=\"b\" file=\"fixture\" " + button
                          + "/></col></row>")),
        direction);
    QVERIFY(reading.ok);
    // Installing the grid places the button under a host before it is checked.
    reading.install(QStringLiteral("g"));
    SvgUIButton *b = reading.reader.button(QStringLiteral("b"));
    QVERIFY(b);
    QCOMPARE(b->file(), file);
    QCOMPARE(b->element(), element);
    QCOMPARE(b->maskElement(), maskElement);
    QCOMPARE(b->testAttribute(Qt::WA_SetLayoutDirection), ownDirection);
    if (ownDirection)
        QCOMPARE(b->layoutDirection(), Qt::LeftToRight);
}

// A mask of "auto" takes the widget's own element. A mask name on a widget with an element is read
// as an element of the same file. A mask on a button without an element names a file.
void TestSkinReader::maskSources()
{
    const QByteArray rows =
        "<row><col>" + widget("w", "mask=\"auto\"") + "</col>"
        "<col>" + widget("m", "mask=\"disc\"") + "</col>"
        "<col><button name=\"files\" file=\"fixpen\" mask=\"fixture\"/></col>"
        "<col><button name=\"own\" file=\"fixture\" element=\"send\" mask=\"disc\"/></col></row>";
    Reading reading(skin(grid("", rows)));
    QVERIFY(reading.ok);
    reading.install(QStringLiteral("g"));
    QCOMPARE(reading.reader.svgWidget(QStringLiteral("w"))->maskElement(), QStringLiteral("flag"));
    QCOMPARE(reading.reader.svgWidget(QStringLiteral("m"))->maskFile(),
             QStringLiteral(":/data/images/fixture.svg"));
    QCOMPARE(reading.reader.svgWidget(QStringLiteral("m"))->maskElement(), QStringLiteral("disc"));
    // Whole-file states: the mask names a file of its own.
    SvgUIButton *files = reading.reader.button(QStringLiteral("files"));
    QCOMPARE(files->maskFile(), QStringLiteral(":/data/images/fixture.svg"));
    SvgUIButton *own = reading.reader.button(QStringLiteral("own"));
    QCOMPARE(own->maskFile(), QStringLiteral(":/data/images/fixture.svg"));
    QCOMPARE(own->maskElement(), QStringLiteral("disc"));
    // The button's Normal/On state element is expected to be its element with "_on" added.
    QCOMPARE(own->stateElement(QIcon::Normal, QIcon::On), QStringLiteral("send_on"));
}

// Expects minSize as two numbers joined by "x", maskPart in lower case, and maskCoef defaulting to
// 0.5. A direction attribute gives the widget its own direction.
void TestSkinReader::widgetOptions_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QString>("maskPart");
    QTest::addColumn<float>("maskCoef");
    QTest::addColumn<int>("ownDirection"); // -1: none set
    QTest::newRow("none") << QByteArray() << Qt::LeftToRight << QSize(0, 0) << "" << 0.5f << -1;
    QTest::newRow("all") << QByteArray("minSize=\"30x20\" maskPart=\"TopLeft\" maskCoef=\"0.75\" "
                                       "direction=\"RightToLeft\"")
                         << Qt::LeftToRight << QSize(30, 20) << "topleft" << 0.75f
                         << int(Qt::RightToLeft);
    // Reading right to left swaps left and right in maskPart: "bottomLeft" becomes "bottomright".
    QTest::newRow("mirrored left") << QByteArray("maskPart=\"bottomLeft\"") << Qt::RightToLeft
                                   << QSize(0, 0) << "bottomright" << 0.5f << -1;
    QTest::newRow("mirrored right") << QByteArray("maskPart=\"topRight\"") << Qt::RightToLeft
                                    << QSize(0, 0) << "topleft" << 0.5f << -1;
    // "leftRight" read right to left is expected to become "rightright", with both words ending up
    // as "right".
    QTest::newRow("left wins") << QByteArray("maskPart=\"leftRight\"") << Qt::RightToLeft
                               << QSize(0, 0) << "rightright" << 0.5f << -1;
    // A single-number minSize and an unknown direction are ignored, but a non-numeric maskCoef
    // gives 0.0 instead of the 0.5 default.
    QTest::newRow("bad values") << QByteArray("minSize=\"30\" direction=\"up\" maskCoef=\"x\"")
                                << Qt::LeftToRight << QSize(0, 0) << "" << 0.0f << -1;
}

void TestSkinReader::widgetOptions()
{
    QFETCH(QByteArray, options);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QSize, minimum);
    QFETCH(QString, maskPart);
    QFETCH(float, maskCoef);
    QFETCH(int, ownDirection);
    // The same options go on a widget and on a button, and both are checked below.
    const QByteArray rows = "<row><col>" + widget("w", options)
                            + "</col><col><button name=\"b\" file=\"fixture\" element=\"send\" "
                            + options + "/></col></row>";
    Reading reading(skin(grid("", rows)), direction);
    QVERIFY(reading.ok);
    reading.install(QStringLiteral("g"));
    for (const char *name : {"w", "b"}) {
        QWidget *w = reading.reader.widget(QLatin1String(name));
        QVERIFY(w);
        QCOMPARE(w->minimumSize(), minimum);
        QCOMPARE(reading.reader.maskPart(QLatin1String(name)), maskPart);
        QCOMPARE(reading.reader.maskCoef(QLatin1String(name)), maskCoef);
        QCOMPARE(w->testAttribute(Qt::WA_SetLayoutDirection), ownDirection >= 0);
        if (ownDirection >= 0)
            QCOMPARE(int(w->layoutDirection()), ownDirection);
    }
    // A name the reader does not know gives a coefficient of 0.0.
    QCOMPARE(reading.reader.maskCoef(QStringLiteral("unknown")), 0.0f);
}

// QTEST_MAIN creates the QApplication that the widgets need and runs every slot in order.
QTEST_MAIN(TestSkinReader)
#include "tst_skinreader.moc"
