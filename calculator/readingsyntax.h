#pragma once

class QString;
class Segment;

// Whether a symbol can end an operand: a digit, pi, "?", a decimal point, a closing bracket.
bool endsOperand(const QString &symbol);

// Whether a symbol can start an operand: a digit, pi, "?", a decimal point, an opening bracket,
// a root.
bool startsOperand(const QString &symbol);

// Whether a reading of the calculator's parser can be arithmetic as written so far: every slash
// stands between an operand before it and one after it (or ends the writing), and brackets
// close only what they opened, with none left open before an equals sign or empty. A fraction's
// parts, an exponent and a radicand are judged on their own and stand as one operand; a
// numerator holds an operand, and a fraction with a part missing is the last thing written.
bool readsWellFormed(const Segment &reading);
