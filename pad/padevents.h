#pragma once

#include <QObject>

// The window-state events that the program and its writing pads exchange: the program's changes
// of state that the pads follow, and the pads' news that the window states follow. The program
// makes one and connects it to its window states; every pad it makes is handed it.
class PadEvents : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // From the program: the pad's ink is being shown (in the panel or full-screen), or shown
    // as a window.
    void startShowing();
    void startShownWindowed();
    // The screen or its work area changed; the panel has been fitted to it.
    void newScreenChanged();
    // Leaving transparent writing (false) or placing its minimal interface (true): the cursive
    // pad reports where its ink lies.
    void newStateFromTransparentWithText(bool simulationOnly);
    // Leaving the panel for transparent writing with text: the full-screen view takes the ink
    // where the panel showed it.
    void newStateFromWindowWithText();

    // From the pads: automatic sending came due.
    void emptyFullScreenWritepadEvent();
    // A demonstration started writing in full-screen writing.
    void isNotVsdMoveBeforeWritingInApp();
    // A cursive layout ended.
    void layoutTimeLineFinished();
};
