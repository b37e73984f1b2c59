#pragma once

#include "panel/apppreferences.h"

#include <QList>
#include <QString>
#include <QVariant>

// One preference of the user's, declared once: its key in the settings store and in the
// settings file, its kind, its range and the field of AppPreferences that holds it, whose
// constructor gives its default. The settings store, the settings file of --savesettings and
// --loadsettings and the Settings dialog all read these declarations.
class PreferenceOption
{
public:
    enum Kind { Bool, Int, Color, Choice, Point, Size };
    // A choice's word, as stored, and the value it stands for.
    struct ChoiceWord
    {
        const char *word;
        int value;
    };
    using Getter = QVariant (*)(const AppPreferences &prefs);
    using Setter = void (*)(AppPreferences &prefs, const QVariant &value);

    // Every option.
    static const QList<PreferenceOption> &all();
    // The option of a store key; every key asked for is declared.
    static const PreferenceOption &of(const char *key);

    QString key() const { return QLatin1String(m_key); }
    // The key in the settings file; empty when the file does not carry the option.
    QString fileKey() const { return QLatin1String(m_fileKey); }
    // The range of an Int option.
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    // The value of prefs as the store and the file write it; invalid for a choice whose value
    // has no word, which is then not written.
    QVariant written(const AppPreferences &prefs) const;
    // The value that stored or read text gives; invalid for text that is no value of the option
    // (a number out of range, a colour name that names no colour, a word of no choice, an
    // empty size).
    QVariant parse(const QVariant &text) const;
    void set(AppPreferences *prefs, const QVariant &value) const { m_set(*prefs, value); }
    // What the store gives for a missing or unreadable value; invalid: the held value stays.
    QVariant unreadable() const { return m_unreadable; }

private:
    PreferenceOption(const char *key, const char *fileKey, Kind kind, Getter get, Setter set);
    PreferenceOption &range(int minimum, int maximum);
    PreferenceOption &choices(QList<ChoiceWord> choices, bool numbersRead);
    PreferenceOption &whenUnreadable(const QVariant &value);
    static QList<PreferenceOption> declare();
    QVariant parseChoice(const QString &text) const;

    const char *m_key;
    const char *m_fileKey;
    Kind m_kind;
    Getter m_get;
    Setter m_set;
    int m_minimum = 0;
    int m_maximum = 0;
    QList<ChoiceWord> m_choices;
    // A choice's earlier stored number reads too.
    bool m_numbersRead = false;
    QVariant m_unreadable;
};
