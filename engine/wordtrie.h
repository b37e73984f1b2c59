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

    // The words ending at a node, as the lexicon spells them.
    struct Words {
        const std::string *first;
        const std::string *last;
        const std::string *begin() const { return first; }
        const std::string *end() const { return last; }
    };

    explicit WordTrie(const std::vector<std::string> &words);

    // The node that a letter of this shape leads to from node; -1 for none.
    int child(int node, const std::string &shape) const;
    // A letter's shape as a number (0 for none), and the node it leads to from node: the
    // same as child(node, WordSearch::shapeOf(letter)), without making strings.
    static uint32_t shapeCodeOf(const std::string &letter);
    int child(int node, uint32_t shapeCode) const;
    // The nodes that lead on from node, one for each shape.
    std::vector<int> children(int node) const;
    int nodeCount() const { return int(m_nodes.size()); }
    // Whether a word of this many more letters ends below node.
    bool reaches(int node, size_t letters) const
    {
        return letters < 64 && (m_nodes[size_t(node)].lengths >> letters) & 1u;
    }
    Words words(int node) const
    {
        const Node &n = m_nodes[size_t(node)];
        return {m_words.data() + n.firstWord, m_words.data() + n.firstWord + n.wordCount};
    }

private:
    // A shape as a number: its character's code; 0 for none.
    static uint32_t codeOf(const std::string &shape);
    // The shape of a character's code, as WordSearch::shapeOf has it.
    static uint32_t shapeCode(uint32_t code);

    // A node as the words are added: its children linked one after the other.
    struct Growing {
        uint32_t shape = 0;
        int firstChild = -1;
        int lastChild = -1;
        int nextSibling = -1;
        uint64_t lengths = 0;
    };
    // Lays the grown nodes out breadth first, the children of each node side by side, and the
    // words by the node they end at (given for each word).
    void layOut(const std::vector<Growing> &grown, const std::vector<std::string> &words,
                const std::vector<int> &ends);

    struct Node {
        uint32_t shape = 0;     // the shape's first code
        uint32_t firstChild = 0; // in m_nodes
        uint32_t childCount = 0;
        uint32_t firstWord = 0;  // in m_words
        uint32_t wordCount = 0;
        uint64_t lengths = 0;    // bit k: a word ends k letters below
    };

    // Two flat arrays, so that a tree of many thousand words is made in milliseconds.
    std::vector<Node> m_nodes;
    std::vector<std::string> m_words; // those of each node together
};

} // namespace zk
