/*
 * Builds the skinned buttons of the floating bar and ties the send, write and pointer buttons to
 * whether there is ink to send. The user can drag the bar, and each move is reported to the panel
 * services. setVisible always calls updateSize first, which shows one strip under the button row
 * and takes the height from the two margins and the width from the layout. When no compositing is
 * active, the window shape is rebuilt on every resize and show. Native events reach the integrator
 * before Qt.
 */
#include "panel/floatingmenu.h"

#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "panel/panelservices.h"
#include "skin/monitoring.h"
#include "skin/svguibutton.h"
#include "skin/svguitextbutton.h"
#include "windows/imfintegratorbase.h"
#include "windows/winutils.h"

#include <QAction>
#include <QBitmap>
#include <QContextMenuEvent>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>

namespace {

const QString skinFile = QStringLiteral("skin");

// "fr_FR" shows as "Fr".
QString languageCode(const QString &language)
{
    // A shorter name is kept whole: "e" gives "E", and an empty name gives an empty code.
    const QString code = language.left(2);
    return code.left(1).toUpper() + code.mid(1);
}

} // namespace

FloatingMenu::FloatingMenu(MainFrame *panel, QAction *magicAction, QAction *clearAction)
    : m_services(panel->services())
    , m_integrator(m_services->integrator())
    , m_magicAction(magicAction)
    , m_clearAction(clearAction)
{
    // Fixed left to right so the buttons keep their order in a right-to-left interface.
    setLayoutDirection(Qt::LeftToRight);
    m_sendButton = makeButton("mini_send");
    m_sendButton->setDefaultAction(panel->menus()->sendAction());
    m_writeButton = makeButton("mini_write");
    m_writeButton->setToolTip(tr("Pen mode"));
    m_selectButton = makeButton("mini_select");
    m_selectButton->setToolTip(tr("Pointer mode"));
    m_clearButton = makeButton("clear");
    m_clearButton->setDefaultAction(clearAction);
    m_clearButton->setEnabled(false);
    m_magicButton = makeButton("magic");
    m_magicButton->setDefaultAction(magicAction);

    m_languageButton = new SvgUITextButton(this);
    m_languageButton->setToolTip(tr("Language"));
    m_languageButton->setMenu(panel->menus()->languageMenu());
    // The first label uses the same short code that later language changes pass in.
    languageChanged(languageCode(panel->menus()->currentWritingLanguage()));

    m_fullScreenButton = makeButton("mini_fullscreen");
    m_fullScreenButton->setToolTip(tr("Quit full screen mode"));
    // Here a click only unchecks the magic action, and only when it is checked.
    connect(m_fullScreenButton, &QAbstractButton::clicked, this, [this] {
        if (m_magicAction && m_magicAction->isChecked())
            m_magicAction->setChecked(false);
    });
    m_closeButton = makeButton("mini_close");
    m_closeButton->setMaskSource(skinFile, QStringLiteral("mini_close_mask"));
    m_closeButton->setToolTip(tr("Hide"));

    // While there is something to send, send replaces write and pointer mode is locked.
    connect(m_sendButton, &SvgUIButton::enabled, m_sendButton, &QWidget::setVisible);
    connect(m_sendButton, &SvgUIButton::disabled, m_writeButton, &QWidget::setVisible);
    connect(m_sendButton, &SvgUIButton::enabled, m_selectButton, &QWidget::setDisabled);
    m_sendButton->setEnabled(false);
    // The panel's send action stays enabled; the button is enabled only while there is ink.
    const auto followInk = [this] { m_sendButton->setEnabled(m_canSend); };
    // The send action can change on its own, and a click can change the button, so both reset the
    // button to the remembered ink state.
    connect(panel->menus()->sendAction(), &QAction::changed, this, followInk);
    connect(m_sendButton, &QAbstractButton::clicked, this, followInk);
    setVisible(false);
}

FloatingMenu::~FloatingMenu() = default;

SvgUIButton *FloatingMenu::makeButton(const char *element)
{
    auto *button = new SvgUIButton(this);
    button->resolveStateElement(skinFile, QString::fromLatin1(element), QString());
    button->setButtonMode(SvgUIButton::HandOver);
    return button;
}

void FloatingMenu::setVisible(bool visible)
{
    updateSize();
    QWidget::setVisible(visible);
}

void FloatingMenu::resetFloatingMenuPos()
{
    m_services->setFloatingMenuPosition(QPoint(0, 0));
}

// The undo type is ignored; m_canSend keeps the flag so that followInk can restore it after the
// send action changes.
void FloatingMenu::enableButtons(UndoType, bool enabled)
{
    m_magicButton->setEnabled(enabled);
    m_clearButton->setEnabled(enabled);
    m_canSend = enabled;
    m_sendButton->setEnabled(enabled);
}

void FloatingMenu::languageChanged(const QString &code)
{
    m_languageButton->updateSkinElement(code);
}

void FloatingMenu::updateSize()
{
    // Nothing is sized until the application has set both areas.
    if (!m_keyboardArea || !m_writeButtonArea)
        return;
    const bool pointer = m_selectButton->isChecked();
    m_writeButtonArea->setVisible(!pointer);
    m_keyboardArea->setVisible(pointer);
    // For example, margins of 10 and 6 with 32-pixel buttons give 48 in pen mode, and a 120-pixel
    // keyboard gives 136 in pointer mode.
    const int strip = pointer ? m_keyboardArea->height() : m_clearButton->height();
    setFixedHeight(m_topMargin + strip + m_bottomMargin);
    // The keyboard strip is wider than the button row: the width follows the shown strip.
    if (QLayout *bar = layout()) {
        // The layout is invalidated because the strips' visibility just changed, so its size hint
        // could be out of date.
        bar->invalidate();
        resize(bar->sizeHint().width(), height());
    }
}

void FloatingMenu::manageWriteButton()
{
    if (m_selectButton->isChecked())
        m_writeButton->setChecked(true);
}

void FloatingMenu::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_drag = std::make_unique<Monitoring>(this, Monitoring::Move,
                                              event->globalPosition().toPoint(), nullptr,
                                              ResizeEdge(0));
        m_drag->setOrigin(pos());
    }
    QWidget::mousePressEvent(event);
}

void FloatingMenu::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag && (event->buttons() & Qt::LeftButton)) {
        setCursor(Qt::ClosedHandCursor);
        m_drag->applyDrag(event->globalPosition().toPoint());
    }
    // The position is passed on at every move event, whether or not a drag is running.
    m_services->setFloatingMenuPosition(pos());
    m_services->keepFloatingMenuPlace();
}

void FloatingMenu::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_drag && event->button() == Qt::LeftButton) {
        // The last move is applied at the release point before the drag ends.
        m_drag->applyDrag(event->globalPosition().toPoint());
        unsetCursor();
        m_drag.reset();
    }
}

void FloatingMenu::contextMenuEvent(QContextMenuEvent *event)
{
    // Nothing pops up when no menu was set or it has been destroyed.
    if (m_contextMenu)
        m_contextMenu->popup(event->globalPos());
}

void FloatingMenu::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateShape();
}

// A compositing manager may have come or gone while the menu was hidden.
void FloatingMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateShape();
}

void FloatingMenu::updateShape()
{
    clearMask();
    if (isCompositionActive())
        return;
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Only the children are drawn, into a transparent image; the pixels they paint become the
    // mask.
    render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    setMask(QBitmap::fromImage(image.createAlphaMask()));
}

bool FloatingMenu::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // The integrator is held weakly; once it is gone, events go straight to Qt.
    if (m_integrator && m_integrator->passNativeEvent(this, eventType, message, result))
        return true;
    return QWidget::nativeEvent(eventType, message, result);
}
