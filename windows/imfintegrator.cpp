/*
 * Types recognised text into another application's window by synthesising keyboard input on
 * Windows. A 50 ms timer tracks the last foreign foreground window as the target and keeps the one
 * before it as a fallback. update() turns a result into pending text, and sendInput() brings the
 * target forward and types it, turning special key characters into key presses and wrapping
 * calculator results for their send form. The class also answers window messages, relays mouse
 * hook notifications, and binds ink collectors in two slots, retrying their release on a timer
 * whose state is shared by all instances.
 */
#include "windows/imfintegrator.h"

#include "hook/hookprotocol.h"
#include "model/respacing.h"
#include "platform/desktop.h"
#include "platform/winapi.h"
#include "windows/inkcollectorwrapper.h"
#include "windows/winutils.h"

#include <QApplication>
#include <QTimerEvent>

namespace {

constexpr int foregroundWatchInterval = 50;
constexpr int calculatorResultFlag = 4;
constexpr int calculatorSolvedInkType = 4;
constexpr RespaceOptions sendRespaceOptions = StripSeparatorInk | NewLinesToSpaces;
constexpr LRESULT gestureStatusDisabled = 0x10019;
// A retry starts from 200 ms and each failed release adds 100 ms before the next attempt.
constexpr int inkRetryStart = 200;
constexpr int inkRetryStep = 100;

// The foreign thread whose input the GUI thread is attached to, shared by all integrators.
DWORD attachedThread = 0;
// Ink collector set-up, shared by all integrators: a release retry is pending while busy.
bool inkBusy = false;
// Slot whose release is being retried; -1 until a first retry is scheduled.
int inkRetrySlot = -1;
int inkRetryDelay = inkRetryStart;
int inkRetryLimit = IMFIntegrator::InkRetryLimit;

// Wraps a calculator line sent in the Html form.
const char mathHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">\n"
                          " <semantics>\n"
                          "  <mrow>\n";
const char mathFooter[] = "  </mrow>\n"
                          " </semantics>\n"
                          "</math>";

// The special key character U+F0000 + offset as its two UTF-16 units.
QString specialKey(int offset)
{
    // U+F0000 + offset as a surrogate pair: the high unit is fixed and the offset goes into the
    // low unit, e.g. offset 4 gives U+F0004. This holds for offsets below 0x400, which covers
    // every offset used here.
    const QChar units[] = {QChar(0xDB80), QChar(0xDC00 + offset)};
    return QString(units, 2);
}

// Codes treated as modifiers: a special key made only of these is held until the next character.
bool isModifier(int key)
{
    return key == 16 || key == 17 || key == 91 || key == 164 || key == 165;
}

// Modifiers held for the next character; other keys are pressed at once.
bool isHeldForNextCharacter(const QList<int> &keys)
{
    // An empty list also counts as held, but every entry in the special key table has at least one
    // code.
    return std::all_of(keys.cbegin(), keys.cend(), isModifier);
}

// Characters whose upper-case code is their virtual key.
bool hasVirtualKey(ushort unit)
{
    // Only ASCII letters and digits qualify, so an accented letter after a modifier is typed on
    // its own.
    return (unit >= '0' && unit <= '9') || (unit >= 'a' && unit <= 'z')
           || (unit >= 'A' && unit <= 'Z');
}

// Sends one keyboard event and is true only when SendInput reports that it inserted exactly that
// one.
bool sendKeyboardInput(WORD virtualKey, WORD scan, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    return SendInput(1, &input, sizeof(INPUT)) == 1;
}

} // namespace

// The taskbar window is looked up once and never taken as a target. The foreground watch starts at
// once.
IMFIntegrator::IMFIntegrator(QObject *parent, const CalcOutput *calculator)
    : IMFIntegratorBase(parent)
    , m_calculator(calculator)
{
    m_taskbar = FindWindowW(u"Shell_TrayWnd", nullptr);
    fillSpecialKeys();
    m_foregroundTimer.start(foregroundWatchInterval, this);
    connect(Desktop::instance(), &Desktop::workAreaResized, this,
            &IMFIntegratorBase::workAreaResized);
}

IMFIntegrator::~IMFIntegrator()
{
    // The collectors are dropped first. A pending release retry clears the shared busy flag, so
    // another integrator can bind ink. The shared thread attachment is undone, and cleared only
    // when detaching succeeds.
    m_ink[0].reset();
    m_ink[1].reset();
    if (m_inkTimer.isActive())
        inkBusy = false;
    if (attachedThread && AttachThreadInput(GetCurrentThreadId(), attachedThread, FALSE))
        attachedThread = 0;
}

// Maps each special key character to the key codes it presses together. Offsets 0x0F to 0x1A get
// the consecutive codes 112 to 123. Codes listed in m_extendedKeys are sent with the extended-key
// flag.
void IMFIntegrator::fillSpecialKeys()
{
    const QList<QPair<int, QList<int>>> table = {
        {0x04, {13}}, {0x02, {8}},  {0x05, {91}},  {0x1B, {8}},   {0x06, {27}},
        {0x07, {9}},  {0x08, {20}}, {0x09, {16}},  {0x0A, {13}},  {0x0B, {17}},
        {0x0C, {93}}, {0x0D, {165}}, {0x0E, {164}}, {0x1C, {46}},  {0x21, {45}},
        {0x1D, {37}}, {0x1E, {39}}, {0x22, {38}},  {0x23, {40}},  {0x1F, {17, 45}},
        {0x20, {16, 45}}, {0x24, {44}},
    };
    for (const auto &[offset, keys] : table)
        m_specialKeys.insert(specialKey(offset), keys);
    for (int f = 0; f < 12; ++f)
        m_specialKeys.insert(specialKey(0x0F + f), {112 + f});
    m_extendedKeys = {91, 46, 45, 37, 39, 38, 40};
}

void IMFIntegrator::timerEvent(QTimerEvent *event)
{
    // The hook watchdog fires only if no hook message stopped it in time; the mouse hook is then
    // removed and installed again.
    if (event->timerId() == m_foregroundTimer.timerId()) {
        watchForeground();
    } else if (event->timerId() == m_hookWatchdog.timerId()) {
        m_hookWatchdog.stop();
        installMouseHook(false);
        installMouseHook(true);
    } else if (event->timerId() == m_inkTimer.timerId()) {
        m_inkTimer.stop();
        if (isWindowsVistaOrLater())
            bindPendingInk(true);
    } else {
        QObject::timerEvent(event);
    }
}

void IMFIntegrator::watchForeground()
{
    // The target only moves to a live window that is none of the current target, the panel, this
    // application's active window or the taskbar. The old target becomes the fallback.
    QWidget *activeWidget = QApplication::activeWindow();
    HWND active = activeWidget ? widgetWindow(activeWidget) : nullptr;
    HWND foreground = GetForegroundWindow();
    if (IsWindow(foreground) && foreground != m_target && foreground != m_ownWindow
        && foreground != active && foreground != m_taskbar) {
        m_previousTarget = m_target;
        m_target = foreground;
    }
}

// True if the target is already in front. A target that is no longer visible is replaced by the
// fallback, and the call fails when both are hidden.
bool IMFIntegrator::activateTarget()
{
    HWND foreground = GetForegroundWindow();
    if (IsWindow(foreground) && foreground == m_target)
        return true;
    if (!IsWindowVisible(m_target)) {
        if (!IsWindowVisible(m_previousTarget))
            return false;
        m_target = m_previousTarget;
    }
    return SetForegroundWindow(m_target) != FALSE;
}

void IMFIntegrator::update(const RecognitionResult &result)
{
    // Flag value 4 in the layout marks a calculator result. Its model is kept so that sendInput
    // can write it again in the form set at send time.
    RecognitionResult normalised = respaceResult(result, sendRespaceOptions);
    m_calcResult = normalised.layout().flags & calculatorResultFlag;
    m_calcModel = m_calcResult ? normalised : RecognitionResult();
    m_pendingText = m_calcResult ? calculatorText()
                                 : normalised.root().selectedCandidate().label();
}

QString IMFIntegrator::calculatorText() const
{
    // Works on a copy so the stored model stays unsolved. It solves only when solving is on, there
    // is a calculator, the line has ink and there is no cached solved ink yet.
    RecognitionResult model = m_calcModel;
    if (m_calculator && !model.root().ink().isEmpty()
        && model.cachedInk(calculatorSolvedInkType).isEmpty() && m_solveCalc)
        model = m_calculator->solved(model, m_calcDecimals, m_solverText);
    // When solving is off, the result is sent as plain text whatever form is set.
    const CalcOutputMode mode = m_solveCalc ? m_calcSendForm : CalcOutputMode::Text;
    switch (mode) {
    case CalcOutputMode::ResultOnly:
    case CalcOutputMode::Spreadsheet:
    case CalcOutputMode::Html:
    case CalcOutputMode::Text:
        return m_calculator ? m_calculator->written(model, mode)
                            : model.root().selectedCandidate().label();
    }
    return QString();
}

// A calculator result is written when it is sent, in the form the settings ask for then: the
// form may have changed since the result came.
bool IMFIntegrator::sendInput()
{
    if (m_calcResult)
        m_pendingText = calculatorText();
    if (m_pendingText.isEmpty())
        return true;
    // The foreground is looked at now too: a window that took the focus since the last look
    // is the target.
    watchForeground();
    // A failed activation or keystroke keeps the pending text, so a later sendInput can try again.
    if (!activateTarget() || !typeText(textToType()))
        return false;
    m_pendingText.clear();
    m_calcResult = false;
    m_calcModel = RecognitionResult();
    return true;
}

QString IMFIntegrator::textToType() const
{
    QString text = m_pendingText;
    // The special key character at offset 0x03 is typed as a plain space. The Html bit is tested
    // before Spreadsheet, so Html wins if both are set.
    text.replace(specialKey(0x03), QStringLiteral(" "));
    if (!m_calcResult || !m_solveCalc)
        return text;
    if (hasOutputBit(m_calcSendForm, CalcOutputMode::Html))
        return QLatin1String(mathHeader) + text + QLatin1String(mathFooter);
    if (hasOutputBit(m_calcSendForm, CalcOutputMode::Spreadsheet))
        return QLatin1Char('=') + text;
    return text;
}

// Special key characters press their keys; modifiers are held and combined with a following
// letter or digit, any other key is pressed at once.
bool IMFIntegrator::typeText(const QString &text)
{
    // Example: the offset 0x09 character followed by "a" is held, because its one code is a
    // modifier. The "a" is then sent as code 16 down, "A" down and up, then 16 up.
    QList<int> held;
    for (qsizetype p = 0; p < text.size(); ++p) {
        // Matches the two-unit pair at p; a lone unit or a pair not in the table falls through and
        // is typed as text.
        const auto special = m_specialKeys.constFind(text.mid(p, 2));
        if (special != m_specialKeys.cend()) {
            // Keys still held from an earlier special character are pressed alone before the new
            // one replaces them.
            if (!sendKeyCombination(held, nullptr))
                return false;
            held = *special;
            if (!isHeldForNextCharacter(held)) {
                if (!sendKeyCombination(held, nullptr))
                    return false;
                held.clear();
            }
            ++p;
            continue;
        }
        const ushort unit = text.at(p).unicode();
        bool sent = false;
        // Held keys combine only with a letter or digit. Otherwise they are pressed alone and the
        // unit follows as a Unicode keystroke.
        if (!held.isEmpty() && hasVirtualKey(unit)) {
            const ushort key = QChar(unit).toUpper().unicode();
            sent = sendKeyCombination(held, &key);
        } else {
            sent = sendKeyCombination(held, nullptr) && typeUnit(unit);
        }
        held.clear();
        if (!sent)
            return false;
    }
    // Modifiers left over at the end of the text are pressed and released on their own.
    return sendKeyCombination(held, nullptr);
}

// Each UTF-16 unit is sent separately, so a character outside the BMP goes out as two unit
// keystrokes.
bool IMFIntegrator::typeUnit(ushort unit)
{
    return sendKeyboardInput(0, unit, KEYEVENTF_UNICODE)
           && sendKeyboardInput(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
}

// Presses the keys in order, then the character, then releases the keys in reverse order. Sending
// goes on after a failure, so every pressed key still gets its key-up.
bool IMFIntegrator::sendKeyCombination(const QList<int> &keys, const ushort *character)
{
    if (keys.isEmpty())
        return true;
    bool sent = true;
    for (int key : keys) {
        const DWORD flags = m_extendedKeys.contains(key) ? KEYEVENTF_EXTENDEDKEY : 0;
        sent = sendKeyboardInput(WORD(key), 0, flags) && sent;
    }
    if (character) {
        sent = sendKeyboardInput(*character, 0, 0) && sent;
        sent = sendKeyboardInput(*character, 0, KEYEVENTF_KEYUP) && sent;
    }
    for (auto key = keys.crbegin(); key != keys.crend(); ++key) {
        const DWORD flags = m_extendedKeys.contains(*key) ? KEYEVENTF_EXTENDEDKEY : 0;
        sent = sendKeyboardInput(WORD(*key), 0, KEYEVENTF_KEYUP | flags) && sent;
    }
    return sent;
}

bool IMFIntegrator::filterWindowsMessage(MSG *message, LRESULT *result)
{
    if (!message || !result)
        return false;
    // The hook messages carry the point in wParam and lParam; for other messages this value is
    // unused.
    const QPoint point(int(message->wParam), int(message->lParam));
    switch (message->message) {
    case WM_TABLET_QUERYSYSTEMGESTURESTATUS:
        *result = gestureStatusDisabled;
        return true;
    // The panel is never activated by a click, so the target keeps the keyboard focus.
    case WM_MOUSEACTIVATE:
        *result = MA_NOACTIVATE;
        return true;
    // Any hook message proves the hook is alive and stops the watchdog; returning false lets the
    // message be handled as usual.
    case WM_SCRIVELHOOK_LBUTTONDOWN:
        m_hookWatchdog.stop();
        emit mouseDown(point);
        return false;
    case WM_SCRIVELHOOK_MOUSEMOVE:
        m_hookWatchdog.stop();
        emit mouseMove(point);
        return false;
    case WM_SCRIVELHOOK_LBUTTONUP:
        m_hookWatchdog.stop();
        m_hooks.setLastMouseUp(point);
        emit mouseUp(point);
        return false;
    default:
        return false;
    }
}

bool IMFIntegrator::handleActivationMessage(MSG *message, LRESULT *)
{
    if (!message)
        return false;
    HWND foreground = GetForegroundWindow();
    trackActivation(message, foreground);
    // While the panel is shown under a dialog, Qt's active window is cleared.
    if (m_appState && m_appState() == WindowState::ShownUnderDialog && QApplication::activeWindow())
        QApplication::setActiveWindow(nullptr);
    attachToTarget(foreground);
    return false;
}

void IMFIntegrator::trackActivation(const MSG *message, HWND foreground)
{
    switch (message->message) {
    case WM_ACTIVATE: {
        // The panel's window handle is refreshed on each activation. If the panel had been taken
        // as the target, the fallback takes over. When the panel itself is activated, the target
        // is brought back in front.
        HWND panel = widgetWindow(panelWidget());
        if (panel != m_ownWindow) {
            m_ownWindow = panel;
            if (m_ownWindow == m_target)
                m_target = m_previousTarget;
        }
        if (foreground == m_ownWindow && message->wParam != 0)
            activateTarget();
        break;
    }
    case WM_ACTIVATEAPP:
        // When this application is activated, the panel is told the mouse left, and the activation
        // is forwarded to the target.
        if (message->wParam == 1) {
            PostMessageW(widgetWindow(panelWidget()), WM_MOUSELEAVE, 0, 0);
            PostMessageW(m_target, WM_ACTIVATEAPP, 1, message->lParam);
        }
        break;
    case WM_SHOWWINDOW:
        if (foreground == m_taskbar)
            activateTarget();
        break;
    default:
        break;
    }
}

// Joins the GUI thread's input state with the target's thread, so that the target can be
// brought to the foreground from a panel that never holds the focus.
void IMFIntegrator::attachToTarget(HWND foreground)
{
    // The attachment is shared by all integrators. An attachment to another thread is undone
    // before the target's thread is attached; the GUI thread is never attached to itself.
    if (!IsWindow(foreground) || foreground == m_ownWindow)
        return;
    const DWORD current = GetCurrentThreadId();
    const DWORD targetThread = GetWindowThreadProcessId(m_target, nullptr);
    if (attachedThread && attachedThread != targetThread) {
        AttachThreadInput(current, attachedThread, FALSE);
        attachedThread = 0;
    }
    if (targetThread && targetThread != attachedThread && targetThread != current
        && AttachThreadInput(current, targetThread, TRUE))
        attachedThread = targetThread;
}

bool IMFIntegrator::installMouseHook(bool install)
{
    return m_hooks.installMouseHook(install, panelWidget());
}

void IMFIntegrator::startHookWatchdog(int msec)
{
    m_hookWatchdog.start(msec, this);
}

bool IMFIntegrator::writeHookMode(bool isDelete)
{
    // Deletion always writes the watch mode; otherwise the mode depends on which object sent the
    // signal.
    const ScrivelHookMode mode =
        isDelete ? HookModeWatch : MouseHookManager::modeForSender(sender());
    return m_hooks.writeMode(mode);
}

bool IMFIntegrator::writeHookMode() { return writeHookMode(false); }

void IMFIntegrator::setInkRetryLimit(int msec)
{
    // The limit is shared by all integrators and applies to the next retry.
    inkRetryLimit = msec;
}

void IMFIntegrator::setupInk(InkSlot slot, QWidget *view)
{
    // Only on Vista or later, and only for the two ink slots. The view waits as pending until it
    // can be bound.
    if (!isWindowsVistaOrLater() || (slot != PadInk && slot != FullScreenInk))
        return;
    m_pendingInkView[slot] = view;
    bindPendingInk(false);
}

// A failed release schedules a retry after a longer delay while the delay is below the limit. For
// example, 200 becomes 300, then 400, and so on. Once it reaches the limit, the collector is
// replaced anyway. The busy flag stays set while a retry waits, which blocks other binds.
void IMFIntegrator::bindPendingInk(bool retry)
{
    int slot = 0;
    while (nextInkSlot(retry, &slot)) {
        inkBusy = true;
        if (m_ink[slot] && !m_ink[slot]->release()) {
            inkRetryDelay += inkRetryStep;
            if (inkRetryDelay < inkRetryLimit) {
                inkRetrySlot = slot;
                m_inkTimer.start(inkRetryDelay, this);
                return;
            }
        }
        inkRetryDelay = inkRetryStart;
        m_ink[slot].reset();
        m_ink[slot] = std::make_unique<InkCollectorWrapper>();
        m_ink[slot]->bind(m_pendingInkView[slot]);
        m_pendingInkView[slot] = nullptr;
        inkBusy = false;
        retry = false;
    }
}

// A retry reports the shared retry slot. Otherwise it reports the first slot with a pending view,
// or nothing while a retry is outstanding.
bool IMFIntegrator::nextInkSlot(bool retry, int *slot) const
{
    if (retry) {
        *slot = inkRetrySlot;
        return inkRetrySlot == 0 || inkRetrySlot == 1;
    }
    if (inkBusy)
        return false;
    for (int i = 0; i < 2; ++i) {
        if (m_pendingInkView[i]) {
            *slot = i;
            return true;
        }
    }
    return false;
}

bool IMFIntegrator::enableInk(InkSlot slot, bool enable)
{
    // False for any other slot or for a slot with no collector bound yet.
    if ((slot != PadInk && slot != FullScreenInk) || !m_ink[slot])
        return false;
    return m_ink[slot]->setEnabled(enable);
}

void IMFIntegrator::setCalcSendForm(CalcOutputMode form, bool solve, int decimals)
{
    // calculatorText and textToType read these when the text is sent, not when the result arrives.
    m_calcSendForm = form;
    m_solveCalc = solve;
    m_calcDecimals = decimals;
}

void IMFIntegrator::setDecimalSeparator(const QString &separator)
{
    m_solverText = separator;
}

void IMFIntegrator::setAppStateQuery(std::function<WindowState()> query)
{
    m_appState = std::move(query);
}
