#include "app/commandline.h"
#include "app/interfacetranslation.h"
#include "app/program.h"
#include "app/runninginstance.h"
#include "app/scrivelapp.h"
#include "app/servercommands.h"
#include "app/terminationsignals.h"
#include "recognition/enginebinding.h"
#include "windows/winutils.h"

#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt ends the process when it finds no display to open; the program ends as a start-up
// failure instead, with the code of one and a message that says what is missing.
void noDisplayHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    std::fputs("Inkora Scrivel cannot start: no display can be opened. Start it on a running "
               "X server (DISPLAY), or under xvfb-run.\n",
               stderr);
    releaseInstanceLock();
    std::_Exit(1);
}

std::unique_ptr<Program> createProgram(int &argc, char **argv)
{
    previousHandler = qInstallMessageHandler(noDisplayHandler);
    auto program = std::make_unique<Program>(argc, argv);
    qInstallMessageHandler(previousHandler);
    return program;
}

} // namespace

int main(int argc, char **argv)
{
    catchTerminationSignals();
    ParsedArguments arguments;
    QString instanceName = QStringLiteral("Inkora Scrivel");
    {
        // The handshake needs no display: a second start, or a first one that only asks or
        // quits, ends here without one.
        QCoreApplication handshake(argc, argv);
        arguments = parseArguments(QCoreApplication::arguments());
        if (hasOption(arguments.options, LoginOption))
            instanceName += QStringLiteral(" Login Mode");
        const int code = connectToRunningInstance(instanceName, arguments);
        if (code != 0)
            return code;
        if (hasOption(arguments.options, QuitOption) || hasOption(arguments.options, TestOption))
            return 0;
    }
    std::unique_ptr<Program> program = createProgram(argc, argv);
    ScrivelApp *app = program->application();
    startInstanceServer(instanceName, app->serverCommands());

    QCoreApplication::setOrganizationName(QStringLiteral("Tarvell"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tarvell.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Inkora Scrivel"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.2.60.140 zk"));

    // A missing translation leaves the interface in English.
    const QLocale interfaceLocale = uiLocale();
    auto *qtTexts = new QTranslator;
    (void)loadQtTranslation(qtTexts, interfaceLocale);
    QCoreApplication::installTranslator(qtTexts);
    auto *builtIn = new QTranslator;
    (void)loadBuiltInTranslation(builtIn, interfaceLocale);
    QCoreApplication::installTranslator(builtIn);
    auto *installed = new QTranslator;
    (void)loadInstalledTranslation(installed, interfaceLocale);
    QCoreApplication::installTranslator(installed);
    QGuiApplication::setLayoutDirection(interfaceLayoutDirection(interfaceLocale));

    startEngine();
    program->start(arguments);
    quitOnTerminationSignals(app);
    const int result = QCoreApplication::exec();

    program.reset();
    stopEngine();
    delete installed;
    delete builtIn;
    delete qtTexts;
    return result;
}
