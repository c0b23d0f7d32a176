// Steps shared by the p-y criteria: depths, pile width and unit weight at a
// point, direction of movement, secant modulus with the soil-movement load,
// report value lines and the plot records of a printed curve.
#include "soil/PY_Criterion_Steps.h"

#include <cmath>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "input/Free_Format.h"
#include "report/File_Units.h"
#include "report/Unit_Factors.h"
#include "run/Nodal_Loads.h"
#include "run/Pile_Nodes.h"
#include "soil/PY_Criteria.h"
#include "soil/Soil_Lookups.h"

namespace quirn {

bool PY_In_Curve_Mode() { return PYCurveState.PrintPYCurves == 1; }

bool PY_US_Units() { return AnalysisControl.IUNITS == kUnitsUSCS; }

double PY_Point_Depth(int i)
{
    // In curve mode i indexes the output depths, otherwise the pile nodes. The same index serves
    // both, since output depth i occupies node slot i while curves are printed.
    return fn_Depth_On_Soil_Boundary(PY_In_Curve_Mode() ? PYCurveState.XPYOutputDepth(i) : PileNodeArrays.Z_Node(i));
}

void PY_Point_Multipliers(double z, double& pm, double& ym)
{
    pm = fn_PMult_at_Depth_X(z);
    ym = fn_YMult_at_Depth_X(z);
}

double PY_Point_Width(double x)
{
    // Compute_Pile_Properties_at_Depth_X leaves the width in rd_Width_at_X. It is copied to
    // rd_PY_Width, which a criterion may overwrite afterwards.
    Compute_Pile_Properties_at_Depth_X(x);
    const double b = PileSolutionScalars.rd_Width_at_X;
    PYCurveState.rd_PY_Width = b;
    return b;
}

double PY_Point_Gamma(double z)
{
    const double gamma = fn_Avg_Gamma_to_Depth_X(z);
    // After an error the value is returned but not stored in rd_PY_Avg_Gamma.
    if (RunState.i_Error_Code > 0) return gamma;
    PYCurveState.rd_PY_Avg_Gamma = gamma;
    return gamma;
}

double PY_Equivalent_Depth(int L, double z, double zg)
{
    // The tolerance is 1e-8 in, converted to metres for SI runs.
    const double tol = From_US(1.0e-8, kMetersPerInch).In(PY_US_Units());
    double zeq;
    if (L == 1 || PYCurveState.i_RockLayersAbove > 0) {
        zeq = zg;
    } else {
        // The depth is shifted from the layer's true top to its equivalent top. Example: top 120,
        // equivalent top 80 and z = 150 give zeq = 110.
        zeq = z - SoilLayerTable.XLayerTop(L) + SoilLayerTable.XLayerTopEq(L);
    }
    // A profile whose first layers end above the pile head measures from the
    // top of the first layer.
    if (SoilLayerTable.XLayerBottom(1) < -tol || SoilLayerTable.XLayerBottom(2) < -tol) {
        // This overrides both branches above, the layer-1 and below-rock cases included.
        zeq = z - SoilLayerTable.XLayerTop(1);
    }
    return zeq;
}

double PY_Layer_Subgrade_Modulus(int L, double z)
{
    const SoilLayerTable_Block& T = SoilLayerTable;
    double k = T.KLayerTop(L);
    if (T.KLayerBottom(L) != T.KLayerTop(L)) {
        // Example: k 100 at top depth 0 and 300 at bottom depth 200, with z = 50, gives 100 + 50 *
        // 200 / 200 = 200. Equal top and bottom values skip the division.
        k += (z - T.XLayerTop(L)) * (T.KLayerBottom(L) - T.KLayerTop(L)) / (T.XLayerBottom(L) - T.XLayerTop(L));
    }
    return k;
}

double PY_Direction_Value(int i)
{
    if (PY_In_Curve_Mode() && PYCurveState.i_PYNumDirections == 2) {
        // Direction 2 gives -1, and any other direction gives +1.
        return PYCurveState.i_PYDirection == 2 ? -1.0 : 1.0;
    }
    double d = PileNodeArrays.Y_Node(i);
    if (Is_True(AnalysisOptions.UseOpppositeDirectionLoadforBatterandSoilMovement)) {
        // The soil movement is subtracted only when the opposite-direction option is on.
        d -= PileNodeArrays.Ysoil_Node(i);
    }
    return d;
}

double PY_Node_Deflection(int i, double ym)
{
    // Example: Y 0.5, Ysoil 0.1 and ym 2 give 0.2.
    return std::fabs(PileNodeArrays.Y_Node(i) - PileNodeArrays.Ysoil_Node(i)) / ym;
}

void PY_Set_Node_Modulus(int i, double es)
{
    PileNodeArrays.Es_Node(i) = es;
    if (Is_True(AnalysisOptions.b_UseSoilMovementONE) || Is_True(AnalysisOptions.b_UseSoilMovementALL)) {
        double x = PileNodeArrays.X_Node(i);
        int profile = RunState.i_Dist_Load_Profile;
        // The nodal load is soil movement times the new modulus plus the distributed load at the
        // node. Without either soil-movement option, Q_Node is left as it was.
        PileNodeArrays.Q_Node(i) = PileNodeArrays.Ysoil_Node(i) * es + fn_Distributed_Load_at_Depth_X(x, profile);
    }
}

// Inches to feet for US runs; metres are printed as they are.
double PY_Depth_Out(double v) { return PY_US_Units() ? v / 12.0 : v; }
const char* PY_Depth_Word() { return PY_US_Units() ? "ft" : "m"; }
const char* PY_Word_Length() { return PY_US_Units() ? "in" : "m"; }
const char* PY_Word_Diameter() { return PY_US_Units() ? "in" : "mm"; }
const char* PY_Word_Line_Load() { return PY_US_Units() ? "lb/in" : "kN/m"; }
const char* PY_Word_Stress() { return PY_US_Units() ? "psi" : "kPa"; }
const char* PY_Word_Soil_Stress() { return PY_US_Units() ? "psf" : "kPa"; }
const char* PY_Word_Unit_Weight() { return PY_US_Units() ? "pcf" : "kN/m3"; }
const char* PY_Word_Subgrade() { return PY_US_Units() ? "pci" : "kN/m3"; }
// Metres to millimetres in SI; inches are unchanged.
double PY_Diameter_Out(double b) { return PY_US_Units() ? b : 1000.0 * b; }

void PY_Value_Line(const std::string& label, const NumField& field, const std::string& unit)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    rpt << label << Tab(56) << "= " << field;
    // An empty unit word also drops the blank before it.
    if (!unit.empty()) rpt << " " << unit;
    rpt << Endl;
}

void PY_Curve_Heading(const std::string& title, int L, int width, double z, double zg)
{
    Out(UNIT_REPORT) << Endl << Endl << title << Endl << Endl;
    PY_Value_Line("Soil Layer Number", I(L, width));
    PY_Depth_Lines(L, z, zg);
}

void PY_Depth_Lines(int L, double z, double zg)
{
    PY_Value_Line("Depth of top of Layer " + std::to_string(L) + " below pile head",
                  F(PY_Depth_Out(SoilLayerTable.XLayerTop(L)), 12, 3), PY_Depth_Word());
    PY_Value_Line("Depth of p-y curve below pile head", F(PY_Depth_Out(z), 12, 3), PY_Depth_Word());
    PY_Value_Line("Depth of p-y curve below ground surface", F(PY_Depth_Out(zg), 12, 3), PY_Depth_Word());
}

void PY_Angle_Lines()
{
    // Radians to degrees for the three stored angles.
    const double deg = 180.0 / 3.141592653589793;
    PY_Value_Line("Ground slope angle", F(PYCurveState.GroundSlope * deg, 12, 3), "degrees");
    PY_Value_Line("Pile batter angle", F(PYCurveState.PileBatter * deg, 12, 3), "degrees");
    PY_Value_Line("Effective slope angle", F(PYCurveState.EffectiveSlope * deg, 12, 3), "degrees");
}

void PY_Direction_Line(int direction)
{
    // Nothing is written when curves are built in one direction.
    if (PYCurveState.i_PYNumDirections != 2) return;
    Out(UNIT_REPORT) << "Direction of movement      " << Tab(56)
                     << (direction == 2 ? "=     Negative" : "=     Positive") << Endl;
}

void PY_Plot_Line7(int i, int d, bool direction_aware, const std::string& word, const std::string& tail)
{
    const int ndir = PYCurveState.i_PYNumDirections;
    const bool two = direction_aware && ndir == 2;
    const std::string unit = PY_US_Units() ? "(in)" : "(m)";
    std::string label = "Line 7:  ";
    if (two) label += (d == 2 ? "(-) " : "(+) ");
    label += word + " p-y curve depth " + unit + ", ";
    label += (!two && !tail.empty()) ? tail : std::string("no. p-y points on curve no. ");
    // The curve number counts directions within depths. Example: i = 3, two directions, d = 2
    // gives 6; in one direction it is 3. The record always declares 17 points.
    const int number = direction_aware ? (i - 1) * ndir + d : i;
    OutUnit& plt = Out(UNIT_PLOT);
    plt << E(PYCurveState.XPYOutputDepth(i), 15, 7) << I(17, 5);
    // The direction field appears only when two directions are written.
    if (two) plt << I(d, 5);
    plt << Tab(105) << label << I(number) << Endl;
}

void PY_Plot_Line8(int k, double y, double p, const std::string& word)
{
    PY_Plot_Line8(k, y, p, word, PY_US_Units());
}

void PY_Plot_Line8(int k, double y, double p, const std::string& word, bool us)
{
    Out(UNIT_PLOT) << E(y, 15, 7) << E(p, 15, 7) << Tab(105) << "Line 8(" << I(k)
                   << (us ? "): y(in), p(lb/in), for " : "): y(m),  p(kN/m),  for ") << word << Endl;
}

double PY_Stretch_Factor(int i, double reference)
{
    // Only with ExtendPYCurvesMaximumDisp equal to 1 is there any stretch.
    if (PYCurveState.ExtendPYCurvesMaximumDisp != 1) return 1.0;
    double ymax = PYCurveState.YMaxAtPYDepth(i);
    // Example: a largest deflection of 3 against a reference of 1.5 gives 2. A non-positive
    // reference, or a deflection not above it, gives 1.
    if (reference > 0.0 && ymax > reference) return ymax / reference;
    return 1.0;
}

void PY_Curve_Point(int k, double y, double p, const std::string& word)
{
    PY_Curve_Point(k, y, p, word, PY_US_Units());
}

void PY_Curve_Point(int k, double y, double p, const std::string& word, bool us)
{
    // The report line comes first, then the plot record with the same values.
    Write_PY_Point(y, p);
    PY_Plot_Line8(k, y, p, word, us);
}

} // namespace quirn
