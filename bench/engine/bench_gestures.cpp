// How often the edit gestures catch real writing, and how often they still know drawn gestures.
// Usage: bench_gestures <folder of the UNIPEN training export>
// Each stroke is classified as the gesture recognizer of a pad classifies the one stroke it is
// sent. Real ink: the characters and the words of the export's held-out writer groups written in
// one stroke (a letter taken for a gesture never reaches the text reader). Gestures: the drawn
// shapes and the demonstration inks, each at several sizes and slants and with a trembling hand.

#include "engine/gestureclassifier.h"
#include "engine/tools/unipenexport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using zk::GestureClassifier;
using zk::InkPoint;
using zk::InkStroke;
using zk::InkStrokes;
using zk::UnipenExport;

namespace {

const unsigned seed = 20261214;

// Pairs the name printed in the reports and used as a key in drawnGestures with the label that
// GestureClassifier::classify returns for that gesture.
struct Gesture {
    std::string name;
    std::string label;
};

const std::vector<Gesture> &gestures()
{
    // Built once, on the first call. The order here sets the row order of both reports. Three
    // labels come from classifier constants and the rest are single characters.
    static const std::vector<Gesture> all{
        {"scribble", "W"},
        {"strike", "-"},
        {"backspace", GestureClassifier::backspace},
        {"space", GestureClassifier::space},
        {"return", GestureClassifier::newline},
        {"insert bar", "|"},
        {"insert slash", "/"},
        {"insert backslash", "\\"},
        {"insert bow (", "("},
        {"insert bow )", ")"},
    };
    return all;
}

// Characters that the pads' oracles treat as the gesture they are taken for: their own label
// would keep the same edit scores.
bool isOwnShape(const std::string &label, const std::string &gesture)
{
    // Only one-character labels can be excused. Example: the label "l" caught as "/" is skipped
    // because both are insert marks. The label "/" caught as "W" is counted because "/" is not in
    // scratch.
    static const std::string scratch = "mMnNZzWw8@", insert = "()Il1|/\\";
    if (label.size() != 1)
        return false;
    if (gesture == "W")
        return scratch.find(label) != std::string::npos;
    if (gesture == "-")
        return label == "-";
    return insert.find(gesture) != std::string::npos && insert.find(label) != std::string::npos;
}

// Per gesture: the strokes it caught, and of which labels.
struct Catches {
    // Every one-stroke sample offered, caught or not. This is the denominator of every percentage
    // in printReal.
    int strokes = 0;
    // Maps gesture label to written label to count. It holds only the catches that isOwnShape did
    // not excuse.
    std::map<std::string, std::map<std::string, int>> byGesture;

    void add(const std::string &label, const InkStroke &stroke)
    {
        ++strokes;
        // The stroke is wrapped as the whole input, alone. An empty result means no gesture and is
        // not recorded.
        const std::string gesture = GestureClassifier::classify(InkStrokes{stroke});
        if (!gesture.empty() && !isOwnShape(label, gesture))
            ++byGesture[gesture][label];
    }
    int count(const std::string &gesture) const
    {
        const auto it = byGesture.find(gesture);
        // Sums the counts over all the labels this gesture caught. A gesture that caught nothing
        // gives 0.
        int n = 0;
        if (it != byGesture.end())
            for (const auto &l : it->second)
                n += l.second;
        return n;
    }
    // The labels caught most, "a 5, v 3".
    std::string worst(const std::string &gesture, size_t shown) const
    {
        const auto it = byGesture.find(gesture);
        if (it == byGesture.end())
            return {};
        std::vector<std::pair<int, std::string>> ranked;
        for (const auto &l : it->second)
            ranked.push_back({-l.second, l.first});
        std::sort(ranked.begin(), ranked.end());
        std::string out;
        for (size_t i = 0; i < ranked.size() && i < shown; ++i)
            out += (i ? ", " : "") + ranked[i].second + " " + std::to_string(-ranked[i].first);
        return out;
    }
};

bool readHeldOut(const std::string &folder, Catches &characters, Catches &words)
{
    UnipenExport data;
    if (!data.open(folder)) {
        std::fprintf(stderr, "%s\n", data.error().c_str());
        return false;
    }
    // The filter that stream applies to each writer. Its int argument is ignored.
    auto heldOut = [](int, const UnipenExport::Writer &w) { return UnipenExport::heldOut(w); };
    for (const char *category : {"1a", "1b", "1c", "1d", "6", "7"}) {
        // Categories starting with '1' are characters, and 6 and 7 are words.
        Catches &into = category[0] == '1' ? characters : words;
        const bool read = data.stream(category, heldOut,
                                      [&into](UnipenExport::Sample &&s, const UnipenExport::Writer &) {
                                          // Samples with several strokes, or a single point, never
                                          // reach add. They therefore count neither as strokes nor
                                          // as catches.
                                          if (s.ink.size() == 1 && s.ink.front().size() > 1)
                                              into.add(s.label, s.ink.front());
                                      });
        // The first category that fails to read ends the whole read. main then exits without
        // printing anything.
        if (!read) {
            std::fprintf(stderr, "%s\n", data.error().c_str());
            return false;
        }
    }
    return true;
}

InkStroke polyline(const std::vector<InkPoint> &corners, int perLeg = 12)
{
    // corners must not be empty. The first corner is emitted once, then perLeg evenly spaced
    // points per leg, each leg ending exactly on its corner. Example: 3 corners with perLeg 12
    // give 1 + 2*12 = 25 points.
    InkStroke out{corners.front()};
    for (size_t i = 1; i < corners.size(); ++i)
        for (int k = 1; k <= perLeg; ++k) {
            const float t = float(k) / float(perLeg);
            out.push_back({corners[i - 1].x + t * (corners[i].x - corners[i - 1].x),
                           corners[i - 1].y + t * (corners[i].y - corners[i - 1].y)});
        }
    return out;
}

// A polyline whose inner corners a hand rounds off, each over a fifth of its legs.
InkStroke rounded(const std::vector<InkPoint> &corners)
{
    std::vector<InkPoint> softened{corners.front()};
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const InkPoint &p = corners[i - 1], &c = corners[i], &n = corners[i + 1];
        // At each inner corner c, five points blend from 0.2 of the way back toward p (t=0) to 0.2
        // of the way on toward n (t=1). At t=0.5 the point is the mean of c+0.1(p-c) and
        // c+0.1(n-c), so the corner itself is cut off.
        for (int k = 0; k <= 4; ++k) {
            const float t = float(k) / 4;
            const InkPoint in{c.x + 0.2f * (1 - t) * (p.x - c.x), c.y + 0.2f * (1 - t) * (p.y - c.y)};
            const InkPoint out{c.x + 0.2f * t * (n.x - c.x), c.y + 0.2f * t * (n.y - c.y)};
            softened.push_back({in.x + t * (out.x - in.x), in.y + t * (out.y - in.y)});
        }
    }
    softened.push_back(corners.back());
    // The softened points lie close together, so 4 points per leg are enough.
    return polyline(softened, 4);
}

InkStroke arc(InkPoint centre, float rx, float ry, float fromDegrees, float toDegrees)
{
    InkStroke out;
    const int steps = 30;
    for (int k = 0; k <= steps; ++k) {
        // Angles step linearly from fromDegrees to toDegrees in 30 steps, giving 31 points. Sine
        // is subtracted, so 90 degrees lies at centre.y - ry, the smaller y.
        const float a = (fromDegrees + (toDegrees - fromDegrees) * float(k) / steps) * float(M_PI) / 180;
        out.push_back({centre.x + rx * std::cos(a), centre.y - ry * std::sin(a)});
    }
    return out;
}

// The first stroke of a demonstration script ("AddStroke", then "x y" lines).
InkStroke demonstration(const std::string &name)
{
    // SCRIVEL_SOURCE_DIR must be defined when this is built. A file that cannot be opened yields
    // an empty stroke.
    std::ifstream in(std::string(SCRIVEL_SOURCE_DIR) + "/resources/images/" + name + ".itf");
    InkStroke stroke;
    std::string line;
    bool inStroke = false;
    while (std::getline(in, line)) {
        // rfind at position 0 is a prefix test. Lines before the first AddStroke are ignored, and
        // the second AddStroke stops reading. Lines that do not parse as two numbers are skipped.
        if (line.rfind("AddStroke", 0) == 0) {
            if (inStroke)
                break;
            inStroke = true;
            continue;
        }
        std::istringstream xy(line);
        InkPoint p;
        if (inStroke && xy >> p.x >> p.y)
            stroke.push_back(p);
    }
    return stroke;
}

// Each gesture's drawn shapes, as a pen draws them.
std::map<std::string, std::vector<InkStroke>> drawnGestures()
{
    std::map<std::string, std::vector<InkStroke>> shapes;
    shapes["scribble"] = {
        polyline({{0, 10}, {30, 60}, {60, 5}, {90, 62}, {120, 8}, {150, 60}, {180, 12}}),
        polyline({{0, 20}, {25, 60}, {45, 0}, {80, 48}, {95, 10}, {130, 62}, {150, 25}, {175, 55}}),
        polyline({{10, 0}, {150, 8}, {0, 14}, {120, 22}, {20, 30}, {160, 40}, {30, 48}}),
        polyline({{0, 0}, {300, 10}, {10, 20}, {290, 30}, {0, 40}, {280, 50}, {20, 60}}),
        polyline({{0, 30}, {160, 40}, {5, 45}, {165, 55}, {10, 62}, {170, 70}}),
        polyline({{0, 0}, {40, 50}, {50, 0}, {90, 50}, {100, 0}, {140, 50}}),
        demonstration("eraseAnimationInk0"), demonstration("eraseAnimationInk1"),
        demonstration("eraseAnimationInk2")};
    shapes["strike"] = {polyline({{0, 50}, {220, 54}}, 30), demonstration("deleteAnimationInk0"),
                        demonstration("deleteAnimationInk1"), demonstration("deleteAnimationInk2")};
    shapes["backspace"] = {polyline({{220, 50}, {0, 46}}, 30),
                           demonstration("backspaceAnimationInk")};
    shapes["space"] = {polyline({{0, 0}, {6, 45}, {200, 48}, {206, 2}}),
                       polyline({{0, 0}, {0, 30}, {300, 30}, {300, 0}}),
                       rounded({{0, 0}, {4, 80}, {70, 82}, {74, 2}}),
                       demonstration("spaceAnimationInk")};
    shapes["return"] = {polyline({{200, 0}, {202, 70}, {0, 74}}),
                        polyline({{150, 0}, {150, 120}, {0, 120}}),
                        rounded({{90, 0}, {94, 60}, {0, 64}}),
                        demonstration("returnAnimationInk")};
    shapes["insert bar"] = {polyline({{50, 0}, {52, 120}}, 20)};
    shapes["insert slash"] = {polyline({{80, 0}, {20, 100}}, 20)};
    shapes["insert backslash"] = {polyline({{20, 0}, {80, 100}}, 20)};
    // From 250 to 110 degrees the arc passes x=48,y=116, then x=25,y=60, then x=48,y=4: a bow open
    // to the right.
    shapes["insert bow ("] = {arc({60, 60}, 35, 60, 250, 110)};
    // From 110 down to -70 degrees the arc passes x=48,y=4, then x=95,y=60, then x=72,y=116: the
    // mirrored bow.
    shapes["insert bow )"] = {arc({60, 60}, 35, 60, 110, -70)};
    for (int v = 0; v < 3; ++v) {
        const InkStroke insert = demonstration("insertAnimationInk" + std::to_string(v));
        // Each insert demonstration is filed under whatever the classifier calls it unvaried. If
        // that matches no gesture label, the demonstration is dropped. Its varied copies then test
        // how well that reading survives size, slant and trembling.
        const std::string kind = GestureClassifier::classify(InkStrokes{insert});
        for (const Gesture &g : gestures())
            if (g.label == kind)
                shapes[g.name].push_back(insert);
    }
    return shapes;
}

// Whether the oracles make the same edit of both labels: the insert marks are one.
bool sameEdit(const std::string &label, const std::string &gesture)
{
    static const std::string insert = "()|/\\";
    // Exact match, or two single-character marks from the insert set. 'I', 'l' and '1' count for
    // isOwnShape but are not in this set.
    return label == gesture
           || (label.size() == 1 && gesture.size() == 1
               && insert.find(label) != std::string::npos
               && insert.find(gesture) != std::string::npos);
}

std::string nameOf(const std::string &label)
{
    for (const Gesture &g : gestures())
        if (g.label == label)
            return g.name;
    // Labels that are no gesture print as themselves, and the empty result prints as "none".
    return label.empty() ? "none" : label;
}

// The stroke scaled, slanted by a shear and a turn, and drawn by a hand that trembles by
// `tremble` of its extent.
InkStroke varied(const InkStroke &s, float scale, float shear, float turnDegrees, float tremble,
                 std::mt19937 &random)
{
    const zk::InkBox b = zk::boundingBox(s);
    // The noise spread is tremble times the scaled extent. Example: a box 200 wide at scale 3
    // gives extent 600, and tremble 0.01 gives a sigma of 6.
    const float extent = std::max(b.width(), b.height()) * scale;
    std::normal_distribution<float> noise(0, tremble * extent);
    const float a = turnDegrees * float(M_PI) / 180, c = std::cos(a), sn = std::sin(a);
    InkStroke out;
    for (const InkPoint &p : s) {
        // Points are taken relative to the box's left and top before scaling, so every variant
        // starts near the origin whatever the source coordinates.
        const float x = (p.x - b.left) * scale, y = (p.y - b.top) * scale;
        // A horizontal shear proportional to y, followed by a rotation by turnDegrees.
        const float sx = x - shear * y;
        // Two noise draws per point, x before y, since a braced list is evaluated left to right.
        // This keeps the sequence taken from the shared generator fixed.
        out.push_back({c * sx - sn * y + noise(random), sn * sx + c * y + noise(random)});
    }
    return out;
}

void printReal(const char *what, const Catches &c)
{
    std::printf("%s: %d written in one stroke\n", what, c.strokes);
    int all = 0;
    for (const Gesture &g : gestures()) {
        // Rows look up by label. Percentages fall back to 0 when no strokes were offered.
        const int n = c.count(g.label);
        all += n;
        std::printf("  %-18s %5d  %5.2f %%  %s\n", g.name.c_str(), n,
                    c.strokes ? 100.0 * n / c.strokes : 0.0, c.worst(g.label, 8).c_str());
    }
    // Each stroke has at most one classification, so summing the rows counts no stroke twice.
    std::printf("  %-18s %5d  %5.2f %%\n", "any gesture", all,
                c.strokes ? 100.0 * all / c.strokes : 0.0);
}

void printDrawn()
{
    // One generator serves every gesture in order. Adding or reordering a shape changes the noise
    // that each later variant gets.
    std::mt19937 random(seed);
    const std::vector<float> scales{0.4f, 1.0f, 3.0f};
    const std::vector<float> shears{-0.25f, 0.0f, 0.25f};
    const std::vector<float> turns{-8.0f, 0.0f, 8.0f};
    const auto shapes = drawnGestures();
    std::printf("Drawn gestures: known as their edit, at %zu sizes x %zu slants x %zu turns, "
                "trembling by 1 %%\n", scales.size(), shears.size(), turns.size());
    int allKnown = 0, allDrawn = 0;
    for (const Gesture &g : gestures()) {
        const auto it = shapes.find(g.name);
        if (it == shapes.end())
            continue;
        int known = 0, drawn = 0;
        std::map<std::string, int> instead;
        // Each shape yields 3 x 3 x 3 = 27 variants, all classified as a lone stroke.
        for (const InkStroke &shape : it->second)
            for (float scale : scales)
                for (float shear : shears)
                    for (float turn : turns) {
                        const std::string got = GestureClassifier::classify(
                            InkStrokes{varied(shape, scale, shear, turn, 0.01f, random)});
                        ++drawn;
                        // Anything else, including no gesture, is tallied under its printed name.
                        // The std::map prints these names alphabetically.
                        if (sameEdit(got, g.label))
                            ++known;
                        else
                            ++instead[nameOf(got)];
                    }
        std::string others;
        for (const auto &o : instead)
            others += ", " + o.first + " " + std::to_string(o.second);
        std::printf("  %-18s %4d / %4d  %5.1f %%%s\n", g.name.c_str(), known, drawn,
                    100.0 * known / drawn, others.c_str());
        allKnown += known;
        allDrawn += drawn;
    }
    std::printf("  %-18s %4d / %4d  %5.1f %%\n", "all", allKnown, allDrawn,
                100.0 * allKnown / allDrawn);
}

} // namespace

int main(int argc, char **argv)
{
    // Exit code 2 means wrong usage, and 1 means the export could not be read.
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_gestures <folder of the UNIPEN training export>\n");
        return 2;
    }
    Catches characters, words;
    if (!readHeldOut(argv[1], characters, words))
        return 1;
    printReal("Held-out writers' characters (1a-1d)", characters);
    printReal("Held-out writers' words (6, 7)", words);
    printDrawn();
    return 0;
}
