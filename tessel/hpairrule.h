#pragma once

#include "tessel/twopartrule.h"

namespace tessel {

// Two parts side by side, left to right.
class HPairRule : public TwoPartRule
{
public:
    // With callbackAdds the callback's answer is added to the pair's penalty, not put in its
    // place.
    HPairRule(int first, int second, CostCallback callback, bool callbackAdds = false)
        : TwoPartRule(first, second, callback)
        , m_callbackAdds(callbackAdds)
    {
    }

protected:
    Parser::Order order() const override { return Parser::ByX; }
    double normalisingHeight(const ParseObject &a, const ParseObject *b) const override;
    std::unique_ptr<ParseObject> build(const Weights &w, const Region &region, const ParseObject &a,
                                       const ParseObject &b, double g) const override;

private:
    bool m_callbackAdds;
};

}
