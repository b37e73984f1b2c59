#pragma once

#include "engine/inkpoint.h"
#include "engine/tools/markedletters.h"
#include "engine/tools/scriptfonts.h"
#include "engine/tools/unipenexport.h"

#include <map>
#include <string>
#include <vector>

namespace zk {

// Templates of the characters a built-in model knows: glyphs of Hershey fonts plus drawn
// templates of the symbols those fonts lack.
class ModelSamples
{
public:
    // "latin": letters, digits, punctuation; "calculator": digits and operators; "marked":
    // the Latin set and the letters with marks of the Latin languages (MarkedLetters);
    // "greek", "cyrillic": the letters of the alphabet's fonts (ScriptFonts) and their marked
    // letters, the Latin set's digits and punctuation.
    explicit ModelSamples(const std::string &set);

    bool addFont(const std::string &path);
    // Real ink: every *.ink file of a folder ("label L" lines, each followed by its strokes,
    // one "x,y x,y ..." line each; "#" starts a comment). Labels outside the set are skipped.
    bool addInkFolder(const std::string &path);
    // Real ink of many writers (see InkCorpus), each sample learnt the given number of times,
    // but for each label's first `skip` samples; of a label with more than `most` samples,
    // that many spread evenly over them (0: all). The Latin set takes only its letters from
    // real ink unless `digits`.
    struct CorpusUse {
        int repeats = 1;
        int skip = 0;
        int most = 0;
        bool digits = false;
    };
    bool addCorpus(const std::string &path, bool yUp, const CorpusUse &use);
    // Real characters of many writers (UnipenExport), each writer a source of its own, each
    // sample of a label the set knows learnt the given number of times.
    void addWriters(const std::vector<UnipenExport::Sample> &samples, int repeats);
    // Drawn variants of the two-stroke operators (OperatorVariants), count of each, learnt
    // as real ink of a writer of their own.
    void addOperatorVariants(int count);
    // Of the "marked" set: its marked letters written over the base letters of every font
    // and real sample taken so far, each real one by its writer.
    void addMarkedLetters();

    struct RealSample {
        std::string label;
        InkStrokes ink;
        int repeats = 1;
        int source = 0; // the file it came from: one writer's, where a file is one writer's
    };
    // Every label the set knows: its characters and drawn symbols.
    std::vector<std::string> labels() const;
    const std::multimap<std::string, InkStrokes> &templates() const { return m_templates; }
    const std::vector<RealSample> &inkSamples() const { return m_samples; }

private:
    void addDrawnSymbols();
    std::string setLabel(const std::string &label) const;
    void addInkFile(const std::string &path);
    bool knows(const std::string &label) const;
    bool takesLetter(const std::string &label) const;
    std::vector<std::pair<std::string, bool>> lookalikeLetters(const std::string &label) const;

    std::string m_characters;
    bool m_marked = false;
    MarkedLetters::Alphabet m_alphabet = MarkedLetters::Latin;
    const std::vector<ScriptFonts::Lookalike> &m_lookalikes;
    MarkedLetters m_marks;
    std::multimap<std::string, InkStrokes> m_templates;
    std::vector<RealSample> m_samples;
    int m_sources = 0;
};

} // namespace zk
