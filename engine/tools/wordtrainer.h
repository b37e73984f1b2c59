#pragma once

#include "engine/inkpoint.h"
#include "engine/tools/wordmodel.h"

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace zk {

class UnipenExport;

// Trains the word network on the words, lines and characters of the UNIPEN export with
// connectionist temporal classification. The held-out groups are never read; the groups
// whose number ends in 5 are the validation fold, measured after every epoch.
class WordTrainer final
{
public:
    using Clock = std::chrono::steady_clock;

    struct Options {
        int threads = 1;          // of Torch; more wait on each other in the small steps
        double minutes = 100;     // the run stops after the epoch that passes this
        int epochs = 24;          // at most; the learning rate falls over them
        int samplesPerWriter = 0; // 0: all; else a quick run on a few samples of each writer
        double characterShare = 0.3; // of the isolated characters, taken each epoch
        double lineShare = 0.5;      // of the lines, taken each epoch
        int batchPoints = 4000;  // points of a batch, padding included
        double rate = 2e-3;       // of learning, at first
        unsigned seed = 1;
        WordModelImpl::Shape shape;
    };

    explicit WordTrainer(const Options &options);

    // Reads the categories; false (with a message on stderr) when one cannot be read.
    bool load(UnipenExport &data);
    // Trains, writing the weights of each epoch that reads the validation fold better than
    // those before it, with the outputs of the stored weights for a few samples of the fold
    // (for a test of the engine's reading); false when a file cannot be written.
    bool train(const std::string &path, const std::string &referencePath);

private:
    struct Item {
        std::string label;
        std::vector<int64_t> target;
        InkStrokes ink;
        int points = 0; // at the writing's own size
        bool character = false;
        bool line = false;
    };
    struct Batch {
        torch::Tensor features;
        std::vector<int64_t> lengths;
        torch::Tensor targets;
        std::vector<int64_t> targetLengths;
    };

    bool add(const std::string &category, int writer, int group, std::string label, InkStrokes ink);
    std::vector<int64_t> targetOf(const std::string &label) const;
    InkStrokes augmented(const InkStrokes &ink);
    std::vector<std::vector<const Item *>> batches(std::vector<const Item *> items);
    Batch batchOf(const std::vector<const Item *> &items, bool vary);
    struct Throughput {
        size_t samples = 0;
        double seconds = 0;
    };
    // One pass over the batches; answers the samples learnt from and the time it took.
    Throughput trainEpoch(torch::optim::Optimizer &optimizer,
                          const std::vector<std::vector<const Item *>> &all, int epoch,
                          Clock::time_point start);
    std::string decoded(const torch::Tensor &logProbabilities, int64_t frames) const;
    // Character error rate and word accuracy of greedy reading (words and lines apart);
    // true when the epoch read best so far, whose weights are then kept.
    bool validate(int epoch, double minutes);
    bool save(const std::string &path, const std::string &referencePath);

    Options m_options;
    std::mt19937 m_random;
    std::vector<std::string> m_labels; // blank first
    std::vector<Item> m_training, m_validation;
    std::map<std::pair<std::string, int>, int> m_taken; // samples taken of each category and writer
    WordModel m_model{nullptr};
    std::vector<torch::Tensor> m_best; // the weights and measures of the best epoch
    double m_bestError = 1e9;
};

} // namespace zk
