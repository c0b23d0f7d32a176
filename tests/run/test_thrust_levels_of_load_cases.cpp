// Load cases whose axial thrusts are the levels of the thrust table, run
// through LGO in a fresh process. The table is built from the cases' own
// thrusts, so each case's thrust equals a level: the first, an interior one
// or the last. The concrete shaft of the example (nonlinear bending
// stiffness from its moment-curvature curves) under the same lateral load at
// 0, 200 and 500 kips: each case gives the response of the same case run
// alone, whose table holds only its own level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../examples/Example_Runs.h"

using namespace quirn_test;

namespace {

const char* kExample = "shaft_concrete_nonlinear_uscs.txt";
const std::string kLoading = "LOADING\n1\n1 1 60000.0 0.0 200000.0 1\n";
const int kNodes = 101;

std::string Case_Line(int number, const char* thrust)
{
    return std::to_string(number) + " 1 60000.0 0.0 " + thrust + " 1\n";
}

const char* const kThrusts[3] = {"0.0", "200000.0", "500000.0"};  // lb

const Example_Run& Three_Cases()
{
    const std::string cases = Case_Line(1, kThrusts[0]) + Case_Line(2, kThrusts[1]) + Case_Line(3, kThrusts[2]);
    static const Example_Run r = Run_Input_Text(Example_With(kExample, kLoading, "LOADING\n3\n" + cases));
    return r;
}

class ThrustAtATableLevel : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(ThrustAtATableLevel, CaseRespondsAsWhenRunAlone)
{
    const int lc = GetParam();
    const Example_Run& three = Three_Cases();
    ASSERT_EQ(three.status, 0) << three.msgs;
    EXPECT_TRUE(Contains(three.report, "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 3"));
    EXPECT_FALSE(Text_Shows_Non_Finite_Value(three.plot));
    const Example_Run alone =
        Run_Input_Text(Example_With(kExample, kLoading, "LOADING\n1\n" + Case_Line(1, kThrusts[lc - 1])));
    ASSERT_EQ(alone.status, 0) << alone.msgs;

    const std::vector<Plot_Record> a = Case_Node_Records(three.plot, lc, kNodes),
                                    b = Case_Node_Records(alone.plot, 1, kNodes);
    ASSERT_EQ(a.size(), (size_t)kNodes);
    ASSERT_EQ(b.size(), (size_t)kNodes);
    // Column by column, within a part in 1e7 of the column's largest value
    // (the head moment of a free head is zero to rounding).
    for (size_t col = 1; col < 6; ++col) {
        double scale = 0.0;
        for (const Plot_Record& n : b) scale = std::max(scale, std::fabs(n.values[col]));
        for (int i = 0; i < kNodes; ++i)
            EXPECT_NEAR(a[i].values[col], b[i].values[col], 1e-7 * scale) << "column " << col << ", node " << i + 1;
    }
}

namespace {

std::string Level_Name(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[3] = {"FirstLevel", "InteriorLevel", "LastLevel"};
    return names[info.param - 1];
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Levels, ThrustAtATableLevel, ::testing::Values(1, 2, 3), Level_Name);
