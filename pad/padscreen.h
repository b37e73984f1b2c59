#pragma once

#include <QRect>

// Where a writing pad's ink is shown: in the panel, or over the whole desktop while the program
// writes full-screen, and the rectangles the pad measures itself against. This base answers for
// a pad that never writes full-screen, outside a panel, on the desktop's first screen.
class PadScreen
{
public:
    virtual ~PadScreen();

    // Full-screen writing is on: the pen writes on the full-screen view of the pad's scene.
    virtual bool isFullScreen() const;
    // The panel window's geometry in global coordinates; null without a panel, when the pad
    // measures the top-level window of its view.
    virtual QRect panelGeometry() const;
    // The work area of the panel's screen.
    virtual QRect screenRect() const;
    // The global rectangle of the floating menu of full-screen writing while it shows; null
    // otherwise.
    virtual QRect floatingMenuGeometry() const;
};
