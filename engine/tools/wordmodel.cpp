/*
 * Builds and runs the trainable word network and exports it as the engine's WordNetwork. The
 * constructor stacks one-dimensional convolutions, each with a normalisation that has a learned
 * scale and shift and a running mean and variance, then a bidirectional LSTM, dropout and a linear
 * layer to the labels. forward masks padded frames, so that a sample in a batch is treated as if
 * it were read alone. network first calls prepareForStoring, which folds the normalisation into
 * the convolutions and rounds every parameter in place, so exporting changes this module too.
 */
#include "engine/tools/wordmodel.h"

namespace zk {

namespace {

const double epsilon = 1e-5;
// Share of each training batch's statistics blended into the running mean and variance.
const double momentum = 0.05;

std::vector<float> valuesOf(const torch::Tensor &t)
{
    // Made contiguous after converting, so the flat values follow the tensor's row-major order.
    const torch::Tensor flat = t.detach().to(torch::kFloat).contiguous().view(-1);
    return std::vector<float>(flat.data_ptr<float>(), flat.data_ptr<float>() + flat.numel());
}

} // namespace

WordModelImpl::WordModelImpl(const Shape &shape)
    : m_shape(shape)
{
    int inputs = shape.features;
    for (size_t i = 0; i < shape.channels.size(); ++i) {
        // Padding of half the width keeps the length at stride 1. At stride 2 with width 5, n
        // points give (n + 4 - 5) / 2 + 1 = (n + 1) / 2 frames, e.g. 7 give 4, which is what
        // framesFor mirrors.
        auto options = torch::nn::Conv1dOptions(inputs, shape.channels[i], shape.width)
                           .stride(i == 0 ? 1 : 2)
                           .padding(shape.width / 2);
        m_convolutions->push_back(torch::nn::Conv1d(options));
        const std::string n = std::to_string(i);
        const int c = shape.channels[i];
        // Scale and shift are parameters the optimiser learns; mean and variance are buffers,
        // saved with the module but never stepped.
        m_normalisations.push_back({register_parameter("scale" + n, torch::ones({c})),
                                    register_parameter("shift" + n, torch::zeros({c})),
                                    register_buffer("mean" + n, torch::zeros({c})),
                                    register_buffer("variance" + n, torch::ones({c}))});
        inputs = c;
    }
    register_module("convolutions", m_convolutions);
    m_lstm = register_module(
        "lstm", torch::nn::LSTM(torch::nn::LSTMOptions(inputs, shape.units)
                                    .num_layers(shape.layers)
                                    .bidirectional(true)
                                    .dropout(shape.dropout)));
    m_dropout = register_module("dropout", torch::nn::Dropout(shape.dropout));
    m_output = register_module("output", torch::nn::Linear(2 * shape.units, shape.labels));
}

int64_t WordModelImpl::framesFor(int64_t points) const
{
    // Starts at 1 because only the first convolution keeps every point. With three convolutions,
    // 101 points give 51 and then 26 frames.
    for (size_t i = 1; i < m_shape.channels.size(); ++i)
        points = (points + 1) / 2;
    return points;
}

torch::Tensor WordModelImpl::forward(const torch::Tensor &features,
                                     const std::vector<int64_t> &lengths,
                                     std::vector<int64_t> &frames)
{
    torch::Tensor x = features.transpose(1, 2); // batch x features x points
    frames = lengths;
    for (size_t i = 0; i < m_convolutions->size(); ++i) {
        x = m_convolutions[i]->as<torch::nn::Conv1d>()->forward(x);
        if (i > 0)
            for (int64_t &n : frames)
                n = (n + 1) / 2;
        // Past its end a sample's values are zero, as the engine reads one sample alone.
        const torch::Tensor at = torch::arange(x.size(2), torch::kInt64).unsqueeze(0);
        // The mask has shape batch x 1 x frames and is 1 below each sample's frame count. Applying
        // it after relu zeroes the padding that the next convolution reads.
        const torch::Tensor mask =
            (at < torch::tensor(frames, torch::kInt64).unsqueeze(1)).unsqueeze(1).to(x.dtype());
        x = torch::relu(normalised(i, x, mask)) * mask;
    }
    x = x.transpose(1, 2); // batch x frames x channels
    const torch::Tensor frameCounts = torch::tensor(frames, torch::kInt64);
    // Batch-first, and not required to be sorted by length. The LSTM skips padded frames, and
    // unpacking pads back to the longest sample.
    auto packed = torch::nn::utils::rnn::pack_padded_sequence(x, frameCounts, true, false);
    auto out = std::get<0>(m_lstm->forward_with_packed_input(packed));
    torch::Tensor y = std::get<0>(torch::nn::utils::rnn::pad_packed_sequence(out, true));
    y = m_output->forward(m_dropout->forward(y)); // batch x frames x labels
    // frames x batch x labels, the layout ctc_loss takes.
    return torch::log_softmax(y, 2).transpose(0, 1);
}

torch::Tensor WordModelImpl::normalised(size_t layer, const torch::Tensor &x,
                                        const torch::Tensor &mask)
{
    Normalisation &n = m_normalisations[layer];
    torch::Tensor mean = n.mean, variance = n.variance;
    if (is_training()) {
        // The statistics count only unmasked frames, over both batch and time. The clamp keeps a
        // count of zero from dividing.
        const torch::Tensor count = mask.sum().clamp_min(1);
        mean = (x * mask).sum(std::vector<int64_t>{0, 2}) / count;
        const torch::Tensor apart = x - mean.view({1, -1, 1});
        variance = (apart.pow(2) * mask).sum(std::vector<int64_t>{0, 2}) / count;
        // Only the running estimates are updated without gradient; the batch statistics stay in
        // the graph for backpropagation.
        torch::NoGradGuard noGrad;
        n.mean.mul_(1 - momentum).add_(momentum * mean.detach());
        n.variance.mul_(1 - momentum).add_(momentum * variance.detach());
    }
    const torch::Tensor factor = n.scale / torch::sqrt(variance + epsilon);
    return (x - mean.view({1, -1, 1})) * factor.view({1, -1, 1}) + n.shift.view({1, -1, 1});
}

void WordModelImpl::prepareForStoring()
{
    torch::NoGradGuard noGrad;
    for (size_t i = 0; i < m_normalisations.size(); ++i) {
        Normalisation &n = m_normalisations[i];
        auto c = m_convolutions[i]->as<torch::nn::Conv1d>();
        // scale·(conv − mean)/√(var+ε) + shift equals a convolution with weights × factor and bias
        // (bias − mean) × factor + shift. Resetting to mean 0 and variance 1 − ε then makes the
        // factor 1/√1 = 1, so forward gives the same output as before.
        const torch::Tensor factor = n.scale / torch::sqrt(n.variance + epsilon);
        c->weight.mul_(factor.view({-1, 1, 1}));
        c->bias.sub_(n.mean).mul_(factor).add_(n.shift);
        n.scale.fill_(1);
        n.shift.zero_();
        n.mean.zero_();
        n.variance.fill_(1 - epsilon);
    }
    // Every parameter is replaced by WordNetwork::stored of itself, so later forward calls compute
    // with the values the engine loads.
    for (torch::Tensor &p : parameters()) {
        torch::Tensor flat = p.view(-1);
        auto a = flat.accessor<float, 1>();
        for (int64_t i = 0; i < flat.numel(); ++i)
            a[i] = WordNetwork::stored(a[i]);
    }
}

WordNetwork WordModelImpl::network(const std::vector<std::string> &labels)
{
    prepareForStoring();
    std::vector<WordNetwork::Convolution> convolutions;
    for (size_t i = 0; i < m_convolutions->size(); ++i) {
        auto c = m_convolutions[i]->as<torch::nn::Conv1d>();
        WordNetwork::Convolution out;
        out.inputs = int(c->options.in_channels());
        out.outputs = int(c->options.out_channels());
        out.width = int(c->options.kernel_size()->front());
        out.stride = int(c->options.stride()->front());
        out.weights = valuesOf(c->weight);
        out.biases = valuesOf(c->bias);
        convolutions.push_back(std::move(out));
    }
    std::vector<WordNetwork::Recurrent> recurrent;
    for (int layer = 0; layer < m_shape.layers; ++layer) {
        WordNetwork::Recurrent r;
        // Later layers read both directions of the layer below, concatenated.
        r.inputs = layer == 0 ? m_shape.channels.back() : 2 * m_shape.units;
        r.units = m_shape.units;
        for (int d = 0; d < 2; ++d) {
            // Torch names the backward direction's parameters with a _reverse suffix; d = 1 is
            // that direction.
            const std::string suffix = "_l" + std::to_string(layer) + (d ? "_reverse" : "");
            auto params = m_lstm->named_parameters();
            r.inputWeights[d] = valuesOf(params["weight_ih" + suffix]);
            r.recurrentWeights[d] = valuesOf(params["weight_hh" + suffix]);
            // Torch keeps two bias vectors per gate; only their sum matters, so it is stored as
            // one.
            r.biases[d] = valuesOf(params["bias_ih" + suffix] + params["bias_hh" + suffix]);
        }
        recurrent.push_back(std::move(r));
    }
    WordNetwork::Dense output;
    output.inputs = 2 * m_shape.units;
    output.outputs = m_shape.labels;
    output.weights = valuesOf(m_output->weight);
    output.biases = valuesOf(m_output->bias);
    return WordNetwork(labels, m_shape.features, std::move(convolutions), std::move(recurrent),
                       std::move(output));
}

} // namespace zk
