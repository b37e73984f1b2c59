#pragma once

#include "engine/recognitioncontext.h"
#include "engine/resulttree.h"
#include "engine/segmenter.h"

#include <functional>

namespace zk {

class InkInput;
class WordCache;

struct CandidateLimits {
    int text = 1;
    int words = 5;
    int characters = 5;
};

// Recognizes the units of an input into a text -> word -> character tree.
class TextBuilder
{
public:
    using Progress = std::function<bool(int, int)>;

    // regions: each boxed unit is a region that the calculator's parser cut out of the ink,
    // which may hold no symbol at all (parts of two).
    // cache: the free words of the last run, read again only where their ink changed.
    TextBuilder(const RecognitionContext &context, const CandidateLimits &limits,
                bool regions = false, WordCache *cache = nullptr)
        : m_context(context), m_limits(limits), m_regions(regions), m_cache(cache)
    {
    }

    // Null when the progress function stopped the run.
    std::shared_ptr<ResultTree> build(const InkInput &input, const Progress &progress) const;

private:
    struct CharacterRead {
        std::vector<zkInkRecord> ink;
        InkStrokes strokes; // as read
        Guesses guesses;
    };

    CharacterRead readGroup(const CharacterGroup &group,
                            const RecognitionContext::SizeCue &size) const;
    // The characters of a word; neighbours that nearly touch (a letter written in two
    // strokes side by side, such as d or x) are read as one where the model takes the whole
    // for a letter, with more confidence than either part.
    std::vector<CharacterRead> readWord(const WordGroup &groups, const LineGroup &line) const;
    // Whether two neighbours read as one letter: the model takes the whole for a letter more
    // surely than either part by a clear margin; or, where the two are a whole word that the
    // lexicon does not know, by any margin (an e beside a stem, surer alone than as a d, stays
    // an e).
    bool joinsAsOne(const CharacterRead &whole, const CharacterRead &left,
                    const CharacterRead &right, bool wholeWord) const;
    RecognitionContext::SizeCue lineSizes(const LineGroup &line) const;
    // context: the characters of the boxes beside a boxed character.
    ResultSegment wordSegment(const std::vector<CharacterRead> &characters,
                              const std::vector<Guesses> &context = {}) const;
    // A free word: its characters as the segmenter groups them, and the paths through its
    // strokes cut where letters may meet, the best of all first.
    ResultSegment freeWord(const WordGroup &groups, const LineGroup &line) const;
    // The words of a stretch of a line (the segmenter's words that stand near each other,
    // where the word network reads: it finds the words in them), separators between them.
    std::vector<SegmentPtr> freeWords(const std::vector<WordGroup> &stretch,
                                      const LineGroup &line) const;
    // The stretch's words as the segmenter and the character models read them.
    std::vector<SegmentPtr> segmentedWords(const std::vector<WordGroup> &stretch,
                                           const LineGroup &line) const;
    // The stretch's words as the word network reads them; none where it cannot.
    std::vector<SegmentPtr> networkWords(const std::vector<WordGroup> &stretch) const;
    // The stretch's one word as a number read digit by digit where the network read it as
    // digits alone, fewer than the segmenter found characters, and the character models read
    // a digit in each; null otherwise.
    SegmentPtr digitByDigit(const std::vector<WordGroup> &stretch, const LineGroup &line,
                            const std::vector<SegmentPtr> &read) const;
    // How many of the words (separators left out) read first as a word of the lexicon in a
    // case words are written in, a lone character, or digits and signs alone.
    int knownWords(const std::vector<SegmentPtr> &words) const;
    // The words of a stretch from the cache where its ink is unchanged, else read and kept.
    std::vector<SegmentPtr> cachedWords(const std::vector<WordGroup> &stretch,
                                        const LineGroup &line, float slant) const;
    // The line's words read together: near ones where the word network reads, else each alone.
    std::vector<std::vector<WordGroup>> stretches(const LineGroup &line) const;
    // Whether the word network reads the line: pen writing, where the resources have one.
    bool readsWithNetwork(const LineGroup &line) const;
    static SegmentPtr separator(const char *label);
    // The line's words and the separators between them into words; false when goOn stopped
    // the reading.
    bool readLine(const LineGroup &line, const Segmenter &segmenter, float slant,
                  const std::function<bool()> &goOn, std::vector<SegmentPtr> &words) const;
    // The key (space or backspace) that the word's last stroke stands for, written after its
    // letters or alone; null when there is none.
    const char *trailingKey(const WordGroup &word, const LineGroup &line) const;
    // A word of the key alone, with the stroke's ink.
    static SegmentPtr keyWord(const char *label, const CharacterGroup &group);
    void addText(ResultTree &tree, std::vector<SegmentPtr> words) const;
    void addMetrics(ResultTree &tree, const LineGroup &line) const;

    const RecognitionContext &m_context;
    CandidateLimits m_limits;
    bool m_regions;
    WordCache *m_cache;
};

} // namespace zk
