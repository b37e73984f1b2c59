#include "engine/wordtrie.h"

#include "engine/utf8.h"

namespace zk {

WordTrie::WordTrie(const std::vector<std::string> &words)
    : m_nodes(1)
{
    std::vector<uint32_t> codes;
    for (const std::string &word : words) {
        codes.clear();
        if (!Utf8::decode(word, codes) || codes.empty())
            continue;
        int node = root;
        size_t left = codes.size();
        for (const uint32_t code : codes) {
            if (left < 64)
                m_nodes[size_t(node)].lengths |= uint64_t(1) << left;
            --left;
            const uint32_t shape = shapeCode(code);
            int next = child(node, shape);
            if (next < 0) {
                next = int(m_nodes.size());
                m_nodes[size_t(node)].children.push_back({shape, next});
                m_nodes.emplace_back();
            }
            node = next;
        }
        m_nodes[size_t(node)].lengths |= 1;
        m_nodes[size_t(node)].words.push_back(word);
    }
}

uint32_t WordTrie::shapeCode(uint32_t code)
{
    if (code == 'I' || code == '1' || code == '|')
        return 'l';
    if (code == '0' || code == 'O')
        return 'o';
    return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
}

uint32_t WordTrie::codeOf(const std::string &shape)
{
    std::vector<uint32_t> codes;
    return Utf8::decode(shape, codes) && codes.size() == 1 ? codes.front() : 0;
}

int WordTrie::child(int node, uint32_t code) const
{
    for (const auto &c : m_nodes[size_t(node)].children)
        if (c.first == code)
            return c.second;
    return -1;
}

int WordTrie::child(int node, const std::string &shape) const
{
    const uint32_t code = shape.size() == 1 ? uint8_t(shape[0]) : codeOf(shape);
    return code ? child(node, shapeCode(code)) : -1;
}

std::vector<int> WordTrie::children(int node) const
{
    std::vector<int> out;
    for (const auto &c : m_nodes[size_t(node)].children)
        out.push_back(c.second);
    return out;
}

} // namespace zk
