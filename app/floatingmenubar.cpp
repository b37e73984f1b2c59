/*
 * Builds and drives the floating tool bar of full-screen writing. createFloatingMenuBar takes the
 * current panel's skin layout, actions and menus. It wires the pen and pointer buttons, their
 * strips and the panel's signals, and it hands the mini keyboard to the panel's writing pad. It
 * builds again only for a new panel. The show, hide and placement methods share
 * m_floatingMenuNeedsPlacement, which decides whether the next ink rectangle moves the menu. Each
 * placement measures, moves and shows the menu, then measures and moves it a second time.
 */
#include "app/floatingmenubar.h"

#include "app/scrivelapp.h"
#include "pad/writepad.h"
#include "panel/apppreferences.h"
#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "skin/skinreader.h"
#include "skin/svguibutton.h"
#include "skin/svguitextbutton.h"
#include "windows/winutils.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLayout>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

namespace {

// The skin mirrors its grids for a right-to-left interface, so the floating menu's frame
// pieces must draw mirrored too; the button row and the strips stay left to right.
void mirrorFramePieces(QLayout *layout, const QList<QWidget *> &kept)
{
    // Recurses into nested layouts. Every widget except the kept ones is mirrored.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QLayout *inner = item->layout())
            mirrorFramePieces(inner, kept);
        else if (QWidget *piece = item->widget(); piece && !kept.contains(piece))
            piece->setLayoutDirection(Qt::RightToLeft);
    }
}

// Becomes owner's layout, with no margins and no spacing between items.
QHBoxLayout *tightRow(QWidget *owner)
{
    auto *row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

} // namespace

FloatingMenuBar::FloatingMenuBar(ScrivelApp *app, AppPreferences *preferences)
    : m_app(app)
    , m_preferences(preferences)
{
}

bool FloatingMenuBar::isInPenMode() const
{
    // All three must hold: the full-screen hidden state, a visible menu, and the write button
    // checked.
    return m_app->currentState() == WindowState::FullScreenHidden && isFloatingMenuShown()
           && m_floatingMenu->writeButton()->isChecked();
}

void FloatingMenuBar::createFloatingMenuBar()
{
    auto *panel = m_app->mainFrame();
    // Without a panel nothing is built; for the same panel an existing menu is kept.
    if (!panel || (m_floatingMenu && m_floatingMenuPanel == panel))
        return;
    // A menu built for an earlier panel is deleted here; on the first call the pointer is null and
    // nothing happens.
    delete m_floatingMenu;
    m_floatingMenuPanel = panel;
    const SkinReader &skin = panel->skin();
    PanelMenus *menus = panel->menus();
    auto *menu = new FloatingMenu(panel, menus->magicAction(), menus->clearAction());
    m_floatingMenu = menu;
    // The bar holds the panel's skin pieces, actions and language menu: it goes with them.
    connect(panel, &QObject::destroyed, menu, [menu] { delete menu; });
    // Without the skin's floatingLayout the menu gets no layout, but the other pieces are still
    // looked up.
    if (QLayout *layout = skin.layout(QStringLiteral("floatingLayout"))) {
        menu->setLayout(layout);
        if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
            mirrorFramePieces(layout, {skin.widget(QStringLiteral("floatingMenu")),
                                       skin.widget(QStringLiteral("keyboardBackground")),
                                       skin.widget(QStringLiteral("writeButtonWidget"))});
    }
    setFloatingWindowFlags(menu, true);
    // The menu and the full-screen view stack themselves, beside any window manager's layers:
    // a window manager raises the window it sees pressed, and would put the view over the menu
    // at the pen's first stroke.
    menu->setWindowFlag(Qt::X11BypassWindowManagerHint);
    // This comes before connectButtons, so the write button's first setChecked(true) happens while
    // none of the new connections exist yet.
    layOutButtonRow(skin);
    if (QLayout *bottom = skin.layout(QStringLiteral("bottomLayout"))) {
        // The menu's top and bottom margins come from the skin's bottom layout.
        menu->setTopMargin(bottom->contentsMargins().top());
        menu->setBottomMargin(bottom->contentsMargins().bottom());
    }
    // connectButtons skips any area the skin lacks, which arrives as null.
    connectButtons(addKeyboardArea(skin), addWriteButtonArea(skin));
    attachFloatingMiniKeyboard();
    // The filter sees the send button's mouse release before the button itself does, so
    // sendRequested comes before the button's own handling.
    menu->sendButton()->installEventFilter(this);
    menu->setContextMenu(menus->contextMenu());
    connectPanel(panel);
    emit assembled();
}

void FloatingMenuBar::layOutButtonRow(const SkinReader &skin)
{
    FloatingMenu *menu = m_floatingMenu;
    SvgUIButton *write = menu->writeButton();
    SvgUIButton *select = menu->selectButton();
    write->setCheckable(true);
    select->setCheckable(true);
    auto *modes = new QButtonGroup(menu);
    // In the exclusive group, checking one mode unchecks the other, so after the next lines
    // exactly one of write and select is checked.
    modes->setExclusive(true);
    modes->addButton(write);
    modes->addButton(select);
    write->setChecked(true);
    QWidget *bar = skin.widget(QStringLiteral("floatingMenu"));
    // Without the bar widget the buttons stay out of any row, though the mode group is still set
    // up.
    if (!bar)
        return;
    QHBoxLayout *row = tightRow(bar);
    row->addWidget(menu->sendButton());
    row->addWidget(write);
    row->addWidget(select);
    // The stretch pushes magic and clear to the far end of the row.
    row->addStretch(1);
    row->addWidget(menu->magicButton());
    row->addWidget(menu->clearButton());
}

// The strip of pointer mode: the mini keyboard, hidden until the strip shows.
QWidget *FloatingMenuBar::addKeyboardArea(const SkinReader &skin)
{
    QWidget *area = skin.widget(QStringLiteral("keyboardBackground"));
    if (!area)
        return nullptr;
    m_floatingMenu->setKeyboardArea(area);
    // The area's size is fixed, whatever the keyboard asks for.
    area->setFixedSize(256, 57);
    m_floatingMiniKeyboard = new MiniKeyboard(m_preferences->behaviour, m_preferences->style,
                                              true, area);
    auto *keys = new QHBoxLayout(area);
    keys->setContentsMargins(0, 0, 0, 0);
    keys->addWidget(m_floatingMiniKeyboard);
    // Hidden until the select button is checked; connectButtons ties its visibility to that
    // button.
    m_floatingMiniKeyboard->hide();
    return area;
}

// The strip of pen mode: the writing language, then leaving full screen and hiding.
QWidget *FloatingMenuBar::addWriteButtonArea(const SkinReader &skin)
{
    QWidget *area = skin.widget(QStringLiteral("writeButtonWidget"));
    if (!area)
        return nullptr;
    FloatingMenu *menu = m_floatingMenu;
    menu->setWriteButtonArea(area);
    area->setContentsMargins(0, 0, 0, 0);
    menu->fullScreenButton()->setFixedHeight(30);
    menu->closeButton()->setFixedHeight(30);
    QHBoxLayout *strip = tightRow(area);
    // Set explicitly, so that a right-to-left application does not reverse the strip.
    strip->setDirection(QBoxLayout::LeftToRight);
    // The stretches on either side centre the language button in the room before the separators.
    strip->addStretch(1);
    strip->addSpacing(10);
    strip->addWidget(menu->languageButton());
    strip->addSpacing(10);
    strip->addStretch(1);
    // Close comes before full screen in the strip, each after its own separator.
    addSeparatedButton(strip, area, menu->closeButton());
    addSeparatedButton(strip, area, menu->fullScreenButton());
    return area;
}

void FloatingMenuBar::addSeparatedButton(QBoxLayout *strip, QWidget *area, QWidget *button)
{
    auto *separator = new SvgUIButton(area);
    separator->resolveStateElement(QStringLiteral("skin"), QStringLiteral("separator"),
                                   QString());
    strip->addWidget(separator);
    strip->addStretch(1);
    strip->addWidget(button);
    strip->addStretch(1);
}

void FloatingMenuBar::connectButtons(QWidget *keyboardArea, QWidget *writeArea)
{
    FloatingMenu *menu = m_floatingMenu;
    SvgUIButton *write = menu->writeButton();
    SvgUIButton *select = menu->selectButton();
    if (writeArea)
        connect(write, &QAbstractButton::toggled, writeArea, &QWidget::setVisible);
    if (keyboardArea) {
        connect(select, &QAbstractButton::toggled, keyboardArea, &QWidget::setVisible);
        // The keys show with their strip; hidden, they would leave it empty.
        connect(select, &QAbstractButton::toggled, m_floatingMiniKeyboard.data(),
                &QWidget::setVisible);
    }
    // A switch in the exclusive group toggles both buttons, one off and one on, so updateSize runs
    // twice for each switch.
    connect(write, &QAbstractButton::toggled, menu, &FloatingMenu::updateSize);
    connect(select, &QAbstractButton::toggled, menu, &FloatingMenu::updateSize);
    connect(select, &QAbstractButton::toggled, this, &FloatingMenuBar::pointerModeToggled);
    // writeButtonClicked gets the checked flag, which is false when pointer mode takes over.
    connect(write, &QAbstractButton::toggled, m_app, &ScrivelApp::writeButtonClicked);
    connect(write, &QAbstractButton::toggled, this, &FloatingMenuBar::penModeToggled);
    connect(m_app, &ScrivelApp::layoutTimeLineFinished, menu, &FloatingMenu::manageWriteButton);
    connect(menu->fullScreenButton(), &QAbstractButton::clicked, m_app,
            &ScrivelApp::showWindowed);
    connect(menu->closeButton(), &QAbstractButton::clicked, m_app,
            &ScrivelApp::hideApplication);
    // Clearing the ink ends writing on the desktop.
    connect(menu->clearButton(), &QAbstractButton::clicked, m_app, [this] {
        // Only while writing on the desktop; in any other state the clear button does only what
        // the menu itself wires.
        if (m_app->currentState() == WindowState::ShownTransparent)
            emit m_app->editButtonClicked();
    });
}

void FloatingMenuBar::connectPanel(MainFrame *panel)
{
    connect(panel, &MainFrame::enableUndoButtons, m_floatingMenu.data(),
            &FloatingMenu::enableButtons);
    connect(panel, &MainFrame::languageChanged, m_floatingMenu.data(),
            &FloatingMenu::languageChanged);
}

// The panel makes a new input widget at each change of mode: the keys follow to the new pad.
void FloatingMenuBar::attachFloatingMiniKeyboard()
{
    auto *panel = m_app->mainFrame();
    // Only for the panel the menu was built for, and only when that panel has an input widget.
    if (!panel || panel != m_floatingMenuPanel || !panel->inputWidget())
        return;
    InputWidget *widget = panel->inputWidget();
    // Only a Writepad takes the keys, but any input widget is watched for its replacement.
    if (auto *pad = qobject_cast<Writepad *>(widget))
        pad->attachMiniKeyboard(m_floatingMiniKeyboard);
    connect(widget, &QObject::destroyed, this, [this] {
        // Deferred to the event loop, so that the panel can hold its new input widget before the
        // keys are attached.
        QTimer::singleShot(0, this, &FloatingMenuBar::attachFloatingMiniKeyboard);
    });
}

void FloatingMenuBar::showFullScreenFloatingMenu()
{
    FloatingMenu *menu = m_floatingMenu;
    if (!menu)
        return;
    // Pen mode is switched to pointer mode with both buttons' signals blocked. None of the toggle
    // connections run, so the keyboard's visibility is set by hand below.
    if (menu->writeButton()->isChecked()) {
        const QSignalBlocker writeBlocker(menu->writeButton());
        const QSignalBlocker selectBlocker(menu->selectButton());
        menu->selectButton()->setChecked(true);
    }
    if (m_floatingMiniKeyboard)
        m_floatingMiniKeyboard->setVisible(menu->selectButton()->isChecked());
    // Strips switched while the menu was hidden are measured before it maps, so that it maps
    // in its place, and again once it shows.
    measureFloatingMenu();
    menu->move(floatingMenuPlace());
    menu->show();
    measureFloatingMenu();
    menu->move(floatingMenuPlace());
    menu->raise();
}

void FloatingMenuBar::measureFloatingMenu()
{
    m_floatingMenu->ensurePolished();
    // Flushes the pending layout requests of every object, so that updateSize reads the current
    // layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_floatingMenu->updateSize();
}

QPoint FloatingMenuBar::floatingMenuPlace() const
{
    // (0, 0) is the null point, which means no stored place; other code resets the position to it.
    const QPoint stored = m_preferences->floatingMenuPosition;
    if (!stored.isNull())
        return stored;
    const QRect area = workArea();
    // Example: a work area at 0,0 of 1920×1040 and a menu of 300×60 give x 1920 − 10 − 300 = 1610
    // and y 1040 − 10 − 60 = 970.
    return QPoint(area.x() + area.width() - 10 - m_floatingMenu->width(),
                  area.y() + area.height() - 10 - m_floatingMenu->height());
}

void FloatingMenuBar::hideFullScreenFloatingMenu()
{
    if (m_floatingMenu)
        m_floatingMenu->hide();
    // Once hidden, the menu waits for the next ink rectangle to decide its place.
    m_floatingMenuNeedsPlacement = true;
}

bool FloatingMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    // A release counts only over a button that is still pressed and enabled, as a click would.
    if (button && event->type() == QEvent::MouseButtonRelease && button->isDown()
        && button->isEnabled()
        && button->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
        emit sendRequested();
    // The event is never consumed, so the button still gets its click.
    return QObject::eventFilter(watched, event);
}

QPoint FloatingMenuBar::adjustGlobalFloatingMenuPosition(const QRectF &rect,
                                                         const QPoint &point) const
{
    const QRect area = workArea();
    const QSize size = m_floatingMenu ? m_floatingMenu->size() : QSize();
    QPoint place = point;
    // When it would pass the bottom, it goes above the ink instead.
    if (place.y() > area.bottom() + 1 - size.height())
        place.setY(int(rect.top()) - size.height());
    // Example: a work area of 1920×1040, a menu of 300×60 and ink with top 800, right 1700 and
    // bottom 1000 give point (1710, 1010). 1010 > 980, so y = 740; x is clamped to 1920 − 300 =
    // 1620, giving (1620, 740). The right clamp comes last, so it wins for a menu wider than the
    // area.
    place.setX(std::max(place.x(), area.left()));
    place.setY(std::max(place.y(), area.top()));
    place.setX(std::min(place.x(), area.right() + 1 - size.width()));
    return place;
}

void FloatingMenuBar::setFullScreenMinGUIWidgetPos(const QRectF &rect)
{
    if (!m_floatingMenu || !m_floatingMenuNeedsPlacement)
        return;
    // A menu not shown since the start has no size of its own yet: it is measured, placed by
    // that size, and placed again by the size it takes once shown.
    const QPoint beside(int(rect.right()) + 10, int(rect.bottom()) + 10);
    measureFloatingMenu();
    m_floatingMenu->move(adjustGlobalFloatingMenuPosition(rect, beside));
    m_floatingMenu->show();
    measureFloatingMenu();
    m_floatingMenu->move(adjustGlobalFloatingMenuPosition(rect, beside));
    m_floatingMenu->raise();
    // The menu is placed only once, until hiding or a state entry sets the flag again.
    m_floatingMenuNeedsPlacement = false;
}
