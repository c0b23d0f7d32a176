// Fortran-style number fields against hand-written expectations.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "report/Number_Format.h"

using namespace quirn;

TEST(NumberFormat, FixedForms)
{
    EXPECT_EQ(Format_F(123.456, 11, 6), " 123.456000");
    EXPECT_EQ(Format_F(12345.6, 15, 0), "         12346.");
    // Too wide for F11.6: the exponent form in the same 11 columns.
    EXPECT_EQ(Format_F(-1000.0, 11, 6), " -0.100E+04");
    EXPECT_EQ(Format_F(0.5, 4, 3), ".500");
    EXPECT_EQ(Format_F(0.5, 0, 3), "0.500");
    EXPECT_EQ(Format_F(1.25, 0, 3, ','), "1,250");
}

TEST(NumberFormat, ExponentForms)
{
    EXPECT_EQ(Format_E(100.0, 12, 4), "  0.1000E+03");
    EXPECT_EQ(Format_E(-1.0e-7, 11, 4), "-0.1000E-06");
    EXPECT_EQ(Format_E(0.0, 15, 7), "  0.0000000E+00");
    EXPECT_EQ(Format_E(1.0e9, 11, 4, ','), " 0,1000E+10");
    // A three-digit exponent keeps its E and takes the room of one digit.
    EXPECT_EQ(Format_E(1.0e200, 11, 4), " 0.100E+201");
}

TEST(NumberFormat, Integers)
{
    EXPECT_EQ(Format_I(42, 5), "   42");
    EXPECT_EQ(Format_I(-42, 0), "-42");
    EXPECT_EQ(Format_I(123456, 5), " 123456");  // whole, after one blank
    EXPECT_EQ(Format_I(7, 4, 3), " 007");
}

TEST(NumberFormat, MinimalWidthFixed)
{
    EXPECT_EQ(Format_F(-2.5, 0, 2), "-2.50");
    EXPECT_EQ(Format_F(0.0, 0, 3), "0.000");
    EXPECT_EQ(Format_F(1234.5678, 0, 1), "1234.6");
    EXPECT_EQ(Format_F(12.0, 0, 0), "12.");
    EXPECT_EQ(Format_F(-0.25, 0, 3, ','), "-0,250");
    EXPECT_EQ(Strip_Blanks(Format_F(1.5, 15, 3)), "1.500");
}

TEST(NumberFormat, RoundingCarriesIntoTheNextDigit)
{
    // 9.99995 is stored slightly above the half-way point, so it rounds up.
    EXPECT_EQ(Format_F(9.99995, 8, 4), " 10.0000");
    EXPECT_EQ(Format_F(9.99996, 7, 4), "10.0000");
    // The carry makes it too wide, and seven columns hold no digit of the
    // exponent form: the fixed form whole, after one blank.
    EXPECT_EQ(Format_F(99.99996, 7, 4), " 100.0000");
    EXPECT_EQ(Format_F(-0.99996, 7, 4), "-1.0000");
    EXPECT_EQ(Format_F(999.6, 5, 0), "1000.");
    EXPECT_EQ(Format_E(9.99996, 11, 4), " 0.1000E+02");
    EXPECT_EQ(Format_E(0.099996, 11, 4), " 0.1000E+00");
    EXPECT_EQ(Format_E(-9.9999e-100, 11, 3), " -0.100E-98");
}

TEST(NumberFormat, NegativeZero)
{
    // An exact negative zero is written without its sign; a negative value
    // that only rounds to zero keeps it.
    EXPECT_EQ(Format_F(-0.0, 8, 4), "  0.0000");
    EXPECT_EQ(Format_F(-0.00001, 8, 4), " -0.0000");
    EXPECT_EQ(Format_E(-0.0, 11, 4), " 0.0000E+00");
    EXPECT_EQ(Format_F(-0.0, 0, 1), "0.0");
}

TEST(NumberFormat, NarrowExponentFields)
{
    EXPECT_EQ(Format_E(0.5, 10, 4), "0.5000E+00");
    EXPECT_EQ(Format_E(0.5, 9, 4), ".5000E+00");     // the leading 0 goes first
    EXPECT_EQ(Format_E(-0.5, 10, 4), "-.5000E+00");
    EXPECT_EQ(Format_E(-0.5, 9, 4), "-0.50E+00");    // then digits go
    EXPECT_EQ(Format_E(123.0, 8, 2), "0.12E+03");
    EXPECT_EQ(Format_E(1.0e-200, 11, 4), " 0.100E-199");
    EXPECT_EQ(Format_E(1.0, 0, 3), "0.100E+01");
}

TEST(NumberFormat, NotANumberAndInfinity)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Format_F(nan, 5, 1), "  NaN");
    EXPECT_EQ(Format_E(nan, 11, 4), "        NaN");
    EXPECT_EQ(Format_F(inf, 8, 2), "Infinity");
    EXPECT_EQ(Format_F(inf, 7, 2), "    Inf");
    EXPECT_EQ(Format_F(-inf, 9, 2), "-Infinity");
    EXPECT_EQ(Format_F(-inf, 8, 2), "    -Inf");
    EXPECT_EQ(Format_E(inf, 11, 4), "   Infinity");
    EXPECT_EQ(Format_F(inf, 2, 1), " Inf");
}

TEST(NumberFormat, IntegerEdges)
{
    EXPECT_EQ(Format_I(0, 0), "0");
    EXPECT_EQ(Format_I(-7, 2), "-7");
    EXPECT_EQ(Format_I(-7, 1), " -7");
    EXPECT_EQ(Format_I(-9223372036854775807LL - 1, 0), "-9223372036854775808");
    EXPECT_EQ(Format_I(5, 0, 3), "005");
}

TEST(NumberFormat, MoreDigitsThanTheFieldHolds)
{
    // E12.600 keeps the digits that fit; F12.600 goes to the exponent form.
    EXPECT_EQ(Format_E(1.0, 12, 600), "0.100000E+01");
    EXPECT_EQ(Format_F(1.0, 12, 600), " 0.10000E+01");
    // Fields wider than any work area on the stack.
    EXPECT_EQ(Format_F(0.5, 0, 600), "0." + std::string("5") + std::string(599, '0'));
    EXPECT_EQ(Format_E(0.5, 0, 600), "0.5" + std::string(599, '0') + "E+00");
}
