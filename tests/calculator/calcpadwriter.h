#pragma once

#include "calcink.h"

class CalculatorWritepad;

namespace calcink {

// Writes the symbols with the mouse across six tenths of the pad's visible rectangle, centred,
// each stroke read before the next; false when the pad is blocked or does not settle.
bool writeOnPad(CalculatorWritepad *pad, const QList<Symbol> &symbols);

} // namespace calcink
