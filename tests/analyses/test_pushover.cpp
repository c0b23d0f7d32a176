// Pushover analysis: the imposed deflections of the step table, head shear
// and largest moment against the long elastic pile (pinned head V = Es y /
// (2 beta), Mmax = 0.3224 V / beta at pi / (4 beta); fixed head V = Es y /
// beta), the fixed-head shear under axial thrust against an ordinary load
// case, the report layouts and plot records, the deflection limit and a step
// count beyond the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Special_Test_Setup.h"
#include "analyses/Pushover.h"
#include "analyses/Special_Analyses.h"
#include "run/Load_Case_Loop.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPi = 3.14159265358979323846;

// Each call rewrites every pushover control field, so one test can call Prepare several times in a
// row. Fixity 0 runs only a pinned-head series, 1 only a fixed-head series and 2 both.
// Distribution 1 spaces deflections arithmetically, 0 logarithmically, and 2 takes them from
// PushoverDeflections. The thrust defaults to zero.
void Prepare(const Elastic_Pile& p, int fixity, int points, int distribution, double ymin, double ymax,
             double thrust = 0.0)
{
    Set_Up_Special_Pile(p);
    AnalysisOptions.ComputePushover = kTrue;
    SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    sc.i_PushoverFixity = fixity;
    sc.i_PushoverPoints = points;
    sc.i_PushoverDistribution = distribution;
    sc.rd_PushoverMinDeflection = ymin;
    sc.rd_PushoverMaxDeflection = ymax;
    sc.rd_PushoverAxialThrust = thrust;
}

// Returns the text from the first match of start up to the next newline, without the newline, or
// an empty string if there is no match. If no newline follows, end is npos and substr runs to the
// end of the text.
std::string Line_After(const std::string& text, const std::string& start)
{
    size_t at = text.find(start);
    if (at == std::string::npos) return "";
    size_t end = text.find('\n', at);
    return text.substr(at, end - at);
}

} // namespace

class Pushover : public Pile_Units {};

TEST_F(Pushover, StepTablesFollowTheDistribution)
{
    Elastic_Pile p;
    p.increments = 40;
    const PileHeadLoading_Block& H = PileHeadLoading;

    // Arithmetic spacing from 0.1 to 1.0 over 10 steps puts 0.9 / 9 = 0.1 between steps, so step k
    // imposes 0.1 k. Pinned-head steps carry load type 4 with a zero second condition.
    Prepare(p, 0, 10, 1, 0.1, 1.0);
    Compute_Pushover();
    for (int k = 1; k <= 10; ++k) {
        EXPECT_NEAR(H.Condition1(k), 0.1 * k, 1e-15) << k;
        EXPECT_EQ(H.LoadType(k), 4);
        EXPECT_EQ(H.Condition2(k), 0.0);
    }

    // Logarithmic spacing follows ymin + (ymax - ymin) log10(k): step 2 gives 0.1 + 0.9 * 0.30103
    // = 0.3709, and step 10 gives log10(10) = 1, which is exactly ymax. Fixed-head steps carry
    // load type 5.
    Prepare(p, 1, 10, 0, 0.1, 1.0);
    Compute_Pushover();
    EXPECT_DOUBLE_EQ(H.Condition1(1), 0.1);
    EXPECT_NEAR(H.Condition1(2), 0.1 + 0.9 * std::log10(2.0), 1e-15);
    EXPECT_NEAR(H.Condition1(10), 1.0, 1e-15);
    EXPECT_EQ(H.LoadType(3), 5);

    // A single step has no interval to spread, and both distributions must then impose the minimum
    // rather than the maximum.
    for (int dist : {0, 1}) {
        Prepare(p, 0, 1, dist, 0.2, 1.0);
        Compute_Pushover();
        EXPECT_DOUBLE_EQ(H.Condition1(1), 0.2);  // the single step imposes the minimum
        EXPECT_EQ(PushoverResults.i_Number_of_Pinned_Steps, 1);
    }

    // Distribution 2 ignores ymin and ymax and reads the user table, which must be filled after
    // Prepare and before Compute_Pushover. With fixity 2 the pinned series fills entries 1 to 5,
    // and the fixed series repeats the same deflections in entries 6 to 10.
    Prepare(p, 2, 5, 2, 0.0, 0.0);
    for (int k = 1; k <= 5; ++k) SpecialAnalysisControl.PushoverDeflections(k) = 0.05 * k * k;
    Compute_Pushover();
    EXPECT_EQ(PushoverResults.i_Number_of_Pinned_Steps, 5);
    EXPECT_EQ(PushoverResults.i_Number_of_Fixed_Steps, 5);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_DOUBLE_EQ(H.Condition1(k), 0.05 * k * k);
        EXPECT_DOUBLE_EQ(H.Condition1(5 + k), 0.05 * k * k);
        EXPECT_EQ(H.LoadType(k), 4);
        EXPECT_EQ(H.LoadType(5 + k), 5);
        EXPECT_DOUBLE_EQ(PushoverResults.Ytop_Pushover(5 + k), 0.05 * k * k);
    }
}

TEST_F(Pushover, HeadShearAndMomentMatchTheLongElasticPile)
{
    Elastic_Pile p;
    // Two hundred increments make each segment short enough that the depth of the largest moment
    // can be checked to within one segment, length / increments.
    p.increments = 200;
    // Three steps at 0.1, 0.2 and 0.3 in. For both fixities, pinned results land in entries 1 to 3
    // and fixed results in entries 4 to 6, which is why the fixed checks index 3 + k.
    Prepare(p, 2, 3, 1, 0.1, 0.3);
    Compute_Pushover();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const PushoverResults_Block& P = PushoverResults;
    const double b = p.beta(), es = p.Es();
    for (int k = 1; k <= 3; ++k) {
        const double y = 0.1 * k;
        SCOPED_TRACE(k);
        // Pinned head.
        const double v = es * y / (2.0 * b);
        EXPECT_LT(Rel(P.Vtop_Pushover(k), v), 0.02);
        EXPECT_LT(Rel(P.Mmax_Pushover(k), 0.3224 * v / b), 0.02);
        EXPECT_NEAR(P.XMmax_Pushover(k), kPi / (4.0 * b), 1.01 * p.length / p.increments);
        EXPECT_LT(Rel(P.Vmax_Pushover(k), v), 0.02);
        // An elastic pile never forms a hinge, so the hinge mark stays as seven blanks.
        EXPECT_EQ(P.c_Hinge_Pushover(k).str(), "       ");
        // Fixed head: the largest moment is at the head, -V / (2 beta).
        const double vf = es * y / b;
        EXPECT_LT(Rel(P.Vtop_Pushover(3 + k), vf), 0.02);
        EXPECT_LT(Rel(P.Mmax_Pushover(3 + k), vf / (2.0 * b)), 0.03);
        EXPECT_EQ(P.XMmax_Pushover(3 + k), 0.0);
    }
}

TEST_F(Pushover, FixedHeadShearUnderThrustUsesTheStepsOwnSlope)
{
    Elastic_Pile p;
    const double thrust = 200000.0;
    // The same condition as an ordinary load case.
    Set_Up_Special_Pile(p, 5, 0.5, 0.0, thrust);
    ASSERT_EQ(Run_Load_Case_Loop(p.length), 1);
    const double reference = LoadCaseResults.Vtop_Case(1);

    Prepare(p, 1, 1, 1, 0.5, 0.5, thrust);
    // Whatever the entry of the current load case holds must not count.
    RunState.i_Load_Case = 3;
    PileHeadLoading.LoadType(3) = 5;
    PileHeadLoading.Condition2(3) = 0.01;
    Compute_Pushover();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_NEAR(PushoverResults.Vtop_Pushover(1), reference, 1e-9 * std::fabs(reference));
    // The stiffness-matrix running flag must be back at zero once the analysis returns.
    EXPECT_EQ(RunState.ib_KMatrix_Running, 0);
}

TEST_F(Pushover, WideReportAndPlotRecords)
{
    Elastic_Pile p;
    Prepare(p, 0, 2, 1, 0.1, 0.2);
    Compute_Pushover();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    std::string report = Text(UNIT_REPORT), plot = Text(UNIT_PLOT), msgs = Text(UNIT_RUNMSG);
    EXPECT_NE(report.find("Computation Methods Used for Push-over Analyses:\n"
                          " - Computations use pinned-head conditions\n"
                          " - Computations use an arithmetic distribution of pile-head deflections\n\n"
                          "Number of push-over steps                              =            2\n"),
              std::string::npos);
    EXPECT_NE(report.find("Axial thrust force for pushover analysis               =       0.0000 lbs\n\n\n"),
              std::string::npos);
    EXPECT_NE(report.find("\nPushover  Pile-head  Pile-head  Pile-head Max Moment  Max Shear  Depth to   Depth to \n"
                          "  Point    Fixity   Deflection    Shear     in Pile    in Pile  Max Moment  Max Shear\n"
                          " Number   Condition   inches       lbs    in-lb(abs)  lbs (abs)    feet       feet   \n"
                          "-------- ---------- ---------- ---------- ---------- ---------- ---------- ----------\n"
                          "    1     Pin-head "),
              std::string::npos);
    // Each step writes one progress message.
    EXPECT_EQ(Count(msgs, "Computing pile response for pushover case "), 2);

    auto head = Records(plot, "Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].substr(0, 15), "    2    0    0");
    auto rows = Records(plot, "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft)");
    ASSERT_EQ(rows.size(), 2u);
    // The second row's first two fields are the step number and its load type, 4 for a pinned
    // head.
    EXPECT_EQ(rows[1].substr(0, 10), "    2    4");
    EXPECT_NEAR(Field(rows[1], 0, 10), 0.2, 1e-7);
    EXPECT_NEAR(Field(rows[1], 1, 10), PushoverResults.Vtop_Pushover(2), 1e-6 * PushoverResults.Vtop_Pushover(2));
    // Positions in inches in the plot file, feet in the report.
    EXPECT_NEAR(Field(rows[1], 4, 10), PushoverResults.XMmax_Pushover(2), 1e-6 * PushoverResults.XMmax_Pushover(2));
    // The record's data take the first 104 columns, and its label starts at column 104.
    EXPECT_EQ(rows[1].find("Line 17:"), 104u);
    // Without elasto-plastic curves there are no hinges, so no yield-point record is written.
    EXPECT_TRUE(Records(plot, "Line 17a").empty());
}

TEST_F(Pushover, NarrowAndHingeColumnLayouts)
{
    Elastic_Pile p;
    Prepare(p, 2, 2, 1, 0.1, 0.2);
    // Write_Pushover_Results is called directly on hand-filled results, so the layout can be
    // tested without solving. The step counts, load types and hinge marks set below are all that
    // it reads here.
    AnalysisOptions.PrintNarrowReport = kTrue;
    ElastoPlasticCurves.b_ElastoPlasticUsed = kTrue;  // no hinge column in a narrow report
    PushoverResults.i_Number_of_Pinned_Steps = 2;
    PushoverResults.i_Number_of_Fixed_Steps = 2;
    for (int k = 1; k <= 4; ++k) {
        PileHeadLoading.LoadType(k) = k <= 2 ? 4 : 5;
        PushoverResults.c_Hinge_Pushover(k) = "";
    }
    Write_Pushover_Results();
    std::string narrow = Text(UNIT_REPORT);
    EXPECT_EQ(Line_After(narrow, "Pushover"), "Pushover     Pile-head     Pile-head     Pile-head    Max Moment     Max Shear");
    EXPECT_EQ(Line_After(narrow, "-------- "), "--------    ----------    ----------    ----------    ----------    ----------");

    // Wide with elasto-plastic curves: the ninth column carries the hinge
    // mark, and the first hinge of each series gets a "Line 17a" record.
    ASSERT_TRUE(Out(UNIT_REPORT).open_write(Path(UNIT_REPORT)));
    ASSERT_TRUE(Out(UNIT_PLOT).open_write(Path(UNIT_PLOT)));
    AnalysisOptions.PrintNarrowReport = kFalse;
    // Hinges at steps 2, 3 and 4. Step 2 is the first hinge of the pinned series (steps 1 to 2)
    // and step 3 the first of the fixed series (steps 3 to 4), so step 4 adds no yield record.
    PushoverResults.c_Hinge_Pushover(2) = "P.Hinge";
    PushoverResults.c_Hinge_Pushover(3) = "P.Hinge";
    PushoverResults.c_Hinge_Pushover(4) = "P.Hinge";
    Write_Pushover_Results();
    std::string wide = Text(UNIT_REPORT), plot = Text(UNIT_PLOT);
    EXPECT_NE(wide.find("Depth to    Run   \n"), std::string::npos);
    EXPECT_NE(wide.find(" Max Shear   Msg   \n"), std::string::npos);
    EXPECT_NE(wide.find("---------- -------\n"), std::string::npos);
    EXPECT_NE(wide.find(" P.Hinge\n"), std::string::npos);
    // Step 3 opens the fixed-head series.
    EXPECT_NE(wide.find("\n    3    Fixed-head"), std::string::npos);
    auto yield = Records(plot, "Line 17a: yieldpoint#");
    ASSERT_EQ(yield.size(), 2u);
    EXPECT_EQ(yield[0].substr(0, 5), "    2");
    EXPECT_EQ(yield[1].substr(0, 5), "    3");
}

TEST_F(Pushover, NoStepGivesTheSectionWithoutRows)
{
    Elastic_Pile p;
    Prepare(p, 1, 0, 1, 0.1, 0.2);
    Compute_Pushover();
    std::string report = Text(UNIT_REPORT), plot = Text(UNIT_PLOT);
    EXPECT_NE(report.find("Results of Push-over Analysis"), std::string::npos);
    auto head = Records(plot, "Line 16:");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].substr(0, 15), "    0    0    1");
    EXPECT_TRUE(Records(plot, "Line 17:").empty());
}

TEST_F(Pushover, DeflectionLimitEndsTheAnalysisWithRuntimeError48)
{
    Elastic_Pile p;
    Prepare(p, 0, 3, 1, 0.1, 0.3);
    // The first step already imposes 0.1 in, twice the 0.05 in deflection limit.
    AnalysisControl.ConvergenceTolerance = -1.0;
    AnalysisControl.MaxDeflectionLimit = 0.05;
    Compute_Pushover();
    // Error code 248 goes with the report's Runtime Error No. 48.
    EXPECT_EQ(RunState.i_Error_Code, 248);
    std::string report = Text(UNIT_REPORT), plot = Text(UNIT_PLOT);
    EXPECT_NE(report.find("\n\n\n**** Runtime Error No. 48 ****\n\n"
                          "The limit on iterations has been reached in computing pile pushover analysis. \n"),
              std::string::npos);
    // Once the limit stops the analysis, neither the results section nor the plot counts are
    // written.
    EXPECT_EQ(report.find("Results of Push-over Analysis"), std::string::npos);
    EXPECT_TRUE(Records(plot, "Line 16").empty());
}

TEST_F(Pushover, StepCountBeyondTheTablesIsLimited)
{
    Elastic_Pile p;
    p.increments = 40;
    // The 150 requested steps are cut to 101 per series. With fixity 2 the two series fill 202
    // entries, and the last fixed step, at entry 202, imposes ymax = 0.5.
    Prepare(p, 2, 150, 1, 0.01, 0.5);
    Compute_Pushover();
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(SpecialAnalysisControl.i_PushoverPoints, 101);
    EXPECT_EQ(PushoverResults.i_Number_of_Pinned_Steps, 101);
    EXPECT_EQ(PushoverResults.i_Number_of_Fixed_Steps, 101);
    EXPECT_NEAR(PushoverResults.Ytop_Pushover(202), 0.5, 1e-12);
    std::string report = Text(UNIT_REPORT);
    EXPECT_NE(report.find("The number of pushover steps (150) exceeds the maximum of 101"), std::string::npos);
}

TEST_F(Pushover, SIReportAndRecordLabels)
{
    Elastic_Pile p;
    Prepare(p, 1, 1, 1, 0.01, 0.01);
    // Both the unit switch and the label reset are needed, so that values and headings appear in
    // metres and kilonewtons, including the minimum deflection of 0.01 m.
    AnalysisControl.IUNITS = 2;
    Set_Unit_Labels(2);
    Compute_Pushover();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    std::string report = Text(UNIT_REPORT), plot = Text(UNIT_PLOT);
    EXPECT_NE(report.find(" - Computations use fixed-head conditions\n"), std::string::npos);
    EXPECT_NE(report.find(" Number   Condition   meters       kN     kN-m (abs)  kN (abs)    meters     meters  \n"),
              std::string::npos);
    EXPECT_NE(report.find("Minimum pushover deflection                            =     0.010000 m\n"), std::string::npos);
    EXPECT_NE(report.find("\n    1    Fixed-head"), std::string::npos);
    EXPECT_EQ(Records(plot, "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)")
                  .size(),
              1u);
}
