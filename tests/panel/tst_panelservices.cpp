/*
 * Tests the process-wide PanelServices instance: setInstance installs or clears it, and asking for
 * it while none is installed ends the program. That last case runs the test binary again as a
 * child process with an environment variable set, so the crash happens in the child while the
 * parent reads its exit status and output.
 */
#include "panel/panelservices.h"

#include <QProcess>
#include <QTest>

class TestPanelServices : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void installedUntilCleared();
    void askingWithoutServicesEndsTheProgram();

private:
    // Name of the environment variable that switches the child run into the branch that asks
    // without services.
    static constexpr char askWithoutServices[] = "SCRIVEL_ASK_WITHOUT_SERVICES";
};

void TestPanelServices::cleanup()
{
    // Clears the instance after every test, so the local object of installedUntilCleared never
    // stays installed once it is gone.
    PanelServices::setInstance(nullptr);
}

void TestPanelServices::installedUntilCleared()
{
    PanelServices services;
    PanelServices::setInstance(&services);
    QVERIFY(PanelServices::isInstalled());
    QCOMPARE(PanelServices::instance(), &services);
    PanelServices::setInstance(nullptr);
    QVERIFY(!PanelServices::isInstalled());
}

// Asked for while none is installed, the services end the program with a message that says
// what is missing, instead of answering from an object that keeps nothing.
void TestPanelServices::askingWithoutServicesEndsTheProgram()
{
    if (qEnvironmentVariableIsSet(askWithoutServices)) {
        // Child side: asks for the services with none installed; the parent expects the process to
        // crash here.
        PanelServices::instance()->saveSettings();
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(askWithoutServices), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Merged channels, so the message is read back whichever channel it was printed to.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Naming the test function as the argument runs only this test in the child.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("askingWithoutServicesEndsTheProgram")});
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QByteArray output = child.readAll();
    QVERIFY2(output.contains("no services are installed"), output.constData());
}

QTEST_MAIN(TestPanelServices)
#include "tst_panelservices.moc"
