#pragma once

#include <string>
#include <vector>

namespace zk {

// The case of a word's letters as its ink shows it. A word whose letters of telling shape
// (not a plain stem: I, l, ı) are two or more and all capitals is written in capitals: its
// letters that only their size tells from their capitals (c, o, s, u, v, w, x, z, also with
// their marks: ç, ö, ś, ü, ź; Greek κ, ο, ι) take the capital form too. "Is" stays as it is.
// A word whose letters of telling shape are small after its first has those size-only letters
// small after its first too ("hellO" is "hello", "καΙ" is "και").
class WordCase
{
public:
    static std::vector<std::string> inWordCase(std::vector<std::string> letters);
    // Whether the letter, small or capital, differs from its other case only in size.
    static bool sizeOnly(const std::string &letter);
};

} // namespace zk
