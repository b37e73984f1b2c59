/*
 * Checks the built-in interface translations. The English .ts source is parsed once into a list of
 * every message. Each language's compiled translation is loaded through loadBuiltInTranslation, as
 * the program loads it, and is asked for every message by context, source and comment. All
 * problems for a language are gathered into one list, so a single failure reports them together.
 * The Arabic test installs its translator and layout direction application-wide, starts the real
 * program and inspects its panel; scope guards undo each step in reverse order.
 */
#include "app/interfacetranslation.h"
#include "panel/panelmenus.h"
#include "appmain.h"
#include "panel/mainframe.h"
#include "recognition/enginebinding.h"
#include "skin/skinreader.h"
#include "skin/svguibutton.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// One message as the translator looks it up: context, source and comment as UTF-8 bytes for
// QTranslator::translate, with numerus set when the message has plural forms and so must be asked
// with a count.
struct Message
{
    QByteArray context;
    QByteArray source;
    QByteArray comment;
    bool numerus = false;
};

// SCRIVEL_SOURCE_DIR is a build-time string literal joined here by literal concatenation; the
// trailing slash lets file names be appended directly.
const QString translationFolder = QStringLiteral(SCRIVEL_SOURCE_DIR "/resources/translations/");

// Every message of the program: the English file holds them all.
QList<Message> programMessages()
{
    QList<Message> messages;
    QFile file(translationFolder + QStringLiteral("scrivel_en.ts"));
    // An unreadable file gives an empty list, which the size check in initTestCase rejects.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QByteArray context;
    // readNextStartElement returns false on every end element, so the loop runs on to the end of
    // the document and passes over anything that is not a start element; TS and context are
    // entered rather than skipped, so their children are reached.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        // A context's name comes before its messages, so each message takes the latest name read.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText().toUtf8();
        } else if (xml.name() == QLatin1String("message")) {
            Message message{context,
                            {},
                            {},
                            xml.attributes().value(QLatin1String("numerus"))
                                == QLatin1String("yes")};
            // Reads the children of one message up to its end element; translation, location and
            // any other child is skipped whole, so the reader stays at the message level.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source"))
                    message.source = xml.readElementText().toUtf8();
                else if (xml.name() == QLatin1String("comment"))
                    message.comment = xml.readElementText().toUtf8();
                else
                    xml.skipCurrentElement();
            }
            messages.append(message);
        } else if (xml.name() != QLatin1String("TS") && xml.name() != QLatin1String("context")) {
            // Any other element outside a message is skipped with everything inside it.
            xml.skipCurrentElement();
        }
    }
    return messages;
}

// The placeholders of a text, "%1" to "%99" and "%n".
QSet<QString> placeholders(const QString &text)
{
    // Static, so the pattern is compiled once for all calls. At most two digits are taken, so
    // "%123" yields "%12". The capture keeps the percent sign, and as a set, order and repeats
    // vanish: "%1 and %1" equals "%1".
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// QKeySequence::mnemonic gives the key after a single ampersand, such as Alt+D for "&Dictionary",
// and an empty sequence for text with none or only an escaped "&&".
bool hasMnemonic(const QString &text) { return !QKeySequence::mnemonic(text).isEmpty(); }

// The texts a user meets first: sending, clearing, the modes, the Settings pages, the quit
// question and the solver's messages.
const char *const keyTexts[][2] = {
    {"MainFrame", "Insert"},
    {"MainFrame", "Clear"},
    {"MainFrame", "Writing Pad"},
    {"MainFrame", "Character Pad"},
    {"MainFrame", "Virtual Keyboard"},
    {"MainFrame", "Calculator"},
    {"MainFrame", "Settings"},
    {"MainFrame", "If you quit %1 now, you will lose all the writings you made for the training "
                  "of the recognition engine. Do you really want to quit, and then loose your "
                  "writings?"},
    {"PrefDialog", "&Dictionary"},
    {"PrefDialog", "&Languages"},
    {"PrefDialog", "&Ink"},
    {"PrefDialog", "&Panel Access"},
    {"PrefDialog", "&Calculator"},
    {"CalcSolver", "Incomplete input"},
    {"CalcSolver", "Division by zero impossible"},
    {"CalcSolver", "Invalid input"},
    {"CalcSolver", "Failure to obtain a valid result"},
};

} // namespace

// The built-in interface translations, loaded as the program loads them.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLanguageIsTranslated_data();
    void everyLanguageIsTranslated();
    void norwegianBokmalLoadsNorwegian_data();
    void norwegianBokmalLoadsNorwegian();
    void arabicInterfaceMirrorsThePanel();

private:
    QList<Message> m_messages;
    QTemporaryDir m_folder;
};

void TestTranslations::initTestCase()
{
    m_messages = programMessages();
    // More than a hundred messages shows the English file was found and parsed; an empty list
    // would let every per-language loop pass with nothing checked.
    QVERIFY(m_messages.size() > 100);
    // m_folder lives as long as the test object, so the temporary program folders outlast every
    // test in the case.
    QVERIFY(m_folder.isValid());
    useProgramFolders(m_folder);
}

void TestTranslations::everyLanguageIsTranslated_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("file");
    // Each row pairs the locale to load with the suffix its .qm file must have: nb_NO must resolve
    // to the no file, while Portuguese and Chinese keep their country suffix.
    const char *const languages[][2] = {
        {"ar_EG", "ar"},    {"da_DK", "da"},    {"de_DE", "de"}, {"el_GR", "el"}, {"en_US", "en"},
        {"es_ES", "es"},    {"fi_FI", "fi"},    {"fr_FR", "fr"}, {"hu_HU", "hu"}, {"it_IT", "it"},
        {"ja_JP", "ja"},    {"ko_KR", "ko"},    {"nl_NL", "nl"}, {"nb_NO", "no"}, {"pl_PL", "pl"},
        {"pt_BR", "pt_BR"}, {"pt_PT", "pt_PT"}, {"ru_RU", "ru"}, {"sv_SE", "sv"}, {"tr_TR", "tr"},
        {"zh_CN", "zh_CN"}, {"zh_TW", "zh_TW"},
    };
    for (const auto &language : languages)
        QTest::newRow(language[1]) << language[0] << language[1];
}

// The translation is built in, has every message (lrelease leaves unfinished ones out), keeps
// each message's placeholders and accelerator, and translates the key texts.
void TestTranslations::everyLanguageIsTranslated()
{
    QFETCH(QString, locale);
    QFETCH(QString, file);
    QTranslator translator;
    QVERIFY(loadBuiltInTranslation(&translator, QLocale(locale)));
    // The resource path shows the built-in file was the one chosen.
    QCOMPARE(translator.filePath(), QStringLiteral(":/data/localisations/scrivel_%1.qm").arg(file));

    QStringList faults;
    for (const Message &m : std::as_const(m_messages)) {
        const QString source = QString::fromUtf8(m.source);
        // A plural message is asked with several counts to reach each plural form of languages
        // such as Russian, where 1 and 21 share one form, 2 takes another and 5 a third; -1 asks a
        // plain message without a count.
        for (int n : m.numerus ? QList<int>{1, 2, 5, 21} : QList<int>{-1}) {
            const QString text = translator.translate(m.context.constData(), m.source.constData(),
                                                      m.comment.constData(), n);
            const QString name =
                QStringLiteral("%1 \"%2\"").arg(QString::fromUtf8(m.context), source);
            // translate gives an empty string for a message the file lacks, which is how an
            // unfinished one shows. Only the first problem that applies is recorded for each
            // message and count.
            if (text.isEmpty())
                faults << QStringLiteral("unfinished: ") + name;
            else if (placeholders(text) != placeholders(source))
                faults << QStringLiteral("placeholders: ") + name + QStringLiteral(" -> ") + text;
            else if (hasMnemonic(source) && !hasMnemonic(text))
                faults << QStringLiteral("accelerator: ") + name + QStringLiteral(" -> ") + text;
        }
    }
    for (const auto &key : keyTexts) {
        const QString text = translator.translate(key[0], key[1]);
        // Every key text must change, except in English where it must come back as written. For
        // de, an unchanged "Settings" makes the left side true and the right false, so it is
        // recorded; for en, both sides are true.
        if ((text == QLatin1String(key[1])) != (file == QLatin1String("en")))
            faults << QStringLiteral("key text: %1 \"%2\" -> %3")
                          .arg(QLatin1String(key[0]), QLatin1String(key[1]), text);
    }
    // On failure the whole list is printed, one problem per line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::norwegianBokmalLoadsNorwegian_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("nb") << "nb";
    QTest::newRow("nb_NO") << "nb_NO";
    QTest::newRow("no") << "no";
}

void TestTranslations::norwegianBokmalLoadsNorwegian()
{
    QFETCH(QString, locale);
    QTranslator translator;
    QVERIFY(loadBuiltInTranslation(&translator, QLocale(locale)));
    // Bokmål under either code, and the plain no code, all resolve to the one no file.
    QCOMPARE(translator.filePath(), QStringLiteral(":/data/localisations/scrivel_no.qm"));
}

// Under an Arabic interface locale the panel is built right to left, its mode buttons
// standing from the right edge, and its menu speaks Arabic.
void TestTranslations::arabicInterfaceMirrorsThePanel()
{
    const QLocale arabic(QStringLiteral("ar_EG"));
    QTranslator translator;
    QVERIFY(loadBuiltInTranslation(&translator, arabic));
    // Installed application-wide, so the widgets the program builds translate through it.
    QCoreApplication::installTranslator(&translator);
    QGuiApplication::setLayoutDirection(interfaceLayoutDirection(arabic));
    // The guards run in reverse order on return or on a failed check: the program is torn down,
    // then the engine is stopped, then the translator is removed and the direction reset. Later
    // tests therefore start left to right.
    const auto restore = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    });
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

    QVERIFY(startEngine());
    const auto stop = qScopeGuard([] { stopEngine(); });
    program().start(QStringList{QStringLiteral("--windowed")});
    const auto close = qScopeGuard([] { program().tearDown(); });
    MainFrame *panel = program().panel();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    // Starting from the panel's width, each button in turn must stand left of the one before it:
    // cursive nearest the right edge, then iso, then keyboard.
    int previousLeft = panel->width();
    for (const char *name : {"cursiveLRModeButton", "isoLRModeButton", "keyboardModeButton"}) {
        SvgUIButton *button = panel->skin().button(name);
        QVERIFY2(button && button->isVisible(), name);
        // mapTo gives the button's left edge in panel coordinates, whatever the window's place on
        // screen.
        const int left = button->mapTo(panel, QPoint(0, 0)).x();
        QVERIFY2(left < previousLeft, name);
        previousLeft = left;
    }
    program().stop();
    QStringList texts;
    for (const QAction *action : panel->menus()->contextMenu()->actions())
        texts << action->text();
    // Translated through the installed translator. It must differ from the English source, which
    // shows the Arabic file answered.
    const QString settings = QCoreApplication::translate("MainFrame", "Settings");
    QVERIFY(settings != QLatin1String("Settings"));
    // On failure every menu action's text is printed, separated by bars.
    QVERIFY2(texts.contains(settings), qPrintable(texts.join(QLatin1Char('|'))));
}

SCRIVEL_APP_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
