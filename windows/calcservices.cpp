/*
 * Gives text delivery the calculator preferences, read from a fresh settings store on each call.
 */
#include "windows/calcservices.h"

CalcPreferences CalcServices::settings()
{
    return SettingsStore().calcPreferences();
}
