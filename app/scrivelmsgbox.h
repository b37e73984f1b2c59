/*
 * Declares the program's message box and its static helpers. Each helper, critical, information,
 * question and warning, passes its own icon to showMessageBox. The application argument comes
 * first, and the parent second. The buttons default to Ok, or to Yes and No for question, and the
 * default button to NoButton.
 */
#pragma once

#include <QMessageBox>

class ScrivelApp;

// The program's message box: stays on top, centres itself on the application's panel and
// announces itself to the application once it is shown (a null application has neither). The
// static helpers answer through the platform's prompt seam when a test handler or the headless
// platform answers.
class ScrivelMsgBox : public QMessageBox
{
    Q_OBJECT

public:
    // The default flags make a fixed-size dialog; the constructor adds stays-on-top to whatever
    // flags are given.
    ScrivelMsgBox(ScrivelApp *app, Icon icon, const QString &title, const QString &text,
                  StandardButtons buttons = NoButton, QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ~ScrivelMsgBox() override;

    // Returns the chosen button, or the default button when the Prompt seam answers with no valid
    // value.
    static StandardButton showMessageBox(ScrivelApp *app, Icon icon, QWidget *parent,
                                         const QString &title, const QString &text,
                                         StandardButtons buttons, StandardButton defaultButton);
    static StandardButton critical(ScrivelApp *app, QWidget *parent, const QString &title,
                                   const QString &text, StandardButtons buttons = Ok,
                                   StandardButton defaultButton = NoButton)
    {
        return showMessageBox(app, Critical, parent, title, text, buttons, defaultButton);
    }
    static StandardButton information(ScrivelApp *app, QWidget *parent, const QString &title,
                                      const QString &text, StandardButtons buttons = Ok,
                                      StandardButton defaultButton = NoButton)
    {
        return showMessageBox(app, Information, parent, title, text, buttons, defaultButton);
    }
    static StandardButton question(ScrivelApp *app, QWidget *parent, const QString &title,
                                   const QString &text,
                                   StandardButtons buttons = StandardButtons(Yes | No),
                                   StandardButton defaultButton = NoButton)
    {
        return showMessageBox(app, Question, parent, title, text, buttons, defaultButton);
    }
    static StandardButton warning(ScrivelApp *app, QWidget *parent, const QString &title,
                                  const QString &text, StandardButtons buttons = Ok,
                                  StandardButton defaultButton = NoButton)
    {
        return showMessageBox(app, Warning, parent, title, text, buttons, defaultButton);
    }

signals:
    // Emitted with true after each showing and false after each hiding; it reaches the application
    // only when the box has one.
    void dialogEvent(bool shown);

protected:
    // Each resize places the box over the panel again.
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void placeOverAppPanel();

    // May be null; the box does not own it.
    ScrivelApp *m_app;
};
