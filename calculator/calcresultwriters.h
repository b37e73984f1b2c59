#pragma once

#include "model/recognitionresult.h"

#include <QString>

// The text a calculator result is sent as, in an output form (CalcOutputMode value): 0 the
// answer alone as plain text, 2 a spreadsheet formula, 4 MathML presentation markup (the
// body of the math element, from an indentation of three spaces), 8 plain text; any other
// form gives the empty text.
QString formatCalcResult(const RecognitionResult &result, int mode);

// The state the writers share over one walk of the tree.
struct CalcWriterContext
{
    QString text;
    // The MathML indentation in spaces.
    int indent = 0;
    // A spreadsheet formula ends at its first "=", however deep the rows nest.
    bool ended = false;
};

// Visitor callbacks of visitSegments writing a calculator tree into a CalcWriterContext;
// each walks the parts it writes itself. Rows nested in rows read as one row. A numerator,
// denominator, exponent or radicand is bracketed unless it reads as one operand without (a
// symbol, a number, items already in brackets), so that the text computes what was written.
// In MathML a number is one <mn> element, however many symbols it was written in, and the
// signs of operations and brackets are <mo> elements.
Segment writePlainText(Segment *storage, int index, const Segment &segment, void *context);
Segment writeSpreadsheetFormula(Segment *storage, int index, const Segment &segment,
                                void *context);
Segment writeMathML(Segment *storage, int index, const Segment &segment, void *context);
