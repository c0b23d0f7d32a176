// Write failures of the file units: a file on a full disk is found failed at
// the latest when it is flushed or closed, the first failure among the output
// units is the one reported, and connecting a unit to a new file clears it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "report/File_Units.h"

using namespace quirn;

namespace {

bool Have_Full_Device()
{
    FILE* f = std::fopen("/dev/full", "w");
    if (!f) return false;
    std::fclose(f);
    return true;
}

std::string Temp_Name(const char* tag) { return std::string("/tmp/quirn_unit_failure_") + tag + ".txt"; }

} // namespace

TEST(FileUnitFailures, AFullDiskIsFoundByTheFlushAndTheFirstFailureIsReported)
{
    if (!Have_Full_Device()) GTEST_SKIP() << "no /dev/full on this machine";
    ASSERT_TRUE(Out(UNIT_REPORT).open_write(Temp_Name("report")));
    ASSERT_TRUE(Out(UNIT_PLOT).open_write("/dev/full"));
    ASSERT_TRUE(Out(UNIT_RUNMSG).open_write("/dev/full"));
    Out(UNIT_REPORT) << "a line" << Endl;
    Out(UNIT_PLOT) << "    1" << Endl;
    EXPECT_EQ(First_Failed_Output_Unit(), 0);  // still in the buffer
    EXPECT_TRUE(Out(UNIT_REPORT).flush());
    EXPECT_FALSE(Out(UNIT_PLOT).flush());
    Out(UNIT_RUNMSG) << "a message" << Endl;
    Out(UNIT_RUNMSG).close();
    EXPECT_TRUE(Out(UNIT_RUNMSG).write_failed());
    EXPECT_EQ(First_Failed_Output_Unit(), UNIT_PLOT);
    EXPECT_FALSE(Out(UNIT_REPORT).write_failed());

    // A new file on the unit starts without a failure.
    ASSERT_TRUE(Out(UNIT_PLOT).open_write(Temp_Name("plot")));
    EXPECT_FALSE(Out(UNIT_PLOT).write_failed());
    EXPECT_EQ(First_Failed_Output_Unit(), UNIT_RUNMSG);
    ASSERT_TRUE(Out(UNIT_RUNMSG).open_write(Temp_Name("msgs")));
    EXPECT_EQ(First_Failed_Output_Unit(), 0);
    for (int u : {UNIT_REPORT, UNIT_PLOT, UNIT_RUNMSG}) Out(u).close();
    EXPECT_EQ(First_Failed_Output_Unit(), 0);
    for (const char* t : {"report", "plot", "msgs"}) std::remove(Temp_Name(t).c_str());
}

TEST(FileUnitFailures, AFailureOnlyTheCloseRevealsIsRemembered)
{
    if (!Have_Full_Device()) GTEST_SKIP() << "no /dev/full on this machine";
    ASSERT_TRUE(Out(UNIT_REPORT).open_write("/dev/full"));
    Out(UNIT_REPORT) << "an open line";
    Out(UNIT_REPORT).close();
    EXPECT_TRUE(Out(UNIT_REPORT).write_failed());
    EXPECT_EQ(First_Failed_Output_Unit(), UNIT_REPORT);
    ASSERT_TRUE(Out(UNIT_REPORT).open_write(Temp_Name("report2")));
    Out(UNIT_REPORT).close();
    std::remove(Temp_Name("report2").c_str());
}
