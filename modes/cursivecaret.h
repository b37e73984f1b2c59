#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>

class QGraphicsRectItem;
class QGraphicsScene;
class QTimeLine;

// The insertion caret of the cursive pad: a grey bar where an insertion opens, fading out in
// half a second.
class CursiveCaret : public QObject
{
    Q_OBJECT
public:
    explicit CursiveCaret(QGraphicsScene *scene, QObject *parent = nullptr);
    // The bar goes with the caret unless the scene, gone first, took it.
    ~CursiveCaret() override;

    QGraphicsRectItem *item() const { return m_item; }
    void show(const QRectF &rect);
    void remove();

public slots:
    void blinkTimeLineEvent(int frame);
    void blinkTimeLineFinishedEvent();

private:
    QPointer<QGraphicsScene> m_scene;
    QGraphicsRectItem *m_item = nullptr;
    QTimeLine *m_blinkTimeLine = nullptr;
};
