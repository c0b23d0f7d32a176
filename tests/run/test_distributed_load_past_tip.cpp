// A distributed lateral load whose profile runs on past the pile tip loads the
// pile only down to the tip: the tip node averages the profile over the half
// spacing above the tip, and the pile as a whole carries the integral of the
// profile over its length, which the soil reactions of the solution balance
// with the head shear.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "Pile_Test_Setup.h"
#include "run/Load_Case_Loop.h"
#include "run/Nodal_Loads.h"

using namespace quirn;
using namespace quirn_test;

namespace {

// Profile 0 of the given points (depth in, load lb/in).
void Set_Profile(std::initializer_list<std::pair<double, double>> pts)
{
    AnalysisOptions.b_UseDistributedLoadingONE = kTrue;  // "UseDistributedLoading ONE"
    int k = 0;
    for (const auto& pt : pts) {
        ++k;
        DistributedLoadProfiles.DistLoadDepth(k, 0) = pt.first;
        DistributedLoadProfiles.DistLoadValue(k, 0) = pt.second;
    }
    DistributedLoadProfiles.i_DistLoadPoints(0) = k;
}

double Load_At(double x)
{
    int prof = 0;
    return fn_Distributed_Load_at_Depth_X(x, prof);
}

} // namespace

class DistributedLoadPastTip : public Pile_Units {};

// A 1200 in pile with nodes every 12 in: w(z) = 10 + 0.01 z lb/in from the
// head down to 2400 in (twice the pile length), or to 3 in past the tip
// (inside the tip's own half spacing, were it not cut at the tip).
TEST_F(DistributedLoadPastTip, TheTipNodeAveragesTheLoadOverTheHalfSpacingAboveTheTip)
{
    Elastic_Pile p;
    Set_Up_Elastic_Pile(p, 1, 0.0, 0.0);
    const double L = p.length, h = L / p.increments;
    auto w = [](double z) { return 10.0 + 0.01 * z; };
    for (double end : {2.0 * L, L + 3.0}) {
        SCOPED_TRACE(end);
        Set_Profile({{0.0, w(0.0)}, {end, w(end)}});
        // The mean of a straight line over [L - h/2, L] is its value at L - h/4.
        EXPECT_NEAR(Load_At(L), w(L - 0.25 * h), 1e-12 * w(L));
        EXPECT_NEAR(Load_At(L - h), w(L - h), 1e-12 * w(L));
        EXPECT_NEAR(Load_At(0.0), w(0.25 * h), 1e-12 * w(L));
    }
}

// The same pile under a head shear of 10,000 lb and a uniform 20 lb/in from
// the head to 2400 in: the nodal loads over their tributary lengths add up
// to 20 lb/in times the 1200 in of pile (24,000 lb), and the soil reactions
// of the converged solution balance that and the head shear.
TEST_F(DistributedLoadPastTip, ThePileCarriesTheLoadOfItsOwnLengthOnly)
{
    Elastic_Pile p;
    Set_Up_Elastic_Pile(p, 1, 10000.0, 0.0);
    Set_Profile({{0.0, 20.0}, {2.0 * p.length, 20.0}});
    ASSERT_EQ(Run_Load_Case_Loop(p.length), 1);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const double h = PileSolutionScalars.rd_Increment_Length;
    const int N = PileSolutionScalars.i_Number_of_Nodes;
    double sum_p = 0.0, sum_w = 0.0;
    for (int i = 1; i <= N; ++i) {
        const double trib = (i == 1 || i == N) ? h / 2.0 : h;
        sum_p += PileNodeArrays.P_Node(i) * trib;
        sum_w += PileNodeArrays.W_Node(i) * trib;
    }
    const double applied = 20.0 * p.length;
    EXPECT_NEAR(sum_w, applied, 1e-9 * applied);
    // Head shear + loads + soil reactions = 0; the statics of a converged
    // solution hold far closer than the tip node's half spacing of load
    // (120 lb, 0.35 % of the total).
    EXPECT_NEAR(10000.0 + applied + sum_p, 0.0, 1e-5 * (10000.0 + applied));
}
