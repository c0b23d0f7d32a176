// The report's field writers and section heading, read back from the report
// file: field forms by magnitude and width, decimal comma, line model.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Report_Capture.h"
#include "data/FText.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"

using namespace quirn;
using quirn_test::Report_Capture;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct Field_Case {
    double v;
    int w;
    const char* expected;  // exactly w characters, with a point as decimal mark
};

// Width 12: limits 999999999 (no decimals above it: exponent form), 0.001 and
// 0.00001; zero with 4 decimals, 1000 < |v| with none, 0.001 < |v| <= 1000
// with 6, 0.00001 <= |v| <= 0.001 with 7, exponent form with 4 digits.
const Field_Case kWidth12[] = {
    {0.0, 12, "      0.0000"},
    {5.0e-13, 12, "      0.0000"},
    {-5.0e-13, 12, "      0.0000"},
    {-0.0, 12, "      0.0000"},
    {123.456, 12, "  123.456000"},
    {0.0005, 12, "   0.0005000"},
    {1234.4, 12, "       1234."},
    {1.0e-7, 12, "  0.1000E-06"},
    {1.0e9, 12, "  0.1000E+10"},
    {999999999.0, 12, "  999999999."},
    {-0.002, 12, "   -0.002000"},
    {kNaN, 12, "  Not-a-Numb"},
    // band edges
    {1000.0, 12, " 1000.000000"},
    {1000.4, 12, "       1000."},
    {-1234.6, 12, "      -1235."},
    {0.001, 12, "   0.0010000"},
    {1.0e-5, 12, "   0.0000100"},
    {9.9e-6, 12, "  0.9900E-05"},
    {-1.0e9, 12, " -0.1000E+10"},
    {1.0e-12, 12, "  0.1000E-11"},
    // rounding that carries into the next digit
    {999.9999996, 12, " 1000.000000"},
    {9.99996e-6, 12, "  0.1000E-04"},
    {999999999.6, 12, "  0.1000E+10"},
    // -1000 needs one column more than six decimals leave: the field
    // takes its exponent form
    {-1000.0, 12, " -0.1000E+04"},
    {-999.9999996, 12, " -0.1000E+04"},
    // beyond the exponent band: infinity as a word, three-digit exponents
    // with one digit less
    {kInf, 12, "    Infinity"},
    {-kInf, 12, "   -Infinity"},
    {1.0e200, 12, "  0.100E+201"},
    {-1.0e200, 12, " -0.100E+201"},
};

// Other widths, derived by hand from the limits 10^(w-3)-1, 10^(9-w), 10^(7-w).
const Field_Case kOtherWidths[] = {
    {0.0, 10, "      0.00"},
    {123.456, 10, "  123.4560"},
    {0.05, 10, "   0.05000"},
    {12345.6, 10, "    12346."},
    {1.0e8, 10, "  0.10E+09"},
    {0.0005, 10, "  0.50E-03"},
    {0.5, 11, "    0.50000"},
    {0.005, 11, "   0.005000"},
    {-7654321.4, 13, "    -7654321."},
    {5.0e-5, 13, "   0.00005000"},
    {0.0, 14, "      0.000000"},
    {3.14159265, 14, "    3.14159265"},
    {1.0e-6, 14, "   0.000001000"},
    {2.0e-5, 14, "    0.00002000"},
    {1.0e-8, 14, "  0.100000E-07"},
    {1.0e12, 14, "  0.100000E+13"},
    {kNaN, 14, "  Not-a-Number"},
    {2.5e12, 15, "  0.2500000E+13"},
    {-42.0, 16, "  -42.0000000000"},
    {kNaN, 16, "    Not-a-Number"},
    {kNaN, 10, "  Not-a-Nu"},
    {0.0, 20, "      0.000000000000"},
    {kInf, 10, "  Infinity"},
    {-kInf, 10, " -Infinity"},
};

std::string With_Comma(std::string s)
{
    if (s.find("Not-a") != std::string::npos || s.find("Inf") != std::string::npos) return s;
    for (char& ch : s)
        if (ch == '.') ch = ',';
    return s;
}

} // namespace

class ReportFields : public Report_Capture {
protected:
    // Writes every case on a line of its own and compares the lines.
    void Check(const Field_Case* cases, size_t n, bool comma)
    {
        Set_Decimal_Comma(comma);
        for (size_t k = 0; k < n; ++k) {
            Write_Real_Field(cases[k].v, cases[k].w);
            EXPECT_TRUE(Out(UNIT_REPORT).line_open());
            Write_Blank_Line();
        }
        std::vector<std::string> lines = Report_Lines();
        ASSERT_EQ(lines.size(), n);
        for (size_t k = 0; k < n; ++k) {
            std::string expected = comma ? With_Comma(cases[k].expected) : cases[k].expected;
            EXPECT_EQ(lines[k], expected) << "value " << cases[k].v << " width " << cases[k].w;
            EXPECT_EQ((int)lines[k].size(), cases[k].w);
        }
    }
};

TEST_F(ReportFields, Width12PointMode)
{
    Check(kWidth12, sizeof kWidth12 / sizeof kWidth12[0], false);
}

TEST_F(ReportFields, Width12CommaMode)
{
    Check(kWidth12, sizeof kWidth12 / sizeof kWidth12[0], true);
}

TEST_F(ReportFields, OtherWidths)
{
    Check(kOtherWidths, sizeof kOtherWidths / sizeof kOtherWidths[0], false);
}

TEST_F(ReportFields, CommaModeExample)
{
    Set_Decimal_Comma(true);
    Write_Real_Field(123.456, 12);
    Write_Blank_Line();
    EXPECT_EQ(Report_Text(), "  123,456000\n");
}

TEST_F(ReportFields, FieldsAndUnitWordMakeOneLine)
{
    Write_Real_Field(123.456, 12);
    Write_Blank_Columns(3);
    int w = 5;
    Write_Integer_Field(42, w);
    Write_Text_Line("ft");
    Write_Text_Line("next  ");
    EXPECT_EQ(Report_Text(), "  123.456000      42ft\nnext  \n");
}

TEST_F(ReportFields, IntegerFieldRepairsItsWidth)
{
    struct { int w_in; int w_out; const char* text; } cases[] = {
        {0, 10, "       123"},
        {17, 10, "       123"},
        {-3, 10, "       123"},
        {1, 1, " 123"},  // too wide for its field: whole, after one blank
        {3, 3, "123"},
        {16, 16, "             123"},
    };
    for (auto& c : cases) {
        int w = c.w_in;
        Write_Integer_Field(123, w);
        Write_Blank_Line();
        EXPECT_EQ(w, c.w_out) << "width " << c.w_in;
    }
    std::vector<std::string> lines = Report_Lines();
    ASSERT_EQ(lines.size(), 6u);
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(lines[k], cases[k].text);
}

TEST_F(ReportFields, HeadingCellCentresTenCharacters)
{
    struct { int w; const char* text; } cases[] = {
        {10, "  Moment  "},
        {11, "   Moment  "},
        {12, "   Moment   "},
        {13, "    Moment   "},
        {20, "       Moment       "},
    };
    for (auto& c : cases) {
        Write_Heading_Cell("  Moment  ", c.w);
        Write_Text_Line("|");
    }
    // Longer texts count with their first ten characters, shorter ones are
    // padded; a width outside 10..20 writes nothing and leaves the line open.
    Write_Heading_Cell("Deflection (in)", 10);
    Write_Heading_Cell("y", 11);
    Write_Heading_Cell("Ignored", 9);
    Write_Heading_Cell("Ignored", 21);
    Write_Heading_Cell("Ignored", 3);
    Write_Text_Line("|");
    Write_Heading_Cell(FText<10>("Shear"), 12);
    Write_Text_Line("|");
    Write_Heading_Cell("Ignored", 9);
    EXPECT_FALSE(Out(UNIT_REPORT).line_open());

    std::vector<std::string> lines = Report_Lines();
    ASSERT_EQ(lines.size(), 7u);
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(lines[k], std::string(cases[k].text) + "|");
    EXPECT_EQ(lines[5], "Deflection y         |");
    EXPECT_EQ(lines[6], " Shear      |");
}

TEST_F(ReportFields, BlankLineEndsAnOpenLineOrWritesAnEmptyOne)
{
    Write_Blank_Columns(4);
    Write_Blank_Columns(0);
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("x");
    EXPECT_EQ(Report_Text(), "    \n\nx\n");
}

TEST_F(ReportFields, SectionHeadingCentresTheTitle)
{
    const std::string rule(80, '-');
    Write_Section_Heading("Summary of Warning Messages");
    Write_Section_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    Write_Section_Heading("");
    std::vector<std::string> lines = Report_Lines();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], rule);
    EXPECT_EQ(lines[2], std::string(27, ' ') + "Summary of Warning Messages");  // column 28
    EXPECT_EQ(lines[3], rule);
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[7], std::string(5, ' ') +
                            "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");  // column 6
    EXPECT_EQ(lines[12], std::string(40, ' '));  // an empty title: the columns before column 41
}

TEST_F(ReportFields, SectionHeadingEndsAnOpenLineWithoutAnExtraEmptyLine)
{
    Write_Real_Field(1.5, 12);
    Write_Section_Heading("Title");
    std::vector<std::string> lines = Report_Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "    1.500000");
    EXPECT_EQ(lines[1], std::string(80, '-'));
    EXPECT_EQ(lines[2], std::string(38, ' ') + "Title");  // 41 - 5/2 = column 39
    EXPECT_EQ(lines[4], "");
}

TEST_F(ReportFields, OverlongSectionTitleStartsAtColumnOne)
{
    std::string title(90, 'x');
    Write_Section_Heading(title);
    std::vector<std::string> lines = Report_Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], title);
}

// Every finite value in every field width of the report's tables, positive
// or negative, at the band limits and at values that round onto them
// (999.9999996, 9.99999996, 1e-5 less a hair, 10^(w-3) - 1 and beyond), is
// written in exactly its width and reads back as the value to the field's
// precision: the check of the fixed form that a minus sign may overflow
// must not be skipped where the form does not fit.
TEST_F(ReportFields, EveryValueFillsItsWidthAndReadsBack)
{
    std::vector<double> magnitudes;
    for (int e = -14; e <= 22; ++e) {
        const double p = std::pow(10.0, e);
        for (double m : {1.0, 0.99999999996, 0.9999996, 0.5, 1.00000001, 2.5, 9.9999996})
            magnitudes.push_back(m * p);
    }
    for (double v : {999.9999996, 999.99996, 9.99999996, 99999999.6, 999999999.6, 1000.0, 1000.4, 1000.6})
        magnitudes.push_back(v);
    std::vector<std::pair<double, int>> written;
    for (int w = 9; w <= 20; ++w) {
        for (double a : magnitudes) {
            for (double v : {a, -a}) {
                Write_Real_Field(v, w);
                Write_Blank_Line();
                written.push_back({v, w});
            }
        }
    }
    const std::vector<std::string> lines = Report_Lines();
    ASSERT_EQ(lines.size(), written.size());
    for (size_t k = 0; k < lines.size(); ++k) {
        const double v = written[k].first;
        const int w = written[k].second;
        const std::string& s = lines[k];
        EXPECT_EQ((int)s.size(), w) << "value " << v << " width " << w << ": [" << s << "]";
        EXPECT_EQ(s.find('*'), std::string::npos) << s;
        const double back = std::strtod(s.c_str(), nullptr);
        // Below 1e-12 the report writes an exact zero.
        if (std::fabs(v) < 1.0e-12) {
            EXPECT_EQ(back, 0.0) << s;
            continue;
        }
        // At least two significant digits survive in every form of ten
        // columns or more; nine columns hold one digit of the exponent form.
        const double tolerance = w == 9 ? 0.5 : 0.05;
        EXPECT_NEAR(back, v, tolerance * std::fabs(v)) << "value " << v << " width " << w << ": [" << s << "]";
    }
}
