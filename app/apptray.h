#pragma once

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

class ScrivelApp;

// The tray icon, with the panel's menu and its writing language in the tooltip, and the
// program's accessibility: the tray menu and the mouse hook, both withdrawn under a dialog.
class AppTray final : public QObject
{
    Q_OBJECT

public:
    explicit AppTray(ScrivelApp *app);

    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    // A new icon for the current panel, hidden until a window state shows it.
    void createTrayIcon();
    void showTrayIcon();

public slots:
    void emitActivationReason(QSystemTrayIcon::ActivationReason reason);
    void reactivateTrayIcon();
    // On: the tray icon shows with the panel's menu and the mouse hook runs; off (under a
    // dialog): the tray icon offers no menu and no hook runs.
    void appAccessibilityChangedEvent(bool on);

private:
    // While a dialog is open the tray icon offers no menu.
    void attachTrayMenu(bool attach);

    ScrivelApp *m_app;
    QPointer<QSystemTrayIcon> m_trayIcon;
    int m_openDialogs = 0;
};
