/*
 * Runs the panel's training session through the menus' training action, whose data holds
 * IsoTrainerMode while no session runs and, during one, the input mode to come back to.
 * changeTrainingMode either offers to end a running session or, after accepting a visible
 * preferences dialog and checking the chosen language, asks the user, locks the menus and calls
 * startTraining, which records the checked language's text, checks the chosen one and switches the
 * host's input mode. cancelTrainingMode unlocks the menus, rechecks the recorded language,
 * switches the mode back and, when given a name, adds the trained language. confirmClose reuses
 * the same question and cancel path before the panel closes.
 */
#include "panel/paneltraining.h"

#include "lang/localeprefs.h"
#include "panel/modebuttons.h"
#include "panel/panelmenus.h"
#include "panel/panelservices.h"
#include "panel/prefdialog.h"
#include "panel/traininghost.h"
#include "platform/prompt.h"
#include "recognition/configrepository.h"
#include "recognition/inputmode.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

namespace {

// The program's name, translated as the panel's other texts are.
QString appTitle()
{
    // Translated under the "MainFrame" context, so it shares its translation with the panel's
    // other texts.
    return QCoreApplication::translate("MainFrame", "Inkora Scrivel");
}

} // namespace

PanelTraining::PanelTraining(QWidget *panel, TrainingHost *host, PanelMenus *menus,
                             ModeButtons *modeButtons, PanelServices *services)
    : QObject(panel)
    , m_panel(panel)
    , m_host(host)
    , m_menus(menus)
    , m_modeButtons(modeButtons)
    , m_services(services)
{
}

bool PanelTraining::isTraining() const
{
    // Any value but IsoTrainerMode counts as a session, because startTraining stores the user's
    // mode here and cancelTrainingMode puts IsoTrainerMode back as its last step.
    return m_menus->trainingAction()->data().toInt() != IsoTrainerMode;
}

QMessageBox::StandardButton PanelTraining::ask(const QString &text) const
{
    // No is the default button, so pressing Enter declines and leaves the panel as it is.
    return Prompt::message(QMessageBox::Question, m_panel, appTitle(), text,
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

void PanelTraining::changeTrainingMode(QAction *languageAction)
{
    QActionGroup *languages = m_menus->languageGroup();
    // With no action given the checked language is used; it can still be null when nothing is
    // checked, which stops the call below after the running-session case.
    if (!languageAction)
        languageAction = languages->checkedAction();
    // A running session is never restarted here: the call only offers to end it, and any answer
    // but Yes leaves it running.
    if (isTraining()) {
        if (ask(QCoreApplication::translate(
                "MainFrame", "If you stop the training session now, you will lose everything "
                             "you have written for it. Do you really want to quit and lose "
                             "all your training text?"))
            == QMessageBox::Yes)
            cancelTrainingMode(QString());
        return;
    }
    if (!languageAction)
        return;
    // Training starts from applied preferences. Only a dialog still on screen is accepted: a
    // closed one holds an old copy that would overwrite newer preferences and words.
    PrefDialog *dialog = m_host->prefDialog();
    // Accepting applies the dialog's preferences before the session, through PrefDialog::accept.
    if (dialog && dialog->isVisible())
        dialog->accept();
    const QString label = languageAction->data().toString();
    // A label for which hasUnderscorePrefix holds is refused with a notice, and no session starts.
    if (hasUnderscorePrefix(label)) {
        Prompt::message(QMessageBox::Information, m_panel, appTitle(),
                        QCoreApplication::translate(
                            "MainFrame", "You have already done a training session on this "
                                         "language. Please go back and choose a different "
                                         "language option (choose one that is not marked "
                                         "\"Customized\")."),
                        QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // The %1 is filled with the action's visible text, while the customized check uses its data
    // label.
    const QString question =
        findCustomizedLanguage(languages, label)
            ? QCoreApplication::translate(
                  "MainFrame", "You have already done a training session for %1. If you "
                               "continue, your last training session will be deleted and "
                               "replaced with this new one. Are you sure you want to do "
                               "another training session on this language?")
            : QCoreApplication::translate("MainFrame",
                                          "Do you want to start training for the %1 language?");
    if (ask(question.arg(languageAction->text())) != QMessageBox::Yes)
        return;
    // The menus are locked only after the user has said Yes; cancelTrainingMode unlocks them.
    m_menus->lockMenusForTraining(true);
    startTraining(languageAction);
}

void PanelTraining::startTraining(QAction *languageAction)
{
    QActionGroup *languages = m_menus->languageGroup();
    const QAction *checked = languages->checkedAction();
    // The text is kept, not the action, so cancelTrainingMode finds the language again by
    // comparing texts; it stays empty when no language was checked.
    m_languageBeforeTraining = checked ? checked->text() : QString();
    // Only an action that belongs to the language group is checked; any other is left as it is.
    if (languages->actions().contains(languageAction))
        languageAction->setChecked(true);
    const QAction *mode = m_modeButtons->modeGroup()->checkedAction();
    QAction *training = m_menus->trainingAction();
    m_host->changeMainInputMode(training);
    // The user's mode is stored after the host's switch; from here isTraining is true. With no
    // mode button checked, CursiveMode is stored.
    training->setData(mode ? mode->data().toInt() : int(CursiveMode));
    training->setText(QCoreApplication::translate("MainFrame", "Abort training"));
    training->setToolTip(training->text());
}

void PanelTraining::cancelTrainingMode(const QString &trainingName)
{
    QActionGroup *languages = m_menus->languageGroup();
    QAction *training = m_menus->trainingAction();
    m_menus->lockMenusForTraining(false);
    for (QAction *action : languages->actions()) {
        // Every action whose text equals the recorded one is checked.
        if (action->text() == m_languageBeforeTraining)
            action->setChecked(true);
    }
    m_host->changeMainInputMode(training);
    m_host->placeSkinElements(true, false);
    if (!trainingName.isEmpty()) {
        // The new action carries the trained name as both text and data and is parented to the
        // language group.
        auto *action = new QAction(trainingName, languages);
        action->setData(trainingName);
        action->setCheckable(true);
        action->setVisible(true);
        // Settings are saved before the menu is rebuilt from collectLocalePrefs over the group.
        m_services->saveSettings();
        // Rebuilt from what was saved, the menu names the new language as the next start will.
        m_menus->updateLanguageMenu(collectLocalePrefs(languages), false);
    }
    // Resetting the data last keeps isTraining true through all the steps above.
    training->setData(int(IsoTrainerMode));
    training->setText(QCoreApplication::translate("MainFrame", "Start training"));
    training->setToolTip(training->text());
}

bool PanelTraining::confirmClose()
{
    if (!isTraining())
        return true;
    const QString question =
        QCoreApplication::translate(
            "MainFrame", "If you quit %1 now, you will lose all the writings you made for the "
                         "training of the recognition engine. Do you really want to quit, and "
                         "then loose your writings?")
            .arg(appTitle());
    if (ask(question) != QMessageBox::Yes)
        return false;
    // An empty name ends the session without adding a language, so the panel may then close.
    cancelTrainingMode(QString());
    return true;
}
