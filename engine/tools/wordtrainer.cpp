/*
 * Trains the word model on UNIPEN ink with CTC loss and stores its best weights. load streams the
 * word, line and character categories through add, which filters the samples and splits them by
 * writer group into training and validation. Each epoch of train draws a random share of
 * characters and lines, groups the items into batches of similar length, and learns from them in
 * trainEpoch while the next batch is built on another thread. validate decodes validation samples
 * greedily. When the character error rate improves, it keeps a copy of the whole state, which save
 * writes as the engine's network together with a reference file of Torch's outputs.
 */
#include "engine/tools/wordtrainer.h"

#include "engine/tools/unipenexport.h"
#include "engine/wordtrajectory.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <future>
#include <map>

namespace zk {

namespace {

// add treats category 8 as lines and any category starting with 1 as single characters; the rest
// are words.
const char *const wordCategories[] = {"6", "7", "8"};
const char *const characterCategories[] = {"1a", "1b", "1c", "1d"};
const size_t longestLabel = 100;
// Used in add: a group with group % 10 == 5, e.g. 25, goes to validation; every other accepted
// group trains.
const int validationResidue = 5; // groups whose number ends so are the validation fold
// Caps that keep each validation pass short; they apply to the first words and lines in stored
// order.
const size_t validationLines = 400;
const size_t validationWords = 3000;
// How many validation words have their ink and Torch outputs written to the reference file.
const int referenceSamples = 2;

const size_t reportEvery = 500; // batches

using Clock = WordTrainer::Clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double minutesSince(Clock::time_point start)
{
    return secondsSince(start) / 60;
}

// Edit distance between two strings, by characters.
size_t distance(const std::string &a, const std::string &b)
{
    // A single rolling row of the dynamic programme: row[j] is the distance from a's first i
    // characters to b's first j. diagonal holds the previous row's row[j-1] before it is
    // overwritten. For example, kitten and sitting give 3.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// The frames that CTC needs for the target: one a label, and a blank between repeats.
size_t framesNeeded(const std::vector<int64_t> &target)
{
    // For example, "hello" needs 5 labels plus a blank between the two l, which makes 6 frames.
    size_t n = target.size();
    for (size_t i = 1; i < target.size(); ++i)
        n += target[i] == target[i - 1];
    return n;
}

// The weights and the running measures of the model.
std::vector<torch::Tensor> stateOf(torch::nn::Module &model)
{
    // Parameters first, then buffers, in module order. save copies m_best back by this order into
    // a model of the same shape.
    std::vector<torch::Tensor> out = model.parameters();
    for (const torch::Tensor &b : model.buffers())
        out.push_back(b);
    return out;
}

} // namespace

WordTrainer::WordTrainer(const Options &options)
    : m_options(options)
    , m_random(options.seed)
{
    // Label 0 is the CTC blank. Labels 1 to 95 are printable ASCII from space to tilde, so
    // character c maps to c − ' ' + 1; for example, 'A' (65) maps to 34.
    m_labels.push_back("");
    for (char c = ' '; c <= '~'; ++c)
        m_labels.push_back(std::string(1, c));
    m_options.shape.features = WordTrajectory::featureCount;
    m_options.shape.labels = int(m_labels.size());
    // Seeding before the model is built makes its initial weights repeat for a given seed.
    torch::manual_seed(options.seed);
    m_model = WordModel(m_options.shape);
}

std::vector<int64_t> WordTrainer::targetOf(const std::string &label) const
{
    std::vector<int64_t> out;
    for (char c : label) {
        // One unprintable character rejects the whole label; the empty result makes add drop the
        // sample.
        if (c < ' ' || c > '~')
            return {};
        out.push_back(int64_t(c - ' ' + 1));
    }
    return out;
}

bool WordTrainer::add(const std::string &category, int writer, int group, std::string label,
                      InkStrokes ink)
{
    if (UnipenExport::heldOut(group) || label.empty() || label.size() > longestLabel)
        return false;
    const int most = m_options.samplesPerWriter;
    // The count rises before the label and length checks below, so the cap limits the samples
    // looked at per writer and category, not the samples kept.
    if (most > 0 && ++m_taken[{category, writer}] > most)
        return false;
    Item item;
    item.target = targetOf(label);
    if (item.target.empty())
        return false;
    const WordTrajectory trajectory(ink);
    item.points = int(trajectory.size());
    // CTC needs at least framesNeeded frames, and one spare is required here. With the default
    // three convolutions, "hello" needs 7 frames, so at least 25 trajectory points (25 → 13 → 7).
    if (item.points == 0
        || size_t(m_model->framesFor(item.points)) < framesNeeded(item.target) + 1)
        return false;
    item.label = std::move(label);
    item.ink = std::move(ink);
    item.character = category[0] == '1';
    item.line = category == "8";
    (group % 10 == validationResidue ? m_validation : m_training).push_back(std::move(item));
    return true;
}

bool WordTrainer::load(UnipenExport &data)
{
    std::vector<std::string> categories(std::begin(wordCategories), std::end(wordCategories));
    categories.insert(categories.end(), std::begin(characterCategories),
                      std::end(characterCategories));
    for (const std::string &category : categories) {
        size_t kept = 0, seen = 0;
        // All writers are streamed; add does the filtering.
        auto all = [](int, const UnipenExport::Writer &) { return true; };
        const bool read = data.stream(category, all, [&](UnipenExport::Sample &&s,
                                                         const UnipenExport::Writer &w) {
            ++seen;
            // kept counts the samples add accepted, since add returns a bool.
            kept += add(category, s.writer, w.group, std::move(s.label), std::move(s.ink));
        });
        if (!read) {
            std::fprintf(stderr, "inkorawords: %s\n", data.error().c_str());
            return false;
        }
        std::printf("category %s: %zu samples, %zu kept\n", category.c_str(), seen, kept);
        std::fflush(stdout);
    }
    std::printf("training %zu, validation %zu\n", m_training.size(), m_validation.size());
    return !m_training.empty() && !m_validation.empty();
}

InkStrokes WordTrainer::augmented(const InkStrokes &ink)
{
    // The distortions are a shear by up to 0.3 of the vertical offset, a horizontal stretch, a
    // small rotation clamped to 0.12 radians, and jitter of 1 % of the writing size. All of them
    // act about the centre of the bounding box.
    std::uniform_real_distribution<float> slant(-0.3f, 0.3f), stretch(0.85f, 1.15f);
    std::normal_distribution<float> turn(0.0f, 0.05f), jitter(0.0f, 1.0f);
    const InkBox box = boundingBox(ink);
    const float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    const float s = slant(m_random), a = std::clamp(turn(m_random), -0.12f, 0.12f);
    const float sx = stretch(m_random), ca = std::cos(a), sa = std::sin(a);
    const float shake = 0.01f * WordTrajectory(ink).writingSize();
    InkStrokes out = ink;
    for (InkStroke &stroke : out)
        for (InkPoint &p : stroke) {
            // x is sheared and stretched relative to the centre; both coordinates are then rotated
            // by a.
            const float x = (p.x - cx - s * (p.y - cy)) * sx, y = p.y - cy;
            p = {cx + ca * x - sa * y + shake * jitter(m_random),
                 cy + sa * x + ca * y + shake * jitter(m_random)};
        }
    return out;
}

std::vector<std::vector<const WordTrainer::Item *>>
WordTrainer::batches(std::vector<const Item *> items)
{
    // By length, somewhat shuffled, so that a batch pads little and differs from epoch to epoch.
    std::uniform_real_distribution<float> noise(0.9f, 1.1f);
    std::vector<std::pair<float, const Item *>> keyed;
    for (const Item *item : items)
        keyed.push_back({float(item->points) * noise(m_random), item});
    std::sort(keyed.begin(), keyed.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::vector<const Item *>> out;
    std::vector<const Item *> batch;
    int longest = 0;
    for (const auto &[key, item] : keyed) {
        // A batch is costed as its widest slot times its size. For example, with batchPoints 20000
        // and keys near 200, each slot is 258, so 77 items fit and the 78th starts a new batch. An
        // item alone always forms a batch, however long it is.
        const int padded = std::max(longest, int(key * 1.25f) + 8);
        if (!batch.empty() && padded * int(batch.size() + 1) > m_options.batchPoints) {
            out.push_back(std::move(batch));
            batch.clear();
            longest = 0;
        }
        batch.push_back(item);
        longest = std::max(longest, int(key * 1.25f) + 8);
    }
    if (!batch.empty())
        out.push_back(std::move(batch));
    // After sorting, the batches run from short to long, so their order is shuffled.
    std::shuffle(out.begin(), out.end(), m_random);
    return out;
}

WordTrainer::Batch WordTrainer::batchOf(const std::vector<const Item *> &items, bool vary)
{
    std::vector<WordTrajectory> trajectories;
    // When varying, each trajectory gets a second argument of exp of a normal draw clamped to
    // ±0.3, i.e. about 0.74 to 1.35; otherwise it gets 1.
    std::normal_distribution<float> size(0.0f, 0.12f);
    for (const Item *item : items)
        trajectories.emplace_back(vary ? augmented(item->ink) : item->ink,
                                  vary ? std::exp(std::clamp(size(m_random), -0.3f, 0.3f)) : 1.0f);
    size_t longest = 0;
    for (const WordTrajectory &t : trajectories)
        longest = std::max(longest, t.size());
    const int f = WordTrajectory::featureCount;
    Batch batch;
    batch.features = torch::zeros({int64_t(items.size()), int64_t(longest), f});
    std::vector<int64_t> targets;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::vector<float> &values = trajectories[i].features();
        // Each sample's features fill the start of its zeroed row; the rest of the row stays as
        // zero padding.
        std::copy(values.begin(), values.end(), batch.features[int64_t(i)].data_ptr<float>());
        batch.lengths.push_back(int64_t(trajectories[i].size()));
        // The targets of the whole batch are concatenated into one flat tensor, with each sample's
        // length alongside, the form ctc_loss accepts.
        targets.insert(targets.end(), items[i]->target.begin(), items[i]->target.end());
        batch.targetLengths.push_back(int64_t(items[i]->target.size()));
    }
    batch.targets = torch::tensor(targets, torch::kInt64);
    return batch;
}

std::string WordTrainer::decoded(const torch::Tensor &logProbabilities, int64_t frames) const
{
    // Greedy CTC decoding: the best label of each frame is taken, runs are merged and blanks
    // dropped. For example, the frames h h 0 e l 0 l o read "hello".
    const torch::Tensor best = logProbabilities.slice(0, 0, frames).argmax(1);
    std::string out;
    int64_t last = 0;
    for (int64_t t = 0; t < frames; ++t) {
        const int64_t k = best[t].item<int64_t>();
        if (k != 0 && k != last)
            out += m_labels[size_t(k)];
        last = k;
    }
    return out;
}

bool WordTrainer::validate(int epoch, double minutes)
{
    torch::NoGradGuard noGrad;
    m_model->eval();
    std::vector<const Item *> words, lines;
    for (const Item &item : m_validation)
        if (!item.character && (item.line ? lines.size() < validationLines
                                          : words.size() < validationWords))
            (item.line ? lines : words).push_back(&item);
    size_t errors = 0, characters = 0, right = 0;
    for (const auto *set : {&words, &lines})
        for (const auto &batch : batches(*set)) {
            const Batch b = batchOf(batch, false);
            std::vector<int64_t> frames;
            const torch::Tensor out = m_model->forward(b.features, b.lengths, frames);
            for (size_t i = 0; i < batch.size(); ++i) {
                const std::string text = decoded(out.select(1, int64_t(i)), frames[i]);
                errors += distance(text, batch[i]->label);
                characters += batch[i]->label.size();
                // Whole-word accuracy is counted for words only, never for lines.
                right += set == &words && text == batch[i]->label;
            }
        }
    const double error = double(errors) / double(std::max<size_t>(characters, 1));
    std::printf("epoch %d (%.1f min): validation CER %.2f %%, words read whole %.1f %% (%zu words, "
                "%zu lines)\n",
                epoch, minutes, 100 * error,
                100.0 * double(right) / double(std::max<size_t>(words.size(), 1)),
                words.size(), lines.size());
    std::fflush(stdout);
    m_model->train();
    // Only a strictly lower error replaces the kept state.
    if (error >= m_bestError)
        return false;
    m_bestError = error;
    m_best.clear();
    for (const torch::Tensor &p : stateOf(*m_model))
        m_best.push_back(p.detach().clone());
    return true;
}

bool WordTrainer::train(const std::string &path, const std::string &referencePath)
{
    torch::set_num_threads(m_options.threads);
    torch::optim::Adam optimizer(m_model->parameters(), torch::optim::AdamOptions(m_options.rate));
    const Clock::time_point start = Clock::now();
    std::bernoulli_distribution takeCharacter(m_options.characterShare),
        takeLine(m_options.lineShare);
    for (int epoch = 1; epoch <= m_options.epochs; ++epoch) {
        // The rate falls over the second half of the run, by epochs or by time.
        const double progress = std::max(double(epoch - 1) / m_options.epochs,
                                         minutesSince(start) / m_options.minutes);
        // progress is the larger of the share of epochs done and the share of time used. From 0.5
        // on, the rate follows a half cosine, from full rate at 0.5 down to 5 % of it at 1.
        const double falling = 0.05 + 0.95 * std::cos((progress - 0.5) * M_PI);
        const double rate = m_options.rate * (progress < 0.5 ? 1.0 : falling);
        for (auto &group : optimizer.param_groups())
            static_cast<torch::optim::AdamOptions &>(group.options()).lr(rate);
        // Lines join once the network reads words: they are slow to start on.
        std::vector<const Item *> items;
        // Characters are drawn with probability characterShare, lines with lineShare from epoch 2,
        // and words are always included.
        for (const Item &item : m_training)
            if (item.character ? takeCharacter(m_random)
                               : !item.line || (epoch > 1 && takeLine(m_random)))
                items.push_back(&item);
        const auto all = batches(items);
        const Throughput done = trainEpoch(optimizer, all, epoch, start);
        std::printf("epoch %d: %zu samples in %.1f min, %.1f samples/s\n", epoch, done.samples,
                    done.seconds / 60, double(done.samples) / done.seconds);
        // Saving happens only when validation improved, and a failed save stops training.
        if (validate(epoch, minutesSince(start)) && !save(path, referencePath))
            return false;
        // The time budget is checked only after a whole epoch and its validation.
        if (minutesSince(start) >= m_options.minutes)
            break;
    }
    return true;
}

WordTrainer::Throughput WordTrainer::trainEpoch(torch::optim::Optimizer &optimizer,
                                                const std::vector<std::vector<const Item *>> &all,
                                                int epoch, Clock::time_point start)
{
    // The next batch is built on another thread while the network learns from this one.
    auto build = [this, &all](size_t i) {
        // Only one build runs at a time; it takes all by reference, so all must outlive the epoch.
        return std::async(std::launch::async, [this, &all, i] { return batchOf(all[i], true); });
    };
    const Clock::time_point begin = Clock::now();
    // A tiny nonzero time keeps the samples-per-second figure from dividing by zero.
    if (all.empty())
        return {0, 1e-3};
    Clock::time_point reported = begin;
    double lossSum = 0, gradient = 0;
    size_t count = 0, samples = 0, recent = 0;
    std::future<Batch> next = build(0);
    for (size_t step = 1; step <= all.size(); ++step) {
        const Batch b = next.get();
        if (step < all.size())
            next = build(step);
        std::vector<int64_t> frames;
        const torch::Tensor out = m_model->forward(b.features, b.lengths, frames);
        // Blank is label 0. zero_infinity makes a sample with no valid alignment add zero loss
        // instead of infinity.
        const torch::Tensor loss = torch::ctc_loss(out, b.targets, frames, b.targetLengths, 0,
                                                   at::Reduction::Mean, true);
        optimizer.zero_grad();
        loss.backward();
        // Gradients are clipped to a total norm of 5; the report averages the norm measured before
        // clipping.
        gradient += torch::nn::utils::clip_grad_norm_(m_model->parameters(), 5.0);
        optimizer.step();
        lossSum += loss.item<double>();
        ++count;
        samples += b.lengths.size();
        recent += b.lengths.size();
        if (step % reportEvery == 0) {
            const double seconds = secondsSince(reported);
            std::printf("  epoch %d, batch %zu of %zu: loss %.3f, gradient %.2f, %.1f samples/s, "
                        "%.1f min\n",
                        epoch, step, all.size(), lossSum / double(count),
                        gradient / double(count), double(recent) / seconds, minutesSince(start));
            std::fflush(stdout);
            reported = Clock::now();
            lossSum = 0;
            gradient = 0;
            count = 0;
            recent = 0;
        }
    }
    return {samples, std::max(secondsSince(begin), 1e-3)};
}

bool WordTrainer::save(const std::string &path, const std::string &referencePath)
{
    // A copy of the model with the kept weights, made ready for storing.
    WordModel stored(m_options.shape);
    {
        torch::NoGradGuard noGrad;
        // Built with the same shape, so its state lines up with m_best entry by entry.
        const auto state = stateOf(*stored);
        for (size_t i = 0; i < state.size() && i < m_best.size(); ++i)
            state[i].copy_(m_best[i]);
    }
    // Folding and rounding come after the copy, so the stored file and the reference outputs come
    // from the same rounded weights.
    stored->prepareForStoring();
    stored->eval();
    std::ofstream out(path, std::ios::binary);
    out << stored->network(m_labels).payload();
    if (!out)
        return false;
    // What Torch reads with the stored weights, for the engine's reading to match.
    torch::NoGradGuard noGrad;
    std::ofstream reference(referencePath);
    reference << "# labels " << m_labels.size() << "\n";
    int written = 0;
    for (const Item &item : m_validation) {
        // Only validation words of four or more characters are used, the first referenceSamples of
        // them.
        if (item.character || item.line || item.label.size() < 4 || written >= referenceSamples)
            continue;
        ++written;
        reference << "word " << item.label << " " << item.ink.size() << "\n";
        for (const InkStroke &stroke : item.ink) {
            for (const InkPoint &p : stroke)
                reference << p.x << " " << p.y << " ";
            reference << "\n";
        }
        const Batch b = batchOf({&item}, false);
        std::vector<int64_t> frames;
        // frames x labels for the one sample, from the rounded model in evaluation mode.
        const torch::Tensor values = stored->forward(b.features, b.lengths, frames).select(1, 0);
        reference << "frames " << frames[0] << "\n";
        for (int64_t t = 0; t < frames[0]; ++t)
            for (int64_t k = 0; k < values.size(1); ++k)
                reference << values[t][k].item<float>() << (k + 1 < values.size(1) ? " " : "\n");
    }
    return bool(reference);
}

} // namespace zk
