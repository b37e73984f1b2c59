#pragma once

#include "model/recognitionresult.h"
#include "pad/behavioursettings.h"
#include "pad/itemstyle.h"
#include "pad/undotype.h"
#include "recognition/inputmode.h"
#include "recognition/recognizerconfig.h"

#include <QWidget>

class QSettings;

// Busy (0), ready (1) or failed (2) recognizer configuration of a widget.
using InputStatus = qint32;

// Base of the input widgets the panel hosts.
class InputWidget : public QWidget
{
    Q_OBJECT
public:
    InputWidget(InputMode mode, const BehaviourSettings &behaviour, const ItemStyle &style,
                QWidget *parent = nullptr);

    InputMode inputMode() const { return m_mode; }
    LanguageEntry language() const { return m_language; }
    BehaviourSettings behaviour() const { return m_behaviour; }
    ItemStyle itemStyle() const { return m_style; }

    virtual void initialize();
    virtual void setLanguage(const LanguageEntry &language);
    virtual void createPadButtons(QLayout *bar, QWidget *panel);
    // The object that emits exportModel(RecognitionResult) for this widget.
    virtual QObject *modelObject() = 0;
    virtual void loadSettings(QSettings &settings);
    virtual void saveSettings(QSettings &settings);
    using QWidget::setStyle;
    virtual void setStyle(const ItemStyle &style);
    virtual void setBehaviour(const BehaviourSettings &behaviour);
    // The panel's Send action. A widget that finishes what is being written first takes it
    // and asks for the send through sendRequested() (true); by default the panel sends at once.
    virtual bool takeSendAction();

    QSize sizeHint() const override;

signals:
    void configStatus(InputStatus status);
    void undo(UndoType type);
    void exportModel(const RecognitionResult &model);
    // The text is complete: the panel sends it.
    void sendRequested();
    // The written text grew by these fractions of the widget; the panel makes room.
    void expandScrivel(float fx, float fy, Qt::Alignment alignment, bool forceHeight);
    // A correction was asked for at this position of the text.
    void correctionRequestAtPos(int position);

public slots:
    void contextMenuEvent(QContextMenuEvent *event) override;
    virtual void importModelEvent(const RecognitionResult &model);
    virtual void screenChanged();
    // The panel's undo, redo and clear became possible or impossible; the default shows none.
    virtual void enableUndoButtonsEvent(UndoType type, bool enabled);
    // The panel's width changed: a widget with guide lines lays them out again.
    virtual void resetGuideLinesX();
    // A correction starts at this character: a widget of boxes shows it in its first box.
    virtual void setOriginAt(int position);

private:
    const InputMode m_mode;
    LanguageEntry m_language;
    BehaviourSettings m_behaviour;
    ItemStyle m_style;
};
