// Pile-head deflection versus pile length: the longest trial against the
// long-pile closed form and the shortest against the rigid short pile
// (y0 = 4 H / (Es L) for a free head), the series of trial lengths with the
// ground surface below the head, trials dropped over the deflection limit,
// the report and plot records, and the pile length put back afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Special_Test_Setup.h"
#include "analyses/Special_Analyses.h"
#include "run/Load_Case_Loop.h"

using namespace quirn;
using namespace quirn_test;

class YtopVsLength : public Pile_Units {};

TEST_F(YtopVsLength, TrialsRunFromTheLongPileToTheRigidShortPile)
{
    const double H = 10000.0;
    // Long: beta L0 = 5.9 with EI = 1e12.
    {
        Elastic_Pile p;
        p.EI = 1.0e12;
        Set_Up_Special_Pile(p, 1, H, 0.0);
        int lc = 1;
        Compute_Ytop_vs_Pile_Length(lc);
        ASSERT_EQ(RunState.i_Error_Code, 0);
        const LengthTrialResults_Block& T = LengthTrialResults;
        // Ground at the head: 19 trials, the 20th (5 % of the length) lies
        // just below the 5 % margin.
        ASSERT_EQ(T.i_Number_of_Length_Trials(1), 19);
        EXPECT_DOUBLE_EQ(T.PileLength_Trial(1), 1200.0);
        EXPECT_NEAR(T.PileLength_Trial(19), 120.0, 1e-9);
        EXPECT_LT(Rel(T.Ytop_Trial(1), 2.0 * H * p.beta() / p.Es()), 0.02);
        // Shorter piles deflect more.
        for (int j = 2; j <= 19; ++j) EXPECT_GE(T.Ytop_Trial(j), T.Ytop_Trial(j - 1) * (1.0 - 1e-9)) << j;
        // The largest moment and shear are signed values of the pile.
        EXPECT_GT(T.Mmax_Trial(1), 0.0);
        EXPECT_NEAR(std::fabs(T.Vmax_Trial(1)), H, 1e-6 * H);
    }
    // Rigid: beta L = 0.29 for the shortest trial with EI = 1e14.
    {
        Elastic_Pile p;
        p.EI = 1.0e14;
        Set_Up_Special_Pile(p, 1, H, 0.0);
        int lc = 1;
        Compute_Ytop_vs_Pile_Length(lc);
        const LengthTrialResults_Block& T = LengthTrialResults;
        ASSERT_EQ(T.i_Number_of_Length_Trials(1), 19);
        const double L = T.PileLength_Trial(19);
        EXPECT_LT(Rel(T.Ytop_Trial(19), 4.0 * H / (p.Es() * L)), 0.02);
    }
}

TEST_F(YtopVsLength, GroundBelowTheHeadEndsTheSeriesEarlier)
{
    Elastic_Pile p;
    p.ground = 960.0;  // 80 ft of a 100 ft pile
    Set_Up_Special_Pile(p, 1, 1000.0, 0.0);
    PYCurveState.rd_PileLength = 1200.0;
    int lc = 1;
    Compute_Ytop_vs_Pile_Length(lc);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const LengthTrialResults_Block& T = LengthTrialResults;
    ASSERT_EQ(T.i_Number_of_Length_Trials(1), 4);
    const double expected[4] = {1200.0, 1140.0, 1080.0, 1020.0};
    for (int j = 1; j <= 4; ++j) EXPECT_NEAR(T.PileLength_Trial(j), expected[j - 1], 1e-9);

    // The pile is put back.
    EXPECT_DOUBLE_EQ(PYCurveState.rd_PileLength, 1200.0);
    EXPECT_DOUBLE_EQ(PileSolutionScalars.rd_Increment_Length, 12.0);

    std::string report = Text(UNIT_REPORT), plot = Text(UNIT_PLOT), msgs = Text(UNIT_RUNMSG);
    EXPECT_NE(report.find("            Pile-head Deflection vs. Pile Length for Load Case 1\n"), std::string::npos);
    EXPECT_NE(report.find("Boundary Condition Type 1, Shear and Moment\n\n"
                          "Shear      =           1000. lbs\n"
                          "Moment     =              0. in-lbs\n"
                          "Axial Load =              0. lbs\n"),
              std::string::npos);
    EXPECT_NE(report.find("    feet         inches        ln-lbs          lbs \n"), std::string::npos);
    // Lengths in feet in the report, inches in the plot records.
    EXPECT_NE(report.find("\n  100.00000"), std::string::npos);
    EXPECT_NE(report.find("\n   85.00000"), std::string::npos);
    auto head = Records(plot, "Line 11a: Num. points on Ytop vs. pile length curve for load case 1");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].substr(0, 5), "    4");
    auto rows = Records(plot, "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NEAR(Field(rows[0], 0), 1200.0, 1e-3);
    EXPECT_NEAR(Field(rows[3], 0), 1020.0, 1e-3);
    EXPECT_NEAR(Field(rows[0], 1), T.Ytop_Trial(1), 1e-6 * T.Ytop_Trial(1));
    EXPECT_NE(msgs.find("Computing lateral response of pile for load case number 1, trial length 4\n"), std::string::npos);
    EXPECT_EQ(msgs.find("trial length 5"), std::string::npos);
}

TEST_F(YtopVsLength, TrialsOverTheDeflectionLimitAreDroppedButTheSeriesGoesOn)
{
    Elastic_Pile p;
    Set_Up_Special_Pile(p, 1, 10000.0, 0.0);
    int lc = 1;
    Compute_Ytop_vs_Pile_Length(lc);
    const LengthTrialResults_Block& T = LengthTrialResults;
    ASSERT_EQ(T.i_Number_of_Length_Trials(1), 19);
    const double shortest = T.Ytop_Trial(19), longest = T.Ytop_Trial(1);
    ASSERT_GT(shortest, longest);

    // A limit between the two drops the shorter trials, which still run.
    Set_Up_Special_Pile(p, 1, 10000.0, 0.0);
    const double limit = 0.5 * (shortest + longest);
    AnalysisControl.MaxDeflectionLimit = limit;
    Compute_Ytop_vs_Pile_Length(lc);
    const int n = T.i_Number_of_Length_Trials(1);
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 19);
    for (int j = 1; j <= n; ++j) EXPECT_LE(std::fabs(T.Ytop_Trial(j)), limit);
    std::string msgs = Text(UNIT_RUNMSG);
    EXPECT_EQ(Count(msgs, "trial length 19\n"), 2);
}

TEST_F(YtopVsLength, PileTooShortBelowTheGroundGivesNoTrial)
{
    Elastic_Pile p;
    p.ground = 1180.0;
    Set_Up_Special_Pile(p, 5, 0.5, 0.0);
    int lc = 1;
    Compute_Ytop_vs_Pile_Length(lc);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(LengthTrialResults.i_Number_of_Length_Trials(1), 0);
    std::string report = Text(UNIT_REPORT), plot = Text(UNIT_PLOT);
    EXPECT_NE(report.find("Boundary Condition Type 5, Deflection and Slope\n\n"
                          "Deflection =         0.50000 in\n"
                          "Slope      =         0.00000\n"),
              std::string::npos);
    EXPECT_NE(report.find("\n\n\nNo computations for top deflection vs. pile length were successful for this load case.\n\n"
                          "Results of last two iterations:\n\n"),
              std::string::npos);
    auto none = Records(plot, "Line 11b: Num. points on Ytop vs. pile length curve for load case 1");
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].substr(0, 5), "    0");
    EXPECT_EQ(none[0].find("Line 11b"), 104u);
}

TEST_F(YtopVsLength, SummaryOnlyOptionIsKept)
{
    Elastic_Pile p;
    Set_Up_Special_Pile(p, 1, 10000.0, 0.0);
    AnalysisOptions.PrintSummaryOnly = kTrue;
    int lc = 1;
    Compute_Ytop_vs_Pile_Length(lc);
    EXPECT_TRUE(Is_True(AnalysisOptions.PrintSummaryOnly));
}

TEST_F(YtopVsLength, SIReportInMeters)
{
    Elastic_Pile p;
    p.ground = 900.0;
    Set_Up_Special_Pile(p, 3, 10.0, 5000.0, 20.0);
    AnalysisControl.IUNITS = 2;
    Set_Unit_Labels(2);
    int lc = 1;
    Compute_Ytop_vs_Pile_Length(lc);
    std::string report = Text(UNIT_REPORT), plot = Text(UNIT_PLOT);
    EXPECT_NE(report.find("Boundary Condition Type 3, Shear and Rotational Restraint\n\n"
                          "Shear      =             10. kN\n"
                          "Rot. Rest. =   0.5000000E+04 m-kN/Radian\n"
                          "Axial Load =             20. kN\n"),
              std::string::npos);
    EXPECT_NE(report.find("   meters        meters         kN-m           kN  \n"), std::string::npos);
    // Lengths stay in meters.
    EXPECT_NE(report.find("\n      1200."), std::string::npos);
    EXPECT_EQ(Records(plot, "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)").size(),
              static_cast<size_t>(LengthTrialResults.i_Number_of_Length_Trials(1)));
}

TEST_F(YtopVsLength, FullLengthTrialRepeatsTheLoadCaseWithItsDistributedLoad)
{
    Elastic_Pile p;
    p.length = 1000.0;
    Set_Up_Special_Pile(p, 2, 5000.0, 0.0);
    AnalysisOptions.b_UseDistributedLoadingONE = kTrue;
    DistributedLoadProfiles.i_DistLoadPoints(0) = 2;
    DistributedLoadProfiles.DistLoadDepth(1, 0) = 0.0;
    DistributedLoadProfiles.DistLoadDepth(2, 0) = 1000.0;
    DistributedLoadProfiles.DistLoadValue(1, 0) = 20.0;
    DistributedLoadProfiles.DistLoadValue(2, 0) = 20.0;
    PileHeadLoading.ComputeYtopVsLength(1) = kTrue;
    // The load-case loop runs the trials right after the solved case.
    ASSERT_EQ(Run_Load_Case_Loop(p.length), 1);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const LengthTrialResults_Block& T = LengthTrialResults;
    ASSERT_GE(T.i_Number_of_Length_Trials(1), 1);
    EXPECT_NEAR(T.Ytop_Trial(1), LoadCaseResults.Ytop_Case(1), 1e-12 * std::fabs(LoadCaseResults.Ytop_Case(1)));
    EXPECT_NEAR(T.Mmax_Trial(1), LoadCaseResults.Mmax_Case(1), 1e-9 * std::fabs(LoadCaseResults.Mmax_Case(1)));
    // The fixed head with a distributed load deflects more than under the
    // head shear alone.
    EXPECT_GT(T.Ytop_Trial(1), 5000.0 * p.beta() / p.Es());
}
