// Vuggy limestone p-y criterion ("Vuggy LS"), strong rock after Reese and
// Nyman: with the rock shear strength cr = qu / 2 the curve rises as
// 2000 cr y up to y1 = 0.0004 b, then as 0.8 b cr + 100 cr (y - y1) up to
// b cr at y2 = 0.0024 b; beyond y2 the brittle rock keeps only the residual
// 0.5 gamma' b z of the overburden. No soil movement, no layering correction.
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"
#include "soil/Limit_Warnings.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/Soil_Lookups.h"
#include "soil/Soil_Unit_Pairs.h"
#include "run/Depth_Compare.h"

namespace quirn {

namespace {

struct VuggyCurve {
    double cr;      // rock shear strength, half the uniaxial strength
    double b;       // pile width
    double y1;      // end of the initial straight line
    double y2;      // deflection at the peak resistance b cr
    double p_res;   // residual resistance beyond y2
};

double Vuggy_P(const VuggyCurve& v, double y)
{
    if (y < v.y1) return 2000.0 * v.cr * y;
    if (y <= v.y2) return 0.8 * v.b * v.cr + 100.0 * v.cr * (y - v.y1);
    return v.p_res;
}

void Write_Vuggy_Block(int L, double zb, double b, double cr, double pm, double ym)
{
    const double gs = PileSolutionScalars.rd_Ground_Surface_Depth;
    PY_Curve_Heading("p-y Curve for Vuggy Limestone (Strong Rock) Criteria", L, 12, gs + zb, zb);
    PY_Value_Line("Pile diameter", F(PY_Diameter_Out(b), 12, 3), PY_Word_Diameter());
    PY_Value_Line("Uniaxial compressive strength", F(2.0 * cr, 12, 3), PY_Word_Stress());
    PY_Value_Line("p-multiplier", F(pm, 12, 5));
    PY_Value_Line("y-multiplier", F(ym, 12, 5));
}

} // namespace

void Compute_PY_VuggyLS(int& L)
{
    PileNodeArrays_Block& A = PileNodeArrays;
    const bool curve_mode = PY_In_Curve_Mode();
    const bool us = PY_US_Units();
    for (int i = PileSolutionScalars.i_Top_Node; i <= PileSolutionScalars.i_Bottom_Node; ++i) {
        double x = A.X_Node(i);
        double z = PY_Point_Depth(i);
        double zb = z - PileSolutionScalars.rd_Ground_Surface_Depth;

        double pm, ym;
        PY_Point_Multipliers(z, pm, ym);
        if (RunState.i_Error_Code > 0) return;
        const double b = PY_Point_Width(x);
        if (RunState.i_Error_Code > 0) return;

        const double cr = 0.5 * fn_c(z);
        if (RunState.i_Error_Code > 0) return;
        PYCurveState.rd_PY_Cu = cr;
        const double gamma = PY_Point_Gamma(z);
        if (RunState.i_Error_Code > 0) return;

        // Strengths outside the range of the field tests behind the criterion
        // (qu 1000 to 2500 psi); the node at the layer top may carry the
        // strength of the layer above and is not judged.
        if (Depth_Is_Below(z, SoilLayerTable.XLayerTop(L))) {
            const bool outside =
                Below_Limit(cr, kVuggyLowShearStrength.In(us)) || Above_Limit(2.0 * cr, kVuggyHighStrength.In(us));
            // The text names the range in kPa in both unit systems.
            if (outside) Record_Limit_Warning(308, us ? 2.0 * cr * kKPaPerPsi : 2.0 * cr);
        }

        VuggyCurve v;
        v.cr = cr;
        v.b = b;
        v.y1 = 0.0004 * b;
        const double p1 = 0.8 * b * cr;
        // A rock without strength has no middle piece to scale by its
        // stiffness; its peak deflection is then the closed form 0.0024 b, so
        // the curve stays defined (zero up to y2, then the residual).
        v.y2 = cr != 0.0 ? (b * cr - p1) / (100.0 * cr) + v.y1 : 0.0024 * b;
        v.p_res = 0.5 * gamma * b * zb;

        if (!curve_mode) {
            const double y = std::fabs(A.Y_Node(i)) / ym;
            if (y >= 1.0e-14) A.Es_Node(i) = Vuggy_P(v, y) / y * pm / ym;
            else A.Es_Node(i) = 2000.0 * cr / ym;
            continue;
        }

        Write_Vuggy_Block(L, zb, b, cr, pm, ym);
        int units = AnalysisControl.IUNITS;
        Write_PY_Table_Heading(units);
        PY_Plot_Line7(i, 1, false, "Vuggy limestone");
        const double step = (v.y2 - v.y1) / 15.0;
        const double stretch = PY_Stretch_Factor(i, v.y2);
        for (int k = 1; k <= 17; ++k) {
            double y;
            if (k == 1) y = 0.0;
            else if (k == 17) y = v.y2;
            else y = v.y1 + (k - 2) * step;
            y *= stretch;
            PY_Curve_Point(k, ym * y, pm * Vuggy_P(v, y), "vuggy limestone rock");
        }
    }
}

} // namespace quirn
