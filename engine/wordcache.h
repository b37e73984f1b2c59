#pragma once

#include "engine/resulttree.h"
#include "engine/segmenter.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zk {

// The free words that a recognizer's last run read, kept for its next run: the pad sends the
// whole line at every stroke, and a word whose strokes (and their places in the input) are
// as before, in a line of about the same measure, reads as before without being read again.
// A reading may hold several words, where the ink read together splits into them.
class WordCache final
{
public:
    // What a word's reading depends on besides its strokes.
    struct Line {
        float height = 0;
        float ascent = 0;
        float typicalAscent = 0;
        float slant = 0;
    };

    // The word's reading from the last run or this one; none when it must be read.
    std::vector<SegmentPtr> find(const WordGroup &word, const Line &line);
    // Keeps a word read in this run.
    void keep(const WordGroup &word, const Line &line, std::vector<SegmentPtr> reading);
    // Ends a run: the words of this run stay for the next, the others go.
    void finishRun();
    // Forgets every word, as when the resources change.
    void clear();
    // The settings the readings were made with (resources, limits): another one clears.
    void setContext(const std::string &context);

    // Words found and words kept since the cache was made.
    int hits() const { return m_hits; }
    int misses() const { return m_misses; }

private:
    struct Entry {
        Line line;
        std::vector<SegmentPtr> reading;
    };

    static std::string keyOf(const WordGroup &word);
    static bool close(const Line &a, const Line &b);

    std::map<std::string, Entry> m_last;
    std::map<std::string, Entry> m_now;
    std::string m_context;
    int m_hits = 0;
    int m_misses = 0;
};

} // namespace zk
