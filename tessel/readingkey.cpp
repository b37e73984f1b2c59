/*
 * Hashes a string or a word list into a one-token key, and joins keys so that grouping the same
 * tokens differently never changes the result.
 */
#include "tessel/readingkey.h"

namespace tessel {

namespace {

constexpr std::uint64_t kBase = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kOffset = 0xCBF29CE484222325ull;
constexpr std::uint64_t kPrime = 0x100000001B3ull;

std::uint64_t mixed(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

}

ReadingKey ReadingKey::token(std::uint64_t hash)
{
    ReadingKey key;
    key.m_hash = mixed(hash);
    key.m_scale = kBase;
    return key;
}

ReadingKey ReadingKey::of(const char *text)
{
    std::uint64_t h = kOffset;
    for (const char *c = text; c && *c; ++c)
        h = (h ^ std::uint8_t(*c)) * kPrime;
    return token(h);
}

ReadingKey ReadingKey::of(const std::vector<std::uint32_t> &words)
{
    std::uint64_t h = kOffset ^ 1u;
    for (std::uint32_t w : words)
        h = (h ^ w) * kPrime;
    return token(h);
}

ReadingKey ReadingKey::followedBy(const ReadingKey &next) const
{
    ReadingKey key;
    // The join is associative mod 2^64: (A B) C and A (B C) both give hA·sB·sC + hB·sC + hC with
    // scale sA·sB·sC. The default key, hash 0 and scale 1, is the empty sequence.
    key.m_hash = m_hash * next.m_scale + next.m_hash;
    key.m_scale = m_scale * next.m_scale;
    return key;
}

}
