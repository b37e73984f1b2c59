#pragma once

#include "engine/inkpoint.h"
#include "engine/shapenetwork.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

// Teaches a shape network labelled ink by stochastic gradient descent: every round each
// sample is seen in fresh variants (glyphs of stroke fonts varied as handwriting, real ink
// distorted a little), so that the network learns shapes rather than samples.
class NetworkTrainer final
{
public:
    enum Source { Glyph, Real };

    // labels: the network's labels, "" for ink that is no character.
    NetworkTrainer(std::vector<std::string> labels, int hiddenUnits, unsigned seed);

    // A sample seen about `perRound` times a round (less than once: in some rounds only);
    // false for a label the network does not have.
    bool add(const std::string &label, const InkStrokes &ink, Source source, float perRound);
    size_t sampleCount() const { return m_samples.size(); }

    ShapeNetwork train(int rounds);

private:
    struct Sample {
        int label;
        InkStrokes ink;
        Source source;
        float perRound;
    };

    void standardise();
    // One step on one sample; the features standardised.
    void step(const std::vector<float> &features, int label, float rate);
    ShapeNetwork network() const;
    unsigned next();

    std::vector<std::string> m_labels;
    std::vector<Sample> m_samples;
    ShapeNetwork::Layer m_hidden;
    ShapeNetwork::Layer m_output;
    std::vector<float> m_hiddenVelocity, m_hiddenBiasVelocity;
    std::vector<float> m_outputVelocity, m_outputBiasVelocity;
    std::vector<float> m_mean, m_scale; // of each feature
    unsigned m_seed;
    uint64_t m_state;
};

} // namespace zk
