#include "platform/x11cursorglyph.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <optional>

namespace {

// The bits of a glyph drawn at the hot spot into a bitmap of the size, as the server draws the
// source and the mask of a glyph cursor.
QBitArray glyphBits(Display *display, XFontStruct *font, unsigned int glyph, const QSize &size,
                    const QPoint &hotSpot)
{
    const Window root = DefaultRootWindow(display);
    const Pixmap bitmap = XCreatePixmap(display, root, unsigned(size.width()),
                                        unsigned(size.height()), 1);
    GC gc = XCreateGC(display, bitmap, 0, nullptr);
    XSetForeground(display, gc, 0);
    XFillRectangle(display, bitmap, gc, 0, 0, unsigned(size.width()), unsigned(size.height()));
    XSetForeground(display, gc, 1);
    XSetFont(display, gc, font->fid);
    XChar2b character{static_cast<unsigned char>(glyph >> 8),
                      static_cast<unsigned char>(glyph & 0xFF)};
    XDrawString16(display, bitmap, gc, hotSpot.x(), hotSpot.y(), &character, 1);
    QBitArray bits;
    if (XImage *image = XGetImage(display, bitmap, 0, 0, unsigned(size.width()),
                                  unsigned(size.height()), 1, XYPixmap)) {
        bits.resize(size.width() * size.height());
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                bits.setBit(y * size.width() + x, XGetPixel(image, x, y) != 0);
        }
        XDestroyImage(image);
    }
    XFreeGC(display, gc);
    XFreePixmap(display, bitmap);
    return bits;
}

const XCharStruct *glyphMetrics(const XFontStruct *font, unsigned int glyph)
{
    if (glyph < font->min_char_or_byte2 || glyph > font->max_char_or_byte2)
        return nullptr;
    return font->per_char ? &font->per_char[glyph - font->min_char_or_byte2]
                          : &font->max_bounds;
}

} // namespace

X11CursorGlyph::X11CursorGlyph(_XDisplay *display, unsigned int shape)
{
    XFontStruct *font = XLoadQueryFont(display, "cursor");
    if (!font)
        return;
    const XCharStruct *mask = glyphMetrics(font, shape + 1);
    if (mask && glyphMetrics(font, shape)) {
        const QSize size(mask->rbearing - mask->lbearing, mask->ascent + mask->descent);
        const QPoint hotSpot(mask->lbearing > 0 ? 0 : -mask->lbearing, mask->ascent);
        m_source = glyphBits(display, font, shape, size, hotSpot);
        m_mask = glyphBits(display, font, shape + 1, size, hotSpot);
        if (!m_mask.isEmpty() && !m_source.isEmpty()) {
            m_size = size;
            m_hotSpot = hotSpot;
        }
    }
    XFreeFont(display, font);
}

bool X11CursorGlyph::matches(const QSize &size, const QPoint &hotSpot,
                             const unsigned long *pixels) const
{
    if (!isValid() || size != m_size || hotSpot != m_hotSpot)
        return false;
    std::optional<quint32> colours[2];
    for (int i = 0; i < m_mask.size(); ++i) {
        const quint32 pixel = quint32(pixels[i]);
        const bool shown = (pixel >> 24) != 0;
        if (shown != m_mask.testBit(i))
            return false;
        if (!shown)
            continue;
        std::optional<quint32> &colour = colours[m_source.testBit(i) ? 1 : 0];
        if (colour && *colour != pixel)
            return false;
        colour = pixel;
    }
    return true;
}
