/*
 * Builds the input widget for a mode number, reading the behaviour and style from the panel
 * services at each call and showing or hiding the keypad action. Each widget is parented to the
 * panel. The calculator, the keyboard and the trainer also get connections to the integrator or
 * the training helper. The skin is held by reference and must outlive the factory.
 */
#include "panel/inputwidgetfactory.h"

#include "calculator/calculatorwritepad.h"
#include "keyboard/scrivelkeyboard.h"
#include "modes/cursivewritepad.h"
#include "modes/isotrainerwritepad.h"
#include "modes/isowritepad.h"
#include "pad/undotype.h"
#include "panel/panelmenus.h"
#include "panel/panelservices.h"
#include "panel/paneltext.h"
#include "panel/paneltraining.h"
#include "skin/skinreader.h"
#include "skin/svguibutton.h"
#include "windows/imfintegrator.h"
#include "windows/imfintegratorbase.h"

#include <QAction>

namespace {

// The direction a pad starts in: right to left when the skin has the pad's left-to-right mode
// button and it is not checked.
WritingDirection padDirection(const SkinReader &skin, const char *leftButton)
{
    // For example, a skin without the button gives left to right, and so does a checked button;
    // only an unchecked one gives right to left.
    const SvgUIButton *button = skin.button(QLatin1String(leftButton));
    return !button || button->isChecked() ? WritingDirection::LeftToRight
                                          : WritingDirection::RightToLeft;
}

} // namespace

InputWidgetFactory::InputWidgetFactory(QWidget *panel, const SkinReader &skin,
                                       PanelMenus *menus, PanelText *text,
                                       PanelTraining *training, PanelServices *services,
                                       const PadHost &pads)
    : m_panel(panel)
    , m_skin(skin)
    , m_menus(menus)
    , m_text(text)
    , m_training(training)
    , m_services(services)
    , m_pads(pads)
{
}

InputWidget *InputWidgetFactory::create(int mode, QLayout *padButtons) const
{
    // Copies are taken at each call, so each new widget starts from the current settings.
    const BehaviourSettings behaviour = m_services->behaviour();
    const ItemStyle style = m_services->itemStyle();
    QAction *keypad = m_menus->keypadAction();
    // The keypad shows for the cursive, isolated and calculator pads, is hidden for the keyboard
    // and is left as it was for the trainer.
    switch (mode) {
    case CursiveMode:
        keypad->setVisible(true);
        return new CursiveWritepad(behaviour, style, padDirection(m_skin, "cursiveLRModeButton"),
                                   keypad, m_menus->magicAction(), m_menus->clearAction(), m_pads,
                                   m_panel);
    case IsolatedMode:
        keypad->setVisible(true);
        return new IsoWritepad(behaviour, style, padDirection(m_skin, "isoLRModeButton"), keypad,
                               m_pads, m_panel);
    case KeyboardMode:
        keypad->setVisible(false);
        return createKeyboard(behaviour, style);
    case CalculatorMode:
        keypad->setVisible(true);
        return createCalculatorWritepad(behaviour, style);
    case IsoTrainerMode:
        // The text is cleared before the trainer is built.
        m_text->undoEvent(Clear);
        return createTrainerWritepad(behaviour, style, padButtons);
    // Any other mode gives null and leaves the keypad action as it was.
    default:
        return nullptr;
    }
}

InputWidget *InputWidgetFactory::createCalculatorWritepad(const BehaviourSettings &behaviour,
                                                          const ItemStyle &style) const
{
    // Only an IMFIntegrator has the separator slot; with another integrator or with none, the pad
    // is not connected.
    auto *pad = new CalculatorWritepad(behaviour, style, m_menus->keypadAction(), m_pads,
                                       m_panel);
    // Solved results are sent with the separator the pad shows.
    if (auto *integrator = qobject_cast<IMFIntegrator *>(m_services->integrator()))
        QObject::connect(pad, &CalculatorWritepad::decimalSeparatorChanged, integrator,
                         &IMFIntegrator::setDecimalSeparator);
    return pad;
}

InputWidget *InputWidgetFactory::createKeyboard(const BehaviourSettings &behaviour,
                                                const ItemStyle &style) const
{
    auto *keyboard = new ScrivelKeyboard(behaviour, style, m_panel);
    // The Korean composition ends on a release outside the panel.
    if (IMFIntegratorBase *integrator = m_services->integrator())
        QObject::connect(integrator, &IMFIntegratorBase::mouseUp, keyboard,
                         &ScrivelKeyboard::globalMouseUp);
    // Without an integrator, the keyboard gets no global release signal.
    return keyboard;
}

InputWidget *InputWidgetFactory::createTrainerWritepad(const BehaviourSettings &behaviour,
                                                       const ItemStyle &style,
                                                       QLayout *padButtons) const
{
    // The lambda below captures this local copy rather than the factory, so it does not depend on
    // the factory staying alive.
    PanelTraining *training = m_training;
    // Unlike the other pads, the trainer takes its direction from the menus rather than from the
    // skin.
    auto *pad = new IsoTrainerWritepad(behaviour, style, m_menus->writingDirection(),
                                       m_menus->trainingAction(), m_pads, m_panel);
    // Queued: leaving training deletes the pad, which must not happen inside its own slot.
    QObject::connect(pad, &IsoTrainerWritepad::trainingDone, training,
                     &PanelTraining::cancelTrainingMode, Qt::QueuedConnection);
    // A cancelled edit ends training directly, with an empty string.
    QObject::connect(pad, &IsoTrainerWritepad::editCancelled, training,
                     [training] { training->cancelTrainingMode(QString()); });
    // The trainer's buttons go on the given layout, parented to the panel.
    pad->createPadButtons(padButtons, m_panel);
    return pad;
}
