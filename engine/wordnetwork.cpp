/*
 * Runs a network that turns per-point features into per-frame label log-probabilities, and stores
 * it as a byte payload of half floats. The constructor and load() both end in prepare(), which
 * lays each layer's weights out input by input as Products. read() passes the values through each
 * convolution, then through each bidirectional LSTM layer, then through the output product and a
 * log-softmax. The multiply routines skip inputs that are zero and keep indices in fixed arrays of
 * widestProduct entries, so load() checks every layer's size against the layer before it before
 * anything is built.
 */
#include "engine/wordnetwork.h"

#include "engine/bytereader.h"
#include "engine/bytewriter.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zk {

namespace {

// The payload's first byte; load() rejects any other value before reading further.
const uint8_t formatVersion = 1;
// Caps the number of values readHalves() accepts for any one array, so a corrupt count cannot
// cause a huge allocation. For example, 4 × 1024 units × 2048 inputs is 2^23 and is refused.
const uint32_t largestLayer = 1u << 22; // weights of one layer
const uint32_t mostLayers = 8;
// A convolution's window is at most this many taps wide.
const uint32_t widestWindow = 15;
// The size of the fixed active-index arrays in multiply() and multiplyFrames(): no product may
// have more inputs than this.
const uint64_t widestProduct = 4096; // inputs of one product

// Outputs summed together: eight lanes, eight times.
const size_t lanes = 8;
// Each full block in multiply() keeps eight vector accumulators of eight lanes, so it covers 64
// outputs per pass over the inputs.
const size_t blockLanes = 8;
const size_t blockOutputs = lanes * blockLanes;
using Lanes = float __attribute__((vector_size(lanes * sizeof(float))));
using Mask = int32_t __attribute__((vector_size(lanes * sizeof(int32_t))));

// Rounds to the nearest half, with ties going to the even one. Infinity and NaN both become the
// largest finite half (65504), so stored values are always finite.
uint16_t toHalf(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    const uint32_t sign = (bits >> 16) & 0x8000u;
    // Rebiases the float exponent for the half: for 1.0f, 127 becomes 15.
    const int exponent = int((bits >> 23) & 0xFF) - 127 + 15;
    uint32_t mantissa = bits & 0x7FFFFFu;
    if (exponent >= 31) // too large (or not finite): the largest half
        return uint16_t(sign | 0x7BFFu);
    if (exponent <= 0) { // a subnormal half, or zero
        // Below this the value is under half the smallest subnormal half, so it rounds to a signed
        // zero.
        if (exponent < -10)
            return uint16_t(sign);
        // Restores the implicit leading bit. The half subnormal is the 24-bit significand shifted
        // right by 14 − exponent; for exponent 0 that shift is 14.
        mantissa |= 0x800000u;
        const int shift = 14 - exponent;
        uint32_t half = mantissa >> shift;
        const uint32_t rest = mantissa & ((1u << shift) - 1), midway = 1u << (shift - 1);
        if (rest > midway || (rest == midway && (half & 1u)))
            ++half;
        return uint16_t(sign | half);
    }
    // A normal half keeps the top 10 of the 23 mantissa bits; the 13 dropped bits decide the
    // rounding.
    uint32_t half = (uint32_t(exponent) << 10) | (mantissa >> 13);
    const uint32_t rest = mantissa & 0x1FFFu;
    if (rest > 0x1000u || (rest == 0x1000u && (half & 1u)))
        ++half; // a carry into the exponent rounds up correctly
    // Caps a round-up that would carry into the all-ones exponent at the largest finite half.
    return uint16_t(sign | std::min(half, 0x7BFFu));
}

float fromHalf(uint16_t half)
{
    const uint32_t sign = uint32_t(half & 0x8000u) << 16;
    const uint32_t exponent = (half >> 10) & 0x1Fu;
    const uint32_t mantissa = half & 0x3FFu;
    float value;
    if (exponent == 0) {
        // Subnormal or zero: the mantissa counts units of 2^-24.
        value = std::ldexp(float(mantissa), -24);
    } else if (exponent == 31) {
        // Never produced by toHalf(); readHalves() rejects it.
        value = INFINITY;
    } else {
        // A normal half such as 0x3C00 (exponent 15, mantissa 0) becomes float exponent 127, which
        // is 1.0.
        const uint32_t bits = ((exponent - 15 + 127) << 23) | (mantissa << 13);
        std::memcpy(&value, &bits, 4);
    }
    return sign ? -value : value;
}

// Writes each value as two bytes, low byte first; readHalves() reads them in the same order.
void writeHalves(ByteWriter &w, const std::vector<float> &values)
{
    for (float v : values) {
        const uint16_t h = toHalf(v);
        w.u8(uint8_t(h & 0xFF));
        w.u8(uint8_t(h >> 8));
    }
}

bool readHalves(ByteReader &r, std::vector<float> &values, uint64_t count)
{
    // A zero count is rejected, as is a count over largestLayer, and both are refused before
    // anything is allocated.
    if (count == 0 || count > largestLayer)
        return false;
    values.resize(size_t(count));
    for (float &v : values) {
        const uint16_t low = r.u8();
        v = fromHalf(uint16_t(low | (uint16_t(r.u8()) << 8)));
    }
    auto finite = [](float v) { return std::isfinite(v); };
    // The reader's state is checked once after all reads. Any infinite half rejects the whole
    // array.
    return r.ok() && std::all_of(values.begin(), values.end(), finite);
}

// Each lane of x kept within [-limit, limit], as std::clamp keeps a value.
inline void clampLanes(Lanes &x, float limit)
{
    // Lanes{} + limit broadcasts the scalar to every lane.
    const Lanes high = Lanes{} + limit, low = -high;
    // Each true comparison sets all bits of its lane, so the masks select whole floats. A NaN lane
    // is neither under nor over and is kept as it is.
    const Mask under = x < low, over = high < x;
    Mask bits, lowBits, highBits;
    std::memcpy(&bits, &x, sizeof bits);
    std::memcpy(&lowBits, &low, sizeof bits);
    std::memcpy(&highBits, &high, sizeof bits);
    bits = (under & lowBits) | (over & highBits) | (~(under | over) & bits);
    std::memcpy(&x, &bits, sizeof x);
}

// x = tanh(x) as a rational function, to float precision, eight lanes at once.
inline void fastTanh(Lanes &x)
{
    // Beyond this magnitude the rational function is treated as saturated, and clamping keeps its
    // polynomials in range.
    clampLanes(x, 7.90531110763549805f);
    const Lanes x2 = x * x;
    Lanes p = Lanes{} - 2.76076847742355e-16f;
    p = p * x2 + 2.00018790482477e-13f;
    p = p * x2 - 8.60467152213735e-11f;
    p = p * x2 + 5.12229709037114e-08f;
    p = p * x2 + 1.48572235717979e-05f;
    p = p * x2 + 6.37261928875436e-04f;
    p = p * x2 + 4.89352455891786e-03f;
    Lanes q = Lanes{} + 1.19825839466702e-06f;
    q = q * x2 + 1.18534705686654e-04f;
    q = q * x2 + 2.26843463243900e-03f;
    q = q * x2 + 4.89352518554385e-03f;
    // An odd function: x times a ratio of polynomials in x², so tanh(−x) = −tanh(x).
    x = x * p / q;
}

// x = the logistic function of x.
inline void fastSigmoid(Lanes &x)
{
    // Uses sigmoid(x) = (tanh(x/2) + 1) / 2; for x = 0 this gives 0.5.
    x = 0.5f * x;
    fastTanh(x);
    x = 0.5f * x + 0.5f;
}

// out = biases + weights * in, the weights input by input; inputs that are zero add nothing.
// Eight lanes where the processor has them.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void multiply(int inputCount, int outputCount, const float *byInput, const float *biases,
              const float *in, float *out)
{
    // byInput holds one row of `outputs` weights per input. inputCount must not exceed
    // widestProduct, the size of active.
    const size_t outputs = size_t(outputCount);
    uint32_t active[widestProduct];
    size_t count = 0;
    // Branch-free compaction: each index is written, but count only advances past it when the
    // input is nonzero.
    for (size_t i = 0; i < size_t(inputCount); ++i) {
        active[count] = uint32_t(i);
        count += in[i] != 0 ? 1 : 0;
    }
    size_t o0 = 0;
    // Full blocks of 64 outputs. For 100 outputs, one block covers 0–63 and the scalar loop below
    // covers the other 36.
    for (; o0 + blockOutputs <= outputs; o0 += blockOutputs) {
        Lanes sum[blockLanes];
        std::memcpy(sum, biases + o0, sizeof sum);
        for (size_t a = 0; a < count; ++a) {
            const uint32_t i = active[a];
            const float v = in[i];
            const float *w = byInput + i * outputs + o0;
            for (size_t k = 0; k < blockLanes; ++k) {
                Lanes row;
                std::memcpy(&row, w + k * lanes, sizeof row);
                sum[k] += row * v;
            }
        }
        std::memcpy(out + o0, sum, sizeof sum);
    }
    // The remaining outputs start from their biases and add the same active inputs in the same
    // order. With no active inputs, out equals the biases.
    std::copy(biases + o0, biases + outputs, out + o0);
    for (size_t a = 0; a < count; ++a) {
        const uint32_t i = active[a];
        const float v = in[i];
        const float *__restrict w = byInput + i * outputs;
        for (size_t o = o0; o < outputs; ++o)
            out[o] += w[o] * v;
    }
}

// Four frames' products of sixteen outputs from o0 on, over the active inputs: each weight
// loaded serves the four. Each output adds its inputs in multiply()'s order, so that the values
// are the same (an input zero in one frame of the four adds only a zero).
inline void sixteenOutputs(size_t outputs, size_t o0, const float *byInput, const float *biases,
                           const float *const x[4], float *const y[4], const uint32_t *active,
                           size_t count)
{
    // Two vectors of eight lanes cover the sixteen outputs; each frame has its own pair of
    // accumulators.
    Lanes a0, a1;
    std::memcpy(&a0, biases + o0, sizeof a0);
    std::memcpy(&a1, biases + o0 + lanes, sizeof a1);
    Lanes b0 = a0, b1 = a1, c0 = a0, c1 = a1, d0 = a0, d1 = a1;
    for (size_t a = 0; a < count; ++a) {
        const uint32_t i = active[a];
        Lanes r0, r1;
        std::memcpy(&r0, byInput + i * outputs + o0, sizeof r0);
        std::memcpy(&r1, byInput + i * outputs + o0 + lanes, sizeof r1);
        const float v0 = x[0][i], v1 = x[1][i], v2 = x[2][i], v3 = x[3][i];
        a0 += r0 * v0;
        a1 += r1 * v0;
        b0 += r0 * v1;
        b1 += r1 * v1;
        c0 += r0 * v2;
        c1 += r1 * v2;
        d0 += r0 * v3;
        d1 += r1 * v3;
    }
    const Lanes sums[4][2] = {{a0, a1}, {b0, b1}, {c0, c1}, {d0, d1}};
    for (size_t k = 0; k < 4; ++k)
        std::memcpy(y[k] + o0, sums[k], sizeof sums[k]);
}

// multiply() of each of frames inputs (in, in + inStep, ...) into out, out + outStep, ...,
// four frames at a time.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void multiplyFrames(int inputCount, int outputCount, const float *byInput, const float *biases,
                    const float *in, size_t inStep, float *out, size_t outStep, size_t frames)
{
    const size_t outputs = size_t(outputCount);
    size_t f0 = 0;
    // Groups of four frames. For 10 frames, two groups run here and the last 2 go through
    // multiply().
    for (; f0 + 4 <= frames; f0 += 4) {
        const float *x[4];
        float *y[4];
        for (size_t k = 0; k < 4; ++k) {
            x[k] = in + (f0 + k) * inStep;
            y[k] = out + (f0 + k) * outStep;
        }
        uint32_t active[widestProduct]; // inputs not zero in all four frames
        size_t count = 0;
        for (size_t i = 0; i < size_t(inputCount); ++i) {
            active[count] = uint32_t(i);
            count += x[0][i] != 0 || x[1][i] != 0 || x[2][i] != 0 || x[3][i] != 0 ? 1 : 0;
        }
        size_t o0 = 0;
        // Sixteen outputs per call; the remaining outputs are done per frame below, over the same
        // shared active list.
        for (; o0 + 2 * lanes <= outputs; o0 += 2 * lanes)
            sixteenOutputs(outputs, o0, byInput, biases, x, y, active, count);
        for (size_t k = 0; k < 4; ++k) {
            std::copy(biases + o0, biases + outputs, y[k] + o0);
            for (size_t a = 0; a < count; ++a) {
                const float *__restrict w = byInput + active[a] * outputs;
                for (size_t j = o0; j < outputs; ++j)
                    y[k][j] += w[j] * x[k][active[a]];
            }
        }
    }
    for (; f0 < frames; ++f0)
        multiply(inputCount, outputCount, byInput, biases, in + f0 * inStep, out + f0 * outStep);
}

// One step of an LSTM cell: gates (input, forget, cell, output, each units long) in; the cell
// and its output updated.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void cellStep(size_t units, const float *gates, float *cell, float *out)
{
    // gates holds four blocks of `units` values: the input gate, forget gate, cell candidate and
    // output gate. Here `in` is the input gate and `input` the candidate.
    for (size_t j = 0; j < units; j += lanes) {
        // The last lanes past the units read and write nothing.
        const size_t bytes = std::min(lanes, units - j) * sizeof(float);
        // Zero-initialised, so the lanes past the units hold finite values; they are never stored.
        Lanes in{}, forget{}, input{}, output{}, c{};
        std::memcpy(&in, gates + j, bytes);
        std::memcpy(&forget, gates + units + j, bytes);
        std::memcpy(&input, gates + 2 * units + j, bytes);
        std::memcpy(&output, gates + 3 * units + j, bytes);
        std::memcpy(&c, cell + j, bytes);
        fastSigmoid(in);
        fastSigmoid(forget);
        fastTanh(input);
        fastSigmoid(output);
        // The new cell is forget times the old cell plus the input gate times the candidate. The
        // output is the output gate times tanh of that cell.
        c = forget * c + in * input;
        Lanes h = c;
        fastTanh(h);
        h = output * h;
        std::memcpy(cell + j, &c, bytes);
        std::memcpy(out + j, &h, bytes);
    }
}

} // namespace

WordNetwork::WordNetwork(std::vector<std::string> labels, int features,
                         std::vector<Convolution> convolutions, std::vector<Recurrent> recurrent,
                         Dense output)
    : m_labels(std::move(labels))
    , m_features(features)
    , m_convolutions(std::move(convolutions))
    , m_recurrent(std::move(recurrent))
    , m_output(std::move(output))
{
    // Must run after every layer is set: read() uses only the Products it builds.
    prepare();
}

float WordNetwork::stored(float value)
{
    // Round-trips through the half encoding that payload() writes.
    return fromHalf(toHalf(value));
}

int WordNetwork::pointsPerFrame() const
{
    // Each stride-2 convolution halves the frames, so two of them make one frame stand for 4
    // points.
    int points = 1;
    for (const Convolution &c : m_convolutions)
        points *= c.stride;
    return points;
}

void WordNetwork::prepare()
{
    // Turns `outputs` rows of `inputs` weights into `inputs` rows of `outputs`, the layout
    // multiply() walks.
    auto transposed = [](const std::vector<float> &rows, int inputs, int outputs) {
        std::vector<float> out(rows.size());
        for (size_t o = 0; o < size_t(outputs); ++o)
            for (size_t i = 0; i < size_t(inputs); ++i)
                out[i * size_t(outputs) + o] = rows[o * size_t(inputs) + i];
        return out;
    };
    m_convolutionProducts.clear();
    for (const Convolution &c : m_convolutions) {
        // A window's values tap by tap, each tap's inputs side by side.
        Product p{c.width * c.inputs, c.outputs, {}, c.biases};
        // Reorders weights[o][i][k] to byInput[k][i][o], matching the padded window in convolve():
        // frame by frame, each frame's inputs side by side.
        p.byInput.resize(c.weights.size());
        for (size_t o = 0; o < size_t(c.outputs); ++o)
            for (size_t i = 0; i < size_t(c.inputs); ++i)
                for (size_t k = 0; k < size_t(c.width); ++k)
                    p.byInput[(k * size_t(c.inputs) + i) * size_t(c.outputs) + o] =
                        c.weights[(o * size_t(c.inputs) + i) * size_t(c.width) + k];
        m_convolutionProducts.push_back(std::move(p));
    }
    m_inputProducts.clear();
    m_recurrentProducts.clear();
    // Products are pushed forward then backward for each layer, so direction d of layer L sits at
    // index 2L + d.
    for (const Recurrent &r : m_recurrent)
        for (int d = 0; d < 2; ++d) {
            m_inputProducts.push_back({r.inputs, 4 * r.units,
                                       transposed(r.inputWeights[d], r.inputs, 4 * r.units),
                                       r.biases[d]});
            // The recurrent product has zero biases, because runDirection() passes the already
            // biased input projection as its biases.
            m_recurrentProducts.push_back({r.units, 4 * r.units,
                                           transposed(r.recurrentWeights[d], r.units, 4 * r.units),
                                           std::vector<float>(size_t(4 * r.units), 0.0f)});
        }
    m_outputProduct = {m_output.inputs, m_output.outputs,
                       transposed(m_output.weights, m_output.inputs, m_output.outputs),
                       m_output.biases};
}

std::vector<float> WordNetwork::convolve(size_t layer, const std::vector<float> &in,
                                         size_t &frames) const
{
    const Convolution &c = m_convolutions[layer];
    const Product &p = m_convolutionProducts[layer];
    const size_t inputs = size_t(c.inputs), width = size_t(c.width), stride = size_t(c.stride);
    // Rounds up: 7 frames at stride 2 give 4 output frames.
    const size_t outFrames = (frames + stride - 1) / stride;
    const size_t reach = width / 2;
    // The input with zeros either side, so that each window is a run of it.
    std::vector<float> padded((outFrames * stride + width) * inputs, 0.0f);
    // The input starts `reach` frames in, so the window for output t starts at padded frame
    // t·stride and is centred on input frame t·stride. The padding covers the last window's end.
    std::copy(in.begin(), in.begin() + long(frames * inputs), padded.begin() + long(reach * inputs));
    std::vector<float> out(outFrames * size_t(c.outputs));
    // Consecutive windows start stride·inputs values apart and each reads width·inputs values,
    // which is the product's input count.
    multiplyFrames(p.inputs, p.outputs, p.byInput.data(), p.biases.data(), padded.data(),
                   stride * inputs, out.data(), size_t(c.outputs), outFrames);
    // A ReLU on every output.
    for (float &v : out)
        v = std::max(v, 0.0f);
    // Reports the new frame count to read() through the reference.
    frames = outFrames;
    return out;
}

void WordNetwork::runDirection(size_t layer, int direction, const std::vector<float> &in,
                               size_t frames, std::vector<float> &out) const
{
    const Recurrent &r = m_recurrent[layer];
    const Product &input = m_inputProducts[2 * layer + size_t(direction)];
    const Product &recurrent = m_recurrentProducts[2 * layer + size_t(direction)];
    const size_t units = size_t(r.units), gateCount = 4 * units;
    std::vector<float> projected(frames * gateCount);
    // Projects every frame's input and adds the biases in one batched pass, before the sequential
    // steps.
    multiplyFrames(input.inputs, input.outputs, input.byInput.data(), input.biases.data(),
                   in.data(), size_t(r.inputs), projected.data(), gateCount, frames);
    std::vector<float> cell(units, 0.0f), hidden(units, 0.0f), gates(gateCount);
    for (size_t n = 0; n < frames; ++n) {
        // The backward direction walks from the last frame to the first.
        const size_t t = direction == 0 ? n : frames - 1 - n;
        // The gates for step t are the frame's projection plus the recurrent weights times the
        // previous output. On the first step hidden is all zeros, so the gates equal the
        // projection.
        multiply(recurrent.inputs, recurrent.outputs, recurrent.byInput.data(),
                 projected.data() + t * gateCount, hidden.data(), gates.data());
        // Overwrites hidden only after multiply() has read it, so each step sees the previous
        // step's output.
        cellStep(units, gates.data(), cell.data(), hidden.data());
        // Each frame's output row holds 2·units values: the forward half first, then the backward
        // half.
        const size_t at = t * 2 * units + size_t(direction) * units;
        std::copy(hidden.begin(), hidden.end(), out.begin() + long(at));
    }
}

std::vector<float> WordNetwork::recur(size_t layer, const std::vector<float> &in,
                                      size_t frames) const
{
    // Sized once: the two directions write disjoint halves of each frame's row.
    std::vector<float> out(frames * 2 * size_t(m_recurrent[layer].units));
    runDirection(layer, 0, in, frames, out);
    runDirection(layer, 1, in, frames, out);
    return out;
}

std::vector<float> WordNetwork::read(const std::vector<float> &features) const
{
    // A feature count that is not a whole number of points yields an empty result rather than a
    // partial frame.
    if (!isValid() || features.empty() || features.size() % size_t(m_features) != 0)
        return {};
    size_t frames = features.size() / size_t(m_features);
    std::vector<float> values = features;
    for (size_t c = 0; c < m_convolutions.size(); ++c)
        values = convolve(c, values, frames);
    for (size_t r = 0; r < m_recurrent.size(); ++r)
        values = recur(r, values, frames);
    const size_t labels = m_labels.size();
    std::vector<float> out(frames * labels);
    multiplyFrames(m_outputProduct.inputs, m_outputProduct.outputs,
                   m_outputProduct.byInput.data(), m_outputProduct.biases.data(), values.data(),
                   size_t(m_output.inputs), out.data(), labels, frames);
    for (size_t t = 0; t < frames; ++t) {
        float *o = out.data() + t * labels;
        // Subtracting the largest logit keeps exp() from overflowing. For logits {2, 0}: top 2,
        // sum ≈ 1.135, norm ≈ 2.127, giving ≈ −0.127 and −2.127.
        const float top = *std::max_element(o, o + labels);
        float sum = 0;
        for (size_t k = 0; k < labels; ++k)
            sum += std::exp(o[k] - top);
        const float norm = top + std::log(sum);
        for (size_t k = 0; k < labels; ++k)
            o[k] -= norm;
    }
    return out;
}

// Each layer's sizes come before its arrays, in the exact order load() reads them.
std::string WordNetwork::payload() const
{
    ByteWriter w;
    w.u8(formatVersion);
    w.u32(uint32_t(m_labels.size()));
    for (const std::string &label : m_labels)
        w.text(label);
    w.u32(uint32_t(m_features));
    w.u32(uint32_t(m_convolutions.size()));
    for (const Convolution &c : m_convolutions) {
        for (int v : {c.inputs, c.outputs, c.width, c.stride})
            w.u32(uint32_t(v));
        writeHalves(w, c.weights);
        writeHalves(w, c.biases);
    }
    w.u32(uint32_t(m_recurrent.size()));
    for (const Recurrent &r : m_recurrent) {
        w.u32(uint32_t(r.inputs));
        w.u32(uint32_t(r.units));
        for (int d = 0; d < 2; ++d) {
            writeHalves(w, r.inputWeights[d]);
            writeHalves(w, r.recurrentWeights[d]);
            writeHalves(w, r.biases[d]);
        }
    }
    w.u32(uint32_t(m_output.inputs));
    w.u32(uint32_t(m_output.outputs));
    writeHalves(w, m_output.weights);
    writeHalves(w, m_output.biases);
    return w.bytes();
}

bool WordNetwork::load(const std::string &payload)
{
    ByteReader r(payload);
    // The version byte is checked before any other field is read.
    if (r.u8() != formatVersion || !r.ok())
        return false;
    const uint32_t labelCount = r.count(4);
    std::vector<std::string> labels;
    for (uint32_t i = 0; i < labelCount && r.ok(); ++i) {
        labels.push_back(r.text());
        if (!Utf8::isValid(labels.back()))
            return false;
    }
    const uint32_t features = r.u32();
    // There must be at least two labels, the first empty (the blank), and between 1 and 256
    // features.
    if (!r.ok() || labels.size() < 2 || !labels.front().empty() || features == 0 || features > 256)
        return false;
    std::vector<Convolution> convolutions(r.u32());
    if (!r.ok() || convolutions.size() > mostLayers)
        return false;
    // Chains the layers: each layer's input count must equal the previous layer's output count.
    uint32_t width = features; // of the values going into the next layer
    for (Convolution &c : convolutions) {
        c.inputs = int(r.u32());
        c.outputs = int(r.u32());
        c.width = int(r.u32());
        c.stride = int(r.u32());
        // The window must be odd so it is centred, the stride must be 1 or 2, and the flattened
        // window must fit the active arrays in multiplyFrames().
        if (!r.ok() || uint32_t(c.inputs) != width || c.outputs <= 0 || c.width <= 0
            || c.width % 2 == 0 || uint32_t(c.width) > widestWindow || c.stride < 1 || c.stride > 2
            || uint64_t(c.width) * uint64_t(c.inputs) > widestProduct
            || !readHalves(r, c.weights,
                           uint64_t(c.outputs) * uint64_t(c.inputs) * uint64_t(c.width))
            || !readHalves(r, c.biases, uint64_t(c.outputs)))
            return false;
        width = uint32_t(c.outputs);
    }
    std::vector<Recurrent> recurrent(r.u32());
    if (!r.ok() || recurrent.empty() || recurrent.size() > mostLayers)
        return false;
    for (Recurrent &layer : recurrent) {
        layer.inputs = int(r.u32());
        layer.units = int(r.u32());
        // Units are capped at 1024, so the recurrent product's inputs also stay within
        // widestProduct.
        if (!r.ok() || uint32_t(layer.inputs) != width || width > widestProduct || layer.units <= 0
            || layer.units > 1024)
            return false;
        const uint64_t gates = 4 * uint64_t(layer.units);
        for (int d = 0; d < 2; ++d)
            if (!readHalves(r, layer.inputWeights[d], gates * uint64_t(layer.inputs))
                || !readHalves(r, layer.recurrentWeights[d], gates * uint64_t(layer.units))
                || !readHalves(r, layer.biases[d], gates))
                return false;
        // A bidirectional layer outputs both directions side by side.
        width = 2 * uint32_t(layer.units);
    }
    Dense output;
    output.inputs = int(r.u32());
    output.outputs = int(r.u32());
    // The output must have one value per label, and atEnd() rejects trailing bytes.
    if (!r.ok() || uint32_t(output.inputs) != width || size_t(output.outputs) != labels.size()
        || !readHalves(r, output.weights, uint64_t(output.inputs) * uint64_t(output.outputs))
        || !readHalves(r, output.biases, uint64_t(output.outputs)) || !r.atEnd())
        return false;
    if (width > widestProduct)
        return false;
    *this = WordNetwork(std::move(labels), int(features), std::move(convolutions),
                        std::move(recurrent), std::move(output));
    // Everything is parsed into locals, so on any failure above the existing network is left as it
    // was. On success the constructor rebuilds the Products.
    return true;
}

} // namespace zk
