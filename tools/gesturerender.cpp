// Renders the cursive pad's pen gestures to PNG files for the help page: each gesture's
// demonstration ink over typeset words, as the pad shows it, and for the edits of the text
// the words after the edit beside it.
// Usage: scrivel_gesturerender <folder>; writes gesture-<name>.png there.

#include "model/demonstrationink.h"
#include "modes/cursivelayout.h"
#include "modes/cursivetypesetitem.h"
#include "pad/demoplayer.h"
#include "pad/scrivelscene.h"
#include "pad/strokeitem.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// Scene units as the pad uses them; the picture is drawn at a third of that, about the size
// a panel shows it.
constexpr double ReferenceHeight = 100;
constexpr double Baseline = 260;
constexpr double SceneHeight = 400;
constexpr double PictureScale = 0.32;
constexpr double WordGap = 60;
constexpr double ArrowWidth = 320;
constexpr double Margin = 60;

// A line of typeset words, each where it was written, as the pad shows them before the layout
// sets them side by side.
class Line
{
public:
    Line(ScrivelScene *scene, double x) : m_scene(scene), m_x(x) {}

    // A word, gap scene units after the one before; its box in the scene.
    QRectF add(const QString &label, double gap = WordGap)
    {
        if (m_added)
            m_x += gap;
        m_added = true;
        Segment word;
        ResultNode n;
        n.setType(ResultNode::Word);
        n.setLabel(label);
        word.appendCandidate(n);
        word.setSelectedCandidate(0);
        auto *item = new CursiveTypeSetItem(word, m_scene->style(), Qt::AlignLeft);
        item->setTransform(QTransform(scale(), 0, 0, scale(), m_x, Baseline));
        m_scene->addItem(item);
        const QRectF box = item->sceneBoundingRect();
        m_x = box.right();
        return box;
    }

    double end() const { return m_x; }

private:
    static double scale()
    {
        ResultLayout layout;
        layout.lineSpacing = ReferenceHeight;
        layout.alignment = Qt::AlignLeft;
        return layoutScale(layout);
    }

    ScrivelScene *m_scene;
    double m_x;
    bool m_added = false;
};

// The demonstration ink of a gesture written over the rectangle, as the pad plays it, with
// a dot where the pen goes down and an arrowhead where it lifts.
void addGesture(ScrivelScene *scene, DemoPlayer::Kind kind, const QRectF &rect,
                bool dictionaryWord = false)
{
    QTransform map;
    const QRectF page = demonstrationPageBox();
    const QRectF target = DemoPlayer::targetRect(kind, rect);
    QTransform::quadToQuad(QPolygonF({page.topLeft(), page.topRight(), page.bottomRight(),
                                      page.bottomLeft()}),
                           QPolygonF({target.topLeft(), target.topRight(), target.bottomRight(),
                                      target.bottomLeft()}),
                           map);
    const QColor ink = scene->style().color(ItemStyle::InkColor);
    for (const QPolygonF &points : readDemonstrationInk(DemoPlayer::fileName(kind, rect, dictionaryWord))) {
        const QPolygonF stroke = map.map(points);
        if (stroke.size() < 2)
            continue;
        QPainterPath path(stroke.first());
        for (const QPointF &p : stroke)
            path.lineTo(p);
        scene->addItem(new StrokeItem(makePathStroke(path), QTransform(), scene->style()));
        const double r = 14;
        scene->addEllipse(QRectF(stroke.first() - QPointF(r, r), QSizeF(2 * r, 2 * r)),
                          Qt::NoPen, ink);
        const QLineF last(stroke.at(stroke.size() - 2), stroke.last());
        QLineF side = last.unitVector();
        side.setLength(42);
        QPainterPath head;
        head.moveTo(stroke.last() + QPointF(side.dx() / 3, side.dy() / 3));
        head.lineTo(stroke.last() - QPointF(side.dx(), side.dy()) + QPointF(-side.dy(), side.dx()) / 1.6);
        head.lineTo(stroke.last() - QPointF(side.dx(), side.dy()) - QPointF(-side.dy(), side.dx()) / 1.6);
        head.closeSubpath();
        scene->addPath(head, Qt::NoPen, ink);
    }
}

// An arrow from the text before an edit to the text after it.
void addArrow(ScrivelScene *scene, double x)
{
    const double y = Baseline - ReferenceHeight / 2;
    QPainterPath arrow;
    arrow.moveTo(x + 80, y - 8);
    arrow.lineTo(x + ArrowWidth - 120, y - 8);
    arrow.lineTo(x + ArrowWidth - 120, y - 30);
    arrow.lineTo(x + ArrowWidth - 70, y);
    arrow.lineTo(x + ArrowWidth - 120, y + 30);
    arrow.lineTo(x + ArrowWidth - 120, y + 8);
    arrow.lineTo(x + 80, y + 8);
    arrow.closeSubpath();
    scene->addPath(arrow, Qt::NoPen, QColor(150, 150, 150));
}

bool save(ScrivelScene *scene, double width, const QString &file)
{
    scene->setSceneRect(0, 0, width, SceneHeight);
    QImage image((scene->sceneRect().size() * PictureScale).toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene->render(&painter);
    painter.end();
    if (!image.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

// A stroke through a word, or a scribble over it, erases it.
bool erase(bool strike, const QString &file)
{
    ScrivelScene scene{ItemStyle()};
    Line before(&scene, Margin);
    before.add(QStringLiteral("hello"));
    const QRectF word = before.add(QStringLiteral("world"));
    addGesture(&scene, DemoPlayer::EraseDemo, word, strike);
    addArrow(&scene, before.end());
    Line after(&scene, before.end() + ArrowWidth);
    after.add(QStringLiteral("hello"));
    return save(&scene, after.end() + Margin, file);
}

// A stroke down between two words opens a gap there to write into.
bool insert(const QString &file)
{
    ScrivelScene scene{ItemStyle()};
    Line before(&scene, Margin);
    const QRectF hello = before.add(QStringLiteral("hello"));
    const QRectF world = before.add(QStringLiteral("world"), 2 * WordGap);
    addGesture(&scene, DemoPlayer::InsertDemo,
               QRectF(hello.right(), world.top(), world.left() - hello.right(), world.height() / 2));
    addArrow(&scene, before.end());
    Line after(&scene, before.end() + ArrowWidth);
    const QRectF opened = after.add(QStringLiteral("hello"));
    after.add(QStringLiteral("world"), 2 * WordGap + ReferenceHeight);
    auto *caret = scene.addRect(QRectF(opened.right() + WordGap / 2, opened.top(),
                                       WordGap + ReferenceHeight, opened.height()),
                                Qt::NoPen, QColor(64, 64, 64, 64));
    caret->setZValue(-1);
    return save(&scene, after.end() + Margin, file);
}

// A stroke up between two words joins them.
bool join(const QString &file)
{
    ScrivelScene scene{ItemStyle()};
    Line before(&scene, Margin);
    const QRectF hel = before.add(QStringLiteral("hel"));
    const QRectF lo = before.add(QStringLiteral("lo"), 2 * WordGap);
    addGesture(&scene, DemoPlayer::JointDemo,
               QRectF(hel.right(), lo.top() + lo.height() / 2, lo.left() - hel.right(),
                      lo.height() / 2));
    addArrow(&scene, before.end());
    Line after(&scene, before.end() + ArrowWidth);
    after.add(QStringLiteral("hello"));
    return save(&scene, after.end() + Margin, file);
}

// A key gesture written after a word.
bool key(DemoPlayer::Kind kind, const QString &file)
{
    ScrivelScene scene{ItemStyle()};
    Line before(&scene, Margin);
    const QRectF word = before.add(QStringLiteral("hello"));
    const double width = kind == DemoPlayer::ReturnDemo ? 2 * word.height() : 3 * word.height();
    const QRectF rect(word.right() + WordGap, word.top(), width, word.height());
    addGesture(&scene, kind, rect);
    return save(&scene, rect.right() + Margin, file);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    const auto at = [&folder](const char *name) {
        return folder.filePath(QStringLiteral("gesture-%1.png").arg(QLatin1String(name)));
    };
    const bool written = erase(true, at("strike")) && erase(false, at("scratch"))
                         && insert(at("insert")) && join(at("join"))
                         && key(DemoPlayer::SpaceDemo, at("space"))
                         && key(DemoPlayer::BackspaceDemo, at("backspace"))
                         && key(DemoPlayer::ReturnDemo, at("return"));
    return written ? 0 : 1;
}
