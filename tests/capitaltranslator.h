#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// An interface language that shows the texts of the given translation contexts in capitals, so
// a test sees which texts follow the installed translation.
class CapitalTranslator : public QTranslator
{
public:
    explicit CapitalTranslator(const QStringList &contexts) : m_contexts(contexts) {}

    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        return m_contexts.contains(QLatin1String(context)) ? QString::fromUtf8(sourceText).toUpper()
                                                           : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QStringList m_contexts;
};
