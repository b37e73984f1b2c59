/*
 * Shows the pad's scene through a transform chosen by input mode, and feeds the scene strokes from
 * pen messages in HIMETRIC units, tablet events on the viewport and ordinary mouse events. Pen and
 * tablet input become synthetic scene mouse events in sendPenEvent, which also sets m_penState.
 * While that state is not NoPen, the mouse handlers drop the mouse events the system derives from
 * the pen until two releases return it to NoPen. Native messages go to an optional integrator
 * first, and showing the view asks the host's ink setup for the collector of the current screen
 * mode.
 */
#include "pad/scrivelview.h"

#include "pad/inksetup.h"
#include "pad/padscreen.h"
#include "pad/scrivelscene.h"
#include "recognition/inputmode.h"
#include "windows/imfintegratorbase.h"
#include "windows/rtscrivelevent.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QtMath>

namespace {

// HIMETRIC units are hundredths of a millimetre, 2540 to the inch, so a raw x of 2540 at 96 dpi is
// 96 pixels.
constexpr double HimetricPerInch = 2540.0;
// Cursive and calculator modes shrink the scene to a fifth.
constexpr double ZoomedScale = 0.2;
// Boxed modes show a scene strip this many units high, whatever the widget's height.
constexpr int BoxedSceneHeight = 1000;
constexpr int RightToLeft = 2;

double quarterPixel(double v)
{
    // Floors to a multiple of 0.25: 10.6 becomes 10.5, and -0.1 becomes -0.25.
    return qFloor(v * 4.0) * 0.25;
}

QPointF quarterPixel(const QPointF &p)
{
    return QPointF(quarterPixel(p.x()), quarterPixel(p.y()));
}

QEvent::Type sceneMouseType(RTScrivelEvent::Kind kind)
{
    // Any pen kind other than press and release counts as a move.
    if (kind == RTScrivelEvent::Press)
        return QEvent::GraphicsSceneMousePress;
    return kind == RTScrivelEvent::Release ? QEvent::GraphicsSceneMouseRelease
                                           : QEvent::GraphicsSceneMouseMove;
}

bool isTabletStrokeEvent(QEvent::Type type)
{
    return type == QEvent::TabletPress || type == QEvent::TabletMove
           || type == QEvent::TabletRelease;
}

} // namespace

ScrivelView::ScrivelView(int mode, ScrivelScene *scene, int side, const PadHost &host,
                         QWidget *parent)
    : QGraphicsView(scene, parent), m_host(host), m_side(side), m_mode(mode)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // With no anchors, only the transform set by fitScene decides what is shown, so resizing does
    // not shift the scene.
    setTransformationAnchor(NoAnchor);
    setResizeAnchor(NoAnchor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // A large fixed scene rect, which boxedTransform widens when its strip falls outside it.
    setSceneRect(QRectF(-10000, -10000, 20000, 20000));
}

QSize ScrivelView::sizeHint() const
{
    return QSize(550, 150);
}

QPolygonF ScrivelView::rectCorners(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

void ScrivelView::setOrigin(double x, double y)
{
    m_origin = QPointF(x, y);
    fitScene();
}

void ScrivelView::setAlignment(int alignment)
{
    m_alignment = alignment;
    fitScene();
}

QTransform ScrivelView::zoomedTransform() const
{
    QTransform t;
    // Right alignment, or centre alignment with right-to-left writing, puts the origin at the
    // widget's right edge. Example: with width 500 and origin (100, 0), scene x 100 maps to 500
    // and scene x 0 maps to 480.
    if (m_alignment == Qt::AlignRight || (m_alignment == Qt::AlignCenter && m_side == RightToLeft))
        t.translate(width(), 0);
    t.scale(ZoomedScale, ZoomedScale);
    t.translate(-m_origin.x(), -m_origin.y());
    return t;
}

QTransform ScrivelView::boxedTransform()
{
    // Integer arithmetic: width 550 and height 150 give 550*1000/150 = 3666 scene units across.
    const int ratio = width() * BoxedSceneHeight / height();
    // Left to right (side 1) starts the strip at the origin; otherwise the strip ends at minus the
    // origin's x and lies to its left.
    const double left = m_side == 1 ? m_origin.x() : -m_origin.x() - ratio;
    const QRectF shown(left, 0, ratio, BoxedSceneHeight);
    if (!sceneRect().contains(shown))
        setSceneRect(sceneRect().united(shown));
    QTransform t;
    // quadToQuad maps the strip's corners onto the widget's, so the strip fills the widget.
    QTransform::quadToQuad(rectCorners(shown), rectCorners(QRectF(rect())), t);
    return t;
}

void ScrivelView::fitScene()
{
    // An empty widget shows nothing and has no ratio to fit.
    if (width() <= 0 || height() <= 0)
        return;
    // Cursive and calculator modes use the zoomed transform, and every other mode uses the boxed
    // strip.
    const bool zoomed = m_mode == CursiveMode || m_mode == CalculatorMode;
    const QTransform t = zoomed ? zoomedTransform() : boxedTransform();
    // Set only on change, which avoids a needless viewport update.
    if (t != transform())
        setTransform(t);
}

void ScrivelView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fitScene();
}

void ScrivelView::showEvent(QShowEvent *event)
{
    // Ink setup runs before the base show handling, with this view and the current full-screen
    // state.
    m_host.ink->setupInk(m_host.screen->isFullScreen(), this);
    QGraphicsView::showEvent(event);
}

void ScrivelView::wheelEvent(QWheelEvent *event)
{
    // Wheel events are swallowed, so the view never scrolls.
    event->accept();
}

void ScrivelView::mousePressEvent(QMouseEvent *event)
{
    // Once a pen or tablet stroke has begun, system mouse presses are dropped so that they do not
    // write a second stroke.
    if (m_penState == NoPen)
        QGraphicsView::mousePressEvent(event);
    else
        event->accept();
}

void ScrivelView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_penState == NoPen)
        QGraphicsView::mouseDoubleClickEvent(event);
    else
        event->accept();
}

void ScrivelView::mouseMoveEvent(QMouseEvent *event)
{
    // Moves are dropped only while the pen is down, so mouse moves between strokes still reach the
    // scene.
    if (m_penState != PenPressed)
        QGraphicsView::mouseMoveEvent(event);
    else
        event->accept();
}

void ScrivelView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_penState == NoPen) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    // Two releases return the state to NoPen: from PenPressed or PenReleased the first goes to
    // SystemReleaseSeen, and the next restores NoPen.
    m_penState = m_penState == SystemReleaseSeen ? NoPen : SystemReleaseSeen;
    event->accept();
}

QPointF ScrivelView::himetricToPixel(const QPointF &raw) const
{
    return quarterPixel(QPointF(raw.x() / HimetricPerInch * viewport()->logicalDpiX(),
                                raw.y() / HimetricPerInch * viewport()->logicalDpiY()));
}

void ScrivelView::sendPenEvent(QEvent::Type type, const QPointF &pixel)
{
    // The pixel is a viewport position: the inverted viewport transform gives the scene point, and
    // the screen point is mapped back from it so that both agree.
    const QPointF scenePoint = viewportTransform().inverted().map(pixel);
    const QPoint screenPoint = viewport()->mapToGlobal(mapFromScene(scenePoint));
    QGraphicsSceneMouseEvent sceneEvent(type);
    sceneEvent.setWidget(viewport());
    sceneEvent.setButtonDownScenePos(Qt::LeftButton, scenePoint);
    sceneEvent.setButtonDownScreenPos(Qt::LeftButton, screenPoint);
    sceneEvent.setScenePos(scenePoint);
    sceneEvent.setScreenPos(screenPoint);
    sceneEvent.setButtons(Qt::LeftButton);
    sceneEvent.setButton(Qt::LeftButton);
    sceneEvent.setModifiers(Qt::NoModifier);
    // With no scene the event goes nowhere, but the pen state still changes.
    if (scene())
        QCoreApplication::sendEvent(scene(), &sceneEvent);

    if (type == QEvent::GraphicsSceneMousePress)
        m_penState = PenPressed;
    else if (type == QEvent::GraphicsSceneMouseRelease)
        m_penState = PenReleased;
}

bool ScrivelView::event(QEvent *event)
{
    if (!RTScrivelEvent::isPenEvent(event->type()))
        return QGraphicsView::event(event);
    const auto *pen = static_cast<RTScrivelEvent *>(event);
    // The raw point is kept in pen units for lastPenPoint before conversion.
    m_rawPenPoint = pen->point();
    sendPenEvent(sceneMouseType(pen->kind()), himetricToPixel(pen->point()));
    event->accept();
    return true;
}

bool ScrivelView::viewportEvent(QEvent *event)
{
    // A tablet event taken by the stroke is consumed here, so no mouse events are synthesised from
    // it.
    if (isTabletStrokeEvent(event->type()) && takeTabletEvent(static_cast<QTabletEvent *>(event)))
        return true;
    return QGraphicsView::viewportEvent(event);
}

bool ScrivelView::takeTabletEvent(QTabletEvent *event)
{
    const bool tip = event->button() == Qt::LeftButton;
    const QPointF at = quarterPixel(event->position());
    // Only the tip opens a stroke; until the tip lifts, every tablet move feeds it, and other
    // tablet events are accepted without effect.
    if (event->type() == QEvent::TabletPress && tip) {
        m_tabletStroke = true;
        sendPenEvent(QEvent::GraphicsSceneMousePress, at);
    } else if (!m_tabletStroke) {
        return false;
    } else if (event->type() == QEvent::TabletMove) {
        sendPenEvent(QEvent::GraphicsSceneMouseMove, at);
    } else if (event->type() == QEvent::TabletRelease && tip) {
        m_tabletStroke = false;
        sendPenEvent(QEvent::GraphicsSceneMouseRelease, at);
        // An accepted tablet event leaves no mouse events to drop.
        m_penState = NoPen;
    }
    event->accept();
    return true;
}

void ScrivelView::setIntegrator(IMFIntegratorBase *integrator)
{
    m_integrator = integrator;
}

bool ScrivelView::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // The integrator sees each native message first and may consume it; as a QPointer,
    // m_integrator reads null once the integrator is deleted.
    if (m_integrator && m_integrator->passNativeEvent(this, eventType, message, result))
        return true;
    return QGraphicsView::nativeEvent(eventType, message, result);
}
