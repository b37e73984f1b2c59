/*
 * Declares each user preference once and converts between its AppPreferences field and the value
 * the settings store and file keep. Each option pairs a getter and a setter built by templates
 * over member pointers, so one table entry gives both directions; written produces the stored
 * form, and parse checks stored text and returns an invalid QVariant for anything rejected, before
 * a caller passes the value to set. all builds the table on first use, and of finds an option by
 * its store key.
 */
#include "panel/preferenceoption.h"

#include <QColor>
#include <QPoint>
#include <QSize>

#include <type_traits>

namespace {

// Captureless lambdas convert to the plain function pointers Getter and Setter, which is how these
// pairs fit in PreferenceOption.
struct Access
{
    PreferenceOption::Getter get;
    PreferenceOption::Setter set;
};

template<typename T>
QVariant toVariant(const T &value)
{
    // Enums travel as plain ints, so a choice's value compares directly with ChoiceWord::value in
    // written and parseChoice.
    if constexpr (std::is_enum_v<T>)
        return int(value);
    else
        return QVariant::fromValue(value);
}

template<typename T>
T fromVariant(const QVariant &value)
{
    if constexpr (std::is_enum_v<T>)
        return T(value.toInt());
    else
        return value.value<T>();
}

// Taking the field as a template argument keeps each lambda captureless; every field gets its own
// instantiation.
template<typename T, T BehaviourSettings::*Field>
Access behaviour()
{
    return {[](const AppPreferences &p) { return toVariant(p.behaviour.*Field); },
            [](AppPreferences &p, const QVariant &v) { p.behaviour.*Field = fromVariant<T>(v); }};
}

template<typename T, T AppPreferences::*Field>
Access field()
{
    return {[](const AppPreferences &p) { return toVariant(p.*Field); },
            [](AppPreferences &p, const QVariant &v) { p.*Field = fromVariant<T>(v); }};
}

// Colours are reached through the style's role accessors, so each role needs its own
// instantiation.
template<ItemStyle::Color Role>
Access color()
{
    return {[](const AppPreferences &p) { return QVariant::fromValue(p.style.color(Role)); },
            [](AppPreferences &p, const QVariant &v) {
                p.style.setColor(Role, v.value<QColor>());
            }};
}

// The ink width also lives in the style, read and written through its accessors.
Access inkWidth()
{
    return {[](const AppPreferences &p) { return QVariant(p.style.inkWidth()); },
            [](AppPreferences &p, const QVariant &v) { p.style.setInkWidth(v.toInt()); }};
}

// The panel's size on a first start, and when the store holds none.
constexpr QSize DefaultWindowedSize(600, 250);

} // namespace

PreferenceOption::PreferenceOption(const char *key, const char *fileKey, Kind kind, Getter get,
                                   Setter set)
    : m_key(key)
    , m_fileKey(fileKey)
    , m_kind(kind)
    , m_get(get)
    , m_set(set)
{
}

// Equal bounds, as the 0 and 0 default, mean no range check in parse.
PreferenceOption &PreferenceOption::range(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    return *this;
}

// With numbersRead, parseChoice also accepts a choice's number as well as its word.
PreferenceOption &PreferenceOption::choices(QList<ChoiceWord> choices, bool numbersRead)
{
    m_choices = std::move(choices);
    m_numbersRead = numbersRead;
    return *this;
}

PreferenceOption &PreferenceOption::whenUnreadable(const QVariant &value)
{
    m_unreadable = value;
    return *this;
}

QList<PreferenceOption> PreferenceOption::declare()
{
    auto option = [](const char *key, const char *fileKey, Kind kind, Access access) {
        return PreferenceOption(key, fileKey, kind, access.get, access.set);
    };
    using B = BehaviourSettings;
    using A = AppPreferences;
    // The list order is the order of all(). A null file key keeps the option out of the settings
    // file; the store and file keys may differ, as for the decimals option.
    return {
        option("geoWindowedPosition", nullptr, Point, field<QPoint, &A::windowedPosition>()),
        option("geoMaximizedPosition", nullptr, Point, field<QPoint, &A::maximizedPosition>()),
        option("dockedHeightWindowed", nullptr, Int, field<int, &A::dockedHeightWindowed>()),
        option("dockedHeightMaximized", nullptr, Int, field<int, &A::dockedHeightMaximized>()),
        option("geoWindowedSize", nullptr, Size, field<QSize, &A::windowedSize>())
            .whenUnreadable(DefaultWindowedSize),
        option("geoMaximizedSize", nullptr, Size, field<QSize, &A::maximizedSize>()),
        option("floatingMenuPosition", nullptr, Point, field<QPoint, &A::floatingMenuPosition>()),
        option("inkColorName", "inkColorName", Color, color<ItemStyle::InkColor>()),
        option("leftColorName", "leftColorName", Color, color<ItemStyle::LeftColor>()),
        option("rightColorName", "rightColorName", Color, color<ItemStyle::RightColor>()),
        option("inkWidth", "inkWidth", Int, inkWidth()).range(1, 10),
        option("autoSend", "autoSend", Bool, behaviour<bool, &B::autoSend>()),
        option("autoSendSpeed", "autoSendSpeed", Int, behaviour<int, &B::autoSendSpeed>())
            .range(500, 4500),
        option("displayAnimationInk", "displayAnimationInk", Bool,
               behaviour<bool, &B::displayAnimationInk>()),
        option("dockingMode", "dockingMode", Bool, behaviour<bool, &B::dockingMode>()),
        option("showKeypad", "showKeypad", Bool, behaviour<bool, &B::showKeypad>()),
        // An earlier store kept the send form as its number.
        option("calcSendMode", nullptr, Choice, behaviour<CalcOutputMode, &B::calcSendMode>())
            .choices({{"ResultOnly", int(CalcOutputMode::ResultOnly)},
                      {"Spreadsheet", int(CalcOutputMode::Spreadsheet)},
                      {"Html", int(CalcOutputMode::Html)},
                      {"Text", int(CalcOutputMode::Text)}},
                     true),
        option("solveAuto", nullptr, Bool, behaviour<bool, &B::solveAuto>()),
        option("nbOfDecimals", "nbOfDecimal", Int, behaviour<int, &B::nbOfDecimals>()).range(1, 9),
        option("displayCalculatorSampleInk", "displayCalculatorSampleInk", Bool,
               behaviour<bool, &B::displayCalculatorSampleInk>()),
        // The store reads slide left for a missing or unknown word.
        option("hidingMode", "hidingMode", Choice, behaviour<int, &B::hidingMode>())
            .choices({{"Hide", B::Hide},
                      {"SlideLeft", B::SlideLeft},
                      {"SlideRight", B::SlideRight}},
                     false)
            .whenUnreadable(int(B::SlideLeft)),
        option("quickAccessButton", "quickAccessButton", Bool,
               behaviour<bool, &B::quickAccessButton>()),
        option("fadeOut", "fadeOut", Bool, behaviour<bool, &B::fadeOut>()),
    };
}

const QList<PreferenceOption> &PreferenceOption::all()
{
    // A function-local static is built once, on first call, and lives for the whole program, so
    // references from all() and of() stay valid.
    static const QList<PreferenceOption> options = declare();
    return options;
}

const PreferenceOption &PreferenceOption::of(const char *key)
{
    for (const PreferenceOption &option : all()) {
        if (qstrcmp(option.m_key, key) == 0)
            return option;
    }
    // qFatal ends the program, so a key missing from the table never returns from here.
    qFatal("No preference option %s", key);
}

QVariant PreferenceOption::written(const AppPreferences &prefs) const
{
    const QVariant value = m_get(prefs);
    // A colour is written as its QColor::name() text, in the #RRGGBB form.
    if (m_kind == Color)
        return value.value<QColor>().name();
    if (m_kind != Choice)
        return value;
    // The word of the held value is written; a value with no word gives an invalid QVariant.
    for (const ChoiceWord &choice : m_choices) {
        if (choice.value == value.toInt())
            return QLatin1String(choice.word);
    }
    return QVariant();
}

QVariant PreferenceOption::parse(const QVariant &text) const
{
    switch (m_kind) {
    case Bool:
        // Any text reads as a boolean, so a Bool option never parses as invalid.
        return text.toBool();
    case Int: {
        bool ok = false;
        const int value = text.toString().toInt(&ok);
        // Example for inkWidth, range 1 to 10: "4" gives 4, "12" is out of range and "abc" fails
        // toInt, both giving invalid. An option without range takes any int.
        const bool inRange = m_minimum == m_maximum || (value >= m_minimum && value <= m_maximum);
        return ok && inRange ? QVariant(value) : QVariant();
    }
    case Color: {
        const QColor color(text.toString());
        return color.isValid() ? QVariant::fromValue(color) : QVariant();
    }
    case Choice:
        return parseChoice(text.toString());
    case Point:
        // toPoint always gives a point, so a Point option never parses as invalid.
        return text.toPoint();
    case Size: {
        const QSize size = text.toSize();
        // A width or height of zero or less is empty and rejected, which leaves the held size or
        // the whenUnreadable value in use.
        return size.isEmpty() ? QVariant() : QVariant(size);
    }
    }
    return QVariant();
}

QVariant PreferenceOption::parseChoice(const QString &text) const
{
    bool isNumber = false;
    // For calcSendMode both "Html" and its number read as the same value; hidingMode, declared
    // without numbersRead, accepts its words only.
    const int number = text.toInt(&isNumber);
    for (const ChoiceWord &choice : m_choices) {
        const bool named = text == QLatin1String(choice.word);
        if (named || (m_numbersRead && isNumber && number == choice.value))
            return choice.value;
    }
    return QVariant();
}
