// Elastic subgrade p-y criterion ("Elast SG"): a linear spring p = ks b y with
// the subgrade modulus ks varying linearly over the layer; no limit.
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "report/File_Units.h"
#include "run/Nodal_Loads.h"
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
    int top = 2 * L - 1, bot = 2 * L;
    double d1 = T.XSoilPoint(top), d2 = T.XSoilPoint(bot);
    if (d2 == d1) return T.SoilKsg(top);
    return T.SoilKsg(top) + (z - d1) * (T.SoilKsg(bot) - T.SoilKsg(top)) / (d2 - d1);
}

void Value_Line(const std::string& label, const NumField& f, const std::string& unit)
{
    OutUnit& o = Out(UNIT_REPORT);
    o << label << Tab(56) << "= " << f;
    if (!unit.empty()) o << " " << unit;
    o << Endl;
}

void Print_Curve(int L, int i, double z, double zg, double ks, double b, double pm, double ym)
{
    OutUnit& o = Out(UNIT_REPORT);
    const bool si = SI_Units();
    const std::string dw = si ? "m" : "ft";
    const double df = si ? 1.0 : 1.0 / 12.0;
    o << Endl << Endl << "p-y Curve for Elastic Subgrade" << Endl << Endl;
    Value_Line("Soil Layer Number            ", I(L, 10), "");
    std::string top_label = "Depth of top of Layer " + Format_I(L, 0) + (si ? " below pile head" : " below pile head  ");
    Value_Line(top_label, F(SoilLayerTable.XLayerTop(L) * df, 12, 3), dw);
    Value_Line("Depth of p-y curve below pile head      ", F(z * df, 12, 3), dw);
    Value_Line("Depth of p-y curve below ground surface ", F(zg * df, 12, 3), dw);
    Value_Line("Pile diameter              ", F(b, 12, 3), si ? "m" : "in");
    Value_Line("Elastic subgrade modulus   ", F(ks, 12, 3), si ? "kN/m3" : "pci");
    Value_Line("p-multiplier               ", F(pm, 12, 5), "");
    Value_Line("y-multiplier               ", F(ym, 12, 5), "");
    int units = AnalysisControl.IUNITS;
    Write_PY_Table_Heading(units);
    Out(UNIT_PLOT) << E(z, 15, 7) << I(17, 5) << Tab(105)
                   << (si ? "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. "
                          : "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ")
                   << I(i) << Endl;
    double ref = 0.2 * b;
    double stretch = 1.0;
    if (PYCurveState.ExtendPYCurvesMaximumDisp == 1 && PYCurveState.YMaxAtPYDepth(i) > ref && ref > 0.0)
        stretch = PYCurveState.YMaxAtPYDepth(i) / ref;
    for (int k = 1; k <= 17; ++k) {
        double y = (k - 1) * 0.0125 * b * stretch;
        double yp = ym * y, pp = pm * ks * b * y;
        Write_PY_Point(yp, pp);
        Out(UNIT_PLOT) << E(yp, 15, 7) << E(pp, 15, 7) << Tab(105) << "Line 8(" << I(k)
                       << (si ? "): y(m),  p(kN/m),  for elastic subgrade" : "): y(in), p(lb/in), for elastic subgrade")
                       << Endl;
    }
}

} // namespace

void Compute_PY_ElastSG(int& L)
{
    PileNodeArrays_Block& A = PileNodeArrays;
    const bool curve_mode = PYCurveState.PrintPYCurves == 1;
    for (int i = PileSolutionScalars.i_Top_Node; i <= PileSolutionScalars.i_Bottom_Node; ++i) {
        double x = A.X_Node(i);
        double z = curve_mode ? PYCurveState.XPYOutputDepth(i) : A.Z_Node(i);
        double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;
        double ks = Subgrade_Modulus_at(L, z);
        double pm = fn_PMult_at_Depth_X(z);
        if (RunState.i_Error_Code > 0) return;
        double ym = fn_YMult_at_Depth_X(z);
        if (RunState.i_Error_Code > 0) return;
        double b = PY_Point_Width(x);
        if (RunState.i_Error_Code > 0) return;
        if (curve_mode) {
            Print_Curve(L, i, z, zg, ks, b, pm, ym);
            continue;
        }
        A.Es_Node(i) = pm * ks * b / ym;
        if (Is_True(AnalysisOptions.b_UseSoilMovementONE) || Is_True(AnalysisOptions.b_UseSoilMovementALL)) {
            int prof = RunState.i_Dist_Load_Profile;
            A.Q_Node(i) = A.Ysoil_Node(i) * A.Es_Node(i) + fn_Distributed_Load_at_Depth_X(x, prof);
        }
    }
}

} // namespace quirn
