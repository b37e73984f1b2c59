/*
 * Sizes and places the panel window, reading and writing its saved places, sizes and screen
 * records through PanelServices. fitToAvailableGeometry either docks the panel along the bottom of
 * the work area or restores its floating size and place, optionally rescaled by the ratio of the
 * current work area to the recorded one; screenChanged drives that rescale, deferring part of it
 * to the next show while the panel is hidden. expandScrivelEvent grows the panel and records the
 * result in m_lastExpandedSize and m_expanding, so that resized() can tell growth from a user
 * resize and keep m_baseSize for shrinkToBase. Mouse moves and resizes go through one Monitoring
 * object in m_drag, created on a press, fed on each move and dropped on release.
 */
#include "panel/panelgeometry.h"

#include "pad/inputwidget.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "pad/writepad.h"
#include "panel/panelservices.h"
#include "skin/monitoring.h"
#include "skin/skinreader.h"
#include "skin/svguibutton.h"
#include "skin/svguiwidget.h"

#include <QMouseEvent>

#include <algorithm>
#include <iterator>

namespace {

// The panel's smallest size and greatest height around each mode's widget; a greatest height
// of 0 is the desktop's.
struct ModeSize
{
    // Compared with the hosted widget's inputMode() value.
    int mode;
    QSize minimum;
    // 0 stands for the desktop's height, read when the mode is fitted.
    int maximumHeight;
};

// Modes not listed get fitToInputMode's fallback of a 500x200 minimum and an 800 greatest height.
const ModeSize modeSizes[] = {
    {CursiveMode, {320, 170}, 0},    {IsolatedMode, {450, 200}, 800},
    {KeyboardMode, {550, 250}, 800}, {CalculatorMode, {400, 170}, 0},
    {IsoTrainerMode, {600, 200}, 800},
};

} // namespace

PanelGeometry::PanelGeometry(QWidget *panel, const SkinReader &skin, PanelServices *services)
    : QObject(panel)
    , m_panel(panel)
    , m_skin(skin)
    , m_services(services)
{
}

PanelGeometry::~PanelGeometry() = default;

void PanelGeometry::fitToAvailableGeometry(bool docked, bool rescale)
{
    // In these two states the panel's geometry is left as it is.
    const WindowState state = m_services->applicationState();
    if (state == WindowState::ShownTransparent || state == WindowState::FullScreenHidden)
        return;
    const QRect screen = m_services->availableGeometry();
    const QRect desktop = m_services->desktopGeometry();
    const InputWidget *widget = m_inputWidget;
    const bool keyboard = widget && widget->inputMode() == KeyboardMode;
    // With a 1920-wide desktop the cap is 2112 for the keyboard and 2880 otherwise; it is applied
    // only at the end, after the cap is lifted on the next line, so the resizes in between are not
    // clipped by an earlier, narrower cap.
    const int maxWidth = int(desktop.width() * (keyboard ? 1.1 : 1.5));
    m_panel->setMaximumWidth(QWIDGETSIZE_MAX);
    const QRect recorded = m_services->recordedScreenRect();
    // A recorded work area 1920 wide and a current one 1280 wide give 0.667; without rescale or a
    // valid recorded rectangle the scale is 1.0.
    const double scale = rescale && recorded.isValid() ? double(screen.width()) / recorded.width()
                                                       : 1.0;
    if (docked) {
        // The stored docked height is clamped to the mode's limits and written back, so a stored
        // 900 with a greatest height of 800 becomes 800.
        const int h = qBound(m_panel->minimumHeight(), m_services->dockedHeight(),
                             m_panel->maximumHeight());
        m_panel->resize(screen.width(), h);
        // QRect's bottom is top + height - 1, so the + 1 makes the panel's last row the work
        // area's last row: bottom 1039 with h 250 gives y 790.
        m_panel->move(screen.left(), screen.bottom() - h + 1);
        m_services->setDockedHeight(h);
    } else {
        fitFloating(scale, rescale);
    }
    followWithPenSlider(docked, screen, desktop);
    m_panel->setMaximumWidth(maxWidth);
}

void PanelGeometry::fitToInputMode(int mode)
{
    const ModeSize *size = std::find_if(std::begin(modeSizes), std::end(modeSizes),
                                        [mode](const ModeSize &s) { return s.mode == mode; });
    if (size == std::end(modeSizes)) {
        m_panel->setMinimumSize(500, 200);
        m_panel->setMaximumHeight(800);
        return;
    }
    m_panel->setMinimumSize(size->minimum);
    m_panel->setMaximumHeight(size->maximumHeight ? size->maximumHeight
                                                  : m_services->desktopGeometry().height());
}

void PanelGeometry::fitFloating(double scale, bool rescale)
{
    m_rescaling = rescale;
    // Repeated rescales start from the last kept size; the initial (-1, -1) fails both tests, so
    // the saved windowed size is used. A width of 800 at scale 0.667 becomes 533.
    QSize size = rescale && m_rescaleSize.width() >= 1 && m_rescaleSize.height() >= 1
                     ? m_rescaleSize
                     : m_services->windowedSize();
    // Only the width follows the screen: the height is the pad's line height.
    size.setWidth(int(size.width() * scale));
    m_rescaleSize = size;
    const QPoint place = scalePosition(m_services->windowedPosition(), rescale);
    m_panel->move(place);
    // The position is read back from the panel after the move rather than copied from place.
    m_services->setWindowedPosition(m_panel->pos());
    // The size is bounded between the panel's limits, so the size saved next can differ from
    // m_rescaleSize.
    m_panel->resize(size.expandedTo(m_panel->minimumSize()).boundedTo(m_panel->maximumSize()));
    // A hidden panel gets its resize event only when it shows.
    m_services->setWindowedSize(m_panel->size());
    m_rescaling = false;
}

QPoint PanelGeometry::scalePosition(const QPoint &pos, bool rescale) const
{
    const QRect recorded = m_services->recordedScreenRect();
    if (!recorded.isValid() || !rescale)
        return pos;
    const QRect area = m_services->availableGeometry();
    // Each axis is scaled by its own ratio and the origins are not used: (960, 540) on a recorded
    // 1920x1080 becomes (640, 360) on 1280x720.
    return QPoint(int(double(pos.x()) * area.width() / recorded.width()),
                  int(double(pos.y()) * area.height() / recorded.height()));
}

void PanelGeometry::followWithPenSlider(bool docked, const QRect &screen, const QRect &desktop)
{
    QWidget *slider = m_services->penSlider();
    const QRect before = m_services->recordedDesktopRect();
    if (!slider || !slider->isVisible() || !before.isValid())
        return;
    const bool left = m_services->behaviour().hidingMode == BehaviourSettings::SlideLeft;
    // The slider keeps its distance from the desktop edge it is slid to: a right edge going from
    // 1919 to 2559 gives dx 640.
    const int dx = left ? desktop.left() - before.left() : desktop.right() - before.right();
    const int y = docked ? screen.bottom() - slider->height() : slider->y();
    slider->move(slider->x() + dx, y);
}

void PanelGeometry::screenChanged()
{
    const QRect desktop = m_services->desktopGeometry();
    // The desktop size is stored before fitting, since the fit reads the services' geometry.
    m_services->setDesktopSize(desktop.size());
    fitToAvailableGeometry(m_services->dockingMode(), true);
    // The comparison and the scaling below use the old recorded work area; recordScreens at the
    // end replaces it, so this order matters.
    if (m_services->availableGeometry() != m_services->recordedScreenRect()) {
        if (m_services->isPanelHiddenState())
            m_rescaleOnNextShow = true;
        m_services->setFloatingMenuPosition(
            scalePosition(m_services->floatingMenuPosition(), true));
    }
    m_services->recordScreens();
}

void PanelGeometry::fitForShow(bool docked)
{
    // The flag is consumed by one show and cleared.
    fitToAvailableGeometry(docked, m_rescaleOnNextShow);
    m_rescaleOnNextShow = false;
}

void PanelGeometry::ensureOnScreen()
{
    const QRect area = m_services->availableGeometry();
    // The saved size is bounded by the panel's limits before the tests, as a resize would bound
    // it.
    const QSize size = m_services->windowedSize().expandedTo(m_panel->minimumSize())
                           .boundedTo(m_panel->maximumSize());
    const QRect windowed(m_services->windowedPosition(), size);
    QPoint place = windowed.topLeft();
    // With a work area (0, 0, 1280x720) and a 600x200 panel at (1500, 100), no overlap, so the
    // panel goes to (340, 260).
    if (!windowed.intersects(area)) {
        // Centred in the work area itself, whatever its corner.
        place = QPoint(area.left() + (area.width() - size.width()) / 2,
                       area.top() + (area.height() - size.height()) / 2);
    }
    // Partly outside (a place kept from a larger screen), the panel is pulled in whole; larger
    // than the area, its top left corner stays on it.
    place.setX(qMax(area.left(), qMin(place.x(), area.right() + 1 - size.width())));
    // The clamps run in this order so that the lower bound wins: x is at most 1280 - 600 = 680,
    // and a 1400-wide panel gets max(0, -120) = 0.
    place.setY(qMax(area.top(), qMin(place.y(), area.bottom() + 1 - size.height())));
    // Nothing moves or is saved when the place is already inside.
    if (place == m_services->windowedPosition())
        return;
    m_panel->move(place);
    m_services->setWindowedPosition(place);
}

QPoint PanelGeometry::preventOverlap(const QRect &r) const
{
    const int line = m_services->protectedLine();
    // A protected line of -1 means none; a docked panel, or a line outside r's rows, keeps r's
    // place.
    if (m_services->dockingMode() || line == -1 || line < r.top() || line > r.bottom())
        return r.topLeft();
    const QRect screen = m_services->availableGeometry();
    // The panel keeps a gap of a tenth of the work area's height from the line.
    const int gap = int(screen.height() * 0.1);
    const int h = r.height();
    const QPoint above(r.x(), line - gap - h);
    const QPoint below(r.x(), line + gap);
    const bool aboveFits = above.y() >= screen.top();
    const bool belowFits = below.y() + h <= screen.bottom();
    // A line below r's middle tries above first, else below; with neither fitting, r stays. For r
    // top 500, height 200, a line at 650 and a 1080-high area: the middle is 600, the gap 108, and
    // above is y = 342, which fits.
    if (line > (r.top() + r.bottom() + 1) >> 1)
        return aboveFits ? above : belowFits ? below : r.topLeft();
    return belowFits ? below : aboveFits ? above : r.topLeft();
}

void PanelGeometry::expandScrivelEvent(float fx, float fy, Qt::Alignment align,
                                       bool forceExpandHeight)
{
    // An equal size to the last expansion means this growth was already made.
    if (m_services->dockingMode() || m_panel->size() == m_lastExpandedSize)
        return;
    // Tells resized() that the resize events raised here are an expansion, not a user resize.
    m_expanding = true;
    const QRect screen = m_services->availableGeometry();
    const int w0 = m_panel->width();
    const int x = m_panel->x();
    const int y = m_panel->y();
    const bool rightAligned = align & Qt::AlignRight;
    const bool touchesRight = m_panel->geometry().right() >= screen.right();
    const bool touchesLeft = x <= screen.left();
    // Height grows when forced, or when the panel touches the screen edge on the side it grows
    // toward.
    const bool taller = forceExpandHeight || (touchesRight && !rightAligned)
                        || (touchesLeft && rightAligned);
    // fx and fy are added fractions: a width of 400 with fx 0.5 becomes 600.
    QSize grown = QSize(int(w0 * (fx + 1)),
                        taller ? int(m_panel->height() * (fy + 1)) : m_panel->height())
                      .expandedTo(m_panel->minimumSize());
    // The height stops at the work area's bottom.
    grown.setHeight(qMin(grown.height(), screen.bottom() - y + 1));
    if (rightAligned) {
        // Right-aligned, the panel grows leftward: x 100, width 400, fx 0.5 give left -100; with
        // the screen at 0 the width loses 100 and left becomes 0.
        int left = x - int(w0 * fx);
        if (left <= screen.left()) {
            grown.setWidth(grown.width() - (screen.left() - left));
            left = screen.left();
        }
        if (auto *pad = qobject_cast<Writepad *>(m_inputWidget.data())) {
            const double scale = pad->view()->transform().m11();
            // The ink's limit moves by the leftward growth, in scene units through the view's
            // horizontal scale, with 1.0 used for a non-positive scale.
            pad->scene()->updateInkMaxX((x - left) / (scale > 0 ? scale : 1.0));
        }
        m_panel->resize(grown);
        m_panel->repaint();
        m_panel->move(left, y);
        m_panel->repaint();
    } else {
        grown.setWidth(qMin(grown.width(), screen.right() - x + 1));
        m_panel->resize(grown);
    }
    // Recorded so a repeated request returns early and resized() treats this size as an expansion.
    m_lastExpandedSize = m_panel->size();
    m_expanding = false;
}

void PanelGeometry::shrinkToBase(bool rightToLeft)
{
    if (m_services->dockingMode() || !m_baseSize.isValid())
        return;
    // The right edge stays put: x 100, width 600 and a base width of 400 give x 300, with the edge
    // still at 700.
    const QPoint anchor(m_panel->x() + m_panel->width() - m_baseSize.width(), m_panel->y());
    m_panel->resize(m_baseSize);
    if (rightToLeft) {
        m_panel->repaint();
        m_panel->move(anchor);
    }
}

void PanelGeometry::createResizeHandles(bool docked)
{
    // Docked, the panel is resized through its top pieces.
    const ResizeEdges edges = docked ? ResizeEdges()
                                     : ResizeEdge::TopLeft | ResizeEdge::TopRight
                                           | ResizeEdge::BottomLeft | ResizeEdge::BottomRight;
    // The handles' mouse events come to eventFilter through the filter installed next.
    m_handles = makeResizeHandles(edges, {}, m_panel);
    installFilterOnHandles(m_handles, this);
}

void PanelGeometry::filterTopPieces(bool on)
{
    // These pieces, filtered when on, reach eventFilter as non-handle objects and resize through
    // the top edge.
    for (const char *name : {"modesBar", "onglet", "topLeft", "topRight"}) {
        SvgUIWidget *piece = m_skin.svgWidget(QLatin1String(name));
        if (piece && on)
            piece->installEventFilter(this);
        else if (piece)
            piece->removeEventFilter(this);
    }
}

void PanelGeometry::raiseTitleButtons()
{
    for (const char *name : {"minimizeButton", "sendButton", "cursiveLRModeButton",
                             "cursiveRLModeButton"}) {
        if (QWidget *w = m_skin.button(QLatin1String(name)))
            w->raise();
    }
}

void PanelGeometry::setDockingMode(bool docked)
{
    // Old handles are deleted before new ones are made, and title buttons are raised after the
    // handles so they stay above them.
    deleteHandles(m_handles);
    filterTopPieces(docked);
    createResizeHandles(docked);
    showHandles(m_handles);
    raiseHandles(m_handles);
    raiseTitleButtons();
    // The services learn the mode before the fit, which reads it through them.
    m_services->setDockingMode(docked);
    fitToAvailableGeometry(docked, false);
}

void PanelGeometry::setHandlesVisible(bool visible)
{
    visible ? showHandles(m_handles) : hideHandles(m_handles);
}

bool PanelGeometry::resized()
{
    // A window system reports the size of an expansion after it was asked for.
    const bool expanded = m_expanding || m_panel->size() == m_lastExpandedSize;
    // Expansion sizes are saved as the windowed size but never become the base size, which
    // shrinkToBase returns to.
    if (!m_services->dockingMode()) {
        m_services->setWindowedSize(m_panel->size());
        if (!expanded)
            m_baseSize = m_panel->size();
        if (!m_rescaling)
            m_rescaleSize = m_panel->size();
    }
    // Only a non-expansion resize asks for the guide lines to be reset.
    return !expanded;
}

void PanelGeometry::moved()
{
    // Docked, the panel's top sets the docked height: a bottom of 1039 and y 790 give 250.
    if (m_panel->isVisible() && !m_services->dockingMode())
        m_services->setWindowedPosition(m_panel->pos());
    else if (m_panel->isVisible())
        m_services->setDockedHeight(m_services->availableGeometry().bottom() - m_panel->y() + 1);
}

void PanelGeometry::mousePressEvent(QMouseEvent *event)
{
    // Only a floating panel is dragged by its body; the drag moves rather than resizes.
    if (event->button() != Qt::LeftButton || m_services->dockingMode())
        return;
    m_drag = std::make_unique<Monitoring>(m_panel, Monitoring::Move,
                                          event->globalPosition().toPoint(), nullptr,
                                          ResizeEdge::None);
    m_drag->setOrigin(m_panel->pos());
}

void PanelGeometry::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_drag || !(event->buttons() & Qt::LeftButton))
        return;
    m_panel->setCursor(Qt::ClosedHandCursor);
    // Moves with no drag, or without the left button, are ignored.
    m_drag->applyDrag(event->globalPosition().toPoint());
}

void PanelGeometry::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_drag)
        return;
    if (!m_services->dockingMode())
        m_drag->applyDrag(event->globalPosition().toPoint());
    m_panel->unsetCursor();
    m_drag.reset();
}

bool PanelGeometry::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Only the three mouse event types are handled; all others pass on.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    // A press with a drag already running is passed on; a handle resizes by its own edge, any
    // other watched piece by the top edge, with a vertical cursor.
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && !m_drag) {
        auto *handle = qobject_cast<ResizeHandle *>(watched);
        m_drag = std::make_unique<Monitoring>(m_panel, Monitoring::Resize, global, m_panel,
                                              handle ? handle->edge() : ResizeEdge::Top);
        m_drag->setOrigin(m_panel->pos());
        if (!handle)
            m_panel->setCursor(Qt::SizeVerCursor);
        // Handled events return true so the watched object does not also act on them.
        return true;
    }
    if (m_drag && type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
        m_drag->applyDrag(global);
        return true;
    }
    if (m_drag && type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        m_drag->applyDrag(global);
        m_panel->unsetCursor();
        m_drag.reset();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
