// The host never replaces good results with worse ones: a run whose outputs
// could not be written whole (a full disk, a file too large, too many open
// files, a copy that failed) or could not all take their final names leaves
// the outputs of the earlier run byte for byte, and says why, naming the
// folder and the system's reason. A host killed on the way (waiting for the
// lock, copying, between its renames) leaves hidden files that the next run
// in the folder ends, so that the final names again hold one run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "Host_Runs.h"

using namespace quirn_test;

namespace {

const char* const kOutputs[3] = {"pile.msg", "pile.plt", "pile.rpt"};

std::string Earlier(const std::string& output) { return output + " of an earlier run\n"; }

void Write_Earlier_Outputs(const std::string& dir)
{
    for (const char* f : kOutputs) Write_File(dir + "/" + f, Earlier(f));
}

// The outputs of the earlier run are there byte for byte, and nothing else
// beside the input.
void Expect_Earlier_Outputs(const std::string& dir, const std::string& what)
{
    for (const char* f : kOutputs) EXPECT_EQ(Read_File(dir + "/" + f), Earlier(f)) << what;
    EXPECT_EQ(Directory_Listing(dir), "pile.msg pile.plt pile.rpt pile.txt") << what;
}

// A small file system (tmpfs) mounted on a directory while it lives.
struct Small_File_System {
    Example_Dir dir;
    bool mounted = false;
    explicit Small_File_System(const char* size)
    {
        mounted = geteuid() == 0 && mount("tmpfs", dir.path.c_str(), "tmpfs", 0, size) == 0;
    }
    ~Small_File_System()
    {
        if (mounted) umount2(dir.path.c_str(), MNT_DETACH);
    }
};

std::string Errno_Text(int e) { return std::strerror(e); }

std::string Fault(const std::string& variable, const std::string& pattern, int number)
{
    return variable + "=" + pattern + "=" + std::to_string(number);
}

// The soft-clay example's outputs as a run of the same input alone writes
// them (the plot names no file).
std::string Reference_Plot()
{
    Example_Dir d;
    Write_File(d / "pile.txt", Soft_Clay_Example_With("", ""));
    EXPECT_EQ(Run_Host(d.path, "pile.txt").exit_status, 0);
    return Read_File(d / "pile.plt");
}

} // namespace

TEST(HostEarlierOutputs, ARunWhoseOutputsCouldNotBeWrittenWholeLeavesTheEarlierOnes)
{
    // The soft-clay example writes a report of 20 kB, a plot of 70 kB and
    // run messages of 6 kB.
    const struct {
        const char* what;
        std::string command;  // $Q is the host
        std::string said;     // in the status line, after "pile.txt: status N (...); "
        std::string input = Soft_Clay_Example_With("", "");
    } cases[] = {
        {"files larger than 32 kB refused (the plot cannot be written)",
         "trap '' XFSZ; ulimit -f 64 && \"$Q\" pile.txt",
         "the outputs could not be written whole in the temporary directory TMP (" + Errno_Text(EFBIG) + ")"},
        {"four open files at most (the report cannot be opened)",
         "exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; ulimit -n 4 && \"$Q\" pile.txt",
         "the outputs could not be written whole in the temporary directory TMP (" + Errno_Text(EMFILE) + ")"},
        {"the copy into the folder from another file system meets a full disk",
         Faulty_Host({Fault("QUIRN_FAIL_RENAME_FROM", "/quirn_run_", EXDEV),
                      Fault("QUIRN_FAIL_WRITE", "/.quirn_", ENOSPC)}) + " pile.txt",
         "the outputs could not be put beside the input: cannot copy "},
        {"files larger than 4 kB refused after another error ended the run (the report cannot be written)",
         "trap '' XFSZ; ulimit -f 8 && \"$Q\" pile.txt",
         "the outputs could not be written whole in the temporary directory TMP (" + Errno_Text(EFBIG) + ")",
         Pile_Too_Stiff_With_Stiffness_Matrix()},
        {"files larger than 1 kB refused after another error ended the run (not even the run messages)",
         "trap '' XFSZ; ulimit -f 2 && \"$Q\" pile.txt",
         "the outputs could not be written whole in the temporary directory TMP (" + Errno_Text(EFBIG) + ")",
         Pile_Too_Stiff_With_Stiffness_Matrix()},
        {"the copy into the folder fails as it is closed",
         Faulty_Host({Fault("QUIRN_FAIL_RENAME_FROM", "/quirn_run_", EXDEV), Fault("QUIRN_FAIL_CLOSE", "/.quirn_", EIO)})
             + " pile.txt",
         "the outputs could not be put beside the input: cannot write DIR/.quirn_"},
    };
    for (const auto& c : cases) {
        Example_Dir d, tmp;
        Write_File(d / "pile.txt", c.input);
        Write_Earlier_Outputs(d.path);
        const Host_Result r = Run_Shell(d.path, tmp.path, c.command);
        EXPECT_EQ(r.exit_status, 1) << c.what << "\n" << r.output;
        std::string said = c.said;
        for (const auto& name : {std::make_pair(std::string("TMP"), tmp.path), std::make_pair(std::string("DIR"), d.path)}) {
            const size_t at = said.find(name.first);
            if (at != std::string::npos) said.replace(at, name.first.size(), name.second);
        }
        EXPECT_TRUE(Has(r.output, "pile.txt: status ")) << c.what << "\n" << r.output;
        EXPECT_TRUE(Has(r.output, "); " + said)) << c.what << "\n" << r.output;
        EXPECT_TRUE(Has(r.output, "no output was written, and the outputs of an earlier run stay as they were\n"))
            << c.what << "\n" << r.output;
        Expect_Earlier_Outputs(d.path, c.what);
        EXPECT_EQ(Directory_Listing(tmp.path), "") << c.what;
    }

    // The engine's text of the failure is shown under the status line: the
    // plot file that could not take what was written, and why.
    Example_Dir d, tmp;
    Write_File(d / "pile.txt", Soft_Clay_Example_With("", ""));
    const Host_Result r = Run_Shell(d.path, tmp.path, "trap '' XFSZ; ulimit -f 64 && \"$Q\" pile.txt 2>/dev/null");
    EXPECT_TRUE(Has(r.output, "pile.txt: status 205 (runtime error 5); the outputs could not be written whole"))
        << r.output;
    EXPECT_TRUE(Has(r.output, "\n  **** Runtime Error No. 5 ****\n")) << r.output;
    EXPECT_TRUE(Has(r.output, "  Reason given by the system: " + Errno_Text(EFBIG) + "\n")) << r.output;
    EXPECT_EQ(Directory_Listing(d.path), "pile.txt");
}

TEST(HostEarlierOutputs, AnOrdinaryErrorStillReplacesTheEarlierOutputs)
{
    Example_Dir d, tmp;
    Write_File(d / "pile.txt", Soft_Clay_Example_With("Units USCS\n", "Units USC\n"));
    Write_Earlier_Outputs(d.path);
    const Host_Result r = Run_Shell(d.path, tmp.path, "\"$Q\" pile.txt");
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_TRUE(Has(r.output, "pile.txt: status 143 (input error 43); report pile.rpt, plot pile.plt, messages pile.msg\n"))
        << r.output;
    EXPECT_TRUE(Has(Read_File(d / "pile.rpt"), "The analysis ended due to input error No. 43."));
    EXPECT_TRUE(Has(Read_File(d / "pile.msg"), "The analysis ended due to input error No. 43."));
}

// On a small file system of its own (where the test may mount one): the
// temporary directory on it, and then the input's folder too.
TEST(HostEarlierOutputs, ASmallTemporaryFileSystemLeavesTheEarlierOutputs)
{
    const Small_File_System small("size=64k");
    if (!small.mounted) GTEST_SKIP() << "no small file system can be mounted here (root and mounts are needed)";
    for (const bool input_there_too : {false, true}) {
        const char* what = input_there_too ? "input on the small file system" : "input elsewhere";
        Example_Dir elsewhere;
        const std::string tmp = small.dir / "tmp", folder = input_there_too ? small.dir / "in" : elsewhere.path;
        ASSERT_EQ(mkdir(tmp.c_str(), 0700), 0);
        if (input_there_too) {
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        }
        Write_File(folder + "/pile.txt", Soft_Clay_Example_With("", ""));
        Write_Earlier_Outputs(folder);
        const Host_Result r = Run_Shell(folder, tmp, "\"$Q\" pile.txt 2>/dev/null");
        EXPECT_EQ(r.exit_status, 1) << what << "\n" << r.output;
        EXPECT_TRUE(Has(r.output, "pile.txt: status 205 (runtime error 5); the outputs could not be written whole in the "
                                  "temporary directory " + tmp + " (" + Errno_Text(ENOSPC) + ")"))
            << what << "\n" << r.output;
        Expect_Earlier_Outputs(folder, what);
        EXPECT_EQ(Directory_Listing(tmp), "") << what;
        Run_Command("rm -rf '" + tmp + "' '" + small.dir / "in" + "'");
    }
}

TEST(HostEarlierOutputs, AFinalNameThatCannotBeReplacedLeavesTheEarlierSetWhole)
{
    // Renames that fail once: a final name whose output cannot be set aside,
    // or that a copy cannot take after others already have theirs.
    const struct {
        const char* what;
        std::string fault;
        std::string said;
    } cases[] = {
        {"the earlier report cannot be set aside", Fault("QUIRN_FAIL_RENAME_TO", ".old.rpt", EPERM),
         "cannot replace DIR/pile.rpt: " + Errno_Text(EPERM)},
        {"the earlier plot cannot be set aside", Fault("QUIRN_FAIL_RENAME_TO", ".old.plt", EPERM),
         "cannot replace DIR/pile.plt: " + Errno_Text(EPERM)},
        {"the plot cannot take its name after the report", Fault("QUIRN_FAIL_RENAME_TO", "/pile.plt", EPERM),
         "to DIR/pile.plt: " + Errno_Text(EPERM)},
        {"the run messages cannot take their name last", Fault("QUIRN_FAIL_RENAME_TO", "/pile.msg", EIO),
         "to DIR/pile.msg: " + Errno_Text(EIO)},
    };
    for (const auto& c : cases) {
        Example_Dir d, tmp;
        Write_File(d / "pile.txt", Soft_Clay_Example_With("", ""));
        Write_Earlier_Outputs(d.path);
        const Host_Result r = Run_Shell(d.path, tmp.path, Faulty_Host({c.fault}) + " pile.txt");
        EXPECT_EQ(r.exit_status, 1) << c.what << "\n" << r.output;
        std::string said = c.said;
        said.replace(said.find("DIR"), 3, d.path);
        EXPECT_TRUE(Has(r.output, said)) << c.what << "\n" << r.output;
        EXPECT_TRUE(Has(r.output, "no output was written, and the outputs of an earlier run stay as they were\n"))
            << c.what << "\n" << r.output;
        Expect_Earlier_Outputs(d.path, c.what);
        EXPECT_EQ(Directory_Listing(tmp.path), "") << c.what;
    }
}

// Final names that another user's file holds in a folder with the sticky
// bit, or that are immutable, are refused before the run.
TEST(HostEarlierOutputs, FinalNamesThatCannotBeReplacedAreRefusedBeforeTheRun)
{
    if (geteuid() != 0) GTEST_SKIP() << "another user's file and an immutable file need root to be made";
    if (Run_Command("command -v setpriv").exit_status != 0) GTEST_SKIP() << "setpriv (util-linux) is needed";
    {
        // A shared folder: the input and the earlier report are the
        // runner's, the earlier plot belongs to another user.
        Example_Dir d, tmp;
        ASSERT_EQ(chmod(d.path.c_str(), 01777), 0);
        ASSERT_EQ(chmod(tmp.path.c_str(), 01777), 0);
        Write_File(d / "pile.txt", Soft_Clay_Example_With("", ""));
        Write_Earlier_Outputs(d.path);
        for (const char* f : {"pile.txt", "pile.rpt", "pile.msg"}) ASSERT_EQ(chown((d / f).c_str(), 65533, 65533), 0);
        ASSERT_EQ(chown((d / "pile.plt").c_str(), 65534, 65534), 0);
        const Host_Result r =
            Run_Shell(d.path, tmp.path, "setpriv --reuid=65533 --regid=65533 --clear-groups \"$Q\" pile.txt");
        EXPECT_EQ(r.exit_status, 1) << r.output;
        EXPECT_EQ(r.output, "pile.txt: cannot replace the outputs of an earlier run: " + d.path
                                + "/pile.plt belongs to another user, and in a folder with the sticky bit only its "
                                  "owner may replace it; nothing was run\n");
        Expect_Earlier_Outputs(d.path, "sticky");
        EXPECT_EQ(Directory_Listing(tmp.path), "");
    }
    Example_Dir d, tmp;
    Write_File(d / "pile.txt", Soft_Clay_Example_With("", ""));
    Write_Earlier_Outputs(d.path);
    if (Run_Command("chattr +i '" + d / "pile.plt" + "' 2>&1").exit_status != 0)
        GTEST_SKIP() << "this file system keeps no immutable attribute";
    const Host_Result r = Run_Shell(d.path, tmp.path, "\"$Q\" pile.txt");
    Run_Command("chattr -i '" + d / "pile.plt" + "'");
    EXPECT_EQ(r.exit_status, 1) << r.output;
    EXPECT_EQ(r.output, "pile.txt: cannot replace the outputs of an earlier run: " + d.path
                            + "/pile.plt is immutable (attribute i); nothing was run\n");
    Expect_Earlier_Outputs(d.path, "immutable");
}

TEST(HostEarlierOutputs, TheNextRunInTheFolderEndsTheSetOfAKilledHost)
{
    const std::string plot = Reference_Plot();
    const struct {
        const char* what;
        std::string killer;  // the faults that kill the host; empty: killed while it waits for the lock
        bool completed;      // the killed run's outputs stand; else the earlier ones
    } cases[] = {
        {"killed while it waits for the lock of the folder", "", false},
        {"killed while it copies from another file system",
         Faulty_Host({Fault("QUIRN_FAIL_RENAME_FROM", "/quirn_run_", EXDEV), "QUIRN_KILL_AT_WRITE=/.quirn_"}), false},
        {"killed as it sets an earlier output aside", Faulty_Host({"QUIRN_KILL_AT_RENAME_TO=.old.plt"}), false},
        {"killed between the renames to the final names", Faulty_Host({"QUIRN_KILL_AT_RENAME_TO=/pile.plt"}), true},
    };
    for (const auto& c : cases) {
        Example_Dir d, tmp, logs;
        Write_File(d / "pile.txt", Soft_Clay_Example_With("", ""));
        Write_File(d / "other.txt", Soft_Clay_Loaded(20));
        Write_Earlier_Outputs(d.path);
        if (c.killer.empty()) {
            const int lock = open(d.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ASSERT_GE(lock, 0);
            ASSERT_EQ(flock(lock, LOCK_EX), 0);
            const pid_t host = Start_Host(d.path, tmp.path, {"pile.txt"}, logs / "log");
            EXPECT_TRUE(Wait_For_Copies_In(d.path)) << Directory_Listing(d.path);
            ASSERT_EQ(kill(host, SIGKILL), 0);
            Wait_For(host);
            close(lock);
        } else {
            const Host_Result r = Run_Shell(d.path, tmp.path, c.killer + " pile.txt");
            EXPECT_EQ(r.exit_status, 128 + SIGKILL) << c.what << "\n" << r.output;
        }
        EXPECT_FALSE(Hidden_Set_Files(d.path).empty()) << c.what;
        // The next run in the folder, of another input.
        const Host_Result next = Run_Host(d.path, "other.txt");
        EXPECT_EQ(next.exit_status, 0) << c.what << "\n" << next.output;
        EXPECT_TRUE(Hidden_Set_Files(d.path).empty()) << c.what << ": " << Directory_Listing(d.path);
        if (c.completed) {
            EXPECT_TRUE(Read_File(d / "pile.plt") == plot) << c.what;
            for (const char* f : {"pile.rpt", "pile.msg"})
                EXPECT_TRUE(Has(Read_File(d / f), "The analysis ended normally.")) << c.what << " " << f;
        } else {
            for (const char* f : kOutputs) EXPECT_EQ(Read_File(d / f), Earlier(f)) << c.what;
        }
        EXPECT_EQ(Directory_Listing(d.path),
                  "other.msg other.plt other.rpt other.txt pile.msg pile.plt pile.rpt pile.txt")
            << c.what;
    }
}

TEST(HostEarlierOutputs, AStopSignalBeforeTheRenamesLeavesTheEarlierOutputsAndOneDuringThemLetsThemStand)
{
    const std::string plot = Reference_Plot();
    const struct {
        const char* what;
        std::string fault;
        int signal;
        bool stand;  // the run's outputs stand
    } cases[] = {
        {"an interrupt as the lock of the folder is taken", Fault("QUIRN_SIGNAL_AT_LOCK", "/quirn_test_", SIGINT),
         SIGINT, false},
        {"a termination as the plot takes its final name", Fault("QUIRN_SIGNAL_AT_RENAME_TO", "/pile.plt", SIGTERM),
         SIGTERM, true},
    };
    for (const auto& c : cases) {
        Example_Dir d, tmp;
        Write_File(d / "pile.txt", Soft_Clay_Example_With("", ""));
        Write_File(d / "next.txt", Soft_Clay_Loaded(20));
        Write_Earlier_Outputs(d.path);
        const Host_Result r = Run_Shell(d.path, tmp.path, Faulty_Host({c.fault}) + " pile.txt next.txt");
        EXPECT_EQ(r.exit_status, 128 + c.signal) << c.what << "\n" << r.output;
        const std::string signal = "signal " + std::to_string(c.signal) + " (" + strsignal(c.signal) + ")";
        if (c.stand) {
            // (The shell may add a line of its own about the signal.)
            const std::string line = "pile.txt: status 0 (normal end); report pile.rpt, plot pile.plt, messages "
                                     "pile.msg; stopped by " + signal + ", which came as these outputs were put in "
                                     "place: they stand\n";
            EXPECT_EQ(r.output.compare(0, line.size(), line), 0) << c.what << "\n" << r.output;
            EXPECT_TRUE(Read_File(d / "pile.plt") == plot) << c.what;
            EXPECT_EQ(Directory_Listing(d.path), "next.txt pile.msg pile.plt pile.rpt pile.txt") << c.what;
        } else {
            const std::string line = "pile.txt: stopped by " + signal + "; nothing of this run was written beside the input\n";
            EXPECT_EQ(r.output.compare(0, line.size(), line), 0) << c.what << "\n" << r.output;
            for (const char* f : kOutputs) EXPECT_EQ(Read_File(d / f), Earlier(f)) << c.what;
            EXPECT_EQ(Directory_Listing(d.path), "next.txt pile.msg pile.plt pile.rpt pile.txt") << c.what;
        }
        EXPECT_EQ(Directory_Listing(tmp.path), "") << c.what;
    }
}
