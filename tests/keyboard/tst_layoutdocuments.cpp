/*
 * Loads each language's keyboard layout document from its resource package and checks four things:
 * it parses without writing to stderr, it lists the expected layouts and dead keys, key sequences
 * produce the expected output, and key labels and states follow the modifiers. readDocument maps
 * the package, copies out its keyboard.xml and unmaps it again. LoadedKeyboard builds the keyboard
 * from those bytes, with its keys looked up as "layout/id". run replays the step lists, and a
 * KeyboardRecorder attached to the keyboard collects what each click produced. Every row loads its
 * own keyboard, so no state carries over from one row to the next.
 */
#include "keyboard/key.h"
#include "keyboard/keyactions.h"
#include "keyboard/keyboard.h"
#include "keyboard/keyboardlayout.h"
#include "keyboard/keyvariant.h"
#include "keyboard/list.h"
#include "resources/resourcepaths.h"
#include "windows/winutils.h"

#include "keyboardrecorder.h"

#include <QtTest>

namespace {

// The layout document of "<language>.xml" from the language's package.
QByteArray readDocument(const QString &name)
{
    // For "fr_FR.xml" the language is "fr_FR" and the package is "<resources>/1fr_FR.rcc".
    const QString language = QFileInfo(name).completeBaseName();
    const QString package = applicationPath(ResourcesFolder) + "/1" + language + ".rcc";
    // The result is empty if the package can't be registered, and also if keyboard.xml can't be
    // opened.
    if (!QResource::registerResource(package, resourcepaths::packageRoot()))
        return QByteArray();
    QFile file(resourcepaths::languages() + language + "/keyboard.xml");
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // readAll has already copied the bytes into text, so the package can be unmapped before they
    // are returned.
    QResource::unregisterResource(package, resourcepaths::packageRoot());
    return text;
}

// Runs steps on a loaded keyboard: "@id" selects a layout, any other step
// clicks the key of that id in the current layout.
bool run(LoadedKeyboard &loaded, const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1Char('@'))) {
            // A layout id the keyboard doesn't know ends the run with false, and the calling
            // QVERIFY fails.
            if (!keyboardSelectLayout(loaded.keyboard, step.mid(1).toUtf8().constData()))
                return false;
            continue;
        }
        // The current layout is read again on every step, because an "@" step may have changed it.
        // After "@dead_circumflex", for example, the step "e" looks up "dead_circumflex/e".
        const QString layout = QString::fromUtf8(keyboardLayoutId(keyboardCurrentLayout(loaded.keyboard)));
        Key *key = loaded.keys.value(layout + QLatin1Char('/') + step);
        // An id missing from the current layout also ends the run with false rather than clicking
        // nothing.
        if (!key)
            return false;
        click(key);
    }
    return true;
}

// Texts that switch to another layout after a dead key.
QStringList deadTexts(const Keyboard *keyboard)
{
    QStringList texts;
    // Walks the layouts, then their keys, then each key's variants in order, and keeps duplicates.
    // The caller compares the result as a whole list, so both the order and the number of dead-key
    // variants in the document matter.
    for (ListNode *layout = keyboard->layouts->head; layout; layout = layout->next) {
        const List *keys = keyboardLayoutKeys(static_cast<KeyboardLayout *>(layout->value));
        for (ListNode *node = keys->head; node; node = node->next) {
            auto *key = static_cast<Key *>(node->value);
            for (int i = 0; i < keyVariantCount(key); ++i) {
                const KeyVariant *variant = keyVariantAt(key, i);
                auto *text = static_cast<const KeyTextArgument *>(keyVariantArgument(variant));
                // The action is tested before text is dereferenced, so a variant of another action
                // is never read as a text argument, and a null argument is skipped.
                if (variant->action == textAction && text && QByteArray(text->text).startsWith("dead_"))
                    texts << QString::fromUtf8(text->text);
            }
        }
    }
    return texts;
}

} // namespace

// Three data-driven checks of the layout documents. Each row loads its document afresh, so latched
// modifiers from one row can't reach the next.
class TestLayoutDocuments : public QObject
{
    Q_OBJECT

private slots:
    void documentsReadCleanly_data();
    void documentsReadCleanly();
    void keyPresses_data();
    void keyPresses();
    void labelsFollowModifiers_data();
    void labelsFollowModifiers();
};

void TestLayoutDocuments::documentsReadCleanly_data()
{
    QTest::addColumn<QString>("document");
    // Expected layout ids, in the order the document declares them.
    QTest::addColumn<QStringList>("layouts");
    // Expected dead-key texts, in the order deadTexts meets them.
    QTest::addColumn<QStringList>("deadKeys");
    QTest::newRow("English (US)") << "en_US.xml" << QStringList{"default", "math"} << QStringList();
    QTest::newRow("French") << "fr_FR.xml"
                            << QStringList{"default", "dead_circumflex", "dead_diaeresis", "math"}
                            << QStringList{"dead_circumflex", "dead_diaeresis"};
    QTest::newRow("Korean") << "ko_KR.xml" << QStringList{"default", "math"} << QStringList();
    QTest::newRow("German") << "de_DE.xml"
                            << QStringList{"default", "dead_circumflex", "dead_acute", "dead_grave", "math"}
                            << QStringList{"dead_circumflex", "dead_acute", "dead_grave"};
    QTest::newRow("Spanish") << "es_ES.xml"
                             << QStringList{"default", "dead_grave", "dead_circumflex", "dead_acute",
                                            "dead_diaeresis", "math"}
                             << QStringList{"dead_grave", "dead_circumflex", "dead_acute", "dead_diaeresis"};
    QTest::newRow("Italian") << "it_IT.xml" << QStringList{"default", "math"} << QStringList();
    // Both Portuguese documents expect the same layouts, but each row still lists its own dead
    // keys.
    const QStringList portuguese{"default", "dead_diaeresis", "dead_acute", "dead_grave", "dead_tilde",
                                 "dead_circumflex", "math"};
    QTest::newRow("Portuguese (Portugal)") << "pt_PT.xml" << portuguese
                                           << QStringList{"dead_diaeresis", "dead_acute", "dead_grave",
                                                          "dead_tilde", "dead_circumflex"};
    QTest::newRow("Portuguese (Brazil)") << "pt_BR.xml" << portuguese
                                         << QStringList{"dead_diaeresis", "dead_acute", "dead_grave",
                                                        "dead_tilde", "dead_circumflex"};
    const QStringList nordic{"default", "dead_acute", "dead_grave", "dead_diaeresis", "dead_circumflex",
                             "dead_tilde", "math"};
    QTest::newRow("Danish") << "da_DK.xml" << nordic
                            << QStringList{"dead_acute", "dead_grave", "dead_diaeresis", "dead_circumflex",
                                           "dead_tilde"};
    // Norwegian shares the Nordic layout list, but its dead keys come in a different order, grave
    // before acute, so its deadKeys list is written out separately.
    QTest::newRow("Norwegian") << "nb_NO.xml" << nordic
                               << QStringList{"dead_grave", "dead_acute", "dead_diaeresis", "dead_circumflex",
                                              "dead_tilde"};
    // The Swedish and Finnish rows are named after their file names.
    for (const char *document : {"sv_SE.xml", "fi_FI.xml"})
        QTest::newRow(document) << document << nordic
                                << QStringList{"dead_acute", "dead_grave", "dead_diaeresis",
                                               "dead_circumflex", "dead_tilde"};
    QTest::newRow("Polish") << "pl_PL.xml" << QStringList{"default", "math"} << QStringList();
    QTest::newRow("Hungarian") << "hu_HU.xml" << QStringList{"default", "math"} << QStringList();
    QTest::newRow("Turkish") << "tr_TR.xml" << QStringList{"default", "math"} << QStringList();
    QTest::newRow("Russian") << "ru_RU.xml" << QStringList{"default", "math"} << QStringList();
    QTest::newRow("Greek") << "el_GR.xml" << QStringList{"default", "dead_acute", "dead_diaeresis", "math"}
                           << QStringList{"dead_acute", "dead_diaeresis"};
}

void TestLayoutDocuments::documentsReadCleanly()
{
    QFETCH(QString, document);
    QFETCH(QStringList, layouts);
    QFETCH(QStringList, deadKeys);
    // Anything written to stderr while the document loads makes the comparison below fail, so
    // parser warnings count as failures.
    StderrCapture capture;
    LoadedKeyboard loaded(readDocument(document));
    QCOMPARE(capture.text(), QByteArray());
    QVERIFY(loaded.parsed);
    QCOMPARE(layoutIds(loaded.keyboard), layouts);
    QCOMPARE(deadTexts(loaded.keyboard), deadKeys);
    // Every key shows a label with no modifier active.
    for (const QString &layout : layouts) {
        // Each expected layout is selected in turn and must contain at least one key.
        QVERIFY(keyboardSelectLayout(loaded.keyboard, layout.toUtf8().constData()));
        const List *keys = keyboardLayoutKeys(keyboardCurrentLayout(loaded.keyboard));
        QVERIFY(listCount(keys) > 0);
        for (ListNode *node = keys->head; node; node = node->next)
            QVERIFY2(!currentLabel(static_cast<Key *>(node->value)).isEmpty(), qPrintable(layout));
    }
}

void TestLayoutDocuments::keyPresses_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("steps");
    // Expected recorder entries, one per produced output. Plain text means no modifier was
    // latched; "text@mask" carries the modifier mask, for example 1 for Shift, 2 for Caps Lock and
    // 4 for Ctrl in the English rows.
    QTest::addColumn<QStringList>("output");
    const QString en = QStringLiteral("en_US.xml");
    QTest::newRow("en letters") << en << QStringList{"q", "w"} << QStringList{"q", "w"};
    QTest::newRow("en shift latches one key") << en << QStringList{"lshift", "q", "q"} << QStringList{"Q@1", "q"};
    QTest::newRow("en shift twice cancels") << en << QStringList{"lshift", "rshift", "q"} << QStringList{"q"};
    // Caps Lock leaves the digit as "1" but still records mask 2, and the second caps press
    // unlocks it.
    QTest::newRow("en caps lock letters only") << en << QStringList{"caps", "q", "1", "caps", "q"}
                                               << QStringList{"Q@2", "1@2", "q"};
    // Shift under Caps Lock gives lowercase: mask 1 + 2 = 3 gives "q@3". Caps stays locked for the
    // shifted "1".
    QTest::newRow("en shift under caps lock") << en << QStringList{"caps", "lshift", "q", "lshift", "1"}
                                              << QStringList{"q@3", "!@3"};
    QTest::newRow("en shifted symbols") << en << QStringList{"lshift", "7", "lshift", "'", "lshift", "\\"}
                                        << QStringList{"&@1", "\"@1", "|@1"};
    // Ctrl latches for "c" only. Alt and Win latched together both apply to "x", and the final "c"
    // is plain again, so one key releases both.
    QTest::newRow("en ctrl alt win") << en << QStringList{"ctrl", "c", "alt", "win", "x", "c"}
                                     << QStringList{"c@4", "x@80", "c"};
    // Keys without text are recorded as "keysym:<hex>/<state>". Ctrl still adds its mask to the
    // first press only.
    QTest::newRow("en ctrl with keysym") << en << QStringList{"ctrl", "left", "left"}
                                         << QStringList{"keysym:ff51/0@4", "keysym:ff51/0"};
    QTest::newRow("en special keys") << en << QStringList{"space", "bs", "enter", "tab", "esc", "del", "up", "menu"}
                                     << QStringList{" ", "keysym:ff08/0", "keysym:ff0d/0", "keysym:ff09/0",
                                                    "keysym:ff1b/0", "keysym:ffff/0", "keysym:ff52/0", "menu"};
    QTest::newRow("en math") << en << QStringList{"@math", "7", "÷", "π", "√", "(", ")", "bs", "@default", "a"}
                             << QStringList{"7", "÷", "π", "√", "(", ")", "keysym:ff08/0", "a"};
    // Caps Lock is set, then the layout is switched away and back, and "q" comes out plain:
    // selecting a layout clears the modifiers.
    QTest::newRow("en layout change clears modifiers") << en << QStringList{"caps", "@math", "@default", "q"}
                                                       << QStringList{"q"};
    const QString fr = QStringLiteral("fr_FR.xml");
    QTest::newRow("fr azerty") << fr << QStringList{"a", "z", "&", "lshift", "&", "é"}
                               << QStringList{"a", "z", "&", "1@1", "é"};
    // The dead key records its own text, and the test selects the matching dead-key layout itself;
    // "e" in that layout gives "ê".
    QTest::newRow("fr dead circumflex") << fr << QStringList{"dead", "@dead_circumflex", "e"}
                                        << QStringList{"dead_circumflex", "ê"};
    // Shift is used up by the dead key, so it has to be pressed again before "y" to get the
    // capital.
    QTest::newRow("fr dead diaeresis capital") << fr << QStringList{"lshift", "dead", "@dead_diaeresis", "lshift", "y"}
                                               << QStringList{"dead_diaeresis@1", "Ÿ@1"};
    // Space in a dead-key layout gives the bare accent.
    QTest::newRow("fr dead key then space") << fr << QStringList{"dead", "@dead_circumflex", "space"}
                                            << QStringList{"dead_circumflex", "^"};
    // AltGr latches the third level (mod5 = 128) for one key.
    const QString de = QStringLiteral("de_DE.xml");
    QTest::newRow("de qwertz and umlauts") << de << QStringList{"q", "w", "e", "r", "t", "z", "ü", "ö", "ä", "ß"}
                                           << QStringList{"q", "w", "e", "r", "t", "z", "ü", "ö", "ä", "ß"};
    QTest::newRow("de capital umlaut, shifted sharp s") << de << QStringList{"lshift", "ü", "lshift", "ß"}
                                                         << QStringList{"Ü@1", "?@1"};
    QTest::newRow("de caps lock umlauts") << de << QStringList{"caps", "ä", "ß"} << QStringList{"Ä@2", "ß@2"};
    // Here the text is "@" and the mask is 128. The closing "q" is plain, so the AltGr latch ends
    // with each key.
    QTest::newRow("de altgr") << de << QStringList{"altgr", "q", "altgr", "e", "altgr", "ß", "q"}
                              << QStringList{"@@128", "€@128", "\\@128", "q"};
    // Caps Lock and AltGr add up: 128 + 2 = 130 for both keys, because caps stays on while AltGr
    // is pressed again.
    QTest::newRow("de altgr under caps lock") << de << QStringList{"caps", "altgr", "8", "altgr", "m"}
                                              << QStringList{"[@130", "µ@130"};
    QTest::newRow("de dead acute") << de << QStringList{"´", "@dead_acute", "e"} << QStringList{"dead_acute", "é"};
    // Shift selects dead_grave on the acute key and is used up by it, so "à" is recorded without a
    // mask.
    QTest::newRow("de dead grave is shifted") << de << QStringList{"lshift", "´", "@dead_grave", "a"}
                                              << QStringList{"dead_grave@1", "à"};
    QTest::newRow("de degree is no dead key") << de << QStringList{"lshift", "^"} << QStringList{"°@1"};
    const QString es = QStringLiteral("es_ES.xml");
    QTest::newRow("es eñe") << es << QStringList{"ñ", "lshift", "ñ", "ç"} << QStringList{"ñ", "Ñ@1", "ç"};
    QTest::newRow("es inverted marks") << es << QStringList{"¡", "lshift", "¡"} << QStringList{"¡", "¿@1"};
    QTest::newRow("es dead acute") << es << QStringList{"´", "@dead_acute", "o"} << QStringList{"dead_acute", "ó"};
    QTest::newRow("es dead diaeresis") << es << QStringList{"lshift", "´", "@dead_diaeresis", "u"}
                                       << QStringList{"dead_diaeresis@1", "ü"};
    QTest::newRow("es altgr") << es << QStringList{"altgr", "2", "altgr", "e"} << QStringList{"@@128", "€@128"};
    const QString it = QStringLiteral("it_IT.xml");
    QTest::newRow("it accented keys") << it << QStringList{"è", "lshift", "è", "ò", "à", "ù", "ì"}
                                      << QStringList{"è", "é@1", "ò", "à", "ù", "ì"};
    QTest::newRow("it altgr") << it << QStringList{"altgr", "ò", "altgr", "à"} << QStringList{"@@128", "#@128"};
    const QString ptPT = QStringLiteral("pt_PT.xml");
    QTest::newRow("pt_PT cedilla") << ptPT << QStringList{"ç", "lshift", "ç"} << QStringList{"ç", "Ç@1"};
    QTest::newRow("pt_PT dead tilde") << ptPT << QStringList{"~", "@dead_tilde", "a"}
                                      << QStringList{"dead_tilde", "ã"};
    QTest::newRow("pt_PT dead circumflex") << ptPT << QStringList{"lshift", "~", "@dead_circumflex", "lshift", "e"}
                                           << QStringList{"dead_circumflex@1", "Ê@1"};
    QTest::newRow("pt_PT dead diaeresis on altgr") << ptPT << QStringList{"altgr", "+"}
                                                   << QStringList{"dead_diaeresis@128"};
    const QString ptBR = QStringLiteral("pt_BR.xml");
    QTest::newRow("pt_BR cedilla and slash") << ptBR << QStringList{"ç", "/", "lshift", "/"}
                                             << QStringList{"ç", "/", "?@1"};
    QTest::newRow("pt_BR dead tilde") << ptBR << QStringList{"~", "@dead_tilde", "o"}
                                      << QStringList{"dead_tilde", "õ"};
    QTest::newRow("pt_BR dead diaeresis") << ptBR << QStringList{"lshift", "6"} << QStringList{"dead_diaeresis@1"};
    const QString da = QStringLiteral("da_DK.xml");
    QTest::newRow("da letters") << da << QStringList{"æ", "ø", "å", "lshift", "å"}
                                << QStringList{"æ", "ø", "å", "Å@1"};
    QTest::newRow("da altgr") << da << QStringList{"altgr", "<", "altgr", "´"} << QStringList{"\\@128", "|@128"};
    const QString nb = QStringLiteral("nb_NO.xml");
    QTest::newRow("nb letters") << nb << QStringList{"ø", "æ", "å", "caps", "ø"} << QStringList{"ø", "æ", "å", "Ø@2"};
    // The same key gives the grave dead key under Shift and the acute one under AltGr.
    QTest::newRow("nb dead keys") << nb << QStringList{"lshift", "\\", "altgr", "\\"}
                                  << QStringList{"dead_grave@1", "dead_acute@128"};
    for (const char *nordic : {"sv_SE.xml", "fi_FI.xml"}) {
        QTest::addRow("%s letters", nordic) << nordic << QStringList{"å", "ä", "ö", "lshift", "ö"}
                                            << QStringList{"å", "ä", "ö", "Ö@1"};
        QTest::addRow("%s dead tilde on altgr", nordic) << nordic << QStringList{"altgr", "¨", "@dead_tilde", "n"}
                                                        << QStringList{"dead_tilde@128", "ñ"};
    }
    const QString pl = QStringLiteral("pl_PL.xml");
    QTest::newRow("pl letters on altgr") << pl << QStringList{"altgr", "a", "altgr", "l", "altgr", "z", "altgr", "x", "z"}
                                         << QStringList{"ą@128", "ł@128", "ż@128", "ź@128", "z"};
    // Masks add up: Shift with AltGr gives 129, Caps Lock with AltGr gives 130, and all three give
    // 131. Shift and caps together leave "ó" in lowercase.
    QTest::newRow("pl capitals on altgr") << pl << QStringList{"lshift", "altgr", "s", "caps", "altgr", "c", "lshift", "altgr", "o"}
                                          << QStringList{"Ś@129", "Ć@130", "ó@131"};
    const QString hu = QStringLiteral("hu_HU.xml");
    QTest::newRow("hu double acutes") << hu << QStringList{"ő", "ű", "lshift", "ő", "caps", "ű"}
                                      << QStringList{"ő", "ű", "Ő@1", "Ű@2"};
    QTest::newRow("hu accented keys and altgr") << hu << QStringList{"é", "á", "í", "ó", "altgr", "v"}
                                                << QStringList{"é", "á", "í", "ó", "@@128"};
    const QString tr = QStringLiteral("tr_TR.xml");
    QTest::newRow("tr dotless and dotted i") << tr << QStringList{"ı", "lshift", "ı", "i", "lshift", "i"}
                                             << QStringList{"ı", "I@1", "i", "İ@1"};
    QTest::newRow("tr letters") << tr << QStringList{"ğ", "ş", "ç", "ö", "ü", "caps", "ş"}
                                << QStringList{"ğ", "ş", "ç", "ö", "ü", "Ş@2"};
    // Russian and Greek keys are named by the US keys they stand on; "eng" (mod3 = 32) locks those.
    const QString ru = QStringLiteral("ru_RU.xml");
    QTest::newRow("ru letters") << ru << QStringList{"q", "w", "e", "`", "lshift", "q", "caps", "`"}
                                << QStringList{"й", "ц", "у", "ё", "Й@1", "Ё@2"};
    QTest::newRow("ru symbols") << ru << QStringList{"lshift", "3", "/", "lshift", "/"}
                                << QStringList{"№@1", ".", ",@1"};
    // Eng adds 32 and stays locked: 32, then Shift 33, then Caps Lock 34, then Shift and caps on
    // "3" give 35.
    QTest::newRow("ru eng locks the US keys") << ru << QStringList{"eng", "q", "lshift", "q", "caps", "q", "lshift", "3"}
                                              << QStringList{"q@32", "Q@33", "Q@34", "#@35"};
    // A second eng press unlocks it, and "q" types the Cyrillic letter again.
    QTest::newRow("ru eng unlocked") << ru << QStringList{"eng", "eng", "q"} << QStringList{"й"};
    const QString el = QStringLiteral("el_GR.xml");
    QTest::newRow("el letters") << el << QStringList{"a", "b", "w", "lshift", "w", "q"}
                                << QStringList{"α", "β", "ς", "Σ@1", ";"};
    QTest::newRow("el tonos") << el << QStringList{";", "@dead_acute", "ο"} << QStringList{"dead_acute", "ό"};
    QTest::newRow("el dialytika") << el << QStringList{"lshift", ";", "@dead_diaeresis", "lshift", "ι"}
                                  << QStringList{"dead_diaeresis@1", "Ϊ@1"};
    QTest::newRow("el eng") << el << QStringList{"eng", "a", ";"} << QStringList{"a@32", ";@32"};
    const QString ko = QStringLiteral("ko_KR.xml");
    QTest::newRow("ko jamo") << ko << QStringList{"r", "k", "d"} << QStringList{"ㄱ", "ㅏ", "ㅇ"};
    QTest::newRow("ko shifted jamo") << ko << QStringList{"lshift", "r", "lshift", "o", "lshift", "k"}
                                     << QStringList{"ㄲ@1", "ㅒ@1", "ㅏ@1"};
    QTest::newRow("ko caps lock keeps jamo") << ko << QStringList{"caps", "r"} << QStringList{"ㄱ@2"};
    // Han/Eng works like Russian eng: 32 plus Shift and caps, and caps with Shift gives lowercase
    // "r@35".
    QTest::newRow("ko to English") << ko << QStringList{"haneng", "r", "lshift", "r", "caps", "r", "lshift", "r"}
                                   << QStringList{"r@32", "R@33", "R@34", "r@35"};
    QTest::newRow("ko back to Hangul") << ko << QStringList{"haneng", "haneng", "r"} << QStringList{"ㄱ"};
    // Selecting a layout again turns Han/Eng off as well.
    QTest::newRow("ko layout selection returns to Hangul") << ko << QStringList{"haneng", "@default", "r"}
                                                           << QStringList{"ㄱ"};
}

void TestLayoutDocuments::keyPresses()
{
    QFETCH(QString, document);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, output);
    LoadedKeyboard loaded(readDocument(document));
    QVERIFY(loaded.parsed);
    KeyboardRecorder recorder;
    // The recorder is attached before the layout is selected. No row expects an entry for a
    // selection, so only clicks add to the output.
    recorder.attach(loaded.keyboard);
    // Every row starts on the default layout, whatever layout the document selects after loading.
    QVERIFY(keyboardSelectLayout(loaded.keyboard, "default"));
    QVERIFY(run(loaded, steps));
    QCOMPARE(recorder.output, output);
}

void TestLayoutDocuments::labelsFollowModifiers_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    // Expected keyState of the checked key after the steps; the rows use 1 while a latch or lock
    // is on and 0 otherwise.
    QTest::addColumn<int>("state");
    QTest::newRow("en letter") << "en_US.xml" << QStringList() << "default/q" << "q" << 0;
    QTest::newRow("en letter under shift") << "en_US.xml" << QStringList{"lshift"} << "default/q" << "Q" << 0;
    // While the left Shift is latched, the right Shift key reports state 1 as well.
    QTest::newRow("en shift keys down together") << "en_US.xml" << QStringList{"lshift"} << "default/rshift"
                                                 << "Shift" << 1;
    QTest::newRow("en shift released by a letter") << "en_US.xml" << QStringList{"lshift", "q"} << "default/lshift"
                                                   << "Shift" << 0;
    QTest::newRow("en caps stays on") << "en_US.xml" << QStringList{"caps", "q", "w"} << "default/caps"
                                      << "Caps" << 1;
    QTest::newRow("ko Han/Eng off") << "ko_KR.xml" << QStringList() << "default/haneng" << "Han" << 0;
    // The Han/Eng key changes its label to "Eng" and keeps state 1 after a letter, because it is a
    // lock rather than a one-key latch.
    QTest::newRow("ko Han/Eng on") << "ko_KR.xml" << QStringList{"haneng", "r"} << "default/haneng" << "Eng" << 1;
    QTest::newRow("ko key in English") << "ko_KR.xml" << QStringList{"haneng", "lshift"} << "default/r" << "R" << 0;
    QTest::newRow("fr dead key under shift") << "fr_FR.xml" << QStringList{"lshift"} << "default/dead" << "¨" << 0;
    QTest::newRow("de altgr latched") << "de_DE.xml" << QStringList{"altgr"} << "default/altgr" << "AltGr" << 1;
    QTest::newRow("de key under altgr") << "de_DE.xml" << QStringList{"altgr"} << "default/q" << "@" << 0;
    // After "7" uses up the AltGr latch, "q" shows its plain label again.
    QTest::newRow("de altgr released by a key") << "de_DE.xml" << QStringList{"altgr", "7"} << "default/q" << "q" << 0;
    QTest::newRow("de key without third level under altgr") << "de_DE.xml" << QStringList{"altgr"} << "default/w"
                                                            << "w" << 0;
    QTest::newRow("de dead key labels its accent") << "de_DE.xml" << QStringList() << "default/´" << "◌́" << 0;
    QTest::newRow("sv dead-key layout") << "sv_SE.xml" << QStringList{"@dead_diaeresis"} << "dead_diaeresis/o"
                                        << "ö" << 0;
    QTest::newRow("da caps lock") << "da_DK.xml" << QStringList{"caps"} << "default/æ" << "Æ" << 0;
    QTest::newRow("pl key under altgr") << "pl_PL.xml" << QStringList{"altgr"} << "default/l" << "ł" << 0;
    QTest::newRow("ru eng on") << "ru_RU.xml" << QStringList{"eng"} << "default/eng" << "Eng" << 1;
    QTest::newRow("ru key under eng") << "ru_RU.xml" << QStringList{"eng"} << "default/q" << "q" << 0;
    QTest::newRow("el dead key") << "el_GR.xml" << QStringList() << "default/;" << "◌́" << 0;
    QTest::newRow("tr dotted capital under caps lock") << "tr_TR.xml" << QStringList{"caps"} << "default/i" << "İ" << 0;
}

void TestLayoutDocuments::labelsFollowModifiers()
{
    QFETCH(QString, document);
    QFETCH(QStringList, steps);
    QFETCH(QString, key);
    QFETCH(QString, label);
    QFETCH(int, state);
    LoadedKeyboard loaded(readDocument(document));
    QVERIFY(keyboardSelectLayout(loaded.keyboard, "default"));
    QVERIFY(run(loaded, steps));
    // A wrong key id fails here, before a missing key can reach currentLabel or keyState.
    QVERIFY(loaded.keys.contains(key));
    QCOMPARE(currentLabel(loaded.keys.value(key)), label);
    QCOMPARE(keyState(loaded.keys.value(key)), state);
}

QTEST_GUILESS_MAIN(TestLayoutDocuments)
#include "tst_layoutdocuments.moc"
