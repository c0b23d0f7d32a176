// Values too wide for their fixed fields in whole runs: each is printed as a
// number of the field's width, in exponent form, in point and in comma mode,
// and the number read back is the value: an input value as given, a value
// the engine computes as the published formula gives it from the other
// values of its block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "../e2e/Run_In_Child.h"

using namespace quirn_test;

namespace {

struct Mode_Report {
    int status = -99999;
    std::string report;
};

Mode_Report Run_Fixture(const std::string& name, int mode)
{
    TempDir d;
    Write_File(d / "input.txt", Read_File(Fixture("report/fixtures/" + name)));
    Write_Names(d.path);
    Mode_Report r;
    r.status = Run_LGO_In_Child(d.path, 10009, mode);
    r.report = Read_File(d / "report.txt");
    return r;
}

// The field after "= " on the first line that begins with the label: its
// text and, read with the decimal mark given, its value. The whole field
// must read as one number.
double Field_Value(const std::string& report, const std::string& label, char mark, std::string& field)
{
    const size_t at = report.find("\n" + label);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no line " << label;
        return std::nan("");
    }
    const size_t eq = report.find("= ", at + 1 + label.size());
    const size_t end = report.find('\n', eq);
    field = report.substr(eq + 2, 12);
    std::string text = report.substr(eq + 2, end - eq - 2);
    text = text.substr(0, text.find_first_of(' ', text.find_first_not_of(' ')));
    for (char& c : text)
        if (c == mark) c = '.';
    char* stop = nullptr;
    const double v = std::strtod(text.c_str(), &stop);
    EXPECT_EQ(*stop, '\0') << label << ": \"" << field << "\" is not one number";
    return v;
}

class FieldsBeyondTheirWidth : public ::testing::TestWithParam<int> {};

// Cemented c-phi soil in SI: the slope m of the curve between points m and
// u, -1.37E+05 kN/m per m at 15 m, takes the exponent form of its F12.5
// field; the head's rotational stiffness of 1.0E+12 kN-m/rad and the
// deflection limit of 1.0E+08 m take that of theirs.
TEST_P(FieldsBeyondTheirWidth, CementedSoilInSI)
{
    const int mode = GetParam();
    const char mark = mode == 2 ? ',' : '.';
    const Mode_Report r = Run_Fixture("cemented_soil_large_values_si.txt", mode);
    ASSERT_EQ(r.status, 0) << r.report;
    std::string field;
    const double m = Field_Value(r.report, "Slope m from point m to point u", mark, field);
    EXPECT_EQ(field, std::string(" -0") + mark + "1370E+06");
    // m = (Pu - Pm) / (yu - ym), ym = b/60, yu = 3b/80, b = 0.61 m.
    const double Pm = Field_Value(r.report, "Pm = 1.5 Pu,phi + 1.0 Pu,c", mark, field);
    const double Pu = Field_Value(r.report, "Pu = A Pu,phi", mark, field);
    const double b = 0.61;
    const double want = (Pu - Pm) / (3.0 * b / 80.0 - b / 60.0);
    EXPECT_LT(want, -1.0e5);
    EXPECT_NEAR(m, want, 5.0e-4 * std::fabs(want));

    EXPECT_EQ(Field_Value(r.report, "Rotational stiffness", mark, field), 1.0e12);
    EXPECT_EQ(field, std::string(" 0") + mark + "10000E+13");
    EXPECT_EQ(Field_Value(r.report, " - Maximum allowable deflection", mark, field), 1.0e8);
    EXPECT_EQ(field, std::string(" 0") + mark + "10000E+09");
}

// Sand (Reese) of k = 0.01 pci: Yk = [C/(k x)]^(n/(n-1)) at x = 120 in and
// Pk = k x Yk are far beyond their F12.4 and F12.3 fields.
TEST_P(FieldsBeyondTheirWidth, SandOfASmallSubgradeModulus)
{
    const int mode = GetParam();
    const char mark = mode == 2 ? ',' : '.';
    const Mode_Report r = Run_Fixture("sand_small_k_large_values_uscs.txt", mode);
    ASSERT_EQ(r.status, 0) << r.report;
    std::string field;
    const double C = Field_Value(r.report, "C = Pm/(Ym^(1/n))", mark, field);
    const double n = Field_Value(r.report, "n = Pm/(m Ym)", mark, field);
    const double kx = 0.01 * 120.0;
    const double yk = Field_Value(r.report, "Yk = [c/(kx)]^(n/(n-1))", mark, field);
    EXPECT_EQ(field.substr(0, 3), std::string(" 0") + mark);
    // n is printed with four decimals: Yk follows from it to about 0.1 %.
    EXPECT_NEAR(yk, std::pow(C / kx, n / (n - 1.0)), 2.0e-3 * yk);
    EXPECT_GT(yk, 1.0e7);
    EXPECT_NEAR(Field_Value(r.report, "Pk                     ", mark, field), kx * yk, 1.0e-4 * kx * yk);
    EXPECT_EQ(Field_Value(r.report, "Rotational stiffness", mark, field), 1.0e11);
    EXPECT_EQ(field, std::string(" 0") + mark + "10000E+12");
}

// 1.0E+18 cycles of loading: the echo's I12 field takes the exponent form,
// its I0 field and Input Data Error 28 the whole number.
TEST_P(FieldsBeyondTheirWidth, CyclesOfLoading)
{
    const int mode = GetParam();
    const char mark = mode == 2 ? ',' : '.';
    const Mode_Report r = Run_Fixture("cycles_beyond_range_uscs.txt", mode);
    EXPECT_EQ(r.status, 128);
    std::string field;
    EXPECT_EQ(Field_Value(r.report, " - Number of cycles of loading", mark, field), 1.0e18);
    EXPECT_EQ(field, std::string(" 0") + mark + "10000E+19");
    EXPECT_TRUE(Contains(r.report, "for all analyses.\n\nNumber of cycles of loading = 1000000000000000000\n"))
        << r.report;
    EXPECT_TRUE(Contains(r.report, "or specify static loading.\nNumber of cycles of loading = 1000000000000000000\n"))
        << r.report;
}

INSTANTIATE_TEST_SUITE_P(PointAndComma, FieldsBeyondTheirWidth, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 2 ? "Comma" : "Point");
                         });

} // namespace
