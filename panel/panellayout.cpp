/*
 * Builds the panel's layout from the skin's named layouts and widgets and toggles the pieces
 * around the hosted input widget. create must run first: it fetches the input grid, the pad-button
 * bar and the send pieces that the other methods use, and each method skips a piece the skin
 * lacks. host and release put the input widget in, and take it out of, cell (0, 0) of the input
 * grid.
 */
#include "panel/panellayout.h"

#include "pad/inputwidget.h"
#include "panel/modebuttons.h"
#include "panel/panelgeometry.h"
#include "panel/panelservices.h"
#include "skin/skinreader.h"
#include "skin/svguiwidget.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QWidget>

namespace {

// Border pieces shown or hidden together by place.
const char *const borderPieces[] = {"topLeft", "topRight", "right", "bottomRight", "bottom",
                                    "bottomLeft", "left"};

} // namespace

PanelLayout::PanelLayout(QWidget *panel, const SkinReader &skin, PanelGeometry *geometry,
                         ModeButtons *modeButtons, PanelServices *services)
    : QObject(panel)
    , m_panel(panel)
    , m_skin(skin)
    , m_geometry(geometry)
    , m_modeButtons(modeButtons)
    , m_services(services)
{
}

void PanelLayout::create()
{
    if (QWidget *bar = m_skin.widget(QStringLiteral("inputButtonsBar"))) {
        m_padButtonBar = new QHBoxLayout(bar);
        m_padButtonBar->setContentsMargins(0, 0, 0, 0);
        m_padButtonBar->setSpacing(0);
    }
    m_leftSend = m_skin.svgWidget(QStringLiteral("leftSend"));
    m_rightSend = m_skin.svgWidget(QStringLiteral("rightSend"));
    m_inputLayout = qobject_cast<QGridLayout *>(m_skin.layout(QStringLiteral("inputLayout")));
    if (QLayout *main = m_skin.layout(QStringLiteral("mainLayout")))
        m_panel->setLayout(main);
    // Direct children with no direction of their own take the application's.
    for (QWidget *piece : m_panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!piece->testAttribute(Qt::WA_SetLayoutDirection))
            piece->setLayoutDirection(QGuiApplication::layoutDirection());
    }
    if (m_services->dockingMode())
        m_geometry->filterTopPieces(true);
    // Corner handles are always created here, even when docked; docked state only adds the
    // top-piece filter.
    m_geometry->createResizeHandles(false);
    // Kept so place can restore the margins after hiding them.
    if (m_inputLayout)
        m_inputMargins = m_inputLayout->contentsMargins();
}

void PanelLayout::place(bool visible, bool keyboardOnly)
{
    // Updates stay off while pieces change, so the panel repaints once at the end.
    m_panel->setUpdatesEnabled(false);
    for (const char *name : borderPieces)
        m_skin.setWidgetVisible(QLatin1String(name), visible);
    if (m_geometry->hasHandles() && m_inputLayout) {
        m_inputLayout->setContentsMargins(visible ? m_inputMargins : QMargins(-1, -1, 0, 0));
        m_geometry->setHandlesVisible(visible);
    }
    m_modeButtons->placeModeButtons(visible, keyboardOnly);
    // The layout is recomputed now, while updates are still off.
    if (m_panel->layout())
        m_panel->layout()->activate();
    m_skin.setWidgetVisible(QLatin1String("minimizeButton"), visible);
    m_skin.setWidgetVisible(QLatin1String("emptyModeButton"), false);
    m_panel->setUpdatesEnabled(true);
    m_panel->update();
}

void PanelLayout::host(InputWidget *widget)
{
    if (!m_inputLayout)
        return;
    widget->setParent(m_panel);
    m_inputLayout->addWidget(widget, 0, 0);
    // Stacked below its siblings, such as the resize handles.
    widget->lower();
}

void PanelLayout::release(InputWidget *widget)
{
    if (m_inputLayout)
        m_inputLayout->removeWidget(widget);
}

void PanelLayout::setPadButtons(InputWidget *widget)
{
    if (!m_padButtonBar)
        return;
    // The pad's buttons keep their size at the bar's start.
    for (int i = m_padButtonBar->count() - 1; i >= 0; --i) {
        if (m_padButtonBar->itemAt(i)->spacerItem())
            delete m_padButtonBar->takeAt(i);
    }
    widget->createPadButtons(m_padButtonBar, m_panel);
    m_padButtonBar->addStretch();
}

QLayout *PanelLayout::padButtonBar() const
{
    return m_padButtonBar;
}

void PanelLayout::setSendPiecesVisible(bool visible)
{
    if (m_leftSend)
        m_leftSend->setVisible(visible);
    if (m_rightSend)
        m_rightSend->setVisible(visible);
}

void PanelLayout::setPopupAttached(bool on)
{
    if (SvgUIWidget *bar = m_skin.svgWidget(QStringLiteral("inputButtonsBar")))
        bar->setAttached(on);
}
