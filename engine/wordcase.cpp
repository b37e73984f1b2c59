/*
 * Sets the case of a word's letters from the letters whose shape tells their case: when small
 * letters occur and no capital follows the first letter, size-only letters after the first are
 * lowered; when there are two or more capitals and no small letter, every size-only letter is
 * raised; otherwise the letters stay.
 */
#include "engine/wordcase.h"

#include "engine/utf8.h"

#include <algorithm>

namespace zk {

namespace {

bool isStem(const std::string &letter)
{
    return letter == "I" || letter == "l" || letter == "\xC4\xB1"; // ı
}

bool isSmall(const std::string &letter)
{
    return Utf8::isLetter(letter) && !Utf8::isCapital(letter);
}

} // namespace

bool WordCase::sizeOnly(const std::string &letter)
{
    static const std::vector<std::string> letters = Utf8::characters(
        "cosuvwxzçćĉċčòóôõöøōŏőśŝşšùúûüũūŭůűųŵźżž" "κοόιίϊΐ");
    const std::string small = Utf8::lowered(letter);
    return std::find(letters.begin(), letters.end(), small) != letters.end();
}

std::vector<std::string> WordCase::inWordCase(std::vector<std::string> letters)
{
    int capitals = 0, laterCapitals = 0, small = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const std::string &l = letters[i];
        // Size-only letters and stems are left out of the counts, since their ink cannot tell
        // their case.
        if (!sizeOnly(l) && !isStem(l)) {
            capitals += Utf8::isCapital(l);
            laterCapitals += i > 0 && Utf8::isCapital(l);
            small += isSmall(l);
        }
    }
    // "hellO": l is a stem and O size-only, so h and e count as small with no later capital, and O
    // is lowered; the first letter keeps its case.
    if (small > 0 && laterCapitals == 0) {
        for (size_t i = 1; i < letters.size(); ++i)
            if (sizeOnly(letters[i]))
                letters[i] = Utf8::lowered(letters[i]);
        return letters;
    }
    if (capitals < 2 || small > 0)
        return letters;
    for (std::string &l : letters)
        if (sizeOnly(l))
            l = Utf8::raised(l);
    return letters;
}

} // namespace zk
