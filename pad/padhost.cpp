/*
 * A default host points at file-level base objects: the desktop screen, no full-screen writing, no
 * ink collection and no events.
 */
#include "pad/padhost.h"

#include "pad/fullscreensurface.h"
#include "pad/inksetup.h"
#include "pad/padscreen.h"

namespace {

const PadScreen windowedScreen;
FullScreenSurface noFullScreen;
InkSetup noInk;

} // namespace

PadHost::PadHost() : screen(&windowedScreen), fullScreen(&noFullScreen), ink(&noInk) {}
