#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>

class MainFrame;
class PanelMenus;
class PanelServices;
class QAction;

// Training mode of the panel: asking before a session starts or is dropped, the trainer pad
// in place of the user's mode, and the trained language added to the menu at the end.
class PanelTraining final : public QObject
{
    Q_OBJECT
public:
    PanelTraining(MainFrame *panel, PanelMenus *menus, PanelServices *services);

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

    MainFrame *m_panel;
    PanelMenus *m_menus;
    PanelServices *m_services;
    QString m_languageBeforeTraining;
};
