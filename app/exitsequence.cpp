/*
 * Ends the program in two timed steps. runExitSequence shows the message for the stored exit code,
 * if that code has one, then waits for the integrator's delay; lastExitSequencePart then ends the
 * event loop. The code comes from setExitError or enterExitScrivelState. A forced run turns the
 * last step's quit() into exit(0).
 */
#include "app/exitsequence.h"

#include "app/scrivelapp.h"
#include "app/scrivelmsgbox.h"
#include "windows/imfintegrator.h"

#include <QTimer>

#include <utility>

namespace {

// Used as the error box's title and as the %1 in the messages.
const char productName[] = "Inkora Scrivel";

} // namespace

ExitSequence::ExitSequence(ScrivelApp *app)
    : m_app(app)
{
}

void ExitSequence::setExitError(int code, const QString &detail)
{
    m_exitCode = code;
    m_exitDetail = detail;
}

QString ExitSequence::exitMessage(int code, const QString &detail)
{
    const QString product = QString::fromLatin1(productName);
    // A code without a case, 0 among them, has no message, so runExitSequence shows no box for it.
    switch (code) {
    case 1:
        return QCoreApplication::translate(
                   "ScrivelApp",
                   "%1 does not support your operating system environment.\nPlease check "
                   "minimum requirements, and note that earlier versions of %1 may be suitable.")
            .arg(product);
    case 4:
        return QCoreApplication::translate(
                   "ScrivelApp",
                   "Problem loading language resource files.\nReinstall %1 or your language "
                   "packs may solve this problem.")
            .arg(product);
    case 5:
        return QCoreApplication::translate("ScrivelApp", "Resource loading error:\n%1")
            .arg(detail);
    default:
        return QString();
    }
}

void ExitSequence::enterExitScrivelState()
{
    // Overwrites any code set before: only an exit from the system check counts as a failure here.
    m_exitCode = m_app->previousState() == WindowState::OsCheck ? 1 : 0;
}

void ExitSequence::scheduleExitSequence()
{
    // The zero delay runs the sequence once control is back in the event loop, not inside the
    // caller.
    QTimer::singleShot(0, this, &ExitSequence::runExitSequence);
}

void ExitSequence::runExitSequence()
{
    const QString message = exitMessage(m_exitCode, m_exitDetail);
    if (!message.isEmpty())
        ScrivelMsgBox::critical(m_app, nullptr, QString::fromLatin1(productName), message,
                                QMessageBox::Ok, QMessageBox::Ok);
    // The delay depends only on whether the code is a failure.
    QTimer::singleShot(m_app->integrator()->exitDelay(m_exitCode != 0), this,
                       &ExitSequence::lastExitSequencePart);
}

void ExitSequence::forceExitSequence()
{
    // A second request skips the message and the delay and goes straight to the end.
    if (m_forced) {
        lastExitSequencePart();
        return;
    }
    m_forced = true;
    runExitSequence();
}

void ExitSequence::lastExitSequencePart()
{
    // quit() closes the windows first and gives up where one refuses (the panel asks during
    // a training); exit() ends the loop without asking them.
    const bool forced = std::exchange(m_forced, false);
    // Any nonzero code, 4 or 5 included, ends the loop with 1.
    if (m_exitCode != 0)
        QCoreApplication::exit(1);
    else if (forced)
        QCoreApplication::exit(0);
    else
        QCoreApplication::quit();
}
