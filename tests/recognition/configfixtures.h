/*
 * Helpers shared by the configuration and language-menu tests. useFolders points the user and
 * common data folders into a temporary directory and creates the training folder there, and
 * removeFolders deletes them again. writeFile and setUiLanguage put files into those folders,
 * customisedDocument builds a configuration document with a resources base name, and the remaining
 * functions list what an action group holds in the group's order. Call useFolders before anything
 * that creates or reads files under those folders.
 */
#pragma once

// Folders, documents and readers shared by the configuration and language-menu tests.

#include "platform/desktop.h"
#include "platform/winapi.h"
#include "recognition/recognizerconfig.h"
#include "tests/capitaltranslator.h"
#include "windows/winutils.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace configfixtures {

// Points the user and common data folders into `root`; the training folder is made.
inline void useFolders(const QTemporaryDir &root)
{
    // The desktop is reset before the two folders are set, so each test starts from its initial
    // state.
    Desktop::instance()->reset();
    Desktop::instance()->setKnownFolder(CSIDL_APPDATA, root.filePath(QStringLiteral("user")));
    Desktop::instance()->setKnownFolder(CSIDL_COMMON_APPDATA,
                                        root.filePath(QStringLiteral("common")));
    // QVERIFY only returns from this helper on failure, so a caller that must stop has to check
    // QTest::currentTestFailed() itself.
    QVERIFY(QDir().mkpath(trainingFolder()));
}

inline void removeFolders(const QTemporaryDir &root)
{
    QDir(root.filePath(QStringLiteral("user"))).removeRecursively();
    QDir(root.filePath(QStringLiteral("common"))).removeRecursively();
}

inline void writeFile(const QString &path, const QByteArray &contents)
{
    // The parent folders are created first, so a path into a folder that does not exist yet still
    // works; the file is closed when it goes out of scope.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// The interface language is read from the common data folder.
inline void setUiLanguage(const QString &name)
{
    // The name is written as UTF-8 with no newline after it.
    writeFile(applicationPath(CommonDataFolder) + QStringLiteral("/ui_lang.txt"), name.toUtf8());
}

inline QByteArray customisedDocument(const QByteArray &lang, const QByteArray &baseName,
                                     const QByteArray &configs, const QByteArray &version = "0.4")
{
    // The root always carries resourcesBaseName, even when baseName is empty, and version defaults
    // to "0.4".
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE zkInkoraScrivelConfig>\n<scrivelconfig "
           "version=\""
           + version + "\" lang=\"" + lang + "\" resourcesBaseName=\"" + baseName + "\">\n"
           + configs + "</scrivelconfig>\n";
}

inline QStringList texts(const QActionGroup &group)
{
    QStringList list;
    const QList<QAction *> actions = group.actions();
    for (const QAction *action : actions)
        list.append(action->text());
    return list;
}

inline QStringList data(const QActionGroup &group)
{
    QStringList list;
    const QList<QAction *> actions = group.actions();
    for (const QAction *action : actions)
        list.append(action->data().toString());
    return list;
}

inline QStringList visibleData(const QActionGroup &group)
{
    QStringList list;
    const QList<QAction *> actions = group.actions();
    for (const QAction *action : actions) {
        // Hidden actions are skipped, so this list can be shorter than data() for the same group.
        if (action->isVisible())
            list.append(action->data().toString());
    }
    return list;
}

inline QString checkedData(const QActionGroup &group)
{
    // An empty string means either no checked action or a checked action whose data is empty.
    return group.checkedAction() ? group.checkedAction()->data().toString() : QString();
}

// An interface language that shows the labels of the context "Config" in capitals.
class ConfigTranslator final : public CapitalTranslator
{
public:
    ConfigTranslator() : CapitalTranslator({QStringLiteral("Config")}) {}
};

} // namespace configfixtures
