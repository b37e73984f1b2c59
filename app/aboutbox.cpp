/*
 * Builds the about dialog, shaped and sized to its splash picture, with white title and version
 * lines, a rich-text update link and a notices label stacked by a vertical layout. The two static
 * builders make the HTML of the link and notice labels from their inputs alone, so they work
 * without a dialog; the constructor feeds them the link read at start and the resources folder.
 * Clicks in both labels are opened through Prompt::openUrl. linksText and noticesText return the
 * HTML the labels hold.
 */
#include "app/aboutbox.h"

#include "panel/links.h"
#include "platform/prompt.h"
#include "resources/resourcepaths.h"
#include "windows/winutils.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Used both for the window's mask and size and for the style-sheet background, so both come from
// the same file.
QString splashImage() { return resourcepaths::images() + QLatin1String("splashScreen_zk.png"); }

// Wraps already-formed rich text without escaping it, so it can enclose links; callers escape the
// parts that need it.
QString white(const QString &text)
{
    return QStringLiteral("<FONT COLOR=\"#FFFFFF\">") + text + QStringLiteral("</FONT>");
}

// Shown as the visible text of the update link when the link does not come from a file.
QString shopAddress()
{
    return QStringLiteral("shop.tarvell.example");
}

// The notices are shipped beside the language packages.
const char *const fontNotice = "HERSHEY-NOTICE.txt";
const char *const inkNotice = "INK-NOTICE.txt";
// Set in pixels, like the title's 11, so the notice text is measured in the same unit as the
// fixed-size picture.
const int noticesPixelSize = 9;

// The dialog is each label's parent and deletes it with itself.
QLabel *centredLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

AboutBox::AboutBox(PanelServices *services, QWidget *parent)
    : ScrivelDialog(services, parent)
{
    removeHelpButton(this);
    setWindowTitle(tr("About"));
    // Closing the about box must not end the application, even when it is the last visible
    // top-level window.
    setAttribute(Qt::WA_QuitOnClose, false);

    const QPixmap background(splashImage());
    // If the picture fails to load, the dialog keeps its normal shape and a resizable size.
    if (!background.isNull()) {
        setMask(background.mask());
        setFixedSize(background.size());
    }
    // The object name limits the style sheet's selector to this dialog, so the background image
    // does not reach the child labels and button.
    setObjectName(QStringLiteral("AboutDialog"));
    setStyleSheet(QStringLiteral("QDialog#AboutDialog {      background-image: url(")
                  + splashImage() + QStringLiteral(");      background-repeat: none;}"));
    setWindowModality(Qt::ApplicationModal);

    QLabel *title = centredLabel(white(QStringLiteral("Inkora Scrivel")), this);
    QFont titleFont = title->font();
    titleFont.setPixelSize(11);
    title->setFont(titleFont);

    // The version is a left-to-right run of its own: after an Arabic word its suffix led it.
    const QString number = QChar(0x2066) + QCoreApplication::applicationVersion() + QChar(0x2069);
    QLabel *version = centredLabel(white(tr("Version %1").arg(number)), this);
    QFont versionFont = version->font();
    versionFont.setWeight(QFont::Bold);
    version->setFont(versionFont);

    // The href is always what readLinks() returned; that address is also the visible text only
    // when linkFromFile() names a file.
    m_links = centredLabel(linksLabelText(readLinks(), !linkFromFile().isEmpty()), this);
    m_links->setTextFormat(Qt::RichText);
    // With false, the label emits linkActivated instead of opening the URL, and the lambda below
    // is the one route that opens it.
    m_links->setOpenExternalLinks(false);
    // Pinned to the picture's width so that the centred link stays in the middle of the picture
    // however long the address is.
    if (!background.isNull())
        m_links->setFixedWidth(background.width());
    connect(m_links, &QLabel::linkActivated, this,
            [](const QString &link) { Prompt::openUrl(QUrl(link)); });

    // The notice links are local file URLs; they are opened through the same Prompt::openUrl route
    // as the update link.
    m_notices = centredLabel(noticesLabelText(applicationPath(ResourcesFolder)), this);
    m_notices->setTextFormat(Qt::RichText);
    m_notices->setWordWrap(true);
    QFont noticesFont = m_notices->font();
    noticesFont.setPixelSize(noticesPixelSize);
    m_notices->setFont(noticesFont);
    connect(m_notices, &QLabel::linkActivated, this,
            [](const QString &link) { Prompt::openUrl(QUrl(link)); });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 8);
    layout->setSpacing(2);
    // Stretches of weight 6 and 1 share the spare height: with 70 spare pixels, 60 go above the
    // title and 10 between the version and the links, pushing the text down the picture.
    layout->addStretch(6);
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addStretch(1);
    layout->addWidget(m_links);
    layout->addWidget(m_notices);
    layout->addWidget(buttons, 0, Qt::AlignHCenter);
}

// Returns the HTML built by linksLabelText, not the rendered plain text.
QString AboutBox::linksText() const
{
    return m_links->text();
}

QString AboutBox::noticesText() const
{
    return m_notices->text();
}

QString AboutBox::noticesLabelText(const QString &folder)
{
    auto link = [&](const char *notice, const QString &text) {
        const QString url = QUrl::fromLocalFile(folder + QLatin1Char('/') + QLatin1String(notice))
                                .toString(QUrl::FullyEncoded);
        return QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), text.toHtmlEscaped());
    };
    // Names, works and licences, which no translation changes.
    const QString separator = QStringLiteral(" \u00b7 ");
    // The second and third entries point at the same ink notice file; all three share one white
    // run, separated by a spaced middle dot.
    return QStringLiteral("<html><style>a {color : #55AAFF; }</style><body>")
           + white(link(fontNotice, QStringLiteral("Hershey fonts")) + separator
                   + link(inkNotice, QStringLiteral("UJI Pen Characters, Pen-Based Digits (UCI), "
                                                    "UNIPEN train_r01_v07 (Consortium 1999, "
                                                    "doi:10.5281/zenodo.1195803): CC BY 4.0"))
                   + separator + link(inkNotice, QStringLiteral("NumberPad: Apache-2.0")))
           + QStringLiteral("</body></html>");
}

QString AboutBox::linksLabelText(const QString &link, bool fromFile)
{
    const QString target = link.toHtmlEscaped();
    // Example: link "a&b" with fromFile true gives "a&amp;b" as both href and text; with false,
    // the text is the shop address.
    const QString shown = fromFile ? target : shopAddress().toHtmlEscaped();
    return QStringLiteral("<html><style>a {color : #55AAFF; }</style><body>")
           + white(tr("<li>Check for available updates at</li>"))
           + QStringLiteral("<a href=\"%1\">%2</a>").arg(target, shown)
           + QStringLiteral("</body></html>");
}
