// Nodal lateral loads: the distributed load of a depth profile averaged over
// the tributary length of each node, the free-field soil movement at the
// nodes, and the nodal load tables of the LRFD load types.
#include "run/Nodal_Loads.h"

#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/DistributedLoadProfiles.h"
#include "data/LRFDInput.h"
#include "data/LRFDNodalLoads.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/SoilMovementProfiles.h"
#include "data/UnitLabels.h"
#include "report/File_Units.h"
#include "report/Unit_Factors.h"
#include "run/Depth_Compare.h"

namespace quirn {

namespace {

// Integral over [xa, xb] of the piecewise-linear load w(z) through the points
// (depth(k), value(k)), k = 1..n; zero outside the profile. Two points at one
// depth make a step, which carries no area of its own.
template <typename DepthFn, typename ValueFn>
double Profile_Integral(double xa, double xb, int n, DepthFn depth, ValueFn value)
{
    if (n <= 0) return 0.0;
    if (depth(1) >= xb || xa > depth(n)) return 0.0;
    double sum = 0.0;
    for (int k = 1; k < n; ++k) {
        double d1 = depth(k), d2 = depth(k + 1);
        if (d2 <= d1) continue;
        double lo = std::fmax(xa, d1), hi = std::fmin(xb, d2);
        if (hi <= lo) continue;
        double w1 = value(k), w2 = value(k + 1);
        double wl = w1 + (w2 - w1) * (lo - d1) / (d2 - d1);
        double wh = w1 + (w2 - w1) * (hi - d1) / (d2 - d1);
        sum += 0.5 * (wl + wh) * (hi - lo);
    }
    return sum;
}

// True when X is the pile head or the pile tip, whose tributary length is
// half a spacing. The tip is recognised within the depth tolerance, so that a
// tip position computed as (N-1) h still counts as the tip.
bool Is_Pile_End(double x, double L)
{
    if (x == 0.0) return true;
    return Depth_Is_On(x, L);
}

std::string Trim(const std::string& s)
{
    size_t e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

const char* const kLoadTypeNames[kLRFDLoadTypes] = {
    "Dead Loads", "Live Loads", "Earthquake Loads", "Impact Loads", "Wind Loads",
    "Water Loads", "Ice Loads", "Horizontal Soil Pressures", "Live Roof Loads",
    "Rain Loads", "Snow Loads", "Temperature Loads", "Special Loads"};

} // namespace

double fn_Distributed_Load_at_Depth_X(double& x, int& profile)
{
    const DistributedLoadProfiles_Block& D = DistributedLoadProfiles;
    if (profile < 0 || profile > 100) return 0.0;
    // Profiles stay in storage from an earlier analysis in the process; they
    // load the pile only when this run's options ask for distributed loads.
    if (!Is_True(AnalysisOptions.b_UseDistributedLoadingONE) && !Is_True(AnalysisOptions.b_UseDistributedLoadingALL))
        return 0.0;
    int n = D.i_DistLoadPoints(profile);
    if (n > kMaxDistLoadPoints) n = kMaxDistLoadPoints;
    double h = PileSolutionScalars.rd_Increment_Length;
    double L = PYCurveState.rd_PileLength;
    double xa = std::fmax(0.0, x - h / 2.0), xb = std::fmin(L, x + h / 2.0);
    double integral = Profile_Integral(
        xa, xb, n, [&](int k) { return D.DistLoadDepth(k, profile); },
        [&](int k) { return D.DistLoadValue(k, profile); });
    if (integral == 0.0 || h == 0.0) return 0.0;
    return Is_Pile_End(x, L) ? integral / (h / 2.0) : integral / h;
}

void Compute_Soil_Movement_at_Nodes(int& n, int& profile)
{
    const SoilMovementProfiles_Block& M = SoilMovementProfiles;
    if (n < 1 || profile < 0 || profile > 100) return;
    int np = M.i_SoilMovementPoints(profile);
    if (np > kMaxSoilMovementPoints) np = kMaxSoilMovementPoints;
    // A node on a profile point (within the depth tolerance) takes the
    // point's movement: on the first or last point it is inside the profile,
    // and on a point shared by two segments the segment above decides.
    // Two points closer than 1e-5 in (2.54e-7 m) are a step of the profile.
    const double step = From_US(1.0e-5, kMetersPerInch).In(AnalysisControl.IUNITS != AnalysisControl.i_SI);
    int k = 2;
    for (int i = 1; i <= n; ++i) {
        double x = PileNodeArrays.X_Node(i);
        if (np < 1 || Depth_Is_Above(x, M.SoilMovementDepth(1, profile)) ||
            Depth_Is_Below(x, M.SoilMovementDepth(np, profile))) {
            PileNodeArrays.Ysoil_Node(i) = 0.0;
            continue;
        }
        if (np < 2) {
            PileNodeArrays.Ysoil_Node(i) = M.SoilMovementValue(1, profile);
            continue;
        }
        while (k < np && Depth_Is_Below(x, M.SoilMovementDepth(k, profile))) ++k;
        double d1 = M.SoilMovementDepth(k - 1, profile), d2 = M.SoilMovementDepth(k, profile);
        double m1 = M.SoilMovementValue(k - 1, profile), m2 = M.SoilMovementValue(k, profile);
        if (std::fabs(d2 - d1) < step) {
            PileNodeArrays.Ysoil_Node(i) = (m1 + m2) / 2.0;
        } else {
            // Within the segment: a node within the tolerance outside its
            // ends takes the end value, not an extrapolation.
            const double xs = std::fmin(std::fmax(x, d1), d2);
            PileNodeArrays.Ysoil_Node(i) = m1 + (xs - d1) * (m2 - m1) / (d2 - d1);
        }
    }
}

void Compute_LRFD_Distributed_Loads()
{
    LRFDNodalLoads_Block& T = LRFDNodalLoads;
    const LRFDInput_Block& In = LRFDInput;
    const int N = PileSolutionScalars.i_Number_of_Nodes;
    const double h = PileSolutionScalars.rd_Increment_Length;
    const double L = PYCurveState.rd_PileLength;

    for (int t = 1; t <= kLRFDLoadTypes; ++t) T.LRFDLoadTypeName(t) = kLoadTypeNames[t - 1];
    T.LRFDNodalDistLoad.fill(0.0);
    int ng = In.i_Number_of_LRFD_Loads;
    if (ng > kMaxLRFDLoads) ng = kMaxLRFDLoads;
    for (int t = 1; t <= kLRFDLoadTypes; ++t) {
        for (int g = 1; g <= ng; ++g) {
            if (In.i_LRFDLoadType(g) != t) continue;
            int np = In.i_LRFDDistPoints(g);
            if (np > kMaxLRFDDistPoints) np = kMaxLRFDDistPoints;
            if (np < 1) continue;
            for (int i = 1; i <= N; ++i) {
                double x = PileNodeArrays.X_Node(i);
                double xa = std::fmax(0.0, x - h / 2.0), xb = std::fmin(L, x + h / 2.0);
                T.LRFDNodalDistLoad(i, t) += Profile_Integral(
                    xa, xb, np, [&](int k) { return In.LRFDDistDepth(k, g); },
                    [&](int k) { return In.LRFDDistValue(k, g); });
            }
        }
    }
    if (h == 0.0) return;
    for (int t = 1; t <= kLRFDLoadTypes; ++t) {
        for (int i = 1; i <= N; ++i) {
            // The head and the tip (decided by node index) have half a spacing.
            T.LRFDNodalDistLoad(i, t) /= (i == 1 || i == N) ? h / 2.0 : h;
        }
    }
    OutUnit& o = Out(UNIT_REPORT);
    for (int t = 1; t <= kLRFDLoadTypes; ++t) {
        bool any = false;
        for (int i = 1; i <= N; ++i) any = any || T.LRFDNodalDistLoad(i, t) != 0.0;
        if (!any) continue;
        o << Endl << "Distributed Lateral Loads for LRFD:" << Endl << std::string(35, '-') << Endl << Endl;
        o << Endl << "Sums of Distributed Lateral Load Per Unit Length due to " << T.LRFDLoadTypeName(t).str() << Endl << Endl;
        o << "   Depth     Distributed Load" << Endl;
        o << Tab(5) << UnitLabels.c_Unit_Length.str() << Tab(19) << Trim(UnitLabels.c_Unit_Line_Load.str()) << Endl;
        o << "----------   ----------------" << Endl;
        for (int i = 1; i <= N; ++i) {
            double v = T.LRFDNodalDistLoad(i, t);
            if (v == 0.0) continue;
            o << F(PileNodeArrays.X_Node(i), 10, 2) << "   " << F(v, 10, 2) << Endl;
        }
        o << Endl << Endl;
    }
}

double fn_LRFD_Load_at_Node(int& i, int& c)
{
    double sum = 0.0;
    if (c < 1 || c > kMaxLRFDCombinations) return 0.0;
    for (int t = 1; t <= kLRFDLoadTypes; ++t) sum += LRFDInput.LRFDLoadFactor(t, c) * LRFDNodalLoads.LRFDNodalDistLoad(i, t);
    return sum;
}

} // namespace quirn
