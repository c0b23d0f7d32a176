// quirn: command-line host of the lateral pile analysis engine.
//
// For each input file it makes a private working directory of its own (under
// the system's temporary directory), writes there the run-control file
// "NAMES.DAT", naming by full path the input and three output files beside
// it (the report, the plot file and the run-message file), calls the
// engine's entry point LGO in that directory, removes the directory, and
// prints one line per run with the status, its meaning and the paths of the
// outputs; after an error, the first lines of its problem text follow. Runs
// started at once, in one folder or on inputs of one name in several
// folders, never share a run-control file. Several inputs run one after the
// other in this one process, as a host application calls the engine. The
// exit status tells a batch script whether every run gave results it can use.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>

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
    "and nothing else: each run works in a private directory of its own, made\n"
    "in the temporary directory ($TMPDIR or /tmp) and removed after the run, so\n"
    "runs started at once in one folder do not meet.\n"
    "\n"
    "  --comma   write the report and run messages with a decimal comma\n"
    "  --help    show this text\n"
    "\n"
    "One line is printed per run: the status, its meaning and the output paths;\n"
    "after an error, the first lines of its problem text from the report follow.\n"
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

// The engine takes a file name of at most 256 characters, one per line of
// the run-control file, without its trailing blanks.
bool Fits_Run_Control_File(const std::string& input, const std::string& path)
{
    if (path.size() > 256) {
        std::printf("%s: the full path %s is longer than the 256 characters of a file name of the engine\n",
                    input.c_str(), path.c_str());
        return false;
    }
    if (path.find_first_of("\n\r") != std::string::npos || path.back() == ' ') {
        std::printf("%s: the full path %s cannot be given to the engine (a line end in it, or a blank at its end)\n",
                    input.c_str(), path.c_str());
        return false;
    }
    return true;
}

// A new directory of this run alone in the system's temporary directory
// (mkdtemp makes it, readable by this user only, under a name no other run
// has); empty when none can be made, with the reason in why.
std::string Make_Private_Directory(std::string& why)
{
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    std::string name = (tmp / "quirn_run_XXXXXX").string();
    if (mkdtemp(&name[0]) == nullptr) {
        why = std::strerror(errno);
        return "";
    }
    return name;
}

// Whether line is the heading of the error of the status: "**** Input Data
// Error No. N ****" (also "Input Error") for 100+N, "**** Runtime Error No. N
// ****" for 200+N, "**** Internal Error ****" for 999.
bool Is_Heading_Of(const std::string& line, int status)
{
    if (line.compare(0, 4, "****") != 0) return false;
    if (status == 999) return line.find("Internal Error") != std::string::npos;
    if (status < 100 || status > 299) return false;
    const std::string kind = status < 200 ? "Input" : "Runtime Error";
    const std::string number = "Error No. " + std::to_string(status < 200 ? status - 100 : status - 200);
    const size_t at = line.find(number);
    if (at == std::string::npos || line.find(kind) == std::string::npos) return false;
    const size_t after = at + number.size();
    return after >= line.size() || line[after] < '0' || line[after] > '9';
}

// The heading of the error of the status in the file and the first lines of
// its problem text (blank lines left out; up to the solution advice, the
// closing lines or the next heading); empty when the file has no such error.
std::vector<std::string> Problem_Lines(const std::string& file, int status)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        lines.push_back(line);
    }
    size_t heading = lines.size();
    for (size_t k = 0; k < lines.size(); ++k)
        if (Is_Heading_Of(lines[k], status)) heading = k;
    std::vector<std::string> text;
    if (heading == lines.size()) return text;
    text.push_back(lines[heading]);
    constexpr size_t kMostLines = 6;
    for (size_t k = heading + 1; k < lines.size() && text.size() <= kMostLines; ++k) {
        const std::string& l = lines[k];
        if (l.empty()) continue;
        if (l.compare(0, 4, "****") == 0 || l.compare(0, 9, "Solution:") == 0
            || l.compare(0, 23, "Quirn ended prematurely") == 0 || l.compare(0, 18, "The analysis ended") == 0)
            break;
        text.push_back(l);
    }
    return text;
}

// After an error, the first lines of its problem text, from the report or,
// when the report does not hold it (it could not be written), from the run
// messages; indented under the status line.
void Print_Problem_Text(int status, const std::string& report, const std::string& messages)
{
    if (status <= 0 || status == 1000) return;
    std::vector<std::string> text = Problem_Lines(report, status);
    if (text.empty()) text = Problem_Lines(messages, status);
    for (const std::string& l : text) std::printf("  %s\n", l.c_str());
}

// Runs one input; returns the engine's status, or 1000 when the host could
// not prepare the run.
int Run_One(const std::string& input, int decimal_mode)
{
    Paths p = Split(input);
    if (p.input.empty()) {
        std::printf("%s: not a usable input file name\n", input.c_str());
        return 1000;
    }
    if (!Input_Is_Readable(input)) return 1000;
    const std::string report = p.stem + ".rpt", plot = p.stem + ".plt", msgs = p.stem + ".msg";

    // The input's folder by its full path, as the system names it.
    std::error_code ec;
    const std::string folder = std::filesystem::canonical(p.dir, ec).string();
    if (ec) {
        std::printf("%s: cannot find the full path of directory %s: %s\n", input.c_str(), p.dir.c_str(),
                    ec.message().c_str());
        return 1000;
    }
    const std::string full[4] = {Join(folder, p.input), Join(folder, report), Join(folder, plot),
                                 Join(folder, msgs)};
    for (const std::string& f : full)
        if (!Fits_Run_Control_File(input, f)) return 1000;

    const std::filesystem::path home = std::filesystem::current_path(ec);
    if (ec) {
        std::printf("%s: cannot determine the working directory: %s\n", input.c_str(), ec.message().c_str());
        return 1000;
    }
    std::string why;
    const std::string work = Make_Private_Directory(why);
    if (work.empty()) {
        std::printf("%s: cannot make a working directory in the temporary directory: %s\n", input.c_str(),
                    why.c_str());
        return 1000;
    }
    int status = 1000;
    FILE* names = std::fopen((work + "/NAMES.DAT").c_str(), "w");
    if (!names || std::fprintf(names, "%s\n%s\n%s\n%s\n", full[0].c_str(), full[1].c_str(), full[2].c_str(),
                               full[3].c_str()) < 0) {
        std::printf("%s: cannot write NAMES.DAT in %s: %s\n", input.c_str(), work.c_str(), std::strerror(errno));
        if (names) std::fclose(names);
    } else if (std::fclose(names) != 0) {
        std::printf("%s: cannot write NAMES.DAT in %s: %s\n", input.c_str(), work.c_str(), std::strerror(errno));
    } else if (std::filesystem::current_path(work, ec); ec) {
        std::printf("%s: cannot enter directory %s: %s\n", input.c_str(), work.c_str(), ec.message().c_str());
    } else {
        std::fflush(stdout);
        status = LGO(10009, decimal_mode);
        if (std::filesystem::current_path(home, ec); ec) {
            std::printf("cannot return to %s: %s\n", home.c_str(), ec.message().c_str());
            status = 1000;
        }
    }
    std::filesystem::remove_all(work, ec);
    if (status != 1000) {
        std::printf("%s: status %d (%s); report %s, plot %s, messages %s\n", input.c_str(), status,
                    Meaning(status).c_str(), Join(p.dir, report).c_str(), Join(p.dir, plot).c_str(),
                    Join(p.dir, msgs).c_str());
        Print_Problem_Text(status, full[1], full[3]);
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
