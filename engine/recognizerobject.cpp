/*
 * Runs a recognizer's bound ink through a RecognitionContext built from its attached resources,
 * and keeps the tree it yields. The joined lexicon and the WordCache of words already read last
 * across runs. The cache is cleared when the attached resources or the charset change, and it is
 * given contextKey as its context. run fails until bind has given an input.
 */
#include "engine/recognizerobject.h"

#include "engine/charsetobject.h"
#include "engine/inkinput.h"
#include "engine/knowledgeobject.h"
#include "engine/lexicon.h"

#include <algorithm>
#include <cstring>

namespace zk {

RecognizerObject::RecognizerObject(uint32_t type)
    : ResourceHolder(type)
{
}

bool RecognizerObject::setProperty(uint32_t property, const void *value, uint32_t size)
{
    if (!value)
        return false;
    if (property == ZK_PROP_SPEED_QUALITY)
        return size >= 1;
    int32_t v = 0;
    if (size != 4)
        return false;
    std::memcpy(&v, value, 4);
    // Limits are read as 4-byte integers clamped to 1..64, so 0 becomes 1 and 100 becomes 64.
    v = std::clamp(v, 1, 64);
    switch (property) {
    case ZK_PROP_LIMIT_CHARACTERS: m_limits.characters = v; return true;
    case ZK_PROP_LIMIT_WORDS: m_limits.words = v; return true;
    case ZK_PROP_LIMIT_TEXT: m_limits.text = v; return true;
    default: return false;
    }
}

bool RecognizerObject::run(zkProgressFn progress, void *context,
                           std::shared_ptr<const CharsetObject> charset)
{
    m_result.reset();
    if (!m_input)
        return false;
    // A new charset, or an expired one whose weak pointer now locks to null, makes the cached
    // words stale.
    if (m_charset.lock() != charset)
        m_words.clear();
    m_charset = charset;
    // This is called before setContext because it may clear the cache when the resources changed.
    std::shared_ptr<const Lexicon> words = lexicon();
    m_words.setContext(contextKey());
    RecognitionContext knowledge(resources(), std::move(charset), std::move(words));
    TextBuilder builder(knowledge, m_limits, type() == ZK_TYPE_CALC_RECOGNIZER, &m_words);
    auto tree = builder.build(*m_input, [&](int value, int bound) {
        return !progress || progress(value, bound, context);
    });
    m_result = tree;
    return tree != nullptr;
}

const std::shared_ptr<const Lexicon> &RecognizerObject::lexicon()
{
    const auto &held = resources();
    // The sources match only when the counts agree and each held pointer equals the locked weak
    // pointer at the same place, so a destroyed or replaced resource forces a rebuild.
    const bool same = m_lexicon && held.size() == m_lexiconSources.size()
                      && std::equal(held.begin(), held.end(), m_lexiconSources.begin(),
                                    [](const auto &a, const auto &b) { return a == b.lock(); });
    if (!same) {
        m_lexicon = RecognitionContext::lexiconOf(held);
        m_lexiconSources.assign(held.begin(), held.end());
        m_words.clear();
    }
    return m_lexicon;
}

std::string RecognizerObject::contextKey() const
{
    // For example, limits text 5, words 8 and characters 3, with one knowledge object of 40
    // entries, give "5 8 3 40".
    std::string key = std::to_string(m_limits.text) + ' ' + std::to_string(m_limits.words) + ' '
                      + std::to_string(m_limits.characters);
    for (const auto &r : resources())
        if (auto k = std::dynamic_pointer_cast<const KnowledgeObject>(r))
            key += ' ' + std::to_string(k->entries().size());
    return key;
}

} // namespace zk
