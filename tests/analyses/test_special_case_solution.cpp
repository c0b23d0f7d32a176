// The per-case solution of the special analyses: against the closed-form
// long pile for head conditions from the case entries and set directly, the
// earliest accepted convergence, where the deflection limit starts to apply,
// the iteration limit, results that are not a number, a profile whose soil has
// no criterion, a pile with elastic EI whose section type has no tables, and a
// pile so stiff against its soil springs that rounding threatens its solution.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Special_Test_Setup.h"
#include "analyses/Special_Case_Solution.h"
#include "run/Pile_Solution.h"

using namespace quirn;
using namespace quirn_test;

namespace {

SpecialCaseSetup Entry_Case(int k, double axial = 0.0)
{
    SpecialCaseSetup s;
    s.case_number = k;
    s.head_source = Head_Condition_Source::Case_Entries;
    s.axial_load = axial;
    return s;
}

} // namespace

class SpecialCase : public Pile_Units {};

TEST_F(SpecialCase, HeadConditionFromTheCaseEntryMatchesTheLongPile)
{
    Elastic_Pile p;
    p.increments = 200;
    Set_Up_Special_Pile(p, 1, 10000.0, 0.0);
    SpecialCaseOutcome out = Solve_Special_Case(Entry_Case(1));
    ASSERT_EQ(out.result, Special_Case_Result::Converged);
    // The linear problem has settled after two solutions; convergence is
    // still only accepted from the sixth iteration on.
    EXPECT_EQ(out.iterations, 6);
    EXPECT_LT(Rel(PileNodeArrays.Y_Node(1), 2.0 * 10000.0 * p.beta() / p.Es()), 0.015);
    EXPECT_EQ(PileSolutionScalars.i_Type_BC, 1);
    EXPECT_DOUBLE_EQ(PileSolutionScalars.rd_Head_Shear, 10000.0);
}

TEST_F(SpecialCase, DirectHeadConditionIgnoresTheCaseEntries)
{
    Elastic_Pile p;
    p.increments = 200;
    Set_Up_Special_Pile(p, 1, 99999.0, 12345.0);
    PileSolutionScalars.i_Type_BC = 2;
    PileSolutionScalars.rd_Head_Shear = 10000.0;
    PileSolutionScalars.rd_Head_Slope = 0.0;
    SpecialCaseSetup s = Entry_Case(1);
    s.head_source = Head_Condition_Source::Direct;
    SpecialCaseOutcome out = Solve_Special_Case(s);
    ASSERT_EQ(out.result, Special_Case_Result::Converged);
    // Fixed head: y0 = H beta / Es.
    EXPECT_LT(Rel(PileNodeArrays.Y_Node(1), 10000.0 * p.beta() / p.Es()), 0.015);
}

TEST_F(SpecialCase, DeflectionLimitAppliesAfterTheGivenIteration)
{
    for (int start : {5, 10}) {
        SCOPED_TRACE(start);
        Elastic_Pile p;
        Set_Up_Special_Pile(p, 1, 10000.0, 0.0);
        AnalysisControl.ConvergenceTolerance = -1.0;  // never converges
        AnalysisControl.MaxDeflectionLimit = 1.0e-6;
        SpecialCaseSetup s = Entry_Case(1);
        s.deflection_limit_start = start;
        SpecialCaseOutcome out = Solve_Special_Case(s);
        EXPECT_EQ(out.result, Special_Case_Result::DeflectionLimit);
        EXPECT_EQ(out.iterations, start + 1);
        EXPECT_EQ(RunState.i_Error_Code, 0);
    }
}

TEST_F(SpecialCase, IterationLimitCountsOnePastTheLimit)
{
    Elastic_Pile p;
    Set_Up_Special_Pile(p, 1, 10000.0, 0.0);
    AnalysisControl.ConvergenceTolerance = -1.0;
    AnalysisControl.IterationsLimit = 30;
    SpecialCaseOutcome out = Solve_Special_Case(Entry_Case(1));
    EXPECT_EQ(out.result, Special_Case_Result::IterationLimit);
    EXPECT_EQ(out.iterations, 31);
}

TEST_F(SpecialCase, NotANumberStopsTheCaseOnlyWhenTested)
{
    for (bool test : {true, false}) {
        SCOPED_TRACE(test);
        Elastic_Pile p;
        Set_Up_Special_Pile(p, 1, 10000.0, 0.0);
        AnalysisControl.IterationsLimit = 30;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        PileNodeArrays.Q_Node(50) = nan;  // a load that is not a number
        SpecialCaseSetup s = Entry_Case(1);
        s.nan_test = test;
        SpecialCaseOutcome out = Solve_Special_Case(s);
        if (test) {
            EXPECT_EQ(out.result, Special_Case_Result::NotANumber);
            EXPECT_EQ(out.iterations, 1);
        } else {
            // Untested, the case runs on until the solver itself refuses the
            // system or the iterations run out.
            EXPECT_NE(out.result, Special_Case_Result::NotANumber);
            EXPECT_NE(out.result, Special_Case_Result::Converged);
            if (out.result == Special_Case_Result::Error) {
                EXPECT_GT(RunState.i_Error_Code, 0);
            }
        }
    }
}

TEST_F(SpecialCase, SoilWithoutCriterionKeepsTheInitialModulus)
{
    Elastic_Pile p;
    p.increments = 200;
    Set_Up_Special_Pile(p, 1, 10000.0, 0.0);
    SoilLayerTable.i_SoilLayer_py_Type(1) = 18;  // "Frz Soil": no criterion
    SpecialCaseSetup s = Entry_Case(1);
    s.initial_py_pass = true;
    SpecialCaseOutcome out = Solve_Special_Case(s);
    ASSERT_EQ(out.result, Special_Case_Result::Converged);
    const double es = 50000.0, b = std::pow(es / (4.0 * p.EI), 0.25);
    EXPECT_LT(Rel(PileNodeArrays.Y_Node(1), 2.0 * 10000.0 * b / es), 0.02);
}

TEST_F(SpecialCase, NodesAboveTheGroundStartWithoutSoil)
{
    Elastic_Pile p;
    p.ground = 120.0;
    Set_Up_Special_Pile(p, 1, 10000.0, 0.0);
    SoilLayerTable.i_SoilLayer_py_Type(1) = 18;
    ASSERT_EQ(Solve_Special_Case(Entry_Case(1)).result, Special_Case_Result::Converged);
    const double h = p.length / p.increments;
    for (int i = 1; i <= p.increments + 1; ++i)
        EXPECT_EQ(PileNodeArrays.Es_Node(i), (i - 1) * h >= p.ground ? 50000.0 : 0.0) << "node " << i;
}

TEST_F(SpecialCase, ElasticAnalysisKeepsThePropertyEIWhateverTheSectionType)
{
    // A drilled shaft analysed with the elastic EI of its property points has
    // no moment-curvature tables; its nodes must keep that EI.
    Elastic_Pile p;
    p.increments = 200;
    Set_Up_Special_Pile(p, 1, 10000.0, 0.0);
    PileSectionRecords(1).i_SectionType = 1;
    AxialThrustTable.i_Number_of_Thrusts = 1;
    AxialThrustTable.AxialThrust(1) = 0.0;
    ASSERT_EQ(Solve_Special_Case(Entry_Case(1)).result, Special_Case_Result::Converged);
    EXPECT_DOUBLE_EQ(PileNodeArrays.EI_Node(10), p.EI);
    EXPECT_LT(Rel(PileNodeArrays.Y_Node(1), 2.0 * 10000.0 * p.beta() / p.Es()), 0.015);
}

TEST_F(SpecialCase, AcceptanceNeedsDeflectionChangeStrictlyBelowTolerance)
{
    Elastic_Pile p;
    Set_Up_Special_Pile(p);
    PileNodeArrays.Y_Node(1) = 1.0;
    AnalysisControl.MaxDeflectionLimit = 1.0;
    AnalysisControl.ConvergenceTolerance = 1.0e-5;
    PileSolutionScalars.dYmax = 1.0e-5;
    EXPECT_FALSE(Special_Trial_Accepted());
    PileSolutionScalars.dYmax = 0.5e-5;
    EXPECT_TRUE(Special_Trial_Accepted());
    PileNodeArrays.Y_Node(1) = -1.0000001;
    EXPECT_FALSE(Special_Trial_Accepted());
}

TEST_F(SpecialCase, PointCountsAreHeldToTheTables)
{
    int n = 150;
    Limit_Special_Points(n, "pushover steps");
    EXPECT_EQ(n, 101);
    n = -3;
    Limit_Special_Points(n, "pushover steps");
    EXPECT_EQ(n, 0);
    n = 101;
    Limit_Special_Points(n, "pushover steps");
    EXPECT_EQ(n, 101);
    std::string report = Text(UNIT_REPORT);
    EXPECT_EQ(Count(report, "The number of pushover steps (150) exceeds the maximum of 101"), 1);
}

// A pile far stiffer than its soil springs: the case's solutions are refined
// where rounding has lost them and the case converges to the rigid pile's
// head deflection, 4 H / (Es L); where even refinement cannot keep them, the
// case ends as lost to rounding, with the text of Runtime Error 12 and no
// status left, for the analysis to decide what it means.
TEST_F(SpecialCase, StiffPileIsRefinedOrLostToRounding)
{
    Elastic_Pile p;
    const double H = 10000.0;
    p.EI = 1.0e19;
    Set_Up_Special_Pile(p, 1, H, 0.0);
    Clear_Pile_Solution_Work();
    SpecialCaseOutcome out = Solve_Special_Case(Entry_Case(1));
    ASSERT_EQ(out.result, Special_Case_Result::Converged);
    EXPECT_GT(Solution_Checks_So_Far().refined, 0);
    EXPECT_LT(Rel(PileNodeArrays.Y_Node(1), 4.0 * H / (p.Es() * p.length)), 0.01);

    p.EI = 1.0e20;
    Set_Up_Special_Pile(p, 1, H, 0.0);
    out = Solve_Special_Case(Entry_Case(1));
    EXPECT_EQ(out.result, Special_Case_Result::LostToRounding);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        EXPECT_EQ(Count(Text(unit), "**** Runtime Error No. 12 ****"), 1);
        EXPECT_EQ(Count(Text(unit), "pile is too stiff against the soil springs for the number of pile"), 1);
    }
}
