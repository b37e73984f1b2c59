// Draws the about box and the program's message boxes, left to right and right to left, to PNG
// files in a folder: scrivel_dialogrender <folder> [interface locale]. With a locale (de_DE,
// ja_JP, ar_EG...) they are drawn once, in its language and direction ("_de_DE" files), the
// question being the one of quitting during a training.
#include "app/aboutbox.h"
#include "app/program.h"
#include "app/scrivelapp.h"
#include "app/scrivelmsgbox.h"
#include "tools/interfacelocale.h"

#include <QDir>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>

namespace {

bool save(QWidget &window, const QString &path)
{
    window.show();
    QCoreApplication::processEvents();
    const bool saved = window.grab().save(path);
    window.hide();
    std::printf("%s %dx%d\n", qPrintable(path), window.width(), window.height());
    return saved;
}

// Texts of both directions: the right-to-left pictures carry an Arabic question.
bool renderAll(ScrivelApp *app, const QDir &folder, const QString &suffix,
               const QString &questionText)
{
    const QString title = QStringLiteral("Inkora Scrivel");
    bool saved = true;
    AboutBox about(nullptr);
    saved &= save(about, folder.filePath(QStringLiteral("about%1.png").arg(suffix)));
    ScrivelMsgBox critical(
        app, QMessageBox::Critical, title,
        QCoreApplication::translate("ScrivelApp",
                                    "%1 does not support your operating system environment.\n"
                                    "Please check minimum requirements, and note that earlier "
                                    "versions of %1 may be suitable.")
            .arg(title),
        QMessageBox::Ok);
    saved &= save(critical, folder.filePath(QStringLiteral("critical%1.png").arg(suffix)));
    ScrivelMsgBox question(app, QMessageBox::Question, title, questionText.arg(title),
                           QMessageBox::Yes | QMessageBox::No);
    saved &= save(question, folder.filePath(QStringLiteral("question%1.png").arg(suffix)));
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    Program program(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: scrivel_dialogrender <folder> [interface locale]\n");
        return 2;
    }
    QCoreApplication::setApplicationVersion(QStringLiteral("3.2.60.140 zk"));
    ScrivelApp *app = program.application();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    if (argc > 2) {
        const QString locale = QString::fromLocal8Bit(argv[2]);
        QTranslator qtTexts;
        QTranslator translator;
        if (!useInterfaceLocale(QLocale(locale), &qtTexts, &translator))
            std::fprintf(stderr, "no built-in translation of %s\n", qPrintable(locale));
        const QString question = QCoreApplication::translate(
            "MainFrame", "If you quit %1 now, you will lose all the writings you made for the "
                         "training of the recognition engine. Do you really want to quit, and "
                         "then loose your writings?");
        return renderAll(app, folder, QLatin1Char('_') + locale, question) ? 0 : 1;
    }
    bool saved =
        renderAll(app, folder, QString(), QStringLiteral("Do you really want to quit %1?"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    saved &= renderAll(app, folder, QStringLiteral("_rtl"),
                       QStringLiteral("هل تريد حقا إنهاء %1؟"));
    return saved ? 0 : 1;
}
