// Report and plot layouts of the section analysis: the dimension block, the
// wide and narrow moment-curvature tables, summary-only runs, the thrust
// lists of LRFD runs and the LRFD capacity check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Section_Test_Support.h"
#include "data/LRFDFactoredLoads.h"
#include "section/Section_Analysis.h"

using namespace quirn;
using namespace quirn_test;

namespace {

// Each test starts from one type-4 section record and then changes only what it checks; the
// helpers search the report lines returned by the support code.
class SectionReports : public Section_Test {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the values below are written after it and are not replaced
        // by it.
        Section_Test::SetUp();
        // The record sets a 24 in pipe with a 0.5 in wall, 36000 psi yield and 29e6 psi modulus;
        // the SI test overrides these with the same values in metres and kPa.
        PileSectionRecord& r = PileSectionRecords(1);
        r.i_SectionType = 4;
        r.rd_SectionLength = 360.0;   // 30 ft
        r.rd_SectionDiameter = 24.0;
        r.rd_WallThickness = 0.5;
        r.rd_SteelFy = 36000.0;
        r.rd_SteelE = 29.0e6;
        i_NumSections = 1;
        // The current section must be 1 because it is the only record filled and i_NumSections is
        // 1.
        RunState.i_Current_Section = 1;
        AnalysisControl.i_Analysis_Type = 2;
        AnalysisControl.i_AxialThrustOption = 2;
    }
    void TearDown() override
    {
        // LRFDFactoredLoads is a global block that only the LRFD test fills. Clearing it here
        // keeps its thrusts from reaching later tests. The base teardown runs last, mirroring
        // SetUp.
        LRFDFactoredLoads.LRFDAxialThrust.fill(0.0);
        LRFDFactoredLoads.i_Number_of_LRFD_Thrusts = 0;
        Section_Test::TearDown();
    }
    // Returns the first line whose start equals the prefix, or an empty string if none does. A
    // missing line therefore shows up in an EXPECT_EQ as an empty actual value. compare on a
    // shorter line compares only what exists, so that line cannot match.
    static std::string Line_Starting(const std::vector<std::string>& lines, const std::string& start)
    {
        for (const std::string& l : lines)
            if (l.compare(0, start.size(), start) == 0) return l;
        return "";
    }
    // Unlike Line_Starting, this needs the whole line to match exactly, including trailing blanks.
    static bool Has_Line(const std::vector<std::string>& lines, const std::string& line)
    {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }
};

} // namespace

TEST_F(SectionReports, PipeDimensionBlockAndWideTable)
{
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    // This is asserted rather than expected, because after a failed run the report lines below
    // would not be worth parsing.
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const std::vector<std::string> lines = Lines(Report_Text());
    EXPECT_EQ(Line_Starting(lines, "Length of Section"),
              "Length of Section                                      =    30.000000 ft");
    // Column 55 holds the '=' on every dimension line. The pipe's plastic modulus is (24^3 - 23^3)
    // / 6 = (13824 - 12167) / 6 = 276.166667 in^3.
    EXPECT_EQ(Line_Starting(lines, "Plastic Modulus, Z").substr(55), "=   276.166667 in^3");
    // The plastic moment value is not pinned, only that its '=' sits in the same column as the
    // other lines and that the unit is in-kip.
    EXPECT_EQ(Line_Starting(lines, "Plastic Moment Capacity = Fy Z").substr(55, 2), "= ");
    EXPECT_NE(Line_Starting(lines, "Plastic Moment Capacity = Fy Z").find(" in-kip"), std::string::npos);
    // Steel column list: curvature, moment, stiffness, depth, total stress, marks.
    EXPECT_EQ(Line_Starting(lines, "    Bending       Bending       Bending      Depth to      Max Total  Run"),
              "    Bending       Bending       Bending      Depth to      Max Total  Run");
    // The wide table's rule is five groups of 13 dashes and a 3-dash group for the run-message
    // column.
    EXPECT_TRUE(Has_Line(lines, "------------- ------------- ------------- ------------- ------------- ---"));
    // An empty result would mean the yield-mark legend under the steel table is missing.
    EXPECT_NE(Line_Starting(lines, "   Y = part of pipe section has yielded."), "");
}

TEST_F(SectionReports, SIDimensionBlockPrintsMetersAndKPa)
{
    // Units 2 is SI. The values below are the US test's pipe converted: 30 ft = 9.144 m, 24 in =
    // 0.6096 m, 0.5 in = 0.0127 m, and the yield stress and modulus in kPa.
    Use_Units(2);
    PileSectionRecord& r = PileSectionRecords(1);
    r.rd_SectionLength = 9.144;
    r.rd_SectionDiameter = 0.6096;
    r.rd_WallThickness = 0.0127;
    r.rd_SteelFy = 248211.3;
    r.rd_SteelE = 1.99948e8;
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const std::vector<std::string> lines = Lines(Report_Text());
    EXPECT_EQ(Line_Starting(lines, "Length of Section").substr(55), "=     9.144000 m");
    EXPECT_NE(Line_Starting(lines, "Yield Stress of Pipe").find(" kPa"), std::string::npos);
    EXPECT_NE(Line_Starting(lines, "Plastic Moment Capacity = Fy Z").find(" kN-m"), std::string::npos);
    // The plot record header must carry SI units and the section, thrust and curvature-point
    // numbers.
    EXPECT_NE(Plot_Text().find("Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1"),
              std::string::npos);
}

// The narrow layout has five columns of 16 with three blanks after each.
TEST_F(SectionReports, NarrowTableHasFiveColumns)
{
    AnalysisOptions.PrintNarrowReport = kTrue;
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const std::vector<std::string> lines = Lines(Report_Text());
    const std::string dashes = std::string(16, '-') + "   ";
    // The expected rule is built from the same 16-dash group followed by three blanks, so any
    // change in column width or spacing shows as a missing line.
    EXPECT_TRUE(Has_Line(lines, dashes + dashes + dashes + dashes + "---"));
}

// Summary-only: no notes and no per-level tables, but the thrust list, the
// plot records and the summary table.
TEST_F(SectionReports, SummaryOnlyLeavesOutTheLevelTables)
{
    AnalysisOptions.PrintSummaryOnly = kTrue;
    // Two thrust levels are used so the per-level capacity records can be counted.
    Set_Thrusts({0.0, 50.0});
    Compute_Section_Properties();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const std::string report = Report_Text();
    // This heading appears once per thrust level in the level tables, so its absence shows those
    // tables were skipped.
    EXPECT_EQ(report.find("Axial Thrust Force ="), std::string::npos);
    EXPECT_EQ(report.find("Definition of Run Messages:"), std::string::npos);
    EXPECT_NE(report.find("   Number     Axial Thrust Force"), std::string::npos);
    EXPECT_NE(report.find("Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1"),
              std::string::npos);
    // There is one capacity record per thrust level: two levels give two records.
    EXPECT_EQ(Count(Plot_Text(), "Line 4acd"), 2);
}

// LRFD runs compute the curves at the LRFD thrust levels whatever the thrust
// table holds, and a factored thrust above the capacity ends the run with
// Runtime Error 26.
TEST_F(SectionReports, LRFDThrustLevelsAndTheirCapacityCheck)
{
    AnalysisControl.i_Analysis_Type = 3;
    AnalysisOptions.UseLRFD = kTrue;
    // The thrust table holds 0 and 1 here, so finding 80 in slot 2 after the run shows the LRFD
    // thrusts replaced the table.
    Set_Thrusts({0.0, 1.0});
    LRFDFactoredLoads.LRFDAxialThrust(1) = 20.0;
    LRFDFactoredLoads.LRFDAxialThrust(2) = 80.0;
    LRFDFactoredLoads.i_Number_of_LRFD_Thrusts = 2;
    Compute_Section_Properties();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(AxialThrustTable.AxialThrust(2), 80.0);
    EXPECT_NE(Report_Text().find("Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = 2"),
              std::string::npos);
    EXPECT_NE(Plot_Text().find("Line 3c : Number of axial thrusts for LRFD analyses"), std::string::npos);

    // The second run reuses every block from the first and changes only the second factored
    // thrust, so the capacity check alone decides the error code of 226.
    LRFDFactoredLoads.LRFDAxialThrust(2) = 5000.0;
    Compute_Section_Properties();
    EXPECT_EQ(RunState.i_Error_Code, 226);
}

// The analysis kind and the report heading by section type, core and family.
TEST_F(SectionReports, KindsAndHeadingsBySectionType)
{
    // Each case gives the record's type, core, family and the two flags, the analysis kind they
    // must select, and the report heading expected for that kind.
    struct Case { int type, core, family; Logical pipe, confined; int kind; const char* heading; };
    const Case cases[] = {
        {0, 0, 0, kFalse, kTrue, 12, "Dimensions and Properties of Rectangular Concrete Pile:"},
        {0, 0, 0, kFalse, kFalse, 1, "Dimensions and Properties of Rectangular Concrete Pile:"},
        {3, 1, 0, kFalse, kFalse, 14, "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Strong Axis Core/Insert:"},
        {3, 4, 0, kFalse, kFalse, 15, "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Weak Axis Core/Insert:"},
        {3, 0, 0, kTrue, kFalse, 7, "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:"},
        {17, 0, 12, kTrue, kFalse, 9, "Dimensions and Properties of Steel AISC Pipe:"},
        {18, 0, 3, kFalse, kFalse, 17, "Dimensions and Properties of Steel AISC Weak Axis:"},
    };
    for (const Case& c : cases) {
        // Each case starts from cleared blocks, so the options, analysis settings and record are
        // all set again below.
        Clear_Blocks();
        Use_Units(1);
        AnalysisOptions.PrintSummaryOnly = kTrue;
        AnalysisControl.i_Analysis_Type = 2;
        AnalysisControl.i_AxialThrustOption = 2;
        PileSectionRecord& r = PileSectionRecords(1);
        r.i_SectionType = c.type;
        r.i_CoreType = c.core;
        r.i_AISCFamily = c.family;
        r.b_PipeShape = c.pipe;
        r.b_Confined = c.confined;
        // The same dimensions and materials are set for every case, whichever of them a given type
        // reads, so each kind has nonzero inputs.
        r.rd_SectionLength = 120.0;
        r.rd_SectionDiameter = 30.0;
        r.rd_WallThickness = 0.5;
        r.rd_SectionWidth = 10.0;
        r.rd_SectionDepth = 10.0;
        r.rd_FlangeThickness = 0.5;
        r.rd_WebThickness = 0.5;
        r.rd_CoreDiameter = 12.0;
        r.rd_CoreWallThickness = 0.5;
        r.rd_CoreArea = 10.0;
        r.rd_CoreInertia = 100.0;
        r.rd_ElasticAreaTop = 20.0;
        r.rd_ElasticInertiaTop = 500.0;
        r.rd_AISCPlasticModulus = 60.0;
        r.rd_SteelFy = r.rd_CoreFy = 50000.0;
        r.rd_SteelE = r.rd_CoreE = 29.0e6;
        r.rd_ConcreteFc = 4000.0;
        i_NumSections = 1;
        RunState.i_Current_Section = 1;
        Compute_Section_Properties();
        // The type and core are streamed so a failure shows which case chose the wrong kind.
        EXPECT_EQ(CurrentSection.i_SectionKind, c.kind) << c.type << " " << c.core;
    }
    // The report is read once after the loop and must hold all seven headings, so the report text
    // gathers the output of every case.
    const std::string report = Report_Text();
    for (const Case& c : cases) EXPECT_NE(report.find(c.heading), std::string::npos) << c.heading;
    EXPECT_NE(report.find("Note that the core is assumed to be void of concrete."), std::string::npos);
    EXPECT_NE(report.find("Modulus of Rupture of Concrete                         =  -474.341649 psi"), std::string::npos);
}
