#include "engine/lexicon.h"

#include "engine/utf8.h"

#include <algorithm>

namespace zk {

namespace {

// A word's share of the likelihood for its tier: a rare word must read a little better than a
// common one to win, and far less well than a word off the lexicon.
const float tierPriors[Lexicon::tiers] = {1.0f, 0.45f, 0.3f, 0.2f};

} // namespace

Lexicon::Lexicon()
    : m_trie(std::make_shared<WordTrie>(std::vector<std::string>()))
{
}

Lexicon::Lexicon(const std::set<std::string> &words)
    : Lexicon(std::vector<std::pair<std::string, int>>())
{
    for (const std::string &word : words)
        m_tiers.emplace(word, 0);
    m_trie = std::make_shared<WordTrie>(std::vector<std::string>(words.begin(), words.end()));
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
    m_trie = std::make_shared<WordTrie>(listed);
}

float Lexicon::prior(const std::string &word) const
{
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
