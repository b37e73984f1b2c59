/*
 * Decodes and encodes UTF-8 strictly, and maps the case of Latin, Greek and Cyrillic letters by
 * their fixed distances in code points. The string helpers decode, map each code and encode again;
 * on text that is not UTF-8, lowered and raised answer the text unchanged and characters answers
 * nothing.
 */
#include "engine/utf8.h"

namespace zk {

bool Utf8::decode(const std::string &text, std::vector<uint32_t> &codes)
{
    codes.clear();
    size_t i = 0;
    while (i < text.size()) {
        uint8_t c = uint8_t(text[i]);
        // The lead byte gives the count of continuation bytes: 0xxxxxxx none, 110xxxxx one,
        // 1110xxxx two, 11110xxx three; a lone continuation byte or 0xF8 and above fails.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // For a sequence this rejects a last continuation byte past the end: "\xC3" alone has i 0,
        // extra 1 and size 1, so 1 >= 1 fails; a one-byte character always passes.
        if (extra < 0 || i + size_t(extra) >= text.size() + (extra == 0 ? 1 : 0))
            return false;
        // Shifting 0x3F keeps the lead's payload bits: five for two bytes, four for three, three
        // for four. For C3 A9 this gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        uint32_t code = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            uint8_t d = uint8_t(text[i + size_t(k)]);
            if ((d >> 6) != 2)
                return false;
            code = (code << 6) | (d & 0x3F);
        }
        // least rejects overlong forms (C0 80 decodes to 0, below 0x80), and the range test
        // rejects codes beyond Unicode and the UTF-16 surrogates.
        static const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        codes.push_back(code);
        i += size_t(extra) + 1;
    }
    return true;
}

std::string Utf8::encode(uint32_t code)
{
    std::string s;
    if (code < 0x80) {
        s += char(code);
    } else if (code < 0x800) {
        s += char(0xC0 | (code >> 6));
        s += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        s += char(0xE0 | (code >> 12));
        s += char(0x80 | ((code >> 6) & 0x3F));
        s += char(0x80 | (code & 0x3F));
    } else {
        s += char(0xF0 | (code >> 18));
        s += char(0x80 | ((code >> 12) & 0x3F));
        s += char(0x80 | ((code >> 6) & 0x3F));
        s += char(0x80 | (code & 0x3F));
    }
    return s;
}

bool Utf8::isValid(const std::string &text)
{
    std::vector<uint32_t> codes;
    return decode(text, codes);
}

std::vector<std::string> Utf8::characters(const std::string &text)
{
    std::vector<uint32_t> codes;
    std::vector<std::string> out;
    if (!decode(text, codes))
        return out;
    for (uint32_t c : codes)
        out.push_back(encode(c));
    return out;
}

uint32_t Utf8::lowerCode(uint32_t c)
{
    // Latin-1 capitals sit 0x20 below their small letters, as ASCII does; 0xD7 is the
    // multiplication sign.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    if (c < 0x100)
        return c;
    if (c == 0x130) // the dotted capital I of Turkish
        return 'i';
    if (c == 0x178)
        return 0xFF;
    // Latin Extended-A pairs capitals and small letters, capital first.
    const bool evenPairs = (c < 0x138 && c != 0x131) || (c >= 0x14A && c < 0x178);
    const bool oddPairs = (c >= 0x139 && c < 0x149) || (c >= 0x179 && c < 0x17F);
    if ((evenPairs && c % 2 == 0) || (oddPairs && c % 2 == 1))
        return c + 1;
    // 0x3A2 is skipped as it has no capital; Cyrillic Ѐ to Џ lie 0x50 below their small letters.
    if ((c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c == 0x386)
        return 0x3AC;
    if (c >= 0x388 && c <= 0x38A)
        return c + 0x25;
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return c + 0x3F;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

uint32_t Utf8::upperCode(uint32_t c)
{
    if (c == 0xFF)
        return 0x178;
    // The capital lies this far below its small letter in each alphabet's layout.
    for (uint32_t below : {0x20u, 0x1u, 0x25u, 0x3Fu, 0x50u})
        if (c >= below && lowerCode(c - below) == c)
            return c - below;
    // Ά and Ό lower by distances not in the list, so they are mapped back one by one.
    if (c == 0x3AC)
        return 0x386;
    if (c == 0x3CC)
        return 0x38C;
    return c;
}

std::string Utf8::raised(const std::string &text)
{
    std::vector<uint32_t> codes;
    if (!decode(text, codes))
        return text;
    std::string s;
    for (uint32_t c : codes)
        s += encode(upperCode(c));
    return s;
}

namespace {

// The code of a label of one character, 0 otherwise.
uint32_t single(const std::string &label)
{
    // A one-byte label is taken as its byte without decoding; four bytes is the most one character
    // can take.
    if (label.size() == 1)
        return uint8_t(label[0]);
    std::vector<uint32_t> codes;
    return label.size() <= 4 && Utf8::decode(label, codes) && codes.size() == 1 ? codes[0] : 0;
}

} // namespace

bool Utf8::isLetter(const std::string &label)
{
    const uint32_t c = single(label);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
           || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7)
           || (c >= 0x386 && c <= 0x3FF && c != 0x387) || (c >= 0x400 && c <= 0x4FF);
}

bool Utf8::isCapital(const std::string &label)
{
    const uint32_t c = single(label);
    return isLetter(label) && lowerCode(c) != c;
}

std::string Utf8::lowered(const std::string &text)
{
    std::string s;
    bool plain = true;
    for (char c : text)
        plain = plain && uint8_t(c) < 0x80;
    // ASCII text needs no decoding: only A to Z change.
    if (plain) { // the common case, without decoding
        s = text;
        for (char &c : s)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return s;
    }
    std::vector<uint32_t> codes;
    if (!decode(text, codes))
        return text;
    for (uint32_t c : codes)
        s += encode(lowerCode(c));
    return s;
}

} // namespace zk
