#pragma once

#include "pad/padhost.h"

class InputWidget;
class ItemStyle;
class PanelMenus;
class PanelServices;
class PanelText;
class PanelTraining;
class QLayout;
class QWidget;
class SkinReader;
struct BehaviourSettings;

// Makes the input widget of each mode for the panel, wired to the panel's helpers it works
// with; the keypad action shows for the modes that offer the keypad.
class InputWidgetFactory final
{
public:
    // panel: the widgets' parent, drawn from skin; the writing pads are handed pads.
    InputWidgetFactory(QWidget *panel, const SkinReader &skin, PanelMenus *menus,
                       PanelText *text, PanelTraining *training, PanelServices *services,
                       const PadHost &pads);

    // The widget of mode, before it is sized and initialised; null for a mode whose widget is
    // not built. The trainer clears the text and puts its buttons on padButtons.
    InputWidget *create(int mode, QLayout *padButtons) const;

private:
    InputWidget *createCalculatorWritepad(const BehaviourSettings &behaviour,
                                          const ItemStyle &style) const;
    InputWidget *createKeyboard(const BehaviourSettings &behaviour,
                                const ItemStyle &style) const;
    InputWidget *createTrainerWritepad(const BehaviourSettings &behaviour,
                                       const ItemStyle &style, QLayout *padButtons) const;

    QWidget *m_panel;
    const SkinReader &m_skin;
    PanelMenus *m_menus;
    PanelText *m_text;
    PanelTraining *m_training;
    PanelServices *m_services;
    const PadHost m_pads;
};
