// Elastic subgrade p-y criterion ("Elast SG"): a linear spring p = ks b y with
// the subgrade modulus ks varying linearly over the layer; no limit.
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "report/File_Units.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/Soil_Lookups.h"

namespace quirn {

namespace {

bool SI_Units() { return AnalysisControl.IUNITS == AnalysisControl.i_SI; }

// Subgrade modulus at z, linear between the layer's top and bottom rows.
double Subgrade_Modulus_at(int L, double z)
{
    const SoilLayerTable_Block& T = SoilLayerTable;
    // Rows 2L-1 and 2L of the soil point table hold layer L's top and bottom, e.g. rows 3 and 4
    // for layer 2.
    int top = 2 * L - 1, bot = 2 * L;
    double d1 = T.XSoilPoint(top), d2 = T.XSoilPoint(bot);
    // Equal depths of the two rows return the top value and avoid dividing by zero.
    if (d2 == d1) return T.SoilKsg(top);
    return T.SoilKsg(top) + (z - d1) * (T.SoilKsg(bot) - T.SoilKsg(top)) / (d2 - d1);
}

void Print_Curve(int L, int i, double z, double zg, double ks, double b, double pm, double ym)
{
    OutUnit& o = Out(UNIT_REPORT);
    const bool si = SI_Units();
    const std::string dw = si ? "m" : "ft";
    // US depths are printed in feet. The diameter below stays in the internal unit, m or in.
    const double df = si ? 1.0 : 1.0 / 12.0;
    o << Endl << Endl << "p-y Curve for Elastic Subgrade" << Endl << Endl;
    PY_Value_Line("Soil Layer Number            ", I(L, 10), "");
    std::string top_label = "Depth of top of Layer " + Format_I(L, 0) + (si ? " below pile head" : " below pile head  ");
    PY_Value_Line(top_label, F(SoilLayerTable.XLayerTop(L) * df, 12, 3), dw);
    PY_Value_Line("Depth of p-y curve below pile head      ", F(z * df, 12, 3), dw);
    PY_Value_Line("Depth of p-y curve below ground surface ", F(zg * df, 12, 3), dw);
    PY_Value_Line("Pile diameter              ", F(b, 12, 3), si ? "m" : "in");
    PY_Value_Line("Elastic subgrade modulus   ", F(ks, 12, 3), si ? "kN/m3" : "pci");
    PY_Value_Line("p-multiplier               ", F(pm, 12, 5), "");
    PY_Value_Line("y-multiplier               ", F(ym, 12, 5), "");
    int units = AnalysisControl.IUNITS;
    Write_PY_Table_Heading(units);
    Out(UNIT_PLOT) << E(z, 15, 7) << I(17, 5) << Tab(105)
                   << (si ? "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. "
                          : "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ")
                   << I(i) << Endl;
    // The reference 0.2 b is the deflection of point 17, since 16 * 0.0125 = 0.2. The stretch
    // therefore reaches the largest computed deflection exactly at the last point.
    const double stretch = PY_Stretch_Factor(i, 0.2 * b);
    for (int k = 1; k <= 17; ++k) {
        // Example: b = 24 and no stretch give y = 4 * 0.3 = 1.2 at k = 5. The p value is pm * ks *
        // 24 * 1.2, and the printed y is ym * 1.2.
        double y = (k - 1) * 0.0125 * b * stretch;
        PY_Curve_Point(k, ym * y, pm * ks * b * y, "elastic subgrade", !si);
    }
}

} // namespace

void Compute_PY_ElastSG(int& L)
{
    PileNodeArrays_Block& A = PileNodeArrays;
    const bool curve_mode = PY_In_Curve_Mode();
    for (int i = PileSolutionScalars.i_Top_Node; i <= PileSolutionScalars.i_Bottom_Node; ++i) {
        double x = A.X_Node(i);
        double z = PY_Point_Depth(i);
        double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;
        double ks = Subgrade_Modulus_at(L, z);
        double pm, ym;
        PY_Point_Multipliers(z, pm, ym);
        // Each error test returns at once, leaving later nodes of the layer unchanged.
        if (RunState.i_Error_Code > 0) return;
        double b = PY_Point_Width(x);
        if (RunState.i_Error_Code > 0) return;
        if (curve_mode) {
            // In curve mode the curve is printed and no modulus is set.
            Print_Curve(L, i, z, zg, ks, b, pm, ym);
            continue;
        }
        // The curve is linear, so the secant modulus is the same at every deflection: pm * ks * b,
        // divided by ym because the curve is entered at y / ym.
        PY_Set_Node_Modulus(i, pm * ks * b / ym);
    }
}

} // namespace quirn
