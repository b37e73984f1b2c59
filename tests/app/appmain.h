#pragma once

#include "app/program.h"
#include "app/scrivelapp.h"
#include "app/windowstatemachine.h"
#include "platform/desktop.h"
#include "platform/wintypes.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// The program's names and version, with its settings store and its user and common data
// folders inside the test's folder.
inline void useProgramFolders(const QTemporaryDir &folder)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvell"));
    QCoreApplication::setApplicationName(QStringLiteral("Inkora Scrivel"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.2.60.140 zk"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    Desktop::instance()->setKnownFolder(CSIDL_APPDATA, folder.filePath(QStringLiteral("user")));
    Desktop::instance()->setKnownFolder(CSIDL_COMMON_APPDATA,
                                        folder.filePath(QStringLiteral("common")));
}

// Failed comparisons name a window state by its number.
inline char *toString(WindowState state)
{
    return QTest::toString(int(state));
}

inline char *toString(TransparentExit exit)
{
    return QTest::toString(int(exit));
}

inline Program *&builtProgram()
{
    static Program *program = nullptr;
    return program;
}

// The program that the test main built as main builds it.
inline Program &program()
{
    return *builtProgram();
}

// A test main that runs the test object in the program built as main builds it.
#define SCRIVEL_APP_TEST_MAIN(TestObject)                                                  \
    int main(int argc, char **argv)                                                        \
    {                                                                                      \
        Program built(argc, argv);                                                         \
        builtProgram() = &built;                                                           \
        TestObject test;                                                                   \
        return QTest::qExec(&test, argc, argv);                                            \
    }
