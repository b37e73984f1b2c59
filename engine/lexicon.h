#pragma once

#include "engine/wordtrie.h"

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zk {

// The words a run may spell, each with a prior for how common it is (its tier: 0 for the
// commonest words and the user's own, higher for rarer ones), and the trees of their letters
// that the searches reading letters one by one follow. A lexicon is made once, as its list is
// loaded, and joined to others without being made again.
class Lexicon final
{
public:
    static constexpr int tiers = 4;

    Lexicon();
    // All of the commonest tier.
    explicit Lexicon(const std::set<std::string> &words);
    // Each word with its tier; a word listed twice keeps its commoner tier.
    explicit Lexicon(const std::vector<std::pair<std::string, int>> &words);
    // The words of the parts together, each with its commonest tier among them.
    explicit Lexicon(std::vector<std::shared_ptr<const Lexicon>> parts);

    bool empty() const { return m_tries.empty(); }
    // Whether the word is listed as spelt, or in small letters.
    bool contains(const std::string &word) const { return prior(word) > 0; }
    // How common the word is, 1 for the commonest tier; 0 for a word not listed.
    float prior(const std::string &word) const;
    // The trees of the words' letters, one for each part that has words.
    const std::vector<std::shared_ptr<const WordTrie>> &tries() const { return m_tries; }

private:
    // The prior of the word as listed here, not in the parts.
    float ownPrior(const std::string &word) const;

    std::unordered_map<std::string, int> m_tiers;
    std::vector<std::shared_ptr<const WordTrie>> m_tries;
    std::vector<std::shared_ptr<const Lexicon>> m_parts;
};

} // namespace zk
