#include "engine/lexicon.h"

#include "engine/utf8.h"

#include <algorithm>

namespace zk {

namespace {

// A word's share of the likelihood for its tier: a rare word must read a little better than a
// common one to win, and far less well than a word off the lexicon.
const float tierPriors[Lexicon::tiers] = {1.0f, 0.45f, 0.3f, 0.2f};

} // namespace

Lexicon::Lexicon() = default;

Lexicon::Lexicon(const std::set<std::string> &words)
{
    for (const std::string &word : words)
        m_tiers.emplace(word, 0);
    if (!m_tiers.empty())
        m_tries.push_back(
            std::make_shared<WordTrie>(std::vector<std::string>(words.begin(), words.end())));
}

Lexicon::Lexicon(const std::vector<std::pair<std::string, int>> &words)
{
    std::vector<std::string> listed;
    listed.reserve(words.size());
    m_tiers.reserve(words.size());
    for (const auto &[word, tier] : words) {
        if (word.empty())
            continue;
        const int t = std::clamp(tier, 0, tiers - 1);
        auto [it, added] = m_tiers.emplace(word, t);
        if (added)
            listed.push_back(word);
        else
            it->second = std::min(it->second, t);
    }
    if (!listed.empty())
        m_tries.push_back(std::make_shared<WordTrie>(listed));
}

Lexicon::Lexicon(std::vector<std::shared_ptr<const Lexicon>> parts)
{
    for (const auto &part : parts)
        if (part && !part->empty()) {
            m_tries.insert(m_tries.end(), part->tries().begin(), part->tries().end());
            m_parts.push_back(part);
        }
}

float Lexicon::prior(const std::string &word) const
{
    float best = ownPrior(word);
    for (const auto &part : m_parts)
        best = std::max(best, part->prior(word));
    return best;
}

float Lexicon::ownPrior(const std::string &word) const
{
    if (m_tiers.empty())
        return 0.0f;
    // As spelt, in small letters, or as a name (the ink's case is the writer's).
    const std::string lowered = Utf8::lowered(word);
    std::string name = lowered;
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = char(name[0] - 'a' + 'A');
    const std::string *const forms[] = {&word, &lowered, &name};
    for (const std::string *form : forms) {
        auto it = m_tiers.find(*form);
        if (it != m_tiers.end())
            return tierPriors[it->second];
    }
    return 0.0f;
}

} // namespace zk
