/*
 * Owns the tray icon. Creating it replaces any earlier one, sets its tooltip from the panel's
 * writing locale and keeps that tooltip current on each language change. It counts open dialogs
 * through generalDialogEvent so the panel's context menu is attached only while none is open. A
 * Trigger activation is re-emitted as the application's trayIconTriggerActivation; other
 * activations are ignored.
 */
#include "app/apptray.h"

#include "app/scrivelapp.h"
#include "app/traytooltip.h"
#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "windows/imfintegrator.h"

#include <algorithm>

namespace {

const char trayImage[] = ":/data/images/scrivel_ico48.png";

} // namespace

AppTray::AppTray(ScrivelApp *app)
    : m_app(app)
{
}

void AppTray::createTrayIcon()
{
    // Deleting the old icon also drops the connections that use it as context; the dialog count
    // restarts at zero.
    delete m_trayIcon;
    const QIcon icon(QString::fromLatin1(trayImage));
    m_trayIcon = new QSystemTrayIcon(icon, m_app->panelWindow());
    auto *panel = m_app->mainFrame();
    const QLocale writing = panel ? panel->currentWritingLocale() : QLocale();
    m_trayIcon->setToolTip(trayToolTip(writing));
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &AppTray::emitActivationReason);
    m_openDialogs = 0;
    connect(m_app, &ScrivelApp::generalDialogEvent, m_trayIcon, [this](bool shown) {
        // Clamped at zero, so a close with no matching open cannot leave the menu detached after
        // the next open.
        m_openDialogs = std::max(0, m_openDialogs + (shown ? 1 : -1));
        attachTrayMenu(m_openDialogs == 0);
    });
    if (!panel)
        return;
    connect(panel, &MainFrame::languageChanged, m_trayIcon, [this, panel] {
        m_trayIcon->setToolTip(trayToolTip(panel->currentWritingLocale()));
    });
    panel->setWindowIcon(icon);
}

void AppTray::attachTrayMenu(bool attach)
{
    auto *panel = m_app->mainFrame();
    // With no panel, the icon gets no menu even when no dialog is open.
    m_trayIcon->setContextMenu(attach && panel ? panel->menus()->contextMenu() : nullptr);
}

void AppTray::showTrayIcon()
{
    if (!m_trayIcon)
        return;
    attachTrayMenu(m_openDialogs == 0);
    m_trayIcon->show();
}

void AppTray::emitActivationReason(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger)
        emit m_app->trayIconTriggerActivation();
}

void AppTray::reactivateTrayIcon()
{
    if (!m_trayIcon)
        return;
    m_trayIcon->hide();
    m_trayIcon->show();
}

void AppTray::appAccessibilityChangedEvent(bool on)
{
    if (on) {
        showTrayIcon();
    } else if (m_trayIcon) {
        m_trayIcon->setContextMenu(nullptr);
    }
    // The integrator's mouse hook follows the accessibility state both ways, with or without an
    // icon.
    m_app->integrator()->installMouseHook(on);
}
