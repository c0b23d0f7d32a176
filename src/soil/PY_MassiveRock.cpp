// Massive rock p-y criterion ("MassRock") after Liang, Yang and Nusairat
// (2009): the rock mass strength of the generalised Hoek-Brown criterion gives
// an equivalent friction angle and cohesion, from which a shallow wedge
// resistance p_us and a deep flow resistance p_ud follow; p_u is the smaller.
// The initial modulus K_i comes from the rock mass modulus and the pile's
// bending stiffness, and the curve is the hyperbola p = y / (y / p_u + 1 / K_i).
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "input/Free_Format.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "run/Error_Stop.h"
#include "run/Node_Forces.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/Rock_Lookups.h"
#include "soil/Soil_Lookups.h"
#include "soil/Soil_Unit_Pairs.h"
#include "run/Depth_Compare.h"

namespace quirn {

namespace {

constexpr double kPi = 3.141592653589793;

// Deflections of the printed points as multiples of y_ref: point k lies where
// p / p_u = 0, 0.1, 0.2, ... 0.96 on the hyperbola, the last at 1.2 times the
// deflection of 0.96 p_u.
const double kPointRatio[17] = {0.0,
                                1.0 / 9.0,
                                0.25,
                                1.0 / 2.3333333333333335,
                                1.0 / 1.5,
                                1.0,
                                1.0 / 0.6666666666666667,
                                1.0 / 0.4285714285714286,
                                4.0,
                                1.0 / 0.17647058823529416,
                                1.0 / 0.11111111111111116,
                                1.0 / 0.09289617486338786,
                                1.0 / 0.07526881720430101,
                                1.0 / 0.06382978723404253,
                                1.0 / 0.05263157894736836,
                                1.0 / 0.04166666666666674,
                                1.2 / 0.04166666666666674};

// Equivalent Mohr-Coulomb parameters of the Hoek-Brown envelope at the
// minor principal stress sigma_3.
struct HoekBrownPoint {
    double sigma_3, sigma_1, sigma_n, tau, phi, c;
};

HoekBrownPoint Hoek_Brown_At(double sigma_3, double qu, double mb, double s, double a)
{
    HoekBrownPoint h;
    h.sigma_3 = sigma_3;
    h.sigma_1 = sigma_3 + qu * std::pow(mb * sigma_3 / qu + s, a);
    const double D = h.sigma_1 - sigma_3;
    h.sigma_n = sigma_3 + D * D / (0.5 * qu * mb + 2.0 * D);
    h.tau = (h.sigma_n - sigma_3) * std::sqrt(1.0 + qu * mb / (2.0 * D));
    // 2 tau / D cannot exceed 1 in exact arithmetic; round-off at a vanishing
    // mb must not take the arcsine out of its domain.
    const double r = std::min(1.0, std::max(-1.0, 2.0 * h.tau / D));
    h.phi = kPi / 2.0 - std::asin(r);
    h.c = h.tau - h.sigma_n * std::tan(h.phi);
    return h;
}

struct MassRockPoint {
    double b, EI, qu, gamma, nu, mi, GSI, Ei, Erm, Erm_used;
    double mb, s, a;
    double H, sigma_top;
    HoekBrownPoint shallow, deep;
    double theta, beta, Ka, Ko, Zo, C1, C2, C3, C4, C5;
    double Ka_d, P_active, Tau_max;
    double p_us, p_ud, p_u, K_i, y_ref;
};

double Mass_Rock_P(const MassRockPoint& m, double y)
{
    if (y <= 0.0) return 0.0;
    return y / (y / m.p_u + 1.0 / m.K_i);
}

void Write_Input_Error_82()
{
    RunState.i_Error_Code = 182;
    Out(UNIT_REPORT) << "**** Input Data Error No. 82 ****" << Endl << Endl
                     << "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus " << Endl
                     << "          for massive rock properties are both equal to zero." << Endl << Endl
                     << "Solution: Correct the input data so that the input data for either Option " << Endl
                     << "          1 or 2 input is valid." << Endl;
    Out(UNIT_RUNMSG) << "**** Input Data Error No. 82 ****" << Endl << Endl
                     << "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus " << Endl
                     << "          for massive rock properties are both equal to zero." << Endl << Endl
                     << "Solution: Correct the input data so that the input data for either Option " << Endl
                     << "          1 or 2 input is valid." << Endl;
}

// Initial bending stiffness of the pile at a printed depth: that of the first
// node of the section holding the depth, or the first point of the section's
// moment-curvature curve, or for a pile of elastic sections (no such curve)
// its elastic EI. The node values belong to the load cases: curves printed
// before the load cases (all but the extended ones) would find there only
// what an earlier analysis in the process left, and do not read them.
double EI_At_Output_Depth(int i, double z, double elastic_EI)
{
    const bool after_load_cases = PYCurveState.ExtendPYCurvesMaximumDisp == 1;
    const PilePropertyPoints_Block& P = PilePropertyPoints;
    int nsec = P.i_NumPileProps / 2;
    if (nsec > kNodeSectionSlots) nsec = kNodeSectionSlots;
    if (nsec < 1) return elastic_EI;
    int s = nsec;
    for (int k = 1; k <= nsec; ++k) {
        if (!Depth_Is_Below(z, P.XPileProp(2 * k))) {
            s = k;
            break;
        }
    }
    double EI = 0.0;
    const int first = PileNodeArrays.Section_First_Node(s);
    if (after_load_cases && first >= 1 && first <= kNodeSlots) EI = PileNodeArrays.EI_Initial_Node(first);
    if (!(EI > 0.0) && i >= 1 && i <= kNodeSlots) {
        // The curve lookup leaves the first point of the curve in the node's
        // initial stiffness; slot i is a pile node's, which is kept as it was.
        const double kept = PileNodeArrays.EI_Initial_Node(i);
        int level = 1;
        fn_EI_at_Node(i, s, level);
        EI = PileNodeArrays.EI_Initial_Node(i);
        PileNodeArrays.EI_Initial_Node(i) = kept;
    }
    if (!(EI > 0.0)) EI = elastic_EI;
    return EI;
}

void Field_Line(const std::string& label, double v, const std::string& unit)
{
    Out(UNIT_REPORT) << label << Tab(56) << "= ";
    Write_Real_Field(v, 12);
    Out(UNIT_REPORT) << " " << unit << Endl;
}

void Write_Mass_Rock_Block(int L, double z, double zb, const MassRockPoint& m, double pm, double ym)
{
    const bool us = PY_US_Units();
    const std::string st = PY_Word_Stress();
    const std::string st4 = us ? "psi " : "kPa ";
    const std::string ll = PY_Word_Line_Load();
    PY_Curve_Heading("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009", L, 10, z,
                     zb);
    PY_Value_Line("Pile diameter", F(PY_Diameter_Out(m.b), 12, 3), PY_Word_Diameter());
    Field_Line("Bending Stiffness of pile (Initial)", m.EI, us ? "lb-in^2" : "kN-m^2");
    PY_Value_Line("Uniaxial compressive strength", F(m.qu, 12, 3), st);
    PY_Value_Line("Average Effective Unit Weight", F(us ? 1728.0 * m.gamma : m.gamma, 12, 3), PY_Word_Unit_Weight());
    PY_Value_Line("Poisson's Ratio", F(m.nu, 12, 4));
    PY_Value_Line("Hoek-Brown Material Index, mi", I(static_cast<int>(m.mi), 10));
    PY_Value_Line("Geological Strength Index, GSI", F(m.GSI, 12, 3));
    Field_Line("Intact Rock Modulus", m.Ei, st4);
    PY_Value_Line("Blast damage factor", F(0.0, 12, 3));
    PY_Value_Line("m_b", F(m.mb, 12, 3));
    Field_Line("a", m.a, "");
    Field_Line("s", m.s, "");
    Field_Line(m.Erm > 0.0 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", m.Erm_used, st4);
    PY_Value_Line("H_socket", F(m.H, 12, 3), PY_Word_Length());
    PY_Value_Line("Effective overburden stress at rock surface", F(m.sigma_top, 12, 3), st);
    PY_Value_Line("Sigma at H_socket/3 for p_us", F(m.shallow.sigma_3, 12, 3), st);
    PY_Value_Line("Sigma_1 for p_us", F(m.shallow.sigma_1, 12, 3), st);
    PY_Value_Line("Sigma_n for p_us", F(m.shallow.sigma_n, 12, 3), st);
    PY_Value_Line("Tau for p_us", F(m.shallow.tau, 12, 3), st);
    PY_Value_Line("Effective friction in radians for p_us", F(m.shallow.phi, 12, 3), "rad");
    PY_Value_Line("Effective friction in degrees for p_us", F(m.shallow.phi * 180.0 / kPi, 12, 3), "deg");
    PY_Value_Line("Effective cohesion for p_us", F(m.shallow.c, 12, 3), st);
    PY_Value_Line("Theta in radians for p_us", F(m.theta, 12, 3), "rad");
    PY_Value_Line("Beta in radians for p_us", F(m.beta, 12, 3), "rad");
    PY_Value_Line("Ka for p_us", F(m.Ka, 12, 3));
    PY_Value_Line("Ko for p_us", F(m.Ko, 12, 3));
    PY_Value_Line("Zo for p_us", F(m.Zo, 12, 3));
    const double C[5] = {m.C1, m.C2, m.C3, m.C4, m.C5};
    for (int k = 0; k < 5; ++k) Field_Line("C" + std::to_string(k + 1), C[k], ll);
    PY_Value_Line("Sigma_3 used for p_ud", F(m.deep.sigma_3, 12, 3), st);
    PY_Value_Line("Sigma_1 for p_ud", F(m.deep.sigma_1, 12, 3), st);
    PY_Value_Line("Effective friction angle in radians for p_ud", F(m.deep.phi, 12, 3), "rad");
    PY_Value_Line("Effective friction angle in degrees for p_ud", F(m.deep.phi * 180.0 / kPi, 12, 3), "deg");
    PY_Value_Line("Effective cohesion for p_ud", F(m.deep.c, 12, 3), st);
    PY_Value_Line("Ka for p_ud", F(m.Ka_d, 12, 3));
    PY_Value_Line("P_active", F(m.P_active, 12, 3), st);
    PY_Value_Line("Maximum interface shear stress, Tau_max", F(m.Tau_max, 12, 3), st);
    PY_Value_Line("p_us", F(m.p_us, 12, 3), ll);
    PY_Value_Line("p_ud", F(m.p_ud, 12, 3), ll);
    PY_Value_Line(m.p_ud <= m.p_us ? "p_u (deep conditions control)" : "p_u (shallow conditions control)",
                  F(m.p_u, 12, 3), ll);
    PY_Value_Line("K_i", F(m.K_i, 12, 3), st);
    PY_Value_Line("p-multiplier", F(pm, 12, 5));
    PY_Value_Line("y-multiplier", F(ym, 12, 5));
    Out(UNIT_REPORT) << Endl;
    Out(UNIT_REPORT) << (m.Erm > 0.0 ? "Computation Option 2: Input value for rock mass modulus used in computations."
                                     : "Computation Option 1: Rock mass modulus value computed internally.")
                     << Endl;
}

void Print_Mass_Rock_Curve(int i, const MassRockPoint& m, double pm, double ym)
{
    const bool us = PY_US_Units();
    int units = AnalysisControl.IUNITS;
    Write_PY_Table_Heading(units);
    Out(UNIT_PLOT) << E(PYCurveState.XPYOutputDepth(i), 15, 7) << I(17, 5) << Tab(105)
                   << (us ? "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. "
                          : "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ")
                   << I(i) << Endl;
    const double stretch = PY_Stretch_Factor(i, kPointRatio[16] * m.y_ref);
    for (int k = 1; k <= 17; ++k) {
        const double y = kPointRatio[k - 1] * m.y_ref * stretch;
        double yo = ym * y, po = pm * Mass_Rock_P(m, y);
        Write_PY_Point(yo, po);
        Out(UNIT_PLOT) << E(yo, 15, 7) << E(po, 15, 7) << Tab(105) << "Line 8(" << I(k)
                       << (us ? "): y (in), p (lb/in), for Massive Rock" : "): y (m),  p (kN/m),  for Massive Rock")
                       << Endl;
    }
}

} // namespace

void Compute_PY_MassRock(int& L)
{
    PileNodeArrays_Block& A = PileNodeArrays;
    const SoilLayerTable_Block& T = SoilLayerTable;
    const bool curve_mode = PY_In_Curve_Mode();
    const bool us = PY_US_Units();
    const double gs = PileSolutionScalars.rd_Ground_Surface_Depth;
    double EI_previous = 0.0;

    for (int i = PileSolutionScalars.i_Top_Node; i <= PileSolutionScalars.i_Bottom_Node; ++i) {
        double x = A.X_Node(i);
        double z = PY_Point_Depth(i);
        const double zb = z - gs;
        MassRockPoint m;

        double pm, ym;
        PY_Point_Multipliers(z, pm, ym);
        if (RunState.i_Error_Code > 0) return;
        m.b = PY_Point_Width(x);
        if (RunState.i_Error_Code > 0) return;
        const double elastic_EI = PileSolutionScalars.rd_EI_at_X;
        m.gamma = PY_Point_Gamma(z);
        if (RunState.i_Error_Code > 0) return;
        m.qu = fn_HB_qu_at_Depth_X(z);
        if (RunState.i_Error_Code > 0) return;

        if (curve_mode) {
            m.EI = EI_At_Output_Depth(i, z, elastic_EI);
        } else {
            // A stiffness that is not a number is passed over for the one of
            // the node above in the layer.
            const double e = A.EI_Initial_Node(i);
            if (!std::isnan(e)) EI_previous = e;
            m.EI = EI_previous;
        }

        m.mi = T.SoilMi(2 * L - 1);
        m.GSI = T.SoilGSI(2 * L - 1);
        m.nu = fn_Nu_at_Depth_X(z, L);
        if (RunState.i_Error_Code > 0) return;
        m.Ei = fn_Ei_at_Depth_X(L, z);
        m.Erm = fn_Erm_at_Depth_X(L, z);
        if (RunState.i_Error_Code > 0) return;

        if (m.Erm > 0.0) {
            const double r = m.Erm / m.qu;
            if (Below_Limit(r, 10.0) || Above_Limit(r, 350.0)) Record_Warning(-330);
        } else {
            const double r = m.Ei / m.qu;
            if (Below_Limit(r, 75.0) || Above_Limit(r, 350.0)) Record_Warning(-331);
        }
        if (!(m.Ei > 0.0) && !(m.Erm > 0.0)) {
            Write_Input_Error_82();
            // The two moduli of a row stand on one property line.
            Point_Error_At_Layer_Rows(T.SoilEi, L);
            Write_Input_Location();
            return;
        }

        // Hoek-Brown constants of the rock mass (undisturbed, no blast damage).
        m.mb = m.mi * std::exp((m.GSI - 100.0) / 28.0);
        m.s = std::exp((m.GSI - 100.0) / 9.0);
        m.a = std::max(0.5, 0.65 - m.GSI / 200.0);

        // Socket depth below the rock surface, measured vertically like the
        // layer top, and the effective stresses of the two mechanisms.
        const double top = T.XLayerTop(L);
        m.H = z - top;
        double z3 = top + m.H / 3.0;
        double top_depth = top;
        const double gamma_3 = fn_Avg_Gamma_to_Depth_X(z3);
        if (RunState.i_Error_Code > 0) return;
        const double gamma_top = fn_Avg_Gamma_to_Depth_X(top_depth);
        if (RunState.i_Error_Code > 0) return;
        const double sigma_3s = std::max(0.0, (z3 - gs) * gamma_3);
        m.sigma_top = std::max(0.0, gamma_top * (top - gs));
        const double sigma_3d = std::max(0.0, zb * m.gamma);

        // Shallow wedge.
        m.shallow = Hoek_Brown_At(sigma_3s, m.qu, m.mb, m.s, m.a);
        const double phi = m.shallow.phi, c = m.shallow.c, H = m.H, g = m.gamma, b = m.b;
        m.theta = phi / 2.0;
        m.beta = kPi / 4.0 + phi / 2.0;
        m.Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
        m.Ko = 1.0 - std::sin(phi);
        const double sigma_m = m.sigma_top + 0.5 * H * g;
        const double tb = std::tan(m.beta), tt = std::tan(m.theta), tp = std::tan(phi);
        const double ct = std::cos(m.theta), cb = std::cos(m.beta), sb = std::sin(m.beta);
        m.C1 = (H * tb / ct) * (sigma_m * m.Ko * tp + c);
        const double Ew = (2.0 * H * tb * tt + b) * c;
        m.C2 = (((m.sigma_top + g * H) * b + (2.0 * m.sigma_top + g * H) * H * tb * tt) * tb + 2.0 * m.C1 * ct * cb + Ew) /
               (sb - tp * cb);
        m.C3 = Ew / cb + tp * m.C2;
        m.C4 = H * tb * m.Ko * sigma_m / ct;
        // Without effective weight there is no depth of tension cracking and
        // no active thrust on the pile face: the last term vanishes (its limit
        // as the unit weight tends to zero).
        if (g > 0.0) {
            m.Zo = 2.0 * c / (std::sqrt(m.Ka) * g) - m.sigma_top / g;
            m.C5 = std::max(0.0, (H - m.Zo) * m.Ko * b * g);
        } else {
            m.Zo = std::numeric_limits<double>::infinity();
            m.C5 = 0.0;
        }
        m.p_us = (2.0 * m.C1 * ct + m.C3) * sb + m.C2 * cb - 2.0 * m.C4 * std::sin(m.theta) - m.C5;

        // Deep flow around the pile.
        m.deep = Hoek_Brown_At(sigma_3d, m.qu, m.mb, m.s, m.a);
        m.Ka_d = std::pow(std::tan(kPi / 4.0 - m.deep.phi / 2.0), 2);
        PYCurveState.rd_PY_Phi = kPi / 4.0 + m.deep.phi / 2.0;
        m.P_active = std::max(0.0, sigma_3d * m.Ka_d - 2.0 * m.deep.c * std::sqrt(m.Ka_d));
        m.Tau_max = kRockInterfaceShearFactor.In(us) * std::sqrt(m.qu);
        m.p_ud = (kPi / 4.0 * m.deep.sigma_1 - m.P_active + 2.0 * m.Tau_max / 3.0) * b;
        m.p_u = std::min(m.p_us, m.p_ud);

        // Initial modulus from the rock mass modulus and the pile stiffness.
        m.Erm_used = m.Erm > 0.0 ? m.Erm : (m.Ei / 100.0) * std::exp(m.GSI / 21.7);
        const double b1 = us ? 12.0 : 0.3048;
        m.K_i = (b / b1) * m.Erm_used * std::exp(-2.0 * m.nu) *
                std::pow(m.EI / (m.Erm_used * std::pow(b, 4)), 0.284);
        m.y_ref = m.p_u / m.K_i;

        if (!curve_mode) {
            const double y = PY_Node_Deflection(i, ym);
            if (y >= 1.0e-14) A.Es_Node(i) = (pm / ym) * (Mass_Rock_P(m, y) / y);
            else A.Es_Node(i) = m.K_i / ym;
            continue;
        }
        Write_Mass_Rock_Block(L, z, zb, m, pm, ym);
        Print_Mass_Rock_Curve(i, m, pm, ym);
    }
}

} // namespace quirn
