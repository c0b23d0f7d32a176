// Layering correction after Georgiadis: the equivalent top depth of every
// soil layer, at which a column of the layer's own soil from the ground
// surface carries the same integral of ultimate resistance pu as the layers
// above it; the pu integrals of the layers and their report table.
#include "soil/Layering_Correction.h"

#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/SoilTypeTables.h"
#include "data/UserPYCurves.h"
#include "input/Free_Format.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "report/Unit_Factors.h"
#include "run/Error_Stop.h"
#include "run/Pile_Nodes.h"
#include "run/Process_Start_State.h"
#include "soil/PY_Liquefied_Sand.h"
#include "soil/Soil_Lookups.h"
#include "soil/Soil_Type_Names.h"

namespace quirn {

namespace {

constexpr double kPi = 3.141592653589793;
// Multiplier on the soft-clay ultimate resistance under cyclic loading, used in both F1_Resistance
// and the soft-clay equivalent-depth solver.
constexpr double kCyclicPeakRatio = 0.7211247851537042;
// Warning recorded when an equivalent depth cannot be found and the true
// depth is used instead.
constexpr int kWarnEquivalentDepthNotFound = 3110;

// Set by Compute_Layering_Correction from the first layer with a rock or frozen-soil keyword down
// to the last layer. Flagged layers get no equivalent depth and no F1 integral, and the table
// prints N.A. for them.
FArray<Logical, kSoilLayerSlots> b_LayerIsRockOrBelow;   // first rock-type layer and every layer below it
// Set only for the layers that the correction loop processes, that is, not rock and with a top
// above the pile tip. Compares the layers' i_SoilLayer_py_Type codes, not their keywords.
FArray<Logical, kSoilLayerSlots> b_SameTypeAsAbove;      // same soil-type code as the layer above

// A code outside the keyword table (left by a refused layer line) names no keyword.
bool Is_Keyword(int L, const char* keyword)
{
    // Every soil-type test in this file goes through this comparison. A layer that matches no
    // keyword gets zero resistance from F1_Resistance and no solver from Solve_Equivalent_Depth.
    return Soil_Keyword_of_Layer(L) == keyword;
}

bool Is_US() { return AnalysisControl.IUNITS == kUnitsUSCS; }

// Depth ratios for the cemented-silt A coefficient, in ascending order. fn_Coef_at_Depth_Ratio
// looks up z / b against them in the static or cyclic table below, index by index.
const double kCemSiltRatios[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
const double kCemSiltStatic[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88};
const double kCemSiltCyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88};

// Earth-pressure terms of a friction angle (radians).
struct SandTerms {
    // phi, alpha and beta are in radians. K0 is fixed at 0.4, and Ka and Kp are the active and
    // passive coefficients built from phi.
    double phi, alpha, beta, K0, Ka, Kp;
    double C1, C2, C3;   // API coefficients
};

// Takes phi in radians. Example: phi = 30 degrees gives beta = 60 degrees, Kp = tan^2 60 = 3, Ka =
// tan^2 30 = 1/3 and C2 = 2.667.
SandTerms Sand_Terms(double phi)
{
    SandTerms s;
    s.phi = phi;
    s.alpha = 0.5 * phi;
    s.beta = 0.25 * kPi + 0.5 * phi;
    s.K0 = 0.4;
    s.Ka = std::pow(std::tan(0.25 * kPi - 0.5 * phi), 2);
    s.Kp = std::pow(std::tan(s.beta), 2);
    const double tb = std::tan(s.beta), ta = std::tan(s.alpha), tp = std::tan(phi), sb = std::sin(s.beta);
    s.C1 = tb * (s.Kp * ta + 0.4 * (sb * tp * (1.0 / std::cos(s.alpha) + 1.0) - ta));
    s.C2 = s.Kp - s.Ka;
    s.C3 = s.Kp * s.Kp * (s.Kp + 0.4 * tp) - s.Ka;
    // Side effect: each call overwrites the shared p-y state with the terms of the last friction
    // angle used, so callers after this one see those values.
    PYCurveState.rd_PY_Phi = phi;
    PYCurveState.rd_PY_Phi_Degrees = phi * 180.0 / kPi;
    PYCurveState.rd_PY_Alpha = s.alpha;
    PYCurveState.rd_PY_Beta = s.beta;
    PYCurveState.rd_PY_K0 = s.K0;
    PYCurveState.rd_PY_Ka = s.Ka;
    PYCurveState.rd_PY_Kp = s.Kp;
    return s;
}

// Reese wedge resistance at depth z.
double Reese_Wedge(const SandTerms& s, double gamma, double b, double z)
{
    const double tp = std::tan(s.phi), tb = std::tan(s.beta), ta = std::tan(s.alpha), sb = std::sin(s.beta);
    const double tbm = std::tan(s.beta - s.phi);
    return gamma * z *
           (s.K0 * z * tp * sb / (std::cos(s.alpha) * tbm) + tb * (b + z * tb * ta) / tbm +
            s.K0 * z * tb * (tp * sb - ta) - s.Ka * b);
}

// Reese flow resistance with the deep depth d.
double Reese_Flow(const SandTerms& s, double gamma, double b, double d)
{
    // Flow (deep) resistance, linear in the depth d it is given. Callers pass the depth below
    // ground or a derived deep depth, not the equivalent depth.
    return gamma * b * d * (s.Ka * (s.Kp * s.Kp * s.Kp * s.Kp - 1.0) + s.K0 * std::tan(s.phi) * s.Kp * s.Kp);
}

// Residual strength of liquefied sand from the blow count (psi or kPa).
double Residual_Strength_From_N(double N)
{
    double psf;
    // Example: N = 2.5 takes the ramp below 5 blows, giving 0.5 × 87.928907 = 43.96 psf, which is
    // 0.305 psi in US units.
    if (N > 16.0) N = 16.0;   // the value of the fit at 16 blows holds above
    if (N < 5.0) psf = N / 5.0 * 87.928907;
    else psf = Residual_Strength_Psf(N);
    return Is_US() ? psf / 144.0 : psf * kKPaPerPsf;
}

// Diameter factor and 150 mm resistance of the liquefied-sand curve (kN/m).
void Liquefied_Sand_Terms(int L, double b, double zg, double gamma, double& Pd, double& p150)
{
    // The diameter is converted to metres for the fit. The two Pd branches meet at bm = 0.3, where
    // 3.81 ln 0.3 + 5.6 ≈ 1.0129. Example: bm = 0.6 gives Pd = 3.81 × (−0.511) + 5.6 ≈ 3.65.
    const double to_m = Is_US() ? kMetersPerInch : 1.0;
    const double bm = b * to_m;
    Pd = bm >= 0.3 ? 3.81 * std::log(bm) + 5.6 : bm / 0.3 * 1.0128636155181834;
    double zm = zg * to_m;
    // Below the first layer the depth in metres is scaled by the average unit weight in kN/m3
    // divided by 10. For US runs the weight is converted first.
    if (L > 1) zm = zm * (Is_US() ? gamma * kKNm3PerPci : gamma) / 10.0;
    const double x = zm + 1.0;
    p150 = 3.0e-7 * std::pow(x, 6.05) * std::pow(420.0 * std::pow(x, 0.11), 2.85 * std::pow(x, -0.41));
    // p150 is held at 15 kN/m however deep the point.
    if (p150 > 15.0) p150 = 15.0;
}

// Ultimate resistance of layer L's soil at point z of its own integral
// (b, gamma, z, zg, ze, zeh of the point); sets stop when the integral is to
// be abandoned.
double F1_Resistance(int L, int k, double b, double gamma, double z, double zg, double ze, double zeh, bool& stop)
{
    // z is the true depth and is used for the property lookups (cu, phi, J, qc). ze is the
    // equivalent depth, used in the shallow terms. zg is the depth below the ground surface, used
    // in the deep terms. zeh is ze plus the ground-surface depth.
    const bool cyclic = Is_True(AnalysisOptions.b_CyclicLoading);
    SoilLayerTable_Block& T = SoilLayerTable;
    stop = false;
    if (Is_Keyword(L, "SoftClay") || Is_Keyword(L, "SoftClyJ")) {
        double cu = fn_c(z);
        if (RunState.i_Error_Code > 0) {
            // Only a message is written; the integral goes on with the returned cu.
            Out(UNIT_RUNMSG) << "An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1" << Endl;
        }
        double J = Is_Keyword(L, "SoftClay") ? 0.5 : fn_J_at_Depth_X(z);
        // No strength (a layer top may have none): at most 9 cu b, that is 0.
        if (cu == 0.0) return 0.0;
        double pu = cu * b * (3.0 + gamma * ze / cu + J * ze / b);
        // Capped at 9 cu b, the deep flow value.
        if (9.0 * cu * b < pu) pu = 9.0 * cu * b;
        if (cyclic) {
            const double xr = 6.0 * cu * b / (b * gamma + cu * J);
            if (xr == 0.0) return pu;
            // Under cyclic loading the full reduction applies once zeh reaches xr. Above xr it is
            // scaled by ze / xr, so it tapers toward zero at the surface.
            if (xr <= zeh) return kCyclicPeakRatio * pu;
            return kCyclicPeakRatio * pu * ze / xr;
        }
        return pu;
    }
    if (Is_Keyword(L, "StfClyBW")) {
        double cu = fn_c(z);
        double pc = 2.0 * cu * b + 2.83 * cu * ze + gamma * b * ze;
        // The stiff-clay-in-water peak is capped at 11 cu b. The As and Ac factors come from the
        // equivalent depth ratio ze / b.
        if (11.0 * cu * b < pc) pc = 11.0 * cu * b;
        const double As = fn_As_Stiff_Clay(ze / b), Ac = fn_Ac_Stiff_Clay(ze / b);
        return cyclic ? pc * (0.936 * Ac - 0.4182 * As) : pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
    }
    if (Is_Keyword(L, "StfClyAW") || Is_Keyword(L, "StfClyAK")) {
        double cu = fn_c(z);
        if (cu == 0.0) return 0.0;
        double pu = cu * b * (3.0 + gamma * ze / cu + 0.5 * ze / b);
        if (9.0 * cu * b < pu) pu = 9.0 * cu * b;
        return pu;
    }
    if (Is_Keyword(L, "Sand")) {
        const SandTerms s = Sand_Terms(fn_Phi_at_Depth_X(z) * kPi / 180.0);
        if (z > PYCurveState.rd_PileLength) {
            // Only reported; the point is still evaluated at depth z.
            Out(UNIT_RUNMSG) << "Xpnt falls below the pile tip for point " << I(k) << " at " << F(z, 0, 4)
                             << (Is_US() ? "in " : "m  ") << Endl;
        }
        const double pst = Reese_Wedge(s, gamma, b, ze);
        const double pd = Reese_Flow(s, gamma, b, zg);
        double A, B;
        Calc_Sand_A_B_Coefs(ze, b, AnalysisOptions.b_CyclicLoading, A, B);
        // A times the smaller of the wedge and flow resistances, so the wedge term governs near
        // the surface.
        return A * (pd < pst ? pd : pst);
    }
    if (Is_Keyword(L, "API Sand") || Is_Keyword(L, "Cem Silt")) {
        if (Is_Keyword(L, "Cem Silt")) fn_c(z);
        const SandTerms s = Sand_Terms(fn_Phi_at_Depth_X(z) * kPi / 180.0);
        const double pst = (s.C1 * ze + s.C2 * b) * gamma * ze;
        const double pd = s.C3 * gamma * b * zg;
        double A;
        if (Is_Keyword(L, "Cem Silt")) {
            A = fn_Coef_at_Depth_Ratio(ze, b, cyclic ? kCemSiltCyclic : kCemSiltStatic, kCemSiltRatios);
        } else if (cyclic) {
            A = 0.9;
        } else {
            // Static API factor. Example: zg / b = 2 gives A = 1.4, and from zg / b = 2.625 on A
            // stays at 0.9.
            A = 3.0 - 0.8 * zg / b;
            if (A < 0.9) A = 0.9;
        }
        return A * (pd < pst ? pd : pst);
    }
    if (Is_Keyword(L, "Liq Sand")) {
        double Pd, p150;
        Liquefied_Sand_Terms(L, b, zg, gamma, Pd, p150);
        // Pd × p150 is in kN/m and is converted to lb/in for US runs.
        return Pd * p150 * (Is_US() ? kLbInPerKNm : 1.0);
    }
    if (Is_Keyword(L, "HyLiqSnd")) {
        if (RunState.i_Error_Code > 0) {
            // An earlier error abandons the integral, and Compute_F1 then stores 0 for the layer.
            stop = true;
            return 0.0;
        }
        double Pd, p150;
        Liquefied_Sand_Terms(L, b, zg, gamma, Pd, p150);
        // Rows 2L−1 and 2L hold the layer's top and bottom points. N60 and the residual strength
        // are interpolated linearly in z between them. Equal depths take the top values.
        const int r1 = 2 * L - 1, r2 = 2 * L;
        const double x1 = T.XSoilPoint(r1), x2 = T.XSoilPoint(r2);
        const double f = x2 != x1 ? (z - x1) / (x2 - x1) : 0.0;
        const double N = T.SoilN60(r1) + f * (T.SoilN60(r2) - T.SoilN60(r1));
        double Sr;
        // A residual strength given at either row takes priority over the blow-count estimate.
        if (T.SoilResidualSu(r1) > 0.0 || T.SoilResidualSu(r2) > 0.0) {
            Sr = T.SoilResidualSu(r1) + f * (T.SoilResidualSu(r2) - T.SoilResidualSu(r1));
        } else {
            Sr = Residual_Strength_From_N(N);
        }
        double residual;
        if (Is_US()) {
            residual = 9.0 * Sr * b;
            const double shallow = (3.0 + gamma * zg / Sr + 0.5 * zg / b) * Sr * b;
            if (shallow < residual) residual = shallow;
            // The US value in lb/in is brought to kN/m so that it can be compared with Pd × p150,
            // then converted back below.
            residual /= kLbInPerKNm;
        } else {
            const double bm = b;
            residual = 9.0 * Sr * bm;
            const double shallow = (3.0 + gamma * zg / Sr + 0.5 * zg / bm) * Sr * bm;
            if (shallow < residual) residual = shallow;
        }
        double pu = residual < Pd * p150 ? residual : Pd * p150;
        return pu * (Is_US() ? kLbInPerKNm : 1.0);
    }
    if (Is_Keyword(L, "User p-y")) {
        const int r1 = 2 * L - 1, r2 = 2 * L;
        // Interpolates, in z, the last (largest-deflection) resistance of the layer's top and
        // bottom user curves. A point count outside 1..kMaxUserPYPoints gives 0.
        int n1 = UserPYCurves.i_Num_UserPY_Points(r1), n2 = UserPYCurves.i_Num_UserPY_Points(r2);
        if (n1 < 1 || n1 > kMaxUserPYPoints || n2 < 1 || n2 > kMaxUserPYPoints) return 0.0;
        const double P1 = UserPYCurves.UserPYResistance(r1, n1), P2 = UserPYCurves.UserPYResistance(r2, n2);
        const double d1 = UserPYCurves.XUserPYCurve(r1), d2 = UserPYCurves.XUserPYCurve(r2);
        if (d2 == d1) return P1;
        return P1 + (z - d1) * (P2 - P1) / (d2 - d1);
    }
    if (Is_Keyword(L, "KS Loess")) {
        PYCurveState.rd_PY_Width = b;
        double qc = fn_qc_at_Depth_X(L, AnalysisControl.IUNITS, z);
        // The near-surface reduction of the loess criterion: zg / (2 b) + 0.5
        // below the ground surface, held at 1 once reached.
        const double f = zg / (2.0 * b) + 0.5;
        if (f < 1.0) qc *= f;
        // The cycle count is held at 1 or more, so the log term is never negative. Example: 10
        // cycles gives a divisor of 1 + 0.24 × 2.303 = 1.553.
        double n = std::fabs(PileSolutionScalars.rd_NumberOfCycles);
        if (n < 1.0) n = 1.0;
        return 0.409 * qc * b / (1.0 + 0.24 * std::log(n));
    }
    return 0.0;
}

// Simpson's rule over 100 equal steps, from the layer top to the shallower of the layer bottom and
// the pile length. The result goes into F1Layer(L). XLayerTopEq(L) must already be set, because ze
// starts there; layer 1 starts at 0.
void Compute_F1(int& L)
{
    SoilLayerTable_Block& T = SoilLayerTable;
    const double gsd = PileSolutionScalars.rd_Ground_Surface_Depth;
    const double zt = T.XLayerTop(L);
    const double ze0 = L == 1 ? 0.0 : T.XLayerTopEq(L);
    double zb = T.XLayerBottom(L);
    if (PYCurveState.rd_PileLength < zb) zb = PYCurveState.rd_PileLength;
    const double h = (zb - zt) / 100.0;
    // The message appears only when both the ground-surface depth and the step are negative; the
    // integral still runs.
    if (gsd < 0.0 && h < 0.0) {
        Out(UNIT_RUNMSG) << "An error has occurred in the computation of F1 DeltaX in the layering computations" << Endl;
    }
    double sum = 0.0;
    for (int k = 0; k <= 100; ++k) {
        double z = zt + k * h;
        const double zg = zt - gsd + k * h;
        const double ze = ze0 + k * h;
        const double zeh = gsd + ze0 + k * h;
        // Pile properties are evaluated at depth 0 or deeper. This call also sets rd_Width_at_X,
        // which is read on the next line.
        double zp = z > 0.0 ? z : 0.0;
        Compute_Pile_Properties_at_Depth_X(zp);
        const double b = PileSolutionScalars.rd_Width_at_X;
        const double gamma = fn_Avg_Gamma_to_Depth_X(z);
        bool stop = false;
        const double pu = F1_Resistance(L, k, b, gamma, z, zg, ze, zeh, stop);
        if (stop) {
            T.F1Layer(L) = 0.0;
            return;
        }
        // Simpson weights 1, 4, 2, 4, …, 4, 1. Odd points get 4 and even interior points get 2, so
        // the sum times h / 3 is the integral.
        const double weight = (k == 0 || k == 100) ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0);
        sum += weight * pu;
    }
    T.F1Layer(L) = h / 3.0 * sum;
}

// which selects the message: 0 Reese sand, 1 API sand, 2 cemented silt. The message goes to the
// run log and the report, and a fatal input error is recorded.
void Write_Input_Error_10(int L, int which)
{
    Point_Error_At_Layer_Rows(SoilLayerTable.SoilPhi, L);
    static const char* problem[3] = {
        "Problem:  A negative or zero value was input for the friction angle for Reese sand criteria.",
        "Problem:  A negative or zero value was input for the friction angle for API Sand criteria.",
        "Problem:  A negative or zero value was input for the friction angle for a silt."};
    OutUnit* units[2] = {&Out(UNIT_RUNMSG), &Out(UNIT_REPORT)};
    for (OutUnit* o : units) {
        *o << "**** Input Data Error No. 10 ****" << Endl << Endl << problem[which] << Endl
           << "          Layer = " << I(L, 10) << Endl << Endl
           << "Solution:  Please revise and correct the input data. " << Endl;
        if (which == 2) *o << "Both cohesion and friction angle must be non-zero for the cemented silt soil." << Endl;
    }
    Record_Fatal_Error("INP00010", 110);
}

// Issued by March_Equivalent_Depth when it exhausts its steps or meets a NaN. The layer keeps its
// true depth below the ground surface.
void Warn_Equivalent_Depth_Not_Found(int L)
{
    OutUnit* units[2] = {&Out(UNIT_RUNMSG), &Out(UNIT_REPORT)};
    for (OutUnit* o : units) {
        *o << Endl << "**** Warning ****" << Endl << Endl << "The equivalent depth of layer " << I(L)
           << " could not be found by the layering correction:" << Endl
           << "the ultimate soil resistance of the layer is zero or not a number, or it does not" << Endl
           << "build up the resistance of the layers above it within a reasonable depth." << Endl
           << "The true depth of the layer top below the ground surface is used instead." << Endl << Endl;
    }
    Record_Warning(-kWarnEquivalentDepthNotFound);
}

// The march of the equivalent-depth solvers: the depth at which the integral
// of pu from the ground surface reaches F0Layer(L). pu receives the trial
// depth, the step number and the integral so far.
template <typename PuFn>
void March_Equivalent_Depth(int L, PuFn pu)
{
    SoilLayerTable_Block& T = SoilLayerTable;
    // The true depth below ground is stored first, so every early return or failed march leaves it
    // in place.
    const double zt = T.XLayerTop(L) - PileSolutionScalars.rd_Ground_Surface_Depth;
    T.XLayerTopEq(L) = zt;
    const double F0 = T.F0Layer(L);
    // A zero F0 means no resistance above the layer to match, so the true depth stands.
    if (std::fabs(F0) <= 1.0e-14) return;
    const double D = Is_US() ? 0.39370078740157477 : 0.01;
    // A resistance that is zero or not a number never reaches F0: the march
    // is bounded far below any pile and then falls back to the true depth.
    double depth_limit = 100.0 * (PYCurveState.rd_PileLength > zt ? PYCurveState.rd_PileLength : zt);
    // The negated test also catches a NaN limit, which falls back to 1000 steps. The upper clamp
    // bounds the loop at 10^7 steps.
    if (!(depth_limit > 1000.0 * D)) depth_limit = 1000.0 * D;
    if (depth_limit > 1.0e7 * D) depth_limit = 1.0e7 * D;
    const long max_steps = (long)(depth_limit / D) + 1;
    double G_prev = -F0;
    double p_prev = pu(0.0, 0, G_prev);
    for (long k = 1; k <= max_steps; ++k) {
        const double zk = k * D;
        const double p = pu(zk, k, G_prev);
        // Trapezoidal step. G is the integral of pu from the ground surface minus F0, starting at
        // −F0.
        const double G = G_prev + (p_prev + p) * D / 2.0;
        if (std::isnan(G)) break;
        if (G >= 0.0) {
            // Linear interpolation within the step where G changes sign. Example: G_prev = −2, G =
            // 1 at k = 5 gives zeq = 4D + 2D/3.
            const double zeq = (k - 1) * D - D * G_prev / (G - G_prev);
            if (std::isnan(zeq)) break;
            T.XLayerTopEq(L) = zeq;
            return;
        }
        G_prev = G;
        p_prev = p;
    }
    T.XLayerTopEq(L) = zt;
    Warn_Equivalent_Depth_Not_Found(L);
}

struct Layer_Top_Properties {
    double cu, gamma, b;
};

// cu is taken from the top row of the layer, gamma is averaged down to the layer top, and the pile
// width is taken at the layer top. These fixed values feed every trial depth of the march.
Layer_Top_Properties Top_Properties(int L)
{
    Layer_Top_Properties t;
    double top = SoilLayerTable.XLayerTop(L);
    t.cu = SoilLayerTable.SoilCu(2 * L - 1);
    t.gamma = fn_Avg_Gamma_to_Depth_X(top);
    Compute_Pile_Properties_at_Depth_X(top);
    t.b = PileSolutionScalars.rd_Width_at_X;
    return t;
}

void Compute_Eq_Depth_Soft_Clay(int& L)
{
    const Layer_Top_Properties t = Top_Properties(L);
    double J = Is_Keyword(L, "SoftClay") ? PYCurveState.rd_SoftClayJ : fn_J_at_Depth_X(SoilLayerTable.XLayerTop(L));
    // A J that is not positive falls back to 0.5.
    if (!(J > 0.0)) J = 0.5;
    const bool cyclic = Is_True(AnalysisOptions.b_CyclicLoading);
    // xr is built from the top properties and used by the cyclic reduction below.
    const double xr = 6.0 * t.cu * t.b / (t.gamma * t.b + J * t.cu);
    March_Equivalent_Depth(L, [&](double z, long, double) {
        double pu = (3.0 + t.gamma * z / t.cu + J * z / t.b) * t.cu * t.b;
        if (9.0 * t.cu * t.b < pu) pu = 9.0 * t.cu * t.b;
        if (cyclic) pu *= kCyclicPeakRatio * z / xr;
        return pu;
    });
}

void Compute_Eq_Depth_Stiff_Clay_Water(int& L)
{
    const Layer_Top_Properties t = Top_Properties(L);
    // The average cu down to the layer top drives the resistance terms. The 11 cu b cap uses the
    // cu of the layer's top row.
    const double ca = fn_Avg_Cu_to_Depth_X(SoilLayerTable.XLayerTop(L));
    const bool cyclic = Is_True(AnalysisOptions.b_CyclicLoading);
    March_Equivalent_Depth(L, [&](double z, long, double) {
        double pc = 2.0 * ca * t.b + t.gamma * t.b * z + 2.83 * ca * z;
        if (11.0 * t.cu * t.b < pc) pc = 11.0 * t.cu * t.b;
        const double As = fn_As_Stiff_Clay(z / t.b), Ac = fn_Ac_Stiff_Clay(z / t.b);
        return cyclic ? pc * (0.936 * Ac - 0.4182 * As) : pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
    });
}

void Compute_Eq_Depth_Stiff_Clay_No_Water(int& L)
{
    const Layer_Top_Properties t = Top_Properties(L);
    March_Equivalent_Depth(L, [&](double z, long, double) {
        double pu = (3.0 + t.gamma * z / t.cu + 0.5 * z / t.b) * t.cu * t.b;
        if (9.0 * t.cu * t.b < pu) pu = 9.0 * t.cu * t.b;
        return pu;
    });
}

// The three friction-soil solvers; which: 0 Reese sand, 1 API sand, 2 cemented silt.
void Compute_Eq_Depth_Friction_Soil(int L, int which)
{
    SoilLayerTable_Block& T = SoilLayerTable;
    // phi is taken from the layer's top row, or from its bottom row when the top has none. If
    // neither row has phi, the true depth is kept and input error 10 ends the layer.
    double phi_d = T.SoilPhi(2 * L - 1);
    if (phi_d < 1.0e-10) phi_d = T.SoilPhi(2 * L);
    if (phi_d < 1.0e-10) {
        T.XLayerTopEq(L) = T.XLayerTop(L) - PileSolutionScalars.rd_Ground_Surface_Depth;
        Write_Input_Error_10(L, which);
        return;
    }
    const Layer_Top_Properties t = Top_Properties(L);
    const SandTerms s = Sand_Terms(phi_d * kPi / 180.0);
    const bool cyclic = Is_True(AnalysisOptions.b_CyclicLoading);
    const double zt = T.XLayerTop(L) - PileSolutionScalars.rd_Ground_Surface_Depth;
    const double F0 = T.F0Layer(L);
    March_Equivalent_Depth(L, [&](double z, long k, double G_prev) {
        double d = z;
        // From step 2 on, the deep depth is the share of F0 not yet built times the true depth,
        // never less than z or 0. Example: F0 = 100, G_prev = −40 and zt = 10 give d = 6.
        if (k >= 2) {
            d = (1.0 - std::fabs(G_prev) / F0) * zt;
            if (d < z) d = z;
            if (d < 0.0) d = 0.0;
        }
        double pst, pd, A;
        if (which == 0) {
            pst = Reese_Wedge(s, t.gamma, t.b, z);
            pd = Reese_Flow(s, t.gamma, t.b, d);
            double B;
            // Only A is used; B is required by the call.
            Calc_Sand_A_B_Coefs(z, t.b, AnalysisOptions.b_CyclicLoading, A, B);
        } else {
            pst = (s.C1 * z + s.C2 * t.b) * t.gamma * z;
            pd = s.C3 * t.gamma * t.b * d;
            if (which == 1) {
                A = 3.0 - 0.8 * z / t.b;
                if (A < 0.9) A = 0.9;
            } else {
                A = fn_Coef_at_Depth_Ratio(z, t.b, cyclic ? kCemSiltCyclic : kCemSiltStatic, kCemSiltRatios);
            }
        }
        return A * (pd < pst ? pd : pst);
    });
}

void Compute_Eq_Depth_Sand(int& L) { Compute_Eq_Depth_Friction_Soil(L, 0); }
void Compute_Eq_Depth_API_Sand(int& L) { Compute_Eq_Depth_Friction_Soil(L, 1); }
void Compute_Eq_Depth_Cem_Silt(int& L) { Compute_Eq_Depth_Friction_Soil(L, 2); }

// The solver of layer L by its keyword; false when the keyword has none.
bool Solve_Equivalent_Depth(int& L)
{
    if (Is_Keyword(L, "SoftClay") || Is_Keyword(L, "SoftClyJ")) Compute_Eq_Depth_Soft_Clay(L);
    else if (Is_Keyword(L, "StfClyBW")) Compute_Eq_Depth_Stiff_Clay_Water(L);
    else if (Is_Keyword(L, "StfClyAW") || Is_Keyword(L, "StfClyAK")) Compute_Eq_Depth_Stiff_Clay_No_Water(L);
    else if (Is_Keyword(L, "Sand")) Compute_Eq_Depth_Sand(L);
    else if (Is_Keyword(L, "API Sand")) Compute_Eq_Depth_API_Sand(L);
    else if (Is_Keyword(L, "Cem Silt")) Compute_Eq_Depth_Cem_Silt(L);
    else return false;
    return true;
}

void Write_Layering_Table(int n)
{
    SoilLayerTable_Block& T = SoilLayerTable;
    OutUnit& rpt = Out(UNIT_REPORT);
    const bool us = Is_US();
    Write_Section_Heading("Layering Correction Equivalent Depths of Soil & Rock Layers");
    rpt << "         Top of    Equivalent                                                " << Endl
        << "          Layer     Top Depth  Same Layer  Layer is        F0          F1    " << Endl
        << "Layer     Below       Below      Type As    Rock or     Integral    Integral " << Endl
        << " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer" << Endl
        << (us ? "           ft          ft         Above    Rock Layer      lbs         lbs   "
               : "         meters      meters       Above    Rock Layer      kN          kN    ")
        << Endl << "-----  ----------  ----------  ----------  ----------  ----------  ----------" << Endl;
    // US depths are stored in inches and printed in feet.
    const double to_depth = us ? 1.0 / 12.0 : 1.0;
    for (int L = 1; L <= n; ++L) {
        int w = 3;
        Write_Integer_Field(L, w);
        Write_Blank_Columns(4);
        Write_Real_Field(T.XLayerTop(L) * to_depth, 10);
        Write_Blank_Columns(2);
        Write_Real_Field(T.XLayerTopEq(L) * to_depth, 10);
        Write_Blank_Columns(2);
        // Layer 1 has no layer above it, hence N.A.
        rpt << (L == 1 ? "    N.A.  " : (Is_True(b_SameTypeAsAbove(L)) ? "    Yes   " : "    No    "));
        Write_Blank_Columns(2);
        // Rock rows print N.A. for both integrals.
        if (Is_True(b_LayerIsRockOrBelow(L))) {
            rpt << "    Yes   ";
            Write_Blank_Columns(2);
            rpt << "    N.A.    ";
            Write_Blank_Columns(2);
            rpt << "    N.A.    " << Endl;
            continue;
        }
        rpt << "    No      ";
        Write_Real_Field(T.F0Layer(L), 10);
        Write_Blank_Columns(2);
        // The last layer's F1 is never computed by the loop, so it prints as N.A.
        if (L == n) {
            rpt << "    N.A.  " << Endl;
        } else {
            Write_Real_Field(T.F1Layer(L), 10);
            Write_Blank_Line();
        }
    }
    rpt << Endl << "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals " << Endl
        << "       for Layer n. Layering correction equivalent depths are computed only " << Endl
        << "       for soil types with both shallow-depth and deep-depth expressions for " << Endl
        << "       peak lateral load transfer. These soil types are soft and stiff clays, " << Endl
        << "       non-liquefied sands, and cemented c-phi soil. " << Endl << Endl;
}

} // namespace

void Clear_Layering_Correction_Flags()
{
    // Both flag arrays go back to their start values for the next run.
    Restore_Start_Value(b_LayerIsRockOrBelow);
    Restore_Start_Value(b_SameTypeAsAbove);
}

void Compute_Layering_Correction()
{
    SoilLayerTable_Block& T = SoilLayerTable;
    Out(UNIT_RUNMSG) << "Starting computations of layering depth corrections" << Endl << Endl;
    int n = T.i_Number_of_Layers;
    if (n > kMaxSoilLayers) n = kMaxSoilLayers;
    // With one layer, its equivalent top is the ground surface and nothing else is computed.
    if (n <= 1) {
        T.XLayerTopEq(1) = 0.0;
        return;
    }
    // Every layer starts at its true depth below the ground surface. This is the result kept when
    // the correction is off or a layer is skipped.
    for (int L = 2; L <= n; ++L) T.XLayerTopEq(L) = T.XLayerTop(L) - PileSolutionScalars.rd_Ground_Surface_Depth;
    T.F0Layer.fill(0.0);
    T.F1Layer.fill(0.0);
    b_LayerIsRockOrBelow.fill(kFalse);
    b_SameTypeAsAbove.fill(kFalse);
    for (int L = 1; L <= n; ++L) {
        if (Is_Keyword(L, "WeakRock") || Is_Keyword(L, "Vuggy LS") || Is_Keyword(L, "Piedmont") ||
            Is_Keyword(L, "MassRock") || Is_Keyword(L, "Frz Soil")) {
            for (int M = L; M <= n; ++M) b_LayerIsRockOrBelow(M) = kTrue;
            break;
        }
    }
    int first = 1;
    // Layer 1 always gets its F1 integral, from equivalent depth 0, so F0 of layer 2 exists even
    // when the correction is disabled.
    T.F0Layer(1) = 0.0;
    Compute_F1(first);
    T.F0Layer(2) = T.F1Layer(1);
    // When the correction is off, the run returns with true depths and no table.
    if (!Is_True(AnalysisOptions.UseLayeringCorrection)) return;

    // Layers are processed in order. Each one needs F0(L), built from the layer above, and the
    // stacking case needs XLayerTopEq(L−1). A skipped layer leaves F0(L+1) at 0, so the march
    // keeps the next layer's true depth.
    for (int L = 2; L <= n; ++L) {
        if (Is_True(b_LayerIsRockOrBelow(L)) || !(T.XLayerTop(L) < PYCurveState.rd_PileLength)) continue;
        const bool same = T.i_SoilLayer_py_Type(L) == T.i_SoilLayer_py_Type(L - 1);
        if (same) b_SameTypeAsAbove(L) = kTrue;
        if (same && !Is_True(AnalysisOptions.UseinSoilsofSameType)) {
            // Same type without the option: the layer stacks directly below the layer above, at
            // that layer's equivalent top plus its thickness.
            T.XLayerTopEq(L) = T.XLayerTopEq(L - 1) + (T.XLayerBottom(L - 1) - T.XLayerTop(L - 1));
        } else {
            Solve_Equivalent_Depth(L);
        }
        if (L < n) {
            // F1 runs after the equivalent depth is known, because Compute_F1 integrates from
            // XLayerTopEq(L).
            Compute_F1(L);
            T.F0Layer(L + 1) = T.F0Layer(L) + T.F1Layer(L);
        }
    }
    Write_Layering_Table(n);
}

} // namespace quirn
