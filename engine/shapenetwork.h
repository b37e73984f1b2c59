#pragma once

#include <string>
#include <vector>

namespace zk {

// A small neural network that reads a character from its direction features: one hidden
// layer of rectified units and a probability for each label. The empty label stands for ink
// that is no character at all (a piece of one, or parts of two), as word cutting makes.
class ShapeNetwork final
{
public:
    struct Layer {
        int inputs = 0;
        int outputs = 0;
        std::vector<float> weights; // outputs rows of inputs
        std::vector<float> biases;
    };

    ShapeNetwork() = default;
    ShapeNetwork(std::vector<std::string> labels, Layer hidden, Layer output);

    bool isValid() const { return !m_labels.empty(); }
    const std::vector<std::string> &labels() const { return m_labels; }
    int inputs() const { return m_hidden.inputs; }

    // The natural logarithm of each label's probability, in the order of labels(); empty when
    // the features do not fit.
    std::vector<float> logProbabilities(const std::vector<float> &features) const;

    std::string payload() const;
    // False for bad data: the network stays as it was.
    bool load(const std::string &payload);

private:
    // The layer's weights input by input (inputs rows of outputs), so that a product adds
    // whole rows, skipping the inputs that are zero (most direction features and rectified
    // hidden units are).
    static std::vector<float> transposed(const Layer &layer);
    static void apply(const Layer &layer, const std::vector<float> &byInput, const float *in,
                      float *out);

    std::vector<std::string> m_labels;
    Layer m_hidden;
    Layer m_output;
    std::vector<float> m_hiddenByInput;
    std::vector<float> m_outputByInput;
};

} // namespace zk
