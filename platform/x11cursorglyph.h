#pragma once

#include <QBitArray>
#include <QPoint>
#include <QSize>

struct _XDisplay;

// A glyph of the core cursor font as the server makes a cursor of it. A client that asks for a
// font cursor (xterm for its I-beam) gives the cursor no name, so only its image tells it.
class X11CursorGlyph
{
public:
    // Draws the glyph and its mask, the glyph that follows it in the font; isValid() is false
    // when the display has no cursor font or the font no such glyph.
    X11CursorGlyph(_XDisplay *display, unsigned int shape);

    bool isValid() const { return !m_size.isEmpty(); }
    // Whether a cursor image (ARGB pixels, row by row) shows the glyph: the same size, hot spot
    // and shape, each of its two parts in one colour whatever the colours are.
    bool matches(const QSize &size, const QPoint &hotSpot, const unsigned long *pixels) const;

private:
    QSize m_size;
    QPoint m_hotSpot;
    QBitArray m_source;
    QBitArray m_mask;
};
