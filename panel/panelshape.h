#pragma once

#include <QObject>
#include <QPainterPath>
#include <QPointer>

class InputWidget;
class PanelServices;
class QPainter;
class QWidget;
class SkinReader;

// The panel's shape: the window mask cut at the skin's corner pieces, and the outline (the
// window less the skin's paths) that the background's gradient fills.
class PanelShape final : public QObject
{
    Q_OBJECT
public:
    // panel: the window shaped, drawn from skin.
    PanelShape(QWidget *panel, const SkinReader &skin, PanelServices *services);

    // The panel's hosted widget, whose kind the outline and the background follow; null for
    // none.
    void setInputWidget(InputWidget *widget) { m_inputWidget = widget; }

    QPainterPath panelOutline() const { return m_outline; }
    // The panel was resized: its pieces take their places, then the mask and the outline
    // follow them.
    void resized();
    void buildPanelOutline();
    // No mask while a compositor draws the window's transparency.
    void updateWindowMask();
    // Opaque black under the window mask; with the children shown, the outline's gradient
    // and the squared grid behind the calculator pad.
    void paintBackground(QPainter *painter, bool childrenVisible) const;

private:
    void paintCalculatorGrid(QPainter *painter) const;

    QWidget *m_panel;
    const SkinReader &m_skin;
    PanelServices *m_services;
    QPointer<InputWidget> m_inputWidget;
    QPainterPath m_outline;
};
