#pragma once

#include "model/recognitionresult.h"

#include <QList>
#include <QPointer>

class CursiveLayoutAnimation;
class CursiveTypeSetItem;
class QGraphicsItemGroup;
class ScrivelScene;
class StrokeItem;
class TypeSetItem;

// The cursive pad's text in the scene: a group of ink strokes and a group of typeset words,
// rebuilt to show a model, and the word a tap opened the candidates of.
class CursiveWordGroups
{
public:
    static constexpr int TapSize = 80;

    CursiveWordGroups(ScrivelScene *scene, Qt::Alignment writingDirection,
                      CursiveLayoutAnimation *animation);
    // The groups go with their owner unless the scene, gone first, took them.
    ~CursiveWordGroups();
    CursiveWordGroups(const CursiveWordGroups &) = delete;
    CursiveWordGroups &operator=(const CursiveWordGroups &) = delete;

    QGraphicsItemGroup *wordGroup() const { return m_wordGroup; }
    QGraphicsItemGroup *strokeGroup() const { return m_strokeGroup; }
    bool hasGroups() const { return m_wordGroup && m_strokeGroup; }
    bool isVisible() const;
    // The word whose candidate list the last pen-up opened, if any.
    static TypeSetItem *lastTappedWord();
    static void setLastTappedWord(TypeSetItem *word);

    // Both groups new and empty, the old ones deleted with their items.
    void recreateGroups();
    void addStrokes(const QList<StrokeItem *> &strokes);
    // Shows the model: its typeset ink as words, the rest as strokes; items already showing
    // a stroke or word are kept.
    void show(const RecognitionResult &model);
    // The word a small stroke tapped, under the pointer; null for writing.
    CursiveTypeSetItem *tappedWord(StrokeItem *stroke) const;

private:
    void rebuildStrokes(const QList<Stroke> &shown, const RecognitionResult &model);
    void rebuildWords(QList<Segment> shown, const RecognitionResult &model);

    ScrivelScene *m_scene;
    Qt::Alignment m_writingDirection;
    CursiveLayoutAnimation *m_animation;
    QGraphicsItemGroup *m_strokeGroup = nullptr;
    QGraphicsItemGroup *m_wordGroup = nullptr;
    // Null once the scene is being destroyed.
    QPointer<QObject> m_sceneGuard;
};
