// The pile-head stiffness matrix: the four terms against the closed form of a
// long elastic pile on an elastic subgrade (K22 = Es/beta, K32 = K23 =
// Es/(2 beta^2), K33 = Es/(2 beta^3)) for the three ways of building the
// cases; the case tables (spacing, substituted loads); the report and the
// plot records; the early ends at the deflection limit and at the iteration
// limit; and a point count beyond the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Special_Test_Setup.h"
#include "analyses/Special_Analyses.h"

using namespace quirn;
using namespace quirn_test;

namespace {

// The pile with load case 1 solved as the driver would leave it, and the
// driver's frame around the analysis.
void Prepare(const Elastic_Pile& p, int method, int points, int distribution)
{
    Set_Up_Special_Pile(p, 1, 10000.0, 50000.0);
    AnalysisOptions.ComputeKmatrix = kTrue;
    SpecialAnalysisControl.i_KmatrixMethod = method;
    SpecialAnalysisControl.i_KmatrixPoints = points;
    SpecialAnalysisControl.i_KmatrixDistribution = distribution;
    SpecialAnalysisControl.KmatrixCaseLoads(1) = PileHeadLoading.Condition1(1);
    SpecialAnalysisControl.KmatrixCaseLoads(2) = PileHeadLoading.Condition2(1);
    SpecialAnalysisControl.KmatrixCaseLoads(3) = PileHeadLoading.AxialThrustForce(1);
}

void Run_Analysis()
{
    RunState.ib_KMatrix_Running = -1;
    Compute_Stiffness_Matrix();
    Write_Stiffness_Matrix();
    RunState.ib_KMatrix_Running = 0;
}

} // namespace

class StiffnessMatrix : public Pile_Units {};

TEST_F(StiffnessMatrix, TermsMatchTheLongElasticPileForEveryMethod)
{
    Elastic_Pile p;
    p.increments = 200;
    const double b = p.beta(), es = p.Es();
    const double k22 = es / b, k32 = es / (2.0 * b * b), k33 = es / (2.0 * b * b * b);
    for (int method = 0; method <= 2; ++method) {
        SCOPED_TRACE("method " + std::to_string(method));
        Prepare(p, method, 3, method == 1 ? 0 : 1);
        // Method 1 scales the head deflection and rotation of load case 1.
        LoadCaseResults.Ytop_Summary_Case(1) = 0.4;
        LoadCaseResults.Slopetop_Summary_Case(1) = -0.002;
        SpecialAnalysisControl.rd_KmatrixMaxDeflection = 0.5;
        SpecialAnalysisControl.rd_KmatrixMaxRotation = 0.003;
        Run_Analysis();
        ASSERT_EQ(RunState.i_Error_Code, 0);
        const StiffnessMatrixValues_Block& K = StiffnessMatrixValues;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_LT(Rel(K.K22(k), k22), 0.02) << "case " << k;
            EXPECT_LT(Rel(K.K32(k), k32), 0.02) << "case " << k;
            EXPECT_LT(Rel(K.K23(3 + k), k32), 0.02) << "case " << 3 + k;
            EXPECT_LT(Rel(K.K33(3 + k), k33), 0.02) << "case " << 3 + k;
        }
        // The head conditions hold: zero rotation in the first group, zero
        // deflection in the second.
        EXPECT_NEAR(LoadCaseResults.Slopetop_Case(2), 0.0, 1e-12);
        EXPECT_NEAR(LoadCaseResults.Ytop_Case(5), 0.0, 1e-12);
    }
}

TEST_F(StiffnessMatrix, CaseTablesFollowMethodAndSpacing)
{
    Elastic_Pile p;
    // Method 0 with a load case without shear and moment: small loads are
    // substituted so that both groups have something to scale.
    Prepare(p, 0, 2, 1);
    SpecialAnalysisControl.KmatrixCaseLoads(1) = 0.0;
    SpecialAnalysisControl.KmatrixCaseLoads(2) = 0.0;
    SpecialAnalysisControl.KmatrixCaseLoads(3) = 300.0;
    Run_Analysis();
    const PileHeadLoading_Block& H = PileHeadLoading;
    EXPECT_EQ(H.LoadType(1), 2);
    EXPECT_EQ(H.LoadType(3), 4);
    EXPECT_DOUBLE_EQ(H.Condition1(1), 5.0);
    EXPECT_DOUBLE_EQ(H.Condition1(2), 10.0);
    EXPECT_DOUBLE_EQ(H.Condition2(4), 1.0);
    EXPECT_DOUBLE_EQ(SpecialAnalysisControl.KmatrixCaseLoads(1), 10.0);
    EXPECT_DOUBLE_EQ(SpecialAnalysisControl.KmatrixCaseLoads(2), 1.0);
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(H.AxialThrustForce(k), 300.0);

    // Uniform spacing, N = 4, maximum 2.0: 0.5, 1.0, 1.5, 2.0.
    Prepare(p, 2, 4, 1);
    SpecialAnalysisControl.rd_KmatrixMaxDeflection = 2.0;
    SpecialAnalysisControl.rd_KmatrixMaxRotation = 0.01;
    Run_Analysis();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_DOUBLE_EQ(H.Condition1(k), 0.5 * k);
        EXPECT_EQ(H.LoadType(k), 5);
        EXPECT_EQ(H.LoadType(4 + k), 5);
        EXPECT_DOUBLE_EQ(H.Condition1(4 + k), 0.0);
    }

    // Logarithmic spacing, N = 10: X/10, then X/10 + log10(k) 0.9 X.
    Prepare(p, 2, 10, 0);
    SpecialAnalysisControl.rd_KmatrixMaxDeflection = 1.0;
    SpecialAnalysisControl.rd_KmatrixMaxRotation = 0.01;
    Run_Analysis();
    EXPECT_DOUBLE_EQ(H.Condition1(1), 0.1);
    EXPECT_NEAR(H.Condition1(2), 0.1 + std::log10(2.0) * 0.9, 1e-15);
    EXPECT_NEAR(H.Condition1(10), 1.0, 1e-15);
    EXPECT_NEAR(H.Condition2(20), 0.01, 1e-17);

    // Logarithmic spacing with one point takes the full value.
    Prepare(p, 2, 1, 0);
    SpecialAnalysisControl.rd_KmatrixMaxDeflection = 0.7;
    SpecialAnalysisControl.rd_KmatrixMaxRotation = 0.004;
    Run_Analysis();
    EXPECT_DOUBLE_EQ(H.Condition1(1), 0.7);
    EXPECT_DOUBLE_EQ(H.Condition2(2), 0.004);
}

TEST_F(StiffnessMatrix, ReportAndPlotRecords)
{
    Elastic_Pile p;
    Prepare(p, 0, 2, 1);
    Run_Analysis();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    std::string report = Text(UNIT_REPORT), plot = Text(UNIT_PLOT), msgs = Text(UNIT_RUNMSG);

    EXPECT_NE(report.find("                   Computed Pile-head Stiffness Matrix Values\n"
                          "                  K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head\n"),
              std::string::npos);
    EXPECT_NE(report.find("Computations are based on the pile-head loads defined in Load Case 1\n\n\n"
                          "The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head \n"),
              std::string::npos);
    EXPECT_NE(report.find("     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. \n"
                          "  -----------  -----------  -----------  -----------  -----------  -----------\n"),
              std::string::npos);
    EXPECT_NE(report.find("and moment (Type 4) pile-head condition. "), std::string::npos);
    EXPECT_EQ(Count(msgs, "Computing pile response for pile-head stiffness matrix case "), 4);
    EXPECT_EQ(Count(msgs, "   i_Type_BC             = "), 4);

    auto n = Records(plot, "Line 14: Number of stiffness matrix K-values computed");
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].substr(0, 5), "    2");
    EXPECT_EQ(n[0].find("Line 14"), 104u);
    auto rows = Records(plot, "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
    ASSERT_EQ(rows.size(), 2u);
    const LoadCaseResults_Block& R = LoadCaseResults;
    for (int k = 1; k <= 2; ++k) {
        const std::string& r = rows[k - 1];
        EXPECT_EQ(r.find("  Line 15"), 120u);
        EXPECT_NEAR(Field(r, 0), std::fabs(R.Vtop_Case(k)), 1e-6 * std::fabs(R.Vtop_Case(k)));
        EXPECT_NEAR(Field(r, 1), std::fabs(R.Mtop_Case(2 + k)), 1e-6 * std::fabs(R.Mtop_Case(2 + k)));
        EXPECT_NEAR(Field(r, 2), StiffnessMatrixValues.K22(k), 1e-6 * StiffnessMatrixValues.K22(k));
        EXPECT_NEAR(Field(r, 3), StiffnessMatrixValues.K23(2 + k), 1e-6 * StiffnessMatrixValues.K23(2 + k));
        // Deflection and rotation are written as magnitudes.
        EXPECT_GT(Field(r, 6), 0.0);
        EXPECT_GT(Field(r, 7), 0.0);
    }
}

TEST_F(StiffnessMatrix, DeflectionLimitEndsTheAnalysisWithoutStatus)
{
    Elastic_Pile p;
    Prepare(p, 0, 3, 1);
    AnalysisControl.ConvergenceTolerance = -1.0;
    AnalysisControl.MaxDeflectionLimit = 1.0e-6;
    Run_Analysis();
    EXPECT_EQ(RunState.i_Error_Code, 0);
    std::string report = Text(UNIT_REPORT);
    EXPECT_NE(report.find("\nA computational error occurred when computing the pile-head stiffness matrix\n\n"
                          "Loading step = 1\nIteration Count = 6\n\nShear Force = "),
              std::string::npos);
    EXPECT_NE(report.find("Moment      = "), std::string::npos);
    EXPECT_EQ(report.find("iterations limit"), std::string::npos);
    // The tables are still written, but unsolved cases have no stiffness:
    // they get no rows (never a stiffness that is not a number).
    EXPECT_NE(report.find("Computed Pile-head Stiffness Matrix Values"), std::string::npos);
    EXPECT_EQ(LoadCaseResults.Ytop_Case(2), 0.0);
    EXPECT_EQ(report.find("Not-a-Numbe"), std::string::npos);
    EXPECT_EQ(StiffnessMatrixValues.i_Kmatrix_Cases_Solved, 0);
    auto n = Records(Text(UNIT_PLOT), "Line 14: Number of stiffness matrix K-values computed");
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].substr(0, 5), "    0");
    EXPECT_TRUE(Records(Text(UNIT_PLOT), "Line 15:").empty());
}

TEST_F(StiffnessMatrix, IterationLimitRecordsRuntimeError45)
{
    Elastic_Pile p;
    Prepare(p, 0, 3, 1);
    AnalysisControl.ConvergenceTolerance = -1.0;
    AnalysisControl.IterationsLimit = 30;
    Run_Analysis();
    EXPECT_EQ(RunState.i_Error_Code, 245);
    std::string report = Text(UNIT_REPORT);
    EXPECT_NE(report.find("Loading step = 1\nIteration Count = 31\n\nThe analysis has reached the iterations limit."),
              std::string::npos);
    EXPECT_EQ(report.find("Shear Force = "), std::string::npos);
}

TEST_F(StiffnessMatrix, PointCountBeyondTheTablesIsLimited)
{
    Elastic_Pile p;
    p.increments = 40;
    Prepare(p, 0, 150, 1);
    Run_Analysis();
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(SpecialAnalysisControl.i_KmatrixPoints, 101);
    std::string report = Text(UNIT_REPORT), plot = Text(UNIT_PLOT);
    EXPECT_NE(report.find("exceeds the maximum of 101"), std::string::npos);
    EXPECT_EQ(Records(plot, "Line 15:").size(), 101u);
    EXPECT_GT(LoadCaseResults.Ytop_Case(101), 0.0);
    EXPECT_GT(std::fabs(LoadCaseResults.Slopetop_Case(202)), 0.0);
}

TEST_F(StiffnessMatrix, UnknownMethodSolvesNoCase)
{
    Elastic_Pile p;
    Prepare(p, 3, 2, 1);
    LoadCaseResults.Ytop_Case(1) = 0.77;  // a load case's value
    Run_Analysis();
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(LoadCaseResults.Ytop_Case(1), 0.0);
    std::string msgs = Text(UNIT_RUNMSG);
    EXPECT_EQ(msgs.find("Computing pile response for pile-head stiffness matrix case"), std::string::npos);
    EXPECT_NE(msgs.find("The pile-head stiffness matrix was not computed"), std::string::npos);
}

TEST_F(StiffnessMatrix, SIRunsSubstituteSmallLoadsAndPrintSIUnits)
{
    Elastic_Pile p;
    Prepare(p, 0, 1, 1);
    AnalysisControl.IUNITS = 2;
    Set_Unit_Labels(2);
    SpecialAnalysisControl.KmatrixCaseLoads(1) = 0.0;
    SpecialAnalysisControl.KmatrixCaseLoads(2) = 0.0;
    Run_Analysis();
    // 10 lb and 1 in-lb, as in US customary runs.
    EXPECT_NEAR(PileHeadLoading.Condition1(1), 10.0 * 4.4482216152605e-3, 1e-15);
    EXPECT_NEAR(PileHeadLoading.Condition2(2), 4.4482216152605e-3 * 0.0254, 1e-18);
    std::string report = Text(UNIT_REPORT);
    EXPECT_NE(report.find("     meters       radians       kN          kN-m          kN/m        kN-m/m  \n"),
              std::string::npos);
    EXPECT_NE(report.find("   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  \n"
                          "     meters       radians       kN           kN-m        kN/rad      kN-m/rad \n"),
              std::string::npos);
}

// A load counts as zero below 1e-7 lb (1e-7 in-lb for the moment) in both
// unit systems: 5e-8 kN (1.1e-5 lb) and 5e-8 kN-m (4.4e-4 in-lb) are loads
// and are kept, as the same loads typed in pounds would be.
TEST_F(StiffnessMatrix, ZeroLoadsAreTheSameForceInBothUnitSystems)
{
    Elastic_Pile p;
    Prepare(p, 0, 1, 1);
    AnalysisControl.IUNITS = 2;
    Set_Unit_Labels(2);
    SpecialAnalysisControl.KmatrixCaseLoads(1) = 5.0e-8;
    SpecialAnalysisControl.KmatrixCaseLoads(2) = 5.0e-8;
    Run_Analysis();
    EXPECT_EQ(SpecialAnalysisControl.KmatrixCaseLoads(1), 5.0e-8);
    EXPECT_EQ(SpecialAnalysisControl.KmatrixCaseLoads(2), 5.0e-8);
}
