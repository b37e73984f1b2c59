#pragma once

#include <cstdint>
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

    explicit WordTrie(const std::vector<std::string> &words);

    // The node that a letter of this shape leads to from node; -1 for none.
    int child(int node, const std::string &shape) const;
    // The nodes that lead on from node, one for each shape.
    std::vector<int> children(int node) const;
    // Whether a word of this many more letters ends below node.
    bool reaches(int node, size_t letters) const
    {
        return letters < 64 && (m_nodes[size_t(node)].lengths >> letters) & 1u;
    }
    // The words ending at node, as the lexicon spells them.
    const std::vector<std::string> &words(int node) const { return m_nodes[size_t(node)].words; }

private:
    // A shape as a number: its character's code; 0 for none.
    static uint32_t codeOf(const std::string &shape);
    // The shape of a character's code, as WordSearch::shapeOf has it.
    static uint32_t shapeCode(uint32_t code);
    int child(int node, uint32_t code) const;

    struct Node {
        std::vector<std::pair<uint32_t, int>> children; // shape's first code, node
        std::vector<std::string> words;
        uint64_t lengths = 0; // bit k: a word ends k letters below
    };

    std::vector<Node> m_nodes;
};

} // namespace zk
