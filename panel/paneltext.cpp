/*
 * Keeps the panel's text as an undo stack of recognition results, whose last entry is the current
 * text, plus a redo stack, and delivers it. importModelEvent pushes each result the input widget
 * exports, undoEvent moves between the stacks, and each change refreshes the undo buttons and
 * hands the current result to the integrator. sendInput asks the integrator to deliver and on
 * success resets to one empty result. A failed send marks the text undelivered, so keys typed
 * afterwards merge into it, and one warning is queued.
 */
#include "panel/paneltext.h"

#include "model/merging.h"
#include "panel/inkdump.h"
#include "panel/panelgeometry.h"
#include "panel/panelmenus.h"
#include "panel/panelservices.h"
#include "pad/writepad.h"
#include "platform/prompt.h"
#include "windows/imfintegratorbase.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>

namespace {

bool resultHasInk(const RecognitionResult &result)
{
    return !result.root().ink().isEmpty();
}

} // namespace

PanelText::PanelText(QWidget *panel, PanelMenus *menus, PanelGeometry *geometry,
                     PanelServices *services)
    : QObject(panel)
    , m_panel(panel)
    , m_menus(menus)
    , m_geometry(geometry)
    , m_services(services)
{
}

bool PanelText::hasInk() const
{
    // Reads the root ink of the current result; the undo stack must not be empty.
    return resultHasInk(m_undo.last());
}

void PanelText::replaceCurrent(const RecognitionResult &result)
{
    m_undo.last() = result;
}

void PanelText::sendActionEvent()
{
    m_undeliveredReported = false;
    // The input widget has first claim on the send; the text is sent only when there is no widget
    // or it declines. Clearing the reported flag lets a fresh failure warn again.
    if (!m_inputWidget || !m_inputWidget->takeSendAction())
        sendInput(true);
}

void PanelText::pushUndo(const RecognitionResult &result, bool clearRedo)
{
    if (clearRedo)
        m_redo.clear();
    m_undo.append(result);
    // Once StackCapacity is exceeded the oldest entry is dropped, capping how far undo reaches
    // back.
    if (m_undo.size() > StackCapacity)
        m_undo.removeFirst();
}

void PanelText::pushRedo(const RecognitionResult &result)
{
    m_redo.append(result);
    if (m_redo.size() > StackCapacity)
        m_redo.removeFirst();
}

void PanelText::updateUndoButtons()
{
    const bool written = hasInk();
    m_menus->clearAction()->setEnabled(written);
    // Undo needs more than one entry because the bottom entry stays as the current text.
    emit enableUndoButtons(Undo, m_undo.size() > 1);
    emit enableUndoButtons(Redo, !m_redo.isEmpty());
    emit enableUndoButtons(Clear, written);
    emit undoButtonsUpdated();
}

void PanelText::publishCurrent()
{
    const RecognitionResult current = m_undo.last();
    if (m_integrator)
        m_integrator->update(current);
    emit exportModel(current);
    // With no ink left the panel shrinks back to its base size, told whether writing runs right to
    // left.
    if (!resultHasInk(current))
        m_geometry->shrinkToBase(m_menus->writingDirection() == WritingDirection::RightToLeft);
}

void PanelText::importModelEvent(const RecognitionResult &result)
{
    if (m_inputWidget && m_inputWidget->inputMode() == IsoTrainerMode)
        return;
    const bool keyboard = m_inputWidget && m_inputWidget->inputMode() == KeyboardMode;
    // A key typed while the keys before it were not delivered joins them, in order.
    const RecognitionResult text =
        keyboard && m_undelivered ? mergeResults({m_undo.last(), result}, 0) : result;
    pushUndo(text, true);
    updateUndoButtons();
    if (m_integrator)
        m_integrator->update(text);
    const QSize base = m_geometry->baseSize();
    // A docked panel keeps its size; a floating one returns to the base size only when that size
    // is valid.
    if (!resultHasInk(text) && !m_services->dockingMode() && base.isValid())
        m_panel->resize(base);
    m_geometry->forgetExpandedSize();
    // The keyboard has no send button: each key reaches the target as it is typed.
    if (keyboard)
        sendInput(true);
}

void PanelText::undoEvent(UndoType type)
{
    switch (type) {
    case Undo:
        if (m_undo.size() > 1)
            pushRedo(m_undo.takeLast());
        break;
    case Redo:
        if (!m_redo.isEmpty())
            pushUndo(m_redo.takeLast(), false);
        break;
    case Clear:
        // Clear drops the undo history and the undelivered mark but keeps the redo stack.
        m_undo = {RecognitionResult()};
        m_undelivered = false;
        break;
    }
    updateUndoButtons();
    publishCurrent();
}

void PanelText::sendInput(bool sentToIntegrator)
{
    // Without the flag or without an integrator, the text is reset as if delivered.
    if (sentToIntegrator && m_integrator) {
        if (m_services->saveInk())
            dumpInk(m_undo.last());
        if (!m_integrator->sendInput()) {
            m_undelivered = true;
            reportUndelivered();
            return;
        }
    }
    m_undelivered = false;
    m_undeliveredReported = false;
    resetText();
}

// The box shows once the send has returned to the event loop: a send comes from the pad
// controller's own request handling, which a modal box would run events inside.
void PanelText::reportUndelivered()
{
    if (m_undeliveredReported)
        return;
    m_undeliveredReported = true;
    // Queued, the box runs only after control returns to the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            Prompt::message(QMessageBox::Warning, m_panel,
                            QCoreApplication::translate("MainFrame", "Inkora Scrivel"),
                            QCoreApplication::translate(
                                "MainFrame", "Your text was not sent: no window takes the "
                                             "keys. It stays on the panel. Click in the window "
                                             "you are writing for, then send it again."),
                            QMessageBox::Ok, QMessageBox::Ok);
        },
        Qt::QueuedConnection);
}

void PanelText::resetText()
{
    m_undo = {RecognitionResult()};
    updateUndoButtons();
    publishCurrent();
    if (m_inputWidget && m_inputWidget->inputMode() == IsolatedMode)
        m_inputWidget->setOriginAt(0);
}

bool PanelText::dumpInk(const RecognitionResult &result)
{
    m_lastDumpPath.clear();
    m_lastDumpError.clear();
    auto *pad = qobject_cast<Writepad *>(m_inputWidget.data());
    // Without a Writepad there is nothing to dump, and that counts as success.
    if (!pad)
        return true;
    const InkDump dump(result, pad->currentConfig().resources);
    const QString folder = m_services->applicationFolder()
                           + QStringLiteral("/inkFiles");
    // An empty path means failure; the error text comes back through the pointer.
    m_lastDumpPath = dump.write(folder, QDateTime::currentDateTime(), &m_lastDumpError);
    if (m_lastDumpPath.isEmpty())
        qWarning("Ink samples not saved: %s", qPrintable(m_lastDumpError));
    return !m_lastDumpPath.isEmpty();
}
