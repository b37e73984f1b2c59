/*
 * Tests the application's dialog helpers. centredInside places a frame centred on the panel within
 * an area. ScrivelDialog and ScrivelMsgBox announce shown and hidden through the application's
 * generalDialogEvent. Static message-box calls take their answer from a Prompt handler, and
 * ScrivelMenu ignores presses right after it shows and locks hiding while a panel exists. Tests
 * that need a panel set a local widget as the application's panel window, and cleanup resets it
 * with the prompt handler and the recorded requests.
 */
#include "app/placement.h"
#include "panel/scriveldialog.h"
#include "app/scrivelmenu.h"
#include "app/scrivelmsgbox.h"
#include "appmain.h"
#include "platform/prompt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void placement_data();
    void placement();
    void dialogAnnouncesBeforePlacingAndAfterHiding();
    void messageBoxAnnouncesAfterPlacing();
    void messageBoxAnswersThroughThePrompt_data();
    void messageBoxAnswersThroughThePrompt();
    void menuIgnoresPressesRightAfterShowing_data();
    void menuIgnoresPressesRightAfterShowing();
    void menuLocksHidingOnlyWithAPanel();
};

void TestDialogs::cleanup()
{
    // Clears the handler and the recorded requests so counts in the next test start from zero.
    Prompt::setHandler({});
    Prompt::clearRequests();
    // Panel widgets are locals destroyed at each test's end, so the application's pointer must not
    // outlive them.
    program().application()->setPanelWindow(nullptr);
}

void TestDialogs::placement_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<QPoint>("expected");
    // A window pushed back inside the area ends flush with its last column and row.
    const QRect area(0, 0, 1000, 800);
    // (400-200)/2 = 100 and (300-100)/2 = 100 added to the panel's 100,100 give 200,200.
    QTest::addRow("centred on the panel") << QSize(200, 100) << QRect(100, 100, 400, 300)
                                          << QPoint(200, 200);
    // (400-201)/2 = 99.5 rounds down to 99, and the same holds down the other axis.
    QTest::addRow("odd difference rounds down") << QSize(201, 101) << QRect(0, 0, 400, 300)
                                                << QPoint(99, 99);
    // Centred x is 800+(200-600)/2 = 600, whose right end 1200 passes 1000; pushed back to
    // 1000-600 = 400. y is 100+(300-100)/2 = 200.
    QTest::addRow("panel at the right edge") << QSize(600, 100) << QRect(800, 100, 200, 300)
                                             << QPoint(400, 200);
    // x is (200-100)/2 = 50. Centred y is 700+(100-400)/2 = 550, ending at 950, so it is pushed
    // back to 800-400 = 400.
    QTest::addRow("panel at the bottom edge") << QSize(100, 400) << QRect(0, 700, 200, 100)
                                              << QPoint(50, 400);
    // A frame bigger than the area on both axes goes to the area's top left.
    QTest::addRow("larger than the area") << QSize(1200, 900) << QRect(100, 100, 400, 300)
                                          << area.topLeft();
    // Centred would be -100+(200-300)/2 = -150 on both axes, so it is pulled in to 0,0.
    QTest::addRow("off the top left") << QSize(300, 300) << QRect(-100, -100, 200, 200)
                                      << area.topLeft();
    // Centred x is 1000+(100-400)/2 = 850, pushed back to 1000-400 = 600. y stays 50+(100-100)/2 =
    // 50, the offset area's top.
    QTest::addRow("area with an offset") << QSize(400, 100)
                                         << QRect(1000, 50, 100, 100) << QPoint(600, 50);
}

void TestDialogs::placement()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, panel);
    QFETCH(QPoint, expected);
    // The area is chosen by data tag, so renaming that row changes the area it runs with.
    const QRect area = QTest::currentDataTag() == QByteArray("area with an offset")
                           ? QRect(0, 50, 1000, 800)
                           : QRect(0, 0, 1000, 800);
    QCOMPARE(centredInside(frame, panel, area), expected);
}

void TestDialogs::dialogAnnouncesBeforePlacingAndAfterHiding()
{
    QWidget panel;
    panel.setGeometry(300, 200, 400, 300);
    program().application()->setPanelWindow(&panel);

    ScrivelDialog dialog(program().panelServices());
    dialog.resize(200, 100);
    QList<bool> relayed;
    bool visibleAtHide = true;
    // The dialog is the context object, so the connection ends when the dialog is destroyed.
    connect(program().application(), &ScrivelApp::generalDialogEvent, &dialog,
            [&](bool shown) {
                relayed << shown;
                // Visibility captured at the hidden announcement; false proves it comes after the
                // dialog is hidden.
                if (!shown)
                    visibleAtHide = dialog.isVisible();
            });
    dialog.show();
    QCOMPARE(relayed, QList<bool>{true});
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The shown dialog sits centred on the panel within the primary screen's available area.
    QCOMPARE(dialog.frameGeometry().topLeft(),
             centredInside(dialog.frameGeometry().size(), panel.frameGeometry(), available));
    dialog.hide();
    QCOMPARE(relayed, (QList<bool>{true, false}));
    QVERIFY(!visibleAtHide);
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestDialogs::messageBoxAnnouncesAfterPlacing()
{
    QWidget panel;
    panel.setGeometry(100, 100, 500, 400);
    program().application()->setPanelWindow(&panel);

    ScrivelMsgBox box(program().application(), QMessageBox::Information,
                      QStringLiteral("Inkora Scrivel"), QStringLiteral("Text"), QMessageBox::Ok);
    QPoint atAnnouncement;
    // Records the box's position at the moment it announces being shown.
    connect(&box, &ScrivelMsgBox::dialogEvent, this, [&](bool shown) {
        if (shown)
            atAnnouncement = box.frameGeometry().topLeft();
    });
    QSignalSpy relayed(program().application(), &ScrivelApp::generalDialogEvent);
    box.show();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Equality proves the box was already placed when it announced.
    QCOMPARE(atAnnouncement,
             centredInside(box.frameGeometry().size(), panel.frameGeometry(), available));
    // The box's own dialogEvent is relayed to the application, once on show and once more, with
    // false, on hide.
    QCOMPARE(relayed.count(), 1);
    QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
    box.hide();
    QCOMPARE(relayed.count(), 2);
    QCOMPARE(relayed.at(1).at(0).toBool(), false);
}

void TestDialogs::messageBoxAnswersThroughThePrompt_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<int>("expected");
    // An invalid answer from the handler makes the call return the default button given, here Ok.
    QTest::addRow("critical, default") << int(QMessageBox::Critical) << QVariant()
                                       << int(QMessageBox::Ok);
    QTest::addRow("question, no") << int(QMessageBox::Question)
                                  << QVariant(int(QMessageBox::No)) << int(QMessageBox::No);
    QTest::addRow("warning, cancel") << int(QMessageBox::Warning)
                                     << QVariant(int(QMessageBox::Cancel))
                                     << int(QMessageBox::Cancel);
    QTest::addRow("information, ok") << int(QMessageBox::Information)
                                     << QVariant(int(QMessageBox::Ok)) << int(QMessageBox::Ok);
}

void TestDialogs::messageBoxAnswersThroughThePrompt()
{
    QFETCH(int, icon);
    QFETCH(QVariant, answer);
    QFETCH(int, expected);
    // The handler returns the same fixed answer for any request, so each static call gets its
    // result without a user.
    Prompt::setHandler([answer](const Prompt::Request &) { return answer; });
    QSignalSpy relayed(program().application(), &ScrivelApp::generalDialogEvent);
    const QString title = QStringLiteral("Inkora Scrivel");
    const QString text = QStringLiteral("Message");
    ScrivelApp *app = program().application();
    QMessageBox::StandardButton result = QMessageBox::NoButton;
    // Dispatch by icon; the default branch covers the Information row.
    switch (QMessageBox::Icon(icon)) {
    case QMessageBox::Critical:
        // Ok is passed both as the buttons and as the default, which the "critical, default" row
        // relies on.
        result = ScrivelMsgBox::critical(app, nullptr, title, text, QMessageBox::Ok,
                                         QMessageBox::Ok);
        break;
    case QMessageBox::Question:
        result = ScrivelMsgBox::question(app, nullptr, title, text);
        break;
    case QMessageBox::Warning:
        result = ScrivelMsgBox::warning(app, nullptr, title, text,
                                        QMessageBox::Ok | QMessageBox::Cancel);
        break;
    default:
        result = ScrivelMsgBox::information(app, nullptr, title, text);
        break;
    }
    QCOMPARE(int(result), expected);
    const QList<Prompt::Request> requests = Prompt::requests();
    // Each static call records exactly one request with the icon, title and text it was given.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().icon, icon);
    QCOMPARE(requests.first().title, title);
    QCOMPARE(requests.first().text, text);
    // Even without a box shown to the user, the application sees one shown and one hidden
    // announcement, in that order.
    QCOMPARE(relayed.count(), 2);
    QCOMPARE(relayed.at(0).at(0).toBool(), true);
    QCOMPARE(relayed.at(1).at(0).toBool(), false);
}

void TestDialogs::menuIgnoresPressesRightAfterShowing_data()
{
    QTest::addColumn<bool>("guardOver");
    QTest::addColumn<bool>("triggered");
    QTest::addRow("while guarded") << false << false;
    QTest::addRow("guard over") << true << true;
}

void TestDialogs::menuIgnoresPressesRightAfterShowing()
{
    QFETCH(bool, guardOver);
    QFETCH(bool, triggered);
    ScrivelMenu menu(program().application());
    QAction *entry = menu.addAction(QStringLiteral("Entry"));
    QSignalSpy shown(&menu, &ScrivelMenu::menuShown);
    QSignalSpy spy(entry, &QAction::triggered);
    menu.popup(QPoint(100, 100));
    // The menu must be exposed before the click, or it would not reach a shown menu.
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // menuShown fires once per popup.
    QCOMPARE(shown.count(), 1);
    // Decided by the guard itself, not by a wait that a loaded machine may stretch.
    if (guardOver)
        QTRY_VERIFY_WITH_TIMEOUT(!menu.isGuarded(), 5000);
    else if (!menu.isGuarded())
        QSKIP("the menu took longer to show than its guard lasts");
    // Clicks the centre of the entry's own rect.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(entry).center());
    // The entry triggers only in the row where the guard has ended.
    QCOMPARE(spy.count() == 1, triggered);
    // Hiding lets the next row pop up a fresh menu.
    menu.hide();
}

void TestDialogs::menuLocksHidingOnlyWithAPanel()
{
    ScrivelApp *app = program().application();
    ScrivelMenu menu(app, QStringLiteral("Menu"));
    menu.addAction(QStringLiteral("Entry"));
    menu.popup(QPoint(10, 10));
    // Without a panel window, a shown menu does not lock hiding.
    QVERIFY(!app->isHidingLocked());
    menu.hide();

    QWidget panel;
    app->setPanelWindow(&panel);
    QSignalSpy hidden(&menu, &ScrivelMenu::menuHidden);
    menu.popup(QPoint(10, 10));
    // With a panel set, popup both locks hiding and starts the press guard.
    QVERIFY(app->isHidingLocked());
    QVERIFY(menu.isGuarded());
    menu.hide();
    // Hiding the menu releases the lock it took.
    QVERIFY(!app->isHidingLocked());
    QCOMPARE(hidden.count(), 1);
    // The signal carries the hidden menu itself as a QWidget pointer.
    QCOMPARE(hidden.at(0).at(0).value<QWidget *>(), &menu);
}

SCRIVEL_APP_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
