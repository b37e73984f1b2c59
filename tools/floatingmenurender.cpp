// Renders the assembled floating menu of full-screen writing to PNG files over a grey
// backdrop: pen mode with nothing to send, pen mode with text, and pointer mode, under a
// left-to-right and a right-to-left interface ("-rtl" files). QT_SCALE_FACTOR=2 doubles them.
//   scrivel_floatingmenurender [output folder]

#include "app/floatingmenubar.h"
#include "app/program.h"
#include "app/scrivelapp.h"
#include "panel/floatingmenu.h"
#include "recognition/enginebinding.h"
#include "skin/svguibutton.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool save(FloatingMenu *menu, const QString &path)
{
    menu->adjustSize();
    const QPixmap shot = menu->grab();
    const qreal ratio = shot.devicePixelRatio();
    QImage image((menu->size() + QSize(40, 40)) * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(120, 140, 160));
    QPainter painter(&image);
    painter.drawPixmap(20, 20, shot);
    painter.end();
    const bool saved = image.save(path);
    std::printf("%s %s\n", qPrintable(path), saved ? "written" : "FAILED");
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A store of its own, so that the user's settings stay untouched.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    Program program(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!startEngine())
        return 1;
    bool ok = true;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QGuiApplication::setLayoutDirection(direction);
        const QString suffix = direction == Qt::RightToLeft ? QStringLiteral("-rtl") : QString();
        program.tearDown();
        program.start(QStringList());
        FloatingMenu *menu = program.application()->floatingMenuBar()->floatingMenu();
        menu->show();
        ok = save(menu, out.filePath("floatingmenu-pen" + suffix + ".png")) && ok;
        menu->enableButtons(Clear, true);
        ok = save(menu, out.filePath("floatingmenu-text" + suffix + ".png")) && ok;
        menu->enableButtons(Clear, false);
        menu->selectButton()->setChecked(true);
        ok = save(menu, out.filePath("floatingmenu-pointer" + suffix + ".png")) && ok;
    }
    program.tearDown();
    stopEngine();
    return ok ? 0 : 1;
}
