/*
 * Draws push buttons to images and finds the icon and the text by pixel colour. It checks that an
 * icon and its label sit close together and centred in either layout direction, and that the other
 * buttons match pixel for pixel what a fresh instance of the base style draws. span() scans
 * columns from left to right and records the first and last column holding a pixel of the wanted
 * kind. drawButton() builds the button in a fixed font with a solid red icon, and cleanup()
 * restores the left-to-right direction after each row.
 */
#include "appmain.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace {

// Columns of one kind of ink in a button drawn to an image: the first and the last.
struct InkSpan
{
    int first = -1;
    int last = -1;
};

// The pure red icon, (255, 0, 0), passes; dark text pixels do not.
bool isIconInk(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }

// Text ink is dark, with gray below 100, and any icon-coloured pixel is excluded first.
bool isTextInk(QRgb pixel) { return !isIconInk(pixel) && qGray(pixel) < 100; }

InkSpan span(const QImage &image, bool (*isInk)(QRgb))
{
    InkSpan found;
    for (int x = 0; x < image.width(); ++x) {
        // A column counts as soon as one pixel matches, and found.last ends as the rightmost such
        // column.
        for (int y = 0; y < image.height(); ++y) {
            if (!isInk(image.pixel(x, y)))
                continue;
            if (found.first < 0)
                found.first = x;
            found.last = x;
            // The rest of the column is not needed once one pixel matched.
            break;
        }
    }
    return found;
}

// A push button with a pure red icon, in the font the test picks, grabbed at `width` (its
// size hint when 0).
QImage drawButton(const QString &text, bool withIcon, int width, QStyle *style = nullptr)
{
    QPushButton button(text);
    button.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    if (style)
        button.setStyle(style);
    if (withIcon) {
        QPixmap red(16, 16);
        red.fill(Qt::red);
        button.setIcon(QIcon(red));
    }
    // The height always comes from the size hint; only the width follows the argument.
    button.resize(width > 0 ? width : button.sizeHint().width(), button.sizeHint().height());
    // Converted to one fixed format so pixel colours are read uniformly and two grabs compare
    // equal when their pixels match.
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestButtonLabels : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void iconAndTextCentredTogether_data();
    void iconAndTextCentredTogether();
    void otherButtonsDrawnAsTheStyleDrawsThem_data();
    void otherButtonsDrawnAsTheStyleDrawsThem();
};

void TestButtonLabels::cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

void TestButtonLabels::iconAndTextCentredTogether_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    const QString cancel = QStringLiteral("إلغاء");
    const QString no = QStringLiteral("לא");
    // A width of 0 means the size hint; 160 leaves room so centring can be seen.
    QTest::addRow("Arabic, at its size hint") << Qt::RightToLeft << cancel << 0;
    QTest::addRow("Arabic, wide") << Qt::RightToLeft << cancel << 160;
    QTest::addRow("Hebrew, at its size hint") << Qt::RightToLeft << no << 0;
    QTest::addRow("Latin in a right-to-left interface")
        << Qt::RightToLeft << QStringLiteral("Cancel") << 0;
    QTest::addRow("left to right, at its size hint")
        << Qt::LeftToRight << QStringLiteral("Cancel") << 0;
    QTest::addRow("left to right, wide") << Qt::LeftToRight << QStringLiteral("Cancel") << 160;
}

// The icon leads, at the right in a right-to-left interface, the text follows beside it, and
// the two stand in the middle of the button, clear of its edges (Qt's own left-to-right
// button sets its text a few pixels right of the middle).
void TestButtonLabels::iconAndTextCentredTogether()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, text);
    QFETCH(int, width);
    QGuiApplication::setLayoutDirection(direction);
    const QImage image = drawButton(text, true, width);
    const InkSpan icon = span(image, isIconInk);
    const InkSpan label = span(image, isTextInk);
    QVERIFY(icon.first >= 0);
    QVERIFY(label.first >= 0);
    const bool rightToLeft = direction == Qt::RightToLeft;
    // Columns between the facing edges; right to left the icon is on the right, so a label ending
    // at 60 and an icon starting at 65 give 5.
    const int gap = rightToLeft ? icon.first - label.last : label.first - icon.last;
    QVERIFY2(gap > 0 && gap <= 8, qPrintable(QStringLiteral("gap %1").arg(gap)));
    const int left = std::min(icon.first, label.first);
    // Counted from the last column: a 100-pixel image whose ink ends at column 89 has a right
    // margin of 10.
    const int right = image.width() - 1 - std::max(icon.last, label.last);
    // Each margin must be at least 4 pixels, and the two may differ by at most 6.
    QVERIFY2(left >= 4 && right >= 4 && std::abs(left - right) <= 6,
             qPrintable(QStringLiteral("margins %1 and %2").arg(left).arg(right)));
}

void TestButtonLabels::otherButtonsDrawnAsTheStyleDrawsThem_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("withIcon");
    QTest::addRow("left to right, with an icon") << Qt::LeftToRight << true;
    QTest::addRow("left to right, text only") << Qt::LeftToRight << false;
    QTest::addRow("right to left, text only") << Qt::RightToLeft << false;
}

void TestButtonLabels::otherButtonsDrawnAsTheStyleDrawsThem()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, withIcon);
    QGuiApplication::setLayoutDirection(direction);
    // When the application style is a proxy, the comparison uses the style it wraps.
    const auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
    const QStyle *style = proxy ? proxy->baseStyle() : QApplication::style();
    // QStyleFactory::create returns null for an unknown name, and setStyle does not take
    // ownership, so the unique_ptr holds the style.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(style->name()));
    QVERIFY(plain);
    const QString text = QStringLiteral("إلغاء");
    // The same text and width go to both drawings, so only the style differs.
    QCOMPARE(drawButton(text, withIcon, 120), drawButton(text, withIcon, 120, plain.get()));
}

SCRIVEL_APP_TEST_MAIN(TestButtonLabels)
#include "tst_buttonlabels.moc"
