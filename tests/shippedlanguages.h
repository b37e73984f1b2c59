#pragma once

#include <QString>
#include <QStringList>

// The writing languages the build ships, in the language menu's order (by their English names),
// each as "<name> (<country>)" and as the menu's data.
struct ShippedLanguage
{
    QString text;
    QString locale;
};

inline QList<ShippedLanguage> shippedLanguages()
{
    return {{"Chinese (China)", "zh_CN"},   {"English (United States)", "en_US"},
            {"French (France)", "fr_FR"},   {"German (Germany)", "de_DE"},
            {"Japanese (Japan)", "ja_JP"},  {"Spanish (Spain)", "es_ES"}};
}

inline QStringList shippedLanguageTexts()
{
    QStringList out;
    for (const ShippedLanguage &l : shippedLanguages())
        out << l.text;
    return out;
}

inline QStringList shippedLanguageData()
{
    QStringList out;
    for (const ShippedLanguage &l : shippedLanguages())
        out << l.locale + ' ' + l.locale;
    return out;
}
