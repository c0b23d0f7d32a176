// What the host does with its standard output and its outputs' permissions:
// a closed pipe, a full disk or no standard output at all ends no run and
// skips no input, and the host says so on standard error and exits
// non-zero; outputs copied from another file system get the permissions
// and the group that moved ones get: those of a new file of the folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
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

// The outputs of a normal run of the soft-clay example's input with the
// given load, whole: the plot as a run alone writes it.
void Expect_Normal_Outputs(const std::string& dir, const std::string& stem, const std::string& plot)
{
    EXPECT_TRUE(Read_File(dir + "/" + stem + ".plt") == plot) << dir << " " << stem;
    for (const char* ext : {".rpt", ".msg"}) {
        const std::string text = Read_File(dir + "/" + stem + ext);
        EXPECT_TRUE(Has(text, "The analysis ended normally.")) << stem << ext;
        EXPECT_FALSE(Has(text, "status 0")) << stem << ext;  // no status line went into an output
    }
}

std::string Plot_Of_Load(int kips)
{
    Example_Dir d;
    Write_File(d / "pile.txt", Soft_Clay_Loaded(kips));
    EXPECT_EQ(Run_Host(d.path, "pile.txt").exit_status, 0);
    return Read_File(d / "pile.plt");
}

mode_t Mode_Of(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

gid_t Group_Of(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_gid : (gid_t)-1;
}

} // namespace

TEST(HostStandardOutput, APipeClosedAfterTheFirstLineEndsNoRunAndSkipsNoInput)
{
    // a1 in folder A, a2 and a3 in folder B, whose lock the test holds
    // until it has read the first status line and closed the pipe: the
    // host writes the second line into a pipe without reader.
    const std::string plot = Plot_Of_Load(10), plot2 = Plot_Of_Load(20), plot3 = Plot_Of_Load(30);
    Example_Dir top, tmp, logs;
    ASSERT_EQ(mkdir((top / "A").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((top / "B").c_str(), 0755), 0);
    Write_File(top / "A/a1.txt", Soft_Clay_Loaded(10));
    Write_File(top / "B/a2.txt", Soft_Clay_Loaded(20));
    Write_File(top / "B/a3.txt", Soft_Clay_Loaded(30));
    const int lock = open((top / "B").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t host = fork();
    if (host == 0) {
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) signal(sig, SIG_DFL);
        const int err = open((logs / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err < 0 || dup2(out[1], 1) < 0 || dup2(err, 2) < 0 || chdir(top.path.c_str()) != 0
            || setenv("TMPDIR", tmp.path.c_str(), 1) != 0)
            _exit(127);
        close(out[0]);
        close(out[1]);
        execl(QUIRN_HOST_EXE, "quirn", "A/a1.txt", "B/a2.txt", "B/a3.txt", (char*)nullptr);
        _exit(127);
    }
    close(out[1]);
    std::string first;
    char c = 0;
    pollfd p{out[0], POLLIN, 0};
    while (first.find('\n') == std::string::npos && poll(&p, 1, 120000) == 1 && read(out[0], &c, 1) == 1) first += c;
    close(out[0]);
    close(lock);
    const int w = Wait_For(host);
    EXPECT_EQ(first, "A/a1.txt: status 0 (normal end); report A/a1.rpt, plot A/a1.plt, messages A/a1.msg\n");
    EXPECT_TRUE(WIFEXITED(w) && WEXITSTATUS(w) == 1) << w;
    EXPECT_EQ(Read_File(logs / "err"),
              "quirn: the status lines could not be written to standard output: " + std::string(std::strerror(EPIPE)) + "\n");
    Expect_Normal_Outputs(top / "A", "a1", plot);
    Expect_Normal_Outputs(top / "B", "a2", plot2);
    Expect_Normal_Outputs(top / "B", "a3", plot3);
    EXPECT_EQ(Directory_Listing(tmp.path), "");
}

TEST(HostStandardOutput, AFullOrClosedStandardOutputIsReportedAtTheEnd)
{
    const std::string plot = Plot_Of_Load(10), plot3 = Plot_Of_Load(30);
    const struct {
        const char* what;
        const char* redirection;
        int error;
    } cases[] = {{"a full disk", "2>&1 > /dev/full", ENOSPC}, {"no standard output", "2>&1 >&-", EBADF}};
    for (const auto& c : cases) {
        Example_Dir d, tmp;
        Write_File(d / "a1.txt", Soft_Clay_Loaded(10));
        Write_File(d / "a3.txt", Soft_Clay_Loaded(30));
        const Host_Result r = Run_Shell(d.path, tmp.path, std::string("\"$Q\" a1.txt a3.txt ") + c.redirection);
        EXPECT_EQ(r.exit_status, 1) << c.what << "\n" << r.output;
        EXPECT_EQ(r.output, "quirn: the status lines could not be written to standard output: "
                                + std::string(std::strerror(c.error)) + "\n")
            << c.what;
        Expect_Normal_Outputs(d.path, "a1", plot);
        Expect_Normal_Outputs(d.path, "a3", plot3);
        EXPECT_EQ(Directory_Listing(d.path), "a1.msg a1.plt a1.rpt a1.txt a3.msg a3.plt a3.rpt a3.txt") << c.what;
        EXPECT_EQ(Directory_Listing(tmp.path), "") << c.what;
    }
}

TEST(HostOutputPermissions, CopiedOutputsTakeTheModeOfTheUmaskAsMovedOnesDo)
{
    // Copied: the rename from the temporary directory fails as it does
    // across file systems; and, where /dev/shm lies on another file system
    // than the test's folders, a temporary directory there.
    Example_Dir probe;
    struct stat here, shm;
    const bool shm_apart = stat("/dev/shm", &shm) == 0 && stat(probe.path.c_str(), &here) == 0 && shm.st_dev != here.st_dev
                           && access("/dev/shm", W_OK) == 0;
    for (const mode_t mask : {022, 027, 077}) {
        for (const int way : {0, 1, 2}) {
            if (way == 2 && !shm_apart) continue;
            const char* what = way == 0 ? "moved" : way == 1 ? "copied" : "copied from /dev/shm";
            Example_Dir d, tmp;
            std::string tmp_path = tmp.path;
            char shm_dir[] = "/dev/shm/quirn_test_XXXXXX";
            if (way == 2) tmp_path = mkdtemp(shm_dir);
            Write_File(d / "pile.txt", Soft_Clay_Example_With("", ""));
            const std::string host = way == 1 ? Faulty_Host({"QUIRN_FAIL_RENAME_FROM=/quirn_run_=" + std::to_string(EXDEV)})
                                              : std::string("\"$Q\"");
            char umask_text[8];
            std::snprintf(umask_text, sizeof umask_text, "%03o", (unsigned)mask);
            const Host_Result r = Run_Shell(d.path, tmp_path, std::string("umask ") + umask_text + " && " + host + " pile.txt");
            EXPECT_EQ(r.exit_status, 0) << what << "\n" << r.output;
            for (const char* f : kOutputs)
                EXPECT_EQ(Mode_Of(d / f), 0666 & ~mask) << what << " " << f << ", umask " << umask_text;
            EXPECT_EQ(Directory_Listing(tmp_path), "") << what;
            if (way == 2) rmdir(shm_dir);
        }
    }
}

TEST(HostOutputPermissions, OutputsInAFolderThatGivesItsGroupTakeThatGroup)
{
    // A shared folder with the setgid bit and a group of its own: a file
    // made in it gets that group, and so do the outputs, moved or copied,
    // also for a runner who is no member of the group (whose outputs are
    // then copied). Under umask 007 the group may read and write them.
    if (geteuid() != 0) GTEST_SKIP() << "giving a folder another group and running as another user need root";
    if (Run_Command("command -v setpriv").exit_status != 0) GTEST_SKIP() << "setpriv (util-linux) is needed";
    const gid_t shared = 4242;
    const struct {
        const char* what;
        std::string command;
    } cases[] = {
        {"moved", "\"$Q\" pile.txt"},
        {"copied", Faulty_Host({"QUIRN_FAIL_RENAME_FROM=/quirn_run_=" + std::to_string(EXDEV)}) + " pile.txt"},
        {"by a runner outside the group", "setpriv --reuid=65533 --regid=65533 --clear-groups \"$Q\" pile.txt"},
    };
    for (const auto& c : cases) {
        Example_Dir d, tmp;
        ASSERT_EQ(chown(d.path.c_str(), (uid_t)-1, shared), 0);
        ASSERT_EQ(chmod(d.path.c_str(), 02777), 0);
        ASSERT_EQ(chmod(tmp.path.c_str(), 0777), 0);
        Write_File(d / "pile.txt", Soft_Clay_Example_With("", ""));
        ASSERT_EQ(chmod((d / "pile.txt").c_str(), 0644), 0);
        const Host_Result r = Run_Shell(d.path, tmp.path, "umask 007 && " + c.command);
        EXPECT_EQ(r.exit_status, 0) << c.what << "\n" << r.output;
        for (const char* f : kOutputs) {
            EXPECT_EQ(Group_Of(d / f), shared) << c.what << " " << f;
            EXPECT_EQ(Mode_Of(d / f), 0660u) << c.what << " " << f;
        }
        EXPECT_EQ(Directory_Listing(tmp.path), "") << c.what;
    }
}
