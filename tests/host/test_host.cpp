// The command-line host as a batch script sees it: its exit status for each
// kind of run result, inputs refused before anything is written (missing,
// not a regular file, outputs that cannot be written), runs started at once
// that each analyse their own input and leave nothing but their outputs,
// the problem text of an error shown with its status, the options and the
// temporary directory.
#include <algorithm>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <dirent.h>

#include "Host_Runs.h"

using namespace quirn_test;

namespace {

int Files_In(const std::string& dir)
{
    int count = 0;
    DIR* d = opendir(dir.c_str());
    if (!d) return -1;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") ++count;
    }
    closedir(d);
    return count;
}

} // namespace

TEST(Host, ExitStatusFollowsWhetherTheResultsCanBeUsed)
{
    const struct {
        const char* what;
        std::string input;
        int engine_status;
        int exit_status;
    } cases[] = {
        {"normal end", Soft_Clay_Example_With("", ""), 0, 0},
        {"one warning", Soft_Clay_Example_With("50.0 800.0 0.01", "50.0 1500.0 0.01"), -3041, 0},
        {"an OPTIONS line that is no option", Soft_Clay_Example_With("UseLRFD NO\n", "UseLFRD NO\n"), -3120, 0},
        {"a load case without solution", Soft_Clay_Example_With("1 1 10000.0 0.0 0.0 1", "1 1 5000000.0 0.0 0.0 1"),
         -500, 1},
        {"an input error", Soft_Clay_Example_With("Units USCS\n", "Units USC\n"), 143, 1},
    };
    for (const auto& c : cases) {
        Example_Dir d;
        Write_File(d / "pile.txt", c.input);
        const Host_Result r = Run_Host(d.path, "pile.txt");
        EXPECT_EQ(r.exit_status, c.exit_status) << c.what << "\n" << r.output;
        EXPECT_TRUE(Has(r.output, "pile.txt: status " + std::to_string(c.engine_status) + " (")) << c.what << "\n" << r.output;
    }
}

TEST(Host, OneFailedRunAmongSeveralMakesTheExitStatusNonZero)
{
    Example_Dir d;
    Write_File(d / "good.txt", Soft_Clay_Example_With("", ""));
    Write_File(d / "bad.txt", Soft_Clay_Example_With("Units USCS\n", ""));
    const Host_Result r = Run_Host(d.path, "bad.txt good.txt");
    EXPECT_EQ(r.exit_status, 1) << r.output;
    EXPECT_TRUE(Has(r.output, "bad.txt: status 142 (input error 42)")) << r.output;
    EXPECT_TRUE(Has(r.output, "good.txt: status 0 (normal end)")) << r.output;
}

TEST(Host, MissingInputIsRefusedByNameAndNothingIsWrittenBesideIt)
{
    Example_Dir d;
    for (const char* input : {"absent.txt", "sub/absent.txt"}) {
        if (std::string(input) == "sub/absent.txt") Write_File(d / "keep.txt", "");  // the directory need not be empty
        const Host_Result r = Run_Host(d.path, input);
        EXPECT_NE(r.exit_status, 0) << input;
        EXPECT_TRUE(Has(r.output, input)) << r.output;
        EXPECT_FALSE(File_Exists(d / "NAMES.DAT")) << input;
        EXPECT_FALSE(File_Exists(d / "absent.rpt")) << input;
        EXPECT_FALSE(File_Exists(d / "absent.msg")) << input;
        EXPECT_FALSE(File_Exists(d / "absent.plt")) << input;
    }
    EXPECT_EQ(Files_In(d.path), 1);  // only keep.txt
    // A directory given as the input is refused the same way.
    const Host_Result r = Run_Host(d.path, ".");
    EXPECT_NE(r.exit_status, 0);
    EXPECT_EQ(Files_In(d.path), 1);
}

TEST(Host, HelpSaysWhatTheExitStatusMeans)
{
    Example_Dir d;
    const Host_Result r = Run_Host(d.path, "--help");
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_TRUE(Has(r.output, "Exit status: 0 when every run ended normally or with warnings only")) << r.output;
    EXPECT_TRUE(Has(r.output, "(-500)")) << r.output;
    EXPECT_EQ(Run_Host(d.path, "").exit_status, 2);
}

TEST(Host, RunsStartedAtOnceInOneFolderEachAnalyseTheirOwnInput)
{
    // Eight inputs of one folder, each with its own load, run first one after
    // the other (the plot files to expect), then all at once in a copy of
    // the folder.
    constexpr int kRuns = 8;
    Example_Dir one_by_one, at_once, tmp;
    std::string names;
    for (int k = 0; k < kRuns; ++k) {
        const std::string input = "pile" + std::to_string(k) + ".txt";
        Write_File(one_by_one / input, Soft_Clay_Loaded(5 + 3 * k));
        Write_File(at_once / input, Soft_Clay_Loaded(5 + 3 * k));
        names += " " + input;
    }
    ASSERT_EQ(Run_Host(one_by_one.path, names).exit_status, 0);
    const Host_Result r = Run_Shell(at_once.path, tmp.path, "for f in" + names + "; do \"$Q\" \"$f\" & done; wait");
    std::string listing;
    for (int k = 0; k < kRuns; ++k) {
        const std::string stem = "pile" + std::to_string(k);
        EXPECT_TRUE(Has(r.output, stem + ".txt: status 0 (normal end)")) << r.output;
        const std::string plot = Read_File(at_once / (stem + ".plt"));
        EXPECT_FALSE(plot.empty()) << stem;
        EXPECT_EQ(plot, Read_File(one_by_one / (stem + ".plt"))) << stem;
        EXPECT_TRUE(Has(Read_File(at_once / (stem + ".rpt")), "Name of input data file:      " + stem + ".txt\n"));
        listing += " " + stem + ".msg " + stem + ".plt " + stem + ".rpt " + stem + ".txt";
    }
    // Nothing but the inputs and their outputs beside them, and no working
    // directory left in the temporary directory.
    EXPECT_EQ(" " + Directory_Listing(at_once.path), listing);
    EXPECT_EQ(Directory_Listing(tmp.path), "");
}

TEST(Host, RunsOfOneInputNameInSeveralFoldersAtOnceKeepTheirOwnResults)
{
    constexpr int kFolders = 4;
    Example_Dir alone, top, tmp;
    std::string command;
    for (int k = 0; k < kFolders; ++k) {
        const std::string folder = "f" + std::to_string(k);
        ASSERT_EQ(mkdir((top / folder).c_str(), 0755), 0);
        Write_File(top / (folder + "/pile.txt"), Soft_Clay_Loaded(6 + 4 * k));
        Write_File(alone / (folder + ".txt"), Soft_Clay_Loaded(6 + 4 * k));
        // Half the runs name the input from the folder above, half from its own folder.
        command += k % 2 ? "(cd " + folder + " && \"$Q\" pile.txt) & " : "\"$Q\" " + folder + "/pile.txt & ";
    }
    ASSERT_EQ(Run_Host(alone.path, "f0.txt f1.txt f2.txt f3.txt").exit_status, 0);
    const Host_Result r = Run_Shell(top.path, tmp.path, command + "wait");
    for (int k = 0; k < kFolders; ++k) {
        const std::string folder = "f" + std::to_string(k);
        EXPECT_EQ(Read_File(top / (folder + "/pile.plt")), Read_File(alone / (folder + ".plt"))) << folder << "\n"
                                                                                                 << r.output;
        EXPECT_EQ(Directory_Listing(top / folder), "pile.msg pile.plt pile.rpt pile.txt");
    }
    EXPECT_EQ(Directory_Listing(tmp.path), "");
}

TEST(Host, AnErrorIsShownWithTheFirstLinesOfItsProblemText)
{
    // Under the status line, the error's heading and problem lines from the
    // report, not the advice; the headings are written in several ways, one
    // without a number. Each line shown must follow the one before it.
    const struct {
        const char* what;
        std::string input;
        std::vector<std::string> shown;
    } cases[] = {
        {"an input error",
         Soft_Clay_Example_With("Units USCS\n", "Units USC\n"),
         {"pile.txt: status 143 (input error 43); report pile.rpt, plot pile.plt, messages pile.msg",
          "  **** Input Data Error No. 43 ****",
          "  Problem:  The OPTIONS line \"Units USC\" is not one of the lines of the option Units."}},
        {"Runtime Error 44, its heading in capitals",
         Example_With("shaft_concrete_nonlinear_uscs.txt", "3.0\n0.0\nUnconfined", "20.0\n0.0\nUnconfined"),
         {"pile.txt: status 244 (runtime error 44); report pile.rpt, plot pile.plt, messages pile.msg",
          "  **** RUNTIME ERROR NO. 44 ****",
          "  Problem:  Computed diameter of rebar circle is less than or equal to zero."}},
        {"a typo in an option line of a section, with no numbered heading",
         Example_With("shaft_concrete_nonlinear_uscs.txt", "Unconfined Section", "Unconfined Sektion"),
         {"pile.txt: status 195 (input error 95); report pile.rpt, plot pile.plt, messages pile.msg",
          "  INPUT ERROR - Unrecognized command for confined option", "  Unconfined Sektion"}},
    };
    for (const auto& c : cases) {
        Example_Dir d;
        Write_File(d / "pile.txt", c.input);
        const Host_Result r = Run_Host(d.path, "pile.txt");
        EXPECT_EQ(r.exit_status, 1) << c.what;
        EXPECT_EQ(r.output.compare(0, c.shown[0].size() + 1, c.shown[0] + "\n"), 0) << c.what << "\n" << r.output;
        size_t at = 0;
        for (const std::string& line : c.shown) {
            at = r.output.find(line + "\n", at);
            ASSERT_NE(at, std::string::npos) << c.what << ": " << line << "\n" << r.output;
        }
        EXPECT_FALSE(Has(r.output, "Solution:")) << c.what << "\n" << r.output;
    }

    // A good run: the status line alone.
    Example_Dir d;
    Write_File(d / "good.txt", Soft_Clay_Example_With("", ""));
    const Host_Result r = Run_Host(d.path, "good.txt");
    EXPECT_EQ(r.output.find("\n  "), std::string::npos) << r.output;
}

TEST(Host, AReportThatCannotBeWrittenIsRefusedBeforeTheRun)
{
    Example_Dir d, tmp;
    Write_File(d / "folder.txt", Soft_Clay_Example_With("", ""));
    ASSERT_EQ(mkdir((d / "folder.rpt").c_str(), 0755), 0);
    const Host_Result r = Run_Shell(d.path, tmp.path, "\"$Q\" folder.txt");
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, "folder.txt: cannot write the report folder.rpt: it is a directory\n");
    EXPECT_EQ(Directory_Listing(d.path), "folder.rpt folder.txt");
    EXPECT_EQ(Directory_Listing(tmp.path), "");
}

TEST(Host, AfterARunThatCouldNotOpenItsReportTheStatusLineSaysWhyAndTheEarlierOutputsStay)
{
    // With four files open at most, the engine opens the run messages and
    // then cannot open the report: Runtime Error 4, its text in the run
    // messages. The outputs of an earlier run stay as they were, and the
    // status line names the temporary directory and the system's reason.
    Example_Dir d, tmp;
    Write_File(d / "pile.txt", Soft_Clay_Example_With("", ""));
    Write_File(d / "pile.rpt", "report of an earlier run\n");
    Write_File(d / "pile.plt", "plot of an earlier run\n");
    const Host_Result r = Run_Shell(d.path, tmp.path, "exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; ulimit -n 4 && \"$Q\" pile.txt");
    EXPECT_EQ(r.exit_status, 1) << r.output;
    const std::string reason = std::strerror(EMFILE);
    EXPECT_TRUE(Has(r.output, "pile.txt: status 204 (runtime error 4); the outputs could not be written whole in the "
                              "temporary directory " + tmp.path + " (" + reason + "); no output was written, and the "
                              "outputs of an earlier run stay as they were\n"
                              "  **** Runtime Error No. 4 ****\n"
                              "  The name of the output report file is corrupted.\n"
                              "  The file pile.rpt cannot be opened.\n"
                              "  Reason given by the system: " + reason + "\n"))
        << r.output;
    EXPECT_EQ(Read_File(d / "pile.rpt"), "report of an earlier run\n");
    EXPECT_EQ(Read_File(d / "pile.plt"), "plot of an earlier run\n");
    EXPECT_EQ(Directory_Listing(d.path), "pile.plt pile.rpt pile.txt");
    EXPECT_EQ(Directory_Listing(tmp.path), "");
}

TEST(Host, DoubleDashEndsTheOptions)
{
    Example_Dir d, tmp;
    Write_File(d / "-p.txt", Soft_Clay_Example_With("", ""));
    Host_Result r = Run_Shell(d.path, tmp.path, "\"$Q\" -p.txt");
    EXPECT_EQ(r.exit_status, 2);
    EXPECT_TRUE(Has(r.output, "quirn: unknown option -p.txt")) << r.output;
    EXPECT_EQ(Directory_Listing(d.path), "-p.txt");
    r = Run_Shell(d.path, tmp.path, "\"$Q\" --comma -- -p.txt");
    EXPECT_EQ(r.exit_status, 0) << r.output;
    EXPECT_TRUE(Has(r.output, "-p.txt: status 0 (normal end); report -p.rpt, plot -p.plt, messages -p.msg\n"))
        << r.output;
    EXPECT_EQ(Directory_Listing(d.path), "-p.msg -p.plt -p.rpt -p.txt");
}

TEST(Host, AnInputThatIsNotARegularFileIsRefusedUnread)
{
    // A pipe with no writer would hold a reader for ever.
    Example_Dir d, tmp;
    ASSERT_EQ(mkfifo((d / "pipe.txt").c_str(), 0644), 0);
    const Host_Result r = Run_Shell(d.path, tmp.path, "timeout 60 \"$Q\" pipe.txt");
    EXPECT_EQ(r.exit_status, 1) << r.output;
    EXPECT_TRUE(Has(r.output, "pipe.txt: not read: it is not a regular file")) << r.output;
    EXPECT_EQ(Directory_Listing(d.path), "pipe.txt");
    EXPECT_EQ(Directory_Listing(tmp.path), "");
}

TEST(Host, TheTemporaryDirectory)
{
    Example_Dir d;
    Write_File(d / "pile.txt", Soft_Clay_Example_With("", ""));
    // A $TMPDIR that does not exist: the run works in /tmp.
    Host_Result r = Run_Shell(d.path, d / "absent", "\"$Q\" pile.txt");
    EXPECT_EQ(r.exit_status, 0) << r.output;
    // One where no directory can be made: the host names it and runs nothing.
    r = Run_Shell(d.path, "/proc", "rm -f pile.rpt pile.plt pile.msg && \"$Q\" pile.txt");
    EXPECT_EQ(r.exit_status, 1) << r.output;
    EXPECT_TRUE(Has(r.output, "pile.txt: cannot make a working directory in the temporary directory /proc: "))
        << r.output;
    EXPECT_EQ(Directory_Listing(d.path), "pile.txt");
}

TEST(Host, TheFullPathOfTheInputHoldsAt256BytesNotCharacters)
{
    // Names of two-byte letters: a path of 257 bytes has far fewer than 256
    // characters and is refused; one of 256 bytes runs.
    Example_Dir d, tmp;
    const std::string folder = std::filesystem::canonical(d.path).string();
    for (const size_t bytes : {256u, 257u}) {
        const size_t name_bytes = bytes - folder.size() - 1;
        std::string name;
        while (name.size() + 2 + 4 <= name_bytes) name += "\xc3\xa9";  // e with an acute accent
        while (name.size() + 4 < name_bytes) name += "x";
        name += ".txt";
        ASSERT_EQ(folder.size() + 1 + name.size(), bytes);
        Write_File(d / name, Soft_Clay_Example_With("", ""));
        const Host_Result r = Run_Shell(d.path, tmp.path, "\"$Q\" '" + name + "'");
        if (bytes == 256) {
            EXPECT_EQ(r.exit_status, 0) << r.output;
        } else {
            EXPECT_EQ(r.exit_status, 1) << r.output;
            EXPECT_TRUE(Has(r.output, "is longer than the 256 bytes of a file name of the engine")) << r.output;
        }
    }
}

namespace {

// The lines of text from the line that begins with from, up to (not with)
// the first line that begins with to, blank lines left out.
std::vector<std::string> Lines_Between(const std::string& text, size_t start, const std::string& to)
{
    std::vector<std::string> lines;
    for (size_t at = start; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.rfind(to, 0) == 0) break;
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(Host, TheProblemTextShownIsThatOfTheErrorThatEndedTheRun)
{
    // A pipe far too stiff for its springs (E 1e18 psi): the load case ends
    // without solution (its Runtime Error 12), and then the stiffness matrix
    // ends the run with a Runtime Error 12 of its own, whose imbalance
    // differs. The problem text shown is the stiffness matrix's: the last
    // heading of the error in the report, before the matrix's table.
    Example_Dir d;
    Write_File(d / "pile.txt", Pile_Too_Stiff_With_Stiffness_Matrix());
    const Host_Result r = Run_Host(d.path, "pile.txt");
    EXPECT_EQ(r.exit_status, 1);
    const std::string report = Read_File(d / "pile.rpt");
    const size_t matrix = report.find("Computed Pile-head Stiffness Matrix Values");
    ASSERT_NE(matrix, std::string::npos) << report;
    const size_t last = report.rfind("**** Runtime Error No. 12 ****", matrix);
    const size_t first = report.find("**** Runtime Error No. 12 ****");
    ASSERT_NE(last, std::string::npos);
    ASSERT_LT(first, last) << "the load case's error comes first";
    std::string expected = "pile.txt: status 212 (runtime error 12); report pile.rpt, plot pile.plt, messages pile.msg\n";
    for (const std::string& l : Lines_Between(report, last, "Solution:")) expected += "  " + l + "\n";
    EXPECT_EQ(r.output, expected);
    // The two texts differ in their imbalance: the load case's is not shown.
    const std::vector<std::string> load_case = Lines_Between(report, first, "Solution:");
    const auto imbalance = std::find_if(load_case.begin(), load_case.end(),
                                        [](const std::string& l) { return Has(l, "out of balance by"); });
    ASSERT_NE(imbalance, load_case.end());
    EXPECT_FALSE(Has(r.output, *imbalance)) << r.output;
}

TEST(Host, EveryLineOfTheProblemTextUpToSixIsShown)
{
    // LRFD load factors all zero (Input Data Error 72): five lines of
    // problem text and the quoted input line, six under the heading.
    const std::string combination = "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9";
    const std::string input = Example_With("lrfd_pipe_in_clay_uscs.txt", "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9", combination);
    const int line = Number_Of_Line(input, combination);
    ASSERT_GT(line, 0);
    Example_Dir d;
    Write_File(d / "pile.txt", input);
    const Host_Result r = Run_Host(d.path, "pile.txt");
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, "pile.txt: status 172 (input error 72); report pile.rpt, plot pile.plt, messages pile.msg\n"
                        "  ***** Input Data Error No. 72 *****\n"
                        "  All input load factors for LRFD analysis are zero.\n"
                        "  The sum of the load factors of the combination is 0.000000E+00.\n"
                        "  It must be greater than zero.\n"
                        "  The number of the LRFD load combination in error is 1\n"
                        "  Location: line " + std::to_string(line) + " of the input data file:\n"
                        "  " + combination + "\n");
}
