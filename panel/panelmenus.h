#pragma once

#include "lang/writingdirection.h"

#include <QLocale>
#include <QObject>
#include <QPointer>

#include <functional>

class InputWidget;
class LanguageEntry;
class PanelServices;
class QAction;
class QActionGroup;
class QMenu;
class QWidget;
class SkinReader;
class SvgUIButton;
class SvgUITextButton;
struct LocalePrefs;

// The panel's actions and menus: the context menu, the language menu and its button and the
// title buttons.
class PanelMenus final : public QObject
{
    Q_OBJECT
public:
    PanelMenus(QWidget *panel, const SkinReader &skin, PanelServices *services);

    // The panel's hosted widget, whose mode the buttons follow; null for none.
    void setInputWidget(InputWidget *widget);

    QAction *sendAction() const { return m_sendAction; }
    QAction *keypadAction() const { return m_keypadAction; }
    QAction *magicAction() const { return m_magicAction; }
    QAction *clearAction() const { return m_clearAction; }
    QAction *trainingAction() const { return m_trainingAction; }
    QAction *settingsAction() const { return m_settingsAction; }
    QAction *languagesAction() const { return m_languagesAction; }
    QAction *dictionaryAction() const { return m_dictionaryAction; }
    QAction *showAction() const { return m_showAction; }
    QAction *hideAction() const { return m_hideAction; }
    QAction *helpAction() const { return m_helpAction; }
    QAction *storeAction() const { return m_storeAction; }
    QMenu *contextMenu() const { return m_contextMenu; }
    QMenu *languageMenu() const { return m_languageMenu; }
    QActionGroup *languageGroup() const { return m_languageGroup; }
    SvgUITextButton *languageButton() const { return m_languageButton; }
    SvgUIButton *sendButton() const { return m_sendButton; }

    void createMenu(const LocalePrefs &prefs);
    void updateLanguageMenu(const LocalePrefs &prefs, bool checkUnlisted);
    void createTitleButtons();
    void setHiddenStateQuery(std::function<bool()> query);
    // Offers "Show" while the panel counts as hidden, "Hide" otherwise.
    void enableVisibilityActions();
    // Magic, Settings, Languages, Dictionary and Keypad are locked while training runs.
    void lockMenusForTraining(bool locked);
    // The login keyboard offers no Help, Settings or store address, and no full-screen writing.
    void lockMenusForLogin();
    // The language choice, the menu button and the full-screen button, which only the cursive
    // pad enables, show for a widget of mode.
    void showTitleButtonsFor(int mode);
    // The language button and the arrow beside it, which open the language menu.
    void setLanguageChoiceVisible(bool visible);
    // The send button shows for the writing pads; with the keypad shown only while there is
    // ink, else enabled only then. Returns whether it shows.
    bool showSendButton(bool hasInk);

    // The checked writing language as the input widget's recognizers take it, with the user's
    // words for the configurations that read a user lexicon.
    LanguageEntry writingLanguageEntry() const;
    QString currentWritingLanguage() const;
    QLocale currentWritingLocale() const;
    WritingDirection writingDirection() const;
    // Opens the documentation's start page.
    void showHelp();
    // Opens the address where updates are found.
    void openStore();
    // Leaves the edition wizard: the panel's buttons that lead elsewhere call it first.
    void uncheckMagicAction();

signals:
    // "About..." was chosen.
    void aboutRequested();

private:
    void createPanelActions();
    // Help, About, Check for updates and Exit, and the context menu that shows them with the
    // panel's actions.
    void createContextMenu();
    QAction *action(const QString &text);
    SvgUIButton *skinButton(const char *name) const;

    QWidget *m_panel;
    const SkinReader &m_skin;
    PanelServices *m_services;
    QMenu *m_contextMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    SvgUITextButton *m_languageButton = nullptr;
    SvgUIButton *m_sendButton = nullptr;
    QAction *m_sendAction = nullptr;
    QAction *m_keypadAction = nullptr;
    QAction *m_magicAction = nullptr;
    QAction *m_clearAction = nullptr;
    QAction *m_trainingAction = nullptr;
    QAction *m_settingsAction = nullptr;
    QAction *m_languagesAction = nullptr;
    QAction *m_dictionaryAction = nullptr;
    QAction *m_showAction = nullptr;
    QAction *m_hideAction = nullptr;
    QAction *m_helpAction = nullptr;
    QAction *m_storeAction = nullptr;
    std::function<bool()> m_hiddenStateQuery;
    QPointer<InputWidget> m_inputWidget;
};
