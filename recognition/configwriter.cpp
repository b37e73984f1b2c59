/*
 * Builds the XML configuration document of a customised language from the built-in configurations
 * of the language it was trained from. saveConfigs fills the group through loadConfigs and then
 * has writeConfigs serialise the group into a memory buffer, which is written to the user's
 * document in one go. Joined-up configurations are loaded only when isolated ones were found.
 * writeConfigs removes and deletes each action it writes, so the group comes back empty. The
 * single QXmlStreamWriter points at the buffer only while writeConfigs runs.
 */
#include "recognition/configwriter.h"

#include "recognition/configreader.h"
#include "recognition/configrepository.h"
#include "recognition/recognizerconfig.h"
#include "windows/wholefilewriter.h"

#include <QActionGroup>
#include <QBuffer>
#include <QXmlStreamReader>

ConfigWriter::ConfigWriter(const QString &resourceFile, const QString &localeName,
                           const QString &userName, const QString &baseLanguageName)
    : m_resourceFile(resourceFile), m_localeName(localeName), m_userName(userName),
      m_baseLanguageName(baseLanguageName)
{
    m_writer.setAutoFormatting(true);
}

bool ConfigWriter::saveConfigs(QActionGroup *group)
{
    LanguageEntry base;
    base.setLocale(QLocale(m_localeName));
    base.setName(m_baseLanguageName);
    QXmlStreamReader reader;
    // With an empty label no configuration is named, so loadConfigs checks the first one it loads.
    loadConfigs(reader, base, IsolatedMode, QString(), group);
    if (!group->actions().isEmpty()) // joined-up writing reads the trained letters too
        loadConfigs(reader, base, CursiveMode, QString(), group);
    if (group->actions().isEmpty()) {
        qWarning("Language %s has no isolated configurations to train",
                 qUtf8Printable(m_baseLanguageName));
        return false;
    }
    // For user u and locale fr_FR the language is "_u fr_FR", whose document is fr_FRu.xml in the
    // training folder.
    const QString path =
        userConfigFile(QLatin1Char('_') + m_userName + QLatin1Char(' ') + m_localeName);
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    m_writer.setDevice(&document);
    writeConfigs(group);
    // Detached before the buffer goes out of scope, so the writer never keeps a pointer to a
    // destroyed device.
    m_writer.setDevice(nullptr);
    if (m_writer.hasError() || !writeWholeFile(path, document.data())) {
        qWarning("Configuration document %s cannot be written", qUtf8Printable(path));
        return false;
    }
    return true;
}

void ConfigWriter::writeConfigs(QActionGroup *group)
{
    m_writer.writeStartDocument();
    m_writer.writeDTD(QStringLiteral("<!DOCTYPE zkInkoraScrivelConfig>"));
    m_writer.writeStartElement(QStringLiteral("scrivelconfig"));
    m_writer.writeAttribute(QStringLiteral("version"), configDocumentVersion());
    m_writer.writeAttribute(QStringLiteral("lang"), m_localeName);
    m_writer.writeAttribute(QStringLiteral("resourcesBaseName"), m_baseLanguageName);
    const QList<QAction *> actions = group->actions();
    for (QAction *action : actions) {
        // An action that is not a Config is written with its text as its label and with the
        // unknown mode's name as its type.
        const auto *config = qobject_cast<Config *>(action);
        m_writer.writeStartElement(QStringLiteral("config"));
        m_writer.writeAttribute(QStringLiteral("label"),
                                config ? config->label : action->text());
        m_writer.writeAttribute(QStringLiteral("type"),
                                inputModeName(config ? config->mode : UnknownMode));
        m_writer.writeTextElement(QStringLiteral("resource"), m_resourceFile);
        m_writer.writeEndElement();
        group->removeAction(action);
        delete action;
    }
    m_writer.writeEndElement();
    m_writer.writeEndDocument();
}
