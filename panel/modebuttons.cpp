/*
 * Creates one checkable action per skin mode button in a single exclusive group, and keeps the
 * buttons' visibility and checked state in step with the writing direction, the Hong Kong
 * territory and the solveAuto behaviour. This class switches modes only through clickModeButton,
 * which triggers an action so that the group's triggered signal does the switching. The direction
 * and locale are read from PanelMenus, and the behaviour from PanelServices, on each call. The
 * hosted widget is whatever setInputWidget last received. createModeActions must run before
 * clickModeButton is used.
 */
#include "panel/modebuttons.h"

#include "modes/cursivewritepad.h"
#include "pad/inputwidget.h"
#include "panel/panelmenus.h"
#include "panel/panelservices.h"
#include "skin/skinreader.h"
#include "skin/svguibutton.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

namespace {

// Describes one skin button: the mode its action carries as data, the skin widget name, and a
// tooltip marked for translation in the MainFrame context.
struct ModeButton
{
    int mode;
    const char *button;
    const char *toolTip;
};

// Cursive, isolated and calculator each have two buttons with the same mode and tooltip. The names
// alone decide which of the pair is checked or shown.
const ModeButton modeButtons[] = {
    {CursiveMode, "cursiveLRModeButton", QT_TRANSLATE_NOOP("MainFrame", "Writing Pad")},
    {CursiveMode, "cursiveRLModeButton", QT_TRANSLATE_NOOP("MainFrame", "Writing Pad")},
    {IsolatedMode, "isoLRModeButton", QT_TRANSLATE_NOOP("MainFrame", "Character Pad")},
    {IsolatedMode, "isoRLModeButton", QT_TRANSLATE_NOOP("MainFrame", "Character Pad")},
    {KeyboardMode, "keyboardModeButton", QT_TRANSLATE_NOOP("MainFrame", "Virtual Keyboard")},
    {CalculatorMode, "calculatorCalcModeButton", QT_TRANSLATE_NOOP("MainFrame", "Calculator")},
    {CalculatorMode, "calculatorFormulaModeButton", QT_TRANSLATE_NOOP("MainFrame", "Calculator")},
};

} // namespace

// The skin is held by reference, so it must outlive this object.
ModeButtons::ModeButtons(QWidget *panel, const SkinReader &skin, PanelMenus *menus,
                         PanelServices *services)
    : QObject(panel)
    , m_panel(panel)
    , m_skin(skin)
    , m_menus(menus)
    , m_services(services)
{
}

void ModeButtons::setInputWidget(InputWidget *widget)
{
    m_inputWidget = widget;
}

bool ModeButtons::isRightToLeft() const
{
    return m_menus->writingDirection() == WritingDirection::RightToLeft;
}

bool ModeButtons::isHongKong() const
{
    return m_menus->currentWritingLocale().territory() == QLocale::HongKong;
}

bool ModeButtons::isSolveAuto() const
{
    return m_services->behaviour().solveAuto;
}

SvgUIButton *ModeButtons::skinButton(const char *name) const
{
    return m_skin.button(QLatin1String(name));
}

void ModeButtons::createModeActions(int lastMode)
{
    const bool rightToLeft = isRightToLeft();
    const bool hongKong = isHongKong();
    const bool solveAuto = isSolveAuto();
    m_modeGroup = new QActionGroup(m_panel);
    m_modeGroup->setExclusive(true);
    for (const ModeButton &entry : modeButtons) {
        const QString name = QLatin1String(entry.button);
        const QString toolTip = QCoreApplication::translate("MainFrame", entry.toolTip);
        auto *action = new QAction(toolTip, m_modeGroup);
        action->setCheckable(true);
        action->setData(entry.mode);
        action->setToolTip(toolTip);
        action->setObjectName(name);
        // Any name without "RL" counts as left-to-right, including the keyboard and calculator
        // names, but only the cursive and isolated branches use this.
        const bool leftVariant = !name.contains(QLatin1String("RL"));
        // Example: lastMode is cursive, the direction is right-to-left and the territory is not
        // Hong Kong. cursiveLR gives true != true, which is unchecked, and cursiveRL gives false
        // != true, which is checked. In Hong Kong, both cursive actions stay unchecked and isoLR
        // is checked instead.
        bool checked = lastMode == entry.mode;
        if (entry.mode == CursiveMode)
            checked = checked && !hongKong && leftVariant != rightToLeft;
        else if (entry.mode == IsolatedMode)
            checked = (checked && leftVariant != rightToLeft)
                      || (lastMode == CursiveMode && hongKong && leftVariant);
        else if (entry.mode == CalculatorMode)
            checked = checked && (name.contains(QLatin1String("Calc")) == solveAuto);
        action->setChecked(checked);
        // An action is created even when the skin lacks its button. setDefaultAction ties the
        // button's clicks and checked state to the action.
        if (SvgUIButton *button = m_skin.button(name)) {
            button->setCheckable(true);
            button->setDefaultAction(action);
        }
    }
    m_skin.setWidgetVisible(QLatin1String("keyboardKoModeButton"), false);
}

void ModeButtons::placeModeButtons(bool visible, bool keyboardOnly)
{
    InputWidget *widget = m_inputWidget;
    if (SvgUIButton *fullScreen = skinButton("fullScreenButton")) {
        // Full screen is enabled only for a CursiveWritepad; a null or other widget disables it.
        fullScreen->setEnabled(qobject_cast<CursiveWritepad *>(widget));
        fullScreen->show();
    }
    m_skin.setWidgetVisible(QLatin1String("inputButtonsBar"), visible);
    const int mode = widget ? widget->inputMode() : UnknownMode;
    // keyboardOnly matters only with the keyboard hosted. In that case, and during training, every
    // mode button and the menu button are hidden; training also hides the language choice.
    if ((mode == KeyboardMode && keyboardOnly) || mode == IsoTrainerMode) {
        for (const ModeButton &entry : modeButtons)
            m_skin.setWidgetVisible(QLatin1String(entry.button), false);
        m_skin.setWidgetVisible(QLatin1String("menuButton"), false);
        if (mode == IsoTrainerMode)
            m_menus->setLanguageChoiceVisible(false);
    } else {
        showModeButtons(visible);
    }
}

// The buttons are first shown and then the wrong-direction pair is hidden, so the later calls must
// stay after the earlier ones. In Hong Kong, both cursive buttons stay hidden, and the pinyin
// button is always hidden.
void ModeButtons::showModeButtons(bool visible)
{
    const bool hongKong = isHongKong();
    m_skin.setWidgetVisible(QLatin1String("cursiveLRModeButton"), visible && !hongKong);
    m_skin.setWidgetVisible(QLatin1String("cursiveRLModeButton"), visible && !hongKong);
    for (const char *name : {"isoLRModeButton", "isoRLModeButton", "keyboardModeButton",
                             "menuButton"})
        m_skin.setWidgetVisible(QLatin1String(name), visible);
    m_menus->setLanguageChoiceVisible(visible);
    m_skin.setWidgetVisible(QLatin1String("pinyinModeButton"), false);
    const bool solveAuto = isSolveAuto();
    m_skin.setWidgetVisible(QLatin1String("calculatorCalcModeButton"), visible && solveAuto);
    m_skin.setWidgetVisible(QLatin1String("calculatorFormulaModeButton"), visible && !solveAuto);
    // With visible set and right-to-left writing, only cursiveRL and isoRL remain; otherwise only
    // the LR pair does.
    if (visible && isRightToLeft()) {
        m_skin.setWidgetVisible(QLatin1String("cursiveLRModeButton"), false);
        m_skin.setWidgetVisible(QLatin1String("isoLRModeButton"), false);
    } else if (visible) {
        m_skin.setWidgetVisible(QLatin1String("cursiveRLModeButton"), false);
        m_skin.setWidgetVisible(QLatin1String("isoRLModeButton"), false);
    }
}

void ModeButtons::updateMainInputMode(InputMode mode)
{
    const bool rightToLeft = isRightToLeft();
    // Other modes, such as training, click nothing.
    if (mode == CursiveMode)
        clickModeButton(rightToLeft ? "cursiveRLModeButton" : "cursiveLRModeButton");
    else if (mode == IsolatedMode)
        clickModeButton(rightToLeft ? "isoRLModeButton" : "isoLRModeButton");
    else if (mode == KeyboardMode)
        clickModeButton("keyboardModeButton");
    else if (mode == CalculatorMode)
        clickModeButton(isSolveAuto() ? "calculatorCalcModeButton"
                                      : "calculatorFormulaModeButton");
}

void ModeButtons::manageCalcButtonMode()
{
    const bool solveAuto = isSolveAuto();
    const InputWidget *widget = m_inputWidget;
    // Training shows no mode button.
    const bool shown = !widget || widget->inputMode() != IsoTrainerMode;
    // Exactly one calculator button shows, chosen by solveAuto, unless training is hosted.
    m_skin.setWidgetVisible(QLatin1String("calculatorCalcModeButton"), shown && solveAuto);
    m_skin.setWidgetVisible(QLatin1String("calculatorFormulaModeButton"), shown && !solveAuto);
    // The checks are touched only while a calculator is hosted and the actions exist.
    if (!widget || widget->inputMode() != CalculatorMode || !m_modeGroup)
        return;
    const QString checked = QLatin1String(solveAuto ? "calculatorCalcModeButton"
                                                    : "calculatorFormulaModeButton");
    // setChecked does not trigger the action, so moving the check between the Calc and Formula
    // actions does not rebuild the widget.
    for (QAction *action : m_modeGroup->actions()) {
        if (action->data().toInt() == CalculatorMode)
            action->setChecked(action->objectName() == checked);
    }
}

void ModeButtons::clickModeButton(const char *name)
{
    // A name with no matching action does nothing. Triggering an action that is already checked in
    // the exclusive group keeps it checked and still emits triggered.
    for (QAction *action : m_modeGroup->actions()) {
        if (action->objectName() == QLatin1String(name)) {
            action->trigger();
            return;
        }
    }
}

bool ModeButtons::followWritingDirection()
{
    // The skin buttons mirror their default actions' checked state, so this reads which mode is
    // current.
    auto checked = [this](const char *name) {
        const SvgUIButton *button = skinButton(name);
        return button && button->isChecked();
    };
    const char *target = nullptr;
    // Example: right-to-left writing with isoLR checked clicks isoRL and returns true.
    // Left-to-right writing with cursiveLR checked outside Hong Kong clicks nothing and returns
    // false, as do the keyboard and the calculators.
    if (isRightToLeft()) {
        if (checked("isoLRModeButton"))
            target = "isoRLModeButton";
        else if (checked("cursiveLRModeButton"))
            target = "cursiveRLModeButton";
    } else if (isHongKong()
               && (checked("cursiveLRModeButton") || checked("cursiveRLModeButton"))) {
        // In Hong Kong, cursive writing is replaced by the left-to-right character pad with
        // training disabled, and true is returned because a button was clicked.
        m_menus->trainingAction()->setEnabled(false);
        clickModeButton("isoLRModeButton");
        m_skin.setWidgetVisible(QLatin1String("cursiveLRModeButton"), false);
        return true;
    } else if (checked("isoRLModeButton")) {
        target = "isoLRModeButton";
    } else if (checked("cursiveRLModeButton")) {
        target = "cursiveLRModeButton";
    }
    if (target)
        clickModeButton(target);
    return target != nullptr;
}
