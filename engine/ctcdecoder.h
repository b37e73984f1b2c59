#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class WordTrie;

// Reads label sequences out of the frames of a network trained with connectionist temporal
// classification (label 0 the blank): the likeliest along the words of a lexicon's tree,
// the likeliest of any labels, and where each label of a sequence stands.
class CtcDecoder final
{
public:
    struct Reading {
        std::vector<int> labels;
        float logScore = 0; // of the labels, over all the ways the frames spell them
        int node = -1;      // in the lexicon's tree: the node where the word ends
    };

    // logProbabilities: labels.size() values a frame, frame after frame.
    CtcDecoder(const std::vector<std::string> &labels, const std::vector<float> &logProbabilities);

    size_t frames() const { return m_frames; }

    // The text without the stops that end it.
    static std::string withoutStops(std::string text);

    // The likeliest words of the tree, best first: each label of them reads as a letter of
    // the same shape (WordTrie::shapeCodeOf), so that case and look-alikes come from the ink;
    // stops (a full stop, a comma, ...) may follow a word.
    std::vector<Reading> lexiconWords(const WordTrie &trie, size_t count) const;
    // The likeliest sequences of the allowed labels (one flag a label), best first.
    std::vector<Reading> freeReadings(const std::vector<bool> &allowed, size_t count) const;

    // For each label of the sequence, its frames [first, last], the frames of blanks shared
    // out between their neighbours, so that every frame belongs to one label; empty when the
    // frames cannot spell the sequence.
    std::vector<std::pair<size_t, size_t>> align(const std::vector<int> &labels) const;
    // The labels likeliest over the frames [first, last] (by their likeliest frame), best
    // first, with their probabilities; the blank left out.
    std::vector<std::pair<int, float>> likeliest(size_t first, size_t last, size_t count) const;

private:
    // A beam search over prefixes; extend answers the prefix's node for a label from a
    // prefix's node, -1 where it may not follow.
    template <class Extend>
    std::vector<Reading> search(size_t width, int root, const Extend &extend) const;

    float at(size_t frame, int label) const
    {
        return m_values[frame * m_labelCount + size_t(label)];
    }

    size_t m_labelCount;
    size_t m_frames;
    std::vector<float> m_values;
    std::vector<uint32_t> m_shapes; // of each label, as the lexicon's tree numbers them
    std::vector<bool> m_stops;      // of each label, whether it may follow a lexicon's word
};

} // namespace zk
