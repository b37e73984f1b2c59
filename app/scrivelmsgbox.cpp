/*
 * A message box that adds the stays-on-top flag and re-centres itself over the panel on every
 * resize and every showing. It emits dialogEvent with true after each showing and false after each
 * hiding, and the constructor forwards these to the application's generalDialogEvent.
 * showMessageBox asks the Prompt seam first. When a Prompt handler answers, the box is shown and
 * hidden once and that answer is returned; otherwise the box runs modally.
 */
#include "app/scrivelmsgbox.h"

#include "app/placement.h"
#include "app/scrivelapp.h"
#include "platform/prompt.h"

ScrivelMsgBox::ScrivelMsgBox(ScrivelApp *app, Icon icon, const QString &title,
                             const QString &text, StandardButtons buttons, QWidget *parent,
                             Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags | Qt::WindowStaysOnTopHint)
    , m_app(app)
{
    if (app)
        connect(this, &ScrivelMsgBox::dialogEvent, app, &ScrivelApp::generalDialogEvent);
}

ScrivelMsgBox::~ScrivelMsgBox() = default;

QMessageBox::StandardButton ScrivelMsgBox::showMessageBox(ScrivelApp *app, Icon icon,
                                                          QWidget *parent,
                                                          const QString &title,
                                                          const QString &text,
                                                          StandardButtons buttons,
                                                          StandardButton defaultButton)
{
    ScrivelMsgBox box(app, icon, title, text, buttons, parent,
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setDefaultButton(defaultButton);
    const Prompt::Request request{Prompt::Message, int(icon),          title, text,
                                  int(buttons),    int(defaultButton), {}};
    QVariant answer;
    if (Prompt::answered(request, &answer)) {
        // Shown and hidden once, so that the placement and the announcements happen as for
        // a box the user closes.
        box.show();
        box.hide();
        // An invalid answer falls back to the default button, which is NoButton when the caller
        // gives none.
        return answer.isValid() ? StandardButton(answer.toInt()) : defaultButton;
    }
    // exec returns the standard button that was clicked.
    return StandardButton(box.exec());
}

void ScrivelMsgBox::placeOverAppPanel()
{
    // A null application passes a null panel to placeOverPanel.
    placeOverPanel(this, m_app ? m_app->panelWindow() : nullptr);
}

void ScrivelMsgBox::resizeEvent(QResizeEvent *event)
{
    placeOverAppPanel();
    QMessageBox::resizeEvent(event);
}

void ScrivelMsgBox::showEvent(QShowEvent *event)
{
    placeOverAppPanel();
    QMessageBox::showEvent(event);
    emit dialogEvent(true);
}

void ScrivelMsgBox::hideEvent(QHideEvent *event)
{
    // The base class hides the box before the signal goes out.
    QMessageBox::hideEvent(event);
    emit dialogEvent(false);
}
