#pragma once

#include "panel/scriveldialog.h"

class QLabel;

// The about box: the splash picture with the version, the notices of the data the handwriting
// models learnt from and the address where updates are found. It is placed and announced
// through services, when it has them.
class AboutBox final : public ScrivelDialog
{
    Q_OBJECT

public:
    explicit AboutBox(PanelServices *services, QWidget *parent = nullptr);

    QString linksText() const;

    // The rich text of the links label; the address is escaped, since it comes from a file
    // that any installation may write.
    static QString linksLabelText(const QString &link, bool fromFile);
    // The rich text of the notices label: the names of the stroke fonts and the pen ink the
    // models learnt from, with their licences, each a link to its notice file in the folder.
    static QString noticesLabelText(const QString &folder);
    QString noticesText() const;

private:
    QLabel *m_links = nullptr;
    QLabel *m_notices = nullptr;
};
