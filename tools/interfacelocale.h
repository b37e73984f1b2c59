#pragma once

#include "app/interfacetranslation.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

// Gives a render tool the interface of a locale as the program sets it up: Qt's and the built-in
// translation installed and the locale's layout direction. False when none is built in.
inline bool useInterfaceLocale(const QLocale &locale, QTranslator *qtTexts, QTranslator *translator)
{
    (void)loadQtTranslation(qtTexts, locale);
    QCoreApplication::installTranslator(qtTexts);
    const bool loaded = loadBuiltInTranslation(translator, locale);
    QCoreApplication::installTranslator(translator);
    QGuiApplication::setLayoutDirection(interfaceLayoutDirection(locale));
    return loaded;
}
