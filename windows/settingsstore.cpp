#include "windows/settingsstore.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

const char sendModeKey[] = "calcSendMode";
const char solveAutoKey[] = "solveAuto";
const char decimalsKey[] = "nbOfDecimals";

constexpr CalcOutputMode sendModes[] = {CalcOutputMode::ResultOnly, CalcOutputMode::Spreadsheet,
                                        CalcOutputMode::Html, CalcOutputMode::Text};

QString sendModeName(CalcOutputMode mode)
{
    switch (mode) {
    case CalcOutputMode::ResultOnly:
        return QStringLiteral("ResultOnly");
    case CalcOutputMode::Spreadsheet:
        return QStringLiteral("Spreadsheet");
    case CalcOutputMode::Html:
        return QStringLiteral("Html");
    case CalcOutputMode::Text:
        return QStringLiteral("Text");
    }
    return QString();
}

// The send form of a stored word, or of the number an earlier store held; `current` for
// anything else.
CalcOutputMode sendModeFromStored(const QString &stored, CalcOutputMode current)
{
    bool isNumber = false;
    const int number = stored.toInt(&isNumber);
    for (CalcOutputMode mode : sendModes) {
        if (stored == sendModeName(mode) || (isNumber && number == int(mode)))
            return mode;
    }
    return current;
}

} // namespace

QString settingsGroupName()
{
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    return parts.mid(0, 2).join(QLatin1Char('.'));
}

SettingsStore::SettingsStore()
    : m_settings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
{
}

SettingsStore::SettingsStore(const QString &fileName)
    : m_settings(fileName, QSettings::IniFormat)
{
}

QString SettingsStore::fileName() const
{
    return m_settings.fileName();
}

QString SettingsStore::groupKey(const QString &key) const
{
    return settingsGroupName() + QLatin1Char('/') + key;
}

QVariant SettingsStore::value(const QString &key, const QVariant &fallback) const
{
    return m_settings.value(groupKey(key), fallback);
}

bool SettingsStore::contains(const QString &key) const
{
    return m_settings.contains(groupKey(key));
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    m_settings.setValue(groupKey(key), value);
}

CalcPreferences SettingsStore::calcPreferences(const CalcPreferences &current) const
{
    CalcPreferences prefs = current;
    prefs.sendMode = sendModeFromStored(value(QLatin1String(sendModeKey)).toString(),
                                        current.sendMode);
    if (contains(QLatin1String(solveAutoKey)))
        prefs.solveAuto = value(QLatin1String(solveAutoKey)).toBool();
    bool isNumber = false;
    const int decimals = value(QLatin1String(decimalsKey)).toInt(&isNumber);
    if (isNumber && decimals >= MinDecimals && decimals <= MaxDecimals)
        prefs.decimals = decimals;
    return prefs;
}

void SettingsStore::setCalcPreferences(const CalcPreferences &prefs)
{
    const QString sendMode = sendModeName(prefs.sendMode);
    if (!sendMode.isEmpty())
        setValue(QLatin1String(sendModeKey), sendMode);
    setValue(QLatin1String(solveAutoKey), prefs.solveAuto);
    setValue(QLatin1String(decimalsKey), prefs.decimals);
}

bool SettingsStore::sync()
{
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}
