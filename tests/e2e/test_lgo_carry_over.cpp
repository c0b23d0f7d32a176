// Two analyses in one process: nothing of the earlier call reaches the later
// one (the whole sequence test is test_lgo_run_isolation.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

std::string Example(const std::string& name) { return Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/" + name); }

// The soft-clay example with a shear strength above the range of the
// criterion's data (1250 psf), which records a warning in every load case.
std::string Soft_Clay_With_Warning()
{
    std::string text = Example("pipe_in_soft_clay_uscs.txt");
    const std::string from = "50.0 800.0 0.01";
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), "50.0 1500.0 0.01");
    return text;
}

void Prepare(const TempDir& d, const std::string& input)
{
    Write_Names(d.path);
    Write_File(d / "input.txt", input);
}

} // namespace

TEST(LgoCarryOver, SameInputTwiceGivesTheSameResults)
{
    TempDir a, b;
    Prepare(a, Example("pipe_in_soft_clay_uscs.txt"));
    Prepare(b, Example("pipe_in_soft_clay_uscs.txt"));
    const std::vector<int> st = Run_LGO_Sequence_In_Child({a.path, b.path});
    ASSERT_EQ(st.size(), 2u);
    EXPECT_EQ(st[0], 0);
    EXPECT_EQ(st[1], 0);
    EXPECT_EQ(Read_File(a / "plot.txt"), Read_File(b / "plot.txt"));
}

TEST(LgoCarryOver, InputWithoutSectionsAfterAGoodRunStillStopsAtThePilePropertyCheck)
{
    // The start-up clears the count of pile-property points, so the sections
    // of the earlier run are not taken for the new one.
    TempDir a, b;
    Prepare(a, Example("pipe_in_sand_si.txt"));
    Prepare(b, "RIREVA10\nOPTIONS\nUnits SI\nComputeEIOnly YES\nEND OPTIONS\nEND\n");
    const std::vector<int> st = Run_LGO_Sequence_In_Child({a.path, b.path});
    ASSERT_EQ(st.size(), 2u);
    EXPECT_EQ(st[0], 0);
    EXPECT_EQ(st[1], 117);
    EXPECT_TRUE(Contains(Read_File(b / "report.txt"), "The analysis ended due to input error No. 17."));
}

TEST(LgoCarryOver, CleanRunAfterARunWithWarningsHasNoWarningLines)
{
    TempDir a, b;
    Prepare(a, Soft_Clay_With_Warning());
    Prepare(b, Example("pipe_in_soft_clay_uscs.txt"));
    const std::vector<int> st = Run_LGO_Sequence_In_Child({a.path, b.path});
    ASSERT_EQ(st.size(), 2u);
    EXPECT_EQ(st[0], -3041);
    EXPECT_TRUE(Contains(Read_File(a / "msgs.txt"), "The analysis ended with one or more warning messages."));
    EXPECT_TRUE(Contains(Read_File(a / "report.txt"), "Summary of Warning Messages"));

    EXPECT_EQ(st[1], 0);
    EXPECT_FALSE(Contains(Read_File(b / "msgs.txt"), "warning messages"));
    EXPECT_FALSE(Contains(Read_File(b / "report.txt"), "Summary of Warning Messages"));
    EXPECT_FALSE(Contains(Read_File(b / "report.txt"), "No error or warning messages"));
    EXPECT_TRUE(Contains(Read_File(b / "report.txt"), "The analysis ended normally. "));
}

TEST(LgoCarryOver, WrongInterfaceBetweenRunsChangesNothing)
{
    // A call with a wrong interface number between two runs touches no file
    // (its NAMES.DAT is not even read) and leaves the next run as it would be.
    TempDir a, b, c;
    Prepare(a, Example("pipe_in_soft_clay_uscs.txt"));
    Prepare(b, Example("pipe_in_soft_clay_uscs.txt"));
    Prepare(c, Example("pipe_in_soft_clay_uscs.txt"));
    const std::vector<int> st =
        Run_LGO_Sequence_In_Child({a.path, "--interface=10008", b.path, "--interface=10009", c.path});
    ASSERT_EQ(st.size(), 3u);
    EXPECT_EQ(st[0], 0);
    EXPECT_EQ(st[1], 99);
    EXPECT_EQ(st[2], 0);
    EXPECT_FALSE(File_Exists(b / "report.txt"));
    EXPECT_FALSE(File_Exists(b / "plot.txt"));
    EXPECT_FALSE(File_Exists(b / "msgs.txt"));
    EXPECT_EQ(Read_File(a / "plot.txt"), Read_File(c / "plot.txt"));
}

TEST(LgoCarryOver, DistributedLoadsOfAnEarlierRunDoNotLoadTheNextPile)
{
    // Run a: the soft-clay example with one distributed-load profile for all
    // cases. Run b, in the same process: the example as it is, without
    // distributed loads. Its results must be those of the example alone.
    std::string with_loads = Example("pipe_in_soft_clay_uscs.txt");
    const std::string opt = "UseDistributedLoading NO";
    with_loads.replace(with_loads.find(opt), opt.size(), "UseDistributedLoading ONE");
    const std::string cases = "2 2 10000.0 0.0 0.0 1\n";
    with_loads.insert(with_loads.find(cases) + cases.size(), "2\n1 0.0 50.0\n2 10.0 50.0\n");

    TempDir a, b, alone;
    Prepare(a, with_loads);
    Prepare(b, Example("pipe_in_soft_clay_uscs.txt"));
    Prepare(alone, Example("pipe_in_soft_clay_uscs.txt"));
    const std::vector<int> st = Run_LGO_Sequence_In_Child({a.path, b.path});
    ASSERT_EQ(st.size(), 2u);
    ASSERT_EQ(st[0], 0) << Read_File(a / "msgs.txt");
    EXPECT_EQ(st[1], 0);
    EXPECT_EQ(Run_LGO_In_Child(alone.path), 0);
    EXPECT_NE(Read_File(a / "plot.txt"), Read_File(alone / "plot.txt"));  // the loads did act in run a
    EXPECT_EQ(Read_File(b / "plot.txt"), Read_File(alone / "plot.txt"));
}
