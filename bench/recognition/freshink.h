#pragma once

#include "model/stroke.h"

#include <QList>

#include <random>

// A line of ink as the hand writes it again: shifted, a little larger or smaller, slanted
// another way and every point moved a little, so that no cache of an earlier reading holds it.
class FreshInk final
{
public:
    explicit FreshInk(unsigned seed);

    QList<Stroke> varied(const QList<Stroke> &line);

private:
    double uniform(double low, double high);

    std::mt19937 m_random;
};
