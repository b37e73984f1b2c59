#pragma once

#include "engine/characterclassifier.h"

#include <vector>

namespace zk {

// Digits and the letters that share their shapes (0 o O, 1 l I, 2 z Z, 5 s S), decided by the
// characters around them: among digits a look-alike letter reads as its digit, among letters
// a look-alike digit as its letter, where the model rates both forms nearly alike. Ink that
// the model clearly takes for one form keeps it ("2nd", "A4"). Alone, a 0 or 1 is the letter of
// its shape unless the ink is all but surely the digit, or a 1 the model rates above those
// letters: by any lead in several strokes, by a clear one in one. A plain stem is l or I by the case of
// the letters around it, l when none tell. Inside a word of letters any other digit or mark
// is read only where the ink is plainly that (its margin ahead of the best letter's by
// `plainly`); marks that open or close a word stay, and a full stop or comma only ends one.
// After the first letter of a word of small letters, a capital is read only where the ink is
// plainly that, and never one that only its size tells from its small letter (S, C, O).
// Alone, a g or q whose stem ends straight down, without the tail's hook, is the 9 the model
// nearly rates alike. What the user's own samples read stays as read.
class LookAlikes
{
public:
    // Model margins closer than this are a near tie.
    static constexpr float tie = 2.5f;
    // For a lone 0 or 1 and its letter, which share their shape, models trained on many more
    // digits than letters of that shape are sure of the digit by far more.
    static constexpr float sameShapeTie = 10.0f;
    // A lone one of one stroke that the model leads with by this much has the flag or hook
    // that a plain stem lacks.
    static constexpr float hookedOne = 3.0f;
    // A digit or mark inside a word of letters leads its best letter by more than this margin.
    static constexpr float plainly = 2.5f;
    // A lone g or q without a tail is a 9 unless the model prefers the letter by more than
    // this margin.
    static constexpr float taillessNine = 4.0f;
    // A tail's hook rises this share of the ink's height after the stem's lowest point.
    static constexpr float hookRise = 0.05f;

    // Reorders each word character's candidates, best first; the characters of context (the
    // boxes beside a box) count as neighbours and stay as they are. lone: the strokes of a
    // lone character.
    static void decide(std::vector<Guesses> &characters, const std::vector<Guesses> &context = {},
                       const InkStrokes &lone = {});
};

} // namespace zk
