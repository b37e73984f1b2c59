/*
 * Keeps up to kCapacity parse objects in rising cost, lets the cheaper of two near-duplicates
 * replace the other, and tracks the cost a newcomer must beat once the list is full.
 */
#include "tessel/result.h"

#include <cfloat>
#include <cmath>

namespace tessel {

namespace {

bool relativelyEqual(double u, double v)
{
    // Two values match when their difference is under 1/65536 of their summed sizes: 1 and 1.00001
    // match. Two zeros do not match, because 0 < 0 is false.
    return std::fabs(u - v) * 65536.0 < std::fabs(u) + std::fabs(v);
}

}

Result::Result()
    : m_worst(DBL_MAX)
{
    m_objects.reserve(kCapacity);
}

bool Result::sameGeometry(const ParseObject &a, const ParseObject &b)
{
    return relativelyEqual(a.y, b.y) && relativelyEqual(a.h, b.h) && relativelyEqual(a.yw, b.yw)
            && relativelyEqual(a.hw, b.hw);
}

bool Result::equivalent(const ParseObject &a, const ParseObject &b)
{
    return a.readingKey() == b.readingKey() || sameGeometry(a, b);
}

void Result::insertCandidate(const ParseObject &object, bool skipEquivalent)
{
    insertCandidate(std::unique_ptr<ParseObject>(object.clone()), skipEquivalent);
}

void Result::insertCandidate(std::unique_ptr<ParseObject> owned, bool skipEquivalent)
{
    const ParseObject &object = *owned;
    int p = count() - 1;
    // Walks back over entries that cost at least as much and drops their equivalents. An erase
    // leaves the list short of full, so the worst-cost bar is lifted.
    while (p >= 0 && object.cost <= m_objects[size_t(p)]->cost) {
        if (!skipEquivalent && equivalent(*m_objects[size_t(p)], object)) {
            m_objects.erase(m_objects.begin() + p);
            m_worst = DBL_MAX;
        }
        --p;
    }
    if (!skipEquivalent) {
        for (int i = p; i >= 0; --i) {
            if (equivalent(*m_objects[size_t(i)], object))
                return;
        }
    }
    if (count() == kCapacity) {
        // When the list is full and the newcomer would come last, the list is left unchanged.
        if (p + 1 >= kCapacity)
            return;
        m_objects.pop_back();
    }
    m_objects.emplace(m_objects.begin() + (p + 1), std::move(owned));
    if (count() == kCapacity)
        m_worst = m_objects.back()->cost;
}

}
