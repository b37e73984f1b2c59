#pragma once

#include <cstdint>
#include <vector>

namespace tessel {

// A digest of a sequence of tokens that does not depend on how the sequence was cut into parts
// and joined again: a polynomial hash kept with the base raised to the sequence's length.
class ReadingKey
{
public:
    ReadingKey() = default;
    static ReadingKey of(const char *text);
    static ReadingKey of(const std::vector<std::uint32_t> &words);

    // The sequence of this one's tokens and then next's.
    ReadingKey followedBy(const ReadingKey &next) const;

    bool operator==(const ReadingKey &other) const
    {
        return m_hash == other.m_hash && m_scale == other.m_scale;
    }

private:
    static ReadingKey token(std::uint64_t hash);

    std::uint64_t m_hash = 0;
    std::uint64_t m_scale = 1;
};

}
