#pragma once

#include <string>
#include <vector>

namespace zk {

// The network that reads a word or a line from its pen path (WordTrajectory's features):
// convolutions over the points, some of which halve their number, then bidirectional LSTM
// layers, and for each frame a probability of every label and of none (the blank of
// connectionist temporal classification, label 0). Weights are stored as half floats.
class WordNetwork final
{
public:
    struct Convolution {
        int inputs = 0;
        int outputs = 0;
        int width = 0;  // odd: the window is centred on its point
        int stride = 1; // 2 halves the points
        std::vector<float> weights; // outputs rows of inputs rows of width taps
        std::vector<float> biases;
    };
    // A bidirectional LSTM layer; each direction's gates in the order input, forget, cell,
    // output, each units long.
    struct Recurrent {
        int inputs = 0;
        int units = 0;
        std::vector<float> inputWeights[2];     // 4 units rows of inputs, forward then backward
        std::vector<float> recurrentWeights[2]; // 4 units rows of units
        std::vector<float> biases[2];           // 4 units
    };
    struct Dense {
        int inputs = 0;
        int outputs = 0;
        std::vector<float> weights; // outputs rows of inputs
        std::vector<float> biases;
    };

    WordNetwork() = default;
    // labels: the label of each output, the blank's ("") first.
    WordNetwork(std::vector<std::string> labels, int features,
                std::vector<Convolution> convolutions, std::vector<Recurrent> recurrent,
                Dense output);

    bool isValid() const { return !m_labels.empty(); }
    const std::vector<std::string> &labels() const { return m_labels; }
    int features() const { return m_features; }
    // The points of input that one frame of output stands for.
    int pointsPerFrame() const;

    // The natural logarithms of the labels' probabilities, frame by frame (labels() values a
    // frame) for the points' features (features() values a point); empty for no points or
    // features that do not fit.
    std::vector<float> read(const std::vector<float> &features) const;

    std::string payload() const;
    // False for bad data: the network stays as it was.
    bool load(const std::string &payload);

    // Weights are stored as half floats: the value a weight has once stored and loaded.
    static float stored(float value);

private:
    // The layers' weights as the products read them: input by input, each input's row of
    // outputs side by side.
    struct Product {
        int inputs = 0;
        int outputs = 0;
        std::vector<float> byInput;
        std::vector<float> biases;
    };
    void prepare();
    std::vector<float> convolve(size_t layer, const std::vector<float> &in, size_t &frames) const;
    std::vector<float> recur(size_t layer, const std::vector<float> &in, size_t frames) const;
    void runDirection(size_t layer, int direction, const std::vector<float> &in, size_t frames,
                      std::vector<float> &out) const;

    std::vector<std::string> m_labels;
    int m_features = 0;
    std::vector<Convolution> m_convolutions;
    std::vector<Recurrent> m_recurrent;
    Dense m_output;

    std::vector<Product> m_convolutionProducts;
    std::vector<Product> m_inputProducts;     // two per recurrent layer
    std::vector<Product> m_recurrentProducts; // two per recurrent layer
    Product m_outputProduct;
};

} // namespace zk
