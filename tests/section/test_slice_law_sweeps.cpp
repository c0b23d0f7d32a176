// The material laws of the fibre model work out every slice side by side
// (the parabola of all slices first, the branches as a choice of values, the
// slice that cracks the concrete found first, the steel clamp without
// branches). They must give, bit for bit, what the laws give taken one slice
// at a time in slice order, as written here after their published form: over
// random strain profiles with tension, compression, the descending line,
// crushing and not-a-number strains, before and after cracking, with the
// section cracked in tension, with and without the descending line, and with
// slices without steel. And the start of the neutral-axis iteration at
// mid-depth, of which only the steel laws are taken, marks the yield of the
// steel as the whole evaluation does and leaves the iteration the same state;
// the confined stresses left out during the iteration, completed, are those
// of the whole law.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "Fibre_Test_Support.h"
#include "section/Concrete_Laws.h"
#include "section/Section_Resultants.h"
#include "section/Section_Slices.h"
#include "section/Steel_Laws.h"

using namespace quirn;

namespace {

constexpr double kCrush = 0.0038;    // crushing strain of unconfined concrete
constexpr double kCrushed = 0.001;   // token stress of crushed concrete

// The laws one slice at a time.
namespace one_by_one {

double Tension(double e)
{
    CurrentSection_Block& cs = CurrentSection;
    if (Is_True(cs.b_ConcreteCracked)) return 0.0;
    const double r = std::fabs(e / cs.rd_Eps0);
    const double s = -cs.rd_Fc * (2.0 * r - r * r);
    if (s < cs.rd_Ft || Is_True(cs.b_TensionCracked)) {
        cs.b_ConcreteCracked = kTrue;
        return 0.0;
    }
    return s;
}

// The section or cover law; the cracking flag starts as given.
std::vector<double> Unconfined()
{
    const CurrentSection_Block& cs = CurrentSection;
    std::vector<double> out(kNumSlices, 0.0);
    if (!(cs.rd_Fc > 0.0) || !(cs.rd_Eps0 > 0.0)) return out;
    const double fc = cs.rd_Fc, e0 = cs.rd_Eps0;
    for (int i = 1; i <= kNumSlices; ++i) {
        const double e = cs.SliceStrain(i);
        double s;
        if (e <= 0.0) {
            s = Tension(e);
        } else if (e <= kCrush) {
            const double r = e / e0;
            if (r < 1.0) s = fc * (2.0 * r - r * r);
            else if (kCrush > e0) s = fc - 0.15 * fc * (e - e0) / (kCrush - e0);
            else s = fc;
        } else {
            s = kCrushed;
        }
        out[i - 1] = s;
    }
    return out;
}

std::vector<double> Confined()
{
    const CurrentSection_Block& cs = CurrentSection;
    const ManderParams_Block& mp = ManderParams;
    std::vector<double> out(kNumSlices, 0.0);
    if (!(cs.rd_Fc > 0.0) || !(cs.rd_Eps0 > 0.0)) return out;
    const double r = mp.rd_ManderR;
    for (int i = 1; i <= kNumSlices; ++i) {
        const double e = cs.SliceStrain(i);
        double s;
        if (e <= 0.0) {
            s = Tension(e);
        } else if (e <= mp.rd_EpsCU) {
            if (mp.rd_EpsCC > 0.0) {
                const double x = e / mp.rd_EpsCC;
                const double den = r - 1.0 + std::pow(x, r);
                s = (den != 0.0) ? mp.rd_Fcc * r * x / den : 0.0;
            } else {
                s = 0.0;
            }
        } else {
            s = kCrushed;
        }
        out[i - 1] = s;
    }
    return out;
}

// Elastic-perfectly plastic bars where the slice holds steel; the yield flag.
std::vector<double> Bars(bool& yielded)
{
    const CurrentSection_Block& cs = CurrentSection;
    std::vector<double> out(kNumSlices, 0.0);
    yielded = false;
    for (int i = 1; i <= kNumSlices; ++i) {
        if (!(SliceAreas.BarArea(i) > 0.0)) continue;
        double s = cs.rd_BarE * cs.SliceStrain(i);
        if (s > cs.rd_BarFy) {
            s = cs.rd_BarFy;
            yielded = true;
        }
        if (s < -cs.rd_BarFy) {
            s = -cs.rd_BarFy;
            yielded = true;
        }
        out[i - 1] = s;
    }
    return out;
}

} // namespace one_by_one

// Bitwise equality of a slice table with the expected values (not-a-number
// equal to itself, -0 apart from +0).
::testing::AssertionResult Same_Bits(const FArray<double, kNumSlices>& got, const std::vector<double>& want)
{
    for (int i = 1; i <= kNumSlices; ++i) {
        const double g = got(i), w = want[i - 1];
        if (std::memcmp(&g, &w, sizeof g) != 0)
            return ::testing::AssertionFailure() << "slice " << i << ": " << g << " against " << w;
    }
    return ::testing::AssertionSuccess();
}

class SliceLawSweeps : public quirn_test::Fibre_Test {
protected:
    std::mt19937_64 gen{20261212};

    void SetUp() override
    {
        Fibre_Test::SetUp();
        CurrentSection.rd_Fc = 4.0;
        CurrentSection.rd_Depth = 20.0;
        Calc_Confined_Concrete_Params(CurrentSection.i_ConcreteModel);
        CurrentSection.rd_BarE = 29000.0;
        CurrentSection.rd_BarFy = 60.0;
        CurrentSection.NumBars = 8;
        ManderParams.rd_Fcc = 6.0;
        ManderParams.rd_EpsCC = 0.005;
        ManderParams.rd_ManderR = 1.7;
        ManderParams.rd_EpsCU = 0.015;
    }

    // A strain profile: linear over the slices (either way, through zero or
    // not), or random, with the odd not-a-number, exact zero and -0.
    void Random_Strains(int kind)
    {
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        const double top = 0.02 * u(gen), bottom = 0.02 * u(gen);
        for (int i = 1; i <= kNumSlices; ++i) {
            double e = kind == 0 ? top + (bottom - top) * (i - 1) / 99.0 : 0.01 * u(gen);
            const int pick = (int)(gen() % 40);
            if (pick == 0) e = std::numeric_limits<double>::quiet_NaN();
            if (pick == 1) e = 0.0;
            if (pick == 2) e = -0.0;
            if (pick == 3) e = CurrentSection.rd_Eps0;
            if (pick == 4) e = kCrush;
            CurrentSection.SliceStrain(i) = e;
        }
    }
};

TEST_F(SliceLawSweeps, UnconfinedLawsMatchTheLawTakenSlice_by_Slice)
{
    // The bottom-fibre strain decides the cracking flag at the start: the
    // neutral axis at mid-depth and the curvature give eb = -10 phi.
    NeutralAxisState.rd_NADepth = 10.0;
    const double eps0 = CurrentSection.rd_Eps0;
    int cracked_runs = 0, crack_found = 0;
    for (int run = 0; run < 4000; ++run) {
        Random_Strains(run % 3 == 0 ? 1 : 0);
        const bool crack_at_start = run % 4 == 0;
        const bool tension_cracked = run % 7 == 0;
        // No descending line when the peak strain lies at or beyond crushing.
        CurrentSection.rd_Eps0 = run % 11 == 0 ? 0.004 : eps0;
        MomentCurvatureResults.MCCurvature(1, 1) = crack_at_start ? 1.0 : -1.0e-9;
        CurrentSection.b_TensionCracked = tension_cracked ? kTrue : kFalse;

        CurrentSection.b_ConcreteCracked = crack_at_start ? kTrue : kFalse;
        const std::vector<double> want = one_by_one::Unconfined();
        const Logical want_cracked = CurrentSection.b_ConcreteCracked;
        Calc_Concrete_Stress();
        ASSERT_TRUE(Same_Bits(SliceStresses.ConcreteStress, want)) << "run " << run;
        ASSERT_EQ(CurrentSection.b_ConcreteCracked, want_cracked) << "run " << run;
        Calc_Cover_Concrete_Stress();
        ASSERT_TRUE(Same_Bits(SliceStresses.CoverConcreteStress, want)) << "run " << run;
        cracked_runs += crack_at_start ? 1 : 0;
        crack_found += (!crack_at_start && Is_True(want_cracked)) ? 1 : 0;
    }
    CurrentSection.rd_Eps0 = eps0;
    // Both starts, and cracking found within the slices, were met.
    EXPECT_GT(cracked_runs, 100);
    EXPECT_GT(crack_found, 100);
}

TEST_F(SliceLawSweeps, ConfinedLawMatchesTheLawTakenSlice_by_Slice)
{
    NeutralAxisState.rd_NADepth = 10.0;
    for (int run = 0; run < 3000; ++run) {
        Random_Strains(run % 3 == 0 ? 1 : 0);
        const bool crack_at_start = run % 4 == 0;
        MomentCurvatureResults.MCCurvature(1, 1) = crack_at_start ? 1.0 : -1.0e-9;
        CurrentSection.b_TensionCracked = run % 9 == 0 ? kTrue : kFalse;
        // Without confined parameters the core carries nothing in compression.
        ManderParams.rd_EpsCC = run % 13 == 0 ? 0.0 : 0.005;

        CurrentSection.b_ConcreteCracked = crack_at_start ? kTrue : kFalse;
        const std::vector<double> want = one_by_one::Confined();
        const Logical want_cracked = CurrentSection.b_ConcreteCracked;
        Calc_Confined_Concrete_Stress();
        ASSERT_TRUE(Same_Bits(SliceStresses.ConfinedConcreteStress, want)) << "run " << run;
        ASSERT_EQ(CurrentSection.b_ConcreteCracked, want_cracked) << "run " << run;
    }
}

// While the neutral axis is sought the confined law leaves out the slices
// without confined area; completed, the stresses and the forces are those of
// the whole law, and the zone sums were the same all along.
TEST_F(SliceLawSweeps, ConfinedStressLeftOutAndCompletedIsTheWholeLaw)
{
    NeutralAxisState.rd_NADepth = 10.0;
    int left_out = 0;
    for (int run = 0; run < 2000; ++run) {
        Random_Strains(run % 3 == 0 ? 1 : 0);
        MomentCurvatureResults.MCCurvature(1, 1) = run % 4 == 0 ? 1.0 : -1.0e-9;
        for (int i = 1; i <= kNumSlices; ++i) {
            SliceAreas.ConfinedConcreteArea(i) = (i > 8 && i <= 92 && gen() % 10 != 0) ? 1.5 : 0.0;
            SliceAreas.CoverConcreteArea(i) = 0.5;
        }
        const Logical start_cracked = run % 4 == 0 ? kTrue : kFalse;

        CurrentSection.b_ConcreteCracked = start_cracked;
        Calc_Confined_Concrete_Stress();
        Calc_Cover_Concrete_Stress();
        Compute_Concrete_Force();
        const SliceStresses_Block stresses = SliceStresses;
        const SliceForces_Block forces = SliceForces;
        const SectionForceTotals_Block totals = SectionForceTotals;

        CurrentSection.b_ConcreteCracked = start_cracked;
        Leave_Out_Confined_Stress_Without_Area(true);
        Calc_Confined_Concrete_Stress();
        Calc_Cover_Concrete_Stress();
        Compute_Concrete_Force();
        Leave_Out_Confined_Stress_Without_Area(false);
        ASSERT_EQ(std::memcmp(&SectionForceTotals, &totals, sizeof totals), 0) << "run " << run;
        left_out += std::memcmp(&SliceStresses, &stresses, sizeof stresses) != 0 ? 1 : 0;
        Complete_Confined_Stress();
        ASSERT_EQ(std::memcmp(&SliceStresses, &stresses, sizeof stresses), 0) << "run " << run;
        ASSERT_EQ(std::memcmp(&SliceForces, &forces, sizeof forces), 0) << "run " << run;
    }
    EXPECT_GT(left_out, 100);
}

TEST_F(SliceLawSweeps, BarClampAndYieldMatchTheLawTakenSlice_by_Slice)
{
    int yields = 0;
    for (int run = 0; run < 3000; ++run) {
        Random_Strains(run % 2);
        // Steel that yields within the strains drawn, and steel that mostly does not.
        CurrentSection.rd_BarFy = run % 3 == 0 ? 60.0 : 1000.0;
        // Bars in some slices only, a pattern that changes from run to run.
        for (int i = 1; i <= kNumSlices; ++i) SliceAreas.BarArea(i) = (gen() % 5 == 0) ? 0.79 : 0.0;
        bool want_yield = false;
        const std::vector<double> want = one_by_one::Bars(want_yield);
        CurrentSection.b_SteelYielded = kFalse;
        Calc_Steel_Stress();
        ASSERT_TRUE(Same_Bits(SliceStresses.BarStress, want)) << "run " << run;
        ASSERT_EQ(Is_True(CurrentSection.b_SteelYielded), want_yield) << "run " << run;
        yields += want_yield ? 1 : 0;
    }
    EXPECT_GT(yields, 100);
    EXPECT_LT(yields, 2900);
}

// The iteration for the neutral axis starts at mid-depth with the steel laws
// alone: the yield flag comes out as after the whole evaluation there, and
// the next whole evaluation leaves every stress, force and total and the
// cracking flag as it does after the whole evaluation at mid-depth.
TEST_F(SliceLawSweeps, StartAtMidDepthMarksTheYieldOfTheWholeEvaluation)
{
    struct Case {
        int kind;                 // section kind
        bool confined;            // confined core and cover
        double phi;               // curvature
        double c;                 // depth of the next evaluation
    };
    const Case cases[] = {
        {3, false, 1.0e-5, 12.0}, {3, false, 4.0e-4, 8.0}, {3, false, 2.0e-3, 15.0},
        {13, true, 1.0e-5, 12.0}, {13, true, 4.0e-4, 8.0}, {13, true, 2.0e-3, 15.0},
    };
    int marked = 0;
    for (const Case& k : cases) {
        CurrentSection.i_SectionKind = k.kind;
        CurrentSection.rd_SectionD = 20.0;
        CurrentSection.NumBars = 8;
        Initialize_EI_Vars(0.0, CurrentSection.i_ConcreteModel, CurrentSection.i_CoreConcreteModel);
        for (int i = 1; i <= kNumSlices; ++i) {
            SliceAreas.BarArea(i) = (i % 12 == 3) ? 0.79 : 0.0;
            if (k.confined) {
                SliceAreas.ConfinedConcreteArea(i) = (i > 10 && i <= 90) ? 2.0 : 0.0;
                SliceAreas.CoverConcreteArea(i) = 1.0;
            }
        }
        MomentCurvatureResults.MCCurvature(1, 1) = k.phi;

        // The whole evaluation at mid-depth, then at c.
        CurrentSection.b_SteelYielded = kFalse;
        CurrentSection.b_ConcreteCracked = kFalse;
        Compute_Axial_Thrust_Force(10.0);
        const Logical whole_yield = CurrentSection.b_SteelYielded;
        Compute_Axial_Thrust_Force(k.c);
        const SliceStresses_Block stresses = SliceStresses;
        const SliceForces_Block forces = SliceForces;
        const SectionForceTotals_Block totals = SectionForceTotals;
        const Logical cracked = CurrentSection.b_ConcreteCracked;

        // The steel laws alone at mid-depth, then the whole evaluation at c.
        CurrentSection.b_SteelYielded = kFalse;
        CurrentSection.b_ConcreteCracked = kFalse;
        Mark_Steel_Yield(10.0);
        EXPECT_EQ(CurrentSection.b_SteelYielded, whole_yield) << "kind " << k.kind << " phi " << k.phi;
        Compute_Axial_Thrust_Force(k.c);
        EXPECT_EQ(std::memcmp(&SliceStresses, &stresses, sizeof stresses), 0) << "kind " << k.kind;
        EXPECT_EQ(std::memcmp(&SliceForces, &forces, sizeof forces), 0) << "kind " << k.kind;
        EXPECT_EQ(std::memcmp(&SectionForceTotals, &totals, sizeof totals), 0) << "kind " << k.kind;
        EXPECT_EQ(CurrentSection.b_ConcreteCracked, cracked) << "kind " << k.kind;
        marked += Is_True(whole_yield) ? 1 : 0;
    }
    // Curvatures on both sides of yield were met.
    EXPECT_GT(marked, 0);
    EXPECT_LT(marked, 6);
}

} // namespace
