// Group-action multipliers by depth, the 10-point coefficient curve and the
// sand and stiff-clay coefficient fits, against hand values.
#include <gtest/gtest.h>

#include "soil/Soil_Lookups.h"
#include "Soil_Test_Support.h"

using namespace quirn;
using quirn_test::Soil_Profile_Test;

// Fixture that fills the group-action multiplier table directly, so each test sets its own depth
// points before calling the p- and y-multiplier lookups.
class GroupMultipliers : public Soil_Profile_Test {
protected:
    // Rows are written from index 1 upward through the pre-incremented counter; the three lists
    // are expected to have the same length.
    void Set_Points(std::initializer_list<double> x, std::initializer_list<double> p,
                    std::initializer_list<double> y)
    {
        int i = 0;
        for (double v : x) PYModifierTable.XPYModifier(++i) = v;
        // The row count comes from the depth list alone, so a shorter p or y list would leave
        // older values in the rows it does not reach.
        PYModifierTable.i_Num_PY_Modifiers = i;
        i = 0;
        for (double v : p) PYModifierTable.PMultiplier(++i) = v;
        i = 0;
        for (double v : y) PYModifierTable.YMultiplier(++i) = v;
        // Without this flag the lookups return 1.0 whatever the table holds, as the last check of
        // the next test shows.
        AnalysisOptions.UsePYModifiers = kTrue;
    }
};

TEST_F(GroupMultipliers, LinearBetweenPointsAndOneOutside)
{
    Set_Points({0.0, 10.0, 20.0}, {1.0, 0.5, 0.7}, {1.0, 2.0, 3.0});
    // Depth 5 is halfway between 0 (1.0) and 10 (0.5), so 1.0 + 0.5 × (0.5 − 1.0) = 0.75; in the
    // same way, y at depth 15 is halfway from 2.0 to 3.0.
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(5.0), 0.75);
    EXPECT_DOUBLE_EQ(fn_YMult_at_Depth_X(15.0), 2.5);
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(10.0), 0.5);
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(20.0), 0.7);
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(0.0), 1.0);
    // Past the last point the table stops applying: 1.0, not the last value 0.7.
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(25.0), 1.0);
    EXPECT_DOUBLE_EQ(fn_YMult_at_Depth_X(-1.0), 1.0);
    AnalysisOptions.UsePYModifiers = kFalse;
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(5.0), 1.0);
}

TEST_F(GroupMultipliers, ARepeatedDepthIsAStepAndTakesTheValueBelow)
{
    // Depth 10 appears twice, so the lookup steps from 0.8 to 0.6 there.
    Set_Points({0.0, 10.0, 10.0, 20.0}, {1.0, 0.8, 0.6, 0.6}, {1.0, 1.0, 1.0, 1.0});
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(10.0), 0.6);
    // Above the step, the line runs to the upper value 0.8: (1.0 + 0.8) / 2 = 0.9.
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(5.0), 0.9);
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(15.0), 0.6);
    Set_Points({10.0, 10.0}, {0.8, 0.6}, {1.0, 1.0});
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(10.0), 0.6);
}

TEST_F(GroupMultipliers, ASinglePointHasNoEffect)
{
    // With one point there is no segment to interpolate, so both lookups give 1.0 even on that
    // point.
    Set_Points({10.0}, {0.5}, {2.0});
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(10.0), 1.0);
    EXPECT_DOUBLE_EQ(fn_YMult_at_Depth_X(10.0), 1.0);
}

class CoefficientCurves : public Soil_Profile_Test {};

TEST_F(CoefficientCurves, TenPointCurveAtADepthRatio)
{
    // The lookup divides the depth by the width to get a ratio: 4 / 2 = 2 hits the third entry
    // (4.0), 5 / 2 = 2.5 gives (4 + 6) / 2 = 5, and −1 / 2 = −0.5 extends the first slope of 2 to
    // 1 − 1 = 0.
    const double ratios[10] = {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0};
    const double values[10] = {1.0, 3.0, 4.0, 6.0, 6.5, 7.0, 7.5, 8.0, 8.5, 9.0};
    EXPECT_DOUBLE_EQ(fn_Coef_at_Depth_Ratio(4.0, 2.0, values, ratios), 4.0);   // exactly ratio 3
    EXPECT_DOUBLE_EQ(fn_Coef_at_Depth_Ratio(5.0, 2.0, values, ratios), 5.0);   // between ratios 3 and 4
    EXPECT_DOUBLE_EQ(fn_Coef_at_Depth_Ratio(30.0, 2.0, values, ratios), 9.0);  // beyond the last ratio
    EXPECT_DOUBLE_EQ(fn_Coef_at_Depth_Ratio(18.0, 2.0, values, ratios), 9.0);  // the last ratio
    EXPECT_DOUBLE_EQ(fn_Coef_at_Depth_Ratio(-1.0, 2.0, values, ratios), 0.0);  // first segment extended
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

TEST_F(CoefficientCurves, AWidthThatIsNotPositiveIsRefused)
{
    const double ratios[10] = {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0};
    const double values[10] = {1.0, 3.0, 4.0, 6.0, 6.5, 7.0, 7.5, 8.0, 8.5, 9.0};
    EXPECT_EQ(fn_Coef_at_Depth_Ratio(4.0, 0.0, values, ratios), 0.0);
    EXPECT_EQ(RunState.i_Error_Code, 999);
    RunState.i_Error_Code = 0;
    // A and B start at −1 so the check shows that the refusal overwrites both with 0.
    double A = -1.0, B = -1.0;
    Calc_Sand_A_B_Coefs(4.0, 0.0, kFalse, A, B);
    EXPECT_EQ(RunState.i_Error_Code, 999);
    EXPECT_EQ(A, 0.0);
    EXPECT_EQ(B, 0.0);
}

TEST_F(CoefficientCurves, SandCoefficients)
{
    double A = 0.0, B = 0.0;
    // Ratio 10 / 2 = 5 gives constants: A is 0.88 in both calls, and B is 0.5 with the flag false
    // and 0.55 with it true.
    Calc_Sand_A_B_Coefs(10.0, 2.0, kFalse, A, B);
    EXPECT_DOUBLE_EQ(A, 0.88);
    EXPECT_DOUBLE_EQ(B, 0.5);
    Calc_Sand_A_B_Coefs(10.0, 2.0, kTrue, A, B);
    EXPECT_DOUBLE_EQ(A, 0.88);
    EXPECT_DOUBLE_EQ(B, 0.55);
    Calc_Sand_A_B_Coefs(0.0, 2.0, kFalse, A, B);
    EXPECT_DOUBLE_EQ(A, 2.8640755231);
    EXPECT_DOUBLE_EQ(B, 2.231503527);
    Calc_Sand_A_B_Coefs(0.0, 2.0, kTrue, A, B);
    EXPECT_DOUBLE_EQ(A, 0.69106991751);
    EXPECT_DOUBLE_EQ(B, 0.51513983583);
    // r = 1, static: A = 0.0045936285796 + 0.074871794968 - 0.870099479427 + 2.8640755231
    Calc_Sand_A_B_Coefs(2.0, 2.0, kFalse, A, B);
    // The expected A is the sum of the four terms in the comment above, 2.0734414672.
    EXPECT_NEAR(A, 2.0734414672, 1e-9);
    EXPECT_NEAR(B, 1.5483275349, 1e-9);
}

TEST_F(CoefficientCurves, StiffClayCoefficients)
{
    EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay(0.0), 0.2345);
    EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay(0.0), 0.2);
    // The fit is capped at 0.6, so 3.3 and 3.4 give the same value.
    EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay(3.4), 0.6);
    EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay(3.3), 0.6);  // the fit passes 0.6 just before 3.3
    EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay(2.0), 0.3);
    // At ratio 1 each cubic term equals its coefficient, so the result is the sum of the
    // coefficients plus the constant.
    EXPECT_NEAR(fn_As_Stiff_Clay(1.0), 0.0068981 - 0.0786111 + 0.2958796 + 0.2345, 1e-12);
    EXPECT_NEAR(fn_Ac_Stiff_Clay(1.0), 0.011667 - 0.075 + 0.153333 + 0.2, 1e-12);
}
