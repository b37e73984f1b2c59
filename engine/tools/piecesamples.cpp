#include "engine/tools/piecesamples.h"

#include "engine/wordpieces.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

const float whole = 0.9f;     // a letter's share of its own ink in a run that holds it
const float stray = 0.08f;    // and the most of other letters' ink, for its own
const float broken = 0.6f;    // a run holding less of every letter it touches is no character
const float mixed = 0.25f;    // and so is one holding this much of a second letter

// Each letter's ink in the points first..last of a stroke; joins between letters count for none.
void addLengths(const InkStroke &points, const std::vector<int> &owner, int first, int last,
                std::vector<float> &lengths)
{
    for (int k = first + 1; k <= last; ++k)
        if (owner[size_t(k)] == owner[size_t(k - 1)])
            lengths[size_t(owner[size_t(k)])] +=
                std::hypot(points[size_t(k)].x - points[size_t(k - 1)].x,
                           points[size_t(k)].y - points[size_t(k - 1)].y);
}

} // namespace

std::vector<PieceSamples::Sample>
PieceSamples::of(const HandWord &word, const std::vector<std::string> &labels, float height)
{
    std::vector<Sample> out;
    const WordPieces pieces(word.ink, height);
    if (!pieces.usable())
        return out;
    std::vector<float> total(labels.size(), 0.0f);
    for (size_t s = 0; s < word.ink.size(); ++s)
        addLengths(word.ink[s], word.letterOf[s], 0, int(word.ink[s].size()) - 1, total);
    for (size_t first = 0; first < pieces.size(); ++first)
        for (size_t last = first + 1; last <= pieces.size(); ++last) {
            if (!pieces.fits(first, last))
                continue;
            std::vector<float> in(labels.size(), 0.0f);
            for (size_t i = first; i < last; ++i) {
                const WordPieces::Piece &p = pieces.piece(i);
                addLengths(word.ink[p.stroke], word.letterOf[p.stroke], p.first, p.last, in);
            }
            const size_t best = size_t(std::max_element(in.begin(), in.end()) - in.begin());
            float others = 0, most = 0;
            for (size_t l = 0; l < in.size(); ++l) {
                if (l != best)
                    others += in[l];
                if (total[l] > 0)
                    most = std::max(most, in[l] / total[l]);
            }
            if (!(in[best] > 0))
                continue;
            if (in[best] >= whole * total[best] && others <= stray * in[best])
                out.push_back({labels[best], pieces.ink(first, last)});
            else if (most < broken || others >= mixed * in[best])
                out.push_back({std::string(), pieces.ink(first, last)});
        }
    return out;
}

} // namespace zk
