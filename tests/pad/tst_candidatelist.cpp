/*
 * Tests the candidate list for a recognized result. ResultCandidatesItem lays out one
 * HoverLabelItem per unselected candidate. ResultItem opens that list as the scene's modal item,
 * placed under or above a calculator typeset item and kept on a modelled 1280 x 1024 screen. The
 * scene reports showing, choosing and clearing through selectedCandidateUpdate with a kind, the
 * segment and a candidate index. The Pad helper shows a scene in a 1:1 view at a global position
 * and builds the calculator, typeset and result items. main writes an offscreen platform
 * configuration so the screen geometry is fixed, and initTestCase checks it.
 */
#include "pad/hoverlabelitem.h"
#include "pad/resultcandidatesitem.h"
#include "pad/resultitem.h"
#include "pad/scrivelscene.h"
#include "pad/typesetitem.h"

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include <memory>

namespace {

const QRect Screen(0, 0, 1280, 1024);

// Builds a segment whose candidates carry the given labels in order, with one selected. Its ink is
// a single box stroke at inkBox, which becomes the result item's rect.
Segment withCandidates(const QStringList &labels, int selected, const QRectF &inkBox)
{
    Segment segment;
    for (const QString &label : labels) {
        ResultNode node;
        node.setLabel(label);
        segment.appendCandidate(node);
    }
    segment.setSelectedCandidate(selected);
    segment.setInk(InkRange::fromStroke(makeBoxStroke(inkBox, 0)));
    return segment;
}

// The label as a view of the given direction paints it.
QImage painted(const HoverLabelItem &label, Qt::LayoutDirection direction)
{
    // The image is the label's bounding rect, aligned outward to whole pixels. Translating by the
    // negated top-left puts the rect at the image origin.
    const QRect r = label.boundingRect().toAlignedRect();
    QImage image(r.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setLayoutDirection(direction);
    painter.translate(-r.topLeft());
    // paint is not const, so the const label is cast to call it; no style option or widget is
    // needed.
    const_cast<HoverLabelItem &>(label).paint(&painter, nullptr, nullptr);
    return image;
}

// Stands for a calculator typeset item, which the list is placed under.
class CalcItem : public QGraphicsRectItem
{
public:
    explicit CalcItem(const QRectF &r) : QGraphicsRectItem(r) { setPen(Qt::NoPen); }
    // Reporting the calculator typeset type is what makes the list place itself relative to this
    // item.
    int type() const override { return StyledItem::CalcTypeSetItemType; }
};

// A pad's scene shown in a view of 1:1 scale at a place on the modelled screen.
struct Pad
{
    // scene is declared before view, so the scene exists when the view is built on it. The view
    // has no frame or scroll bars and is aligned top-left, so scene coordinates map one to one
    // onto the viewport.
    explicit Pad(const QPoint &at, const QSize &size = QSize(600, 300))
        : scene(new ScrivelScene(ItemStyle())), view(scene)
    {
        scene->setSceneRect(0, 0, size.width(), size.height());
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setFixedSize(size);
        view.move(at);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    ~Pad() { delete scene; }

    // The calculator item, the typeset item and the result item are added in that order, and the
    // scene owns them. typesetItem is kept so tests can check its highlight.
    ResultItem *result(const Segment &segment, const QRectF &calcRect)
    {
        scene->addItem(new CalcItem(calcRect));
        auto *typeset = new TypeSetItem(segment, ItemStyle(), Qt::AlignLeft);
        scene->addItem(typeset);
        auto *item = new ResultItem({typeset}, segment, ItemStyle());
        scene->addItem(item);
        typesetItem = typeset;
        return item;
    }

    ResultCandidatesItem *list() const
    {
        // Null when no modal item is open or when it is not a candidate list.
        return dynamic_cast<ResultCandidatesItem *>(scene->modalItem());
    }

    int globalY(qreal sceneY) const
    {
        // Maps a scene y through the view and viewport to a global screen y, to compare with the
        // screen's bottom row.
        return view.viewport()->mapToGlobal(view.mapFromScene(QPointF(0, sceneY))).y();
    }

    ScrivelScene *scene;
    QGraphicsView view;
    TypeSetItem *typesetItem = nullptr;
};

// Four candidates. Index 3 is the one whose selection counts as an unknown result in the hover
// tests.
const QStringList Labels{QStringLiteral("3"), QStringLiteral("8"), QStringLiteral("B"),
                         QStringLiteral("?")};

} // namespace

class TestCandidateList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listLeavesOutTheSelectedCandidate();
    void labelBoxFollowsItsText();
    void labelTextKeepsItsOwnDirection_data();
    void labelTextKeepsItsOwnDirection();
    void pointerFollowedOnlyForUnknownResult_data();
    void pointerFollowedOnlyForUnknownResult();
    void opensCentredUnderTheTypesetItems();
    void staysOnTheScreenNearItsEdges_data();
    void staysOnTheScreenNearItsEdges();
    void labelsAndUnknownResultsFollowThePointer();
    void deletedTypesetItemIsNotHighlighted();
    void reportsTheChosenCandidateAndCloses();
    void pressElsewhereClosesTheList();
    void deletingTheResultClosesItsList();
    void destroyingTheSceneWithAListOpen();
};

void TestCandidateList::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), Screen);
}

void TestCandidateList::listLeavesOutTheSelectedCandidate()
{
    const ResultCandidatesItem list(withCandidates(Labels, 1, QRectF(0, 0, 50, 50)), ItemStyle());
    const QList<HoverLabelItem *> labels = list.labels();
    // Candidate 1 is selected, so the list shows indices 0, 2 and 3.
    QCOMPARE(labels.size(), 3);
    const QList<int> indices{0, 2, 3};
    qreal x = 0;
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels.at(i)->index(), indices.at(i));
        QCOMPARE(labels.at(i)->text(), Labels.at(indices.at(i)));
        QVERIFY(labels.at(i)->isFramed());
        QCOMPARE(labels.at(i)->acceptedMouseButtons(), Qt::LeftButton);
        QCOMPARE(labels.at(i)->pos(), QPointF(x, 0));
        // Labels sit on one row, each starting 35 units after the previous label's right edge.
        x += labels.at(i)->boundingRect().width() + 35;
    }
    QCOMPARE(list.zValue(), 3.0);
    QCOMPARE(list.labelsRect().right(), labels.last()->sceneBoundingRect().right());
}

void TestCandidateList::labelTextKeepsItsOwnDirection_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Latin with neutral marks") << "he//@";
    QTest::newRow("digits and signs") << "(12)+3";
    QTest::newRow("Arabic with a bracket") << QString::fromUtf8("(سلام)");
}

// A candidate reads as its own text says, whatever the direction of the interface around it.
void TestCandidateList::labelTextKeepsItsOwnDirection()
{
    QFETCH(QString, text);
    const HoverLabelItem label(text, ItemStyle());
    // Painting under either layout direction must give the same pixels.
    QCOMPARE(painted(label, Qt::RightToLeft), painted(label, Qt::LeftToRight));
}

void TestCandidateList::labelBoxFollowsItsText()
{
    const HoverLabelItem narrow(QStringLiteral("i"), ItemStyle());
    const HoverLabelItem wide(QStringLiteral("www"), ItemStyle());
    QCOMPARE(narrow.boundingRect().left(), 0.0);
    // Even one narrow letter gets a box over 80 wide, and the height does not depend on the text.
    QVERIFY(narrow.boundingRect().width() > 80);
    QVERIFY(wide.boundingRect().width() > narrow.boundingRect().width() + 100);
    QCOMPARE(wide.boundingRect().height(), narrow.boundingRect().height());
    QVERIFY(wide.shape().contains(wide.boundingRect().center()));
    // The hit shape contains the centre but not a point 2 units in from the top-left corner, so
    // the corners are left out of the shape.
    QVERIFY(!wide.shape().contains(wide.boundingRect().topLeft() + QPointF(2, 2)));
}

void TestCandidateList::pointerFollowedOnlyForUnknownResult_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("follows");
    QTest::newRow("unknown") << 3 << true;
    QTest::newRow("digit") << 0 << false;
    QTest::newRow("letter") << 2 << false;
}

void TestCandidateList::pointerFollowedOnlyForUnknownResult()
{
    QFETCH(int, selected);
    QFETCH(bool, follows);
    const ResultItem item({}, withCandidates(Labels, selected, QRectF(10, 20, 30, 40)),
                          ItemStyle());
    // Hover events are accepted only when the selected candidate is the unknown one, index 3.
    QCOMPARE(item.acceptHoverEvents(), follows);
    // The result item's rect is the segment's ink box.
    QCOMPARE(item.rect(), QRectF(10, 20, 30, 40));
}

void TestCandidateList::opensCentredUnderTheTypesetItems()
{
    Pad pad(QPoint(100, 100));
    const QRectF calc(50, 20, 300, 60);
    ResultItem *item = pad.result(withCandidates(Labels, 0, QRectF(60, 30, 40, 40)), calc);
    QSignalSpy reports(pad.scene, &ScrivelScene::selectedCandidateUpdate);

    item->showCandidates();
    ResultCandidatesItem *list = pad.list();
    QVERIFY(list);
    QCOMPARE(item->candidates(), list);
    const QRectF shown = item->candidatesRect();
    QCOMPARE(shown, list->mapRectToScene(list->labelsRect()));
    // The list opens 60 below the calculator item and centred on it. Here the bottom is 20 + 60 =
    // 80, so the list's top is 140, and the centre x is 50 + 150 = 200.
    QCOMPARE(shown.top(), calc.bottom() + 60);
    QCOMPARE(shown.center().x(), calc.center().x());
    QVERIFY(pad.typesetItem->isHighlighted());
    QCOMPARE(reports.size(), 1);
    // Opening the list reports the shown kind once, with the selected index 0 as the third
    // argument.
    QCOMPARE(reports.at(0).at(0).toInt(), int(ScrivelScene::CandidateShown));
    QCOMPARE(reports.at(0).at(2).toInt(), 0);
}

void TestCandidateList::staysOnTheScreenNearItsEdges_data()
{
    QTest::addColumn<QPoint>("viewAt");
    QTest::addColumn<QRectF>("calc");
    QTest::addColumn<QString>("place");
    QTest::newRow("room below") << QPoint(0, 0) << QRectF(50, 20, 300, 60) << "below";
    // The view spans global y 724 to 1023. Below the calculator there is no room, but there is
    // room above, so the list ends 20 above the calculator's top, at 200 - 20 = 180.
    QTest::newRow("bottom edge, room above")
        << QPoint(680, 724) << QRectF(50, 200, 300, 60) << "above";
    // The calculator is too tall for either side, so the list is pushed up against the bottom of
    // the screen.
    QTest::newRow("bottom edge, no room above")
        << QPoint(0, 724) << QRectF(50, 20, 300, 200) << "screen bottom";
    // The view itself runs past the bottom of the screen.
    QTest::newRow("below the screen") << QPoint(300, 900) << QRectF(50, 30, 300, 40)
                                      << "screen bottom";
}

void TestCandidateList::staysOnTheScreenNearItsEdges()
{
    QFETCH(QPoint, viewAt);
    QFETCH(QRectF, calc);
    QFETCH(QString, place);
    Pad pad(viewAt);
    ResultItem *item = pad.result(withCandidates(Labels, 0, QRectF(60, 30, 40, 40)), calc);
    item->showCandidates();
    const QRectF shown = item->candidatesRect();

    if (place == QLatin1String("below"))
        QCOMPARE(shown.top(), calc.bottom() + 60);
    else if (place == QLatin1String("above"))
        QCOMPARE(shown.bottom(), calc.top() - 20);
    else
        QCOMPARE(pad.globalY(shown.bottom() + 60), Screen.bottom());
    // In every case the list stays within the screen and centred on the calculator.
    QVERIFY(pad.globalY(shown.bottom()) <= Screen.bottom());
    QCOMPARE(shown.center().x(), calc.center().x());
}

void TestCandidateList::labelsAndUnknownResultsFollowThePointer()
{
    Pad pad(QPoint(100, 100));
    ResultItem *item = pad.result(withCandidates(Labels, 3, QRectF(60, 30, 200, 60)),
                                  QRectF(50, 20, 300, 40));
    item->showCandidates();
    HoverLabelItem *label = pad.list()->labels().first();

    QTest::mouseMove(pad.view.viewport(), pad.view.mapFromScene(item->rect().center()));
    QTRY_VERIFY(item->isHovered());
    QTest::mouseMove(pad.view.viewport(),
                     pad.view.mapFromScene(label->sceneBoundingRect().center()));
    QTRY_VERIFY(label->isHovered());
    QVERIFY(!item->isHovered());
    // This viewport point lies off both the result and the list, so the label's hover must end.
    QTest::mouseMove(pad.view.viewport(), QPoint(590, 290));
    QTRY_VERIFY(!label->isHovered());
}

void TestCandidateList::deletedTypesetItemIsNotHighlighted()
{
    Pad pad(QPoint(100, 100));
    ResultItem *item = pad.result(withCandidates(Labels, 0, QRectF(60, 30, 40, 40)),
                                  QRectF(50, 20, 300, 40));
    // The list must still open, and close again, once the typeset item it would highlight has been
    // deleted.
    delete pad.typesetItem;
    item->showCandidates();
    QVERIFY(item->candidates());
    pad.scene->closeModalItem();
    QVERIFY(!item->candidates());
}

void TestCandidateList::reportsTheChosenCandidateAndCloses()
{
    Pad pad(QPoint(100, 100));
    const Segment segment = withCandidates(Labels, 0, QRectF(60, 30, 40, 40));
    ResultItem *item = pad.result(segment, QRectF(50, 20, 300, 40));
    item->showCandidates();
    const HoverLabelItem *label = pad.list()->labels().at(1);
    // With candidate 0 selected, the second label shown is candidate 2.
    QCOMPARE(label->index(), 2);
    QSignalSpy reports(pad.scene, &ScrivelScene::selectedCandidateUpdate);
    QSignalSpy pen(pad.scene, &ScrivelScene::penDown);

    const QPoint at = pad.view.mapFromScene(label->sceneBoundingRect().center());
    QTest::mouseClick(pad.view.viewport(), Qt::LeftButton, {}, at);

    // A click on a label reports the choice with its segment and index, then the clearing of the
    // list, and closes it.
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports.at(0).at(0).toInt(), int(ScrivelScene::CandidateChosen));
    QCOMPARE(reports.at(0).at(1).value<Segment>(), segment);
    QCOMPARE(reports.at(0).at(2).toInt(), 2);
    QCOMPARE(reports.at(1).at(0).toInt(), int(ScrivelScene::CandidateCleared));
    QVERIFY(!pad.scene->modalItem());
    QVERIFY(!item->candidates());
    QVERIFY(!pad.typesetItem->isHighlighted());
    // The click goes to the list and is never turned into a pen stroke.
    QCOMPARE(pen.size(), 0);
}

void TestCandidateList::pressElsewhereClosesTheList()
{
    Pad pad(QPoint(100, 100));
    ResultItem *item = pad.result(withCandidates(Labels, 0, QRectF(60, 30, 40, 40)),
                                  QRectF(50, 20, 300, 40));
    item->showCandidates();
    QSignalSpy reports(pad.scene, &ScrivelScene::selectedCandidateUpdate);
    // A point in the empty corner of the view, away from the result and the list.
    QTest::mouseClick(pad.view.viewport(), Qt::LeftButton, {}, QPoint(580, 280));
    QVERIFY(!pad.scene->modalItem());
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.at(0).at(0).toInt(), int(ScrivelScene::CandidateCleared));
}

void TestCandidateList::deletingTheResultClosesItsList()
{
    Pad pad(QPoint(100, 100));
    ResultItem *item = pad.result(withCandidates(Labels, 0, QRectF(60, 30, 40, 40)),
                                  QRectF(50, 20, 300, 40));
    item->showCandidates();
    const int before = pad.scene->items().size();
    const int listItems = 1 + pad.list()->labels().size();
    delete item;
    QVERIFY(!pad.scene->modalItem());
    // Deleting the result removes it along with its list and the list's labels, here 1 + 3 items
    // plus the result itself.
    QCOMPARE(pad.scene->items().size(), before - listItems - 1);
    QVERIFY(!pad.typesetItem->isHighlighted());
}

void TestCandidateList::destroyingTheSceneWithAListOpen()
{
    auto pad = std::make_unique<Pad>(QPoint(100, 100));
    ResultItem *item = pad->result(withCandidates(Labels, 0, QRectF(60, 30, 40, 40)),
                                   QRectF(50, 20, 300, 40));
    item->showCandidates();
    QSignalSpy reports(pad->scene, &ScrivelScene::selectedCandidateUpdate);
    // Destroying the Pad deletes the scene with the list still open, and the clearing is reported
    // once.
    pad.reset();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.at(0).at(0).toInt(), int(ScrivelScene::CandidateCleared));
}

// The panel's screen is modelled at 1280 x 1024.
int main(int argc, char **argv)
{
    QTemporaryFile config;
    if (!config.open())
        return 1;
    // A single screen at the origin with a device pixel ratio of 1, matching Screen.
    config.write(R"({"screens": [{"name": "panel", "x": 0, "y": 0, "width": 1280,
                     "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Flushing makes the contents readable by the platform plugin while the file stays open.
    config.flush();
    // The platform must be chosen before QApplication is constructed. The temporary file lives
    // until main returns, so it exists while the plugin loads it.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TestCandidateList test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_candidatelist.moc"
