// Process and file helpers of the end-to-end tests.
#include "Run_In_Child.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "run/LGO.h"

namespace quirn_test {

std::string Make_Temp_Dir()
{
    char tmpl[] = "/tmp/quirn_test_XXXXXX";
    char* d = mkdtemp(tmpl);
    return d ? std::string(d) : std::string("/tmp");
}

void Remove_Tree(const std::string& dir)
{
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
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

bool File_Exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

void Write_Names(const std::string& dir)
{
    Write_File(dir + "/NAMES.DAT", "input.txt\nreport.txt\nplot.txt\nmsgs.txt\n");
}

int Run_LGO_In_Child(const std::string& dir, int interface_number, int decimal_mode)
{
    int fds[2];
    if (pipe(fds) != 0) return -99999;
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        int status = -99999;
        if (chdir(dir.c_str()) == 0) status = LGO(interface_number, decimal_mode);
        if (write(fds[1], &status, sizeof status) != (ssize_t)sizeof status) _exit(2);
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    int status = -99999;
    ssize_t got = read(fds[0], &status, sizeof status);
    close(fds[0]);
    int ws = 0;
    waitpid(pid, &ws, 0);
    if (got != (ssize_t)sizeof status || !WIFEXITED(ws) || WEXITSTATUS(ws) != 0) return -99999;
    return status;
}

std::vector<int> Run_LGO_Sequence_In_Child(const std::vector<std::string>& dirs, int decimal_mode)
{
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        for (const std::string& dir : dirs) {
            int status = -99999;
            if (chdir(dir.c_str()) == 0) status = LGO(10009, decimal_mode);
            if (write(fds[1], &status, sizeof status) != (ssize_t)sizeof status) _exit(2);
        }
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    std::vector<int> statuses;
    int status = 0;
    while (read(fds[0], &status, sizeof status) == (ssize_t)sizeof status) statuses.push_back(status);
    close(fds[0]);
    int ws = 0;
    waitpid(pid, &ws, 0);
    if (!WIFEXITED(ws) || WEXITSTATUS(ws) != 0 || statuses.size() != dirs.size()) return {};
    return statuses;
}

int Run_LGO_Here(const std::string& dir, int interface_number, int decimal_mode)
{
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) return -99999;
    if (chdir(dir.c_str()) != 0) return -99999;
    int status = LGO(interface_number, decimal_mode);
    if (chdir(cwd) != 0) return -99999;
    return status;
}

std::string Fixture(const std::string& relative)
{
    return std::string(QUIRN_SOURCE_DIR) + "/tests/" + relative;
}

} // namespace quirn_test
