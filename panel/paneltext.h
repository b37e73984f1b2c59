#pragma once

#include "model/recognitionresult.h"
#include "pad/undotype.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class IMFIntegratorBase;
class InputWidget;
class PanelGeometry;
class PanelMenus;
class PanelServices;
class QWidget;

// The text being written on the panel: bounded undo and redo stacks of results, the current
// one published to the input widget and the output integrator, sending it to the target
// application, and the ink samples written on the way.
class PanelText final : public QObject
{
    Q_OBJECT
public:
    static constexpr int StackCapacity = 10;

    PanelText(QWidget *panel, PanelMenus *menus, PanelGeometry *geometry,
              PanelServices *services);

    void setIntegrator(IMFIntegratorBase *integrator) { m_integrator = integrator; }
    // The panel's hosted widget, which sends, resets and dumps the text; null for none.
    void setInputWidget(InputWidget *widget) { m_inputWidget = widget; }
    QList<RecognitionResult> undoStack() const { return m_undo; }
    QList<RecognitionResult> redoStack() const { return m_redo; }
    RecognitionResult current() const { return m_undo.last(); }
    bool hasInk() const;
    // Replaces the current result without touching the stacks' depth.
    void replaceCurrent(const RecognitionResult &result);
    QString lastDumpPath() const { return m_lastDumpPath; }
    QString lastDumpError() const { return m_lastDumpError; }

    void importModelEvent(const RecognitionResult &result);
    void undoEvent(UndoType type);
    // Delivers the current result and starts over. A delivery that failed keeps the text on
    // the panel and tells the user, once until a delivery succeeds or the user sends again.
    void sendInput(bool sentToIntegrator);
    // The pad's own send action when it has one, else a plain send.
    void sendActionEvent();
    bool dumpInk(const RecognitionResult &result);
    void updateUndoButtons();

signals:
    // The current result, for the hosted widget; an empty one clears it.
    void exportModel(const RecognitionResult &model);
    // Whether undo, redo or clear is possible now.
    void enableUndoButtons(UndoType type, bool enabled);
    // The undo buttons were recomputed; the send button follows.
    void undoButtonsUpdated();

private:
    void pushUndo(const RecognitionResult &result, bool clearRedo);
    void pushRedo(const RecognitionResult &result);
    void publishCurrent();
    void resetText();
    void reportUndelivered();

    QWidget *m_panel;
    PanelMenus *m_menus;
    PanelGeometry *m_geometry;
    PanelServices *m_services;
    IMFIntegratorBase *m_integrator = nullptr;
    QPointer<InputWidget> m_inputWidget;
    QList<RecognitionResult> m_undo{RecognitionResult()};
    QList<RecognitionResult> m_redo;
    QString m_lastDumpPath;
    QString m_lastDumpError;
    // The current text was not delivered; the user was told.
    bool m_undelivered = false;
    bool m_undeliveredReported = false;
};
