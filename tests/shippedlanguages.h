#pragma once

#include <algorithm>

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
    return {{"Chinese (China)", "zh_CN"},        {"Danish (Denmark)", "da_DK"},
            {"Dutch (Netherlands)", "nl_NL"},    {"English (United States)", "en_US"},
            {"Finnish (Finland)", "fi_FI"},      {"French (France)", "fr_FR"},
            {"German (Germany)", "de_DE"},       {"Greek (Greece)", "el_GR"},
            {"Hungarian (Hungary)", "hu_HU"},    {"Italian (Italy)", "it_IT"},
            {"Japanese (Japan)", "ja_JP"},       {"Norwegian Bokmal (Norway)", "no_NO"},
            {"Polish (Poland)", "pl_PL"},        {"Portuguese (Brazil)", "pt_BR"},
            {"Portuguese (Portugal)", "pt_PT"},  {"Russian (Russia)", "ru_RU"},
            {"Spanish (Spain)", "es_ES"},        {"Swedish (Sweden)", "sv_SE"},
            {"Turkish (Turkey)", "tr_TR"}};
}

inline QStringList shippedLanguageTexts()
{
    QStringList out;
    for (const ShippedLanguage &l : shippedLanguages())
        out << l.text;
    return out;
}

// The menu's short texts: the language's name, with its country's code where two share it.
inline QStringList shippedLanguageNames()
{
    const QList<ShippedLanguage> all = shippedLanguages();
    QStringList out;
    for (const ShippedLanguage &l : all) {
        const QString name = l.text.section(" (", 0, 0);
        const bool shared = std::count_if(all.begin(), all.end(),
                                          [&](const ShippedLanguage &o) {
                                              return o.text.startsWith(name + " (");
                                          }) > 1;
        out << (shared ? name + " (" + l.locale.section('_', 1) + ')' : name);
    }
    return out;
}

inline QStringList shippedLanguageData()
{
    QStringList out;
    for (const ShippedLanguage &l : shippedLanguages())
        out << l.locale + ' ' + l.locale;
    return out;
}
