/*
 * Turns each native event into a Windows MSG for the application's winEventFilter; the event is
 * consumed, with that filter's answer as its result, only when the filter handles it.
 */
#include "app/appmessagefilter.h"

#include "app/scrivelapp.h"
#include "platform/nativemessage.h"

AppMessageFilter::AppMessageFilter(ScrivelApp *app) : m_app(app) {}

bool AppMessageFilter::nativeEventFilter(const QByteArray &eventType, void *message,
                                         qintptr *result)
{
    MSG msg{};
    if (!nativeWindowsMessage(nullptr, eventType, message, &msg))
        return false;
    LRESULT answer = 0;
    if (!m_app->winEventFilter(&msg, &answer))
        return false;
    if (result)
        *result = qintptr(answer);
    return true;
}
