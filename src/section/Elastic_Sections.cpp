// Closed-form bending curves of the sections that need no fibre model: the
// elastic section (type 11, constant E I of the section top) and the elastic
// section with a plastic moment (type 12, bilinear curve, and the moment and
// shear capacities at the pile nodes of the section).
#include <algorithm>
#include <cmath>

#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/CurrentSection.h"
#include "data/LRFDFactoredLoads.h"
#include "data/NodeMomentCapacity.h"
#include "data/NodeShearCapacity.h"
#include "data/PileNodeArrays.h"
#include "data/PileSectionRecords.h"
#include "data/SectionMEITables.h"
#include "data/SectionMomentCapacity.h"
#include "report/File_Units.h"
#include "section/Section_Analysis.h"
#include "run/Depth_Compare.h"

namespace quirn {

namespace {

constexpr double kPiValue = 3.141592653589793;
constexpr double kTinyMoment = 9.9999E-99;

// Thrust levels of the curves, kept within the tables.
int Curve_Thrust_Count()
{
    const int n = Is_True(AnalysisOptions.UseLRFD) ? LRFDFactoredLoads.i_Number_of_LRFD_Thrusts
                                                   : AxialThrustTable.i_Number_of_Thrusts;
    return std::clamp(n, 0, kMEIThrusts);
}

bool Section_Units_US() { return CurrentSection.i_SectionUnits == 1; }

// q(x) = a x + b through (x_top, q_top) and (x_bot, q_bot) over length L; a
// section of no length has no slope.
struct LinearLine {
    double a = 0.0, b = 0.0;
    LinearLine(double q_top, double q_bot, double L, double x_bot)
    {
        a = (L != 0.0) ? (q_bot - q_top) / L : 0.0;
        b = (L != 0.0) ? q_bot - x_bot * a : q_top;
    }
    double at(double x) const { return a * x + b; }
};

// Plot-file texts of the curves of a closed-form section: the thrust count
// line, the curve line and the point line (US customary and SI), and the label
// of the point number.
struct Curve_Plot_Texts {
    const char* count_line;
    const char* curve_us;
    const char* curve_si;
    const char* point_us;
    const char* point_si;
    const char* point_label;
};

// The plot records of the n curves of section s: per curve its point count,
// thrust and moment capacity, then moment, EI and curvature of every point.
void Write_Curve_Plot_Records(int s, int n, bool us, const Curve_Plot_Texts& x)
{
    const SectionMEITables_Block& T = SectionMEITables;
    const double f = us ? 1000.0 : 1.0;
    Out(UNIT_PLOT) << I(AxialThrustTable.i_Number_of_Thrusts, 5) << Tab(105) << x.count_line << Endl;
    for (int k = 1; k <= n; ++k) {
        Out(UNIT_PLOT) << I(T.SectionCurvePoints(s, k), 5) << Blanks(10) << E(AxialThrustTable.AxialThrust(k), 15, 7)
                       << E(SectionMomentCapacity(s, k) / f, 15, 7) << Tab(105) << (us ? x.curve_us : x.curve_si)
                       << Endl;
        const int np = std::clamp(T.SectionCurvePoints(s, 1), 0, kMEICurvePoints);
        for (int j = 1; j <= np; ++j) {
            Out(UNIT_PLOT) << E(T.SectionMoment(s, k, j), 15, 7) << E(T.SectionEI(s, k, j), 15, 7)
                           << E(T.SectionCurvature(s, k, j), 15, 7) << Tab(105) << (us ? x.point_us : x.point_si)
                           << I(s) << ", AxLd#=" << I(k) << x.point_label << I(j) << Endl;
        }
    }
}

const Curve_Plot_Texts kElasticPlotTexts = {
    "Line 3e : Number of axial thrusts for elastic section",
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section",
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section",
    "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
    "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
    ", CurvPnt#="};

const Curve_Plot_Texts kElasticPlasticPlotTexts = {
    "Line 3f : Number of axial thrusts for elastic-plastic section",
    "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section",
    "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section",
    "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
    "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
    ", Pnt#="};

} // namespace

void Compute_Elastic_Section(int& s)
{
    if (s < 1 || s > kMEISections) return;
    const PileSectionRecord& r = PileSectionRecords(s);
    SectionMEITables_Block& T = SectionMEITables;
    const bool us = Section_Units_US();
    const double f = us ? 1000.0 : 1.0;
    const double EI = r.rd_ElasticE * r.rd_ElasticInertiaTop;
    const int n = Curve_Thrust_Count();

    for (int k = 1; k <= n; ++k) {
        for (int j = 1; j <= kMEICurvePoints; ++j) {
            const double phi = 10.0 * j;
            double M = phi * EI;
            if (std::fabs(M) < kTinyMoment) M = 0.0;
            T.SectionCurvature(s, k, j) = phi;
            T.SectionEI(s, k, j) = EI / f;
            T.SectionMoment(s, k, j) = M / f;
        }
        T.SectionCurvePoints(s, k) = kMEICurvePoints;
        SectionMomentCapacity(s, k) = T.SectionMoment(s, k, kMEICurvePoints) * f;
    }

    Write_Curve_Plot_Records(s, n, us, kElasticPlotTexts);

    Out(UNIT_REPORT) << "Moment-curvature properties were derived from elastic section properties" << Endl << Endl
                     << Endl;
}

void Compute_ElasticPlastic_Section(int& s)
{
    if (s < 1 || s > kMEISections) return;
    const PileSectionRecord& r = PileSectionRecords(s);
    SectionMEITables_Block& T = SectionMEITables;
    PileNodeArrays_Block& A = PileNodeArrays;
    const bool us = Section_Units_US();
    const double f = us ? 1000.0 : 1.0;

    Out(UNIT_RUNMSG) << "Start of computing elastic-plastic stiffness and moment capacity of Section " << I(s)
                     << Endl;

    // Linear variation along the section.
    const double L = r.rd_SectionLength, x_top = r.rd_SectionTopDepth, x_bot = r.rd_SectionBottomDepth;
    const double Emod = r.rd_ElasticE;
    const double EI_top = Emod * r.rd_ElasticInertiaTop;
    const double Mp_top = r.rd_PlasticMomentTop;
    const LinearLine EI_line(EI_top, Emod * r.rd_ElasticInertiaBottom, L, x_bot);
    const LinearLine Mp_line(Mp_top, r.rd_PlasticMomentBottom, L, x_bot);
    const LinearLine V_line(r.rd_ShearCapacityTop,
                            Is_True(r.b_Tapered) ? r.rd_ShearCapacityBottom : r.rd_ShearCapacityTop, L, x_bot);
    const LinearLine W_line(r.rd_ElasticWidthTop, r.rd_ElasticWidthBottom, L, x_bot);
    const LinearLine H_line(r.rd_ElasticDepthTop, r.rd_ElasticDepthBottom, L, x_bot);

    // Equivalent yield stress from the top of the section.
    const int shape = r.i_ElasticShape;
    double c_top = 0.0, c_bot = 0.0;
    if (shape == 1) { c_top = r.rd_ElasticDepthTop / 2.0; c_bot = r.rd_ElasticDepthBottom / 2.0; }
    else if (shape == 2 || shape == 3 || shape == 6) { c_top = r.rd_ElasticWidthTop / 2.0; c_bot = r.rd_ElasticWidthBottom / 2.0; }
    const LinearLine c_line(c_top, c_bot, L, x_bot);
    const bool uses_fy = shape == 1 || shape == 2 || shape == 3 || shape == 6;
    const double fy = (uses_fy && r.rd_ElasticInertiaTop != 0.0) ? Mp_top * c_top / r.rd_ElasticInertiaTop : 0.0;

    auto node_line = [](int i, double cap, double ei) {
        Out(UNIT_RUNMSG) << "Node " << I(i, 3) << "   Mom. Cap. = " << F(cap, 15, 1) << "   EI = " << E(ei, 15, 6)
                         << Endl;
    };

    // Capacities at the nodes of the section (none before the nodes exist).
    const int first = std::max(1, A.Section_First_Node(s));
    const int last = std::min(kCapacityNodes, A.Section_Last_Node(s));
    for (int i = first; i <= last; ++i) {
        if (i == 1) {
            NodeMomentCapacity(1) = Mp_top;
            NodeShearCapacity(1) = V_line.at(0.0);
            node_line(1, NodeMomentCapacity(1), EI_top);
            continue;
        }
        const double x = A.X_Node(i);
        if (!(Depth_Is_Below(x, x_top) && !Depth_Is_Below(x, x_bot))) continue;
        NodeShearCapacity(i) = V_line.at(x);
        double cap = Mp_line.at(x);
        const double c = c_line.at(x), W = W_line.at(x), H = H_line.at(x);
        const bool W_varies = W_line.a != 0.0, H_varies = H_line.a != 0.0;
        // Scaled with the elastic section modulus; a fibre distance of zero
        // leaves the linear plastic moment.
        switch (shape) {
        case 1:
            cap = (W_varies || H_varies) ? (c > 0.0 ? fy * W * H * H * H / 12.0 / c : cap) : Mp_top;
            break;
        case 2: case 6:
            cap = W_varies ? (c > 0.0 ? fy * (kPiValue / 64.0) * std::pow(W, 4) / c : cap) : Mp_top;
            break;
        case 3:
            cap = (W_varies || H_varies)
                      ? (c > 0.0 ? fy * (kPiValue / 64.0) * (std::pow(W, 4) - std::pow(W - 2.0 * H, 4)) / c : cap)
                      : Mp_top;
            break;
        case 4: case 5:
            cap = Mp_top;
            break;
        default:
            break;
        }
        NodeMomentCapacity(i) = cap;
        node_line(i, cap, EI_line.at(x));
    }

    // Bilinear curve: 100 elastic points up to the plastic moment, then 50
    // points at a slightly rising plastic moment out to 11 times the yield
    // curvature. A section without stiffness has no yield curvature.
    const double phi0 = (EI_top != 0.0) ? (Mp_top / EI_top) / 100.0 : 0.0;
    const double phi_y = 100.0 * phi0;
    const int n = Curve_Thrust_Count();
    for (int k = 1; k <= n; ++k) {
        for (int j = 1; j <= 100; ++j) {
            const double phi = j * phi0;
            double M = phi * EI_top;
            if (std::fabs(M) < kTinyMoment) M = 0.0;
            T.SectionCurvature(s, k, j) = phi;
            T.SectionEI(s, k, j) = EI_top / f;
            T.SectionMoment(s, k, j) = M / f;
        }
        for (int m = 1; m <= 50; ++m) {
            const int j = 100 + m;
            const double phi = phi_y + 20.0 * m * phi0;
            const double M = Mp_top * (1.0 + 2.0E-8 * m);
            T.SectionCurvature(s, k, j) = phi;
            T.SectionMoment(s, k, j) = M / f;
            T.SectionEI(s, k, j) = (phi != 0.0 ? M / phi : EI_top) / f;
        }
        T.SectionCurvePoints(s, k) = kMEICurvePoints;
        SectionMomentCapacity(s, k) = T.SectionMoment(s, k, kMEICurvePoints) * f;
    }

    Write_Curve_Plot_Records(s, n, us, kElasticPlasticPlotTexts);

    Out(UNIT_REPORT) << "Moment-curvature properties were derived from elastic-plastic section properties" << Endl
                     << Endl << Endl;
    Out(UNIT_RUNMSG) << "Completed computing elastic-plastic stiffness of Section " << I(s) << Endl;
}

} // namespace quirn
