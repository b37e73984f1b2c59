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

} // namespace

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
