/*
 * Only right-to-left interfaces mark text that is not itself right to left.
 */
#include "panel/interfacetext.h"

#include <QGuiApplication>

QString interfaceText(const QString &text)
{
    if (!QGuiApplication::isRightToLeft() || text.isRightToLeft())
        return text;
    return text + QChar(0x200E);
}
