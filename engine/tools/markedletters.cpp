/*
 * Builds letters beyond a script's plain ones as ink strokes, starting from the ink of their base
 * letters. letters() holds a static table that gives each letter its base, its mark and, for a
 * ligature, its second letter. addFontMarks stores mark shapes taken from a stroke font in
 * m_fontShapes, scaled to a unit box. write() starts from a base glyph and drops an i's dot where
 * the mark replaces it. It then appends mark strokes that shape() picks, markStrokes and
 * placedOver size and place, and placed() fits into their box. All randomness comes from the one
 * m_random engine, so a given seed and call order always produce the same ink.
 */
#include "engine/tools/markedletters.h"

#include "engine/tools/hersheyfont.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zk {

namespace {

const float pi = 3.14159265f;
// Every line and curve has markPoints + 1 points (13 here), because the loops run k from 0 up to
// and including markPoints.
const int markPoints = 12; // points of a drawn mark's stroke

// Samples an elliptic arc centred at (cx, cy) with radii rx and ry, in markPoints equal angle
// steps from from to to. With y downwards, a start of -pi/2 puts the first point at the top, (cx,
// cy - ry). A negative rx mirrors the arc left to right.
InkStroke curve(float from, float to, float cx, float cy, float rx, float ry)
{
    InkStroke s;
    for (int k = 0; k <= markPoints; ++k) {
        const float t = from + (to - from) * float(k) / markPoints;
        s.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return s;
}

// A mark's first stroke in a unit box (y downwards), or none.
InkStroke unitStroke(InkStroke s)
{
    // Both axes are divided by the larger side, so the aspect ratio is kept: a box 4 wide and 2
    // high maps to x in [0, 1] and y in [0, 0.5]. The 1e-3 floor keeps a one-point stroke from
    // dividing by zero.
    const InkBox b = boundingBox(s);
    const float side = std::max({b.width(), b.height(), 1e-3f});
    for (InkPoint &p : s)
        p = {(p.x - b.left) / side, (p.y - b.top) / side};
    return s;
}

// Two endpoints count as one point when they are within 1.5 font units on both axes.
bool near(const InkPoint &a, const InkPoint &b)
{
    return std::fabs(a.x - b.x) < 1.5f && std::fabs(a.y - b.y) < 1.5f;
}

// A font's circumflex as one stroke: fonts draw it as two lines from its peak, or as one.
InkStroke chevron(const InkStrokes &glyph)
{
    if (glyph.empty())
        return {};
    InkStroke s = glyph[0];
    // When both strokes start at the peak, the first is reversed so that it ends there. The second
    // is then appended without its first point, which would repeat the peak, giving one
    // up-and-down stroke.
    if (glyph.size() > 1 && near(glyph[0].front(), glyph[1].front())) {
        std::reverse(s.begin(), s.end());
        s.insert(s.end(), glyph[1].begin() + 1, glyph[1].end());
    }
    // A chevron rises to its middle: fonts with an arrow or a stem there draw no circumflex.
    const InkBox b = boundingBox(s);
    // Both ends must lie in the lower half of the box, and the shape must be wider than tall.
    // Otherwise the result is empty and the font adds no circumflex. Fewer than three points
    // cannot rise to a middle.
    const bool peaked = s.size() >= 3 && s.front().y > b.top + 0.5f * b.height()
                        && s.back().y > b.top + 0.5f * b.height() && b.width() > b.height();
    return peaked ? s : InkStroke();
}

} // namespace

// Only seeds the engine. m_fontShapes starts empty, so shape() draws every mark itself until
// addFontMarks is called.
MarkedLetters::MarkedLetters(unsigned seed)
    : m_random(seed)
{
}

const std::vector<MarkedLetters::Letter> &MarkedLetters::letters(Alphabet alphabet)
{
    // Function-local statics are built once, on the first call, and returned by reference, so a
    // caller may keep the reference. Drawn entries have a null base.
    static const std::vector<Letter> greek{
        {"ά", "α", Acute},     {"έ", "ε", Acute},     {"ή", "η", Acute},     {"ί", "ι", Acute},
        {"ό", "ο", Acute},     {"ύ", "υ", Acute},     {"ώ", "ω", Acute},     {"Ά", "Α", Acute},
        {"Έ", "Ε", Acute},     {"Ή", "Η", Acute},     {"Ί", "Ι", Acute},     {"Ό", "Ο", Acute},
        {"Ύ", "Υ", Acute},     {"Ώ", "Ω", Acute},     {"ϊ", "ι", Diaeresis}, {"ϋ", "υ", Diaeresis},
        {"Ϊ", "Ι", Diaeresis}, {"Ϋ", "Υ", Diaeresis}, {"ς", nullptr, Drawn}, {"θ", nullptr, Drawn},
    };
    static const std::vector<Letter> cyrillic{
        {"й", "и", Breve}, {"Й", "И", Breve}, {"ё", "е", Diaeresis}, {"Ё", "Е", Diaeresis},
    };
    // Any alphabet other than Greek and Cyrillic, Latin included, gets the all table.
    if (alphabet == Greek)
        return greek;
    if (alphabet == Cyrillic)
        return cyrillic;
    // Ligature entries fill the fourth field with the second letter, which write() joins after the
    // base.
    static const std::vector<Letter> all{
        {"á", "a", Acute},       {"é", "e", Acute},       {"í", "i", Acute},
        {"ó", "o", Acute},       {"ú", "u", Acute},       {"ý", "y", Acute},
        {"ć", "c", Acute},       {"ń", "n", Acute},       {"ś", "s", Acute},
        {"ź", "z", Acute},       {"Á", "A", Acute},       {"É", "E", Acute},
        {"Í", "I", Acute},       {"Ó", "O", Acute},       {"Ú", "U", Acute},
        {"Ý", "Y", Acute},       {"Ć", "C", Acute},       {"Ń", "N", Acute},
        {"Ś", "S", Acute},       {"Ź", "Z", Acute},       {"à", "a", Grave},
        {"è", "e", Grave},       {"ì", "i", Grave},       {"ò", "o", Grave},
        {"ù", "u", Grave},       {"À", "A", Grave},       {"È", "E", Grave},
        {"Ì", "I", Grave},       {"Ò", "O", Grave},       {"Ù", "U", Grave},
        {"â", "a", Circumflex},  {"ê", "e", Circumflex},  {"î", "i", Circumflex},
        {"ô", "o", Circumflex},  {"û", "u", Circumflex},  {"Â", "A", Circumflex},
        {"Ê", "E", Circumflex},  {"Î", "I", Circumflex},  {"Ô", "O", Circumflex},
        {"Û", "U", Circumflex},  {"ä", "a", Diaeresis},   {"ë", "e", Diaeresis},
        {"ï", "i", Diaeresis},   {"ö", "o", Diaeresis},   {"ü", "u", Diaeresis},
        {"ÿ", "y", Diaeresis},   {"Ä", "A", Diaeresis},   {"Ë", "E", Diaeresis},
        {"Ï", "I", Diaeresis},   {"Ö", "O", Diaeresis},   {"Ü", "U", Diaeresis},
        {"Ÿ", "Y", Diaeresis},   {"ã", "a", Tilde},       {"ñ", "n", Tilde},
        {"õ", "o", Tilde},       {"Ã", "A", Tilde},       {"Ñ", "N", Tilde},
        {"Õ", "O", Tilde},       {"å", "a", Ring},        {"Å", "A", Ring},
        {"ç", "c", Cedilla},     {"ş", "s", Cedilla},     {"Ç", "C", Cedilla},
        {"Ş", "S", Cedilla},     {"ą", "a", Ogonek},      {"ę", "e", Ogonek},
        {"Ą", "A", Ogonek},      {"Ę", "E", Ogonek},      {"š", "s", Caron},
        {"ž", "z", Caron},       {"Š", "S", Caron},       {"Ž", "Z", Caron},
        {"ő", "o", DoubleAcute}, {"ű", "u", DoubleAcute}, {"Ő", "O", DoubleAcute},
        {"Ű", "U", DoubleAcute}, {"ø", "o", Slash},       {"ł", "l", Slash},
        {"Ø", "O", Slash},       {"Ł", "L", Slash},       {"ż", "z", DotAbove},
        {"Ż", "Z", DotAbove},    {"İ", "I", DotAbove},    {"ğ", "g", Breve},
        {"Ğ", "G", Breve},       {"ı", "i", NoDot},       {"æ", "a", Ligature, "e"},
        {"Æ", "A", Ligature, "E"}, {"œ", "o", Ligature, "e"}, {"Œ", "O", Ligature, "E"},
        {"ß", nullptr, Drawn},
    };
    return all;
}

void MarkedLetters::addFontMarks(const HersheyFont &font)
{
    // A glyph the font lacks gives an empty list. Each mark below is therefore taken only when the
    // font has the glyph, drawn in the stroke count the test expects.
    auto glyph = [&](char c) {
        auto it = font.glyphs().find(c);
        return it == font.glyphs().end() ? InkStrokes() : it->second;
    };
    const InkStrokes tilde = glyph('~'), circumflex = glyph('^'), grave = glyph('`');
    const InkStrokes comma = glyph(','), dot = glyph('.');
    if (!tilde.empty())
        m_fontShapes[Tilde].push_back(unitStroke(tilde[0]));
    if (const InkStroke c = chevron(circumflex); !c.empty())
        m_fontShapes[Circumflex].push_back(unitStroke(c));
    // A grave drawn as a falling line (not a turned comma): the acute is its mirror image.
    if (grave.size() == 2 && grave[0].size() == 2) {
        // g and a share the unit box, so x becoming 1 - x mirrors the line inside it: a point at x
        // 0.2 moves to x 0.8.
        InkStroke g = unitStroke(grave[0]), a = g;
        for (InkPoint &p : a)
            p.x = 1 - p.x;
        m_fontShapes[Grave].push_back(g);
        m_fontShapes[Acute].push_back(a);
    }
    // Only a comma or dot drawn as a single stroke is kept, as the cedilla's or the dot above's
    // shape.
    if (comma.size() == 1)
        m_fontShapes[Cedilla].push_back(unitStroke(comma[0]));
    if (dot.size() == 1)
        m_fontShapes[DotAbove].push_back(unitStroke(dot[0]));
}

float MarkedLetters::uniform(float low, float high)
{
    // Picks one of 100000 evenly spaced steps from low upward; high itself is never returned. For
    // example, uniform(0, 1) < 0.4f holds for 40000 of those steps.
    return low + (high - low) * float(m_random() % 100000) / 100000.0f;
}

// Returns evenly spaced points from a to b, with both ends included.
InkStroke MarkedLetters::line(InkPoint a, InkPoint b)
{
    InkStroke s;
    for (int k = 0; k <= markPoints; ++k) {
        const float t = float(k) / markPoints;
        s.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
    return s;
}

// A mark's stroke in a unit box: a font's shape now and then, else a drawn one.
InkStroke MarkedLetters::shape(Mark mark)
{
    // The uniform draw happens only when this mark has font shapes, so a mark without them uses
    // one fewer random number. When it does have them, about 40% of calls return one of those
    // shapes, picked at random.
    const auto fonts = m_fontShapes.find(mark);
    if (fonts != m_fontShapes.end() && !fonts->second.empty() && uniform(0, 1) < 0.4f)
        return fonts->second[m_random() % fonts->second.size()];
    // bend moves the far end, the peak or the wave's phase by up to 0.15, so the slant differs
    // each time. It is drawn for every mark, including those that ignore it.
    const float bend = uniform(-0.15f, 0.15f);
    switch (mark) {
    case Acute:
    case DoubleAcute:
        // The acute runs from the top right down to the lower left. DoubleAcute uses the same
        // shape, and placedOver sets it twice.
        return line({1, 0}, {0.1f + bend, 1});
    case Grave:
        return line({0, 0}, {0.9f + bend, 1});
    case Circumflex: {
        // Up from the bottom left to the peak, then down to the bottom right. The second half
        // starts one point in, so the peak is not repeated. Caron below is the same shape upside
        // down.
        InkStroke s = line({0, 1}, {0.5f + bend, 0});
        const InkStroke down = line({0.5f + bend, 0}, {1, 1});
        s.insert(s.end(), down.begin() + 1, down.end());
        return s;
    }
    case Caron: {
        InkStroke s = line({0, 0}, {0.5f + bend, 1});
        const InkStroke up = line({0.5f + bend, 1}, {1, 0});
        s.insert(s.end(), up.begin() + 1, up.end());
        return s;
    }
    case Tilde: {
        InkStroke s;
        for (int k = 0; k <= markPoints; ++k) {
            const float t = float(k) / markPoints;
            // One full sine period across the width, with bend as its phase. y runs from 0 to 1,
            // so the wave fills its box.
            s.push_back({t, 0.5f - 0.5f * std::sin(2 * pi * t + bend)});
        }
        return s;
    }
    case Ring:
        // Starts at the top and turns 2.1 pi, a little more than a full turn, so the end overlaps
        // the start.
        return curve(-pi / 2, 1.6f * pi, 0.5f, 0.5f, 0.5f, 0.5f);
    case Breve:
        // With the angle falling from pi + 0.2 to 0.1 around (0.5, 0), the stroke runs from the
        // left end, down through its lowest point at y 1 (angle pi/2), and up to the right: a cup.
        return curve(pi + 0.2f, 0.2f - 0.1f, 0.5f, 0.0f, 0.5f, 1.0f);
    case Cedilla:
        // Fixed hook outlines in the unit box. placed() stretches them to whatever box they are
        // given.
        return {{0.3f, 0}, {0.35f, 0.3f}, {0.7f, 0.4f}, {0.85f, 0.6f}, {0.7f, 0.85f},
                {0.4f, 0.95f}, {0.1f, 0.9f}};
    case Ogonek:
        return {{0.7f, 0}, {0.35f, 0.3f}, {0.25f, 0.6f}, {0.4f, 0.9f}, {0.7f, 1.0f},
                {0.95f, 0.9f}};
    case DotAbove:
    case Diaeresis:
        // A full small loop. placedOver shrinks it to about 0.08 to 0.16 of the letter's size.
        return curve(0, 2 * pi, 0.5f, 0.5f, 0.5f, 0.5f);
    default:
        // NoDot, Ligature, Drawn and Slash get no shape here. markStrokes draws the slash itself
        // with line().
        return {};
    }
}

// The shape put into the box, y downwards.
InkStroke MarkedLetters::placed(const InkStroke &unit, const InkBox &into)
{
    // Maps the shape's own bounding box onto into, stretching each axis separately. Each
    // coordinate is then moved by its own random amount of up to 2% of into's larger side. The
    // 1e-3 floors keep a perfectly flat or upright stroke from dividing by zero.
    InkStroke s;
    const InkBox b = boundingBox(unit);
    const float w = std::max(b.width(), 1e-3f), h = std::max(b.height(), 1e-3f);
    const float jitter = 0.02f * std::max(into.width(), into.height());
    for (const InkPoint &p : unit)
        s.push_back({into.left + (p.x - b.left) / w * into.width() + uniform(-jitter, jitter),
                     into.top + (p.y - b.top) / h * into.height() + uniform(-jitter, jitter)});
    return s;
}

// A mark above the letter: as wide as a share of its size, a little above its top.
InkStrokes MarkedLetters::placedOver(Mark mark, const InkBox &letter, float size)
{
    // Flat marks may be wider and are lower; dots are small and about as tall as they are wide.
    // With size 20, a dot is 1.6 to 3.2 wide, an acute is 5 to 8 wide and 4 to 8 tall, and a tilde
    // is 5 to 12 wide and 2.4 to 5.6 tall.
    const bool flat = mark == Tilde || mark == Breve || mark == Circumflex || mark == Caron;
    const bool twoDots = mark == Diaeresis || mark == DoubleAcute;
    const bool dots = mark == Diaeresis || mark == DotAbove;
    const float width = size * (dots ? uniform(0.08f, 0.16f) : uniform(0.25f, flat ? 0.6f : 0.4f));
    const float height = dots ? width * uniform(0.8f, 1.2f)
                              : size * (flat ? uniform(0.12f, 0.28f) : uniform(0.2f, 0.4f));
    const float gap = size * uniform(0.06f, 0.3f);
    const float centre = (letter.left + letter.right) / 2 + size * uniform(-0.1f, 0.1f);
    // y grows downwards, so the mark's box ends gap units above the letter's top and reaches
    // height further up.
    const float bottom = letter.top - gap, top = bottom - height;
    InkStrokes out;
    if (twoDots) {
        // Each of the two copies gets its own shape() call and its own jitter, centred apart / 2
        // either side of centre.
        const float apart = size * uniform(0.25f, 0.45f);
        for (float x : {centre - apart / 2, centre + apart / 2})
            out.push_back(placed(shape(mark), {x - width / 2, top, x + width / 2, bottom}));
    } else {
        out.push_back(placed(shape(mark), {centre - width / 2, top, centre + width / 2, bottom}));
    }
    return out;
}

InkStrokes MarkedLetters::markStrokes(Mark mark, const InkBox &letter)
{
    // size is the letter's width, or 0.6 of its height if that is larger. A box 4 wide and 20 high
    // gives size 12, so a mark over a narrow stem does not shrink to the stem's width.
    const float size = std::max(letter.width(), 0.6f * letter.height());
    switch (mark) {
    case Cedilla:
    case Ogonek: {
        const float width = size * uniform(0.2f, 0.35f), height = size * uniform(0.25f, 0.45f);
        // The cedilla hangs from the middle of the bottom and the ogonek from near the right edge.
        // top sits at the bottom or slightly above it, so the hook touches the letter.
        const float at = mark == Cedilla ? (letter.left + letter.right) / 2
                                         : letter.right - 0.15f * letter.width();
        const float top = letter.bottom - size * uniform(0.0f, 0.05f);
        return {placed(shape(mark), {at - width / 2, top, at + width / 2, top + height})};
    }
    case Slash: {
        // Through an o, corner to corner; across the stem of an l, a short rising bar.
        if (letter.width() > 0.4f * letter.height()) {
            // reach stretches the diagonal up to 20% past each corner, running from the lower left
            // to the upper right.
            const float reach = uniform(0.0f, 0.2f);
            return {line({letter.left - reach * letter.width(), letter.bottom + reach * letter.height()},
                         {letter.right + reach * letter.width(), letter.top - reach * letter.height()})};
        }
        // A narrow letter gets a bar 0.3 to 0.8 radians above horizontal. Because y grows
        // downwards, the left end adds dy and the right end subtracts it, so the bar rises to the
        // right.
        const float length = letter.height() * uniform(0.3f, 0.45f), angle = uniform(0.3f, 0.8f);
        const float cx = letter.left + letter.width() * uniform(0.3f, 0.7f);
        const float cy = letter.top + letter.height() * uniform(0.45f, 0.65f);
        const float dx = std::cos(angle) * length / 2, dy = std::sin(angle) * length / 2;
        return {line({cx - dx, cy + dy}, {cx + dx, cy - dy})};
    }
    default:
        return placedOver(mark, letter, size);
    }
}

// Drops every stroke whose box is smaller than 0.35 of the whole glyph's height in both directions
// and ends in the glyph's upper half. For a glyph 20 high, a dot 2 wide ending 4 below the top
// goes, while the stem stays.
InkStrokes MarkedLetters::withoutDot(InkStrokes glyph)
{
    const InkBox whole = boundingBox(glyph);
    glyph.erase(std::remove_if(glyph.begin(), glyph.end(),
                               [&](const InkStroke &s) {
                                   const InkBox b = boundingBox(s);
                                   return std::max(b.width(), b.height()) < 0.35f * whole.height()
                                          && b.bottom < whole.top + 0.5f * whole.height();
                               }),
                glyph.end());
    return glyph;
}

InkStrokes MarkedLetters::write(const Letter &letter, const InkStrokes &base, const InkStrokes &second)
{
    // The dot is removed only when the base is i and has more than one stroke, so an i written in
    // one stroke keeps all of its ink. An empty base returns empty, and callers skip empty
    // results.
    InkStrokes out = base;
    if (letter.mark == Acute || letter.mark == Grave || letter.mark == Circumflex
        || letter.mark == Diaeresis || letter.mark == NoDot) {
        // An i's own dot gives way to the mark: the small strokes high over its stem go.
        if (letter.base && std::string(letter.base) == "i" && out.size() > 1)
            out = withoutDot(out);
    }
    if (out.empty() || letter.mark == NoDot)
        return out;
    // The second letter is scaled to the first one's height and set on the same bottom. It starts
    // at the first letter's right edge, moved back by up to 20% of its width so the two touch.
    // With no second letter, the ligature is empty.
    if (letter.mark == Ligature) {
        if (second.empty())
            return {};
        const InkBox a = boundingBox(out), b = boundingBox(second);
        // For example, a base 20 high and a second letter 10 high give scale 2.
        const float scale = a.height() / std::max(b.height(), 1e-3f);
        const float overlap = a.width() * uniform(0.0f, 0.2f);
        for (const InkStroke &s : second) {
            out.emplace_back();
            for (const InkPoint &p : s)
                out.back().push_back({a.right - overlap + (p.x - b.left) * scale,
                                      a.bottom - (b.bottom - p.y) * scale});
        }
        return out;
    }
    // Marks are fitted to the base ink's box after any dot is removed. Over a dotless i the mark
    // therefore sits above the stem, not above the removed dot.
    InkStrokes marks = markStrokes(letter.mark, boundingBox(out));
    // Now and then written the other way round; a stroke through a letter always goes last.
    for (InkStroke &m : marks)
        if (uniform(0, 1) < 0.2f)
            std::reverse(m.begin(), m.end());
    // Marks are appended after the base strokes, so they are always the letter's last strokes.
    out.insert(out.end(), marks.begin(), marks.end());
    return out;
}

std::vector<InkStrokes> MarkedLetters::drawn(const Letter &letter)
{
    // Only Drawn letters have templates here. Each gets two, written in a unit space where y may
    // pass 1 for ink below the baseline.
    if (letter.mark != Drawn)
        return {};
    const std::string label = letter.label;
    std::vector<InkStrokes> out;
    if (label == "ς") {
        // A c whose end runs on below the baseline and hooks back, or straight down.
        out = {{{{0.8f, 0.1f}, {0.5f, 0.0f}, {0.2f, 0.15f}, {0.05f, 0.45f}, {0.15f, 0.75f},
                 {0.45f, 0.9f}, {0.6f, 1.05f}, {0.55f, 1.3f}, {0.35f, 1.4f}}},
               {{{0.75f, 0.0f}, {0.35f, 0.05f}, {0.1f, 0.35f}, {0.1f, 0.7f}, {0.35f, 0.95f},
                 {0.55f, 1.1f}, {0.5f, 1.45f}}}};
    } else if (label == "θ") {
        // A tall oval from its top and a bar across its middle, as a second stroke or run on.
        const InkStroke oval = curve(-pi / 2, 1.5f * pi, 0.4f, 0.2f, -0.35f, 0.8f);
        // The run-on version carries on from the oval's end into the bar as a single stroke. The
        // other version writes the bar as a second stroke.
        InkStroke runOn = oval;
        runOn.insert(runOn.end(), {{0.1f, 0.2f}, {0.75f, 0.2f}});
        out = {{oval, {{0.05f, 0.2f}, {0.75f, 0.2f}}}, {runOn}};
    } else {
        // ß: a stem from the baseline or below, a bowl over the top and a larger one below it.
        const InkStroke upper{{0.0f, 0.35f}, {0.05f, -0.2f}, {0.2f, -0.4f}, {0.45f, -0.45f},
                              {0.65f, -0.35f}, {0.7f, -0.15f}, {0.55f, 0.0f}, {0.35f, 0.05f},
                              {0.6f, 0.15f}, {0.8f, 0.35f}, {0.8f, 0.6f}, {0.65f, 0.8f},
                              {0.4f, 0.85f}, {0.25f, 0.8f}};
        // Each ß template starts with its own lead-in point, either on the baseline or down in a
        // descender, followed by the shared upper shape.
        InkStrokes fromBaseline{{{0.0f, 0.85f}}}, withDescender{{{-0.05f, 1.3f}, {0.0f, 0.85f}}};
        fromBaseline[0].insert(fromBaseline[0].end(), upper.begin(), upper.end());
        withDescender[0].insert(withDescender[0].end(), upper.begin(), upper.end());
        out = {fromBaseline, withDescender};
    }
    // Scales every template by 20.
    for (InkStrokes &ink : out)
        for (InkStroke &s : ink)
            for (InkPoint &p : s)
                p = {20 * p.x, 20 * p.y};
    return out;
}

} // namespace zk
