#pragma once

// Letters of the Greek and Cyrillic alphabets as people write them upright with a mouse.
#include <QList>
#include <QPointF>
#include <QtMath>

namespace mouseletters {

using MouseStroke = QList<QPointF>;
using MouseInk = QList<MouseStroke>;

// An arc of an ellipse about (cx, cy) from angle a0 to a1 (degrees, y down), in 14 steps.
inline MouseStroke ellipseArc(double cx, double cy, double rx, double ry, double a0, double a1)
{
    MouseStroke out;
    for (int i = 0; i <= 14; ++i) {
        const double a = qDegreesToRadians(a0 + (a1 - a0) * i / 14);
        out << QPointF(cx + rx * qCos(a), cy + ry * qSin(a));
    }
    return out;
}

// A letter as a person writes it upright with a mouse: its strokes in x-heights (y down from
// the x-height's top, the baseline at 1), a mark written over it and its advance.
struct MouseLetter {
    MouseInk strokes;
    MouseStroke mark;
    double advance = 0.75;
};

inline MouseLetter mouseLetter(QChar c)
{
    const MouseStroke ring = ellipseArc(0.4, 0.5, 0.4, 0.5, -90, -450);
    const MouseStroke stemAndN{{0, 0}, {0.02, 1}, {0.62, 0.05}, {0.64, 1}};
    const MouseStroke breve{{0.05, -0.55}, {0.12, -0.28}, {0.32, -0.17}, {0.52, -0.27}, {0.6, -0.55}};
    switch (c.unicode()) {
    case u'с': return {{ellipseArc(0.4, 0.5, 0.4, 0.5, -40, -320)}, {}, 0.8};
    case u'о': case u'ο': return {{ring}, {}, 0.8};
    case u'ό': return {{ring}, {{0.4, -0.1}, {0.6, -0.45}}, 0.8};
    case u'л': return {{{{0, 1}, {0.1, 0.8}, {0.18, 0.35}, {0.28, 0.02}, {0.7, 0}, {0.74, 1}}}, {}, 0.75};
    case u'в':
        return {{{{0.02, 0}, {0, 1}},
                 {{0, 0.02}, {0.38, 0}, {0.52, 0.1}, {0.52, 0.32}, {0.32, 0.47}, {0.02, 0.5},
                  {0.42, 0.53}, {0.6, 0.68}, {0.58, 0.9}, {0.4, 1}, {0, 0.98}}}, {}, 0.65};
    case u'м': return {{{{0, 1}, {0.1, 0.02}, {0.4, 0.65}, {0.72, 0.02}, {0.82, 1}}}, {}, 0.85};
    case u'и': return {{stemAndN}, {}, 0.65};
    case u'й': return {{stemAndN}, breve, 0.65};
    case u'р': return {{{{0, 0}, {0.02, 1.55}}, {{0, 0.05}, {0.35, 0}, {0.58, 0.15}, {0.6, 0.35}, {0.4, 0.52}, {0.02, 0.5}}}, {}, 0.65};
    case u'λ': return {{{{0.02, -0.5}, {0.22, -0.42}, {0.7, 1}}, {{0.36, 0.28}, {0.02, 1}}}, {}, 0.75};
    case u'γ':
        return {{{{0, 0}, {0.12, -0.03}, {0.32, 0.5}, {0.36, 1.2}, {0.3, 1.55}, {0.24, 1.2}, {0.36, 0.8}, {0.68, 0}}}, {}, 0.75};
    case u'ς':
        return {{{{0.6, 0.05}, {0.3, 0}, {0.05, 0.3}, {0.05, 0.7}, {0.3, 0.95}, {0.55, 1.1}, {0.55, 1.35}, {0.35, 1.5}}}, {}, 0.7};
    case u'κ': return {{{{0, 0}, {0.02, 1}}, {{0.58, 0}, {0.05, 0.52}, {0.62, 1}}}, {}, 0.65};
    case u'α': {
        MouseStroke a = ellipseArc(0.36, 0.5, 0.36, 0.5, -15, -345);
        a << QPointF(0.58, 0.18) << QPointF(0.8, 0.02);
        return {{a}, {}, 0.85};
    }
    case u'ι': return {{{{0.1, 0}, {0.12, 0.82}, {0.28, 1}}}, {}, 0.4};
    default: return {};
    }
}

} // namespace mouseletters
