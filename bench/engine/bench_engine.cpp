// Recognition benchmark: top-1, top-5 and time per character of each set, on ink the models
// never learnt from, for this build's engine and optionally an earlier one in the same run:
//   bench_engine [--before <folder with libInkoraEngine.so and resources/packed>]
//                [--unipen <folder of the UNIPEN training export>]
// With the export, the characters and words of its held-out writers (UnipenExport::heldOut) are
// read too.
// BENCH_VERBOSE=1 also lists the misreadings; BENCH_SLOWEST=<n> lists the n readings of each
// set that took most processor time, with their ink's strokes and points; BENCH_ONLY=<text>
// reads only the sets named so;
// BENCH_FOLD=<k> reads the export's writers of the groups whose number ends in k instead of the
// held-out ones (a validation fold that a model in the making left out).
#include "engine/tools/barezinnia.h"
#include "enginelibrary.h"
#include "handwriting.h"
#include "japaneseglyphs.h"
#include "kanjiwriter.h"
#include "markedwriter.h"
#include "score.h"

#include "engine/tools/augmenter.h"
#include "engine/tools/hersheyfont.h"
#include "engine/tools/inkcorpus.h"
#include "engine/strokeform.h"
#include "engine/tools/inkfile.h"
#include "engine/tools/markedletters.h"
#include "engine/tools/unipenexport.h"
#include "engine/utf8.h"
#include "engine/zkengine.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace zk;

namespace {

EngineLibrary *current = nullptr;
zkId engine = 0;

bool verbose()
{
    static const bool on = std::getenv("BENCH_VERBOSE") != nullptr;
    return on;
}

template <class F>
F op(uint32_t i, int o)
{
    return current->op<F>(i, o);
}

void release(zkId object)
{
    current->release(object);
}

void print(const Score &score, const std::string &set, const char *unit)
{
    const int total = score.total();
    if (!total) {
        std::printf("%-44s %-6s no samples\n", set.c_str(), current->name().c_str());
        return;
    }
    std::printf("%-44s %-6s n=%5d  top-1 %5.1f %%  top-5 %5.1f %%  folded top-1 %5.1f %%"
                "  %.3f ms per %s",
                set.c_str(), current->name().c_str(), total, 100.0 * score.top1() / total,
                100.0 * score.top5() / total, 100.0 * score.folded1() / total, score.medianMs(), unit);
    if (std::string(unit) == "line")
        std::printf("  words wrong %.1f %% of %d, %.1f %% bare of stops",
                    100.0 * score.wordsWrong() / score.lineWords(), score.lineWords(),
                    100.0 * score.wordsWrongBareOfStops() / score.lineWords());
    if (std::string(unit) != "character")
        std::printf("  max %.1f ms (\"%s\")  processor %.3f ms, max %.1f ms  split %.1f %%"
                    "  marks %.1f %%",
                    score.maxMs(), score.slowest().c_str(), score.medianProcessorMs(),
                    score.maxProcessorMs(), 100.0 * score.split() / total,
                    100.0 * score.marked() / total);
    std::printf("\n");
    std::fflush(stdout);
}

struct Sample {
    Sample(std::string label, InkStrokes ink)
        : label(std::move(label)), ink(std::move(ink))
    {
    }
    Sample(std::string label, InkStrokes ink, const InkBox &guide)
        : label(std::move(label)), ink(std::move(ink)), hasGuide(true), guide(guide)
    {
    }

    std::string label;
    InkStrokes ink;
    bool hasGuide = false;
    InkBox guide;
};
using Samples = std::vector<Sample>;

void miss(const std::string &want, const std::vector<std::string> &got)
{
    if (verbose() && (got.empty() || got[0] != want))
        std::printf("%s->%s ", want.c_str(), got.empty() ? "-" : got[0].c_str());
}

// A reading that took long: what was written and read, the ink's size and the times.
struct SlowReading {
    double processorMs = 0;
    double ms = 0;
    std::string label;
    std::string read;
    size_t strokes = 0;
    size_t points = 0;
};

size_t slowestListed()
{
    static const char *const value = std::getenv("BENCH_SLOWEST");
    static const size_t count = value ? size_t(std::strtoul(value, nullptr, 10)) : 0;
    return count;
}

// Keeps the slowestListed() readings that took most processor time, slowest first.
void keepSlow(std::vector<SlowReading> &slow, SlowReading reading)
{
    if (slowestListed() == 0)
        return;
    slow.push_back(std::move(reading));
    std::sort(slow.begin(), slow.end(), [](const SlowReading &a, const SlowReading &b) {
        return a.processorMs > b.processorMs;
    });
    if (slow.size() > slowestListed())
        slow.pop_back();
}

void printSlow(const std::vector<SlowReading> &slow)
{
    for (const SlowReading &r : slow)
        std::printf("  slow: %6.1f ms processor, %6.1f ms clock  \"%s\" read \"%s\"  %zu strokes,"
                    " %zu points\n",
                    r.processorMs, r.ms, r.label.c_str(), r.read.c_str(), r.strokes, r.points);
}

// Reads every sample with Zinnia alone and the given model, raw ink in its box.
Score readBare(const Samples &samples, const BareZinnia &zinnia)
{
    Score score;
    for (const Sample &s : samples) {
        std::vector<std::string> got;
        const ReadTime time = timed([&] {
            for (const auto &guess : zinnia.classify(s.ink, s.hasGuide ? s.guide : StrokeForm::squareAround(s.ink), 5))
                got.push_back(guess.first);
        });
        score.add(got, s.label, time);
        miss(s.label, got);
    }
    if (verbose())
        std::printf("\n");
    return score;
}

Score readBare(const Samples &samples)
{
    static const BareZinnia japanese(JA_MODEL);
    return readBare(samples, japanese);
}

// Reads every sample with a recognizer of the given resources (and a trained resource).
Score readAll(const Samples &samples, const std::vector<std::string> &resources, uint32_t unit,
              zkId trained = 0)
{
    zkId reco = current->recognizer(resources, trained);
    zkId input = current->createObject(ZK_TYPE_INK_INPUT);
    op<zkOpBind>(ZK_IF_BIND, 1)(engine, reco, input);
    Score score;
    std::vector<SlowReading> slow;
    for (const Sample &s : samples) {
        std::vector<std::string> got;
        const ReadTime time =
            current->recognize(reco, input, s.ink, unit, got, s.hasGuide ? &s.guide : nullptr);
        score.add(got, s.label, time, unit == ZK_UNIT_FREE ? current->textWords(reco) : 1);
        miss(s.label, got);
        size_t points = 0;
        for (const InkStroke &stroke : s.ink)
            points += stroke.size();
        keepSlow(slow, {time.processorMs, time.ms, s.label, got.empty() ? "-" : got[0],
                        s.ink.size(), points});
    }
    if (verbose())
        std::printf("\n");
    printSlow(slow);
    release(input);
    release(reco);
    return score;
}

// Reads every sample as a line of words in a free unit.
Score readLines(const Samples &samples, const std::vector<std::string> &resources)
{
    zkId reco = current->recognizer(resources);
    zkId input = current->createObject(ZK_TYPE_INK_INPUT);
    op<zkOpBind>(ZK_IF_BIND, 1)(engine, reco, input);
    Score score;
    for (const Sample &s : samples) {
        std::vector<std::string> first;
        const ReadTime time = current->recognize(reco, input, s.ink, ZK_UNIT_FREE, first);
        const std::string got = current->text(reco);
        score.addLine(got, s.label, time);
        if (verbose() && got != s.label)
            std::printf("LINE\t%s\t%s\n", s.label.c_str(), got.c_str());
    }
    release(input);
    release(reco);
    return score;
}

// A user's model trained through the engine from labelled boxed samples (0 when it fails).
zkId trainUser(const Samples &samples)
{
    zkId set = current->createObject(ZK_TYPE_TRAINING_SET);
    zkId input = current->createObject(ZK_TYPE_INK_INPUT);
    for (const Sample &s : samples) {
        op<zkOpStartUnit>(ZK_IF_INPUT, 2)(engine, input, ZK_UNIT_BOXED);
        InkBox b = s.hasGuide ? s.guide : EngineLibrary::lineBox(s.ink);
        op<zkOpGuideBox>(ZK_IF_INPUT, 6)(engine, input, b.left, b.top, b.width(), b.height());
        current->addInk(input, s.ink);
        zkText text{s.label.c_str(), uint32_t(s.label.size())};
        op<zkOpAddSample>(ZK_IF_TRAINING_SET, 1)(engine, set, input, 0, &text);
        op<zkOpClear>(ZK_IF_INPUT, 0)(engine, input, 0);
    }
    zkId trainer = current->createObject(ZK_TYPE_TRAINER);
    op<zkOpAttach>(ZK_IF_RESOURCES, 0)(engine, trainer, set);
    zkId trained = op<zkOpRun>(ZK_IF_RUN, 0)(engine, trainer, nullptr, nullptr)
                       ? op<zkOpObject>(ZK_IF_TRAINED, 0)(engine, trainer) : 0;
    op<zkOpDetach>(ZK_IF_RESOURCES, 1)(engine, trainer, set);
    for (zkId o : {trainer, input, set})
        release(o);
    return trained;
}

const std::string lowercase = "abcdefghijklmnopqrstuvwxyz";
const std::string capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

HersheyFont font(const std::string &name)
{
    HersheyFont f;
    f.load(std::string(HERSHEY_DIR) + "/" + name + ".jhf");
    return f;
}

// Glyphs of held-out fonts as they stand and in variants (seed 7, not the trainer's).
Samples heldOutGlyphs(const std::vector<std::string> &fonts, const std::string &chars)
{
    Samples out;
    Augmenter augmenter(7);
    for (const std::string &name : fonts) {
        HersheyFont f = font(name);
        for (char c : chars) {
            auto g = f.glyphs().find(c);
            if (g == f.glyphs().end() || g->second.empty())
                continue;
            for (int v = 0; v < 3; ++v)
                out.push_back({std::string(1, c), v ? augmenter.variant(g->second) : g->second});
        }
    }
    return out;
}

// Writers made up from held-out fonts: each seed a writer, each letter written `count` times
// from the sample `first` on, in the cell of a boxed pad (a square 1.7 capitals high).
Samples unseenWriters(const std::vector<std::string> &fonts, const std::vector<unsigned> &seeds,
                      const std::string &chars, int first, int count)
{
    Samples out;
    for (const std::string &name : fonts) {
        HersheyFont f = font(name);
        const InkBox capital = boundingBox(f.glyphs().at('H'));
        for (unsigned seed : seeds) {
            Handwriting writer(seed);
            for (int n = 0; n < first + count; ++n)
                for (char c : chars) {
                    auto g = f.glyphs().find(c);
                    if (g == f.glyphs().end() || g->second.empty())
                        continue;
                    const bool small = std::islower(uint8_t(c));
                    InkStrokes ink = writer.write(g->second, small);
                    if (n < first)
                        continue;
                    InkBox b = boundingBox(ink);
                    float side = 1.7f * capital.height(), cx = (b.left + b.right) / 2;
                    float top = capital.top - 0.25f * capital.height();
                    out.push_back({std::string(1, c), ink, InkBox{cx - side / 2, top, cx + side / 2, top + side}});
                }
        }
    }
    return out;
}

Samples realInk(const std::vector<std::string> &files, bool yUp, const std::string &chars)
{
    InkCorpus corpus;
    for (const std::string &f : files)
        corpus.read(std::string(SCRIVEL_SOURCE_DIR) + "/resources/ink/" + f, yUp);
    Samples out;
    for (const InkCorpus::Sample &s : corpus.samples())
        if (s.label.size() == 1 && chars.find(s.label) != std::string::npos)
            out.push_back({s.label, s.ink});
    return out;
}

// Each writer's first sample of a letter (and light variants of it) trains, the second reads.
void splitByRepeat(const Samples &all, Samples &training, Samples &reading)
{
    Augmenter augmenter(31);
    std::vector<std::string> seen;
    for (const Sample &s : all) {
        const bool again = std::count(seen.begin(), seen.end(), s.label) % 2 == 1;
        seen.push_back(s.label);
        if (again) {
            reading.push_back(s);
            continue;
        }
        training.push_back(s);
        for (int v = 0; v < 5; ++v)
            training.push_back({s.label, augmenter.jittered(s.ink)});
    }
}

// The pen digits of each writer of a UNIPEN file whose ".COMMENT <digit> <writer> ..." line
// precedes each segment, by writer.
std::vector<Samples> digitsByWriter(const std::string &file)
{
    const std::string path = std::string(SCRIVEL_SOURCE_DIR) + "/resources/ink/" + file;
    InkCorpus corpus;
    corpus.read(path, true);
    std::vector<int> writers;
    FILE *f = std::fopen(path.c_str(), "r");
    char line[256];
    while (f && std::fgets(line, sizeof line, f)) {
        int digit = 0, writer = 0;
        if (std::sscanf(line, ".COMMENT %d %d", &digit, &writer) == 2)
            writers.push_back(writer);
    }
    if (f)
        std::fclose(f);
    std::vector<Samples> out;
    if (writers.size() != corpus.samples().size())
        return out;
    for (size_t i = 0; i < writers.size(); ++i) {
        if (out.size() < size_t(writers[i]))
            out.resize(size_t(writers[i]));
        if (writers[i] > 0)
            out[size_t(writers[i] - 1)].push_back({corpus.samples()[i].label, corpus.samples()[i].ink});
    }
    return out;
}

// The first `count` samples of each label train, the others read.
void splitFirst(const Samples &all, int count, Samples &training, Samples &reading)
{
    std::vector<std::string> seen;
    for (const Sample &s : all) {
        (std::count(seen.begin(), seen.end(), s.label) < count ? training : reading).push_back(s);
        seen.push_back(s.label);
    }
}

// A writer's two samples of each label: the first ones and the second ones.
void splitInTwo(const Samples &all, Samples &first, Samples &second)
{
    std::vector<std::string> seen;
    for (const Sample &s : all) {
        (std::count(seen.begin(), seen.end(), s.label) % 2 ? second : first).push_back(s);
        seen.push_back(s.label);
    }
}

// The inks of a fixture file, each as drawn and in variants-1 varied copies.
Samples fixtures(const std::string &path, int variants)
{
    Samples out;
    Augmenter augmenter(11);
    for (const InkFileEntry &f : readInkFile(path))
        for (int v = 0; v < variants; ++v)
            out.push_back({f.label, v ? augmenter.variant(f.ink, false) : f.ink});
    return out;
}

// The known Hershey Japanese glyphs (kanji or kana) written once by each writer (a seed)
// in a boxed pad's cell.
Samples japaneseWriters(bool kanji, const std::vector<unsigned> &seeds)
{
    const float cell = 120;
    Samples out;
    const std::vector<JapaneseGlyph> glyphs = japaneseGlyphs(std::string(HERSHEY_DIR) + "/japanese.jhf");
    for (unsigned seed : seeds) {
        KanjiWriter writer(seed);
        for (const JapaneseGlyph &g : glyphs)
            if (g.kanji == kanji)
                out.push_back({g.label, writer.write(g.pen, cell), InkBox{0, 0, cell, cell}});
    }
    return out;
}

// Common Simplified Chinese characters written by each writer (a seed) in a boxed pad's cell
// from their stroke medians in standard order: those the Japanese model knows too (shared)
// or the others.
Samples hanziWriters(bool shared, const std::vector<unsigned> &seeds)
{
    const float cell = 120;
    Samples out;
    const std::string kind = shared ? " shared" : " chinese";
    const std::vector<InkFileEntry> medians
        = readInkFile(std::string(SCRIVEL_SOURCE_DIR) + "/bench/engine/hanzi/medians.ink");
    for (unsigned seed : seeds) {
        KanjiWriter writer(seed);
        for (const InkFileEntry &m : medians) {
            const size_t space = m.label.find(' ');
            if (space != std::string::npos && m.label.substr(space) == kind)
                out.push_back({m.label.substr(0, space), writer.write(m.ink, cell),
                               InkBox{0, 0, cell, cell}});
        }
    }
    return out;
}

// The same characters written small and away from the middle of their cells, as hurried
// writers do: each in turn towards another corner, at 45-60 % of its size.
Samples offCentre(Samples samples)
{
    const float shifts[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (size_t i = 0; i < samples.size(); ++i) {
        Sample &s = samples[i];
        const float scale = 0.45f + 0.05f * float(i % 4);
        const float side = s.guide.width(), reach = (1 - scale) * side * 0.4f;
        const float cx = s.guide.left + side / 2 + shifts[i % 4][0] * reach;
        const float cy = s.guide.top + s.guide.height() / 2 + shifts[i % 4][1] * reach;
        for (InkStroke &stroke : s.ink)
            for (InkPoint &p : stroke)
                p = {cx + (p.x - s.guide.left - side / 2) * scale,
                     cy + (p.y - s.guide.top - s.guide.height() / 2) * scale};
    }
    return samples;
}

// A word list of the common characters without the labels of the samples: the same ink,
// but the right character is never listed.
zkId commonWithout(const Samples &samples)
{
    zkId lexicon = current->createObject(ZK_TYPE_LEXICON);
    std::ifstream in(std::string(SCRIVEL_SOURCE_DIR) + "/resources/languages/ja_JP/common.txt");
    for (std::string line; std::getline(in, line);) {
        const bool sampled = std::any_of(samples.begin(), samples.end(),
                                         [&](const Sample &s) { return s.label == line; });
        if (line.empty() || line[0] == '#' || sampled)
            continue;
        zkText text{line.c_str(), uint32_t(line.size())};
        op<zkOpAddText>(ZK_IF_LEXICON, 0)(engine, lexicon, 0, &text);
    }
    op<zkOpFinish>(ZK_IF_LEXICON_FINISH, 1)(engine, lexicon, 0, 0);
    return lexicon;
}

const char *const fiveLetterWords[] = {"hello", "world", "thank", "paper", "house",
                                       "water", "green", "seven", "music", "phone",
                                       "table", "night", "start", "write", "great"};

// Five-letter words of a held-out font, letters at the font's spacing.
Samples fontWords(const std::string &name)
{
    HersheyFont f = font(name);
    Samples out;
    for (const char *word : fiveLetterWords) {
        InkStrokes ink;
        float x = 0;
        for (const char *c = word; *c; ++c) {
            const InkStrokes &g = f.glyphs().at(*c);
            InkBox b = boundingBox(g);
            for (const InkStroke &s : g) {
                InkStroke t;
                for (const InkPoint &p : s)
                    t.push_back({p.x - b.left + x, p.y});
                ink.push_back(t);
            }
            x += b.width() + 3;
        }
        out.push_back({word, ink});
    }
    return out;
}

// Five-letter words written by unseen writers, letters a fifth of the x-height apart.
Samples writerWords(const std::string &name, const std::vector<unsigned> &seeds)
{
    HersheyFont f = font(name);
    const float gap = 0.2f * boundingBox(f.glyphs().at('x')).height();
    Samples out;
    for (unsigned seed : seeds) {
        Handwriting writer(seed);
        for (const char *word : fiveLetterWords) {
            InkStrokes ink;
            float x = 0;
            for (const char *c = word; *c; ++c) {
                InkStrokes letter = writer.write(f.glyphs().at(*c), true);
                const float shift = x - boundingBox(letter).left;
                for (InkStroke &s : letter) {
                    for (InkPoint &p : s)
                        p.x += shift;
                    ink.push_back(std::move(s));
                }
                x = boundingBox(ink).right + gap;
            }
            out.push_back({word, ink});
        }
    }
    return out;
}

// Each letter of a writer, the writer's samples of it in turn.
class Letters
{
public:
    explicit Letters(const Samples &samples)
    {
        for (const Sample &s : samples)
            m_samples[s.label].push_back(s.ink);
    }
    const InkStrokes *next(const std::string &label)
    {
        auto it = m_samples.find(label);
        if (it == m_samples.end() || it->second.empty())
            return nullptr;
        return &it->second[m_used[label]++ % it->second.size()];
    }

private:
    std::map<std::string, std::vector<InkStrokes>> m_samples;
    std::map<std::string, size_t> m_used;
};

// The lexicon's words of 3-8 letters.
std::vector<std::string> lexiconWords()
{
    std::vector<std::string> out;
    std::ifstream in(std::string(SCRIVEL_SOURCE_DIR) + "/resources/languages/en_US/words.txt");
    for (std::string word; std::getline(in, word);)
        if (word.size() >= 3 && word.size() <= 8
            && std::all_of(word.begin(), word.end(), [](char c) { return std::islower(uint8_t(c)); }))
            out.push_back(word);
    return out;
}

// How a word's letters follow each other: with pen lifts, joined up, or joined up with the
// marks that hands add once the word is written (the dots of i and j, the bars of t and f, the
// second stroke of x) left out of the body.
enum class Hand { Lifts, Joined, MarksLast };

// The strokes after a letter's first that a marks-last hand adds after the word.
bool lateStrokes(char c)
{
    return std::string("ijtfx").find(c) != std::string::npos;
}

// A word as written: its body, and the strokes added after it, left to right.
struct WrittenWord {
    InkStrokes body;
    InkStrokes late;
};

// A word of a writer's real letters as the hand lays them out from x on: each letter where the
// writer put it in height (the samples share the writer's frame, and so the baseline), a gap of
// a fifth of the x-height after the one before; joined, each letter's last stroke runs on into
// the next letter's first. Empty where the writer lacks a letter.
WrittenWord writtenWord(Letters &letters, const std::string &word, float xHeight, Hand hand,
                        float x = 0)
{
    WrittenWord out;
    InkStrokes &ink = out.body;
    for (char c : word) {
        const InkStrokes *sample = letters.next(std::string(1, c));
        if (!sample)
            return {};
        InkStrokes letter = *sample;
        const float shift = x - boundingBox(letter).left;
        for (InkStroke &s : letter)
            for (InkPoint &p : s)
                p.x += shift;
        x = boundingBox(letter).right + 0.2f * xHeight;
        if (hand == Hand::MarksLast && lateStrokes(c)) {
            out.late.insert(out.late.end(), letter.begin() + 1, letter.end());
            letter.resize(1);
        }
        if (hand != Hand::Lifts && !ink.empty()) {
            ink.back().insert(ink.back().end(), letter.front().begin(), letter.front().end());
            letter.erase(letter.begin());
        }
        for (InkStroke &s : letter)
            ink.push_back(std::move(s));
    }
    return out;
}

InkStrokes wordInk(const WrittenWord &word)
{
    InkStrokes ink = word.body;
    ink.insert(ink.end(), word.late.begin(), word.late.end());
    return ink;
}

const std::string systemWords = "/usr/share/dict/american-english";

std::vector<std::string> wordList(const std::string &path)
{
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string word; std::getline(in, word);)
        out.push_back(word);
    return out;
}

// Every stride-th word of the system's list of the commonest English words (SCOWL 35) of 4-10
// small letters that the old 360-word list lacked: words a real lexicon knows.
std::vector<std::string> commonWords(size_t stride)
{
    const std::vector<std::string> old = lexiconWords();
    std::vector<std::string> out;
    size_t n = 0;
    for (const std::string &word : wordList(systemWords + "-small"))
        if (word.size() >= 4 && word.size() <= 10
            && std::all_of(word.begin(), word.end(), [](char c) { return std::islower(uint8_t(c)); })
            && std::find(old.begin(), old.end(), word) == old.end() && n++ % stride == 0)
            out.push_back(word);
    return out;
}

// Made-up words that look English, none in the system's largest installed word list.
std::vector<std::string> madeUpWords()
{
    static const char *const made[] = {
        "brintle", "glomp",   "frabber", "quorl",   "snibble", "trandle", "plovic",  "drumbel",
        "wistop",  "cravish", "glent",   "morvane", "tulpish", "zandro",  "pexton",  "brasket",
        "fendlow", "sorpel",  "vintrek", "gorfle",  "spandle", "lurkish", "tebble",  "nooster",
        "yarvel",  "kestrow", "dovarn",  "bloster", "quabbet", "mivvle",  "sarnock", "tovish",
        "hembric", "jostle",  "pranvel", "cludder", "wemble",  "farnish", "obrick",  "stremp"};
    const std::vector<std::string> known = wordList(systemWords + "-large");
    std::vector<std::string> out;
    for (const char *word : made)
        if (std::find(known.begin(), known.end(), word) == known.end())
            out.push_back(word);
    return out;
}

// The median height of a writer's small letters without ascenders or descenders.
float xHeightOf(const Samples &letters)
{
    std::vector<float> heights;
    for (const Sample &s : letters)
        if (std::string("acemnorsuvwxz").find(s.label) != std::string::npos)
            heights.push_back(boundingBox(s.ink).height());
    std::nth_element(heights.begin(), heights.begin() + long(heights.size() / 2), heights.end());
    return heights[heights.size() / 2];
}

// Words written by each held-out UJI writer, by the given hand; capitalised, the first letter
// is the writer's capital.
Samples ujiWords(const std::vector<std::string> &writers, const std::vector<std::string> &words,
                 Hand hand, bool capitalised = false)
{
    Samples out;
    for (const std::string &writer : writers) {
        const Samples lower = realInk({writer}, false, lowercase + (capitalised ? capitals : ""));
        const float xHeight = xHeightOf(lower);
        Letters letters(lower);
        for (std::string word : words) {
            if (capitalised)
                word[0] = char(std::toupper(uint8_t(word[0])));
            InkStrokes ink = wordInk(writtenWord(letters, word, xHeight, hand));
            if (!ink.empty())
                out.push_back({word, ink});
        }
    }
    return out;
}

// Lines of two words by each held-out UJI writer, each word and the next of the list, joined
// up, three x-heights apart (nearer, the two are read as one word), the marks of both added
// after the line; labelled with the first word, whose reading counts.
Samples ujiLines(const std::vector<std::string> &writers, const std::vector<std::string> &words)
{
    Samples out;
    for (const std::string &writer : writers) {
        const Samples lower = realInk({writer}, false, lowercase);
        const float xHeight = xHeightOf(lower);
        Letters letters(lower);
        for (size_t i = 0; i < words.size(); ++i) {
            const WrittenWord first = writtenWord(letters, words[i], xHeight, Hand::MarksLast);
            if (first.body.empty())
                continue;
            const WrittenWord second =
                writtenWord(letters, words[(i + 1) % words.size()], xHeight, Hand::MarksLast,
                            boundingBox(first.body).right + 3 * xHeight);
            InkStrokes ink = first.body;
            for (const InkStrokes *part : {&second.body, &first.late, &second.late})
                ink.insert(ink.end(), part->begin(), part->end());
            out.push_back({words[i], ink});
        }
    }
    return out;
}

// Numbers of four digits written by each pen-digit test writer: the writer's digits brought
// to one height on one baseline, a third of that height apart.
Samples penDigitNumbers()
{
    Samples out;
    unsigned next = 1;
    for (const Samples &writer : digitsByWriter("pendigits/pendigits-orig.tes")) {
        if (writer.empty())
            continue;
        Letters digits(writer);
        for (int n = 0; n < 12; ++n) {
            std::string number;
            for (int k = 0; k < 4; ++k, next = next * 1103515245u + 12345u)
                number += char('0' + (next >> 16) % 10);
            InkStrokes ink;
            float x = 0;
            for (char c : number) {
                const InkStrokes *sample = digits.next(std::string(1, c));
                if (!sample)
                    break;
                const InkBox b = boundingBox(*sample);
                const float scale = 100.0f / std::max(b.height(), 1.0f);
                for (InkStroke s : *sample) {
                    for (InkPoint &p : s)
                        p = {x + (p.x - b.left) * scale, 100 - (b.bottom - p.y) * scale};
                    ink.push_back(std::move(s));
                }
                x += b.width() * scale + 33;
            }
            out.push_back({number, ink});
        }
    }
    return out;
}

const char *const markedLanguages[] = {"da_DK", "de_DE", "es_ES", "fi_FI", "fr_FR",
                                       "hu_HU", "it_IT", "nl_NL", "no_NO", "pl_PL",
                                       "pt_BR", "pt_PT", "sv_SE", "tr_TR"};

// The first words of a language's list of commonest words that have a letter of the given
// ones (UTF-8) and that the writer can write.
std::vector<std::string> markedWords(const std::string &language, const std::string &letters,
                                     size_t count)
{
    const std::vector<std::string> wanted = Utf8::characters(letters);
    std::vector<std::string> out;
    for (const std::string &word :
         wordList(std::string(SCRIVEL_SOURCE_DIR) + "/resources/languages/" + language + "/words.txt")) {
        const std::vector<std::string> chars = Utf8::characters(word);
        if (out.size() < count
            && std::any_of(chars.begin(), chars.end(), [&](const std::string &c) {
                   return std::find(wanted.begin(), wanted.end(), c) != wanted.end();
               }))
            out.push_back(word);
    }
    return out;
}

// Words of each Latin writing language with the given letters, in the held-out rowmans font
// with drawn marks, read by the language's model and lexicon.
Score markedFontWords(const std::string &letters, bool marksLast, float dots = 0)
{
    const MarkedWriter writer(font("rowmans"));
    Score all;
    for (const char *language : markedLanguages) {
        Samples samples;
        for (const std::string &word : markedWords(language, letters, 12))
            if (InkStrokes ink = writer.write(word, marksLast, dots); !ink.empty())
                samples.push_back({word, ink});
        const std::string l(language);
        all.merge(readAll(samples, {"shared/marked.res", l + "/" + l + "-lk-text.res"},
                          ZK_UNIT_FREE));
    }
    return all;
}

// The characters of the export's held-out writers, by label; each writer's ink at one size
// (capitals UnipenExport::capitalHeight tall).
std::string unipenFolder;

const std::vector<UnipenExport::Sample> &heldOutInk()
{
    static std::vector<UnipenExport::Sample> samples;
    static bool read = false;
    if (read)
        return samples;
    read = true;
    UnipenExport corpus;
    const char *fold = std::getenv("BENCH_FOLD");
    const int k = fold ? std::atoi(fold) : 0;
    if (!corpus.open(unipenFolder)
        || !corpus.read({"1a", "1b", "1c", "1d"}, [fold, k](int, const UnipenExport::Writer &w) {
               return fold ? w.group % 10 == k : UnipenExport::heldOut(w);
           })) {
        std::fprintf(stderr, "%s\n", corpus.error().c_str());
        std::exit(1);
    }
    samples = corpus.samples();
    return samples;
}

// The held-out writers' samples of the given characters, each in a guide box that wraps its
// ink (which tells no size), or in a boxed pad's cell: a square 1.4 capitals high around it.
Samples heldOutCharacters(const std::string &chars, bool inCell)
{
    Samples out;
    const float side = 1.4f * UnipenExport::capitalHeight;
    for (const UnipenExport::Sample &s : heldOutInk()) {
        if (s.label.size() != 1 || chars.find(s.label) == std::string::npos)
            continue;
        const InkBox b = boundingBox(s.ink);
        const float cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
        if (inCell)
            out.push_back({s.label, s.ink,
                           InkBox{cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2}});
        else
            out.push_back({s.label, s.ink});
    }
    return out;
}

struct BenchSet {
    std::string name;
    const char *unit;
    std::function<Score()> run;
};

// The English lexicon's words as the engine's lexicon takes them: our commonest words and the
// system's lists, a word known as spelt, in small letters or with a capital first.
class EnglishLexicon
{
public:
    EnglishLexicon()
    {
        for (const std::string &list :
             {std::string(SCRIVEL_SOURCE_DIR) + "/resources/languages/en_US/words.txt",
              systemWords + "-small", systemWords})
            for (const std::string &word : wordList(list))
                m_words.insert(word);
    }
    bool contains(const std::string &word) const
    {
        std::string lowered = word;
        for (char &c : lowered)
            c = char(std::tolower(uint8_t(c)));
        std::string name = lowered;
        if (!name.empty())
            name[0] = char(std::toupper(uint8_t(name[0])));
        return m_words.count(word) || m_words.count(lowered) || m_words.count(name);
    }

private:
    std::set<std::string> m_words;
};

// The words of a category of the UNIPEN export's held-out writer groups (or of BENCH_FOLD's):
// all, those written joined up (fewer strokes than letters), or those the lexicon holds.
enum class WordKind { All, Joined, Listed };

Samples unipenWords(const std::string &category, WordKind kind)
{
    static const EnglishLexicon lexicon;
    const char *fold = std::getenv("BENCH_FOLD");
    const int k = fold ? std::atoi(fold) : 0;
    UnipenExport data;
    Samples out;
    if (!data.open(unipenFolder)) {
        std::fprintf(stderr, "%s\n", data.error().c_str());
        return out;
    }
    auto taken = [&](int, const UnipenExport::Writer &w) {
        return fold ? w.group % 10 == k : UnipenExport::heldOut(w);
    };
    const bool read = data.stream(category, taken, [&](UnipenExport::Sample &&s,
                                                        const UnipenExport::Writer &) {
        const bool wanted = kind == WordKind::All
                            || (kind == WordKind::Joined ? s.ink.size() < s.label.size()
                                                         : lexicon.contains(s.label));
        if (wanted)
            out.push_back({s.label, std::move(s.ink)});
    });
    if (!read)
        std::fprintf(stderr, "%s\n", data.error().c_str());
    return out;
}

std::vector<BenchSet> unipenWordSets()
{
    const std::vector<std::string> cursive{"en_US/en_US-ak-cur.res", "en_US/en_US-lk-text.res"};
    auto words = [=](const std::string &category, WordKind kind) {
        return [=] { return readAll(unipenWords(category, kind), cursive, ZK_UNIT_FREE); };
    };
    return {
        {"UNIPEN held-out groups: words", "word", words("6", WordKind::All)},
        {"UNIPEN held-out groups: words joined up", "word", words("6", WordKind::Joined)},
        {"UNIPEN held-out groups: words in the lexicon", "word", words("6", WordKind::Listed)},
        {"UNIPEN held-out groups: other words (7)", "word", words("7", WordKind::All)},
        {"UNIPEN held-out groups: lines (8)", "line",
         [=] { return readLines(unipenWords("8", WordKind::All), cursive); }},
    };
}

std::vector<BenchSet> sets()
{
    const std::vector<std::string> latin{"en_US/en_US-ak-iso.res"};
    const std::vector<std::string> cursive{"en_US/en_US-ak-cur.res", "en_US/en_US-lk-text.res"};
    const std::vector<std::string> calculator{"shared/Calculator-ak-hpr.res"};
    const std::vector<std::string> japanese{"ja_JP/ja_JP-ak-iso.res", "ja_JP/ja_JP-lk-common.res"};
    const std::vector<std::string> chinese{"zh_CN/zh_CN-ak-iso.res", "zh_CN/zh_CN-lk-common.res"};
    auto japaneseFixtures = [] {
        return fixtures(std::string(SCRIVEL_SOURCE_DIR) + "/tests/engine/fixtures/japanese.ink", 10);
    };
    auto chineseFixtures = [] {
        Samples out;
        for (const char *file : {"japanese.ink", "chinese.ink"})
            for (const Sample &s :
                 fixtures(std::string(SCRIVEL_SOURCE_DIR) + "/tests/recognition/data/" + file, 10))
                if (s.label == "中" || s.label == "人" || s.label == "大")
                    out.push_back(s);
        return out;
    };
    const std::vector<std::string> heldOut{"rowmans", "rowmand", "futuram"};
    std::string marked;
    for (const MarkedLetters::Letter &l : MarkedLetters::letters())
        marked += l.label;
    // Seeds and styles the trainer never used.
    const std::vector<unsigned> writers{9001, 9002, 9003, 9004, 9005, 9006};
    const std::vector<unsigned> kanjiWriters{8001, 8002, 8003, 8004, 8005, 8006, 8007, 8008};
    const std::vector<std::string> uji{"uji-v1/UJIpenchars-w10.txt", "uji-v1/UJIpenchars-w11.txt"};
    auto unseenLower = [=] { return unseenWriters(heldOut, writers, lowercase, 0, 1); };
    auto userCase = [=](const Samples &training, const Samples &reading) {
        zkId trained = trainUser(training);
        Score score = readAll(reading, latin, ZK_UNIT_BOXED, trained);
        release(trained);
        return score;
    };
    return {
        {"Hershey held out (rowmans): letters", "character",
         [=] { return readAll(heldOutGlyphs({"rowmans"}, lowercase + capitals), latin, ZK_UNIT_BOXED); }},
        {"Hershey held out: symbols, free unit", "character",
         [=] { return readAll(heldOutGlyphs({"rowmans"}, "?!-+=()/&@#*%$<>[]"), cursive, ZK_UNIT_FREE); }},
        {"Hershey held out: calculator", "character",
         [=] { return readAll(heldOutGlyphs({"rowmans"}, "0123456789+-=()/?"), calculator, ZK_UNIT_BOXED); }},
        {"Unseen writers: a-z, boxed", "character",
         [=] { return readAll(unseenLower(), latin, ZK_UNIT_BOXED); }},
        {"Unseen writers: a-z, one letter in a free unit", "character",
         [=] { return readAll(unseenLower(), cursive, ZK_UNIT_FREE); }},
        {"Unseen writers: A-Z, boxed", "character",
         [=] { return readAll(unseenWriters(heldOut, writers, capitals, 0, 1), latin, ZK_UNIT_BOXED); }},
        {"Unseen writer 9100 trained, 6 per letter: a-z", "character",
         [=] {
             return userCase(unseenWriters({"rowmand"}, {9100}, lowercase, 0, 6),
                             unseenWriters({"rowmand"}, {9100}, lowercase, 6, 3));
         }},
        {"UJI writers 10-11: a-z, boxed", "character",
         [=] { return readAll(realInk(uji, false, lowercase), latin, ZK_UNIT_BOXED); }},
        {"UJI writers 10-11: a-z, one letter free", "character",
         [=] { return readAll(realInk(uji, false, lowercase), cursive, ZK_UNIT_FREE); }},
        {"UJI writers 10-11: A-Z, boxed", "character",
         [=] { return readAll(realInk(uji, false, capitals), latin, ZK_UNIT_BOXED); }},
        {"UJI writers 10-11 trained (1 sample + 5 varied)", "character",
         [=] {
             Samples training, reading;
             splitByRepeat(realInk(uji, false, lowercase), training, reading);
             return userCase(training, reading);
         }},
        {"UJI writers 10-11 each trained, 1 real per letter", "character",
         [=] {
             Score all;
             for (const std::string &writer : uji) {
                 Samples first, second;
                 splitInTwo(realInk({writer}, false, lowercase), first, second);
                 all.merge(userCase(first, second));
                 all.merge(userCase(second, first));
             }
             return all;
         }},
        {"UJI writers 10-11 each trained: a-z A-Z 0-9", "character",
         [=] {
             Score all;
             for (const std::string &writer : uji) {
                 Samples first, second;
                 splitInTwo(realInk({writer}, false, lowercase + capitals + "0123456789"), first, second);
                 all.merge(userCase(first, second));
                 all.merge(userCase(second, first));
             }
             return all;
         }},
        {"Pen digits, 14 test writers trained, 6 per digit", "character",
         [=] {
             Score all;
             for (const Samples &writer : digitsByWriter("pendigits/pendigits-orig.tes")) {
                 Samples training, reading;
                 splitFirst(writer, 6, training, reading);
                 all.merge(userCase(training, reading));
             }
             return all;
         }},
        {"UJI writers 10-11 trained a-z: A-Z, boxed", "character",
         [=] {
             Samples training, reading;
             splitByRepeat(realInk(uji, false, lowercase), training, reading);
             return userCase(training, realInk(uji, false, capitals));
         }},
        {"UJI writers 10-11: digits, calculator", "character",
         [=] { return readAll(realInk(uji, false, "0123456789"), calculator, ZK_UNIT_BOXED); }},
        {"Pen digits, 14 test writers, calculator", "character",
         [=] { return readAll(realInk({"pendigits/pendigits-orig.tes"}, true, "0123456789"), calculator, ZK_UNIT_BOXED); }},
        {"Japanese (drawn fixtures), boxed", "character",
         [=] { return readAll(japaneseFixtures(), japanese, ZK_UNIT_BOXED); }},
        {"Japanese (drawn fixtures), no common list", "character",
         [=] { return readAll(japaneseFixtures(), {"ja_JP/ja_JP-ak-iso.res"}, ZK_UNIT_BOXED); }},
        {"Japanese (drawn fixtures), bare Zinnia", "character",
         [=] { return readBare(japaneseFixtures()); }},
        {"Hershey Japanese, 8 writers: kanji", "character",
         [=] { return readAll(japaneseWriters(true, kanjiWriters), japanese, ZK_UNIT_BOXED); }},
        {"Hershey Japanese: kanji, no common list", "character",
         [=] { return readAll(japaneseWriters(true, kanjiWriters), {japanese[0]}, ZK_UNIT_BOXED); }},
        {"Hershey Japanese: kanji, their own unlisted", "character",
         [=] {
             Samples samples = japaneseWriters(true, kanjiWriters);
             zkId list = commonWithout(samples);
             Score score = readAll(samples, {japanese[0]}, ZK_UNIT_BOXED, list);
             release(list);
             return score;
         }},
        {"Hershey Japanese: kanji, bare Zinnia", "character",
         [=] { return readBare(japaneseWriters(true, kanjiWriters)); }},
        {"Hershey Japanese: kanji small, off-centre", "character",
         [=] { return readAll(offCentre(japaneseWriters(true, kanjiWriters)), japanese, ZK_UNIT_BOXED); }},
        {"Hanzi medians, 8 writers: shared, Chinese", "character",
         [=] { return readAll(hanziWriters(true, kanjiWriters), chinese, ZK_UNIT_BOXED); }},
        {"Hanzi medians: shared, Japanese", "character",
         [=] { return readAll(hanziWriters(true, kanjiWriters), japanese, ZK_UNIT_BOXED); }},
        {"Hanzi medians: shared, bare Zinnia (Chinese)", "character",
         [=] {
             static const BareZinnia zinnia(ZH_MODEL);
             return readBare(hanziWriters(true, kanjiWriters), zinnia);
         }},
        {"Hanzi medians: shared, Chinese, no common list", "character",
         [=] { return readAll(hanziWriters(true, kanjiWriters), {chinese[0]}, ZK_UNIT_BOXED); }},
        {"Hanzi medians: Chinese only, Chinese", "character",
         [=] { return readAll(hanziWriters(false, kanjiWriters), chinese, ZK_UNIT_BOXED); }},
        {"Hanzi medians: Chinese only, bare Zinnia", "character",
         [=] {
             static const BareZinnia zinnia(ZH_MODEL);
             return readBare(hanziWriters(false, kanjiWriters), zinnia);
         }},
        {"Hanzi medians: Chinese, drawn fixtures 中 人 大", "character",
         [=] { return readAll(chineseFixtures(), chinese, ZK_UNIT_BOXED); }},
        {"UJI writers 10-11: 0-9, boxed (text)", "character",
         [=] { return readAll(realInk(uji, false, "0123456789"), latin, ZK_UNIT_BOXED); }},
        {"Pen digits, 14 test writers, boxed (text)", "character",
         [=] { return readAll(realInk({"pendigits/pendigits-orig.tes"}, true, "0123456789"), latin, ZK_UNIT_BOXED); }},
        {"Pen digits, 14 test writers: 4-digit numbers, free", "word",
         [=] { return readAll(penDigitNumbers(), cursive, ZK_UNIT_FREE); }},
        {"UJI writers 10-11: lexicon words, pen lifts", "word",
         [=] { return readAll(ujiWords(uji, lexiconWords(), Hand::Lifts), cursive, ZK_UNIT_FREE); }},
        {"UJI writers 10-11: lexicon words, joined up", "word",
         [=] { return readAll(ujiWords(uji, lexiconWords(), Hand::Joined), cursive, ZK_UNIT_FREE); }},
        {"UJI writers 10-11: lexicon words, joined, marks last", "word",
         [=] { return readAll(ujiWords(uji, lexiconWords(), Hand::MarksLast), cursive, ZK_UNIT_FREE); }},
        {"UJI writers 10-11: lexicon words, marks after line", "word",
         [=] { return readAll(ujiLines(uji, lexiconWords()), cursive, ZK_UNIT_FREE); }},
        {"UJI writers 10-11: common words, pen lifts", "word",
         [=] { return readAll(ujiWords(uji, commonWords(150), Hand::Lifts), cursive, ZK_UNIT_FREE); }},
        {"UJI writers 10-11: common words, joined up", "word",
         [=] { return readAll(ujiWords(uji, commonWords(150), Hand::Joined), cursive, ZK_UNIT_FREE); }},
        {"UJI writers 10-11: common words, joined, marks last", "word",
         [=] { return readAll(ujiWords(uji, commonWords(150), Hand::MarksLast), cursive, ZK_UNIT_FREE); }},
        {"UJI writers 10-11: common words capitalised", "word",
         [=] { return readAll(ujiWords(uji, commonWords(300), Hand::Lifts, true), cursive, ZK_UNIT_FREE); }},
        {"UJI writers 10-11: made-up words, pen lifts", "word",
         [=] { return readAll(ujiWords(uji, madeUpWords(), Hand::Lifts), cursive, ZK_UNIT_FREE); }},
        {"UJI writers 10-11: made-up words, joined up", "word",
         [=] { return readAll(ujiWords(uji, madeUpWords(), Hand::Joined), cursive, ZK_UNIT_FREE); }},
        {"UJI writers 10-11: made-up words, joined, marks last", "word",
         [=] { return readAll(ujiWords(uji, madeUpWords(), Hand::MarksLast), cursive, ZK_UNIT_FREE); }},
        {"Words of 5 letters (rowmans), lexicon", "word",
         [=] { return readAll(fontWords("rowmans"), cursive, ZK_UNIT_FREE); }},
        {"Unseen writers: 5-letter words, tight, lexicon", "word",
         [=] { return readAll(writerWords("rowmand", writers), cursive, ZK_UNIT_FREE); }},
        {"Marked words (rowmans), 14 languages", "word",
         [=] { return markedFontWords(marked, false); }},
        {"Marked words (rowmans), 14 languages, marks last", "word",
         [=] { return markedFontWords(marked, true); }},
        {"Marked words (rowmans): diaeresis 12 units wide", "word",
         [=] { return markedFontWords("äëïöüÄÖÜ", false, 12); }},
        {"Marked words (rowmans): ring, dot above", "word",
         [=] { return markedFontWords("åÅżŻ", false); }},
    };
}

// Numbers of four digits written by each held-out writer: the writer's digits on their baseline,
// a third of a capital apart.
Samples heldOutNumbers()
{
    std::map<int, Samples> writers;
    for (const UnipenExport::Sample &s : heldOutInk())
        if (s.label.size() == 1 && std::isdigit(uint8_t(s.label[0])))
            writers[s.writer].push_back({s.label, s.ink});
    Samples out;
    unsigned next = 1;
    for (const auto &[writer, digits] : writers) {
        Letters own(digits);
        for (int n = 0; n < 12; ++n) {
            std::string number;
            for (int k = 0; k < 4; ++k, next = next * 1103515245u + 12345u)
                number += char('0' + (next >> 16) % 10);
            InkStrokes ink;
            float x = 0;
            bool whole = true;
            for (char c : number) {
                const InkStrokes *sample = own.next(std::string(1, c));
                if (!(whole = sample != nullptr))
                    break;
                const InkBox b = boundingBox(*sample);
                for (InkStroke s : *sample) {
                    for (InkPoint &p : s)
                        p.x += x - b.left;
                    ink.push_back(std::move(s));
                }
                x += b.width() + UnipenExport::capitalHeight / 3;
            }
            if (whole)
                out.push_back({number, ink});
        }
    }
    return out;
}

// Words of the lexicon written by each held-out writer with pen lifts, the writer's letters on
// their baseline; capitalised, the first letter is the writer's capital. A writer lacking a
// letter of a word does not write it.
Samples heldOutWords(bool capitalised)
{
    std::map<int, Samples> writers;
    for (const UnipenExport::Sample &s : heldOutInk())
        if (s.label.size() == 1 && std::isalpha(uint8_t(s.label[0])))
            writers[s.writer].push_back({s.label, s.ink});
    Samples out;
    for (const auto &[writer, own] : writers) {
        Samples lower;
        std::copy_if(own.begin(), own.end(), std::back_inserter(lower),
                     [](const Sample &s) { return std::islower(uint8_t(s.label[0])); });
        if (lower.empty())
            continue;
        const float xHeight = xHeightOf(lower);
        Letters letters(own);
        for (std::string word : lexiconWords()) {
            if (capitalised)
                word[0] = char(std::toupper(uint8_t(word[0])));
            InkStrokes ink = wordInk(writtenWord(letters, word, xHeight, Hand::Lifts));
            if (!ink.empty())
                out.push_back({word, ink});
        }
    }
    return out;
}

// The held-out writers of the export: letters, capitals and digits boxed, words, numbers and
// symbols in a free unit.
std::vector<BenchSet> heldOutSets()
{
    const std::vector<std::string> latin{"en_US/en_US-ak-iso.res"};
    const std::vector<std::string> cursive{"en_US/en_US-ak-cur.res", "en_US/en_US-lk-text.res"};
    const std::string symbols = "?!-+=()/&@#*%$<>[]";
    return {
        {"Held-out writers: a-z, boxed", "character",
         [=] { return readAll(heldOutCharacters(lowercase, false), latin, ZK_UNIT_BOXED); }},
        {"Held-out writers: a-z, boxed in a cell", "character",
         [=] { return readAll(heldOutCharacters(lowercase, true), latin, ZK_UNIT_BOXED); }},
        {"Held-out writers: a-z, one letter free", "character",
         [=] { return readAll(heldOutCharacters(lowercase, false), cursive, ZK_UNIT_FREE); }},
        {"Held-out writers: A-Z, boxed", "character",
         [=] { return readAll(heldOutCharacters(capitals, false), latin, ZK_UNIT_BOXED); }},
        {"Held-out writers: A-Z, boxed in a cell", "character",
         [=] { return readAll(heldOutCharacters(capitals, true), latin, ZK_UNIT_BOXED); }},
        {"Held-out writers: 0-9, boxed (text)", "character",
         [=] { return readAll(heldOutCharacters("0123456789", false), latin, ZK_UNIT_BOXED); }},
        {"Held-out writers: 0-9, boxed in a cell (text)", "character",
         [=] { return readAll(heldOutCharacters("0123456789", true), latin, ZK_UNIT_BOXED); }},
        {"Held-out writers: lexicon words, pen lifts", "word",
         [=] { return readAll(heldOutWords(false), cursive, ZK_UNIT_FREE); }},
        {"Held-out writers: lexicon words capitalised", "word",
         [=] { return readAll(heldOutWords(true), cursive, ZK_UNIT_FREE); }},
        {"Held-out writers: 4-digit numbers, free", "word",
         [=] { return readAll(heldOutNumbers(), cursive, ZK_UNIT_FREE); }},
        {"Held-out writers: symbols, free unit", "character",
         [=] { return readAll(heldOutCharacters(symbols, false), cursive, ZK_UNIT_FREE); }},
    };
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<EngineLibrary> engines;
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 >= argc || (option != "--before" && option != "--unipen")) {
            std::fprintf(stderr, "usage: %s [--before <build folder>] [--unipen <export folder>]\n",
                         argv[0]);
            return 2;
        }
        if (option == "--unipen") {
            unipenFolder = argv[i + 1];
            continue;
        }
        engines.emplace_back("before");
        if (!engines.back().open(argv[i + 1])) {
            std::fprintf(stderr, "cannot open the engine in %s\n", argv[i + 1]);
            return 1;
        }
    }
    engines.emplace_back("now");
    if (!engines.back().open(std::string(SCRIVEL_BIN_DIR) + "/..")) {
        std::fprintf(stderr, "cannot open this build's engine\n");
        return 1;
    }
    const char *only = std::getenv("BENCH_ONLY");
    std::vector<BenchSet> all = sets();
    if (!unipenFolder.empty()) {
        for (BenchSet &set : heldOutSets())
            all.push_back(std::move(set));
        for (BenchSet &set : unipenWordSets())
            all.push_back(std::move(set));
    }
    for (const BenchSet &set : all)
        for (EngineLibrary &e : engines) {
            if (only && set.name.find(only) == std::string::npos)
                continue;
            current = &e;
            engine = e.id();
            print(set.run(), set.name, set.unit);
        }
    for (EngineLibrary &e : engines)
        e.destroy();
    return 0;
}
