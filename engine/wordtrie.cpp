#include "engine/wordtrie.h"

#include "engine/utf8.h"
#include "engine/wordsearch.h"

namespace zk {

WordTrie::WordTrie(const std::set<std::string> &words)
    : m_nodes(1)
{
    for (const std::string &word : words) {
        const std::vector<std::string> letters = Utf8::characters(word);
        if (letters.empty())
            continue;
        int node = root;
        for (const std::string &letter : letters) {
            const std::string shape = WordSearch::shapeOf(letter);
            int next = child(node, shape);
            if (next < 0) {
                next = int(m_nodes.size());
                m_nodes[size_t(node)].children.push_back({shape, next});
                m_nodes.emplace_back();
            }
            node = next;
        }
        m_nodes[size_t(node)].words.push_back(word);
    }
}

int WordTrie::child(int node, const std::string &shape) const
{
    for (const auto &c : m_nodes[size_t(node)].children)
        if (c.first == shape)
            return c.second;
    return -1;
}

} // namespace zk
