/*
 * Builds the panel's actions, its language menu and context menu, wires the skin's title buttons
 * to them, and answers queries about the checked writing language. createMenu must run before
 * createTitleButtons, which hands the buttons the menus and the Hide, Insert and Settings actions
 * made there. Language actions live in one exclusive action group that updateLanguageMenu
 * rebuilds; the checked action's data string gives the entry's name through labelHead and its
 * locale name through labelTail. Training and login modes lock the menus by disabling actions or
 * removing them from the context menu.
 */
#include "panel/panelmenus.h"

#include "lang/localeprefs.h"
#include "pad/inputwidget.h"
#include "panel/interfacetext.h"
#include "panel/links.h"
#include "panel/panelservices.h"
#include "platform/prompt.h"
#include "recognition/configrepository.h"
#include "recognition/inputmode.h"
#include "skin/skinreader.h"
#include "skin/svguibutton.h"
#include "skin/svguitextbutton.h"
#include "skin/svguiwidget.h"
#include "windows/winutils.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QUrl>

PanelMenus::PanelMenus(QWidget *panel, const SkinReader &skin, PanelServices *services)
    : QObject(panel)
    , m_panel(panel)
    , m_skin(skin)
    , m_services(services)
{
}

void PanelMenus::setInputWidget(InputWidget *widget)
{
    m_inputWidget = widget;
}

QAction *PanelMenus::action(const QString &text)
{
    // Texts go through interfaceText, and the panel owns each action.
    return new QAction(interfaceText(text), m_panel);
}

SvgUIButton *PanelMenus::skinButton(const char *name) const
{
    return m_skin.button(QLatin1String(name));
}

void PanelMenus::createMenu(const LocalePrefs &prefs)
{
    // The menu and group are made first because updateLanguageMenu fills them, and panel actions
    // before the context menu, which adds several of them.
    m_languageMenu = m_services->createMenu(m_panel);
    m_languageMenu->setObjectName(QStringLiteral("languageMenu"));
    m_languageGroup = new QActionGroup(m_panel);
    createPanelActions();
    createContextMenu();
    updateLanguageMenu(prefs, true);
}

void PanelMenus::createPanelActions()
{
    m_settingsAction = action(QCoreApplication::translate("MainFrame", "Settings"));
    m_languagesAction = action(QCoreApplication::translate("MainFrame", "Languages..."));
    m_dictionaryAction = action(QCoreApplication::translate("MainFrame", "Dictionary..."));
    m_sendAction = action(QCoreApplication::translate("MainFrame", "Insert"));
    m_sendAction->setStatusTip(QCoreApplication::translate(
        "MainFrame", "Insert your input in the target application"));
    m_magicAction = action(QCoreApplication::translate("MainFrame", "Edition wizard"));
    m_magicAction->setCheckable(true);
    m_magicAction->setEnabled(false);
    m_clearAction = action(QCoreApplication::translate("MainFrame", "Clear"));
    m_clearAction->setEnabled(false);
    m_keypadAction = action(QCoreApplication::translate("MainFrame", "Keypad"));
    m_keypadAction->setCheckable(true);
    m_keypadAction->setChecked(m_services->showKeypad());
    m_keypadAction->setToolTip(QCoreApplication::translate("MainFrame", "Keypad On/Off"));
    m_trainingAction = action(QCoreApplication::translate("MainFrame", "Start training"));
    // Carries the trainer mode's number as the action's data.
    m_trainingAction->setData(int(IsoTrainerMode));
    m_trainingAction->setToolTip(m_trainingAction->text());
    m_showAction = action(QCoreApplication::translate("MainFrame", "Show"));
    m_hideAction = action(QCoreApplication::translate("MainFrame", "Hide"));
}

void PanelMenus::createContextMenu()
{
    QAction *exitAction = action(QCoreApplication::translate("MainFrame", "Exit"));
    connect(exitAction, &QAction::triggered, m_panel, &QWidget::close);
    m_helpAction = action(QCoreApplication::translate("MainFrame", "Help"));
    connect(m_helpAction, &QAction::triggered, this, &PanelMenus::showHelp);
    QAction *aboutAction = action(QCoreApplication::translate("MainFrame", "About..."));
    connect(aboutAction, &QAction::triggered, this, &PanelMenus::aboutRequested);
    // The store entry exists only when the link file gives a link; later code tests m_storeAction
    // for null.
    if (!linkFromFile().isEmpty()) {
        m_storeAction =
            action(QCoreApplication::translate("MainFrame", "Check for updates..."));
        connect(m_storeAction, &QAction::triggered, this, &PanelMenus::openStore);
    }
    m_contextMenu = m_services->createMenu(m_panel);
    m_contextMenu->addAction(m_helpAction);
    m_contextMenu->addAction(aboutAction);
    if (m_storeAction)
        m_contextMenu->addAction(m_storeAction);
    m_contextMenu->addAction(m_keypadAction);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_settingsAction);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_showAction);
    m_contextMenu->addAction(m_hideAction);
    m_contextMenu->addAction(exitAction);
    // Show and Hide are swapped each time the menu opens.
    connect(m_contextMenu, &QMenu::aboutToShow, this, &PanelMenus::enableVisibilityActions);
}

void PanelMenus::updateLanguageMenu(const LocalePrefs &prefs, bool checkUnlisted)
{
    for (QAction *a : m_languageGroup->actions()) {
        // Each old action leaves the group before it is deleted, so the group is empty when
        // rebuilt.
        m_languageGroup->removeAction(a);
        delete a;
    }
    buildLanguageMenu(prefs, m_languageGroup, checkUnlisted);
    fillConfigMenu(m_languageGroup, m_languageMenu);
    updateLanguageActionTexts(m_languageGroup);
    // No language at all ends the application with exit error 4.
    if (m_languageGroup->actions().isEmpty()) {
        m_services->setExitError(4, QString());
        m_services->runExitSequence();
    }
}

void PanelMenus::createTitleButtons()
{
    if (SvgUIButton *minimize = skinButton("minimizeButton")) {
        minimize->setDefaultAction(m_hideAction);
        minimize->setButtonMode(SvgUIButton::HandOver);
    }
    for (const char *name : {"buttonSpacer1", "buttonSpacer2"}) {
        if (SvgUIWidget *spacer = m_skin.svgWidget(QLatin1String(name)))
            spacer->setMaximumHeight(15);
    }
    m_sendButton = skinButton("sendButton");
    if (m_sendButton)
        m_sendButton->setDefaultAction(m_sendAction);
    if (QWidget *bar = m_skin.widget(QStringLiteral("langButtonsBar"))) {
        auto *layout = new QHBoxLayout(bar);
        layout->setContentsMargins(0, 0, 0, 0);
        m_languageButton = new SvgUITextButton(bar);
        m_languageButton->setToolTip(
            QCoreApplication::translate("MainFrame", "Writing Language"));
        m_languageButton->setButtonMode(SvgUIButton::Combo);
        // The language button and the arrow share one menu.
        m_languageButton->setMenu(m_languageMenu);
        layout->addWidget(m_languageButton);
    }
    // The arrow beside the language button opens the same menu.
    if (SvgUIButton *arrow = skinButton("onglet"))
        arrow->setMenu(m_languageMenu);
    if (SvgUIButton *menu = skinButton("menuButton")) {
        menu->setToolTip(QCoreApplication::translate("MainFrame", "Settings"));
        menu->setButtonMode(SvgUIButton::HandOver);
        menu->setContextMenu(m_contextMenu);
        // Through the Settings action, which training and login mode disable.
        connect(menu, &SvgUIButton::clicked, this, &PanelMenus::uncheckMagicAction);
        // Slots run in connection order, so the wizard is unchecked before Settings triggers.
        connect(menu, &SvgUIButton::clicked, m_settingsAction, &QAction::trigger);
    }
    if (SvgUIButton *fullScreen = skinButton("fullScreenButton")) {
        fullScreen->setToolTip(
            QCoreApplication::translate("MainFrame", "Enter full screen mode"));
        fullScreen->setButtonMode(SvgUIButton::HandOver);
        connect(fullScreen, &SvgUIButton::clicked, this, &PanelMenus::uncheckMagicAction);
    }
}

void PanelMenus::setLanguageChoiceVisible(bool visible)
{
    if (m_languageButton)
        m_languageButton->setVisible(visible);
    m_skin.setWidgetVisible(QLatin1String("onglet"), visible);
}

bool PanelMenus::showSendButton(bool hasInk)
{
    // With no widget the mode is -1 and the keypad cases decide.
    const int mode = m_inputWidget ? m_inputWidget->inputMode() : -1;
    bool visible = true;
    bool enabled = true;
    // Keyboard and trainer hide the button; with the keypad on it shows only with ink; otherwise
    // it always shows but is enabled only with ink.
    if (mode == KeyboardMode || mode == IsoTrainerMode)
        visible = false;
    else if (m_keypadAction->isChecked())
        visible = hasInk;
    else
        enabled = hasInk;
    if (m_sendButton) {
        m_sendButton->setVisible(visible);
        m_sendButton->setEnabled(enabled);
    }
    return visible;
}

void PanelMenus::uncheckMagicAction()
{
    if (m_magicAction->isChecked())
        m_magicAction->setChecked(false);
}

void PanelMenus::setHiddenStateQuery(std::function<bool()> query)
{
    m_hiddenStateQuery = std::move(query);
}

void PanelMenus::enableVisibilityActions()
{
    // The query, when set, decides; otherwise the panel's own visibility does.
    const bool hidden = m_hiddenStateQuery ? m_hiddenStateQuery() : !m_panel->isVisible();
    m_showAction->setVisible(hidden);
    m_hideAction->setVisible(!hidden);
}

void PanelMenus::lockMenusForTraining(bool locked)
{
    m_services->setInTraining(locked);
    m_languageGroup->setEnabled(!locked);
    // The language group and these four actions are disabled together, and the services are told.
    for (QAction *action : {m_dictionaryAction, m_languagesAction, m_settingsAction,
                            m_keypadAction})
        action->setEnabled(!locked);
}

void PanelMenus::lockMenusForLogin()
{
    // Login removes store, help and settings from the menu and disables Settings, which also
    // silences the menu button.
    if (m_storeAction)
        m_contextMenu->removeAction(m_storeAction);
    m_contextMenu->removeAction(m_helpAction);
    m_contextMenu->removeAction(m_settingsAction);
    m_settingsAction->setEnabled(false);
    m_skin.setWidgetVisible(QLatin1String("fullScreenButton"), false);
}

void PanelMenus::showTitleButtonsFor(int mode)
{
    setLanguageChoiceVisible(true);
    m_skin.setWidgetVisible(QLatin1String("menuButton"), true);
    if (SvgUIButton *fullScreen = skinButton("fullScreenButton")) {
        // Full screen is enabled only for the cursive mode.
        fullScreen->setEnabled(mode == CursiveMode);
        fullScreen->show();
    }
}

LanguageEntry PanelMenus::writingLanguageEntry() const
{
    const QAction *checked = m_languageGroup->checkedAction();
    LanguageEntry entry;
    // With no checked language the name is empty, though the locale falls back to US English.
    entry.setName(checked ? labelHead(checked->data().toString()) : QString());
    entry.setLocale(currentWritingLocale());
    entry.setLexicons(m_services->preferences().allWords);
    return entry;
}

QString PanelMenus::currentWritingLanguage() const
{
    // The group is tested because this can run before createMenu.
    const QAction *checked = m_languageGroup ? m_languageGroup->checkedAction() : nullptr;
    return checked ? labelTail(checked->data().toString()) : QString();
}

QLocale PanelMenus::currentWritingLocale() const
{
    const QString name = currentWritingLanguage();
    // An empty name gives US English.
    return name.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(name);
}

WritingDirection PanelMenus::writingDirection() const
{
    const QLocale::Language language = currentWritingLocale().language();
    // Only Arabic and Hebrew are read right to left.
    return language == QLocale::Arabic || language == QLocale::Hebrew
               ? WritingDirection::RightToLeft
               : WritingDirection::LeftToRight;
}

void PanelMenus::showHelp()
{
    const QString page =
        applicationPath(DocumentationFolder) + QStringLiteral("/index_with_calculator.htm");
    // A missing page or a failed open ends in a warning naming the file.
    if (QFileInfo::exists(page) && Prompt::openUrl(QUrl::fromLocalFile(page)))
        return;
    Prompt::message(QMessageBox::Warning, m_panel,
                    QCoreApplication::translate("MainFrame", "Inkora Scrivel"),
                    QCoreApplication::translate(
                        "MainFrame", "The help page could not be opened. It is the file %1.")
                        .arg(QDir::toNativeSeparators(page)),
                    QMessageBox::Ok, QMessageBox::Ok);
}

void PanelMenus::openStore()
{
    // The link read from the links file is opened as is.
    Prompt::openUrl(QUrl(readLinks()));
}
