#pragma once

class PrefDialog;
class QAction;

// What training asks of the panel that hosts it: the pad of a mode in place of the current
// one, the skin's elements placed again, and the preferences dialog to accept before a session.
class TrainingHost
{
public:
    virtual ~TrainingHost() = default;

    // Hosts the pad of the action's mode (its data), or of the mode the training action holds.
    virtual void changeMainInputMode(QAction *action) = 0;
    virtual void placeSkinElements(bool visible, bool keyboardOnly) = 0;
    // The preferences dialog; null before it was first opened.
    virtual PrefDialog *prefDialog() const = 0;
};
