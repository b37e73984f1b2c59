/*
 * Owns two line items that guide where to write next. update finds the lowest layout line that has
 * words and measures where its text begins and ends. It shows a guide continuing that line when at
 * least 500 units remain before the visible edge less 250. It shows a second guide 1.5 typeset
 * lines lower when fewer than five line spacings remain. Items are added to or removed from the
 * scene only when their state changes, which m_shown tracks.
 */
#include "modes/cursiveguidelines.h"

#include "model/recognitionresult.h"
#include "modes/cursivelayout.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>

CursiveGuideLines::CursiveGuideLines(QGraphicsScene *scene)
    : m_scene(scene)
{
    for (QGraphicsLineItem *&line : m_lines) {
        line = new QGraphicsLineItem;
        line->setEnabled(false);
    }
}

CursiveGuideLines::~CursiveGuideLines()
{
    // A line in the scene is also owned by the scene, so once the scene is gone only the hidden
    // lines are deleted here.
    for (int i = 0; i < 2; ++i) {
        if (m_scene || !m_shown[i])
            delete m_lines[i];
    }
}

void CursiveGuideLines::show(int index, bool shown)
{
    QGraphicsLineItem *line = m_lines[index];
    // Items are added or removed only on a change of state, so addItem and removeItem are never
    // repeated for the same item.
    if (shown && !m_shown[index])
        m_scene->addItem(line);
    else if (!shown && m_shown[index])
        m_scene->removeItem(line);
    m_shown[index] = shown;
}

void CursiveGuideLines::hide()
{
    show(0, false);
    show(1, false);
}

void CursiveGuideLines::update(const RecognitionResult &model, int alignment,
                               const QRectF &visible)
{
    const QList<double> &lines = model.layout().linePositions;
    if (model.root().ink().isEmpty() || lines.isEmpty()) {
        hide();
        return;
    }
    const bool right = alignment == Qt::AlignRight;
    const QRectF s = m_scene->sceneRect();
    double textEnd = right ? s.right() : 0;
    double textBegin = right ? s.left() : s.right();
    const QList<Segment> words = model.root().segmentsOfType(ResultNode::Word);
    // The search starts at the last line and moves up until a line with words is found. When no
    // line has any, the guides are left as they were.
    int from = int(lines.size()) - 1;
    QRectF band(s.x(), lines.at(from), s.width(), 1.0);
    for (;;) {
        bool found = false;
        for (const Segment &word : words) {
            const QRectF r = word.ink().boundingRect();
            if (word.ink().isEmpty() || r.width() <= 0 || r.height() <= 0
                || !r.adjusted(0, 0, 1.0, 200.0).intersects(band))
                continue;
            found = true;
            textEnd = right ? qMin(textEnd, r.left()) : qMax(textEnd, r.right());
            textBegin = right ? qMax(textBegin, r.right()) : qMin(textBegin, r.left());
        }
        if (found)
            break;
        if (from == 0)
            return;
        --from;
        band.setTop(lines.at(from));
    }
    const double y = band.top();
    // For left-aligned text ending at 1000 with the visible right edge at 3000, the guide runs
    // from 1150 to 2750, and it shows because 1650 < 2750.
    const double lineStart = right ? textEnd - 150.0 : textEnd + 150.0;
    const double areaEnd = right ? visible.left() + 250.0 : visible.right() - 250.0;
    const double h = model.layout().lineSpacing;

    const bool first = right ? lineStart - 500.0 > areaEnd : lineStart + 500.0 < areaEnd;
    if (first)
        m_lines[0]->setLine(lineStart, y, areaEnd, y);
    show(0, first);
    // With a line spacing of 100, the second guide shows when fewer than 500 units remain; both
    // guides can show at once.
    const bool second = right ? lineStart - 5.0 * h < areaEnd : lineStart + 5.0 * h > areaEnd;
    if (second) {
        const double y2 = y + 1.5 * typesetLineHeight(model.layout());
        m_lines[1]->setLine(textBegin, y2, areaEnd, y2);
    }
    show(1, second);
}
