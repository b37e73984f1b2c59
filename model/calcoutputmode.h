#pragma once

// The form a calculator result is sent in; the values are bits. The settings store keeps the
// form as its word ("ResultOnly", "Spreadsheet", "Html", "Text").
enum class CalcOutputMode : int { ResultOnly = 0, Spreadsheet = 2, Html = 4, Text = 8 };

inline bool hasOutputBit(CalcOutputMode mode, CalcOutputMode bit)
{
    return (int(mode) & int(bit)) != 0;
}
