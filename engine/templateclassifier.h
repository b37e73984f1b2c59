#pragma once

#include "engine/characterclassifier.h"
#include "engine/inkpoint.h"

#include <string>
#include <vector>

namespace zk {

// The user's own samples kept as templates: ink reads as the labels of its nearest samples
// by an elastic distance (dynamic time warping over the pen's path, resampled and
// normalised). With a few samples per letter of one writer this reads far better than a
// model trained from them.
class TemplateClassifier
{
public:
    struct Sample {
        std::string label;
        InkStrokes ink;
    };

    // The latest samples of a label that are kept of a user's.
    static constexpr int maxPerLabel = 12;

    // Learns the samples, keeping the latest perLabel of each label; false when none has ink.
    bool train(const std::vector<Sample> &samples, int perLabel = maxPerLabel);

    // Labels by distance, nearest first. The score falls with the distance; the first
    // guess's margin is above 0 when the ink lies clearly nearer to that label's samples
    // than the user's letters lie to each other, and nearer than to any other label.
    Guesses classify(const InkStrokes &ink, int count) const;

    // The index of a label among the templates' labels; -1 for a label without samples.
    int labelIndex(const std::string &label) const;

    // The distance of the ink to the nearest sample of each of the labels (by labelIndex), in
    // the unit of the samples' own distances between labels; infinity for a label without
    // samples. Each label is measured against its few templates that bound nearest.
    std::vector<float> distances(const InkStrokes &ink, const std::vector<int> &labels) const;

    std::string payload() const;
    // False for bad data or no template.
    bool load(const std::string &payload);

private:
    static constexpr int pathPoints = 28;
    // The bound looks at every third point of a path.
    static constexpr int boundStep = 3;
    static constexpr int boundPoints = (pathPoints + boundStep - 1) / boundStep;

    struct Point {
        float x, y;   // normalised position
        float dx, dy; // direction of the path
        float air;    // 1 on the way between strokes
    };
    using Path = std::vector<Point>;
    // A path of pathPoints points as columns, which the warping reads row by row.
    struct Columns {
        float x[pathPoints]{}, y[pathPoints]{}, dx[pathPoints]{}, dy[pathPoints]{},
            air[pathPoints]{};
        bool empty = true;
    };
    // At every third point of a path, the box of the positions (left, top, right, bottom) and
    // of the directions that the warping may match it with: a bound below the warped distance
    // that costs one pass.
    struct Envelope {
        float at[4][boundPoints]{}, toward[4][boundPoints]{};
        bool empty = true;
    };
    // Ink as the warping reads it: its path in writing order and the path of its strokes
    // taken from left to right (empty for fewer than two strokes).
    struct Shape {
        Columns columns, ordered;
        bool reordered = false; // left to right is not the writing order
    };
    struct Template {
        std::string label;
        InkStrokes ink;
        Shape shape;
        Envelope envelope, orderedEnvelope;
    };

    static Template templateOf(std::string label, InkStrokes ink);
    static Shape shapeOf(const InkStrokes &ink);
    static Path pathOf(const InkStrokes &ink);
    static Columns columnsOf(const Path &path);
    static Envelope envelopeOf(const Columns &path);
    // A bound below the distance of ink to a template, in the distance's measure.
    static float lowerBound(const Shape &ink, const Template &t);
    static float lowerBound(const Columns &path, const Envelope &envelope);
    // The distance of ink to a template: the nearer of the paths in writing order and in
    // order from left to right, so that writers who build a letter in another order meet.
    static float distance(const Shape &ink, const Template &t, float bound);
    // The warped distance, or infinity once it must exceed bound.
    static float distance(const Columns &a, const Columns &b, float bound);
    bool setTemplates(std::vector<Template> templates, int perLabel);
    // The unit of distance: the median distance of a sample to the nearest sample of
    // another label (repeated samples of one label do not shrink it).
    float unitDistance() const;
    // Each label's distance to the ink, in units, for the nearest `count` labels.
    std::vector<std::pair<float, size_t>> nearest(const Shape &ink, int count) const;
    // The templates by their bounds, least first.
    std::vector<std::pair<float, size_t>> byBound(const Shape &ink) const;

    std::vector<Template> m_templates;
    std::vector<std::string> m_labels;
    std::vector<size_t> m_labelOf; // per template, its index in m_labels
    std::vector<std::vector<size_t>> m_ofLabel; // per label, its templates
    float m_unit = 1;
};

} // namespace zk
