// The error stop's closing lines and status, and the warning register's
// counting of recordings (list, latest count, cap).
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../report/Report_Capture.h"
#include "data/RunState.h"
#include "data/WarningRegister.h"
#include "report/Report_Writers.h"
#include "run/Error_Stop.h"

using namespace quirn;
using quirn_test::Report_Capture;

// Report_Capture supplies the report file and its read-back. The error code in RunState is zeroed
// before and after each test, since Record_Fatal_Error leaves its number there.
class ErrorStop : public Report_Capture {
protected:
    void SetUp() override
    {
        Report_Capture::SetUp();
        RunState.i_Error_Code = 0;
    }
    void TearDown() override
    {
        RunState.i_Error_Code = 0;
        Report_Capture::TearDown();
    }
};

TEST_F(ErrorStop, ClosingLineByKindOfError)
{
    // The prefix of the code picks "input" or "runtime" for the closing line. A number of zero or
    // below writes nothing, yet still becomes the error code. RUN00000 with 200 shows that a
    // positive number alone is enough to bring the line.
    struct { const char* code; int number; const char* report; } cases[] = {
        {"INP00055", 155, "\n\nQuirn ended prematurely due to input error number INP00055\n"},
        {"INP00001", 1, "\n\nQuirn ended prematurely due to input error number INP00001\n"},
        {"RUN00011", 211, "\n\nQuirn ended prematurely due to runtime error number RUN00011\n"},
        {"RUN00999", 999, "\n\nQuirn ended prematurely due to runtime error number RUN00999\n"},
        {"RUN00000", 200, "\n\nQuirn ended prematurely due to runtime error number RUN00000\n"},
        {"RUN00000", 0, ""},
        {"RUN00000", -5, ""},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(Out(UNIT_REPORT).open_write(path_));
        Record_Fatal_Error(c.code, c.number);
        EXPECT_EQ(RunState.i_Error_Code, c.number);
        EXPECT_EQ(Report_Text(), c.report) << c.code << " " << c.number;
    }
}

TEST_F(ErrorStop, EmptyInputFileAddsItsErrorText)
{
    // Number 125 is the only case here that adds the "Input Data Error No. 25" block, with the
    // empty-file text, after the closing line.
    Record_Fatal_Error("INP00025", 125);
    EXPECT_EQ(RunState.i_Error_Code, 125);
    EXPECT_EQ(Report_Text(),
              "\n\nQuirn ended prematurely due to input error number INP00025\n"
              "\n**** Input Data Error No. 25 ****\n\n"
              "Length of input file is 0 bytes. No analysis can be performed.\n");
}

TEST_F(ErrorStop, LastStatusWinsAndAnOpenLineIsEnded)
{
    // This leaves a real field of width 12 on an open line ("    2.000000"), which the first stop
    // ends before its blank lines. The second stop appends its own closing line, and its number
    // replaces 112.
    Write_Real_Field(2.0, 12);
    Record_Fatal_Error("INP00012", 112);
    Record_Fatal_Error("RUN00011", 211);
    EXPECT_EQ(RunState.i_Error_Code, 211);
    EXPECT_EQ(Report_Text(),
              "    2.000000\n\nQuirn ended prematurely due to input error number INP00012\n"
              "\n\nQuirn ended prematurely due to runtime error number RUN00011\n");
}

// SetUp clears every part of the shared register. TearDown reuses it, so later tests start from an
// empty register.
class WarningRecording : public ::testing::Test {
protected:
    void SetUp() override
    {
        WarningRegister.i_Warning_Count.fill(0);
        WarningRegister.i_Warning_List.fill(0);
        WarningRegister.b_Warning_Printed.fill(kFalse);
        WarningRegister.i_Number_of_Warnings = 0;
    }
    void TearDown() override { SetUp(); }
};

// i_Warning_List(k) holds the code most recently recorded for the kth time. Three -3030 recordings
// fill entries 1 to 3; then -303, a first occurrence, overwrites entry 1. i_Number_of_Warnings
// follows the latest code's count (3, then 1), while fn_Number_of_Warnings_Counted gives the 2
// distinct codes.
TEST_F(WarningRecording, CountsListAndLatestCount)
{
    Record_Warning(-3030);
    Record_Warning(-3030);
    Record_Warning(-3030);
    EXPECT_EQ(WarningRegister.i_Number_of_Warnings, 3);
    Record_Warning(-303);
    const WarningRegister_Block& r = WarningRegister;
    EXPECT_EQ(r.i_Warning_Count(3030), 3);
    EXPECT_EQ(r.i_Warning_Count(303), 1);
    EXPECT_EQ(r.i_Warning_List(1), -303);
    EXPECT_EQ(r.i_Warning_List(2), -3030);
    EXPECT_EQ(r.i_Warning_List(3), -3030);
    EXPECT_EQ(r.i_Number_of_Warnings, 1);
    EXPECT_EQ(fn_Number_of_Warnings_Counted(), 2);
}

TEST_F(WarningRecording, CountStopsAtItsCap)
{
    // From 9999, one recording reaches the cap of 10000. Later recordings of -7 keep the count
    // there and rewrite list entry 10000, while -8 goes to entry 1.
    WarningRegister.i_Warning_Count(7) = kWarningCountCap - 1;
    Record_Warning(-7);
    EXPECT_EQ(WarningRegister.i_Warning_Count(7), 10000);
    EXPECT_EQ(WarningRegister.i_Warning_List(10000), -7);
    EXPECT_EQ(WarningRegister.i_Number_of_Warnings, 10000);

    WarningRegister.i_Number_of_Warnings = 0;
    Record_Warning(-8);
    Record_Warning(-7);
    EXPECT_EQ(WarningRegister.i_Warning_Count(7), 10000);
    EXPECT_EQ(WarningRegister.i_Warning_List(10000), -7);
    EXPECT_EQ(WarningRegister.i_Warning_List(1), -8);
    EXPECT_EQ(WarningRegister.i_Number_of_Warnings, 10000);
}

TEST_F(WarningRecording, ExtremeNumbersOfTheRegister)
{
    Record_Warning(-1);
    Record_Warning(-10000);
    Record_Warning(10000);  // a positive number counts under the same entry
    EXPECT_EQ(WarningRegister.i_Warning_Count(1), 1);
    EXPECT_EQ(WarningRegister.i_Warning_Count(10000), 2);
    EXPECT_EQ(WarningRegister.i_Warning_List(2), 10000);
}

TEST_F(WarningRecording, NumbersOutsideTheRegisterChangeNothing)
{
    Record_Warning(-302);
    // Zero and codes beyond ±10000 are dropped, so count, list and number are unchanged after the
    // -302 recording.
    for (int code : {0, -10001, 10001, INT_MIN, INT_MAX}) Record_Warning(code);
    EXPECT_EQ(fn_Number_of_Warnings_Counted(), 1);
    EXPECT_EQ(WarningRegister.i_Number_of_Warnings, 1);
    EXPECT_EQ(WarningRegister.i_Warning_List(1), -302);
    EXPECT_EQ(WarningRegister.i_Warning_List(2), 0);
}
