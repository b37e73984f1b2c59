#pragma once

#include "pad/padhost.h"

#include <QEvent>
#include <QGraphicsView>
#include <QPointer>
#include <QPolygonF>

class IMFIntegratorBase;
class QTabletEvent;
class ScrivelScene;

// The view of a writing pad: fits the scene by input mode, turns pen events and tablet pen
// strokes into scene mouse events and drops the mouse events the pen also causes. Shown, it
// asks its host for the pen's ink collector of the panel or of full-screen writing.
class ScrivelView : public QGraphicsView
{
    Q_OBJECT
public:
    enum PenState { NoPen = 0, PenPressed = 1, PenReleased = 2, SystemReleaseSeen = 3 };

    ScrivelView(int mode, ScrivelScene *scene, int side, const PadHost &host = PadHost(),
                QWidget *parent = nullptr);

    QSize sizeHint() const override;
    void setOrigin(double x, double y);
    QPointF origin() const { return m_origin; }
    // Qt alignment flags of the text; AlignCenter at construction.
    void setAlignment(int alignment);
    int penState() const { return m_penState; }
    QPointF lastPenPoint() const { return m_rawPenPoint; }

    // Corners of r: top-left, top-right, bottom-right, bottom-left.
    static QPolygonF rectCorners(const QRectF &r);

    bool event(QEvent *event) override;
    // The output integrator that sees this view's window messages; none at construction.
    void setIntegrator(IMFIntegratorBase *integrator);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
    bool viewportEvent(QEvent *event) override;

private:
    void fitScene();
    QTransform zoomedTransform() const;
    QTransform boxedTransform();
    // A pen point in hundredths of a millimetre on the viewport's quarter-pixel grid.
    QPointF himetricToPixel(const QPointF &raw) const;
    // Feeds the scene a stroke step (scene mouse press, move or release) at a viewport position.
    void sendPenEvent(QEvent::Type type, const QPointF &pixel);
    // A tablet pen's tip writes as the pen does, and the stroke keeps every tablet event until
    // the tip lifts; false for what the mouse handling should see.
    bool takeTabletEvent(QTabletEvent *event);

    PadHost m_host;
    QPointer<IMFIntegratorBase> m_integrator;
    QPointF m_origin;
    int m_side;
    int m_alignment = Qt::AlignCenter;
    int m_penState = NoPen;
    QPointF m_rawPenPoint;
    int m_mode;
    bool m_tabletStroke = false;
};
