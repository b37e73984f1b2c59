/*
 * Geometry helpers for the cursive pad. They spread layout lines apart and work out how much the
 * panel should grow so that the next word, an open candidate list or overflowing typeset words
 * fit. They also give where the writing area lies. Growth comes back as fractions of the visible
 * size, and std::nullopt means no growth is needed.
 */
#include "modes/cursiveexpansion.h"

namespace {

constexpr double LinePitch = 2.2;
constexpr double MinHeight = 200;
constexpr double MaxHeight = 600;
constexpr double NextWordHeights = 3;
constexpr double NextWordExtra = 250;
constexpr double LinesBelow = 1.5;
constexpr double ListMargin = 250;
constexpr int AreaTop = 40;
constexpr int AreaBottom = 14;
constexpr double AreaLeft = 200;
constexpr double AreaTopGap = 100;
constexpr double AreaMaxHeight = 1000;

} // namespace

RecognitionResult spaceLayoutLines(const RecognitionResult &result)
{
    RecognitionResult out = result;
    QList<double> &lines = out.layout().linePositions;
    const double pitch = LinePitch * out.layout().lineSpacing;
    // Each line is compared with the previous line after that one was adjusted, so pushes cascade.
    // With spacing 10 (pitch 22) and lines at 0, 10 and 50, the second line moves to 22 and the
    // third stays at 50.
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i) - lines.at(i - 1) < pitch)
            lines[i] = lines.at(i - 1) + pitch;
    }
    return out;
}

int expansionWordPlaces(QLocale::Language language)
{
    return language == QLocale::Chinese || language == QLocale::Korean ? 3 : 8;
}

std::optional<QPointF> expansionFractions(const ExpansionRequest &r)
{
    // The height is clamped to 200..600. With h 300 the next word needs 3*300+250 = 1150 scene
    // units.
    const double h = qBound(MinHeight, r.referenceHeight, MaxHeight);
    const double nextWord = NextWordHeights * h + NextWordExtra;
    const double reserve = h * r.places;
    const bool leftwards = r.alignment == int(Qt::AlignRight);
    // Growth is asked for only when the next word would cross the visible edge on the side the
    // text grows towards.
    const bool grow = leftwards ? r.position - nextWord < r.visible.left()
                                : r.position + nextWord > r.visible.right();
    if (!grow || r.visible.width() <= 0)
        return std::nullopt;

    // fx reserves room for places words of height h. For example, 8 places at h 300 in a visible
    // width of 4800 give 0.5.
    const double fx = reserve / r.visible.width();
    const bool screenRoom = leftwards ? r.position - reserve > r.screenEdgeX
                                      : r.position + reserve < r.screenEdgeX;
    double fy = 0.0;
    const double bottom = r.written.bottom() + LinesBelow * r.lineHeight;
    // The panel grows vertically only when the screen lacks room for the reserve sideways and the
    // written text plus 1.5 lines reaches below the visible bottom. fy is that excess divided by
    // the visible height.
    if (!screenRoom && bottom > r.visible.bottom() && r.visible.height() > 0)
        fy = (bottom - r.visible.bottom()) / r.visible.height();
    return QPointF(fx, fy);
}

std::optional<QPointF> candidateListGrowth(const QRectF &list, const QRectF &visible, int alignment)
{
    QRectF r = list;
    // Any part of the list above y 0 is ignored, so a list that opens upward never asks for growth
    // above 0.
    if (r.top() < 0)
        r.setTop(0);
    r.adjust(-ListMargin, 0, ListMargin, 0);
    if (visible.contains(r) || visible.width() <= 0 || visible.height() <= 0)
        return std::nullopt;
    const QRectF u = visible.united(r);
    const double dx = alignment == int(Qt::AlignRight) ? visible.left() - u.left()
                                                       : u.right() - visible.right();
    // dy is the whole height the union adds, above or below. dx counts only the side the text
    // grows towards.
    const double dy = u.height() - visible.height();
    if (dx == 0 && dy == 0)
        return std::nullopt;
    return QPointF(dx / visible.width(), dy / visible.height());
}

QRectF writingAreaRect(const QRectF &view)
{
    const double h = qMin(view.height(), AreaMaxHeight);
    // A view 1600 high is capped at 1000, which gives a 750 by 1000 area placed 200 right of and
    // 100 below the view's corner.
    return QRectF(view.x() + AreaLeft, view.y() + AreaTopGap, 0.75 * h, h);
}

QRectF fullScreenWritingAreaRect(const QRectF &widget, const QRectF &fullScreenView)
{
    QRectF area(widget.x(), widget.bottom(), widget.width() / 2, widget.width() * 2 / 3);
    // The area moves above the widget when the full-screen view cuts off more than a quarter of
    // its height.
    if (fullScreenView.bottom() < area.bottom() - area.height() / 4)
        area.moveTop(widget.y() - area.height());
    return area;
}

double wordsOverflowFraction(const QList<QRectF> &globalWords, const QRect &panel)
{
    const QRectF area = QRectF(panel).adjusted(0, AreaTop, 0, -AreaBottom);
    double overflow = 0;
    for (const QRectF &w : globalWords)
        overflow = qMax(overflow, w.bottom() - area.bottom());
    // Only the deepest word counts. A panel 540 high leaves an area 486 high, so a word reaching
    // 97.2 below it gives 0.2.
    return overflow > 0 && area.height() > 0 ? overflow / area.height() : 0.0;
}
