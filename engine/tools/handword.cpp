/*
 * Lays letters out left to right into one word's ink, keeping each letter's own heights. It
 * records, for each point, the letter it came from.
 */
#include "engine/tools/handword.h"
#include <cstddef>

namespace zk {

namespace {

const float letterGap = 0.2f; // of the x-height

} // namespace

HandWord HandWord::write(const std::vector<const InkStrokes *> &letters, float xHeight, bool joined)
{
    HandWord word;
    float x = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (!letters[i] || letters[i]->empty())
            return {};
        InkStrokes letter = *letters[i];
        // Moves the letter so its left edge falls at x; with an x-height of 20, the next letter
        // starts 4 units after this one's right edge.
        const float shift = x - boundingBox(letter).left;
        for (InkStroke &s : letter)
            for (InkPoint &p : s)
                p.x += shift;
        x = boundingBox(letter).right + letterGap * xHeight;
        for (size_t k = 0; k < letter.size(); ++k) {
            const std::vector<int> owner(letter[k].size(), int(i));
            // When joined, the letter's first stroke runs on from the word's last stroke, so that
            // stroke holds points of two letters that letterOf tells apart.
            if (k == 0 && joined && !word.ink.empty()) {
                word.ink.back().insert(word.ink.back().end(), letter[k].begin(), letter[k].end());
                word.letterOf.back().insert(word.letterOf.back().end(), owner.begin(), owner.end());
            } else {
                word.ink.push_back(letter[k]);
                word.letterOf.push_back(owner);
            }
        }
    }
    return word;
}

} // namespace zk
