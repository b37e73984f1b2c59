#pragma once

#include <set>
#include <string>
#include <vector>

namespace zk {

// The words of a lexicon as a tree of their letters' shapes (lower case, and l for I and 1,
// o for O and 0, as WordSearch::shapeOf has them), so that a search that reads letters one by
// one follows only the words they can still spell.
class WordTrie final
{
public:
    static constexpr int root = 0;

    explicit WordTrie(const std::set<std::string> &words);

    // The node that a letter of this shape leads to from node; -1 for none.
    int child(int node, const std::string &shape) const;
    // The words ending at node, as the lexicon spells them.
    const std::vector<std::string> &words(int node) const { return m_nodes[size_t(node)].words; }

private:
    struct Node {
        std::vector<std::pair<std::string, int>> children;
        std::vector<std::string> words;
    };

    std::vector<Node> m_nodes;
};

} // namespace zk
