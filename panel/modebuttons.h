#pragma once

#include "recognition/inputmode.h"

#include <QObject>
#include <QPointer>

class InputWidget;
class PanelMenus;
class PanelServices;
class QActionGroup;
class QWidget;
class SkinReader;
class SvgUIButton;

// The panel's mode buttons and their exclusive action group, which follow the writing
// language's direction and the solving preference.
class ModeButtons final : public QObject
{
    Q_OBJECT
public:
    ModeButtons(QWidget *panel, const SkinReader &skin, PanelMenus *menus,
                PanelServices *services);

    // The panel's hosted widget, whose mode the buttons follow; null for none.
    void setInputWidget(InputWidget *widget);

    QActionGroup *modeGroup() const { return m_modeGroup; }

    void createModeActions(int lastMode);
    // The title and mode buttons shown for the hosted input widget (all hidden but the
    // title buttons when not visible; only the keyboard's in keyboardOnly).
    void placeModeButtons(bool visible, bool keyboardOnly);
    void updateMainInputMode(InputMode mode);
    // The calculator button of the solving preference shows; with the calculator pad hosted,
    // its action is the checked one.
    void manageCalcButtonMode();
    // Triggers the mode action of the skin button name.
    void clickModeButton(const char *name);
    // Triggers the mode button of the writing language's direction when the checked one is of
    // the other (Hong Kong's writing has no cursive pad); false when no button was triggered.
    bool followWritingDirection();

private:
    // The mode buttons of the writing language's direction, the language choice and the menu
    // button, shown when visible.
    void showModeButtons(bool visible);
    bool isRightToLeft() const;
    bool isHongKong() const;
    bool isSolveAuto() const;
    SvgUIButton *skinButton(const char *name) const;

    QWidget *m_panel;
    const SkinReader &m_skin;
    PanelMenus *m_menus;
    PanelServices *m_services;
    QActionGroup *m_modeGroup = nullptr;
    QPointer<InputWidget> m_inputWidget;
};
