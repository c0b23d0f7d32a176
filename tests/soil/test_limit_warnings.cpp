// The limits that the strength warnings name in kPa: the exact conversions
// of their round US customary figures, printed with three decimals, or with
// as many more as tell them from the strength nearest them that recorded the
// warning since the warning's count was last cleared (a new load case clears
// it); the decimal mark of the report.
#include <gtest/gtest.h>

#include <string>

#include "data/WarningRegister.h"
#include "soil/Limit_Warnings.h"

using namespace quirn;

namespace {

class LimitWarnings : public ::testing::Test {
protected:
    void SetUp() override { Clear_Counts(); }
    void TearDown() override { Clear_Counts(); }
    static void Clear_Counts()
    {
        WarningRegister.i_Warning_Count.fill(0);
        WarningRegister.i_Number_of_Warnings = 0;
    }
};

TEST_F(LimitWarnings, NamedLimitsAreTheExactConversionsWithThreeDecimals)
{
    struct Named {
        int number, k;
        const char* figure;   // psf or psi times the exact factor, rounded to three decimals
    };
    for (const Named& n : {Named{3042, 1, "59.850"}, Named{3053, 1, "23.940"}, Named{3054, 1, "383.042"},
                           Named{3063, 1, "23.940"}, Named{3064, 1, "383.042"}, Named{3263, 1, "23.940"},
                           Named{3264, 1, "383.042"}, Named{3073, 1, "689.476"}, Named{3074, 1, "3447.379"},
                           Named{308, 1, "6894.757"}, Named{308, 2, "17236.893"}})
        EXPECT_EQ(fn_Limit_Warning_Figure(n.number, n.k, '.'), n.figure) << n.number << " limit " << n.k;
    EXPECT_EQ(fn_Limit_Warning_Figure(3074, 1, ','), "3447,379");
    // Texts in psf or psi, or without a limit, have no figure here.
    EXPECT_EQ(fn_Limit_Warning_Figure(3041, 1, '.'), "");
    EXPECT_EQ(fn_Limit_Warning_Figure(308, 3, '.'), "");
}

TEST_F(LimitWarnings, TheNearestStrengthRecordedDecidesTheDigits)
{
    // 500 psi = 3447.378646584181 kPa.
    Record_Limit_Warning(3074, 3448.0);
    EXPECT_EQ(WarningRegister.i_Warning_Count(3074), 1);
    EXPECT_EQ(fn_Limit_Warning_Figure(3074, 1, '.'), "3447.379");
    Record_Limit_Warning(3074, 3447.3787);   // 3447.379 would lie above it
    Record_Limit_Warning(3074, 3500.0);
    EXPECT_EQ(WarningRegister.i_Warning_Count(3074), 3);
    EXPECT_EQ(fn_Limit_Warning_Figure(3074, 1, '.'), "3447.3786");
    // Below the limit: 100 psi = 689.4757293168361 kPa.
    Record_Limit_Warning(3073, 689.47572);
    EXPECT_EQ(fn_Limit_Warning_Figure(3073, 1, '.'), "689.47573");
    // Vuggy limestone's range, each end by the strengths beyond it.
    Record_Limit_Warning(308, 17236.8933);
    EXPECT_EQ(fn_Limit_Warning_Figure(308, 1, '.'), "6894.757");
    EXPECT_EQ(fn_Limit_Warning_Figure(308, 2, '.'), "17236.8932");
    Record_Limit_Warning(308, 6894.7572);
    EXPECT_EQ(fn_Limit_Warning_Figure(308, 1, '.'), "6894.7573");
}

TEST_F(LimitWarnings, AClearedCountForgetsTheStrengthsOfTheEarlierSpan)
{
    Record_Limit_Warning(3054, 383.0421);
    EXPECT_EQ(fn_Limit_Warning_Figure(3054, 1, '.'), "383.04207");
    // A new load case clears the counts; its own strengths decide.
    WarningRegister.i_Warning_Count.fill(0);
    Record_Limit_Warning(3054, 400.0);
    EXPECT_EQ(fn_Limit_Warning_Figure(3054, 1, '.'), "383.042");
}

} // namespace
