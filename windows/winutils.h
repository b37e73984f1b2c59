#pragma once

#include <QLocale>
#include <QRect>
#include <QString>

class QWidget;

// Folder kinds of applicationPath.
enum ApplicationPathKind : int {
    ProgramFolder = 0,
    UserDataFolder = 1,
    CommonDataFolder = 2,
    ResourcesFolder = 3,
    LibraryFolder = 4,
    DocumentationFolder = 5,
};

// True when this is the only process holding the mutex "Local\<name>"; the mutex stays open
// for the life of the process.
bool isFirstInstance(const QString &name);
// Writes or removes the program's value under the current user's Run key; false when the
// registry refused.
bool setStartWithWindows(bool on);
// Whether the program starts with Windows; a value that points elsewhere is rewritten, and
// the answer is false when that fails.
bool checkStartWithWindows();
void clearDisabledStyle(QWidget *widget);
bool isTextCursorShown();
QString applicationPath(ApplicationPathKind kind);
bool isWindows2000OrLater();
bool isWindowsVistaOrLater();
bool isCompositionActive();
// The work area of the first screen, and the union of every screen's work area, as the
// platform layer sees them (the modelled desktop offscreen).
QRect workArea();
QRect desktopWorkArea();
void setFloatingWindowFlags(QWidget *widget, bool translucent);
// Without a compositing manager a translucent window shows black where it paints nothing: the
// window then takes the shape of what it paints. With one, it keeps its whole rectangle.
void shapeToPaintedPixels(QWidget *widget);
void removeHelpButton(QWidget *widget);
void setDialogWindowFlags(QWidget *widget);
QLocale uiLocale();

// A warning box titled with the product name; `text` is translated in the integrator's
// context.
void showCaution(const char *text);
