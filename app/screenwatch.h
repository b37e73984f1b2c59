#pragma once

#include <QObject>
#include <QTimer>

class QScreen;

// Watches every screen for a change of its size, its work area or its resolution, and for
// screens that come or go; a burst of changes is reported once, when it has settled.
class ScreenWatch : public QObject
{
    Q_OBJECT

public:
    explicit ScreenWatch(QObject *parent = nullptr);

    static constexpr int SettleDelay = 100;

signals:
    void changed();

private:
    void watch(QScreen *screen);

    QTimer m_settle;
};
