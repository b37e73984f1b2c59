// Errors, version, named kernel objects and modules of the desktop model.

#include "platform/desktopstate.h"
#include "platform/winapi.h"
#include "platform/x11desktop.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <dlfcn.h>

namespace {

// thread_local, so each thread reads only the errors of its own calls. Successful calls leave it
// unchanged, except the mutex and mapping creators, which set ERROR_SUCCESS or
// ERROR_ALREADY_EXISTS.
thread_local DWORD lastError = ERROR_SUCCESS;

using DllEntry = BOOL (*)(HINSTANCE, DWORD, LPVOID);

// Compared with the lower-cased key in LoadLibraryA. This module needs no file: its record has a
// null library, and GetProcAddress serves only IsCompositionActive from it.
const QString themeLibrary = QStringLiteral("uxtheme.dll");

// Returned by GetProcAddress for the built-in theme module. An active X11 desktop answers from its
// compositing manager; otherwise the answer is the flag set through Desktop::setCompositionActive.
BOOL themeIsCompositionActive()
{
    if (X11Desktop *x11 = X11Desktop::active())
        return x11->hasCompositingManager() ? TRUE : FALSE;
    DesktopState &s = DesktopState::get();
    QMutexLocker lock(&s.mutex);
    return s.compositionActive ? TRUE : FALSE;
}

// Opens the named object of that kind, or creates it with `size` zero bytes; an unnamed
// object is always new. Called under the desktop lock.
HANDLE openOrCreate(DesktopState &s, const QString &key, KernelObject::Kind kind, DWORD size)
{
    // `named` holds only weak references. A name whose object has lost every handle, view and
    // holder no longer locks, so the next creation under it makes a fresh object. Two
    // CreateMutexA("a") calls give two handles to one object, the second with
    // ERROR_ALREADY_EXISTS.
    auto object = key.isEmpty() ? nullptr : s.named.value(key).lock();
    // Mutexes and mappings share one namespace: opening a mutex's name as a mapping, or the
    // reverse, fails.
    if (object && object->kind != kind) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (object) {
        HANDLE handle = s.addHandle(object);
        SetLastError(ERROR_ALREADY_EXISTS);
        return handle;
    }
    // Reaching here means there is no live object under the name. Its size is fixed now, and a
    // later open with another size keeps this one.
    object = std::make_shared<KernelObject>();
    object->kind = kind;
    object->bytes.assign(size, 0);
    if (!key.isEmpty())
        s.named.insert(key, object);
    SetLastError(ERROR_SUCCESS);
    return s.addHandle(object);
}

// Drops the last path component of the running executable, so /opt/app/bin/prog gives
// /opt/app/bin.
QString programFolder()
{
    return QFileInfo(QStringLiteral("/proc/self/exe"))
        .canonicalFilePath()
        .section(QLatin1Char('/'), 0, -2);
}

// The folder of this library, where the program's own libraries are built and installed.
QString platformFolder()
{
    // dladdr on a function of this file names the shared object that contains it, whose folder is
    // the answer; it is empty when the lookup fails.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&programFolder), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath();
}

// "X.dll" is the shared library libX.so in the program's folder, else beside the program's own
// libraries (a program started from another folder, such as a test's); "folder\X.dll" is
// libX.so in that folder.
QStringList libraryPaths(const QString &fileName)
{
    // Trace: "sub\Hook.dll" becomes "sub/Hook.dll", with stem "Hook", so only "sub/libHook.so" is
    // tried. A bare "Hook.dll" tries programFolder/libHook.so and then platformFolder/libHook.so,
    // unless the two are the same. The stem keeps its case.
    QString path = fileName;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo info(path);
    QString stem = info.fileName();
    if (stem.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        stem.chop(4);
    const QString file = QStringLiteral("/lib") + stem + QStringLiteral(".so");
    if (path.contains(QLatin1Char('/')))
        return {info.path() + file};
    QStringList paths{programFolder() + file};
    const QString folder = platformFolder();
    if (!folder.isEmpty() && !paths.contains(folder + file))
        paths << folder + file;
    return paths;
}

// A library once loaded stays mapped after its last FreeLibrary: loading it again, as the
// mouse hook is after every dialog, needs no file then (a build may be replacing it).
void *openLibrary(const QString &fileName)
{
    // Paths are tried in order and the first that loads wins. RTLD_NOW makes an unresolved symbol
    // fail the load here rather than at a later call.
    for (const QString &path : libraryPaths(fileName)) {
        if (void *library = dlopen(QFile::encodeName(path).constData(),
                                   RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE))
            return library;
    }
    return nullptr;
}

// An HMODULE is the record's own address. Scanning the loaded records lets a freed or foreign
// handle give null instead of being dereferenced.
ModuleRecord *moduleRecord(DesktopState &s, HMODULE module)
{
    for (ModuleRecord *record : std::as_const(s.modules)) {
        if (reinterpret_cast<HMODULE>(record) == module)
            return record;
    }
    return nullptr;
}

// The HINSTANCE passed to DllMain is the same record address that LoadLibraryA returned. The
// built-in module, and a library without DllMain, get no call.
void callEntry(ModuleRecord *record, DWORD reason)
{
    if (!record->library)
        return;
    auto entry = reinterpret_cast<DllEntry>(dlsym(record->library, "DllMain"));
    if (entry)
        entry(reinterpret_cast<HINSTANCE>(record), reason, nullptr);
}

HANDLE openMapping(const QString &name)
{
    DesktopState &s = DesktopState::get();
    QMutexLocker lock(&s.mutex);
    auto object = s.namedObject(name, KernelObject::Mapping);
    if (!object) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return s.addHandle(object);
}

} // namespace

DWORD GetLastError()
{
    return lastError;
}

void SetLastError(DWORD error)
{
    lastError = error;
}

DWORD GetVersion()
{
    DesktopState &s = DesktopState::get();
    QMutexLocker lock(&s.mutex);
    // Major version in the low byte, minor in the next byte, bit 31 set outside the NT family: 6.1
    // NT gives 0x00000106.
    return DWORD(s.osMajor & 0xFF) | DWORD(s.osMinor & 0xFF) << 8 | (s.ntFamily ? 0 : 0x80000000u);
}

HANDLE CreateMutexA(void *, BOOL, LPCSTR name)
{
    DesktopState &s = DesktopState::get();
    QMutexLocker lock(&s.mutex);
    if (s.fails(Desktop::CreateMutexFails)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    // A null name gives an empty key, which openOrCreate treats as unnamed, so the mutex is always
    // new.
    const QString key = QString::fromLocal8Bit(name ? name : "");
    return openOrCreate(s, key, KernelObject::Mutex, 0);
}

BOOL CloseHandle(HANDLE handle)
{
    DesktopState &s = DesktopState::get();
    QMutexLocker lock(&s.mutex);
    // Dropping the handle drops only its reference: the object lives on while other handles, views
    // or held mappings share it. Closing the same handle twice fails the second time.
    if (!s.handles.remove(reinterpret_cast<quintptr>(handle))) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

HMODULE LoadLibraryA(LPCSTR fileName)
{
    const QString name = QString::fromLocal8Bit(fileName ? fileName : "");
    const QString key = name.toLower();
    DesktopState &s = DesktopState::get();
    QMutexLocker lock(&s.mutex);
    // Lookups are case-insensitive through the lower-cased key. The hidden check comes first, so
    // hiding an already loaded module makes further loads fail as well.
    if (name.isEmpty() || s.hiddenModules.contains(key)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // A repeated load only counts up and returns the same handle; DllMain is not called again.
    if (ModuleRecord *record = s.modules.value(key)) {
        ++record->loads;
        return reinterpret_cast<HMODULE>(record);
    }
    void *library = nullptr;
    if (key != themeLibrary) {
        library = openLibrary(name);
        if (!library) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return nullptr;
        }
    }
    auto *record = new ModuleRecord{name, library, 1};
    s.modules.insert(key, record);
    // DllMain runs without the desktop lock held, so other threads' calls into the model are not
    // blocked while it runs.
    lock.unlock();
    callEntry(record, DLL_PROCESS_ATTACH);
    return reinterpret_cast<HMODULE>(record);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name)
{
    DesktopState &s = DesktopState::get();
    QMutexLocker lock(&s.mutex);
    ModuleRecord *record = moduleRecord(s, module);
    if (!record || !name) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const QString symbol = QString::fromLatin1(name);
    FARPROC proc = nullptr;
    if (!s.hiddenExports.contains(DesktopState::exportKey(record->fileName, symbol))) {
        if (record->library)
            proc = reinterpret_cast<FARPROC>(dlsym(record->library, name));
        else if (symbol == QLatin1String("IsCompositionActive"))
            proc = reinterpret_cast<FARPROC>(&themeIsCompositionActive);
    }
    if (!proc)
        SetLastError(ERROR_PROC_NOT_FOUND);
    return proc;
}

BOOL FreeLibrary(HMODULE module)
{
    DesktopState &s = DesktopState::get();
    QMutexLocker lock(&s.mutex);
    ModuleRecord *record = moduleRecord(s, module);
    if (!record) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // After two LoadLibraryA calls, the first FreeLibrary only counts down to 1; the second
    // unloads.
    if (--record->loads > 0)
        return TRUE;
    // Unregistered before the lock is released, so a concurrent LoadLibraryA of the same name
    // builds a new record rather than reusing this one. After delete, the handle no longer matches
    // any record.
    s.modules.remove(record->fileName.toLower());
    lock.unlock();
    callEntry(record, DLL_PROCESS_DETACH);
    if (record->library)
        dlclose(record->library);
    delete record;
    return TRUE;
}

HANDLE CreateFileMappingW(HANDLE file, void *, DWORD protect, DWORD sizeHigh, DWORD sizeLow,
                          LPCWSTR name)
{
    // Only pagefile-backed read-write mappings are accepted, with a non-zero size that fits in 32
    // bits.
    if (file != INVALID_HANDLE_VALUE || protect != PAGE_READWRITE || sizeHigh != 0
        || sizeLow == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const QString key = fromWide(name);
    DesktopState &s = DesktopState::get();
    QMutexLocker lock(&s.mutex);
    if (s.fails(Desktop::CreateMappingFails)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return openOrCreate(s, key, KernelObject::Mapping, sizeLow);
}

HANDLE OpenFileMappingW(DWORD, BOOL, LPCWSTR name)
{
    return openMapping(fromWide(name));
}

HANDLE OpenFileMappingA(DWORD, BOOL, LPCSTR name)
{
    return openMapping(QString::fromLocal8Bit(name ? name : ""));
}

LPVOID MapViewOfFile(HANDLE mapping, DWORD, DWORD offsetHigh, DWORD offsetLow, SIZE_T bytes)
{
    DesktopState &s = DesktopState::get();
    QMutexLocker lock(&s.mutex);
    auto object = s.object(mapping);
    if (!object || object->kind != KernelObject::Mapping) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // A view always starts at offset 0. A size of 0 passes this check.
    if (offsetHigh != 0 || offsetLow != 0 || bytes > object->bytes.size()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    if (s.fails(Desktop::MapViewFails)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // Every view of one mapping is the same buffer, so writes show through all its handles and
    // through Desktop::mappingContents. The multi-hash entry keeps the object alive while it is
    // mapped, even after its handles are closed. Each mapping adds one entry.
    void *view = object->bytes.data();
    s.views.insert(view, object);
    return view;
}

BOOL UnmapViewOfFile(const void *view)
{
    DesktopState &s = DesktopState::get();
    QMutexLocker lock(&s.mutex);
    auto it = s.views.find(view);
    if (it == s.views.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Removes one entry per call; removing the last one for a buffer drops the views' reference to
    // its object.
    s.views.erase(it);
    return TRUE;
}
