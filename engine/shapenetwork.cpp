/*
 * Runs a two-layer network over feature vectors and saves or restores it as bytes. Construction
 * and load both keep a transposed copy of each layer's weights, which apply walks input by input
 * so that zero inputs cost nothing. logProbabilities passes the features through the hidden layer,
 * clamps negatives to zero, applies the output layer and normalises the result to log
 * probabilities. The payload holds a version byte, the labels, then each layer's sizes, weights
 * and biases, and load checks all of it before replacing anything.
 */
#include "engine/shapenetwork.h"

#include "engine/bytereader.h"
#include "engine/bytewriter.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zk {

namespace {

const uint8_t formatVersion = 1;
// Checked before any vector is sized, so a damaged header cannot ask for an enormous allocation.
const uint32_t largestLayer = 1u << 22; // weights of one layer

// Outputs summed together: eight lanes, eight times.
const size_t lanes = 8;
const size_t blockLanes = 8;
// Sixty-four outputs per block: eight vectors of eight floats that stay in registers across the
// whole input loop.
const size_t blockOutputs = lanes * blockLanes;
using Lanes = float __attribute__((vector_size(lanes * sizeof(float))));

// Sizes first, then the weights row by row (outputs rows of inputs), then the biases: the layout
// readLayer expects.
void writeLayer(ByteWriter &w, const ShapeNetwork::Layer &layer)
{
    w.u32(uint32_t(layer.inputs));
    w.u32(uint32_t(layer.outputs));
    for (float v : layer.weights)
        w.f32(v);
    for (float v : layer.biases)
        w.f32(v);
}

bool readLayer(ByteReader &r, ShapeNetwork::Layer &layer)
{
    const uint32_t inputs = r.u32(), outputs = r.u32();
    // Zero sizes are refused, and the product is taken in 64 bits so that two large counts cannot
    // wrap around to pass the limit.
    if (!r.ok() || inputs == 0 || outputs == 0 || uint64_t(inputs) * outputs > largestLayer)
        return false;
    layer.inputs = int(inputs);
    layer.outputs = int(outputs);
    layer.weights.resize(size_t(inputs) * outputs);
    layer.biases.resize(outputs);
    for (float &v : layer.weights)
        v = r.f32();
    for (float &v : layer.biases)
        v = r.f32();
    // Non-finite values are refused so that a loaded network cannot produce NaN or infinite
    // scores.
    auto finite = [](float v) { return std::isfinite(v); };
    return r.ok() && std::all_of(layer.weights.begin(), layer.weights.end(), finite)
           && std::all_of(layer.biases.begin(), layer.biases.end(), finite);
}

} // namespace

// The transposed copies read m_hidden and m_output, which works because those members are
// declared, and so initialised, before them.
ShapeNetwork::ShapeNetwork(std::vector<std::string> labels, Layer hidden, Layer output)
    : m_labels(std::move(labels))
    , m_hidden(std::move(hidden))
    , m_output(std::move(output))
    , m_hiddenByInput(transposed(m_hidden))
    , m_outputByInput(transposed(m_output))
{
}

std::vector<float> ShapeNetwork::transposed(const Layer &layer)
{
    const size_t inputs = size_t(layer.inputs), outputs = size_t(layer.outputs);
    std::vector<float> out(layer.weights.size());
    // Weight (o, i) moves from o*inputs+i to i*outputs+o; with 2 inputs and 3 outputs, weight (1,
    // 0) moves from index 2 to index 1.
    for (size_t o = 0; o < outputs; ++o)
        for (size_t i = 0; i < inputs; ++i)
            out[i * outputs + o] = layer.weights[o * inputs + i];
    return out;
}

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
// Eight lanes where the processor has them.
__attribute__((target_clones("avx2", "default")))
#endif
void ShapeNetwork::apply(const Layer &layer, const std::vector<float> &byInput, const float *in,
                         float *out)
{
    const size_t outputs = size_t(layer.outputs);
    // The nonzero inputs, listed without a branch: which are zero follows no pattern.
    std::vector<uint32_t> active(size_t(layer.inputs));
    size_t count = 0;
    // Every index is written, but count only advances past nonzero inputs, so a zero's slot is
    // overwritten next; inputs {0, 3, 0, 5} leave active as {1, 3}.
    for (size_t i = 0; i < size_t(layer.inputs); ++i) {
        active[count] = uint32_t(i);
        count += in[i] != 0 ? 1 : 0;
    }
    active.resize(count);
    // A block of outputs at a time, its sums held in registers while every input adds its row.
    size_t o0 = 0;
    // Whole blocks only: with 150 outputs the blocks cover 0 to 127 and the loop below handles 128
    // to 149.
    for (; o0 + blockOutputs <= outputs; o0 += blockOutputs) {
        Lanes sum[blockLanes];
        // Each sum starts at its bias; memcpy is used since the float arrays need not have the
        // vector type's alignment.
        std::memcpy(sum, layer.biases.data() + o0, sizeof sum);
        for (uint32_t i : active) {
            const float v = in[i];
            // Row i of byInput holds input i's weight to every output, so the block's 64 weights
            // lie next to each other.
            const float *w = byInput.data() + i * outputs + o0;
            for (size_t k = 0; k < blockLanes; ++k) {
                Lanes row;
                std::memcpy(&row, w + k * lanes, sizeof row);
                sum[k] += row * v;
            }
        }
        std::memcpy(out + o0, sum, sizeof sum);
    }
    // The outputs past the last full block start from their biases and get each active input's row
    // added one output at a time.
    std::copy(layer.biases.begin() + long(o0), layer.biases.end(), out + o0);
    for (uint32_t i : active) {
        const float v = in[i];
        const float *__restrict w = byInput.data() + i * outputs;
        for (size_t o = o0; o < outputs; ++o)
            out[o] += w[o] * v;
    }
}

std::vector<float> ShapeNetwork::logProbabilities(const std::vector<float> &features) const
{
    // Empty result for an unloaded network or a feature vector of the wrong length.
    if (!isValid() || int(features.size()) != m_hidden.inputs)
        return {};
    std::vector<float> hidden(size_t(m_hidden.outputs));
    apply(m_hidden, m_hiddenByInput, features.data(), hidden.data());
    for (float &h : hidden)
        h = std::max(h, 0.0f);
    std::vector<float> out(size_t(m_output.outputs));
    apply(m_output, m_outputByInput, hidden.data(), out.data());
    // The largest output is subtracted before exp so nothing overflows; outputs 1000 and 1000 give
    // norm 1000 + log 2 and both results -log 2, about -0.69.
    const float top = *std::max_element(out.begin(), out.end());
    float sum = 0;
    for (float v : out)
        sum += std::exp(v - top);
    const float norm = top + std::log(sum);
    for (float &v : out)
        v -= norm;
    return out;
}

std::string ShapeNetwork::payload() const
{
    ByteWriter w;
    w.u8(formatVersion);
    w.u32(uint32_t(m_labels.size()));
    for (const std::string &label : m_labels)
        w.text(label);
    writeLayer(w, m_hidden);
    writeLayer(w, m_output);
    return w.bytes();
}

bool ShapeNetwork::load(const std::string &payload)
{
    ByteReader r(payload);
    // The version is read first; ok() also catches an empty payload.
    if (r.u8() != formatVersion || !r.ok())
        return false;
    const uint32_t count = r.count(4);
    std::vector<std::string> labels;
    for (uint32_t i = 0; i < count && r.ok(); ++i) {
        labels.push_back(r.text());
        // One label that is not valid UTF-8 rejects the whole payload.
        if (!Utf8::isValid(labels.back()))
            return false;
    }
    Layer hidden, output;
    // Rejects trailing bytes, an empty label list and layers that do not chain: the output layer
    // must take the hidden layer's outputs and give one value per label.
    if (!r.ok() || labels.empty() || !readLayer(r, hidden) || !readLayer(r, output) || !r.atEnd()
        || output.inputs != hidden.outputs || output.outputs != int(labels.size()))
        return false;
    // Members change only once every check has passed, which is what leaves the network untouched
    // on failure.
    m_labels = std::move(labels);
    m_hidden = std::move(hidden);
    m_output = std::move(output);
    m_hiddenByInput = transposed(m_hidden);
    m_outputByInput = transposed(m_output);
    return true;
}

} // namespace zk
