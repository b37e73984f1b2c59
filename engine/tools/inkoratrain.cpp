// Trains the built-in character models of a set from Hershey fonts and real ink:
//   inkoratrain <set> <variants per template> <output model> <source>...
// It writes a Zinnia model to <output model>, a shape network to <output model>.network and
// templates of the real ink to <output model>.templates.
// A source is a font (.jhf), a folder of .ink files, or "--real <repeats>" followed by files of
// real ink (InkCorpus), each prefixed "--y-up" when its y grows upwards, "--skip <n>" when
// each label's first n samples stay out, "--most <n>" when a label learns at most n of them.
// After "--digits", the Latin set learns the digits of real ink too. "--operators <n>" adds n
// drawn variants of each two-stroke operator of the set as real ink. "--unipen <folder>" adds
// the characters of the UNIPEN training export's writers but the held-out ones
// (UnipenExport::heldOut), and those of the groups whose number ends in k after "--leave <k>".
#include "engine/segmenter.h"
#include "engine/strokeform.h"
#include "engine/templateclassifier.h"
#include "engine/tools/augmenter.h"
#include "engine/tools/handword.h"
#include "engine/tools/modelsamples.h"
#include "engine/tools/networktrainer.h"
#include "engine/tools/piecesamples.h"
#include "engine/tools/unipenexport.h"

#include <zinnia.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace zk;

namespace {

const double modelCompression = 0.01;
// The Zinnia model learns at most so many real samples of a label, spread evenly over them:
// its training time grows with their number, and the network learns them all.
const size_t zinniaRealPerLabel = 300;
const int hiddenUnits = 384;
const int networkRounds = 30;
const unsigned networkSeed = 20261212;
// Each round a label's real ink is seen about this many times, in variants; a glyph of a
// font this many times.
const float realPerLabel = 150;
const float glyphVariants = 2;
const float glyphOnlyPerLabel = 75;
const int templatesPerLabel = 24;
// Words made of each writer's letters, cut as the word lattice cuts them, teach the network
// letters with the joins around them and runs that are no letter; of many writers, fewer
// each, so that the words stay about so many in all.
const int wordsPerWriter = 120;
const int wordsInAll = 4000;
const int shortestWord = 2;
const int longestWord = 7;
const char *const smallLetters = "abcdefghijklmnopqrstuvwxyz";
// How often each letter comes in the made-up words: English letter frequencies (per mille),
// with a floor so that rare letters come too.
const int letterFrequency[26] = {82, 15, 28, 43, 127, 22, 20, 61, 70, 2, 8, 40, 24,
                                 67, 75, 19, 1, 60, 63, 91, 28, 10, 24, 2, 20, 1};
const int frequencyFloor = 15;
// Runs of no character are seen less often than letters: many of them are single stems as
// such letters as l are, and the network must not take every stem for a part of a letter.
const float noCharacterPerRound = 0.3f;
// Regions of two symbols teach the calculator's network what is no symbol.
const int strayRegionCount = 4000;
const float strayPerRound = 0.3f;
const int regionStrokes = 3; // the most strokes of a region the parser reads
const char *const partialSymbols = "?\xC3\xB7\xCF\x80"; // ? ÷ π

// A small generator of the trainer's own, the same with every standard library.
class Dice
{
public:
    explicit Dice(uint64_t seed)
        : m_state(seed)
    {
    }
    unsigned next()
    {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return unsigned(m_state >> 33);
    }

private:
    uint64_t m_state;
};

void addSample(zinnia_trainer_t *trainer, const std::string &label, const InkStrokes &glyph)
{
    InkStrokes ink = StrokeForm::canonical(glyph);
    if (ink.empty())
        return;
    zinnia_character_t *c = zinnia_character_new();
    zinnia_character_set_value(c, label.c_str());
    zinnia_character_set_width(c, size_t(StrokeForm::side));
    zinnia_character_set_height(c, size_t(StrokeForm::side));
    for (size_t k = 0; k < ink.size(); ++k)
        for (const InkPoint &p : ink[k])
            zinnia_character_add(c, k, int(p.x), int(p.y));
    zinnia_trainer_add(trainer, c);
    zinnia_character_destroy(c);
}

std::map<std::string, size_t> realCounts(const ModelSamples &samples)
{
    std::map<std::string, size_t> count;
    for (const auto &s : samples.inkSamples())
        ++count[s.label];
    return count;
}

bool trainZinnia(const ModelSamples &samples, int variants, const std::string &path)
{
    Augmenter augmenter(20261210);
    zinnia_trainer_t *trainer = zinnia_trainer_new();
    for (const auto &t : samples.templates())
        for (int v = 0; v < variants; ++v)
            addSample(trainer, t.first, v == 0 ? t.second : augmenter.variant(t.second));
    const std::map<std::string, size_t> count = realCounts(samples);
    std::map<std::string, size_t> seen;
    for (const auto &s : samples.inkSamples()) {
        const size_t i = seen[s.label]++, n = count.at(s.label);
        const size_t taken = std::min(n, zinniaRealPerLabel);
        if ((i + 1) * taken / n <= i * taken / n)
            continue;
        for (int v = 0; v < s.repeats; ++v)
            addSample(trainer, s.label, v == 0 ? s.ink : augmenter.jittered(s.ink));
    }
    const std::string text = path + ".txt";
    bool ok = zinnia_trainer_train(trainer, path.c_str());
    if (!ok)
        std::fprintf(stderr, "training failed: %s\n", zinnia_trainer_strerror(trainer));
    // Weights below this are dropped: a third smaller, read as well.
    else if (!(ok = zinnia_trainer_convert_model(text.c_str(), path.c_str(), modelCompression)))
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    zinnia_trainer_destroy(trainer);
    std::remove(text.c_str());
    return ok;
}

bool writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return bool(out);
}

// The line height the engine's segmenter finds for a word.
float lineHeight(const InkStrokes &ink)
{
    std::deque<InkEntry> entries;
    std::vector<EntryRef> refs;
    for (size_t i = 0; i < ink.size(); ++i) {
        entries.push_back({});
        entries.back().points = ink[i];
        entries.back().sourcePoints = int(ink[i].size());
        refs.push_back({0, int(i), &entries.back(), boundingBox(ink[i])});
    }
    const std::vector<LineGroup> lines = Segmenter(false).split(refs);
    return lines.empty() ? 0.0f : lines.front().height;
}

char randomLetter(Dice &dice)
{
    int total = 0;
    for (int f : letterFrequency)
        total += f + frequencyFloor;
    int pick = int(dice.next() % unsigned(total));
    for (int i = 0; i < 26; ++i)
        if ((pick -= letterFrequency[i] + frequencyFloor) < 0)
            return smallLetters[i];
    return 'e';
}

// Runs of words made of each writer's small letters, half of them joined up; as many runs
// of no character as of letters.
std::vector<PieceSamples::Sample> wordPieces(const ModelSamples &samples)
{
    std::map<int, std::map<std::string, std::vector<const InkStrokes *>>> writers;
    for (const auto &s : samples.inkSamples())
        if (s.label.size() == 1 && std::islower(uint8_t(s.label[0])))
            writers[s.source][s.label].push_back(&s.ink);
    Dice dice(networkSeed);
    std::vector<PieceSamples::Sample> letters, none;
    const int words =
        std::min(wordsPerWriter, wordsInAll / std::max(1, int(writers.size())));
    for (const auto &[source, own] : writers) {
        std::vector<float> heights;
        for (const auto &[label, inks] : own)
            if (std::string("acemnorsuvwxz").find(label) != std::string::npos)
                for (const InkStrokes *ink : inks)
                    heights.push_back(boundingBox(*ink).height());
        if (own.size() < 26 || heights.empty())
            continue;
        std::nth_element(heights.begin(), heights.begin() + long(heights.size() / 2),
                         heights.end());
        const float xHeight = heights[heights.size() / 2];
        for (int w = 0; w < words; ++w) {
            const int length =
                shortestWord + int(dice.next() % unsigned(longestWord - shortestWord + 1));
            std::vector<std::string> labels;
            std::vector<const InkStrokes *> inks;
            for (int i = 0; i < length; ++i) {
                labels.push_back(std::string(1, randomLetter(dice)));
                const auto &choices = own.at(labels.back());
                inks.push_back(choices[dice.next() % choices.size()]);
            }
            const HandWord word = HandWord::write(inks, xHeight, w % 2 == 0);
            for (PieceSamples::Sample &p : PieceSamples::of(word, labels, lineHeight(word.ink)))
                (p.label.empty() ? none : letters).push_back(std::move(p));
        }
    }
    std::vector<PieceSamples::Sample> out = std::move(letters);
    const size_t kept = std::min(none.size(), out.size());
    for (size_t i = 0; i < kept; ++i)
        out.push_back(std::move(none[i * none.size() / kept]));
    return out;
}

InkStrokes placed(const InkStrokes &ink, float size, float left, float bottom)
{
    const InkBox box = boundingBox(ink);
    const float scale = size / std::max({box.width(), box.height(), 1e-3f});
    InkStrokes out;
    for (const InkStroke &s : ink) {
        out.emplace_back();
        for (const InkPoint &p : s)
            out.back().push_back(
                {left + (p.x - box.left) * scale, bottom - (box.bottom - p.y) * scale});
    }
    return out;
}

// Regions of the calculator's parser that hold parts of two symbols: one symbol after another,
// on the line or raised, of at most the strokes a region holds.
std::vector<PieceSamples::Sample> strayRegions(const ModelSamples &samples)
{
    std::vector<const InkStrokes *> symbols;
    for (const auto &s : samples.inkSamples())
        symbols.push_back(&s.ink);
    for (const auto &t : samples.templates())
        symbols.push_back(&t.second);
    std::vector<PieceSamples::Sample> out;
    // A symbol that lost the stroke that tells it (a question mark without its dot, a division
    // sign without a dot) is no symbol either.
    for (const auto &t : samples.templates())
        if (t.second.size() > 1 && std::string(partialSymbols).find(t.first) != std::string::npos)
            for (size_t k = 0; k < t.second.size(); ++k) {
                InkStrokes part = t.second;
                part.erase(part.begin() + long(k));
                const InkBox whole = boundingBox(t.second), left = boundingBox(part);
                if (std::max(left.width(), left.height())
                    > 0.5f * std::max(whole.width(), whole.height()))
                    out.push_back({std::string(), part}); // not a lone dot, a decimal point
            }
    Dice dice(networkSeed);
    if (symbols.empty())
        return out;
    while (int(out.size()) < strayRegionCount) {
        const InkStrokes &a = *symbols[dice.next() % symbols.size()];
        const InkStrokes &b = *symbols[dice.next() % symbols.size()];
        if (a.size() + b.size() > size_t(regionStrokes))
            continue;
        const float unit = 100, gap = unit * float(10 + dice.next() % 70) / 100;
        const bool raised = dice.next() % 4 == 0;
        InkStrokes region = placed(a, unit, 0, unit);
        const InkBox first = boundingBox(region);
        InkStrokes second = placed(b, raised ? unit / 2 : unit, first.right + gap,
                                   raised ? unit / 2 : unit);
        region.insert(region.end(), second.begin(), second.end());
        out.push_back({std::string(), region});
    }
    return out;
}

bool trainNetwork(const ModelSamples &samples, bool latin, const std::string &path)
{
    std::vector<std::string> labels = samples.labels();
    labels.push_back(std::string()); // no character
    NetworkTrainer trainer(labels, hiddenUnits, networkSeed);
    const std::map<std::string, size_t> count = realCounts(samples);
    std::map<std::string, size_t> glyphs;
    for (const auto &t : samples.templates())
        ++glyphs[t.first];
    // Labels without real ink (symbols) learn from the glyphs alone, seen about as often as
    // half a label's real ink.
    for (const auto &t : samples.templates())
        trainer.add(t.first, t.second, NetworkTrainer::Glyph,
                    count.count(t.first) ? glyphVariants
                                         : glyphOnlyPerLabel / float(glyphs[t.first]));
    for (const auto &s : samples.inkSamples())
        trainer.add(s.label, s.ink, NetworkTrainer::Real,
                    float(realPerLabel) / float(count.at(s.label)));
    if (latin)
        for (const PieceSamples::Sample &p : wordPieces(samples))
            trainer.add(p.label, p.ink, NetworkTrainer::Real,
                        p.label.empty() ? noCharacterPerRound : 1.0f);
    else
        for (const PieceSamples::Sample &p : strayRegions(samples))
            trainer.add(p.label, p.ink, NetworkTrainer::Real, strayPerRound);
    const ShapeNetwork network = trainer.train(networkRounds);
    return network.isValid() && writeFile(path, network.payload());
}

// Templates of each label's real ink, at most templatesPerLabel spread evenly over them.
bool writeTemplates(const ModelSamples &samples, const std::string &path)
{
    const std::map<std::string, size_t> count = realCounts(samples);
    std::map<std::string, size_t> seen;
    std::vector<TemplateClassifier::Sample> kept;
    for (const auto &s : samples.inkSamples()) {
        const size_t i = seen[s.label]++, n = count.at(s.label);
        const size_t taken = std::min(n, size_t(templatesPerLabel));
        if ((i + 1) * taken / n > i * taken / n)
            kept.push_back({s.label, s.ink});
    }
    TemplateClassifier templates;
    if (kept.empty())
        return writeFile(path, std::string());
    return templates.train(kept, templatesPerLabel) && writeFile(path, templates.payload());
}

// The export's characters of the writers that train, each sample learnt once.
bool addExport(ModelSamples &samples, const std::string &folder, int leave)
{
    UnipenExport corpus;
    const bool ok = corpus.open(folder)
                    && corpus.read({"1a", "1b", "1c", "1d"},
                                   [leave](int, const UnipenExport::Writer &w) {
                                       return !UnipenExport::heldOut(w) && w.group % 10 != leave;
                                   });
    if (!ok) {
        std::fprintf(stderr, "%s\n", corpus.error().c_str());
        return false;
    }
    samples.addWriters(corpus.samples(), 1);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: %s <latin|marked|greek|cyrillic|calculator> <variants> <model> "
                     "<source>...\n",
                     argv[0]);
        return 2;
    }
    ModelSamples samples(argv[1]);
    int variants = std::atoi(argv[2]);
    ModelSamples::CorpusUse use;
    bool real = false, yUp = false;
    int leave = -1;
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        bool ok = true;
        if (arg == "--leave" && i + 1 < argc) {
            leave = std::atoi(argv[++i]);
        } else if (arg == "--unipen" && i + 1 < argc) {
            ok = addExport(samples, argv[++i], leave);
        } else if (arg == "--operators" && i + 1 < argc) {
            samples.addOperatorVariants(std::max(0, std::atoi(argv[++i])));
        } else if (arg == "--real" && i + 1 < argc) {
            use.repeats = std::max(1, std::atoi(argv[++i]));
            real = true;
        } else if (arg == "--digits" && real) {
            use.digits = true;
        } else if (arg == "--skip" && i + 1 < argc && real) {
            use.skip = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--most" && i + 1 < argc && real) {
            use.most = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--y-up" && real) {
            yUp = true;
        } else if (real) {
            ok = samples.addCorpus(arg, yUp, use);
            yUp = false;
            use.skip = use.most = 0;
        } else {
            ok = std::filesystem::is_directory(arg) ? samples.addInkFolder(arg) : samples.addFont(arg);
        }
        if (!ok) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
    }
    samples.addMarkedLetters();
    const std::string model = argv[3];
    if (!std::freopen("/dev/null", "w", stdout)) // Zinnia reports each step there
        return 1;
    if (!trainZinnia(samples, variants, model))
        return 1;
    const bool latin = std::string(argv[1]) != "calculator";
    if (!trainNetwork(samples, latin, model + ".network")
        || !writeTemplates(samples, model + ".templates")) {
        std::fprintf(stderr, "cannot write the network or templates of %s\n", model.c_str());
        return 1;
    }
    return 0;
}
