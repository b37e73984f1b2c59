/*
 * Wraps one QSettings file and prefixes every key with the version group, so keys of different
 * major.minor versions stay apart in the same file.
 */
#include "windows/settingsstore.h"

#include <QCoreApplication>
#include <QStringList>

QString settingsGroupName()
{
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    // mid(0, 2) keeps at most two parts; a version without a point gives the whole version as the
    // group name.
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

bool SettingsStore::sync()
{
    // status() reports the result of this sync, so a failed write shows as false here.
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}
