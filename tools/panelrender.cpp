// Renders the panel window to PNG files over a desktop-like backdrop: the cursive pad with a
// line just written and once typeset, the keyboard, the keyboard alone of the login mode, the
// boxed pad, and the cursive pad laid out right to left; and the panel's context menu, with an
// update address in the links file, and in login mode. With an interface locale (de_DE, ja_JP,
// ar_EG...) everything is drawn once in its language and direction, the language menu too, into
// files named with the locale. It draws with the writing languages of the program's resources
// folder beside it, and refuses to draw without them.
//   scrivel_panelrender [output folder [interface locale]]

#include "lang/localeprefs.h"
#include "modes/cursivewritepad.h"
#include "pad/scrivelview.h"
#include "panel/links.h"
#include "panel/mainframe.h"
#include "panel/panelmenus.h"
#include "panel/panelservices.h"
#include "platform/desktop.h"
#include "platform/wintypes.h"
#include "recognition/enginebinding.h"
#include "tests/recognition/handwriting/inkreader.h"
#include "tools/interfacelocale.h"
#include "windows/winutils.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#include <functional>

namespace {

// The language packages of English and Japanese, the writing languages drawn.
const QStringList LanguagePackages = {QStringLiteral("0en_US.rcc"), QStringLiteral("1en_US.rcc"),
                                      QStringLiteral("0ja_JP.rcc"), QStringLiteral("1ja_JP.rcc")};

// Says which language packages the resources folder lacks; true when it has them all.
bool hasLanguagePackages()
{
    // Packages are checked by file name only, and all missing ones are gathered so one message
    // names them together, e.g. "0ja_JP.rcc, 1ja_JP.rcc" when only Japanese is absent.
    const QDir resources(applicationPath(ResourcesFolder));
    QStringList missing;
    for (const QString &package : LanguagePackages) {
        if (!resources.exists(package))
            missing << package;
    }
    if (missing.isEmpty())
        return true;
    std::fprintf(stderr,
                 "scrivel_panelrender: the writing languages are missing: no %s in %s; run the "
                 "tool from the build's bin folder\n",
                 qPrintable(missing.join(QStringLiteral(", "))),
                 qPrintable(QDir::toNativeSeparators(resources.path())));
    return false;
}

// Hands every frame fixed locale preferences, with en_US throughout and ja_JP added in the last
// list. The mode is set before each MainFrame is built, so each frame starts in the mode chosen
// for it.
class RenderServices : public PanelServices
{
public:
    int mode = CursiveMode;
    void loadSettings(LocalePrefs *prefs, int *lastMode) override
    {
        *prefs = {QStringLiteral("en_US"), QStringLiteral("en_US "),
                  QStringLiteral("en_US ja_JP ")};
        *lastMode = mode;
    }
};

// A vertical blue-grey gradient stands in for the desktop. The frame is rendered over it through
// its mask, so a shaped window shows the backdrop outside its outline; an unmasked frame covers
// its whole rectangle. Prints the path with "written" or "FAILED" and returns whether the PNG was
// saved.
bool save(MainFrame &frame, const QString &path)
{
    QImage image(frame.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, QColor(0x5B, 0x6E, 0x8C));
    gradient.setColorAt(1, QColor(0x3A, 0x48, 0x5E));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    const QRegion shape = frame.mask().isEmpty() ? QRegion(frame.rect()) : frame.mask();
    frame.render(&image, QPoint(), shape);
    const bool saved = image.save(path);
    std::printf("%s %s\n", qPrintable(path), saved ? "written" : "FAILED");
    return saved;
}

// adjustSize gives the menu its laid-out size before grab() captures it; unlike frames, menus get
// no backdrop.
bool saveMenu(QMenu *menu, const QString &path)
{
    menu->adjustSize();
    const bool saved = menu->grab().save(path);
    std::printf("%s %s\n", qPrintable(path), saved ? "written" : "FAILED");
    return saved;
}

// Replays each stroke as a mouse drag on the pad's viewport. Each path point is scaled by 2.5 and
// shifted by (150, 250) in scene coordinates, then mapped to viewport pixels; an ink point (10,
// 4), for example, lands at scene (175, 260). Only called after renderCursive has checked that the
// input widget is a cursive pad.
void write(MainFrame &frame, const QList<Stroke> &ink)
{
    auto *pad = qobject_cast<CursiveWritepad *>(frame.inputWidget());
    QWidget *viewport = pad->view()->viewport();
    for (const Stroke &s : ink) {
        const QPainterPath path = s.path();
        QList<QPoint> pixels;
        for (int i = 0; i < path.elementCount(); ++i)
            pixels << pad->view()->mapFromScene(QPointF(150, 250)
                                                + QPointF(path.elementAt(i)) * 2.5);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pixels.first());
        // Only the inner points become moves, since the first and last go to press and release; a
        // two-point stroke is a press and a release with no move.
        for (int i = 1; i + 1 < pixels.size(); ++i)
            QTest::mouseMove(viewport, pixels.at(i));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pixels.last());
    }
}

// Builds a fresh cursive frame and waits up to 20 s for the recognizer to be bound. It then saves
// three shots named with -empty, -written and -typeset. It returns false without writing any file
// when the pad is missing or never binds.
bool renderCursive(RenderServices &services, const QList<Stroke> &ink,
                   const std::function<QString(const QString &)> &file, const QString &name)
{
    services.mode = CursiveMode;
    MainFrame frame(&services);
    frame.show();
    auto *pad = qobject_cast<CursiveWritepad *>(frame.inputWidget());
    if (!pad || !QTest::qWaitFor([pad] { return pad->isRecognizerBound(); }, 20000))
        return false;
    bool ok = save(frame, file(name + "-empty"));
    write(frame, ink);
    // The short wait lets the drawn ink paint before the "written" shot; the 4 s wait before the
    // "typeset" shot gives recognition time to replace it.
    QTest::qWait(300);
    // The save is called before `&& ok`, so every shot is still taken after an earlier one failed;
    // main accumulates its results the same way.
    ok = save(frame, file(name + "-written")) && ok;
    QTest::qWait(4000);
    return save(frame, file(name + "-typeset")) && ok;
}

} // namespace

int main(int argc, char **argv)
{
    // Defaults to Qt's offscreen platform so the tool runs without a display; a platform already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!hasLanguagePackages())
        return 2;
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const QString locale = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QTranslator qtTexts;
    QTranslator translator;
    // A locale without a built-in translation is only reported, and drawing goes on. Both
    // translators live in main's scope, so what useInterfaceLocale sets up with them lasts for
    // every frame below.
    if (!locale.isEmpty() && !useInterfaceLocale(QLocale(locale), &qtTexts, &translator))
        std::fprintf(stderr, "no built-in translation of %s\n", qPrintable(locale));
    // "panel-menu.png" becomes "panel-menu-de_DE.png" for the locale de_DE.
    const auto file = [&out, &locale](const QString &name) {
        return out.filePath(locale.isEmpty()
                                ? name + QStringLiteral(".png")
                                : name + QLatin1Char('-') + locale + QStringLiteral(".png"));
    };
    // A single 1280x1024 screen whose work area ends 30 pixels above the bottom, so frame
    // placement does not depend on the machine's own screens.
    Desktop::instance()->setScreens({QRect(0, 0, 1280, 1024)}, {QRect(0, 0, 1280, 994)});
    Desktop::instance()->setCompositionActive(false);
    // Common application data points at a temporary folder that is removed when main returns. The
    // links file written there gives the context menu an update address; if it cannot be opened,
    // the menu is drawn without one.
    QTemporaryDir common;
    Desktop::instance()->setKnownFolder(CSIDL_COMMON_APPDATA, common.path());
    QDir().mkpath(applicationPath(CommonDataFolder));
    QFile links(linksFilePath());
    if (links.open(QIODevice::WriteOnly))
        links.write("https://updates.example/scrivel\n");
    links.close();
    RenderServices services;
    services.setWindowedPosition(QPoint(100, 400));
    services.setWindowedSize(QSize(760, 260));
    // A text missing from the ink file yields an empty stroke list, so nothing is written on the
    // pad and its shots stay blank.
    const auto inks =
        readInkFile(QStringLiteral(SCRIVEL_SOURCE_DIR "/tests/recognition/data/latin.ink"));
    // The engine is started before any frame, and cursive frames wait for it to bind; exit code 2
    // marks a set-up failure, 1 a file that was not written.
    if (!startEngine()) {
        std::fprintf(stderr, "scrivel_panelrender: the recognition engine does not start\n");
        return 2;
    }
    bool ok = renderCursive(services, inks.value("hello world"), file, "panel-cursive");
    {
        services.mode = KeyboardMode;
        MainFrame frame(&services);
        frame.show();
        ok = save(frame, file("panel-keyboard")) && ok;
        ok = saveMenu(frame.menus()->contextMenu(), file("panel-menu")) && ok;
        ok = saveMenu(frame.menus()->languageMenu(), file("panel-languages")) && ok;
        const QList<QAction *> languages = frame.getLanguageGroup()->actions();
        // Every language action whose data starts with ja_JP is triggered, switching the keyboard
        // to Japanese. processEvents lets the frame lay out again before the next shot.
        for (QAction *language : languages) {
            if (language->data().toString().startsWith(QLatin1String("ja_JP")))
                language->trigger();
        }
        QCoreApplication::processEvents();
        ok = save(frame, file("panel-keyboard-ja")) && ok;
    }
    {
        services.mode = CursiveMode;
        MainFrame frame(&services);
        // The frame is switched to login mode before it is shown, so its first paint is already
        // the keyboard-only panel even though the stored mode is cursive.
        frame.loginKeyboardMode();
        frame.show();
        ok = save(frame, file("panel-login")) && ok;
        ok = saveMenu(frame.menus()->contextMenu(), file("panel-menu-login")) && ok;
    }
    {
        services.mode = IsolatedMode;
        MainFrame frame(&services);
        frame.show();
        // Gives the boxed pad time to finish painting before it is saved.
        QTest::qWait(500);
        ok = save(frame, file("panel-isolated")) && ok;
    }
    // Only without a locale: a given locale sets its own direction. Setting it this late leaves
    // the earlier frames left to right.
    if (locale.isEmpty()) {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        ok = renderCursive(services, inks.value("hello world"), file, "panel-cursive-rtl") && ok;
    }
    stopEngine();
    return ok ? 0 : 1;
}
