/*
 * Runs an IsoTrainerWritepad through training sessions with the engine, writing the expected
 * character into each box with synthesized mouse strokes. TrainerPad builds the pad with its own
 * cancel action and the pad buttons. configure applies en_US and waits for a status of 1, then
 * either keeps the language's own text or puts the test's two-line file into the checked Config
 * and applies it again. Before each test, init points the folders at a temporary directory, writes
 * that file and installs a Prompt handler that answers Ok and records every request. Tests then
 * press Next or Suspend and watch the trainingDone spy and the recorded prompt texts.
 * trainingFileInLinesOfTen checks trainingfile::contents on its own.
 */
#include "configfixtures.h"
#include "gesturescene.h"
#include "isofixtures.h"
#include "modes/isoboxitem.h"
#include "modes/isotrainerupdater.h"
#include "modes/isotrainerwritepad.h"
#include "modes/trainingdialog.h"
#include "modes/trainingfile.h"
#include "pad/scrivelscene.h"
#include "pad/scrivelview.h"
#include "platform/prompt.h"
#include "model/resultbuilding.h"
#include "recognition/enginebinding.h"
#include "recognition/recognizerconfig.h"
#include "recognition/trainingrecoeventhandler.h"
#include "recognition/trainingrecognizer.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

using namespace configfixtures;

namespace {

LanguageEntry english()
{
    LanguageEntry e;
    e.setLocale(QLocale(QStringLiteral("en_US")));
    e.setName(QStringLiteral("en_US"));
    return e;
}

// Counts the Pen-kind strokes in the root's ink; each comparison adds 0 or 1.
int penStrokes(const RecognitionResult &r)
{
    int count = 0;
    for (const Stroke &s : r.root().ink().strokes())
        count += s.kind() == Stroke::Pen;
    return count;
}

} // namespace

// A training pad on the engine library with a small training text, written with the mouse;
// message boxes are answered by the prompt seam and recorded.
class TrainerPad
{
public:
    // cancelAction is declared before pad, so it is constructed first and its address is valid
    // when handed to the pad, and the pad is destroyed before it. Buttons are created before
    // configuration, unlike in the plain pad tests.
    explicit TrainerPad(const QString &trainingData)
        : pad(BehaviourSettings(), ItemStyle(), WritingDirection::LeftToRight, &cancelAction),
          status(&pad, &InputWidget::configStatus),
          done(&pad, &IsoTrainerWritepad::trainingDone),
          cancelled(&cancelAction, &QAction::triggered)
    {
        pad.initialize();
        bar = new QHBoxLayout(&buttons);
        pad.createPadButtons(bar, &buttons);
        pad.resize(1400, 300);
        pad.show();
        m_trainingData = trainingData;
    }

    // Without a text of its own the pad trains on the language's text of five sessions.
    bool configure()
    {
        status.clear();
        pad.setLanguage(english());
        // Clears the old statuses first, then waits for the language to report success before
        // looking at boxes.
        if (!waitStatus())
            return false;
        if (m_trainingData.isEmpty())
            return QTest::qWaitFor([this] { return boxCount() > 0; }, 5000);
        // The same configuration on a training text of the test's own.
        auto *config = qobject_cast<Config *>(pad.configs()->checkedAction());
        config->recognizerConfig.trainingData = m_trainingData;
        status.clear();
        pad.setConfig();
            // The test's text gives two sessions.
        return waitStatus() && QTest::qWaitFor(
                   [this] {
                       // A label ending in /2) shows that the test's two-line file is in use, not
                       // the default text.
                       return pad.sessionLabel()->text().endsWith(QStringLiteral("/2)"))
                              && boxCount() > 0;
                   },
                   5000);
    }

    bool waitStatus()
    {
        return QTest::qWaitFor([this] { return !status.isEmpty() && status.last().at(0) != 0; },
                               20000)
               && status.last().at(0).toInt() == 1;
    }

    int boxCount() const { return int(pad.trainerUpdater()->boxes().size()); }

    // Each box's label is the character the training text expects there, which writeBox draws.
    QString boxLabel(int i) const { return pad.trainerUpdater()->boxes().at(i)->label(); }

    void mouseStroke(const QList<QPointF> &scenePoints)
    {
        QWidget *vp = pad.view()->viewport();
        auto pixel = [this](const QPointF &p) { return pad.view()->mapFromScene(p); };
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, pixel(scenePoints.first()));
        for (int i = 1; i + 1 < scenePoints.size(); ++i)
            QTest::mouseMove(vp, pixel(scenePoints.at(i)));
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, pixel(scenePoints.last()));
    }

    // Writes the expected character of box i into it and waits for the handler's count.
    bool writeBox(int i)
    {
        const QPointF corner = pad.trainerUpdater()->boxes().at(i)->pos();
        // Draws the box's expected character at scale 3.6, offset (60, 200) from the box corner.
        for (const QList<QPointF> &s : printedStrokes(boxLabel(i), 3.6, corner + QPointF(60, 200)))
            mouseStroke(s);
        Updater *u = pad.updater();
        // Writing counts as done once the updater is idle and has no strokes left, waiting up to
        // 10 s.
        return QTest::qWaitFor(
            [u] { return u->state() == Updater::State::Idle && u->pendingStrokes().isEmpty(); },
            10000);
    }

    bool writeSession()
    {
        // boxCount is read on each pass, so the loop follows the updater's current box list.
        for (int i = 0; i < boxCount(); ++i) {
            if (!writeBox(i))
                return false;
        }
        // Next becomes enabled only after every box of the session holds writing.
        return QTest::qWaitFor([this] { return pad.nextSessionButton()->isEnabled(); }, 5000);
    }

    QAction cancelAction;
    IsoTrainerWritepad pad;
    QWidget buttons;
    QHBoxLayout *bar;
    QSignalSpy status;
    QSignalSpy done;
    QSignalSpy cancelled;

private:
    QString m_trainingData;
};

class TestTrainingPad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void wholeTrainingCycle();
    void suspendAndResume();
    void failedSuspensionKeepsTheWriting();
    void failedTrainingIsReported();
    void trainingFileInLinesOfTen_data();
    void trainingFileInLinesOfTen();
    void cancelNeedsTheTrainingAction();
    void textsFollowTheTranslation();
    void instructionShowsWhole_data();
    void instructionShowsWhole();

private:
    // The test's training text lives in the temporary folder, so each test gets a fresh copy from
    // init.
    QString trainingData() const { return m_folders.filePath(QStringLiteral("train.txt")); }
    QStringList promptTexts() const;

    QTemporaryDir m_folders;
    QList<QMessageBox::StandardButton> m_answers;
};

void TestTrainingPad::initTestCase()
{
    // Test mode sends QStandardPaths locations to test directories, so training output does not
    // reach the user's own folders; it is set before the engine starts.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folders.isValid());
    QVERIFY(startEngine());
}

void TestTrainingPad::cleanupTestCase()
{
    // Drops the handler so no lambda stays installed once the tests end.
    Prompt::setHandler({});
    stopEngine();
}

void TestTrainingPad::init()
{
    useFolders(m_folders);
    // Two lines give two sessions: a and b in the first, c and d in the second.
    writeFile(trainingData(), "a b\nc d\n");
    // Clears requests from earlier tests, so promptTexts sees only this test's messages.
    Prompt::clearRequests();
    Prompt::setHandler([](const Prompt::Request &) { return QVariant(int(QMessageBox::Ok)); });
}

void TestTrainingPad::cleanup()
{
    removeFolders(m_folders);
}

// Keeps only message prompts shown under the training pad's title, in the order they were asked.
QStringList TestTrainingPad::promptTexts() const
{
    QStringList texts;
    for (const Prompt::Request &r : Prompt::requests()) {
        if (r.kind == Prompt::Message && r.title == IsoTrainerWritepad::Title)
            texts << r.text;
    }
    return texts;
}

void TestTrainingPad::wholeTrainingCycle()
{
    TrainerPad p(trainingData());
    QVERIFY(p.configure());
    // The first session: its two characters in two boxes, nothing written yet.
    QCOMPARE(p.pad.sessionLabel()->text(), QStringLiteral("(Session 1/2)"));
    QCOMPARE(p.boxCount(), 2);
    QCOMPARE(p.boxLabel(0), QStringLiteral("a"));
    QCOMPARE(p.boxLabel(1), QStringLiteral("b"));
    QVERIFY(!p.pad.nextSessionButton()->isEnabled());
    QVERIFY(!p.pad.suspendButton()->isEnabled());
    QCOMPARE(p.pad.nextSessionButton()->text(), QStringLiteral("Next"));

    // One character written: Suspend may be used, Next not yet.
    QVERIFY(p.writeBox(0));
    QTRY_VERIFY(p.pad.suspendButton()->isEnabled());
    QVERIFY(!p.pad.nextSessionButton()->isEnabled());
    QVERIFY(p.writeBox(1));
    QTRY_VERIFY(p.pad.nextSessionButton()->isEnabled());
    // The expected characters stay, each with the ink written in its box.
    const RecognitionResult first = p.pad.updater()->model();
    QCOMPARE(first.root().selectedCandidate().label(), QStringLiteral("ab"));
    QVERIFY(penStrokes(first) >= 4);

    p.pad.nextSessionButton()->click();
    QTRY_COMPARE(p.pad.sessionLabel()->text(), QStringLiteral("(Session 2/2)"));
    // On the last session, the Next button's text changes to launch the training.
    QCOMPARE(p.pad.nextSessionButton()->text(), QStringLiteral("Launch training..."));
    QTRY_COMPARE(p.boxLabel(0), QStringLiteral("c"));
    QVERIFY(p.writeSession());

    p.pad.nextSessionButton()->click();
    // Training runs after the last Next and may take up to 60 s before trainingDone fires.
    QVERIFY(QTest::qWaitFor([&] { return !p.done.isEmpty(); }, 60000));
    const QString trained = p.done.first().at(0).toString();
    // The signal carries the name of the trained configuration, whose user file must now exist.
    QCOMPARE(trained, QStringLiteral("_-Customized en_US"));
    QVERIFY(QFile::exists(userConfigFile(trained)));
    const QStringList texts = promptTexts();
    // Exactly two messages appear: one when all the text has been written and one for the
    // successful training.
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts.at(0).startsWith(QStringLiteral("You have written all the text!")));
    QVERIFY(texts.at(1).startsWith(QStringLiteral("Your training session was a success!")));
    // The progress dialog closed itself with the training.
    QTRY_VERIFY(p.pad.findChildren<TrainingDialog *>().isEmpty()
                && !QApplication::activeModalWidget());
}

void TestTrainingPad::suspendAndResume()
{
    {
        // The first pad lives in its own scope, so it is destroyed before the second one resumes
        // from the saved session.
        TrainerPad p{QString()};
        QVERIFY(p.configure());
        QVERIFY(p.writeBox(0));
        QTRY_VERIFY(p.pad.suspendButton()->isEnabled());
        p.pad.suspendButton()->click();
        QTRY_COMPARE(p.done.size(), 1);
        // A suspension reports done with an empty name, meaning no trained configuration.
        QCOMPARE(p.done.first().at(0).toString(), QString());
        QVERIFY(promptTexts().value(0).startsWith(QStringLiteral("Your current training session")));
        QVERIFY(QFile::exists(p.pad.trainingHandler()->sessionFile(0)));
    }
    // A new run goes on with the written character.
    TrainerPad p{QString()};
    QVERIFY(p.configure());
    // With no text of its own, the pad trains on the language's text of five sessions.
    QCOMPARE(p.pad.sessionLabel()->text(), QStringLiteral("(Session 1/5)"));
    QTRY_VERIFY(p.pad.suspendButton()->isEnabled());
    QVERIFY(!p.pad.nextSessionButton()->isEnabled());
    const RecognitionResult resumed = p.pad.updater()->model();
    // The resumed model holds the whole first session text, with ink only in the first box.
    QCOMPARE(resumed.root().selectedCandidate().label(), QStringLiteral("abcdefghijklm"));
    const QList<Segment> items = resumed.root().segmentsOfType(ResultNode::Character);
    QVERIFY(penStrokes(resultFromSegment(items.at(0))) >= 2);
    QCOMPARE(penStrokes(resultFromSegment(items.at(1))), 0);
    QVERIFY(p.writeBox(1));
    // The session has 13 characters. With boxes 0 and 1 written, 13 - 2 = 11 are still missing.
    QCOMPARE(p.pad.trainingHandler()->missingItemCount(0), 11);
}

void TestTrainingPad::failedSuspensionKeepsTheWriting()
{
    TrainerPad p(trainingData());
    QVERIFY(p.configure());
    QVERIFY(p.writeBox(0));
    QTRY_VERIFY(p.pad.suspendButton()->isEnabled());
    // The training folder cannot be made: a file stands in its place.
    QVERIFY(QDir(trainingFolder()).removeRecursively());
    writeFile(trainingFolder(), "in the way");
    Prompt::clearRequests();
    p.pad.suspendButton()->click();
    // The first prompt is the usual suspension message; the second reports the failed save.
    QTRY_COMPARE(promptTexts().size(), 2);
    QVERIFY(promptTexts().at(1).contains(QStringLiteral("could not be saved")));
    // Training goes on: not reported as done, the written ink still in the session.
    QTest::qWait(100);
    QVERIFY(p.done.isEmpty());
    // The ink written before the failed suspension is still in session 0, and writing can go on.
    QVERIFY(penStrokes(p.pad.trainingHandler()->sessions().value(0)) > 0);
    QVERIFY(p.writeBox(1));
    QTRY_VERIFY(p.pad.nextSessionButton()->isEnabled());
}

void TestTrainingPad::failedTrainingIsReported()
{
    TrainerPad p(trainingData());
    QVERIFY(p.configure());
    QVERIFY(p.writeSession());
    p.pad.nextSessionButton()->click();
    QTRY_COMPARE(p.pad.sessionLabel()->text(), QStringLiteral("(Session 2/2)"));
    QTRY_COMPARE(p.boxLabel(0), QStringLiteral("c"));
    QVERIFY(p.writeSession());
    // The folder is replaced with a file only after both sessions are written, so it is the
    // training step that fails.
    QVERIFY(QDir(trainingFolder()).removeRecursively());
    writeFile(trainingFolder(), "in the way");
    p.pad.nextSessionButton()->click();
    QVERIFY(QTest::qWaitFor([&] { return !p.done.isEmpty(); }, 60000));
    // A failed training reports done with an empty name and a final error prompt, and never a
    // success message.
    QCOMPARE(p.done.first().at(0).toString(), QString());
    QCOMPARE(promptTexts().last(), QStringLiteral("The training is not complete due to an error."));
    QVERIFY(!promptTexts().join(' ').contains(QStringLiteral("success")));
    // The second session's ink survives the failed training.
    QCOMPARE(penStrokes(p.pad.trainingHandler()->sessions().value(1)) > 0, true);
}

void TestTrainingPad::trainingFileInLinesOfTen_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QByteArray>("saved");
    // Spaces and line breaks are dropped, and the characters are cut into lines of ten joined by
    // CRLF with no trailing break. For example, eleven letters give ten, CRLF, then k, and exactly
    // ten give a single line.
    QTest::newRow("three letters and spaces") << "a b  c\n" << QByteArray("abc");
    QTest::newRow("eleven") << "abcdefghijk" << QByteArray("abcdefghij\r\nk");
    QTest::newRow("twenty-five")
        << "abcdefghij klmnopqrst\nuvwxy" << QByteArray("abcdefghij\r\nklmnopqrst\r\nuvwxy");
    QTest::newRow("ten") << "0123456789" << QByteArray("0123456789");
    QTest::newRow("kana") << "あい う" << QString("あいう").toUtf8();
    // U+20000 is one character of two UTF-16 units: it stays whole at the line's end.
    const QString ext = QString::fromUcs4(U"\U00020000");
    QTest::newRow("supplementary plane at the cut")
        << "abcdefghi" + ext + "j" << ("abcdefghi" + ext + "\r\nj").toUtf8();
    QTest::newRow("ten of the supplementary plane")
        << ext.repeated(11) << (ext.repeated(10) + "\r\n" + ext).toUtf8();
}

void TestTrainingPad::trainingFileInLinesOfTen()
{
    QFETCH(QString, edited);
    QFETCH(QByteArray, saved);
    QCOMPARE(trainingfile::contents(edited), saved);
}

void TestTrainingPad::cancelNeedsTheTrainingAction()
{
    // A pad built without a cancel action still has a Cancel button with its tooltip, but the
    // button is disabled.
    IsoTrainerWritepad without(BehaviourSettings(), ItemStyle(), WritingDirection::LeftToRight,
                               nullptr);
    without.initialize();
    QWidget buttons;
    auto *bar = new QHBoxLayout(&buttons);
    without.createPadButtons(bar, &buttons);
    QVERIFY(!without.cancelButton()->isEnabled());
    QCOMPARE(without.cancelButton()->toolTip(), QStringLiteral("Cancel training"));

    TrainerPad p(trainingData());
    QVERIFY(p.pad.cancelButton()->isEnabled());
    // With an action, clicking Cancel triggers it exactly once.
    p.pad.cancelButton()->click();
    QCOMPARE(p.cancelled.size(), 1);
}

void TestTrainingPad::textsFollowTheTranslation()
{
    // The translator covers both the pad's and the dialog's contexts. Everything that gets
    // translated is built before the translator is removed, and the removal comes before the
    // checks so a failed check cannot leave it installed.
    CapitalTranslator translator({QStringLiteral("IsoTrainerWritepad"), QStringLiteral("TrainingDialog")});
    QCoreApplication::installTranslator(&translator);
    IsoTrainerWritepad pad(BehaviourSettings(), ItemStyle(), WritingDirection::LeftToRight,
                           nullptr);
    pad.initialize();
    QWidget buttons;
    pad.createPadButtons(new QHBoxLayout(&buttons), &buttons);
    // The first argument is a zero-based session index, so (1, 2) shows session 2 of 2. Being the
    // last session, Next offers to launch the training.
    pad.readyToWrite(1, 2, RecognitionResult());
    pad.suspendTraining();
    TrainingDialog dialog(nullptr, nullptr);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(pad.cancelButton()->text(), QStringLiteral("CANCEL"));
    QCOMPARE(pad.suspendButton()->toolTip(), QStringLiteral("SUSPEND TRAINING"));
    QCOMPARE(pad.sessionLabel()->text(), QStringLiteral("(SESSION 2/2)"));
    QCOMPARE(pad.nextSessionButton()->text(), QStringLiteral("LAUNCH TRAINING..."));
    const QList<Prompt::Request> asked = Prompt::requests();
    // init cleared the recorded requests, so the suspension's prompt is the only one.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).title, QStringLiteral("INKORA SCRIVEL"));
    QVERIFY(asked.at(0).text.startsWith(QStringLiteral("YOUR CURRENT TRAINING SESSION")));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("TRAINING IN PROGRESS..."));
}

void TestTrainingPad::instructionShowsWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrow panel") << 420;
    QTest::newRow("usual panel") << 700;
    QTest::newRow("wide panel") << 1400;
}

// The instruction and the session number show whole inside the pad, however wide it is.
void TestTrainingPad::instructionShowsWhole()
{
    QFETCH(int, width);
    // The panel gives the pad its cell's size, whatever the pad's layout asks for.
    QWidget panel;
    // The pad takes the panel's size through setGeometry, so its width is the width of each row.
    panel.resize(width, 250);
    IsoTrainerWritepad pad(BehaviourSettings(), ItemStyle(), WritingDirection::LeftToRight,
                           nullptr, PadHost(), &panel);
    pad.initialize();
    // Session index 4 of 5 shows the last session's label, with the instruction beside it.
    pad.readyToWrite(4, 5, RecognitionResult());
    pad.setGeometry(panel.rect());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QLabel *instruction = nullptr;
    // Finds the instruction by the start of its text among the pad's labels.
    for (QLabel *label : pad.findChildren<QLabel *>()) {
        if (label->text().startsWith(QStringLiteral("You can see")))
            instruction = label;
    }
    QVERIFY(instruction);
    for (const QLabel *label : {instruction, pad.sessionLabel()}) {
        const QRect room = label->contentsRect();
        // A 10000-high rect lets word wrapping take as many lines as it needs within the label's
        // contents width. The result must then fit both the width and the height the label got.
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, label->text());
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(label->text()));
        QVERIFY(label->geometry().right() < pad.width());
    }
    // The instruction must end left of the session label, so the two never overlap.
    QVERIFY(instruction->geometry().right() < pad.sessionLabel()->geometry().left());
}

QTEST_MAIN(TestTrainingPad)
#include "tst_trainingpad.moc"
