// Fortran-style number fields against hand-written expectations.
#include <gtest/gtest.h>

#include "report/Number_Format.h"

using namespace quirn;

TEST(NumberFormat, FixedForms)
{
    EXPECT_EQ(Format_F(123.456, 11, 6), " 123.456000");
    EXPECT_EQ(Format_F(12345.6, 15, 0), "         12346.");
    EXPECT_EQ(Format_F(-1000.0, 11, 6), "***********");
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
    EXPECT_EQ(Format_E(1.0e200, 11, 4), " 0.1000+201");
}

TEST(NumberFormat, Integers)
{
    EXPECT_EQ(Format_I(42, 5), "   42");
    EXPECT_EQ(Format_I(-42, 0), "-42");
    EXPECT_EQ(Format_I(123456, 5), "*****");
    EXPECT_EQ(Format_I(7, 4, 3), " 007");
}
