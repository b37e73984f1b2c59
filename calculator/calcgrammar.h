#pragma once

namespace tessel {
class Parser;
class Region;
class Result;
} // namespace tessel

// A new expression parser with the grammar of written arithmetic: numbers, the four
// operations, brackets, fractions, powers, roots and equals signs. terminals offers the
// candidates of a region, called with user. The caller destroys the parser.
tessel::Parser *createCalcParser(int (*terminals)(tessel::Result *, tessel::Region *, void *),
                                 void *user);
