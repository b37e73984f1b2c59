/*
 * Runs a copy of scrivel_panelrender from a temporary folder and checks that it refuses to work
 * when the resources folder beside it lacks some of the four language packages. The data rows
 * choose which empty package files exist. The test then runs the tool on an empty output folder
 * and reads its error output and exit code.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// scrivel_panelrender away from the build's bin folder, beside a resources folder that lacks
// language packages.
class PanelRenderTest : public QObject
{
    Q_OBJECT
private slots:
    void refusesWithoutLanguages_data();
    void refusesWithoutLanguages();
};

void PanelRenderTest::refusesWithoutLanguages_data()
{
    QTest::addColumn<QStringList>("packages");
    QTest::addColumn<QString>("missing");
    // With no packages the resources folder is not created at all, and the message names all four
    // packages in a fixed order.
    QTest::newRow("no resources folder")
        << QStringList() << QStringLiteral("no 0en_US.rcc, 1en_US.rcc, 0ja_JP.rcc, 1ja_JP.rcc in");
    QTest::newRow("English only") << QStringList{"0en_US.rcc", "1en_US.rcc"}
                                  << QStringLiteral("no 0ja_JP.rcc, 1ja_JP.rcc in");
    QTest::newRow("no recognition packages") << QStringList{"0en_US.rcc", "0ja_JP.rcc"}
                                             << QStringLiteral("no 1en_US.rcc, 1ja_JP.rcc in");
}

// The tool says what is missing and where, fails and draws nothing.
void PanelRenderTest::refusesWithoutLanguages()
{
    QFETCH(QStringList, packages);
    QFETCH(QString, missing);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString tool = folder.filePath(QStringLiteral("scrivel_panelrender"));
    QVERIFY(QFile::copy(QStringLiteral(SCRIVEL_PANELRENDER), tool));
    // canonicalPath resolves any links in the temporary path, and the expected message is built
    // from this resolved form.
    const QDir resources(QDir(folder.path()).canonicalPath() + QStringLiteral("/resources"));
    if (!packages.isEmpty())
        QVERIFY(QDir().mkpath(resources.path()));
    for (const QString &package : packages) {
        // The files are left empty; the rows differ only in which names exist.
        QFile file(resources.filePath(package));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString out = folder.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));

    QProcess process;
    process.start(tool, {out});
    // Waits up to a minute, so a hung tool fails the test instead of stalling it.
    QVERIFY(process.waitForFinished(60000));
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    // A normal exit with a non-zero code tells a refusal apart from a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY(process.exitCode() != 0);
    QVERIFY2(error.contains(QStringLiteral("writing languages are missing")), qPrintable(error));
    QVERIFY2(error.contains(missing + QLatin1Char(' ') + resources.path()), qPrintable(error));
    QVERIFY(QDir(out).isEmpty());
}

QTEST_GUILESS_MAIN(PanelRenderTest)
#include "tst_panelrender.moc"
