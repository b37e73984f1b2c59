/*
 * Edits the personal word list, the first list of prefs->dictionaries, in a list widget kept in
 * sorted order. Typing in the field runs searchForWord, which selects a matching word, records its
 * row in m_editRow and enables the add, edit or delete button that fits; clicking a word puts it
 * in the field and so runs the same search. editWord locks the list and swaps in apply and cancel,
 * which replace or reselect the word at m_editRow. Import merges a UTF-8 file's words, export
 * writes one word per line, and storeWords copies the list into prefs and the personal dictionary.
 */
#include "panel/dicotab.h"

#include "panel/apppreferences.h"
#include "panel/interfacetext.h"
#include "platform/prompt.h"
#include "windows/userdictionaries.h"
#include "windows/wholefilewriter.h"
#include "windows/winutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");
// Every item, from setWords or addItem, gets just these flags, so words can be selected but not
// edited in place.
const Qt::ItemFlags itemFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

// The words of UTF-8 text, one trimmed word per line, empty lines left out.
QStringList wordsOfText(const QString &text)
{
    QStringList words;
    // A carriage return left by Windows line ends is removed by trimmed().
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString word = line.trimmed();
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

// The folder the word list dialogs open in: the program's data folder once it exists, else
// the home folder (a dialog shows a missing folder as a file name in the current one).
QString wordListFolder()
{
    const QString data = applicationPath(UserDataFolder);
    return QFileInfo(data).isDir() ? data : QDir::homePath();
}

} // namespace

DicoTab::DicoTab(AppPreferences *prefs, QPushButton *okButton, QWidget *parent)
    : QWidget(parent)
    , m_prefs(prefs)
    , m_okButton(okButton)
{
    auto *wordBox = new QGroupBox(interfaceText(tr("Enter or select a word:")), this);
    m_wordEdit = new QLineEdit(wordBox);
    m_wordList = new QListWidget(wordBox);
    m_wordList->setUniformItemSizes(true);
    if (!prefs->dictionaries.isEmpty())
        setWords(prefs->dictionaries.first());
    m_addButton = iconButton("add_word.png", tr("Add word"), &DicoTab::addWord);
    m_editButton = iconButton("edit_word.png", tr("Edit current word"), &DicoTab::editWord);
    m_delButton = iconButton("del_word.png", tr("Delete current word"), &DicoTab::delWord);
    m_applyButton =
        iconButton("validate_word.png", tr("Apply modifications"), &DicoTab::applyEdit);
    m_cancelButton =
        iconButton("cancel_word.png", tr("Cancel modifications"), &DicoTab::cancelEdit);
    // Add, edit and delete wait for a word in the field; apply and cancel show only during an
    // edit.
    for (QPushButton *button : {m_addButton, m_editButton, m_delButton})
        button->setEnabled(false);
    for (QPushButton *button : {m_applyButton, m_cancelButton})
        button->hide();
    auto *grid = new QGridLayout(wordBox);
    grid->addWidget(m_wordEdit, 0, 0);
    // Apply shares its cell with add and cancel shares with edit; editWord, applyEdit and
    // cancelEdit show one of each pair and hide the other.
    grid->addWidget(m_applyButton, 0, 1);
    grid->addWidget(m_addButton, 0, 1);
    grid->addWidget(m_cancelButton, 0, 2);
    grid->addWidget(m_editButton, 0, 2);
    grid->addWidget(m_delButton, 0, 3);
    grid->addWidget(m_wordList, 1, 0, 1, 4);
    grid->setRowStretch(1, 10);
    grid->setColumnStretch(0, 10);
    connect(m_wordEdit, &QLineEdit::textChanged, this, &DicoTab::searchForWord);
    connect(m_wordList, &QListWidget::itemClicked, this, &DicoTab::modifyActiveWord);

    auto *fileBox = new QGroupBox(interfaceText(tr("Import or export word list:")), this);
    m_importButton = new QPushButton(tr("I&mport"), fileBox);
    m_importButton->setToolTip(tr("Import dictionary file"));
    m_exportButton = new QPushButton(tr("&Export"), fileBox);
    m_exportButton->setToolTip(tr("Export dictionary to file"));
    connect(m_importButton, &QPushButton::clicked, this, &DicoTab::importWords);
    connect(m_exportButton, &QPushButton::clicked, this, &DicoTab::exportWords);
    auto *fileLayout = new QHBoxLayout(fileBox);
    fileLayout->addWidget(m_importButton);
    fileLayout->addWidget(m_exportButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(wordBox);
    layout->addWidget(fileBox);
}

QPushButton *DicoTab::iconButton(const char *icon, const QString &toolTip,
                                 void (DicoTab::*slot)())
{
    auto *button = new QPushButton(this);
    button->setIcon(QIcon(QStringLiteral(":/data/images/") + QLatin1String(icon)));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(30, 26);
    button->setToolTip(toolTip);
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

QListWidgetItem *DicoTab::findWord(const QString &word) const
{
    // Exact, case-sensitive comparison over every row; the first match is returned.
    for (int row = 0; row < m_wordList->count(); ++row) {
        QListWidgetItem *item = m_wordList->item(row);
        if (item->text() == word)
            return item;
    }
    return nullptr;
}

// The list stays sorted by inserting each word at its place, which a large list does far
// faster than a sorting list widget.
void DicoTab::addItem(const QString &word)
{
    // Binary search for the first row whose text is not less than word. Example: with "apple" and
    // "cherry" and word "banana", middle 1 gives high 1, middle 0 gives low 1, so banana goes in
    // at row 1. It uses QString's operator<, the same order std::sort uses in setWords.
    int low = 0;
    int high = m_wordList->count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (m_wordList->item(middle)->text() < word)
            low = middle + 1;
        else
            high = middle;
    }
    auto *item = new QListWidgetItem(word);
    item->setFlags(itemFlags);
    m_wordList->insertItem(low, item);
}

void DicoTab::setWords(QStringList words)
{
    // The caller's list is sorted as a copy; duplicates are not removed here.
    std::sort(words.begin(), words.end());
    m_wordList->clear();
    m_wordList->addItems(words);
    for (int row = 0; row < m_wordList->count(); ++row)
        m_wordList->item(row)->setFlags(itemFlags);
}

QStringList DicoTab::words() const
{
    QStringList words;
    words.reserve(m_wordList->count());
    for (int row = 0; row < m_wordList->count(); ++row)
        words.append(m_wordList->item(row)->text());
    return words;
}

void DicoTab::searchForWord(const QString &word)
{
    const QString w = word.trimmed();
    // While an edit is open the list is disabled, so typing the new word does not move m_editRow
    // off the row being edited.
    if (!m_wordList->isEnabled())
        return;
    // With an empty field m_editRow stays at -2, a row for which item() returns no item, so
    // cancelEdit then selects nothing.
    m_editRow = -2;
    if (w.isEmpty()) {
        for (QPushButton *button : {m_addButton, m_delButton, m_editButton})
            button->setEnabled(false);
        m_wordList->setCurrentRow(-1);
        // The dialog's OK button, when there is one, answers Enter again while the field is empty.
        if (m_okButton)
            m_okButton->setDefault(true);
        return;
    }
    if (QListWidgetItem *item = findWord(w)) {
        m_wordList->setCurrentItem(item);
        m_editRow = m_wordList->currentRow();
        m_addButton->setEnabled(false);
        m_delButton->setEnabled(true);
        m_editButton->setEnabled(true);
        m_editButton->setDefault(true);
        return;
    }
    m_editRow = m_wordList->currentRow();
    m_addButton->setEnabled(true);
    m_addButton->setDefault(true);
    m_delButton->setEnabled(false);
    m_wordList->setCurrentRow(-1);
    m_editButton->setEnabled(false);
}

void DicoTab::modifyActiveWord(QListWidgetItem *item)
{
    // A click with no current row is ignored. Setting the text runs searchForWord through
    // textChanged, which selects the word and records its row.
    if (!item || m_wordList->currentRow() < 0)
        return;
    m_wordEdit->setText(item->text());
    m_wordList->setCurrentItem(item);
}

void DicoTab::addWord()
{
    const QString w = m_wordEdit->text().trimmed();
    // A word already in the list is not added twice; the field is cleared either way, and its
    // textChanged resets the buttons.
    if (!w.isEmpty() && !findWord(w))
        addItem(w);
    m_wordEdit->clear();
    m_wordEdit->setFocus();
}

void DicoTab::editWord()
{
    m_delButton->setEnabled(false);
    m_addButton->hide();
    m_editButton->hide();
    m_applyButton->show();
    m_cancelButton->show();
    // Locking the list keeps the selection, and with it m_editRow, fixed until applyEdit or
    // cancelEdit.
    m_wordList->setEnabled(false);
    m_applyButton->setDefault(true);
    m_wordEdit->setFocus();
}

void DicoTab::applyEdit()
{
    const QString w = m_wordEdit->text().trimmed();
    // An emptied field would only delete the word: it leaves the edit unapplied.
    if (w.isEmpty()) {
        cancelEdit();
        return;
    }
    // The old word is removed before the search, so applying an unchanged word puts it back;
    // renaming to a word already listed only removes the old one.
    delete m_wordList->item(m_editRow);
    if (!findWord(w))
        addItem(w);
    m_wordEdit->clear();
    // The list is still disabled here, so the textChanged of the clear above returned early in
    // searchForWord and the buttons must be reset by hand.
    m_delButton->setEnabled(false);
    m_editButton->setEnabled(false);
    m_addButton->show();
    m_editButton->show();
    m_applyButton->hide();
    m_cancelButton->hide();
    m_wordList->setEnabled(true);
    m_wordList->setCurrentRow(-1);
    m_wordEdit->setFocus();
}

void DicoTab::cancelEdit()
{
    m_delButton->setEnabled(true);
    m_addButton->show();
    m_editButton->show();
    m_applyButton->hide();
    m_cancelButton->hide();
    m_wordList->setEnabled(true);
    // The list is enabled before the text is set, so searchForWord runs and sets the buttons for
    // the restored word.
    if (QListWidgetItem *item = m_wordList->item(m_editRow)) {
        m_wordList->setCurrentItem(item);
        m_wordEdit->setText(item->text());
    }
    m_wordEdit->setFocus();
}

void DicoTab::delWord()
{
    const QString w = m_wordEdit->text().trimmed();
    // Every item equal to the trimmed field is deleted; deleting a QListWidgetItem takes it out of
    // the list.
    for (QListWidgetItem *item : m_wordList->findItems(w, Qt::MatchExactly | Qt::MatchCaseSensitive))
        delete item;
    m_wordEdit->clear();
    m_wordEdit->setEnabled(true);
    m_wordEdit->setFocus();
}

void DicoTab::restore()
{
    // Clearing the field resets the selection and buttons through searchForWord, unless an edit is
    // open.
    m_wordEdit->clear();
}

void DicoTab::importWords()
{
    const QString fileName =
        Prompt::openFileName(this, tr("Import dictionary"), wordListFolder(),
                             tr("Dict files ( *.txt )"));
    if (!fileName.isEmpty())
        importFile(fileName);
}

bool DicoTab::importFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Prompt::message(QMessageBox::Warning, this, tr("Inkora Scrivel"),
                        tr("The file %1 cannot be read.").arg(fileName), QMessageBox::Ok,
                        QMessageBox::Ok);
        return false;
    }
    QByteArray bytes = file.readAll();
    file.close();
    // A leading UTF-8 byte order mark is dropped so it does not become part of the first word.
    if (bytes.startsWith(byteOrderMark))
        bytes.remove(0, byteOrderMark.size());
    const QString text = QString::fromUtf8(bytes);
    // Decoding replaces invalid UTF-8 with replacement characters, so re-encoding then differs
    // from the bytes read; a lone Latin-1 accented byte comes back as three bytes, and the file is
    // refused.
    if (text.toUtf8() != bytes) {
        Prompt::message(QMessageBox::Warning, this, tr("Inkora Scrivel"),
                        tr("Your file cannot be imported as it includes specific "
                           "characters.\nPlease save your file as UTF-8 in a text editor and "
                           "import it again."),
                        QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    // Listed words come first, then each new word of the file in file order, duplicates within the
    // file skipped; setWords sorts the result.
    QStringList merged = words();
    QSet<QString> known(merged.cbegin(), merged.cend());
    for (const QString &word : wordsOfText(text)) {
        if (!known.contains(word)) {
            known.insert(word);
            merged.append(word);
        }
    }
    setWords(merged);
    return true;
}

// A name without a suffix gets ".txt", so that the import dialog lists the file; the dialog
// asked about the name as typed, so a file of the longer name is replaced only when the user
// says so.
QString DicoTab::exportFileName()
{
    QString fileName =
        Prompt::saveFileName(this, tr("Export dictionary"), wordListFolder(),
                             tr("Dict files ( *.txt )"));
    // A cancelled dialog gives an empty name and a name with a suffix is kept as typed. Example:
    // "words" becomes "words.txt", and if that file exists and the user answers No, the empty name
    // makes exportWords write nothing.
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    fileName += QStringLiteral(".txt");
    if (QFileInfo::exists(fileName)
        && Prompt::message(QMessageBox::Question, this, tr("Inkora Scrivel"),
                           tr("The file %1 already exists. Do you want to replace it?")
                               .arg(fileName),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return QString();
    return fileName;
}

void DicoTab::exportWords()
{
    const QString fileName = exportFileName();
    // An empty name is a cancel or a refused replace, and gets no warning.
    if (!fileName.isEmpty() && !exportFile(fileName)) {
        Prompt::message(QMessageBox::Warning, this, tr("Inkora Scrivel"),
                        tr("The dictionary could not be exported to %1.").arg(fileName),
                        QMessageBox::Ok, QMessageBox::Ok);
    }
}

bool DicoTab::exportFile(const QString &fileName)
{
    QByteArray content;
    // Each word, in sorted list order, is written as UTF-8 with a newline after it and no byte
    // order mark, the form importFile reads back.
    for (const QString &word : words())
        content += word.toUtf8() + '\n';
    return writeWholeFile(fileName, content);
}

bool DicoTab::storeWords()
{
    const QStringList list = words();
    // The personal list is the first one, so an empty list of dictionaries gets an entry first.
    if (m_prefs->dictionaries.isEmpty())
        m_prefs->dictionaries.append(QStringList());
    // The preferences take the list even when writing the personal dictionary fails; only the
    // return value tells.
    m_prefs->dictionaries.first() = list;
    return writePersonalDictionary(list);
}
