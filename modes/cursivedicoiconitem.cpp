/*
 * A small clickable star that puts a word into the personal dictionary or takes it out. The word
 * is kept in dictionary form, and the constructor reads the dictionary to set the star's state and
 * tooltip. A left press calls toggle, which rereads the dictionary, edits the list and writes it
 * back. Only when that succeeds does it flip the filled or pale star and the tooltip. When reading
 * or writing fails, a warning names the dictionary path and the state stays as it was.
 */
#include "modes/cursivedicoiconitem.h"

#include "pad/scrivelscene.h"
#include "platform/prompt.h"
#include "windows/userdictionaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPolygonF>

namespace {

QPainterPath starPath()
{
    // Ten vertices in a 100 by 100 box; the path's bounding rectangle becomes the item's m_rect.
    const QPolygonF points{{50, 0},  {65, 32}, {100, 36}, {74, 61}, {81, 95},
                           {50, 78}, {19, 95}, {25, 61},  {0, 36},  {35, 32}};
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QString dictionaryForm(const QString &word)
{
    // Lower-cased only when the word has more than one character and starts with an uppercase
    // letter. "Paris" becomes "paris", while "A" and "aB" stay as they are.
    if (word.size() > 1 && word.at(0).category() == QChar::Letter_Uppercase)
        return word.toLower();
    return word;
}

} // namespace

CursiveDicoIconItem::CursiveDicoIconItem(const QString &word, const ItemStyle &style,
                                         QGraphicsItem *parent)
    : StyledItem(style, parent), m_word(dictionaryForm(word)), m_star(starPath()),
      m_rect(m_star.boundingRect())
{
    setInDictionary(readPersonalDictionary().contains(m_word));
    setEnabled(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void CursiveDicoIconItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QColor pen(Qt::red);
    painter->setRenderHint(QPainter::Antialiasing);
    // The star is filled with full red when the word is in the dictionary and with a much lighter
    // red otherwise; the red outline is the same in both states.
    painter->fillPath(m_star, m_inDictionary ? pen : pen.lighter(190));
    painter->setPen(pen);
    painter->drawPath(m_star);
}

bool CursiveDicoIconItem::toggle()
{
    QStringList words;
    // The list is read fresh on every toggle instead of being cached, so edits made since
    // construction are kept. On a failed read nothing is written and the state does not change.
    if (!readPersonalDictionary(&words)) {
        warn(QT_TRANSLATE_NOOP("CursiveDicoIconItem",
                               "Your personal dictionary \"%1\" cannot be read. "
                               "It is left as it is."));
        return false;
    }
    bool write = true;
    // When the word is marked absent but the file already has it, nothing is written and only the
    // state flips to match the file. removeOne drops just the first occurrence.
    if (m_inDictionary)
        words.removeOne(m_word);
    else if (words.contains(m_word))
        write = false;
    else
        words.append(m_word.trimmed());
    if (write && !writePersonalDictionary(words)) {
        warn(QT_TRANSLATE_NOOP("CursiveDicoIconItem",
                               "Your personal dictionary \"%1\" could not be saved."));
        return false;
    }
    // Also reached when no write happened, so the icon catches up with a list that already held
    // the word.
    setInDictionary(!m_inDictionary);
    update();
    return true;
}

void CursiveDicoIconItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    toggle();
    // The pad is told of the press only when the item sits in a ScrivelScene. The event is
    // accepted either way.
    if (auto *pad = qobject_cast<ScrivelScene *>(scene()))
        pad->notifyItemPressed();
    event->accept();
}

void CursiveDicoIconItem::warn(const char *text) const
{
    // The %1 in each message is filled with the dictionary path in native separators. text must be
    // a string marked in the CursiveDicoIconItem context so that translate finds it.
    Prompt::message(QMessageBox::Warning, nullptr,
                    QCoreApplication::translate("CursiveDicoIconItem", "Inkora Scrivel"),
                    QCoreApplication::translate("CursiveDicoIconItem", text)
                        .arg(QDir::toNativeSeparators(personalDictionaryPath())),
                    QMessageBox::Ok, QMessageBox::Ok);
}

void CursiveDicoIconItem::setInDictionary(bool on)
{
    m_inDictionary = on;
    const char *text =
        on ? QT_TRANSLATE_NOOP("CursiveDicoIconItem", "Remove \"%1\" from dictionary")
           : QT_TRANSLATE_NOOP("CursiveDicoIconItem", "Add \"%1\" to dictionary");
    setToolTip(QCoreApplication::translate("CursiveDicoIconItem", text).arg(m_word));
}
