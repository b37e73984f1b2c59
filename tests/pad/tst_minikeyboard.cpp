/*
 * Checks the mini keyboard widget and its buttons: what each key sends, the button order, labels,
 * sizes and layout, the font chosen for a height, enabling, the release flash, face colours and
 * the panel drawn behind the keys. Buttons are reached by index through buttons(), in the order
 * Left, Right, Enter, Tab, Space, Delete, Backspace, Copy, Paste, which the MiniKeyboard key
 * constants name. The third constructor argument selects the compact layout, whose widths depend
 * on the default locale; cleanup restores en_US after each test so one locale row cannot leak into
 * later tests.
 */
#include "model/specialkeys.h"
#include "pad/minikeyboard.h"
#include "pad/minikeyboardbutton.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

QString key(SpecialKey k)
{
    // Wraps specialKeyText so the data rows read as a key name instead of a call.
    return specialKeyText(k);
}

} // namespace

class TestMiniKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void keysSendTheirCharacters_data();
    void keysSendTheirCharacters();
    void buttonsInKeyOrderWithTheirLabels();
    void compactWidthsFollowTheInterfaceLanguage_data();
    void compactWidthsFollowTheInterfaceLanguage();
    void fontFollowsTheHeight_data();
    void fontFollowsTheHeight();
    void hiddenKeyboardIgnoresDisabling();
    void copyPasteKeysFollowEnableCopyPaste();
    void releasedKeyFlashesFor200ms();
    void faceColourByState();
    void panelBehindTheKeysFadesOverTheCalculator();
};

void TestMiniKeyboard::initTestCase()
{
    // No settings or interface language file of a real installation is read.
    QCoreApplication::setOrganizationName(QStringLiteral("ScrivelMiniKeyboardTest"));
}

void TestMiniKeyboard::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestMiniKeyboard::keysSendTheirCharacters_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("left") << 0 << key(SpecialKey::Left);
    QTest::newRow("right") << 1 << key(SpecialKey::Right);
    QTest::newRow("enter") << 2 << key(SpecialKey::Return);
    QTest::newRow("tab") << 3 << key(SpecialKey::Tab);
    // Space is the only key whose expected text is a literal character rather than a special key's
    // text.
    QTest::newRow("space is a plain space") << 4 << QStringLiteral(" ");
    QTest::newRow("delete") << 5 << key(SpecialKey::Delete);
    QTest::newRow("backspace") << 6 << key(SpecialKey::Backspace);
    QTest::newRow("copy") << 7 << key(SpecialKey::Copy);
    QTest::newRow("paste") << 8 << key(SpecialKey::Paste);
}

void TestMiniKeyboard::keysSendTheirCharacters()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    MiniKeyboard keyboard(BehaviourSettings(), ItemStyle(), false);
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    // Watches the signal declared on InputWidget through which the keyboard hands each key to the
    // model.
    QSignalSpy sent(&keyboard, &InputWidget::exportModel);

    QTest::mouseClick(keyboard.buttons().at(id), Qt::LeftButton);

    // One click yields exactly one result, even though the buttons auto-repeat.
    QCOMPARE(sent.size(), 1);
    const auto result = sent.at(0).at(0).value<RecognitionResult>();
    QCOMPARE(result.root().selectedCandidate().label(), text);
    // The layout flag marks the result as coming from a mini keyboard key, while the input mode
    // stays UnknownMode.
    QCOMPARE(result.layout().flags, int(ResultLayout::MiniKeyboardKey));
    QCOMPARE(keyboard.inputMode(), UnknownMode);
    QCOMPARE(keyboard.modelObject(), &keyboard);
}

void TestMiniKeyboard::buttonsInKeyOrderWithTheirLabels()
{
    const MiniKeyboard keyboard(BehaviourSettings(), ItemStyle(), false);
    const QStringList labels{"Left", "Right", "Enter", "Tab", "Space", "Del", "BkSp",
                             "CopyIcon", "PasteIcon"};
    QCOMPARE(keyboard.buttons().size(), labels.size());
    for (int id = 0; id < labels.size(); ++id) {
        const MiniKeyboardButton *button = keyboard.buttons().at(id);
        QCOMPARE(button->text(), labels.at(id));
        QVERIFY(button->autoRepeat());
        QCOMPARE(button->autoRepeatDelay(), 700);
        // In the non-compact layout exactly the buttons from Enter onward (ids 2 to 8) are 80
        // wide; Left and Right are not.
        QCOMPARE(button->width() == 80, id >= MiniKeyboard::Enter);
        // Sizes are checked without showing the keyboard, so they are set at construction.
        QVERIFY(button->maximumHeight() <= 50);
    }
    QCOMPARE(keyboard.buttons().at(MiniKeyboard::Copy)->toolTip(), QStringLiteral("Copy"));
    QCOMPARE(keyboard.buttons().at(MiniKeyboard::Paste)->toolTip(), QStringLiteral("Paste"));
    QVERIFY(!keyboard.buttons().at(MiniKeyboard::Copy)->icon().isNull());
    QCOMPARE(keyboard.separatorAlignment(), Qt::AlignLeft);
}

void TestMiniKeyboard::compactWidthsFollowTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<int>>("widths");
    // Spanish rows differ from English only in Tab (75 instead of 50) and Backspace (50 instead of
    // 75); the Mexican row repeats the Spanish one, so the region makes no difference here.
    QTest::newRow("Spanish") << "es_ES" << QList<int>{50, 50, 50, 75, 76, 50, 50, 50, 50};
    QTest::newRow("Italian") << "it_IT" << QList<int>{50, 50, 50, 75, 51, 50, 75, 50, 50};
    QTest::newRow("English") << "en_US" << QList<int>{50, 50, 50, 50, 76, 50, 75, 50, 50};
    QTest::newRow("Mexican Spanish") << "es_MX" << QList<int>{50, 50, 50, 75, 76, 50, 50, 50, 50};
}

void TestMiniKeyboard::compactWidthsFollowTheInterfaceLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QList<int>, widths);
    QLocale::setDefault(QLocale(locale));
    MiniKeyboard keyboard(BehaviourSettings(), ItemStyle(), true);
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    const QList<MiniKeyboardButton *> buttons = keyboard.buttons();
    for (int id = 0; id < widths.size(); ++id) {
        QCOMPARE(buttons.at(id)->width(), widths.at(id));
        // Every compact button has height 27 regardless of locale.
        QCOMPARE(buttons.at(id)->height(), 27);
    }
    // Two rows, each left to right in key order.
    const auto x = [&](int id) { return buttons.at(id)->mapTo(&keyboard, QPoint()).x(); };
    // mapTo with a null point gives the button's top-left corner in keyboard coordinates.
    const auto y = [&](int id) { return buttons.at(id)->mapTo(&keyboard, QPoint()).y(); };
    // First row: Left, Right, Enter, Copy, Paste share Left's top edge.
    for (int id : {MiniKeyboard::Right, MiniKeyboard::Enter, MiniKeyboard::Copy,
                   MiniKeyboard::Paste})
        QCOMPARE(y(id), y(MiniKeyboard::Left));
    QVERIFY(x(MiniKeyboard::Left) < x(MiniKeyboard::Right));
    QVERIFY(x(MiniKeyboard::Enter) < x(MiniKeyboard::Copy));
    QVERIFY(x(MiniKeyboard::Copy) < x(MiniKeyboard::Paste));
    // Second row: Space, Delete, Backspace share Tab's top edge, and that row lies below the
    // first.
    for (int id : {MiniKeyboard::Space, MiniKeyboard::Delete, MiniKeyboard::Backspace})
        QCOMPARE(y(id), y(MiniKeyboard::Tab));
    QVERIFY(y(MiniKeyboard::Tab) > y(MiniKeyboard::Left));
    QVERIFY(x(MiniKeyboard::Tab) < x(MiniKeyboard::Space));
    QVERIFY(x(MiniKeyboard::Space) < x(MiniKeyboard::Delete));
    QVERIFY(x(MiniKeyboard::Delete) < x(MiniKeyboard::Backspace));
}

void TestMiniKeyboard::fontFollowsTheHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pixelSize");
    // Heights up to 180 give 14 pixels, 210 to 224 give 16, and 225 or more give 17; heights from
    // 181 to 209 are not covered.
    QTest::newRow("150") << 150 << 14;
    QTest::newRow("179") << 179 << 14;
    QTest::newRow("180") << 180 << 14;
    QTest::newRow("210") << 210 << 16;
    QTest::newRow("224") << 224 << 16;
    QTest::newRow("225") << 225 << 17;
    QTest::newRow("400") << 400 << 17;
}

void TestMiniKeyboard::fontFollowsTheHeight()
{
    QFETCH(int, height);
    QFETCH(int, pixelSize);
    // The static helper is checked first, then the same size must reach every button once a
    // keyboard of that height is shown.
    QCOMPARE(MiniKeyboard::fontPixelSize(height), pixelSize);
    MiniKeyboard keyboard(BehaviourSettings(), ItemStyle(), false);
    keyboard.resize(300, height);
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    // Confirms the shown keyboard kept the requested height, so the fonts below were chosen for
    // it.
    QCOMPARE(keyboard.height(), height);
    for (const MiniKeyboardButton *button : keyboard.buttons())
        QCOMPARE(button->font().pixelSize(), pixelSize);
}

void TestMiniKeyboard::hiddenKeyboardIgnoresDisabling()
{
    MiniKeyboard keyboard(BehaviourSettings(), ItemStyle(), false);
    // While hidden, disabling is ignored and every button stays enabled.
    keyboard.enableMiniKeyboardButtonsEvent(false);
    for (const MiniKeyboardButton *button : keyboard.buttons())
        QVERIFY(button->isEnabled());

    keyboard.show();
    // Once shown, the same call disables every button.
    keyboard.enableMiniKeyboardButtonsEvent(false);
    for (const MiniKeyboardButton *button : keyboard.buttons())
        QVERIFY(!button->isEnabled());

    keyboard.hide();
    // Enabling while hidden is still applied, so only disabling depends on visibility.
    keyboard.enableMiniKeyboardButtonsEvent(true);
    for (const MiniKeyboardButton *button : keyboard.buttons())
        QVERIFY(button->isEnabled());
}

void TestMiniKeyboard::copyPasteKeysFollowEnableCopyPaste()
{
    MiniKeyboard keyboard(BehaviourSettings(), ItemStyle(), true);
    // Disabling copy and paste affects only those two of the KeyCount buttons.
    keyboard.enableCopyPasteEvent(false);
    for (int id = 0; id < MiniKeyboard::KeyCount; ++id) {
        const bool copyPaste = id == MiniKeyboard::Copy || id == MiniKeyboard::Paste;
        QCOMPARE(keyboard.buttons().at(id)->isEnabled(), !copyPaste);
    }
    keyboard.enableCopyPasteEvent(true);
    QVERIFY(keyboard.buttons().at(MiniKeyboard::Copy)->isEnabled());
    QVERIFY(keyboard.buttons().at(MiniKeyboard::Paste)->isEnabled());
}

void TestMiniKeyboard::releasedKeyFlashesFor200ms()
{
    MiniKeyboard keyboard(BehaviourSettings(), ItemStyle(), false);
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    MiniKeyboardButton *button = keyboard.buttons().at(MiniKeyboard::Tab);
    const QColor pressed = ItemStyle().color(ItemStyle::SecondKeyColor);

    QTest::mousePress(button, Qt::LeftButton);
    // The face takes the SecondKeyColor while the button is held down.
    QCOMPARE(button->faceColor(), pressed);
    QTest::mouseRelease(button, Qt::LeftButton);
    // After release the button keeps the pressed colour while it flashes; the 1000 ms timeout
    // leaves room beyond the 200 ms flash.
    QVERIFY(button->isFlashing());
    QCOMPARE(button->faceColor(), pressed);
    QTRY_VERIFY_WITH_TIMEOUT(!button->isFlashing(), 1000);
    QVERIFY(button->faceColor() != pressed);
}

void TestMiniKeyboard::faceColourByState()
{
    const ItemStyle style;
    const QColor face = style.color(ItemStyle::SpecialKeyColor);
    MiniKeyboardButton button(face, style.color(ItemStyle::SecondKeyColor),
                              style.color(ItemStyle::KeyColor), false);
    QCOMPARE(button.faceColor(), face);
    // Sending the enter event directly sets the hover state without moving a real cursor.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&button, &enter);
    QVERIFY(button.isHovered());
    // Hovering lightens the face by a factor of 112, i.e. 12 percent brighter.
    QCOMPARE(button.faceColor(), face.lighter(112));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    QCOMPARE(button.faceColor(), face);
    button.setEnabled(false);
    // A disabled button shows the colour passed third to the constructor, here KeyColor.
    QCOMPARE(button.faceColor(), style.color(ItemStyle::KeyColor));
}

// The keys' own panel, drawn without the keys and without a window background, is half as
// opaque over the calculator's squared paper.
void TestMiniKeyboard::panelBehindTheKeysFadesOverTheCalculator()
{
    // Builds a fresh keyboard for each call so the two readings cannot affect each other.
    auto panelAlpha = [](bool overCalculator) {
        MiniKeyboard keyboard(BehaviourSettings(), ItemStyle(), false);
        keyboard.setOverCalculator(overCalculator);
        keyboard.resize(300, 80);
        QImage image(keyboard.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        keyboard.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        // Samples the centre of the 300 by 80 image, where only the panel is drawn.
        return qAlpha(image.pixel(150, 40));
    };
    const int plain = panelAlpha(false);
    QVERIFY(plain > 0);
    // A tolerance of 1 allows for integer rounding of the halved alpha, e.g. 255 gives 127 or 128.
    QVERIFY(qAbs(panelAlpha(true) - plain / 2) <= 1);
}

QTEST_MAIN(TestMiniKeyboard)
#include "tst_minikeyboard.moc"
