#pragma once

#include <QMargins>
#include <QObject>

class InputWidget;
class PanelGeometry;
class ModeButtons;
class PanelServices;
class QGridLayout;
class QHBoxLayout;
class QLayout;
class QWidget;
class SkinReader;
class SvgUIWidget;

// The skin's layouts around the panel's input widget: the grid the widget sits in, the bar of
// its pad buttons, and the border pieces, handles and send pieces shown or hidden with them.
class PanelLayout final : public QObject
{
    Q_OBJECT
public:
    // panel: the window laid out, drawn from skin.
    PanelLayout(QWidget *panel, const SkinReader &skin, PanelGeometry *geometry,
                ModeButtons *modeButtons, PanelServices *services);

    // Lays the panel out with the skin's layouts and gives it its resize handles.
    void create();
    // Shows (visible) or hides the border pieces, handles and mode buttons around the input
    // widget; keyboardOnly keeps only the keyboard's mode buttons.
    void place(bool visible, bool keyboardOnly);
    // The widget goes into the input grid (host) or leaves it (release).
    void host(InputWidget *widget);
    void release(InputWidget *widget);
    // Puts the widget's pad buttons at the start of the bar, in place of the last widget's.
    void setPadButtons(InputWidget *widget);
    QLayout *padButtonBar() const;
    void setSendPiecesVisible(bool visible);
    // Marks the pad-button bar as carrying a popup attached below it.
    void setPopupAttached(bool on);

private:
    QWidget *m_panel;
    const SkinReader &m_skin;
    PanelGeometry *m_geometry;
    ModeButtons *m_modeButtons;
    PanelServices *m_services;
    SvgUIWidget *m_leftSend = nullptr;
    SvgUIWidget *m_rightSend = nullptr;
    QGridLayout *m_inputLayout = nullptr;
    QMargins m_inputMargins;
    QHBoxLayout *m_padButtonBar = nullptr;
};
