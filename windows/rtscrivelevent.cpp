/*
 * Registers three custom Qt event types once, through a function-local static, and maps each pen
 * kind to its type and back.
 */
#include "windows/rtscrivelevent.h"

namespace {

struct EventTypes
{
    QEvent::Type press = QEvent::Type(QEvent::registerEventType());
    QEvent::Type move = QEvent::Type(QEvent::registerEventType());
    QEvent::Type release = QEvent::Type(QEvent::registerEventType());
};

const EventTypes &types()
{
    // The static is initialised once even with concurrent first calls, and its members register in
    // declaration order: press, move, release.
    static const EventTypes registered;
    return registered;
}

} // namespace

RTScrivelEvent::RTScrivelEvent(Kind kind, const QPointF &point)
    : QEvent(eventType(kind)), m_kind(kind), m_point(point)
{
}

void RTScrivelEvent::registerEventTypes()
{
    types();
}

QEvent::Type RTScrivelEvent::eventType(Kind kind)
{
    return kind == Press ? types().press : kind == Move ? types().move : types().release;
}

bool RTScrivelEvent::isPenEvent(QEvent::Type type)
{
    return type == types().press || type == types().move || type == types().release;
}
