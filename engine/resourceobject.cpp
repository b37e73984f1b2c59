/*
 * Writes a recognition resource in the engine's byte format, reads it back, and builds the readers
 * it describes. payload writes the fixed fields and the words, then optional tails: tiers,
 * templates, network, tolerance with companion, and word network. Each tail is written only as far
 * as a later tail needs it. load reads those tails while bytes remain and falls back to defaults
 * where they end, then calls open. open builds a word network, a Words lexicon, a template
 * classifier for samples without models, or a CharacterClassifier from the model sources.
 */
#include "engine/resourceobject.h"

#include "engine/bytereader.h"
#include "engine/bytewriter.h"
#include "engine/lexicon.h"
#include "engine/zkengine.h"

#include <cmath>

namespace zk {

namespace {

// Pairs each word with its tier by index; words beyond the tiers get tier 0, the commonest.
std::shared_ptr<const Lexicon> lexiconOf(const std::vector<std::string> &words,
                                         const std::vector<uint8_t> &tiers)
{
    std::vector<std::pair<std::string, int>> tiered;
    tiered.reserve(words.size());
    for (size_t i = 0; i < words.size(); ++i)
        tiered.push_back({words[i], i < tiers.size() ? int(tiers[i]) : 0});
    return std::make_shared<Lexicon>(tiered);
}

} // namespace

ResourceObject::ResourceObject()
    : EngineObject(ZK_TYPE_RESOURCE)
{
}

std::string ResourceObject::payload() const
{
    ByteWriter w;
    w.u8(kind);
    w.u8(flags);
    w.text(name);
    w.text(modelPath);
    w.text(modelBytes);
    w.u32(uint32_t(words.size()));
    for (const std::string &word : words)
        w.text(word);
    // A word list with its tiers holds them as one byte a word, after the words.
    if (kind == Words && !tiers.empty())
        w.text(std::string(tiers.begin(), tiers.end()));
    // Resources without templates, networks or reading options keep their earlier forms.
    const bool words = !wordNetwork.empty();
    // Any reading option forces templates and network to be written, even when empty, so that
    // load, reading tails in order, finds the tolerance in its place.
    const bool reading = tolerance != boxedTolerance || !companionPath.empty() || words;
    if (!templates.empty() || !network.empty() || reading)
        w.text(templates);
    if (!network.empty() || reading)
        w.text(network);
    if (reading) {
        w.f32(tolerance);
        w.text(companionPath);
    }
    if (words)
        w.text(wordNetwork);
    return w.bytes();
}

bool ResourceObject::load(const std::string &payload)
{
    ByteReader r(payload);
    uint8_t k = r.u8();
    // A kind outside 1..4 is refused before any field is changed.
    if (k < Characters || k > Symbols)
        return false;
    kind = Kind(k);
    flags = r.u8();
    name = r.text();
    modelPath = r.text();
    modelBytes = r.text();
    uint32_t n = r.count(4);
    words.clear();
    for (uint32_t i = 0; i < n && r.ok(); ++i)
        words.push_back(r.text());
    tiers.clear();
    // Tiers are read only for word lists, and their count must match the words: three words with a
    // two-byte tier text fail.
    if (kind == Words && r.ok() && !r.atEnd()) {
        const std::string bytes = r.text();
        tiers.assign(bytes.begin(), bytes.end());
        if (tiers.size() != words.size())
            return false;
    }
    templates = r.ok() && !r.atEnd() ? r.text() : std::string();
    network = r.ok() && !r.atEnd() ? r.text() : std::string();
    // Without the reading tail, the defaults come back so a reload keeps nothing from an earlier
    // payload.
    tolerance = boxedTolerance;
    companionPath.clear();
    if (r.ok() && !r.atEnd()) {
        tolerance = r.f32();
        companionPath = r.text();
        if (!std::isfinite(tolerance) || tolerance < 0)
            return false;
    }
    wordNetwork = r.ok() && !r.atEnd() ? r.text() : std::string();
    // The payload must be used up exactly, and its readers must open.
    return r.ok() && r.atEnd() && open();
}

bool ResourceObject::open()
{
    // Earlier readers are dropped first so none outlives the state that is loaded now.
    m_classifier.reset();
    m_templates.reset();
    m_lexicon.reset();
    m_wordReader.reset();
    if (!wordNetwork.empty()) {
        auto reader = std::make_unique<WordNetwork>();
        if (!reader->load(wordNetwork))
            return false;
        m_wordReader = std::move(reader);
    }
    if (kind == Words)
        m_lexicon = lexiconOf(words, tiers);
    const bool models = !modelPath.empty() || !modelBytes.empty() || !network.empty();
    // Templates with no model path, bytes or network are a user's own samples; alongside models
    // they go to the classifier instead.
    if (!templates.empty() && !models) { // a user's own samples
        auto t = std::make_unique<TemplateClassifier>();
        if (!t->load(templates))
            return false;
        m_templates = std::move(t);
    }
    // Without models only word lists, symbol sets and template-only resources open, so a
    // Characters resource with no model data fails.
    if (!models)
        return kind == Words || kind == Symbols || m_templates;
    CharacterClassifier::Sources sources;
    sources.modelBytes = modelBytes;
    sources.modelPath = modelPath;
    sources.shaping = (flags & Boxed) ? CharacterClassifier::Boxed : CharacterClassifier::Canonical;
    sources.tolerance = tolerance;
    sources.anyOrder = flags & AnyOrder;
    sources.companionPath = companionPath;
    sources.network = network;
    sources.templates = templates;
    auto classifier = std::make_unique<CharacterClassifier>();
    if (!classifier->open(sources))
        return false;
    m_classifier = std::move(classifier);
    return true;
}

const CharacterClassifier *ResourceObject::classifier() const
{
    return m_classifier.get();
}

const TemplateClassifier *ResourceObject::templateClassifier() const
{
    return m_templates.get();
}

} // namespace zk
