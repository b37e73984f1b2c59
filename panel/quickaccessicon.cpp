/*
 * Shows a floating pen beside the pointer in one of two forms picked at construction. In
 * full-screen mode a QuickAccessMachine child drives it: the integrator's hook signals reach the
 * global mouse slots, which record points in m_points and turn them into condition signals (near
 * or not, I-beam or not, inside a menu or not) for the machine's transitions, and the machine
 * calls the enter slots on each state entry. Recorded points are later replayed as full-screen
 * press, move and release signals. In windowed mode a hook mouse-down places the button beside the
 * click, a QTimeLine fades it, and a click on it emits showingFromQAI.
 */
#include "panel/quickaccessicon.h"

#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "panel/panelservices.h"
#include "panel/quickaccessmachine.h"
#include "platform/desktop.h"
#include "platform/winapi.h"
#include "windows/imfintegrator.h"
#include "windows/winutils.h"

#include <QMenu>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace {

// Radius in pixels around the gesture's first point within which the pointer counts as not moved;
// from (100,100), a point at (106,108) is exactly 10 away and still near.
constexpr int nearDistance = 10;

// Screen position of the system cursor, or a null QPoint when GetCursorInfo fails.
QPoint systemCursorPos()
{
    CURSORINFO info{};
    info.cbSize = sizeof(CURSORINFO);
    if (!GetCursorInfo(&info))
        return QPoint();
    return QPoint(info.ptScreenPos.x, info.ptScreenPos.y);
}

} // namespace

QuickAccessIcon::QuickAccessIcon(bool fullScreenAppMode, int appState, MainFrame *panel)
    : m_services(panel->services())
    , m_integrator(qobject_cast<IMFIntegrator *>(m_services->integrator()))
    , m_panel(panel)
    , m_fullScreenAppMode(fullScreenAppMode)
    , m_appState(appState)
{
    setObjectName(QStringLiteral("quickAccessIcon"));
    setFloatingWindowFlags(this, true);
    if (fullScreenAppMode)
        setUpPenCursor(panel);
    else
        setUpButton(appState);
    resize(sizeHint());
}

// The machine starts in Writing when the application state is FullScreenHidden, otherwise in
// ShownWaitDown; without a panel it gets no pad events and no menus are watched.
void QuickAccessIcon::setUpPenCursor(MainFrame *panel)
{
    resolveStateElement(QStringLiteral("skin"), QStringLiteral("pen_cursor"), QString());
    PadEvents *events = panel ? panel->padHost().events : nullptr;
    const bool writing = m_appState == int(WindowState::FullScreenHidden);
    m_machine = new QuickAccessMachine(this, m_integrator, events, m_services, writing);
    // Slots run in connection order, so on each mouseMove globalMouseMove records the point before
    // checkCursorPosition looks at the menus.
    if (m_integrator) {
        connect(m_integrator, &IMFIntegratorBase::mouseMove, this,
                &QuickAccessIcon::globalMouseMove);
        connect(m_integrator, &IMFIntegratorBase::mouseDown, this,
                &QuickAccessIcon::globalMouseDown);
        connect(m_integrator, &IMFIntegratorBase::mouseUp, this, &QuickAccessIcon::globalMouseUp);
        connect(m_integrator, &IMFIntegratorBase::mouseMove, this,
                &QuickAccessIcon::checkCursorPosition);
    }
    if (panel) {
        registerMenu(panel->menus()->contextMenu());
        registerMenu(panel->menus()->languageMenu());
    }
    // Until the machine has entered its first state, quickAccessState() reads -1.
    m_machine->start();
}

// The button form has no machine: each hook mouse-down goes to globalMouseClick, and the fade
// lowers opacity frame by frame and hides the button when it ends.
void QuickAccessIcon::setUpButton(int appState)
{
    resolveStateElement(QStringLiteral("skin"),
                        appState == -1 ? QStringLiteral("full_pen_icon")
                                       : QStringLiteral("pen_icon"),
                        QString());
    if (m_integrator)
        connect(m_integrator, &IMFIntegratorBase::mouseDown, this,
                &QuickAccessIcon::globalMouseClick);
    connect(this, &QAbstractButton::clicked, this, &QuickAccessIcon::quickBtClick);
    connect(&m_fade, &QTimeLine::finished, this, &QWidget::hide);
    connect(&m_fade, &QTimeLine::frameChanged, this, &QuickAccessIcon::quickBtFade);
}

QuickAccessIcon::~QuickAccessIcon()
{
    if (!m_retired && m_integrator)
        m_integrator->writeHookMode(true);
}

// Later calls return at once. The integrator is disconnected first, so no hook event reaches the
// icon or the machine while it retires.
void QuickAccessIcon::retire()
{
    if (m_retired)
        return;
    m_retired = true;
    m_hideTimer.stop();
    m_fade.stop();
    if (m_integrator) {
        disconnect(m_integrator, nullptr, this, nullptr);
        if (m_machine)
            disconnect(m_integrator, nullptr, m_machine, nullptr);
        m_integrator->writeHookMode(true);
    }
    if (m_machine)
        m_machine->stop();
    hide();
}

int QuickAccessIcon::quickAccessState() const
{
    return m_machine ? m_machine->currentState() : -1;
}

int QuickAccessIcon::getPreviousQuickAccessState() const
{
    return m_machine ? m_machine->previousState() : 0;
}

// Widgets that are not a QMenu are ignored. A menu is listed while shown; the connections use this
// as context, so they end with the icon.
void QuickAccessIcon::registerMenu(QWidget *menu)
{
    auto *popup = qobject_cast<QMenu *>(menu);
    if (!popup)
        return;
    connect(popup, &QMenu::aboutToShow, this, [this, popup] { addMenuListItem(popup); });
    connect(popup, &QMenu::aboutToHide, this, [this, popup] { removeMenuListItem(popup); });
}

void QuickAccessIcon::restartStateMachine()
{
    if (m_machine)
        m_machine->restart();
}

// With no recorded point everything counts as near. Distance is measured from the first point, the
// mouse-down, not the last, so drift adds up: ten moves of 2 pixels rightwards end 20 away and no
// longer near.
bool QuickAccessIcon::isNear(const QPoint &point) const
{
    if (m_points.isEmpty())
        return true;
    const QPoint delta = point - m_points.constFirst();
    return std::hypot(delta.x(), delta.y()) <= nearDistance;
}

bool QuickAccessIcon::follows(WindowState state) const
{
    const WindowState app = m_services->applicationState();
    return m_services->isPanelHiddenState() || app == state || app == WindowState::FullScreenHidden;
}

// Each mouse-down starts a new gesture by dropping older points, even when the icon does not
// follow the application state.
void QuickAccessIcon::globalMouseDown(const QPoint &point)
{
    m_points = {point};
    if (!follows(WindowState::FullScreenHidden))
        return;
    if (isTextCursorShown())
        emit isDownIBeam();
    else
        emit isNotDownIBeam();
}

// Near moves feed ShownMouseDown's self-transition; a move out of range while the mouse is down on
// the pen in FullScreenHidden also emits isNotVsdMoveBeforeWriting.
void QuickAccessIcon::globalMouseMove(const QPoint &point)
{
    const bool near = isNear(point);
    m_points << point;
    if (!follows(WindowState::ShownTransparent))
        return;
    if (near) {
        emit isVsdMove();
        return;
    }
    emit isNotVsdMove();
    if (quickAccessState() == ShownMouseDown
        && m_services->applicationState() == WindowState::FullScreenHidden)
        emit isNotVsdMoveBeforeWriting();
}

// The cursor position is stored before the follows check, so it is kept even when no signal is
// sent. NotShownMouseDown listens to the Vsd pair, ShownMouseDown to the I-beam pair.
void QuickAccessIcon::globalMouseUp(const QPoint &point)
{
    const bool near = isNear(point);
    m_points << point;
    m_services->storeCursorPos(point);
    if (!follows(WindowState::ShownTransparent))
        return;
    if (near)
        emit isVsdUp();
    else
        emit isNotVsdUp();
    if (isTextCursorShown())
        emit isUpIBeam();
    else
        emit isNotUpIBeam();
}

void QuickAccessIcon::hideQAI()
{
    hide();
}

// Uses the newest recorded point, or the system cursor when none is recorded. For an I-beam at
// (200,300) left to right the pen lands at (210,285), without one at (215,295); right to left it
// sits left of the point by its width plus the gap.
void QuickAccessIcon::updateQaiPos()
{
    const QPoint point = m_points.isEmpty() ? systemCursorPos() : m_points.constLast();
    const bool ibeam = isTextCursorShown();
    const int gap = ibeam ? 10 : 15;
    const int x = layoutDirection() == Qt::RightToLeft ? point.x() - gap - sizeHint().width()
                                                       : point.x() + gap;
    setWindowOpacity(0.99);
    move(x, point.y() - (ibeam ? 15 : 5));
    show();
}

// Only ShownWaitDown and ShownInsideMenus react to the pointer being over a menu.
void QuickAccessIcon::checkCursorPosition(const QPoint &point)
{
    const int state = quickAccessState();
    if (state == ShownWaitDown && isInsideMenus(point))
        emit isInsideEvent();
    else if (state == ShownInsideMenus && !isInsideMenus(point))
        emit isNotInsideEvent();
}

void QuickAccessIcon::addMenuListItem(QWidget *menu)
{
    if (menu && !m_menus.contains(menu))
        m_menus << menu;
}

void QuickAccessIcon::removeMenuListItem(QWidget *menu)
{
    m_menus.removeAll(menu);
}

// Deleted menus read null through QPointer and count as outside.
bool QuickAccessIcon::isInsideMenus(const QPoint &point) const
{
    return std::any_of(m_menus.cbegin(), m_menus.cend(), [point](const QPointer<QWidget> &menu) {
        return menu && menu->geometry().contains(point);
    });
}

void QuickAccessIcon::quickBtClick()
{
    emit showingFromQAI();
}

// Frames run from 500 down to 0, so the ratio runs 5.0 to 0; since opacity only drops here, the
// fade shows once a frame falls under the 0.99 set on show, about frame 99.
void QuickAccessIcon::quickBtFade(int frame)
{
    const qreal opacity = frame / 100.0;
    if (opacity < windowOpacity())
        setWindowOpacity(opacity);
}

// Acts only while the panel is hidden, at login or in FullScreenHidden. A click on the visible
// button itself is left alone so its own clicked signal can show the panel. Without a text cursor
// the button hides; otherwise it is moved beside the click with its fade restarted, shown only
// when the behaviour enables it or at login, and semiSlidFromQAI is emitted either way.
void QuickAccessIcon::globalMouseClick(const QPoint &point)
{
    const WindowState app = m_services->applicationState();
    if (!m_services->isPanelHiddenState() && app != WindowState::ShownLogin
        && app != WindowState::FullScreenHidden)
        return;
    if (isVisible() && geometry().contains(point))
        return;
    if (app == WindowState::FullScreenHidden)
        m_services->storeCursorPos(point);
    m_clickPoint = point;
    m_fade.stop();
    if (!isTextCursorShown()) {
        hide();
        return;
    }
    move(computeQuickAccessIconPos(point));
    setWindowOpacity(0.99);
    if (m_services->behaviour().quickAccessButton
        || app == WindowState::ShownLogin)
        show();
    emit semiSlidFromQAI();
}

// Restarts the fade as a side effect: 2300 ms from frame 500 to 0, easing in. The area is the
// available geometry of the last screen whose full geometry holds the point, else the services'
// area. The button goes 20 pixels past the point on the reading side and below, flipping when it
// would leave the area: width 40, area right 1919 and x 1880 give 1900, whose right edge 1939
// overflows, so x becomes 1820.
QPoint QuickAccessIcon::computeQuickAccessIconPos(const QPoint &point)
{
    m_fade.stop();
    m_fade.setDuration(2300);
    m_fade.setFrameRange(500, 0);
    m_fade.setEasingCurve(QEasingCurve::InCurve);
    m_fade.setUpdateInterval(10);
    m_fade.setCurrentTime(0);
    m_fade.start();
    QRect area = m_services->availableGeometry();
    for (int screen = 0; screen < Desktop::instance()->screenCount(); ++screen) {
        if (Desktop::instance()->screenGeometry(screen).contains(point))
            area = Desktop::instance()->availableGeometry(screen);
    }
    const QSize size = sizeHint();
    const int gap = 20;
    int x;
    if (layoutDirection() == Qt::RightToLeft) {
        x = point.x() - size.width() - gap;
        if (x < area.left())
            x = point.x() + gap;
    } else {
        x = point.x() + gap;
        if (x + size.width() - 1 > area.right())
            x = point.x() - size.width() - gap;
    }
    int y = point.y() + gap;
    if (y + size.height() - 1 > area.bottom())
        y = point.y() - size.height() - gap;
    return QPoint(x, y);
}

void QuickAccessIcon::startTimer()
{
    m_hideTimer.start(m_hideDelay, this);
}

void QuickAccessIcon::killTimer()
{
    m_hideTimer.stop();
}

// Other timers go to the base class. The hide timer fires once: it is stopped, the icon hides, and
// timerElapsed takes ShownWaitDown or ShownInsideMenus to NotShownWaitDown.
void QuickAccessIcon::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_hideTimer.timerId()) {
        SvgUIButton::timerEvent(event);
        return;
    }
    m_hideTimer.stop();
    hide();
    emit timerElapsed();
}

// Replays the whole gesture: the first point as a press, each later point as a move, leaving the
// list empty.
void QuickAccessIcon::launchMousePressEventAndMore()
{
    if (m_points.isEmpty())
        return;
    emit fullScreenMousePressEvent(m_points.takeFirst());
    while (!m_points.isEmpty())
        emit fullScreenMouseMoveEvent(m_points.takeFirst());
}

void QuickAccessIcon::launchMouseMoveEvent()
{
    if (!m_points.isEmpty())
        emit fullScreenMouseMoveEvent(m_points.takeFirst());
}

void QuickAccessIcon::launchMouseReleaseEvent()
{
    if (!m_points.isEmpty())
        emit fullScreenMouseReleaseEvent(m_points.constLast());
}

void QuickAccessIcon::notifyStartWriting()
{
    emit writingStateEntered();
}

void QuickAccessIcon::enterNotShownWaitDown()
{
    killTimer();
    hide();
}

// Repaints at once so the pen shows at its new place before the hide countdown starts.
void QuickAccessIcon::enterShownWaitDown()
{
    updateQaiPos();
    repaint();
    startTimer();
}

// Coming from ShownMouseDown (the pad started showing), the pen hides and the recorded gesture is
// replayed before the hook gets its default mode back. Coming from NoMouseMonitoring, a
// self-transition on a hook move, one more recorded point is forwarded, oldest first.
void QuickAccessIcon::enterNoMouseMonitoring()
{
    const int previous = getPreviousQuickAccessState();
    if (previous == ShownMouseDown) {
        killTimer();
        hide();
        launchMousePressEventAndMore();
        if (m_integrator)
            m_integrator->writeHookMode(true);
    } else if (previous == NoMouseMonitoring) {
        launchMouseMoveEvent();
    }
}

// Only a mouse-up after NoMouseMonitoring releases at the newest point and turns on full-screen
// ink; a machine that starts in Writing has previous state 0 and does nothing here.
void QuickAccessIcon::enterWriting()
{
    if (getPreviousQuickAccessState() != NoMouseMonitoring)
        return;
    launchMouseReleaseEvent();
    if (m_integrator)
        m_integrator->enableInk(IMFIntegrator::FullScreenInk, true);
}
