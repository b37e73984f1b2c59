#pragma once

#include "model/stroke.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QTemporaryDir>

class MainFrame;
class QGraphicsView;
class ScrivelView;
class Writepad;

// The base of the tests that write in the program's real panel, which reads English ink with
// the engine: the program's folders inside the test's own, an earlier run's preferences, one
// 1280 by 1024 screen and the ink of "hello world". Each test starts the state machine anew;
// its end takes the machine down, clears the ink and hides the panel's windows.
class EnginePanelTest : public QObject
{
    Q_OBJECT

protected:
    // Builds and starts the state machine of the command line's arguments, the panel at its
    // known place; true once the pad reads with the engine.
    bool start(const QStringList &arguments);
    // Started with --fullscreen, the pen leaving the quick-access icon brings the transparent
    // full-screen writing; true once it is there.
    bool startWritingOnTheDesktop();
    // A new panel, started as start() does, on a desktop without a compositing manager, its
    // mouse hook in place; the test's end brings the compositing back with a new panel.
    bool startWithoutCompositing(const QStringList &arguments);

    static MainFrame *panel();
    static Writepad *pad();
    static ScrivelView *fullScreenView();
    // What the panel's result reads, trimmed.
    static QString writtenText();
    static bool waitForText(const QString &text);

    // The viewport pixels of each stroke of the ink, its top-left corner at `scenePlace`.
    QList<QList<QPointF>> strokePixels(QGraphicsView *view, const QPointF &scenePlace) const;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

private:
    QTemporaryDir m_folder;
    QList<Stroke> m_ink;
    bool m_uncomposited = false;
};
