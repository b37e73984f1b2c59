#include "engine/characterclassifier.h"

#include "engine/directionfeatures.h"
#include "engine/shapenetwork.h"
#include "engine/strokeform.h"
#include "engine/templateclassifier.h"
#include "engine/zinniafeatures.h"
#include "engine/zinniamodel.h"
#include "engine/zinniareader.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

const float temperature = 0.15f; // spreads Zinnia's margins into probabilities
// The network's leading labels that the other models weigh in on.
const size_t leadingLabels = 10;
// A label's log-likelihood loses this much for each unit of distance to its nearest template.
const float templateWeight = 2.5f;
// The templates are asked only where the network is unsure: about the labels within this
// log-likelihood of its best (at most so many), where there are two or more.
const float templateReach = 6.0f;
const size_t unsureLabels = 6;
// Nor where a piece of a word is unlikely to be a character at all.
const float templateCharacter = 0.2f;
// Ink this far from every template (in units) is unlike all the writers sampled: the likeness
// tells less and less, and nothing at all from the second distance on.
const float likeDistance = 1.5f;
const float unlikeDistance = 2.5f;
const float leastProbability = 1e-6f;
// A label's log-likelihood gains this much for each unit of the Zinnia model's margin; a label
// the model does not rank has this margin.
const float modelWeight = 0.5f;
const float unknownMargin = -2.0f;

// The model's margin for a probability: its log-odds, above 0 when the label is likelier
// than all others together.
float logOdds(float p)
{
    p = std::clamp(p, leastProbability, 1 - leastProbability);
    return std::log(p / (1 - p));
}

} // namespace

CharacterClassifier::CharacterClassifier() = default;

CharacterClassifier::~CharacterClassifier() = default;

bool CharacterClassifier::open(const Sources &sources)
{
    m_shaping = sources.shaping;
    m_model.reset();
    m_reader.reset();
    m_network.reset();
    m_templates.reset();
    m_templateLabels.clear();
    if (!sources.modelBytes.empty() || !sources.modelPath.empty()) {
        m_model = sources.modelBytes.empty() ? ZinniaModel::fromFile(sources.modelPath)
                                             : ZinniaModel::fromBytes(sources.modelBytes);
        if (!m_model)
            return false;
        ZinniaReader::Options options;
        options.tolerance = m_shaping == Boxed ? sources.tolerance : 0;
        options.anyOrder = sources.anyOrder;
        if (!sources.companionPath.empty()) {
            options.companion = ZinniaModel::fromFile(sources.companionPath);
            if (!options.companion)
                return false;
        }
        m_reader = std::make_unique<ZinniaReader>(m_model, std::move(options));
    }
    if (!sources.network.empty()) {
        auto network = std::make_unique<ShapeNetwork>();
        if (!network->load(sources.network) || network->inputs() != DirectionFeatures::size)
            return false;
        m_network = std::move(network);
    }
    if (!sources.templates.empty()) {
        auto templates = std::make_unique<TemplateClassifier>();
        if (!templates->load(sources.templates))
            return false;
        m_templates = std::move(templates);
    }
    if (m_network && m_templates)
        for (const std::string &label : m_network->labels())
            m_templateLabels.push_back(m_templates->labelIndex(label));
    return isOpen();
}

Guesses CharacterClassifier::fromModel(const InkStrokes &ink, const InkBox &box, int count) const
{
    Guesses guesses;
    const InkStrokes shaped
        = m_shaping == Canonical ? StrokeForm::canonical(ink) : StrokeForm::inBox(ink, box);
    const std::vector<ZinniaModel::Score> scores = m_reader->read(shaped, size_t(count));
    const float best = scores.empty() ? 0 : scores.front().score;
    float sum = 0;
    for (const ZinniaModel::Score &s : scores) {
        float p = std::exp((s.score - best) / temperature);
        guesses.push_back({s.label, p, s.score});
        sum += p;
    }
    float top = 1.0f / (1.0f + std::exp(-best / temperature * 0.5f)); // confidence
    for (Guess &g : guesses)
        g.score = std::max(1e-6f, g.score / sum * top);
    return guesses;
}

Guesses CharacterClassifier::fromNetwork(const InkStrokes &ink, const InkBox &box, int count,
                                         Ink kind, float &character) const
{
    const std::vector<std::string> &labels = m_network->labels();
    std::vector<float> scores = m_network->logProbabilities(DirectionFeatures::of(ink));
    character = 1;
    std::vector<size_t> order;
    order.reserve(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].empty())
            character = 1 - std::exp(scores[i]);
        else
            order.push_back(i);
    }
    auto byScore = [&](size_t a, size_t b) { return scores[a] > scores[b]; };
    const size_t n = std::min(order.size(), std::max(leadingLabels, size_t(count)));
    // Only the leading labels are ranked: the others make up the total alone.
    std::nth_element(order.begin(), order.begin() + long(n), order.end(), byScore);
    std::sort(order.begin(), order.begin() + long(n), byScore);
    size_t unsure = 0;
    while (unsure < std::min(n, unsureLabels)
           && scores[order[unsure]] >= scores[order[0]] - templateReach)
        ++unsure;
    if (m_templates && unsure > 1 && (kind == Whole || character >= templateCharacter)) {
        // The leading labels move by their templates' likeness, against its mean among them.
        std::vector<int> leading;
        for (size_t k = 0; k < unsure; ++k)
            leading.push_back(m_templateLabels[order[k]]);
        const std::vector<float> d = m_templates->distances(ink, leading);
        float sum = 0, nearest = unlikeDistance;
        int known = 0;
        for (float v : d)
            if (std::isfinite(v)) {
                sum += v;
                nearest = std::min(nearest, v);
                ++known;
            }
        const float mean = known ? sum / float(known) : 0;
        const float weight =
            templateWeight * (unlikeDistance - nearest) / (unlikeDistance - likeDistance);
        for (size_t k = 0; k < unsure; ++k)
            scores[order[k]] -=
                std::min(weight, templateWeight) * ((std::isfinite(d[k]) ? d[k] : mean) - mean);
        std::sort(order.begin(), order.begin() + long(unsure), byScore);
    }
    if (m_model && kind == Whole) {
        // The Zinnia model, which learnt the stroke fonts in many variants, weighs in too; not
        // on pieces of words, which it never learnt.
        const Guesses model = fromModel(ink, box, int(labels.size()));
        for (size_t k = 0; k < n; ++k) {
            auto it = std::find_if(model.begin(), model.end(),
                                   [&](const Guess &g) { return g.label == labels[order[k]]; });
            scores[order[k]] += modelWeight * (it == model.end() ? unknownMargin : it->margin);
        }
        std::sort(order.begin(), order.begin() + long(n), byScore);
    }
    float total = 0;
    for (size_t i = 0; i < labels.size(); ++i)
        if (!labels[i].empty())
            total += std::exp(scores[i]);
    Guesses guesses;
    guesses.reserve(std::min(order.size(), size_t(count)));
    for (size_t k = 0; k < order.size() && int(k) < count; ++k) {
        const float p = std::exp(scores[order[k]]) / total;
        guesses.push_back({labels[order[k]], std::max(p, leastProbability), logOdds(p)});
    }
    return guesses;
}

Guesses CharacterClassifier::classify(const InkStrokes &ink, const InkBox &box, int count, Ink kind,
                                      float *character) const
{
    float one = 1;
    Guesses guesses;
    if (isOpen() && !ink.empty() && count > 0)
        guesses = m_network ? fromNetwork(ink, box, count, kind, one) : fromModel(ink, box, count);
    if (character)
        *character = one;
    return guesses;
}

} // namespace zk
