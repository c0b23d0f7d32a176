// The command-line host as a batch script sees it: its exit status for each
// kind of run result, and a missing input refused before anything is written.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <dirent.h>

#include "../examples/Example_Runs.h"

using namespace quirn_test;

namespace {

struct Host_Result {
    int exit_status = -1;
    std::string output;
};

// Runs the host with the arguments in dir; brings back its exit status and
// what it printed.
Host_Result Run_Host(const std::string& dir, const std::string& args)
{
    Host_Result r;
    const std::string command = "cd '" + dir + "' && '" + QUIRN_HOST_EXE + "' " + args + " 2>&1";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    const int w = pclose(p);
    if (WIFEXITED(w)) r.exit_status = WEXITSTATUS(w);
    return r;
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
