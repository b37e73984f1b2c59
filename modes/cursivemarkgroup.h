#pragma once

#include "model/recognitionresult.h"

#include <QPointer>

class QGraphicsItemGroup;
class ScrivelScene;
class Updater;

// The magic view's marks over the cursive pad's words: a box to erase each word, and the
// places between words where an insertion or a join goes.
class CursiveMarkGroup
{
public:
    explicit CursiveMarkGroup(ScrivelScene *scene);
    // The marks go with the group unless the scene, gone first, took them.
    ~CursiveMarkGroup();
    CursiveMarkGroup(const CursiveMarkGroup &) = delete;
    CursiveMarkGroup &operator=(const CursiveMarkGroup &) = delete;

    // Null while no marks are shown.
    QGraphicsItemGroup *group() const { return m_group; }
    // Marks model's words, laid out in direction; the marks act through owner.
    void show(const RecognitionResult &model, int direction, Updater *owner);
    void clear();

private:
    ScrivelScene *m_scene;
    QGraphicsItemGroup *m_group = nullptr;
    // Null once the scene is being destroyed.
    QPointer<QObject> m_sceneGuard;
};
