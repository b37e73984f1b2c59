#pragma once

#include "model/recognitionresult.h"
#include "pad/undotype.h"

#include <QList>
#include <QObject>
#include <QString>

class IMFIntegratorBase;
class MainFrame;
class PanelGeometry;
class PanelServices;

// The text being written on the panel: bounded undo and redo stacks of results, the current
// one published to the input widget and the output integrator, sending it to the target
// application, and the ink samples written on the way.
class PanelText final : public QObject
{
    Q_OBJECT
public:
    static constexpr int StackCapacity = 10;

    PanelText(MainFrame *panel, PanelGeometry *geometry, PanelServices *services);

    void setIntegrator(IMFIntegratorBase *integrator) { m_integrator = integrator; }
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

private:
    void pushUndo(const RecognitionResult &result, bool clearRedo);
    void pushRedo(const RecognitionResult &result);
    void publishCurrent();
    void resetText();
    void reportUndelivered();

    MainFrame *m_panel;
    PanelGeometry *m_geometry;
    PanelServices *m_services;
    IMFIntegratorBase *m_integrator = nullptr;
    QList<RecognitionResult> m_undo{RecognitionResult()};
    QList<RecognitionResult> m_redo;
    QString m_lastDumpPath;
    QString m_lastDumpError;
    // The current text was not delivered; the user was told.
    bool m_undelivered = false;
    bool m_undeliveredReported = false;
};
