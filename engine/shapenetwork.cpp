#include "engine/shapenetwork.h"

#include "engine/bytereader.h"
#include "engine/bytewriter.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

const uint8_t formatVersion = 1;
const uint32_t largestLayer = 1u << 22; // weights of one layer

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
    auto finite = [](float v) { return std::isfinite(v); };
    return r.ok() && std::all_of(layer.weights.begin(), layer.weights.end(), finite)
           && std::all_of(layer.biases.begin(), layer.biases.end(), finite);
}

} // namespace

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
    for (size_t o = 0; o < outputs; ++o)
        for (size_t i = 0; i < inputs; ++i)
            out[i * outputs + o] = layer.weights[o * inputs + i];
    return out;
}

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
// Eight lanes and fused multiply-adds where the processor has them.
__attribute__((target_clones("arch=haswell", "default")))
#endif
void ShapeNetwork::apply(const Layer &layer, const std::vector<float> &byInput, const float *in,
                         float *out)
{
    const size_t outputs = size_t(layer.outputs);
    std::copy(layer.biases.begin(), layer.biases.end(), out);
    for (size_t i = 0; i < size_t(layer.inputs); ++i) {
        const float v = in[i];
        if (v == 0)
            continue;
        const float *__restrict w = byInput.data() + i * outputs;
        float *__restrict sum = out;
        for (size_t o = 0; o < outputs; ++o)
            sum[o] += w[o] * v;
    }
}

std::vector<float> ShapeNetwork::logProbabilities(const std::vector<float> &features) const
{
    if (!isValid() || int(features.size()) != m_hidden.inputs)
        return {};
    std::vector<float> hidden(size_t(m_hidden.outputs));
    apply(m_hidden, m_hiddenByInput, features.data(), hidden.data());
    for (float &h : hidden)
        h = std::max(h, 0.0f);
    std::vector<float> out(size_t(m_output.outputs));
    apply(m_output, m_outputByInput, hidden.data(), out.data());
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
    if (r.u8() != formatVersion || !r.ok())
        return false;
    const uint32_t count = r.count(4);
    std::vector<std::string> labels;
    for (uint32_t i = 0; i < count && r.ok(); ++i) {
        labels.push_back(r.text());
        if (!Utf8::isValid(labels.back()))
            return false;
    }
    Layer hidden, output;
    if (!r.ok() || labels.empty() || !readLayer(r, hidden) || !readLayer(r, output) || !r.atEnd()
        || output.inputs != hidden.outputs || output.outputs != int(labels.size()))
        return false;
    m_labels = std::move(labels);
    m_hidden = std::move(hidden);
    m_output = std::move(output);
    m_hiddenByInput = transposed(m_hidden);
    m_outputByInput = transposed(m_output);
    return true;
}

} // namespace zk
