// Renders the panel slid to a screen edge behind its slider tab to PNG files: the primary
// screen's work area with the tab fully slid and pulled half out, for the left and the right
// edge ("slid-left.png", "half-left.png", "slid-right.png", "half-right.png").
//   scrivel_sliderender [output folder]

#include "app/appsettings.h"
#include "app/panelslider.h"
#include "app/program.h"
#include "app/scrivelapp.h"
#include "app/windowstatemachine.h"
#include "recognition/enginebinding.h"
#include "skin/svguibutton.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Runs the event loop in 10 ms slices for up to 3 s, so a state that is never reached ends in
// false rather than a hang.
bool waitForState(ScrivelApp &app, WindowState state)
{
    QDeadlineTimer deadline(3000);
    while (app.currentState() != state && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return app.currentState() == state;
}

// Only the tab is drawn, over a flat work-area-sized backdrop. It is placed at its position
// relative to the work area and clipped to its mask; with the work area at (0, 40) and the tab at
// (0, 300), for example, it is drawn at (0, 260).
bool save(SvgUIButton *tab, const QString &path)
{
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    QImage image(workArea.size(), QImage::Format_ARGB32);
    image.fill(QColor(120, 140, 160));
    QPainter painter(&image);
    QRegion outline = tab->mask().isEmpty() ? QRegion(tab->rect()) : tab->mask();
    const QPoint at = tab->pos() - workArea.topLeft();
    painter.setClipRegion(outline.translated(at));
    painter.drawPixmap(at, tab->grab());
    painter.end();
    const bool saved = image.save(path);
    std::printf("%s %s\n", qPrintable(path), saved ? "written" : "FAILED");
    return saved;
}

// Stores the hiding mode and a windowed geometry, then starts the program and steps it from
// windowed to fully slid to half out. A shot is saved at each slid state. A state that is not
// reached within the wait ends the pass with false, and the remaining shots are not taken.
bool render(Program &program, int hidingMode, const QString &side, const QDir &out)
{
    ScrivelApp &app = *program.application();
    AppPreferences prefs = app.settings()->preferences();
    prefs.behaviour.hidingMode = hidingMode;
    prefs.windowedPosition = QPoint(100, 150);
    prefs.windowedSize = QSize(600, 250);
    app.settings()->setPreferences(prefs);
    // Stored as well: the panel reads the store when it is made.
    app.settings()->saveSettings();
    program.start(QStringList());
    if (!waitForState(app, WindowState::ShownWindowed))
        return false;
    emit app.hideApplication();
    if (!waitForState(app, WindowState::ShownFullySlid))
        return false;
    SvgUIButton *tab = app.slider()->sliderButton();
    bool ok = save(tab, out.filePath(QStringLiteral("slid-%1.png").arg(side)));
    // The enter signal stands in for the pointer reaching the tab, which pulls the panel half out.
    emit tab->sigEnter();
    ok = waitForState(app, WindowState::ShownSemiSlid) && ok;
    return save(tab, out.filePath(QStringLiteral("half-%1.png").arg(side))) && ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // XDG_CONFIG_HOME points at a temporary folder before the program is built, so settings kept
    // under it during the run stay out of the user's configuration.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    Program program(argc, argv);
    ScrivelApp &app = *program.application();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    ScrivelApp::BehaviourTimings timings;
    // Short slide legs let each slide finish well inside the 3 s wait. The long slideBack keeps
    // the half-out tab from sliding back before it is drawn.
    timings.slideLeg = 50;
    timings.slideBack = 60000;
    app.setBehaviourTimings(timings);
    if (!startEngine())
        return 1;
    // The same Program is started once per side; each render call sets its own hiding mode first.
    bool ok = render(program, BehaviourSettings::SlideLeft, QStringLiteral("left"), out);
    ok = render(program, BehaviourSettings::SlideRight, QStringLiteral("right"), out) && ok;
    program.tearDown();
    stopEngine();
    return ok ? 0 : 1;
}
