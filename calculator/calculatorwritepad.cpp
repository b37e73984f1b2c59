/*
 * The calculator's pad widget, which wires three parts together. It creates a CalculatorUpdater as
 * its controller and routes the scene's horizontal expansion requests through it. It creates a
 * CalcRecognizer, whose handler receives the readings and stops when the updater clears its
 * context. It adds a clear button that asks for a Clear undo and then ends any layout in progress.
 * Showing the pad draws calculator sample ink sized to the keypad width, and hiding it removes
 * that ink.
 */
#include "calculator/calculatorwritepad.h"

#include "calculator/calcrecoeventhandler.h"
#include "calculator/calcrecognizer.h"
#include "calculator/calculatorupdater.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "recognition/recognizerconfig.h"
#include "skin/svguibutton.h"

#include <QBoxLayout>

CalculatorWritepad::CalculatorWritepad(const BehaviourSettings &behaviour, const ItemStyle &style,
                                       QAction *miniKeyboardAction, const PadHost &host,
                                       QWidget *parent)
    : Writepad(CalculatorMode, behaviour, style, WritingDirection::LeftToRight,
               miniKeyboardAction, host, parent)
{
    setBaseMinimumWidth(BaseMinimumWidth);
    view()->viewport()->setAutoFillBackground(false);
}

CalculatorWritepad::~CalculatorWritepad()
{
    // m_clearButton is a QPointer, so data() is null if the panel's row already deleted the
    // button, and deleting null does nothing.
    delete m_clearButton.data();
}

CalculatorUpdater *CalculatorWritepad::calculatorUpdater() const
{
    return static_cast<CalculatorUpdater *>(updater());
}

void CalculatorWritepad::initializeSpecificConnections()
{
    auto *controller = new CalculatorUpdater(behaviour(), scene(), Qt::AlignLeft, host());
    setUpdater(controller);
    connect(controller, &CalculatorUpdater::expandScrivel, this, &InputWidget::expandScrivel);
    connect(scene(), &ScrivelScene::prepareExpandScrivelX, controller,
            &CalculatorUpdater::prepareExpandScrivelEvent);
}

void CalculatorWritepad::createPadButtons(QLayout *bar, QWidget *panel)
{
    if (!bar)
        return;
    // Deleting the previous button first means repeated calls leave a single clear button.
    delete m_clearButton.data();
    m_clearButton = makePadButton(QStringLiteral("clear"), nullptr, bar);
    m_clearButton->setToolTip(tr("Clear"));
    // The button starts disabled and is enabled only when enableUndoButtonsEvent reports that a
    // Clear undo is available.
    m_clearButton->setEnabled(false);
    connect(m_clearButton, &SvgUIButton::clicked, this, &CalculatorWritepad::clearButtonEvent);
    // The panel, not the button row, must leave room for the button: a wide row would push
    // the language button into the middle of the title band.
    if (QWidget *parent = panel ? panel : parentWidget())
        parent->setMinimumWidth(baseMinimumWidth() + bar->spacing()
                                + m_clearButton->sizeHint().width());
}

RecognizerThread *CalculatorWritepad::createRecognizer(const RecognizerConfig &config)
{
    return new CalcRecognizer(config, this);
}

CalcRecognizer *CalculatorWritepad::calcRecognizer() const
{
    return qobject_cast<CalcRecognizer *>(recognizerThread());
}

bool CalculatorWritepad::connectRecognizer()
{
    // Gives null, and so returns false, when the recognizer thread is not a CalcRecognizer or has
    // no handler.
    CalcRecoEventHandler *handler = calcRecognizer() ? calcRecognizer()->handler() : nullptr;
    if (!handler)
        return false;
    connectReading(handler, &CalcRecoEventHandler::updateRecognitionResultEvent);
    connect(updater(), &Updater::updaterClearContextEvent, handler,
            &CalcRecoEventHandler::stopRecognition);
    return true;
}

void CalculatorWritepad::configChanged(const Config &config)
{
    emit decimalSeparatorChanged(config.recognizerConfig.decimalSeparator);
}

void CalculatorWritepad::enableUndoButtonsEvent(UndoType type, bool enabled)
{
    // Other undo types are ignored, and the null check covers a button already deleted with its
    // row.
    if (type == Clear && m_clearButton)
        m_clearButton->setEnabled(enabled);
}

void CalculatorWritepad::clearButtonEvent()
{
    emit undo(Clear);
    // Ends any pending layout and running animation, so neither goes on after the expression is
    // cleared.
    calculatorUpdater()->stopLayout();
}

void CalculatorWritepad::showEvent(QShowEvent *event)
{
    Writepad::showEvent(event);
    updater()->showCalculatorSampleInk(keypadWidth());
}

void CalculatorWritepad::hideEvent(QHideEvent *event)
{
    // The sample ink is ended before the base class hides the widget.
    updater()->endSampleInk();
    Writepad::hideEvent(event);
}
