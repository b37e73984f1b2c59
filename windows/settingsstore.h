#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// The group of this version: the major and minor numbers of the application version joined by
// a point ("3.2" for "3.2.60.140 zk").
QString settingsGroupName();

// The user's settings store: the native settings file of the application's organisation and
// name, its keys kept in the group of this version. The application, its preferences dialog and
// text delivery read and write the settings they share through this one class.
class SettingsStore final
{
public:
    // The native store of the application's organisation and name.
    SettingsStore();
    // A store kept in the INI file of that name.
    explicit SettingsStore(const QString &fileName);
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    QString fileName() const;
    // The whole file, outside the version's group, for callers that keep sub-groups of it.
    QSettings &file() { return m_settings; }

    // A key of the version's group; `fallback` when the group lacks it.
    QVariant value(const QString &key, const QVariant &fallback = QVariant()) const;
    bool contains(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);

    // Writes the changes to the file; false when they could not be written.
    bool sync();

private:
    QString groupKey(const QString &key) const;

    QSettings m_settings;
};
