/*
 * Builds the Settings dialog around its own copy of the preferences: every page is handed a
 * pointer into m_prefs, so edits land in the copy and reach the application only through accept.
 * validate runs on each tab change and keeps the user on the Languages page while no language is
 * checked; accept reruns it, deals with the personal dictionary, applies the languages and hands a
 * trimmed copy to the services. The Languages page's Train button hides the dialog, and the page's
 * request is forwarded as trainingRequested.
 */
#include "panel/prefdialog.h"

#include "panel/calculatortab.h"
#include "panel/dicotab.h"
#include "panel/inktab.h"
#include "panel/interfacetext.h"
#include "panel/languagetab.h"
#include "panel/panelaccesstab.h"
#include "panel/panelservices.h"
#include "platform/prompt.h"
#include "windows/userdictionaries.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

PrefDialog::PrefDialog(const AppPreferences &prefs, int mask, int current,
                       PanelServices *services, QWidget *parent)
    : ScrivelDialog(services, parent)
    , m_prefs(prefs)
{
    // At least one list is ensured so first() is valid; the first list receives the personal
    // dictionary read from disk.
    if (m_prefs.dictionaries.isEmpty())
        m_prefs.dictionaries.append(QStringList());
    // A dictionary that exists but cannot be read is never written over.
    m_dictionaryReadable = readPersonalDictionary(&m_prefs.dictionaries.first());

    m_helpButton = new QPushButton(interfaceText(tr("Help...")), this);
    connect(m_helpButton, &QPushButton::clicked, this, &PrefDialog::helpRequested);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                     Qt::Horizontal, this);
    // The dialog's own word: the toolkit's Arabic one, a short imperative with its mnemonic
    // under a joined letter, reads as a word cut short.
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    m_tabs = new QTabWidget(this);

    m_dicoTab = new DicoTab(&m_prefs, m_buttons->button(QDialogButtonBox::Ok), this);
    m_languageTab = new LanguageTab(&m_prefs, this);
    // Both handlers hang on the same click, connected in this order, so the page prepares before
    // the dialog hides.
    connect(m_languageTab->trainButton(), &QPushButton::clicked, m_languageTab,
            &LanguageTab::prepareTrainingMode);
    connect(m_languageTab->trainButton(), &QPushButton::clicked, this, &QWidget::hide);
    connect(m_languageTab, &LanguageTab::startTrainingMode, this, &PrefDialog::trainingRequested);
    // The flags are the PrefTab bits. Every page is created even when masked out; hidden pages
    // stay children of the dialog, which is why the code below checks indexOf before using the
    // dictionary or Languages page.
    const struct
    {
        int flag;
        QWidget *page;
        QString text;
    } pages[] = {
        {DictionaryTab, m_dicoTab, tr("&Dictionary")},
        {LanguagesTab, m_languageTab, tr("&Languages")},
        {InkPrefTab, new InkTab(&m_prefs, this), tr("&Ink")},
        {PanelAccessPrefTab, new PanelAccessTab(&m_prefs, this), tr("&Panel Access")},
        {CalculatorPrefTab, new CalculatorTab(&m_prefs, this), tr("&Calculator")},
    };
    for (const auto &page : pages) {
        if (mask & page.flag)
            m_tabs->addTab(page.page, page.text);
        else
            page.page->hide();
    }
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideNone);
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->setTabEnabled(i, true);
    // current names one flag; when that page is not shown, the first page added stays current.
    // Example: mask 6 and current 2 open on Languages; mask 6 and current 1 open on Languages too,
    // as the first page shown.
    for (const auto &page : pages) {
        if (page.flag == current && m_tabs->indexOf(page.page) >= 0)
            m_tabs->setCurrentWidget(page.page);
    }
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PrefDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &PrefDialog::reject);
    // validate gets the index being entered, while m_lastIndex still holds the page being left.
    connect(m_tabs, &QTabWidget::currentChanged, this, &PrefDialog::validate);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_helpButton);
    bottom->addSpacing(1);
    bottom->addWidget(m_buttons);
    layout->addLayout(bottom);
    m_lastIndex = m_tabs->currentIndex();
    // Closing the dialog does not end the application even when it is the last window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Settings"));
}

PrefDialog::~PrefDialog() = default;

bool PrefDialog::validate(int index)
{
    const int languages = m_tabs->indexOf(m_languageTab);
    if (languages >= 0 && m_lastIndex == languages && !m_languageTab->hasCheckedLanguage()) {
        // m_lastIndex is set to the new index before switching back, so the nested validate that
        // the switch triggers passes and records Languages again instead of warning twice.
        m_lastIndex = index;
        m_tabs->setCurrentIndex(languages);
        m_languageTab->warnNoLanguage();
        return false;
    }
    // Entering the dictionary page calls restore on it.
    if (index >= 0 && index == m_tabs->indexOf(m_dicoTab))
        m_dicoTab->restore();
    m_lastIndex = index;
    return true;
}

void PrefDialog::accept()
{
    // Checks the page shown now; on Languages with no language checked, OK is refused and the
    // dialog stays open.
    if (!validate(m_lastIndex))
        return;
    const bool dictionaryShown = m_tabs->indexOf(m_dicoTab) >= 0;
    // An unreadable dictionary only warns: its words are not stored, but the other preferences are
    // still applied and saved. A failed store stops the accept unless the word list is empty, in
    // which case it goes on silently.
    if (dictionaryShown && !m_dictionaryReadable) {
        Prompt::message(QMessageBox::Warning, this, tr("Inkora Scrivel"),
                        tr("Your personal dictionary could not be read, so it was left as it is."),
                        QMessageBox::Ok, QMessageBox::Ok);
    } else if (dictionaryShown && !m_dicoTab->storeWords() && !m_dicoTab->words().isEmpty()) {
        // The words stay in the open dialog, where they can still be exported.
        Prompt::message(QMessageBox::Warning, this, tr("Inkora Scrivel"),
                        tr("Your personal dictionary could not be saved."), QMessageBox::Ok,
                        QMessageBox::Ok);
        return;
    }
    if (m_tabs->indexOf(m_languageTab) >= 0)
        m_languageTab->applyLanguages();
    // Only the handed copy is changed; allWords becomes every dictionary's words joined in list
    // order.
    AppPreferences handed = m_prefs;
    handed.allWords.clear();
    for (const QStringList &words : handed.dictionaries)
        handed.allWords += words;
    // The menu's actions are rebuilt after the dialog; the record keeps no pointer to them.
    handed.languageActions.clear();
    handed.activeLanguage = nullptr;
    // Without services nothing is saved, yet the dialog still closes as accepted.
    if (services())
        services()->acceptPreferences(handed);
    QDialog::accept();
}
