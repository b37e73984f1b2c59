#pragma once

#include <QEvent>
#include <QPointF>

// A pen point posted by an ink collector to a writing view, in hundredths of a millimetre from
// the view's top-left corner.
class RTScrivelEvent : public QEvent
{
public:
    enum Kind { Press = 0, Move = 1, Release = 2 };

    RTScrivelEvent(Kind kind, const QPointF &point);

    Kind kind() const { return m_kind; }
    QPointF point() const { return m_point; }

    // Registers the three pen event types together, in the order press, move, release; the
    // application does it at start-up, later calls keep the first numbers.
    static void registerEventTypes();
    static QEvent::Type eventType(Kind kind);
    static bool isPenEvent(QEvent::Type type);

private:
    Kind m_kind;
    QPointF m_point;
};
