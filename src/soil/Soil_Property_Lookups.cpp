// Soil properties at a depth from the soil layer table: undrained shear
// strength with its rules at layer interfaces, friction angle, J, strain at
// 50 % of strength, the averages of shear strength and effective unit weight
// from the ground surface, and the cone tip resistance within a layer.
//
// Each layer has a top row (2L-1) and a bottom row (2L) and a property varies
// linearly between them; the two rows meeting at an interface share a depth,
// so a depth exactly at an interface has two candidate values and each lookup
// states which one it returns.
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PileSolutionScalars.h"
#include "data/PYCurveState.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "input/Free_Format.h"
#include "report/File_Units.h"
#include "run/Depth_Compare.h"
#include "run/Error_Stop.h"
#include "soil/Soil_Lookups.h"
#include "soil/Soil_Type_Names.h"

namespace quirn {

namespace {

constexpr double kPositiveValue = 1.0e-20;   // smallest property value that counts as given

// Soil classes that decide the strength taken at an interface.
enum SoilClass {
    CLASS_OTHER = 0,
    CLASS_COHESIVE = 1,
    CLASS_COHESIONLESS = 2,
    CLASS_ROCK = 3,
    CLASS_USER_CURVE = 4,
    CLASS_ELASTIC = 5
};

bool Is_US_Units() { return AnalysisControl.IUNITS == kUnitsUSCS; }

// Length word of internal units written after a depth.
const char* Length_Word() { return AnalysisControl.IUNITS == kUnitsSI ? "m" : "in"; }

const char* TF(bool b) { return b ? "T" : "F"; }

// Class of a layer's soil; "Cem Silt" counts as cohesive when its row value
// at the interface is above zero.
int Soil_Class_of_Layer(int L, double row_value)
{
    const std::string key = Soil_Keyword_of_Layer(L);
    if (key == "SoftClay" || key == "StfClyBW" || key == "StfClyAW" || key == "StfClyAK" || key == "SoftClyJ")
        return CLASS_COHESIVE;
    if (key == "Cem Silt") return row_value > 0.0 ? CLASS_COHESIVE : CLASS_COHESIONLESS;
    if (key == "Sand" || key == "API Sand" || key == "Liq Sand" || key == "KS Loess" || key == "HyLiqSnd" ||
        key == "Piedmont")
        return CLASS_COHESIONLESS;
    if (key == "WeakRock" || key == "Vuggy LS" || key == "MassRock") return CLASS_ROCK;
    if (key == "User p-y") return CLASS_USER_CURVE;
    if (key == "Elast SG") return CLASS_ELASTIC;
    return CLASS_OTHER;
}

// Strength at an interface from the classes of the upper and lower layer.
// Every pair has a value. A clay or rock next to a clay or rock shares its
// strength by the weights of the table; a layer without a strength of its
// own (a cohesionless soil, user curves, an elastic subgrade, or a layer with
// no p-y criterion of its own, such as frozen soil) takes its neighbour's:
// a clay's or a rock's own value, and none when the neighbour has no
// strength either (sand over an elastic subgrade, frozen soil over user
// curves). The Runtime Error 30 the published table gives for those pairs
// would end an ordinary profile with an internal error.
double Interface_Strength(int upper, int lower, double a, double b)
{
    auto strong = [](int cls) { return cls == CLASS_COHESIVE || cls == CLASS_ROCK; };
    if (upper == CLASS_COHESIVE && lower == CLASS_COHESIVE) return (a + b) / 2.0;
    if (upper == CLASS_COHESIVE && lower == CLASS_ROCK) return (2.0 * a + b) * 0.5;
    if (upper == CLASS_ROCK && lower == CLASS_COHESIVE) return (2.0 * b + a) * 0.5;
    if (upper == CLASS_ROCK && lower == CLASS_ROCK) return (a + b) / 2.0;
    if (strong(upper)) return a;
    if (strong(lower)) return b;
    return 0.0;
}

// ---- Error texts -------------------------------------------------------

void Write_Error_5(int unit, double z, double deepest)
{
    Out(unit) << "**** Input Data Error No. 5 ****" << Endl << Endl
              << "An error was detected that is related to an incompatibility between " << Endl
              << "the input data defining pile embedment depth and values of shear " << Endl
              << "strength of soil versus depth." << Endl << Endl
              << "Problem:  The value for a pile station depth is " << F(z, 0, 4) << " " << Length_Word() << Endl
              << "          This depth is below the deepest extent of the input curve for " << Endl
              << "          shear strength of soil versus depth at " << F(deepest, 0, 4) << " " << Length_Word()
              << Endl << Endl
              << "Solution: Please revise the input data by either extending the " << Endl
              << "          maximum depth for shear strength of soil or shorten the " << Endl
              << "          pile to be entirely within the defined soil layers." << Endl << Endl;
}

// A pair of rows with no thickness between them met while interpolating;
// `property` names what was being interpolated.
void Write_Error_60(int unit, double z, const char* property)
{
    Out(unit) << "**** Input Data Error No. 60 ****" << Endl << Endl;
    if (property == nullptr) {
        Out(unit) << "An error was found in the strength of soil input data when interpolating " << Endl
                  << "to obtain values of cohesion or uniaxial compressive strength." << Endl;
    } else {
        Out(unit) << "An error was found in the soil input data when interpolating " << Endl
                  << "to obtain values of " << property << "." << Endl;
    }
    Out(unit) << Endl
              << "Problem:  The depth increment between the upper and lower soil depths in a " << Endl
              << "          layer is zero. The depth of computation is " << F(z, 0, 3) << " " << Length_Word()
              << Endl << Endl
              << "Solution: Examine the program output file to find the depth in question" << Endl
              << "          and correct the soil layer depth values. " << Endl << Endl;
}

double Refuse_Zero_Thickness(double z, const char* property)
{
    Write_Error_60(UNIT_REPORT, z, property);
    Write_Error_60(UNIT_RUNMSG, z, property);
    Record_Fatal_Error("INP00060", 160);
    return 0.0;
}

void Write_Interface_Not_Found(double z, bool at_tip, int L_upper, int L_lower)
{
    const auto& T = SoilLayerTable;
    OutUnit& r = Out(UNIT_REPORT);
    r << Endl << Endl << " Internal error in function C (undrained shear strength)" << Endl
      << " The layer interface cannot be located" << Endl
      << " Please contact Orvane for support" << Endl << Endl
      << " Elevation             = " << F(z, 0, 6) << Endl
      << " b_AtInterface         = " << TF(false) << Endl
      << " b_InMiddle            = " << TF(false) << Endl
      << " b_AtTip               = " << TF(at_tip) << Endl
      << " b_AtNode              = " << TF(Is_True(b_AtNode)) << Endl
      << " Layer index above     = " << I(L_upper) << Endl
      << " Layer index below     = " << I(L_lower) << Endl;
    double d1 = 0.0, d2 = 0.0;
    if (L_upper >= 1 && L_upper <= kSoilLayerSlots) d1 = std::fabs(z - T.XLayerBottom(L_upper));
    if (L_lower >= 1 && L_lower <= kSoilLayerSlots) d2 = std::fabs(z - T.XLayerTop(L_lower));
    r << " DABS(X-XLayerBottom(KTOP))    = " << F(d1, 0, 6) << Endl
      << " DABS(X-XLayerTop(KBOT))    = " << F(d2, 0, 6) << Endl;
}

void Write_Error_4(int unit, double z)
{
    const bool rpt = unit == UNIT_REPORT;
    OutUnit& u = Out(unit);
    u << Endl << "**** Input Data Error No. 4 ****" << Endl << Endl
      << (rpt ? "An error was detected that is related to an incompatibility                 "
              : "An error was detected that is related to an incompatibility")
      << Endl << "between the input data defining the embedment of the pile and" << Endl
      << "the maximum depth of the soil shear strength data." << Endl << Endl
      << "Problem:  The value for a pile station depth is ";
    if (Is_US_Units())
        u << F(z / 12.0, 0, 3) << (rpt ? " feet." : " feet");
    else
        u << F(z, 0, 3) << (rpt ? " meters." : " meters");
    u << Endl << "This depth is below the deepest extent of the input data for" << Endl
      << "soil friction angle versus depth." << Endl << Endl
      << "Solution:  Please revise the input data by either extending " << Endl
      << "the maximum depth for soil friction angle or shorten the " << Endl
      << "pile to correct this problem." << Endl << Endl;
}

void Write_Error_3(int unit, double z, double below)
{
    Out(unit) << "**** Input Data Error No. 3 ****" << Endl << Endl
              << "An error was detected that is related to an incompatibility" << Endl
              << "between the input data defining the embedment of the pile and" << Endl
              << "the maximum depth of the soil shear strength data." << Endl << Endl
              << "Problem:  The value for a pile station depth is " << E(z, 12, 4) << Endl
              << "          This depth is " << E(below, 12, 4) << " below the deepest extent of the " << Endl
              << "          input data for soil shear strength versus depth." << Endl << Endl
              << "Solution: Please revise the input data by either extending the maximum" << Endl
              << "          depth for soil shear strength or shorten the pile to correct" << Endl
              << "          this problem." << Endl << Endl;
}

void Write_Error_15(int unit, double z)
{
    const bool rpt = unit == UNIT_REPORT;
    OutUnit& u = Out(unit);
    u << Endl << "**** Input Data Error No. 15 ****" << Endl << Endl
      << "An error was encountered due to an incompatibility between the data " << Endl
      << "defining pile penetration depth and effective unit weights versus depth. " << Endl << Endl
      << "Problem:  The value for a pile nodal depth is ";
    if (Is_US_Units())
        u << F(z / 12.0, 0, 4) << (rpt ? " ft" : " feet.");
    else
        u << F(z, 0, 4) << (rpt ? " m " : " meters. ");
    u << Endl;
    if (rpt) {
        u << "          The pile penetration depth is below the deepest extent of the input " << Endl
          << "          data for effective unit weight versus depth." << Endl;
    } else {
        u << "          This depth is below the deepest extent of the input data for" << Endl
          << "          effective unit weight versus depth." << Endl;
    }
    u << Endl << "Solution: Please revise the input data by either extending the maximum" << Endl
      << "          depth for effective unit weight or shorten the length of pile" << Endl
      << "          to be within the range of defined soil layers." << Endl << Endl;
}

// Rows in use, never more than the table holds.
int Rows_In_Use(int n) { return n < 0 ? 0 : (n > kMaxSoilRows ? kMaxSoilRows : n); }

// The shared rule of the friction angle, J and strain at 50 %: a depth on a
// row (within the depth tolerance) takes the row's value; at an interface the
// mean of the two given values, the given one when only one is, the upper one
// at the pile tip. `found` is false below the deepest row; a zero-thickness
// interval records Input Data Error 60.
double Property_at_Depth(const FArray<double, kMaxSoilRows>& V, double z, const char* property, bool& found)
{
    const auto& X = SoilLayerTable.XSoilPoint;
    const int n = Rows_In_Use(SoilLayerTable.i_Num_Soil_Points);
    const double tol = fn_Depth_Tolerance();
    found = false;
    int J = 0;
    for (int k = 2; k <= n; ++k) {
        if (!Depth_Is_Below(z, X(k), tol)) { J = k; break; }
    }
    if (J == 0) return 0.0;
    found = true;
    if (Depth_Is_On(z, X(n), tol)) return V(J);
    if (Depth_Is_On(z, X(J), tol) && X(J) == X(J + 1)) {
        const double a = V(J), b = V(J + 1);
        if (Depth_Is_On(z, PYCurveState.rd_PileLength, tol)) return a;
        const bool ga = a >= kPositiveValue, gb = b >= kPositiveValue;
        if (ga && gb) return (a + b) / 2.0;
        if (ga) return a;
        if (gb) return b;
        return a;
    }
    if (Depth_Is_On(z, X(J), tol)) return V(J);
    const double dx = X(J) - X(J - 1);
    if (dx <= 0.0) return Refuse_Zero_Thickness(z, property);
    return V(J - 1) + (V(J) - V(J - 1)) * (z - X(J - 1)) / dx;
}

} // namespace

void Point_Error_At_Layer_Rows(const FArray<double, kMaxSoilRows>& column, int L)
{
    if (L >= 1 && 2 * L <= kMaxSoilRows) Point_Input_Error_At(&column(2 * L - 1), &column(2 * L));
}

void Point_Error_At_Profile_Bottom()
{
    const int n = SoilLayerTable.i_Number_of_Layers;
    if (n >= 1 && n <= kSoilLayerSlots) Point_Input_Error_At(&SoilLayerTable.XLayerBottom(n));
}

double fn_c(double z)
{
    const auto& T = SoilLayerTable;
    const auto& X = T.XSoilPoint;
    const auto& V = T.SoilCu;
    const int n = Rows_In_Use(T.i_Num_Soil_Points);
    const double tol = fn_Depth_Tolerance();

    b_AtNode = kFalse;
    for (int k = 2; k <= n - 1; ++k) {
        if (Depth_Is_On(z, X(k), tol)) { b_AtNode = kTrue; break; }
    }
    const bool at_tip = Depth_Is_On(z, PYCurveState.rd_PileLength, tol);

    int J = 0;
    for (int k = 2; k <= n; ++k) {
        if (!Depth_Is_Below(z, X(k), tol)) { J = k; break; }
    }
    if (J == 0) {
        const double deepest = n >= 1 ? X(n) : 0.0;
        Point_Error_At_Profile_Bottom();
        Write_Error_5(UNIT_REPORT, z, deepest);
        Write_Error_5(UNIT_RUNMSG, z, deepest);
        Record_Fatal_Error("INP00005", 105);
        return 0.0;
    }
    if (Depth_Is_On(z, X(n), tol)) return V(n);

    if (!Is_True(b_AtNode)) {
        const double dx = X(J) - X(J - 1);
        if (dx <= 0.0) return Refuse_Zero_Thickness(z, nullptr);
        return V(J - 1) + (z - X(J - 1)) * (V(J) - V(J - 1)) / dx;
    }

    // On an interface: the upper layer L-1 ends and the lower layer L starts here.
    const int layers = T.i_Number_of_Layers < kSoilLayerSlots ? T.i_Number_of_Layers : kSoilLayerSlots;
    int L = 0, L_tried = 1;
    for (int k = 2; k <= layers; ++k) {
        L_tried = k;
        if (Depth_Is_On(z, T.XLayerBottom(k - 1), tol) && Depth_Is_On(z, T.XLayerTop(k), tol)) {
            L = k;
            break;
        }
    }
    if (L == 0) {
        Write_Interface_Not_Found(z, at_tip, L_tried - 1, L_tried);
        Record_Fatal_Error("RUN00999", 999);
        return 0.0;
    }
    const double a = V(J), b = V(J + 1);
    if (at_tip) return a;
    const int upper = Soil_Class_of_Layer(L - 1, a);
    const int lower = Soil_Class_of_Layer(L, b);
    return Interface_Strength(upper, lower, a, b);
}

double fn_Phi_at_Depth_X(double z)
{
    bool found = false;
    const double v = Property_at_Depth(SoilLayerTable.SoilPhi, z, "friction angle", found);
    if (!found) {
        Point_Error_At_Profile_Bottom();
        Write_Error_4(UNIT_REPORT, z);
        Write_Error_4(UNIT_RUNMSG, z);
        Record_Fatal_Error("INP00004", 104);
        return 0.0;
    }
    return v;
}

double fn_J_at_Depth_X(double z)
{
    bool found = false;
    const double v = Property_at_Depth(SoilLayerTable.SoilJ, z, "the J factor", found);
    return found ? v : 0.0;
}

double fn_E50_at_Depth_X(double z)
{
    const auto& T = SoilLayerTable;
    const int n = Rows_In_Use(T.i_Num_Soil_Points);
    if (n >= 1 && Depth_Is_On(z, T.XSoilPoint(n))) return T.SoilE50(n);
    bool found = false;
    const double v = Property_at_Depth(T.SoilE50, z, "strain at 50 % of strength", found);
    if (found) return v;
    // Below the deepest row the profile holds its deepest value.
    return n >= 1 ? T.SoilE50(n) : 0.0;
}

namespace {

// Integral of a piecewise-linear profile from the ground surface to z, divided
// by the depth below the ground surface; `deeper` reports a depth below the
// last row by more than the depth tolerance.
double Average_to_Depth(const FArray<double, kMaxSoilRows>& X, const FArray<double, kMaxSoilRows>& V, int n,
                        double z, double zg, bool& deeper)
{
    deeper = false;
    double S = 0.0;
    if (n >= 2) {
        for (int J = 2; J <= n; ++J) {
            if (z < X(J)) {
                const double dx = X(J) - X(J - 1);
                if (dx >= fn_Depth_Tolerance()) {
                    const double t = z - X(J - 1);
                    const double v = V(J - 1) + (V(J) - V(J - 1)) * t / dx;
                    S += (V(J - 1) + v) / 2.0 * t / zg;
                }
                return S;
            }
            S += (V(J) + V(J - 1)) / 2.0 * (X(J) - X(J - 1)) / zg;
        }
    }
    // z lies at or below the last row.
    const double deepest = n >= 1 ? SoilLayerTable.XSoilPoint(n) : PileSolutionScalars.rd_Ground_Surface_Depth;
    deeper = Depth_Is_Below(z, deepest);
    return S;
}

} // namespace

double fn_Avg_Cu_to_Depth_X(double z)
{
    const auto& T = SoilLayerTable;
    const double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;
    if (Depth_Is_Above(z, PileSolutionScalars.rd_Ground_Surface_Depth)) return 0.0;
    if (!Depth_Is_Below(z, PileSolutionScalars.rd_Ground_Surface_Depth)) return fn_c(z);
    const int n = Rows_In_Use(T.i_Num_Soil_Points);
    bool deeper = false;
    const double S = Average_to_Depth(T.XSoilPoint, T.SoilCu, n, z, zg, deeper);
    if (deeper) {
        const double below = z - (n >= 1 ? T.XSoilPoint(n) : PileSolutionScalars.rd_Ground_Surface_Depth);
        Point_Error_At_Profile_Bottom();
        Write_Error_3(UNIT_REPORT, z, below);
        Write_Error_3(UNIT_RUNMSG, z, below);
        Record_Fatal_Error("INP00003", 103);
    }
    return S;
}

double fn_Avg_Gamma_to_Depth_X(double z)
{
    const auto& T = SoilLayerTable;
    const double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;
    if (Depth_Is_Above(z, PileSolutionScalars.rd_Ground_Surface_Depth)) return 0.0;
    const int n = Rows_In_Use(T.i_Num_Gamma_Points);
    if (!Depth_Is_Below(z, PileSolutionScalars.rd_Ground_Surface_Depth)) {
        for (int J = 1; J <= n; ++J)
            if (T.SoilGamma(J) > 0.0) return T.SoilGamma(J);
        return n >= 1 ? T.SoilGamma(n) : 0.0;
    }
    bool deeper = false;
    const double S = Average_to_Depth(T.XGammaPoint, T.SoilGamma, n, z, zg, deeper);
    if (deeper) {
        Point_Error_At_Profile_Bottom();
        Write_Error_15(UNIT_RUNMSG, z);
        Write_Error_15(UNIT_REPORT, z);
        Record_Fatal_Error("INP00015", 115);
    }
    return S;
}

namespace {

// The slope of a profile column on the interval that lies just below z: the
// first interval of rows J-1, J whose lower row lies deeper than z (beyond
// the depth tolerance); 0 below the profile or on an interval without
// thickness. value receives the column's value at z on that interval.
double Slope_Below(const FArray<double, kMaxSoilRows>& X, const FArray<double, kMaxSoilRows>& V, int n, double z,
                   double& value)
{
    value = 0.0;
    for (int J = 2; J <= n; ++J) {
        if (!Depth_Is_Below(X(J), z)) continue;
        const double dx = X(J) - X(J - 1);
        if (!(dx > 0.0)) return 0.0;
        const double slope = (V(J) - V(J - 1)) / dx;
        value = V(J - 1) + slope * (z - X(J - 1));
        return slope;
    }
    return 0.0;
}

} // namespace

double fn_c_Rate_Below(double z)
{
    const auto& T = SoilLayerTable;
    double c = 0.0;
    return Slope_Below(T.XSoilPoint, T.SoilCu, Rows_In_Use(T.i_Num_Soil_Points), z, c);
}

double fn_Avg_Gamma_Rate_Below(double z)
{
    const auto& T = SoilLayerTable;
    const double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;
    if (!Depth_Is_Below(z, PileSolutionScalars.rd_Ground_Surface_Depth)) return 0.0;
    // d/dz of (integral of gamma to z) / zg = (gamma just below z - average) / zg.
    double gamma = 0.0;
    Slope_Below(T.XGammaPoint, T.SoilGamma, Rows_In_Use(T.i_Num_Gamma_Points), z, gamma);
    return (gamma - fn_Avg_Gamma_to_Depth_X(z)) / zg;
}

double fn_Depth_On_Soil_Boundary(double z)
{
    const auto& T = SoilLayerTable;
    // Taken at every node in every solution pass: one tolerance for all the boundaries.
    const double tol = fn_Depth_Tolerance();
    if (Depth_Is_On(z, PileSolutionScalars.rd_Ground_Surface_Depth, tol)) return PileSolutionScalars.rd_Ground_Surface_Depth;
    const int n = Rows_In_Use(T.i_Num_Soil_Points);
    for (int J = 1; J <= n; ++J)
        if (Depth_Is_On(z, T.XSoilPoint(J), tol)) return T.XSoilPoint(J);
    int nl = T.i_Number_of_Layers < kMaxSoilLayers ? T.i_Number_of_Layers : kMaxSoilLayers;
    for (int L = 1; L <= nl; ++L) {
        if (Depth_Is_On(z, T.XLayerTop(L), tol)) return T.XLayerTop(L);
        if (Depth_Is_On(z, T.XLayerBottom(L), tol)) return T.XLayerBottom(L);
    }
    return z;
}

double fn_qc_at_Depth_X(int L, int unit_code, double z)
{
    (void)unit_code;
    const auto& T = SoilLayerTable;
    auto& S = PYCurveState;
    if (L < 1 || L > kMaxSoilLayers) {
        Out(UNIT_REPORT) << Endl << " Internal error in the cone tip resistance lookup: layer " << I(L)
                         << " is outside the soil profile" << Endl;
        Record_Fatal_Error("RUN00999", 999);
        return 0.0;
    }
    const int top = 2 * L - 1, bottom = 2 * L;
    S.i_PY_Top_Row = top;
    S.i_PY_Bottom_Row = bottom;
    const double dx = T.XSoilPoint(bottom) - T.XSoilPoint(top);
    if (dx <= 0.0) {
        S.rd_PY_Test_Value = 0.0;
        return Refuse_Zero_Thickness(z, "cone tip resistance");
    }
    const double qc = T.SoilQc(top) + (z - T.XSoilPoint(top)) / dx * (T.SoilQc(bottom) - T.SoilQc(top));
    S.rd_PY_Test_Value = qc;
    return qc;
}

} // namespace quirn
