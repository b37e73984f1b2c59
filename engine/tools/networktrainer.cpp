/*
 * Trains a two-layer classifier on the direction features of ink. add collects labelled samples.
 * train then measures each feature's mean and spread over the unvaried samples and draws starting
 * weights. It then runs rounds in which each sample is repeated by its perRound weight, shuffled,
 * varied by the Augmenter and passed to step, which runs a ReLU hidden layer and a softmax output
 * and makes one momentum update with weight decay. One 64-bit generator state drives the weight
 * draws, the repeat choices and the shuffles, so the same seed and samples give the same network,
 * and network folds the standardisation into the hidden layer.
 */
#include "engine/tools/networktrainer.h"

#include "engine/directionfeatures.h"
#include "engine/tools/augmenter.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

const float learningRate = 0.0005f;
const float momentum = 0.9f;
const float weightDecay = 1e-4f;
const float slowerAt = 0.6f;   // of the rounds: the rate falls to a third
const float slowestAt = 0.85f; // and to a tenth
const float leastSpread = 0.01f; // of a feature, so that a constant one does not blow up

} // namespace

// The generator state starts one linear congruential step past the seed; the layers get only their
// sizes here, and their weights are drawn in train.
NetworkTrainer::NetworkTrainer(std::vector<std::string> labels, int hiddenUnits, unsigned seed)
    : m_labels(std::move(labels))
    , m_seed(seed)
    , m_state(uint64_t(seed) * 6364136223846793005ull + 1442695040888963407ull)
{
    m_hidden.inputs = DirectionFeatures::size;
    m_hidden.outputs = hiddenUnits;
    m_output.inputs = hiddenUnits;
    m_output.outputs = int(m_labels.size());
}

unsigned NetworkTrainer::next()
{
    // A 64-bit linear congruential step that returns the top 31 bits, since the low bits of such a
    // generator repeat with short periods.
    m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
    return unsigned(m_state >> 33);
}

bool NetworkTrainer::add(const std::string &label, const InkStrokes &ink, Source source,
                         float perRound)
{
    auto it = std::find(m_labels.begin(), m_labels.end(), label);
    // The negated comparison also turns away a NaN perRound; a rejected sample is not stored.
    if (it == m_labels.end() || ink.empty() || !(perRound > 0))
        return false;
    // The label is kept as its index in m_labels, which is the output unit that step trains
    // toward.
    m_samples.push_back({int(it - m_labels.begin()), ink, source, perRound});
    return true;
}

void NetworkTrainer::standardise()
{
    const size_t n = size_t(DirectionFeatures::size);
    // The sums are kept in double so that the squares of many samples keep their precision.
    std::vector<double> sum(n, 0), squares(n, 0);
    for (const Sample &s : m_samples) {
        const std::vector<float> f = DirectionFeatures::of(s.ink);
        for (size_t i = 0; i < n; ++i) {
            sum[i] += double(f[i]);
            squares[i] += double(f[i]) * double(f[i]);
        }
    }
    // The count is at least 1, so no sample set divides by zero.
    const double count = double(std::max<size_t>(m_samples.size(), 1));
    m_mean.assign(n, 0);
    m_scale.assign(n, 1);
    for (size_t i = 0; i < n; ++i) {
        // This is the mean of the squares minus the squared mean; rounding can push it slightly
        // below zero, hence the clamp below.
        const double mean = sum[i] / count, variance = squares[i] / count - mean * mean;
        m_mean[i] = float(mean);
        // Example: a feature that is 2 in every sample has variance 0, so its scale is 1/0.01 =
        // 100 rather than infinite.
        m_scale[i] = float(1.0 / std::max(std::sqrt(std::max(variance, 0.0)), double(leastSpread)));
    }
}

void NetworkTrainer::step(const std::vector<float> &x, int label, float rate)
{
    const int in = m_hidden.inputs, hid = m_hidden.outputs, out = m_output.outputs;
    std::vector<float> hidden(static_cast<size_t>(hid)), scores(static_cast<size_t>(out));
    for (int j = 0; j < hid; ++j) {
        const float *w = m_hidden.weights.data() + size_t(j) * size_t(in);
        float sum = m_hidden.biases[size_t(j)];
        for (int i = 0; i < in; ++i)
            sum += w[i] * x[size_t(i)];
        hidden[size_t(j)] = std::max(sum, 0.0f);
    }
    // The top score is subtracted before exp, so the largest becomes exp(0) = 1 and no exp
    // overflows.
    float top = -1e30f;
    for (int o = 0; o < out; ++o) {
        const float *w = m_output.weights.data() + size_t(o) * size_t(hid);
        float sum = m_output.biases[size_t(o)];
        for (int j = 0; j < hid; ++j)
            sum += w[j] * hidden[size_t(j)];
        scores[size_t(o)] = sum;
        top = std::max(top, sum);
    }
    float total = 0;
    for (float &s : scores)
        total += (s = std::exp(s - top));
    std::vector<float> back(size_t(hid), 0.0f);
    for (int o = 0; o < out; ++o) {
        // This is the softmax cross-entropy gradient: with probability 0.7 on the true label and
        // 0.3 on one other, g is -0.3 and 0.3.
        const float g = scores[size_t(o)] / total - (o == label ? 1.0f : 0.0f);
        float *w = m_output.weights.data() + size_t(o) * size_t(hid);
        float *v = m_outputVelocity.data() + size_t(o) * size_t(hid);
        for (int j = 0; j < hid; ++j) {
            // back is accumulated before w[j] changes, so the hidden layer's gradient uses the
            // weights that produced this sample's scores.
            back[size_t(j)] += g * w[j];
            v[j] = momentum * v[j] - rate * (g * hidden[size_t(j)] + weightDecay * w[j]);
            w[j] += v[j];
        }
        float &bv = m_outputBiasVelocity[size_t(o)];
        bv = momentum * bv - rate * g;
        m_output.biases[size_t(o)] += bv;
    }
    for (int j = 0; j < hid; ++j) {
        // A unit the ReLU cut to zero passes no gradient, so its weights and bias stay as they
        // are.
        if (hidden[size_t(j)] <= 0)
            continue;
        const float g = back[size_t(j)];
        float *w = m_hidden.weights.data() + size_t(j) * size_t(in);
        float *v = m_hiddenVelocity.data() + size_t(j) * size_t(in);
        for (int i = 0; i < in; ++i) {
            v[i] = momentum * v[i] - rate * (g * x[size_t(i)] + weightDecay * w[i]);
            w[i] += v[i];
        }
        float &bv = m_hiddenBiasVelocity[size_t(j)];
        bv = momentum * bv - rate * g;
        m_hidden.biases[size_t(j)] += bv;
    }
}

ShapeNetwork NetworkTrainer::network() const
{
    // The standardisation goes into the first layer, so that the network reads raw features.
    ShapeNetwork::Layer hidden = m_hidden;
    for (int j = 0; j < hidden.outputs; ++j) {
        float *w = hidden.weights.data() + size_t(j) * size_t(hidden.inputs);
        for (int i = 0; i < hidden.inputs; ++i) {
            w[i] *= m_scale[size_t(i)];
            // After this fold, w'·f + b' equals w·((f − mean)·scale) + b, which is what step
            // trained on.
            hidden.biases[size_t(j)] -= w[i] * m_mean[size_t(i)];
        }
    }
    return ShapeNetwork(m_labels, std::move(hidden), m_output);
}

ShapeNetwork NetworkTrainer::train(int rounds)
{
    // With no samples, no labels or no rounds, a default-constructed network is returned.
    if (m_samples.empty() || m_labels.empty() || rounds <= 0)
        return {};
    standardise();
    auto normal = [this] { // Box-Muller over the trainer's own generator
        // next() is at most 2^31−1, so u lies in (0, 1] and log(u) stays finite, while v lies in
        // [0, 1).
        const double u = (next() + 1.0) / 2147483649.0, v = next() / 2147483648.0;
        return float(std::sqrt(-2 * std::log(u)) * std::cos(6.283185307 * v));
    };
    m_hidden.weights.resize(size_t(m_hidden.inputs) * size_t(m_hidden.outputs));
    for (float &w : m_hidden.weights)
        w = normal() * std::sqrt(2.0f / float(m_hidden.inputs));
    m_output.weights.resize(size_t(m_output.inputs) * size_t(m_output.outputs));
    for (float &w : m_output.weights)
        w = normal() * std::sqrt(1.0f / float(m_output.inputs));
    m_hidden.biases.assign(size_t(m_hidden.outputs), 0.0f);
    m_output.biases.assign(size_t(m_output.outputs), 0.0f);
    // The velocities start at zero, so a second train call starts afresh and its first step is a
    // plain gradient step.
    m_hiddenVelocity.assign(m_hidden.weights.size(), 0.0f);
    m_outputVelocity.assign(m_output.weights.size(), 0.0f);
    m_hiddenBiasVelocity.assign(m_hidden.biases.size(), 0.0f);
    m_outputBiasVelocity.assign(m_output.biases.size(), 0.0f);
    // The Augmenter is seeded alike, so the variants repeat from run to run too.
    Augmenter augmenter(m_seed);
    std::vector<float> x(static_cast<size_t>(DirectionFeatures::size));
    for (int round = 0; round < rounds; ++round) {
        std::vector<size_t> order;
        for (size_t i = 0; i < m_samples.size(); ++i) {
            const float n = m_samples[i].perRound;
            const size_t times =
                size_t(n) + (float(next() % 10000) < (n - std::floor(n)) * 10000 ? 1 : 0);
            order.insert(order.end(), times, i);
        }
        // A Fisher–Yates shuffle spreads a sample's repeats through the round.
        for (size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[next() % i]);
        // With 100 rounds, rounds 0–59 use 0.0005, rounds 60–84 use 0.00015 and rounds 85–99 use
        // 0.00005.
        const float progress = float(round) / float(rounds);
        const float rate = learningRate
                           * (progress < slowerAt    ? 1.0f
                              : progress < slowestAt ? 0.3f
                                                     : 0.1f);
        for (size_t k : order) {
            const Sample &s = m_samples[k];
            const std::vector<float> f = DirectionFeatures::of(
                s.source == Glyph ? augmenter.variant(s.ink) : augmenter.distorted(s.ink));
            for (size_t i = 0; i < x.size(); ++i)
                x[i] = (f[i] - m_mean[i]) * m_scale[i];
            step(x, s.label, rate);
        }
    }
    return network();
}

} // namespace zk
