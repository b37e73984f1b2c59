/*
 * Builds the lexicon's shape tree in two stages: each word is decoded to code points, mapped to
 * shape codes, and threaded into a growing tree whose children form linked lists. layOut then
 * renumbers the nodes breadth first, so that each node's children sit side by side, and gathers
 * the words into one array grouped by the node where they end. The lookups read only these flat
 * arrays. In each node's lengths, bit k means that some word ends k letters below that node.
 */
#include "engine/wordtrie.h"

#include "engine/utf8.h"

namespace zk {

namespace {

// The child of a growing node for the shape, added after the others where there is none.
// Word lists come mostly sorted: the child last added is the likeliest.
template <typename Growing>
int grow(std::vector<Growing> &nodes, int node, uint32_t shape)
{
    // Sorted input keeps adding to the child added last, so that child is checked first. Otherwise
    // the sibling list is searched in order.
    const int last = nodes[size_t(node)].lastChild;
    if (last >= 0 && nodes[size_t(last)].shape == shape)
        return last;
    for (int c = nodes[size_t(node)].firstChild; c >= 0; c = nodes[size_t(c)].nextSibling)
        if (nodes[size_t(c)].shape == shape)
            return c;
    const int added = int(nodes.size());
    nodes.emplace_back();
    nodes.back().shape = shape;
    // The parent reference is taken only after emplace_back, because growing the vector may move
    // every node.
    Growing &parent = nodes[size_t(node)];
    if (parent.lastChild >= 0)
        nodes[size_t(parent.lastChild)].nextSibling = added;
    else
        parent.firstChild = added;
    parent.lastChild = added;
    return added;
}

} // namespace

WordTrie::WordTrie(const std::vector<std::string> &words)
{
    // The root is grown[0].
    std::vector<Growing> grown(1);
    std::vector<uint32_t> codes;
    std::vector<int> ends(words.size(), -1);
    for (size_t w = 0; w < words.size(); ++w) {
        codes.clear();
        // Words that fail to decode, or that decode to nothing, are skipped. Their end stays -1,
        // so layOut leaves them out.
        if (!Utf8::decode(words[w], codes) || codes.empty())
            continue;
        int node = root;
        size_t left = codes.size();
        for (const uint32_t code : codes) {
            // Marks the current node as having a word that ends left letters below it. For "cat"
            // the root gets bit 3, c's node bit 2, a's bit 1, and t's node bit 0 from the line
            // after the loop. Lengths of 64 or more set no bit.
            if (left < 64)
                grown[size_t(node)].lengths |= uint64_t(1) << left;
            --left;
            node = grow(grown, node, shapeCode(code));
        }
        grown[size_t(node)].lengths |= 1;
        ends[w] = node;
    }
    layOut(grown, words, ends);
}

void WordTrie::layOut(const std::vector<Growing> &grown, const std::vector<std::string> &words,
                      const std::vector<int> &ends)
{
    // Breadth first: a node's children are numbered one after the other.
    std::vector<int> order{root}, place(grown.size(), 0);
    // order lists grown indices in breadth-first order and is appended to while it is walked.
    // place maps each grown index to its new position.
    m_nodes.assign(grown.size(), Node());
    for (size_t i = 0; i < order.size(); ++i) {
        const Growing &g = grown[size_t(order[i])];
        Node &n = m_nodes[i];
        n.shape = g.shape;
        n.lengths = g.lengths;
        // The children are appended now, so they take consecutive positions starting at order's
        // current size.
        n.firstChild = uint32_t(order.size());
        for (int c = g.firstChild; c >= 0; c = grown[size_t(c)].nextSibling) {
            place[size_t(c)] = int(order.size());
            order.push_back(c);
        }
        n.childCount = uint32_t(order.size()) - n.firstChild;
    }
    // Counts the words per end node first. The loop after it turns the counts into offsets by a
    // running sum and resets wordCount so that the fill loop can use it as a cursor. Each node
    // keeps its words in input order, duplicates included.
    for (const int end : ends)
        if (end >= 0)
            ++m_nodes[size_t(place[size_t(end)])].wordCount;
    uint32_t next = 0;
    for (Node &n : m_nodes) {
        n.firstWord = next;
        next += n.wordCount;
        n.wordCount = 0;
    }
    m_words.resize(next);
    for (size_t w = 0; w < words.size(); ++w)
        if (ends[w] >= 0) {
            Node &n = m_nodes[size_t(place[size_t(ends[w])])];
            m_words[n.firstWord + n.wordCount++] = words[w];
        }
}

uint32_t WordTrie::shapeCode(uint32_t code)
{
    // Look-alikes share a shape: I, 1 and | become l, and 0 and O become o. Any other code is
    // lower-cased.
    if (code == 'I' || code == '1' || code == '|')
        return 'l';
    if (code == '0' || code == 'O')
        return 'o';
    return Utf8::lowerCode(code);
}

uint32_t WordTrie::codeOf(const std::string &shape)
{
    std::vector<uint32_t> codes;
    // Yields 0 unless the string is exactly one valid code point.
    return Utf8::decode(shape, codes) && codes.size() == 1 ? codes.front() : 0;
}

int WordTrie::child(int node, uint32_t shapeCode) const
{
    // Shape 0 stands for no shape and leads nowhere.
    if (!shapeCode)
        return -1;
    const Node &n = m_nodes[size_t(node)];
    for (uint32_t c = n.firstChild; c < n.firstChild + n.childCount; ++c)
        if (m_nodes[c].shape == shapeCode)
            return int(c);
    return -1;
}

uint32_t WordTrie::shapeCodeOf(const std::string &letter)
{
    // A one-byte string is taken as its byte value without decoding.
    const uint32_t code = letter.size() == 1 ? uint8_t(letter[0]) : codeOf(letter);
    return code ? shapeCode(code) : 0;
}

int WordTrie::child(int node, const std::string &shape) const
{
    return child(node, shapeCodeOf(shape));
}

std::vector<int> WordTrie::children(int node) const
{
    const Node &n = m_nodes[size_t(node)];
    std::vector<int> out;
    for (uint32_t c = n.firstChild; c < n.firstChild + n.childCount; ++c)
        out.push_back(int(c));
    return out;
}

} // namespace zk
