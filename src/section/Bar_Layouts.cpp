// Layout rules of longitudinal bars and prestressing strands: bundles on a
// circle, bundles on the perimeter of a rectangular grid, strands on the four
// sides of a square in two patterns; the report table of the bars used in the
// computations with their minimum clear spacing.
#include "section/Bar_Layouts.h"

#include <cmath>
#include <string>

#include "data/CurrentSection.h"
#include "data/RunState.h"
#include "input/Free_Format.h"
#include "input/Section_Input.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"

namespace quirn {

namespace {

// The layout rules run while the input is read, before the section constants
// are set, so they carry their own value of pi.
constexpr double kPiLayout = 3.141592653589793;

// A layout error block in the report: the header, the problem, the lines
// that give the values at fault with their units and the rule they break,
// the solution, then the Location of the values in the input data file. The
// status is stored directly, and a later error of the same call overwrites it.
void Layout_Error(const char* header, int number, const char* problem, const std::string& details,
                  const char* solution, const void* value, const void* other = nullptr)
{
    OutUnit& r = Out(UNIT_REPORT);
    r << header << Endl;
    r << Endl;
    r << problem << Endl;
    r << details << Endl;
    r << solution << Endl;
    r << Endl;
    // Records the addresses of the values at fault so that Write_Input_Location can name where
    // they were read in the input file; other is null when only one value is at fault.
    Point_Input_Error_At(value, other);
    Write_Input_Location(kReportOnly);
    // The stored code is 200 plus the error number: Runtime Error 39 is stored as 239.
    RunState.i_Error_Code = 200 + number;
}

const char* kCorrectGeometry = "Solution: Correct the pile geometry data.";
const char* kCorrectGeometryShort = "Solution: Correct pile geometry data.";
// Ten blanks, the width of "Problem:  ", so the detail lines start under the text of the problem
// line.
const char* kIndent = "          ";

// Runtime Error 39: the bar is wider than the pile (or the pile has no size).
void Bar_Wider_Than_Pile(const char* problem, const char* outer_name, const double& outer, const double& d)
{
    // The diameter and the outer size are shown in the units the section was given in, through
    // Section_Length_As_Given.
    std::string details = std::string(kIndent) + "The bar diameter is " + Section_Length_As_Given(d) + " and the " + outer_name
                          + " is " + Section_Length_As_Given(outer) + ".";
    // A pile of no size gets the "greater than zero" rule; otherwise the bar is at fault and the
    // rule compares the two values.
    if (outer <= 0.0)
        details += std::string("\n") + kIndent + "The " + outer_name + " must be greater than zero.";
    else
        details += std::string("\n") + kIndent + "The bar diameter must not be greater than the " + outer_name + ".";
    // With a pile of no size only the pile dimension is pointed at; otherwise both the dimension
    // and the bar diameter are named as the values at fault.
    Layout_Error("**** Runtime Error No. 39 ****", 39, problem, details, kCorrectGeometry, &outer,
                 outer <= 0.0 ? nullptr : &d);
}

// Runtime Error 40: a pile of no size (zero is not less than zero, but the
// size must be greater than it).
void Pile_Of_No_Size(const char* problem, const char* outer_name, const double& outer)
{
    Layout_Error("**** Runtime Error No. 40 ****", 40, problem,
                 std::string(kIndent) + "The " + outer_name + " is " + Section_Length_As_Given(outer) + "; it must be greater than zero.",
                 kCorrectGeometry, &outer);
}

// Runtime Errors 41 to 43: the cover and the bundle counts.
void Check_Cover_Bundles(const double& cover, const int& bundles, const int& bars_per_bundle)
{
    // The three checks do not return after a failure: each failing check writes its own block, and
    // the stored code is that of the last one, so 43 replaces 41 when both fail.
    if (cover <= 0.0)
        Layout_Error("**** Runtime Error No. 41 ****", 41, "Problem:  Clear cover over rebar is less than zero.",
                     std::string(kIndent) + "The clear cover over the bars is " + Section_Length_As_Given(cover)
                         + "; it must be greater than zero.",
                     kCorrectGeometryShort, &cover);
    // The bundle count must lie in 1..kMaxSectionBars, the size of the position tables.
    if (bundles < 1 || bundles > kMaxSectionBars)
        Layout_Error("**** Runtime Error No. 42 ****", 42,
                     "Problem:  Number of bar bundles is less than zero or greater than 300.",
                     std::string(kIndent) + "The number of bundles (bar or strand positions) is "
                         + std::to_string(bundles) + "; it must be from 1 to 300.",
                     kCorrectGeometryShort, &bundles);
    // Only bundles of one, two or three bars have a placement rule in the layouts below.
    if (bars_per_bundle < 1 || bars_per_bundle > 3)
        Layout_Error("**** Runtime Error No. 43 ****", 43,
                     "Problem:  Number of bars per bundle is less than zero or greater than 3.",
                     std::string(kIndent) + "The number of bars per bundle is " + std::to_string(bars_per_bundle)
                         + "; it must be 1, 2 or 3.",
                     kCorrectGeometryShort, &bars_per_bundle);
}

// Runtime Error 44: the cover leaves no room for the bars across a pile
// dimension: the bar centres span the dimension less the bar diameter and
// twice the cover.
void No_Room_For_Bars(const char* problem, const char* span_name, const char* outer_name, const double& outer,
                      const double& cover, double d)
{
    // With a pile dimension of 24, a bar diameter of 1 and a cover of 12, the span is 24 - 1 - 24
    // = -1, and the message asks for a cover below (24 - 1) / 2 = 11.5.
    const double span = outer - d - 2.0 * cover;
    Layout_Error("**** RUNTIME ERROR NO. 44 ****", 44, problem,
                 std::string(kIndent) + "The " + span_name + " is " + Section_Length_As_Given(span) + ": the " + outer_name + " "
                     + Section_Length_As_Given(outer) + "\n" + kIndent + "less the bar diameter " + Section_Length_As_Given(d)
                     + " and twice the clear cover " + Section_Length_As_Given(cover) + ".\n" + kIndent
                     + "The clear cover must be less than " + Section_Length_As_Given((outer - d) / 2.0) + ", half of the "
                     + outer_name + " less the bar diameter.",
                 kCorrectGeometryShort, &cover, &outer);
}

// Stores position k when the position tables hold it.
void Put(BarPositionList& X, BarPositionList& Y, int k, double x, double y)
{
    // A position outside the tables is dropped without a message, so a layout that asks for more
    // positions than the tables hold keeps only those that fit.
    if (k < 1 || k > kMaxSectionBars) return;
    X(k) = x;
    Y(k) = y;
}

// Places a row of m strands evenly from (x0, y) to (x1, y), numbering from k+1.
void Strand_Row(BarPositionList& X, BarPositionList& Y, int& k, int m, double x0, double x1, double y)
{
    // A row of zero strands places nothing and leaves k unchanged.
    if (m < 1) return;
    if (m == 1) {
        // A single strand goes to the midpoint of the row.
        Put(X, Y, ++k, 0.5 * (x0 + x1), y);
        return;
    }
    // Both ends get a strand; with m = 3 from -a to a the strands sit at -a, 0 and a. When x0 > x1
    // the row runs right to left, which the top row uses.
    const double step = (x1 - x0) / (m - 1);
    for (int j = 1; j <= m; ++j) Put(X, Y, ++k, x0 + (j - 1) * step, y);
}

// Places a column of m interior strands at x; upward for the right column,
// downward for the left.
void Strand_Column(BarPositionList& X, BarPositionList& Y, int& k, int m, double a, double x, bool right)
{
    if (m < 1) return;
    // The m strands divide the side into m + 1 gaps of e, because the corners belong to the rows;
    // with m = 3, e = a/2.
    const double e = 2.0 * a / (m + 1);
    // The strand numbered off sits at y = 0; with m = 3, off = 2, so the right column runs -a/2,
    // 0, a/2 and the left column runs the other way.
    const int off = ((m - 1) / 2) + 1;
    for (int j = 1; j <= m; ++j) {
        const double y = right ? (j - off) * e : (off - j) * e;
        Put(X, Y, ++k, x, y);
    }
}

void Position_Strands_Square(BarPositionList& X, BarPositionList& Y, double D, double cover, double d, int N,
                             int pattern, Logical& done)
{
    // Always reports success; the size of the square is not checked here.
    done = kTrue;
    if (N < 1) return;
    // Half the side of the square of strand centres: half the pile width less half a strand
    // diameter and the cover.
    const double a = (D - d) / 2.0 - cover;
    const int n = N / 4;
    // An odd count puts one strand at the centre and lays the remaining even count on the square.
    const bool odd = (N % 4 == 1) || (N % 4 == 3);
    const int Np = odd ? N - 1 : N;
    int k = 0;
    if (Np >= 4) {
        // The two rows share the four corners, so a square holds 2*row + 2*col strands: with Np =
        // 4n this gives 2(n+1) + 2(n-1) = 4n.
        int row = n + 1, col = n - 1;
        // For Np = 4n + 2 the two extra strands go to the rows in pattern 1 (rows n+2, columns
        // n-1) and to the columns in pattern 2 (rows n+1, columns n); with N = 10 this is rows of
        // 4 and columns of 1, or rows of 3 and columns of 2.
        if (Np % 4 == 2) {
            if (pattern == 1) {
                row = n + 2;
                col = n - 1;
            } else {
                row = n + 1;
                col = n;
            }
        }
        // The order goes bottom row left to right, right column upward, top row right to left,
        // left column downward, so consecutive numbers run around the square.
        Strand_Row(X, Y, k, row, -a, a, -a);
        Strand_Column(X, Y, k, col, a, a, true);
        Strand_Row(X, Y, k, row, a, -a, a);
        Strand_Column(X, Y, k, col, a, -a, false);
    } else if (Np == 2) {
        // Two strands: one at the middle of the bottom side, one at the top.
        Put(X, Y, ++k, 0.0, -a);
        Put(X, Y, ++k, 0.0, a);
    }
    // The centre strand takes the last number, N, which equals k + 1 once the even part has been
    // placed.
    if (odd) Put(X, Y, N, 0.0, 0.0);
}

} // namespace

void Position_Bars_Circle(BarPositionList& X, BarPositionList& Y, const double& D, const double& cover, double& d,
                          const int& bundles, const int& bars_per_bundle, Logical& done, const char* outer_name)
{
    // The bar-versus-pile check comes first, so a negative diameter with a bar of positive size is
    // reported as Error 39, not Error 40.
    if (D < d) {
        Bar_Wider_Than_Pile("Problem:  Input value for rebar diameter is greater than pile diameter.", outer_name, D, d);
        done = kFalse;
        return;
    }
    if (D <= 0.0) {
        Pile_Of_No_Size("Problem:  Input pile diameter is less than zero.", outer_name, D);
        done = kFalse;
        return;
    }
    // Errors in the cover or the bundle counts are reported but do not stop the layout; done is
    // still set true at the end.
    Check_Cover_Bundles(cover, bundles, bars_per_bundle);
    // A bar diameter above 100 in magnitude is set to zero here, and the caller's value changes
    // with it, because d is passed by reference.
    if (std::fabs(d) > 100.0) d = 0.0;

    // Radius of the circle of bar centres; the check below reports Error 44 when it is not
    // positive.
    const double R = (D - d) / 2.0 - cover;
    double p = 0.0;
    if (R <= 0.0) {
        No_Room_For_Bars("Problem:  Computed diameter of rebar circle is less than or equal to zero.",
                         "diameter of the circle of bar centres", outer_name, D, cover, d);
    } else {
        // The angle between the two outer bars of a bundle whose centres are d apart along the
        // circle: R = 10 and d = 1 give p = 0.1, so the bars sit at t - 0.05 and t + 0.05.
        p = d / R;
    }
    // The angle between bundle centres: 8 bundles give pi/4.
    const double s = (bundles > 0) ? 2.0 * kPiLayout / bundles : 0.0;
    // The third bar of a bundle sits inward by the height of an equilateral triangle of side d
    // (sqrt(3)/2 times d) from the two bars on the circle.
    const double R3 = R - 0.8660254037844386 * d;

    // Positions beyond those placed stay at zero.
    X.fill(0.0);
    Y.fill(0.0);
    for (int j = 1; j <= bundles; ++j) {
        const double t = (j - 1) * s;
        if (bars_per_bundle == 1) {
            // A single one-bar bundle is placed at the centre of the pile, not on the circle.
            if (bundles == 1) Put(X, Y, j, 0.0, 0.0);
            else Put(X, Y, j, R * std::cos(t), R * std::sin(t));
        } else if (bars_per_bundle == 2) {
            if (bundles == 1) {
                Put(X, Y, 1, -d / 2.0, 0.0);
                Put(X, Y, 2, d / 2.0, 0.0);
            } else {
                // Bars of bundle j take numbers 2j-1 and 2j, so each bundle's bars are numbered
                // together; fn_Min_Bar_Spacing relies on this grouping.
                Put(X, Y, 2 * j - 1, R * std::cos(t - p / 2.0), R * std::sin(t - p / 2.0));
                Put(X, Y, 2 * j, R * std::cos(t + p / 2.0), R * std::sin(t + p / 2.0));
            }
        } else if (bars_per_bundle == 3) {
            // Bundles of three are numbered 3j-2, 3j-1 and 3j, the last being the inner bar.
            Put(X, Y, 3 * j - 2, R * std::cos(t - p / 2.0), R * std::sin(t - p / 2.0));
            Put(X, Y, 3 * j - 1, R * std::cos(t + p / 2.0), R * std::sin(t + p / 2.0));
            Put(X, Y, 3 * j, R3 * std::cos(t), R3 * std::sin(t));
        }
    }
    // When R was not positive, p stays zero and the two outer bars of a bundle fall on the same
    // point.
    done = kTrue;
}

void Position_Bars_Rectangle(BarPositionList& X, BarPositionList& Y, const double& B, const double& H,
                             const double& cover, double& d, const int& bundles, int nx, int ny,
                             const int& bars_per_bundle, Logical& done)
{
    if (B < d) {
        Bar_Wider_Than_Pile("Problem:  Input value for rebar diameter is greater than pile width.", "pile width", B, d);
        done = kFalse;
        return;
    }
    if (d > H) {
        Bar_Wider_Than_Pile("Problem:  Input value for rebar diameter is greater than pile depth.", "pile depth", H, d);
        done = kFalse;
        return;
    }
    if (B <= 0.0) {
        Pile_Of_No_Size("Problem:  Input pile width is less than zero.", "pile width", B);
        done = kFalse;
        return;
    }
    if (H <= 0.0) {
        Pile_Of_No_Size("Problem:  Input pile depth is less than zero.", "pile depth", H);
        done = kFalse;
        return;
    }
    Check_Cover_Bundles(cover, bundles, bars_per_bundle);
    if (std::fabs(d) > 100.0) d = 0.0;

    // Half-extents of the area open to bar centres across the width (w) and the depth (h) of the
    // pile.
    const double w = (B - d) / 2.0 - cover;
    if (w <= 0.0)
        No_Room_For_Bars("Problem:  Computed width of rebar layout is less than or equal to zero.",
                         "width of the grid of bar centres", "pile width", B, cover, d);
    const double h = (H - d) / 2.0 - cover;
    if (h <= 0.0)
        No_Room_For_Bars("Problem:  Computed depth of rebar layout is less than or equal to zero.",
                         "depth of the grid of bar centres", "pile depth", H, cover, d);

    X.fill(0.0);
    Y.fill(0.0);
    done = kTrue;
    // done is already true, so grid counts below one or a bundle size outside 1..3 give all
    // positions zero and still report success.
    if (ny < 1 || nx < 1 || bars_per_bundle < 1 || bars_per_bundle > 3) return;

    const double sqrt3 = std::sqrt(3.0);
    // Half-extents of the grid of bundle centres.
    const double gx = (bars_per_bundle == 1) ? w : w - d;
    // For bundles of three the centres are pulled in by 2d/sqrt(3), so that the apex bar, at
    // d/sqrt(3) above the centre, stays within h.
    const double gy = (bars_per_bundle == 3) ? h - 2.0 * d / sqrt3 : h;
    int k = 0;
    // Interior grid points are skipped only when both counts exceed 2; with nx = 4 and ny = 3 this
    // leaves 4 + 2 + 4 = 10 bundles, and with 2 or fewer in either direction every point lies on
    // the perimeter.
    const bool perimeter_only = nx > 2 && ny > 2;
    for (int row = 1; row <= ny; ++row) {
        // Rows spread evenly from -gy to gy; a single row sits at y = 0, and the same rule applies
        // to columns below.
        const double y = (ny == 1) ? 0.0 : -gy + (row - 1) * 2.0 * gy / (ny - 1);
        const bool interior = perimeter_only && row > 1 && row < ny;
        for (int col = 1; col <= nx; ++col) {
            if (interior && col > 1 && col < nx) continue;
            const double x = (nx == 1) ? 0.0 : -gx + (col - 1) * 2.0 * gx / (nx - 1);
            if (bars_per_bundle == 1) {
                Put(X, Y, ++k, x, y);
            } else if (bars_per_bundle == 2) {
                Put(X, Y, ++k, x - d / 2.0, y);
                Put(X, Y, ++k, x + d / 2.0, y);
            } else {
                // The three bars form an equilateral triangle of side d centred on the bundle
                // point: the base is d*sqrt(3)/6 below it and the apex d*sqrt(3)/3 above.
                Put(X, Y, ++k, x - d / 2.0, y - d * sqrt3 / 6.0);
                Put(X, Y, ++k, x + d / 2.0, y - d * sqrt3 / 6.0);
                Put(X, Y, ++k, x, y + d * sqrt3 / 3.0);
            }
        }
    }
}

void Position_Strands_Layout_1(BarPositionList& X, BarPositionList& Y, double D, double cover, double d, int N,
                               Logical& done)
{
    Position_Strands_Square(X, Y, D, cover, d, N, 1, done);
}

void Position_Strands_Layout_2(BarPositionList& X, BarPositionList& Y, double D, double cover, double d, int N,
                               Logical& done)
{
    Position_Strands_Square(X, Y, D, cover, d, N, 2, done);
}

double fn_Min_Bar_Spacing(double& spacing, int& bar_a, int& bar_b)
{
    const CurrentSection_Block& cs = CurrentSection;
    int n = cs.NumBars;
    // Only the first kMaxShapePoints bars are compared.
    if (n > kMaxShapePoints) n = kMaxShapePoints;
    // With no bar or a single bar there is no pair: the spacing is zero and both bar numbers are
    // set to the bar count.
    if (n <= 1) {
        spacing = 0.0;
        bar_a = n;
        bar_b = n;
        return spacing;
    }
    auto clear = [&](int i, int j) {
        const double dx = cs.Xbar(i) - cs.Xbar(j);
        const double dy = cs.Ybar(i) - cs.Ybar(j);
        // Clear distance between two bars: centre distance less the two radii.
        return std::sqrt(dx * dx + dy * dy) - (cs.Dbar(i) + cs.Dbar(j)) / 2.0;
    };
    auto consider = [&](int i, int j) {
        const double s = clear(i, j);
        // Pairs whose clear distance is 1.0e-4 or less, touching or overlapping, are passed over,
        // which is why the report speaks of bars not equal to zero.
        if (s > 1.0e-4 && s < spacing) {
            spacing = s;
            bar_a = i;
            bar_b = j;
        }
    };
    const int k = cs.i_BundleSize;
    // The computed layouts number the bars of a bundle consecutively in groups of i_BundleSize, so
    // (i-1)/k names the bundle; with k = 3, bars 1..3 form bundle 0 and bars 4..6 bundle 1.
    const bool bundled = (Is_True(cs.b_CircleLayout) || Is_True(cs.b_RectangularLayout)) && k > 1 && k + 1 <= n;
    if (bundled) {
        // The search starts from the first bars of the first two bundles, and only a smaller clear
        // distance above the threshold replaces it.
        spacing = clear(1, k + 1);
        bar_a = 1;
        bar_b = k + 1;
        for (int i = 1; i <= n; ++i) {
            const int bi = (i - 1) / k;
            for (int j = 1; j <= n; ++j) {
                // Bars of the same bundle touch by layout and are not compared with each other.
                if ((j - 1) / k == bi) continue;
                consider(i, j);
            }
        }
    } else {
        spacing = clear(1, 2);
        bar_a = 1;
        bar_b = 2;
        // Each pair is visited twice, as (i, j) and (j, i); the strict < keeps the first pair
        // found at the smallest distance.
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                if (j == i) continue;
                consider(i, j);
            }
        }
    }
    return spacing;
}

void Write_Rebar_Positions()
{
    const CurrentSection_Block& cs = CurrentSection;
    if (cs.NumBars < 1) return;
    const int n = cs.NumBars > kMaxShapePoints ? kMaxShapePoints : cs.NumBars;
    OutUnit& r = Out(UNIT_REPORT);
    // Section units 2 select the SI column headings and a spacing in millimetres.
    const bool si = cs.i_SectionUnits == 2;

    r << "Reinforcing Bar Dimensions and Positions Used in Computations:" << Endl;
    r << Endl;
    r << "     Bar          Bar Diam.      Bar Area          X              Y     " << Endl;
    if (si) r << "    Number         meters         sq. m.         meters         meters  " << Endl;
    else r << "    Number         inches         sq. in.        inches         inches  " << Endl;
    r << "  ----------     ----------     ----------     ----------     ----------" << Endl;

    auto position = [&](double v) {
        // Values within 1.0e-5 of zero are printed as 0.0, so a tiny remainder from cos or sin
        // does not show as a signed small number.
        if (std::fabs(v) <= 9.9999e-6) r << F(0.0, 12, 5);
        else Write_Real_Field(v, 12);
    };
    for (int i = 1; i <= n; ++i) {
        int w7 = 7;
        Write_Integer_Field(i, w7);
        Write_Blank_Columns(8);
        Write_Real_Field(cs.Dbar(i), 12);
        Write_Blank_Columns(3);
        // A circular layout prints its single bar area for every bar; other layouts print each
        // bar's own area.
        Write_Real_Field(Is_True(cs.b_CircleLayout) ? cs.rd_BarAreaSingle : cs.Abar(i), 12);
        Write_Blank_Columns(3);
        position(cs.Xbar(i));
        Write_Blank_Columns(3);
        position(cs.Ybar(i));
        Write_Blank_Line();
    }
    r << Endl << Endl;
    // The note says whether the positions were computed from a circular or rectangular layout, or
    // input with or without an offset.
    if (Is_True(cs.b_CircleLayout) || Is_True(cs.b_RectangularLayout))
        r << "NOTE: The positions of the above rebars were computed by Quirn" << Endl;
    else if (Is_True(cs.b_CageOffset))
        r << "NOTE: The positions of the above rebars were input by the user and offset was applied" << Endl;
    else
        r << "NOTE: The positions of the above rebars were input by the user" << Endl;
    r << Endl;

    // A spacing exists only between two bars or more.
    if (n >= 2) {
        double spacing = 0.0;
        int a = 0, b = 0;
        fn_Min_Bar_Spacing(spacing, a, b);
        if (si)
            r << "Minimum spacing between any two bars not equal to zero = " << F(spacing * 1000.0, 6, 2)
              << " millimeters" << Endl;
        else
            r << "Minimum spacing between any two bars not equal to zero = " << F(spacing, 6, 3) << " inches" << Endl;
        r << "between bars " << I(a) << " and " << I(b) << "." << Endl;
        r << Endl;
        // The ratio is printed only when a maximum aggregate size was given, which keeps the
        // division away from zero.
        if (cs.rd_MaxAggregate != 0.0) {
            r << "Ratio of bar spacing to maximum aggregate size = " << F(spacing / cs.rd_MaxAggregate, 0, 2) << Endl;
            r << Endl;
        }
    }
}

} // namespace quirn
