// The echo of the pile-head loading: every load type shows each of its two
// conditions in the unit of its own quantity. A slope (types 2 and 5) is a
// length per length (in/in, m/m), a moment or a rotational stiffness a
// length times a force, a deflection (types 4 and 5) a length, in both unit
// systems; the deflection-versus-length column reads N.A. for the types
// that prescribe the head deflection.
#include <gtest/gtest.h>

#include <string>

#include "Echo_Test_Support.h"
#include "data/PileHeadLoading.h"

using namespace quirn;
using namespace echo_test;

namespace {

class HeadLoadEcho : public EchoTest {};

struct Expected_Line {
    int type;
    const char* letter1;          // the first condition's text, "V = " or "y = "
    const char* unit1_and_letter; // columns 31..41: a blank, the unit of condition 1, the second letter
    const char* unit2;            // columns 54..63: a blank and the unit of condition 2
    const char* length_column;    // columns 79..: the deflection-versus-length column
};

// The five case lines of the report (one case of every load type), each
// checked column by column.
void Check_Every_Type(const Expected_Line (&want)[5], const std::string& rpt)
{
    for (int i = 1; i <= 5; ++i) {
        const Expected_Line& w = want[i - 1];
        const std::string head = "   " + std::to_string(i) + "     " + std::to_string(w.type) + "     " + w.letter1;
        const std::string line = Line_Starting(rpt, head);
        ASSERT_FALSE(line.empty()) << head;
        EXPECT_EQ(line.substr(31, 11), w.unit1_and_letter) << line;
        EXPECT_EQ(line.substr(54, 10), w.unit2) << line;
        EXPECT_EQ(line.substr(79), std::string(9, ' ') + w.length_column) << line;
    }
}

void Set_Every_Type()
{
    PileHeadLoading.i_Number_of_Loads = 5;
    for (int i = 1; i <= 5; ++i) {
        PileHeadLoading.LoadType(i) = i;
        PileHeadLoading.Condition1(i) = 0.25 * i;
        PileHeadLoading.Condition2(i) = -0.001 * i;
        PileHeadLoading.AxialThrustForce(i) = 0.0;
        PileHeadLoading.ComputeYtopVsLength(i) = kTrue;
    }
}

TEST_F(HeadLoadEcho, EveryTypeShowsTheUnitsOfItsOwnConditionsInUSCustomaryUnits)
{
    Set_Valid_Lateral_Problem();
    Set_Every_Type();
    ASSERT_EQ(Run_Echo(), 0);
    const Expected_Line want[5] = {
        {1, "V = ", " lbs   M = ", " in-lbs   ", " Yes"},
        {2, "V = ", " lbs   S = ", " in/in    ", " Yes"},
        {3, "V = ", " lbs   R = ", " in-lbs   ", " Yes"},
        {4, "y = ", " in    M = ", " in-lbs   ", " N.A."},
        {5, "y = ", " in    S = ", " in/in    ", " N.A."},
    };
    Check_Every_Type(want, Report());
}

TEST_F(HeadLoadEcho, EveryTypeShowsTheUnitsOfItsOwnConditionsInSIUnits)
{
    Set_Valid_Lateral_Problem();
    Use_Units(2);
    Set_Every_Type();
    ASSERT_EQ(Run_Echo(), 0);
    const Expected_Line want[5] = {
        {1, "V = ", " kN    M = ", " m-kN     ", " Yes"},
        {2, "V = ", " kN    S = ", " m/m      ", " Yes"},
        {3, "V = ", " kN    R = ", " m-kN     ", " Yes"},
        {4, "y = ", " m     M = ", " m-kN     ", " N.A."},
        {5, "y = ", " m     S = ", " m/m      ", " N.A."},
    };
    Check_Every_Type(want, Report());
}

} // namespace
