#pragma once

#include "model/recognitionresult.h"

#include <QRectF>

// The recognizer's new reading merged into the model: ink that the model
// already reads as settled text or as spaced characters keeps the model's
// reading, the rest takes the new one and every mark of the model. Spaces
// are rebuilt on the new reading first when respaceFirst is set, else on
// the merged model.
RecognitionResult mergeWetResult(const RecognitionResult &model, const RecognitionResult &wet,
                                 bool respaceFirst);

// Each backspace that the reading holds takes back what stands before it in the text: the last
// character of the word it follows, or the space or new line before it; the backspace goes with
// it. A backspace with nothing before it stays, a key for the application.
RecognitionResult applyBackspaces(const RecognitionResult &model);

// What an erase gesture over ink leaves of the model: the erased pieces become spaces, every
// piece goes on strokes of its own, and the spaces are rebuilt without ink, the leading ones
// dropped and runs of them collapsed; the transform and layout stay the merged pieces'.
RecognitionResult eraseInk(const RecognitionResult &model, const InkRange &ink);

// Keeps the first and last lines of the layout inside the visible scene
// rectangle: a first line cut off at the top scales the text down, one below
// the view moves up (windowed only), and in full screen the last line stays
// clear of the bottom.
ResultLayout adaptLayoutToView(const ResultLayout &layout, const QRectF &visible,
                               bool fullScreen);
