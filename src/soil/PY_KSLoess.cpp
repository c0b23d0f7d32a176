// Loess p-y criterion ("KS Loess"): the ultimate resistance from the cone tip
// resistance, pu = 0.409 qc b / (1 + 0.24 ln N) for N cycles of loading, with
// qc reduced near the ground surface, and a hyperbolic curve whose initial
// modulus is pu over a fixed reference deflection.
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "input/Free_Format.h"
#include "report/File_Units.h"
#include "report/Limit_Compare.h"
#include "run/Error_Stop.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/Soil_Lookups.h"

namespace quirn {

namespace {

// Cone bearing factor of loess.
constexpr double kConeFactor = 0.409;
// Degradation of the ultimate resistance per unit of ln N.
constexpr double kCyclicDegradation = 0.24;
// Deflection multiples of the reference deflection of the printed points.
const double kPointMultiples[17] = {0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0,
                                    6.0, 8.0, 12.0, 16.0, 23.0, 30.0, 40.0, 50.0};

// The largest number of cycles accepted (the model holds for 1 to 10).
constexpr double kMaxCycles = 10.1;

void Write_Input_Error_70(int L, double N)
{
    // The number and the limit it exceeds, with the decimals that tell them apart.
    const int d = Decimals_To_Tell_Apart(kMaxCycles, std::fabs(N), 1);
    Out(UNIT_REPORT) << Endl << Endl << "**** Input Data Error No. 70 ****" << Endl << Endl
                     << "Problem: Soil layer " << I(L)
                     << " is a loess and the input value for the number of cycles of loading = " << F(N, 12, d) << Endl
                     << "This value is greater than " << F(kMaxCycles, 0, d)
                     << ". The soil model for loess is valid only for 1 to 10 cycles of loading. " << Endl
                     << "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10."
                     << Endl << Endl;
    Record_Fatal_Error("INP00070", 170);
}

struct LoessCurve {
    double yref;  // reference deflection
    double Ei;    // initial modulus pu / yref
};

// Hyperbolic resistance at deflection y (not negative); tends to pu.
double Loess_P(const LoessCurve& s, double y)
{
    const double r = y / s.yref;
    return s.Ei * y / (1.0 + (1.0 + 0.1 * std::exp(-r)) * r);
}

} // namespace

void Compute_PY_KSLoess(int& L)
{
    const int top = PileSolutionScalars.i_Top_Node;
    const int bottom = PileSolutionScalars.i_Bottom_Node;
    const bool curve_mode = PY_In_Curve_Mode();
    const bool us = PY_US_Units();
    const double N = PileSolutionScalars.rd_NumberOfCycles;

    if (Above_Limit(std::fabs(N), kMaxCycles)) {
        Point_Input_Error_At(&PileSolutionScalars.rd_NumberOfCycles);
        Write_Input_Error_70(L, N);
        return;
    }
    // A number of cycles below one (static loading is entered as 0) counts as
    // one cycle: ln N must not turn negative, which would raise the
    // resistance and, near N = 0.0155, divide by zero.
    double n = std::fabs(N);
    if (n < 1.0) n = 1.0;

    LoessCurve s;
    s.yref = us ? 0.117 : 0.0029718;

    for (int i = top; i <= bottom; ++i) {
        double x = PileNodeArrays.X_Node(i);
        const double z = PY_Point_Depth(i);
        const double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;
        const double b = PY_Point_Width(x);
        if (RunState.i_Error_Code > 0) return;
        double pm, ym;
        PY_Point_Multipliers(z, pm, ym);
        if (RunState.i_Error_Code > 0) return;
        const double qc = fn_qc_at_Depth_X(L, AnalysisControl.IUNITS, z);
        if (RunState.i_Error_Code > 0) return;

        // Near the ground surface the cone resistance is reduced by the factor
        // zg / (2 b) + 0.5, which rises from 0.5 at the surface; it is held at
        // 1 once reached (at one pile width), so it never raises the
        // resistance and meets the full value without a step.
        double f = zg / (2.0 * b) + 0.5;
        if (!Below_Limit(f, 1.0)) f = 1.0;
        const bool shallow = f < 1.0;
        const double qc_adj = qc * f;
        const double pu0 = kConeFactor * qc_adj;
        const double pu = b * pu0 / (1.0 + kCyclicDegradation * std::log(n));
        s.Ei = pu / s.yref;

        if (!curve_mode) {
            const double y = PY_Node_Deflection(i, ym);
            // At rest the secant modulus is the initial modulus (the limit of
            // p / y), not the quotient 0 / 0.
            PileNodeArrays.Es_Node(i) = y < 1.0e-14 ? (pm / ym) * s.Ei : (pm / ym) * (Loess_P(s, y) / y);
            continue;
        }

        PY_Curve_Heading("p-y Curve for Loess", L, 10, z, zg);
        PY_Value_Line("Pile diameter", F(PY_Diameter_Out(b), 12, 3), PY_Word_Diameter());
        PY_Value_Line(shallow ? "Depth Adj. Cone tip resistance" : "Cone tip resistance", F(qc_adj, 12, 3),
                      PY_Word_Stress());
        PY_Value_Line("Initial Modulus, Ei", F(s.Ei, 12, 3), PY_Word_Stress());
        PY_Value_Line("p_u0", F(pu0, 12, 3), PY_Word_Stress());
        PY_Value_Line("p_u", F(pu, 12, 3), PY_Word_Line_Load());
        PY_Value_Line("Number of Cycles of Loading", F(std::trunc(N), 12, 0), "cycles");
        PY_Value_Line("p-multiplier", F(pm, 12, 5));
        PY_Value_Line("y-multiplier", F(ym, 12, 5));
        int units = AnalysisControl.IUNITS;
        Write_PY_Table_Heading(units);
        PY_Plot_Line7(i, 1, false, "Loess");
        const double stretch = PY_Stretch_Factor(i, 50.0 * s.yref);
        for (int k = 1; k <= 17; ++k) {
            const double y = kPointMultiples[k - 1] * s.yref * stretch;
            PY_Curve_Point(k, ym * y, pm * Loess_P(s, y), "Loess");
        }
    }
}

} // namespace quirn
