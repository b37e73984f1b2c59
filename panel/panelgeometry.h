#pragma once

#include "skin/resizehandle.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <memory>

class InputWidget;
class Monitoring;
class PanelServices;
class QMouseEvent;
class QWidget;
class SkinReader;

// The panel's place and size: fitting it to the work area, growing it for a pad, docking,
// moving and resizing it by mouse.
class PanelGeometry final : public QObject
{
    Q_OBJECT
public:
    // panel: the window placed and shaped, drawn from skin.
    PanelGeometry(QWidget *panel, const SkinReader &skin, PanelServices *services);
    ~PanelGeometry() override;

    // The panel's hosted widget, whose size and kind the geometry follows; null for none.
    void setInputWidget(InputWidget *widget) { m_inputWidget = widget; }

    QSize baseSize() const { return m_baseSize; }
    void setBaseSize(const QSize &size) { m_baseSize = size; }
    QSize lastExpandedSize() const { return m_lastExpandedSize; }
    void forgetExpandedSize() { m_lastExpandedSize = QSize(-1, -1); }
    bool hasHandles() const { return !m_handles.isEmpty(); }

    // Fits the panel to the work area of its screen, docked or floating; rescale widens a
    // floating panel by the ratio of the work area's width to the recorded one, and moves it
    // by the ratios of both sides.
    void fitToAvailableGeometry(bool docked, bool rescale);
    // The panel's smallest size and greatest height for the widget of mode.
    void fitToInputMode(int mode);
    // The work areas changed: the panel rescales, at once or at its next show when hidden,
    // and the floating menu's place follows.
    void screenChanged();
    // Fits the panel before a show, rescaled when a screen changed while it was hidden.
    void fitForShow(bool docked);
    // pos on the recorded work area, moved to the same proportions of the current one when
    // rescale is on.
    QPoint scalePosition(const QPoint &pos, bool rescale) const;
    // Brings a windowed rectangle that lies off the work area back to its middle, and one that
    // lies partly off it back inside.
    void ensureOnScreen();
    // Where a panel of rectangle r goes so as not to cover the protected screen line.
    QPoint preventOverlap(const QRect &r) const;
    void expandScrivelEvent(float fx, float fy, Qt::Alignment align, bool forceExpandHeight);
    void createResizeHandles(bool docked);
    // Docked, the top pieces resize the panel.
    void filterTopPieces(bool on);
    void raiseTitleButtons();
    void setDockingMode(bool docked);
    void setHandlesVisible(bool visible);
    // Back to the base size while nothing is written (the floating panel only).
    void shrinkToBase(bool rightToLeft);
    // The parts of the panel's own events that concern its geometry; resized tells whether
    // the guide lines are to be reset.
    bool resized();
    void moved();
    void mousePressEvent(QMouseEvent *event);
    void mouseMoveEvent(QMouseEvent *event);
    void mouseReleaseEvent(QMouseEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitFloating(double scale, bool rescale);
    // The slid panel's tab keeps to the edge of the desktop it was slid to.
    void followWithPenSlider(bool docked, const QRect &screen, const QRect &desktop);
    QWidget *m_panel;
    const SkinReader &m_skin;
    PanelServices *m_services;
    QPointer<InputWidget> m_inputWidget;
    ResizeHandles m_handles;
    std::unique_ptr<Monitoring> m_drag;
    QSize m_baseSize;
    QSize m_lastExpandedSize{-1, -1};
    // The last size that no rescale made.
    QSize m_rescaleSize{-1, -1};
    bool m_expanding = false;
    bool m_rescaling = false;
    bool m_rescaleOnNextShow = false;
};
