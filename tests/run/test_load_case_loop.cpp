// Iteration control of the load-case loop: the earliest convergence, the
// report of a case that does not converge (with an estimate that cannot be
// computed when the iteration has stalled), the deflection limit that ends
// only its case, and the results report of a solved case.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "Pile_Test_Setup.h"
#include "data/UnitLabels.h"
#include "run/Load_Case_Loop.h"
#include "run/Load_Case_Results.h"

using namespace quirn;
using namespace quirn_test;

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

void Set_US_Labels()
{
    UnitLabels.c_Unit_Length = "in ";
}

} // namespace

class LoadCaseLoop : public Pile_Units {};

TEST_F(LoadCaseLoop, LinearCaseConvergesAtTheSixthIterationAtTheEarliest)
{
    Elastic_Pile p;
    Set_Up_Elastic_Pile(p, 1, 10000.0, 0.0);
    AnalysisControl.i_Analysis_Type = 3;  // per-node table and summary in the report
    ASSERT_EQ(Run_Load_Case_Loop(p.length), 1);
    EXPECT_EQ(LoadCaseResults.i_Case_Completed(1), kTrue);
    std::string rpt = Text(UNIT_REPORT);
    EXPECT_TRUE(Has(rpt, "Number of iterations             =              6")) << rpt;
    EXPECT_TRUE(Has(rpt, "Computed Values of Pile Loading and Deflection"));
    EXPECT_TRUE(Has(Text(UNIT_RUNMSG), "The convergence criteria have been met for load case 1"));
    std::string plot = Text(UNIT_PLOT);
    EXPECT_EQ(Count(plot, "Line 10("), 101);
    EXPECT_TRUE(Has(plot, "Line 11: Num. points on Ytop vs. Length curve for load case 1"));
}

TEST_F(LoadCaseLoop, StalledIterationReportsNonConvergenceWithoutAnEstimate)
{
    Elastic_Pile p;
    Set_Up_Elastic_Pile(p, 1, 10000.0, 0.0);
    Set_US_Labels();
    AnalysisControl.IterationsLimit = 30;
    // A tolerance no change can meet: the deflections stop changing after
    // the second solution, so the change of dYmax is 0 and the estimate of
    // the iterations still needed is infinite.
    AnalysisControl.ConvergenceTolerance = -1.0;
    EXPECT_EQ(Run_Load_Case_Loop(p.length), 0);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(LoadCaseResults.i_Case_Completed(1), kFalse);
    std::string rpt = Text(UNIT_REPORT);
    EXPECT_TRUE(Has(rpt, "Analysis Case 1 has failed to converge within 30 iterations."));
    EXPECT_EQ(Count(rpt, " Y(top) ="), 5);
    EXPECT_TRUE(Has(rpt, "  ****  Runtime Error No. 10  ****  "));
    EXPECT_TRUE(Has(rpt, "The estimated number of iterations needed to obtain a solution cannot be computed."));
    EXPECT_FALSE(Has(rpt, "tolerance value is "));
    EXPECT_TRUE(Has(Text(UNIT_PLOT), "    1    0"));
}

// The same stalled case in each unit system: the estimate cannot be
// computed, and since the change of the deflections is below the upper limit
// of the tolerance, the report advises raising it; the advice's last line
// names the limit as this branch writes it ("2.54E-6 meters" in SI, not the
// "0.00000254 meters" of the advice after a computed estimate).
TEST_F(LoadCaseLoop, StalledIterationAdvisesTheToleranceLimitOfItsUnitSystem)
{
    struct Case { int units; const char* unit; const char* last; const char* not_last; };
    const Case cases[] = {
        {2, "m  ", "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.\n\n",
         "not be raised above 0.00000254 meters."},
        {1, "in ", "It is recommended that the convergence tolerance not be raised above 0.0001 inches.\n\n",
         "meters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        for (int u : {UNIT_REPORT, UNIT_PLOT, UNIT_RUNMSG}) ASSERT_TRUE(Out(u).open_write(Path(u)));
        Elastic_Pile p;
        Set_Up_Elastic_Pile(p, 1, 10000.0, 0.0);
        AnalysisControl.IUNITS = c.units;
        UnitLabels.c_Unit_Length = c.unit;
        AnalysisControl.IterationsLimit = 30;
        AnalysisControl.ConvergenceTolerance = -1.0;
        EXPECT_EQ(Run_Load_Case_Loop(p.length), 0);
        const std::string rpt = Text(UNIT_REPORT);
        EXPECT_TRUE(Has(rpt, "The estimated number of iterations needed to obtain a solution cannot be computed."));
        EXPECT_TRUE(Has(rpt, "The current value for convergence tolerance is less than the recommended upper limit of \n"));
        EXPECT_TRUE(Has(rpt, c.last)) << rpt;
        EXPECT_FALSE(Has(rpt, c.not_last));
    }
}

TEST_F(LoadCaseLoop, DeflectionLimitEndsOnlyItsCase)
{
    Elastic_Pile p;
    Set_Up_Elastic_Pile(p, 1, 10000.0, 0.0);
    Set_US_Labels();
    PileHeadLoading.LoadType(2) = 1;
    PileHeadLoading.Condition1(2) = 10000.0;
    PileHeadLoading.i_Number_of_Loads = 2;
    RunState.i_Number_of_Load_Cases = 2;
    AnalysisControl.ConvergenceTolerance = -1.0;
    AnalysisControl.MaxDeflectionLimit = 0.01;
    EXPECT_EQ(Run_Load_Case_Loop(p.length), 0);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    std::string rpt = Text(UNIT_REPORT);
    EXPECT_EQ(Count(rpt, "**** Runtime Error No. 9 ****"), 2);
    EXPECT_EQ(Count(rpt, "The analysis ended due to runtime error No. 9."), 2);
    EXPECT_FALSE(Has(rpt, "Runtime Error No. 10"));
    EXPECT_TRUE(Has(Text(UNIT_RUNMSG), "The analysis ended due to runtime error No. 9."));
}

TEST_F(LoadCaseLoop, ResultsTablePrintsEveryKthNodeAndCountsZeroCrossings)
{
    Elastic_Pile p;
    p.length = 100.0;
    p.increments = 10;
    Set_Up_Elastic_Pile(p, 1, 1000.0, 0.0);
    AnalysisControl.i_Analysis_Type = 3;
    PileSolutionScalars.i_PrintIncrement = 3;
    // Deflections +, +, -, -, +, 0, - ...: two sign changes (a zero starts none).
    const double y[12] = {1.0, 0.5, -0.2, -0.4, 0.3, 0.0, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1};
    const int N = 11;
    PileSolutionScalars.rd_Increment_Length = 10.0;
    for (int i = 1; i <= N + 1; ++i) {
        PileNodeArrays.X_Node(i) = 10.0 * (i - 1);
        PileNodeArrays.Y_Node(i) = y[i - 1];
        PileNodeArrays.EI_Node(i) = 1.0e9;
        PileNodeArrays.Es_Node(i) = 100.0;
        PileNodeArrays.Section_of_Node(i) = 1;
    }
    PileSolutionScalars.i_Type_BC = 1;
    int lc = 1, it = 7;
    Logical done = kTrue;
    Report_Load_Case_Results(lc, it, done);
    std::string rpt = Text(UNIT_REPORT);
    // Table rows: nodes 1, 4, 7 and 10 (node 11 is not shown); the depth
    // column shows feet.
    int rows = 0;
    std::istringstream in(rpt);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() > 100 && line.find("Depth") == std::string::npos && line.find("---") == std::string::npos &&
            line.find("feet") == std::string::npos && line.find("X ") == std::string::npos)
            ++rows;
    }
    EXPECT_EQ(rows, 4) << rpt;
    EXPECT_TRUE(Has(rpt, "Number of zero deflection points =              2")) << rpt;
    EXPECT_TRUE(Has(rpt, "Number of iterations             =              7"));
    // Soil reaction p = -Es y.
    EXPECT_DOUBLE_EQ(PileNodeArrays.P_Node(2), -50.0);
}

TEST_F(LoadCaseLoop, NotANumberEndsOnlyItsCaseAndNamesTheNodes)
{
    Elastic_Pile p;
    Set_Up_Elastic_Pile(p, 1, 10000.0, 0.0);
    // A second layer from 600 in down whose subgrade modulus is not a number:
    // the first pass of a case clears such moduli, the next pass does not.
    SoilLayerTable.i_Number_of_Layers = 2;
    SoilLayerTable.XLayerBottom(1) = 600.0;
    SoilLayerTable.XSoilPoint(2) = 600.0;
    SoilLayerTable.XLayerTop(2) = 600.0;
    SoilLayerTable.XLayerBottom(2) = 1500.0;
    SoilLayerTable.XSoilPoint(3) = 600.0;
    SoilLayerTable.XSoilPoint(4) = 1500.0;
    SoilLayerTable.i_SoilLayer_py_Type(2) = 16;
    SoilLayerTable.SoilKsg(3) = SoilLayerTable.SoilKsg(4) = std::nan("");
    SoilLayerTable.i_Num_Soil_Points = 4;
    PileHeadLoading.LoadType(2) = 1;
    PileHeadLoading.Condition1(2) = 5000.0;
    PileHeadLoading.i_Number_of_Loads = 2;
    RunState.i_Number_of_Load_Cases = 2;
    EXPECT_EQ(Run_Load_Case_Loop(p.length), 0);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(LoadCaseResults.i_Case_Completed(1), kFalse);
    EXPECT_EQ(LoadCaseResults.i_Case_Completed(2), kFalse);
    std::string rpt = Text(UNIT_REPORT), msg = Text(UNIT_RUNMSG);
    EXPECT_EQ(Count(rpt, "**** Runtime Error No. 28 ****"), 2);
    EXPECT_TRUE(Has(rpt, "Top deflection is Not-A-Number after iteration 2"));
    EXPECT_TRUE(Has(msg, "Iteration 2, computed soil modulus Es is not-a-number at node 51"));
    EXPECT_EQ(Count(msg, "The analysis ended due to runtime error No. 28."), 2);
}
