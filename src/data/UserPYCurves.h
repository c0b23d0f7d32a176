// UserPYCurves: the p-y curves given point by point in the input for
// "User p-y" layers (owned by the soil profile subsystem), one curve per soil
// property row (row 2L-1 the top, row 2L the bottom of layer L). Deflections
// and resistances are in internal units as read (in and lb/in, or m and kN/m)
// and are never converted; the curve depths are converted with the other
// depths. Points are expected in increasing deflection, the first at y = 0;
// the last point gives the ultimate resistance.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kMaxUserPYRows = 80;    // one curve per soil property row
constexpr int kMaxUserPYPoints = 50;  // points of one curve

struct UserPYCurves_Block {
    FArray<double, kMaxUserPYRows> XUserPYCurve;                        // depth of the curve below the pile head (ft/m, then in/m)
    FArray<int, kMaxUserPYRows> i_Num_UserPY_Points;                    // number of points of the curve (at most 50)
    FArray2<double, kMaxUserPYRows, kMaxUserPYPoints> UserPYDeflection; // deflection y of point j (in or m)
    FArray2<double, kMaxUserPYRows, kMaxUserPYPoints> UserPYResistance; // soil resistance p of point j (lb/in or kN/m)
};
inline UserPYCurves_Block UserPYCurves;

} // namespace quirn
