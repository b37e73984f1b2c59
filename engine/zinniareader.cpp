#include "engine/zinniareader.h"

#include "engine/strokeform.h"
#include "engine/strokeorders.h"
#include "engine/zinniafeatures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace zk {

namespace {

const size_t maxPointsPerStroke = 400;
// The model's best labels that the companion's and other orders' readings may lift.
const size_t poolSize = 40;
const size_t companionCount = 20;
// A companion's reading below this score says little, and mostly that a label of the model
// alone is written: it is left out. A label both models know that the companion leaves out
// is not one the model may be sure of: the companion tells those characters apart better.
const float companionLeast = -0.3f;
const float unlistedMost = 0.0f;
// Other orders are read only where no label scores this well, for the best labels that the
// companion does not know (at most so many); such a reading counts only where the model
// takes the ink for the label, and then less the cost of the changed order.
const float orderSure = 0.3f;
const size_t orderLabels = 12;
const float orderLeast = 0.0f;
const float orderCost = 0.2f;
const float none = -std::numeric_limits<float>::infinity();

ZinniaFeatures featuresOf(const InkStrokes &ink)
{
    std::vector<ZinniaFeatures::Stroke> strokes;
    for (const InkStroke &s : ink) {
        strokes.emplace_back();
        const size_t step = s.size() > maxPointsPerStroke ? s.size() / maxPointsPerStroke + 1 : 1;
        for (size_t i = 0; i < s.size(); i += step)
            strokes.back().push_back({int(s[i].x), int(s[i].y)});
    }
    while (!strokes.empty() && strokes.back().empty())
        strokes.pop_back();
    const size_t side = size_t(StrokeForm::side);
    return ZinniaFeatures(strokes, side, side);
}

InkStrokes reduced(const InkStrokes &square, float tolerance)
{
    return tolerance > 0 ? StrokeForm::simplified(square, tolerance) : square;
}

} // namespace

ZinniaReader::ZinniaReader(std::shared_ptr<const ZinniaModel> model, Options options)
    : m_model(std::move(model))
    , m_options(std::move(options))
{
}

std::vector<ZinniaModel::Score> ZinniaReader::read(const InkStrokes &square, size_t count) const
{
    const InkStrokes shaped = reduced(square, m_options.tolerance);
    const ZinniaFeatures features = featuresOf(shaped);
    if (!m_options.companion && !m_options.anyOrder)
        return m_model->classify(features, count);
    std::vector<ZinniaModel::Score> best = m_model->classify(features, std::max(count, poolSize));
    if (best.empty())
        return best;
    std::vector<uint32_t> pool;
    for (const ZinniaModel::Score &s : best)
        pool.push_back(s.index);
    std::vector<float> companion(pool.size(), none);
    if (m_options.companion)
        addCompanion(square, pool, companion);
    std::vector<float> scores = m_model->scoresOf(features, pool);
    for (size_t k = 0; k < pool.size(); ++k) {
        if (std::isfinite(companion[k]))
            scores[k] = std::max(scores[k], companion[k]);
        else if (m_options.companion && knownToCompanion(pool[k]))
            scores[k] = std::min(scores[k], unlistedMost);
    }
    std::vector<size_t> order(pool.size());
    std::iota(order.begin(), order.end(), size_t(0));
    auto byScore = [&](size_t a, size_t b) { return scores[a] > scores[b]; };
    std::stable_sort(order.begin(), order.end(), byScore);
    if (m_options.anyOrder && scores[order.front()] < orderSure) {
        rereadInOrders(shaped, pool, order, scores);
        std::stable_sort(order.begin(), order.end(), byScore);
    }
    best.clear();
    for (size_t k = 0; k < order.size() && best.size() < count; ++k)
        best.push_back({m_model->labels()[pool[order[k]]], scores[order[k]], pool[order[k]]});
    return best;
}

bool ZinniaReader::knownToCompanion(uint32_t label) const
{
    return m_options.companion->classOf(m_model->labels()[label]) >= 0;
}

void ZinniaReader::addCompanion(const InkStrokes &square, std::vector<uint32_t> &pool,
                                std::vector<float> &companion) const
{
    const ZinniaFeatures features = featuresOf(reduced(square, m_options.companionTolerance));
    for (const ZinniaModel::Score &s : m_options.companion->classify(features, companionCount)) {
        const int label = m_model->classOf(s.label);
        if (label < 0 || s.score < companionLeast)
            continue;
        const auto at = std::find(pool.begin(), pool.end(), uint32_t(label));
        if (at == pool.end()) {
            pool.push_back(uint32_t(label));
            companion.push_back(s.score);
        } else {
            companion[size_t(at - pool.begin())] = s.score;
        }
    }
}

void ZinniaReader::rereadInOrders(const InkStrokes &shaped, const std::vector<uint32_t> &pool,
                                  const std::vector<size_t> &ranked,
                                  std::vector<float> &scores) const
{
    // The labels a companion knows are left to it: it learnt the usual orders of them.
    std::vector<uint32_t> open;
    std::vector<size_t> at;
    for (size_t k : ranked) {
        if (open.size() == orderLabels)
            break;
        if (!m_options.companion || !knownToCompanion(pool[k])) {
            open.push_back(pool[k]);
            at.push_back(k);
        }
    }
    if (open.empty())
        return;
    for (const std::vector<size_t> &order : StrokeOrders::plausible(shaped.size())) {
        InkStrokes reordered;
        reordered.reserve(order.size());
        for (size_t i : order)
            reordered.push_back(shaped[i]);
        const std::vector<float> again = m_model->scoresOf(featuresOf(reordered), open);
        for (size_t k = 0; k < again.size(); ++k)
            if (again[k] > orderLeast)
                scores[at[k]] = std::max(scores[at[k]], again[k] - orderCost);
    }
}

} // namespace zk
