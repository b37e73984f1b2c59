/*
 * The constructor stores the mode, behaviour and style, registers InputStatus, and fills the
 * background with the style's right colour. Each virtual hook is either empty or returns a fixed
 * default.
 */
#include "pad/inputwidget.h"

InputWidget::InputWidget(InputMode mode, const BehaviourSettings &behaviour, const ItemStyle &style,
                         QWidget *parent)
    : QWidget(parent), m_mode(mode), m_behaviour(behaviour), m_style(style)
{
    // Registering the type by name lets configStatus(InputStatus) travel over queued connections.
    qRegisterMetaType<InputStatus>("InputStatus");
    QPalette background = palette();
    background.setBrush(QPalette::All, QPalette::Window,
                        QBrush(m_style.color(ItemStyle::RightColor)));
    setPalette(background);
    // Fixed left-to-right whatever the interface language.
    setLayoutDirection(Qt::LeftToRight);
}

void InputWidget::initialize() {}

void InputWidget::setLanguage(const LanguageEntry &language)
{
    m_language = language;
}

void InputWidget::createPadButtons(QLayout *, QWidget *) {}

void InputWidget::loadSettings(QSettings &) {}

void InputWidget::saveSettings(QSettings &) {}

void InputWidget::setStyle(const ItemStyle &style)
{
    m_style = style;
}

void InputWidget::setBehaviour(const BehaviourSettings &behaviour)
{
    m_behaviour = behaviour;
}

bool InputWidget::takeSendAction()
{
    return false;
}

QSize InputWidget::sizeHint() const
{
    // A widget with no layout yet reports 550 by 150.
    return layout() ? QWidget::sizeHint() : QSize(550, 150);
}

void InputWidget::contextMenuEvent(QContextMenuEvent *) {}

void InputWidget::importModelEvent(const RecognitionResult &) {}

void InputWidget::screenChanged() {}

void InputWidget::enableUndoButtonsEvent(UndoType, bool) {}

void InputWidget::resetGuideLinesX() {}

void InputWidget::setOriginAt(int) {}
