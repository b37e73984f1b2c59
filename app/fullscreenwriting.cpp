#include "app/fullscreenwriting.h"

#include "app/scrivelapp.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "pad/writepad.h"
#include "panel/mainframe.h"
#include "platform/programdisplay.h"
#include "recognition/inputmode.h"
#include "windows/imfintegrator.h"
#include "skin/skinreader.h"
#include "skin/svguibutton.h"
#include "skin/svguitextbutton.h"
#include "windows/winutils.h"

#include <QBitmap>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

#include <algorithm>

namespace {

// The skin mirrors its grids for a right-to-left interface, so the floating menu's frame
// pieces must draw mirrored too; the button row and the strips stay left to right.
void mirrorFramePieces(QLayout *layout, const QList<QWidget *> &kept)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QLayout *inner = item->layout())
            mirrorFramePieces(inner, kept);
        else if (QWidget *piece = item->widget(); piece && !kept.contains(piece))
            piece->setLayoutDirection(Qt::RightToLeft);
    }
}

// The ink's shape follows the strokes at most this often while they are drawn.
constexpr int inkShapeInterval = 30;

} // namespace

FullScreenWriting::FullScreenWriting(ScrivelApp *app, AppPreferences *preferences)
    : m_app(app)
    , m_preferences(preferences)
{
    m_shapeTimer.setSingleShot(true);
    m_shapeTimer.setInterval(inkShapeInterval);
    connect(&m_shapeTimer, &QTimer::timeout, this, &FullScreenWriting::updateInkShape);
}

void FullScreenWriting::createFloatingMenuBar()
{
    auto *panel = qobject_cast<MainFrame *>(m_app->panelWindow());
    if (!panel || (m_floatingMenu && m_floatingMenuPanel == panel))
        return;
    delete m_floatingMenu;
    m_floatingMenuPanel = panel;
    const SkinReader &skin = panel->skin();
    PanelMenus *menus = panel->menus();
    auto *menu = new FloatingMenu(panel, menus->magicAction(), menus->clearAction());
    m_floatingMenu = menu;
    // The bar holds the panel's skin pieces, actions and language menu: it goes with them.
    connect(panel, &QObject::destroyed, menu, [menu] { delete menu; });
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
    m_inkShape = !isCompositionActive();
    menu->setWindowFlag(Qt::X11BypassWindowManagerHint);

    SvgUIButton *write = menu->writeButton();
    SvgUIButton *select = menu->selectButton();
    write->setCheckable(true);
    select->setCheckable(true);
    auto *modes = new QButtonGroup(menu);
    modes->setExclusive(true);
    modes->addButton(write);
    modes->addButton(select);
    write->setChecked(true);
    if (QWidget *bar = skin.widget(QStringLiteral("floatingMenu"))) {
        auto *row = new QHBoxLayout(bar);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(menu->sendButton());
        row->addWidget(write);
        row->addWidget(select);
        row->addStretch(1);
        row->addWidget(menu->magicButton());
        row->addWidget(menu->clearButton());
    }
    if (QLayout *bottom = skin.layout(QStringLiteral("bottomLayout"))) {
        menu->setTopMargin(bottom->contentsMargins().top());
        menu->setBottomMargin(bottom->contentsMargins().bottom());
    }

    QWidget *keyboardArea = skin.widget(QStringLiteral("keyboardBackground"));
    if (keyboardArea) {
        menu->setKeyboardArea(keyboardArea);
        keyboardArea->setFixedSize(256, 57);
        m_floatingMiniKeyboard = new MiniKeyboard(m_preferences->behaviour, m_preferences->style,
                                                  true, keyboardArea);
        auto *keys = new QHBoxLayout(keyboardArea);
        keys->setContentsMargins(0, 0, 0, 0);
        keys->addWidget(m_floatingMiniKeyboard);
        m_floatingMiniKeyboard->hide();
    }
    QWidget *writeArea = skin.widget(QStringLiteral("writeButtonWidget"));
    if (writeArea) {
        menu->setWriteButtonArea(writeArea);
        writeArea->setContentsMargins(0, 0, 0, 0);
        menu->fullScreenButton()->setFixedHeight(30);
        menu->closeButton()->setFixedHeight(30);
        auto *strip = new QHBoxLayout(writeArea);
        strip->setContentsMargins(0, 0, 0, 0);
        strip->setSpacing(0);
        strip->setDirection(QBoxLayout::LeftToRight);
        strip->addStretch(1);
        strip->addSpacing(10);
        strip->addWidget(menu->languageButton());
        strip->addSpacing(10);
        strip->addStretch(1);
        for (SvgUIButton *button : {menu->closeButton(), menu->fullScreenButton()}) {
            auto *separator = new SvgUIButton(writeArea);
            separator->resolveStateElement(QStringLiteral("skin"), QStringLiteral("separator"),
                                           QString());
            strip->addWidget(separator);
            strip->addStretch(1);
            strip->addWidget(button);
            strip->addStretch(1);
        }
    }

    if (writeArea)
        connect(write, &QAbstractButton::toggled, writeArea, &QWidget::setVisible);
    if (keyboardArea) {
        connect(select, &QAbstractButton::toggled, keyboardArea, &QWidget::setVisible);
        // The keys show with their strip; hidden, they would leave it empty.
        connect(select, &QAbstractButton::toggled, m_floatingMiniKeyboard.data(),
                &QWidget::setVisible);
    }
    connect(write, &QAbstractButton::toggled, menu, &FloatingMenu::updateSize);
    connect(select, &QAbstractButton::toggled, menu, &FloatingMenu::updateSize);
    connect(select, &QAbstractButton::toggled, this,
            &FullScreenWriting::checkPlatformForStateMachineBehaviour);
    connect(write, &QAbstractButton::toggled, m_app, &ScrivelApp::writeButtonClicked);
    connect(write, &QAbstractButton::toggled, this, &FullScreenWriting::catchPenInPenMode);
    connect(m_app, &ScrivelApp::layoutTimeLineFinished, menu, &FloatingMenu::manageWriteButton);
    connect(menu->fullScreenButton(), &QAbstractButton::clicked, m_app,
            &ScrivelApp::showWindowed);
    connect(menu->closeButton(), &QAbstractButton::clicked, m_app,
            &ScrivelApp::hideApplication);
    // Clearing the ink ends writing on the desktop.
    connect(menu->clearButton(), &QAbstractButton::clicked, m_app, [this] {
        if (m_app->currentState() == WindowState::ShownTransparent)
            emit m_app->editButtonClicked();
    });

    attachFloatingMiniKeyboard();
    menu->sendButton()->installEventFilter(this);
    menu->setContextMenu(panel->menus()->contextMenu());
    connect(panel, &MainFrame::enableUndoButtons, menu, &FloatingMenu::enableButtons);
    connect(panel, &MainFrame::languageChanged, menu, &FloatingMenu::languageChanged);
}

// The panel makes a new input widget at each change of mode: the keys follow to the new pad.
void FullScreenWriting::attachFloatingMiniKeyboard()
{
    auto *panel = qobject_cast<MainFrame *>(m_app->panelWindow());
    if (!panel || panel != m_floatingMenuPanel || !panel->inputWidget())
        return;
    InputWidget *widget = panel->inputWidget();
    if (auto *pad = qobject_cast<Writepad *>(widget))
        pad->attachMiniKeyboard(m_floatingMiniKeyboard);
    connect(widget, &QObject::destroyed, this, [this] {
        QTimer::singleShot(0, this, &FullScreenWriting::attachFloatingMiniKeyboard);
    });
}

void FullScreenWriting::checkPlatformForStateMachineBehaviour(bool toggled)
{
    checkInputForQuickAccessBehaviourFullScreen(toggled, 0);
}

void FullScreenWriting::checkInputForQuickAccessBehaviourFullScreen(bool start, int syncState)
{
    if (m_floatingMenu && sender() == m_floatingMenu->writeButton())
        start = !start;
    if (!start || !quickAccessAllowed() || isInPenMode()) {
        deleteQuickAccessIcon();
        return;
    }
    if (m_quickAccessIcon && !m_quickAccessIcon->getFullScreenAppMode())
        deleteQuickAccessIcon();
    if (m_quickAccessIcon)
        m_quickAccessIcon->restartStateMachine();
    else
        createQuickAccessIcon(true, syncState);
}

// In pen mode the full-screen view takes the pen over the whole desktop: no pen cursor
// competes with it for the strokes.
bool FullScreenWriting::isInPenMode() const
{
    return m_app->currentState() == WindowState::FullScreenHidden && isFloatingMenuShown()
           && m_floatingMenu->writeButton()->isChecked();
}

void FullScreenWriting::checkInputForQuickAccessBehaviour(bool start)
{
    if (!start)
        deleteQuickAccessIcon();
    else
        windowedQuickAccessCheck(m_app->currentState() == WindowState::FullScreenHidden);
}

void FullScreenWriting::createWindowedQuickAccessIcon()
{
    windowedQuickAccessCheck(false);
}

void FullScreenWriting::windowedQuickAccessCheck(bool fullPen)
{
    if (!quickAccessAllowed() || !m_preferences->behaviour.quickAccessButton) {
        deleteQuickAccessIcon();
        return;
    }
    if (m_quickAccessIcon && m_quickAccessIcon->getFullScreenAppMode())
        deleteQuickAccessIcon();
    if (!m_quickAccessIcon)
        createQuickAccessIcon(false, fullPen ? -1 : 0);
}

// No icon while the panel trains the engine.
bool FullScreenWriting::quickAccessAllowed() const
{
    auto *panel = qobject_cast<MainFrame *>(m_app->panelWindow());
    return panel && panel->inputWidget() && panel->inputWidget()->inputMode() != IsoTrainerMode;
}

void FullScreenWriting::createQuickAccessIcon(bool fullScreen, int state)
{
    auto *panel = qobject_cast<MainFrame *>(m_app->panelWindow());
    auto *icon = new QuickAccessIcon(fullScreen, state, panel);
    m_quickAccessIcon = icon;
    shapeToPaintedPixels(icon);
    connect(panel, &QObject::destroyed, icon, &QObject::deleteLater);
    if (fullScreen) {
        connect(icon, &QuickAccessIcon::isNotVsdMoveBeforeWriting, m_app,
                &ScrivelApp::isNotVsdMoveBeforeWritingInApp);
        if (m_fullScreenView)
            connectQuickAccessToScene(qobject_cast<ScrivelScene *>(m_fullScreenView->scene()));
        return;
    }
    connect(icon, &QuickAccessIcon::showingFromQAI, m_app, &ScrivelApp::quickAccessButtonClicked);
    connect(icon, &QuickAccessIcon::showingFromQAI, m_app, &ScrivelApp::showLogin);
    connect(icon, &QuickAccessIcon::semiSlidFromQAI, m_app, &ScrivelApp::semiSlid);
    connect(icon, &QuickAccessIcon::semiSlidFromQAI, m_app->behaviour(),
            &WindowStateBehaviour::restartAutoHiding);
}

void FullScreenWriting::connectQuickAccessToScene(ScrivelScene *scene)
{
    if (!m_quickAccessIcon || !scene)
        return;
    QuickAccessIcon *icon = m_quickAccessIcon;
    connect(icon, &QuickAccessIcon::fullScreenMousePressEvent, scene,
            &ScrivelScene::fullScreenMousePress, Qt::UniqueConnection);
    connect(icon, &QuickAccessIcon::fullScreenMouseMoveEvent, scene,
            &ScrivelScene::fullScreenMouseMove, Qt::UniqueConnection);
    connect(icon, &QuickAccessIcon::fullScreenMouseReleaseEvent, scene,
            &ScrivelScene::fullScreenMouseRelease, Qt::UniqueConnection);
}

// The icon may be deleted from one of its own signals: it stops at once and goes later.
void FullScreenWriting::deleteQuickAccessIcon()
{
    if (!m_quickAccessIcon)
        return;
    m_quickAccessIcon->retire();
    m_quickAccessIcon->deleteLater();
    m_quickAccessIcon = nullptr;
}

void FullScreenWriting::showFullScreenFloatingMenu()
{
    FloatingMenu *menu = m_floatingMenu;
    if (!menu)
        return;
    if (menu->writeButton()->isChecked()) {
        const QSignalBlocker writeBlocker(menu->writeButton());
        const QSignalBlocker selectBlocker(menu->selectButton());
        menu->selectButton()->setChecked(true);
    }
    if (m_floatingMiniKeyboard)
        m_floatingMiniKeyboard->setVisible(menu->selectButton()->isChecked());
    // Strips switched while the menu was hidden are measured before it maps, so that it maps
    // in its place, and again once it shows.
    menu->ensurePolished();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    menu->updateSize();
    menu->move(floatingMenuPlace());
    menu->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    menu->updateSize();
    menu->move(floatingMenuPlace());
    menu->raise();
}

QPoint FullScreenWriting::floatingMenuPlace() const
{
    const QPoint stored = m_preferences->floatingMenuPosition;
    if (!stored.isNull())
        return stored;
    const QRect area = workArea();
    return QPoint(area.x() + area.width() - 10 - m_floatingMenu->width(),
                  area.y() + area.height() - 10 - m_floatingMenu->height());
}

void FullScreenWriting::hideFullScreenFloatingMenu()
{
    if (m_floatingMenu)
        m_floatingMenu->hide();
    m_floatingMenuNeedsPlacement = true;
}

void FullScreenWriting::checkFloatingMenuStateForTransitionBehaviour(bool quickAccessClick)
{
    const bool shown = m_floatingMenu && m_floatingMenu->isVisible();
    if (quickAccessClick) {
        if (!shown)
            showFullScreenFloatingMenu();
        checkInputForQuickAccessBehaviourFullScreen(true, 2);
    } else if (shown) {
        hideFullScreenFloatingMenu();
        checkInputForQuickAccessBehaviour(true);
        m_preferences->floatingMenuPosition = QPoint(0, 0);
    } else {
        showFullScreenFloatingMenu();
        checkInputForQuickAccessBehaviourFullScreen(true, 2);
    }
    catchPenInPenMode();
}

bool FullScreenWriting::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (button && event->type() == QEvent::MouseButtonRelease && button->isDown()
        && button->isEnabled()
        && button->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
        emit sendRequested();
    return QObject::eventFilter(watched, event);
}

QRect FullScreenWriting::maximizedRect() const
{
    if (m_preferences->maximizedSize.isValid())
        return QRect(m_preferences->maximizedPosition, m_preferences->maximizedSize);
    return desktopWorkArea().adjusted(-5, -5, 5, 5);
}

ScrivelView *FullScreenWriting::ensureFullScreenInputWidget()
{
    auto *panel = qobject_cast<MainFrame *>(m_app->panelWindow());
    auto *pad = panel ? qobject_cast<Writepad *>(panel->inputWidget()) : nullptr;
    if (!pad || pad->inputMode() != CursiveMode)
        return nullptr;
    if (!m_fullScreenView || m_fullScreenView->scene() != pad->scene())
        createFullScreenInputWidget(pad->scene());
    return m_fullScreenView;
}

void FullScreenWriting::createFullScreenInputWidget(ScrivelScene *scene)
{
    delete m_fullScreenView;
    int side = int(WritingDirection::LeftToRight);
    PadHost host;
    if (auto *pad = qobject_cast<Writepad *>(scene->parent())) {
        side = int(pad->direction());
        host = pad->host();
    }
    auto *view = new ScrivelView(CursiveMode, scene, side, host);
    m_fullScreenView = view;
    view->setObjectName(QStringLiteral("fullScreenView"));
    // The view goes with the pad whose scene it shows.
    connect(scene, &QObject::destroyed, view, &QObject::deleteLater);
    setFloatingWindowFlags(view, true);
    view->setWindowFlag(Qt::X11BypassWindowManagerHint);
    view->setStyleSheet(QStringLiteral("background: transparent"));
    view->viewport()->setAttribute(Qt::WA_TranslucentBackground);
    view->viewport()->setAutoFillBackground(false);
    coverDesktop();
    view->setOrigin(m_translations[1].x(), m_translations[1].y());
    view->setIntegrator(m_app->integrator());
    m_app->integrator()->setupInk(IMFIntegrator::FullScreenInk, view);
    connectQuickAccessToScene(scene);
    connect(scene, &ScrivelScene::penDown, this, &FullScreenWriting::penDownOnDesktop);
    if (m_inkShape) {
        connect(scene, &QGraphicsScene::changed, this, [this] {
            if (m_fullScreenView && m_fullScreenView->isVisible() && !m_shapeTimer.isActive())
                m_shapeTimer.start();
        });
        updateInkShape();
    }
}

void FullScreenWriting::showFullScreenInputWidgetView()
{
    ScrivelView *view = ensureFullScreenInputWidget();
    if (!view)
        return;
    coverDesktop();
    if (m_inkShape) {
        updateInkShape();
        m_shield.show(maximizedRect());
    }
    view->show();
    raiseFullScreenWindows();
}

void FullScreenWriting::raiseFullScreenWindows()
{
    if (m_fullScreenView)
        m_fullScreenView->raise();
    if (isFloatingMenuShown())
        m_floatingMenu->raise();
}

void FullScreenWriting::catchPenInPenMode()
{
    if (m_app->currentState() != WindowState::FullScreenHidden || !m_floatingMenu)
        return;
    if (m_floatingMenu->writeButton()->isChecked() && isFloatingMenuShown())
        showFullScreenInputWidgetView();
    else
        hideFullScreenInputWidgetView();
}

void FullScreenWriting::penDownOnDesktop()
{
    if (m_app->currentState() == WindowState::FullScreenHidden && m_fullScreenView
        && m_fullScreenView->isVisible())
        emit m_app->isNotVsdMoveBeforeWritingInApp();
}

ScrivelScene *FullScreenWriting::fullScreenScene() const
{
    return m_fullScreenView ? qobject_cast<ScrivelScene *>(m_fullScreenView->scene()) : nullptr;
}

// The program's windows over the shield take their own clicks: the floating menu and the
// view where it shows ink.
bool FullScreenWriting::isOnProgramWindow(const QPoint &point) const
{
    if (isFloatingMenuShown() && m_floatingMenu->frameGeometry().contains(point))
        return true;
    const QRegion ink = m_fullScreenView->mask();
    return !ink.isEmpty() && ink.contains(m_fullScreenView->mapFromGlobal(point));
}

void FullScreenWriting::relayPenDown(const QPoint &point)
{
    m_relaying = false;
    ScrivelScene *scene = fullScreenScene();
    if (!m_shield.isShown() || !scene || penCursorTakesThePen() || isOnProgramWindow(point))
        return;
    m_relaying = true;
    scene->fullScreenMousePress(point);
}

// A pen cursor not yet writing replays a drag from it to the scene itself.
bool FullScreenWriting::penCursorTakesThePen() const
{
    return holdsFullScreenQuickAccess()
           && m_quickAccessIcon->quickAccessState() != QuickAccessIcon::Writing;
}

void FullScreenWriting::relayPenMove(const QPoint &point)
{
    if (ScrivelScene *scene = fullScreenScene(); m_relaying && scene)
        scene->fullScreenMouseMove(point);
}

void FullScreenWriting::relayPenUp(const QPoint &point)
{
    ScrivelScene *scene = fullScreenScene();
    if (!m_relaying || !scene)
        return;
    m_relaying = false;
    scene->fullScreenMouseRelease(point);
}

// The view's window shows where its ink is painted, and one pixel off screen when it holds
// none, as an empty shape would show the whole window. The shape goes to the server at once:
// made on a timer after the last paint, it would otherwise wait for the next event the
// program reads, and the server would show an earlier frame's shape, or the sent word's, in
// black until then.
void FullScreenWriting::updateInkShape()
{
    ScrivelView *view = m_fullScreenView;
    if (!view || !m_inkShape)
        return;
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        view->render(&painter, QRectF(image.rect()), view->viewport()->rect());
    }
    QRegion ink(QBitmap::fromImage(image.createAlphaMask(Qt::ThresholdAlphaDither)));
    if (ink.isEmpty())
        ink = QRegion(0, 0, 1, 1);
    view->setMask(ink);
    ProgramDisplay::flush();
}

void FullScreenWriting::coverDesktop()
{
    const QRect desktop = desktopWorkArea();
    if (desktop.isValid()) {
        m_preferences->maximizedSize = desktop.size() + QSize(10, 10);
        m_preferences->maximizedPosition = desktop.topLeft() - QPoint(5, 5);
    }
    if (m_fullScreenView)
        m_fullScreenView->setGeometry(maximizedRect());
}

void FullScreenWriting::hideFullScreenInputWidgetView()
{
    m_shield.hide();
    m_relaying = false;
    if (!m_fullScreenView)
        return;
    m_fullScreenView->hide();
}

QPointF FullScreenWriting::widgetTranslation(int index) const
{
    return index == 0 || index == 1 ? m_translations[index] : QPointF();
}

void FullScreenWriting::setWidgetTranslation(int index, const QPointF &point)
{
    if (index != 0 && index != 1)
        return;
    m_translations[index] = point;
    ScrivelView *view = nullptr;
    if (index == 1) {
        view = ensureFullScreenInputWidget();
    } else if (auto *panel = qobject_cast<MainFrame *>(m_app->panelWindow())) {
        if (auto *pad = qobject_cast<Writepad *>(panel->inputWidget()))
            view = pad->view();
    }
    if (view)
        view->setOrigin(point.x(), point.y());
}

void FullScreenWriting::mouseIsOnFloatingMenuEvent(const QPointF &point)
{
    if (!isFloatingMenuShown() || !m_fullScreenView || !m_fullScreenView->isVisible())
        return;
    const QPoint global = m_fullScreenView->viewport()->mapToGlobal(
        m_fullScreenView->mapFromScene(point));
    if (!m_floatingMenu->geometry().contains(global))
        return;
    hideFullScreenFloatingMenu();
    m_floatingMenuNeedsPlacement = true;
}

QPoint FullScreenWriting::adjustGlobalFloatingMenuPosition(const QRectF &rect,
                                                           const QPoint &point) const
{
    const QRect area = workArea();
    const QSize size = m_floatingMenu ? m_floatingMenu->size() : QSize();
    QPoint place = point;
    if (place.y() > area.bottom() + 1 - size.height())
        place.setY(int(rect.top()) - size.height());
    place.setX(std::max(place.x(), area.left()));
    place.setY(std::max(place.y(), area.top()));
    place.setX(std::min(place.x(), area.right() + 1 - size.width()));
    return place;
}

void FullScreenWriting::setFullScreenMinGUIWidgetPos(const QRectF &rect)
{
    if (!m_floatingMenu || !m_floatingMenuNeedsPlacement)
        return;
    const QPoint beside(int(rect.right()) + 10, int(rect.bottom()) + 10);
    m_floatingMenu->move(adjustGlobalFloatingMenuPosition(rect, beside));
    m_floatingMenu->show();
    m_floatingMenu->raise();
    m_floatingMenuNeedsPlacement = false;
}

void FullScreenWriting::adjustMinGUIWidgetPosWhenCandidatesShown(const QRectF &rect)
{
    const WindowState state = m_app->currentState();
    const bool underTransparent = state == WindowState::ShownUnderDialog
                                  && m_app->previousState() == WindowState::ShownTransparent;
    if ((state != WindowState::ShownTransparent
         && state != WindowState::FullScreenHidden && !underTransparent)
        || !isFloatingMenuShown() || !m_fullScreenView)
        return;
    const QRect view = m_fullScreenView->mapFromScene(rect).boundingRect();
    const QRect candidates(m_fullScreenView->viewport()->mapToGlobal(view.topLeft()),
                           view.size());
    if (!candidates.intersects(m_floatingMenu->geometry()))
        return;
    const QPoint past(m_floatingMenu->x(), candidates.bottom() + 10);
    m_floatingMenu->move(adjustGlobalFloatingMenuPosition(QRectF(candidates), past));
}
