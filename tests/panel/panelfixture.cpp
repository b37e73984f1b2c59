/*
 * Implements the panel test doubles and the desktop setup. The stub widget appends each imported
 * model, undo-button change and box origin to its public lists, so a test can read back what the
 * panel sent it. The integrator keeps the text of the latest result as pending and moves it to its
 * delivered list on a send, unless `delivers` is false. The services hand the panel preset
 * languages and a preset mode, and log each widget whose settings they load.
 */
#include "panelfixture.h"

#include "model/resultbuilding.h"
#include "model/segment.h"
#include "model/stroke.h"

#include "platform/desktop.h"

#include <QSettings>
#include <QTemporaryDir>

StubWidget::StubWidget(InputMode mode)
    : InputWidget(mode, BehaviourSettings(), ItemStyle())
{
}

void StubWidget::importModelEvent(const RecognitionResult &model)
{
    imported << model;
}

void StubWidget::enableUndoButtonsEvent(UndoType type, bool enabled)
{
    buttonStates << qMakePair(int(type), enabled);
}

void StubWidget::setOriginAt(int box)
{
    origins << box;
}

// Emits sendRequested and reports true whatever its receivers do with the request.
bool StubWidget::takeSendAction()
{
    emit sendRequested();
    return true;
}

// Replaces the pending text rather than appending to it, so only the last update before a send is
// delivered.
void RecordingIntegrator::update(const RecognitionResult &result)
{
    pending = textOf(result);
}

// When `delivers` is false, it answers false and leaves pending untouched, so a later send can
// still deliver the same text. Otherwise it appends pending to delivered, even when it is empty,
// and clears it.
bool RecordingIntegrator::sendInput()
{
    if (!delivers)
        return false;
    delivered << pending;
    pending.clear();
    return true;
}

// A single straight stroke from (0, 0) to (10, 10) carries the word, which gives textOf a label to
// read.
RecognitionResult writtenResult(const QString &text)
{
    QPainterPath path(QPointF(0, 0));
    path.lineTo(10, 10);
    return resultFromStroke(makePathStroke(path), text, ResultNode::Word, 1);
}

// Reads only the root's selected candidate, so the text of any child segment is ignored.
QString textOf(const RecognitionResult &result)
{
    return result.root().selectedCandidate().label();
}

void FixtureServices::loadSettings(LocalePrefs *prefs, int *mode)
{
    *prefs = languages;
    *mode = lastMode;
}

void FixtureServices::loadInputWidgetSettings(InputWidget *widget)
{
    // Logs the mode before anything else, so a widget is counted even when no settings file is
    // named.
    loadedModes << widget->inputMode();
    if (!settingsFile.isEmpty()) {
        QSettings settings(settingsFile, QSettings::IniFormat);
        widget->loadSettings(settings);
    }
}

QString FixtureServices::applicationFolder() const
{
    // An empty folder falls back to the base services' folder.
    return folder.isEmpty() ? PanelServices::applicationFolder() : folder;
}

HWND setUpEditorDesktop(const QTemporaryDir &folders, FixtureServices *services,
                        std::unique_ptr<IMFIntegrator> *integrator, const CalcOutput *calculator)
{
    constexpr DWORD editorThread = 0x500;
    Desktop *desktop = Desktop::instance();
    desktop->reset();
    desktop->setKnownFolder(CSIDL_APPDATA, folders.filePath(QStringLiteral("user")));
    desktop->setKnownFolder(CSIDL_COMMON_APPDATA, folders.filePath(QStringLiteral("common")));
    desktop->setScreens({QRect(0, 0, 1280, 1024)}, {QRect(0, 0, 1280, 994)});
    *integrator = std::make_unique<IMFIntegrator>(nullptr, calculator);
    // The services are handed the new integrator before the editor window is created and
    // activated.
    services->setIntegrator(integrator->get());
    const HWND editor = desktop->createWindow(QStringLiteral("Editor"), editorThread);
    desktop->activate(editor);
    return editor;
}
