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
// commonest words and the user's own, higher for rarer ones), and the tree of their letters
// that the searches reading letters one by one follow.
class Lexicon final
{
public:
    static constexpr int tiers = 4;

    Lexicon();
    // All of the commonest tier.
    explicit Lexicon(const std::set<std::string> &words);
    // Each word with its tier; a word listed twice keeps its commoner tier.
    explicit Lexicon(const std::vector<std::pair<std::string, int>> &words);

    bool empty() const { return m_tiers.empty(); }
    size_t size() const { return m_tiers.size(); }
    // Whether the word is listed as spelt, or in small letters.
    bool contains(const std::string &word) const { return prior(word) > 0; }
    // How common the word is, 1 for the commonest tier; 0 for a word not listed.
    float prior(const std::string &word) const;
    const WordTrie &trie() const { return *m_trie; }

private:
    std::unordered_map<std::string, int> m_tiers;
    std::shared_ptr<const WordTrie> m_trie;
};

} // namespace zk
