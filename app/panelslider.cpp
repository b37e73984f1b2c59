/*
 * Puts a button in the panel's place when the panel slides to the screen edge. The button shows a
 * scaled picture of the panel cut to the panel's outline, takes the panel's geometry, then moves
 * in up to two legs, one horizontal and one vertical, each driven by its own timeline. The target
 * point and the state it leads to are kept between legs. When both coordinates reach the target,
 * one of three signals tells which state the slide reached. A single-shot basic timer delays a
 * full slide.
 */
#include "app/panelslider.h"

#include "app/appsettings.h"
#include "app/scrivelapp.h"
#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "windows/winutils.h"

#include <QBitmap>
#include <QLabel>
#include <QPainter>
#include <QTimerEvent>

PanelSlider::PanelSlider(ScrivelApp *app)
    : m_app(app)
{
    connect(&m_horizontalSlideLine, &QTimeLine::frameChanged, this, &PanelSlider::sliderHMove);
    connect(&m_horizontalSlideLine, &QTimeLine::finished, this, &PanelSlider::hSlideTLFinished);
    connect(&m_verticalSlideLine, &QTimeLine::frameChanged, this, &PanelSlider::sliderVMove);
    connect(&m_verticalSlideLine, &QTimeLine::finished, this, &PanelSlider::vSlideTLFinished);
}

PanelSlider::~PanelSlider()
{
    stopSliding();
    // The button is created without a parent, so it is deleted here; sliding stops first so that
    // no timeline moves it afterwards.
    delete m_sliderButton;
}

void PanelSlider::createSliderButton()
{
    // Made once; later calls keep the existing button and its connections.
    if (m_sliderButton)
        return;
    auto *slider = new SvgUIButton;
    m_sliderButton = slider;
    slider->setObjectName(QStringLiteral("sliderButton"));
    slider->resolveStateElement(QStringLiteral("skin"), QStringLiteral("pen_slider"), QString());
    slider->setScaleFactors(0.7f, 0.7f);
    setFloatingWindowFlags(slider, true);
    // A window manager keeps part of a managed window on the screen and would pull the slid
    // tab away from the edge; the tab places itself.
    slider->setWindowFlag(Qt::X11BypassWindowManagerHint);
    slider->setOverlay(0, 0, 0, 0, QColor(37, 37, 39, 255));
    // Found again by its object name in updateSliderPicture; it lets mouse events through to the
    // button.
    auto *picture = new QLabel(slider);
    picture->setObjectName(QStringLiteral("panelPicture"));
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (auto *panel = m_app->mainFrame())
        slider->setContextMenu(panel->menus()->contextMenu());
    connect(slider, &SvgUIButton::sigEnter, this, &PanelSlider::pointerEntered);
    connect(slider, &SvgUIButton::sigLeave, this, &PanelSlider::pointerLeft);
    connect(slider, &QAbstractButton::clicked, this, &PanelSlider::clicked);
}

void PanelSlider::updateSliderPicture()
{
    QWidget *panel = m_app->panelWindow();
    if (!m_sliderButton || !panel)
        return;
    auto *picture = m_sliderButton->findChild<QLabel *>(QStringLiteral("panelPicture"));
    picture->setGeometry(m_sliderButton->rect());
    // The panel's current look is grabbed and scaled to the button's size.
    picture->setPixmap(panel->grab().scaled(m_sliderButton->size()));
    // A panel without a mask counts as its whole rectangle.
    const QRegion outline = panel->mask().isEmpty() ? QRegion(panel->rect()) : panel->mask();
    QBitmap mask(m_sliderButton->size());
    // The bitmap starts all clear and only the pixels inside the outline are set, which gives the
    // button its shape.
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setClipRegion(outline);
    painter.fillRect(mask.rect(), Qt::color1);
    painter.end();
    m_sliderButton->updateFloatingMask(mask);
}

bool PanelSlider::slidesLeft() const
{
    // Every hiding mode except SlideRight slides to the left edge.
    return m_app->settings()->preferences().behaviour.hidingMode != BehaviourSettings::SlideRight;
}

int PanelSlider::slidX(bool fully) const
{
    const QRect desktop = desktopWorkArea();
    const int visible = fully ? 25 : 50;
    // The button keeps 25 pixels (full slide) or 50 (semi slide) on screen: a 200-pixel button on
    // a work area starting at x 0 gives -175 or -150; at a right edge of 1919 it gives 1894 or
    // 1869.
    return slidesLeft() ? desktop.left() - m_sliderButton->width() + visible
                        : desktop.right() - visible;
}

void PanelSlider::stopSliding()
{
    m_slideTimer.stop();
    m_horizontalSlideLine.stop();
    m_verticalSlideLine.stop();
}

void PanelSlider::startSlideLeg(QTimeLine *line, int from, int to)
{
    line->stop();
    line->setDuration(m_app->behaviourTimings().slideLeg);
    line->setFrameRange(from, to);
    line->setEasingCurve(QEasingCurve::InCurve);
    // Each leg starts from its first frame; InCurve makes it begin slowly and speed up.
    line->setUpdateInterval(10);
    line->setCurrentTime(0);
    line->start();
}

void PanelSlider::hideBehindSlider()
{
    // The button takes the panel window's exact geometry and picture, so swapping them shows no
    // jump; both the button and the panel window must exist.
    m_sliderButton->setGeometry(m_app->panelWindow()->geometry());
    updateSliderPicture();
    m_sliderButton->show();
    m_sliderButton->raise();
}

void PanelSlider::fullSliding()
{
    if (!m_sliderButton)
        return;
    stopSliding();
    m_slideTarget = QPoint(slidX(true), m_sliderButton->y());
    // In docking mode the button also moves down to the bottom of the work area; the vertical leg
    // follows the horizontal one.
    if (m_app->settings()->preferences().behaviour.dockingMode) {
        const QRect available = workArea();
        m_slideTarget.setY(available.bottom() - m_sliderButton->height());
    }
    m_slideTargetState = WindowState::ShownFullySlid;
    startSlideLeg(&m_horizontalSlideLine, m_sliderButton->x(), m_slideTarget.x());
    // Clears the pressed look that semiSlideFromFullSlide set.
    m_sliderButton->setDown(false);
}

void PanelSlider::fullySlide()
{
    if (!m_sliderButton)
        return;
    // The picture is refreshed only when the button already has a shape.
    if (!m_sliderButton->mask().isEmpty())
        updateSliderPicture();
    const QRect desktop = desktopWorkArea();
    // No animation: the button jumps straight to its fully slid x; a 200-pixel button at a left
    // edge of 0 goes to -174.
    const int x = slidesLeft() ? desktop.left() + 25 - (m_sliderButton->width() - 1)
                               : desktop.right() - 25;
    m_sliderButton->move(x, m_sliderButton->y());
    clearDisabledStyle(m_sliderButton);
}

void PanelSlider::semiSliding()
{
    if (!m_sliderButton)
        return;
    stopSliding();
    m_slideTarget = QPoint(slidX(false), m_sliderButton->y());
    m_slideTargetState = WindowState::ShownSemiSlid;
    startSlideLeg(&m_horizontalSlideLine, m_sliderButton->x(), m_slideTarget.x());
}

void PanelSlider::semiSlideFromFullSlide()
{
    // After the slideBack delay, timerEvent runs fullSliding; the button looks pressed until then.
    m_slideTimer.start(m_app->behaviourTimings().slideBack, this);
    if (m_sliderButton)
        m_sliderButton->setDown(true);
}

void PanelSlider::slideOut(QRect rect)
{
    // The rectangle is put at the button's height, with 25 pixels of it inside the desktop on the
    // slide edge.
    rect.moveTop(m_sliderButton->y());
    const QRect desktop = desktopWorkArea();
    if (slidesLeft())
        rect.moveRight(desktop.left() + 25);
    else
        rect.moveLeft(desktop.right() - 25);
    m_sliderButton->setGeometry(rect);
    // The target set by the last slide is the goal now, and reaching it emits animationFinished.
    m_slideTargetState = WindowState::ShownWindowed;
    // The horizontal leg runs first when the height already matches; otherwise the vertical one
    // does.
    if (m_sliderButton->y() == m_slideTarget.y())
        startSlideLeg(&m_horizontalSlideLine, m_sliderButton->x(), m_slideTarget.x());
    else
        startSlideLeg(&m_verticalSlideLine, m_sliderButton->y(), m_slideTarget.y());
    updateSliderPicture();
}

void PanelSlider::sliderHMove(int x)
{
    if (m_sliderButton)
        m_sliderButton->move(x, m_sliderButton->y());
}

void PanelSlider::sliderVMove(int y)
{
    if (m_sliderButton)
        m_sliderButton->move(m_sliderButton->x(), y);
}

void PanelSlider::hSlideTLFinished()
{
    finishSlideLeg(&m_horizontalSlideLine);
}

void PanelSlider::vSlideTLFinished()
{
    finishSlideLeg(&m_verticalSlideLine);
}

// A finished leg starts the other one while that coordinate is not at the target yet.
void PanelSlider::finishSlideLeg(QTimeLine *finished)
{
    if (!m_sliderButton)
        return;
    const bool horizontal = finished == &m_horizontalSlideLine;
    // The finished coordinate is set to the target exactly, whatever the last frame was.
    if (horizontal)
        sliderHMove(m_slideTarget.x());
    else
        sliderVMove(m_slideTarget.y());
    // E.g. a horizontal leg toward (-175, 900) from y 500 then starts a vertical leg from 500 to
    // 900; when that ends, x already matches and the signal goes out.
    if (horizontal && m_sliderButton->y() != m_slideTarget.y()) {
        startSlideLeg(&m_verticalSlideLine, m_sliderButton->y(), m_slideTarget.y());
        return;
    }
    if (!horizontal && m_sliderButton->x() != m_slideTarget.x()) {
        startSlideLeg(&m_horizontalSlideLine, m_sliderButton->x(), m_slideTarget.x());
        return;
    }
    if (m_slideTargetState == WindowState::ShownFullySlid)
        emit animationFinishedFullySlide();
    else if (m_slideTargetState == WindowState::ShownSemiSlid)
        emit animationFinishedSemiSlide();
    else
        emit animationFinished();
}

void PanelSlider::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_slideTimer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // Stopped before the full slide it triggers, so it fires only once.
    m_slideTimer.stop();
    fullSliding();
}
