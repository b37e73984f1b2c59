/*
 * Tests the whole panel window built from the skin and the shipped language packages: its size
 * when floating or docked, how it stays on the work area and rescales with the screen, mode and
 * widget switches that keep the text, the start and end of training, the right-to-left layout, and
 * the menus. init resets the modelled desktop with temporary user and common data folders and one
 * 1280 x 1024 screen, and builds new services for a floating 600 x 200 panel at (200, 300). The
 * prompt handler records every question and replies with the member answer, which tests set before
 * a question is due. makeFrame passes the starting mode through the services' lastMode before the
 * frame is built, and cleanup deletes the frame before the services it uses.
 */
#include "panelfixture.h"

#include "keyboard/scrivelkeyboard.h"
#include "keyboard/scrivelkeyboardbutton.h"
#include "modes/cursivewritepad.h"
#include "modes/isotrainerwritepad.h"
#include "modes/isowritepad.h"
#include "pad/minikeyboard.h"
#include "pad/writepad.h"
#include "panel/mainframe.h"
#include "panel/modebuttons.h"
#include "panel/panelgeometry.h"
#include "panel/panelmenus.h"
#include "panel/panelshape.h"
#include "panel/paneltext.h"
#include "panel/paneltraining.h"
#include "platform/desktop.h"
#include "platform/prompt.h"
#include "recognition/configrepository.h"
#include "recognition/configwriter.h"
#include "recognition/recognizerconfig.h"
#include "skin/resizehandle.h"
#include "skin/skinreader.h"
#include "skin/svguibutton.h"
#include "skin/svguitextbutton.h"
#include "skin/svguiwidget.h"
#include "tests/shippedlanguages.h"
#include "tests/testidentity.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QTextLayout>
#include <QCloseEvent>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The panel built from the skin with the installed language packages, on a modelled screen
// whose work area is 1280 x 994.
class TestPanelWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void builtFromTheSkin();
    void startingWidgetReadsItsSettings_data();
    void startingWidgetReadsItsSettings();
    void floatingGeometry();
    void dockedGeometry();
    void panelIsKeptOnTheWorkArea_data();
    void panelIsKeptOnTheWorkArea();
    void modeSwitchKeepsTheText();
    void boxedPadKeepsTheText();
    void cursiveButtonsGoWithThePad_data();
    void cursiveButtonsGoWithThePad();
    void keyboardForALanguageWithoutOne();
    void keyboardLayoutButtonsGoWithTheKeyboard_data();
    void keyboardLayoutButtonsGoWithTheKeyboard();
    void trainingHostsTheTrainingPad();
    void trainingPadCancelOutlivesItsClick();
    void trainingShowsNoModeButton();
    void sendButtonFollowsKeypadAndMode_data();
    void sendButtonFollowsKeypadAndMode();
    void outlineAndMask();
    void trainingQuestions();
    void closingDuringTraining_data();
    void closingDuringTraining();
    void correctionRequestOutsideTheText();
    void rightToLeftShrinkKeepsTheRightEdge();
    void customisedLanguageIsNotTrainedAgain();
    void trainingAddsItsLanguage();
    void preventOverlap_data();
    void preventOverlap();
    void dockingSwitch();
    void workAreaChange();
    void screenChangeRescalesThePanel_data();
    void screenChangeRescalesThePanel();
    void childrenVisibility();
    void languageButtonStaysBesideThePadButtons_data();
    void languageButtonStaysBesideThePadButtons();
    void expansion_data();
    void expansion();
    void languageMenuOpensOnAPress_data();
    void languageMenuOpensOnAPress();
    void clearButtonErasesEachText();
    void contextMenuOpens_data();
    void contextMenuOpens();
    void rightToLeftInterfaceKeepsEveryButton();
    void rightToLeftInterfaceKeepsKeyCaptions();

private:
    // A panel starting in mode, served by services (the fixture's by default).
    MainFrame *makeFrame(int mode, FixtureServices *with = nullptr);
    // The frame's input mode action of that name; null when it has none.
    QAction *modeAction(const QString &name) const;
    // The widths the pad's buttons ask for in the panel's pad-button row.
    int padButtonsWidth() const;
    QTemporaryDir m_folders;
    // Made in each init and reset in cleanup only after the frame, which is built on them, has
    // been deleted.
    std::unique_ptr<FixtureServices> services;
    RecordingIntegrator integrator;
    // Set by makeFrame; deleted and set to null in cleanup.
    MainFrame *frame = nullptr;
    // Every prompt the frame raised since init, in order.
    QList<Prompt::Request> asked;
    // The reply the prompt handler gives; tests change it before the question they expect.
    QMessageBox::StandardButton answer = QMessageBox::No;
};

void TestPanelWindow::initTestCase()
{
    useTestIdentity();
}

void TestPanelWindow::init()
{
    // The screens are given as full geometries and then available ones; the available area is 30
    // pixels shorter than the screen.
    Desktop::instance()->reset();
    Desktop::instance()->setKnownFolder(CSIDL_APPDATA, m_folders.filePath("user"));
    Desktop::instance()->setKnownFolder(CSIDL_COMMON_APPDATA, m_folders.filePath("common"));
    Desktop::instance()->setScreens({QRect(0, 0, 1280, 1024)}, {QRect(0, 0, 1280, 994)});
    Desktop::instance()->setCompositionActive(false);
    services = std::make_unique<FixtureServices>();
    // A space-separated list with a trailing space, the same form the data rows below use for a
    // single language.
    services->languages.detectedLanguages = QStringLiteral("en_US ja_JP ");
    services->setIntegrator(&integrator);
    // The floating rectangle that floatingGeometry expects to see unchanged.
    services->setDockingMode(false);
    services->setWindowedPosition(QPoint(200, 300));
    services->setWindowedSize(QSize(600, 200));
    asked.clear();
    // Captures this, so it records into the test's own list and reads the member answer at the
    // time of the question.
    Prompt::setHandler([this](const Prompt::Request &request) {
        asked << request;
        return QVariant(int(answer));
    });
}

void TestPanelWindow::cleanup()
{
    delete frame;
    frame = nullptr;
    Prompt::setHandler(nullptr);
    services.reset();
}

MainFrame *TestPanelWindow::makeFrame(int mode, FixtureServices *with)
{
    // with lets a test use its own services subclass; otherwise the member services are used.
    if (!with)
        with = services.get();
    // The frame reads lastMode when it chooses its first widget; callers that do not care about
    // the mode pass 0.
    with->lastMode = mode;
    frame = new MainFrame(with);
    return frame;
}

QAction *TestPanelWindow::modeAction(const QString &name) const
{
    // Matches by object name, the same names as the skin's mode buttons.
    for (QAction *a : frame->modeButtons()->modeGroup()->actions()) {
        if (a->objectName() == name)
            return a;
    }
    return nullptr;
}

int TestPanelWindow::padButtonsWidth() const
{
    QWidget *row = frame->skin().widget("inputButtonsBar");
    int width = 0;
    // Only the direct SvgUIButton children of the row are counted; tests compare minimum widths
    // with a fixed width plus this sum.
    for (const SvgUIButton *button :
         row->findChildren<SvgUIButton *>(Qt::FindDirectChildrenOnly))
        width += button->sizeHint().width();
    return width;
}

void TestPanelWindow::builtFromTheSkin()
{
    makeFrame(CursiveMode);
    QVERIFY(frame->skinLoaded());
    QVERIFY(qobject_cast<CursiveWritepad *>(frame->inputWidget()));
    QCOMPARE(frame->inputWidget()->parentWidget(), frame);
    QStringList languages;
    for (QAction *a : frame->getLanguageGroup()->actions())
        languages << a->data().toString();
    // The language actions carry their locale data in the order shippedLanguageData gives.
    QCOMPARE(languages, shippedLanguageData());
    QCOMPARE(frame->menus()->currentWritingLanguage(), QString("en_US"));
    QCOMPARE(frame->menus()->languageButton()->toolTip(), QString("Writing Language"));
    // Of the mode buttons checked here, only the left-to-right cursive one is shown, and it is
    // checked.
    QVERIFY(frame->skin().button("cursiveLRModeButton")->isChecked());
    QVERIFY(frame->skin().button("cursiveLRModeButton")->isVisibleTo(frame));
    QVERIFY(!frame->skin().button("cursiveRLModeButton")->isVisibleTo(frame));
    QVERIFY(!frame->skin().button("isoRLModeButton")->isVisibleTo(frame));
    QCOMPARE(frame->menus()->sendButton()->defaultAction(), frame->menus()->sendAction());
    QCOMPARE(frame->menus()->sendAction()->text(), QString("Insert"));
    QCOMPARE(frame->menus()->trainingAction()->data().toInt(), int(IsoTrainerMode));
    QVERIFY(frame->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    // The pad's buttons widen the panel's least width, not the row that holds them.
    QCOMPARE(frame->minimumSize(), QSize(320 + padButtonsWidth(), 170));
    // The largest height is the work area's 994.
    QCOMPARE(frame->maximumHeight(), 994);
}

void TestPanelWindow::startingWidgetReadsItsSettings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("language");
    QTest::newRow("cursive") << int(CursiveMode) << "en_US";
    QTest::newRow("boxed") << int(IsolatedMode) << "en_US";
    QTest::newRow("keyboard") << int(KeyboardMode) << "en_US";
    QTest::newRow("boxed Japanese") << int(IsolatedMode) << "ja_JP";
}

// The widget the panel starts with reads its stored settings once, like a widget switched to.
void TestPanelWindow::startingWidgetReadsItsSettings()
{
    QFETCH(int, mode);
    QFETCH(QString, language);
    // Sets the languages to the row's locale before the frame exists.
    services->languages = {language, language + " ", QString()};
    services->settingsFile = m_folders.filePath("widget.ini");
    // Stores lastConfig as Stored in the widget's ini file before the frame is built.
    QSettings(services->settingsFile, QSettings::IniFormat).setValue("lastConfig", "Stored");
    makeFrame(mode);
    QVERIFY(frame->inputWidget());
    // loadedModes lists each mode whose settings were loaded; exactly one entry, the starting
    // widget's, means they were read once.
    QCOMPARE(services->loadedModes, QList<int>({frame->inputWidget()->inputMode()}));
    // The keyboard is not a Writepad, so only pads check lastConfig.
    if (auto *pad = qobject_cast<Writepad *>(frame->inputWidget()))
        QCOMPARE(pad->lastConfig(), QString("Stored"));
}

void TestPanelWindow::floatingGeometry()
{
    makeFrame(CursiveMode);
    frame->show();
    // The stored floating rectangle is used as is, since it lies inside the work area.
    QCOMPARE(frame->geometry(), QRect(200, 300, 600, 200));
    QCOMPARE(frame->maximumWidth(), 1920);
    QCOMPARE(frame->panelGeometry()->baseSize(), QSize(600, 200));
}

void TestPanelWindow::dockedGeometry()
{
    services->setDockingMode(true);
    // A docked height of 2000 is cut to 800 for the keyboard, on screen and in the stored value;
    // the panel spans the whole width at the bottom of the work area, with its top at 994 - 800 =
    // 194.
    services->setDockedHeight(2000);
    makeFrame(KeyboardMode);
    frame->show();
    QCOMPARE(frame->geometry(), QRect(0, 994 - 800, 1280, 800));
    QCOMPARE(services->dockedHeight(), 800);
    QCOMPARE(frame->maximumWidth(), 1408);
}

void TestPanelWindow::panelIsKeptOnTheWorkArea_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QPoint>("saved");
    QTest::addColumn<QPoint>("position");
    // A position off every screen.
    const QPoint far(-5000, -5000);
    // Centred: x = (1280 - 600) / 2 = 340 and y = (994 - 200) / 2 = 397.
    QTest::newRow("off, primary") << QRect(0, 0, 1280, 994) << far << QPoint(340, 397);
    // With the work area starting at x 60: 60 + (1220 - 600) / 2 = 370.
    QTest::newRow("off, taskbar on the left") << QRect(60, 0, 1220, 994) << far << QPoint(370, 397);
    // On a second screen starting at x 1280: 1280 + 340 = 1620.
    QTest::newRow("off, secondary screen") << QRect(1280, 0, 1280, 994) << far << QPoint(1620, 397);
    QTest::newRow("inside") << QRect(0, 0, 1280, 994) << QPoint(200, 300) << QPoint(200, 300);
    // In a 640 x 480 work area, 340 + 600 passes 640, so x is pulled back to 640 - 600 = 40; 387 +
    // 200 passes 480, so y becomes 480 - 200 = 280.
    QTest::newRow("saved on a larger screen")
        << QRect(0, 0, 640, 480) << QPoint(340, 387) << QPoint(40, 280);
    // (-100, 10) lies past the left edge 60 and the top edge 30, so it moves to the corner (60,
    // 30).
    QTest::newRow("past the left and top")
        << QRect(60, 30, 1220, 964) << QPoint(-100, 10) << QPoint(60, 30);
}

// Off the work area the panel is centred on it; partly off, it is pulled back in whole. Any
// show takes these steps, also one through QWidget.
void TestPanelWindow::panelIsKeptOnTheWorkArea()
{
    QFETCH(QRect, workArea);
    QFETCH(QPoint, saved);
    Desktop::instance()->setScreens({workArea}, {workArea});
    services->setWindowedPosition(saved);
    makeFrame(0);
    // QWidget::show is not virtual, so this call skips any show of MainFrame's own.
    static_cast<QWidget *>(frame)->show();
    QTEST(frame->pos(), "position");
    // The corrected position is stored back in the services.
    QTEST(services->windowedPosition(), "position");
    QVERIFY(workArea.contains(frame->geometry()));
}

void TestPanelWindow::modeSwitchKeepsTheText()
{
    makeFrame(CursiveMode);
    frame->importModelEvent(writtenResult("hello"));
    QAction *keyboard = modeAction("keyboardModeButton");
    QAction *cursive = modeAction("cursiveLRModeButton");
    keyboard->trigger();
    QVERIFY(qobject_cast<ScrivelKeyboard *>(frame->inputWidget()));
    // The keyboard raises the least size to 550 x 250 and hides the send button.
    QCOMPARE(frame->minimumSize(), QSize(550, 250));
    QVERIFY(!frame->menus()->sendButton()->isVisibleTo(frame));
    cursive->trigger();
    auto *pad = qobject_cast<CursiveWritepad *>(frame->inputWidget());
    QVERIFY(pad);
    QCOMPARE(textOf(frame->text()->current()), QString("hello"));
    // Switching modes pushes no entry: the stack holds only the empty entry and hello.
    QCOMPARE(frame->text()->undoStack().size(), 2);
}

void TestPanelWindow::boxedPadKeepsTheText()
{
    makeFrame(CursiveMode);
    frame->importModelEvent(writtenResult("hello"));
    frame->updateMainInputMode(IsolatedMode);
    auto *boxed = qobject_cast<IsoWritepad *>(frame->inputWidget());
    QVERIFY(boxed);
    QCOMPARE(boxed->parentWidget(), frame);
    // The boxed pad asks for 450 plus the row's buttons by 200 at least, and 800 at most in
    // height.
    QCOMPARE(frame->minimumSize(), QSize(450 + padButtonsWidth(), 200));
    QCOMPARE(frame->maximumHeight(), 800);
    // The keypad action is offered with the boxed pad.
    QVERIFY(frame->menus()->keypadAction()->isVisible());
    QCOMPARE(textOf(frame->text()->current()), QString("hello"));
    frame->updateMainInputMode(CursiveMode);
    QVERIFY(qobject_cast<CursiveWritepad *>(frame->inputWidget()));
    QCOMPARE(textOf(frame->text()->current()), QString("hello"));
    QCOMPARE(frame->text()->undoStack().size(), 2);
}

void TestPanelWindow::cursiveButtonsGoWithThePad_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");
    QTest::newRow("keyboard") << "keyboardModeButton" << int(KeyboardMode);
    QTest::newRow("boxed") << "isoLRModeButton" << int(IsolatedMode);
    QTest::newRow("cursive again") << "cursiveLRModeButton" << int(CursiveMode);
}

// The clear and magic buttons of the cursive pad leave the pad-button row with the pad.
void TestPanelWindow::cursiveButtonsGoWithThePad()
{
    QFETCH(QString, button);
    QFETCH(int, mode);
    makeFrame(CursiveMode);
    auto *pad = qobject_cast<CursiveWritepad *>(frame->inputWidget());
    QVERIFY(pad);
    // QPointer turns null when the button is deleted, which shows the buttons are destroyed with
    // the pad, not merely hidden.
    QPointer<SvgUIButton> clear = pad->clearButton();
    QPointer<SvgUIButton> magic = pad->magicButton();
    QVERIFY(clear && magic);
    QAction *target = modeAction(button);
    QVERIFY(target);
    target->trigger();
    QCOMPARE(int(frame->inputWidget()->inputMode()), mode);
    QVERIFY(!clear);
    QVERIFY(!magic);
    int clearButtons = 0;
    // Counts buttons bound to the clear action anywhere in the frame: choosing cursive again still
    // replaces the pad, and only the new pad's clear button remains.
    for (const SvgUIButton *child : frame->findChildren<SvgUIButton *>()) {
        if (child->defaultAction() == frame->menus()->clearAction())
            ++clearButtons;
    }
    QCOMPARE(clearButtons, mode == CursiveMode ? 1 : 0);
}

// Japanese ships no keyboard layout: the keyboard mode still offers keys to type on.
void TestPanelWindow::keyboardForALanguageWithoutOne()
{
    makeFrame(KeyboardMode);
    QAction *japanese = nullptr;
    for (QAction *a : frame->getLanguageGroup()->actions()) {
        if (a->data().toString().startsWith("ja_JP"))
            japanese = a;
    }
    QVERIFY(japanese);
    japanese->trigger();
    QCOMPARE(frame->menus()->currentWritingLanguage(), QString("ja_JP"));
    auto *keyboard = qobject_cast<ScrivelKeyboard *>(frame->inputWidget());
    QVERIFY(keyboard);
    // With no layout for Japanese, the keyboard uses its default layout, which has keys.
    QCOMPARE(keyboard->currentLayoutId(), QString("default"));
    QVERIFY(!keyboard->buttons("default").isEmpty());
}

// The standard and math layout buttons stay one shown pair through language changes, stay
// hidden in login mode, and leave with the keyboard.
void TestPanelWindow::keyboardLayoutButtonsGoWithTheKeyboard_data()
{
    QTest::addColumn<bool>("login");
    QTest::newRow("keyboard mode") << false;
    QTest::newRow("login") << true;
}

void TestPanelWindow::keyboardLayoutButtonsGoWithTheKeyboard()
{
    QFETCH(bool, login);
    makeFrame(KeyboardMode);
    if (login)
        frame->loginKeyboardMode();
    frame->show();
    // Counts the norm_kbd and math_kbd buttons; with shown true, only those visible within the
    // frame.
    auto layoutButtons = [this](bool shown) {
        int count = 0;
        for (const SvgUIButton *button : frame->findChildren<SvgUIButton *>()) {
            if ((button->objectName() == "norm_kbd" || button->objectName() == "math_kbd")
                && (!shown || button->isVisibleTo(frame)))
                ++count;
        }
        return count;
    };
    // Lets changes posted by the show take effect before counting.
    QCoreApplication::processEvents();
    QCOMPARE(layoutButtons(false), 2);
    // Both buttons exist in either case but are shown only outside login mode.
    QCOMPARE(layoutButtons(true), login ? 0 : 2);
    for (QAction *a : frame->getLanguageGroup()->actions()) {
        a->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(layoutButtons(false), 2);
        QCOMPARE(layoutButtons(true), login ? 0 : 2);
    }
    frame->updateMainInputMode(CursiveMode);
    QVERIFY(qobject_cast<CursiveWritepad *>(frame->inputWidget()));
    // After the switch to cursive no layout button remains, shown or hidden.
    QCOMPARE(layoutButtons(false), 0);
}

void TestPanelWindow::trainingHostsTheTrainingPad()
{
    makeFrame(CursiveMode);
    answer = QMessageBox::Yes;
    // The answer is Yes; with a null action the current language is trained, English here, as
    // trainingQuestions shows.
    frame->training()->changeTrainingMode(nullptr);
    QPointer<IsoTrainerWritepad> pad = qobject_cast<IsoTrainerWritepad *>(frame->inputWidget());
    QVERIFY(pad);
    // The training pad leaves the panel's least size at 600 x 200.
    QCOMPARE(frame->minimumSize(), QSize(600, 200));
    QVERIFY(pad->cancelButton());
    // The end of training, from the pad's own slot, closes the mode once that slot has returned.
    QMetaObject::invokeMethod(pad, "endTraining", Qt::QueuedConnection, Q_ARG(QString, QString()));
    QTRY_VERIFY(!frame->training()->isTraining());
    QVERIFY(qobject_cast<CursiveWritepad *>(frame->inputWidget()));
    QCOMPARE(frame->menus()->trainingAction()->text(), QString("Start training"));
    // The pad itself goes after the mode has switched, so its pointer is polled until it clears.
    QTRY_VERIFY(!pad);
}

// The training pad's Cancel ends the training once its click is over: the pad and the button
// go only after the button has finished handling the release.
void TestPanelWindow::trainingPadCancelOutlivesItsClick()
{
    makeFrame(CursiveMode);
    frame->show();
    // Waits until the window is shown, so the real mouse click reaches the button.
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    answer = QMessageBox::Yes;
    frame->training()->changeTrainingMode(nullptr);
    auto *pad = qobject_cast<IsoTrainerWritepad *>(frame->inputWidget());
    QVERIFY(pad);
    QPointer<QAbstractButton> cancel = pad->cancelButton();
    QVERIFY(cancel);
    QTRY_VERIFY(cancel->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
    // Right after the click the button still exists; the switch and the deletion follow from the
    // event loop.
    QVERIFY(cancel);
    QTRY_VERIFY(!frame->training()->isTraining());
    QVERIFY(qobject_cast<CursiveWritepad *>(frame->inputWidget()));
    QTRY_VERIFY(!cancel);
}

// The title band holds no mode button while training once the writing language is applied,
// nor the language button and the arrow beside it, as the language cannot change; the
// language choice comes back when the training ends.
void TestPanelWindow::trainingShowsNoModeButton()
{
    makeFrame(CalculatorMode);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QWidget *arrow = frame->skin().button("onglet");
    QVERIFY(arrow && arrow->isVisible() && frame->menus()->languageButton()->isVisible());
    answer = QMessageBox::Yes;
    frame->training()->changeTrainingMode(nullptr);
    QVERIFY(qobject_cast<IsoTrainerWritepad *>(frame->inputWidget()));
    const char *const modeButtons[] = {"cursiveLRModeButton", "isoLRModeButton",
                                       "keyboardModeButton", "calculatorCalcModeButton",
                                       "calculatorFormulaModeButton"};
    // Applying the recognition locale during training leaves every mode button hidden.
    frame->updateRecoLocale();
    for (const char *name : modeButtons) {
        QWidget *button = frame->skin().widget(name);
        QVERIFY2(button, name);
        QVERIFY2(!button->isVisible(), name);
    }
    QVERIFY(!frame->menus()->languageButton()->isVisible());
    QVERIFY(!arrow->isVisible());

    // A second call ends the training; the answer is still Yes.
    frame->training()->changeTrainingMode(nullptr);
    QVERIFY(!frame->training()->isTraining());
    QVERIFY(frame->menus()->languageButton()->isVisible());
    QVERIFY(arrow->isVisible());
}

void TestPanelWindow::sendButtonFollowsKeypadAndMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    // Without the keypad the send button is always shown but is enabled only once there is text;
    // with the keypad it is shown only with text and is enabled either way; the keyboard row
    // expects it hidden.
    QTest::newRow("empty, no keypad") << 1 << false << false << true << false;
    QTest::newRow("written, no keypad") << 1 << false << true << true << true;
    QTest::newRow("empty, keypad") << 1 << true << false << false << true;
    QTest::newRow("written, keypad") << 1 << true << true << true << true;
    QTest::newRow("keyboard") << 3 << false << true << false << true;
}

void TestPanelWindow::sendButtonFollowsKeypadAndMode()
{
    QFETCH(int, mode);
    QFETCH(bool, keypad);
    QFETCH(bool, written);
    makeFrame(mode);
    frame->menus()->keypadAction()->setChecked(keypad);
    // Clear first, so whether the row imports text alone decides if there is any.
    frame->undoEvent(Clear);
    if (written)
        frame->importModelEvent(writtenResult("a"));
    // Recomputes the send button from the keypad state and the text as they now are.
    frame->manageSendButtonVisibility();
    QTEST(frame->menus()->sendButton()->isVisibleTo(frame), "visible");
    QTEST(frame->menus()->sendButton()->isEnabled(), "enabled");
    // The leftSend piece of the skin is shown exactly when the send button is.
    QTEST(frame->skin().widget("leftSend")->isVisibleTo(frame), "visible");
}

void TestPanelWindow::outlineAndMask()
{
    makeFrame(CursiveMode);
    frame->show();
    const QRectF outline = frame->panelShape()->panelOutline().boundingRect();
    // The panel's outline fits inside the window.
    QVERIFY(QRectF(frame->rect()).contains(outline));
    QVERIFY(!frame->mask().isEmpty());
    // The mask is neither empty nor the whole rectangle, so part of the window is cut away, yet it
    // covers the centre.
    QVERIFY(frame->mask() != QRegion(frame->rect()));
    QVERIFY(frame->mask().contains(frame->rect().center()));
}

void TestPanelWindow::trainingQuestions()
{
    makeFrame(CursiveMode);
    answer = QMessageBox::No;
    frame->training()->changeTrainingMode(nullptr);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QString("Do you want to start training for the English language?"));
    // The question offers No as its default button.
    QCOMPARE(asked.first().defaultButton, int(QMessageBox::No));
    QVERIFY(!frame->training()->isTraining());
    answer = QMessageBox::Yes;
    // Text written before training is cleared when training starts.
    frame->importModelEvent(writtenResult("kept out"));
    frame->training()->changeTrainingMode(nullptr);
    QVERIFY(frame->training()->isTraining());
    QCOMPARE(frame->menus()->trainingAction()->text(), QString("Abort training"));
    QCOMPARE(frame->menus()->trainingAction()->toolTip(), QString("Abort training"));
    // While training, the action's data names the mode to go back to, cursive, where before it
    // named the trainer mode.
    QCOMPARE(frame->menus()->trainingAction()->data().toInt(), int(CursiveMode));
    QCOMPARE(textOf(frame->text()->current()), QString());
    // Changing language or showing the keypad is disabled while training, and the services know
    // training is on.
    QVERIFY(!frame->getLanguageGroup()->isEnabled());
    QVERIFY(!frame->menus()->keypadAction()->isEnabled());
    QVERIFY(services->inTraining());
    answer = QMessageBox::No;
    // The third question asks whether to abort; answered No, training goes on.
    frame->menus()->trainingAction()->trigger();
    QTRY_COMPARE(asked.size(), 3);
    QVERIFY(frame->training()->isTraining());
    answer = QMessageBox::Yes;
    frame->menus()->trainingAction()->trigger();
    // Answered Yes, the abort switches back to the cursive pad and re-enables the languages.
    QTRY_VERIFY(!frame->training()->isTraining());
    QVERIFY(qobject_cast<CursiveWritepad *>(frame->inputWidget()));
    QCOMPARE(frame->menus()->trainingAction()->text(), QString("Start training"));
    QVERIFY(frame->getLanguageGroup()->isEnabled());
    QVERIFY(!services->inTraining());
}

void TestPanelWindow::closingDuringTraining_data()
{
    QTest::addColumn<bool>("training");
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("questions");
    // Without training a close is accepted with no question; in training one question decides it.
    QTest::newRow("no training") << false << int(QMessageBox::No) << true << 0;
    QTest::newRow("training, no") << true << int(QMessageBox::No) << false << 1;
    QTest::newRow("training, yes") << true << int(QMessageBox::Yes) << true << 1;
}

void TestPanelWindow::closingDuringTraining()
{
    QFETCH(bool, training);
    makeFrame(CursiveMode);
    if (training) {
        answer = QMessageBox::Yes;
        frame->training()->changeTrainingMode(nullptr);
    }
    asked.clear();
    const int saved = services->savedSettingsCount();
    QFETCH(int, reply);
    answer = QMessageBox::StandardButton(reply);
    // Sent straight to the frame, so whether it was accepted can be read back.
    QCloseEvent event;
    QApplication::sendEvent(frame, &event);
    QTEST(event.isAccepted(), "closed");
    QTEST(int(asked.size()), "questions");
    QFETCH(bool, closed);
    // An accepted close saves the settings once and asks the services to exit; a refused one does
    // neither and training goes on.
    QCOMPARE(services->savedSettingsCount(), saved + (closed ? 1 : 0));
    QCOMPARE(services->exitRequested(), closed);
    QCOMPARE(frame->training()->isTraining(), training && !closed);
}

void TestPanelWindow::correctionRequestOutsideTheText()
{
    makeFrame(CursiveMode);
    frame->importModelEvent(writtenResult("ab"));
    // Positions past the end of the text, and negative ones, are ignored, leaving ab.
    frame->correctionRequestAtPosEvent(7);
    frame->correctionRequestAtPosEvent(-1);
    QCOMPARE(textOf(frame->text()->current()), QString("ab"));
}

void TestPanelWindow::rightToLeftShrinkKeepsTheRightEdge()
{
    makeFrame(CursiveMode);
    // A checked right-to-left language in the group makes the writing direction right to left.
    auto *arabic = new QAction("Arabic", frame->getLanguageGroup());
    arabic->setCheckable(true);
    arabic->setData("ar_SA ar_SA");
    arabic->setChecked(true);
    QCOMPARE(frame->menus()->writingDirection(), WritingDirection::RightToLeft);
    // The panel is 800 wide at x 200, with a base width of 600; undoing back to empty shrinks it
    // to 600 while keeping the right edge at 1000, so x becomes 1000 - 600 = 400.
    frame->setGeometry(200, 300, 800, 200);
    frame->panelGeometry()->setBaseSize(QSize(600, 200));
    frame->importModelEvent(writtenResult("a"));
    frame->undoEvent(Undo);
    QCOMPARE(frame->geometry(), QRect(400, 300, 600, 200));
    frame->resize(800, 200);
    frame->panelGeometry()->setBaseSize(QSize(600, 200));
    // Importing an empty result shrinks the panel the same way.
    frame->importModelEvent(RecognitionResult());
    QCOMPARE(frame->geometry(), QRect(400, 300, 600, 200));
}

void TestPanelWindow::customisedLanguageIsNotTrainedAgain()
{
    makeFrame(CursiveMode);
    auto *customised = new QAction("English (Customized)", frame->getLanguageGroup());
    // Data that starts with an underscore marks a customised language; training it again is
    // refused with an information message, and the pad stays cursive.
    customised->setData("_en_US en_US");
    answer = QMessageBox::Yes;
    frame->training()->changeTrainingMode(customised);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().icon, int(QMessageBox::Information));
    QVERIFY(asked.first().text.startsWith("You have already done a training session on this"));
    QVERIFY(!frame->training()->isTraining());
    QVERIFY(qobject_cast<CursiveWritepad *>(frame->inputWidget()));
}

void TestPanelWindow::trainingAddsItsLanguage()
{
    makeFrame(CursiveMode);
    answer = QMessageBox::Yes;
    frame->training()->changeTrainingMode(nullptr);
    QVERIFY(frame->training()->isTraining());
    QActionGroup written(nullptr);
    // Writes the configuration files that a finished training leaves in the training folder, so
    // that ending the training has a customised language to add.
    QVERIFY(QDir().mkpath(trainingFolder()));
    QVERIFY(ConfigWriter("en_US-Customized-ak-iso.res", "en_US", "-Customized", "en_US")
                .saveConfigs(&written));
    const int languages = frame->getLanguageGroup()->actions().size();
    const int saved = services->savedSettingsCount();
    // Ending the training with the customised language's data adds one entry to the group and
    // keeps en_US as the writing language.
    frame->training()->cancelTrainingMode("_-Customized en_US");
    QActionGroup *group = frame->getLanguageGroup();
    QCOMPARE(group->actions().size(), languages + 1);
    QCOMPARE(frame->menus()->currentWritingLanguage(), QString("en_US"));

    // The menu reads as the one built at the next start from the saved languages.
    QActionGroup restarted(nullptr);
    // Builds a second group from the preferences collected from the live group, as the next start
    // would, and sets its texts.
    buildLanguageMenu(collectLocalePrefs(group), &restarted, true);
    updateLanguageActionTexts(&restarted);
    // Each entry joins text, data and checked state with |, so any difference in order, naming or
    // checking shows up.
    const auto entries = [](const QList<QAction *> &actions) {
        QStringList list;
        for (const QAction *action : actions)
            list << action->text() + '|' + action->data().toString()
                        + (action->isChecked() ? "|checked" : "");
        return list;
    };
    QCOMPARE(entries(group->actions()), entries(restarted.actions()));
    QVERIFY(entries(group->actions())
                .contains(QStringLiteral("English (US) Customized |_-Customized en_US")));
    // The language menu holds exactly the group's actions.
    QCOMPARE(frame->findChild<QMenu *>("languageMenu")->actions(), group->actions());
    for (const QAction *action : group->actions())
        QVERIFY(action->isCheckable());
    // Adding the language saved the settings once, and closing saves them again.
    QCOMPARE(services->savedSettingsCount(), saved + 1);
    QVERIFY(frame->close());
    QCOMPARE(services->savedSettingsCount(), saved + 2);
}

void TestPanelWindow::preventOverlap_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("line in the upper half goes below")
        << 500 << QRect(QPoint(0, 450), QPoint(599, 649)) << QPoint(0, 600);
    QTest::newRow("line in the lower half goes above")
        << 600 << QRect(QPoint(0, 450), QPoint(599, 649)) << QPoint(0, 300);
    QTest::newRow("no room either way") << 500 << QRect(QPoint(0, 100), QPoint(599, 899))
                                        << QPoint(0, 100);
    QTest::newRow("line outside the panel") << 50 << QRect(QPoint(0, 450), QPoint(599, 649))
                                            << QPoint(0, 450);
    QTest::newRow("no line") << -1 << QRect(QPoint(0, 450), QPoint(599, 649)) << QPoint(0, 450);
}

void TestPanelWindow::preventOverlap()
{
    QFETCH(int, line);
    // A services subclass whose protected line is fixed by the test; -1 means there is none.
    struct LineServices : FixtureServices
    {
        int line = -1;
        int protectedLine() const override { return line; }
    } lined;
    lined.line = line;
    // One 1280 x 1000 screen whose work area is all of it.
    Desktop::instance()->setScreens({QRect(0, 0, 1280, 1000)}, {QRect(0, 0, 1280, 1000)});
    makeFrame(0, &lined);
    QFETCH(QRect, panel);
    // The panel covers rows 450 to 649; a line in its upper half moves it below, a line in its
    // lower half moves it above; with no room either way, a line outside the panel or no line at
    // all, the position stays.
    const QPoint moved = frame->preventOverlap(panel);
    // The frame is deleted here because it was built on lined, a local that goes at the end of
    // this function.
    delete frame;
    frame = nullptr;
    QTEST(moved, "moved");
}

void TestPanelWindow::dockingSwitch()
{
    makeFrame(CursiveMode);
    frame->show();
    // Four resize handles while floating, none while docked.
    QCOMPARE(frame->findChildren<ResizeHandle *>().size(), 4);
    frame->setDockingMode(true);
    QVERIFY(services->dockingMode());
    // Docked: full width, 250 high, at the bottom of the work area: 994 - 250 = 744.
    QCOMPARE(frame->geometry(), QRect(0, 994 - 250, 1280, 250));
    QCOMPARE(frame->findChildren<ResizeHandle *>().size(), 0);
    // The top pieces resize the docked panel by its top edge.
    QWidget *top = frame->skin().widget("topLeft");
    // Pressing 5 px into topLeft and moving 50 px up raises the top edge by 50: height 250 + 50 =
    // 300, while the bottom stays at 993.
    QTest::mousePress(top, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(top, QPoint(5, -45));
    // The piece moved up with the panel's top: the same global point is now at (5, 5).
    QTest::mouseRelease(top, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(frame->height(), 300);
    QCOMPARE(frame->geometry().bottom(), 993);
    frame->setDockingMode(false);
    QCOMPARE(frame->findChildren<ResizeHandle *>().size(), 4);
    // Undocking returns to the stored floating rectangle.
    QCOMPARE(frame->geometry(), QRect(200, 300, 600, 200));
}

void TestPanelWindow::workAreaChange()
{
    services->setDockingMode(true);
    makeFrame(CursiveMode);
    frame->show();
    QCOMPARE(frame->geometry(), QRect(0, 994 - 250, 1280, 250));
    // With the work area shortened to 900, the docked panel moves up to 900 - 250 = 650, keeping
    // its height and its stored docked height.
    Desktop::instance()->setAvailableGeometry(0, QRect(0, 0, 1280, 900));
    emit integrator.workAreaResized();
    QCOMPARE(frame->geometry(), QRect(0, 900 - 250, 1280, 250));
    QCOMPARE(services->dockedHeight(), 250);
}

void TestPanelWindow::screenChangeRescalesThePanel_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden, at the next show") << false;
}

// A smaller screen narrows the floating panel and moves it to the same proportions of the work
// area; the floating menu's place follows; going back restores the width the user gave it.
void TestPanelWindow::screenChangeRescalesThePanel()
{
    QFETCH(bool, shown);
    // On the 1280 x 994 area the panel sits at (320, 497), 800 wide; on 1024 x 768, x 320 x 1024 /
    // 1280 = 256, y 497 x 768 / 994 = 384, and width 800 x 1024 / 1280 = 640, with the height kept
    // at 200.
    services->setWindowedPosition(QPoint(320, 497));
    services->setWindowedSize(QSize(800, 200));
    // The floating menu's place scales the same way: 1000 x 1024 / 1280 = 800 and 900 x 768 / 994
    // rounds to 695.
    services->setFloatingMenuPosition(QPoint(1000, 900));
    makeFrame(CursiveMode);
    frame->show();
    QCOMPARE(frame->geometry(), QRect(320, 497, 800, 200));
    // In the hidden row the change arrives while the panel is hidden and is applied at the next
    // show.
    if (!shown)
        frame->hide();
    Desktop::instance()->setScreens({QRect(0, 0, 1024, 768)}, {QRect(0, 0, 1024, 768)});
    emit integrator.workAreaResized();
    frame->show();
    QCOMPARE(frame->geometry(), QRect(256, 384, 640, 200));
    QCOMPARE(services->windowedPosition(), QPoint(256, 384));
    QCOMPARE(services->floatingMenuPosition(), QPoint(800, 695));
    // The new desktop size, screen rectangle and screen geometry are stored as well.
    QCOMPARE(services->desktopSize(), QSize(1024, 768));
    QCOMPARE(services->recordedScreenRect(), QRect(0, 0, 1024, 768));
    QCOMPARE(services->recordedScreenGeometry(), QRect(0, 0, 1024, 768));

    // Going back scales the position back to (320, 497) and restores the user's width of 800.
    Desktop::instance()->setScreens({QRect(0, 0, 1280, 1024)}, {QRect(0, 0, 1280, 994)});
    emit integrator.workAreaResized();
    QCOMPARE(frame->geometry(), QRect(320, 497, 800, 200));
    // A change that leaves the work area as it was moves nothing.
    emit integrator.workAreaResized();
    QCOMPARE(frame->geometry(), QRect(320, 497, 800, 200));
}

// Without its children the panel shows neither its frame, nor its handles, nor its mode and
// title buttons; they come back with them.
void TestPanelWindow::childrenVisibility()
{
    makeFrame(CursiveMode);
    frame->show();
    const char *const pieces[] = {"topLeft", "bottomRight", "minimizeButton",
                                  "cursiveLRModeButton", "keyboardModeButton"};
    frame->setChildrenVisibilityEvent(false);
    QVERIFY(!frame->childrenVisible());
    for (const char *name : pieces)
        QVERIFY2(!frame->skin().widget(name)->isVisibleTo(frame), name);
    for (const ResizeHandle *handle : frame->findChildren<ResizeHandle *>())
        QVERIFY(!handle->isVisibleTo(frame));
    frame->setChildrenVisibilityEvent(true);
    for (const char *name : pieces)
        QVERIFY2(frame->skin().widget(name)->isVisibleTo(frame), name);
    for (const ResizeHandle *handle : frame->findChildren<ResizeHandle *>())
        QVERIFY(handle->isVisibleTo(frame));
    // The pad-button bar reports being attached while the popup attachment area is shown.
    frame->showPopupAttachmentArea(true);
    QVERIFY(frame->skin().svgWidget("inputButtonsBar")->isAttached());
    frame->showPopupAttachmentArea(false);
    QVERIFY(!frame->skin().svgWidget("inputButtonsBar")->isAttached());
}

void TestPanelWindow::languageButtonStaysBesideThePadButtons_data()
{
    QTest::addColumn<QList<int>>("modes");
    QTest::newRow("writing pad") << QList<int>{CursiveMode};
    QTest::newRow("calculator") << QList<int>{CalculatorMode};
    QTest::newRow("writing pad after the calculator") << QList<int>{CalculatorMode, CursiveMode};
}

// However wide the panel grows, the pad's buttons keep their own width at the right of the
// title band, with the language button just before them.
void TestPanelWindow::languageButtonStaysBesideThePadButtons()
{
    QFETCH(QList<int>, modes);
    makeFrame(modes.first());
    for (int mode : modes.mid(1)) {
        // Later modes are applied by creating and setting a new widget, as a switch would.
        frame->setInputWidget(frame->createInputWidget(mode));
        QCOMPARE(frame->inputWidget()->inputMode(), mode);
    }
    frame->show();
    frame->resize(1100, 200);
    // Applies the layout at once, so the geometries read below follow the resize.
    frame->layout()->activate();
    const QWidget *bar = frame->skin().widget("inputButtonsBar");
    // The bar is no wider than its buttons' hints plus two spacings, however wide the panel grows.
    QVERIFY2(bar->width() <= padButtonsWidth() + 2 * bar->layout()->spacing(),
             qPrintable(QString::number(bar->width())));
    const QWidget *language = frame->skin().widget("langButtonsBar");
    // The language bar ends in the right half of the panel, beside the pad's buttons.
    QVERIFY(language->geometry().right() > frame->width() / 2);
}

void TestPanelWindow::expansion_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("forceHeight");
    QTest::addColumn<QRect>("expanded");
    // Factors of 0.5 grow the width by half, 600 to 900; the height grows too, 200 to 300, only
    // when forceHeight is set.
    QTest::newRow("wider") << QRect(200, 300, 600, 200) << int(Qt::AlignLeft) << false
                           << QRect(200, 300, 900, 200);
    // 600 + 900 would pass the right edge at 1280, so the width is cut to 1280 - 600 = 680.
    QTest::newRow("cut at the right edge") << QRect(600, 300, 600, 200) << int(Qt::AlignLeft)
                                           << false << QRect(600, 300, 680, 200);
    QTest::newRow("taller when asked") << QRect(200, 300, 600, 200) << int(Qt::AlignLeft) << true
                                       << QRect(200, 300, 900, 300);
    // A height of 190 would grow to 285, but the work area ends at 994, so it is cut to 994 - 800
    // = 194.
    QTest::newRow("cut at the bottom") << QRect(200, 800, 600, 190) << int(Qt::AlignLeft) << true
                                       << QRect(200, 800, 900, 194);
    // Right-aligned growth keeps the right edge at 1100, so x = 1100 - 900 = 200.
    QTest::newRow("right aligned grows left") << QRect(500, 300, 600, 200) << int(Qt::AlignRight)
                                              << false << QRect(200, 300, 900, 200);
    // The right edge stays at 700; 700 - 900 is past the left edge, so x is 0 and the width 700.
    QTest::newRow("right aligned at the left edge")
        << QRect(100, 300, 600, 200) << int(Qt::AlignRight) << false << QRect(0, 300, 700, 200);
}

void TestPanelWindow::expansion()
{
    QFETCH(QRect, start);
    QFETCH(int, align);
    QFETCH(bool, forceHeight);
    makeFrame(CursiveMode);
    frame->show();
    frame->setGeometry(start);
    frame->panelGeometry()->expandScrivelEvent(0.5f, 0.5f, Qt::Alignment(align), forceHeight);
    QTEST(frame->geometry(), "expanded");
    // The base size stays the size before the expansion.
    QCOMPARE(frame->panelGeometry()->baseSize(), start.size());
    // On X11 the window system reports the new size once the expansion has returned.
    QResizeEvent reported(frame->size(), start.size());
    QCoreApplication::sendEvent(frame, &reported);
    QCOMPARE(frame->panelGeometry()->baseSize(), start.size());
    const QRect expanded = frame->geometry();
    // A second expansion from the expanded size does not grow the panel again.
    frame->panelGeometry()->expandScrivelEvent(0.5f, 0.5f, Qt::Alignment(align), forceHeight);
    QCOMPARE(frame->geometry(), expanded);
    // Importing an empty result returns the panel to its base size.
    frame->importModelEvent(RecognitionResult());
    QCOMPARE(frame->size(), start.size());
}

QTEST_MAIN(TestPanelWindow)
void TestPanelWindow::languageMenuOpensOnAPress_data()
{
    QTest::addColumn<bool>("arrow");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("language button") << false << false;
    QTest::newRow("arrow beside it") << true << false;
    QTest::newRow("language button, right to left") << false << true;
    QTest::newRow("arrow beside it, right to left") << true << true;
}

// A left press on the language button, or on the arrow beside it, opens the language menu under
// it, from its start edge (its right edge in a right-to-left interface); a language chosen there
// is written with and named on the button.
void TestPanelWindow::languageMenuOpensOnAPress()
{
    QFETCH(bool, arrow);
    QFETCH(bool, rightToLeft);
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The scope guard sets the application back to left to right, even when a check fails.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    makeFrame(CursiveMode);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QWidget *pressed = arrow ? static_cast<QWidget *>(frame->skin().button("onglet"))
                             : frame->menus()->languageButton();
    QVERIFY(pressed && pressed->isVisible());
    // The button is off while the recognizer of the language loads; here none is started.
    frame->inputWidgetConfigStatusEvent(1);
    QVERIFY(frame->menus()->languageButton()->isEnabled());
    // The button shows the language's first two letters with a capital, En here and Ja later.
    QCOMPARE(frame->menus()->languageButton()->text(), QString("En"));
    QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->rect().center());
    QMenu *menu = frame->menus()->languageMenu();
    QTRY_VERIFY(menu->isVisible());
    const QRect under(pressed->mapToGlobal(QPoint(0, 0)), pressed->size());
    const QRect screen = pressed->screen()->availableGeometry();
    const QRect shown = menu->geometry();
    // The menu opens directly under the pressed widget.
    QCOMPARE(shown.top(), under.bottom() + 1);
    // Kept on the screen where the start edge would put it beyond.
    if (rightToLeft)
        QCOMPARE(shown.right(), std::max(under.right(), screen.left() + shown.width() - 1));
    else
        QCOMPARE(shown.left(), std::min(under.left(), screen.right() + 1 - shown.width()));
    QAction *japanese = nullptr;
    for (QAction *a : frame->getLanguageGroup()->actions()) {
        if (a->data().toString().endsWith("ja_JP"))
            japanese = a;
    }
    QVERIFY(japanese);
    QVERIFY(menu->actions().contains(japanese));
    japanese->trigger();
    // Hides the menu, which is still open after the trigger.
    menu->hide();
    QCOMPARE(frame->menus()->currentWritingLanguage(), QString("ja_JP"));
    QCOMPARE(frame->menus()->languageButton()->text(), QString("Ja"));
    // The language button is not left drawn as pressed.
    QVERIFY(!frame->menus()->languageButton()->isDown());
}

// The eraser empties the pad and greys out until there is something to erase again.
void TestPanelWindow::clearButtonErasesEachText()
{
    makeFrame(CursiveMode);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    auto *pad = qobject_cast<CursiveWritepad *>(frame->inputWidget());
    QVERIFY(pad && pad->clearButton());
    SvgUIButton *clear = pad->clearButton();
    // With nothing written, the eraser starts disabled.
    QVERIFY(!clear->isEnabled());
    // Two rounds show that the button comes back after each erase.
    for (const QString &text : {QString("hello"), QString("again")}) {
        frame->importModelEvent(writtenResult(text));
        QVERIFY2(clear->isEnabled(), qPrintable(text));
        QTest::mouseClick(clear, Qt::LeftButton, {}, clear->rect().center());
        QCOMPARE(textOf(frame->text()->current()), QString());
        QVERIFY(frame->text()->current().root().ink().isEmpty());
        QVERIFY(!clear->isEnabled());
    }
}

void TestPanelWindow::contextMenuOpens_data()
{
    QTest::addColumn<QString>("piece");
    QTest::newRow("gear") << "menuButton";
    QTest::newRow("border") << "bottom";
    QTest::newRow("panel") << QString();
}

// A right click opens the panel's menu anywhere on the panel, not only on the gear.
void TestPanelWindow::contextMenuOpens()
{
    QFETCH(QString, piece);
    makeFrame(CursiveMode);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    // An empty piece name stands for the frame itself.
    QWidget *target = piece.isEmpty() ? frame : frame->skin().widget(piece);
    QVERIFY(target && target->isVisible());
    const QPoint at = target->rect().center();
    // A mouse context-menu event sent directly, carrying the local and global positions of the
    // target's centre.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    QTRY_VERIFY(frame->menus()->contextMenu()->isVisible());
    frame->menus()->contextMenu()->hide();
}

// An Arabic or Hebrew interface mirrors the panel: the mode buttons from the right, then the
// language button, its arrow and the pad's buttons, each whole and in its own place; the keypad
// stands on the left, and a menu text not translated keeps its dots at its end.
void TestPanelWindow::rightToLeftInterfaceKeepsEveryButton()
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    services->setShowKeypad(true);
    makeFrame(CursiveMode);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    // The pieces are listed in their expected right-to-left order: each must be visible, inside
    // the frame, and wholly left of the piece before it.
    QList<QWidget *> pieces;
    for (const char *name : {"cursiveLRModeButton", "isoLRModeButton", "keyboardModeButton",
                             "calculatorCalcModeButton"})
        pieces << frame->skin().button(name);
    pieces << frame->menus()->languageButton() << frame->skin().button("onglet")
           << frame->skin().widget("inputButtonsBar");
    QRect previous;
    for (int i = 0; i < pieces.size(); ++i) {
        QWidget *piece = pieces.at(i);
        QVERIFY2(piece && piece->isVisible(), qPrintable(QString::number(i)));
        const QRect r(piece->mapTo(frame, QPoint(0, 0)), piece->size());
        QVERIFY2(r.width() > 0 && frame->rect().contains(r), qPrintable(QString::number(i)));
        if (i > 0)
            QVERIFY2(r.right() < previous.left(), qPrintable(QString::number(i)));
        previous = r;
    }
    auto *pad = qobject_cast<Writepad *>(frame->inputWidget());
    QVERIFY(pad && pad->miniKeyboard());
    QTRY_VERIFY(pad->miniKeyboard()->isVisible());
    // The keypad's centre lies in the left half of the pad.
    QVERIFY(pad->miniKeyboard()->geometry().center().x() < pad->width() / 2);
    QAction *about = nullptr;
    for (QAction *a : frame->menus()->contextMenu()->actions()) {
        if (a->text().startsWith("About"))
            about = a;
    }
    QVERIFY(about);
    // Lays out the About text right to left and compares the x of its first dot with the x of its
    // start.
    QTextLayout layout(about->text(), frame->menus()->contextMenu()->font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QVERIFY(line.cursorToX(about->text().indexOf('.')) > line.cursorToX(0));
}

// The keys of the on-screen keyboard show what they type in either interface direction: an
// Arabic interface leaves the French "(" and ")" and the Polish "[" and "]" unmirrored.
void TestPanelWindow::rightToLeftInterfaceKeepsKeyCaptions()
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    makeFrame(KeyboardMode);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    // Each locale with the key captions it must show unmirrored.
    const QList<QPair<QString, QStringList>> keys{{"fr_FR", {"(", ")"}}, {"pl_PL", {"[", "]"}}};
    for (const auto &[locale, captions] : keys) {
        for (QAction *a : frame->getLanguageGroup()->actions()) {
            // A language's data ends with a space and its locale.
            if (a->data().toString().endsWith(' ' + locale))
                a->trigger();
        }
        QCOMPARE(frame->menus()->currentWritingLanguage(), locale);
        auto *keyboard = qobject_cast<ScrivelKeyboard *>(frame->inputWidget());
        QVERIFY(keyboard);
        int compared = 0;
        // Only keys whose text is one of the captions are compared.
        for (ScrivelKeyboardButton *key : keyboard->buttons(keyboard->currentLayoutId())) {
            if (!captions.contains(key->text()))
                continue;
            ++compared;
            // Grabs the key once in each direction, setting right to left back for the next key;
            // the two images must match pixel for pixel.
            const QImage rightToLeft = key->grab().toImage();
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            const QImage leftToRight = key->grab().toImage();
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
            QVERIFY2(rightToLeft == leftToRight, qPrintable(locale + ' ' + key->text()));
        }
        // Every caption was found on a key.
        QCOMPARE(compared, captions.size());
    }
}

#include "tst_panelwindow.moc"
