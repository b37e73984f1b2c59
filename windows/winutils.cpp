/*
 * Windows helpers for the program: the single-instance mutex, the start-with-Windows value under
 * the current user's Run key, and OS version and composition checks. They also set window flags
 * and shapes for floating windows and dialogs, and give the data folders, the interface locale and
 * the caution box. The functions keep no state of their own. The registry helpers share the value
 * name, which is the executable's file name, and the quoted program path.
 */
#include "windows/winutils.h"

#include "platform/desktop.h"
#include "platform/prompt.h"
#include "platform/winapi.h"
#include "windows/settingsstore.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethod>
#include <QWidget>

namespace {

const WCHAR runKey[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// Caps how much of the language file's first line is read.
constexpr qint64 maxLocaleLine = 64;

LPCWSTR wide(const QString &text)
{
    // The pointer points into the string's own buffer and stays valid only while that string lives
    // unchanged.
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

QString programValueName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString quotedProgramPath()
{
    return QLatin1Char('"') + QDir::toNativeSeparators(QCoreApplication::applicationFilePath())
           + QLatin1Char('"');
}

QString runValue()
{
    const QString name = programValueName();
    DWORD size = 0;
    // The first call asks only for the size in bytes, terminator included; a missing value, or one
    // shorter than one UTF-16 unit, gives an empty answer.
    if (RegGetValueW(HKEY_CURRENT_USER, runKey, wide(name), RRF_RT_REG_SZ, nullptr, nullptr,
                     &size)
            != LSTATUS(ERROR_SUCCESS)
        || size < 2)
        return QString();
    // Holds size / 2 UTF-16 units; RegGetValueW ends a REG_SZ value with a terminator, where
    // fromUtf16 stops.
    std::vector<char16_t> data(size / 2);
    if (RegGetValueW(HKEY_CURRENT_USER, runKey, wide(name), RRF_RT_REG_SZ, nullptr, data.data(),
                     &size)
        != LSTATUS(ERROR_SUCCESS))
        return QString();
    return QString::fromUtf16(data.data());
}

QString dataFolder(int csidl)
{
    WCHAR path[MAX_PATH] = {};
    // When the shell can't give the folder, the home folder is used instead; either way the
    // organisation and application names are added as two subfolders.
    QString folder = SUCCEEDED(SHGetFolderPathW(nullptr, csidl, nullptr, 0, path))
                         ? QString::fromUtf16(path)
                         : QDir::homePath();
    const QChar separator = QDir::separator();
    return folder + separator + QCoreApplication::organizationName() + separator
           + QCoreApplication::applicationName();
}

// The first line of the interface language file (empty when it cannot be read); false when
// there is no file.
bool readUiLanguageFile(QString *name)
{
    QFile file(applicationPath(CommonDataFolder) + QDir::separator()
               + QLatin1String("ui_lang.txt"));
    // A missing file sends the caller to the settings. A file that exists but can't be opened
    // still gives true and leaves `name` as it was.
    if (!file.exists())
        return false;
    if (file.open(QIODevice::ReadOnly))
        *name = QString::fromUtf8(file.readLine(maxLocaleLine)).simplified();
    return true;
}

// True on the NT family from the major version `major` on.
bool isNtVersionAtLeast(DWORD major)
{
    const DWORD version = GetVersion();
    return !(version & 0x80000000u) && (version & 0xFF) >= major;
}

QString productDisplayName()
{
    return QCoreApplication::translate("IMFIntegrator", "Inkora Scrivel");
}

} // namespace

bool isFirstInstance(const QString &name)
{
    const QByteArray mutexName = (QStringLiteral("Local\\") + name).toLocal8Bit();
    HANDLE mutex = CreateMutexA(nullptr, TRUE, mutexName.constData());
    // With initial ownership asked for, the first process creates the mutex. A later one gets the
    // existing mutex with ERROR_ALREADY_EXISTS, so the answer is false.
    return mutex && GetLastError() == ERROR_SUCCESS;
}

bool setStartWithWindows(bool on)
{
    const QString name = programValueName();
    if (!on) {
        // Removal counts as done when the value was already missing.
        const LSTATUS status = RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey, wide(name));
        return status == LSTATUS(ERROR_SUCCESS) || status == LSTATUS(ERROR_FILE_NOT_FOUND);
    }
    // The byte count includes the terminating null: a 20-character value is written as 42 bytes.
    const QString value = quotedProgramPath() + QStringLiteral(" /i");
    return RegSetKeyValueW(HKEY_CURRENT_USER, runKey, wide(name), REG_SZ, value.utf16(),
                           DWORD(value.size() + 1) * 2)
           == LSTATUS(ERROR_SUCCESS);
}

bool checkStartWithWindows()
{
    const QString value = runValue();
    if (value.isEmpty())
        return false;
    // A value that doesn't start with this executable's quoted path is rewritten to point here;
    // the answer is then whether that write worked.
    if (!value.startsWith(quotedProgramPath(), Qt::CaseSensitive))
        return setStartWithWindows(true);
    return true;
}

void clearDisabledStyle(QWidget *widget)
{
    HWND window = widgetWindow(widget);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    // Only the WS_DISABLED bit is cleared; the other style bits are kept.
    if (style & WS_DISABLED)
        SetWindowLongW(window, GWL_STYLE, style & ~WS_DISABLED);
}

bool isTextCursorShown()
{
    CURSORINFO info{};
    info.cbSize = sizeof(CURSORINFO);
    if (!GetCursorInfo(&info))
        return false;
    // The current cursor handle is compared with the shared system I-beam handle, so an
    // application's own text cursor doesn't match.
    const HANDLE ibeam =
        LoadImageW(nullptr, MAKEINTRESOURCEW(OCR_IBEAM), IMAGE_CURSOR, 0, 0, LR_SHARED);
    return ibeam && info.hCursor == ibeam;
}

QString applicationPath(ApplicationPathKind kind)
{
    switch (kind) {
    case ProgramFolder:
    // The program and library folders are both the executable's folder.
    case LibraryFolder:
        return QCoreApplication::applicationDirPath();
    case CommonDataFolder:
        return dataFolder(CSIDL_COMMON_APPDATA);
    case ResourcesFolder:
        return applicationPath(ProgramFolder) + QStringLiteral("/resources");
    case DocumentationFolder:
        return applicationPath(ProgramFolder) + QStringLiteral("/doc/content");
    // UserDataFolder and any unknown kind go to the per-user application data folder.
    default:
        return dataFolder(CSIDL_APPDATA);
    }
}

bool isWindows2000OrLater()
{
    return isNtVersionAtLeast(5);
}

bool isWindowsVistaOrLater()
{
    return isNtVersionAtLeast(6);
}

QRect workArea()
{
    return Desktop::instance()->availableGeometry(0);
}

QRect desktopWorkArea()
{
    QRect all;
    // Starts from an empty rectangle, which united() ignores. The result is the bounding rectangle
    // of all work areas, including any gaps between screens.
    for (int screen = 0; screen < Desktop::instance()->screenCount(); ++screen)
        all = all.united(Desktop::instance()->availableGeometry(screen));
    return all;
}

bool isCompositionActive()
{
    // Composition counts as on before Vista, when uxtheme can't be loaded or when it lacks the
    // function; only a call that returns FALSE gives false.
    if (!isWindowsVistaOrLater())
        return true;
    HMODULE theme = LoadLibraryA("uxtheme.dll");
    if (!theme) {
        showCaution(QT_TRANSLATE_NOOP("IMFIntegrator",
                                      "Caution: Unable to find the library \"uxtheme.dll\""));
        return true;
    }
    using IsCompositionActiveFunction = BOOL (*)();
    auto isActive = reinterpret_cast<IsCompositionActiveFunction>(
        GetProcAddress(theme, "IsCompositionActive"));
    const bool active = !isActive || isActive();
    FreeLibrary(theme);
    return active;
}

void setFloatingWindowFlags(QWidget *widget, bool translucent)
{
    // setWindowFlags hides a visible widget, so it has to be shown again after this.
    widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The background is made translucent when asked for or when composition is on; otherwise the
    // system background stays painted.
    const bool clear = translucent || isCompositionActive();
    widget->setAttribute(Qt::WA_TranslucentBackground, clear);
    if (!clear)
        widget->setAttribute(Qt::WA_NoSystemBackground, false);
    widget->setAttribute(Qt::WA_AlwaysShowToolTips);
}

void shapeToPaintedPixels(QWidget *widget)
{
    widget->clearMask();
    // With composition on, the widget is left without a mask.
    if (isCompositionActive())
        return;
    // The widget and its children are painted into a transparent image. Pixels with alpha form the
    // mask, so unpainted pixels fall outside the window.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    widget->setMask(QBitmap::fromImage(image.createAlphaMask()));
}

void removeHelpButton(QWidget *widget)
{
    widget->setWindowFlags(widget->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void setDialogWindowFlags(QWidget *widget)
{
    widget->setWindowFlags(widget->windowFlags() | Qt::WindowCloseButtonHint
                           | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
}

QLocale uiLocale()
{
    QString name;
    // Choice order: the language file, then the stored UILocale setting, then the default locale,
    // then the input method's locale, then US English.
    if (!readUiLanguageFile(&name)) {
        name = SettingsStore().value(QStringLiteral("UILocale")).toString();
    }
    QLocale locale;
    // A name Qt doesn't recognise yields the C locale and is ignored.
    if (!name.isEmpty() && QLocale(name).name() != QLatin1String("C"))
        locale = QLocale(name);
    // The input method is asked only when a GUI application exists.
    if (locale.name() == QLatin1String("C") && qGuiApp)
        locale = QGuiApplication::inputMethod()->locale();
    // A C or POSIX environment asks for no language: the interface is English then.
    if (locale.name() == QLatin1String("C"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

void showCaution(const char *text)
{
    // The text is translated here in the same context its QT_TRANSLATE_NOOP markers name, so
    // callers must mark their texts with that context.
    Prompt::message(QMessageBox::Warning, nullptr, productDisplayName(),
                    QCoreApplication::translate("IMFIntegrator", text), QMessageBox::Ok,
                    QMessageBox::Ok);
}
