/*
 * Keeps a borderless, translucent view of the panel pad's scene spread over the desktop work area,
 * so that writing can happen anywhere on screen. The view is made on demand from the panel's
 * current cursive pad and made again when that pad's scene changes; the scene's destruction takes
 * the view with it. Without a compositing manager, the view's window is cut to its own ink on a
 * short timer, and a shield under it takes the pen. The mouse hook's press, move and release then
 * reach the scene through the relay methods, which share one flag so that a stroke is relayed only
 * when its press was. The floating menu's shown state, pen mode and position are kept in step with
 * the view.
 */
#include "app/fullscreenwriting.h"

#include "app/floatingmenubar.h"
#include "app/quickaccessholder.h"
#include "app/scrivelapp.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "pad/writepad.h"
#include "panel/apppreferences.h"
#include "panel/mainframe.h"
#include "platform/programdisplay.h"
#include "recognition/inputmode.h"
#include "windows/imfintegrator.h"
#include "windows/winutils.h"

#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <QRegion>
#include <QTimer>

namespace {

// The ink's shape follows the strokes at most this often while they are drawn.
constexpr int inkShapeInterval = 30;

} // namespace

FullScreenWriting::FullScreenWriting(ScrivelApp *app, AppPreferences *preferences,
                                     FloatingMenuBar *menuBar, QuickAccessHolder *quickAccess)
    : m_app(app)
    , m_preferences(preferences)
    , m_menuBar(menuBar)
    , m_quickAccess(quickAccess)
{
    // Single-shot: scene changes that arrive while it runs are dropped, so the shape is recomputed
    // at most once per 30 ms however many paints come in.
    m_shapeTimer.setSingleShot(true);
    m_shapeTimer.setInterval(inkShapeInterval);
    connect(&m_shapeTimer, &QTimer::timeout, this, &FullScreenWriting::updateInkShape);
    // Each newly assembled floating menu decides the ink-shape flag again; views made afterwards
    // read it.
    connect(menuBar, &FloatingMenuBar::assembled, this, &FullScreenWriting::decideInkShape);
    connect(menuBar, &FloatingMenuBar::penModeToggled, this,
            &FullScreenWriting::catchPenInPenMode);
}

void FullScreenWriting::decideInkShape()
{
    m_inkShape = !isCompositionActive();
}

void FullScreenWriting::checkFloatingMenuStateForTransitionBehaviour(bool quickAccessClick)
{
    const bool shown = m_menuBar->isFloatingMenuShown();
    if (quickAccessClick) {
        if (!shown)
            m_menuBar->showFullScreenFloatingMenu();
        m_quickAccess->checkInputForQuickAccessBehaviourFullScreen(true, 2);
    } else if (shown) {
        m_menuBar->hideFullScreenFloatingMenu();
        m_quickAccess->checkInputForQuickAccessBehaviour(true);
        m_preferences->floatingMenuPosition = QPoint(0, 0);
    } else {
        m_menuBar->showFullScreenFloatingMenu();
        m_quickAccess->checkInputForQuickAccessBehaviourFullScreen(true, 2);
    }
    // Runs in every branch after the menu changed, so that the full-screen view is shown or hidden
    // to match the menu's pen mode.
    catchPenInPenMode();
}

QRect FullScreenWriting::maximizedRect() const
{
    // Without a valid stored size, the work area grown by 5 pixels on each side is used.
    if (m_preferences->maximizedSize.isValid())
        return QRect(m_preferences->maximizedPosition, m_preferences->maximizedSize);
    return desktopWorkArea().adjusted(-5, -5, 5, 5);
}

ScrivelView *FullScreenWriting::ensureFullScreenInputWidget()
{
    auto *panel = m_app->mainFrame();
    auto *pad = panel ? qobject_cast<Writepad *>(panel->inputWidget()) : nullptr;
    // Only a cursive pad gets a full-screen view; any other input widget, or no panel, yields null
    // and leaves an existing view as it is.
    if (!pad || pad->inputMode() != CursiveMode)
        return nullptr;
    // m_fullScreenView is a QPointer, so a view deleted along with its old scene reads as null
    // here and is made again too.
    if (!m_fullScreenView || m_fullScreenView->scene() != pad->scene())
        createFullScreenInputWidget(pad->scene());
    return m_fullScreenView;
}

void FullScreenWriting::createFullScreenInputWidget(ScrivelScene *scene)
{
    // The previous view goes first; deleting a null pointer does nothing, so the first call needs
    // no check.
    delete m_fullScreenView;
    // Without a Writepad as the scene's parent, the view writes left to right with a default host.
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
    // The stored full-screen translation (index 1) is applied, so the ink keeps the place it had
    // before.
    view->setOrigin(m_translations[1].x(), m_translations[1].y());
    view->setIntegrator(m_app->integrator());
    m_app->integrator()->setupInk(IMFIntegrator::FullScreenInk, view);
    m_quickAccess->setFullScreenScene(scene);
    connect(scene, &ScrivelScene::penDown, this, &FullScreenWriting::penDownOnDesktop);
    if (m_inkShape) {
        // Scene changes start the shape timer only while the view is visible; a hidden view is
        // reshaped when it is shown.
        connect(scene, &QGraphicsScene::changed, this, [this] {
            if (m_fullScreenView && m_fullScreenView->isVisible() && !m_shapeTimer.isActive())
                m_shapeTimer.start();
        });
        // The first shape is made at once, so the view has one before it is first shown.
        updateInkShape();
    }
}

void FullScreenWriting::showFullScreenInputWidgetView()
{
    ScrivelView *view = ensureFullScreenInputWidget();
    if (!view)
        return;
    // The work area is read again at every show, so the view follows a desktop that was resized
    // after the view was made.
    coverDesktop();
    if (m_inkShape) {
        updateInkShape();
        // The shield appears only in ink-shape mode, over the same rectangle the view covers.
        m_shield.show(maximizedRect());
    }
    view->show();
    // Raised last, so that the view lies above the shield just shown and the menu above the view.
    raiseFullScreenWindows();
}

void FullScreenWriting::raiseFullScreenWindows()
{
    if (m_fullScreenView)
        m_fullScreenView->raise();
    if (m_menuBar->isFloatingMenuShown())
        m_menuBar->floatingMenu()->raise();
}

void FullScreenWriting::catchPenInPenMode()
{
    // Outside FullScreenHidden, or before a floating menu exists, the pen mode leaves the view
    // alone.
    if (m_app->currentState() != WindowState::FullScreenHidden || !m_menuBar->floatingMenu())
        return;
    if (m_menuBar->isInPenMode())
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

// The program's windows over the shield take their own clicks: an open menu (a click beside
// it only closes it), the floating menu and the view where it shows ink.
bool FullScreenWriting::isOnProgramWindow(const QPoint &point) const
{
    if (QApplication::activePopupWidget())
        return true;
    if (m_menuBar->isFloatingMenuShown()
        && m_menuBar->floatingMenu()->frameGeometry().contains(point))
        return true;
    // The mask is the ink shape; with no mask set the region is empty, and no point counts as the
    // view.
    const QRegion ink = m_fullScreenView->mask();
    return !ink.isEmpty() && ink.contains(m_fullScreenView->mapFromGlobal(point));
}

void FullScreenWriting::relayPenDown(const QPoint &point)
{
    // Cleared first, so that a refused press also drops the moves and the release that follow it.
    m_relaying = false;
    ScrivelScene *scene = fullScreenScene();
    // The press is refused without a shield or a scene, while the pen cursor takes the pen, or on
    // one of the program's own windows.
    if (!m_shield.isShown() || !scene || m_quickAccess->penCursorTakesThePen()
        || isOnProgramWindow(point))
        return;
    m_relaying = true;
    scene->fullScreenMousePress(point);
}

void FullScreenWriting::relayPenMove(const QPoint &point)
{
    if (ScrivelScene *scene = fullScreenScene(); m_relaying && scene)
        scene->fullScreenMouseMove(point);
}

void FullScreenWriting::relayPenUp(const QPoint &point)
{
    ScrivelScene *scene = fullScreenScene();
    // A release whose press was not relayed is dropped; clearing the flag before the release ends
    // the stroke.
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
    // The view is rendered into a cleared ARGB image, so pixels without ink stay fully transparent
    // and fall outside the mask.
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        view->render(&painter, QRectF(image.rect()), view->viewport()->rect());
    }
    // The alpha mask marks the pixels the ink covers; QRegion turns that bitmap into the window's
    // shape.
    QRegion ink(QBitmap::fromImage(image.createAlphaMask(Qt::ThresholdAlphaDither)));
    if (ink.isEmpty())
        ink = QRegion(0, 0, 1, 1);
    view->setMask(ink);
    ProgramDisplay::flush();
}

void FullScreenWriting::coverDesktop()
{
    const QRect desktop = desktopWorkArea();
    // An invalid work area leaves the stored rectangle as it was; e.g. a 1920×1080 work area at
    // (0, 0) stores position (-5, -5) and size 1930×1090.
    if (desktop.isValid()) {
        m_preferences->maximizedSize = desktop.size() + QSize(10, 10);
        m_preferences->maximizedPosition = desktop.topLeft() - QPoint(5, 5);
    }
    if (m_fullScreenView)
        m_fullScreenView->setGeometry(maximizedRect());
}

void FullScreenWriting::hideFullScreenInputWidgetView()
{
    // The shield goes and the relay flag clears even when no view exists, so a later release from
    // the hook is ignored.
    m_shield.hide();
    m_relaying = false;
    if (!m_fullScreenView)
        return;
    m_fullScreenView->hide();
}

QPointF FullScreenWriting::widgetTranslation(int index) const
{
    // Any other index reads as (0, 0).
    return index == 0 || index == 1 ? m_translations[index] : QPointF();
}

void FullScreenWriting::setWidgetTranslation(int index, const QPointF &point)
{
    if (index != 0 && index != 1)
        return;
    // Stored before any view is looked up, so a full-screen view made later still takes it from
    // m_translations.
    m_translations[index] = point;
    ScrivelView *view = nullptr;
    if (index == 1) {
        // Index 1 may create the full-screen view; index 0 moves the origin of the panel pad's own
        // view.
        view = ensureFullScreenInputWidget();
    } else if (auto *panel = m_app->mainFrame()) {
        if (auto *pad = qobject_cast<Writepad *>(panel->inputWidget()))
            view = pad->view();
    }
    if (view)
        view->setOrigin(point.x(), point.y());
}

void FullScreenWriting::mouseIsOnFloatingMenuEvent(const QPointF &point)
{
    if (!m_menuBar->isFloatingMenuShown() || !m_fullScreenView || !m_fullScreenView->isVisible())
        return;
    // The point is in scene coordinates: it is mapped into the view, then through the viewport to
    // the screen, where the menu's geometry lies.
    const QPoint global = m_fullScreenView->viewport()->mapToGlobal(
        m_fullScreenView->mapFromScene(point));
    if (m_menuBar->floatingMenu()->geometry().contains(global))
        m_menuBar->hideFullScreenFloatingMenu();
}

void FullScreenWriting::adjustMinGUIWidgetPosWhenCandidatesShown(const QRectF &rect)
{
    if (!m_app->isFullScreenState() || !m_menuBar->isFloatingMenuShown() || !m_fullScreenView)
        return;
    // The candidate list's scene rectangle becomes a screen rectangle through the view and its
    // viewport.
    const QRect view = m_fullScreenView->mapFromScene(rect).boundingRect();
    const QRect candidates(m_fullScreenView->viewport()->mapToGlobal(view.topLeft()),
                           view.size());
    FloatingMenu *menu = m_menuBar->floatingMenu();
    if (!candidates.intersects(menu->geometry()))
        return;
    // The menu keeps its x and is proposed 10 pixels below the list: a list ending at y 400 gives
    // 410, and the menu bar then adjusts that point against the list.
    const QPoint past(menu->x(), candidates.bottom() + 10);
    menu->move(m_menuBar->adjustGlobalFloatingMenuPosition(QRectF(candidates), past));
}
