/*
 * Opens the preferences dialog modally on a chosen set of tabs. Each show slot picks a tab mask
 * and a starting tab and passes them to openPreferences, which copies the services' preference
 * record, adds the language menu's actions and checked language, and builds a new dialog each
 * time.
 */
#include "panel/panelpreferences.h"

#include "panel/panelmenus.h"
#include "panel/panelservices.h"
#include "panel/paneltraining.h"
#include "panel/prefdialog.h"
#include "skin/skinreader.h"

#include <QActionGroup>

PanelPreferences::PanelPreferences(QWidget *panel, const SkinReader &skin, PanelMenus *menus,
                                   PanelTraining *training, PanelServices *services)
    : QObject(panel)
    , m_panel(panel)
    , m_skin(skin)
    , m_menus(menus)
    , m_training(training)
    , m_services(services)
{
}

PrefDialog *PanelPreferences::prefDialog() const
{
    return m_prefDialog;
}

void PanelPreferences::openPreferences(int mask, int current)
{
    AppPreferences prefs = m_services->preferences();
    prefs.languageActions = m_menus->languageGroup()->actions();
    prefs.activeLanguage = m_menus->languageGroup()->checkedAction();
    // The dialog from the previous call is destroyed first, so one dialog lives at a time; the
    // QPointer is null if it is already gone, and deleting null does nothing.
    delete m_prefDialog.data();
    m_prefDialog = new PrefDialog(prefs, mask, current, m_services, m_panel);
    connect(m_prefDialog, &PrefDialog::helpRequested, m_menus, &PanelMenus::showHelp);
    connect(m_prefDialog, &PrefDialog::trainingRequested, m_training,
            &PanelTraining::changeTrainingMode);
    // exec blocks until the dialog closes; accepted is emitted only on OK, and closed is emitted
    // on every close, after accepted.
    if (m_prefDialog->exec() == QDialog::Accepted)
        emit accepted();
    emit closed();
}

void PanelPreferences::showAllPreferences()
{
    // A skin with a menu button opens the full dialog on the dictionary tab; any other skin opens
    // it on the ink tab.
    const bool menuButton = m_skin.button(QStringLiteral("menuButton"));
    openPreferences(AllPrefTabs, menuButton ? DictionaryTab : InkPrefTab);
}

void PanelPreferences::showDictionaryPreferences()
{
    openPreferences(DictionaryTab | LanguagesTab, DictionaryTab);
}

void PanelPreferences::showDisplayPreferences()
{
    openPreferences(InkPrefTab | PanelAccessPrefTab, InkPrefTab);
}

void PanelPreferences::showLanguagesPreferences()
{
    openPreferences(DictionaryTab | LanguagesTab, LanguagesTab);
}

void PanelPreferences::showOnlyLanguagesPreferences()
{
    openPreferences(LanguagesTab, LanguagesTab);
}
