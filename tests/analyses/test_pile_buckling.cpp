// Pile buckling analysis: the capacity estimated by the hyperbolic fit of a
// pile standing free above very stiff ground against the Euler load of a
// cantilever (pi^2 EI / (4 L^2)); trials beyond it, where the head deflection
// changes sign and the fit and the capacity stop at the last thrust before;
// the trial thrusts; the limit of the compression range by the axial capacity
// of section 1; the case without a kept trial; trials that cannot be fitted
// (a single trial, no deflection) and counts beyond the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Special_Test_Setup.h"
#include "analyses/Special_Analyses.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPi = 3.14159265358979323846;

// A 100 ft pile whose upper 50 ft stand free above ground with a subgrade
// so stiff that the pile is practically fixed at the ground surface.
Elastic_Pile Cantilever()
{
    Elastic_Pile p;
    p.ground = 600.0;
    p.ks = 1.0e6;
    p.increments = 200;
    return p;
}

double Euler_Load(const Elastic_Pile& p) { return kPi * kPi * p.EI / (4.0 * p.ground * p.ground); }

void Prepare(const Elastic_Pile& p, int n, double tmin, double tmax, double shear = 100.0)
{
    Set_Up_Special_Pile(p);
    AnalysisOptions.ComputePileBuckling = kTrue;
    SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    sc.i_BucklingFixity = 0;
    sc.i_BucklingLoads = n;
    sc.rd_BucklingShear = shear;
    sc.rd_BucklingMoment = 0.0;
    sc.rd_BucklingMinCompression = tmin;
    sc.rd_BucklingMaxCompression = tmax;
}

} // namespace

class PileBuckling : public Pile_Units {};

TEST_F(PileBuckling, HyperbolicFitEstimatesTheEulerLoad)
{
    Elastic_Pile p = Cantilever();
    const double pe = Euler_Load(p);
    Prepare(p, 19, 0.05 * pe, 0.95 * pe);
    Compute_Pile_Buckling();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const BucklingResults_Block& B = BucklingResults;
    // Before the cantilever buckles, its head deflection is the small-thrust
    // deflection H L^3 / (3 EI) amplified.
    EXPECT_LT(Rel(B.Ytop_Buckling(1), 100.0 * std::pow(p.ground, 3) / (3.0 * p.EI) / (1.0 - 0.05)), 0.05);
    for (int j = 2; j <= 19; ++j) EXPECT_GT(B.Ytop_Buckling(j), B.Ytop_Buckling(j - 1));
    const double estimate = 1.0 / B.rd_Buckling_a + B.Thrust_Buckling(1);
    EXPECT_LT(Rel(estimate, pe), 0.05);
    // The estimate lies above the largest thrust analysed, which limits it.
    EXPECT_DOUBLE_EQ(B.rd_Buckling_Capacity, 0.95 * pe);

    std::string report = Text(UNIT_REPORT), plot = Text(UNIT_PLOT);
    EXPECT_NE(report.find("\nAxial Buckling capacity is limited by the axial structural capacity of the \npile.\n"),
              std::string::npos);
    EXPECT_NE(report.find("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)] + TF(y(1))"),
              std::string::npos);
    const std::string r2 = "R-squared for fitted curve                             = ";
    size_t at = report.find(r2);
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(std::strtod(report.c_str() + at + r2.size(), nullptr), 0.99);
    // An elastic section has no moment capacity to compare with.
    EXPECT_EQ(report.find("Maximum moment is "), std::string::npos);
    auto head = Records(plot, "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].substr(0, 5), "   19");
    EXPECT_NEAR(Field(head[0], 0, 5), 0.95 * pe, 1e-6 * pe);
    EXPECT_EQ(Records(plot, "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)").size(), 19u);
}

TEST_F(PileBuckling, TrialsBeyondBucklingStopTheFitAtTheSignChange)
{
    Elastic_Pile p = Cantilever();
    const double pe = Euler_Load(p);
    Prepare(p, 15, 0.1 * pe, 1.5 * pe);
    Compute_Pile_Buckling();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const BucklingResults_Block& B = BucklingResults;
    // Past the buckling load the head deflects the other way; those trials
    // are kept in the table but not fitted.
    int first_negative = 0;
    for (int j = 1; j <= 15; ++j) {
        if (B.Ytop_Buckling(j) <= 0.0) {
            first_negative = j;
            break;
        }
    }
    ASSERT_GT(first_negative, 2);
    const double last = B.Thrust_Buckling(first_negative - 1);
    EXPECT_LT(last, pe);
    EXPECT_GT(B.Thrust_Buckling(first_negative), 0.95 * pe);
    EXPECT_DOUBLE_EQ(B.rd_Buckling_Capacity, last);

    std::string report = Text(UNIT_REPORT), plot = Text(UNIT_PLOT);
    EXPECT_NE(report.find("\nAxial Buckling capacity is limited by the peak axial thrust reached in the \n"
                          "buckling analysis.\n"),
              std::string::npos);
    EXPECT_EQ(Records(plot, "Line 18: axial thrust").size(), static_cast<size_t>(first_negative - 1));
    EXPECT_EQ(Count(report, "\n      15       "), 1);  // the table lists all kept trials
}

TEST_F(PileBuckling, TrialThrustsRiseInEqualSteps)
{
    Elastic_Pile p;
    Prepare(p, 5, 100.0, 500.0, 1000.0);
    Compute_Pile_Buckling();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    for (int j = 1; j <= 5; ++j) {
        EXPECT_DOUBLE_EQ(BucklingResults.Thrust_Buckling(j), 100.0 * j);
        EXPECT_DOUBLE_EQ(PileHeadLoading.Condition1(j), 1000.0);
        EXPECT_DOUBLE_EQ(PileHeadLoading.Condition2(j), 0.0);
        // Free head on a long pile: the shear of largest magnitude is the head's.
        EXPECT_NEAR(BucklingResults.Vmax_Buckling(j), 1000.0, 1e-6 * 1000.0);
    }
    std::string report = Text(UNIT_REPORT), msgs = Text(UNIT_RUNMSG);
    EXPECT_NE(report.find("Minimum Compression Loading for Pile Buckling Analysis =   100.000000 lbs\n\n"
                          "Maximum Compression Loading for Pile Buckling Analysis =   500.000000 lbs\n\n"
                          "Pile-head Condition 0, Shear Force and Moment\n\n"
                          "Shear      =           1000. lbs\n"
                          "Moment     =              0. in-lbs\n"),
              std::string::npos);
    EXPECT_NE(report.find("   Number           lbs          inches         in-lbs           lbs    \n"
                          "------------   ------------   ------------   ------------   ------------\n"
                          "       1         100.000000       0.0129"),
              std::string::npos);
    EXPECT_NE(msgs.find("Computing lateral response of pile buckling trial 5\n"), std::string::npos);
}

TEST_F(PileBuckling, CompressionRangeIsHeldToTheAxialCapacity)
{
    struct Case {
        double capacity, tmin, tmax;
    };
    const Case cases[] = {{300.0, 100.0, 300.0}, {50.0, 50.0, 50.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        ASSERT_TRUE(Out(UNIT_REPORT).open_write(Path(UNIT_REPORT)));
        Elastic_Pile p;
        Prepare(p, 5, 100.0, 500.0, 1000.0);
        PileSectionRecords(1).i_SectionType = 1;  // a drilled shaft
        PileSectionRecords(1).rd_AxialCompCapacity = c.capacity;
        SectionMomentCapacity(1, 1) = 1.0e7;
        Compute_Pile_Buckling();
        EXPECT_DOUBLE_EQ(SpecialAnalysisControl.rd_BucklingMinCompression, c.tmin);
        EXPECT_DOUBLE_EQ(SpecialAnalysisControl.rd_BucklingMaxCompression, c.tmax);
        EXPECT_DOUBLE_EQ(BucklingResults.Thrust_Buckling(5), c.tmax);
        EXPECT_DOUBLE_EQ(BucklingResults.Thrust_Buckling(1), c.tmin);
        EXPECT_EQ(WarningRegister.i_Warning_Count(356), 1);
        std::string report = Text(UNIT_REPORT);
        const char* which = c.capacity < 100.0 ? "minimum" : "maximum";
        EXPECT_NE(report.find(std::string("\n\n\nWARNING:  The ") + which +
                              " compression loading specified for the pile buckling \n"),
                  std::string::npos);
        EXPECT_EQ(Count(report, "WARNING:  The "), 1);
        // The largest moment against the moment capacity of section 1.
        const double pct = std::fabs(100.0 * BucklingResults.Mmax_Buckling(5) / 1.0e7);
        EXPECT_NE(report.find("\nMaximum moment is " + Format_F(pct, 6, 2) +
                              "% of the plastic moment capacity of pile section 1\n"),
                  std::string::npos);
        WarningRegister = WarningRegister_Block{};
    }
}

TEST_F(PileBuckling, ElasticSectionIsNotHeldToACapacity)
{
    Elastic_Pile p;
    Prepare(p, 3, 100.0, 500.0, 1000.0);
    PileSectionRecords(1).rd_AxialCompCapacity = 50.0;  // type 11 keeps its range
    Compute_Pile_Buckling();
    EXPECT_DOUBLE_EQ(BucklingResults.Thrust_Buckling(3), 500.0);
    EXPECT_EQ(WarningRegister.i_Warning_Count(356), 0);
}

TEST_F(PileBuckling, NoKeptTrialIsRuntimeError47)
{
    Elastic_Pile p;
    Prepare(p, 4, 100.0, 500.0, 1000.0);
    AnalysisControl.MaxDeflectionLimit = 1.0e-9;  // every trial converges over the limit
    Compute_Pile_Buckling();
    EXPECT_EQ(RunState.i_Error_Code, 247);
    std::string report = Text(UNIT_REPORT), plot = Text(UNIT_PLOT), msgs = Text(UNIT_RUNMSG);
    EXPECT_NE(report.find("\n\n**** Runtime Error No. 47 ****\n\nProblem: No computations for pile buckling were successful.\n"),
              std::string::npos);
    EXPECT_EQ(report.find("Trial"), std::string::npos);
    auto zero = Records(plot, "Line 18: Number of buckling points computed, Vtop, Mtop");
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].substr(0, 35), "    0  0.0000000E+00  0.0000000E+00");
    // Every trial still ran.
    EXPECT_NE(msgs.find("buckling trial 4\n"), std::string::npos);
}

TEST_F(PileBuckling, TrialCountBeyondTheTablesIsLimited)
{
    Elastic_Pile p;
    p.increments = 40;
    Prepare(p, 150, 100.0, 10100.0, 1000.0);
    Compute_Pile_Buckling();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(SpecialAnalysisControl.i_BucklingLoads, 101);
    EXPECT_DOUBLE_EQ(BucklingResults.Thrust_Buckling(101), 10100.0);
    std::string report = Text(UNIT_REPORT);
    EXPECT_NE(report.find("The number of pile buckling trials (150) exceeds the maximum of 101"), std::string::npos);
}

TEST_F(PileBuckling, StatusLeftByAnEarlierAnalysisStopsTheFirstTrial)
{
    Elastic_Pile p;
    Prepare(p, 5, 100.0, 500.0, 1000.0);
    PileSectionRecords(1).i_SectionType = 1;
    PileSectionRecords(1).rd_AxialCompCapacity = 300.0;
    RunState.i_Error_Code = 248;  // the pushover ended at its deflection limit
    Compute_Pile_Buckling();
    EXPECT_EQ(RunState.i_Error_Code, 248);
    std::string report = Text(UNIT_REPORT), plot = Text(UNIT_PLOT), msgs = Text(UNIT_RUNMSG);
    // The capacity warning comes before the first trial; nothing after it.
    EXPECT_NE(report.find("WARNING:  The maximum compression loading"), std::string::npos);
    EXPECT_EQ(report.find("Results of Pile Buckling Analysis"), std::string::npos);
    EXPECT_TRUE(Records(plot, "Line 18").empty());
    EXPECT_TRUE(Records(plot, "Line 17a").empty());
    EXPECT_NE(msgs.find("Computing lateral response of pile buckling trial 1\n"), std::string::npos);
    EXPECT_EQ(msgs.find("buckling trial 2"), std::string::npos);
}

TEST_F(PileBuckling, UnknownFixityRunsNoTrial)
{
    Elastic_Pile p;
    Prepare(p, 3, 100.0, 500.0, 1000.0);
    SpecialAnalysisControl.i_BucklingFixity = 3;
    PileSolutionScalars.rd_Head_Deflection = 0.7;  // left by an earlier case
    Compute_Pile_Buckling();
    EXPECT_EQ(RunState.i_Error_Code, 247);
    std::string report = Text(UNIT_REPORT), msgs = Text(UNIT_RUNMSG);
    EXPECT_NE(report.find("the pile-head fixity (3) must be 0, 1 or 2"), std::string::npos);
    EXPECT_EQ(msgs.find("buckling trial 1"), std::string::npos);
}

TEST_F(PileBuckling, TrialsThatCannotBeFittedGiveTheLargestThrustSolved)
{
    // A single trial runs at the minimum and is not fitted; trials without a
    // head load stand straight, so the deflection gives no sign to compare
    // and nothing to fit. Either way the capacity is the largest thrust
    // solved, with its note, never 0 or a number from a fit that does not
    // exist, and a and b left by an earlier run are not shown.
    struct Case {
        int n;
        double tmin, tmax, shear, capacity;
        const char* reason;
    } cases[] = {
        {1, 250.0, 500.0, 1000.0, 250.0, "Fewer than three trials are available, so no hyperbolic curve is fitted.\n"},
        {4, 100.0, 400.0, 0.0, 400.0,
         "The pile-head deflection does not change over the trials, so no hyperbolic curve is fitted.\n"},
    };
    for (const Case& c : cases) {
        SetUp();
        Elastic_Pile p;
        Prepare(p, c.n, c.tmin, c.tmax, c.shear);
        BucklingResults.rd_Buckling_a = 123.0;
        BucklingResults.rd_Buckling_b = 5.0;
        Compute_Pile_Buckling();
        ASSERT_EQ(RunState.i_Error_Code, 0) << c.n;
        const BucklingResults_Block& B = BucklingResults;
        EXPECT_DOUBLE_EQ(B.Thrust_Buckling(1), c.tmin);
        if (c.shear == 0.0) {
            for (int j = 1; j <= c.n; ++j) EXPECT_EQ(B.Ytop_Buckling(j), 0.0);
        }
        EXPECT_DOUBLE_EQ(B.rd_Buckling_Capacity, c.capacity) << c.n;
        EXPECT_EQ(B.rd_Buckling_a, 0.0);
        EXPECT_EQ(B.rd_Buckling_b, 0.0);
        const std::string report = Text(UNIT_REPORT), plot = Text(UNIT_PLOT);
        EXPECT_NE(report.find(c.reason), std::string::npos) << c.n;
        EXPECT_NE(report.find("\nAxial Buckling capacity is limited by the peak axial thrust reached in the \n"),
                  std::string::npos);
        EXPECT_EQ(report.find("Not-a-Number"), std::string::npos);
        auto head = Records(plot, "Line 17a");
        ASSERT_EQ(head.size(), 1u);
        EXPECT_EQ(head[0].substr(0, 5), Format_I(c.n, 5));
        EXPECT_NEAR(Field(head[0], 0, 5), c.capacity, 1e-9);
        EXPECT_EQ(Records(plot, "Line 18: axial thrust").size(), static_cast<size_t>(c.n));
        TearDown();
    }
}
