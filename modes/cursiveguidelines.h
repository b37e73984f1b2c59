#pragma once

#include <QPointer>
#include <QRectF>

class QGraphicsLineItem;
class QGraphicsScene;
class RecognitionResult;

// The cursive pad's two guide lines: one after the words of the last written line, where
// writing goes on, and one below that line when it is nearly full.
class CursiveGuideLines
{
public:
    explicit CursiveGuideLines(QGraphicsScene *scene);
    // The lines go with the guides unless the scene, gone first, took the shown ones.
    ~CursiveGuideLines();
    CursiveGuideLines(const CursiveGuideLines &) = delete;
    CursiveGuideLines &operator=(const CursiveGuideLines &) = delete;

    QGraphicsLineItem *line(int index) const { return m_lines[index]; }
    // Places the lines after model's text, aligned as alignment, up to the visible scene
    // rectangle's edge; none without ink or lines.
    void update(const RecognitionResult &model, int alignment, const QRectF &visible);
    void hide();

private:
    void show(int index, bool shown);

    QPointer<QGraphicsScene> m_scene;
    QGraphicsLineItem *m_lines[2];
    bool m_shown[2] = {false, false};
};
