#pragma once

#include <QObject>
#include <QPointer>

class PanelMenus;
class PanelServices;
class PanelTraining;
class PrefDialog;
class SkinReader;
class QWidget;

// The panel's preferences dialog, opened modally on a set of tabs over the panel; the dialog
// hands what it accepted to the services, which save it.
class PanelPreferences final : public QObject
{
    Q_OBJECT
public:
    PanelPreferences(QWidget *panel, const SkinReader &skin, PanelMenus *menus,
                     PanelTraining *training, PanelServices *services);

    // The dialog last opened; null before the first.
    PrefDialog *prefDialog() const;

signals:
    // The accepted preferences are saved; the panel applies them to itself.
    void accepted();
    // The dialog was closed, accepted or not.
    void closed();

public slots:
    // Open the dialog on a set of tabs.
    void showAllPreferences();
    void showDictionaryPreferences();
    void showDisplayPreferences();
    void showLanguagesPreferences();
    void showOnlyLanguagesPreferences();

private:
    // Runs the dialog on the tabs of mask.
    void openPreferences(int mask, int current);

    QWidget *m_panel;
    const SkinReader &m_skin;
    PanelMenus *m_menus;
    PanelTraining *m_training;
    PanelServices *m_services;
    QPointer<PrefDialog> m_prefDialog;
};
