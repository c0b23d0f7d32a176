// The host's analysis process and its stop signals: each analysis runs in a
// forked child process, which starts from the host's state (the engine is
// never called in the host itself, so every child starts from the state of a
// new process), and a stop signal ends the child at once.
#include "Analysis_Process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/mman.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "Output_Files.h"
#include "run/LGO.h"

namespace quirn_host {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kStopSignalCount = sizeof kStopSignals / sizeof kStopSignals[0];

// Written by the signal handler, read by the host between its steps.
volatile sig_atomic_t g_stop_signal = 0;
// The analysis process that the handler ends; 0 while none runs. It is set
// and cleared with the stop signals blocked, and cleared only before the
// ended process is reaped, so its number can never name another process.
volatile sig_atomic_t g_analysis_pid = 0;
bool g_caught[kStopSignalCount] = {};

void On_Stop_Signal(int sig)
{
    const int saved_errno = errno;
    if (g_stop_signal == 0) g_stop_signal = sig;
    const pid_t pid = g_analysis_pid;
    if (pid > 0) kill(pid, SIGKILL);
    errno = saved_errno;
}

sigset_t Stop_Signal_Set()
{
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kStopSignals) sigaddset(&set, sig);
    return set;
}

// What the child tells the host through memory shared by the two processes
// (no file descriptor is needed, so a run near the limit of open files
// fails in the engine, where it is reported, and not here).
struct Child_Report {
    int returned;       // 1 when LGO returned
    int status;         // its status
    int chdir_errno;    // the reason the working directory could not be entered
};

// A file in memory that takes the analysis's console (standard error), so
// that the host can read what the engine said there; -1 when none can be
// made (the console is then the host's own).
int Make_Console_File()
{
#ifdef __linux__
    return memfd_create("quirn-console", MFD_CLOEXEC);
#else
    return -1;
#endif
}

// Reads the console file from its start, and hands its text on to the host's
// standard error.
std::string Take_Console(int fd)
{
    if (fd < 0) return std::string();
    const std::string text = Read_From_Start(fd, std::string().max_size());
    close(fd);
    if (!text.empty()) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
    }
    return text;
}

} // namespace

void Install_Stop_Handlers()
{
    const sigset_t mask = Stop_Signal_Set();
    for (int k = 0; k < kStopSignalCount; ++k) {
        struct sigaction old;
        // A hang-up ignored when the host started stays ignored (nohup). An
        // interrupt or termination always stops the run cleanly, also in a
        // background job of a shell script, which starts with SIGINT ignored:
        // left ignored, a Ctrl-C or kill -INT of the batch would leave the
        // analyses running on.
        if (sigaction(kStopSignals[k], nullptr, &old) != 0) continue;
        if (kStopSignals[k] == SIGHUP && old.sa_handler == SIG_IGN) continue;
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sa.sa_handler = On_Stop_Signal;
        sa.sa_mask = mask;
        sa.sa_flags = 0;  // no restart: a wait for a lock or a process returns at once
        if (sigaction(kStopSignals[k], &sa, nullptr) == 0) g_caught[k] = true;
    }
}

int Stop_Signal() { return g_stop_signal; }

void End_By_Stop_Signal()
{
    const int sig = g_stop_signal;
    std::fflush(stdout);
    std::fflush(stderr);
    std::signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    _exit(128 + sig);
}

Analysis_Result Run_Analysis_In_Child(const std::string& dir, int decimal_mode)
{
    Analysis_Result r;
    void* shared = mmap(nullptr, sizeof(Child_Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        r.why = std::strerror(errno);
        return r;
    }
    Child_Report* report = static_cast<Child_Report*>(shared);
    report->returned = 0;
    report->chdir_errno = 0;

    const int console = Make_Console_File();
    const sigset_t stops = Stop_Signal_Set();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &stops, &before);
    std::fflush(stdout);
    std::fflush(stderr);
    [[maybe_unused]] const pid_t host = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // The analysis process: the stop signals end it at once, and so does
        // the end of the host, whatever ended it.
        for (int k = 0; k < kStopSignalCount; ++k)
            if (g_caught[k]) std::signal(kStopSignals[k], SIG_DFL);
#ifdef __linux__
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != host) _exit(1);
#endif
        sigprocmask(SIG_SETMASK, &before, nullptr);
        if (console >= 0 && dup2(console, 2) >= 0) close(console);
        if (chdir(dir.c_str()) != 0) {
            report->chdir_errno = errno;
            _exit(1);
        }
        report->status = LGO(10009, decimal_mode);
        report->returned = 1;
        std::fflush(nullptr);
        _exit(0);
    }
    if (pid < 0) {
        r.why = std::strerror(errno);
        sigprocmask(SIG_SETMASK, &before, nullptr);
        munmap(shared, sizeof(Child_Report));
        if (console >= 0) close(console);
        return r;
    }
    g_analysis_pid = pid;
    // A stop received since the signals were blocked is handled now and ends
    // the child; one received before that ends it here.
    sigprocmask(SIG_SETMASK, &before, nullptr);
    if (g_stop_signal != 0) kill(pid, SIGKILL);

    // Wait for the end without reaping, so that the handler may still end
    // the process by its number; then forget the number and reap it.
    siginfo_t info;
    while (waitid(P_PID, pid, &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    sigprocmask(SIG_BLOCK, &stops, nullptr);
    g_analysis_pid = 0;
    sigprocmask(SIG_SETMASK, &before, nullptr);
    int w = 0;
    while (waitpid(pid, &w, 0) < 0 && errno == EINTR) {
    }

    if (g_stop_signal != 0) {
        r.outcome = Analysis_Result::STOPPED;
    } else if (WIFEXITED(w) && report->returned == 1) {
        r.outcome = Analysis_Result::ENDED;
        r.status = report->status;
    } else if (WIFEXITED(w) && report->chdir_errno != 0) {
        r.why = "cannot enter directory " + dir + ": " + std::strerror(report->chdir_errno);
    } else {
        r.outcome = Analysis_Result::KILLED;
        if (WIFSIGNALED(w)) {
            r.signal = WTERMSIG(w);
            r.why = "the analysis process ended on signal " + std::to_string(r.signal) + " ("
                    + strsignal(r.signal) + ")";
        } else {
            r.why = "the analysis process ended with exit code " + std::to_string(WEXITSTATUS(w))
                    + " before the analysis returned its status";
        }
    }
    munmap(shared, sizeof(Child_Report));
    r.console = Take_Console(console);
    return r;
}

} // namespace quirn_host
