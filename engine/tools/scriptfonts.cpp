#include "engine/tools/scriptfonts.h"

#include "engine/utf8.h"

#include <filesystem>
#include <vector>

namespace zk {

namespace {

struct Order
{
    const char *places;  // ASCII places of the letters, in the order of
    const char *letters; // these letters
};

// As the Latin letters sound: Α Β Χ Δ Ε Φ Γ Η Ι Κ Λ Μ Ν Ο Π Θ Ρ Σ Τ Υ Ω Ξ Ψ Ζ.
const Order greekBySound{"ABCDEFGHIKLMNOPQRSTUWXYZabcdefghiklmnopqrstuwxyz",
                         "ΑΒΧΔΕΦΓΗΙΚΛΜΝΟΠΘΡΣΤΥΩΞΨΖαβχδεφγηικλμνοπθρστυωξψζ"};
const Order greekInOrder{"ABCDEFGHIJKLMNOPQRSTUVWXabcdefghijklmnopqrstuvwx",
                         "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρστυφχψω"};
// The capital at E is an И without its breve, the same as at I: it is left out.
const Order cyrillicBySound{"$%&ABCDFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}~",
                            "ЫцыАБЭДФГЖИЧКЛМНОПШРСТЮВЩХУЗЕЪЯЬЦабэдйфгжичклмнопшрстювщхузеъяь"};
const Order cyrillicInOrder{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
                            "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩабвгдежзийклмнопрстуфхцчшщ"};

const std::map<std::string, const Order *> &fonts()
{
    static const std::map<std::string, const Order *> all{
        {"greek", &greekBySound},  {"timesg", &greekBySound},      {"greekc", &greekInOrder},
        {"greeks", &greekInOrder}, {"cyrillic", &cyrillicBySound}, {"cyrilc_1", &cyrillicInOrder},
    };
    return all;
}

// The Latin shapes of upright Greek and Cyrillic letters, and of handwritten Cyrillic ones
// (и written as u, п as n, т as m, д as g); a small letter that is its capital written
// smaller takes the capital's shape too.
const std::vector<ScriptFonts::Lookalike> greekLookalikes{
    {'A', false, {"Α"}}, {'B', false, {"Β"}}, {'E', false, {"Ε"}}, {'Z', false, {"Ζ"}},
    {'H', false, {"Η"}}, {'I', false, {"Ι"}}, {'K', false, {"Κ", "κ"}}, {'M', false, {"Μ"}},
    {'N', false, {"Ν"}}, {'O', false, {"Ο", "ο"}}, {'o', false, {"ο"}}, {'P', false, {"Ρ"}},
    {'T', false, {"Τ"}}, {'Y', false, {"Υ"}}, {'X', false, {"Χ"}}, {'x', false, {"χ"}},
    {'v', false, {"ν"}}, {'u', false, {"υ"}}, {'p', false, {"ρ"}}, {'w', false, {"ω"}},
};
const std::vector<ScriptFonts::Lookalike> cyrillicLookalikes{
    {'a', false, {"а"}}, {'c', false, {"с"}}, {'e', false, {"е"}}, {'o', false, {"о"}},
    {'p', false, {"р"}}, {'x', false, {"х"}}, {'y', false, {"у"}}, {'u', false, {"и"}},
    {'n', false, {"п"}}, {'m', false, {"т"}}, {'g', false, {"д"}}, {'A', false, {"А"}},
    {'B', false, {"В", "в"}}, {'C', false, {"С", "с"}}, {'E', false, {"Е"}},
    {'H', false, {"Н", "н"}}, {'K', false, {"К", "к"}}, {'M', false, {"М", "м"}},
    {'O', false, {"О", "о"}}, {'P', false, {"Р"}}, {'T', false, {"Т", "т"}},
    {'X', false, {"Х", "х"}}, {'Y', false, {"У"}}, {'3', false, {"З", "з"}},
    {'N', true, {"И", "и"}}, {'R', true, {"Я", "я"}},
};

} // namespace

const std::vector<ScriptFonts::Lookalike> &ScriptFonts::lookalikesOf(const std::string &alphabet)
{
    static const std::vector<Lookalike> none;
    return alphabet == "greek" ? greekLookalikes : alphabet == "cyrillic" ? cyrillicLookalikes : none;
}

std::map<char, std::string> ScriptFonts::lettersOf(const std::string &path)
{
    const auto font = fonts().find(std::filesystem::path(path).stem().string());
    if (font == fonts().end())
        return {};
    const std::string places = font->second->places;
    const std::vector<std::string> letters = Utf8::characters(font->second->letters);
    std::map<char, std::string> out;
    for (size_t i = 0; i < places.size() && i < letters.size(); ++i)
        out[places[i]] = letters[i];
    return out;
}

} // namespace zk
