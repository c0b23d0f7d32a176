// Comparison of a value drawn from the input (a strength, a unit weight, a
// pile width, a depth, a ratio of two moduli) with the limit of a band or a
// warning.
//
// A round value typed on a limit belongs to the band that the limit opens or
// closes, in both unit systems. Such a value reaches the comparison a few
// units in the last place away from the limit: a strength in psf is scaled by
// 1/144, a unit weight in pcf by 1/1728, a rock strength goes to psf and back,
// an SI value is the decimal of an exact conversion, an average over layers
// sums rounded terms, and the limit itself is the nearest double of its
// conversion. So a value within a relative 1e-12 of a limit lies on it: far
// beyond that rounding (about 1e-16 a step), and far below the precision of
// any soil or rock property. The slack also takes in SI values converted with
// the tabulated 13-digit factor 6.894757293168 kPa per psi (5e-14 from the
// exact one).
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "report/Number_Format.h"

namespace quirn {

// Relative distance from a limit within which a value lies on the limit.
constexpr double kLimitRelativeSlack = 1.0e-12;

// The slack of a comparison with the limit: relative to the limit, or to a
// larger magnitude the value was computed from (the two depths whose
// difference is compared, for example).
inline double Limit_Slack(double limit, double scale = 0.0)
{
    return kLimitRelativeSlack * std::max(std::fabs(limit), std::fabs(scale));
}

// v lies below the limit, and not on it (a band open above ends here).
inline bool Below_Limit(double v, double limit, double scale = 0.0) { return v < limit - Limit_Slack(limit, scale); }
// v lies above the limit, and not on it.
inline bool Above_Limit(double v, double limit, double scale = 0.0) { return v > limit + Limit_Slack(limit, scale); }
// v lies on or above the limit (a band closed below starts here).
inline bool At_Or_Above_Limit(double v, double limit, double scale = 0.0)
{
    return v >= limit - Limit_Slack(limit, scale);
}
// v lies on or below the limit.
inline bool At_Or_Below_Limit(double v, double limit, double scale = 0.0)
{
    return v <= limit + Limit_Slack(limit, scale);
}

// The fewest decimals, from min_decimals up, with which a value beyond a
// limit (not on it) and the limit print as different figures in fixed form,
// so that a message tells the two apart (rounding keeps their order); a
// value on the limit takes min_decimals. At most 15.
inline int Decimals_To_Tell_Apart(double limit, double value, int min_decimals)
{
    if (!Above_Limit(value, limit) && !Below_Limit(value, limit)) return min_decimals;
    for (int d = min_decimals; d < 15; ++d)
        if (Format_F(limit, 0, d) != Format_F(value, 0, d)) return d;
    return 15;
}

} // namespace quirn
