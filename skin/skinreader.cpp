/*
 * Reads an XML skin description into Qt layouts and widgets, and keeps named layouts, widgets,
 * mask parts and mask coefficients for later lookup. readSkinDocument accepts only a scrivelskin
 * root element of the matching version. From there it descends through layout, row, col, widget,
 * button and path elements, and each reader consumes its own element from the shared stream
 * reader. Each object created here passes through built into a pending list; a document read
 * without error moves that list into the read list, and a document with an error deletes it.
 * Numeric attributes go through bounded, and right-to-left direction mirrors grid columns,
 * margins, mask parts and button artwork.
 */
#include "skin/skinreader.h"

#include "skin/layeredlayout.h"
#include "skin/svguibutton.h"
#include "skin/svguiwidget.h"
#include "xml/xmlreading.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIODevice>
#include <QRegularExpression>
#include <QStackedLayout>

namespace {

// Compared exactly with the root's version attribute, so "0.10" or " 0.1" is rejected.
const QString skinVersion = QStringLiteral("0.1");

// An attribute that is absent or empty is not given.
bool given(const QXmlStreamAttributes &attributes, const char *name)
{
    return !attributes.value(QLatin1String(name)).isEmpty();
}

QString text(const QXmlStreamAttributes &attributes, const char *name)
{
    return attributes.value(QLatin1String(name)).toString();
}

// Pixel sizes, spacings, margins and stretches beyond this are no sensible skin.
constexpr int MaxPixels = 100000;
constexpr int MaxSpan = 1000;

// Decimal number syntax, also for numbers too large for a double.
bool looksNumeric(QStringView value)
{
    static const QRegularExpression syntax(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    return syntax.match(value).hasMatch();
}

// The numbers of a list like "12,31,45,12": the text cut at every run of non-digits.
QStringList numberParts(const QString &value)
{
    // Parts are kept even when empty: "12,31,45,12" gives four parts, while an absent attribute
    // gives one empty part, which reads as 0 and makes a list of size 1.
    static const QRegularExpression separators(QStringLiteral("\\D+"));
    return value.split(separators, Qt::KeepEmptyParts);
}

} // namespace

// One widget placement recorded with logical columns; placeCells mirrors it only after the grid's
// full width is known.
struct SkinReader::GridCell
{
    QWidget *widget;
    int row;
    int column;
    int rowSpan;
    int columnSpan;
};

// Objects from documents already read that were never installed in a host are freed here; objects
// of a failed read were already freed by discardBuilt.
SkinReader::~SkinReader()
{
    deleteUninstalled();
}

bool SkinReader::readSkinDocument(QIODevice *device, const QString &imageBase,
                                  Qt::LayoutDirection direction)
{
    // Both checks come before any state changes, so a rejected call leaves the reader as it was.
    if (imageBase.isEmpty() || !device)
        return false;
    m_direction = direction;
    m_imageBase = imageBase;
    m_xml.setDevice(device);
    while (!m_xml.atEnd()) {
        m_xml.readNext();
        if (!m_xml.isStartElement())
            continue;
        // Any other root element, or a wrong version, raises an error, which also ends the loop.
        if (m_xml.name() == QLatin1String("scrivelskin")
            && m_xml.attributes().value(QLatin1String("version")) == skinVersion) {
            QList<QLayout *> layouts;
            readSkinLayout(layouts);
        } else {
            m_xml.raiseError(QCoreApplication::translate(
                                 "SkinReader",
                                 "The file is not an Scrivel Skin Config version %1 file.")
                                 .arg(skinVersion));
        }
    }
    // Only a fully clean parse publishes its objects; the pending list is emptied so the next
    // document starts fresh.
    if (!m_xml.hasError()) {
        m_read.append(m_built);
        m_built.clear();
        return true;
    }
    discardBuilt();
    return false;
}

QString SkinReader::errorDetail(const QString &fileName) const
{
    // Gives "file (line, column): message" from the stream's current position.
    return QStringLiteral("%1 (%2, %3): %4")
        .arg(fileName)
        .arg(m_xml.lineNumber())
        .arg(m_xml.columnNumber())
        .arg(m_xml.errorString());
}

// Returns the attribute as a double when it parses and lies within [low, high]. In every other
// case the result is 0 clamped into range, so an absent "span" reads as 0 and a low bound of 1
// would give 1.
double SkinReader::bounded(const QXmlStreamAttributes &attributes, const char *name, double low,
                           double high)
{
    const QStringView value = attributes.value(QLatin1String(name));
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (ok && v >= low && v <= high)
        return v;
    // Only numeric text raises an error: "5000" against a maximum of 1000 fails the parse, while
    // "abc" or an empty value quietly becomes the clamped 0.
    if (ok || looksNumeric(value)) {
        m_xml.raiseError(QCoreApplication::translate(
                             "SkinReader",
                             "ScrivelSkin : The value \"%1\" of the attribute \"%2\" is out "
                             "of range (%3 to %4)")
                             .arg(value.toString(), QLatin1String(name))
                             .arg(low)
                             .arg(high));
    }
    return qBound(low, 0.0, high);
}

int SkinReader::integer(const QXmlStreamAttributes &attributes, const char *name, int low,
                        int high)
{
    // The double is truncated toward zero, so "2.7" becomes 2 and "-0.5" becomes 0.
    return int(bounded(attributes, name, low, high));
}

int SkinReader::span(const QXmlStreamAttributes &attributes)
{
    // Zero, negative or absent spans become 1; "-5" is within range and raises no error, yet still
    // yields 1.
    return qMax(1, integer(attributes, "span", -MaxSpan, MaxSpan));
}

QList<int> SkinReader::integers(const QXmlStreamAttributes &attributes, const char *name)
{
    QList<int> values;
    // Each part is checked on its own through a one-attribute copy, so an error names the
    // attribute and the offending part.
    for (const QString &part : numberParts(text(attributes, name))) {
        QXmlStreamAttributes one;
        one.append(QLatin1String(name), part);
        values.append(integer(one, name, 0, MaxPixels));
    }
    return values;
}

void SkinReader::discardBuilt()
{
    // Layouts first: their items point at widgets that may have no parent yet.
    for (const QPointer<QObject> &object : std::as_const(m_built)) {
        // Deleting layouts first nulls their guarded entries, so the second loop deletes only the
        // objects that remain.
        if (qobject_cast<QLayout *>(object))
            delete object.data();
    }
    for (const QPointer<QObject> &object : std::as_const(m_built))
        delete object.data();
    m_built.clear();
}

// A layout nested in another has a parent; a top layout has one once installed. Widgets of
// installed layouts belong to the host; the others, pages of stacks included, have no parent.
void SkinReader::deleteUninstalled()
{
    for (const QPointer<QObject> &object : std::as_const(m_read)) {
        auto *layout = qobject_cast<QLayout *>(object.data());
        if (layout && !layout->parent())
            delete layout;
    }
    for (const QPointer<QObject> &object : std::as_const(m_read)) {
        auto *widget = qobject_cast<QWidget *>(object.data());
        if (widget && !widget->parent())
            delete widget;
    }
    m_read.clear();
}

QLayout *SkinReader::layout(const QString &name) const
{
    return m_layouts.value(name);
}

QWidget *SkinReader::widget(const QString &name) const
{
    return m_widgets.value(name);
}

void SkinReader::setWidgetVisible(const QString &name, bool visible) const
{
    if (QWidget *w = widget(name))
        w->setVisible(visible);
}

SvgUIWidget *SkinReader::svgWidget(const QString &name) const
{
    return qobject_cast<SvgUIWidget *>(widget(name));
}

SvgUIButton *SkinReader::button(const QString &name) const
{
    return qobject_cast<SvgUIButton *>(widget(name));
}

QString SkinReader::maskPart(const QString &name) const
{
    return m_maskParts.value(name);
}

float SkinReader::maskCoef(const QString &name) const
{
    return m_maskCoefs.value(name);
}

void SkinReader::readSkinLayout(QList<QLayout *> &layouts)
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("path")) {
            m_paths.append(readSkinPath());
        } else if (m_xml.name() == QLatin1String("layout")) {
            if (QLayout *layout = readLayoutElement())
                layouts.append(layout);
        } else {
            skipUnknownElement(m_xml);
        }
    }
}

QLayout *SkinReader::readLayoutElement()
{
    // Grids build and fill themselves; only the layered and stacked types share the child-layout
    // reading below.
    const QStringView type = m_xml.attributes().value(QLatin1String("type"));
    if (type == QLatin1String("grid"))
        return readSkinGrid();
    QLayout *layout = nullptr;
    if (type == QLatin1String("layered"))
        layout = built(new LayeredLayout);
    else if (type == QLatin1String("stacked"))
        layout = built(new QStackedLayout);
    // An unknown type is consumed whole and contributes nothing to its parent's child list.
    if (!layout) {
        skipUnknownElement(m_xml);
        return nullptr;
    }
    readLayoutOptions(layout);
    QList<QLayout *> children;
    readSkinLayout(children);
    // In a layered layout the child layouts become layers, with the first child read as the first
    // layer added.
    if (auto *layered = qobject_cast<LayeredLayout *>(layout)) {
        for (QLayout *child : children)
            layered->addLayoutLayer(child);
        return layout;
    }
    // A stack shows each child layout on a page of its own.
    for (QLayout *child : children) {
        auto *page = built(new QWidget);
        // Each page is a built, parentless widget, so a failed read deletes it and
        // deleteUninstalled later frees it if it was never installed.
        page->resize(0, 0);
        page->setLayout(child);
        static_cast<QStackedLayout *>(layout)->addWidget(page);
    }
    return layout;
}

void SkinReader::readLayoutOptions(QLayout *layout)
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    if (given(attributes, "name"))
        m_layouts.insert(text(attributes, "name"), layout);
    if (given(attributes, "spacing"))
        layout->setSpacing(integer(attributes, "spacing", -1, MaxPixels));
    // The attribute name is matched exactly as spelled. The four values are left, top, right,
    // bottom.
    const QList<int> margins = integers(attributes, "contentsMargings");
    if (margins.size() != 4)
        return;
    const int left = margins.at(0);
    const int right = margins.at(2);
    // In right-to-left the left and right margins swap: "4,2,8,6" sets a left margin of 8 and a
    // right margin of 4.
    layout->setContentsMargins(rightToLeft() ? right : left, margins.at(1),
                               rightToLeft() ? left : right, margins.at(3));
}

// Options are read first, from the grid element's own attributes, before its row children move the
// stream.
QGridLayout *SkinReader::readSkinGrid()
{
    auto *grid = built(new QGridLayout);
    readLayoutOptions(grid);
    const QXmlStreamAttributes attributes = m_xml.attributes();
    if (given(attributes, "hspacing"))
        grid->setHorizontalSpacing(integer(attributes, "hspacing", -1, MaxPixels));
    if (given(attributes, "vspacing"))
        grid->setVerticalSpacing(integer(attributes, "vspacing", -1, MaxPixels));
    QList<GridCell> cells;
    QMap<int, int> columnStretches;
    int row = 0;
    int columns = 0;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("row")) {
            skipUnknownElement(m_xml);
            continue;
        }
        // Rows advance by each row's span, so a row spanning 2 puts the next row at index +2.
        row += readGridRow(row, cells, columnStretches, grid, columns);
    }
    // Placement waits until every row is read, because mirroring needs the widest row's column
    // count.
    placeCells(grid, cells, columnStretches, columns);
    return grid;
}

int SkinReader::readGridRow(int row, QList<GridCell> &cells, QMap<int, int> &columnStretches,
                            QGridLayout *grid, int &columns)
{
    const QXmlStreamAttributes rowAttributes = m_xml.attributes();
    // The row's span applies to every cell in the row.
    const int rowSpan = span(rowAttributes);
    if (given(rowAttributes, "stretch"))
        grid->setRowStretch(row, integer(rowAttributes, "stretch", 0, MaxPixels));
    int column = 0;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("col")) {
            skipUnknownElement(m_xml);
            continue;
        }
        const QXmlStreamAttributes attributes = m_xml.attributes();
        const int columnSpan = span(attributes);
        // Stretches are keyed by logical column; a later row giving the same column overrides an
        // earlier one.
        if (given(attributes, "stretch"))
            columnStretches.insert(column, integer(attributes, "stretch", 0, MaxPixels));
        if (QWidget *widget = readCellContents())
            cells.append({widget, row, column, rowSpan, columnSpan});
        column += columnSpan;
    }
    // Columns ends as the widest row, counted in spans, across all rows read so far.
    columns = qMax(columns, column);
    return rowSpan;
}

QWidget *SkinReader::readCellContents()
{
    QList<QWidget *> found;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("widget"))
            found.append(readSkinWidget());
        else if (m_xml.name() == QLatin1String("button"))
            found.append(readSkinButton());
        else
            skipUnknownElement(m_xml);
    }
    // A cell may be empty. Found also counts null results from unnamed widgets, so an unnamed
    // widget beside a button is still two entries and fails.
    if (found.size() <= 1)
        return found.value(0);
    // The lookups hold guarded pointers, so the deleted widgets leave them too.
    qDeleteAll(found);
    m_xml.raiseError(QCoreApplication::translate(
        "SkinReader", "ScrivelSkin : Invalid number of widget for a grid layout cell"));
    return nullptr;
}

void SkinReader::placeCells(QGridLayout *grid, const QList<GridCell> &cells,
                            const QMap<int, int> &columnStretches, int columns)
{
    for (const GridCell &cell : cells) {
        // Mirroring keeps the span's extent: with 5 columns, a cell at column 1 spanning 2 moves
        // to column 5-1-2 = 2.
        const int column = rightToLeft() ? columns - cell.column - cell.columnSpan : cell.column;
        grid->addWidget(cell.widget, cell.row, column, cell.rowSpan, cell.columnSpan);
    }
    for (auto it = columnStretches.cbegin(); it != columnStretches.cend(); ++it)
        grid->setColumnStretch(rightToLeft() ? columns - 1 - it.key() : it.key(), it.value());
}

SkinPath SkinReader::readSkinPath()
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    SkinPath path;
    path.name = text(attributes, "name");
    path.width = integer(attributes, "width", 0, MaxPixels);
    path.height = integer(attributes, "height", 0, MaxPixels);
    path.anchor = text(attributes, "anchor").toLower();
    // Each child is one drawing step. Missing coordinates read as 0, and unknown step names add
    // nothing.
    while (m_xml.readNextStartElement()) {
        const QXmlStreamAttributes step = m_xml.attributes();
        const auto point = [this, &step](const char *x, const char *y) {
            return QPointF(bounded(step, x, -MaxPixels, MaxPixels),
                           bounded(step, y, -MaxPixels, MaxPixels));
        };
        if (m_xml.name() == QLatin1String("moveto"))
            path.path.moveTo(point("x", "y"));
        else if (m_xml.name() == QLatin1String("lineto"))
            path.path.lineTo(point("x", "y"));
        else if (m_xml.name() == QLatin1String("cubicto"))
            path.path.cubicTo(point("x1", "y1"), point("x2", "y2"), point("x3", "y3"));
        // Reached for every step, so the step's end element is consumed before the next step is
        // read.
        skipUnknownElement(m_xml);
    }
    return path;
}

SvgUIWidget *SkinReader::readSkinWidget()
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const QString name = text(attributes, "name");
    const QString file = text(attributes, "file");
    SvgUIWidget *widget = nullptr;
    // Without both a name and a file no widget is created, and the cell sees a null pointer.
    if (!name.isEmpty() && !file.isEmpty()) {
        widget = built(
            new SvgUIWidget(file, text(attributes, "element"), text(attributes, "clip")));
        if (given(attributes, "mask"))
            widget->setMaskSource(file, text(attributes, "mask"));
        m_widgets.insert(name, widget);
        readSkinWidgetOptions(widget, name);
    }
    skipUnknownElement(m_xml);
    return widget;
}

SvgUIButton *SkinReader::readSkinButton()
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const QString name = text(attributes, "name");
    QString file = text(attributes, "file");
    // Unlike widgets, a button is built even without a name or file, so it still occupies a grid
    // cell.
    auto *button = built(new SvgUIButton);
    if (!name.isEmpty() && !file.isEmpty()) {
        QString element = text(attributes, "element");
        QString clip = text(attributes, "clip");
        QString mask = text(attributes, "mask");
        // With neither element nor clip given the whole file is the artwork, which changes how the
        // prefix and the mask are applied below.
        const bool wholeFile = element.isEmpty() && clip.isEmpty();
        if (rightToLeft() && attributes.hasAttribute(QLatin1String("rtolPrefix"))) {
            // The right-to-left look comes from the prefixed artwork, not from mirroring.
            const QString prefix = text(attributes, "rtolPrefix");
            // Empty ids and "auto" are kept as they are; with prefix "rtl_" the element "key"
            // becomes "rtl_key".
            const auto prefixed = [&prefix](const QString &id) {
                return id.isEmpty() || id == QLatin1String("auto") ? id : prefix + id;
            };
            if (wholeFile) {
                file = prefix + file;
            } else {
                element = prefixed(element);
                clip = prefixed(clip);
                mask = prefixed(mask);
            }
            // The direction is pinned after prefixing; readSkinWidgetOptions runs later and its
            // direction attribute can still override it.
            button->setLayoutDirection(Qt::LeftToRight);
        }
        button->resolveStateElement(file, element, clip);
        // For whole-file artwork a mask other than "auto" names a separate file, used with the
        // "auto" element; otherwise the mask is an id in the artwork file.
        if (!mask.isEmpty()) {
            if (wholeFile && mask != QLatin1String("auto"))
                button->setMaskSource(mask, QStringLiteral("auto"));
            else
                button->setMaskSource(file, mask);
        }
        readSkinWidgetOptions(button, name);
        m_widgets.insert(name, button);
    }
    skipUnknownElement(m_xml);
    return button;
}

void SkinReader::readSkinWidgetOptions(QWidget *widget, const QString &name)
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const QList<int> minimum = integers(attributes, "minSize");
    if (minimum.size() == 2)
        widget->setMinimumSize(minimum.at(0), minimum.at(1));
    const QStringView direction = attributes.value(QLatin1String("direction"));
    if (direction == QLatin1String("LeftToRight"))
        widget->setLayoutDirection(Qt::LeftToRight);
    else if (direction == QLatin1String("RightToLeft"))
        widget->setLayoutDirection(Qt::RightToLeft);
    if (given(attributes, "maskPart")) {
        QString part = text(attributes, "maskPart").toLower();
        // Each "left" becomes "right" ("topleft" becomes "topright"); only a part without "left"
        // has its "right" changed to "left".
        if (rightToLeft()) {
            if (part.contains(QLatin1String("left")))
                part.replace(QLatin1String("left"), QLatin1String("right"));
            else
                part.replace(QLatin1String("right"), QLatin1String("left"));
        }
        m_maskParts.insert(name, part);
    }
    // Each widget gets a coefficient: 0.5 when absent, otherwise a value in 0 to 1, where an
    // out-of-range "1.5" raises an error and stores 0.
    m_maskCoefs.insert(name, given(attributes, "maskCoef")
                                 ? float(bounded(attributes, "maskCoef", 0, 1))
                                 : 0.5f);
}
