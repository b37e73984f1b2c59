/*
 * instance() returns the installed object, or else a static default. The default's virtuals
 * describe a windowed program with no panel, full-screen view or pen ink.
 */
#include "pad/padservices.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// Not owned here. The installed object's destructor clears this pointer, so instance() does not
// hand out a destroyed object.
PadServices *installed = nullptr;
}

PadServices::PadServices(QObject *parent) : QObject(parent) {}

PadServices::~PadServices()
{
    if (installed == this)
        installed = nullptr;
}

PadServices *PadServices::instance()
{
    // Built on first use when nothing is installed, and it lives until the program exits.
    static PadServices fallback;
    return installed ? installed : &fallback;
}

void PadServices::setInstance(PadServices *services)
{
    installed = services;
}

bool PadServices::isFullScreenState() const
{
    return false;
}

void PadServices::setupInk(bool, QWidget *) {}

int PadServices::currentInputMode() const
{
    return 0;
}

int PadServices::currentKeypadWidth() const
{
    return 0;
}

QRect PadServices::fullScreenWidgetGeometry() const
{
    return QRect();
}

MiniKeyboard *PadServices::floatingKeypad() const
{
    return nullptr;
}

void PadServices::showForFullScreenWriting() {}

QLocale PadServices::currentWritingLocale() const
{
    return QLocale();
}

QRect PadServices::panelGeometry() const
{
    return QRect();
}

QRect PadServices::screenRect() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // primaryScreen() can be null when no screen exists; the answer is then a null rectangle.
    return screen ? screen->availableGeometry() : QRect();
}

void PadServices::mouseIsOnFloatingMenuEvent(const QPointF &) {}

void PadServices::setWidgetTranslation(int, const QPointF &) {}

void PadServices::setTranslation(const QRectF &) {}

void PadServices::setFullScreenMinGUIWidgetPos(const QRectF &) {}

void PadServices::adjustMinGUIWidgetPosWhenCandidatesShown(const QRectF &) {}
