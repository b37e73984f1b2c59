#pragma once

#include <QString>

// In a right-to-left interface a left-to-right text (one not yet translated) ends with a
// left-to-right mark, so that its closing punctuation stays at its end ("About...", "word:").
QString interfaceText(const QString &text);
