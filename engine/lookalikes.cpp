#include "engine/lookalikes.h"

#include "engine/utf8.h"
#include "engine/wordcase.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zk {

namespace {

// The shape family of a label: the digit it looks like ('\0' for none).
char familyOf(const std::string &label)
{
    if (label.size() != 1)
        return '\0';
    switch (label[0]) {
    case '0': case 'o': case 'O': case '8': return '0'; // a closed loop reads as 8 too
    case '1': case 'l': case 'I': return '1';
    case '2': case 'z': case 'Z': return '2';
    case '5': case 's': case 'S': return '5';
    default: return '\0';
    }
}

bool isDigit(const Guess &g)
{
    return g.label.size() == 1 && std::isdigit(uint8_t(g.label[0]));
}

bool isLetter(const Guess &g)
{
    return Utf8::isLetter(g.label);
}

// Moves the best candidate of the first guess's family that is a digit (or a letter) to
// the front when its margin nearly ties the first's.
void prefer(Guesses &guesses, bool digit)
{
    const char family = familyOf(guesses.front().label);
    if (!family || isDigit(guesses.front()) == digit || guesses.front().own)
        return;
    auto it = std::find_if(guesses.begin() + 1, guesses.end(), [&](const Guess &g) {
        return familyOf(g.label) == family && isDigit(g) == digit;
    });
    if (it == guesses.end() || it->margin + LookAlikes::tie < guesses.front().margin)
        return;
    it->score = std::max(it->score, guesses.front().score);
    std::rotate(guesses.begin(), it, it + 1);
}

// A plain stem is l or I alike: the letters around tell its case, lower case (the commoner in
// text) when they tell none, unless the model is all but sure of one (an I with its bars).
void stemCase(Guesses &guesses, int capitalsAround)
{
    if (guesses.empty() || (guesses[0].label != "I" && guesses[0].label != "l") || guesses[0].own)
        return;
    const std::string wanted = capitalsAround > 0 ? "I" : "l";
    auto it = std::find_if(guesses.begin() + 1, guesses.end(),
                           [&](const Guess &g) { return g.label == wanted; });
    if (it == guesses.end() || it->margin + LookAlikes::sameShapeTie < guesses[0].margin)
        return;
    it->score = std::max(it->score, guesses[0].score);
    std::rotate(guesses.begin(), it, it + 1);
}

// Letters around that are capitals, less those in lower case, look-alikes not counted.
int capitalsAround(const std::vector<const Guesses *> &all, size_t except)
{
    int capitals = 0;
    for (size_t k = 0; k < all.size(); ++k) {
        if (k == except || all[k]->empty() || !isLetter(all[k]->front())
            || familyOf(all[k]->front().label))
            continue;
        capitals += Utf8::isCapital(all[k]->front().label) ? 1 : -1;
    }
    return capitals;
}

// A lone 0 or 1 goes behind the best of the letters of its very shape, unless the model is
// all but sure of the digit. A one written in more than one stroke (its flag or foot apart)
// is no l: there the digit goes first where the model rates it above those letters; one of
// one stroke where the model clearly leads with it (a hook at its top).
void loneLetter(Guesses &guesses, int strokes)
{
    if (guesses.empty() || (guesses[0].label != "0" && guesses[0].label != "1") || guesses[0].own)
        return;
    const std::string letters = guesses[0].label == "0" ? "oO" : "lI";
    auto letter = std::find_if(guesses.begin() + 1, guesses.end(), [&](const Guess &g) {
        return g.label.size() == 1 && letters.find(g.label[0]) != std::string::npos;
    });
    const bool one = guesses[0].label == "1";
    const float lead = !one ? LookAlikes::sameShapeTie : strokes > 1 ? 0.0f : LookAlikes::hookedOne;
    if (letter == guesses.end() || letter->margin + lead < guesses[0].margin)
        return;
    letter->score = std::max(letter->score, guesses[0].score);
    std::rotate(guesses.begin(), letter, letter + 1);
}

// Whether the stroke that reaches lowest ends there, or rises from there by less than a hook.
bool endsAtItsFoot(const InkStrokes &ink)
{
    const InkBox box = boundingBox(ink);
    for (const InkStroke &s : ink) {
        auto foot = std::max_element(s.begin(), s.end(),
                                     [](const InkPoint &a, const InkPoint &b) { return a.y < b.y; });
        if (foot == s.end() || foot->y < box.bottom)
            continue;
        auto top = std::min_element(foot, s.end(),
                                    [](const InkPoint &a, const InkPoint &b) { return a.y < b.y; });
        return foot->y - top->y < LookAlikes::hookRise * box.height();
    }
    return false;
}

// A lone g or q whose stem ends straight down is the 9 the model nearly rates alike: a g's
// tail hooks back, a q's most often.
void nineWithoutTail(Guesses &guesses, const InkStrokes &ink)
{
    if (guesses.empty() || (guesses[0].label != "g" && guesses[0].label != "q") || guesses[0].own)
        return;
    auto nine = std::find_if(guesses.begin() + 1, guesses.end(),
                             [](const Guess &g) { return g.label == "9"; });
    if (nine == guesses.end() || nine->margin + LookAlikes::taillessNine < guesses[0].margin
        || !endsAtItsFoot(ink))
        return;
    nine->score = std::max(nine->score, guesses[0].score);
    std::rotate(guesses.begin(), nine, nine + 1);
}

// Marks that are a plain stroke, as a stem written slanted or upright is: among letters,
// the stem of an l.
bool isStem(const Guess &g)
{
    return g.label == "/" || g.label == "|" || g.label == "\\";
}

// Inside a word of letters, a character first read as a digit or mark (not one that opens
// or closes the word) reads as its best letter unless the model plainly prefers the first.
void lettersInWord(std::vector<Guesses> &characters)
{
    const size_t letters = size_t(std::count_if(characters.begin(), characters.end(), [](const Guesses &g) {
        return !g.empty() && isLetter(g.front());
    }));
    if (characters.size() < 2 || 2 * letters <= characters.size())
        return;
    for (size_t i = 0; i < characters.size(); ++i) {
        Guesses &guesses = characters[i];
        if (guesses.empty() || isLetter(guesses[0]) || guesses[0].own)
            continue;
        const bool atEdge = i == 0 || i + 1 == characters.size();
        if (atEdge && !isDigit(guesses[0]))
            continue;
        auto letter = std::find_if(guesses.begin() + 1, guesses.end(), isLetter);
        if (isStem(guesses[0])) { // a stem, written slanted or upright: the letter of its shape
            letter = std::find_if(guesses.begin() + 1, guesses.end(),
                                  [](const Guess &g) { return g.label == "l"; });
            if (letter == guesses.end())
                letter = guesses.insert(guesses.end(), {"l", guesses[0].score, guesses[0].margin});
            letter->margin = std::max(letter->margin, guesses[0].margin);
        }
        if (letter == guesses.end() || letter->margin + LookAlikes::plainly < guesses[0].margin)
            continue;
        letter->score = std::max(letter->score, guesses[0].score);
        std::rotate(guesses.begin(), letter, letter + 1);
        guesses[1].score = std::min(guesses[1].score, 0.9f * guesses[0].score);
    }
}

// After the first letter of a word of small letters, a capital reads as its small letter
// unless the model plainly prefers the capital; one that only its size tells from the small
// (S, C, O) always does, as joined-up letters often stand tall.
void smallInWord(std::vector<Guesses> &characters)
{
    const auto small = [](const Guesses &g) {
        return !g.empty() && isLetter(g.front()) && !Utf8::isCapital(g.front().label);
    };
    const size_t smalls = size_t(std::count_if(characters.begin(), characters.end(), small));
    if (characters.size() < 2 || 2 * smalls <= characters.size())
        return;
    for (size_t i = 1; i < characters.size(); ++i) {
        Guesses &guesses = characters[i];
        if (guesses.empty() || !isLetter(guesses[0]) || !Utf8::isCapital(guesses[0].label)
            || guesses[0].own)
            continue;
        const std::string lower = Utf8::lowered(guesses[0].label);
        auto it = std::find_if(guesses.begin() + 1, guesses.end(),
                               [&](const Guess &g) { return g.label == lower; });
        if (it == guesses.end()
            || (!WordCase::sizeOnly(lower) && it->margin + LookAlikes::plainly < guesses[0].margin))
            continue;
        it->score = std::max(it->score, guesses[0].score);
        it->margin = std::max(it->margin, guesses[0].margin);
        std::rotate(guesses.begin(), it, it + 1);
    }
}

// A stop ends a word: inside one, small ink is a piece of a letter (an i's dot), not a mark.
void noStopsInside(std::vector<Guesses> &characters)
{
    auto isStop = [](const Guess &g) { return g.label == "." || g.label == ","; };
    for (size_t i = 0; i + 1 < characters.size(); ++i) {
        Guesses &guesses = characters[i];
        if (std::all_of(guesses.begin(), guesses.end(), isStop))
            continue;
        guesses.erase(std::remove_if(guesses.begin(), guesses.end(), isStop), guesses.end());
    }
}

} // namespace

void LookAlikes::decide(std::vector<Guesses> &characters, const std::vector<Guesses> &context,
                        const InkStrokes &lone)
{
    if (characters.size() == 1 && context.empty()) {
        loneLetter(characters.front(), int(lone.size()));
        stemCase(characters.front(), 0);
        nineWithoutTail(characters.front(), lone);
        return;
    }
    std::vector<const Guesses *> all;
    for (const Guesses &g : characters)
        all.push_back(&g);
    for (const Guesses &g : context)
        all.push_back(&g);
    std::vector<int> kinds; // +1 digit, -1 letter, 0 other, as first read
    for (const Guesses *g : all)
        kinds.push_back(g->empty() ? 0 : isDigit(g->front()) ? 1 : isLetter(g->front()) ? -1 : 0);
    for (size_t i = 0; i < characters.size(); ++i) {
        int around = 0;
        for (size_t k = 0; k < kinds.size(); ++k)
            if (k != i && !familyOf(all[k]->empty() ? std::string() : all[k]->front().label))
                around += kinds[k];
        if (!characters[i].empty() && around != 0)
            prefer(characters[i], around > 0);
        stemCase(characters[i], capitalsAround(all, i));
    }
    noStopsInside(characters);
    lettersInWord(characters);
    smallInWord(characters);
}

} // namespace zk
