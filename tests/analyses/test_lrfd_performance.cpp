// LRFD performance check and critical cases: factored capacities by section
// type (interpolated at the thrust, nodal capacities, node scans of tapered
// sections), fractions and verdicts with warning 400, the critical entries and
// their report, and the table's columns.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LRFD_Test_Support.h"
#include "analyses/LRFD_Checks.h"

using namespace quirn;
using namespace lrfd_test;

namespace {

// Counts the occurrences of part in text, overlaps included, because each search resumes one
// character after the last match. For example, "aa" occurs twice in "aaa". With an empty part,
// std::string::find matches at every position, so the count would be text.size() + 1.
int Count_Of(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Fixture for the performance checks. It sets US units, one combination and one section, and gives
// combinations 1 to 4 a flexure factor of 0.9, a shear factor of 0.75 and a name. It starts with
// the narrow layout of 11 columns, and each test overrides only what it needs.
class LRFDPerformanceCheck : public LRFDTest {
protected:
    void SetUp() override
    {
        // The base setup runs first so that the values assigned below are the ones in effect when
        // the test body starts.
        LRFDTest::SetUp();
        AnalysisControl.IUNITS = 1;
        PileHeadLoading.i_Number_of_Loads = 1;
        i_NumSections = 1;
        for (int i = 1; i <= 4; ++i) {
            LRFDInput.LRFDPhiFlexure(i) = 0.9;
            LRFDInput.LRFDPhiShear(i) = 0.75;
            LRFDInput.LRFDCombinationName(i) = "Combination " + std::to_string(i);
        }
        // The layout without shear columns is the default. Tests that give a section a shear
        // capacity switch to the 15-column layout themselves.
        Use_Wide_Columns(false);
    }
    // Fills the column list in report order. With a width of 12 and a gap of 1, every value cell
    // takes 13 characters. The table tests rely on this for their offsets, such as 13 + 13 * k for
    // the k-th value cell after the 13 characters of case and section.
    void Use_Wide_Columns(bool shear)
    {
        static const int wide[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        // The shear order slots columns 12 and 13 after 7, and columns 14 and 15 after 8, so the
        // moment and shear columns interleave.
        static const int wide_shear[15] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};
        // Every one of the 16 slots gets 17 first, so the slots past the chosen list (12 to 16, or
        // only 16) keep that value.
        for (int k = 1; k <= 16; ++k) LRFDTableLayout.i_LRFDColumns(k) = 17;
        for (int k = 1; k <= (shear ? 15 : 11); ++k)
            LRFDTableLayout.i_LRFDColumns(k) = shear ? wide_shear[k - 1] : wide[k - 1];
        LRFDTableLayout.i_LRFDColumnWidth = 12;
        LRFDTableLayout.i_LRFDColumnGap = 1;
    }
    // Two thrust levels, 100 and 200 kips, with nominal capacities Mn1 and Mn2
    // (in-lbs) for section s.
    void Two_Thrust_Levels(int s, double mn1, double mn2)
    {
        // Thrust levels are given in kips. A combination's thrust is its factored axial force
        // divided by its flexure factor: for example, 135000 lb / 0.9 = 150000 lb = 150 kips,
        // which lies half way between the two levels.
        LRFDFactoredLoads.i_Number_of_LRFD_Thrusts = 2;
        LRFDFactoredLoads.LRFDAxialThrust(1) = 100.0;
        LRFDFactoredLoads.LRFDAxialThrust(2) = 200.0;
        // SectionMomentCapacity(s, k) is the nominal capacity at level k. The check multiplies it
        // by the combination's flexure factor.
        SectionMomentCapacity(s, 1) = mn1;
        SectionMomentCapacity(s, 2) = mn2;
    }
    // A tapered elastic-plastic section over nodes first..last.
    void Tapered_Section(int s, int first, int last)
    {
        // Type 12 is marked tapered, so the check scans the section's nodes. The nodes are 24 in
        // apart, which puts node 4 at 72 in = 6.00 ft and node 5 at 96 in = 8.00 ft, as the
        // critical-case report shows.
        PileSectionRecords(s).i_SectionType = 12;
        PileSectionRecords(s).b_Tapered = kTrue;
        PileNodeArrays.Section_First_Node(s) = first;
        PileNodeArrays.Section_Last_Node(s) = last;
        for (int j = first; j <= last; ++j) PileNodeArrays.X_Node(j) = (j - 1) * 24.0;
    }
};

TEST_F(LRFDPerformanceCheck, MomentCapacityIsInterpolatedAtTheThrustWithoutExtrapolation)
{
    PileSectionRecords(1).i_SectionType = 1;
    const double mn1 = 1.0e6, mn2 = 2.0e6, phi = 0.9;
    // Each capacity is phi times Mn interpolated at P / phi. For example, 108000 / 0.9 = 120 kips,
    // which is 0.2 of the way from 100 to 200 kips. Thrusts outside 100..200 kips take the end
    // value rather than being extrapolated.
    struct { double P; double cap; } cases[] = {
        {135000.0, phi * (mn1 + 0.5 * (mn2 - mn1))},  // thrust 150 kips, half way
        {50000.0, phi * mn1},                          // below the first level
        {90000.0, phi * mn1},                          // exactly at the first level
        {300000.0, phi * mn2},                         // above the last level
        {180000.0, phi * mn2},                         // exactly at the last level
        {108000.0, phi * (mn1 + 0.2 * (mn2 - mn1))},   // thrust 120 kips
    };
    // The levels are set again and the check is rerun for each case, so the cases do not depend on
    // one another.
    for (const auto& c : cases) {
        Two_Thrust_Levels(1, mn1, mn2);
        LRFDFactoredLoads.LRFDFactoredAxial(1) = c.P;
        // The moment is minus half the expected capacity. The developed moment keeps its sign, but
        // the fraction comes out as +0.5, so the fraction uses the moment's magnitude.
        LoadCaseResults.Mmax_Section_Case(1, 1) = -0.5 * c.cap;
        Check_LRFD_Performance();
        EXPECT_NEAR(LRFDPerformance.LRFDFactMomentCap(1, 1), c.cap, 1e-6) << c.P;
        EXPECT_DOUBLE_EQ(LRFDPerformance.LRFDDevMoment(1, 1), -0.5 * c.cap);
        EXPECT_NEAR(LRFDPerformance.LRFDMomentFraction(1, 1), 0.5, 1e-12) << c.P;
    }
    // No fraction reaches 1, so warning 400 is never recorded.
    EXPECT_EQ(WarningRegister.i_Warning_Count(400), 0);
}

TEST_F(LRFDPerformanceCheck, UserCurveSectionIsInterpolatedAtItsOwnCurveThrusts)
{
    // A user-defined section has its capacities at the thrusts of its own
    // curves (0 and 200000 lb), not at the LRFD levels (one, 100 kips).
    PileSectionRecord& r = PileSectionRecords(1);
    // Type 13 interpolates over its own curve thrusts in lbs. A thrust of 90000 / 0.9 = 100000 lb
    // lies half way between 0 and 200000, giving Mn = 2e6 and a factored capacity of 1.8e6. The
    // moment of 9e5 is then a fraction of 0.5.
    r.i_SectionType = 13;
    r.i_NumUserCurves = 2;
    r.UserCurveThrust(1) = 0.0;
    r.UserCurveThrust(2) = 200000.0;
    SectionMomentCapacity(1, 1) = 1.0e6;
    SectionMomentCapacity(1, 2) = 3.0e6;
    LRFDFactoredLoads.i_Number_of_LRFD_Thrusts = 1;
    LRFDFactoredLoads.LRFDAxialThrust(1) = 100.0;
    LRFDFactoredLoads.LRFDFactoredAxial(1) = 90000.0;  // thrust 100000 lb: half way
    LoadCaseResults.Mmax_Section_Case(1, 1) = 9.0e5;
    Check_LRFD_Performance();
    EXPECT_NEAR(LRFDPerformance.LRFDFactMomentCap(1, 1), 0.9 * 2.0e6, 1e-6);
    EXPECT_NEAR(LRFDPerformance.LRFDMomentFraction(1, 1), 0.5, 1e-12);
}

TEST_F(LRFDPerformanceCheck, SIThrustLevelsAreNotScaled)
{
    // In SI the thrust of 135 / 0.9 = 150 kN is compared directly with the levels 100 and 200,
    // with no division by 1000. The result is Mn = 2000 and a factored capacity of 1800.
    AnalysisControl.IUNITS = 2;
    PileSectionRecords(1).i_SectionType = 2;
    Two_Thrust_Levels(1, 1000.0, 3000.0);
    LRFDFactoredLoads.LRFDFactoredAxial(1) = 0.9 * 150.0;  // kN; thrust 150 kN
    Check_LRFD_Performance();
    EXPECT_NEAR(LRFDPerformance.LRFDFactMomentCap(1, 1), 0.9 * 2000.0, 1e-9);
}

TEST_F(LRFDPerformanceCheck, FractionOfExactlyOneFailsAndRecordsWarning400)
{
    PileSectionRecords(1).i_SectionType = 1;
    PileSectionRecords(1).rd_ShearCapacityTop = 1000.0;
    PileSectionRecords(1).b_ShearCapacityGiven = kTrue;
    Two_Thrust_Levels(1, 1.0e6, 1.0e6);
    // A flexure factor of 0.5 gives a factored capacity of 0.5 * 1e6 = 5e5, so the moment of 5e5
    // makes a fraction of exactly 1, which counts as a failure.
    LRFDInput.LRFDPhiFlexure(1) = 0.5;
    LoadCaseResults.Mmax_Section_Case(1, 1) = 5.0e5;   // fraction exactly 1
    // The shear capacity is 0.75 * 1000 = 750, so a shear of magnitude 749 gives 749 / 750, which
    // is below 1 and passes.
    LoadCaseResults.Vmax_Section_Case(1, 1) = -749.0;  // 749 / 750: passes
    Use_Wide_Columns(true);
    Check_LRFD_Performance();
    EXPECT_DOUBLE_EQ(LRFDPerformance.LRFDMomentFraction(1, 1), 1.0);
    EXPECT_DOUBLE_EQ(LRFDPerformance.LRFDFactShearCap(1, 1), 750.0);
    EXPECT_EQ(LRFDPerformance.i_Number_of_LRFD_Failures, 1);
    EXPECT_EQ(WarningRegister.i_Warning_Count(400), 1);
    const std::string rpt = Report_Text();
    EXPECT_TRUE(Contains(rpt, "   FAIL   "));
    EXPECT_TRUE(Contains(rpt, "   Pass   "));
    // One closing line per check, each naming its own.
    EXPECT_TRUE(Contains(rpt, "\n\n1 LRFD load combination has failed the moment check.\n"
                              "All LRFD load combinations have passed the shear check for all pile sections.\n"));
}

// Section 2 has no shear capacity flag, so its factored shear capacity is zero. This gives 10 / 0
// = infinity in combination 1 and 0 / 0 = NaN in combination 2. Both count as failures and both
// record warning 400.
TEST_F(LRFDPerformanceCheck, ZeroShearCapacityOfALaterSectionFails)
{
    // Section 1 has a shear capacity, so the shear columns are shown; section
    // 2 has none: its fraction is infinite, and with no shear undefined;
    // both read FAIL.
    i_NumSections = 2;
    PileHeadLoading.i_Number_of_Loads = 2;
    for (int s = 1; s <= 2; ++s) PileSectionRecords(s).i_SectionType = 1;
    PileSectionRecords(1).rd_ShearCapacityTop = 1000.0;
    PileSectionRecords(1).b_ShearCapacityGiven = kTrue;
    Two_Thrust_Levels(1, 1.0e6, 1.0e6);
    Two_Thrust_Levels(2, 1.0e6, 1.0e6);
    LoadCaseResults.Vmax_Section_Case(2, 1) = 10.0;
    LoadCaseResults.Vmax_Section_Case(2, 2) = 0.0;
    Use_Wide_Columns(true);
    Check_LRFD_Performance();
    EXPECT_TRUE(std::isinf(LRFDPerformance.LRFDShearFraction(2, 1)));
    EXPECT_TRUE(std::isnan(LRFDPerformance.LRFDShearFraction(2, 2)));
    EXPECT_EQ(LRFDPerformance.i_Number_of_LRFD_Failures, 2);
    EXPECT_EQ(WarningRegister.i_Warning_Count(400), 2);
    // The fraction cells say that there is no capacity; no infinite or
    // undefined number is printed.
    const std::string rpt = Report_Text();
    EXPECT_FALSE(Contains(rpt, "Infinity"));
    EXPECT_FALSE(Contains(rpt, "Not-a-Number"));
    // Each of the two zero-capacity cells prints the text instead of a non-finite number.
    EXPECT_EQ(Count_Of(rpt, " No capacity "), 2);
    EXPECT_TRUE(Contains(rpt, "\n\nAll LRFD load combinations have passed the moment check for all pile sections.\n"
                              "2 LRFD load combinations have failed the shear check.\n"));
}

// Both 0.8 fractions tie. The expected winner is combination 1, section 2, not combination 2,
// section 1, so combinations are scanned in the outer loop and a later equal fraction does not
// replace the first.
TEST_F(LRFDPerformanceCheck, CriticalEntryIsTheFirstLargestFraction)
{
    i_NumSections = 2;
    PileHeadLoading.i_Number_of_Loads = 2;
    for (int s = 1; s <= 2; ++s) {
        PileSectionRecords(s).i_SectionType = 1;
        Two_Thrust_Levels(s, 1.0e6, 1.0e6);
    }
    // Factored capacity 9e5 everywhere; fractions (s, i): (1,1) 0.5, (2,1) 0.8, (1,2) 0.8, (2,2) 0.3.
    LoadCaseResults.Mmax_Section_Case(1, 1) = 4.5e5;
    LoadCaseResults.Mmax_Section_Case(2, 1) = -7.2e5;
    LoadCaseResults.Mmax_Section_Case(1, 2) = 7.2e5;
    LoadCaseResults.Mmax_Section_Case(2, 2) = 2.7e5;
    Check_LRFD_Performance();
    EXPECT_EQ(LRFDPerformance.i_LRFD_Crit_Moment_Case, 1);
    EXPECT_EQ(LRFDPerformance.i_LRFD_Crit_Moment_Section, 2);
}

// Sections left with their default type get a fraction of 0 even under moments of 1e9 to 3e9. The
// critical entry set to 7 beforehand is then reset to combination 1, section 1, and nothing fails.
TEST_F(LRFDPerformanceCheck, AllElasticSectionsLeaveTheCriticalEntryAtTheFirst)
{
    i_NumSections = 2;
    PileHeadLoading.i_Number_of_Loads = 3;
    LRFDPerformance.i_LRFD_Crit_Moment_Case = 7;
    for (int i = 1; i <= 3; ++i) LoadCaseResults.Mmax_Section_Case(2, i) = 1.0e9 * i;
    Check_LRFD_Performance();
    EXPECT_EQ(LRFDPerformance.i_LRFD_Crit_Moment_Case, 1);
    EXPECT_EQ(LRFDPerformance.i_LRFD_Crit_Moment_Section, 1);
    EXPECT_EQ(LRFDPerformance.LRFDMomentFraction(2, 3), 0.0);
    EXPECT_EQ(LRFDPerformance.i_Number_of_LRFD_Failures, 0);
    EXPECT_TRUE(Contains(Report_Text(),
                         "\n\nAll LRFD load combinations have passed the moment check for all pile sections.\n"));
}

TEST_F(LRFDPerformanceCheck, ElasticPlasticCapacityByShape)
{
    // H sections (shapes 4, 5) take the section capacity at the combination's
    // thrust level; other shapes the nodal capacity at the node of the largest
    // moment.
    i_NumSections = 1;
    // Combination 1 is at thrust index 2 and has its largest moment at node 7. H shapes 4 and 5
    // therefore take 0.9 * 2e6 from the section table, and every other listed shape takes 0.9 *
    // 3e6 from node 7.
    PileSectionRecords(1).i_SectionType = 12;
    Two_Thrust_Levels(1, 1.0e6, 2.0e6);
    LRFDFactoredLoads.i_LRFD_Thrust_Index(1) = 2;
    LoadCaseResults.Node_Mmax_Section_Case(1, 1) = 7;
    NodeMomentCapacity(7) = 3.0e6;
    struct { int shape; double cap; } cases[] = {
        {4, 0.9 * 2.0e6}, {5, 0.9 * 2.0e6}, {1, 0.9 * 3.0e6}, {2, 0.9 * 3.0e6},
        {3, 0.9 * 3.0e6}, {6, 0.9 * 3.0e6}, {7, 0.9 * 3.0e6}, {9, 0.9 * 3.0e6},
    };
    for (const auto& c : cases) {
        PileSectionRecords(1).i_ElasticShape = c.shape;
        Check_LRFD_Performance();
        EXPECT_DOUBLE_EQ(LRFDPerformance.LRFDFactMomentCap(1, 1), c.cap) << c.shape;
    }
}

TEST_F(LRFDPerformanceCheck, TaperedSectionScansItsNodes)
{
    i_NumSections = 1;
    PileHeadLoading.i_Number_of_Loads = 2;
    // The test uses nodes 1 to 5, with moment capacities from 1.0e6 down to 0.6e6 and shear
    // capacities from 5000 down to 3000.
    Tapered_Section(1, 1, 5);
    PileSectionRecords(1).rd_ShearCapacityTop = 5000.0;
    PileSectionRecords(1).b_ShearCapacityGiven = kTrue;
    // With phi = 0.5, combination 1 ties at node 1 (5e5 / 5e5 = 1.0) and node 3 (4e5 / 4e5 = 1.0),
    // and the first node is kept. In combination 2, node 4 gives 5.6e5 / 3.5e5 = 1.6, which beats
    // node 2 at 6e5 / 4.5e5 = 1.33 even though node 2 has the larger moment.
    LRFDInput.LRFDPhiFlexure(1) = 0.5;
    LRFDInput.LRFDPhiFlexure(2) = 0.5;
    for (int j = 1; j <= 5; ++j) {
        NodeMomentCapacity(j) = 1.0e6 - 1.0e5 * (j - 1);  // 1.0e6 .. 0.6e6
        NodeShearCapacity(j) = 5000.0 - 500.0 * (j - 1);  // 5000 .. 3000
    }
    // Combination 1: ratios M / (phi Mcap) equal at nodes 1 and 3: the first wins.
    LoadCaseResults.M_Case(1, 1) = 5.0e5;
    LoadCaseResults.M_Case(3, 1) = -4.0e5;
    LoadCaseResults.Mmax_Section_Case(1, 1) = 5.0e5;
    // Combination 2: the largest ratio at node 4, not at the largest moment.
    LoadCaseResults.M_Case(2, 2) = 6.0e5;
    LoadCaseResults.M_Case(4, 2) = -5.6e5;
    LoadCaseResults.Mmax_Section_Case(1, 2) = 6.0e5;
    // At node 5 the shear fraction is 2700 / (0.75 * 3000) = 1.2. At node 1, where the shear is
    // larger, it is only 4000 / 3750 = 1.07.
    LoadCaseResults.V_Case(5, 2) = -2700.0;
    LoadCaseResults.V_Case(1, 2) = 4000.0;
    Check_LRFD_Performance();

    const LRFDPerformance_Block& P = LRFDPerformance;
    EXPECT_EQ(P.LRFDNodeMaxMoment(1, 1), 1);
    EXPECT_DOUBLE_EQ(P.LRFDDevMoment(1, 1), 5.0e5);
    EXPECT_DOUBLE_EQ(P.LRFDFactMomentCap(1, 1), 0.5e6);
    EXPECT_EQ(P.LRFDNodeMaxMoment(1, 2), 4);
    EXPECT_DOUBLE_EQ(P.LRFDDevMoment(1, 2), -5.6e5);
    EXPECT_DOUBLE_EQ(P.LRFDFactMomentCap(1, 2), 0.5 * 0.7e6);
    // Shear: 2700 / (0.75 x 3000) = 1.2 at node 5 beats 4000 / 3750.
    EXPECT_EQ(P.LRFDNodeMaxShear(1, 2), 5);
    EXPECT_DOUBLE_EQ(P.LRFDDevShear(1, 2), -2700.0);
    EXPECT_DOUBLE_EQ(P.LRFDFactShearCap(1, 2), 0.75 * 3000.0);
    EXPECT_EQ(P.i_LRFD_Crit_Moment_Case, 2);
    EXPECT_EQ(P.i_LRFD_Crit_Shear_Case, 2);

    // The critical cases show the node, its depth in feet and the values.
    Write_LRFD_Critical_Cases();
    const std::string rpt = Report_Text();
    EXPECT_TRUE(Contains(rpt,
                         "\n\nThe load case and pile section with the greatest level of developed moment \n"
                         "capacity:\n\n"
                         "LRFD Load Case No.                    = 2\n"
                         "Pile Section No.                      = 1  (Note this section is tapered)\n"
                         "Node Number of Max. Developed Moment  = 4\n"
                         "Depth of Maximum Developed Moment     = 6.00 ft\n"
                         "Maximum Developed Bending Moment      = -560000. in-lbs\n"
                         "Factored Moment Capacity at Node      = 350000. in-lbs\n"
                         "Fraction of Allowable Moment Capacity = 1.6000\n"));
    EXPECT_TRUE(Contains(rpt,
                         "LRFD Load Case No.                    = 2\n"
                         "Pile Section No.                      = 1  (Note this section is tapered)\n"
                         "Node Number of Maximum Shear Force    = 5\n"
                         "Depth of Maximum Developed Shear      = 8.00 ft\n"
                         "Maximum Developed Shear Force         = -2700.00 lbs\n"
                         "Factored Shear Capacity at Node       = 2250.00 lbs\n"
                         "Fraction of Allowable Shear Capacity  = 1.2000\n"));
}

TEST_F(LRFDPerformanceCheck, NodeOfAnEarlierRunIsNotReported)
{
    // A node left in the table by an earlier run must not appear for a
    // section that is not tapered.
    PileSectionRecords(1).i_SectionType = 1;
    Two_Thrust_Levels(1, 1.0e6, 1.0e6);
    // A stale node of 9 is cleared to 0 for a section that is not tapered, and the report then
    // leaves out the node line.
    LRFDPerformance.LRFDNodeMaxMoment(1, 1) = 9;
    LoadCaseResults.Mmax_Section_Case(1, 1) = 1.0e5;
    Check_LRFD_Performance();
    EXPECT_EQ(LRFDPerformance.LRFDNodeMaxMoment(1, 1), 0);
    Write_LRFD_Critical_Cases();
    const std::string rpt = Report_Text();
    EXPECT_TRUE(Contains(rpt, "Pile Section No.                      = 1\n"));
    EXPECT_FALSE(Contains(rpt, "Node Number of Max. Developed Moment"));
    // Section 1 has no nominal shear capacity: no shear block.
    EXPECT_FALSE(Contains(rpt, "developed shear"));
}

TEST_F(LRFDPerformanceCheck, CriticalCaseValueFormats)
{
    // Hand-set results: a tapered section's moment entry, a shear entry of an
    // elastic section that is not tapered.
    i_NumSections = 2;
    // Section 1 is tapered, so its node depth is printed: X_Node(11) = 300 in gives 25.00 ft.
    PileSectionRecords(1).b_ShearCapacityGiven = kTrue;
    PileSectionRecords(1).i_SectionType = 12;
    PileSectionRecords(1).b_Tapered = kTrue;
    PileSectionRecords(2).i_SectionType = 11;
    LRFDPerformance_Block& P = LRFDPerformance;
    P.i_LRFD_Crit_Moment_Case = 3;
    P.i_LRFD_Crit_Moment_Section = 1;
    P.LRFDNodeMaxMoment(1, 3) = 11;
    PileNodeArrays.X_Node(11) = 300.0;
    P.LRFDDevMoment(1, 3) = 12345.6;
    // The value 1e15 does not fit an F15.0 field, so the same width is filled in exponent form.
    P.LRFDFactMomentCap(1, 3) = 1.0e15;  // too wide for its field
    // The fraction 1.23456e-5 rounds to 0.0000 at four decimals. The developed moment of 12345.6
    // prints as 12346. with no decimals.
    P.LRFDMomentFraction(1, 3) = 1.23456e-5;
    P.i_LRFD_Crit_Shear_Case = 2;
    P.i_LRFD_Crit_Shear_Section = 2;
    // The shear entry belongs to section 2, which has no given shear capacity. Its node is still
    // printed, and its fraction reads N/A.
    P.LRFDNodeMaxShear(2, 2) = 1;
    P.LRFDDevShear(2, 2) = 1234.567;
    Write_LRFD_Critical_Cases();
    const std::string rpt = Report_Text();
    EXPECT_TRUE(Contains(rpt, "Depth of Maximum Developed Moment     = 25.00 ft\n"));
    EXPECT_TRUE(Contains(rpt, "Maximum Developed Bending Moment      = 12346. in-lbs\n"));
    // Too wide for F15.0: the exponent form of the same width.
    EXPECT_TRUE(Contains(rpt, "Factored Moment Capacity at Node      = 0.10000000E+16 in-lbs\n"));
    EXPECT_TRUE(Contains(rpt, "Fraction of Allowable Moment Capacity = 0.0000\n"));
    EXPECT_TRUE(Contains(rpt, "Pile Section No.                      = 2\n"
                              "Node Number of Maximum Shear Force    = 1\n"
                              "Depth of Maximum Developed Shear      = 0.00 ft\n"
                              "Maximum Developed Shear Force         = 1234.57 lbs\n"));
    EXPECT_TRUE(Contains(rpt, "Fraction of Allowable Shear Capacity  = N/A\n"));
}

TEST_F(LRFDPerformanceCheck, SICriticalCaseUnits)
{
    AnalysisControl.IUNITS = 2;
    PileSectionRecords(1).b_ShearCapacityGiven = kTrue;
    PileSectionRecords(1).i_SectionType = 12;
    PileSectionRecords(1).b_Tapered = kTrue;
    LRFDPerformance_Block& P = LRFDPerformance;
    P.i_LRFD_Crit_Moment_Case = 1;
    P.i_LRFD_Crit_Moment_Section = 1;
    P.LRFDNodeMaxMoment(1, 1) = 2;
    PileNodeArrays.X_Node(2) = 0.5;
    P.LRFDDevMoment(1, 1) = 100.4;
    P.i_LRFD_Crit_Shear_Case = 1;
    P.i_LRFD_Crit_Shear_Section = 1;
    P.LRFDNodeMaxShear(1, 1) = 2;
    // With the decimal comma, 0.5 m prints as 0,50 and 100.4 kN-m prints as "100,". The shear
    // lines end with a space after the unit; the moment lines do not.
    Set_Decimal_Comma(true);
    Write_LRFD_Critical_Cases();
    const std::string rpt = Report_Text();
    EXPECT_TRUE(Contains(rpt, "Depth of Maximum Developed Moment     = 0,50 m\n"));
    EXPECT_TRUE(Contains(rpt, "Maximum Developed Bending Moment      = 100, kN-m\n"));
    EXPECT_TRUE(Contains(rpt, "Depth of Maximum Developed Shear      = 0,50 m \n"));
    EXPECT_TRUE(Contains(rpt, "Maximum Developed Shear Force         = 0,00 kN \n"));
}

TEST_F(LRFDPerformanceCheck, WideTableColumns)
{
    i_NumSections = 2;
    PileHeadLoading.i_Number_of_Loads = 1;
    PileSectionRecords(1).i_SectionType = 1;
    PileSectionRecords(2).i_SectionType = 11;
    Two_Thrust_Levels(1, 1.0e6, 1.0e6);
    LoadCaseResults.Mmax_Section_Case(1, 1) = 4.5e5;
    // The head deflection of combination 1 is expected in the 7th value cell (offset 91 = 13 + 6 *
    // 13) of both section rows.
    LoadCaseResults.Ytop_Summary_Case(1) = 0.25;
    // The 54-character name is cut to the 45 characters of the name column, which starts at 13 + 8
    // * 13 = 117.
    LRFDInput.LRFDCombinationName(1) = std::string(50, 'N') + "tail";
    Check_LRFD_Performance();
    const std::vector<std::string> lines = Report_Lines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0].substr(0, 30), std::string(28, ' ') + "Fa");
    EXPECT_EQ(lines[1].substr(0, 25), "Load          Resistance ");
    EXPECT_EQ(lines[3].substr(0, 25), " No.   No.    for Moment ");
    EXPECT_EQ(lines[4].substr(0, 39), std::string(29, ' ') + "in-lbs" + std::string(4, ' '));
    std::string dashes = "---- ------- ";
    for (int k = 0; k < 8; ++k) dashes += std::string(12, '-') + " ";
    // The rule line has 4 and 7 dashes for the case and section columns, then 8 value cells of 12
    // dashes with their gaps, then the 45 dashes of the name column.
    EXPECT_EQ(lines[5], dashes + std::string(45, '-'));
    // Section 1 row: case number, section, factor cell, capacity, moment,
    // fraction, verdict; section 2 row: blank case, Infinite, N/A.
    EXPECT_EQ(lines[6].substr(0, 13), "  1     1    ");
    EXPECT_EQ(lines[6].substr(13, 12), "    0.90    ");
    // For section 1, the factored capacity is 0.9 * 1e6 = 900000. For section 2, type 11, the
    // capacity cell reads Infinite and the fraction and verdict cells read N/A.
    EXPECT_EQ(lines[6].substr(26, 12), "     900000.");
    EXPECT_EQ(lines[6].substr(65, 12), "    Pass    ");
    EXPECT_EQ(lines[6].substr(13 + 8 * 13), std::string(45, 'N').substr(0, 45));
    // Only the first row of a combination shows the case number; the rows of its later sections
    // leave it blank.
    EXPECT_EQ(lines[7].substr(0, 13), "        2    ");
    EXPECT_EQ(lines[7].substr(26, 12), "  Infinite  ");
    EXPECT_EQ(lines[7].substr(52, 12), "     N/A    ");
    EXPECT_EQ(lines[7].substr(65, 12), "     N/A    ");
    EXPECT_EQ(lines[7].substr(91, 12), "    0.250000");  // the head deflection on every row
}

} // namespace

namespace {

TEST_F(LRFDPerformanceCheck, SolvedCombinationWithoutANodeOfLargestMomentUsesTheFirstNode)
{
    // A section whose moments are all zero leaves no node of the largest
    // moment; the capacity of a non-tapered elastic-plastic section is then
    // taken at the section's first node instead of outside the node table.
    PileHeadLoading.i_Number_of_Loads = 2;
    // For combination 2 the node of the largest moment is 0. The capacity then comes from node 1:
    // 0.9 * 2e6 = 1.8e6. Combination 1 uses node 3: 0.9 * 1e6 = 0.9e6. The moments of combination
    // 2 are zero, so its fraction is 0.
    PileSectionRecords(1).i_SectionType = 12;
    PileSectionRecords(1).i_ElasticShape = 2;
    PileNodeArrays.Section_First_Node(1) = 1;
    PileNodeArrays.Section_Last_Node(1) = 5;
    NodeMomentCapacity(1) = 2.0e6;
    LoadCaseResults.Node_Mmax_Section_Case(1, 1) = 3;
    NodeMomentCapacity(3) = 1.0e6;
    LoadCaseResults.Mmax_Section_Case(1, 1) = 4.5e5;
    LoadCaseResults.Node_Mmax_Section_Case(1, 2) = 0;
    Check_LRFD_Performance();
    EXPECT_DOUBLE_EQ(LRFDPerformance.LRFDFactMomentCap(1, 1), 0.9e6);
    EXPECT_DOUBLE_EQ(LRFDPerformance.LRFDFactMomentCap(1, 2), 1.8e6);
    EXPECT_DOUBLE_EQ(LRFDPerformance.LRFDMomentFraction(1, 2), 0.0);
}

TEST_F(LRFDPerformanceCheck, CombinationsWithoutSolutionGetNoVerdictAndAreNoCriticalCase)
{
    // Three combinations, two sections; combinations 1 and 3 have no
    // solution, yet their results hold what an earlier case left (a fraction
    // of 5 in combination 1). Only combination 2 is checked and critical.
    i_NumSections = 2;
    PileHeadLoading.i_Number_of_Loads = 3;
    for (int s = 1; s <= 2; ++s) {
        PileSectionRecords(s).i_SectionType = 1;
        PileSectionRecords(s).rd_ShearCapacityTop = 1000.0;
        Two_Thrust_Levels(s, 1.0e6, 1.0e6);
    }
    PileSectionRecords(1).b_ShearCapacityGiven = kTrue;
    // Combinations 1 and 3 are unsolved. The stale moment of 4.5e6, which would be a fraction of
    // 5, and the stale shear of 5000 are ignored, and their stored results are zero.
    LoadCaseResults.i_Case_Completed(1) = kFalse;
    LoadCaseResults.i_Case_Completed(3) = kFalse;
    LoadCaseResults.Mmax_Section_Case(1, 1) = 4.5e6;
    LoadCaseResults.Vmax_Section_Case(1, 1) = 5000.0;
    // Only combination 2 is checked. Its critical moment is at section 2 (1.8e5 / 9e5 = 0.2), and
    // its critical shear is at section 1 (150 / 750 = 0.2).
    LoadCaseResults.Mmax_Section_Case(2, 2) = 1.8e5;  // 0.2 of 9e5
    LoadCaseResults.Vmax_Section_Case(1, 2) = 150.0;  // 0.2 of 750
    Use_Wide_Columns(true);
    Check_LRFD_Performance();

    const LRFDPerformance_Block& P = LRFDPerformance;
    EXPECT_EQ(P.i_Number_of_LRFD_Failures, 0);
    EXPECT_EQ(WarningRegister.i_Warning_Count(400), 0);
    EXPECT_EQ(P.LRFDMomentFraction(1, 1), 0.0);
    EXPECT_EQ(P.LRFDDevMoment(1, 1), 0.0);
    EXPECT_EQ(P.i_LRFD_Crit_Moment_Case, 2);
    EXPECT_EQ(P.i_LRFD_Crit_Moment_Section, 2);
    EXPECT_EQ(P.i_LRFD_Crit_Shear_Case, 2);
    EXPECT_EQ(P.i_LRFD_Crit_Shear_Section, 1);

    Write_LRFD_Critical_Cases();
    EXPECT_TRUE(Contains(Report_Text(), "LRFD Load Case No.                    = 2\n"
                                        "Pile Section No.                      = 2\n"));
    const std::vector<std::string> lines = Report_Lines();
    ASSERT_GE(lines.size(), 16u);
    // Rows 6..11: combination 1 (sections 1, 2), 2, 3. The verdict columns
    // are the 5th and 10th value columns.
    for (int row : {6, 7, 10, 11}) {
        EXPECT_EQ(lines[row].substr(13 + 13 * 4, 12), " No solution") << row;
        EXPECT_EQ(lines[row].substr(13 + 13 * 9, 12), " No solution") << row;
        EXPECT_EQ(lines[row].substr(13 + 13 * 1, 12), std::string(12, ' ')) << row;
        EXPECT_EQ(lines[row].substr(13, 12), "    0.90    ") << row;
    }
    EXPECT_EQ(lines[10].substr(0, 4), "  3 ");
    EXPECT_EQ(lines[8].substr(13 + 13 * 4, 12), "    Pass    ");
    // The closing block has a blank line, one line per check that counts only combinations with a
    // solution, and one line counting the unsolved combinations.
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[13], "All LRFD load combinations with a solution have passed the moment check for all pile sections.");
    EXPECT_EQ(lines[14], "All LRFD load combinations with a solution have passed the shear check for all pile sections.");
    EXPECT_EQ(lines[15], "2 LRFD load combinations have no solution and were not checked.");
}

TEST_F(LRFDPerformanceCheck, NoCombinationWithSolutionHasNoCriticalCase)
{
    PileHeadLoading.i_Number_of_Loads = 2;
    PileSectionRecords(1).i_SectionType = 1;
    PileSectionRecords(1).rd_ShearCapacityTop = 1000.0;
    PileSectionRecords(1).b_ShearCapacityGiven = kTrue;
    Two_Thrust_Levels(1, 1.0e6, 1.0e6);
    // No combination has a solution, so the stale moment of 2e6 is never checked. Both critical
    // entries stay 0, no warning is recorded, and each critical block reads "None" instead of
    // printing a case.
    for (int i = 1; i <= 2; ++i) LoadCaseResults.i_Case_Completed(i) = kFalse;
    LoadCaseResults.Mmax_Section_Case(1, 2) = 2.0e6;  // left by an earlier run
    Use_Wide_Columns(true);
    Check_LRFD_Performance();
    EXPECT_EQ(LRFDPerformance.i_LRFD_Crit_Moment_Case, 0);
    EXPECT_EQ(LRFDPerformance.i_LRFD_Crit_Shear_Case, 0);
    EXPECT_EQ(WarningRegister.i_Warning_Count(400), 0);
    Write_LRFD_Critical_Cases();
    const std::string rpt = Report_Text();
    EXPECT_TRUE(Contains(rpt, "\n\n2 LRFD load combinations have no solution and were not checked.\n"));
    EXPECT_FALSE(Contains(rpt, "passed"));
    EXPECT_FALSE(Contains(rpt, "LRFD Load Case No."));
    EXPECT_TRUE(Contains(rpt, "greatest level of developed moment \ncapacity:\n\n"
                              "None: no LRFD load combination has a solution.\n"));
    EXPECT_TRUE(Contains(rpt, "greatest level of developed shear \ncapacity:\n\n"
                              "None: no LRFD load combination has a solution.\n"));
}

} // namespace
