/*
 * Dialog base that emits dialogEvent(true) on show and dialogEvent(false) on hide, forwarded to
 * the services' announceDialog, and asks the services to place it on each show and resize.
 */
#include "panel/scriveldialog.h"

#include "panel/panelservices.h"
#include "windows/winutils.h"

#include <QResizeEvent>

ScrivelDialog::ScrivelDialog(PanelServices *services, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_services(services)
{
    setDialogWindowFlags(this);
    if (services)
        connect(this, &ScrivelDialog::dialogEvent, services, &PanelServices::announceDialog);
}

ScrivelDialog::~ScrivelDialog() = default;

void ScrivelDialog::place()
{
    if (m_services)
        m_services->placeDialog(this);
}

void ScrivelDialog::resizeEvent(QResizeEvent *event)
{
    place();
    QDialog::resizeEvent(event);
}

void ScrivelDialog::showEvent(QShowEvent *event)
{
    emit dialogEvent(true);
    place();
    QDialog::showEvent(event);
}

void ScrivelDialog::hideEvent(QHideEvent *event)
{
    // Hiding is announced only after the base class has handled it.
    QDialog::hideEvent(event);
    emit dialogEvent(false);
}
