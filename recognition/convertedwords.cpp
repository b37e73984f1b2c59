/*
 * Keeps converted words over two results. find looks in this result and then in the last, copying
 * a hit from the last into this one so that finishResult keeps it; every call counts a hit or a
 * miss.
 */
#include "recognition/convertedwords.h"

const Segment *ConvertedWords::find(const Key &key)
{
    for (auto *entries : {&m_now, &m_last}) {
        auto it = entries->find(key.answer);
        if (it == entries->end() || it->strokes != key.strokes)
            continue;
        ++m_hits;
        if (entries == &m_last)
            it = m_now.insert(key.answer, *it);
        return &it->word;
    }
    ++m_misses;
    return nullptr;
}

void ConvertedWords::keep(const Key &key, const Segment &word)
{
    m_now.insert(key.answer, Entry{key.strokes, word});
}

void ConvertedWords::finishResult()
{
    m_last = std::move(m_now);
    m_now.clear();
}

void ConvertedWords::clear()
{
    m_last.clear();
    m_now.clear();
}
