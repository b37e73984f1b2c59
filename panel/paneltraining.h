#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>

class ModeButtons;
class PanelMenus;
class PanelServices;
class QAction;
class QWidget;
class TrainingHost;

// Training mode of the panel: asking before a session starts or is dropped, the trainer pad
// in place of the user's mode, and the trained language added to the menu at the end.
class PanelTraining final : public QObject
{
    Q_OBJECT
public:
    // panel: the parent of the questions asked; host: the panel's side of a session.
    PanelTraining(QWidget *panel, TrainingHost *host, PanelMenus *menus,
                  ModeButtons *modeButtons, PanelServices *services);

    // The training action holds the mode to come back to while a session runs.
    bool isTraining() const;
    void changeTrainingMode(QAction *languageAction);
    // Ends the session; a trainingName adds the trained language to the menu.
    void cancelTrainingMode(const QString &trainingName);
    // True when the panel may close: no session runs, or the user drops it.
    bool confirmClose();

private:
    void startTraining(QAction *languageAction);
    QMessageBox::StandardButton ask(const QString &text) const;

    QWidget *m_panel;
    TrainingHost *m_host;
    PanelMenus *m_menus;
    ModeButtons *m_modeButtons;
    PanelServices *m_services;
    QString m_languageBeforeTraining;
};
