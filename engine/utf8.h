#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

// UTF-8 helpers for labels.
class Utf8
{
public:
    static bool decode(const std::string &text, std::vector<uint32_t> &codes);
    static std::string encode(uint32_t code);
    static bool isValid(const std::string &text);
    // The text's characters, one string each; none for text that is not UTF-8.
    static std::vector<std::string> characters(const std::string &text);
    // Letters lowered: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic capitals; other
    // characters unchanged.
    static std::string lowered(const std::string &text);
    static uint32_t lowerCode(uint32_t code);
    // The capital of a small letter of those alphabets; other characters unchanged.
    static uint32_t upperCode(uint32_t code);
    static std::string raised(const std::string &text);
    // Whether the label is one letter of an alphabet: Latin (with its marks), Greek, Cyrillic.
    static bool isLetter(const std::string &label);
    // Whether the label is one capital letter of those alphabets.
    static bool isCapital(const std::string &label);
};

} // namespace zk
