#pragma once

#include "engine/resulttree.h"
#include "engine/segmenter.h"

#include <string>
#include <vector>

namespace zk {

class CtcDecoder;
class RecognitionContext;
class WordNetwork;
class WordTrajectory;

// Free writing read whole by the word network: a stretch of a line (words of the segmenter
// that stand near each other) is cut into words where the network reads a space. Each word's
// candidates are the lexicon's words that its frames spell and what they spell letter by
// letter (numbers, names, made-up words); each candidate's characters carry their ink (the
// points of the frames each letter takes, a dot or bar written later given to the letter
// under it) and their own candidates.
class NetworkWords final
{
public:
    NetworkWords(const WordNetwork &network, const RecognitionContext &context)
        : m_network(network), m_context(context)
    {
    }

    // The words of the stretch, in writing order; none where it holds anything but pen
    // strokes.
    std::vector<ResultSegment> read(const WordGroup &stretch, int count) const;

    // Whether the ink is shapes drawn from a few corners, as stroke fonts and drawing tools
    // give, not written: the network learnt pen paths of many points, and the character
    // models read such shapes.
    static bool drawnFromCorners(const WordGroup &ink);

private:
    struct Candidate {
        std::vector<int> labels;
        std::string text;
        float score = 0; // natural logarithm
    };
    // A word of the stretch: its frames [first, last] and its strokes.
    struct Word {
        size_t first = 0;
        size_t last = 0;
        std::vector<bool> strokes; // of each of the stretch's strokes, whether it is the word's
    };
    struct Stretch;

    std::vector<Word> words(const CtcDecoder &decoder, const Stretch &stretch) const;
    std::vector<Candidate> candidates(const CtcDecoder &decoder, int count) const;
    ResultSegment wordSegment(const Word &word, const Stretch &stretch, int count) const;
    // The ink of each character of a candidate whose letters take the frames of spans.
    std::vector<std::vector<zkInkRecord>>
    inkOf(const std::vector<std::pair<size_t, size_t>> &spans, const std::vector<int> &labels,
          const Word &word, const Stretch &stretch) const;
    // Of each resampled point, the frame it stands in.
    size_t frameOf(size_t point, size_t frames) const;

    const WordNetwork &m_network;
    const RecognitionContext &m_context;
};

} // namespace zk
