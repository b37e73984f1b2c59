/*
 * Works out the cost a node adds over its leaves, and builds the key that compares readings once
 * per object.
 */
#include "tessel/parseobject.h"

#include "tessel/region.h"

namespace tessel {

double ParseObject::leafCostSum() const
{
    const int n = childCount();
    // A leaf's own cost counts and null children add nothing, so relCost is what the structure
    // alone added.
    if (n == 0)
        return cost;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        if (const ParseObject *c = child(i))
            sum += c->leafCostSum();
    }
    return sum;
}

void ParseObject::keyReading() const
{
    m_readingKey = makeReadingKey();
    m_keyed = true;
}

// The type, and the label with the strokes of a terminal.
ReadingKey ParseObject::makeReadingKey() const
{
    std::string label;
    appendLabel(label);
    // A null region still adds a token, one for an empty stroke list.
    const ReadingKey strokes = ReadingKey::of(region ? region->words() : std::vector<uint32_t>());
    return ReadingKey::of(typeName()).followedBy(ReadingKey::of(label.c_str())).followedBy(strokes);
}

}
