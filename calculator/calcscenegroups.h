#pragma once

#include "model/recognitionresult.h"

#include <QList>
#include <QPointer>

class CalcTypeSetItem;
class QGraphicsItemGroup;
class ResultItem;
class ScrivelScene;
class StrokeItem;

// The calculator pad's items in its scene, a group each: the ink still shown as strokes, the
// typeset glyphs and the result items of the answer and of what could not be solved. They are
// rebuilt from the model, keeping the items that still show the same thing.
class CalcSceneGroups
{
public:
    explicit CalcSceneGroups(ScrivelScene *scene);
    // A scene destroyed first has deleted every item in it already.
    ~CalcSceneGroups();

    QGraphicsItemGroup *auxGroup() const { return m_auxGroup; }
    QGraphicsItemGroup *typeSetGroup() const { return m_typeSetGroup; }
    QGraphicsItemGroup *resultItemGroup() const { return m_resultItemGroup; }
    QList<CalcTypeSetItem *> typeSetItems() const;
    QList<ResultItem *> resultItems() const;

    // Puts the pen's strokes in the ink group, making the ink and glyph groups anew first
    // when asked or not made yet.
    void addStrokes(const QList<StrokeItem *> &strokes, bool recreate);
    // Shows the model: its symbols not typeset as ink, the typeset ones as glyphs, and the
    // answer and the unsolvable symbols as result items over the glyphs.
    void rebuild(const RecognitionResult &model);

private:
    QGraphicsItemGroup *makeGroup(qreal z);
    void recreateGroups();
    void rebuildInk(const QList<Stroke> &shown, const RecognitionResult &model);
    void rebuildGlyphs(QList<Segment> typeset, const RecognitionResult &model);
    void rebuildResults(QList<Segment> results, const RecognitionResult &model);

    ScrivelScene *m_scene;
    // Null once the scene is being destroyed.
    QPointer<QObject> m_sceneGuard;
    QGraphicsItemGroup *m_auxGroup = nullptr;
    QGraphicsItemGroup *m_typeSetGroup = nullptr;
    QGraphicsItemGroup *m_resultItemGroup = nullptr;
};
