// The status an analysis returns: an error over an unsolved load case, an
// unsolved load case over warnings, several warnings as -300, one as minus
// its number.
#include <gtest/gtest.h>

#include <string>

#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

std::string Soft_Clay_Example() { return Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/pipe_in_soft_clay_uscs.txt"); }

// Soft clay stronger than the criterion's data range (warning 3041) over a
// sand with a friction angle above 48 degrees (warning 302).
std::string Two_Warnings()
{
    std::string t = Soft_Clay_Example();
    t = Replace(t, "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 300.0 0.02\n50.0 800.0 0.01\n",
                "SOIL LAYERS\n2\n1 0.0 20.0\n50.0 1500.0 0.01\n50.0 1500.0 0.01\n"
                "6 20.0 70.0\n60.0 50.0 90.0\n60.0 50.0 90.0\n");
    return t;
}

int Run_Input(const std::string& input, TempDir& d)
{
    Write_Names(d.path);
    Write_File(d / "input.txt", input);
    return Run_LGO_In_Child(d.path);
}

} // namespace

TEST(LgoStatus, SeveralWarningNumbersGiveMinus300)
{
    TempDir d;
    EXPECT_EQ(Run_Input(Two_Warnings(), d), -300);
    const std::string rpt = Read_File(d / "report.txt");
    EXPECT_TRUE(Contains(rpt, "Summary of Warning Messages"));
    EXPECT_TRUE(Contains(rpt, "The analysis ended normally. "));
    // Ascending warning numbers: 302 before 3041.
    EXPECT_LT(rpt.find("for a soil layer defined using the sand criteria"), rpt.find("defined using the soft clay criteria"));
}

TEST(LgoStatus, OneWarningNumberGivesItsNegativeNumber)
{
    TempDir d;
    EXPECT_EQ(Run_Input(Replace(Soft_Clay_Example(), "50.0 800.0 0.01", "50.0 1500.0 0.01"), d), -3041);
}

TEST(LgoStatus, UnsolvedLoadCaseOutranksWarnings)
{
    // A lateral load far beyond what the soft clay can carry: the first case
    // runs to the deflection limit or out of iterations and has no solution.
    TempDir d;
    std::string t = Two_Warnings();
    t = Replace(t, "1 1 10000.0 0.0 0.0 1", "1 1 5000000.0 0.0 0.0 1");
    EXPECT_EQ(Run_Input(t, d), -500);
    EXPECT_TRUE(Contains(Read_File(d / "msgs.txt"), "The analysis ended with one or more load cases with no solution. "));
}

TEST(LgoStatus, InputErrorOutranksEverything)
{
    TempDir d;
    std::string t = Replace(Soft_Clay_Example(), "IterationsLimit\n100\n", "IterationsLimit\n1001\n");
    EXPECT_EQ(Run_Input(t, d), 181);
    EXPECT_TRUE(Contains(Read_File(d / "report.txt"), "The analysis ended due to input error No. 81."));
}
