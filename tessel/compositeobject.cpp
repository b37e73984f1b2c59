/*
 * Holds up to four unowned children, in the order given, nulls included, and builds the reading
 * key, cost, label and layout from them. A null child stands for an empty slot.
 */
#include "tessel/compositeobject.h"

namespace tessel {

CompositeObject::CompositeObject(const Region *objectRegion,
                                 std::initializer_list<const ParseObject *> children)
{
    region = objectRegion;
    for (const ParseObject *c : children)
        m_children[size_t(m_count++)] = c;
}

const ParseObject *CompositeObject::child(int i) const
{
    // An index outside [0, childCount) gives null, the same as an empty slot.
    return i >= 0 && i < m_count ? m_children[size_t(i)] : nullptr;
}

double CompositeObject::meanHeight(const ParseObject &a, const ParseObject *b)
{
    // Without b, the result is a's height alone, whatever its weight.
    return b ? weightedMean(a.h, a.hw, b->h, b->hw) : a.h;
}

ReadingKey CompositeObject::makeReadingKey() const
{
    // For type T with children a and null, the key is T, then a's key, then "_", then "}".
    ReadingKey key = ReadingKey::of(typeName());
    for (int i = 0; i < m_count; ++i) {
        const ParseObject *c = m_children[size_t(i)];
        key = key.followedBy(c ? c->readingKey() : ReadingKey::of("_"));
    }
    return key.followedBy(ReadingKey::of("}"));
}

ReadingKey CompositeObject::rowReadingKey() const
{
    ReadingKey key;
    // Empty slots add nothing here, unlike in makeReadingKey.
    for (int i = 0; i < m_count; ++i)
        if (const ParseObject *c = m_children[size_t(i)])
            key = key.followedBy(c->readingKey());
    return key;
}

void CompositeObject::addConsistency(CostCallback callback, double penalty)
{
    cost += callback ? callback(this) : penalty;
}

void CompositeObject::appendChildLabel(std::string &text, int i) const
{
    if (const ParseObject *c = m_children[size_t(i)])
        c->appendLabel(text);
}

Box CompositeObject::slotBox(int i) const
{
    if (const ParseObject *c = m_children[size_t(i)])
        return c->layoutBox();
    return Box{0.0, 0.0, 0.0, 0.0};
}

void CompositeObject::placeSlot(int i, Ink &target, double x, double y, double s) const
{
    if (const ParseObject *c = m_children[size_t(i)])
        c->place(target, x, y, s);
}

}
