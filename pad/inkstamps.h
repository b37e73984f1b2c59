#pragma once

#include "model/strokestamp.h"
#include "pad/padclock.h"

class InkRange;

// The earliest stamp of the ink's strokes (time, then sequence); whenEmpty() for empty ink,
// the current pad time unless told.
StrokeStamp firstStamp(const InkRange &ink, StrokeStamp (*whenEmpty)() = PadClock::now);
