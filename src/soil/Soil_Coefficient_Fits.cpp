// Coefficients of the p-y criteria read at a depth-to-width ratio: a
// coefficient from a 10-point curve, the Reese sand coefficients A and B, and
// the stiff-clay coefficients As and Ac (polynomial fits of the published
// charts, held constant beyond the charts' range).
#include "data/RunState.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"
#include "soil/Soil_Lookups.h"

namespace quirn {

namespace {

// The depth-to-width ratio needs a positive pile width; a zero or negative
// width would give an infinite or meaningless ratio, so the run is stopped.
bool Width_Is_Usable(double width, const char* routine)
{
    if (width > 0.0) return true;
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << " Internal error in " << routine << ": the pile width " << E(width, 12, 4)
                  << " is not above zero, so the depth-to-width ratio cannot be formed." << Endl << Endl;
    }
    Record_Fatal_Error("RUN00999", 999);
    return false;
}

} // namespace

double fn_Coef_at_Depth_Ratio(double depth, double width, const double values[10], const double ratios[10])
{
    if (!Width_Is_Usable(width, "fn_Coef_at_Depth_Ratio")) return 0.0;
    const double r = depth / width;
    if (r > ratios[9]) return values[9];
    int i = 10;
    for (int k = 2; k <= 10; ++k) {
        if (ratios[k - 1] > r) { i = k; break; }
    }
    const double dr = ratios[i - 1] - ratios[i - 2];
    if (dr == 0.0) return values[i - 1];  // a repeated ratio is a step in the curve
    return values[i - 2] + (r - ratios[i - 2]) * (values[i - 1] - values[i - 2]) / dr;
}

void Calc_Sand_A_B_Coefs(double depth, double width, Logical cyclic, double& A, double& B)
{
    if (!Width_Is_Usable(width, "Calc_Sand_A_B_Coefs")) {
        A = 0.0;
        B = 0.0;
        return;
    }
    const double r = depth / width;
    if (!Is_True(cyclic)) {
        if (r > 4.5) {
            A = 0.88;
            B = 0.5;
        } else {
            A = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
            B = (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r +
                2.231503527;
        }
    } else {
        if (r > 4.5) {
            A = 0.88;
            B = 0.55;
        } else {
            A = (((0.085777777176 - 0.006414918343 * r) * r - 0.39451281907) * r + 0.66530380578) * r +
                0.69106991751;
            B = (((0.031137529453 - 0.00022843825948 * r) * r - 0.25846270511) * r + 0.56156876456) * r +
                0.51513983583;
        }
    }
}

double fn_As_Stiff_Clay(double x)
{
    if (x > 3.3) return 0.6;
    const double v = 0.0068981 * x * x * x - 0.0786111 * x * x + 0.2958796 * x + 0.2345;
    return v > 0.6 ? 0.6 : v;
}

double fn_Ac_Stiff_Clay(double x)
{
    if (x > 1.5) return 0.3;
    const double v = 0.011667 * x * x * x - 0.075 * x * x + 0.153333 * x + 0.2;
    return v > 0.3 ? 0.3 : v;
}

} // namespace quirn
