// ScrivelApp: the tray icon and the program's accessibility (tray menu and mouse hook).

#include "app/scrivelapp.h"

#include "app/traytooltip.h"
#include "panel/mainframe.h"
#include "windows/imfintegrator.h"

#include <algorithm>

namespace {

const char trayImage[] = ":/data/images/scrivel_ico48.png";

} // namespace

void ScrivelApp::createTrayIcon()
{
    // Replaces any earlier icon. The panel is the icon's parent, and the dialog count starts again
    // from 0.
    delete m_trayIcon;
    const QIcon icon(QString::fromLatin1(trayImage));
    m_trayIcon = new QSystemTrayIcon(icon, m_panel);
    auto *panel = qobject_cast<MainFrame *>(m_panel.data());
    const QLocale writing = panel ? panel->currentWritingLocale() : QLocale();
    m_trayIcon->setToolTip(trayToolTip(writing));
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &ScrivelApp::emitActivationReason);
    m_openDialogs = 0;
    connect(this, &ScrivelApp::generalDialogEvent, m_trayIcon, [this](bool shown) {
        // The count never drops below 0, and the menu is attached only while no dialog is open.
        // For example, two boxes shown and one hidden leave a count of 1 and no menu.
        m_openDialogs = std::max(0, m_openDialogs + (shown ? 1 : -1));
        attachTrayMenu(m_openDialogs == 0);
    });
    if (!panel)
        return;
    // The tooltip follows the panel's writing language. These connections use the icon as context,
    // so they end when the icon is deleted.
    connect(panel, &MainFrame::languageChanged, m_trayIcon, [this, panel] {
        m_trayIcon->setToolTip(trayToolTip(panel->currentWritingLocale()));
    });
    panel->setWindowIcon(icon);
}

void ScrivelApp::attachTrayMenu(bool attach)
{
    auto *panel = qobject_cast<MainFrame *>(m_panel.data());
    // Without a MainFrame panel, the menu is removed even when `attach` is true.
    m_trayIcon->setContextMenu(attach && panel ? panel->menus()->contextMenu() : nullptr);
}

void ScrivelApp::showTrayIcon()
{
    // Does nothing before createTrayIcon has run.
    if (!m_trayIcon)
        return;
    attachTrayMenu(m_openDialogs == 0);
    m_trayIcon->show();
}

void ScrivelApp::emitActivationReason(QSystemTrayIcon::ActivationReason reason)
{
    // Only a single click counts; double clicks and context clicks are ignored.
    if (reason == QSystemTrayIcon::Trigger)
        emit trayIconTriggerActivation();
}

void ScrivelApp::reactivateTrayIcon()
{
    if (!m_trayIcon)
        return;
    m_trayIcon->hide();
    m_trayIcon->show();
}


// Turning accessibility off removes the menu but leaves the icon shown. The mouse hook follows
// `on` either way, so the integrator must already be set.
void ScrivelApp::appAccessibilityChangedEvent(bool on)
{
    if (on) {
        showTrayIcon();
    } else if (m_trayIcon) {
        m_trayIcon->setContextMenu(nullptr);
    }
    m_integrator->installMouseHook(on);
}
