// The report's opening: banner, files used (directory of the input file and
// the four names), date and time; also seen through the entry point.
#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <string>

#include "../e2e/Run_In_Child.h"
#include "Echo_Test_Support.h"
#include "data/AnalysisOptions.h"
#include "data/RunFiles.h"

using namespace quirn;
using namespace echo_test;

namespace {

class EchoOpening : public EchoTest {};

const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

} // namespace

TEST_F(EchoOpening, BannerFilesAndDateOpenTheReport)
{
    Set_Valid_Lateral_Problem();
    RunFiles.c_Version_Stamp = "2026.12.01a";  // 11 characters
    ASSERT_EQ(Run_Echo(), 0);
    const std::vector<std::string> lines = Report_Lines();
    ASSERT_GT(lines.size(), 30u);
    EXPECT_EQ(lines[0], std::string(80, '='));
    EXPECT_EQ(lines[1], "");
    // 41 - (33 + 11) / 2 = 19: the version line starts in column 19.
    EXPECT_EQ(lines[2], std::string(18, ' ') + "Quirn for Windows(Beta), Version 2026.12.01a");
    EXPECT_EQ(lines[4], std::string(17, ' ') + "Analysis of Individual Piles and Drilled Shafts");
    EXPECT_EQ(lines[5], std::string(16, ' ') + "Subjected to Lateral Loading Using the p-y Method");

    const std::string rpt = Report();
    EXPECT_TRUE(Contains(rpt, "Path to file locations:\n" + dir_ + "/\n"));
    EXPECT_TRUE(Contains(rpt, "\nName of input data file:      input.txt\n"));
    EXPECT_TRUE(Contains(rpt, "\nName of output report file:   report.txt\n"));
    EXPECT_TRUE(Contains(rpt, "\nName of plot output file:     plot.txt\n"));
    EXPECT_TRUE(Contains(rpt, "\nName of runtime message file: msgs.txt\n"));
    EXPECT_LT(Position(rpt, "Files Used for Analysis"), Position(rpt, "Date and Time of Analysis"));
    EXPECT_LT(Position(rpt, "Date and Time of Analysis"), Position(rpt, "Problem Title"));
    EXPECT_TRUE(Contains(rpt, "\nEcho test pile"));

    // The date line names today's month and year (a run near midnight may see
    // the next day; the month and year checks tolerate that only at month end).
    std::time_t now = std::time(nullptr);
    std::tm local = *std::localtime(&now);
    const std::string date = Line_Starting(rpt, std::string(15, ' ') + "Date:  ");
    ASSERT_FALSE(date.empty());
    EXPECT_TRUE(Contains(date, kMonths[local.tm_mon])) << date;
    EXPECT_TRUE(Contains(date, ", " + std::to_string(local.tm_year + 1900))) << date;
    EXPECT_EQ(date.substr(50, 7), "Time:  ") << date;
    EXPECT_EQ(date[59], ':');
    EXPECT_EQ(date[62], ':');

    const std::string msg = Messages();
    EXPECT_EQ(msg.rfind("Output of input data begun\n\n", 0), 0u);
    EXPECT_TRUE(Contains(msg, "File Path and Names Used for Analysis:\n\nPath to file locations:       " + dir_ + "/\n"));
    EXPECT_TRUE(Contains(msg, "\nName of output report file:  report.txt\n"));
    EXPECT_TRUE(Contains(msg, "Output of input data completed\n\n"));
}

TEST_F(EchoOpening, RelativeNameTakesTheCurrentDirectoryAndLongExtensionIsCut)
{
    Set_Valid_Lateral_Problem();
    RunFiles.c_Input_File = "pile.txt";
    // An extension longer than its field of five characters (the dot and
    // four) is cut: shown with an output file's name.
    RunFiles.c_RunMsg_File = "pile.messages";
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);  // the resolved name of the directory
    Run_Echo();
    ASSERT_EQ(chdir(cwd), 0);
    const std::string rpt = Report();
    EXPECT_TRUE(Contains(rpt, "Path to file locations:\n" + std::string(here) + "/\n")) << rpt.substr(0, 1500);
    EXPECT_TRUE(Contains(rpt, "Name of input data file:      pile.txt\n"));
    EXPECT_TRUE(Contains(rpt, "Name of runtime message file: pile.mess\n"));
}

TEST_F(EchoOpening, NarrowLayoutSplitsALongDirectoryIntoLinesOf80)
{
    Set_Valid_Lateral_Problem();
    AnalysisOptions.PrintNarrowReport = kTrue;
    const std::string deep = "/" + std::string(90, 'd') + "/";
    RunFiles.c_Input_File = deep + "in.txt";
    Run_Echo();
    const std::vector<std::string> lines = Report_Lines();
    size_t k = 0;
    while (k < lines.size() && lines[k] != "Path to file locations on this computer:") ++k;
    ASSERT_LT(k + 3, lines.size());
    EXPECT_EQ(lines[k + 1], deep.substr(0, 80));
    EXPECT_EQ(lines[k + 2], deep.substr(80) + std::string(80 - (deep.size() - 80), ' '));
    EXPECT_EQ(lines[k + 3], "");
    EXPECT_EQ(lines[k + 4], "Name of the input data file:      ");
    // The name buffer is the base name and the five-character extension field,
    // written as one full line of 80 characters.
    EXPECT_EQ(lines[k + 5], "in.txt" + std::string(74, ' '));
}

// Through the entry point: an input without sections leaves the pile as a
// new process has it; the echo still opens the report, then the closing
// check of the pile-property points ends the run.
TEST(EchoThroughEntryPoint, InputWithoutSectionsOpensTheReportAndEndsWithError17)
{
    const std::string dir = quirn_test::Make_Temp_Dir();
    quirn_test::Write_Names(dir);
    quirn_test::Write_File(dir + "/input.txt", "RIREVA10\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\nEND\n");
    EXPECT_EQ(quirn_test::Run_LGO_In_Child(dir, 10009, 2), 117);
    const std::string rpt = quirn_test::Read_File(dir + "/report.txt");
    const std::string msg = quirn_test::Read_File(dir + "/msgs.txt");
    quirn_test::Remove_Tree(dir);

    EXPECT_EQ(rpt.rfind(std::string(80, '=') + "\n", 0), 0u) << rpt.substr(0, 400);
    EXPECT_TRUE(Contains(rpt, "Files Used for Analysis"));
    EXPECT_TRUE(Contains(rpt, "\nName of input data file:      input.txt\n"));
    EXPECT_TRUE(Contains(rpt, "Date and Time of Analysis"));
    // Decimal mode 2: the report writes decimal commas.
    EXPECT_TRUE(Contains(rpt, " - Output files use decimal commas to denote decimal symbols."));
    EXPECT_TRUE(Contains(Line_Starting(rpt, "Depth of ground surface below top of pile"), "0,0000"));
    EXPECT_TRUE(Contains(rpt, "**** Input Data Error No. 17 ****"));
    EXPECT_TRUE(Contains(rpt, "The number of points to define the pile properties is 2 to 40, not the input value of 0"));
    EXPECT_TRUE(Contains(msg, "Output of input data begun"));
    EXPECT_FALSE(Contains(msg, "Output of input data completed"));
}
