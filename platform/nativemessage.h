#pragma once

#include "platform/platformglobal.h"
#include "platform/wintypes.h"

class QByteArray;
class QWidget;

// The Windows message that a native event of one of the program's windows stands for.
// A Windows message ("windows_generic_MSG") is taken as it is. On X11 ("xcb_generic_event_t")
// focus changes become WM_ACTIVATE (wParam 1 gained, 0 lost) and mapping changes
// WM_SHOWWINDOW (1 shown, 0 hidden), addressed to the window of `widget`, or, without one, of
// the program's top-level widget that the event names. False for every other event.
SCRIVELPLATFORM_EXPORT bool nativeWindowsMessage(QWidget *widget, const QByteArray &eventType,
                                                 void *message, MSG *out);
