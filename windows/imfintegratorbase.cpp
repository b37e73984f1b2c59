/*
 * The default integrator keeps the panel in a guarded pointer, which becomes null when the panel
 * is destroyed. It asks for no exit delay, sends nothing and handles no message. passNativeEvent
 * turns a native event into a Windows message and gives it to the virtual handler, so a subclass
 * overrides only that handler.
 */
#include "windows/imfintegratorbase.h"

#include "platform/nativemessage.h"

IMFIntegratorBase::IMFIntegratorBase(QObject *parent) : QObject(parent) {}

void IMFIntegratorBase::setPanelWidget(QWidget *panel)
{
    m_panel = panel;
}

QWidget *IMFIntegratorBase::panelWidget() const
{
    return m_panel;
}

int IMFIntegratorBase::exitDelay(bool) const
{
    return 0;
}

void IMFIntegratorBase::update(const RecognitionResult &) {}

bool IMFIntegratorBase::sendInput()
{
    return false;
}

bool IMFIntegratorBase::handleActivationMessage(MSG *, LRESULT *)
{
    return false;
}

bool IMFIntegratorBase::passNativeEvent(QWidget *window, const QByteArray &eventType,
                                        void *message, qintptr *result)
{
    MSG msg{};
    if (!nativeWindowsMessage(window, eventType, message, &msg))
        return false;
    LRESULT answer = 0;
    const bool handled = handleActivationMessage(&msg, &answer);
    // The answer is written only when the message was handled and the caller gave a place for it.
    if (handled && result)
        *result = qintptr(answer);
    return handled;
}
