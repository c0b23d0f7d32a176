// User-defined p-y curves ("User p-y"): the curve at a depth is interpolated,
// at the same deflection, between the curves given for the layer's top and
// bottom.
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/UserPYCurves.h"
#include "report/File_Units.h"
#include "run/Depth_Compare.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/Soil_Lookups.h"

namespace quirn {

namespace {

// Multiples of the pile width at which the 17 printed points lie before the stretch factor; point
// 17 is at 0.1 b, point 15 at 0.04 b.
const double kCurveFractions[17] = {0.0,    0.0002, 0.00125, 0.0025, 0.00375, 0.005,  0.00625, 0.0075, 0.00875,
                                    0.01,   0.01125, 0.0125, 0.01375, 0.015,  0.04,   0.075,   0.1};

// The point count is capped at kMaxUserPYPoints so the accessors stay in range.
int Points_of(int r)
{
    int n = UserPYCurves.i_Num_UserPY_Points(r);
    return n > kMaxUserPYPoints ? kMaxUserPYPoints : n;
}

// Slope of the first segment of curve r (0 without one).
double Initial_Slope(int r)
{
    // Computed as p2 / y2, the line from the origin to point 2; fewer than two points or y2 = 0
    // give 0.
    if (Points_of(r) < 2) return 0.0;
    double y2 = UserPYCurves.UserPYDeflection(r, 2);
    return y2 != 0.0 ? UserPYCurves.UserPYResistance(r, 2) / y2 : 0.0;
}

} // namespace

// Piecewise linear: the first deflection returns its p, beyond the last point p stays at the last
// value, otherwise the segment with y1 < y <= y2 is used. Points (0, 0), (0.1, 50), (0.5, 100)
// give 50 + 0.2 * 50 / 0.4 = 75 at y = 0.3. A segment of equal deflections never matches, so
// nothing divides by zero.
double fn_P_at_Y_User_Curve(double& y, int& r)
{
    const UserPYCurves_Block& U = UserPYCurves;
    int n = Points_of(r);
    if (n < 1) return 0.0;
    if (y == U.UserPYDeflection(r, 1)) return U.UserPYResistance(r, 1);
    if (y > U.UserPYDeflection(r, n)) return U.UserPYResistance(r, n);
    for (int j = 2; j <= n; ++j) {
        double y1 = U.UserPYDeflection(r, j - 1), y2 = U.UserPYDeflection(r, j);
        if (y1 < y && y <= y2) {
            double p1 = U.UserPYResistance(r, j - 1), p2 = U.UserPYResistance(r, j);
            return p1 + (y - y1) * (p2 - p1) / (y2 - y1);
        }
    }
    // Below a first point that lies above zero deflection: the straight line
    // from the origin to that point.
    double y1 = U.UserPYDeflection(r, 1);
    return y1 > 0.0 ? U.UserPYResistance(r, 1) * y / y1 : U.UserPYResistance(r, 1);
}

// Blends the top-curve value va at d1 with the bottom-curve value vb at d2; d = 12.5 between 10
// and 20 gives va + 0.25 (vb - va). Outside the range v is 0.
void Interpolate_Between_Depths(double& d, double& d1, double& d2, double& va, double& vb, double& v, bool& inside)
{
    // A depth on either curve's depth (within the depth tolerance) is inside
    // and takes that curve's value.
    inside = !Depth_Is_Above(d, d1) && !Depth_Is_Below(d, d2);
    if (!inside) {
        v = 0.0;
        return;
    }
    // Clamping keeps a depth that is inside only by the tolerance from extrapolating; with d2 <=
    // d1 the top value is used.
    const double ds = std::fmin(std::fmax(d, d1), d2);
    v = (d2 > d1) ? va + (ds - d1) * (vb - va) / (d2 - d1) : va;
}

void Compute_PY_UserPY(int& L)
{
    PileNodeArrays_Block& A = PileNodeArrays;
    const bool curve_mode = PY_In_Curve_Mode();
    const bool si = AnalysisControl.IUNITS == AnalysisControl.i_SI;
    // Layer L owns curves 2L - 1, at its top, and 2L, at its bottom.
    int top = 2 * L - 1, bot = 2 * L;
    double d1 = UserPYCurves.XUserPYCurve(top), d2 = UserPYCurves.XUserPYCurve(bot);
    for (int i = PileSolutionScalars.i_Top_Node; i <= PileSolutionScalars.i_Bottom_Node; ++i) {
        double x = A.X_Node(i);
        double z = PY_Point_Depth(i);
        double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;
        double b = PY_Point_Width(x);
        double pm, ym;
        PY_Point_Multipliers(z, pm, ym);
        if (RunState.i_Error_Code > 0) return;

        // Both curves are read at the same deflection and the two resistances are then blended by
        // depth.
        auto p_at = [&](double y) {
            double p1 = fn_P_at_Y_User_Curve(y, top), p2 = fn_P_at_Y_User_Curve(y, bot), p = 0.0;
            bool inside = false;
            Interpolate_Between_Depths(z, d1, d2, p1, p2, p, inside);
            return p;
        };

        if (!curve_mode) {
            double y = PY_Node_Deflection(i, ym);
            // Secant p/y scaled by pm/ym; near zero deflection the depth-blended initial slope is
            // set instead.
            if (std::fabs(y) >= 1e-14) {
                PY_Set_Node_Modulus(i, pm * p_at(y) / (ym * y));
            } else {
                double s1 = Initial_Slope(top), s2 = Initial_Slope(bot), s = 0.0;
                bool inside = false;
                Interpolate_Between_Depths(z, d1, d2, s1, s2, s, inside);
                PY_Set_Node_Modulus(i, s);
            }
            continue;
        }

        OutUnit& o = Out(UNIT_REPORT);
        const std::string dw = si ? "m" : "ft";
        // US depths are held in inches and printed in feet; SI depths stay in metres and the width
        // is printed in millimetres.
        const double df = si ? 1.0 : 1.0 / 12.0;
        o << Endl << Endl << "p-y Curve Computed by Interpolation Between User-input Curves" << Endl << Endl;
        PY_Value_Line("Soil Layer Number           ", I(L, 12), "");
        PY_Value_Line("Depth of top of Layer " + Format_I(L, 0) + " below pile head  ",
                   F(SoilLayerTable.XLayerTop(L) * df, 12, 3), dw);
        PY_Value_Line("Depth of p-y curve below pile head       ", F(z * df, 12, 3), dw);
        PY_Value_Line("Depth of p-y curve below ground surface  ", F(zg * df, 12, 3), dw);
        if (si)
            PY_Value_Line("Pile diameter               ", F(b * 1000.0, 12, 3), "mm");
        else
            PY_Value_Line("Pile diameter               ", F(b, 12, 3), "in");
        PY_Value_Line("p-multiplier                ", F(pm, 12, 3), "");
        PY_Value_Line("y-multiplier                ", F(ym, 12, 3), "");
        int units = AnalysisControl.IUNITS;
        Write_PY_Table_Heading(units);
        Out(UNIT_PLOT) << E(z, 15, 7) << I(17, 5) << Tab(105)
                       << (si ? "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. "
                              : "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ")
                       << I(i) << Endl;
        const double stretch = PY_Stretch_Factor(i, 0.1 * b);
        for (int k = 1; k <= 17; ++k) {
            double y = kCurveFractions[k - 1] * b * stretch;
            PY_Curve_Point(k, ym * y, pm * p_at(y), "user-input p-y curve", !si);
        }
    }
}

} // namespace quirn
