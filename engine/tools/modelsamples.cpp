/*
 * Gathers the training samples for one character set. Templates from stroke fonts and drawn shapes
 * go into m_templates, keyed by label. Real handwriting from ink files, corpora and writer exports
 * goes into m_samples, each sample with a repeat count and a source number. The set name decides
 * the character list, whether marked letters are made, the alphabet and its Latin lookalikes. Each
 * add call takes a new source number, and addWriters takes one per writer, so ink from one hand
 * can be matched later. addMarkedLetters works on copies of what is present when it is called, so
 * fonts and real data must come first.
 */
#include "engine/tools/modelsamples.h"

#include "engine/tools/drawnletters.h"
#include "engine/tools/hersheyfont.h"
#include "engine/tools/inkcorpus.h"
#include "engine/tools/inkfile.h"
#include "engine/tools/operatorvariants.h"
#include "engine/tools/scriptfonts.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace zk {

namespace {

// Each character is a one-byte label. knows() looks up every single-byte label in this list.
const char *latinCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                              "?!-+=()/&@#*%$<>[]";
const char *calculatorCharacters = "0123456789?+-=()/";
// The Greek and Cyrillic sets' characters beside their letters.
const char *digitsAndMarks = "0123456789?!-+=()/&@#*%$<>[]";
// Each sample read from an ink file gets this repeat count.
const int inkSampleRepeats = 3; // samples of an ink folder
// Fixed seeds make the operator variants and the marks come out the same on every run.
const unsigned operatorSeed = 20261213;
const unsigned markSeed = 20261214;
const int drawnVariants = 3; // drawn templates of a letter without a base, each this often
// A marked letter's real samples are seen this much less often than their base letter's:
// the base's shape is learnt from those, the mark is the new part.
const int markedRepeatShare = 4;
// Of a base letter's real samples, at most so many, spread evenly over them, take each mark:
// the many writers of a large corpus would multiply the samples by the marks.
const size_t markedBases = 240;

// A small loop of radius 0.8 through seven points at angles 0 to 6 radians, not quite a full turn.
InkStroke dot(float x, float y)
{
    InkStroke s;
    for (int k = 0; k <= 6; ++k)
        s.push_back({x + 0.8f * std::cos(float(k)), y + 0.8f * std::sin(float(k))});
    return s;
}

MarkedLetters::Alphabet alphabetOf(const std::string &set)
{
    // Any set name other than these two counts as Latin.
    return set == "greek"      ? MarkedLetters::Greek
           : set == "cyrillic" ? MarkedLetters::Cyrillic
                               : MarkedLetters::Latin;
}

// Only a label that decodes to exactly one code point counts. Greek accepts the block 0x370–0x3FF;
// any other alphabet accepts 0x400–0x4FF.
bool inAlphabet(const std::string &label, MarkedLetters::Alphabet alphabet)
{
    std::vector<uint32_t> codes;
    if (!Utf8::decode(label, codes) || codes.size() != 1)
        return false;
    return alphabet == MarkedLetters::Greek ? codes[0] >= 0x370 && codes[0] <= 0x3FF
                                            : codes[0] >= 0x400 && codes[0] <= 0x4FF;
}

// Mirrors the ink about the vertical axis by negating x.
InkStrokes mirrored(const InkStrokes &ink)
{
    InkStrokes out = ink;
    for (InkStroke &stroke : out)
        for (InkPoint &p : stroke)
            p.x = -p.x;
    return out;
}

} // namespace

// The calculator set gets its own characters. Greek and Cyrillic sets get digits and marks,
// because their letters come from templates and lookalikes. Every other set gets latinCharacters.
ModelSamples::ModelSamples(const std::string &set)
    : m_characters(set == "calculator"                       ? calculatorCharacters
                   : alphabetOf(set) != MarkedLetters::Latin ? digitsAndMarks
                                                             : latinCharacters)
    , m_marked(set == "marked" || alphabetOf(set) != MarkedLetters::Latin)
    , m_alphabet(alphabetOf(set))
    , m_lookalikes(ScriptFonts::lookalikesOf(set))
    , m_marks(markSeed)
{
    if (set == "calculator")
        addDrawnSymbols();
    // takesLetter always refuses letters for Latin sets, so only Greek and Cyrillic drawn letters
    // enter here, drawnVariants times each.
    for (const auto &[label, ink] : DrawnLetters::of(set))
        for (int i = 0; i < drawnVariants && takesLetter(label); ++i)
            m_templates.insert({label, ink});
}

void ModelSamples::addOperatorVariants(int count)
{
    // A fresh generator with a fixed seed on each call, so repeated calls draw the same variants.
    // The call always takes one source number, even if the set knows none of the labels.
    OperatorVariants variants(operatorSeed);
    for (const char *label : OperatorVariants::labels)
        for (int i = 0; i < count && knows(label); ++i)
            m_samples.push_back({label, variants.draw(label), 1, m_sources});
    ++m_sources;
}

// A corpus label as the set names it: the calculator's times sign is written as an x.
std::string ModelSamples::setLabel(const std::string &label) const
{
    if (m_characters == calculatorCharacters && label == "x")
        return "\xC3\x97";
    return label;
}

void ModelSamples::addDrawnSymbols()
{
    // Each symbol is drawn centred on the origin and inserted three times.
    const std::vector<std::pair<std::string, InkStrokes>> drawn{
        {"\xC3\x97", {{{-6, -6}, {6, 6}}, {{6, -6}, {-6, 6}}}},                       // ×
        {"\xC3\xB7", {{{-8, 0}, {8, 0}}, dot(0, -6), dot(0, 6)}},                      // ÷
        {"\xE2\x88\x9A", {{{-10, 0}, {-7, -2}, {-3, 10}, {3, -12}, {14, -12}}}},       // √
        {"\xCF\x80", {{{-9, -6}, {9, -7}}, {{-4, -6}, {-5, 8}}, {{4, -6}, {4, 6}, {6, 8}}}}, // π
    };
    for (const auto &d : drawn)
        for (int i = 0; i < 3; ++i)
            m_templates.insert(d);
}

void ModelSamples::addMarkedLetters()
{
    if (!m_marked)
        return;
    using Letter = MarkedLetters::Letter;
    // Copies are taken so that the marked letters added below are not fed back into this pass, and
    // so the pointers into real stay valid while m_samples grows.
    const std::multimap<std::string, InkStrokes> fonts = m_templates;
    const std::vector<RealSample> real = m_samples;
    auto glyphsOf = [&](const char *label) {
        std::vector<const InkStrokes *> out;
        if (!label)
            return out;
        const auto range = fonts.equal_range(label);
        for (auto it = range.first; it != range.second; ++it)
            out.push_back(&it->second);
        return out;
    };
    std::map<std::string, std::vector<const RealSample *>> realByLabel;
    for (const RealSample &s : real)
        realByLabel[s.label].push_back(&s);
    // Keeps at most most of a label's real samples, spread evenly. Index i is kept when (i + 1) *
    // taken / n reaches a new whole number. For n 10 and taken 4, that keeps indices 2, 4, 7 and
    // 9. A null label gives none.
    auto realOf = [&](const char *label, size_t most) {
        std::vector<const RealSample *> out;
        const auto all = realByLabel.find(label ? label : "");
        if (!label || all == realByLabel.end())
            return out;
        const size_t n = all->second.size(), taken = std::min(n, most);
        for (size_t i = 0; i < n; ++i)
            if ((i + 1) * taken / n > i * taken / n)
                out.push_back(all->second[i]);
        return out;
    };
    for (const Letter &letter : MarkedLetters::letters(m_alphabet)) {
        for (const InkStrokes &ink : MarkedLetters::drawn(letter))
            for (int i = 0; i < drawnVariants; ++i)
                m_templates.insert({letter.label, ink});
        if (letter.mark == MarkedLetters::Drawn)
            continue;
        // Each font glyph of the base gives one template. The second letter's glyphs are used in
        // turn by index, not matched by font.
        const auto glyphs = glyphsOf(letter.base), seconds = glyphsOf(letter.second);
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const InkStrokes second = seconds.empty() ? InkStrokes() : *seconds[i % seconds.size()];
            const InkStrokes ink = m_marks.write(letter, *glyphs[i], second);
            if (!ink.empty())
                m_templates.insert({letter.label, ink});
        }
        // A ligature joins two letters of one writer.
        const auto samples = realOf(letter.base, markedBases);
        // Every sample of the second letter is taken, so that one from the same source can be
        // searched for.
        const auto secondSamples = realOf(letter.second, real.size());
        for (size_t i = 0; i < samples.size(); ++i) {
            const RealSample &s = *samples[i];
            InkStrokes second;
            // The search starts at offset i, so different base samples pick different partners. If
            // no partner shares the source, second stays empty and write() returns nothing for a
            // ligature.
            for (size_t k = 0; k < secondSamples.size() && second.empty(); ++k) {
                const RealSample &t = *secondSamples[(i + k) % secondSamples.size()];
                if (t.source == s.source)
                    second = t.ink;
            }
            const InkStrokes ink = m_marks.write(letter, s.ink, second);
            if (!ink.empty())
                m_samples.push_back(
                    {letter.label, ink, std::max(1, s.repeats / markedRepeatShare), s.source});
        }
    }
}

bool ModelSamples::addFont(const std::string &path)
{
    HersheyFont font;
    if (!font.load(path))
        return false;
    const std::map<char, std::string> letters = ScriptFonts::lettersOf(path);
    // Only fonts without a letter map give mark shapes; fonts that map their places to other
    // letters do not.
    if (m_marked && letters.empty())
        m_marks.addFontMarks(font);
    for (const auto &[place, glyph] : font.glyphs()) {
        if (glyph.empty())
            continue;
        const auto letter = letters.find(place);
        // Unmapped places are kept when the character list has them. Mapped places are kept under
        // their letter when the set takes it. Lookalikes are copied from every unmapped glyph,
        // even one outside the list.
        if (letter == letters.end() && m_characters.find(place) != std::string::npos)
            m_templates.insert({std::string(1, place), glyph});
        else if (letter != letters.end() && takesLetter(letter->second))
            m_templates.insert({letter->second, glyph});
        if (letters.empty())
            for (const auto &[label, mirror] : lookalikeLetters(std::string(1, place)))
                m_templates.insert({label, mirror ? mirrored(glyph) : glyph});
    }
    return true;
}

// The letters of the set's alphabet that a Latin character's shape also writes, each with
// whether it is the shape mirrored.
std::vector<std::pair<std::string, bool>> ModelSamples::lookalikeLetters(const std::string &label) const
{
    std::vector<std::pair<std::string, bool>> out;
    for (const ScriptFonts::Lookalike &l : m_lookalikes)
        if (label.size() == 1 && label[0] == l.latin)
            for (const std::string &letter : l.letters)
                if (takesLetter(letter))
                    out.push_back({letter, l.mirrored});
    return out;
}

// A letter of the set's alphabet that is not written as a marked letter from its base.
bool ModelSamples::takesLetter(const std::string &label) const
{
    // Always false for Latin sets. Marked letters other than Drawn ones are refused, because they
    // are built from their base instead.
    if (m_alphabet == MarkedLetters::Latin || !inAlphabet(label, m_alphabet))
        return false;
    const auto &marked = MarkedLetters::letters(m_alphabet);
    return std::none_of(marked.begin(), marked.end(), [&](const MarkedLetters::Letter &l) {
        return label == l.label && l.mark != MarkedLetters::Drawn;
    });
}

std::vector<std::string> ModelSamples::labels() const
{
    std::vector<std::string> out;
    // Order: the character list, then the marked letters, then any other template label in map
    // order, without repeating a label.
    for (char c : m_characters)
        out.push_back(std::string(1, c));
    if (m_marked)
        for (const MarkedLetters::Letter &letter : MarkedLetters::letters(m_alphabet))
            out.push_back(letter.label);
    for (const auto &t : m_templates)
        if (std::find(out.begin(), out.end(), t.first) == out.end())
            out.push_back(t.first);
    return out;
}

bool ModelSamples::knows(const std::string &label) const
{
    // Single-byte labels are answered from the character list only. A longer label, such as a
    // Greek letter, is known only once some template carries it, so templates must be added before
    // real samples of such letters.
    if (label.size() == 1)
        return m_characters.find(label[0]) != std::string::npos;
    for (const auto &t : m_templates)
        if (t.first == label)
            return true;
    return false;
}

void ModelSamples::addInkFile(const std::string &path)
{
    // Entries with an empty label, empty ink or an unknown label are dropped. The whole file
    // shares one source number.
    for (const InkFileEntry &entry : readInkFile(path))
        if (!entry.label.empty() && !entry.ink.empty() && knows(entry.label))
            m_samples.push_back({entry.label, entry.ink, inkSampleRepeats, m_sources});
    ++m_sources;
}

bool ModelSamples::addCorpus(const std::string &path, bool yUp, const CorpusUse &use)
{
    InkCorpus corpus;
    if (!corpus.read(path, yUp))
        return false;
    // Digits written by hand look like o, l, z and s; unless asked, the fonts teach them.
    const bool lettersOnly = m_characters == latinCharacters && !use.digits;
    auto wanted = [&](const InkCorpus::Sample &s) {
        // A sample is wanted if it is known under the set's label or has lookalikes, and has ink.
        // When lettersOnly holds, it must also be a single ASCII letter.
        return (knows(setLabel(s.label)) || !lookalikeLetters(s.label).empty()) && !s.ink.empty()
               && (!lettersOnly || (s.label.size() == 1 && std::isalpha(uint8_t(s.label[0]))));
    };
    std::map<std::string, size_t> count, seen;
    for (const InkCorpus::Sample &s : corpus.samples())
        count[s.label] += wanted(s);
    // In the file's order, each label's samples after the skipped ones, spread evenly.
    for (const InkCorpus::Sample &s : corpus.samples()) {
        // seen counts every wanted sample of a label, and the first use.skip of them are dropped.
        // The rest are spread as in realOf. With 12 wanted, skip 2 and most 5, n is 10 and indices
        // 1, 3, 5, 7 and 9 of the remainder are kept.
        if (!wanted(s) || seen[s.label]++ < size_t(use.skip))
            continue;
        const size_t i = seen[s.label] - 1 - size_t(use.skip), n = count[s.label] - size_t(use.skip);
        // A most of zero or less keeps every sample after the skipped ones.
        const size_t taken = use.most > 0 ? std::min(n, size_t(use.most)) : n;
        if ((i + 1) * taken / n <= i * taken / n)
            continue;
        if (knows(setLabel(s.label)))
            m_samples.push_back({setLabel(s.label), s.ink, use.repeats, m_sources});
        // One sample can be added both under its own label and as each lookalike letter.
        for (const auto &[label, mirror] : lookalikeLetters(s.label))
            m_samples.push_back({label, mirror ? mirrored(s.ink) : s.ink, use.repeats, m_sources});
    }
    ++m_sources;
    return true;
}

void ModelSamples::addWriters(const std::vector<UnipenExport::Sample> &samples, int repeats)
{
    std::map<int, int> sources;
    for (const UnipenExport::Sample &s : samples) {
        // emplace keeps the first number given to each writer. New writers get m_sources,
        // m_sources + 1 and so on, in the order they first appear.
        const auto source = sources.emplace(s.writer, m_sources + int(sources.size())).first->second;
        if (knows(setLabel(s.label)))
            m_samples.push_back({setLabel(s.label), s.ink, repeats, source});
        for (const auto &[label, mirror] : lookalikeLetters(s.label))
            m_samples.push_back({label, mirror ? mirrored(s.ink) : s.ink, repeats, source});
    }
    m_sources += int(sources.size());
}

bool ModelSamples::addInkFolder(const std::string &path)
{
    std::error_code error;
    std::vector<std::string> files;
    // With the error_code overload, an unreadable folder ends the loop and the call returns false.
    // Sorting fixes the file order, and each file takes its own source number.
    for (const auto &entry : std::filesystem::directory_iterator(path, error))
        if (entry.path().extension() == ".ink")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    for (const std::string &file : files)
        addInkFile(file);
    return !error;
}

} // namespace zk
