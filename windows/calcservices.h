#pragma once

#include "windows/settingsstore.h"

// The calculator settings that text delivery reads.
class CalcServices
{
public:
    // The calculator preferences as the application last stored them.
    static CalcPreferences settings();
};
