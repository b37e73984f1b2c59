#pragma once

#include <QAbstractNativeEventFilter>

class ScrivelApp;

// The application's native event filter: every Windows message that reaches the program
// goes to the application's winEventFilter, which hands it to the output integrator.
class AppMessageFilter : public QAbstractNativeEventFilter
{
public:
    explicit AppMessageFilter(ScrivelApp *app);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    ScrivelApp *m_app;
};
