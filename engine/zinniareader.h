#pragma once

#include "engine/inkpoint.h"
#include "engine/zinniamodel.h"

#include <memory>
#include <vector>

namespace zk {

// Reads ink placed in the classifier's square with a Zinnia model: the ink reduced to the
// points that keep its shape within the model's tolerance; where asked, read again in other
// plausible stroke orders; and where a companion model of a related script is given (the
// Japanese one for Chinese), its readings of the labels both models know join the model's.
// Only the model's own labels are answered.
class ZinniaReader
{
public:
    struct Options {
        float tolerance = 60;  // square units; 0 keeps every point
        bool anyOrder = false; // re-read in other stroke orders
        std::shared_ptr<const ZinniaModel> companion;
        float companionTolerance = 60;
    };

    ZinniaReader(std::shared_ptr<const ZinniaModel> model, Options options);

    // The best count labels with their scores, best first; empty for ink without points.
    std::vector<ZinniaModel::Score> read(const InkStrokes &square, size_t count) const;

private:
    // The labels worth re-reading: the model's best and the companion's it knows too, with
    // the companion's scores (-infinity where it has none).
    void addCompanion(const InkStrokes &square, std::vector<uint32_t> &pool,
                      std::vector<float> &companion) const;
    bool knownToCompanion(uint32_t label) const;
    // Lifts the scores of the best open labels (ranked: pool places, best first) by their
    // readings in other orders.
    void rereadInOrders(const InkStrokes &shaped, const std::vector<uint32_t> &pool,
                        const std::vector<size_t> &ranked, std::vector<float> &scores) const;

    std::shared_ptr<const ZinniaModel> m_model;
    Options m_options;
};

} // namespace zk
