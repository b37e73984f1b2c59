#include "engine/wordpieces.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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
const float pairSpread = 0.25f;   // of the height: a diaeresis read at most this wide
const float learntDot = 0.07f;    // of a letter's height with its marks: a dot drawn so wide
const float letterWidth = 1.0f;   // of the height: a stroke wider than this joins letters
const float markLevel = 0.5f;     // ink's height apart from a mark over it counts this much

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

// A ring of the given width about the box's middle.
InkStroke ring(const InkBox &box, float width)
{
    InkStroke out;
    const float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    for (int k = 0; k <= 8; ++k) {
        const float t = float(k) * 0.785398f;
        out.push_back({cx + width / 2 * std::cos(t), cy + width / 2 * std::sin(t)});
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
    bool afterDot = false; // the stroke before is a late dot, delayed's last piece
    for (size_t s = 0; s < m_strokes.size(); ++s) {
        if (m_strokes[s].empty())
            continue;
        const size_t before = m_pieces.size();
        cutStroke(s);
        for (auto it = m_pieces.begin() + long(before); it != m_pieces.end(); ++it)
            it->late = true;
        // The second dot of a pair stands over the first's letter, also where it reaches past
        // the ink written so far.
        const bool secondDot = afterDot && m_pieces.size() == before + 1
                               && pairs(delayed.back(), m_pieces.back());
        if (isDelayed(s, right) || secondDot) {
            delayed.insert(delayed.end(), m_pieces.begin() + long(before), m_pieces.end());
            m_pieces.resize(before);
            afterDot = isDot(delayed.back());
        } else {
            for (auto it = m_pieces.begin() + long(before); it != m_pieces.end(); ++it)
                it->late = false;
            afterDot = false;
        }
        right = std::max(right, boundingBox(m_strokes[s]).right);
    }
    placeDelayed(std::move(delayed), groupOf);
    for (const Piece &p : m_pieces)
        m_length += p.length;
}

InkStrokes WordPieces::marksTogether(const InkStrokes &strokes)
{
    const float height = boundingBox(strokes).height();
    const WordPieces pieces(strokes, height, std::vector<size_t>(strokes.size(), 0));
    if (!pieces.usable())
        return strokes;
    // A diaeresis's dots as the model learnt them: drawn together, small rings also where the
    // pen only tapped.
    InkStrokes out = strokes;
    for (const Piece &a : pieces.m_pieces) {
        const auto b = std::find_if(pieces.m_pieces.begin(), pieces.m_pieces.end(),
                                    [&](const Piece &p) { return p.stroke == a.stroke + 1; });
        if (!a.pairsNext || b == pieces.m_pieces.end())
            continue;
        const auto [shiftA, shiftB] = pieces.together(a, *b);
        for (const auto &[dot, dx] : {std::make_pair(&a, shiftA), std::make_pair(&*b, shiftB)}) {
            InkBox box = dot->box;
            box.left += dx;
            box.right += dx;
            if (std::max(box.width(), box.height()) < learntDot * height) {
                out[dot->stroke] = ring(box, learntDot * height);
                continue;
            }
            for (InkPoint &p : out[dot->stroke])
                p.x += dx;
        }
    }
    return out;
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
    // A dot is one piece.
    const InkBox whole = boundingBox(points);
    std::vector<int> ends = std::max(whole.width(), whole.height()) <= dotSize * m_height
                                ? std::vector<int>()
                                : cuts(points);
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
    // A dot is late wherever it stands over earlier ink (an i's dot written after the word
    // over one of its last letters), other small strokes further back.
    const InkBox box = boundingBox(m_strokes[stroke]);
    const float size = std::max(box.width(), box.height());
    const float reach = size <= dotSize * m_height ? 0.0f : delayedReach * m_height;
    return size <= delayedSize * m_height && (box.left + box.right) / 2 < rightSoFar - reach;
}

// Each piece of a late stroke goes after the piece of earlier ink it stands over (in a
// character group of joined-up letters, after the one whose ink comes nearest). Two dots
// written one after the other side by side over one character group go together after the
// piece under their middle (a diaeresis); over joined-up letters (a diaeresis, or the dots of
// two i's) each where it stands, and the reading of a run that holds both draws them together.
void WordPieces::placeDelayed(std::vector<Piece> delayed, const std::vector<size_t> &groupOf)
{
    auto group = [&](size_t stroke) { return stroke < groupOf.size() ? groupOf[stroke] : stroke; };
    auto middle = [](const Piece &p) {
        return InkPoint{(p.box.left + p.box.right) / 2, (p.box.top + p.box.bottom) / 2};
    };
    for (size_t k = 0; k < delayed.size(); ++k) {
        Piece &p = delayed[k];
        const bool joined = joinsLetters(group(p.stroke), groupOf);
        p.pairsNext = k + 1 < delayed.size() && delayed[k + 1].stroke == p.stroke + 1
                      && (k == 0 || !delayed[k - 1].pairsNext) && pairs(p, delayed[k + 1])
                      && group(p.stroke) == group(p.stroke + 1);
        if (p.pairsNext && !joined) {
            const InkPoint a = middle(p), b = middle(delayed[k + 1]);
            const auto at = m_pieces.begin() + long(placeOf((a.x + b.x) / 2, a.y, false));
            m_pieces.insert(at, delayed.begin() + long(k), delayed.begin() + long(k) + 2);
            ++k;
            continue;
        }
        if (!joined) {
            const InkPoint a = middle(p);
            m_pieces.insert(m_pieces.begin() + long(placeOf(a.x, a.y, false)), p);
            continue;
        }
        // Over joined-up letters a late stroke's pieces stay together, placed by its middle.
        size_t end = k + 1;
        InkBox box = p.box;
        p.overJoined = true;
        for (; end < delayed.size() && delayed[end].stroke == p.stroke; ++end) {
            box = unite(box, delayed[end].box);
            delayed[end].overJoined = true;
        }
        const auto at = placeOf((box.left + box.right) / 2, (box.top + box.bottom) / 2, true);
        m_pieces.insert(m_pieces.begin() + long(at), delayed.begin() + long(k),
                        delayed.begin() + long(end));
        k = end - 1;
    }
}

bool WordPieces::joinsLetters(size_t group, const std::vector<size_t> &groupOf) const
{
    for (size_t s = 0; s < m_strokes.size(); ++s)
        if ((s < groupOf.size() ? groupOf[s] : s) == group && !m_strokes[s].empty()
            && boundingBox(m_strokes[s]).width() > letterWidth * m_height)
            return true;
    return false;
}

size_t WordPieces::placeOf(float x, float y, bool joined) const
{
    size_t at = m_pieces.size();
    float least = 1e30f;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        // Over joined-up letters, the piece whose ink comes nearest (not a long join that
        // passes under the mark); else the last piece the mark stands over, or else the one
        // nearest it across.
        const InkBox &b = m_pieces[i].box;
        const float d = joined ? distance(m_pieces[i], x, y)
                        : x < b.left ? b.left - x
                        : x > b.right ? x - b.right
                                      : 0.0f;
        if (d < least || (!joined && d == least)) {
            least = d;
            at = i + 1;
        }
    }
    return at;
}

float WordPieces::distance(const Piece &piece, float x, float y) const
{
    if (piece.late)
        return 1e30f;
    float least = 1e30f;
    const InkStroke &points = m_strokes[piece.stroke];
    for (int k = piece.first; k <= piece.last; ++k)
        least = std::min(least, std::hypot(points[size_t(k)].x - x,
                                           markLevel * (points[size_t(k)].y - y)));
    return least;
}

// The two dots read at most as far apart as hands write a diaeresis: the letter is taught with
// its dots so. Their middle stays.
std::pair<float, float> WordPieces::together(const Piece &a, const Piece &b) const
{
    const float xa = (a.box.left + a.box.right) / 2, xb = (b.box.left + b.box.right) / 2;
    const float middle = (xa + xb) / 2;
    const float half = std::min(std::fabs(xb - xa), pairSpread * m_height) / 2;
    return {(xa < xb ? middle - half : middle + half) - xa,
            (xb < xa ? middle - half : middle + half) - xb};
}

bool WordPieces::isDot(const Piece &p) const
{
    return p.late && p.first == 0 && p.last == int(m_strokes[p.stroke].size()) - 1
           && std::max(p.box.width(), p.box.height()) <= dotSize * m_height;
}

bool WordPieces::pairs(const Piece &a, const Piece &b) const
{
    return isDot(a) && isDot(b)
           && std::fabs(b.box.left + b.box.right - a.box.left - a.box.right) / 2 <= pairReach * m_height
           && std::fabs(b.box.top + b.box.bottom - a.box.top - a.box.bottom) / 2 <= pairLevel * m_height;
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
    std::vector<float> shift(run.size(), 0.0f);
    for (size_t i = 0; i + 1 < run.size(); ++i)
        if (run[i].pairsNext && run[i + 1].stroke == run[i].stroke + 1)
            std::tie(shift[i], shift[i + 1]) = together(run[i], run[i + 1]);
    InkStrokes out;
    const Piece *previous = nullptr;
    for (size_t i = 0; i < run.size(); ++i) {
        const Piece &p = run[i];
        const InkStroke &points = m_strokes[p.stroke];
        const bool continues =
            previous && previous->stroke == p.stroke && previous->last == p.first;
        if (!continues)
            out.emplace_back();
        for (auto it = points.begin() + p.first + (continues ? 1 : 0);
             it != points.begin() + p.last + 1; ++it)
            out.back().push_back({it->x + shift[i], it->y});
        previous = &p;
    }
    return out;
}

} // namespace zk
