#pragma once

#include "pad/writepad.h"
#include "skin/svguibutton.h"

#include <QPointer>

class CalcRecognizer;
class CalculatorUpdater;

// The writing pad of calculator mode: its recognizer reads the whole expression in two
// dimensions, its controller typesets, solves and lays it out; it has a clear button.
class CalculatorWritepad : public Writepad
{
    Q_OBJECT
public:
    static constexpr int BaseMinimumWidth = 400;

    CalculatorWritepad(const BehaviourSettings &behaviour, const ItemStyle &style,
                       QAction *miniKeyboardAction, const PadHost &host = PadHost(),
                       QWidget *parent = nullptr);
    ~CalculatorWritepad() override;

    void createPadButtons(QLayout *bar, QWidget *panel) override;

    CalculatorUpdater *calculatorUpdater() const;
    CalcRecognizer *calcRecognizer() const;
    SvgUIButton *clearButton() const { return m_clearButton; }

signals:
    // The decimal separator of the checked configuration, for the text delivery.
    void decimalSeparatorChanged(const QString &separator);

public slots:
    void enableUndoButtonsEvent(UndoType type, bool enabled) override;
    void clearButtonEvent();

protected:
    void initializeSpecificConnections() override;
    RecognizerThread *createRecognizer(const RecognizerConfig &config) override;
    bool connectRecognizer() override;
    void configChanged(const Config &config) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The button lives in the panel's row, which may delete it first.
    QPointer<SvgUIButton> m_clearButton;
};
