/*
 * Qt Test suite that drives ScrivelKeyboard with simulated mouse clicks and checks what it sends,
 * draws and loads. The Panel helper puts a keyboard in a window beside two mode widgets and a
 * button bar. It records each exported result as readable text, with special keys written as
 * <name>, and each send request as "~". Data-driven tests pair a locale and a click sequence with
 * the expected texts. Other tests check key geometry, fonts and colours, Korean composition,
 * language and package loading, and document parsing.
 */
#include "keyboard/scrivelkeyboard.h"
#include "keyboard/scrivelkeyboardbutton.h"
#include "model/specialkeys.h"
#include "platform/desktop.h"
#include "platform/winapi.h"
#include "recognition/recognizerconfig.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Special key characters as "<name>", so that outputs read in a table.
QString readable(const QString &text)
{
    // Keys are SpecialKey code points, so a UCS-4 character matches whatever its value. The F5
    // entry is computed as F1 + 4, and the fixture's F5 key is expected to read as <f5>.
    static const QHash<char32_t, QString> names = {
        {char32_t(SpecialKey::Win), "win"},        {char32_t(SpecialKey::Escape), "esc"},
        {char32_t(SpecialKey::Tab), "tab"},        {char32_t(SpecialKey::Shift), "shift"},
        {char32_t(SpecialKey::Return), "return"},  {char32_t(SpecialKey::Ctrl), "ctrl"},
        {char32_t(SpecialKey::Menu), "menu"},      {char32_t(SpecialKey::Alt), "alt"},
        {char32_t(SpecialKey::Backspace), "BS"},   {char32_t(SpecialKey::Delete), "del"},
        {char32_t(SpecialKey::Left), "left"},      {char32_t(SpecialKey::Right), "right"},
        {char32_t(SpecialKey::Up), "up"},          {char32_t(SpecialKey::Down), "down"},
        {char32_t(SpecialKey::F1) + 4, "f5"}};
    // Characters not in the table are copied through one by one. For example, a ctrl code point
    // followed by c gives "<ctrl>c".
    QString out;
    // Iterating over UCS-4 rather than QChar keeps a character outside the BMP as one unit, so it
    // cannot be split into halves that miss the table.
    for (const char32_t c : text.toUcs4())
        out += names.contains(c) ? QLatin1Char('<') + names.value(c) + QLatin1Char('>')
                                 : QString::fromUcs4(&c, 1);
    return out;
}

// The entry's name is the locale string itself. customisedLanguageTakesItsBaseKeyboard builds its
// entry by hand because it needs a different name.
LanguageEntry language(const QString &locale)
{
    LanguageEntry entry;
    entry.setLocale(QLocale(locale));
    entry.setName(locale);
    return entry;
}

// A keyboard inside a stand-in panel that holds the two mode widgets the
// Korean composition shows and hides; its key results as readable texts.
struct Panel {
    // Owns every other widget of the panel, so destroying the Panel deletes the keyboard and its
    // connections with it.
    QWidget window;
    // koreanModeWidgets expects the composition label to end up inside this widget, and expects
    // Korean composition to show it while hiding standardMode.
    QWidget *koreanMode = new QWidget(&window);
    QWidget *standardMode = new QWidget(&window);
    QWidget *bar = new QWidget(&window);
    // The keyboard is a child of the window and not of the layout, so the composition label must
    // reach koreanMode through the window.
    ScrivelKeyboard *keyboard = new ScrivelKeyboard(BehaviourSettings(), ItemStyle(), &window);
    // One entry per exported result or send request, in emission order.
    QStringList output;
    // Counts send requests, so korean() can check that each "~" in the output comes from exactly
    // one request.
    int timeouts = 0;
    // Starts true and turns false for good at the first exported result whose layout lacks the
    // MiniKeyboardKey flag.
    bool allFlagged = true;

    // An empty locale leaves the keyboard without a language, which mathLayout uses to check that
    // no math button exists then.
    explicit Panel(const QString &locale)
    {
        koreanMode->setObjectName("keyboardKoModeButton");
        standardMode->setObjectName("keyboardModeButton");
        koreanMode->hide();
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(koreanMode);
        layout->addWidget(standardMode);
        layout->addWidget(keyboard, 1);
        layout->addWidget(bar);
        // The lambdas capture this. That stays valid because the QWidget member makes Panel
        // non-copyable, and the connections end with the keyboard, which the window owns.
        QObject::connect(keyboard, &ScrivelKeyboard::exportModel,
                         [this](const RecognitionResult &result) {
                             // Records only the label of the root's selected candidate, passed
                             // through readable().
                             output << readable(result.root().selectedCandidate().label());
                             allFlagged = allFlagged
                                 && (result.layout().flags & ResultLayout::MiniKeyboardKey);
                         });
        // Marks the request in output too, so its position between the backspace and the next
        // syllable can be compared.
        QObject::connect(keyboard, &InputWidget::sendRequested, [this] {
            ++timeouts;
            output << QStringLiteral("~");
        });
        // The language is set before the pad buttons are created, so createPadButtons sees a
        // loaded keyboard.
        if (!locale.isEmpty())
            keyboard->setLanguage(language(locale));
        keyboard->createPadButtons(new QHBoxLayout(bar), &window);
        window.resize(800, 300);
        window.show();
    }

    // The button of the current layout first labelled so.
    ScrivelKeyboardButton *button(const QString &label) const
    {
        // Searches only the current layout and returns the first button with a matching accessible
        // name. Duplicate labels therefore resolve to the earliest key, and keys of other layouts
        // are found only after a switch.
        for (ScrivelKeyboardButton *candidate : keyboard->buttons(keyboard->currentLayoutId())) {
            if (candidate->accessibleName() == label)
                return candidate;
        }
        return nullptr;
    }

    // Clicks the labels in order and stops at the first one with no button. The clicks made before
    // that stay done, and the result is false.
    bool click(const QStringList &labels)
    {
        for (const QString &label : labels) {
            ScrivelKeyboardButton *target = button(label);
            if (!target)
                return false;
            // A click is a press followed by a release. Keys emit on press, while dead-key layout
            // switches wait for the release.
            QTest::mouseClick(target, Qt::LeftButton);
        }
        return true;
    }
};

// Nine keys in total: seven in the first row and two in the second. The first key has an empty
// label and types "e". The second uses template "two" and so has no variant of its own under
// shift. Home, End and Space are keysyms that send nothing, F5 is one that does, and the last key
// of the row latches shift. In the first row Shift lands at column 12, so the six "2,1" keys
// before it fill twelve columns. The second row's class "2" keys each take one cell.
const char fixture[] = R"xml(<keyboard>
  <layout id="default">
    <templates><key id="two"><variant modifiers="none"/><variant modifiers="shift"/></key></templates>
    <row>
      <key class="2,1"><variant label="" action="glyph(e)"/></key>
      <key ref="two" class="2,1"><variant label="k" action="glyph"/></key>
      <key class="2,1"><variant label="Home" action="keysym(home)"/></key>
      <key class="2,1"><variant label="End" action="keysym(end)"/></key>
      <key class="2,1"><variant label="Space" action="keysym(space)"/></key>
      <key class="2,1"><variant label="F5" action="keysym(f5)"/></key>
      <key type="toggle"><variant label="Shift" action="latchModifier(shift)"/></key>
    </row>
    <row>
      <key class="2"><variant label="wide" action="glyph"/></key>
      <key><variant label="x" action="glyph"/></key>
    </row>
  </layout>
</keyboard>)xml";

} // namespace

// Qt Test runs the private slots in declaration order. It pairs each foo_data with foo by name, so
// where the _data slot is declared does not matter.
class TestScrivelKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void deadKeyLayouts();
    void deadKeyScreensKeepTheKeySize_data();
    void deadKeyScreensKeepTheKeySize();
    void toggleButtonsFollowTheirKeys();
    void mathLayout();
    void layoutButtonsUnmirroredRightToLeft();
    void keysFillTheirRows_data();
    void keyColoursByLabel_data();
    void keyColoursByLabel();
    void keysFillTheirRows();
    void korean_data();
    void korean();
    void koreanModeWidgets();
    void releaseOutsideThePanel();
    void emptyLabelsAndSilentKeysyms();
    void fontSizeFollowsTheWidget_data();
    void fontSizeFollowsTheWidget();
    void languageWithoutKeyboard_data();
    void languageWithoutKeyboard();
    void layoutsComeFromThePackage();
    void customisedLanguageTakesItsBaseKeyboard();
    void brokenDocumentLeavesItEmpty();
};

// Each row gives a locale, the accessible names to click and the expected readable outputs, one
// per emitted result.
void TestScrivelKeyboard::typing_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("output");

    QTest::newRow("letters") << "en_US" << QStringList{"q", "w", "1"} << QStringList{"q", "w", "1"};
    // Shift latches for a single key: it turns a into A, then lapses before b.
    QTest::newRow("shift applies to one key")
        << "en_US" << QStringList{"Shift", "a", "b", "2"} << QStringList{"A", "b", "2"};
    QTest::newRow("shifted symbol") << "en_US" << QStringList{"Shift", "2"} << QStringList{"@"};
    // Caps stays on across keys, digits included, until it is clicked again.
    QTest::newRow("caps lock until unlocked")
        << "en_US" << QStringList{"Caps", "a", "1", "Caps", "b"} << QStringList{"A", "1", "b"};
    QTest::newRow("ctrl") << "en_US" << QStringList{"Ctrl", "c", "c"}
                          << QStringList{"<ctrl>c", "c"};
    // Text modifiers come out as ctrl, alt, win whatever order they were clicked in. For keysyms
    // the order is ctrl, alt, shift.
    QTest::newRow("text modifiers in order")
        << "en_US" << QStringList{"Win", "Alt", "Ctrl", "x"} << QStringList{"<ctrl><alt><win>x"};
    QTest::newRow("keysym modifiers in order")
        << "en_US" << QStringList{"Shift", "Alt", "Ctrl", "Right"}
        << QStringList{"<ctrl><alt><shift><right>"};
    // Win is dropped from a keysym rather than prefixed to it.
    QTest::newRow("win is no keysym modifier")
        << "en_US" << QStringList{"Win", "Left"} << QStringList{"<left>"};
    QTest::newRow("special keys")
        << "en_US" << QStringList{"Backspace", "Enter", "Esc", "Del", "Tab", "Up", "Down"}
        << QStringList{"<BS>", "<return>", "<esc>", "<del>", "<tab>", "<up>", "<down>"};
    QTest::newRow("space is a text") << "en_US" << QStringList{" "} << QStringList{" "};
    // Clicking Alt twice with nothing between sends a bare <alt>. Once a key follows, Alt applies
    // to that key only.
    QTest::newRow("lone alt") << "en_US" << QStringList{"Alt", "Alt"} << QStringList{"<alt>"};
    QTest::newRow("lone win") << "en_US" << QStringList{"Win", "Win"} << QStringList{"<win>"};
    QTest::newRow("alt with a key is no lone alt")
        << "en_US" << QStringList{"Alt", "a", "b"} << QStringList{"<alt>a", "b"};
    // Ctrl pressed before Menu is dropped: Menu goes out bare and the following a is plain.
    QTest::newRow("menu key alone")
        << "en_US" << QStringList{"Ctrl", "Menu", "a"} << QStringList{"<menu>", "a"};
    QTest::newRow("french letters") << "fr_FR" << QStringList{"a", "z", "é"}
                                    << QStringList{"a", "z", "é"};
    // On a dead-key layout the dead key itself sends nothing. The accented key it leads to sends
    // one text, and the layout then returns to normal for the plain e.
    QTest::newRow("circumflex") << "fr_FR" << QStringList{"^", "ê", "e"}
                                << QStringList{"ê", "e"};
    QTest::newRow("diaeresis is the shifted dead key")
        << "fr_FR" << QStringList{"Shift", "^", "ï"} << QStringList{"ï"};
    // Clicking the dead key twice sends the plain accent.
    QTest::newRow("dead key then its own accent")
        << "fr_FR" << QStringList{"^", "^", "a"} << QStringList{"^", "a"};
    QTest::newRow("modifier on a dead-key layout stays there")
        << "fr_FR" << QStringList{"^", "Shift", "ô"} << QStringList{"Ô"};
    // AltGr picks the third-level character without adding any modifier prefix, and it lapses
    // after one key.
    QTest::newRow("third level goes without a modifier")
        << "de_DE" << QStringList{"AltGr", "q", "q"} << QStringList{"@", "q"};
    // Shift on the German acute dead key leads to the grave screen, and shift has lapsed by the
    // time ß is clicked.
    QTest::newRow("shifted dead key")
        << "de_DE" << QStringList{"Shift", "◌́", "è", "ß"} << QStringList{"è", "ß"};
    QTest::newRow("nordic letters") << "sv_SE" << QStringList{"å", "ä", "ö"}
                                    << QStringList{"å", "ä", "ö"};
}

void TestScrivelKeyboard::typing()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, output);

    // A new Panel per row, so modifier and dead-key state cannot carry over between rows.
    Panel panel(locale);
    QVERIFY(panel.click(clicks));
    QCOMPARE(panel.output, output);
    QVERIFY(panel.allFlagged);
    // Every sequence must end back on the default layout, including those that passed through a
    // dead-key screen.
    QCOMPARE(panel.keyboard->currentLayoutId(), QStringLiteral("default"));
}

// Dead keys do not auto-repeat but still carry a 700 ms repeat delay, while ordinary letters do
// repeat.
void TestScrivelKeyboard::deadKeyLayouts()
{
    Panel panel("fr_FR");
    ScrivelKeyboardButton *dead = panel.button("^");
    QVERIFY(!dead->autoRepeat());
    QVERIFY(panel.button("a")->autoRepeat());
    QCOMPARE(dead->autoRepeatDelay(), 700);

    // The switch waits for the release of the dead key, and so does the return.
    QTest::mousePress(dead, Qt::LeftButton);
    QCOMPARE(panel.keyboard->currentLayoutId(), QStringLiteral("default"));
    QTest::mouseRelease(dead, Qt::LeftButton);
    // Only the release of the dead key switches the layout.
    QCOMPARE(panel.keyboard->currentLayoutId(), QStringLiteral("dead_circumflex"));
    // Looked up after the switch, because button() searches only the current layout.
    ScrivelKeyboardButton *accented = panel.button("û");
    QTest::mousePress(accented, Qt::LeftButton);
    // The accented character is sent on press, while the return to default waits for the release.
    QCOMPARE(panel.output, QStringList{"û"});
    QCOMPARE(panel.keyboard->currentLayoutId(), QStringLiteral("dead_circumflex"));
    QTest::mouseRelease(accented, Qt::LeftButton);
    QCOMPARE(panel.keyboard->currentLayoutId(), QStringLiteral("default"));
}

void TestScrivelKeyboard::deadKeyScreensKeepTheKeySize_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("deadKey");
    QTest::newRow("french circumflex") << "fr_FR" << "^";
    // The German, Spanish, Swedish and Greek dead keys are labelled with the combining mark on a
    // dotted circle, so the label must match exactly.
    QTest::newRow("german circumflex") << "de_DE" << "◌̂";
    QTest::newRow("spanish grave") << "es_ES" << "◌̀";
    QTest::newRow("swedish diaeresis") << "sv_SE" << "◌̈";
    QTest::newRow("greek tonos") << "el_GR" << "◌́";
}

// The one row of letters a dead key opens has keys of the normal screen's size, its letters
// in the same font, rather than keys stretched over the whole keyboard.
void TestScrivelKeyboard::deadKeyScreensKeepTheKeySize()
{
    QFETCH(QString, locale);
    QFETCH(QString, deadKey);

    Panel panel(locale);
    // Sizes are read only after the window is exposed, once layouts have given the buttons real
    // geometry.
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    const ScrivelKeyboardButton *dead = panel.button(deadKey);
    QVERIFY(dead);
    const QSize normal = dead->size();
    const int pixels = dead->font().pixelSize();
    QVERIFY(panel.click({deadKey}));
    QVERIFY(panel.keyboard->currentLayoutId().startsWith("dead_"));
    const QList<ScrivelKeyboardButton *> keys =
        panel.keyboard->buttons(panel.keyboard->currentLayoutId());
    QVERIFY(!keys.isEmpty());
    // The first button of the dead-key layout stands for its whole row of letters.
    const ScrivelKeyboardButton *letter = keys.first();
    // Waits until the new layout's keys are shown, since they get their final size only then.
    QTRY_VERIFY(letter->isVisible());
    // Allows two pixels either way for rounding in the grid.
    QVERIFY2(qAbs(letter->height() - normal.height()) <= 2,
             qPrintable(QStringLiteral("%1 high, normal keys %2")
                            .arg(letter->height())
                            .arg(normal.height())));
    QVERIFY2(qAbs(letter->width() - normal.width()) <= 2,
             qPrintable(QStringLiteral("%1 wide, normal keys %2")
                            .arg(letter->width())
                            .arg(normal.width())));
    // The font size must match exactly, not within a tolerance.
    QCOMPARE(letter->font().pixelSize(), pixels);
}

void TestScrivelKeyboard::toggleButtonsFollowTheirKeys()
{
    Panel panel("en_US");
    // Checks the Shift button's checked state against its latched state, and the letter keys' text
    // against the active modifier.
    ScrivelKeyboardButton *shift = panel.button("Shift");
    QVERIFY(shift->isCheckable());
    QVERIFY(panel.click({"Shift"}));
    QVERIFY(shift->isChecked());
    QCOMPARE(panel.button("a")->text(), QStringLiteral("A"));
    QVERIFY(panel.click({"a"}));
    // Typing a key releases the latch and unchecks Shift.
    QVERIFY(!shift->isChecked());
    QCOMPARE(panel.button("a")->text(), QStringLiteral("a"));

    ScrivelKeyboardButton *caps = panel.button("Caps");
    QVERIFY(panel.click({"Caps", "b"}));
    // Caps stays checked after a letter, unlike Shift.
    QVERIFY(caps->isChecked());
    QCOMPARE(panel.button("b")->text(), QStringLiteral("B"));
}

void TestScrivelKeyboard::mathLayout()
{
    Panel panel("en_US");
    QAbstractButton *standard = panel.keyboard->standardLayoutButton();
    QAbstractButton *math = panel.keyboard->mathLayoutButton();
    QVERIFY(standard && math);
    // The standard button starts checked because the default layout is current.
    QVERIFY(standard->isChecked());
    QCOMPARE(math->toolTip(), QStringLiteral("Select math layout"));
    QCOMPARE(standard->toolTip(), QStringLiteral("Select standard layout"));
    // Skinned buttons keep the size of their artwork in the bar.
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    QVERIFY(!math->sizeHint().isEmpty());
    // Compared after exposure, once layouts have run.
    QCOMPARE(math->size(), math->sizeHint());

    // Leaving the math layout without having entered it does nothing.
    panel.keyboard->switchFromMathKb();
    QCOMPARE(panel.keyboard->currentLayoutId(), QStringLiteral("default"));

    // Shift is latched before the switch, and the math keys still send their plain labels.
    QVERIFY(panel.click({"Shift"}));
    math->click();
    QVERIFY(math->isChecked());
    QCOMPARE(panel.keyboard->currentLayoutId(), QStringLiteral("math"));
    QVERIFY(panel.click({"π", "√", "7"}));
    QCOMPARE(panel.output, (QStringList{"π", "√", "7"}));
    // Math keys use the DejaVu Sans family.
    QCOMPARE(panel.button("π")->font().family(), QStringLiteral("DejaVu Sans"));

    // Entering again keeps the layout to return to.
    panel.keyboard->switchToMathKb();
    // The standard button returns to default even after switchToMathKb was called twice, so the
    // second call must not replace the remembered layout with math.
    standard->click();
    QCOMPARE(panel.keyboard->currentLayoutId(), QStringLiteral("default"));
    QVERIFY(panel.click({"a"}));
    QCOMPARE(panel.output.last(), QStringLiteral("a"));

    panel.keyboard->hideLayoutButtons();
    // Hiding the layout buttons hides both, not only the unchecked one.
    QVERIFY(standard->isHidden() && math->isHidden());

    Panel empty{QString()};
    // Without a language no math button is created, and the getter returns null.
    QVERIFY(!empty.keyboard->mathLayoutButton());
}

// The layout buttons show their artwork as drawn in a right-to-left interface too: a
// mirrored pi is no pi.
void TestScrivelKeyboard::layoutButtonsUnmirroredRightToLeft()
{
    Panel panel("en_US");
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    // Each button is grabbed under both directions and the images must be identical, pixel for
    // pixel.
    for (QAbstractButton *button :
         {panel.keyboard->standardLayoutButton(), panel.keyboard->mathLayoutButton()}) {
        QVERIFY(button);
        panel.window.setLayoutDirection(Qt::LeftToRight);
        const QImage leftToRight = button->grab().toImage();
        // Setting the direction on the window reaches the buttons by inheritance.
        panel.window.setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(button->grab().toImage(), leftToRight);
    }
}

void TestScrivelKeyboard::keysFillTheirRows_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("layout");
    // Each row gives a layout to check after reaching it. The dead-key row reaches it by clicking
    // "^", which only the French layout has.
    QTest::newRow("english") << "en_US" << "default";
    QTest::newRow("math") << "en_US" << "math";
    QTest::newRow("dead key") << "fr_FR" << "dead_circumflex";
    QTest::newRow("korean") << "ko_KR" << "default";
}

// Neighbouring keys of a row stand one spacing apart, the first at the left
// margin: the grid spreads its width over the keys, not between them.
void TestScrivelKeyboard::keysFillTheirRows()
{
    QFETCH(QString, locale);
    QFETCH(QString, layout);

    Panel panel(locale);
    if (layout == QLatin1String("math"))
        panel.keyboard->switchToMathKb();
    else if (layout != QLatin1String("default"))
        QVERIFY(panel.click({"^"}));
    QCOMPARE(panel.keyboard->currentLayoutId(), layout);
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    // Buttons are grouped into rows by their top edge, so each row's keys must share a y
    // coordinate.
    QMap<int, QList<QRect>> rows;
    for (const ScrivelKeyboardButton *button : panel.keyboard->buttons(layout))
        rows[button->y()] << button->geometry();
    for (QList<QRect> &keys : rows) {
        // Buttons come in layout order, not always left to right, so they are sorted by x first.
        std::sort(keys.begin(), keys.end(),
                  [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
        // The first key of every row starts five pixels from the left edge.
        QCOMPARE(keys.first().x(), 5);
        // Between right() of one key and x() of the next, at most three pixels. Since
        // QRect::right() is the last pixel inside, touching keys differ by 1.
        for (int i = 1; i < keys.size(); ++i)
            QVERIFY2(keys[i].x() - keys[i - 1].right() <= 3,
                     qPrintable(QStringLiteral("gap before key %1 of the row at %2")
                                    .arg(i)
                                    .arg(keys[i].y())));
    }
}

void TestScrivelKeyboard::keyColoursByLabel_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("colour");
    // Colour roles are stored as ints because the data column needs a registered type, and they
    // are converted back in the test.
    const int key = ItemStyle::KeyColor;
    const int special = ItemStyle::SpecialKeyColor;
    const int arrow = ItemStyle::ArrowKeyColor;
    QTest::newRow("letter") << "en_US" << "q" << key;
    // The space bar counts as an ordinary key.
    QTest::newRow("space bar") << "en_US" << " " << key;
    for (const char *name : {"Esc", "Backspace", "Caps", "Ctrl", "Win", "Alt", "Menu", "Tab",
                             "Enter", "Shift", "Del"})
        QTest::newRow(name) << "en_US" << name << special;
    // Han only exists on the Korean layout, so it uses that locale.
    QTest::newRow("Han") << "ko_KR" << "Han" << special;
    for (const char *name : {"Up", "Down", "Left", "Right"})
        QTest::newRow(name) << "en_US" << name << arrow;
    // Korean jamo letters take the ordinary key colour.
    QTest::newRow("jamo") << "ko_KR" << "ㅎ" << key;
}

// Each key takes its face from the style by its label; all share the second colour.
void TestScrivelKeyboard::keyColoursByLabel()
{
    QFETCH(QString, locale);
    QFETCH(QString, label);
    QFETCH(int, colour);

    // Four distinct colours, so that a key given the wrong role fails the comparison.
    ItemStyle style;
    style.setColor(ItemStyle::KeyColor, QColor("#101010"));
    style.setColor(ItemStyle::SpecialKeyColor, QColor("#202020"));
    style.setColor(ItemStyle::ArrowKeyColor, QColor("#303030"));
    style.setColor(ItemStyle::SecondKeyColor, QColor("#404040"));
    // An unparented, unshown keyboard still builds its buttons and their colours when given a
    // language.
    ScrivelKeyboard keyboard{BehaviourSettings(), style};
    keyboard.setLanguage(language(locale));
    const QList<ScrivelKeyboardButton *> buttons = keyboard.buttons("default");
    // Matches by accessible name, so the space bar is found by " ".
    const auto found = std::find_if(buttons.cbegin(), buttons.cend(), [&](auto *button) {
        return button->accessibleName() == label;
    });
    QVERIFY(found != buttons.cend());
    QCOMPARE((*found)->keyColor(), style.color(ItemStyle::Color(colour)));
    QCOMPARE((*found)->secondColor(), style.color(ItemStyle::SecondKeyColor));
}

// Each composition step is sent as a text, then replaced. For ㄱ then ㅏ the output is ㄱ, then <BS>
// to take it back, a send request "~", then 가. The last column is the composition label's text
// afterwards.
void TestScrivelKeyboard::korean_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QString>("label");

    QTest::newRow("first jamo") << QStringList{"ㄱ"} << QStringList{"ㄱ"} << "ㄱ";
    QTest::newRow("syllable replaces the jamo")
        << QStringList{"ㄱ", "ㅏ"} << QStringList{"ㄱ", "<BS>", "~", "가"} << "가";
    // A vowel after a final consonant takes that consonant: 강 plus ㅏ is replaced by the two
    // syllables 가아, and the label shows only 아.
    QTest::newRow("final moves on")
        << QStringList{"ㄱ", "ㅏ", "ㅇ", "ㅏ"}
        << QStringList{"ㄱ", "<BS>", "~", "가", "<BS>", "~", "강", "<BS>", "~", "가아"} << "아";
    // ㄹ then ㄱ builds the compound final of 닭. Backspace removes only the last consonant, giving 달
    // rather than 다.
    QTest::newRow("backspace takes back the compound final")
        << QStringList{"ㄷ", "ㅏ", "ㄹ", "ㄱ", "Backspace"}
        << QStringList{"ㄷ", "<BS>", "~", "다", "<BS>", "~", "달", "<BS>", "~", "닭", "<BS>", "~", "달"}
        << "달";
    // Backspace steps back through 과, 고 and ㄱ. The last one removes the lone jamo with a bare <BS>
    // and no send request, and leaves the label empty.
    QTest::newRow("backspaces down to the lone jamo and on")
        << QStringList{"ㄱ", "ㅗ", "ㅏ", "Backspace", "Backspace", "Backspace"}
        << QStringList{"ㄱ", "<BS>", "~", "고", "<BS>", "~", "과", "<BS>", "~", "고", "<BS>", "~",
                       "ㄱ", "<BS>"}
        << "";
    QTest::newRow("shifted jamo") << QStringList{"Shift", "ㄱ", "ㅏ"}
                                  << QStringList{"ㄲ", "<BS>", "~", "까"} << "까";
    // A digit ends the composition. The next vowel starts anew, with no backspace before it.
    QTest::newRow("digit ends it") << QStringList{"ㄱ", "ㅏ", "1", "ㅏ"}
                                   << QStringList{"ㄱ", "<BS>", "~", "가", "1", "ㅏ"} << "ㅏ";
    // Two vowels, or two consonants, without a syllable between them are sent separately, with no
    // replacement.
    QTest::newRow("vowel after a lone vowel")
        << QStringList{"ㅗ", "ㅏ"} << QStringList{"ㅗ", "ㅏ"} << "ㅏ";
    QTest::newRow("consonant after a lone consonant")
        << QStringList{"ㄱ", "ㅅ"} << QStringList{"ㄱ", "ㅅ"} << "ㅅ";
    // A jamo with Alt or Ctrl is sent whole with its prefix, and it clears the label.
    QTest::newRow("alt jamo is sent as it is")
        << QStringList{"ㄱ", "ㅏ", "Alt", "ㅇ"} << QStringList{"ㄱ", "<BS>", "~", "가", "<alt>ㅇ"}
        << "";
    QTest::newRow("ctrl jamo is sent as it is")
        << QStringList{"ㄱ", "Ctrl", "ㅏ"} << QStringList{"ㄱ", "<ctrl>ㅏ"} << "";
    QTest::newRow("arrow ends it") << QStringList{"ㄱ", "ㅏ", "Left", "ㅏ"}
                                   << QStringList{"ㄱ", "<BS>", "~", "가", "<left>", "ㅏ"} << "ㅏ";
    // Han switches to Latin letters, so the same keys now send r and k.
    QTest::newRow("latin letters after the switch")
        << QStringList{"ㄱ", "Han", "ㄱ", "ㅏ"} << QStringList{"ㄱ", "r", "k"} << "";
}

void TestScrivelKeyboard::korean()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, output);
    QFETCH(QString, label);

    Panel panel("ko_KR");
    QVERIFY(panel.keyboard->isKoreanMode());
    QVERIFY(panel.click(clicks));
    QCOMPARE(panel.output, output);
    // Every "~" in the output must come from exactly one sendRequested emission.
    QCOMPARE(panel.timeouts, int(output.count("~")));
    // Once a jamo has been typed the label exists, even when its text is empty.
    QVERIFY(panel.keyboard->compositionLabel());
    QCOMPARE(panel.keyboard->compositionLabel()->text(), label);
}

void TestScrivelKeyboard::koreanModeWidgets()
{
    Panel panel("ko_KR");
    // Given a fixed height, so the label's geometry inside the mode widget can be checked.
    panel.koreanMode->setFixedHeight(24);
    // The label is created lazily, by the first jamo rather than by choosing Korean.
    QVERIFY(!panel.keyboard->compositionLabel());
    QVERIFY(panel.click({"ㅎ"}));
    QLabel *label = panel.keyboard->compositionLabel();
    QVERIFY(label);
    QCOMPARE(label->parentWidget(), panel.koreanMode);
    QCOMPARE(label->width(), 23);
    QCOMPARE(label->font().pixelSize(), 16);
    // At the top right-hand corner of the mode widget, uncut.
    panel.koreanMode->layout()->activate();
    // activate() makes the mode widget's layout place the label at once, so its geometry can be
    // read without waiting for events.
    QCOMPARE(label->geometry().topRight(), QPoint(panel.koreanMode->width() - 1, 0));
    QVERIFY(label->height() >= QFontMetrics(label->font()).height());
    QVERIFY(panel.koreanMode->isVisible());
    QVERIFY(!panel.standardMode->isVisible());

    // Enter ends the composition, swaps the mode widgets back and empties the label, but keeps the
    // label object.
    QVERIFY(panel.click({"Enter"}));
    QVERIFY(!panel.koreanMode->isVisible());
    QVERIFY(panel.standardMode->isVisible());
    QCOMPARE(label->text(), QString());

    // A new language ends the composition and drops the label.
    QVERIFY(panel.click({"ㅎ"}));
    // Setting the same language again still deletes the label and restores the standard mode
    // widget.
    panel.keyboard->setLanguage(language("ko_KR"));
    QVERIFY(!panel.keyboard->compositionLabel());
    QVERIFY(!panel.koreanMode->isVisible());
    QVERIFY(panel.standardMode->isVisible());
}

void TestScrivelKeyboard::releaseOutsideThePanel()
{
    Panel panel("ko_KR");
    QVERIFY(panel.click({"ㄱ", "ㅏ"}));
    // QRect::bottomRight() is the last pixel inside the frame, so the first release still counts
    // as inside.
    const QRect frame = panel.window.frameGeometry();
    panel.keyboard->globalMouseUp(frame.bottomRight());
    QCOMPARE(panel.keyboard->compositionLabel()->text(), QStringLiteral("가"));
    // One pixel beyond the frame is outside, and that ends the composition.
    panel.keyboard->globalMouseUp(frame.bottomRight() + QPoint(1, 1));
    QCOMPARE(panel.keyboard->compositionLabel()->text(), QString());

    // The next jamo starts anew; with the flag cleared no backspace precedes
    // its syllable until a release inside the panel.
    panel.output.clear();
    // Presses without releases. The backspace before the next syllable is expected only after a
    // release inside the panel.
    QTest::mousePress(panel.button("ㄴ"), Qt::LeftButton);
    QTest::mousePress(panel.button("ㅏ"), Qt::LeftButton);
    QCOMPARE(panel.output, (QStringList{"ㄴ", "나"}));
    QTest::mouseRelease(panel.button("ㅏ"), Qt::LeftButton);
    // After the release inside, composition replaces as usual: <BS>, a request, then 낭.
    QVERIFY(panel.click({"ㅇ"}));
    QCOMPARE(panel.output, (QStringList{"ㄴ", "나", "<BS>", "~", "낭"}));
}

void TestScrivelKeyboard::emptyLabelsAndSilentKeysyms()
{
    Panel panel{QString()};
    // With an empty locale nothing was loaded before, so the fixture alone decides the layouts.
    QVERIFY(panel.keyboard->loadDocument(fixture));
    QCOMPARE(panel.keyboard->currentLayoutId(), QStringLiteral("default"));
    const QList<ScrivelKeyboardButton *> buttons = panel.keyboard->buttons("default");
    QCOMPARE(buttons.size(), 9);
    // A key with an empty label shows a single space, and it stays so under shift.
    QCOMPARE(buttons[0]->text(), QStringLiteral(" "));
    // The last click matches the first button with an empty accessible name, which is the glyph(e)
    // key. Home, End and Space send nothing, so only two results appear.
    QVERIFY(panel.click({"Home", "End", "Space", "F5", ""}));
    QCOMPARE(panel.output, (QStringList{"<f5>", "e"}));

    // Under shift the second key has no variant: no text at all.
    QVERIFY(panel.click({"Shift"}));
    QCOMPARE(buttons[1]->text(), QString());
    QCOMPARE(buttons[0]->text(), QStringLiteral(" "));

    // One grid row per row; a class without a row span takes one cell.
    auto *grid = qobject_cast<QGridLayout *>(buttons[0]->parentWidget()->layout());
    QVERIFY(grid);
    // Positions are read from the grid that holds the first button, which every button of the
    // layout is expected to share.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(buttons[7]), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({1, 0, 1, 1}));
    grid->getItemPosition(grid->indexOf(buttons[8]), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({1, 1, 1, 1}));
    grid->getItemPosition(grid->indexOf(buttons[6]), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 12, 1, 1}));
}

// The rows agree with a size of width / 50 rounded down, at most 20, and at most 15 when the
// widget is under 200 high. For example, 999 / 50 = 19.98 gives 19, 1400 wide but 199 high gives
// 15, and 700 by 150 gives 14.
void TestScrivelKeyboard::fontSizeFollowsTheWidget_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pixels");
    QTest::newRow("narrow") << QSize(599, 300) << 11;
    QTest::newRow("600 wide") << QSize(600, 300) << 12;
    QTest::newRow("fraction dropped") << QSize(999, 300) << 19;
    QTest::newRow("wide") << QSize(1400, 300) << 20;
    QTest::newRow("wide and low") << QSize(1400, 199) << 15;
    QTest::newRow("low keeps a smaller size") << QSize(700, 150) << 14;
    QTest::newRow("200 high is not low") << QSize(1000, 200) << 20;
}

void TestScrivelKeyboard::fontSizeFollowsTheWidget()
{
    QFETCH(QSize, size);
    QFETCH(int, pixels);

    ScrivelKeyboard keyboard{BehaviourSettings(), ItemStyle()};
    keyboard.setLanguage(language("en_US"));
    keyboard.resize(size);
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    // The math layout is checked too, although it is not shown, so hidden layouts must also follow
    // the widget's size.
    for (const QString &layout : {QStringLiteral("default"), QStringLiteral("math")}) {
        for (ScrivelKeyboardButton *button : keyboard.buttons(layout))
            QCOMPARE(button->font().pixelSize(), pixels);
    }
    // The math buttons keep their own family while taking the common size.
    QCOMPARE(keyboard.buttons("math").first()->font().family(), QStringLiteral("DejaVu Sans"));
}

// Languages of the installation beside the test without a keyboard of their
// own: one without a keyboard configuration reports an error and types on the
// English keyboard; one whose layout cannot be loaded leaves the widget empty.
void TestScrivelKeyboard::languageWithoutKeyboard_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("errors");
    QTest::addColumn<bool>("english");
    QTest::newRow("not installed") << "hr_HR" << 1 << true;
    QTest::newRow("no keyboard configuration") << "nl_NL" << 1 << true;
    QTest::newRow("layout package missing") << "cs_CZ" << 0 << false;
    QTest::newRow("layout does not parse") << "sk_SK" << 0 << false;
}

void TestScrivelKeyboard::languageWithoutKeyboard()
{
    QFETCH(QString, locale);
    QFETCH(int, errors);
    QFETCH(bool, english);

    // Starts in Korean mode, so the English fallback must also leave Korean composition.
    Panel panel("ko_KR");
    QVERIFY(panel.keyboard->isKoreanMode());
    QSignalSpy spy(panel.keyboard, &ScrivelKeyboard::error);
    panel.keyboard->setLanguage(language(locale));
    QCOMPARE(spy.count(), errors);
    // Language resources are not left mapped under :/data/languages once loading ends, successful
    // or not.
    QVERIFY(!QDir(":/data/languages").exists());
    if (!english) {
        // An unloadable layout leaves no current layout, and no buttons in either the default or
        // the math layout.
        QCOMPARE(panel.keyboard->currentLayoutId(), QString());
        QVERIFY(panel.keyboard->buttons("default").isEmpty());
        QVERIFY(panel.keyboard->buttons("math").isEmpty());
        return;
    }
    QCOMPARE(panel.keyboard->currentLayoutId(), QString("default"));
    // Falling back to English turns off Korean mode.
    QVERIFY(!panel.keyboard->isKoreanMode());
    QVERIFY(panel.click({"q", "w"}));
    QCOMPARE(panel.output, QStringList({"q", "w"}));
}

// The layout named by the language's keyboard configuration is read from its
// "1" package, which is unmapped again once it is read.
void TestScrivelKeyboard::layoutsComeFromThePackage()
{
    ScrivelKeyboard keyboard{BehaviourSettings(), ItemStyle()};
    QSignalSpy errors(&keyboard, &ScrivelKeyboard::error);
    keyboard.setLanguage(language("fr_FR"));
    QCOMPARE(keyboard.currentLayoutId(), QString("default"));
    // The French dead-key layouts are built along with the default one.
    QVERIFY(!keyboard.buttons("dead_circumflex").isEmpty());
    QVERIFY(!QDir(":/data/languages").exists());
    // After loading, neither the languages tree nor the xml tree stays mapped in the resource
    // system.
    QVERIFY(!QDir(":/data/xml").exists());

    keyboard.setLanguage(language("ko_KR"));
    QVERIFY(keyboard.isKoreanMode());
    QCOMPARE(keyboard.currentLayoutId(), QString("default"));
    // A new language replaces the old layouts, so the French dead-key screens are gone while
    // Korean has its own math layout.
    QVERIFY(keyboard.buttons("dead_circumflex").isEmpty());
    QVERIFY(!keyboard.buttons("math").isEmpty());
    // Both switches succeed without any error signal.
    QCOMPARE(errors.count(), 0);
}

// A language trained by the user has no keyboard of its own: its document
// names the language whose packages it was trained from.
void TestScrivelKeyboard::customisedLanguageTakesItsBaseKeyboard()
{
    QTemporaryDir folders;
    QVERIFY(folders.isValid());
    // The Desktop singleton is process-wide. It is reset before, so the known folder is the only
    // one set, and after, so later tests do not see the temporary folder.
    Desktop::instance()->reset();
    Desktop::instance()->setKnownFolder(CSIDL_APPDATA, folders.filePath("user"));
    QVERIFY(QDir().mkpath(trainingFolder()));
    QFile document(trainingFolder() + "/fr_FRbob.xml");
    QVERIFY(document.open(QIODevice::WriteOnly));
    // The document names fr_FR as its language and resource base, which is what the keyboard must
    // follow to find a layout.
    document.write("<scrivelconfig version=\"0.4\" lang=\"fr_FR\" resourcesBaseName=\"fr_FR\">"
                   "<config label=\"Isolated\" type=\"isolated\"><resource>bob.res</resource>"
                   "</config></scrivelconfig>\n");
    document.close();

    ScrivelKeyboard keyboard{BehaviourSettings(), ItemStyle()};
    LanguageEntry customised;
    customised.setLocale(QLocale("fr_FR"));
    // The name alone would not identify a keyboard package, so the layout must come from the
    // training document.
    customised.setName("_bob");
    keyboard.setLanguage(customised);
    QCOMPARE(keyboard.currentLayoutId(), QString("default"));
    // Getting the French dead-key screens proves that the base language's keyboard was used.
    QVERIFY(!keyboard.buttons("dead_circumflex").isEmpty());
    Desktop::instance()->reset();
}

void TestScrivelKeyboard::brokenDocumentLeavesItEmpty()
{
    Panel panel("en_US");
    // Records the top-level windows first, to show at the end that no unparented buttons were left
    // behind.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The row element is never closed, so the document does not parse, and even the previously
    // loaded English layout is dropped.
    const bool loaded = panel.keyboard->loadDocument(
        "<keyboard><layout id=\"default\"><row><key><variant label=\"a\" action=\"glyph\"/>"
        "</key></layout></keyboard>");
    QVERIFY(!loaded);
    QCOMPARE(panel.keyboard->currentLayoutId(), QString());
    QVERIFY(panel.keyboard->buttons("default").isEmpty());

    // A document without a "default" layout loads nothing either.
    QVERIFY(!panel.keyboard->loadDocument(
        "<keyboard><layout id=\"other\"><row><key><variant label=\"a\" action=\"glyph\"/></key>"
        "</row></layout></keyboard>"));
    QVERIFY(panel.keyboard->buttons("other").isEmpty());

    // The buttons of the layout that never finished went with it.
    QCOMPARE(QApplication::topLevelWidgets().size(), windows.size());
}

// QTEST_MAIN supplies main() and the QApplication that the widgets need. The moc include is
// required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestScrivelKeyboard)
#include "tst_scrivelkeyboard.moc"
