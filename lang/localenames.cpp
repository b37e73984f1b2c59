/*
 * Turns QLocale languages and territories into translated display names and builds "language
 * (territory)" labels. languageName and countryName first look up the English name in the local
 * tables, falling back to QLocale's own English name. They then pass that name through the
 * translator under the "Languages" or "Countries" context. The tables use QT_TRANSLATE_NOOP, so
 * their strings are marked for extraction but not translated when the tables are built. Both
 * full-name functions share one translatable pattern; they differ in whether the territory is a
 * translated name or the code cut from the locale name.
 */
#include "lang/localenames.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// The languages and territories of the shipped interface translations and writing languages,
// named once here so that their translations are extracted with the program's other texts.
struct NamedValue
{
    // The QLocale enum value, stored as int so the language and territory tables can share one
    // struct.
    int value;
    // The untranslated English name, which is also the key looked up in the translation catalogue.
    const char *name;
};

// Its "Languages" context must match the one languageName passes to translate, or the extracted
// translations are never found.
const NamedValue languageTexts[] = {
    {QLocale::Arabic, QT_TRANSLATE_NOOP("Languages", "Arabic")},
    {QLocale::Chinese, QT_TRANSLATE_NOOP("Languages", "Chinese")},
    {QLocale::Danish, QT_TRANSLATE_NOOP("Languages", "Danish")},
    {QLocale::Dutch, QT_TRANSLATE_NOOP("Languages", "Dutch")},
    {QLocale::English, QT_TRANSLATE_NOOP("Languages", "English")},
    {QLocale::Finnish, QT_TRANSLATE_NOOP("Languages", "Finnish")},
    {QLocale::French, QT_TRANSLATE_NOOP("Languages", "French")},
    {QLocale::German, QT_TRANSLATE_NOOP("Languages", "German")},
    {QLocale::Greek, QT_TRANSLATE_NOOP("Languages", "Greek")},
    {QLocale::Hebrew, QT_TRANSLATE_NOOP("Languages", "Hebrew")},
    {QLocale::Hungarian, QT_TRANSLATE_NOOP("Languages", "Hungarian")},
    {QLocale::Italian, QT_TRANSLATE_NOOP("Languages", "Italian")},
    {QLocale::Japanese, QT_TRANSLATE_NOOP("Languages", "Japanese")},
    {QLocale::Korean, QT_TRANSLATE_NOOP("Languages", "Korean")},
    {QLocale::NorwegianBokmal, QT_TRANSLATE_NOOP("Languages", "Norwegian Bokmal")},
    {QLocale::Polish, QT_TRANSLATE_NOOP("Languages", "Polish")},
    {QLocale::Portuguese, QT_TRANSLATE_NOOP("Languages", "Portuguese")},
    {QLocale::Russian, QT_TRANSLATE_NOOP("Languages", "Russian")},
    {QLocale::Spanish, QT_TRANSLATE_NOOP("Languages", "Spanish")},
    {QLocale::Swedish, QT_TRANSLATE_NOOP("Languages", "Swedish")},
    {QLocale::Turkish, QT_TRANSLATE_NOOP("Languages", "Turkish")},
};

// Its "Countries" context must match the one countryName passes to translate.
const NamedValue territoryTexts[] = {
    {QLocale::Brazil, QT_TRANSLATE_NOOP("Countries", "Brazil")},
    {QLocale::China, QT_TRANSLATE_NOOP("Countries", "China")},
    {QLocale::Denmark, QT_TRANSLATE_NOOP("Countries", "Denmark")},
    {QLocale::Egypt, QT_TRANSLATE_NOOP("Countries", "Egypt")},
    {QLocale::Finland, QT_TRANSLATE_NOOP("Countries", "Finland")},
    {QLocale::France, QT_TRANSLATE_NOOP("Countries", "France")},
    {QLocale::Germany, QT_TRANSLATE_NOOP("Countries", "Germany")},
    {QLocale::Greece, QT_TRANSLATE_NOOP("Countries", "Greece")},
    {QLocale::HongKong, QT_TRANSLATE_NOOP("Countries", "Hong Kong")},
    {QLocale::Hungary, QT_TRANSLATE_NOOP("Countries", "Hungary")},
    {QLocale::Israel, QT_TRANSLATE_NOOP("Countries", "Israel")},
    {QLocale::Italy, QT_TRANSLATE_NOOP("Countries", "Italy")},
    {QLocale::Japan, QT_TRANSLATE_NOOP("Countries", "Japan")},
    {QLocale::Netherlands, QT_TRANSLATE_NOOP("Countries", "Netherlands")},
    {QLocale::Norway, QT_TRANSLATE_NOOP("Countries", "Norway")},
    {QLocale::Poland, QT_TRANSLATE_NOOP("Countries", "Poland")},
    {QLocale::Portugal, QT_TRANSLATE_NOOP("Countries", "Portugal")},
    {QLocale::Russia, QT_TRANSLATE_NOOP("Countries", "Russia")},
    {QLocale::SaudiArabia, QT_TRANSLATE_NOOP("Countries", "Saudi Arabia")},
    {QLocale::SouthKorea, QT_TRANSLATE_NOOP("Countries", "South Korea")},
    {QLocale::Spain, QT_TRANSLATE_NOOP("Countries", "Spain")},
    {QLocale::Sweden, QT_TRANSLATE_NOOP("Countries", "Sweden")},
    {QLocale::Taiwan, QT_TRANSLATE_NOOP("Countries", "Taiwan")},
    {QLocale::Turkey, QT_TRANSLATE_NOOP("Countries", "Turkey")},
    {QLocale::UnitedKingdom, QT_TRANSLATE_NOOP("Countries", "United Kingdom")},
    {QLocale::UnitedStates, QT_TRANSLATE_NOOP("Countries", "United States")},
};

// The English name the table holds for the value, empty when it holds none.
template <std::size_t N>
QByteArray tableName(const NamedValue (&table)[N], int value)
{
    // A linear search in which the first entry with the value wins; a value with no entry yields
    // end and so an empty array.
    const auto found =
        std::find_if(std::begin(table), std::end(table),
                     [value](const NamedValue &entry) { return entry.value == value; });
    return found != std::end(table) ? QByteArray(found->name) : QByteArray();
}

QString languageCountryPattern()
{
    // The pattern is itself translatable, so a language can reorder or repunctuate it; %1 is the
    // language and %2 the territory.
    return QCoreApplication::translate("FullLanguageCountryName", "%1 (%2)");
}

} // namespace

QString languageName(QLocale::Language language)
{
    QByteArray name = tableName(languageTexts, language);
    if (name.isEmpty())
        name = QLocale::languageToString(language).toUtf8();
    // constData is null-terminated, and the array outlives the call because it is a local.
    return QCoreApplication::translate("Languages", name.constData());
}

QString countryName(QLocale::Territory territory)
{
    QByteArray name = tableName(territoryTexts, territory);
    if (name.isEmpty())
        name = QLocale::territoryToString(territory).toUtf8();
    return QCoreApplication::translate("Countries", name.constData());
}

QString normalizedLocaleName(const QLocale &locale)
{
    const QString name = locale.name();
    // Only these two Bokmal names are rewritten to their "no" forms; every other name is returned
    // as is.
    if (name == QLatin1String("nb"))
        return QStringLiteral("no");
    if (name == QLatin1String("nb_NO"))
        return QStringLiteral("no_NO");
    return name;
}

QString fullLanguageName(const QLocale &locale)
{
    // Under the untranslated pattern, German in Germany gives "German (Germany)".
    return languageCountryPattern().arg(languageName(locale.language()),
                                        countryName(locale.territory()));
}

QString fullLanguageNameFromLocaleName(const QLocale &locale)
{
    const QString name = normalizedLocaleName(locale);
    // The territory is whatever follows the first underscore, so "pt_BR" gives "Portuguese (BR)".
    // A name without an underscore leaves %2 empty, giving for example "Portuguese ()".
    const int underscore = name.indexOf(QLatin1Char('_'));
    const QString territory = underscore < 0 ? QString() : name.mid(underscore + 1);
    return languageCountryPattern().arg(languageName(locale.language()), territory);
}

WritingDirection writingDirection(const QLocale &locale)
{
    const QLocale::Language language = locale.language();
    // Only these two languages map to RightToLeft; every other language maps to LeftToRight.
    return language == QLocale::Arabic || language == QLocale::Hebrew
               ? WritingDirection::RightToLeft
               : WritingDirection::LeftToRight;
}
