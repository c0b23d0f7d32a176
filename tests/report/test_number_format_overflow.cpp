// Values too wide for their fields: a fixed field takes the exponent form in
// the same columns (one blank, then as many digits as fit), an exponent of
// three digits keeps its "E" and gives up one digit of the mantissa, an
// integer is written whole after one blank, a real count takes the exponent
// form; the values at the edge of each field are written in its own form.
// Every expectation is worked by hand from the width: "0." + d digits +
// "E+dd" takes d + 6 columns, one more for a minus sign or a third exponent
// digit, and one blank opens the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Report_Capture.h"
#include "report/File_Units.h"
#include "report/Number_Format.h"
#include "report/Report_Writers.h"

using namespace quirn;

namespace {

struct Field_Case {
    const char* name;
    NumField field;
    char mark;
    const char* want;
};
void PrintTo(const Field_Case& c, std::ostream* os) { *os << c.name; }

const Field_Case kCases[] = {
    // F12.3, the report's most common field: 99999999.999 is the largest
    // value it holds; what rounds to 100000000.000 needs 13 columns.
    {"F12_3_LargestThatFits", F(99999999.99949, 12, 3), '.', "99999999.999"},
    {"F12_3_SmallestThatDoesNot", F(99999999.99951, 12, 3), '.', " 0.10000E+09"},
    {"F12_3_NegativeLargestThatFits", F(-9999999.99949, 12, 3), '.', "-9999999.999"},
    {"F12_3_NegativeSmallestThatDoesNot", F(-9999999.99951, 12, 3), '.', " -0.1000E+08"},
    {"F12_3_Positive", F(1.5e10, 12, 3), '.', " 0.15000E+11"},
    {"F12_3_Negative", F(-1.5e10, 12, 3), '.', " -0.1500E+11"},
    {"F12_3_PositiveComma", F(1.5e10, 12, 3), ',', " 0,15000E+11"},
    {"F12_3_NegativeComma", F(-1.5e10, 12, 3), ',', " -0,1500E+11"},
    {"F12_3_MantissaRounded", F(123456789012.0, 12, 3), '.', " 0.12346E+12"},
    {"F12_3_MantissaCarries", F(-999996000000.0, 12, 3), '.', " -0.1000E+13"},
    // F12.5 (a slope of a p-y curve): -23586.30797 fills it exactly.
    {"F12_5_FillsTheField", F(-23586.30797, 12, 5), '.', "-23586.30797"},
    {"F12_5_Negative", F(-123456.78901, 12, 5), ',', " -0,1235E+06"},
    // F12.1 (a rotational stiffness).
    {"F12_1_LargestThatFits", F(9999999999.94, 12, 1), '.', "9999999999.9"},
    {"F12_1_SmallestThatDoesNot", F(9999999999.96, 12, 1), '.', " 0.10000E+11"},
    // F12.4 (a deflection limit).
    {"F12_4_Positive", F(1.0e8, 12, 4), '.', " 0.10000E+09"},
    // Wide fields keep more digits.
    {"F15_0_Positive", F(1.0e20, 15, 0), '.', " 0.10000000E+21"},
    {"F22_3_Negative", F(-1.23456789e25, 22, 3), '.', " -0.12345678900000E+26"},
    // Eight columns hold one digit; fewer hold none, and the fixed form is
    // written whole after one blank.
    {"F8_2_OneDigit", F(1234567.0, 8, 2), '.', " 0.1E+07"},
    {"F8_2_NegativeNoDigit", F(-1234567.0, 8, 2), '.', " -1234567.00"},
    {"F5_2_Whole", F(1000.0, 5, 2), ',', " 1000,00"},
    {"F6_3_Whole", F(-12.5, 6, 3), '.', " -12.500"},
    // Ew.d: an exponent of three digits keeps its E and one digit less.
    {"E12_4_TwoDigitExponent", E(9.9994e98, 12, 4), '.', "  0.9999E+99"},
    {"E12_4_RoundsIntoThreeDigits", E(9.99996e98, 12, 4), '.', "  0.100E+100"},
    {"E12_4_ThreeDigits", E(1.0e200, 12, 4), '.', "  0.100E+201"},
    {"E12_4_ThreeDigitsComma", E(1.0e200, 12, 4), ',', "  0,100E+201"},
    {"E12_4_NegativeSmallTwoDigits", E(-1.0e-100, 12, 4), '.', " -0.1000E-99"},
    {"E12_4_NegativeSmallThreeDigits", E(-1.0e-101, 12, 4), '.', " -0.100E-100"},
    {"E15_7_ThreeDigits", E(1.234567e150, 15, 7), '.', "  0.123457E+151"},
    {"E15_7_NegativeThreeDigits", E(-1.234567e-150, 15, 7), ',', " -0,123457E-149"},
    // Ew.d too narrow for its digits: as many as fit.
    {"E9_4_Negative", E(-0.5, 9, 4), '.', "-0.50E+00"},
    {"E8_4_Negative", E(-0.5, 8, 4), '.', "-0.5E+00"},
    // Iw: 99999 is the largest I5 holds; an integer is never rounded.
    {"I5_LargestThatFits", I(99999, 5), '.', "99999"},
    {"I5_SmallestThatDoesNot", I(100000, 5), '.', " 100000"},
    {"I5_NegativeLargestThatFits", I(-9999, 5), '.', "-9999"},
    {"I5_NegativeSmallestThatDoesNot", I(-10000, 5), '.', " -10000"},
    {"I10_Negative", I(-2147483647LL - 1, 10), '.', " -2147483648"},
    {"I4_3_Zeros", I(12345, 4, 3), '.', " 12345"},
    // A real count in Iw (a number of cycles): truncated, and beyond the
    // field in exponent form.
    {"Count12_LargestThatFits", I_Count(999999999999.9, 12), '.', "999999999999"},
    {"Count12_SmallestThatDoesNot", I_Count(1.0e12, 12), '.', " 0.10000E+13"},
    {"Count12_Large", I_Count(1.0e18, 12), ',', " 0,10000E+19"},
    {"Count12_Negative", I_Count(-1.0e18, 12), '.', " -0.1000E+19"},
    {"Count0_Large", I_Count(1.0e18, 0), '.', "1000000000000000000"},
    {"Count3_Truncated", I_Count(-2.9, 3), '.', " -2"},
};

class FieldTooWide : public ::testing::TestWithParam<Field_Case> {};

TEST_P(FieldTooWide, IsANumberOfTheFieldWidth)
{
    const Field_Case& c = GetParam();
    const std::string got = Render_Field(c.field, c.mark);
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(got.find('*'), std::string::npos);
    // Only an integer, or a field too narrow for one digit of the exponent
    // form, grows.
    if (c.field.kind != 'I' && c.field.w >= 9) {
        EXPECT_EQ(got.size(), (size_t)c.field.w) << got;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FieldTooWide, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Field_Case>& info) { return std::string(info.param.name); });

} // namespace

// The report's real field: a value its fixed band cannot hold takes the
// exponent form of the field (w-8 digits after two blanks, or after one for
// a negative value), as the values beyond the fixed bands do.
class WriteRealFieldTooWide : public quirn_test::Report_Capture {};

TEST_F(WriteRealFieldTooWide, TakesTheExponentFormOfItsField)
{
    const struct {
        double v;
        int w;
        const char* want;
    } cases[] = {
        {-999.9999994, 12, " -999.999999"},  // the largest magnitude the fixed band holds
        {-999.9999996, 12, " -0.1000E+04"},  // rounds to -1000.000000, one column too many
        {-1000.0, 12, " -0.1000E+04"},
        {-1000.0, 14, " -0.100000E+04"},
        {-1000.0, 10, " -0.10E+04"},
        {1000.0, 12, " 1000.000000"},        // the positive value still fits
    };
    for (bool comma : {false, true}) {
        Set_Decimal_Comma(comma);
        for (const auto& c : cases) {
            Write_Real_Field(c.v, c.w);
            Write_Blank_Line();
        }
    }
    const std::vector<std::string> lines = Report_Lines();
    const size_t n = sizeof cases / sizeof cases[0];
    ASSERT_EQ(lines.size(), 2 * n);
    for (size_t k = 0; k < 2 * n; ++k) {
        std::string want = cases[k % n].want;
        if (k >= n) want[want.find('.')] = ',';
        EXPECT_EQ(lines[k], want) << cases[k % n].v << " w " << cases[k % n].w;
    }
}
