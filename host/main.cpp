// quirn: command-line host of the lateral pile analysis engine.
//
// For each input file it writes the run-control file "NAMES.DAT" in the
// input's directory, naming the input and three output files beside it (the
// report, the plot file and the run-message file), calls the engine's entry
// point LGO in that directory, and prints one line per run with the status,
// its meaning and the paths of the outputs. Several inputs run one after the
// other in this one process, as a host application calls the engine. The
// exit status tells a batch script whether every run gave results it can use.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "run/LGO.h"

namespace {

const char* kUsage =
    "usage: quirn [--comma] INPUT...\n"
    "\n"
    "Analyses a laterally loaded pile for each INPUT (a keyword input file whose\n"
    "first token is RIREVA10). Beside each input it writes, for INPUT = dir/name.ext:\n"
    "  dir/name.rpt   the output report\n"
    "  dir/name.plt   the plot output file (numeric records for graphs)\n"
    "  dir/name.msg   the run messages (progress lines and error texts)\n"
    "  dir/NAMES.DAT  the run-control file naming the four files\n"
    "\n"
    "  --comma   write the report and run messages with a decimal comma\n"
    "  --help    show this text\n"
    "\n"
    "One line is printed per run: the status, its meaning and the output paths.\n"
    "Status: 0 normal end; 100+N input error N; 200+N runtime error N; 999 internal\n"
    "error; -500 some load case without solution; -300 several warnings; -W the\n"
    "single warning W.\n"
    "\n"
    "Exit status: 0 when every run ended normally or with warnings only (status 0,\n"
    "-300 or -W: read the warning summary of the report); 1 when any run ended with\n"
    "an input, runtime or internal error, or with a load case without solution\n"
    "(-500), or could not be started (an input file that does not exist or cannot\n"
    "be read: nothing is written beside it); 2 for a wrong command line.\n";

std::string Meaning(int status)
{
    if (status == 0) return "normal end";
    if (status == 99) return "the engine refused the interface number";
    if (status >= 100 && status <= 199) return "input error " + std::to_string(status - 100);
    if (status >= 200 && status <= 299) return "runtime error " + std::to_string(status - 200);
    if (status == 999) return "internal error";
    if (status == -500) return "some load case without solution";
    if (status == -300) return "several warnings";
    if (status < 0) return "warning " + std::to_string(-status);
    return "unknown status";
}

struct Paths {
    std::string dir;    // directory of the input ("." when none given)
    std::string input;  // input file name within dir
    std::string stem;   // input name without its extension
};

Paths Split(const std::string& path)
{
    Paths p;
    size_t slash = path.find_last_of('/');
    p.dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    p.input = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = p.input.find_last_of('.');
    p.stem = (dot == std::string::npos || dot == 0) ? p.input : p.input.substr(0, dot);
    return p;
}

std::string Join(const std::string& dir, const std::string& name)
{
    return dir == "." ? name : (dir == "/" ? "/" + name : dir + "/" + name);
}

// The run's results cannot be used as they stand: an error of any kind, a
// load case without solution, or a run the host could not start (1000).
bool Run_Failed(int status) { return status > 0 || status == -500; }

// The input is a file this process can read; else says why, writing nothing.
bool Input_Is_Readable(const std::string& input)
{
    struct stat st;
    if (stat(input.c_str(), &st) != 0) {
        std::printf("%s: cannot read the input file: %s\n", input.c_str(), std::strerror(errno));
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        std::printf("%s: cannot read the input file: it is a directory\n", input.c_str());
        return false;
    }
    FILE* f = std::fopen(input.c_str(), "rb");
    if (!f) {
        std::printf("%s: cannot read the input file: %s\n", input.c_str(), std::strerror(errno));
        return false;
    }
    std::fclose(f);
    return true;
}

// Runs one input; returns the engine's status, or 1000 when the host could
// not prepare the run.
int Run_One(const std::string& input, int decimal_mode)
{
    Paths p = Split(input);
    if (p.input.empty() || p.input.size() > 256) {
        std::printf("%s: not a usable input file name\n", input.c_str());
        return 1000;
    }
    if (!Input_Is_Readable(input)) return 1000;
    const std::string report = p.stem + ".rpt", plot = p.stem + ".plt", msgs = p.stem + ".msg";

    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) {
        std::printf("%s: cannot determine the working directory\n", input.c_str());
        return 1000;
    }
    if (chdir(p.dir.c_str()) != 0) {
        std::printf("%s: cannot enter directory %s: %s\n", input.c_str(), p.dir.c_str(), std::strerror(errno));
        return 1000;
    }
    int status = 1000;
    FILE* names = std::fopen("NAMES.DAT", "w");
    if (!names) {
        std::printf("%s: cannot write NAMES.DAT in %s: %s\n", input.c_str(), p.dir.c_str(), std::strerror(errno));
    } else {
        std::fprintf(names, "%s\n%s\n%s\n%s\n", p.input.c_str(), report.c_str(), plot.c_str(), msgs.c_str());
        std::fclose(names);
        std::fflush(stdout);
        status = LGO(10009, decimal_mode);
    }
    if (chdir(cwd) != 0) {
        std::printf("cannot return to %s\n", cwd);
        return 1000;
    }
    if (status != 1000) {
        std::printf("%s: status %d (%s); report %s, plot %s, messages %s\n", input.c_str(), status,
                    Meaning(status).c_str(), Join(p.dir, report).c_str(), Join(p.dir, plot).c_str(),
                    Join(p.dir, msgs).c_str());
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    int decimal_mode = 1;
    std::vector<std::string> inputs;
    for (int k = 1; k < argc; ++k) {
        std::string a = argv[k];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--comma") {
            decimal_mode = 2;
        } else if (a.size() > 1 && a[0] == '-') {
            std::fprintf(stderr, "quirn: unknown option %s\n\n%s", a.c_str(), kUsage);
            return 2;
        } else {
            inputs.push_back(a);
        }
    }
    if (inputs.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    bool failed = false;
    for (const std::string& in : inputs) {
        int status = Run_One(in, decimal_mode);
        if (Run_Failed(status)) failed = true;
    }
    return failed ? 1 : 0;
}
