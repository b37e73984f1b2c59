// Draws every page of the Settings dialog, left to right and right to left ("-rtl" files), to
// PNG files in a folder: scrivel_prefsrender <folder> [interface locale]. With a locale (de_DE,
// ja_JP, ar_EG...) the pages are drawn once, in its language and direction ("-de_DE" files).
// QT_SCALE_FACTOR=2 doubles them.
#include "app/buttonlabelstyle.h"
#include "panel/dicotab.h"
#include "panel/panelservices.h"
#include "panel/prefdialog.h"
#include "tools/interfacelocale.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTabWidget>
#include <QTranslator>

#include <cstdio>

namespace {

// Fills the group with eight checkable actions whose text and data are the same label, three of
// them hidden. It checks the first one, en_US, so checkedAction() is not null, and turns auto-send
// on. The actions belong to the group, which the caller keeps alive while the dialog uses them.
AppPreferences samplePreferences(QActionGroup *languages)
{
    const struct
    {
        const char *label;
        bool visible;
    } entries[] = {
        {"English en_US", true}, {"English en_GB", false}, {"French fr_FR", true},
        {"Arabic ar_SA", true},  {"_anna fr_FR", true},    {"Chinese zh_HK", false},
        {"German de_DE", false}, {"Spanish es_ES", true},
    };
    for (const auto &entry : entries) {
        auto *action = new QAction(QLatin1String(entry.label), languages);
        action->setData(QLatin1String(entry.label));
        action->setCheckable(true);
        action->setVisible(entry.visible);
    }
    languages->actions().first()->setChecked(true);
    AppPreferences prefs;
    prefs.behaviour.autoSend = true;
    prefs.languageActions = languages->actions();
    prefs.activeLanguage = languages->checkedAction();
    return prefs;
}

// The dialog is built anew on each call, so it picks up the layout direction and translation in
// force at that time. The dictionary tab gets sample words with accents, Greek and CJK characters.
// Each tab is then grabbed in turn.
bool renderAll(const QDir &folder, const QString &suffix)
{
    QActionGroup languages(nullptr);
    PanelServices services;
    PrefDialog dialog(samplePreferences(&languages), AllPrefTabs, DictionaryTab, &services,
                      nullptr);
    QListWidget *words = dialog.dicoTab()->wordList();
    for (const char *word : {"Zürich", "apple", "boulangerie", "naïve", "Ωmega", "kanji 漢字"})
        words->addItem(QString::fromUtf8(word));
    dialog.dicoTab()->wordEdit()->setText(QStringLiteral("apple"));
    // One file name per tab, in tab order, e.g. the first tab becomes "dictionary-rtl.png" in the
    // right-to-left pass.
    const QStringList names{"dictionary", "languages", "ink", "panelaccess", "calculator"};
    bool saved = true;
    dialog.show();
    for (int i = 0; i < dialog.tabs()->count(); ++i) {
        dialog.tabs()->setCurrentIndex(i);
        if (i == 0)
            dialog.dicoTab()->wordEdit()->setText(QStringLiteral("apple"));
        // Lets the tab switch be laid out and painted before the grab.
        QCoreApplication::processEvents();
        const QString path = folder.filePath(names.at(i) + suffix + QStringLiteral(".png"));
        // `&=` keeps grabbing the remaining tabs after a failed save.
        saved &= dialog.grab().save(path);
        std::printf("%s %dx%d\n", qPrintable(path), dialog.width(), dialog.height());
    }
    dialog.hide();
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The program's style, which its application object sets.
    QApplication::setStyle(new ButtonLabelStyle);
    if (argc < 2) {
        std::fprintf(stderr, "usage: scrivel_prefsrender <folder> [interface locale]\n");
        return 2;
    }
    // A fixed font and size make the pictures independent of the machine's default font.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder and any missing parents, and exits with 1 if that fails.
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    // With a locale there is a single pass; the translators are local to this block and stay alive
    // through renderAll.
    if (argc > 2) {
        const QString locale = QString::fromLocal8Bit(argv[2]);
        QTranslator qtTexts;
        QTranslator translator;
        if (!useInterfaceLocale(QLocale(locale), &qtTexts, &translator))
            std::fprintf(stderr, "no built-in translation of %s\n", qPrintable(locale));
        return renderAll(folder, QLatin1Char('-') + locale) ? 0 : 1;
    }
    bool saved = renderAll(folder, QString());
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    saved &= renderAll(folder, QStringLiteral("-rtl"));
    return saved ? 0 : 1;
}
