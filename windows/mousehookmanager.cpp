/*
 * Loads the hook library, finds its set and unset functions by name and calls them for the panel's
 * native window. It also writes the hook mode as one digit into a named shared memory block. The
 * loaded library handle doubles as the installed flag, and every failure unloads the library so
 * the next install starts over. The mapping handle is opened or created on the first write and
 * kept until destruction.
 */
#include "windows/mousehookmanager.h"

#include "hook/hookprotocol.h"
#include "platform/winapi.h"
#include "windows/winutils.h"

#include <QObject>

namespace {

void sendMouseButton(const QPoint &point, DWORD button)
{
    // Sends one button transition as an absolute mouse input at the given point.
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = point.x();
    input.mi.dy = point.y();
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | button;
    SendInput(1, &input, sizeof(INPUT));
}

} // namespace

MouseHookManager::~MouseHookManager()
{
    remove();
    if (m_mapping)
        CloseHandle(m_mapping);
}

bool MouseHookManager::installMouseHook(bool install, QWidget *panel)
{
    return install ? this->install(panel) : remove();
}

bool MouseHookManager::install(QWidget *panel)
{
    // No panel, or a library already loaded, counts as success, so repeated calls do nothing while
    // the hook is in.
    if (!panel || m_library)
        return true;
    m_library = LoadLibraryA(scrivelHookLibrary);
    if (!m_library) {
        installFailed(QT_TRANSLATE_NOOP(
            "IMFIntegrator", "Caution: Unable to find the library \"scrivelwinhook.dll\""));
        return false;
    }
    auto setHook = reinterpret_cast<SetScrivelHookFunction>(
        GetProcAddress(m_library, "setScrivelHook"));
    if (!setHook) {
        installFailed(QT_TRANSLATE_NOOP("IMFIntegrator",
                                        "Caution: Unable to find function to set mouse hook"));
        return false;
    }
    // The set function gets the panel's native window; a zero return means the hook was not set.
    if (setHook(widgetWindow(panel)) == 0) {
        installFailed(
            QT_TRANSLATE_NOOP("IMFIntegrator", "Caution: Unable to set system mouse hook"));
        return false;
    }
    return true;
}

// Warned once: the watchdog retries the install again and again.
void MouseHookManager::installFailed(const char *text)
{
    if (!m_installWarningShown)
        showCaution(text);
    m_installWarningShown = true;
    // The library is unloaded so that the next install loads it anew.
    if (m_library)
        unload();
}

bool MouseHookManager::remove()
{
    // Nothing loaded means nothing to remove, which counts as success.
    if (!m_library)
        return true;
    auto unsetHook = reinterpret_cast<UnsetScrivelHookFunction>(
        GetProcAddress(m_library, "unsetScrivelHook"));
    // Without the unset function the library is still unloaded, so a later install can start over.
    if (!unsetHook) {
        showCaution(QT_TRANSLATE_NOOP("IMFIntegrator",
                                      "Caution: Unable to find function to unset mouse hook"));
        unload();
        return false;
    }
    unsetHook();
    unload();
    return true;
}

void MouseHookManager::unload()
{
    FreeLibrary(m_library);
    m_library = nullptr;
}

bool MouseHookManager::writeMode(ScrivelHookMode mode)
{
    // Modes outside 0 to 9 are refused because the block stores the mode as one ASCII digit: mode
    // 2 is written as the character '2'.
    if (mode < 0 || mode > 9)
        return false;
    // An existing block of that name is opened first; only when none exists is a new one created
    // in the paging file with the agreed size.
    if (!m_mapping)
        m_mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, scrivelHookMappingNameW);
    if (!m_mapping)
        m_mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                       scrivelHookMappingSize, scrivelHookMappingNameW);
    if (!m_mapping)
        return false;
    auto *view = static_cast<char *>(
        MapViewOfFile(m_mapping, FILE_MAP_ALL_ACCESS, 0, 0, scrivelHookMappingSize));
    if (!view)
        return false;
    view[0] = char('0' + mode);
    // In no-clicks mode a full left click is replayed at the last recorded mouse-up point, after
    // the mode digit is written.
    if (mode == HookModeNoClicks) {
        sendMouseButton(m_lastMouseUp, MOUSEEVENTF_LEFTDOWN);
        sendMouseButton(m_lastMouseUp, MOUSEEVENTF_LEFTUP);
    }
    UnmapViewOfFile(view);
    return true;
}

ScrivelHookMode MouseHookManager::modeForSender(const QObject *sender)
{
    // Senders are told apart by object name; no sender, or any other name, gives the watch mode.
    const QString name = sender ? sender->objectName() : QString();
    if (name == QLatin1String("ShownWaitDown"))
        return HookModeClickExpected;
    if (name == QLatin1String("isUpIBeam") || name == QLatin1String("isNotUpIBeam"))
        return HookModeNoClicks;
    return HookModeWatch;
}
