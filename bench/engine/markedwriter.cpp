/*
 * Turns words into pen strokes from a stroke font, adding strokes for diacritical marks, ligatures
 * and a hand-drawn letter. write splits a UTF-8 word into characters and asks letter for each
 * one's glyph and mark strokes in font units. It then shifts, scales and slants them into place
 * from left to right. markOf builds each mark's geometry from the base glyph's bounding box, using
 * the line, polyline and circle samplers.
 */
#include "markedwriter.h"

#include "engine/tools/markedletters.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// scale multiplies font units, and slant shifts each point right by a quarter of its scaled height
// above y = 10. gap is the space in font units between neighbouring letters' boxes.
const float scale = 3, slant = 0.25f, gap = 3; // as the recognition tests write words

// Samples evenly with both ends included, so points must be at least 2, since 1 divides by zero.
// With 6 points, t runs 0, 0.2, …, 1.
InkStroke line(InkPoint a, InkPoint b, int points = 6)
{
    InkStroke s;
    for (int k = 0; k < points; ++k) {
        const float t = float(k) / float(points - 1);
        s.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
    return s;
}

// corners must not be empty. Each side adds 4 samples minus its first, which repeats the previous
// corner, so 3 corners give 1 + 3 + 3 = 7 points.
InkStroke polyline(const std::vector<InkPoint> &corners)
{
    InkStroke s{corners.front()};
    for (size_t i = 1; i < corners.size(); ++i) {
        const InkStroke side = line(corners[i - 1], corners[i], 4);
        s.insert(s.end(), side.begin() + 1, side.end());
    }
    return s;
}

InkStroke circle(InkPoint centre, float r, int points)
{
    InkStroke s;
    for (int k = 0; k < points; ++k) {
        // The sweep starts at −π/2, which with y down is the circle's top, and covers a full turn,
        // so the last point repeats the first and closes the loop.
        const float t = -1.5708f + 6.2832f * float(k) / float(points - 1);
        s.push_back({centre.x + r * std::cos(t), centre.y + r * std::sin(t)});
    }
    return s;
}

// The mark's strokes about the base glyph's box b (font units, y down).
InkStrokes markOf(MarkedLetters::Mark mark, const InkBox &b, float dots)
{
    // s is at least 0.6 of the height, so narrow letters still get a visible mark. Marks above sit
    // in a band 0.3 s tall that begins 0.2 s above the top. For example, a box 10 wide and 20 tall
    // with top 0 gives s = 12, w = 4.2, y1 = −2.4, y0 = −6 and ym = −4.2.
    const float s = std::max(b.width(), 0.6f * b.height()), cx = (b.left + b.right) / 2;
    const float w = 0.35f * s, y1 = b.top - 0.2f * s, y0 = y1 - 0.3f * s, ym = (y0 + y1) / 2;
    // Half the spacing between diaeresis dots: dots/2 when given, otherwise w/2.5. With w = 4.2
    // the dots stand 3.36 apart.
    const float half = dots > 0 ? dots / 2 : w / 2.5f;
    auto dot = [&](float x) { return circle({x, ym}, 0.5f, 8); };
    switch (mark) {
    case MarkedLetters::Acute: return {line({cx + w / 2, y0}, {cx - w / 2, y1})};
    case MarkedLetters::Grave: return {line({cx - w / 2, y0}, {cx + w / 2, y1})};
    case MarkedLetters::Circumflex: return {polyline({{cx - w / 2, y1}, {cx, y0}, {cx + w / 2, y1}})};
    case MarkedLetters::Caron: return {polyline({{cx - w / 2, y0}, {cx, y1}, {cx + w / 2, y0}})};
    case MarkedLetters::Breve:
        return {polyline({{cx - w / 2, y0}, {cx - w / 4, y1}, {cx + w / 4, y1}, {cx + w / 2, y0}})};
    case MarkedLetters::Diaeresis: return {dot(cx - half), dot(cx + half)};
    case MarkedLetters::DotAbove: return {dot(cx)};
    case MarkedLetters::Ring: return {circle({cx, ym}, 0.15f * s, 10)};
    case MarkedLetters::DoubleAcute:
        return {line({cx - w / 8, y0}, {cx - w / 2, y1}), line({cx + w / 2, y0}, {cx + w / 8, y1})};
    case MarkedLetters::Tilde: {
        InkStroke t;
        for (int i = 0; i <= 12; ++i)
            t.push_back({cx - w / 2 + w * float(i) / 12, ym - 0.15f * s * std::sin(6.2832f * float(i) / 12)});
        return {t};
    }
    case MarkedLetters::Cedilla:
        return {polyline({{cx, b.bottom}, {cx + 0.12f * s, b.bottom + 0.15f * s},
                          {cx, b.bottom + 0.3f * s}, {cx - 0.12f * s, b.bottom + 0.27f * s}})};
    case MarkedLetters::Ogonek: {
        const float x = b.right - 0.15f * b.width();
        return {polyline({{x, b.bottom}, {x - 0.12f * s, b.bottom + 0.2f * s},
                          {x, b.bottom + 0.35f * s}, {x + 0.1f * s, b.bottom + 0.3f * s}})};
    }
    case MarkedLetters::Slash:
        // A wide base, more than 0.4 of its height across, gets a 10-point diagonal running from
        // just past its bottom-left to just past its top-right. A narrow base gets a short stroke
        // across its middle that rises to the right.
        if (b.width() > 0.4f * b.height())
            return {line({b.left - 1, b.bottom + 1}, {b.right + 1, b.top - 1}, 10)};
        return {line({cx - 0.15f * b.height(), b.top + 0.62f * b.height()},
                     {cx + 0.15f * b.height(), b.top + 0.48f * b.height()})};
    // Marks with no geometry here yield no strokes; letter treats that as failure for every mark
    // except NoDot.
    default: return {};
    }
}

} // namespace

MarkedWriter::MarkedWriter(const HersheyFont &font)
    : m_font(font)
{
}

bool MarkedWriter::letter(const std::string &label, InkStrokes &glyph, InkStrokes &marks,
                          float dots) const
{
    // The font's glyph of an ASCII letter (none for others).
    auto fontGlyph = [&](const std::string &l) {
        if (l.size() != 1)
            return InkStrokes();
        auto it = m_font.glyphs().find(l[0]);
        return it == m_font.glyphs().end() ? InkStrokes() : it->second;
    };
    marks.clear();
    // Single-byte labels come straight from the font. Others must appear in MarkedLetters,
    // otherwise false.
    if (label.size() == 1) {
        glyph = fontGlyph(label);
        return !glyph.empty();
    }
    const auto &all = MarkedLetters::letters();
    auto it = std::find_if(all.begin(), all.end(),
                           [&](const MarkedLetters::Letter &l) { return label == l.label; });
    if (it == all.end())
        return false;
    if (it->mark == MarkedLetters::Drawn) {
        glyph = MarkedLetters::drawn(*it).front();
        for (InkPoint &p : glyph.front())
            p = {0.8f * p.x, 0.8f * p.y - 4.8f}; // the font's size: from its ascender to its baseline
        return true;
    }
    if (!it->base)
        return false;
    glyph = fontGlyph(it->base);
    if (glyph.empty())
        return false;
    // The second letter is shifted so that its left edge sits one unit left of the first letter's
    // right edge, making the strokes overlap. For example, a.right = 8 and b.left = 2 give a shift
    // of 5, so the second letter starts at 7.
    if (it->mark == MarkedLetters::Ligature) {
        const InkStrokes second = fontGlyph(it->second);
        const InkBox a = boundingBox(glyph), b = boundingBox(second);
        for (InkStroke s : second) {
            for (InkPoint &p : s)
                p.x += a.right - b.left - 1;
            glyph.push_back(std::move(s));
        }
        return true;
    }
    // i and j lose their dot before the box is measured, so the mark is placed from the dotless
    // stem.
    if (std::string(it->base) == "i" || std::string(it->base) == "j")
        glyph = MarkedLetters::withoutDot(glyph);
    marks = markOf(it->mark, boundingBox(glyph), dots);
    return it->mark == MarkedLetters::NoDot || !marks.empty();
}

// Any character that can't be written empties the whole word. Each glyph's box is moved so that
// its left edge sits at x, and x then advances by the box width plus gap.
InkStrokes MarkedWriter::write(const std::string &word, bool marksLast, float dots) const
{
    InkStrokes ink, late;
    float x = 0;
    for (const std::string &label : Utf8::characters(word)) {
        InkStrokes glyph, marks;
        if (!letter(label, glyph, marks, dots))
            return {};
        const InkBox box = boundingBox(glyph);
        auto placed = [&](InkStrokes strokes, InkStrokes &into) {
            for (InkStroke &s : strokes) {
                for (InkPoint &p : s)
                    p = {scale * (p.x - box.left + x) + slant * scale * (10 - p.y), scale * p.y};
                into.push_back(std::move(s));
            }
        };
        placed(glyph, ink);
        // With marksLast, the marks wait in late and are appended after every glyph.
        placed(marks, marksLast ? late : ink);
        x += box.width() + gap;
    }
    ink.insert(ink.end(), late.begin(), late.end());
    return ink;
}

} // namespace zk
