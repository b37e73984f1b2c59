/*
 * Shows a modal, always-on-top wait dialog whose progress bar follows a training handler's bound
 * and value signals, and which closes itself, and is then deleted, when training is done. Without
 * a recognizer, or with a handler that is not a TrainingRecoEventHandler, nothing is connected.
 */
#include "modes/trainingdialog.h"

#include "recognition/trainingrecoeventhandler.h"
#include "recognition/trainingrecognizer.h"

#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>

TrainingDialog::TrainingDialog(TrainingRecognizer *recognizer, QWidget *parent)
    : QDialog(parent), m_bar(new QProgressBar(this))
{
    auto *form = new QFormLayout(this);
    m_bar->setMinimum(0);
    form->addRow(new QLabel(tr("Please wait during the training process"), this));
    form->addRow(m_bar);
    if (auto *handler = recognizer
                            ? qobject_cast<TrainingRecoEventHandler *>(recognizer->handler())
                            : nullptr) {
        connect(handler, &TrainingRecoEventHandler::trainProgressBound, m_bar,
                &QProgressBar::setMaximum);
        connect(handler, &TrainingRecoEventHandler::trainProgressValue, m_bar,
                &QProgressBar::setValue);
        connect(handler, &TrainingRecoEventHandler::trainingDone, this, &QWidget::close);
    }
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);
    // The close button, help button and system menu are removed, so the dialog is normally ended
    // by the done signal.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint
                    | Qt::MSWindowsFixedSizeDialogHint)
                   & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint
                       | Qt::WindowSystemMenuHint));
    setWindowTitle(tr("Training in progress..."));
    setModal(true);
}
