#pragma once

#include <QLocale>
#include <QString>
#include <Qt>

class QTranslator;

// "scrivel_" followed by the normalized name of the interface locale ("scrivel_no_NO" for
// Norwegian Bokmål).
QString translationFileName(const QLocale &locale);
// Loads the locale's translation from the built-in resources (":/data/localisations/"): the file
// name itself, then with ".qm", then shortened at its last "_" step by step.
bool loadBuiltInTranslation(QTranslator *translator, const QLocale &locale);
// Loads the locale's translation from the "localisations" folder of the common application
// data, by the same rules.
bool loadInstalledTranslation(QTranslator *translator, const QLocale &locale);
// Loads Qt's own translation of its dialogs and buttons for the locale ("qtbase_" and its name,
// from Qt's translations folder), installed before the program's so that these take precedence.
bool loadQtTranslation(QTranslator *translator, const QLocale &locale);
// Right to left for an interface locale written right to left.
Qt::LayoutDirection interfaceLayoutDirection(const QLocale &locale);
