/*
 * Checks the modelled Windows calls that Desktop answers: named mutexes and file mappings with
 * their names, reference counts and error codes, module loading by name and by path with exports,
 * COM initialisation with the ink collector class, and SAFEARRAY bounds. init resets the Desktop
 * singleton before each test, so every test starts from Desktop's reset state. Desktop's query
 * methods, such as mutexExists, mappingExists and moduleLoaded, let the tests see what the calls
 * left behind, and setFailure and hideExport force the failing paths.
 */
#include "platform/desktop.h"
#include "platform/winapi.h"

#include <QtTest>

class TestSystemObjects : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void namedMutex();
    void mappingSharesZeroFilledBytes();
    void mappingLivesWhileHeld();
    void mappingFailures_data();
    void mappingFailures();
    void namesAcrossKinds_data();
    void namesAcrossKinds();
    void modulesAreCounted();
    void modulesByPath_data();
    void modulesByPath();
    void missingModulesAndExports();
    void moduleLoadsAgainWhileItsFileIsReplaced();
    void comNeedsInitialisation();
    void safeArrayBounds();
};

void TestSystemObjects::init()
{
    Desktop::instance()->reset();
}

void TestSystemObjects::namedMutex()
{
    HANDLE first = CreateMutexA(nullptr, TRUE, "Local\\Test");
    QVERIFY(first);
    // A newly made name leaves ERROR_SUCCESS as the last error.
    QCOMPARE(GetLastError(), ERROR_SUCCESS);
    HANDLE second = CreateMutexA(nullptr, TRUE, "Local\\Test");
    QVERIFY(second);
    // The second create on a held name still returns a handle, and ERROR_ALREADY_EXISTS tells the
    // caller apart from the maker.
    QCOMPARE(GetLastError(), ERROR_ALREADY_EXISTS);
    QVERIFY(CloseHandle(first));
    QVERIFY(CloseHandle(second));
    // A handle that is already closed is refused a second time.
    QVERIFY(!CloseHandle(second));
    // The name is released only after both handles are closed.
    QVERIFY(!Desktop::instance()->mutexExists("Local\\Test"));
}

void TestSystemObjects::mappingSharesZeroFilledBytes()
{
    HANDLE created = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4,
                                        u"Block");
    QVERIFY(created);
    QCOMPARE(GetLastError(), ERROR_SUCCESS);
    // A new mapping holds its size in zero bytes, four here.
    QCOMPARE(Desktop::instance()->mappingContents("Block"), QByteArray(4, '\0'));
    HANDLE opened = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, "Block");
    QVERIFY(opened);
    auto *view = static_cast<char *>(MapViewOfFile(opened, FILE_MAP_ALL_ACCESS, 0, 0, 4));
    QVERIFY(view);
    // A write through a view of the opened handle shows in the mapping made by the other handle,
    // so both name one block.
    view[0] = '2';
    QCOMPARE(Desktop::instance()->mappingContents("Block"), QByteArray("2\0\0\0", 4));
    // A view longer than the 4-byte mapping is refused.
    QVERIFY(!MapViewOfFile(opened, FILE_MAP_ALL_ACCESS, 0, 0, 5));
    QVERIFY(UnmapViewOfFile(view));
    // The same view cannot be unmapped twice.
    QVERIFY(!UnmapViewOfFile(view));
    HANDLE again = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4,
                                      u"Block");
    // Creating again by name joins the existing mapping, so three handles must be closed
    // afterwards.
    QCOMPARE(GetLastError(), ERROR_ALREADY_EXISTS);
    for (HANDLE handle : {created, opened, again})
        QVERIFY(CloseHandle(handle));
}

void TestSystemObjects::mappingLivesWhileHeld()
{
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4,
                                        u"Block");
    void *view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 4);
    // Closing the only handle leaves the mapping alive while a view still holds it.
    QVERIFY(CloseHandle(mapping));
    QVERIFY(Desktop::instance()->mappingExists("Block"));
    QVERIFY(UnmapViewOfFile(view));
    // The last unmap releases it, and opening the name afterwards finds nothing.
    QVERIFY(!Desktop::instance()->mappingExists("Block"));
    QVERIFY(!OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, u"Block"));
    QCOMPARE(GetLastError(), ERROR_FILE_NOT_FOUND);
}

void TestSystemObjects::mappingFailures_data()
{
    QTest::addColumn<int>("failure");
    // Whether CreateFileMappingW returns a handle under that failure; in both rows the test
    // expects no usable view.
    QTest::addColumn<bool>("created");
    QTest::newRow("creation refused") << int(Desktop::CreateMappingFails) << false;
    QTest::newRow("view refused") << int(Desktop::MapViewFails) << true;
}

void TestSystemObjects::mappingFailures()
{
    QFETCH(int, failure);
    QFETCH(bool, created);
    Desktop::instance()->setFailure(Desktop::Failure(failure));
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4,
                                        u"Block");
    QCOMPARE(mapping != nullptr, created);
    // Only the view-refused row gets a handle, and its view must then be refused.
    if (mapping) {
        QVERIFY(!MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 4));
        CloseHandle(mapping);
    }
}

namespace {

// The two kinds share one name, "Shared", so a test can set one against the other.
enum ObjectKind { Mutex, Mapping };

HANDLE createNamed(ObjectKind kind)
{
    if (kind == Mutex)
        return CreateMutexA(nullptr, FALSE, "Shared");
    return CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4, u"Shared");
}

bool namedExists(ObjectKind kind)
{
    return kind == Mutex ? Desktop::instance()->mutexExists("Shared")
                         : Desktop::instance()->mappingExists("Shared");
}

}

void TestSystemObjects::namesAcrossKinds_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // firstClosed closes the holder before the second create; created and error are what that
    // second create must give.
    QTest::addColumn<bool>("firstClosed");
    QTest::addColumn<bool>("created");
    QTest::addColumn<DWORD>("error");
    QTest::newRow("mutex, then mutex") << int(Mutex) << int(Mutex) << false << true << ERROR_ALREADY_EXISTS;
    QTest::newRow("mapping, then mapping")
            << int(Mapping) << int(Mapping) << false << true << ERROR_ALREADY_EXISTS;
    // With a mutex holding the name, a mapping of the same name gets no handle and
    // ERROR_INVALID_HANDLE.
    QTest::newRow("mutex, then mapping") << int(Mutex) << int(Mapping) << false << false << ERROR_INVALID_HANDLE;
    QTest::newRow("mapping, then mutex") << int(Mapping) << int(Mutex) << false << false << ERROR_INVALID_HANDLE;
    // Once the holder is closed, the name is free for the other kind, with ERROR_SUCCESS.
    QTest::newRow("closed mutex, then mapping") << int(Mutex) << int(Mapping) << true << true << ERROR_SUCCESS;
    QTest::newRow("closed mapping, then mutex") << int(Mapping) << int(Mutex) << true << true << ERROR_SUCCESS;
}

// A name held by one kind of object cannot be taken by the other kind; the holder is kept.
void TestSystemObjects::namesAcrossKinds()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, firstClosed);
    QFETCH(bool, created);
    QFETCH(DWORD, error);
    HANDLE holder = createNamed(ObjectKind(first));
    QVERIFY(holder);
    if (firstClosed)
        QVERIFY(CloseHandle(holder));
    HANDLE handle = createNamed(ObjectKind(second));
    QCOMPARE(handle != nullptr, created);
    QCOMPARE(GetLastError(), error);
    // Whatever owns the name afterwards must exist: the second object when it was made, otherwise
    // the holder.
    QVERIFY(namedExists(ObjectKind(created ? second : first)));
    if (!created)
        QVERIFY(!namedExists(ObjectKind(second)));
    if (handle)
        QVERIFY(CloseHandle(handle));
    if (!firstClosed)
        QVERIFY(CloseHandle(holder));
    // After all handles are closed, neither kind remains under the name.
    QVERIFY(!namedExists(Mutex) && !namedExists(Mapping));
}

void TestSystemObjects::modulesAreCounted()
{
    HMODULE first = LoadLibraryA("UxTheme.dll");
    // The two names differ only in case and give the same module.
    HMODULE second = LoadLibraryA("uxtheme.dll");
    QVERIFY(first);
    QCOMPARE(second, first);
    // Two loads need two frees: after the first the module stays loaded, after the second it is
    // gone, and a third free is refused.
    QVERIFY(FreeLibrary(first));
    QVERIFY(Desktop::instance()->moduleLoaded("uxtheme.dll"));
    QVERIFY(FreeLibrary(second));
    QVERIFY(!Desktop::instance()->moduleLoaded("uxtheme.dll"));
    QVERIFY(!FreeLibrary(second));
}

void TestSystemObjects::modulesByPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("loads");
    const QString folder = QStringLiteral(SCRIVEL_BIN_DIR);
    // A bare name, a path with forward slashes and the same path with backslashes all load the
    // built library; a folder that does not exist does not.
    QTest::newRow("bare name") << "scrivelplatform.dll" << true;
    QTest::newRow("path") << folder + "/scrivelplatform.dll" << true;
    QTest::newRow("native path") << QString(folder + "/scrivelplatform.dll").replace('/', '\\')
                                 << true;
    QTest::newRow("other folder") << folder + "/nosuchfolder/scrivelplatform.dll" << false;
}

void TestSystemObjects::modulesByPath()
{
    QFETCH(QString, path);
    QFETCH(bool, loads);
    // The path goes through the local 8-bit encoding, as LoadLibraryA takes it.
    HMODULE module = LoadLibraryA(path.toLocal8Bit().constData());
    QCOMPARE(module != nullptr, loads);
    if (module)
        QVERIFY(FreeLibrary(module));
}

void TestSystemObjects::missingModulesAndExports()
{
    QVERIFY(!LoadLibraryA("nosuchlibrary.dll"));
    // A module that cannot be found sets ERROR_MOD_NOT_FOUND.
    QCOMPARE(GetLastError(), ERROR_MOD_NOT_FOUND);
    HMODULE theme = LoadLibraryA("uxtheme.dll");
    QVERIFY(GetProcAddress(theme, "IsCompositionActive"));
    QVERIFY(!GetProcAddress(theme, "Nothing"));
    // An unknown export gives null and ERROR_PROC_NOT_FOUND.
    QCOMPARE(GetLastError(), ERROR_PROC_NOT_FOUND);
    // hideExport makes an export the module has answer as missing from then on.
    Desktop::instance()->hideExport("uxtheme.dll", "IsCompositionActive");
    QVERIFY(!GetProcAddress(theme, "IsCompositionActive"));
    FreeLibrary(theme);
}

// The hook library is freed under every dialog and loaded again when it closes; a build that
// replaces the file meanwhile does not keep it from loading.
void TestSystemObjects::moduleLoadsAgainWhileItsFileIsReplaced()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString built = QStringLiteral(SCRIVEL_BIN_DIR "/libscrivelwinhook.so");
    // Skips when the build did not produce the hook library.
    if (!QFile::exists(built))
        QSKIP("the hook library is not part of this build");
    const QString file = folder.filePath(QStringLiteral("libscrivelwinhook.so"));
    QVERIFY(QFile::copy(built, file));
    // The load names scrivelwinhook.dll inside the temporary folder, which holds only the copied
    // libscrivelwinhook.so.
    const QByteArray name = QFile::encodeName(folder.filePath(QStringLiteral("scrivelwinhook.dll")));
    HMODULE hook = LoadLibraryA(name.constData());
    QVERIFY(hook);
    QVERIFY(GetProcAddress(hook, "setScrivelHook"));
    QVERIFY(FreeLibrary(hook));
    // After the free, the module must no longer count as loaded under that name.
    QVERIFY(!Desktop::instance()->moduleLoaded(QString::fromLocal8Bit(name)));
    QVERIFY(QFile::remove(file));
    // The second load must succeed after the copy has been removed from the folder.
    hook = LoadLibraryA(name.constData());
    QVERIFY(hook);
    QVERIFY(GetProcAddress(hook, "setScrivelHook"));
    QVERIFY(FreeLibrary(hook));
}

void TestSystemObjects::comNeedsInitialisation()
{
    void *object = nullptr;
    // Creating the ink collector before CoInitialize gives CO_E_NOTINITIALIZED.
    QCOMPARE(CoCreateInstance(CLSID_InkCollector, nullptr, CLSCTX_ALL, IID_IInkCollector, &object),
             CO_E_NOTINITIALIZED);
    QCOMPARE(CoInitialize(nullptr), S_OK);
    // A second CoInitialize on the same thread answers S_FALSE but still counts, so two
    // CoUninitialize calls are needed to bring comInitCount back to zero.
    QCOMPARE(CoInitialize(nullptr), S_FALSE);
    // A class id that is not registered gives REGDB_E_CLASSNOTREG.
    QCOMPARE(CoCreateInstance(IID_IUnknown, nullptr, CLSCTX_ALL, IID_IUnknown, &object),
             REGDB_E_CLASSNOTREG);
    QCOMPARE(CoCreateInstance(CLSID_InkCollector, nullptr, CLSCTX_ALL, IID_IInkCollector, &object),
             S_OK);
    auto *collector = static_cast<IInkCollector *>(object);
    QCOMPARE(collector->put_Enabled(VARIANT_TRUE), E_FAIL); // no window yet
    // A null window handle is refused as an argument.
    QCOMPARE(collector->put_hWnd(0), E_INVALIDARG);
    // Desktop lists the collector until its last Release.
    QCOMPARE(Desktop::instance()->inkCollectors().size(), 1);
    collector->Release();
    QCOMPARE(Desktop::instance()->inkCollectors().size(), 0);
    CoUninitialize();
    CoUninitialize();
    QCOMPARE(Desktop::instance()->comInitCount(), 0);
}

void TestSystemObjects::safeArrayBounds()
{
    // A vector of two VT_I4 elements whose first index is 3, so its bounds are 3 and 4.
    SAFEARRAY *array = SafeArrayCreateVector(VT_I4, 3, 2);
    LONG lower = 0;
    LONG upper = 0;
    QCOMPARE(SafeArrayGetLBound(array, 1, &lower), S_OK);
    QCOMPARE(SafeArrayGetUBound(array, 1, &upper), S_OK);
    QCOMPARE(lower, 3);
    QCOMPARE(upper, 4);
    // A vector has a single dimension, so dimension 2 is a bad index.
    QCOMPARE(SafeArrayGetUBound(array, 2, &upper), DISP_E_BADINDEX);
    LONG index = 5;
    LONG value = 0;
    // Index 5 lies past the upper bound 4.
    QCOMPARE(SafeArrayGetElement(array, &index, &value), DISP_E_BADINDEX);
    index = 4;
    value = 42;
    // Index 4 is the last valid slot; the value written there is read back unchanged.
    QCOMPARE(SafeArrayPutElement(array, &index, &value), S_OK);
    value = 0;
    QCOMPARE(SafeArrayGetElement(array, &index, &value), S_OK);
    QCOMPARE(value, 42);
    // The model gives no array for a VT_DISPATCH vector.
    QVERIFY(!SafeArrayCreateVector(VT_DISPATCH, 0, 2));
    SafeArrayDestroy(array);
}

QTEST_MAIN(TestSystemObjects)
#include "tst_systemobjects.moc"
