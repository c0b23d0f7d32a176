// Pile-head response summary from hand-set load-case results: the
// conventional and LRFD tables in both layouts, the "Line 13" plot records,
// the largest deflection and rotation, and the LRFD performance tables that
// follow in an LRFD run.
#include <gtest/gtest.h>

#include <string>

#include "LRFD_Test_Support.h"
#include "analyses/Special_Analyses.h"

using namespace quirn;
using namespace lrfd_test;

namespace {

class ResultsSummary : public LRFDTest {
protected:
    // Runs before every test, so each test starts from the shared LRFD setup with the plot file
    // already open for Plot_Lines to read back.
    void SetUp() override
    {
        LRFDTest::SetUp();
        Open_Plot();
    }
    // A solved case with its pile-head conditions and responses.
    void Solved_Case(int c, int type, double c1, double c2, double p, double y, double slope, double mmax,
                     double vmax, double v1)
    {
        PileHeadLoading_Block& H = PileHeadLoading;
        LoadCaseResults_Block& R = LoadCaseResults;
        // Raises the load count only, never lowers it, so cases may be filled in any order:
        // filling cases 1, 2 and 3 leaves the count at 3, as does filling 3 and then 1.
        if (c > H.i_Number_of_Loads) H.i_Number_of_Loads = c;
        H.LoadType(c) = type;
        H.Condition1(c) = c1;
        H.Condition2(c) = c2;
        H.AxialThrustForce(c) = p;
        // Only cases flagged as completed get a table row, a plot record and a share of the
        // largest deflection and rotation.
        R.i_Case_Completed(c) = kTrue;
        R.Ytop_Summary_Case(c) = y;
        R.Slopetop_Summary_Case(c) = slope;
        R.Mmax_Case(c) = mmax;
        R.Vmax_Case(c) = vmax;
        R.V1_Summary_Case(c) = v1;
    }
    void Unsolved_Case(int c)
    {
        // The unsolved case carries a deflection of 99 and a rotation of 9, larger than any solved
        // value in these tests. If an unsolved case leaked into the maximum search, those numbers
        // would show in the maximum lines.
        Solved_Case(c, 1, 1.0, 1.0, 1.0, 99.0, 9.0, 1.0, 1.0, 1.0);
        // Must come after Solved_Case, which has just set the flag to kTrue.
        LoadCaseResults.i_Case_Completed(c) = kFalse;
    }
};

TEST_F(ResultsSummary, ConventionalWideTableRowsOfSolvedCasesOnly)
{
    Solved_Case(1, 1, 10000.0, 0.0, 0.0, 0.25, -0.002, 759475.0, 10000.0, 10000.0);
    // Case 2 is skipped in the table, so case 3's row directly follows case 1's at head + 5.
    Unsolved_Case(2);
    Solved_Case(3, 5, 0.5, 0.0, 0.0, 0.5, 0.0, -12.5, 8.0, 8.0);
    Write_Results_Summary();
    const std::vector<std::string> lines = Report_Lines();

    const int defs = Find_Line(lines, "Definitions of Pile-head Loading Conditions:");
    ASSERT_GE(defs, 0);
    EXPECT_EQ(lines[defs + 2], "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs");
    EXPECT_EQ(lines[defs + 6], "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
    // Nine lines past the definitions title: the type definitions, then the blank and title lines
    // of the table.
    const int head = defs + 9;
    // Wide layout: a 4-column case field and a 5-column type field, then eight 10-character cells,
    // each preceded by one space.
    EXPECT_EQ(lines[head], std::string("Load") + " " + "Load " + " " + std::string(10, ' ') + " " + "   Load   " + " " + std::string(10, ' ') +
                               " " + "   Axial  " + " " + " Pile-head" + " " + " Pile-head" + " " + " Max Shear" +
                               " " + "Max Moment");
    EXPECT_EQ(lines[head + 2], std::string(" No.") + " " + " 1   " + " " + "  Load 1  " + " " + "    2     " + " " +
                                   "  Load 2  " + " " + "    lbs   " + " " + "  inches  " + " " + "  radians " + " " +
                                   "    lbs   " + " " + "  in-lbs  ");
    // The dash row mirrors those widths: 4, 5 and then eight groups of 10.
    std::string dashes = "---- -----";
    for (int k = 0; k < 8; ++k) dashes += " ----------";
    EXPECT_EQ(lines[head + 3], dashes);
    // Deflection, rotation, shear and moment in the order of the wide list.
    EXPECT_EQ(lines[head + 4], std::string("  1 ") + " " + "V, lb" + " " + "    10000." + " " + " M, in-lb " + " " +
                                   "      0.00" + " " + "      0.00" + " " + "    0.2500" + " " + "  -0.00200" + " " +
                                   "    10000." + " " + "   759475.");
    EXPECT_EQ(lines[head + 5].substr(0, 32), std::string("  3 ") + " " + "y, in" + " " + "    0.5000" + " " +
                                                 "  S, rad  ");
    EXPECT_EQ(lines[head + 6], "");
    // 0.5 from case 3 beats 0.25 from case 1.
    EXPECT_EQ(lines[head + 8], "Maximum pile-head deflection = 0.5000000000 inches");
    // Case 1's -0.002 is taken over case 3's 0.0 by size, keeping its sign; -0.002 × 180 / π gives
    // -0.114592 degrees.
    EXPECT_EQ(lines[head + 9], "Maximum pile-head rotation   = -0.0020000000 radians = -0.114592 deg. ");

    const std::vector<std::string> plot = Plot_Lines();
    // Case 2 is unsolved, so only cases 1 and 3 give records.
    ASSERT_EQ(plot.size(), 2u);  // one record per solved case, no count record
    // Five fields of 15 characters fill 75 columns; spaces pad to column 104, where the label
    // starts.
    EXPECT_EQ(plot[0], "  0.1000000E+05  0.2500000E+00  0.7594750E+06  0.1000000E+05 -0.2000000E-02" +
                           std::string(104 - 75, ' ') +
                           "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)");
    EXPECT_EQ(plot[1].substr(0, 75), "  0.8000000E+01  0.5000000E+00 -0.1250000E+02  0.8000000E+01  0.0000000E+00");
}

TEST_F(ResultsSummary, ConventionalNarrowTableOrderAndSIWords)
{
    // IUNITS = 2 switches every unit word to SI: kN, kN-m and meters.
    AnalysisControl.IUNITS = 2;
    AnalysisOptions.PrintNarrowReport = kTrue;
    Solved_Case(1, 3, 100.0, 50000.0, 500.0, 0.01, 0.002, -250.0, 100.0, 100.0);
    Write_Results_Summary();
    const std::vector<std::string> lines = Report_Lines();
    const int defs = Find_Line(lines, "Definitions of Pile-head Loading Conditions:");
    ASSERT_GE(defs, 0);
    EXPECT_EQ(lines[defs + 2], "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
    const int head = defs + 9;
    // Case, load type, deflection, rotation, shear, moment.
    // Cells of ten characters centred in 12 columns, gap 3.
    EXPECT_EQ(lines[head], std::string("Load") + "   " + "    " + "   " + "  Pile-head " + "   " + "  Pile-head " +
                               "   " + "  Max Shear " + "   " + " Max Moment ");
    EXPECT_EQ(lines[head + 1], std::string("Case") + "   " + "Load" + "   " + " Deflection " + "   " + "  Rotation  " +
                                   "   " + "   in Pile  " + "   " + "   in Pile  ");
    EXPECT_EQ(lines[head + 2], std::string(" No.") + "   " + "Type" + "   " + "   meters   " + "   " + "   radians  " +
                                   "   " + "     kN     " + "   " + "    kN-m    ");
    EXPECT_EQ(lines[head + 3], "----   ----   ------------   ------------   ------------   ------------");
    // The narrow row prints six decimals in 12-character cells: 0.01 becomes "    0.010000".
    EXPECT_EQ(lines[head + 4], std::string("  1 ") + "   " + "  3 " + "   " + "    0.010000" + "   " +
                                   "    0.002000" + "   " + "  100.000000" + "   " + " -250.000000");
    // The narrow layout has one line fewer between the last row and the maximum lines than the
    // wide one, which reaches them at head + 8.
    EXPECT_EQ(lines[head + 7], "Maximum pile-head deflection = 0.0100000000 meters");
    // The SI plot label also starts at column 104.
    EXPECT_EQ(Plot_Lines()[0].substr(104),
              "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
}

// Without a solved case there is no largest deflection or rotation: the
// summary says so instead of printing zeros that would read as results.
TEST_F(ResultsSummary, NoSolvedCaseLeavesTheHeadAndSaysNoCaseWasSolved)
{
    Unsolved_Case(1);
    Unsolved_Case(2);
    Write_Results_Summary();
    const std::vector<std::string> lines = Report_Lines();
    // With no solved case the headings and dash row are still written.
    const int dash = Find_Line(lines, "---- ----- ----------");
    ASSERT_GE(dash, 0);
    EXPECT_EQ(lines[dash + 1], "");
    EXPECT_EQ(lines[dash + 2], "");
    EXPECT_EQ(lines[dash + 3], "No load case was solved, so there is no pile-head deflection or rotation to report.");
    // Find_Line returns -1 when no line matches, so neither maximum line is printed.
    EXPECT_EQ(Find_Line(lines, "Maximum pile-head"), -1);
    // With no solved case the plot gets no record at all.
    EXPECT_TRUE(Plot_Lines().empty());
}

TEST_F(ResultsSummary, LargestValuesKeepTheSignOfTheEarlierCaseOnTies)
{
    // |-0.75| equals |0.75|, and |0.01| equals |-0.01|. The later case does not replace the
    // earlier one on a tie, so the first case's signs appear.
    Solved_Case(1, 1, 1.0, 0.0, 0.0, -0.75, 0.01, 1.0, 1.0, 1.0);
    Solved_Case(2, 1, 1.0, 0.0, 0.0, 0.75, -0.01, 1.0, 1.0, 1.0);
    Write_Results_Summary();
    const std::string rpt = Report_Text();
    EXPECT_TRUE(Contains(rpt, "Maximum pile-head deflection = -0.7500000000 inches\n"));
    // 0.01 × 180 / π = 0.572958 degrees.
    EXPECT_TRUE(Contains(rpt, "Maximum pile-head rotation   = 0.0100000000 radians = 0.572958 deg. \n"));
}

TEST_F(ResultsSummary, DegreesUseTheTenDigitValueOfPi)
{
    // 1e5 radians is 5729577.951308 degrees with the double value of pi, and
    // 5729577.950560 with 3.141592654.
    Solved_Case(1, 1, 1.0, 0.0, 0.0, 0.1, 1.0e5, 1.0, 1.0, 1.0);
    Write_Results_Summary();
    EXPECT_TRUE(Contains(Report_Text(), " radians = 5729577.950560 deg. \n"));
}

TEST_F(ResultsSummary, LRFDWideRowsCarryTheFactoredLoads)
{
    // UseLRFD replaces the conventional table, and its load-type definitions, with the
    // factored-load table.
    AnalysisOptions.UseLRFD = kTrue;
    LRFDInput.LRFDPhiFlexure(1) = 0.9;
    LRFDInput.LRFDPhiShear(1) = 0.9;
    Solved_Case(1, 1, 0.0, 0.0, 0.0, 0.36, -0.0025, 942144.0, 11500.0, 11500.0);
    LRFDFactoredLoads.LRFDFactoredShear(1) = 11500.0;
    LRFDFactoredLoads.LRFDFactoredMoment(1) = 17500.0;
    LRFDFactoredLoads.LRFDFactoredAxial(1) = 85000.0;
    LoadCaseResults.Mmax_Section_Case(1, 1) = 942144.0;
    LoadCaseResults.Vmax_Section_Case(1, 1) = 11500.0;
    Write_Results_Summary();
    const std::vector<std::string> lines = Report_Lines();
    // The LRFD title is indented by 19 spaces.
    EXPECT_GE(Find_Line(lines, std::string(19, ' ') + "Summary of Pile Responses for LRFD Analyses"), 0);
    EXPECT_LT(Find_Line(lines, "Definitions of Pile-head Loading Conditions:"), 0);
    // The dash row has a 4-column case field, then 14-wide cells separated by two spaces.
    const int dash = Find_Line(lines, "----  --------------  --------------");
    ASSERT_GE(dash, 0);
    EXPECT_EQ(lines[dash - 1], " No.        lbs            in-lbs          lbs           inches            in-lbs   "
                               "       lbs            radians   ");
    // Width 14, gap 2: the factored shear, moment and axial force, then the responses.
    EXPECT_EQ(lines[dash + 1], std::string("  1 ") + "  " + "        11500." + "  " + "        17500." + "  " +
                                   "        85000." + "  " + "    0.36000000" + "  " + "       942144." + "  " +
                                   "        11500." + "  " + "   -0.00250000");
    // The performance table follows under its own heading, with the
    // developed shear but no shear check for a pile without shear capacity.
    const int perf = Find_Line(lines, std::string(20, ' ') + "LRFD Performance by Load Case Combination");
    // The performance table comes after the summary table.
    ASSERT_GT(perf, dash);
    EXPECT_EQ(lines[perf + 6].substr(0, 4), " No.");
    // No section here has b_ShearCapacityGiven set, so the header has no column of shear capacity.
    EXPECT_EQ(lines[perf + 6].find(" for Shear"), std::string::npos);
    EXPECT_NE(lines[perf + 6].find("in Section"), std::string::npos);
    // Columns 78 to 89 hold the developed shear of section 1, as set in Vmax_Section_Case.
    EXPECT_EQ(lines[perf + 9].substr(78, 12), "      11500.");  // developed shear
    // Without shear capacities the table checks the moment only, and says so.
    EXPECT_EQ(Find_Line(lines, "All LRFD load combinations have passed the moment check for all pile sections."),
              perf + 11);
    EXPECT_EQ(lines[perf + 12], "");
    // With no shear capacity there is neither a shear verdict nor a critical-shear block.
    EXPECT_EQ(Find_Line(lines, "All LRFD load combinations have passed the shear check for all pile sections."), -1);
    EXPECT_GE(Find_Line(lines, "The load case and pile section with the greatest level of developed moment "), 0);
    EXPECT_LT(Find_Line(lines, "The load case and pile section with the greatest level of developed shear "), 0);
}

TEST_F(ResultsSummary, LRFDNarrowWithShearWritesTwoPerformanceTables)
{
    AnalysisOptions.UseLRFD = kTrue;
    AnalysisOptions.PrintNarrowReport = kTrue;
    AnalysisControl.IUNITS = 2;
    // Giving a shear capacity of 100 with a shear factor of 0.9 allows 90, which the developed 95
    // exceeds.
    PileSectionRecords(1).b_ShearCapacityGiven = kTrue;
    PileSectionRecords(1).rd_ShearCapacityTop = 100.0;
    PileSectionRecords(1).i_SectionType = 12;
    PileSectionRecords(1).i_ElasticShape = 4;
    // Points the case at thrust row 1, whose moment capacity of 1000 is set just below.
    LRFDFactoredLoads.i_LRFD_Thrust_Index(1) = 1;
    // 0.9 × 1000 = 900 exceeds the developed 500, so the moment check passes.
    SectionMomentCapacity(1, 1) = 1000.0;
    LRFDInput.LRFDPhiFlexure(1) = 0.9;
    LRFDInput.LRFDPhiShear(1) = 0.9;
    Solved_Case(1, 1, 0.0, 0.0, 0.0, 0.01, 0.002, 500.0, 95.0, 95.0);
    LoadCaseResults.Mmax_Section_Case(1, 1) = 500.0;
    LoadCaseResults.Vmax_Section_Case(1, 1) = 95.0;  // 95 / 90: fails
    Write_Results_Summary();
    const std::vector<std::string> lines = Report_Lines();

    // The narrow LRFD dash row uses 12-wide cells separated by three spaces.
    const int dash = Find_Line(lines, "----   ------------   ------------   ------------   ------------");
    ASSERT_GE(dash, 0);
    EXPECT_EQ(lines[dash - 1], " No.      meters          kN-m            kN           radians  ");
    // The narrow LRFD row prints seven decimals.
    EXPECT_EQ(lines[dash + 1], std::string("  1 ") + "  " + "    0.0100000" + "  " + "  500.0000000" + "  " +
                                   "   95.0000000" + "  " + "    0.0020000");

    // Moment table (case, section, factor, capacity, moment, verdict), an
    // empty line, then the shear table with its own closing line; each
    // closing line names its own check and speaks of nothing else.
    const int passed = Find_Line(lines, "All LRFD load combinations have passed the moment check for all pile sections.");
    const int failed = Find_Line(lines, "1 LRFD load combination has failed the shear check.");
    EXPECT_EQ(Find_Line(lines, "All LRFD load combinations have passed the shear check for all pile sections."), -1);
    EXPECT_EQ(Find_Line(lines, "1 LRFD load combination has failed the moment check."), -1);
    // The failure line stands alone between blank lines.
    EXPECT_EQ(lines[failed - 1], "");
    EXPECT_EQ(lines[failed + 1], "");
    ASSERT_GT(passed, 0);
    // The shear table, with its failure line, comes after the moment table's closing line.
    ASSERT_GT(failed, passed);
    EXPECT_EQ(lines[passed + 1], "");
    EXPECT_EQ(lines[passed + 2].substr(0, 4), "    ");
    // The shear table's header sits five lines below the moment verdict. Its columns are a case
    // field of 4, a gap of 4, a section field of 7 and a gap of 4, followed by the shear capacity
    // column.
    EXPECT_EQ(lines[passed + 5].substr(0, 31), std::string(" No.") + "    " + "  No.  " + "    " + "  for Shear ");
    // The moment table's only row, for case 1 and section 1, is two lines above its verdict.
    EXPECT_EQ(lines[passed - 2].substr(0, 15), std::string("  1 ") + "    " + "   1   ");
    // The row is 4 + 4 + 7 columns plus four cells of 12, each after a gap of 4: 79 characters in
    // all.
    EXPECT_EQ(lines[passed - 2].size(), 4u + 4 + 7 + 4 * (4 + 12));
    // The single failed shear check registers warning 400 exactly once.
    EXPECT_EQ(WarningRegister.i_Warning_Count(400), 1);
    // The critical cases follow the second table, with the shear block.
    EXPECT_GT(Find_Line(lines, "The load case and pile section with the greatest level of developed shear "), failed);
}

} // namespace

namespace {

TEST_F(ResultsSummary, DecimalCommaInTheReportPointInThePlotFile)
{
    // The decimal comma changes only the report's digits; the plot's E-format records keep the
    // point.
    Set_Decimal_Comma(true);
    Solved_Case(1, 1, 1.0, 0.0, 0.0, 0.125, -0.01, 2.5, 1.0, 1.0);
    Write_Results_Summary();
    const std::string rpt = Report_Text();
    EXPECT_TRUE(Contains(rpt, "Maximum pile-head deflection = 0,1250000000 inches\n"));
    EXPECT_TRUE(Contains(rpt, "Maximum pile-head rotation   = -0,0100000000 radians = -0,572958 deg. \n"));
    // In the plot record, top shear 1.0 and deflection 0.125 keep their decimal points.
    EXPECT_EQ(Plot_Lines()[0].substr(0, 30), "  0.1000000E+01  0.1250000E+00");
}

} // namespace
