#include "engine/gestureclassifier.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zk {

const char *GestureClassifier::backspace = "\xF3\xB0\x80\x82";
const char *GestureClassifier::space = "\xF3\xB0\x80\x83";
const char *GestureClassifier::newline = "\xF3\xB0\x80\x84";

namespace {

const float keyWidth = 2.0f; // a key among words is at least this many line heights wide
// A scribble's legs run across at least this share of its extent along them, or of a tenth
// (flatShare) of its extent across them: a trembling strike is no scribble.
const float scribbleLeg = 0.45f;
const float flatShare = 0.1f;
// The space gesture dips once by more than troughDip of its height; its floor, the points
// within troughFloor of its depth below the chord between its ends, spans at least
// troughWidth of its width along the chord: a v or an r comes to a point.
const float troughDip = 0.3f;
const float troughFloor = 0.25f;
const float troughWidth = 0.5f;
// It turns at both ends of its floor, each turn measured over cornerReach of its extent on
// either side: by bracketTurn at least, and never back on itself as a u on its stem does
// (cuspTurn); a U rounds its floor off.
const float cornerReach = 0.15f;
const float degree = 3.14159265f / 180;
const float bracketTurn = 40 * degree;
const float cuspTurn = 135 * degree;
// The return gesture turns in this share of its box at the bottom right.
const float cornerShare = 0.4f;

} // namespace

int GestureClassifier::reversals(const InkStroke &s, bool horizontal, float hysteresis)
{
    auto value = [horizontal](const InkPoint &p) { return horizontal ? p.x : p.y; };
    float low = value(s.front()), high = low, origin = low;
    int count = 0, direction = 0;
    for (const InkPoint &p : s) {
        float v = value(p);
        if (direction == 0) {
            direction = v > origin + hysteresis ? 1 : v < origin - hysteresis ? -1 : 0;
            high = low = v;
        } else if (direction > 0) {
            high = std::max(high, v);
            if (v < high - hysteresis) {
                direction = -1;
                low = v;
                ++count;
            }
        } else {
            low = std::min(low, v);
            if (v > low + hysteresis) {
                direction = 1;
                high = v;
                ++count;
            }
        }
    }
    return count;
}

bool GestureClassifier::isScribble(const InkStroke &s, const InkBox &b)
{
    const float w = b.width(), h = b.height();
    return reversals(s, true, scribbleLeg * std::max(w, flatShare * h)) >= 4
        || reversals(s, false, scribbleLeg * std::max(h, flatShare * w)) >= 4;
}

bool GestureClassifier::isTrough(const InkStroke &s, const InkBox &b)
{
    if (reversals(s, false, troughDip * std::max(b.height(), flatShare * b.width())) != 1
        || floorShare(s) < troughWidth)
        return false;
    const auto [sharpest, second] = corners(s, b);
    return sharpest < cuspTurn && second >= bracketTurn;
}

float GestureClassifier::floorShare(const InkStroke &s)
{
    const InkPoint &a = s.front(), &e = s.back();
    const float chord = std::hypot(e.x - a.x, e.y - a.y);
    if (chord <= 0)
        return 0;
    const float ux = (e.x - a.x) / chord, uy = (e.y - a.y) / chord;
    auto along = [&](const InkPoint &p) { return (p.x - a.x) * ux + (p.y - a.y) * uy; };
    auto depth = [&](const InkPoint &p) { return std::fabs((p.x - a.x) * uy - (p.y - a.y) * ux); };
    float deepest = 0, first = 0, last = 0;
    for (const InkPoint &p : s) {
        deepest = std::max(deepest, depth(p));
        first = std::min(first, along(p));
        last = std::max(last, along(p));
    }
    float floorFirst = last, floorLast = first;
    for (const InkPoint &p : s) {
        if (depth(p) >= (1 - troughFloor) * deepest) {
            floorFirst = std::min(floorFirst, along(p));
            floorLast = std::max(floorLast, along(p));
        }
    }
    return last > first ? (floorLast - floorFirst) / (last - first) : 0;
}

std::pair<float, float> GestureClassifier::corners(const InkStroke &s, const InkBox &b)
{
    const float reach = cornerReach * std::max(b.width(), b.height());
    std::vector<float> arc{0};
    for (size_t i = 1; i < s.size(); ++i)
        arc.push_back(arc.back() + std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y));
    std::vector<float> turn(s.size(), 0);
    for (size_t m = 0, i = 0, j = 0; m < s.size(); ++m) {
        while (i < m && arc[m] - arc[i + 1] >= reach)
            ++i;
        while (j + 1 < s.size() && arc[j] - arc[m] < reach)
            ++j;
        const float ax = s[m].x - s[i].x, ay = s[m].y - s[i].y;
        const float bx = s[j].x - s[m].x, by = s[j].y - s[m].y;
        const float norms = std::hypot(ax, ay) * std::hypot(bx, by);
        if (arc[m] - arc[i] >= reach / 2 && arc[j] - arc[m] >= reach / 2 && norms > 0)
            turn[m] = std::acos(std::clamp((ax * bx + ay * by) / norms, -1.0f, 1.0f));
    }
    const size_t top = size_t(std::max_element(turn.begin(), turn.end()) - turn.begin());
    float second = 0;
    for (size_t k = 0; k < s.size(); ++k)
        if (std::fabs(arc[k] - arc[top]) >= 2 * reach)
            second = std::max(second, turn[k]);
    return {turn[top], second};
}

bool GestureClassifier::turnsLowRight(const InkStroke &s, const InkBox &b)
{
    const InkPoint &a = s.front(), &e = s.back();
    float farthest = 0;
    InkPoint corner = a;
    for (const InkPoint &p : s) {
        const float d = (e.x - a.x) * (p.y - a.y) - (e.y - a.y) * (p.x - a.x);
        if (std::fabs(d) > farthest) {
            farthest = std::fabs(d);
            corner = p;
        }
    }
    return corner.x > b.right - cornerShare * b.width()
        && corner.y > b.bottom - cornerShare * b.height();
}

std::string GestureClassifier::classify(const InkStrokes &ink)
{
    if (ink.size() != 1 || ink.front().size() < 2)
        return {};
    const InkStroke &s = ink.front();
    InkBox b = boundingBox(s);
    float w = b.width(), h = b.height(), extent = std::max(w, h);
    if (extent <= 0)
        return {};
    float length = 0;
    for (size_t i = 1; i < s.size(); ++i)
        length += std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
    InkPoint a = s.front(), e = s.back();
    float chord = std::hypot(e.x - a.x, e.y - a.y);
    float straightness = length > 0 ? chord / length : 0;

    float bulge = 0; // farthest point from the chord, as a share of the chord
    for (const InkPoint &p : s)
        bulge = std::max(bulge, std::fabs((e.x - a.x) * (p.y - a.y) - (e.y - a.y) * (p.x - a.x)));
    bulge = chord > 0 ? bulge / (chord * chord) : 1;

    if (isScribble(s, b))
        return "W";
    if (straightness > 0.9f && bulge < 0.1f) {
        if (h < 0.3f * w)
            return e.x > a.x ? "-" : backspace;
        if (w < 0.3f * h)
            return "|";
        return (e.x - a.x) * (e.y - a.y) > 0 ? "\\" : "/";
    }
    bool startTop = a.y < b.top + 0.35f * h, endTop = e.y < b.top + 0.35f * h;
    if (startTop && endTop && e.x > a.x + 0.5f * w && h > 0.15f * w && isTrough(s, b))
        return space;
    // Down, then left without turning back: an S or a 6 that starts and ends as far apart
    // turns right on its way.
    if (startTop && a.x > b.left + 0.6f * w && e.x < b.left + 0.4f * w
        && e.y > b.top + 0.6f * h && reversals(s, true, 0.15f * w) == 0 && turnsLowRight(s, b))
        return newline;
    if (h > 1.5f * w && straightness > 0.6f) {
        const InkPoint &mid = s[s.size() / 2];
        float side = (e.x - a.x) * (mid.y - a.y) - (e.y - a.y) * (mid.x - a.x);
        bool downward = e.y > a.y;
        return (side > 0) == downward ? "(" : ")";
    }
    return {};
}

const char *GestureClassifier::keyInLine(const InkStroke &stroke, float lineHeight)
{
    if (stroke.size() < 2)
        return nullptr;
    const InkBox b = boundingBox(stroke);
    if (b.width() < keyWidth * lineHeight)
        return nullptr;
    const std::string label = classify(InkStrokes{stroke});
    if (label == backspace)
        return backspace;
    // One dip and no turn back: joined-up letters that start and end high (vow) turn more.
    if (label == space && reversals(stroke, true, 0.15f * b.width()) == 0
        && reversals(stroke, false, 0.15f * b.height()) == 1)
        return space;
    return nullptr;
}

} // namespace zk
