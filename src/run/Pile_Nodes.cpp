// Pile properties at a distance from the pile head, interpolated between the
// pile-property points (with the exact shape formulas of tapered elastic
// sections), and the assignment of nodes to pile sections and soil layers.
#include "run/Pile_Nodes.h"

#include <cmath>

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/SoilLayerTable.h"
#include "report/Unit_Factors.h"
#include "run/Depth_Compare.h"

namespace quirn {

namespace {

const double kPi = 3.14159265358979323846;

// True when the section's area and inertia agree with a shape formula at both
// ends within 1e-6 in^2 and 1e-6 in^4 (the same area and moment of inertia in
// SI units, m^2 and m^4).
bool Shape_Matches(double a_top, double a_formula_top, double i_top, double i_formula_top,
                   double a_bot, double a_formula_bot, double i_bot, double i_formula_bot)
{
    const bool us = AnalysisControl.IUNITS != AnalysisControl.i_SI;
    const double a_tol = From_US(1.0e-6, kMetersPerInch * kMetersPerInch).In(us);
    const double i_tol = From_US(1.0e-6, kMetersPerInch * kMetersPerInch * kMetersPerInch * kMetersPerInch).In(us);
    return std::fabs(a_top - a_formula_top) <= a_tol && std::fabs(i_top - i_formula_top) <= i_tol &&
           std::fabs(a_bot - a_formula_bot) <= a_tol && std::fabs(i_bot - i_formula_bot) <= i_tol;
}

// Value at x of the line through (x1, v1) and (x2, v2).
double Line_At(double x1, double x2, double v1, double v2, double x)
{
    double s = 0.0, c = 0.0;
    Calc_Line_Coefficients(x1, x2, v1, v2, s, c);
    return s * x + c;
}

// First and last node of every layer from the depths Z_Node(1..n); a node
// on a layer boundary (within the depth tolerance) belongs to the deeper
// layer, except the pile tip, which belongs to the layer the pile ends in
// (the soil lookups take the upper layer's values there too). The same scan
// serves the p-y output depths, where a layer with no depth at or below its
// top gets none; last_is_tip tells whether the deepest point is the pile tip
// (always so for the pile nodes).
void Assign_Layers(int n, bool last_is_tip)
{
    SoilLayerTable_Block& T = SoilLayerTable;
    PileNodeArrays_Block& A = PileNodeArrays;
    for (int L = 1; L <= kSoilLayerSlots; ++L) {
        T.i_TopNodeInLayer(L) = 0;
        T.i_BottomNodeInLayer(L) = 0;
    }
    int nl = T.i_Number_of_Layers;
    if (nl < 1 || n < 1) return;
    if (nl > kMaxSoilLayers) nl = kMaxSoilLayers;
    int last_with_nodes = 0;
    for (int L = 1; L <= nl; ++L) {
        int j = 0;
        for (int i = 1; i <= n; ++i) {
            if (!Depth_Is_Above(A.Z_Node(i), T.XLayerTop(L))) { j = i; break; }
        }
        // A layer whose top lies below the last node (or output depth) holds
        // none: soil acts only on nodes at or below the top of their layer.
        if (j == 0) continue;
        if (Depth_Is_Below(A.Z_Node(j), T.XLayerBottom(L))) continue;
        T.i_TopNodeInLayer(L) = j;
        last_with_nodes = L;
        // The deepest point lies in this layer: above its bottom, or on it
        // as the pile tip. On its bottom otherwise, it starts the next layer.
        if (Depth_Is_Above(A.Z_Node(n), T.XLayerBottom(L)) ||
            (last_is_tip && Depth_Is_On(A.Z_Node(n), T.XLayerBottom(L))))
            break;
    }
    if (last_with_nodes == 0) return;
    T.i_BottomNodeInLayer(last_with_nodes) = n;
    for (int L = 1; L < last_with_nodes; ++L) {
        if (T.i_TopNodeInLayer(L) == 0) continue;
        for (int K = L + 1; K <= last_with_nodes; ++K) {
            if (T.i_TopNodeInLayer(K) != 0) {
                T.i_BottomNodeInLayer(L) = T.i_TopNodeInLayer(K) - 1;
                break;
            }
        }
    }
}

} // namespace

void Calc_Line_Coefficients(double& x1, double& x2, double& y1, double& y2, double& slope, double& intercept)
{
    if (y1 != y2) {
        slope = (y2 - y1) / (x2 - x1);
        intercept = y2 - slope * x2;
    } else {
        slope = 0.0;
        intercept = y1;
    }
}

void Compute_Pile_Properties_at_Depth_X(double& x)
{
    PilePropertyPoints_Block& P = PilePropertyPoints;
    PileSolutionScalars_Block& S = PileSolutionScalars;
    int n = P.i_NumPileProps;
    if (n > kMaxPileProps) n = kMaxPileProps;
    if (n < 1) return;
    const double tol = fn_Depth_Tolerance();

    // A position on a property point (within the depth tolerance) takes that
    // point's values, the fifth one (pole diameter) included, so that the
    // fibre stress there never uses a value left by an earlier lookup; on the
    // end of a section, those of the upper section.
    int j = 0;
    for (int k = 2; k <= n; ++k) {
        if (!Depth_Is_Below(x, P.XPileProp(k), tol)) { j = k; break; }
    }
    if (j == 0 || Depth_Is_On(x, P.XPileProp(n), tol)) {
        S.rd_Width_at_X = P.BPileProp(n);
        S.rd_Inertia_at_X = P.IPileProp(n);
        S.rd_Area_at_X = P.APileProp(n);
        S.rd_EI_at_X = P.EPileProp(n) * P.IPileProp(n);
        S.rd_Fibre_Depth_at_X = P.CPileProp(n);
        return;
    }
    if (Depth_Is_On(x, P.XPileProp(j), tol)) {
        S.rd_Width_at_X = P.BPileProp(j);
        S.rd_Inertia_at_X = P.IPileProp(j);
        S.rd_Area_at_X = P.APileProp(j);
        S.rd_EI_at_X = P.EPileProp(j) * P.IPileProp(j);
        S.rd_Fibre_Depth_at_X = P.CPileProp(j);
        return;
    }

    // Linear between points j-1 and j.
    double x1 = P.XPileProp(j - 1), x2 = P.XPileProp(j);
    double f = (x2 != x1) ? (x - x1) / (x2 - x1) : 0.0;
    auto lin = [f](double a, double b) { return a + f * (b - a); };
    S.rd_Width_at_X = lin(P.BPileProp(j - 1), P.BPileProp(j));
    S.rd_Fibre_Depth_at_X = lin(P.CPileProp(j - 1), P.CPileProp(j));
    S.rd_Area_at_X = lin(P.APileProp(j - 1), P.APileProp(j));
    S.rd_Inertia_at_X = lin(P.IPileProp(j - 1), P.IPileProp(j));
    S.rd_EI_at_X = lin(P.EPileProp(j - 1) * P.IPileProp(j - 1), P.EPileProp(j) * P.IPileProp(j));

    int s = j / 2;
    if (s < 1 || s > kMaxSections) return;
    const PileSectionRecord& R = PileSectionRecords(s);
    if (R.i_SectionType != 11 && R.i_SectionType != 12) return;

    // Elastic sections: the exact shape formulas along a tapered section.
    double E = R.rd_ElasticE;
    double sEI = 0.0, cEI = 0.0, sw = 0.0, cw = 0.0, sd = 0.0, cd = 0.0;
    double ei_top = E * R.rd_ElasticInertiaTop, ei_bot = E * R.rd_ElasticInertiaBottom;
    double w_top = R.rd_ElasticWidthTop, w_bot = R.rd_ElasticWidthBottom;
    double d_top = R.rd_ElasticDepthTop, d_bot = R.rd_ElasticDepthBottom;
    Calc_Line_Coefficients(x1, x2, ei_top, ei_bot, sEI, cEI);
    Calc_Line_Coefficients(x1, x2, w_top, w_bot, sw, cw);
    Calc_Line_Coefficients(x1, x2, d_top, d_bot, sd, cd);
    double wx = sw * x + cw;
    double dx = sd * x + cd;
    double a_top = R.rd_ElasticAreaTop, a_bot = R.rd_ElasticAreaBottom;
    double i_top = R.rd_ElasticInertiaTop, i_bot = R.rd_ElasticInertiaBottom;

    switch (R.i_ElasticShape) {
    case 1:  // rectangle, width w and depth d
        if (sEI == 0.0 && sd == 0.0 && sw == 0.0) {
            S.rd_Width_at_X = P.BPileProp(j - 1);
            S.rd_Inertia_at_X = P.IPileProp(j - 1);
            S.rd_Area_at_X = P.APileProp(j - 1);
        } else if (Shape_Matches(a_top, w_top * d_top, i_top, w_top * d_top * d_top * d_top / 12.0,
                                 a_bot, w_bot * d_bot, i_bot, w_bot * d_bot * d_bot * d_bot / 12.0)) {
            S.rd_Width_at_X = wx;
            S.rd_Area_at_X = wx * dx;
            S.rd_Inertia_at_X = S.rd_Area_at_X * dx * dx / 12.0;
        } else {
            double b = wx;
            S.rd_Width_at_X = b;
            double ha_top = b > 0.0 ? a_top / b : 0.0, ha_bot = b > 0.0 ? a_bot / b : 0.0;
            double hi_top = b > 0.0 ? std::cbrt(12.0 * i_top / b) : 0.0;
            double hi_bot = b > 0.0 ? std::cbrt(12.0 * i_bot / b) : 0.0;
            S.rd_Area_at_X = Line_At(x1, x2, ha_top, ha_bot, x) * b;
            double hI = Line_At(x1, x2, hi_top, hi_bot, x);
            S.rd_Inertia_at_X = b * hI * hI * hI / 12.0;
        }
        break;
    case 2:  // solid circle, diameter w
        if (sEI == 0.0 && sw == 0.0) {
            S.rd_Width_at_X = w_top;
            S.rd_Inertia_at_X = P.IPileProp(j - 1);
            S.rd_Area_at_X = P.APileProp(j - 1);
        } else if (Shape_Matches(a_top, kPi * w_top * w_top / 4.0, i_top, kPi * std::pow(w_top, 4) / 64.0,
                                 a_bot, kPi * w_bot * w_bot / 4.0, i_bot, kPi * std::pow(w_bot, 4) / 64.0)) {
            double D = wx;
            S.rd_Width_at_X = D;
            S.rd_Area_at_X = kPi * D * D / 4.0;
            S.rd_Inertia_at_X = kPi * std::pow(D, 4) / 64.0;
        } else {
            S.rd_Width_at_X = wx;
            double DA = Line_At(x1, x2, std::sqrt(4.0 * a_top / kPi), std::sqrt(4.0 * a_bot / kPi), x);
            S.rd_Area_at_X = kPi * DA * DA / 4.0;
            double DI = Line_At(x1, x2, std::pow(64.0 * i_top / kPi, 0.25), std::pow(64.0 * i_bot / kPi, 0.25), x);
            S.rd_Inertia_at_X = kPi * std::pow(DI, 4) / 64.0;
        }
        break;
    case 3: {  // circular pipe, outside diameter w, wall thickness d
        double di_top = w_top - 2.0 * d_top, di_bot = w_bot - 2.0 * d_bot;
        if (sEI == 0.0 && sw == 0.0 && sd == 0.0) {
            S.rd_Width_at_X = w_top;
            S.rd_Inertia_at_X = P.IPileProp(j - 1);
            S.rd_Area_at_X = P.APileProp(j - 1);
        } else if (Shape_Matches(a_top, kPi * (w_top * w_top - di_top * di_top) / 4.0,
                                 i_top, kPi * (std::pow(w_top, 4) - std::pow(di_top, 4)) / 64.0,
                                 a_bot, kPi * (w_bot * w_bot - di_bot * di_bot) / 4.0,
                                 i_bot, kPi * (std::pow(w_bot, 4) - std::pow(di_bot, 4)) / 64.0)) {
            S.rd_Width_at_X = wx;
            double Di = wx - 2.0 * dx;
            S.rd_Area_at_X = kPi * (wx * wx - Di * Di) / 4.0;
            S.rd_Inertia_at_X = kPi * (std::pow(wx, 4) - std::pow(Di, 4)) / 64.0;
        } else {
            S.rd_Width_at_X = wx;
            double r_top = w_top > 0.0 ? d_top / w_top : 0.0;
            double r_bot = w_bot > 0.0 ? d_bot / w_bot : 0.0;
            double f_top = 1.0 - 2.0 * r_top, f_bot = 1.0 - 2.0 * r_bot;
            double rx = Line_At(x1, x2, r_top, r_bot, x);
            // A wall ratio of 0 (no wall given) makes 1 - f^2 zero: such an end
            // has no pipe to scale, so its equivalent diameter is taken as 0.
            auto eq_area_d = [](double a, double ff) {
                double den = 1.0 - ff * ff;
                return den > 0.0 ? std::sqrt(4.0 * a / kPi / den) : 0.0;
            };
            auto eq_inertia_d = [](double i, double ff) {
                double den = 1.0 - ff * ff * ff * ff;
                return den > 0.0 ? std::pow(64.0 * i / kPi / den, 0.25) : 0.0;
            };
            double D = Line_At(x1, x2, eq_area_d(a_top, f_top), eq_area_d(a_bot, f_bot), x);
            double Di = D - 2.0 * rx * D;
            S.rd_Area_at_X = kPi * (D * D - Di * Di) / 4.0;
            D = Line_At(x1, x2, eq_inertia_d(i_top, f_top), eq_inertia_d(i_bot, f_bot), x);
            Di = D - 2.0 * rx * D;
            S.rd_Inertia_at_X = kPi * (std::pow(D, 4) - std::pow(Di, 4)) / 64.0;
        }
        break;
    }
    case 4:  // H-section, strong axis
        S.rd_Width_at_X = w_top;
        S.rd_Inertia_at_X = i_top;
        S.rd_Area_at_X = a_top;
        break;
    case 5:  // H-section, weak axis
        S.rd_Width_at_X = d_top;
        S.rd_Inertia_at_X = i_top;
        S.rd_Area_at_X = a_top;
        break;
    case 6:  // embedded pole: the pole diameter and the hole diameter
        S.rd_Fibre_Depth_at_X = w_top;
        S.rd_Width_at_X = R.rd_SectionDiameter;
        if (sEI == 0.0 && sw == 0.0) {
            S.rd_Inertia_at_X = P.IPileProp(j - 1);
            S.rd_Area_at_X = P.APileProp(j - 1);
        }
        break;
    default:  // 7, 8, 9 and unknown shapes keep the linear values
        return;
    }
    S.rd_EI_at_X = E * S.rd_Inertia_at_X;
}

void Assign_Nodes_To_Sections(int& n)
{
    PileNodeArrays_Block& A = PileNodeArrays;
    int m = i_NumSections;
    if (m > kMaxSections) m = kMaxSections;
    if (m <= 1) {
        for (int i = 1; i <= kNodeSlots; ++i) A.Section_of_Node(i) = 1;
        A.Section_First_Node(1) = 1;
        A.Section_Last_Node(1) = n;
        return;
    }
    // A node on the boundary of two sections (within the depth tolerance)
    // belongs to the upper one.
    A.Section_of_Node(1) = 1;
    for (int i = 2; i <= n; ++i) {
        for (int s = 1; s <= m; ++s) {
            if (Depth_Is_Below(A.X_Node(i), PilePropertyPoints.XPileProp(2 * s - 1)) &&
                !Depth_Is_Below(A.X_Node(i), PilePropertyPoints.XPileProp(2 * s)))
                A.Section_of_Node(i) = s;
        }
    }
    A.Section_First_Node(1) = 1;
    A.Section_Last_Node(m) = n;
    for (int s = 2; s <= m; ++s) {
        for (int j = 1; j <= n; ++j) {
            if (A.Section_of_Node(j) == s) { A.Section_First_Node(s) = j; break; }
        }
    }
    if (n > 2) {
        for (int s = 1; s <= m - 1; ++s) {
            for (int j = 2; j <= n - 1; ++j) {
                if (A.Section_of_Node(j) == s && A.Section_of_Node(j + 1) != s) { A.Section_Last_Node(s) = j; break; }
            }
        }
    }
}

void Assign_Nodes_To_Layers(int& n) { Assign_Layers(n, true); }

void Assign_PY_Output_Depths_To_Layers(int& n)
{
    const double tip = PYCurveState.rd_PileLength * std::cos(PYCurveState.PileBatter);
    Assign_Layers(n, n >= 1 && Depth_Is_On(PileNodeArrays.Z_Node(n), tip));
}

} // namespace quirn
