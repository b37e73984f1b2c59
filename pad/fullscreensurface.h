#pragma once

class MiniKeyboard;
class QPointF;
class QRectF;

// Full-screen writing as the pads drive it: the view that shows a pad's scene over the
// desktop, the floating menu kept beside the ink, and the floating menu's keypad. This base
// stands for a program without full-screen writing: it does nothing.
class FullScreenSurface
{
public:
    virtual ~FullScreenSurface();

    // Shows (or keeps) the full-screen view when writing starts there.
    virtual void showForFullScreenWriting();
    // The scene origin of the panel pad's view (0) or of the full-screen view (1).
    virtual void setWidgetTranslation(int index, const QPointF &origin);
    // Where the cursive pad's ink lies on the screen (global) while full-screen writing goes
    // on: the floating menu stays beside the ink.
    virtual void setFullScreenMinGUIWidgetPos(const QRectF &ink);
    // A candidate list opened at `list` (scene rectangle of the full-screen view).
    virtual void adjustMinGUIWidgetPosWhenCandidatesShown(const QRectF &list);
    // A pen point (scene) of full-screen writing; the floating menu under it makes way.
    virtual void mouseIsOnFloatingMenuEvent(const QPointF &point);
    // The keypad of the floating menu; null without one.
    virtual MiniKeyboard *floatingKeypad() const;
};
