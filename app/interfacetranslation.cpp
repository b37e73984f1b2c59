/*
 * Names the interface's translation files, loads them from the resources, the shared data folder
 * and Qt's translations folder, and picks the layout direction from the locale's writing
 * direction.
 */
#include "app/interfacetranslation.h"

#include "lang/localenames.h"
#include "windows/winutils.h"

#include <QLibraryInfo>
#include <QTranslator>

QString translationFileName(const QLocale &locale)
{
    return QStringLiteral("scrivel_") + normalizedLocaleName(locale);
}

bool loadBuiltInTranslation(QTranslator *translator, const QLocale &locale)
{
    return translator->load(QStringLiteral(":/data/localisations/") + translationFileName(locale));
}

bool loadInstalledTranslation(QTranslator *translator, const QLocale &locale)
{
    return translator->load(applicationPath(CommonDataFolder) + QStringLiteral("/localisations/")
                            + translationFileName(locale));
}

bool loadQtTranslation(QTranslator *translator, const QLocale &locale)
{
    // Qt's files use the locale's plain name, e.g. "qtbase_de_DE", and not the normalized name
    // that the program's own files use.
    return translator->load(QStringLiteral("qtbase_") + locale.name(),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Qt::LayoutDirection interfaceLayoutDirection(const QLocale &locale)
{
    return writingDirection(locale) == WritingDirection::RightToLeft ? Qt::RightToLeft
                                                                     : Qt::LeftToRight;
}
