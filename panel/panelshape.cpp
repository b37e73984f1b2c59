/*
 * Shapes the panel window from its skin. resized() lays out the children, then rebuilds the window
 * mask from the corner pieces and the outline that the background gradient fills. The outline and
 * the background both follow the hosted input widget's mode, held by a QPointer so a destroyed
 * widget counts as none. paintBackground uses the outline built by the last resize.
 */
#include "panel/panelshape.h"

#include "pad/inputwidget.h"
#include "panel/panelservices.h"
#include "skin/skinreader.h"
#include "windows/winutils.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace {

const char *const cornerPieces[] = {"topLeft", "topRight", "bottomLeft", "bottomRight"};
constexpr int GridStep = 20;
constexpr int GridInset = 5;

} // namespace

PanelShape::PanelShape(QWidget *panel, const SkinReader &skin, PanelServices *services)
    : QObject(panel)
    , m_panel(panel)
    , m_skin(skin)
    , m_services(services)
{
}

void PanelShape::resized()
{
    // The corner pieces take their places first, so that the mask follows them.
    if (m_panel->layout())
        m_panel->layout()->setGeometry(m_panel->rect());
    updateWindowMask();
    buildPanelOutline();
}

void PanelShape::buildPanelOutline()
{
    const int width = m_panel->width();
    const int height = m_panel->height();
    QPainterPath outline;
    outline.addRect(QRectF(0, 0, width, height));
    const InputWidget *widget = m_inputWidget;
    // With no widget the mode is UnknownMode, so the send path is still cut out.
    const int mode = widget ? widget->inputMode() : UnknownMode;
    for (const SkinPath &skinPath : m_skin.paths()) {
        // In keyboard and trainer modes the send path is skipped, so its area stays in the outline
        // and is painted.
        if (skinPath.name == QLatin1String("sendPath")
            && (mode == KeyboardMode || mode == IsoTrainerMode))
            continue;
        QPainterPath path = skinPath.path;
        // A width or height of -1 replaces the skin's shape with a plain rectangle stretched to
        // the panel: a path of width -1 and height 30 anchored bottom on a 600x200 panel becomes a
        // 600x30 rectangle moved to y 170.
        const int w = skinPath.width == -1 ? width : skinPath.width;
        const int h = skinPath.height == -1 ? height : skinPath.height;
        if (skinPath.width == -1 || skinPath.height == -1) {
            path = QPainterPath();
            path.addRect(0, 0, w, h);
        }
        const QString anchor = skinPath.anchor.toLower();
        path.translate(anchor.contains(QLatin1String("right")) ? width - w : 0,
                       anchor.contains(QLatin1String("bottom")) ? height - h : 0);
        // Each path is removed from the full rectangle, so the outline is what no skin path
        // covers.
        outline = outline.subtracted(path);
    }
    m_outline = outline;
}

void PanelShape::updateWindowMask()
{
    if (isCompositionActive()) {
        m_panel->clearMask();
        return;
    }
    const int width = m_panel->width();
    const int height = m_panel->height();
    QImage image(m_panel->size(), QImage::Format_ARGB32);
    // Opaque black first marks the whole window as kept; the alpha mask keeps opaque pixels and
    // drops transparent ones.
    image.fill(Qt::black);
    QPainter painter(&image);
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    for (const char *name : cornerPieces) {
        QWidget *corner = m_skin.widget(QLatin1String(name));
        if (!corner)
            continue;
        const QString lower = QString::fromLatin1(name).toLower();
        // Under right-to-left layout the sides swap: pieces named left go to the right edge.
        const bool right = lower.contains(QLatin1String(rightToLeft ? "left" : "right"));
        const bool bottom = lower.contains(QLatin1String("bottom"));
        const float coef = m_skin.maskCoef(QLatin1String(name));
        // A coefficient of zero or less falls back to half the corner. With a 40x40 top-right
        // corner, coefficient 0.5 and a 600-wide panel, the 20x20 square at x 580 to 600 is
        // cleared, then the corner is drawn from x 560 so its opaque pixels restore the shape.
        const float c = coef > 0 ? coef : 0.5f;
        // Cut and drawn over the corner's own size: its size hint can be wider than the
        // place the layout gives it, which would leave a hole beside the corner.
        const QRectF cut(right ? width - c * corner->width() : 0,
                         bottom ? height - c * corner->height() : 0, corner->width() * c,
                         corner->height() * c);
        // Source mode writes the transparency into the image instead of blending it; SourceOver
        // then lets the corner cover only its opaque pixels.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(cut, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        corner->render(&painter,
                       QPoint(right ? width - corner->width() : 0,
                              bottom ? height - corner->height() : 0),
                       QRegion(), QWidget::DrawChildren);
    }
    painter.end();
    m_panel->setMask(QBitmap::fromImage(image.createAlphaMask()));
}

void PanelShape::paintBackground(QPainter *painter, bool childrenVisible) const
{
    if (!isCompositionActive())
        painter->fillRect(m_panel->rect(), Qt::black);
    if (!childrenVisible)
        return;
    const ItemStyle style = m_services->itemStyle();
    // The gradient runs upward from LeftColor at the bottom edge to RightColor three quarters of
    // the way up, and holds that colour to the top.
    QLinearGradient gradient(0, m_panel->height(), 0, 0);
    gradient.setColorAt(0.0, style.color(ItemStyle::LeftColor));
    gradient.setColorAt(0.75, style.color(ItemStyle::RightColor));
    painter->fillPath(m_outline, gradient);
    const InputWidget *widget = m_inputWidget;
    if (widget && widget->inputMode() == CalculatorMode)
        paintCalculatorGrid(painter);
}

// Squares of 20 pixels over the calculator pad, as on squared paper.
void PanelShape::paintCalculatorGrid(QPainter *painter) const
{
    QColor grey(Qt::lightGray);
    grey.setAlphaF(0.7);
    painter->setPen(grey);
    const int w = m_panel->width();
    const int h = m_panel->height();
    // Horizontal lines start at 20 and step by 20 while the line before is above the bottom: a
    // height of 100 gives lines at 20, 40, 60, 80 and 100, each inset 5 from the sides.
    for (int y = GridStep; y - GridStep < h; y += GridStep)
        painter->drawLine(GridInset, y, w - GridInset, y);
    // Vertical lines stop 30 pixels short of the right edge: a width of 100 gives lines at 20, 40,
    // 60 and 80.
    for (int x = GridStep; x - GridStep < w - 30; x += GridStep)
        painter->drawLine(x, GridInset, x, h - GridInset);
}
