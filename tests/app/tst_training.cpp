#include "app/appsettings.h"
#include "app/terminationsignals.h"
#include "panel/modebuttons.h"
#include "appmain.h"
#include "enginepaneltest.h"
#include "modes/isoboxitem.h"
#include "modes/isotrainerupdater.h"
#include "modes/isotrainerwritepad.h"
#include "pad/scrivelview.h"
#include "pad/updater.h"
#include "pad/writepad.h"
#include "panel/languagetab.h"
#include "panel/mainframe.h"
#include "panel/panelpreferences.h"
#include "panel/paneltraining.h"
#include "panel/panelservices.h"
#include "panel/prefdialog.h"
#include "model/resultnode.h"
#include "platform/prompt.h"
#include "recognition/inputmode.h"
#include "recognition/recognizerconfig.h"
#include "windows/settingsstore.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <csignal>

namespace {

using Strokes = QList<QList<QPointF>>;

// The glyphs of a Hershey stroke font for the printable ASCII characters, in font units with
// y down, the baseline at 9 and small letters 7 units high.
QMap<QChar, Strokes> hersheyGlyphs(const QString &path)
{
    QFile file(path);
    QMap<QChar, Strokes> glyphs;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return glyphs;
    QByteArray pending;
    char16_t code = 32;
    while (!file.atEnd() && code < 127) {
        pending += file.readLine().trimmed();
        const int vertices = pending.mid(5, 3).trimmed().toInt();
        if (pending.size() < 8 + 2 * vertices)
            continue; // the glyph goes on on the next line
        Strokes strokes(1);
        for (int i = 1; i < vertices; ++i) { // the first pair holds the bearings
            const char a = pending.at(8 + 2 * i), b = pending.at(9 + 2 * i);
            if (a == ' ' && b == 'R')
                strokes.append(QList<QPointF>());
            else
                strokes.last().append(QPointF(a - 'R', b - 'R'));
        }
        strokes.removeAll(QList<QPointF>());
        glyphs.insert(QChar(code++), strokes);
        pending.clear();
    }
    return glyphs;
}

// An "e" written as a reversed 3, which the built-in models take for a capital E.
const Strokes openE{{{5, 3}, {3, 2}, {-1, 2}, {-4, 3}, {-4, 5}, {-1, 5.5}, {-5, 6.5},
                     {-5, 8.5}, {-2, 9}, {2, 9}, {5, 8}}};

const QString trainedLanguage = QStringLiteral("_-Customized en_US");

} // namespace

// The training road of the program: Settings, Languages, Start training on English, every box
// written session after session, the trained language added to the language menu; chosen
// there, it reads the user's own shapes in boxes and joined up, also after a restart. A
// suspended training comes back where it stopped.
class TestTraining : public EnginePanelTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void terminationDropsTheTrainingWithoutAsking();
    void suspendedTrainingResumesWhereItStopped();
    void trainedLanguageReadsTheTrainedShapes();

private:
    static IsoTrainerWritepad *trainer();
    // Starts the training of the English language from the preferences' language page.
    bool startTraining();
    // Writes each box of the current session, the open e in the box of "e".
    bool writeSession(int boxes = -1);
    bool nextSession();
    // Writes strokes in font units with the mouse in the pad's view, scaled and moved to at.
    static void write(Writepad *pad, const Strokes &strokes, double scale, const QPointF &at);
    static void drag(QWidget *viewport, const QList<QPoint> &pixels);
    static bool waitIdle(Writepad *pad);
    bool chooseLanguage(const QString &data);
    bool chooseMode(InputMode mode);
    // Writes strokes in font units in the middle of the current pad and returns what the panel
    // reads.
    QString read(const Strokes &strokes);

    QMap<QChar, Strokes> m_font;
};

void TestTraining::init()
{
    if (m_font.isEmpty())
        m_font = hersheyGlyphs(QStringLiteral(HERSHEY_DIR "/futural.jhf"));
    QVERIFY(m_font.contains(QLatin1Char('e')));
    QVERIFY(QDir(trainingFolder()).removeRecursively());
    Prompt::clearRequests();
    Prompt::setHandler([](const Prompt::Request &r) {
        return QVariant(int(r.buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok));
    });
    QVERIFY(start({}));
}

void TestTraining::cleanup()
{
    Prompt::setHandler({});
}

IsoTrainerWritepad *TestTraining::trainer()
{
    return panel() ? qobject_cast<IsoTrainerWritepad *>(panel()->inputWidget()) : nullptr;
}

bool TestTraining::startTraining()
{
    bool clicked = false;
    // The preferences run modal: the user's clicks come while they are open.
    QTimer::singleShot(0, [&clicked] {
        PrefDialog *dialog = panel()->preferences()->prefDialog();
        LanguageTab *tab = dialog ? dialog->findChild<LanguageTab *>() : nullptr;
        const QList<QListWidgetItem *> english =
            tab ? tab->list()->findItems(QStringLiteral("English"), Qt::MatchStartsWith)
                : QList<QListWidgetItem *>();
        if (english.isEmpty()) {
            if (dialog)
                dialog->reject();
            return;
        }
        tab->list()->setCurrentItem(english.first());
        tab->trainButton()->click();
        clicked = true;
    });
    panel()->preferences()->showLanguagesPreferences();
    return clicked
           && QTest::qWaitFor([] { return trainer() && trainer()->isRecognizerBound(); }, 20000)
           && QTest::qWaitFor([] { return !trainer()->trainerUpdater()->boxes().empty(); });
}

void TestTraining::write(Writepad *pad, const Strokes &strokes, double scale, const QPointF &at)
{
    QWidget *viewport = pad->view()->viewport();
    for (const QList<QPointF> &stroke : strokes) {
        QList<QPoint> pixels;
        for (int i = 0; i + 1 < stroke.size(); ++i)
            for (int s = 0; s < 4; ++s) // a point every quarter of a segment
                pixels << pad->view()->mapFromScene(
                    at + (stroke.at(i) + (stroke.at(i + 1) - stroke.at(i)) * (s / 4.0)) * scale);
        pixels << pad->view()->mapFromScene(at + stroke.last() * scale);
        drag(viewport, pixels);
    }
}

void TestTraining::drag(QWidget *viewport, const QList<QPoint> &pixels)
{
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pixels.first());
    for (int i = 1; i + 1 < pixels.size(); ++i)
        QTest::mouseMove(viewport, pixels.at(i));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pixels.last());
}

bool TestTraining::waitIdle(Writepad *pad)
{
    Updater *u = pad->updater();
    return QTest::qWaitFor(
        [u] { return u->state() == Updater::State::Idle && u->pendingStrokes().isEmpty(); },
        10000);
}

bool TestTraining::writeSession(int boxes)
{
    const auto &items = trainer()->trainerUpdater()->boxes();
    const int count = boxes < 0 ? int(items.size()) : boxes;
    for (int i = 0; i < count; ++i) {
        const QString label = items.at(size_t(i))->label();
        const Strokes &glyph = label == QLatin1String("e") ? openE : m_font.value(label.at(0));
        const QRectF box = items.at(size_t(i))->sceneBoundingRect();
        write(trainer(), glyph, 18, box.center() + QPointF(0, 40));
        if (!waitIdle(trainer()))
            return false;
    }
    return true;
}

bool TestTraining::nextSession()
{
    SvgUITextButton *next = trainer()->nextSessionButton();
    if (!QTest::qWaitFor([next] { return next->isEnabled(); }, 5000))
        return false;
    next->click();
    return true;
}

bool TestTraining::chooseLanguage(const QString &data)
{
    for (QAction *action : panel()->getLanguageGroup()->actions()) {
        if (action->data().toString() == data && action->isVisible()) {
            action->trigger();
            return QTest::qWaitFor([] { return pad() && pad()->isRecognizerBound(); }, 20000);
        }
    }
    return false;
}

bool TestTraining::chooseMode(InputMode mode)
{
    for (QAction *action : panel()->modeButtons()->modeGroup()->actions()) {
        if (action->data().toInt() == mode) {
            action->trigger();
            return QTest::qWaitFor(
                [mode] {
                    return pad() && pad()->inputMode() == mode && pad()->isRecognizerBound();
                },
                20000);
        }
    }
    return false;
}

QString TestTraining::read(const Strokes &strokes)
{
    panel()->undoEvent(Clear);
    const QRectF seen = pad()->view()->mapToScene(pad()->view()->viewport()->rect()).boundingRect();
    write(pad(), strokes, seen.height() / 40, seen.center());
    if (!waitIdle(pad()))
        return QStringLiteral("(no reading)");
    if (!QTest::qWaitFor([] { return !writtenText().isEmpty(); }, 5000))
        return QStringLiteral("(nothing read)");
    return writtenText();
}

void TestTraining::suspendedTrainingResumesWhereItStopped()
{
    QVERIFY(startTraining());
    QCOMPARE(trainer()->sessionLabel()->text(), QStringLiteral("(Session 1/5)"));
    QVERIFY(writeSession());
    QVERIFY(nextSession());
    QTRY_COMPARE(trainer()->sessionLabel()->text(), QStringLiteral("(Session 2/5)"));
    QTRY_COMPARE(trainer()->trainerUpdater()->boxes().front()->label(), QStringLiteral("n"));
    QVERIFY(writeSession(2));
    QTRY_VERIFY(trainer()->suspendButton()->isEnabled());
    trainer()->suspendButton()->click();
    // Suspended, the panel leaves the training; no language is made of the unfinished one.
    QTRY_VERIFY(!panel()->training()->isTraining());
    QVERIFY(!QFile::exists(userConfigFile(trainedLanguage)));

    program().tearDown();
    QVERIFY(start({}));
    QVERIFY(startTraining());
    QTRY_COMPARE(trainer()->sessionLabel()->text(), QStringLiteral("(Session 2/5)"));
    const RecognitionResult session = trainer()->updater()->model();
    QCOMPARE(session.root().selectedCandidate().label(), QStringLiteral("nopqrstuvwxyz"));
    // The two characters written before the suspension are there; the others wait.
    int written = 0;
    for (const Segment &item : session.root().segmentsOfType(ResultNode::Word))
        for (const Segment &box : item.selectedCandidate().children())
            written += !box.ink().isAllOfKind(Stroke::Box);
    QCOMPARE(written, 2);
    panel()->training()->cancelTrainingMode(QString());
}

void TestTraining::trainedLanguageReadsTheTrainedShapes()
{
    QVERIFY(chooseMode(IsolatedMode));
    QVERIFY2(read(openE) != QLatin1String("e"), "the open e reads right untrained");
    QVERIFY(chooseMode(CursiveMode));

    QVERIFY(startTraining());
    for (int session = 1; session <= 5; ++session) {
        QTRY_COMPARE(trainer()->sessionLabel()->text(), QStringLiteral("(Session %1/5)").arg(session));
        QVERIFY(writeSession());
        QVERIFY(nextSession());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!panel()->training()->isTraining(), 60000);
    QVERIFY(QFile::exists(userConfigFile(trainedLanguage)));

    QVERIFY(chooseLanguage(trainedLanguage));
    for (int run = 0; run < 2; ++run) {
        const QString when = run ? QStringLiteral("after a restart") : QStringLiteral("at once");
        const QAction *chosen = panel()->getLanguageGroup()->checkedAction();
        QCOMPARE(chosen ? chosen->data().toString() : QString(), trainedLanguage);
        for (const InputMode mode : {IsolatedMode, CursiveMode}) {
            QVERIFY(chooseMode(mode));
            QCOMPARE(read(openE) + QLatin1Char(' ') + when, QStringLiteral("e ") + when);
        }
        // What the training did not hold reads as in the base language: a mark of punctuation,
        // words of letters written otherwise.
        QCOMPARE(read(m_font.value(QLatin1Char('?'))) + QLatin1Char(' ') + when,
                 QStringLiteral("? ") + when);
        panel()->undoEvent(Clear);
        for (const QList<QPointF> &stroke : strokePixels(pad()->view(), QPointF(100, 300))) {
            QList<QPoint> pixels;
            for (const QPointF &p : stroke)
                pixels << p.toPoint();
            drag(pad()->view()->viewport(), pixels);
        }
        QVERIFY2(waitForText(QStringLiteral("hello world")), qPrintable(writtenText() + ' ' + when));
        panel()->services()->saveSettings(); // as the panel's Exit does
        program().tearDown();
        QVERIFY(start({}));
    }
}

// A termination signal during a training ends the program without asking whether to drop
// it: the training is dropped and the mode from before it written, as when the user quits and
// drops it.
void TestTraining::terminationDropsTheTrainingWithoutAsking()
{
    QVERIFY(chooseMode(IsolatedMode));
    program().application()->settings()->saveSettings();
    const QString key = settingsGroupName() + QStringLiteral("/lastInputMode");
    QSettings store(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    const QVariant written = store.value(key);
    QVERIFY(startTraining());
    Prompt::clearRequests();
    Prompt::setHandler([](const Prompt::Request &) { return QVariant(int(QMessageBox::No)); });
    quitOnTerminationSignals(program().application());
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    QTimer guard;
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(Prompt::requests().isEmpty());
    QVERIFY(!panel()->training()->isTraining());
    store.sync();
    QCOMPARE(store.value(key), written);
}

SCRIVEL_APP_TEST_MAIN(TestTraining)
#include "tst_training.moc"
