// Wrong input values, each run through LGO in a fresh process: the error
// keeps its number, gives the value and the rule it breaks, and its Location
// names and quotes the input line that holds the value, also where the
// reader copies the value into a table of its own (the common bar of a
// layout spread over the bars) and where the section analysis finds the
// fault. The same input gives the same report in every run, also an input
// near the largest sizes the tables hold with an error in its first values.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../examples/Example_Runs.h"

using namespace quirn_test;

namespace {

std::string Example(const char* name) { return Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/" + name); }

// Line n (from 1) of the text.
std::string Line_At(const std::string& text, int n)
{
    std::istringstream in(text);
    std::string line;
    for (int k = 1; k <= n && std::getline(in, line); ++k) {
    }
    return line;
}

// The text with its line n replaced by the given line(s).
std::string Line_Replaced(const std::string& text, int n, const std::string& by)
{
    std::istringstream in(text);
    std::string line, out;
    for (int k = 1; std::getline(in, line); ++k) out += (k == n ? by : line) + "\n";
    return out;
}

// The shaft example: a 36 in drilled shaft whose ten bars lie on a circle.
// Its lines: 42 the diameter, 48 the layout line, 51 the number of bundles,
// 52 the bars per bundle, 54 the bar diameter, 55 the bar area, 56 the cover.
std::string Shaft(int n, const std::string& by) { return Line_Replaced(Example("shaft_concrete_nonlinear_uscs.txt"), n, by); }
// The same shaft in SI units, line for line.
std::string Shaft_SI(int n, const std::string& by)
{
    return Line_Replaced(Read_File(Fixture("input/fixtures/shaft_concrete_si.txt")), n, by);
}
std::string Soft_Clay() { return Example("pipe_in_soft_clay_uscs.txt"); }

// The shaft with its section (lines 36 to 60) replaced.
std::string Shaft_With_Section(const std::string& section)
{
    std::string text = Example("shaft_concrete_nonlinear_uscs.txt");
    const size_t from = text.find("SECTIONS\n"), to = text.find("SOIL LAYERS\n");
    return text.replace(from, to - from, section);
}

const std::string kConcrete = "4000.0\n0.75\nUse default concrete tensile strength\n"
                              "Use internal stress-strain curve for concrete\n";

struct Wrong_Value {
    const char* name;
    std::string input;
    int status;
    std::vector<int> lines;          // the input lines the Location names, in line order
    std::vector<std::string> texts;  // parts of the report's error text
    bool report_only = false;        // the error text and its Location go to the report alone
};
void PrintTo(const Wrong_Value& c, std::ostream* os) { *os << c.name; }

std::vector<Wrong_Value> Wrong_Values()
{
    // A type-2 shaft: a casing of 36 in outside and 1 in wall; its bars lie
    // inside the casing, where a cover of 17 in leaves no room (the bar
    // circle is laid out again by the section analysis). Lines: 42 the
    // casing diameter, 59 the cover.
    const std::string cased = "SECTIONS\n1\n1\n2\n40.0\n0.0\n36.0\n1.0\n36000.0\n29000000.0\n" + kConcrete
                              + "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n"
                                "29000000.0\n10\n1\n8\n1.0\n0.79\n17.0\n0.0\n"
                                "Do not Adjust Softening of Moment Curvature\n";
    // A round prestressed pile whose strands are placed on a circle with a
    // negative cover, on line 53.
    const std::string strands = "SECTIONS\n1\n1\n5\n40.0\n0.0\n24.0\n6000.0\n0.75\n"
                                "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
                                "Autoposition strands\n1\n3\n8\n200000.0\n0.2\n-2.0\n0\n"
                                "Do not Adjust Softening of Moment Curvature\n";
    // The same pile with its strands under a cover of 2 in, and a square
    // prestressed pile (type 7) whose strands go on the sides of the square
    // (layout 1). Lines: 50 (51 in the square pile) the number of strands.
    const std::string strands_covered = Replace(strands, "\n-2.0\n", "\n2.0\n");
    const std::string square = "SECTIONS\n1\n1\n7\n40.0\n0.0\n24.0\n1.0\n6000.0\n0.75\n"
                               "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
                               "Autoposition strands\n1\n3\n8\n200000.0\n0.2\n2.0\n1\n"
                               "Do not Adjust Softening of Moment Curvature\n";
    // A rectangular pile 30 in deep and 24 in wide whose ten bars lie on
    // the perimeter of a grid of 3 across the width and 4 across the depth.
    // Lines: 52 the number of bundles, 53 the bars per bundle, 54 and 55 the
    // bars across the width and the depth, 60 the offset of the cage.
    const std::string rectangular = "SECTIONS\n1\n1\n0\n40.0\n0.0\n30.0\n24.0\n" + kConcrete
                                    + "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n"
                                      "60000.0\n29000000.0\n10\n1\n3\n4\n8\n1.0\n0.79\n3.0\n0.0\n"
                                      "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n"
                                      "Do not Adjust Softening of Moment Curvature\n";
    // The shaft with two bars placed one by one, whose count on line 51 is
    // negative.
    const std::string manual = "SECTIONS\n1\n1\n1\n40.0\n0.0\n36.0\n" + kConcrete
                               + "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000.0\n"
                                 "29000000.0\n-2\nUnconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n"
                                 "Do not Adjust Softening of Moment Curvature\n";
    auto rect = [&](int n, const std::string& by) { return Line_Replaced(Shaft_With_Section(rectangular), n, by); };
    const std::string beyond = "is outside the range that can be stored.\nSolution: Give from 0 to 300 reinforcing bars";
    const std::string with_curves =
        Replace(Soft_Clay(), "PrintPYCurves NO", "PrintPYCurves YES");
    const std::string loess = Replace(Replace(Soft_Clay(), "1 0.0 70.0\n50.0 300.0 0.02\n50.0 800.0 0.01\n",
                                              "14 0.0 70.0\n100.0 500.0\n100.0 800.0\n"),
                                      "Loading STATIC\n", "Loading CYCLIC\n11\n");
    return {
        // The common bar of a layout, spread over the bars, keeps its lines
        // in both unit systems.
        {"BarAreaNegative", Shaft(55, "-0.79"), 152, {55},
         {"The area of reinforcing bar 1 of section 1 is -0.790000E+00."}},
        {"BarDiameterNegative", Shaft(54, "-1.0"), 152, {54},
         {"The diameter of reinforcing bar 1 of section 1 is -0.100000E+01."}},
        {"BarAreaNegativeSI", Shaft_SI(55, "-509.7"), 152, {55},
         {"The area of reinforcing bar 1 of section 1 is -0.509700E+03."}},
        {"BarDiameterNegativeSI", Shaft_SI(54, "-25.4"), 152, {54},
         {"The diameter of reinforcing bar 1 of section 1 is -0.254000E+02."}},
        // The bar layout's own errors keep their numbers and Part texts, and
        // give the value, its unit and the rule it breaks.
        {"CoverNegative", Shaft(56, "-3.0"), 241, {56},
         {"Problem:  Clear cover over rebar is less than zero.\n"
          "          The clear cover over the bars is -0.300000E+01 in; it must be greater than zero.\n"},
         true},
        {"CoverZeroSI", Shaft_SI(56, "0"), 241, {56},
         {"          The clear cover over the bars is 0.000000E+00 mm; it must be greater than zero.\n"}, true},
        {"NoBundles", Shaft(51, "0"), 242, {51},
         {"Problem:  Number of bar bundles is less than zero or greater than 300.\n"
          "          The number of bundles (bar or strand positions) is 0; it must be from 1 to 300.\n"},
         true},
        {"NoBarsPerBundle", Shaft(52, "0"), 243, {52},
         {"          The number of bars per bundle is 0; it must be 1, 2 or 3.\n"}, true},
        {"FiveBarsPerBundle", Shaft(52, "5"), 243, {52},
         {"Problem:  Number of bars per bundle is less than zero or greater than 3.\n"
          "          The number of bars per bundle is 5; it must be 1, 2 or 3.\n"},
         true},
        {"CoverFillsTheShaft", Shaft(56, "20.0"), 244, {42, 56},
         {"          The diameter of the circle of bar centres is -0.500000E+01 in: the pile diameter 0.360000E+02 in\n"
          "          less the bar diameter 0.100000E+01 in and twice the clear cover 0.200000E+02 in.\n"
          "          The clear cover must be less than 0.175000E+02 in, half of the pile diameter less the bar diameter.\n"},
         true},
        {"ShaftDiameterZero", Shaft(42, "0.0"), 239, {42},
         {"Problem:  Input value for rebar diameter is greater than pile diameter.\n"
          "          The bar diameter is 0.100000E+01 in and the pile diameter is 0.000000E+00 in.\n"
          "          The pile diameter must be greater than zero.\n"},
         true},
        {"ShaftNarrowerThanItsBar", Shaft(42, "0.5"), 239, {42, 54},
         {"          The bar diameter must not be greater than the pile diameter.\n"}, true},
        {"CoverFillsTheCasing", Shaft_With_Section(cased), 244, {42, 59},
         {"          The diameter of the circle of bar centres is -0.100000E+01 in: the inside diameter of the casing "
          "0.340000E+02 in\n"},
         true},
        {"StrandCoverNegative", Shaft_With_Section(strands), 241, {53},
         {"          The clear cover over the bars is -0.200000E+01 in; it must be greater than zero.\n"}, true},
        // More bars than a section holds: the line of the number of
        // bundles, and of the bars per bundle when a bundle has more than
        // one; the line of the grid of a rectangular layout.
        {"BundlesBeyondStorage", Shaft(51, "301"), 192, {51}, {"data = 301 " + beyond}},
        {"BundlesOfTwoBeyondStorage", Line_Replaced(Shaft(51, "200"), 52, "2"), 192, {51, 52},
         {"data = 400 " + beyond}},
        {"BundlesOfThreeBeyondStorageSI", Line_Replaced(Shaft_SI(51, "150"), 52, "3"), 192, {51, 52},
         {"data = 450 " + beyond}},
        {"RectangularBundlesBeyondStorage", rect(52, "301"), 192, {52}, {"data = 301 " + beyond}},
        {"RectangularGridBeyondStorage", Line_Replaced(rect(54, "100"), 55, "100"), 192, {54, 55},
         {"data = 396 " + beyond}},
        // No bars across the width or the depth of a rectangular layout
        // would put every bar at the centre.
        {"RectangularNoBarsAcrossTheWidth", rect(54, "0"), 152, {54},
         {"Problem:  The number of bars across the width of section 1 is 0.\n"
          "          It must be greater than zero.\n"}},
        {"RectangularNoBarsAcrossTheDepth", rect(55, "0"), 152, {55},
         {"Problem:  The number of bars across the depth of section 1 is 0.\n"}},
        // Bundles that do not fill the ten positions on the perimeter of the
        // grid: two more would lie at the centre, two fewer would leave
        // bars placed but not counted.
        {"RectangularMoreBundlesThanPositions", rect(52, "12"), 154, {52, 54},
         {"Problem:  In section 1 the rectangular bar layout has 12 bundles for the 10\n"
          "          positions of its grid, 3 across the width and 4 across the depth.\n"}},
        {"RectangularFewerBundlesThanPositions", rect(52, "8"), 154, {52, 54},
         {"has 8 bundles for the 10\n"}},
        // Three across and four along a grid of two bars per bundle: still
        // ten positions.
        {"RectangularBundlesOfTwoFillTheGrid", Line_Replaced(rect(52, "9"), 53, "2"), 154, {52, 54},
         {"has 9 bundles for the 10\n"}},
        // A negative count of bars placed one by one.
        {"ManualBarCountNegative", Shaft_With_Section(manual), 152, {51},
         {"Problem:  The number of reinforcing bars of section 1 is -2.\n"
          "          It must not be less than zero.\n"}},
        // No strands: on a circle the layout refuses them, on the sides of
        // a square the section analysis finds no steel.
        {"NoStrandsOnACircle", Line_Replaced(Shaft_With_Section(strands_covered), 50, "0"), 242, {50},
         {"          The number of bundles (bar or strand positions) is 0; it must be from 1 to 300.\n"}, true},
        {"NoStrandsOnASquare", Line_Replaced(Shaft_With_Section(square), 51, "0"), 215, {51},
         {"**** Runtime Error No. 15 ****\n\nAn error occurred in the computation of stresses due to prestressing.\n"
          "The computed area of steel in the section is less than 0.0.\n"},
         true},
        // A layout line in another case is refused at that line.
        {"LayoutLineInAnotherCase", Shaft(48, "Rebar in Circle"), 195, {48},
         {"Problem:  The line \"Rebar in Circle\" of section 1 stands where the layout of its\n",
          "          Rebar in circle\n          Rebar in Rectangular Layout\n          Rebar in manual layout\n"
          "          Rebar in layout manual\n"}},
        // Load factors that sum below zero.
        {"LoadFactorsSumBelowZero",
         Replace(Example("lrfd_pipe_in_clay_uscs.txt"), "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9",
                 "1 -1.25 0.5 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9"),
         172, {62},
         {"All input load factors for LRFD analysis are zero.\n"
          "The sum of the load factors of the combination is -0.750000E+00.\nIt must be greater than zero.\n"}},
        // A blank line where a block keyword must stand.
        {"BlankLineAtBlockLevel", Replace(Soft_Clay(), "SOIL LAYERS\n", "\nSOIL LAYERS\n"), 199, {51},
         {"The following line is unrecognized or is out-of-order\n\n(The line is empty.)\n"}},
        // The number of cycles, found by the echo and by the loess criterion.
        {"CyclesBelowTwo", Replace(Soft_Clay(), "Loading STATIC\n", "Loading CYCLIC\n1.0\n"), 122, {11},
         {"Input Data Error No. 22"}},
        {"LoessBeyondTenCycles", loess, 170, {11},
         {"This value is greater than 10.1. The soil model for loess is valid only for 1 to 10 cycles of loading."}},
        // Printed p-y curves: a depth above the ground surface, sorted
        // before the depth given first; the block with the option off.
        {"PrintedCurveAboveTheGround",
         Replace(with_curves, "LOADING\n", "DEPTHS OF PRINTED P-Y CURVES\n2\n1 10.0\n2 -5.0\nLOADING\n"), 129, {59},
         {"Input Data Error No. 29"}},
        {"PrintedCurvesWithTheOptionOff",
         Replace(Soft_Clay(), "LOADING\n", "DEPTHS OF PRINTED P-Y CURVES\n2\n1 10.0\n2 20.0\nLOADING\n"), 199, {57},
         {"Input Error No. 99"}},
    };
}

class WrongValueLine : public ::testing::TestWithParam<Wrong_Value> {};

TEST_P(WrongValueLine, NamesTheLineOfTheValue)
{
    const Wrong_Value& c = GetParam();
    const Example_Run r = Run_Input_Text(c.input);
    EXPECT_EQ(r.status, c.status) << r.report;
    ASSERT_FALSE(c.lines.empty());
    std::string where = c.lines.size() == 1 ? "Location: line " + std::to_string(c.lines[0]) + " of the input data file:\n"
                                            : "Location: lines " + std::to_string(c.lines[0]) + " and "
                                                  + std::to_string(c.lines[1]) + " of the input data file:\n";
    for (int n : c.lines) where += Line_At(c.input, n) + "\n";
    EXPECT_TRUE(Contains(r.report, where)) << where << "\n---\n" << r.report;
    if (c.report_only)
        EXPECT_FALSE(Contains(r.msgs, "Location:")) << r.msgs;
    else
        EXPECT_TRUE(Contains(r.msgs, where)) << where << "\n---\n" << r.msgs;
    for (const std::string& t : c.texts) EXPECT_TRUE(Contains(r.report, t)) << t << "\n---\n" << r.report;
}

INSTANTIATE_TEST_SUITE_P(Table, WrongValueLine, ::testing::ValuesIn(Wrong_Values()),
                         [](const ::testing::TestParamInfo<Wrong_Value>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The same input, the same report.

// An input near the largest sizes its tables hold: 40 layers (a weak rock
// layer on top, then 39 layers of user p-y curves of 50 points at their top
// and bottom), 100 load cases, each with a distributed load of 50 points and
// a soil movement of 100 points: about 39,000 values. The first values hold
// the error: the number of cycles on line 11, or the RQD at the top of the
// rock layer on line 52.
std::string Largest_Input(const std::string& cycles, const std::string& rqd)
{
    std::ostringstream s;
    s << "RIREVA10\nTITLE\nLargest input\n\n\n\n\nOPTIONS\nUnits USCS\n";
    if (cycles.empty()) s << "Loading STATIC\n";
    else s << "Loading CYCLIC\n" << cycles << "\n";
    s << "UseLRFD NO\nUseDistributedLoading ALL\nUseSoilMovement ALL\nUsePYModifiers NO\nUseLayeringCorrection NO\n"
         "UseTipShear NO\nUseTipMoment NO\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n"
         "100.0\nConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\n"
         "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\nComputeInteraction NO\nEND OPTIONS\n";
    s << "SECTIONS\n1\n1\n11\n80.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.7\n2549.7\n";
    s << "SOIL LAYERS\n40\n10 0.0 2.0\n120.0 500.0 50000.0 " << rqd << " 0.0005\n120.0 500.0 50000.0 50.0 0.0005\n";
    for (int layer = 2; layer <= 40; ++layer) {
        s << "17 " << 2 * (layer - 1) << ".0 " << 2 * layer << ".0\n";
        for (int row = 0; row < 2; ++row) {
            s << "110.0 50\n";
            double p = 0.0;
            for (int j = 0; j < 50; ++j) {
                s << 0.02 * j << " " << p << "\n";
                p = 0.9 * p + 10.0;
            }
        }
    }
    s << "LOADING\n100\n";
    for (int c = 1; c <= 100; ++c) s << c << " 1 " << 1000 + c << ".0 0.0 0.0 1\n";
    for (int c = 1; c <= 100; ++c) {
        s << "50\n";
        for (int j = 1; j <= 50; ++j) s << j << " " << 1.5 * (j - 1) << " 1.0\n";
    }
    s << "SOIL MOVEMENTS\n";
    for (int c = 1; c <= 100; ++c) {
        s << "100\n";
        for (int j = 1; j <= 100; ++j) s << j << " " << 0.8 * (j - 1) << " 0.001\n";
    }
    s << "END\n";
    return s.str();
}

struct Same_Report_Case {
    const char* name;
    std::string input;
    int status;
    std::string location;
};
void PrintTo(const Same_Report_Case& c, std::ostream* os) { *os << c.name; }

class SameInputSameReport : public ::testing::TestWithParam<Same_Report_Case> {};

// The first line in which two texts differ, with its number (the texts are
// long: a full comparison would print them whole).
std::string First_Difference(const std::string& a, const std::string& b)
{
    std::istringstream in_a(a), in_b(b);
    std::string line_a, line_b;
    for (int n = 1;; ++n) {
        const bool more_a = static_cast<bool>(std::getline(in_a, line_a));
        const bool more_b = static_cast<bool>(std::getline(in_b, line_b));
        if (!more_a && !more_b) return "";
        if (!more_a || !more_b || line_a != line_b)
            return "line " + std::to_string(n) + ":\n" + (more_a ? line_a : "(end)") + "\n" + (more_b ? line_b : "(end)");
    }
}

// Five runs of the input, each in a fresh process (each with its own
// address layout): the same status, report and run messages every time, with
// the Location of the error's value.
TEST_P(SameInputSameReport, InEveryFreshProcess)
{
    const Same_Report_Case& c = GetParam();
    std::string first_report, first_msgs;
    for (int run = 1; run <= 5; ++run) {
        Example_Dir d;
        Write_File(d / "input.txt", c.input);
        Write_Names(d.path);
        EXPECT_EQ(Run_LGO_In_Child(d.path), c.status) << "run " << run;
        const std::string report = Without_Run_Specifics(Read_File(d / "report.txt"), d.path);
        const std::string msgs = Without_Run_Specifics(Read_File(d / "msgs.txt"), d.path);
        if (run == 1) {
            first_report = report;
            first_msgs = msgs;
            EXPECT_TRUE(Contains(report, c.location)) << report;
            EXPECT_TRUE(Contains(msgs, c.location)) << msgs;
            continue;
        }
        EXPECT_EQ(First_Difference(report, first_report), "") << "report of run " << run;
        EXPECT_EQ(First_Difference(msgs, first_msgs), "") << "run messages of run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LargestInput, SameInputSameReport,
    ::testing::Values(
        Same_Report_Case{"CyclesOnLine11", Largest_Input("1.0", "50.0"), 122,
                         "Location: line 11 of the input data file:\n1.0\n"},
        Same_Report_Case{"RqdOnLine52", Largest_Input("", "150.0"), 149,
                         "Location: lines 52 and 53 of the input data file:\n120.0 500.0 50000.0 150.0 0.0005\n"
                         "120.0 500.0 50000.0 50.0 0.0005\n"}),
    [](const ::testing::TestParamInfo<Same_Report_Case>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// What the input ignores is said.

// A p-y multiplier table of one row does not apply: the run gives the
// results of the run without multipliers, echoes the row, says what it uses
// and ends with warning 3121. Without any table the echo shows no stored
// row, only the multipliers used.
TEST(PYMultipliersNotApplied, OneRowOrNoTableIsWarning3121AndTheEchoShowsWhatIsUsed)
{
    const std::string base = Soft_Clay();
    const std::string on = Replace(base, "UsePYModifiers NO", "UsePYModifiers YES");
    const Example_Run without = Run_Input_Text(base);
    const Example_Run one_row =
        Run_Input_Text(Replace(on, "LOADING\n", "GROUP EFFECT FACTORS\n1\n1 0.0 0.5 1.0\nLOADING\n"));
    const Example_Run no_table = Run_Input_Text(on);
    ASSERT_EQ(without.status, 0);
    for (const Example_Run* r : {&one_row, &no_table}) {
        EXPECT_EQ(r->status, -3121);
        EXPECT_EQ(r->plot, without.plot);
        EXPECT_TRUE(Contains(r->report, "**** Warning - p-y Multipliers Not Applied ****\n\n"
                                        "UsePYModifiers YES asks for group-action p-y multipliers, but the table of\n"
                                        "the GROUP EFFECT FACTORS (GROUPEFF) data has fewer than two rows, and a\n"
                                        "table needs two rows to apply."))
            << r->report;
        EXPECT_TRUE(Contains(r->report, "p-multiplier 1.0000 and y-multiplier 1.0000")) << r->report;
    }
    EXPECT_TRUE(Contains(one_row.report, "  1            0.000         0.5000         1.0000\n\n"
                                         "A distribution of p-y modifiers needs at least two points: the point above\n"
                                         "is not used."))
        << one_row.report;
    EXPECT_TRUE(Contains(no_table.report, "No p-y modifiers are given in the GROUP EFFECT FACTORS data."));
    EXPECT_FALSE(Contains(no_table.report, "0.0000         0.0000")) << no_table.report;
    EXPECT_FALSE(Contains(no_table.report, "Distribution of p-y modifiers")) << no_table.report;
}

// A table of two rows applies: no warning, and the multipliers change the
// results.
TEST(PYMultipliersNotApplied, TwoRowsApply)
{
    const std::string on = Replace(Soft_Clay(), "UsePYModifiers NO", "UsePYModifiers YES");
    const Example_Run two =
        Run_Input_Text(Replace(on, "LOADING\n", "GROUP EFFECT FACTORS\n2\n1 0.0 0.5 1.0\n2 70.0 0.5 1.0\nLOADING\n"));
    const Example_Run without = Run_Input_Text(Soft_Clay());
    EXPECT_EQ(two.status, 0) << two.report;
    EXPECT_NE(two.plot, without.plot);
    EXPECT_FALSE(Contains(two.report, "3121"));
}

// The loess criterion holds up to 10 cycles of loading.
TEST(LoessCycles, TenCyclesAreWithinTheCriterion)
{
    const std::string loess = Replace(Replace(Soft_Clay(), "1 0.0 70.0\n50.0 300.0 0.02\n50.0 800.0 0.01\n",
                                              "14 0.0 70.0\n100.0 500.0\n100.0 800.0\n"),
                                      "Loading STATIC\n", "Loading CYCLIC\n10\n");
    const Example_Run r = Run_Input_Text(loess);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_FALSE(Contains(r.report, "Input Data Error No. 70"));
}

} // namespace
