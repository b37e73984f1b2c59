#include "engine/wordpieces.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

const float cutDepth = 0.08f;     // of the height: a turning point rises or falls this much
const float cornerReach = 0.08f;  // of the height: a corner's arms are this long
const float cornerCosine = -0.2f; // turns sharper than about 100 degrees are corners
const float leastPiece = 0.04f;   // of the height: cuts closer along the path are one
const float pieceWeight = 0.05f;  // of the height: a dot's share of the word's ink
const float runWidth = 2.0f;      // a character at most this wide for its height
const float delayedSize = 0.6f;   // of the height: a stroke written later over ink is small
const float delayedReach = 0.25f; // of the height: and stands this far back in the word
const float dotSize = 0.2f;       // of the height: a late stroke this small is a dot
const float pairReach = 1.0f;     // of the height: two dots of one letter stand this close
const float pairLevel = 0.3f;     // of the height: at about the same height

float pathLength(const InkStroke &points, int first, int last)
{
    float sum = 0;
    for (int i = first + 1; i <= last; ++i)
        sum += std::hypot(points[size_t(i)].x - points[size_t(i - 1)].x,
                          points[size_t(i)].y - points[size_t(i - 1)].y);
    return sum;
}

// Indices of the stroke's turning points in height (lowest and highest points between
// moves of at least depth).
std::vector<int> turningPoints(const InkStroke &points, float depth)
{
    std::vector<int> out;
    int lo = 0, hi = 0, extreme = 0, direction = 0;
    for (int i = 1; i < int(points.size()); ++i) {
        const float y = points[size_t(i)].y;
        if (direction == 0) {
            lo = y < points[size_t(lo)].y ? i : lo;
            hi = y > points[size_t(hi)].y ? i : hi;
            if (points[size_t(hi)].y - points[size_t(lo)].y >= depth) {
                direction = hi > lo ? 1 : -1;
                extreme = direction > 0 ? hi : lo;
            }
            continue;
        }
        const float from = points[size_t(extreme)].y;
        if ((direction > 0 && y >= from) || (direction < 0 && y <= from)) {
            extreme = i;
        } else if (std::fabs(y - from) >= depth) {
            out.push_back(extreme);
            direction = -direction;
            extreme = i;
        }
    }
    return out;
}

// Indices of the stroke's sharp corners: the sharpest turn of each run of points where the
// path, looked at over arms of the given length, turns by more than the corner angle.
std::vector<int> corners(const InkStroke &points, float reach)
{
    const int n = int(points.size());
    std::vector<float> along(size_t(n), 0.0f);
    for (int i = 1; i < n; ++i)
        along[size_t(i)] = along[size_t(i - 1)] + pathLength(points, i - 1, i);
    std::vector<float> cosine(size_t(n), 1.0f);
    int a = 0, b = 0;
    for (int i = 0; i < n; ++i) {
        while (a + 1 < i && along[size_t(i)] - along[size_t(a + 1)] >= reach)
            ++a;
        b = std::max(b, i);
        while (b < n - 1 && along[size_t(b)] - along[size_t(i)] < reach)
            ++b;
        if (along[size_t(i)] - along[size_t(a)] < reach
            || along[size_t(b)] - along[size_t(i)] < reach)
            continue;
        const InkPoint &p = points[size_t(i)], &pa = points[size_t(a)], &pb = points[size_t(b)];
        const float ux = p.x - pa.x, uy = p.y - pa.y, vx = pb.x - p.x, vy = pb.y - p.y;
        const float nu = std::hypot(ux, uy), nv = std::hypot(vx, vy);
        if (nu > 0 && nv > 0)
            cosine[size_t(i)] = (ux * vx + uy * vy) / (nu * nv);
    }
    std::vector<int> out;
    for (int i = 0; i < n;) {
        if (cosine[size_t(i)] >= cornerCosine) {
            ++i;
            continue;
        }
        int sharpest = i;
        for (; i < n && cosine[size_t(i)] < cornerCosine; ++i)
            if (cosine[size_t(i)] < cosine[size_t(sharpest)])
                sharpest = i;
        out.push_back(sharpest);
    }
    return out;
}

} // namespace

WordPieces::WordPieces(const InkStrokes &strokes, float height, const std::vector<size_t> &groupOf)
    : m_strokes(strokes)
    , m_height(std::max(height, 1e-3f))
{
    std::vector<Piece> delayed;
    float right = -1e30f;
    for (size_t s = 0; s < m_strokes.size(); ++s) {
        if (m_strokes[s].empty())
            continue;
        const size_t before = m_pieces.size();
        cutStroke(s);
        if (isDelayed(s, right)) {
            for (auto it = m_pieces.begin() + long(before); it != m_pieces.end(); ++it)
                it->late = true;
            delayed.insert(delayed.end(), m_pieces.begin() + long(before), m_pieces.end());
            m_pieces.resize(before);
        }
        right = std::max(right, boundingBox(m_strokes[s]).right);
    }
    placeDelayed(std::move(delayed));
    pairDots(groupOf);
    for (const Piece &p : m_pieces)
        m_length += p.length;
}

std::vector<int> WordPieces::cuts(const InkStroke &points) const
{
    std::vector<int> found = turningPoints(points, cutDepth * m_height);
    const std::vector<int> sharp = corners(points, cornerReach * m_height);
    found.insert(found.end(), sharp.begin(), sharp.end());
    std::sort(found.begin(), found.end());
    std::vector<int> out;
    const int last = int(points.size()) - 1;
    int previous = 0;
    for (int i : found) {
        const float from = pathLength(points, previous, i), to = pathLength(points, i, last);
        if (from >= leastPiece * m_height && to >= leastPiece * m_height) {
            out.push_back(i);
            previous = i;
        }
    }
    return out;
}

void WordPieces::cutStroke(size_t index)
{
    const InkStroke &points = m_strokes[index];
    std::vector<int> ends = cuts(points);
    ends.push_back(int(points.size()) - 1);
    int first = 0;
    for (int last : ends) {
        const InkBox box =
            boundingBox(InkStroke(points.begin() + first, points.begin() + last + 1));
        m_pieces.push_back(
            {index, first, last, box, pathLength(points, first, last) + pieceWeight * m_height});
        first = last;
    }
}

bool WordPieces::isDelayed(size_t stroke, float rightSoFar) const
{
    const InkBox box = boundingBox(m_strokes[stroke]);
    return std::max(box.width(), box.height()) <= delayedSize * m_height
           && (box.left + box.right) / 2 < rightSoFar - delayedReach * m_height;
}

// Each piece of a late stroke goes after the last piece it stands over, or else after the
// nearest one.
void WordPieces::placeDelayed(std::vector<Piece> delayed)
{
    for (const Piece &late : delayed) {
        const float x = (late.box.left + late.box.right) / 2;
        size_t at = m_pieces.size();
        float nearest = 1e30f;
        for (size_t i = 0; i < m_pieces.size(); ++i) {
            const InkBox &b = m_pieces[i].box;
            const float d = x < b.left ? b.left - x : x > b.right ? x - b.right : 0.0f;
            if (d <= nearest) {
                nearest = d;
                at = i + 1;
            }
        }
        m_pieces.insert(m_pieces.begin() + long(at), late);
    }
}

bool WordPieces::isDot(size_t piece) const
{
    const Piece &p = m_pieces[piece];
    return p.late && p.first == 0 && p.last == int(m_strokes[p.stroke].size()) - 1
           && std::max(p.box.width(), p.box.height()) <= dotSize * m_height;
}

// A dot that stands beside a later one at its height, both placed after pieces of the same
// character group, goes with the later one: the two are one mark of that letter, not an i's
// dot over part of it.
void WordPieces::pairDots(const std::vector<size_t> &groupOf)
{
    auto group = [&](size_t piece) {
        const size_t stroke = m_pieces[piece].stroke;
        return stroke < groupOf.size() ? groupOf[stroke] : stroke;
    };
    for (size_t i = 1; i < m_pieces.size(); ++i) {
        if (!isDot(i) || m_pieces[i - 1].late)
            continue;
        const InkBox &a = m_pieces[i].box;
        for (size_t j = i + 2; j < m_pieces.size(); ++j) {
            const InkBox &b = m_pieces[j].box;
            if (!isDot(j) || m_pieces[j - 1].late || group(j - 1) != group(i - 1)
                || std::fabs(b.left + b.right - a.left - a.right) / 2 > pairReach * m_height
                || std::fabs(b.top + b.bottom - a.top - a.bottom) / 2 > pairLevel * m_height)
                continue;
            std::rotate(m_pieces.begin() + long(i), m_pieces.begin() + long(i) + 1,
                        m_pieces.begin() + long(j));
            break;
        }
    }
}

bool WordPieces::fits(size_t first, size_t last) const
{
    if (last <= first || last - first > maxRun || last > m_pieces.size())
        return false;
    InkBox box = m_pieces[first].box;
    for (size_t i = first; i < last; ++i)
        box = unite(box, m_pieces[i].box);
    return box.width() <= runWidth * std::max(box.height(), 0.5f * m_height);
}

bool WordPieces::startsInside(size_t piece) const
{
    if (piece == 0 || piece >= m_pieces.size())
        return false;
    const Piece &before = m_pieces[piece - 1], &after = m_pieces[piece];
    return before.stroke == after.stroke && before.last == after.first;
}

float WordPieces::share(size_t first, size_t last) const
{
    float sum = 0;
    for (size_t i = first; i < last; ++i)
        sum += m_pieces[i].length;
    return m_length > 0 ? sum / m_length : 0;
}

InkStrokes WordPieces::ink(size_t first, size_t last) const
{
    std::vector<Piece> run(m_pieces.begin() + long(first), m_pieces.begin() + long(last));
    std::stable_sort(run.begin(), run.end(), [](const Piece &a, const Piece &b) {
        return a.stroke < b.stroke || (a.stroke == b.stroke && a.first < b.first);
    });
    InkStrokes out;
    const Piece *previous = nullptr;
    for (const Piece &p : run) {
        const InkStroke &points = m_strokes[p.stroke];
        const bool continues =
            previous && previous->stroke == p.stroke && previous->last == p.first;
        if (!continues)
            out.emplace_back();
        out.back().insert(out.back().end(), points.begin() + p.first + (continues ? 1 : 0),
                          points.begin() + p.last + 1);
        previous = &p;
    }
    return out;
}

} // namespace zk
