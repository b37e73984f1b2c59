#pragma once

#include <QDialog>

class PanelServices;

// Base of the program's dialogs: stays on top, is placed over the panel and announces
// showing and hiding to the application, both through the panel services it is handed (none:
// neither).
class ScrivelDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ScrivelDialog(PanelServices *services, QWidget *parent = nullptr,
                           Qt::WindowFlags flags = {});
    ~ScrivelDialog() override;

signals:
    void dialogEvent(bool shown);

protected:
    PanelServices *services() const { return m_services; }
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void place();

    PanelServices *m_services;
};
