// Liquefied sand p-y criterion ("Liq Sand"): the empirical curve of Rollins
// et al. (2005) for fully liquefied sand, p = Pd A (B y)^C with y in mm and p
// in kN/m, limited to 15 kN/m before the diameter factor Pd. The criterion
// computes in SI whatever the unit system and converts its results back.
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "report/File_Units.h"
#include "report/Limit_Compare.h"
#include "report/Report_Writers.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/PY_Liquefied_Sand.h"
#include "soil/Soil_Lookups.h"

namespace quirn {

namespace {

// Largest resistance of the unscaled curve, kN/m.
constexpr double kPLimit = 15.0;

// Printed deflections when the curve stays below its limit up to 150 mm.
const double kPointsUS[17] = {0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5,
                              3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 5.905511811023622, 6.200787401574804};
const double kPointsSI[17] = {0.0,  0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045, 0.06,
                              0.075, 0.09, 0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};

struct LiqSandCurve {
    bool us;
    double Pd;      // diameter factor
    Rollins_Curve r;
    double plimit;  // upper limit Pd P, internal units
    double yu;      // deflection where the limit is reached, internal units
};

// Resistance at deflection y, internal units.
double Liq_Sand_P(const LiqSandCurve& s, double y)
{
    const double y_mm = s.us ? 25.4 * y : 1000.0 * y;
    double p = s.Pd * Rollins_P(s.r, y_mm);
    if (s.us) p *= kLbInPerKNm;
    return p < s.plimit ? p : s.plimit;
}

void Write_Block(int L, double z, double zg, double b, double bm, double gamma, const LiqSandCurve& s, double pm,
                 double ym)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    rpt << Endl << Endl << "p-y Curve Computed Using Liquefied Sand Criteria" << Endl << Endl << Endl;
    PY_Depth_Lines(L, z, zg);
    if (L > 1) PY_Value_Line("Normalized depth below ground surface in meters*", F(s.r.zn, 12, 3), "m");
    PY_Value_Line("Pile diameter", F(PY_Diameter_Out(b), 12, 3), PY_Word_Diameter());
    PY_Value_Line("Pile diameter in meters ", F(bm, 12, 5), "m");
    if (s.us) PY_Value_Line("Average effective unit weight ", F(1728.0 * gamma, 12, 3), "pcf");
    else PY_Value_Line("Average effective unit weight", F(gamma, 12, 5), "kN/m3");
    PY_Value_Line("A ", F(s.r.A, 12, 5));
    PY_Value_Line("B ", F(s.r.B, 12, 5));
    PY_Value_Line("C ", F(s.r.C, 12, 5));
    PY_Value_Line("Pd", F(s.Pd, 12, 5));
    PY_Value_Line("Upper limit on P", F(s.plimit, 12, 3), PY_Word_Line_Load());
    PY_Value_Line("Yu ", F(s.yu, 12, 5), PY_Word_Length());
    PY_Value_Line("p-multiplier", F(pm, 12, 5));
    PY_Value_Line("y-multiplier", F(ym, 12, 5));
    rpt << Endl;
    if (L > 1) {
        rpt << "The depth of the p-y curve was equated to the initial vertical stress divided " << Endl
            << "by 10 kN/m3, as recommended by Rollins, et al. (2005)" << Endl;
    }
    if (Above_Limit(s.r.zn, 6.0)) {
        rpt << "NOTE: The normalized depth of the p-y curve is deeper than the depth of " << Endl
            << "6.0 meters recommended by Rollins, et al. (2005)" << Endl;
    }
}

} // namespace

void Compute_PY_LiqSand(int& L)
{
    const int top = PileSolutionScalars.i_Top_Node;
    const int bottom = PileSolutionScalars.i_Bottom_Node;
    const bool curve_mode = PY_In_Curve_Mode();

    // Liquefaction counts as a cyclic loading of at least one cycle.
    if (PileSolutionScalars.rd_NumberOfCycles <= 0.0) PileSolutionScalars.rd_NumberOfCycles = 1.0;
    for (int i = top; i <= bottom; ++i) {
        double x = PileNodeArrays.X_Node(i);
        const double z = PY_Point_Depth(i);
        const double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;
        double pm, ym;
        PY_Point_Multipliers(z, pm, ym);
        if (RunState.i_Error_Code > 0) return;
        const double b = PY_Point_Width(x);
        if (RunState.i_Error_Code > 0) return;
        const double gamma = PY_Point_Gamma(z);
        if (RunState.i_Error_Code > 0) return;

        LiqSandCurve s;
        s.us = PY_US_Units();
        const double to_m = s.us ? kMetersPerInch : 1.0;
        const double bm = b * to_m;
        s.Pd = At_Or_Below_Limit(bm, 0.3) ? bm / 0.3 : 3.81 * std::log(bm) + 5.6;
        s.r = Rollins_Coefficients(Rollins_Normalized_Depth(L, zg * to_m, s.us ? gamma * kKNm3PerPci : gamma));
        const bool limited = s.r.P150 >= kPLimit;
        const double P = limited ? kPLimit : s.r.P150;
        s.plimit = s.Pd * P * (s.us ? kLbInPerKNm : 1.0);
        const double yu_mm = limited ? Rollins_Y_At_P(s.r, kPLimit) : 150.0;
        s.yu = s.us ? yu_mm / 25.4 : yu_mm / 1000.0;

        if (!curve_mode) {
            const double y = PY_Node_Deflection(i, ym);
            PY_Set_Node_Modulus(i, y == 0.0 ? 0.0 : (pm / ym) * (Liq_Sand_P(s, y) / y));
            continue;
        }

        Write_Block(L, z, zg, b, bm, gamma, s, pm, ym);
        int units = AnalysisControl.IUNITS;
        Write_PY_Table_Heading(units);
        Out(UNIT_PLOT) << E(PYCurveState.XPYOutputDepth(i), 15, 7) << I(17, 5) << Tab(105)
                       << "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. " << I(i) << Endl;
        const double* table = s.us ? kPointsUS : kPointsSI;
        const double reference = limited ? 1.05 * s.yu : table[16];
        const double stretch = PY_Stretch_Factor(i, reference);
        for (int k = 1; k <= 17; ++k) {
            double y;
            if (!limited) y = table[k - 1];
            else if (k <= 16) y = (k - 1) * s.yu / 15.0;
            else y = 1.05 * s.yu;
            y *= stretch;
            PY_Curve_Point(k, ym * y, pm * Liq_Sand_P(s, y), "liquefied sand");
        }
        Write_Blank_Line();
    }
}

} // namespace quirn
