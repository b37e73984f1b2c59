/*
 * Implements the training pad widget, which leads the user through writing sessions of set
 * characters and then launches recognizer training. It creates a TrainingRecognizer and an
 * IsoTrainerUpdater, and connectRecognizer links the recognizer's TrainingRecoEventHandler to the
 * pad. writingSessionReady hands each session's model to the updater through exportTrainingModel,
 * and missingItemNumber enables Next and Suspend. allWritingComplete starts training, and
 * trainingDone reports its outcome. When the active configuration uses a user training file, an
 * edit dialog is built once and run or dropped at the handler's request. Accepting it writes the
 * file and reapplies the configuration.
 */
#include "modes/isotrainerwritepad.h"

#include "modes/isotrainerupdater.h"
#include "modes/trainingdialog.h"
#include "modes/trainingfile.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "platform/prompt.h"
#include "recognition/recognizerconfig.h"
#include "recognition/trainingrecoeventhandler.h"
#include "recognition/trainingrecognizer.h"

#include <QAction>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTextEdit>

namespace {

constexpr int LineLength = 10;

} // namespace

const char *const IsoTrainerWritepad::Title =
    QT_TRANSLATE_NOOP("IsoTrainerWritepad", "Inkora Scrivel");

IsoTrainerWritepad::IsoTrainerWritepad(const BehaviourSettings &behaviour, const ItemStyle &style,
                                       WritingDirection direction, QAction *trainingAction,
                                       const PadHost &host, QWidget *parent)
    : Writepad(IsoTrainerMode, behaviour, style, direction, nullptr, host, parent),
      m_trainingAction(trainingAction)
{
    setShowArrows(true);
}

IsoTrainerWritepad::~IsoTrainerWritepad()
{
    // The buttons and dialog are held through QPointer, so any already deleted elsewhere read as
    // null, and deleting them does nothing.
    delete m_cancelButton.data();
    delete m_suspendButton.data();
    delete m_nextSessionButton.data();
    delete m_editDialog.data();
}

void IsoTrainerWritepad::initialize()
{
    // The updater is set before the shared connections are made, and the layout is built last.
    initializeSpecificConnections();
    initializeConnections();
    setLayout(buildButtonBar());
}

void IsoTrainerWritepad::initializeSpecificConnections()
{
    setUpdater(new IsoTrainerUpdater(behaviour(), scene(), Updater::alignmentFor(direction()),
                                     host()));
}

IsoTrainerUpdater *IsoTrainerWritepad::trainerUpdater() const
{
    return static_cast<IsoTrainerUpdater *>(updater());
}

TrainingRecognizer *IsoTrainerWritepad::trainingRecognizer() const
{
    // This is null when the recognizer thread is not a TrainingRecognizer.
    return qobject_cast<TrainingRecognizer *>(recognizerThread());
}

TrainingRecoEventHandler *IsoTrainerWritepad::trainingHandler() const
{
    const TrainingRecognizer *recognizer = trainingRecognizer();
    // This is null when there is no training recognizer or its handler is of another type.
    return recognizer ? qobject_cast<TrainingRecoEventHandler *>(recognizer->handler()) : nullptr;
}

QWidget *IsoTrainerWritepad::panelWindow() const
{
    return window();
}

QString IsoTrainerWritepad::messageTitle()
{
    return tr(Title);
}

QLayout *IsoTrainerWritepad::buildButtonBar()
{
    auto *row = new QHBoxLayout;
    // The instruction wraps on a narrow panel; the session number keeps its whole width.
    auto *instruction = new QLabel(tr("You can see a character at the top of each box: "
                                      "write that character in that box."),
                                   this);
    instruction->setWordWrap(true);
    row->addWidget(instruction, 1);
    m_sessionLabel = new QLabel(this);
    m_sessionLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    row->addWidget(m_sessionLabel);
    // The instruction row sits above the base class's button bar, inside margins of 10 left, top
    // and bottom and 25 right.
    auto *column = new QVBoxLayout;
    column->setContentsMargins(10, 10, 25, 10);
    column->addLayout(row);
    column->addLayout(Writepad::buildButtonBar());
    return column;
}

SvgUITextButton *IsoTrainerWritepad::makeTextButton(const QString &text, const QString &toolTip,
                                                   QLayout *row)
{
    // The button's parent is the row's widget, so the row must already sit in a widget's layout
    // when this is called.
    auto *button = new SvgUITextButton(row->parentWidget());
    button->setButtonMode(SvgUIButton::Plain);
    button->setText(text);
    button->setToolTip(toolTip);
    row->addWidget(button);
    return button;
}

void IsoTrainerWritepad::createPadButtons(QLayout *bar, QWidget *)
{
    if (!bar)
        return;
    // The row is put into the bar before any button is made, since makeTextButton parents buttons
    // to the row's widget.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(3);
    if (auto *box = qobject_cast<QBoxLayout *>(bar))
        box->addLayout(row);
    else
        bar->addItem(row);
    // Each button is made only when it does not exist yet, so repeated calls keep the same buttons
    // and connections.
    if (!m_cancelButton) {
        m_cancelButton = makeTextButton(tr("Cancel"), tr("Cancel training"), row);
        // Without a training action, Cancel has nothing to trigger and is disabled.
        if (m_trainingAction)
            connect(m_cancelButton, &QAbstractButton::clicked, m_trainingAction,
                    &QAction::trigger);
        else
            m_cancelButton->setEnabled(false);
    }
    if (!m_suspendButton) {
        m_suspendButton = makeTextButton(tr("Suspend"), tr("Suspend training"), row);
        connect(m_suspendButton, &QAbstractButton::clicked, this,
                &IsoTrainerWritepad::suspendTraining);
    }
    if (!m_nextSessionButton) {
        //: Button that moves on to the next set of training characters
        m_nextSessionButton = makeTextButton(tr("Next"), tr("Next training character set"), row);
        // A second click before the next session arrives would skip it.
        connect(m_nextSessionButton, &QAbstractButton::clicked, m_nextSessionButton,
                [button = m_nextSessionButton.data()] { button->setEnabled(false); });
    }
    // The skin element of each button is chosen by its text.
    for (SvgUITextButton *button : {m_cancelButton.data(), m_suspendButton.data(),
                                    m_nextSessionButton.data()})
        button->updateSkinElement(button->text());
    adjustSize();
}

RecognizerThread *IsoTrainerWritepad::createRecognizer(const RecognizerConfig &config)
{
    // The pad is the recognizer's parent, so Qt deletes the recognizer with the pad.
    return new TrainingRecognizer(config, QString(), this);
}

bool IsoTrainerWritepad::connectRecognizer()
{
    TrainingRecoEventHandler *handler = trainingHandler();
    // Without a training handler, nothing is connected and false is returned.
    if (!handler)
        return false;
    IsoTrainerUpdater *controller = trainerUpdater();
    connectReading(handler, qOverload<RecognitionResult, QRectF, bool>(
                                &TrainingRecoEventHandler::updateRecognitionResultEvent));
    // Each session's model reaches the updater's importModelEvent, which lays it out in boxes.
    connect(this, &IsoTrainerWritepad::exportTrainingModel, controller,
            qOverload<const RecognitionResult &>(&IsoTrainerUpdater::importModelEvent));
    // Next must exist before this runs, or its clicks never reach nextSession.
    if (m_nextSessionButton)
        connect(m_nextSessionButton, &QAbstractButton::clicked, handler,
                &TrainingRecoEventHandler::nextSession);
    connectWhileCurrent(handler, &TrainingRecoEventHandler::continueSuspendedTraining, this,
                        &IsoTrainerWritepad::passByTrainingDialog);
    connect(this, &IsoTrainerWritepad::requestSuspendTraining, handler,
            &TrainingRecoEventHandler::suspendTraining);
    connectWhileCurrent(handler, &TrainingRecoEventHandler::suspendTrainingDone, this,
                        &IsoTrainerWritepad::suspendTrainingDone);
    connect(this, &IsoTrainerWritepad::doTraining, handler, &TrainingRecoEventHandler::train);
    connectWhileCurrent(handler, &TrainingRecoEventHandler::missingItemNumber, this,
                        &IsoTrainerWritepad::enableTrainerPadButtons);
    connectWhileCurrent(handler, &TrainingRecoEventHandler::writingSessionReady, this,
                        &IsoTrainerWritepad::readyToWrite);
    connectWhileCurrent(handler, &TrainingRecoEventHandler::allWritingComplete, this,
                        &IsoTrainerWritepad::proceedTraining);
    connectWhileCurrent(handler, &TrainingRecoEventHandler::trainingDone, this,
                        &IsoTrainerWritepad::endTraining);
    return true;
}

void IsoTrainerWritepad::recognizerBound()
{
    // Clicking Next from code asks the handler for the first session and disables the button until
    // the session's counts arrive. Without the button, the request is sent directly.
    if (m_nextSessionButton) {
        m_nextSessionButton->setEnabled(true);
        m_nextSessionButton->click();
    } else if (TrainingRecoEventHandler *handler = trainingHandler()) {
        // invokeMethod with the default connection type queues the call when the handler lives in
        // another thread.
        QMetaObject::invokeMethod(handler, &TrainingRecoEventHandler::nextSession);
    }
    auto *config = qobject_cast<Config *>(configs()->checkedAction());
    // The edit dialog is built once per pad, and only for a configuration that uses a user
    // training file.
    if (!m_editedOnce && config && config->recognizerConfig.userTrainingFile) {
        buildEditDialog();
        m_editedOnce = true;
    }
}

void IsoTrainerWritepad::readyToWrite(int session, int count, const RecognitionResult &r)
{
    // The handler counts sessions from 0.
    const int number = session + 1;
    emit exportTrainingModel(r);
    //: %1 is the number of the session being written, %2 the number of sessions
    m_sessionLabel->setText(tr("(Session %1/%2)").arg(number).arg(count));
    // On the last session, for example index 4 of 5, Next becomes the button that launches
    // training.
    if (number == count && m_nextSessionButton) {
        m_nextSessionButton->setText(tr("Launch training..."));
        m_nextSessionButton->setToolTip(tr("Launch the training process"));
        m_nextSessionButton->updateSkinElement(m_nextSessionButton->text());
    }
    view()->setOrigin(0, 0);
    updateButtonsVisibility();
    // The session length is the character count of the root's selected label.
    // enableTrainerPadButtons uses it to tell whether anything was written.
    m_sessionLength = int(r.root().selectedCandidate().label().size());
    // Next and Suspend wait for the handler's count of the new session's unwritten items.
    for (SvgUITextButton *button : {m_nextSessionButton.data(), m_suspendButton.data()}) {
        if (button)
            button->setEnabled(false);
    }
}

void IsoTrainerWritepad::enableTrainerPadButtons(int missing, int written)
{
    // Example: in a 20-character session with 18 items missing, Next stays disabled and Suspend is
    // enabled. Next needs all 20 written.
    if (m_nextSessionButton)
        m_nextSessionButton->setEnabled(missing == 0);
    if (m_suspendButton)
        m_suspendButton->setEnabled(written > 0 || missing < m_sessionLength);
}

void IsoTrainerWritepad::inform(const QString &text)
{
    Prompt::message(QMessageBox::Information, panelWindow(), messageTitle(), text,
                    QMessageBox::Ok, QMessageBox::NoButton);
}

void IsoTrainerWritepad::proceedTraining()
{
    //: %1 is the product name
    inform(tr("You have written all the text! The training process will now start. "
              "Once it is done, %1 will find it easier to read your writing.")
               .arg(messageTitle()));
    // The training dialog is shown before doTraining is emitted and is owned by the panel window.
    auto *dialog = new TrainingDialog(trainingRecognizer(), panelWindow());
    dialog->show();
    emit doTraining();
}

void IsoTrainerWritepad::endTraining(const QString &trainedName)
{
    // An empty trained name means the training failed. trainingDone is emitted either way, with
    // the name as received.
    if (trainedName.isEmpty())
        inform(tr("The training is not complete due to an error."));
    else
        inform(tr("Your training session was a success! To use your special "
                  "profile, go to the language selection and choose the language "
                  "named \"Customized\""));
    emit trainingDone(trainedName);
}

void IsoTrainerWritepad::suspendTraining()
{
    const QMessageBox::StandardButton answer = Prompt::message(
        QMessageBox::Question, panelWindow(), messageTitle(),
        tr("Your current training session will be suspended.\n"
           "Restart the training to go on with it."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    // Cancel leaves the session running; only Ok asks the handler to suspend.
    if (answer == QMessageBox::Ok)
        emit requestSuspendTraining();
}

void IsoTrainerWritepad::suspendTrainingDone(bool stored)
{
    // On failure the writing stays and no trainingDone is sent.
    if (!stored) {
        inform(tr("Your training session could not be saved. "
                  "Your writing is kept: suspend again or go on with the training."));
        return;
    }
    // A stored suspend ends the pad's training with an empty name, the same value endTraining
    // passes on after a failed training.
    emit trainingDone(QString());
}

void IsoTrainerWritepad::passByTrainingDialog(bool skip)
{
    // The handler's request is ignored when no edit dialog was built.
    if (!m_editDialog)
        return;
    if (skip) {
        // Skipping discards the dialog, and deleteLater defers the deletion to the event loop.
        m_editDialog->close();
        m_editDialog->deleteLater();
        m_editDialog = nullptr;
        return;
    }
    // exec shows the dialog modally and blocks until it closes.
    m_editDialog->exec();
}

void IsoTrainerWritepad::buildEditDialog()
{
    TrainingRecoEventHandler *handler = trainingHandler();
    const QLocale locale = language().locale();
    // The language is stored now, so saveTrainingFile writes the file for the language the dialog
    // was built for.
    m_trainingLanguage = trainingfile::localeName(locale);
    // Any earlier dialog is deleted before a new one replaces it.
    delete m_editDialog.data();
    m_editDialog = new QDialog(panelWindow());
    m_editDialog->setWindowTitle(tr("Edit your training file"));
    //: %1 is the name of the language being trained
    auto *label = new QLabel(tr("Please edit your training characters for %1:")
                                 .arg(trainingfile::languageLabel(locale)),
                             m_editDialog);
    m_editText = new QTextEdit(m_editDialog);
    m_editText->setLineWrapMode(QTextEdit::FixedColumnWidth);
    // Lines wrap at a fixed 10 columns.
    m_editText->setLineWrapColumnOrWidth(LineLength);
    m_editText->setPlainText(handler ? handler->trainingText() : QString());
    label->setBuddy(m_editText);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         m_editDialog);
    // The save slot is connected before close, so Qt runs it first on accept.
    connect(buttons, &QDialogButtonBox::accepted, this, &IsoTrainerWritepad::saveTrainingFile);
    connect(buttons, &QDialogButtonBox::accepted, m_editDialog.data(), &QWidget::close);
    connect(buttons, &QDialogButtonBox::rejected, this, &IsoTrainerWritepad::editCancelled);
    connect(buttons, &QDialogButtonBox::rejected, m_editDialog.data(), &QWidget::close);
    auto *layout = new QVBoxLayout(m_editDialog);
    layout->addWidget(label);
    layout->addWidget(m_editText);
    layout->addWidget(buttons);
    // The dialog stays hidden until passByTrainingDialog runs it.
    m_editDialog->hide();
}

void IsoTrainerWritepad::saveTrainingFile()
{
    if (!m_editText)
        return;
    const QString path = trainingfile::path(QLocale(m_trainingLanguage));
    // Missing folders on the file's path are created first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // If the file cannot be opened, nothing is written and the configuration is not reapplied.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(trainingfile::contents(m_editText->toPlainText()));
    file.close();
    // After a write, the dialog is dropped and both pointers are cleared, so a second save finds
    // no text edit and returns.
    if (m_editDialog) {
        m_editDialog->close();
        m_editDialog->deleteLater();
        m_editDialog = nullptr;
        m_editText = nullptr;
    }
    // setConfig runs only after a successful write.
    setConfig();
}
