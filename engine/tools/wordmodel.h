#pragma once

#include "engine/wordnetwork.h"

#include <torch/torch.h>

#include <string>
#include <vector>

namespace zk {

// The word network as it trains: the layers of WordNetwork, in Torch.
class WordModelImpl : public torch::nn::Module
{
public:
    struct Shape {
        int features = 0;
        int labels = 0; // with the blank
        std::vector<int> channels{64, 96, 128}; // of the convolutions; all but the first halve
        int width = 5;                           // of the convolutions' windows
        int units = 128;                         // of each direction of each LSTM layer
        int layers = 2;
        double dropout = 0.2;
    };

    explicit WordModelImpl(const Shape &shape);

    // features: batch x points x features, padded; lengths: the points of each. Answers the
    // log-probabilities, frames x batch x labels, and sets frames to each one's frames.
    torch::Tensor forward(const torch::Tensor &features, const std::vector<int64_t> &lengths,
                          std::vector<int64_t> &frames);

    // The frames of output for this many points.
    int64_t framesFor(int64_t points) const;

    // The weights in the engine's form, as stored (half floats).
    WordNetwork network(const std::vector<std::string> &labels);
    // Takes the convolutions' normalisation into their weights, as the engine reads them,
    // and rounds every weight to what storing keeps of it.
    void prepareForStoring();

private:
    // Each convolution's outputs brought to mean 0 and variance 1 over the points of the
    // batch (padding left out), then scaled and shifted.
    struct Normalisation {
        torch::Tensor scale, shift, mean, variance;
    };
    torch::Tensor normalised(size_t layer, const torch::Tensor &x, const torch::Tensor &mask);

    Shape m_shape;
    torch::nn::ModuleList m_convolutions;
    std::vector<Normalisation> m_normalisations;
    torch::nn::LSTM m_lstm{nullptr};
    torch::nn::Dropout m_dropout{nullptr};
    torch::nn::Linear m_output{nullptr};
};

TORCH_MODULE(WordModel);

} // namespace zk
