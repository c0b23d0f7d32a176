// Process and file helpers of the end-to-end tests.
#include <gtest/gtest.h>

#include "Run_In_Child.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "run/LGO.h"

namespace quirn_test {

std::string Make_Temp_Dir()
{
    char tmpl[] = "/tmp/quirn_test_XXXXXX";
    // mkdtemp fills the XXXXXX in place with a unique suffix and creates the directory; on failure
    // "/tmp" is returned, which Remove_Tree then refuses to delete.
    char* d = mkdtemp(tmpl);
    return d ? std::string(d) : std::string("/tmp");
}

void Remove_Tree(const std::string& dir)
{
    // Only paths beginning with the test prefix are removed, so "/tmp" itself or any other path is
    // left alone.
    if (dir.rfind("/tmp/quirn_test_", 0) != 0) return;
    std::string cmd = "rm -rf '" + dir + "'";
    if (std::system(cmd.c_str()) != 0) { /* leftovers in /tmp are harmless */ }
}

void Write_File(const std::string& path, const std::string& text)
{
    std::ofstream f(path, std::ios::binary);
    f << text;
}

std::string Read_File(const std::string& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

bool File_Exists(const std::string& path)
{
    struct stat st;
    // Succeeds for any existing entry, file or directory.
    return stat(path.c_str(), &st) == 0;
}

std::string Directory_Listing(const std::string& dir)
{
    std::vector<std::string> names;
    // A directory that cannot be opened gives an empty listing; sorting makes the result
    // independent of readdir order, as in "a.txt b.txt".
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    std::string listing;
    for (const std::string& n : names) listing += (listing.empty() ? "" : " ") + n;
    return listing;
}

void Write_Names(const std::string& dir)
{
    Write_File(dir + "/NAMES.DAT", "input.txt\nreport.txt\nplot.txt\nmsgs.txt\n");
}

// Runs the runner executable on the directories and reads back one status
// per directory from its output. With a console file (an open descriptor),
// the runner's standard error goes there.
static std::vector<int> Run_Runner(const std::vector<std::string>& dirs, int interface_number, int decimal_mode,
                                   int console_fd = -1)
{
    int fds[2];
    if (pipe(fds) != 0) return {};
    // Flushing before fork keeps buffered output of this process from being written a second time
    // by the child.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The child's standard output becomes the pipe; execv returns only on failure, which exits
        // with 127.
        if (dup2(fds[1], 1) < 0) _exit(2);
        close(fds[1]);
        if (console_fd >= 0 && dup2(console_fd, 2) < 0) _exit(2);
        std::vector<std::string> args = {QUIRN_RUNNER_EXE, std::to_string(interface_number),
                                         std::to_string(decimal_mode)};
        args.insert(args.end(), dirs.begin(), dirs.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        execv(QUIRN_RUNNER_EXE, argv.data());
        _exit(127);
    }
    // Closing the write end lets read see end-of-file once the child exits; all output is read
    // before waitpid so a full pipe cannot stall the child.
    close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, (size_t)n);
    close(fds[0]);
    int ws = 0;
    waitpid(pid, &ws, 0);
    std::vector<int> statuses;
    std::istringstream in(out);
    int status;
    while (in >> status) statuses.push_back(status);
    size_t runs = 0;  // the directories among the arguments
    // Entries "--interface=" print no status, so they are left out of the expected count; a
    // signal, a non-zero exit or a count mismatch gives an empty list.
    for (const std::string& d : dirs)
        if (d.rfind("--interface=", 0) != 0) ++runs;
    if (!WIFEXITED(ws) || WEXITSTATUS(ws) != 0 || statuses.size() != runs) return {};
    return statuses;
}

int Run_LGO_In_Child(const std::string& dir, int interface_number, int decimal_mode)
{
    std::vector<int> st = Run_Runner({dir}, interface_number, decimal_mode);
    return st.size() == 1 ? st[0] : -99999;
}

int Run_LGO_In_Child_With_Console(const std::string& dir, std::string& console)
{
    // The child's standard error goes to a file made by mkstemp, which is read back and then
    // unlinked; interface 10009 and mode 1 are fixed.
    char path[] = "/tmp/quirn_test_console_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return -99999;
    std::vector<int> st = Run_Runner({dir}, 10009, 1, fd);
    close(fd);
    console = Read_File(path);
    unlink(path);
    return st.size() == 1 ? st[0] : -99999;
}

std::vector<int> Run_LGO_Sequence_In_Child(const std::vector<std::string>& dirs, int decimal_mode)
{
    return Run_Runner(dirs, 10009, decimal_mode);
}

int Run_LGO_Here(const std::string& dir, int interface_number, int decimal_mode)
{
    // The working directory is saved and restored around the call; a failing getcwd or either
    // chdir gives -99999.
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) return -99999;
    if (chdir(dir.c_str()) != 0) return -99999;
    int status = LGO(interface_number, decimal_mode);
    if (chdir(cwd) != 0) return -99999;
    return status;
}

std::vector<Plot_Record> Plot_Records(const std::string& plot, const std::string& label)
{
    std::vector<Plot_Record> out;
    std::istringstream in(plot);
    std::string line;
    while (std::getline(in, line)) {
        // The label is matched from the 105th character; the values are read by whitespace from
        // the first 104 characters, stopping at the first word that is not a number.
        if (line.size() < 104 + label.size() || line.compare(104, label.size(), label) != 0) continue;
        Plot_Record r;
        r.label = line.substr(104);
        std::istringstream v(line.substr(0, 104));
        double x;
        while (v >> x) r.values.push_back(x);
        out.push_back(r);
    }
    return out;
}

std::string Fixture(const std::string& relative)
{
    return std::string(QUIRN_SOURCE_DIR) + "/tests/" + relative;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // Only the first occurrence changes; when from is missing, a test failure is recorded and the
    // text comes back unchanged.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string Without_Run_Specifics(const std::string& text, const std::string& dir)
{
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        if (Contains(line, "Date:") && Contains(line, "Time:")) {
            line = "<date and time>";
        } else if (line.rfind("Runtime in moment-curvature computations", 0) == 0
                   || line.rfind("Total runtime for analysis", 0) == 0) {
            line = "<run time>";
        } else if (!dir.empty()) {
            // Every occurrence of dir in the line is replaced; each output line ends with a
            // newline even when the input's last line had none.
            for (size_t at = line.find(dir); at != std::string::npos; at = line.find(dir, at))
                line.replace(at, dir.size(), "<dir>");
        }
        out += line + "\n";
    }
    return out;
}

bool Text_Shows_Non_Finite_Value(const std::string& text)
{
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        while (!tok.empty() && (tok.back() == ',' || tok.back() == ';' || tok.back() == ')')) tok.pop_back();
        if (!tok.empty() && (tok[0] == '-' || tok[0] == '+')) tok.erase(0, 1);
        for (const char* bad : {"nan", "NaN", "NAN", "inf", "Inf", "INF", "Infinity", "infinity", "Not-a-Number"})
            if (tok == bad) return true;
        // "Not-a-Number" cut to a narrower field.
        if (tok.size() >= 6 && std::string("Not-a-Number").compare(0, tok.size(), tok) == 0) return true;
    }
    return false;
}

std::vector<double> Report_Values(const std::string& report, const std::string& label)
{
    std::vector<double> out;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, label.size(), label) != 0) continue;
        const size_t eq = line.find("= ");
        // The value is read after the first "= "; strtod gives 0 when no number follows.
        if (eq != std::string::npos) out.push_back(std::strtod(line.c_str() + eq + 2, nullptr));
    }
    return out;
}

} // namespace quirn_test
