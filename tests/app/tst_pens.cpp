/*
 * Writes the strokes from strokePixels into the program's writing views and then waits for the
 * recognised text in the panel. A stroke goes either through Desktop's ink collector calls for a
 * view's window or as synthetic tablet events sent to the viewport. The full-screen case also
 * checks that each view has exactly one collector and that turning full-screen ink off disables
 * it. Both write helpers expect a program already started through EnginePanelTest.
 */
#include "appmain.h"
#include "enginepaneltest.h"
#include "pad/scrivelview.h"
#include "pad/writepad.h"
#include "panel/mainframe.h"
#include "panel/paneltext.h"
#include "platform/desktop.h"
#include "platform/winapi.h"
#include "skin/skinreader.h"
#include "windows/imfintegrator.h"
#include "windows/winutils.h"

#include <QAbstractButton>
#include <QPointingDevice>
#include <QTabletEvent>

namespace {

// Returns the windows of Desktop's ink collectors, only the enabled ones when enabledOnly is set,
// so a window can be counted for duplicates.
QList<HWND> collectorWindows(bool enabledOnly)
{
    QList<HWND> windows;
    for (const Desktop::InkCollectorInfo &info : Desktop::instance()->inkCollectors()) {
        if (info.enabled || !enabledOnly)
            windows << info.window;
    }
    return windows;
}

} // namespace

// A pen writes in the program as a user's pen does: through the ink collector bound to a
// writing view, or as a tablet's events; the text reads back in the panel.
class TestPens : public EnginePanelTest
{
    Q_OBJECT

private slots:
    void penWritesInThePad_data();
    void penWritesInThePad();
    void fullScreenViewHasItsOwnCollector_data();
    void fullScreenViewHasItsOwnCollector();

private:
    void writeWithCollector(QGraphicsView *view, const QPointF &scenePlace);
    void writeWithTablet(QGraphicsView *view, const QPointF &scenePlace);

    // The device that every synthetic tablet event names, reporting position and pressure as a
    // pen.
    const QPointingDevice m_stylus{
        QStringLiteral("stylus"), 11, QInputDevice::DeviceType::Stylus,
        QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2};
};

// Each stroke as the collector reports it: button down, packets of (x, y, pressure) in
// hundredths of a millimetre, three at a time, stroke and button up.
void TestPens::writeWithCollector(QGraphicsView *view, const QPointF &scenePlace)
{
    HWND window = widgetWindow(view->viewport());
    // Collector coordinates are in hundredths of a millimetre, and an inch holds 2540 of them. At
    // 96 dpi a pixel is about 26.46, so x 100 becomes 2646.
    const double perPixel = 2540.0 / view->viewport()->logicalDpiX();
    for (const QList<QPointF> &pixels : strokePixels(view, scenePlace)) {
        QCOMPARE(Desktop::instance()->inkCursorButtonDown(window), 1);
        // Points go in groups of three, each with the same pressure 700. The last group may be
        // shorter, and the count passed is values.size()/3, one per point.
        for (int first = 0; first < pixels.size(); first += 3) {
            QList<int> values;
            for (const QPointF &p : pixels.mid(first, 3))
                values << qRound(p.x() * perPixel) << qRound(p.y() * perPixel) << 700;
            QCOMPARE(Desktop::instance()->inkPackets(window, values, int(values.size() / 3)), 1);
        }
        Desktop::instance()->inkStroke(window);
        Desktop::instance()->inkCursorButtonUp(window);
        // Events are processed after each stroke so the program handles it before the next button
        // down.
        QCoreApplication::processEvents();
    }
}

void TestPens::writeWithTablet(QGraphicsView *view, const QPointF &scenePlace)
{
    QWidget *viewport = view->viewport();
    for (const QList<QPointF> &pixels : strokePixels(view, scenePlace)) {
        for (int i = 0; i < pixels.size(); ++i) {
            // The first point presses, the last releases and the rest move. The changed button is
            // left on press and release and none on a move; the held buttons drop to none only on
            // release.
            const QEvent::Type type = i == 0                    ? QEvent::TabletPress
                                      : i + 1 == pixels.size() ? QEvent::TabletRelease
                                                               : QEvent::TabletMove;
            const Qt::MouseButtons held =
                type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton;
            QTabletEvent event(type, &m_stylus, pixels.at(i), viewport->mapToGlobal(pixels.at(i)),
                               0.6, 0, 0, 0, 0, 0, Qt::NoModifier,
                               type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton, held);
            // Cleared first, so the check after sending proves the viewport accepted the event.
            event.setAccepted(false);
            QApplication::sendEvent(viewport, &event);
            QVERIFY(event.isAccepted());
        }
    }
}

void TestPens::penWritesInThePad_data()
{
    QTest::addColumn<bool>("tablet");
    QTest::newRow("ink collector") << false;
    QTest::newRow("tablet") << true;
}

void TestPens::penWritesInThePad()
{
    QFETCH(bool, tablet);
    QVERIFY(start({}));
    QCOMPARE(program().application()->currentState(), WindowState::ShownWindowed);
    ScrivelView *view = pad()->view();
    if (tablet) {
        writeWithTablet(view, QPointF(100, 300));
    } else {
        // The pads' collector is bound to the shown pad's view.
        QVERIFY(collectorWindows(true).contains(widgetWindow(view->viewport())));
        writeWithCollector(view, QPointF(100, 300));
    }
    QVERIFY(waitForText(QStringLiteral("hello world")));
}

void TestPens::fullScreenViewHasItsOwnCollector_data()
{
    QTest::addColumn<bool>("fromPanel");
    QTest::addColumn<QString>("text");
    // Starting in full screen writes once. Going through the panel writes in the pad first, so the
    // text is expected twice.
    QTest::newRow("started in full screen") << false << "hello world";
    QTest::newRow("the panel's full-screen button") << true << "hello world hello world";
}

void TestPens::fullScreenViewHasItsOwnCollector()
{
    QFETCH(bool, fromPanel);
    QFETCH(QString, text);
    ScrivelApp *app = program().application();
    if (fromPanel) {
        QVERIFY(start({}));
        writeWithCollector(pad()->view(), QPointF(100, 300));
        QVERIFY(waitForText(QStringLiteral("hello world")));
        auto *enter = qobject_cast<QAbstractButton *>(
            panel()->skin().widget(QStringLiteral("fullScreenButton")));
        QVERIFY(enter);
        emit enter->clicked(false);
        QTRY_COMPARE(app->currentState(), WindowState::ShownTransparent);
    } else {
        QVERIFY(startWritingOnTheDesktop());
    }
    ScrivelView *view = fullScreenView();
    QVERIFY(view && view->isVisible());
    HWND window = widgetWindow(view->viewport());
    QTRY_VERIFY(collectorWindows(true).contains(window));
    // One collector per view: a second one would write every stroke twice.
    QCOMPARE(collectorWindows(false).count(window), 1);
    // The pad's view keeps its own single collector too.
    QCOMPARE(collectorWindows(false).count(widgetWindow(pad()->view()->viewport())), 1);

    // With full-screen ink off, the collector is no longer enabled and refuses a button down with
    // 0. Ink is enabled again before writing.
    QVERIFY(app->integrator()->enableInk(IMFIntegrator::FullScreenInk, false));
    QVERIFY(!collectorWindows(true).contains(window));
    QCOMPARE(Desktop::instance()->inkCursorButtonDown(window), 0);
    QVERIFY(app->integrator()->enableInk(IMFIntegrator::FullScreenInk, true));
    const QRectF written = panel()->text()->current().root().ink().boundingRect();
    // New ink goes 150 to the right of any ink already written, at its top, so the words do not
    // overlap. With no ink yet, a fixed view point is mapped to the scene instead.
    const QPointF place = written.isEmpty() ? view->mapToScene(QPoint(150, 520))
                                            : QPointF(written.right() + 150, written.top());
    writeWithCollector(view, place);
    QVERIFY(waitForText(text));
}

SCRIVEL_APP_TEST_MAIN(TestPens)
#include "tst_pens.moc"
