#pragma once

#include "platform/platformglobal.h"

struct _XDisplay;

// The program's own X connection, the toolkit's, while the program runs on an X11 display.
class SCRIVELPLATFORM_EXPORT ProgramDisplay
{
public:
    // Null on another platform or when the model answers.
    static _XDisplay *display();
    // Sends the requests queued on the connection now. The toolkit sends its own only when it
    // next reads an event from the server, which may be long after a request made on a timer.
    static void flush();
};
