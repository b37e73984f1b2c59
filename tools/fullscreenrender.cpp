// Renders full-screen writing over a modelled desktop to PNG files, under a left-to-right and
// a right-to-left interface ("-rtl" files):
//   fullscreen-ink         a line written over the desktop, with the floating menu beside it;
//   fullscreen-candidates  the list of a tapped word open, the menu moved out of its way;
//   quickaccess-pen        the pen cursor beside the caret where the user clicked in an editor;
//   quickaccess-button     the quick-access button beside the click of the hidden panel.
//   scrivel_fullscreenrender [output folder]

#include "app/floatingmenubar.h"
#include "app/program.h"
#include "app/fullscreenwriting.h"
#include "app/preferencesstore.h"
#include "app/quickaccessholder.h"
#include "app/scrivelapp.h"
#include "app/windowstatemachine.h"
#include "hook/hookprotocol.h"
#include "lang/localeprefs.h"
#include "modes/cursiveupdater.h"
#include "modes/cursivewritepad.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "pad/typesetitem.h"
#include "panel/floatingmenu.h"
#include "panel/mainframe.h"
#include "panel/quickaccessicon.h"
#include "platform/desktop.h"
#include "platform/winapi.h"
#include "recognition/enginebinding.h"
#include "recognition/inputmode.h"
#include "tests/recognition/handwriting/inkreader.h"
#include "windows/imfintegrator.h"

#include <QDir>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// A modelled screen of 1280 by 800 pixels whose work area ends 30 pixels higher, at y 769;
// paintDesktop fills the band from y 770 to 799 as the taskbar, and main hands both rectangles to
// the desktop.
const QRect screen(0, 0, 1280, 800);
const QRect workArea(0, 0, 1280, 770);
// The editor window of the modelled desktop and the caret in its text.
const QRect editorRect(90, 70, 760, 420);

// Set by main to the Program on its stack before any helper runs; every helper below dereferences
// it without a check.
Program *program = nullptr;

ScrivelApp *app()
{
    return program->application();
}

// Null when the application has no panel window, or when it is not a MainFrame.
MainFrame *panel()
{
    return qobject_cast<MainFrame *>(app()->panelWindow());
}

// Null when there is no MainFrame panel, or when its input widget is not a CursiveWritepad;
// startMachine checks this before waiting on the pad.
CursiveWritepad *pad()
{
    return panel() ? qobject_cast<CursiveWritepad *>(panel()->inputWidget()) : nullptr;
}

// 226 pixels in from the editor's near side and 113 below its top: left to right (316, 183), right
// to left (849 - 226, 183) = (623, 183), since QRect::right() of the editor is 90 + 760 - 1.
// Vertically this falls on the third text line, which spans y 172 to 193.
QPoint caret(bool rightToLeft)
{
    return rightToLeft ? QPoint(editorRect.right() - 226, editorRect.top() + 113)
                       : QPoint(editorRect.left() + 226, editorRect.top() + 113);
}

// The desktop under the program's windows: a wallpaper, an editor holding a few lines of text
// with its caret, and the taskbar below the work area.
void paintDesktop(QPainter &painter, bool rightToLeft)
{
    QLinearGradient wallpaper(0, 0, 0, screen.height());
    wallpaper.setColorAt(0, QColor(64, 96, 128));
    wallpaper.setColorAt(1, QColor(32, 52, 76));
    painter.fillRect(screen, wallpaper);
    painter.fillRect(QRect(0, workArea.bottom() + 1, screen.width(), 30), QColor(30, 30, 34));
    // The shadow is the editor's rectangle moved 4 right and 6 down, drawn first, so only the
    // strips the editor does not cover stay darkened.
    painter.fillRect(editorRect.adjusted(4, 6, 4, 6), QColor(0, 0, 0, 60));
    painter.fillRect(editorRect, Qt::white);
    painter.fillRect(QRect(editorRect.topLeft(), QSize(editorRect.width(), 30)),
                     QColor(222, 226, 232));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 48));
    // The body lines follow the interface direction; the title is drawn at a point, so it always
    // starts at the left.
    const Qt::Alignment side = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(editorRect.adjusted(12, 0, -12, 0).topLeft() + QPoint(0, 20),
                     QStringLiteral("Letter.txt - Editor"));
    const QStringList lines{QStringLiteral("Dear Ada,"), QString(),
                            QStringLiteral("Thank you for the notes from"), QString()};
    // Lines are 22 pixels high and 20 in from each side, stepped 26 down; the empty strings still
    // take a step, which leaves blank lines in the letter.
    QRect line(editorRect.left() + 20, editorRect.top() + 50, editorRect.width() - 40, 22);
    for (const QString &text : lines) {
        painter.drawText(line, int(side | Qt::AlignVCenter), text);
        line.translate(0, 26);
    }
    // A 2 by 20 pixel bar centred on the caret's height.
    const QPoint at = caret(rightToLeft);
    painter.fillRect(QRect(at.x(), at.y() - 10, 2, 20), QColor(20, 20, 20));
}

// Hidden or null windows are skipped; visible ones are grabbed and drawn at their geometry's top
// left, which matches the modelled screen because the screen's origin is (0, 0).
void drawWindow(QPainter &painter, QWidget *window)
{
    if (window && window->isVisible())
        painter.drawPixmap(window->geometry().topLeft(), window->grab());
}

// The order of the drawWindow calls is the stacking order: the full-screen view at the bottom,
// then the floating menu, the panel, and the quick-access icon on top.
bool saveDesktop(const QString &path, bool rightToLeft)
{
    QImage image(screen.size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    paintDesktop(painter, rightToLeft);
    drawWindow(painter, app()->fullScreenWriting()->getFullScreenInputWidgetView());
    drawWindow(painter, app()->floatingMenuBar()->floatingMenu());
    drawWindow(painter, panel());
    drawWindow(painter, app()->quickAccess()->quickAccessIcon());
    painter.end();
    const bool saved = image.save(path);
    std::printf("%s %s\n", qPrintable(path), saved ? "written" : "FAILED");
    return saved;
}

// Restarts the program with the given arguments. It then waits up to 5 s for the state to leave
// OsCheck, requires a pad, and waits up to 20 s for its recognizer to be bound. The && chain stops
// at the first failure, so pad() is never dereferenced while it is null.
bool startMachine(const QStringList &arguments)
{
    program->stop();
    program->start(arguments);
    return QTest::qWaitFor([] { return app()->currentState() != WindowState::OsCheck; },
                           5000)
           && pad() && QTest::qWaitFor([] { return pad()->isRecognizerBound(); }, 20000);
}

// Each point of the ink is doubled and placed relative to the scene point under the global place,
// then mapped back to viewport pixels. For example, element (10, 5) lands at origin + (20, 10) in
// the scene. Each stroke is pressed at its first pixel, moved through the inner ones and released
// at its last.
void write(ScrivelView *view, const QList<Stroke> &strokes, const QPoint &place)
{
    QWidget *viewport = view->viewport();
    const QPointF origin = view->mapToScene(viewport->mapFromGlobal(place));
    for (const Stroke &stroke : strokes) {
        const QPainterPath path = stroke.path();
        QList<QPoint> pixels;
        for (int i = 0; i < path.elementCount(); ++i)
            pixels << view->mapFromScene(origin + QPointF(path.elementAt(i)) * 2.0);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pixels.first());
        for (int i = 1; i + 1 < pixels.size(); ++i)
            QTest::mouseMove(viewport, pixels.at(i));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pixels.last());
    }
}

// Looks the label up among the children of the updater's word group, treating each child as a
// TypeSetItem. Returns null when there is no group or no child has that label.
QGraphicsItem *typesetWord(const QString &label)
{
    CursiveUpdater *controller = pad()->cursiveUpdater();
    if (!controller->wordGroup())
        return nullptr;
    for (QGraphicsItem *item : controller->wordGroup()->childItems()) {
        if (static_cast<TypeSetItem *>(item)->label() == label)
            return item;
    }
    return nullptr;
}

// Presses and releases over the centre of the word's scene box; the pointer moves at most a few
// pixels in between, to (2, 2) and then (4, 0) from the centre.
void tap(ScrivelView *view, QGraphicsItem *item)
{
    const QPoint centre = view->mapFromScene(item->sceneBoundingRect().center());
    QTest::mouseMove(view->viewport(), centre);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseMove(view->viewport(), centre + QPoint(2, 2));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre + QPoint(4, 0));
}

// A click that the system-wide hook sees in the editor, the I-beam cursor over its text.
void clickInEditor(const QPoint &point)
{
    // The I-beam shape is set before the injected button down and up, with 20 ms after each for
    // the events to be handled.
    Desktop::instance()->setCursorShape(Desktop::IBeamCursor);
    Desktop::instance()->injectMouse(WM_LBUTTONDOWN, point.x(), point.y());
    QTest::qWait(20);
    Desktop::instance()->injectMouse(WM_LBUTTONUP, point.x(), point.y());
    QTest::qWait(20);
}

// Starts in full-screen mode and waits up to 5 s for the ShownTransparent state before writing. It
// saves the written line, then the open candidate list, and finally clears the pad through the
// panel.
bool renderWriting(const QDir &out, const QString &suffix, bool rightToLeft,
                   const QList<Stroke> &ink)
{
    if (!startMachine({QStringLiteral("--fullscreen")}))
        return false;
    emit app()->isNotVsdMoveBeforeWritingInApp();
    if (!QTest::qWaitFor(
            [] { return app()->currentState() == WindowState::ShownTransparent; }, 5000))
        return false;
    ScrivelView *view = app()->fullScreenWriting()->getFullScreenInputWidgetView();
    // The line starts at (130, 240) left to right, or at (849 - 430, 240) = (419, 240) right to
    // left, inside the editor either way.
    const QPoint start = rightToLeft ? QPoint(editorRect.right() - 430, editorRect.top() + 170)
                                     : QPoint(editorRect.left() + 40, editorRect.top() + 170);
    write(view, ink, start);
    // Up to 20 s for the recognition to typeset a word labelled "hello"; with no ink, nothing is
    // written and this fails.
    if (!QTest::qWaitFor([] { return typesetWord(QStringLiteral("hello")) != nullptr; }, 20000))
        return false;
    // The layout glides the words into place and builds them anew there.
    QTest::qWait(4000);
    // Looked up again after the pause, because the item the wait found may no longer be in the
    // group.
    QGraphicsItem *word = typesetWord(QStringLiteral("hello"));
    if (!word)
        return false;
    bool ok = saveDesktop(out.filePath("fullscreen-ink" + suffix + ".png"), rightToLeft);
    // The menu first stands where the word's list opens.
    FloatingMenu *menu = app()->floatingMenuBar()->floatingMenu();
    const QRect wordInView = view->mapFromScene(word->sceneBoundingRect()).boundingRect();
    // The menu is placed 15 pixels below the bottom-left corner of the word's box, in global
    // coordinates.
    menu->move(view->viewport()->mapToGlobal(wordInView.bottomLeft()) + QPoint(0, 15));
    tap(view, word);
    // 300 ms for the candidate list to open before the picture.
    QTest::qWait(300);
    ok = saveDesktop(out.filePath("fullscreen-candidates" + suffix + ".png"), rightToLeft) && ok;
    panel()->undoEvent(Clear);
    return ok;
}

// Two runs: a full-screen one, where a click in the editor brings the pen cursor, and one started
// with --hide, where the same click brings the quick-access button. The second picture is
// attempted even when the first failed to save.
bool renderQuickAccess(const QDir &out, const QString &suffix, bool rightToLeft)
{
    bool ok = startMachine({QStringLiteral("--fullscreen")});
    QuickAccessIcon *icon = app()->quickAccess()->quickAccessIcon();
    if (!ok || !icon)
        return false;
    // A 60 000 ms hide delay keeps the icon up until the picture is taken; the state machine is
    // then restarted, with 50 ms allowed before the click.
    icon->setHideDelay(60000);
    icon->restartStateMachine();
    QTest::qWait(50);
    clickInEditor(caret(rightToLeft));
    ok = saveDesktop(out.filePath("quickaccess-pen" + suffix + ".png"), rightToLeft);

    // The icon is fetched and checked again, since the restart can replace it.
    if (!startMachine({QStringLiteral("--hide")}) || !app()->quickAccess()->quickAccessIcon())
        return false;
    clickInEditor(caret(rightToLeft));
    ok = saveDesktop(out.filePath("quickaccess-button" + suffix + ".png"), rightToLeft) && ok;
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen only when no platform was chosen, so a caller's QT_QPA_PLATFORM wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Program built(argc, argv);
    program = &built;
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // A store and data folders of its own, so that the user's settings stay untouched.
    QTemporaryDir folder;
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvell"));
    QCoreApplication::setApplicationName(QStringLiteral("Inkora Scrivel"));
    // The organisation and application names are set before the settings path is redirected into
    // the temporary folder, which is removed when main returns.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    Desktop::instance()->setKnownFolder(CSIDL_APPDATA, folder.filePath(QStringLiteral("user")));
    Desktop::instance()->setKnownFolder(CSIDL_COMMON_APPDATA,
                                        folder.filePath(QStringLiteral("common")));
    // One screen with its work area, then the editor window, made active so that the program
    // starts over it.
    Desktop::instance()->setScreens({screen}, {workArea});
    HWND editor = Desktop::instance()->createWindow(QStringLiteral("Editor"), 0x700);
    Desktop::instance()->activate(editor);
    {
        AppPreferences prefs;
        prefs.windowedPosition = QPoint(300, 480);
        prefs.windowedSize = QSize(700, 250);
        prefs.behaviour.hidingMode = BehaviourSettings::Hide;
        prefs.behaviour.autoSend = false;
        SettingsStore store;
        writePreferences(store, prefs,
                         LocalePrefs{QStringLiteral("en_US"), QStringLiteral("en_US "),
                                     QStringLiteral("en_US ")},
                         CursiveMode);
    }
    // When the file holds no ink named "hello world", value() gives an empty list, nothing is
    // written, and renderWriting fails after its 20 s wait.
    const auto inks =
        readInkFile(QStringLiteral(SCRIVEL_SOURCE_DIR "/tests/recognition/data/latin.ink"));
    // One engine serves both directions; it is stopped only after the last tear-down.
    if (!startEngine())
        return 1;
    bool ok = true;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const bool rightToLeft = direction == Qt::RightToLeft;
        const QString suffix = rightToLeft ? QStringLiteral("-rtl") : QString();
        // Each direction starts from a torn-down program. The results are combined as render &&
        // ok, so both renders run even after a failure.
        built.tearDown();
        QGuiApplication::setLayoutDirection(direction);
        ok = renderWriting(out, suffix, rightToLeft, inks.value(QStringLiteral("hello world")))
             && ok;
        ok = renderQuickAccess(out, suffix, rightToLeft) && ok;
    }
    // The program is stopped before the quick-access icon is deleted and the program torn down.
    built.stop();
    app()->quickAccess()->deleteQuickAccessIcon();
    built.tearDown();
    stopEngine();
    return ok ? 0 : 1;
}
