/*
 * Keeps word readings across runs in two maps keyed by the bytes of a word's strokes. find looks
 * in this run's map, then the last run's, copying a hit forward; keep stores a fresh reading;
 * finishRun makes this run's map the last, so a word not seen for a whole run is dropped. A new
 * context clears both.
 */
#include "engine/wordcache.h"

#include <cmath>
#include <cstring>

namespace zk {

namespace {

// A line's measures may drift this much (share of the height; slant as dx/dy) while a word
// still reads as before: a new stroke moves the line's median a little.
const float heightDrift = 0.1f;
const float slantDrift = 0.03f;

template <typename T>
void append(std::string &key, const T &value)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

bool near(float a, float b, float reach)
{
    // The reach is relative to the larger value: heights 10 and 10.9 differ by 0.9, within 0.1 ×
    // 10.9 = 1.09, so they are near; two zeros are near.
    return std::fabs(a - b) <= reach * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

std::string WordCache::keyOf(const WordGroup &word)
{
    std::string key;
    for (const CharacterGroup &group : word) {
        // A -1 opens each character group, so the same strokes split into other groups give
        // another key.
        append(key, int32_t(-1));
        for (const EntryRef &e : group) {
            append(key, int32_t(e.unit));
            append(key, int32_t(e.component));
            append(key, int32_t(e.entry->kind));
            append(key, int32_t(e.entry->points.size()));
            for (const InkPoint &p : e.entry->points) {
                append(key, p.x);
                append(key, p.y);
            }
            // Each label ends in '\0', so "ab" then "c" keys apart from "a" then "bc".
            for (const auto &label : e.entry->labels)
                key += label.first + '\0';
        }
    }
    return key;
}

bool WordCache::close(const Line &a, const Line &b)
{
    return near(a.height, b.height, heightDrift) && near(a.ascent, b.ascent, heightDrift)
           && near(a.typicalAscent, b.typicalAscent, heightDrift)
           && std::fabs(a.slant - b.slant) <= slantDrift;
}

std::vector<SegmentPtr> WordCache::find(const WordGroup &word, const Line &line)
{
    const std::string key = keyOf(word);
    for (auto *entries : {&m_now, &m_last}) {
        auto it = entries->find(key);
        if (it == entries->end() || !close(it->second.line, line))
            continue;
        ++m_hits;
        // Copying a hit from the last run into this one keeps it past the next finishRun.
        if (entries == &m_last)
            it = m_now.insert_or_assign(key, it->second).first;
        return it->second.reading;
    }
    ++m_misses;
    return {};
}

void WordCache::keep(const WordGroup &word, const Line &line, std::vector<SegmentPtr> reading)
{
    m_now.insert_or_assign(keyOf(word), Entry{line, std::move(reading)});
}

void WordCache::finishRun()
{
    m_last = std::move(m_now);
    m_now.clear();
}

void WordCache::clear()
{
    m_last.clear();
    m_now.clear();
}

void WordCache::setContext(const std::string &context)
{
    if (context != m_context)
        clear();
    m_context = context;
}

} // namespace zk
