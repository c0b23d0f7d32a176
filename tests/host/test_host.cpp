// The command-line host as a batch script sees it: its exit status for each
// kind of run result, a missing input refused before anything is written,
// runs started at once that each analyse their own input and leave nothing
// but their outputs, and the problem text of an error shown with its status.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <dirent.h>

#include "../examples/Example_Runs.h"

using namespace quirn_test;

namespace {

struct Host_Result {
    int exit_status = -1;
    std::string output;
};

// Runs the shell command; brings back its exit status and what it printed.
Host_Result Run_Command(const std::string& command)
{
    Host_Result r;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    const int w = pclose(p);
    if (WIFEXITED(w)) r.exit_status = WEXITSTATUS(w);
    return r;
}

// Runs the host with the arguments in dir.
Host_Result Run_Host(const std::string& dir, const std::string& args)
{
    return Run_Command("cd '" + dir + "' && '" + QUIRN_HOST_EXE + "' " + args + " 2>&1");
}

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

std::string Soft_Clay_Example_With(const std::string& from, const std::string& to)
{
    return Example_With("pipe_in_soft_clay_uscs.txt", from, to);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The soft-clay example with its first lateral load set to kips (each load
// gives a different plot file).
std::string Soft_Clay_Loaded(int kips)
{
    return Soft_Clay_Example_With("1 1 10000.0 0.0 0.0 1", "1 1 " + std::to_string(kips * 1000) + ".0 0.0 0.0 1");
}

// Runs the shell command in dir, with the host's path in $Q and its
// temporary directory set to tmp.
Host_Result Run_Shell(const std::string& dir, const std::string& tmp, const std::string& command)
{
    return Run_Command("cd '" + dir + "' && export TMPDIR='" + tmp + "' Q='" + QUIRN_HOST_EXE + "' && { " + command
                       + " ; } 2>&1");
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
    Example_Dir d;
    // An input error: the heading and the problem line from the report, not the advice.
    Write_File(d / "units.txt", Soft_Clay_Example_With("Units USCS\n", "Units USC\n"));
    Host_Result r = Run_Host(d.path, "units.txt");
    EXPECT_TRUE(Has(r.output, "units.txt: status 143 (input error 43); report units.rpt, plot units.plt, messages "
                              "units.msg\n  **** Input Data Error No. 43 ****\n  Problem:  The OPTIONS line \"Units "
                              "USC\" is not one of the lines of the option Units.\n"))
        << r.output;
    EXPECT_FALSE(Has(r.output, "Solution:")) << r.output;

    // A report that cannot be made: its error from the run messages, with the
    // system's reason.
    Write_File(d / "folder.txt", Soft_Clay_Example_With("", ""));
    ASSERT_EQ(mkdir((d / "folder.rpt").c_str(), 0755), 0);
    r = Run_Host(d.path, "folder.txt");
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_TRUE(Has(r.output, "folder.txt: status 204 (runtime error 4);")) << r.output;
    EXPECT_TRUE(Has(r.output, "\n  **** Runtime Error No. 4 ****\n  The name of the output report file is corrupted.\n"
                              "  The file /"))
        << r.output;
    EXPECT_TRUE(Has(r.output, "/folder.rpt cannot be opened.\n  Reason given by the system: " + std::string(std::strerror(EISDIR))
                              + "\n"))
        << r.output;

    // A good run: the status line alone.
    Write_File(d / "good.txt", Soft_Clay_Example_With("", ""));
    r = Run_Host(d.path, "good.txt");
    EXPECT_EQ(r.output.find("\n  "), std::string::npos) << r.output;
}
