// Bar and strand layouts: positions, counts, radii and symmetry of the circle,
// rectangle and square strand patterns; the layout errors with their report
// texts and statuses; the minimum clear spacing and the bar table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Fibre_Test_Support.h"
#include "data/AnalysisControl.h"
#include "section/Bar_Layouts.h"

using namespace quirn;
using quirn_test::kPi;

namespace {

// Fixture for the layout routines: the position tables start filled with a marker, so a test can
// tell which entries a call wrote or cleared and which it left alone.
class BarLayouts : public quirn_test::Fibre_Test {
protected:
    void SetUp() override
    {
        // The base fixture's setup runs first, and the tables are marked only after it.
        Fibre_Test::SetUp();
        // The value 99.0 is the untouched marker. Written() and the "nothing placed" check in the
        // error test count or compare against it.
        X.fill(99.0);
        Y.fill(99.0);
        // Starting from kFalse means a call that returns without setting done leaves that visible.
        done = kFalse;
    }
    // Number of positions that differ from the untouched marker value.
    int Written() const
    {
        int n = 0;
        // Scans all 300 entries the tables hold. An entry counts as written if either of its
        // coordinates moved off the marker.
        for (int k = 1; k <= 300; ++k)
            if (X(k) != 99.0 || Y(k) != 99.0) ++n;
        return n;
    }
    BarPositionList X, Y;
    Logical done;
};

TEST_F(BarLayouts, CircleOfSingleBarsEveryFortyFiveDegrees)
{
    // d is passed by reference because a layout routine may write it back (see the
    // oversized-diameter test). With D 24, cover 3 and d 1, the circle radius is (24 - 1)/2 - 3 =
    // 8.5.
    double d = 1.0;
    Position_Bars_Circle(X, Y, 24.0, 3.0, d, 8, 1, done);
    EXPECT_EQ(done, kTrue);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    for (int j = 1; j <= 8; ++j) {
        const double t = (j - 1) * kPi / 4.0;
        EXPECT_NEAR(X(j), 8.5 * std::cos(t), 1e-12);
        EXPECT_NEAR(Y(j), 8.5 * std::sin(t), 1e-12);
        EXPECT_NEAR(std::hypot(X(j), Y(j)), 8.5, 1e-12);
    }
    // Exact equality: the first bundle sits on the +x axis, so its x is exactly the radius.
    EXPECT_DOUBLE_EQ(X(1), 8.5);
    // The remaining entries are cleared.
    for (int k = 9; k <= 300; ++k) {
        EXPECT_EQ(X(k), 0.0);
        EXPECT_EQ(Y(k), 0.0);
    }
    // Symmetry: the cage has its centroid at the centre.
    double sx = 0.0, sy = 0.0;
    for (int j = 1; j <= 8; ++j) {
        sx += X(j);
        sy += Y(j);
    }
    EXPECT_NEAR(sx, 0.0, 1e-12);
    EXPECT_NEAR(sy, 0.0, 1e-12);
}

// The reader places the bars before any section constant is set.
TEST_F(BarLayouts, CircleLayoutNeedsNoSectionConstants)
{
    // With Pi zeroed, four bundles still land at 90 degree steps: bar 2 at (0, 8.5) and bar 3 at
    // (-8.5, 0).
    CurrentSection.Pi = 0.0;
    double d = 1.0;
    Position_Bars_Circle(X, Y, 24.0, 3.0, d, 4, 1, done);
    EXPECT_NEAR(X(2), 0.0, 1e-12);
    EXPECT_NEAR(Y(2), 8.5, 1e-12);
    EXPECT_NEAR(X(3), -8.5, 1e-12);
}

TEST_F(BarLayouts, CircleWithOneBundle)
{
    double d = 1.0;
    // A single bundle of one bar goes at the centre. A single bundle of two straddles it at plus
    // and minus d/2 = 0.5.
    Position_Bars_Circle(X, Y, 24.0, 3.0, d, 1, 1, done);
    EXPECT_EQ(X(1), 0.0);
    EXPECT_EQ(Y(1), 0.0);
    Position_Bars_Circle(X, Y, 24.0, 3.0, d, 1, 2, done);
    EXPECT_EQ(X(1), -0.5);
    EXPECT_EQ(X(2), 0.5);
    EXPECT_EQ(Y(1), 0.0);
    EXPECT_EQ(Y(2), 0.0);
}

TEST_F(BarLayouts, CircleBundlesOfTwoAndThree)
{
    double d = 1.0;
    const double R = 8.5;
    // With three bars per bundle, bars 3j-2 and 3j-1 form a pair on the circle an arc of d apart,
    // so their chord is 2R sin(0.5/R). Bar 3j sits √3/2 d nearer the centre, the height of an
    // equilateral triangle of side d.
    Position_Bars_Circle(X, Y, 24.0, 3.0, d, 6, 3, done);
    EXPECT_EQ(done, kTrue);
    for (int j = 1; j <= 6; ++j) {
        const double t = (j - 1) * kPi / 3.0;
        // The pair sits on the circle, its two bars a chord of about d apart,
        // and the third bar is on the bundle's angle, 0.866 d further in.
        EXPECT_NEAR(std::hypot(X(3 * j - 2), Y(3 * j - 2)), R, 1e-12);
        EXPECT_NEAR(std::hypot(X(3 * j - 1), Y(3 * j - 1)), R, 1e-12);
        EXPECT_NEAR(std::hypot(X(3 * j - 2) - X(3 * j - 1), Y(3 * j - 2) - Y(3 * j - 1)),
                    2.0 * R * std::sin(0.5 / R), 1e-12);
        EXPECT_NEAR(X(3 * j), (R - 0.8660254037844386) * std::cos(t), 1e-12);
        EXPECT_NEAR(Y(3 * j), (R - 0.8660254037844386) * std::sin(t), 1e-12);
    }
    // All 300 entries differ from the marker: 18 placed bars plus 282 cleared to zero.
    EXPECT_EQ(Written(), 300);   // cleared beyond the 18 bars as well
    // With four bundles of two, the first pair lies at angle 0, one bar above and one below the +x
    // axis.
    Position_Bars_Circle(X, Y, 24.0, 3.0, d, 4, 2, done);
    EXPECT_NEAR(Y(1), -Y(2), 1e-12);   // first pair straddles the +x axis
    EXPECT_NEAR(X(1), X(2), 1e-12);
}

TEST_F(BarLayouts, OversizedBarDiameterIsReplacedByZero)
{
    // The routines write 0 back into d. The positions then follow the zero-diameter formula: 240/2
    // - 3 = 117 for the circle and -(300/2 - 3) = -147 for the rectangle corner.
    double d = 150.0;
    Position_Bars_Circle(X, Y, 240.0, 3.0, d, 4, 1, done);
    EXPECT_EQ(d, 0.0);
    EXPECT_NEAR(X(1), 117.0, 1e-12);
    double d2 = 101.0;
    Position_Bars_Rectangle(X, Y, 300.0, 300.0, 3.0, d2, 4, 2, 2, 1, done);
    EXPECT_EQ(d2, 0.0);
    EXPECT_NEAR(X(1), -147.0, 1e-12);
}

// Layouts asking for more than the 300 positions the tables hold place only 300.
TEST_F(BarLayouts, LayoutsBeyondThreeHundredPositionsStayInTheTables)
{
    // 150 bundles of three ask for 450 bars, yet only 300 are placed and no error is raised. Entry
    // 300 is the inner bar of bundle 100, at radius (200 - 0.5)/2 - 3 - 0.866 × 0.5 ≈ 96.317.
    double d = 0.5;
    Position_Bars_Circle(X, Y, 200.0, 3.0, d, 150, 3, done);
    EXPECT_EQ(done, kTrue);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_NEAR(std::hypot(X(300), Y(300)), (200.0 - 0.5) / 2.0 - 3.0 - 0.8660254037844386 * 0.5, 1e-9);
    // Likewise 300 bundles of three in a 100 by 100 grid still report done.
    Position_Bars_Rectangle(X, Y, 200.0, 200.0, 3.0, d, 300, 100, 100, 3, done);
    EXPECT_EQ(done, kTrue);
}

// One circle error case: pile diameter D, clear cover, bar diameter d, bundle counts, the expected
// status and done flag, and the exact report lines expected.
struct ErrorCase {
    const char* name;
    double D, cover, d;
    int bundles, per_bundle;
    int status;
    Logical done;
    std::vector<std::string> report;
};

// Each error keeps its number and the problem line of its Part, and says
// which value is at fault, with its unit, and the rule it breaks, also where
// the problem line does not fit the case (a diameter of zero, a cover of
// zero, no bundles). SI lengths are shown in millimetres, as given.
TEST_F(BarLayouts, CircleErrorsWithTheirTextsAndStatuses)
{
    // Each status is 200 plus the error number printed in the text (39 gives 239). The two
    // pile-diameter cases and the no-diameter case leave done kFalse. The cover, count and circle
    // cases set it. In the last case the circle diameter is 24 - 1 - 2 × 12 = -1, and the cover
    // limit is (24 - 1)/2 = 11.5.
    const std::vector<ErrorCase> cases = {
        {"bar wider than pile", 1.0, 3.0, 2.0, 8, 1, 239, kFalse,
         {"**** Runtime Error No. 39 ****", "", "Problem:  Input value for rebar diameter is greater than pile diameter.",
          "          The bar diameter is 0.200000E+01 in and the pile diameter is 0.100000E+01 in.",
          "          The bar diameter must not be greater than the pile diameter.",
          "Solution: Correct the pile geometry data.", ""}},
        {"pile of no diameter", 0.0, 3.0, 1.0, 8, 1, 239, kFalse,
         {"**** Runtime Error No. 39 ****", "", "Problem:  Input value for rebar diameter is greater than pile diameter.",
          "          The bar diameter is 0.100000E+01 in and the pile diameter is 0.000000E+00 in.",
          "          The pile diameter must be greater than zero.",
          "Solution: Correct the pile geometry data.", ""}},
        {"no diameter", 0.0, 3.0, 0.0, 8, 1, 240, kFalse,
         {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile diameter is less than zero.",
          "          The pile diameter is 0.000000E+00 in; it must be greater than zero.",
          "Solution: Correct the pile geometry data.", ""}},
        {"no cover", 24.0, 0.0, 1.0, 8, 1, 241, kTrue,
         {"**** Runtime Error No. 41 ****", "", "Problem:  Clear cover over rebar is less than zero.",
          "          The clear cover over the bars is 0.000000E+00 in; it must be greater than zero.",
          "Solution: Correct pile geometry data.", ""}},
        {"no bundles", 24.0, 3.0, 1.0, 0, 1, 242, kTrue,
         {"**** Runtime Error No. 42 ****", "", "Problem:  Number of bar bundles is less than zero or greater than 300.",
          "          The number of bundles (bar or strand positions) is 0; it must be from 1 to 300.",
          "Solution: Correct pile geometry data.", ""}},
        {"four per bundle", 24.0, 3.0, 1.0, 8, 4, 243, kTrue,
         {"**** Runtime Error No. 43 ****", "", "Problem:  Number of bars per bundle is less than zero or greater than 3.",
          "          The number of bars per bundle is 4; it must be 1, 2 or 3.",
          "Solution: Correct pile geometry data.", ""}},
        {"cover fills the pile", 24.0, 12.0, 1.0, 8, 1, 244, kTrue,
         {"**** RUNTIME ERROR NO. 44 ****", "", "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
          "          The diameter of the circle of bar centres is -0.100000E+01 in: the pile diameter 0.240000E+02 in",
          "          less the bar diameter 0.100000E+01 in and twice the clear cover 0.120000E+02 in.",
          "          The clear cover must be less than 0.115000E+02 in, half of the pile diameter less the bar diameter.",
          "Solution: Correct pile geometry data.", ""}},
    };
    // The unit setting is saved, forced to US customary so lengths print in inches, and restored
    // at the end of the test.
    const int units = AnalysisControl.IUNITS;
    AnalysisControl.IUNITS = kUnitsUSCS;
    for (const ErrorCase& c : cases) {
        // The report is reopened for each case so that Report_Lines compares only that case's
        // text.
        ASSERT_TRUE(Out(UNIT_REPORT).open_write(path_));
        // The status is cleared so each expected status comes from this call alone.
        RunState.i_Error_Code = 0;
        X.fill(99.0);
        double d = c.d;
        Position_Bars_Circle(X, Y, c.D, c.cover, d, c.bundles, c.per_bundle, done);
        EXPECT_EQ(RunState.i_Error_Code, c.status) << c.name;
        EXPECT_EQ(done, c.done) << c.name;
        EXPECT_EQ(Report_Lines(), c.report) << c.name;
        // When done stays kFalse, the first entry still holds the marker, so nothing was placed.
        if (!Is_True(c.done)) {
            EXPECT_EQ(X(1), 99.0) << c.name << ": nothing placed";
        }
    }
    // SI: the stored meters are shown as the millimetres of the input.
    AnalysisControl.IUNITS = kUnitsSI;
    ASSERT_TRUE(Out(UNIT_REPORT).open_write(path_));
    // The SI input is in metres. A cover of -0.075 m must be reported as -75 mm, that is, scaled
    // by 1000.
    double d = 0.025;
    Position_Bars_Circle(X, Y, 0.9, -0.075, d, 8, 1, done);
    // Index 3 is the value line that follows the error heading, the blank line and the problem
    // line.
    EXPECT_EQ(Report_Lines()[3], "          The clear cover over the bars is -0.750000E+02 mm; it must be greater than zero.");
    AnalysisControl.IUNITS = units;
}

TEST_F(BarLayouts, LaterErrorOfOneCallOverwritesTheStatus)
{
    double d = 1.0;
    // A negative cover and 400 bundles raise both error 41 and error 42 in one call. Each writes
    // six lines, so there are 12 in all. The status keeps the later 242, and done is still kTrue.
    Position_Bars_Circle(X, Y, 24.0, -1.0, d, 400, 1, done);
    EXPECT_EQ(RunState.i_Error_Code, 242);
    EXPECT_EQ(done, kTrue);
    const std::vector<std::string> lines = Report_Lines();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "**** Runtime Error No. 41 ****");
    EXPECT_EQ(lines[6], "**** Runtime Error No. 42 ****");
}

TEST_F(BarLayouts, RectangleErrors)
{
    // Rectangle cases: B is the width and H the depth. The layout width is B - d - 2 × cover, so
    // 20 - 1 - 19.2 = -0.2 fails in the width case while the depth of 40 passes. The last case
    // swaps the two.
    struct { double B, H, cover, d; int status; const char* problem; } cases[] = {
        {1.0, 20.0, 2.0, 2.0, 239, "Problem:  Input value for rebar diameter is greater than pile width."},
        {20.0, 1.0, 2.0, 2.0, 239, "Problem:  Input value for rebar diameter is greater than pile depth."},
        {0.0, 20.0, 2.0, 0.0, 240, "Problem:  Input pile width is less than zero."},
        {20.0, -1.0, 2.0, -2.0, 240, "Problem:  Input pile depth is less than zero."},
        {20.0, 40.0, 9.6, 1.0, 244, "Problem:  Computed width of rebar layout is less than or equal to zero."},
        {40.0, 20.0, 9.6, 1.0, 244, "Problem:  Computed depth of rebar layout is less than or equal to zero."},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(Out(UNIT_REPORT).open_write(path_));
        RunState.i_Error_Code = 0;
        double d = c.d;
        Position_Bars_Rectangle(X, Y, c.B, c.H, c.cover, d, 8, 3, 3, 1, done);
        EXPECT_EQ(RunState.i_Error_Code, c.status) << c.problem;
        // Only the layout-size errors (244) end with done kTrue. Bad input dimensions leave it
        // kFalse.
        EXPECT_EQ(done, c.status == 244 ? kTrue : kFalse) << c.problem;
        const std::vector<std::string> lines = Report_Lines();
        ASSERT_GE(lines.size(), 3u);
        // lines[2] is the problem line, after the heading and a blank line.
        EXPECT_EQ(lines[2], c.problem);
    }
}

TEST_F(BarLayouts, RectanglePerimeterAndFullGrids)
{
    double d = 1.0;
    // 3 x 3 positions: 8 bars on the perimeter, the centre empty.
    Position_Bars_Rectangle(X, Y, 16.0, 20.0, 2.0, d, 8, 3, 3, 1, done);
    EXPECT_EQ(done, kTrue);
    const double w = 5.5, h = 7.5;
    const double ex[8] = {-w, 0, w, -w, w, -w, 0, w};
    const double ey[8] = {-h, -h, -h, 0, 0, h, h, h};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_NEAR(X(k), ex[k - 1], 1e-12) << k;
        EXPECT_NEAR(Y(k), ey[k - 1], 1e-12) << k;
    }
    EXPECT_EQ(X(9), 0.0);
    EXPECT_EQ(Y(9), 0.0);
    // 2 x 4 positions: every position used.
    Position_Bars_Rectangle(X, Y, 16.0, 20.0, 2.0, d, 8, 2, 4, 1, done);
    for (int r = 0; r < 4; ++r) {
        EXPECT_NEAR(X(2 * r + 1), -w, 1e-12);
        EXPECT_NEAR(X(2 * r + 2), w, 1e-12);
        EXPECT_NEAR(Y(2 * r + 1), -h + r * 5.0, 1e-12);
    }
    EXPECT_EQ(X(9), 0.0);
}

TEST_F(BarLayouts, RectangleBundlesOfTwoAndThree)
{
    double d = 1.0;
    // Each pair is centred on a grid position moved inward by d, to x = ±4.5. Its two bars sit d/2
    // either side, so bar 1 is at -5.0 and bar 2 at -4.0.
    Position_Bars_Rectangle(X, Y, 16.0, 20.0, 2.0, d, 4, 2, 2, 2, done);
    // Pairs side by side around grid positions at x = +-(w - d).
    EXPECT_NEAR(X(1), -4.5 - 0.5, 1e-12);
    EXPECT_NEAR(X(2), -4.5 + 0.5, 1e-12);
    EXPECT_NEAR(Y(1), -7.5, 1e-12);
    // With three per bundle, each bundle is a triangle of side d = 1 whose centroid keeps x = ±4.5
    // and has y = ±(7.5 - 2/√3).
    Position_Bars_Rectangle(X, Y, 16.0, 20.0, 2.0, d, 4, 2, 2, 3, done);
    // Each triangle has its centroid at its grid position.
    const double h3 = 7.5 - 2.0 / std::sqrt(3.0);
    for (int b = 0; b < 4; ++b) {
        const double cx = (X(3 * b + 1) + X(3 * b + 2) + X(3 * b + 3)) / 3.0;
        const double cy = (Y(3 * b + 1) + Y(3 * b + 2) + Y(3 * b + 3)) / 3.0;
        EXPECT_NEAR(std::fabs(cx), 4.5, 1e-12);
        EXPECT_NEAR(std::fabs(cy), h3, 1e-12);
        EXPECT_NEAR(std::hypot(X(3 * b + 1) - X(3 * b + 2), Y(3 * b + 1) - Y(3 * b + 2)), 1.0, 1e-12);
        EXPECT_NEAR(std::hypot(X(3 * b + 1) - X(3 * b + 3), Y(3 * b + 1) - Y(3 * b + 3)), 1.0, 1e-12);
    }
}

TEST_F(BarLayouts, StrandPatternOneWithTwelveStrands)
{
    // a = (25 - 1)/2 - 2 = 10
    Position_Strands_Layout_1(X, Y, 25.0, 2.0, 1.0, 12, done);
    EXPECT_EQ(done, kTrue);
    const double t = 10.0 / 3.0, e = 20.0 / 3.0;
    const double ex[12] = {-10, -t, t, 10, 10, 10, 10, t, -t, -10, -10, -10};
    const double ey[12] = {-10, -10, -10, -10, 0, e, 10, 10, 10, 10, 0, -e};
    for (int k = 1; k <= 12; ++k) {
        EXPECT_NEAR(X(k), ex[k - 1], 1e-12) << k;
        EXPECT_NEAR(Y(k), ey[k - 1], 1e-12) << k;
    }
    // Entry 13 keeps its marker, so the strand patterns leave unused entries as they were.
    EXPECT_EQ(X(13), 99.0);   // strand patterns do not clear the tables
}

TEST_F(BarLayouts, StrandPatternsForTenAndThirteen)
{
    // Pattern 1 with ten strands puts four in each of the bottom and top rows and one on each side
    // at y = 0.
    Position_Strands_Layout_1(X, Y, 25.0, 2.0, 1.0, 10, done);
    // Rows of 4, one interior strand per column at y = 0.
    EXPECT_NEAR(Y(4), -10.0, 1e-12);
    EXPECT_NEAR(X(5), 10.0, 1e-12);
    EXPECT_NEAR(Y(5), 0.0, 1e-12);
    EXPECT_NEAR(Y(6), 10.0, 1e-12);
    EXPECT_NEAR(X(10), -10.0, 1e-12);
    EXPECT_NEAR(Y(10), 0.0, 1e-12);
    X.fill(99.0);
    Y.fill(99.0);
    // Pattern 2 with ten strands uses rows of three, with the middle one at x = 0, and two strands
    // on each side. Exactly ten entries are written.
    Position_Strands_Layout_2(X, Y, 25.0, 2.0, 1.0, 10, done);
    // Rows of 3, two interior strands per column.
    EXPECT_NEAR(X(2), 0.0, 1e-12);
    EXPECT_NEAR(Y(4), 0.0, 1e-12);
    EXPECT_NEAR(Y(5), 20.0 / 3.0, 1e-12);
    EXPECT_NEAR(Y(9), 0.0, 1e-12);
    EXPECT_NEAR(Y(10), -20.0 / 3.0, 1e-12);
    EXPECT_EQ(Written(), 10);
    // A thirteenth strand goes at the centre, so the thirteen positions sum to zero on both axes.
    Position_Strands_Layout_1(X, Y, 25.0, 2.0, 1.0, 13, done);
    EXPECT_EQ(X(13), 0.0);
    EXPECT_EQ(Y(13), 0.0);
    // Twelve on the square plus the centre: the strands balance about both axes.
    double sx = 0.0, sy = 0.0;
    for (int k = 1; k <= 13; ++k) {
        sx += X(k);
        sy += Y(k);
    }
    EXPECT_NEAR(sx, 0.0, 1e-12);
    EXPECT_NEAR(sy, 0.0, 1e-12);
}

TEST_F(BarLayouts, FewerThanFourStrands)
{
    // One strand goes at the centre and writes only its own entry.
    Position_Strands_Layout_1(X, Y, 25.0, 2.0, 1.0, 1, done);
    EXPECT_EQ(done, kTrue);
    EXPECT_EQ(X(1), 0.0);
    EXPECT_EQ(Y(1), 0.0);
    EXPECT_EQ(Written(), 1);
    // Three strands under pattern 2 sit at y = -10, 10 and 0, and every coordinate must be finite.
    Position_Strands_Layout_2(X, Y, 25.0, 2.0, 1.0, 3, done);
    EXPECT_EQ(Y(1), -10.0);
    EXPECT_EQ(Y(2), 10.0);
    EXPECT_EQ(Y(3), 0.0);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(std::isfinite(X(k)) && std::isfinite(Y(k)));
}

// Fixture helper that appends a bar to CurrentSection by incrementing NumBars. Every bar gets an
// area of 0.79.
class BarSpacing : public quirn_test::Fibre_Test {
protected:
    void Bar(double x, double y, double d = 1.0)
    {
        const int k = ++CurrentSection.NumBars;
        CurrentSection.Xbar(k) = x;
        CurrentSection.Ybar(k) = y;
        CurrentSection.Dbar(k) = d;
        CurrentSection.Abar(k) = 0.79;
    }
};

TEST_F(BarSpacing, MinimumClearSpacing)
{
    // The outputs start at -1 to show the call writes them. A single bar gives a spacing of 0 with
    // both indices equal to 1.
    double s = -1.0;
    int a = -1, b = -1;
    Bar(0.0, 0.0);
    EXPECT_EQ(fn_Min_Bar_Spacing(s, a, b), 0.0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    Bar(3.0, 0.0);
    // Clear spacing is the centre distance less the bar diameter: 3 - 1 = 2, between bars 1 and 2.
    EXPECT_DOUBLE_EQ(fn_Min_Bar_Spacing(s, a, b), 2.0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    // A coincident pair later on is skipped; a closer pair wins, scanning bar first.
    Bar(10.0, 0.0);
    Bar(10.0, 0.0);
    Bar(10.0, 2.5);
    EXPECT_DOUBLE_EQ(fn_Min_Bar_Spacing(s, a, b), 1.5);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
}

TEST_F(BarSpacing, BundledLayoutComparesOnlyOtherBundles)
{
    // In a circle layout with bundles of two, bars within one bundle (1 with 2, 3 with 4) are not
    // compared. Bar 1 to bar 3 is 5 apart, so the clear spacing is 4.
    CurrentSection.b_CircleLayout = kTrue;
    CurrentSection.i_BundleSize = 2;
    CurrentSection.i_NumBundleGroups = 2;
    Bar(-0.5, 0.0);
    Bar(0.5, 0.0);   // touching its neighbour in the bundle
    Bar(-0.5, 5.0);
    Bar(0.5, 5.0);
    double s = 0.0;
    int a = 0, b = 0;
    EXPECT_DOUBLE_EQ(fn_Min_Bar_Spacing(s, a, b), 4.0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(BarSpacing, BarTableOfTwoBarsUSCustomary)
{
    // Bars at y = ±5 are 10 apart centre to centre, giving a clear spacing of 9.000 inches. The
    // ratio to the 0.75 aggregate is 9/0.75 = 12.00.
    Bar(0.0, 5.0);
    Bar(0.0, -5.0);
    CurrentSection.Abar(1) = 0.79;
    CurrentSection.b_CircleLayout = kTrue;
    CurrentSection.rd_BarAreaSingle = 0.79;
    CurrentSection.rd_MaxAggregate = 0.75;
    Write_Rebar_Positions();
    const std::vector<std::string> L = Report_Lines();
    ASSERT_EQ(L.size(), 16u);
    EXPECT_EQ(L[0], "Reinforcing Bar Dimensions and Positions Used in Computations:");
    EXPECT_EQ(L[1], "");
    EXPECT_EQ(L[2], "     Bar          Bar Diam.      Bar Area          X              Y     ");
    EXPECT_EQ(L[3], "    Number         inches         sq. in.        inches         inches  ");
    EXPECT_EQ(L[4], "  ----------     ----------     ----------     ----------     ----------");
    // Each data row is 72 characters wide. The x column occupies characters 45 to 56.
    EXPECT_EQ(L[5].size(), 72u);
    EXPECT_EQ(L[5].substr(0, 15), "      1        ");
    EXPECT_EQ(L[5].substr(45, 12), "     0.00000");   // x = 0 written in F12.5
    EXPECT_EQ(L[6].substr(0, 7), "      2");
    EXPECT_EQ(L[7], "");
    EXPECT_EQ(L[8], "");
    EXPECT_EQ(L[9], "NOTE: The positions of the above rebars were computed by Quirn");
    EXPECT_EQ(L[10], "");
    EXPECT_EQ(L[11], "Minimum spacing between any two bars not equal to zero =  9.000 inches");
    EXPECT_EQ(L[12], "between bars 1 and 2.");
    EXPECT_EQ(L[13], "");
    EXPECT_EQ(L[14], "Ratio of bar spacing to maximum aggregate size = 12.00");
    EXPECT_EQ(L[15], "");
}

TEST_F(BarSpacing, BarTableOfOneBarAndSIUnits)
{
    // With a single bar the table has no spacing lines, so it ends after the note. The cage-offset
    // flag changes the note's wording.
    Bar(0.0, 0.0, 0.025);
    CurrentSection.b_CageOffset = kTrue;
    Write_Rebar_Positions();
    std::vector<std::string> L = Report_Lines();
    ASSERT_EQ(L.size(), 10u);
    EXPECT_EQ(L[8], "NOTE: The positions of the above rebars were input by the user and offset was applied");
    EXPECT_EQ(L[9], "");

    // The report is reopened. The SI run adds a second bar 0.1 m from the first, both 0.025 m in
    // diameter. The clear gap of 0.075 m is printed as 75.00 millimeters, while the column
    // headings stay in metres.
    ASSERT_TRUE(Out(UNIT_REPORT).open_write(path_));
    CurrentSection.i_SectionUnits = 2;
    CurrentSection.b_CageOffset = kFalse;
    Bar(0.1, 0.0, 0.025);
    Write_Rebar_Positions();
    L = Report_Lines();
    EXPECT_EQ(L[3], "    Number         meters         sq. m.         meters         meters  ");
    EXPECT_EQ(L[9], "NOTE: The positions of the above rebars were input by the user");
    EXPECT_EQ(L[11], "Minimum spacing between any two bars not equal to zero =  75.00 millimeters");
    EXPECT_EQ(L[12], "between bars 1 and 2.");
}

} // namespace
