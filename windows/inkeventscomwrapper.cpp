/*
 * Turns the ink collector's COM event arguments into pen events for the writing view. New packets
 * become press or move events, and a stroke or button-up ends them with a release at the last
 * point. A three-state machine (idle, button down, stroking) makes the first packet after a
 * button-down a press. It sends a release only after at least one packet was posted.
 */
#include "windows/inkeventscomwrapper.h"

#include "platform/winapi.h"

#include <QCoreApplication>

namespace {

bool isOneDimensionalI4Array(const VARIANT &data)
{
    VARTYPE vt = VT_EMPTY;
    return (data.vt & VT_ARRAY) && !(data.vt & VT_BYREF) && data.parray
           && SafeArrayGetDim(data.parray) == 1
           && SUCCEEDED(SafeArrayGetVartype(data.parray, &vt)) && vt == VT_I4;
}

bool readValue(SAFEARRAY *array, long long index, LONG *value)
{
    LONG i = LONG(index);
    return SUCCEEDED(SafeArrayGetElement(array, &i, value));
}

} // namespace

QList<QPointF> InkEventsCOMWrapper::packetPoints(const DISPPARAMS *params)
{
    // The packet data is read from rgvarg[0] and the packet count from rgvarg[1]; with fewer than
    // two arguments there are no points.
    if (!params || params->cArgs < 2 || !params->rgvarg)
        return {};
    const VARIANT &data = params->rgvarg[0];
    const VARIANT &count = params->rgvarg[1];
    if (count.vt != VT_I4 || count.lVal <= 0 || !isOneDimensionalI4Array(data))
        return {};
    LONG lower = 0;
    LONG upper = 0;
    if (FAILED(SafeArrayGetLBound(data.parray, 1, &lower))
        || FAILED(SafeArrayGetUBound(data.parray, 1, &upper)))
        return {};
    // The array is split into count packets of equal length, and each packet's first two values
    // are its x and y. Example: bounds 0 to 11 with 3 packets give 4 values per packet, with x and
    // y at 0/1, 4/5 and 8/9.
    const long long perPacket = ((long long)upper - lower + 1) / count.lVal;
    if (perPacket < 2)
        return {};
    QList<QPointF> points;
    for (long long packet = 0; packet < count.lVal; ++packet) {
        const long long first = lower + packet * perPacket;
        LONG x = 0;
        LONG y = 0;
        // A failed read stops the loop, keeping the points read before it.
        if (!readValue(data.parray, first, &x) || !readValue(data.parray, first + 1, &y))
            break;
        points << QPointF(x, y);
    }
    return points;
}

void InkEventsCOMWrapper::cursorButtonDown(DISPPARAMS *)
{
    // Only an idle stroke is armed, so a repeated button-down during a stroke doesn't turn the
    // next packet into a second press.
    if (m_strokeState == Idle)
        m_strokeState = ButtonDown;
}

void InkEventsCOMWrapper::newPackets(DISPPARAMS *params)
{
    for (const QPointF &point : packetPoints(params)) {
        m_lastPoint = point;
        // Only the first packet after a button-down is a press. The state then stays at stroking,
        // so later packets, and packets with no button-down before them, are moves.
        post(m_strokeState == ButtonDown ? RTScrivelEvent::Press : RTScrivelEvent::Move, point);
        m_strokeState = Stroking;
    }
}

void InkEventsCOMWrapper::stroke(DISPPARAMS *)
{
    endStroke();
}

void InkEventsCOMWrapper::cursorButtonUp(DISPPARAMS *)
{
    endStroke();
}

void InkEventsCOMWrapper::endStroke()
{
    // Both the stroke event and the button-up end the stroke; the release goes once, since the
    // state is idle after the first of them.
    if (m_strokeState == Stroking)
        post(RTScrivelEvent::Release, m_lastPoint);
    m_strokeState = Idle;
}

void InkEventsCOMWrapper::post(RTScrivelEvent::Kind kind, const QPointF &point)
{
    // Without a view the event is dropped; a posted event is owned and deleted by Qt's event
    // queue.
    if (QWidget *target = view())
        QCoreApplication::postEvent(target, new RTScrivelEvent(kind, point),
                                    Qt::HighEventPriority);
}
