#pragma once

#include "model/recognitionresult.h"

#include <QPointF>
#include <QRectF>

#include <optional>

class PadScreen;
class QGraphicsView;
class ScrivelScene;

// Where the cursive pad's scene meets the screen: the rectangles its views show, the growth
// of the panel that the writing or an open candidate list asks for, and the places the ink
// keeps when writing moves between the panel and the full screen. The scene's first view is
// the panel's pad, the second the full-screen view; the screen answers which one the pen
// writes on and the rectangles around them.
class CursiveViewFit
{
public:
    CursiveViewFit(ScrivelScene *scene, const PadScreen *screen);

    // The viewport of the pad's view in the scene; of the full-screen view in full screen.
    QRectF viewSceneRect() const;
    // Where new writing is expected, under the full-screen writing widget in full screen.
    QRectF visibleSceneRect() const;
    // The width of the writing area in scene units: the screen across the full-screen view, or
    // the panel window less its margins across the pad's view.
    double screenWritingWidth() const;
    // The scene x where the writing area ends on the right.
    double writingAreaRight() const;
    // The panel may grow: outside full screen, with the pad's view there.
    bool canGrow() const;
    // The panel's growth, as fractions of its size, when the next word at position would not
    // fit beside model's text; none in full screen.
    std::optional<QPointF> writingGrowth(float position, const RecognitionResult &model,
                                         int places, int alignment) const;
    // The growth that makes room for an open candidate list; none in full screen or while
    // the panel is hidden.
    std::optional<QPointF> listGrowth(const QRectF &list, int alignment) const;
    // How far typeset words reach below the panel's writing area, as a fraction of its height.
    double wordsOverflow() const;
    // The ink rectangle, in scene coordinates, as the screen shows it.
    QRectF screenRect(const QRectF &ink) const;
    // The scene point the full-screen view's corner takes so that it shows the ink where the
    // panel's pad shows it; its right corner for right-aligned text. None without views.
    std::optional<QPointF> fullScreenOrigin(bool right) const;

private:
    QPointF screenEdge(bool right) const;
    // The panel window's geometry; without a panel, that of the view's top-level window.
    QRect panelRect(const QGraphicsView *view) const;
    // The scene x of the writing area's left and right ends.
    QPair<double, double> writingAreaEnds() const;

    ScrivelScene *m_scene;
    const PadScreen *m_screen;
};
