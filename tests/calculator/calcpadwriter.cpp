/*
 * Writes symbols onto a calculator pad with synthetic mouse events on its view. The symbols are
 * scaled and centred into the visible area, and after each stroke it waits until the updater is
 * idle with no strokes pending.
 */
#include "calcpadwriter.h"

#include "calculator/calculatorupdater.h"
#include "calculator/calculatorwritepad.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "tests/strokepoints.h"

#include <QTest>

namespace calcink {

namespace {

// Milliseconds, used both for the unblock wait and for each settling wait.
constexpr int Patience = 20000;

QRectF extentOf(const QList<Symbol> &symbols)
{
    QRectF extent;
    for (const Symbol &symbol : symbols) {
        for (const Stroke &s : symbol)
            extent = extent.united(s.boundingRect());
    }
    return extent;
}

bool settled(const CalculatorUpdater *controller)
{
    return QTest::qWaitFor(
        [controller] {
            return controller->state() == Updater::State::Idle
                   && controller->pendingStrokes().isEmpty();
        },
        Patience);
}

} // namespace

bool writeOnPad(CalculatorWritepad *pad, const QList<Symbol> &symbols)
{
    // Nothing is written while the scene is blocked; a null pad, or a scene still blocked after
    // the wait, gives false.
    if (!pad || !QTest::qWaitFor([pad] { return !pad->scene()->isBlocked(); }, Patience))
        return false;
    CalculatorUpdater *controller = pad->calculatorUpdater();
    const QRectF visible = controller->visibleRect();
    const QRectF extent = extentOf(symbols);
    // An extent 500 wide in a visible area 1000 wide gives a scale of 1.2, so the writing spans
    // 600; at then puts the scaled extent's centre on the visible centre.
    const double scale = 0.6 * visible.width() / extent.width();
    const QPointF at = visible.center() - extent.center() * scale;
    QWidget *viewport = pad->view()->viewport();
    for (const Symbol &symbol : symbols) {
        for (const Stroke &stroke : symbol) {
            QList<QPoint> pixels;
            for (const QPointF &p : pointsOf(stroke))
                pixels << pad->view()->mapFromScene(at + p * scale);
            QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pixels.first());
            // Only the inner points become moves, because the first point goes with the press and
            // the last with the release.
            for (int i = 1; i + 1 < pixels.size(); ++i)
                QTest::mouseMove(viewport, pixels.at(i));
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pixels.last());
            // Stops at the first stroke that does not settle; the strokes written so far stay on
            // the pad.
            if (!settled(controller))
                return false;
        }
    }
    return true;
}

} // namespace calcink
