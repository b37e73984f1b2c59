#pragma once

class FullScreenSurface;
class InkSetup;
class PadEvents;
class PadScreen;

// What the program hands a writing pad, and the pad its scene, views and controller: where its
// ink is shown, full-screen writing, the pen's ink collectors and the window-state events. A
// default host stands for a pad outside the program: it never writes full-screen, collects no
// pen ink and hears no window states.
struct PadHost
{
    PadHost();

    // Never null.
    const PadScreen *screen;
    FullScreenSurface *fullScreen;
    InkSetup *ink;
    // Null without a program.
    PadEvents *events = nullptr;
};
