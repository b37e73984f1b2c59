#pragma once

#include "engine/characterclassifier.h"

#include <vector>

namespace zk {

// Digits and the letters that share their shapes (0 o O, 1 l I, 2 z Z, 5 s S), decided by the
// characters around them: among digits a look-alike letter reads as its digit, among letters
// a look-alike digit as its letter, where the model rates both forms nearly alike. Ink that
// the model clearly takes for one form keeps it ("2nd", "A4"), and a lone character is read
// as its ink says.
class LookAlikes
{
public:
    // Model margins closer than this are a near tie.
    static constexpr float tie = 2.5f;

    // Reorders each word character's candidates, best first.
    static void decide(std::vector<Guesses> &characters);
};

} // namespace zk
