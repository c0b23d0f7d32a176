// Runs of the host whose outputs could meet: one input run twice at once,
// two inputs of one stem, an input named like one of its own outputs, and a
// run stopped by a signal in its middle. Under their final names the outputs
// are always whole and all from one run, and nothing else is left beside
// the input or in the temporary directory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Host_Runs.h"

using namespace quirn_test;

namespace {

// A reinforced-concrete shaft with 100 LRFD combinations and three sections
// whose moment-curvature is computed at about 100 thrust levels, with the
// special analyses: long enough to be stopped or met in its middle.
std::string Long_Input() { return Read_File(Fixture("host/fixtures/long_shaft_lrfd.inp")); }

bool Has_Nul(const std::string& text) { return text.find('\0') != std::string::npos; }

// What a report or run-message file holds after the names of the run's
// files, the wall-clock lines masked: the same for one input under any name.
std::string After_File_Names(const std::string& text)
{
    const size_t names = text.find("Name of runtime message file:");
    return names == std::string::npos ? text : Without_Clock(text.substr(text.find('\n', names)));
}

// The lock of a folder (as a reader of its outputs takes it), held from its
// making until Release or its end.
class Folder_Lock_Held {
public:
    explicit Folder_Lock_Held(const std::string& folder) : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        EXPECT_GE(fd_, 0);
        EXPECT_EQ(flock(fd_, LOCK_EX), 0);
    }
    ~Folder_Lock_Held() { Release(); }
    void Release()
    {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

off_t Size_Of(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

} // namespace

TEST(HostSharedOutputs, OneInputRunTwiceAtOnceLeavesTheWholeOutputsOfOneRun)
{
    Example_Dir d, tmp, logs;
    Write_File(d / "shaft.inp", Long_Input());

    // Two runs that both end: the outputs are those of one whole run.
    pid_t first = Start_Host(d.path, tmp.path, {"shaft.inp"}, logs / "first");
    pid_t second = Start_Host(d.path, tmp.path, {"shaft.inp"}, logs / "second");
    int w1 = Wait_For(first), w2 = Wait_For(second);
    ASSERT_TRUE(WIFEXITED(w1) && WEXITSTATUS(w1) == 0) << Read_File(logs / "first");
    ASSERT_TRUE(WIFEXITED(w2) && WEXITSTATUS(w2) == 0) << Read_File(logs / "second");
    const std::string plot = Read_File(d / "shaft.plt"), report = Read_File(d / "shaft.rpt"),
                      msgs = Read_File(d / "shaft.msg");
    ASSERT_FALSE(plot.empty());
    EXPECT_FALSE(Has_Nul(plot) || Has_Nul(report) || Has_Nul(msgs));
    EXPECT_TRUE(Has(report, "The analysis ended normally.")) << report.substr(report.size() - 500);
    EXPECT_TRUE(Has(msgs, "The analysis ended normally."));

    // A second run stopped in its middle by Ctrl-C while the first goes on.
    // As long as they last, the outputs beside the input stay those of the
    // earlier run; then they are the first run's, whole. The test holds the
    // lock of the folder meanwhile, so that neither run can put its outputs
    // in place before the test has looked, however slow the machine.
    Folder_Lock_Held lock(d.path);
    first = Start_Host(d.path, tmp.path, {"shaft.inp"}, logs / "first");
    // The first run's analysis ends, and its outputs wait for the lock
    // under hidden names.
    ASSERT_TRUE(Wait_For_Copies_In(d.path)) << Directory_Listing(d.path);
    second = Start_Host(d.path, tmp.path, {"shaft.inp"}, logs / "second");
    ASSERT_TRUE(Wait_For_Run_Under_Way(second, d.path, 6));
    ASSERT_EQ(kill(second, SIGINT), 0);
    w2 = Wait_For(second);
    EXPECT_TRUE(WIFSIGNALED(w2) && WTERMSIG(w2) == SIGINT) << w2;
    auto expect_earlier = [&](const char* when) {
        EXPECT_TRUE(Without_Clock(Read_File(d / "shaft.msg")) == Without_Clock(msgs)) << when;
        EXPECT_EQ(Size_Of(d / "shaft.plt"), (off_t)plot.size()) << when;
        EXPECT_EQ(Size_Of(d / "shaft.rpt"), (off_t)report.size()) << when;
    };
    EXPECT_EQ(waitpid(first, &w1, WNOHANG), 0);
    expect_earlier("the second run stopped, the first waiting for the lock");
    lock.Release();
    w1 = Wait_For(first);
    EXPECT_TRUE(WIFEXITED(w1) && WEXITSTATUS(w1) == 0) << Read_File(logs / "first");
    // (Whole files compared as one truth value: they are megabytes long.)
    EXPECT_TRUE(Read_File(d / "shaft.plt") == plot);
    EXPECT_TRUE(Without_Clock(Read_File(d / "shaft.rpt")) == Without_Clock(report));
    EXPECT_TRUE(Without_Clock(Read_File(d / "shaft.msg")) == Without_Clock(msgs));
    EXPECT_EQ(Directory_Listing(d.path), "shaft.inp shaft.msg shaft.plt shaft.rpt");
    EXPECT_EQ(Directory_Listing(tmp.path), "");
}

TEST(HostSharedOutputs, InputsThatWouldWriteTheSameOutputsInOneCommandAreRefusedBeforeAnyRun)
{
    Example_Dir d, tmp;
    ASSERT_EQ(mkdir((d / "sub").c_str(), 0755), 0);
    Write_File(d / "run.1", Soft_Clay_Loaded(10));
    Write_File(d / "run.2", Soft_Clay_Loaded(30));
    Write_File(d / "ok.txt", Soft_Clay_Loaded(10));
    Write_File(d / "x.rpt", Soft_Clay_Loaded(20));
    ASSERT_EQ(symlink("x.rpt", (d / "y.txt").c_str()), 0);
    const struct {
        const char* args;
        const char* refusal;
    } cases[] = {
        {"ok.txt run.1 run.2",
         "quirn: run.1 and run.2 would write the same outputs (run.rpt, run.plt, run.msg); nothing was run\n"},
        {"run.1 sub/../run.1", "quirn: run.1 and sub/../run.1 would write the same outputs (sub/../run.rpt, "
                               "sub/../run.plt, sub/../run.msg); nothing was run\n"},
        {"y.txt ok.txt x.txt", "quirn: y.txt is an output of x.txt, which would overwrite it; nothing was run\n"},
    };
    for (const auto& c : cases) {
        const Host_Result r = Run_Shell(d.path, tmp.path, std::string("\"$Q\" ") + c.args);
        EXPECT_EQ(r.exit_status, 2) << c.args;
        EXPECT_EQ(r.output, c.refusal) << c.args;
        EXPECT_EQ(Directory_Listing(d.path), "ok.txt run.1 run.2 sub x.rpt y.txt") << c.args;
    }
    EXPECT_EQ(Directory_Listing(tmp.path), "");
}

TEST(HostSharedOutputs, TwoInputsOfOneStemRunAtOnceLeaveTheOutputsOfOneOfThem)
{
    // A pipe in sand under 100 load cases, and the same pipe under the first
    // 20 only: outputs of very different lengths, so that writes of the two
    // runs into one file would show.
    const std::string many = Read_File(Fixture("host/fixtures/pipe_in_sand_100_cases.inp"));
    const size_t first_case = many.find("LOADING\n100\n") + 12;
    size_t case_21 = first_case;
    for (int k = 0; k < 20; ++k) case_21 = many.find('\n', case_21) + 1;
    const std::string few = many.substr(0, first_case - 4) + "20\n" + many.substr(first_case, case_21 - first_case)
                            + many.substr(many.find('\n', many.find("\n100 1 ") + 1) + 1);
    const std::string input[2] = {many, few};

    // The plot of each run alone (the plot does not name its files).
    Example_Dir alone, tmp;
    Write_File(alone / "a.txt", input[0]);
    Write_File(alone / "b.txt", input[1]);
    ASSERT_EQ(Run_Host(alone.path, "a.txt b.txt").exit_status, 0);
    const std::string plot[2] = {Read_File(alone / "a.plt"), Read_File(alone / "b.plt")};
    ASSERT_LT(plot[1].size() * 3, plot[0].size());

    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds; ++round) {
        Example_Dir d;
        Write_File(d / "run.1", input[0]);
        Write_File(d / "run.2", input[1]);
        const Host_Result r = Run_Shell(d.path, tmp.path, "\"$Q\" run.1 & \"$Q\" run.2 & wait");
        EXPECT_TRUE(Has(r.output, "run.1: status 0 (normal end)")) << r.output;
        EXPECT_TRUE(Has(r.output, "run.2: status 0 (normal end)")) << r.output;
        const std::string got = Read_File(d / "run.plt");
        ASSERT_TRUE(got == plot[0] || got == plot[1]) << "round " << round;
        const std::string from = got == plot[0] ? "run.1" : "run.2";
        const std::string report = Read_File(d / "run.rpt"), msgs = Read_File(d / "run.msg");
        EXPECT_TRUE(Has(report, "Name of input data file:      " + from + "\n")) << round;
        EXPECT_TRUE(Has(msgs, "Name of input data file:      " + from + "\n")) << round;
        const std::string stem = from == "run.1" ? "a" : "b";
        EXPECT_TRUE(After_File_Names(report) == After_File_Names(Read_File(alone / (stem + ".rpt")))) << round;
        EXPECT_TRUE(After_File_Names(msgs) == After_File_Names(Read_File(alone / (stem + ".msg")))) << round;
        EXPECT_EQ(report.find("The analysis ended normally."), report.rfind("The analysis ended normally."));
        EXPECT_EQ(Directory_Listing(d.path), "run.1 run.2 run.msg run.plt run.rpt");
    }
    EXPECT_EQ(Directory_Listing(tmp.path), "");
}

TEST(HostSharedOutputs, TheOutputsGetTheirNamesUnderTheLockOfTheFolder)
{
    // While another holds the folder's lock (as a reader of the three files
    // may), an ended run waits with its outputs under temporary names, and
    // the files under the final names stay those of the earlier run.
    Example_Dir d, tmp, logs;
    Write_File(d / "pile.txt", Soft_Clay_Example_With("", ""));
    for (const char* f : {"pile.msg", "pile.plt", "pile.rpt"}) Write_File(d / f, "earlier\n");
    Folder_Lock_Held lock(d.path);
    const pid_t host = Start_Host(d.path, tmp.path, {"pile.txt"}, logs / "log");
    // Waiting: the three outputs moved beside the input under names of their own.
    EXPECT_TRUE(Wait_For_Copies_In(d.path)) << Directory_Listing(d.path);
    int w = 0;
    EXPECT_EQ(waitpid(host, &w, WNOHANG), 0);
    for (const char* f : {"pile.msg", "pile.plt", "pile.rpt"}) EXPECT_EQ(Read_File(d / f), "earlier\n") << f;
    lock.Release();
    w = Wait_For(host);
    EXPECT_TRUE(WIFEXITED(w) && WEXITSTATUS(w) == 0) << Read_File(logs / "log");
    EXPECT_TRUE(Has(Read_File(d / "pile.rpt"), "The analysis ended normally."));
    EXPECT_EQ(Directory_Listing(d.path), "pile.msg pile.plt pile.rpt pile.txt");
    EXPECT_EQ(Directory_Listing(tmp.path), "");
}

TEST(HostSharedOutputs, AnInputNamedLikeItsOwnOutputIsRefusedAndKept)
{
    Example_Dir tmp;
    const std::string input = Soft_Clay_Example_With("", "");
    for (const std::string kind : {"report", "plot", "messages"}) {
        const std::string name = kind == "report" ? "x.rpt" : kind == "plot" ? "x.plt" : "x.msg";
        Example_Dir d;
        Write_File(d / name, input);
        const Host_Result r = Run_Shell(d.path, tmp.path, "\"$Q\" " + name);
        EXPECT_EQ(r.exit_status, 1) << name;
        EXPECT_EQ(r.output, name + ": the input is its own " + kind + " file " + name
                                + ", which the run would overwrite; give the input another extension\n");
        EXPECT_EQ(Read_File(d / name), input);
        EXPECT_EQ(Directory_Listing(d.path), name);
    }
    // An input that is a link to its own report.
    Example_Dir d;
    Write_File(d / "in.rpt", input);
    ASSERT_EQ(symlink("in.rpt", (d / "in.txt").c_str()), 0);
    const Host_Result r = Run_Shell(d.path, tmp.path, "\"$Q\" in.txt");
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_TRUE(Has(r.output, "in.txt: the input is its own report file in.rpt")) << r.output;
    EXPECT_EQ(Read_File(d / "in.rpt"), input);
    EXPECT_EQ(Directory_Listing(d.path), "in.rpt in.txt");
    EXPECT_EQ(Directory_Listing(tmp.path), "");
}

TEST(HostSharedOutputs, AStopSignalInTheMiddleOfARunLeavesNothingOfIt)
{
    const struct {
        int signal;
        bool earlier_outputs;  // outputs of an earlier run beside the input
    } cases[] = {{SIGINT, true}, {SIGTERM, false}, {SIGHUP, true}};
    for (const auto& c : cases) {
        Example_Dir d, tmp, logs;
        Write_File(d / "shaft.inp", Long_Input());
        Write_File(d / "next.txt", Soft_Clay_Example_With("", ""));
        std::string listing = "next.txt shaft.inp";
        if (c.earlier_outputs) {
            for (const char* f : {"shaft.msg", "shaft.plt", "shaft.rpt"}) Write_File(d / f, std::string(f) + " of an earlier run\n");
            listing += " shaft.msg shaft.plt shaft.rpt";
        }
        // The lock of the folder, held meanwhile, keeps a run that the signal
        // has not reached yet (on a busy machine) from putting its outputs in place.
        Folder_Lock_Held lock(d.path);
        const pid_t host = Start_Host(d.path, tmp.path, {"shaft.inp", "next.txt"}, logs / "log");
        ASSERT_TRUE(Wait_For_Run_Under_Way(host, d.path)) << Read_File(logs / "log");
        ASSERT_EQ(kill(host, c.signal), 0);
        const int w = Wait_For(host);
        lock.Release();
        // Ended by the signal, as a shell sees it: exit status 128 + the signal.
        EXPECT_TRUE(WIFSIGNALED(w) && WTERMSIG(w) == c.signal) << c.signal << " " << w;
        EXPECT_EQ(Processes_Working_In(tmp.path), 0) << c.signal;
        EXPECT_EQ(Directory_Listing(tmp.path), "") << c.signal;
        EXPECT_EQ(Directory_Listing(d.path), listing) << c.signal;
        if (c.earlier_outputs) {
            EXPECT_EQ(Read_File(d / "shaft.plt"), "shaft.plt of an earlier run\n") << c.signal;
        }
        const std::string log = Read_File(logs / "log");
        EXPECT_EQ(log.find("shaft.inp: stopped by signal " + std::to_string(c.signal) + " ("), 0u) << log;
        EXPECT_TRUE(Has(log, "; nothing of this run was written beside the input\n")) << log;
        EXPECT_FALSE(Has(log, "next.txt")) << log;
    }
}

TEST(HostSharedOutputs, AnInterruptStopsABackgroundRunAndAHangUpUnderNohupDoesNot)
{
    // A shell script starts its background jobs with SIGINT ignored: an
    // interrupt of the batch stops the run all the same, as in a terminal.
    {
        Example_Dir d, tmp, logs;
        Write_File(d / "shaft.inp", Long_Input());
        Folder_Lock_Held lock(d.path);
        const pid_t host = Start_Host(d.path, tmp.path, {"shaft.inp"}, logs / "log", {SIGINT});
        ASSERT_TRUE(Wait_For_Run_Under_Way(host, d.path)) << Read_File(logs / "log");
        ASSERT_EQ(kill(host, SIGINT), 0);
        const int w = Wait_For(host);
        lock.Release();
        EXPECT_TRUE(WIFSIGNALED(w) && WTERMSIG(w) == SIGINT) << w;
        EXPECT_EQ(Directory_Listing(tmp.path), "");
        EXPECT_EQ(Directory_Listing(d.path), "shaft.inp");
    }
    // Under nohup (SIGHUP ignored) a hang-up leaves the run going: its
    // analysis ends and its outputs wait for the lock of the folder, which
    // the test holds; a termination then stops it.
    {
        Example_Dir d, tmp, logs;
        Write_File(d / "shaft.inp", Long_Input());
        Folder_Lock_Held lock(d.path);
        const pid_t host = Start_Host(d.path, tmp.path, {"shaft.inp"}, logs / "log", {SIGHUP});
        ASSERT_TRUE(Wait_For_Run_Under_Way(host, d.path)) << Read_File(logs / "log");
        ASSERT_EQ(kill(host, SIGHUP), 0);
        EXPECT_TRUE(Wait_For_Copies_In(d.path)) << "the hang-up stopped a run under nohup\n" << Read_File(logs / "log");
        int w = 0;
        EXPECT_EQ(waitpid(host, &w, WNOHANG), 0) << "the hang-up stopped a run under nohup";
        ASSERT_EQ(kill(host, SIGTERM), 0);
        w = Wait_For(host);
        lock.Release();
        EXPECT_TRUE(WIFSIGNALED(w) && WTERMSIG(w) == SIGTERM) << w;
        EXPECT_EQ(Directory_Listing(d.path), "shaft.inp");
        EXPECT_EQ(Directory_Listing(tmp.path), "");
    }
}
