// Running the command-line host in the tests (Host_Runs.h).
#include "Host_Runs.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace quirn_test {

// Reads all of the command's output before pclose, so the command never stalls on a full pipe.
// exit_status stays -1 when popen fails or the command did not exit normally, for example when a
// signal killed it.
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

Host_Result Run_Host(const std::string& dir, const std::string& args)
{
    // The 2>&1 comes after the host's arguments, so standard error joins the captured output. dir
    // and the host path are single-quoted so that blanks in them stay whole.
    return Run_Command("cd '" + dir + "' && '" + QUIRN_HOST_EXE + "' " + args + " 2>&1");
}

Host_Result Run_Shell(const std::string& dir, const std::string& tmp, const std::string& command)
{
    // The braces group the command, so one 2>&1 catches the error output of every part of it, a
    // "for ... & done; wait" loop included. TMPDIR and Q are exported, so every process the shell
    // starts sees them.
    return Run_Command("cd '" + dir + "' && export TMPDIR='" + tmp + "' Q='" + QUIRN_HOST_EXE + "' && { " + command
                       + " ; } 2>&1");
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string Soft_Clay_Example_With(const std::string& from, const std::string& to)
{
    return Example_With("pipe_in_soft_clay_uscs.txt", from, to);
}

std::string Soft_Clay_Loaded(int kips)
{
    // Replaces the example's first load line with the load in pounds: kips 20 gives "1 1 20000.0
    // 0.0 0.0 1".
    return Soft_Clay_Example_With("1 1 10000.0 0.0 0.0 1", "1 1 " + std::to_string(kips * 1000) + ".0 0.0 0.0 1");
}

std::string Pile_Too_Stiff_With_Stiffness_Matrix()
{
    std::string input = Read_File(Fixture("run/fixtures/stiff_pipe_in_sand_uscs.txt"));
    // Each Replace matches the fixture's exact text. Here the length 60.0 becomes 10.0 and the
    // modulus 29000000.0 becomes 1.0E14, while the 3 between them stays.
    input = Replace(input, "\n60.0\n3\n29000000.0\n", "\n10.0\n3\n1.0E14\n");
    input = Replace(input, "NumberPileIncrements\n100\n", "NumberPileIncrements\n500\n");
    input = Replace(input, "ComputeKmatrix NO", "ComputeKmatrix YES");
    // The FOUNDATION STIFFNESS block is put just before the input's closing END line.
    return Replace(input, "\nEND\n", "\nFOUNDATION STIFFNESS\n0\n3\n1\nEND\n");
}

pid_t Start_Host(const std::string& dir, const std::string& tmp, const std::vector<std::string>& inputs,
                 const std::string& log, const std::vector<int>& ignored)
{
    std::vector<std::string> args = {"quirn"};
    args.insert(args.end(), inputs.begin(), inputs.end());
    std::vector<char*> argv;
    // argv points into the strings of args. The child calls execv from this frame, so args is
    // still alive when execv reads them.
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    const pid_t pid = fork();
    // The parent returns the child's pid, or -1 when fork failed. Only the child goes on below.
    if (pid != 0) return pid;
    // The host as a command typed at a terminal gets it: the stop signals
    // at their default action, none blocked.
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) signal(sig, SIG_DFL);
    // ... or some of them ignored, as nohup or a shell's background job
    // leaves them.
    for (int sig : ignored) signal(sig, SIG_IGN);
    // Clears the signal mask inherited from the test process, so a signal blocked there is not
    // blocked in the host.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // The log is opened for appending. Any failed step of the set-up ends the child with status
    // 127, and so does an execv that fails.
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0 || chdir(dir.c_str()) != 0
        || setenv("TMPDIR", tmp.c_str(), 1) != 0)
        _exit(127);
    execv(QUIRN_HOST_EXE, argv.data());
    _exit(127);
}

int Wait_For(pid_t pid)
{
    int w = -1;
    // Retries a wait that a signal interrupted. It returns -1 on any other failure, otherwise the
    // raw status for WIFEXITED or WIFSIGNALED.
    while (waitpid(pid, &w, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return w;
}

namespace {

// The process numbers of the children of pid.
std::vector<pid_t> Children_Of(pid_t pid)
{
    std::vector<pid_t> children;
    DIR* proc = opendir("/proc");
    if (!proc) return children;
    while (dirent* e = readdir(proc)) {
        const std::string name = e->d_name;
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        // "pid (command) state ppid ...": the command may hold blanks and brackets.
        const std::string stat = Read_File("/proc/" + name + "/stat");
        // The last ')' ends the command name, so the state and ppid are read after it even when
        // the name holds ')' or blanks.
        const size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == pid)
            children.push_back((pid_t)std::stoi(name));
    }
    closedir(proc);
    return children;
}

// Whether the process has a plot file (".plt") open in which it has written
// past the start.
bool Writes_Plot(pid_t pid)
{
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    bool found = false;
    DIR* d = opendir(fds.c_str());
    if (!d) return false;
    while (dirent* e = readdir(d)) {
        char target[4096];
        // readlink does not end its text with a zero, so n is its length. n < 5 also skips "." and
        // "..", whose readlink fails with -1.
        const ssize_t n = readlink((fds + "/" + e->d_name).c_str(), target, sizeof target - 1);
        if (n < 5 || std::string(target + n - 4, 4) != ".plt") continue;
        const std::string info = Read_File("/proc/" + std::to_string(pid) + "/fdinfo/" + e->d_name);
        long long pos = 0;
        // The tab after "pos:" is matched by the blank before %lld. An offset above zero means the
        // process has written into the file.
        if (std::sscanf(info.c_str(), "pos: %lld", &pos) == 1 && pos > 0) found = true;
    }
    closedir(d);
    return found;
}

} // namespace

// The copies of outputs that wait in dir under hidden names (not counting
// earlier outputs set aside).
static int Copies_In(const std::string& dir)
{
    int copies = 0;
    for (const std::string& name : Hidden_Set_Files(dir)) {
        const size_t dot = name.find_last_of('.');
        // Each name starts with ".quirn_", so a dot is always found. ".quirn_a.rpt" gives ".rpt",
        // while ".quirn_a" has only its leading dot and gives "".
        const std::string ext = dot == 0 ? "" : name.substr(dot);
        if ((ext == ".rpt" || ext == ".plt" || ext == ".msg") && name.find(".old.") == std::string::npos) ++copies;
    }
    return copies;
}

bool Wait_For_Run_Under_Way(pid_t host, const std::string& folder, int copies)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < end) {
        // Checks the host first, then each of its children, since the analysis may run in either.
        // It polls every 2 ms for up to 120 s.
        if (Writes_Plot(host)) return true;
        for (pid_t child : Children_Of(host))
            if (Writes_Plot(child)) return true;
        // An empty folder turns this check off, so only plot writing counts.
        if (!folder.empty() && Copies_In(folder) >= copies) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

std::string Faulty_Host(const std::vector<std::string>& faults)
{
    // A sanitized host lets a library be loaded before its runtime.
    std::string command = "env LD_PRELOAD='" + std::string(QUIRN_FAULT_INJECTION)
                          + "' ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"";
    // env sets each fault as a variable. "$Q" is left for the shell of Run_Shell to expand, so the
    // result works only inside such a command.
    for (const std::string& f : faults) command += " '" + f + "'";
    return command + " \"$Q\"";
}

std::vector<std::string> Hidden_Set_Files(const std::string& dir)
{
    std::vector<std::string> names;
    DIR* d = opendir(dir.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        // rfind from position 0 matches only at the start, so this is a prefix test.
        if (name.rfind(".quirn_", 0) == 0) names.push_back(name);
    }
    closedir(d);
    return names;
}

bool Wait_For_Copies_In(const std::string& dir)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < end) {
        // Three copies means the report, the plot and the messages.
        if (Copies_In(dir) >= 3) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

int Processes_Working_In(const std::string& dir)
{
    int count = 0;
    DIR* proc = opendir("/proc");
    if (!proc) return 0;
    while (dirent* e = readdir(proc)) {
        const std::string pid = e->d_name;
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        char cwd[4096];
        const ssize_t n = readlink(("/proc/" + pid + "/cwd").c_str(), cwd, sizeof cwd - 1);
        // The trailing "/" matches only paths below dir, not dir itself or a sibling such as dir +
        // "2".
        if (n > 0 && std::string(cwd, (size_t)n).rfind(dir + "/", 0) == 0) ++count;
    }
    closedir(proc);
    return count;
}

} // namespace quirn_test
