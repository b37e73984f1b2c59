/*
 * Lists each language action of the preferences as a checkable row, checked when the action is
 * visible, and keeps the actions in m_actions in row order so that a row number finds its action.
 * A single selection enables training for languages that can be trained, and prepareTrainingMode
 * emits the selected row's action. applyLanguages writes the checks back as visibility. When the
 * active language is hidden, it drops it and checks the visible actions.
 */
#include "panel/languagetab.h"

#include "lang/localenames.h"
#include "panel/apppreferences.h"
#include "platform/prompt.h"
#include "recognition/configrepository.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

LanguageTab::LanguageTab(AppPreferences *prefs, QWidget *parent)
    : QWidget(parent)
    , m_prefs(prefs)
{
    auto *languagesBox = new QGroupBox(tr("Choose your &working languages"), this);
    m_list = new QListWidget(languagesBox);
    auto *languagesLayout = new QVBoxLayout(languagesBox);
    languagesLayout->addWidget(m_list);
    for (QAction *action : prefs->languageActions) {
        const QString label = action->data().toString();
        QString text = fullLanguageName(QLocale(labelTail(label)));
        // A head made by a training starts with "_".
        if (hasUnderscorePrefix(labelHead(label)))
            text += QStringLiteral(" - ") + tr("Customized");
        auto *item = new QListWidgetItem(text);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(action->isVisible() ? Qt::Checked : Qt::Unchecked);
        m_list->addItem(item);
        // Room above the line for the accents of capitals ("Á"), which the bare row clips.
        item->setSizeHint(m_list->sizeHintForIndex(m_list->indexFromItem(item)) + QSize(0, 4));
        // Appended in row order; the other methods index both by the same row.
        m_actions.append(action);
    }
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            &LanguageTab::langItemSelectionChangedEvent);

    auto *trainingBox = new QGroupBox(tr("Improve your handwriting recognition"), this);
    m_hint = new QLabel(tr("To start a training, please select a language above."), trainingBox);
    m_hint->setWordWrap(true);
    m_trainButton = new QPushButton(tr("&Start training"), trainingBox);
    m_trainButton->setEnabled(false);
    auto *trainingLayout = new QVBoxLayout(trainingBox);
    trainingLayout->addWidget(m_hint);
    trainingLayout->addWidget(m_trainButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(languagesBox);
    layout->addWidget(trainingBox);
    layout->addStretch(10);
}

bool LanguageTab::hasCheckedLanguage() const
{
    // True at the first checked row; an empty list gives false.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->checkState() == Qt::Checked)
            return true;
    }
    return false;
}

void LanguageTab::warnNoLanguage()
{
    Prompt::message(QMessageBox::Warning, this, tr("Inkora Scrivel"),
                    tr("At least one working language must be selected.\nPlease check one "
                       "language in the list."),
                    QMessageBox::Ok, QMessageBox::Ok);
}

void LanguageTab::langItemSelectionChangedEvent()
{
    // With no row or several rows selected, the button and the hint keep their state.
    if (m_list->selectedItems().size() != 1)
        return;
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_actions.size())
        return;
    const QString label = m_actions.at(row)->data().toString();
    // Labels containing zh_HK or "Customized", and heads made by a training, cannot be trained;
    // the button is disabled and its text reset.
    if (label.contains(QLatin1String("zh_HK")) || label.contains(QLatin1String("Customized"))
        || hasUnderscorePrefix(labelHead(label))) {
        m_trainButton->setEnabled(false);
        m_trainButton->setText(tr("&Start training"));
    } else {
        m_trainButton->setEnabled(true);
        // For example, a row reading "English" gives "&Start training English".
        m_trainButton->setText(tr("&Start training") + QLatin1Char(' ')
                               + m_list->item(row)->text());
    }
    // The hint is hidden at the first single selection and is not shown again here.
    m_hint->hide();
}

void LanguageTab::prepareTrainingMode()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    // The row indexes the preferences' list, which the rows were built from in the same order.
    const int row = m_list->row(selected.first());
    if (row >= 0 && row < m_prefs->languageActions.size())
        emit startTrainingMode(m_prefs->languageActions.at(row));
}

void LanguageTab::applyLanguages()
{
    for (int row = 0; row < m_actions.size(); ++row)
        m_actions.at(row)->setVisible(m_list->item(row)->checkState() == Qt::Checked);
    // Nothing more is done while the active language is still shown.
    if (m_prefs->activeLanguage && m_prefs->activeLanguage->isVisible())
        return;
    m_prefs->activeLanguage = nullptr;
    // Otherwise no language is active, and each visible action is set checked in turn.
    for (QAction *action : m_prefs->languageActions) {
        if (action->isVisible())
            action->setChecked(true);
    }
}
