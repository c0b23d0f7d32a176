// The echo of the pile-head loading: every load type shows each of its two
// conditions in the unit of its own quantity. A slope (types 2 and 5) is a
// length per length (in/in, m/m), a moment or a rotational stiffness a
// length times a force, a deflection (types 4 and 5) a length, in both unit
// systems; the deflection-versus-length column reads N.A. for the types
// that prescribe the head deflection.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Echo_Test_Support.h"
#include "data/PileHeadLoading.h"

using namespace quirn;
using namespace echo_test;

namespace {

struct Expected_Line {
    const char* unit1_and_letter; // columns 31..41: a blank, the unit of condition 1, the second letter
    const char* unit2;            // columns 54..63: a blank and the unit of condition 2
};

// One unit system and the five case lines it gives, for load types 1 to 5.
struct Unit_Case {
    int units;   // 1 US customary, 2 SI
    Expected_Line lines[5];
};

void PrintTo(const Unit_Case& c, std::ostream* os) { *os << (c.units == 1 ? "US customary" : "SI"); }

class HeadLoadEcho : public EchoTest, public ::testing::WithParamInterface<Unit_Case> {};

} // namespace

// One case of every load type, each with the deflection-versus-length switch
// on; every case line checked column by column.
TEST_P(HeadLoadEcho, EveryTypeShowsTheUnitsOfItsOwnConditions)
{
    const Unit_Case& c = GetParam();
    Set_Valid_Lateral_Problem();
    Use_Units(c.units);
    PileHeadLoading.i_Number_of_Loads = 5;
    for (int i = 1; i <= 5; ++i) {
        PileHeadLoading.LoadType(i) = i;
        PileHeadLoading.Condition1(i) = 0.25 * i;
        PileHeadLoading.Condition2(i) = -0.001 * i;
        PileHeadLoading.AxialThrustForce(i) = 0.0;
        PileHeadLoading.ComputeYtopVsLength(i) = kTrue;
    }
    ASSERT_EQ(Run_Echo(), 0);
    const std::string rpt = Report();
    for (int i = 1; i <= 5; ++i) {
        const Expected_Line& w = c.lines[i - 1];
        const std::string head = "   " + std::to_string(i) + "     " + std::to_string(i) + "     " + (i <= 3 ? "V = " : "y = ");
        const std::string line = Line_Starting(rpt, head);
        ASSERT_FALSE(line.empty()) << head;
        EXPECT_EQ(line.substr(31, 11), w.unit1_and_letter) << line;
        EXPECT_EQ(line.substr(54, 10), w.unit2) << line;
        EXPECT_EQ(line.substr(79), std::string(9, ' ') + (i <= 3 ? " Yes" : " N.A.")) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothUnitSystems, HeadLoadEcho,
    ::testing::Values(Unit_Case{1,
                                {{" lbs   M = ", " in-lbs   "},
                                 {" lbs   S = ", " in/in    "},
                                 {" lbs   R = ", " in-lbs   "},
                                 {" in    M = ", " in-lbs   "},
                                 {" in    S = ", " in/in    "}}},
                      Unit_Case{2,
                                {{" kN    M = ", " m-kN     "},
                                 {" kN    S = ", " m/m      "},
                                 {" kN    R = ", " m-kN     "},
                                 {" m     M = ", " m-kN     "},
                                 {" m     S = ", " m/m      "}}}),
    [](const ::testing::TestParamInfo<Unit_Case>& info) {
        return std::string(info.param.units == 1 ? "USCustomary" : "SI");
    });
