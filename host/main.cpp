// quirn: command-line host of the lateral pile analysis engine.
//
// For each input file it makes a private working directory of its own (under
// the system's temporary directory), writes there the run-control file
// "NAMES.DAT", naming the input by its full path and the three outputs (the
// report, the plot file and the run-message file) by their names in that
// directory, and calls the engine's entry point LGO there, in a child
// process. When the run has ended with its outputs written whole, they are
// put beside the input under their final names, all or none, under the lock
// of the input's folder (Output_Files.h); outputs that could not be written
// whole never replace those of an earlier run. The directory is removed,
// and one line per run gives
// the status, its meaning and the paths of the outputs; after an error, the
// first lines of its problem text follow. While a run lasts no one reads its
// outputs, so runs started at once never meet: two runs that write the same
// outputs take turns, and the outputs under their final names are always
// whole and all from one run. SIGINT, SIGTERM and SIGHUP stop the run, remove
// its directory and end the host by the signal, leaving the outputs of an
// earlier run as they were. A standard output that cannot take the lines
// ends no run. The exit status tells a batch script whether every run gave
// results it can use.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Analysis_Process.h"
#include "Output_Files.h"
#include "Problem_Text.h"

using namespace quirn_host;

namespace {

const char* kUsage =
    "usage: quirn [--comma] [--] INPUT...\n"
    "\n"
    "Analyses a laterally loaded pile for each INPUT (a keyword input file whose\n"
    "first token is RIREVA10). Beside each input it writes, for INPUT = dir/name.ext:\n"
    "  dir/name.rpt   the output report\n"
    "  dir/name.plt   the plot output file (numeric records for graphs)\n"
    "  dir/name.msg   the run messages (progress lines and error texts)\n"
    "and nothing else: each run works in a private directory of its own, made\n"
    "in the temporary directory ($TMPDIR when it names a directory, else /tmp)\n"
    "and removed after the run, and its outputs get their names beside the\n"
    "input only when it has ended, all at once: runs started at once do not\n"
    "meet, and two runs that write the same outputs take turns.\n"
    "\n"
    "  --comma   write the report and run messages with a decimal comma\n"
    "  --help    show this text\n"
    "  --        end of the options: every argument after it is an input\n"
    "\n"
    "One line is printed per run: the status, its meaning and the outputs written;\n"
    "after an error, the first lines of its problem text follow.\n"
    "Status: 0 normal end; 100+N input error N; 200+N runtime error N; 999 internal\n"
    "error; -500 some load case without solution; -300 several warnings; -W the\n"
    "single warning W.\n"
    "\n"
    "Exit status: 0 when every run ended normally or with warnings only (status 0,\n"
    "-300 or -W: read the warning summary of the report); 1 when any run ended with\n"
    "an input, runtime or internal error, or with a load case without solution\n"
    "(-500), or could not be started (an input that does not exist, cannot be read\n"
    "or is not a regular file, or whose outputs cannot be written: nothing is\n"
    "written beside it), or wrote outputs that could not be written whole or put\n"
    "in place (the outputs of an earlier run then stay as they were), or when the\n"
    "status lines could not be written to standard output; 2 for a wrong command\n"
    "line, which runs nothing (also two inputs that would write the same outputs).\n"
    "SIGINT, SIGTERM and SIGHUP stop the run and leave no output of it; the exit\n"
    "status is then 128 + the signal.\n";

// A run the host could not start, or whose outputs it could not put in place.
constexpr int kNotRun = 1000;

// The system's reason why standard output could not take the status lines
// (0 while it could): a closed pipe, a full disk, or no standard output at
// all. Runs go on; the host says so on standard error at its end.
int g_output_error = 0;

// Hands the lines printed so far to standard output, and notes a failure.
void Flush_Standard_Output()
{
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && g_output_error == 0) g_output_error = errno ? errno : EIO;
}

// Standard input, output and error open, so that no file the host opens
// takes their numbers (a status line would then go into an output): each
// one closed when the host started is opened on /dev/null, and a closed
// standard output counts as one that cannot be written.
void Keep_Standard_Files_Open()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
        if (fd == 1) g_output_error = EBADF;
    }
}

// The exit status, after saying on standard error that the status lines
// could not all be written (the exit status is then 1 at least).
int Exit_Status(int status)
{
    Flush_Standard_Output();
    if (g_output_error == 0) return status;
    std::fprintf(stderr, "quirn: the status lines could not be written to standard output: %s\n",
                 std::strerror(g_output_error));
    return status == 0 ? 1 : status;
}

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

// The run's results cannot be used as they stand: an error of any kind, a
// load case without solution, or a run the host could not start.
bool Run_Failed(int status) { return status > 0 || status == -500; }

std::string Join(const std::string& dir, const std::string& name)
{
    return dir == "." ? name : (dir == "/" ? "/" + name : dir + "/" + name);
}

const char* const kOutputKinds[3] = {"report", "plot", "messages"};
const char* const kOutputExtensions[3] = {".rpt", ".plt", ".msg"};

// An input as the command line names it, with its outputs.
struct Input_Names {
    std::string dir;     // directory of the input as given ("." when none given)
    std::string name;    // input file name within dir
    std::string stem;    // the name without its extension
    std::vector<std::string> outputs;  // file names of the report, plot file and run messages
};

Input_Names Split(const std::string& path)
{
    Input_Names p;
    const size_t slash = path.find_last_of('/');
    p.dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    p.name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = p.name.find_last_of('.');
    p.stem = (dot == std::string::npos || dot == 0) ? p.name : p.name.substr(0, dot);
    for (const char* ext : kOutputExtensions) p.outputs.push_back(p.stem + ext);
    return p;
}

// The folder of the input by its full path, as the system names it (links
// resolved); empty when it cannot be found.
std::string Full_Folder(const Input_Names& p, std::string& why)
{
    std::error_code ec;
    const std::string folder = std::filesystem::canonical(p.dir, ec).string();
    if (ec) why = ec.message();
    return ec ? std::string() : folder;
}

// The file the input path names in the end (links resolved), or its path
// in its folder when that cannot be found.
std::string Resolved_Input(const std::string& input, const std::string& folder, const Input_Names& p)
{
    std::error_code ec;
    const std::string resolved = std::filesystem::canonical(input, ec).string();
    return ec ? Join(folder, p.name) : resolved;
}

// Refuses a command line whose inputs would overwrite each other's outputs:
// two inputs of one stem in one folder (the second run would replace the
// first one's outputs), or an input that is an output of another. Says
// which and returns false; nothing has run then.
bool Inputs_Keep_Apart(const std::vector<std::string>& inputs)
{
    std::map<std::string, std::string> writer;  // output path -> the input that writes it
    std::map<std::string, std::string> stems;   // folder/stem -> the first input of it
    std::vector<std::pair<std::string, std::string>> resolved;  // input, the file it names
    for (const std::string& input : inputs) {
        const Input_Names p = Split(input);
        std::string why;
        const std::string folder = Full_Folder(p, why);
        if (p.name.empty() || folder.empty()) continue;  // refused when its turn comes
        const std::string key = Join(folder, p.stem);
        const auto first = stems.emplace(key, input);
        if (!first.second) {
            std::fprintf(stderr,
                         "quirn: %s and %s would write the same outputs (%s, %s, %s); nothing was run\n",
                         first.first->second.c_str(), input.c_str(), Join(p.dir, p.outputs[0]).c_str(),
                         Join(p.dir, p.outputs[1]).c_str(), Join(p.dir, p.outputs[2]).c_str());
            return false;
        }
        for (const std::string& out : p.outputs) writer[Join(folder, out)] = input;
        resolved.emplace_back(input, Resolved_Input(input, folder, p));
    }
    for (const auto& r : resolved) {
        const auto w = writer.find(r.second);
        if (w != writer.end() && w->second != r.first) {
            std::fprintf(stderr, "quirn: %s is an output of %s, which would overwrite it; nothing was run\n",
                         r.first.c_str(), w->second.c_str());
            return false;
        }
    }
    return true;
}

// The input is a regular file this process can read; else says why.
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
    if (!S_ISREG(st.st_mode)) {
        std::printf("%s: not read: it is not a regular file (a pipe, a device or a socket is not read as an input)\n",
                    input.c_str());
        return false;
    }
    const int fd = open(input.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::printf("%s: cannot read the input file: %s\n", input.c_str(), std::strerror(errno));
        return false;
    }
    close(fd);
    return true;
}

// The engine takes a file name of at most 256 bytes (not characters: a
// letter outside ASCII takes two or more), one per line of the run-control
// file, without its trailing blanks.
bool Fits_Run_Control_File(const std::string& input, const std::string& path)
{
    if (path.size() > 256) {
        std::printf("%s: the full path %s is longer than the 256 bytes of a file name of the engine\n",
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

// Everything a run needs before it starts; false (having said why) when the
// run cannot start, and then nothing has been written.
bool Plan_Run(const std::string& input, const Input_Names& p, std::string& folder)
{
    if (p.name.empty()) {
        std::printf("%s: not a usable input file name\n", input.c_str());
        return false;
    }
    if (!Input_Is_Readable(input)) return false;
    std::string why;
    folder = Full_Folder(p, why);
    if (folder.empty()) {
        std::printf("%s: cannot find the full path of directory %s: %s\n", input.c_str(), p.dir.c_str(), why.c_str());
        return false;
    }
    if (!Fits_Run_Control_File(input, Join(folder, p.name))) return false;
    const std::string resolved = Resolved_Input(input, folder, p);
    for (int k = 0; k < 3; ++k) {
        const std::string out = p.outputs[k];
        if (out.size() > NAME_MAX || !Fits_Run_Control_File(input, out)) {
            if (out.size() > NAME_MAX)
                std::printf("%s: the name of its %s, %s, is longer than the %d bytes of a file name\n", input.c_str(),
                            kOutputKinds[k], out.c_str(), NAME_MAX);
            return false;
        }
        if (p.name == out || resolved == Join(folder, out)) {
            std::printf("%s: the input is its own %s file %s, which the run would overwrite; give the input "
                        "another extension\n",
                        input.c_str(), kOutputKinds[k], Join(p.dir, out).c_str());
            return false;
        }
        struct stat st;
        if (lstat(Join(folder, out).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            std::printf("%s: cannot write the %s %s: it is a directory\n", input.c_str(), kOutputKinds[k],
                        Join(p.dir, out).c_str());
            return false;
        }
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        std::printf("%s: cannot write the outputs in directory %s: %s\n", input.c_str(), p.dir.c_str(),
                    std::strerror(errno));
        return false;
    }
    if (!Outputs_Can_Be_Replaced(folder, p.outputs, why)) {
        std::printf("%s: cannot replace the outputs of an earlier run: %s; nothing was run\n", input.c_str(),
                    why.c_str());
        return false;
    }
    return true;
}

// The temporary directory: $TMPDIR when it names a directory, else /tmp.
std::string Temporary_Directory()
{
    const char* env = std::getenv("TMPDIR");
    std::error_code ec;
    if (env && *env && std::filesystem::is_directory(env, ec))
        return std::filesystem::absolute(env, ec).lexically_normal().string();
    return "/tmp";
}

// A new directory of this run alone in the temporary directory (mkdtemp makes
// it, readable by this user only, under a name no other run has); empty when
// none can be made, with the reason in why.
std::string Make_Private_Directory(std::string& why)
{
    const std::string tmp = Temporary_Directory();
    std::string name = Join(tmp, "quirn_run_XXXXXX");
    if (mkdtemp(&name[0]) == nullptr) {
        why = tmp + ": " + std::strerror(errno);
        return "";
    }
    return name;
}

bool Write_Run_Control_File(const std::string& work, const std::string& input_path, const Input_Names& p,
                            std::string& why)
{
    const std::string path = work + "/NAMES.DAT";
    FILE* names = std::fopen(path.c_str(), "w");
    if (!names) {
        why = std::strerror(errno);
        return false;
    }
    const bool written = std::fprintf(names, "%s\n%s\n%s\n%s\n", input_path.c_str(), p.outputs[0].c_str(),
                                      p.outputs[1].c_str(), p.outputs[2].c_str()) >= 0;
    if (!written) why = std::strerror(errno);
    if (std::fclose(names) != 0 && written) {
        why = std::strerror(errno);
        return false;
    }
    return written;
}

// "report a.rpt, plot a.plt, messages a.msg" for the outputs put in place.
std::string Output_List(const Input_Names& p, const std::vector<bool>& published)
{
    std::string list;
    for (int k = 0; k < 3; ++k) {
        if (!published[k]) continue;
        if (!list.empty()) list += ", ";
        list += std::string(kOutputKinds[k]) + " " + Join(p.dir, p.outputs[k]);
    }
    return list.empty() ? "no output was written" : list;
}

// Runs one input; returns the engine's status, or kNotRun when the host
// could not start the run or put its outputs in place. A stop signal ends
// the host from here, after its working directory is removed.
int Run_One(const std::string& input, int decimal_mode)
{
    const Input_Names p = Split(input);
    std::string folder;
    if (!Plan_Run(input, p, folder)) return kNotRun;

    std::string why;
    const std::string work = Make_Private_Directory(why);
    if (work.empty()) {
        std::printf("%s: cannot make a working directory in the temporary directory %s\n", input.c_str(),
                    why.c_str());
        return kNotRun;
    }
    std::error_code ec;
    auto remove_work = [&] { std::filesystem::remove_all(work, ec); };
    // A stop signal: the run leaves nothing, and the host ends by the signal.
    auto stop = [&] {
        remove_work();
        std::printf("%s: stopped by signal %d (%s); nothing of this run was written beside the input\n",
                    input.c_str(), Stop_Signal(), strsignal(Stop_Signal()));
        End_By_Stop_Signal();
    };
    if (!Write_Run_Control_File(work, Join(folder, p.name), p, why)) {
        std::printf("%s: cannot write NAMES.DAT in %s: %s\n", input.c_str(), work.c_str(), why.c_str());
        remove_work();
        return kNotRun;
    }
    if (Stop_Signal() != 0) stop();
    const Analysis_Result run = Run_Analysis_In_Child(work, decimal_mode);
    if (run.outcome == Analysis_Result::STOPPED || Stop_Signal() != 0) stop();
    if (run.outcome != Analysis_Result::ENDED) {
        std::printf("%s: %s; nothing was written beside the input\n", input.c_str(),
                    run.outcome == Analysis_Result::KILLED ? run.why.c_str()
                                                           : ("cannot start the analysis: " + run.why).c_str());
        remove_work();
        return kNotRun;
    }

    // The problem text is read before the outputs leave the working
    // directory: under their final names another run may replace them.
    const std::string report = work + "/" + p.outputs[0], messages = work + "/" + p.outputs[2];
    const std::vector<std::string> problem = Problem_Text(run.status, report, messages, run.console);
    const std::string head = input + ": status " + std::to_string(run.status) + " (" + Meaning(run.status) + "); ";
    auto say = [&](const std::string& line) {
        std::printf("%s\n", line.c_str());
        for (const std::string& l : problem) std::printf("  %s\n", l.c_str());
        Flush_Standard_Output();
    };
    const char* const kept = "; no output was written, and the outputs of an earlier run stay as they were";

    // Outputs that the engine could not write whole (a full disk, a file
    // too large, too many open files) never replace those of an earlier run.
    const Output_File_Failure failure = Output_File_Failure_Of(run.status, messages, run.console);
    if (failure.found || (run.status >= 204 && run.status <= 206)) {
        remove_work();
        say(head + "the outputs could not be written whole in the temporary directory "
            + work.substr(0, work.find_last_of('/'))
            + (failure.reason.empty() ? std::string() : " (" + failure.reason + ")") + kept);
        return kNotRun;
    }

    const Publish_Result put = Publish_Outputs({work, folder, p.outputs});
    if (put.stopped) stop();
    remove_work();
    if (!put.error.empty()) {
        say(head + "the outputs could not be put beside the input: " + put.error
            + (put.earlier_kept ? kept : "; no output of this run was written"));
        return kNotRun;
    }
    if (Stop_Signal() == 0) {
        say(head + Output_List(p, put.published));
        return run.status;
    }
    // A stop signal that came while the final names were replaced: the
    // outputs stand, and the host ends by it.
    say(head + Output_List(p, put.published) + "; stopped by signal " + std::to_string(Stop_Signal()) + " ("
        + strsignal(Stop_Signal()) + "), which came as these outputs were put in place: they stand");
    End_By_Stop_Signal();
}

} // namespace

int main(int argc, char** argv)
{
    Keep_Standard_Files_Open();
    // A closed pipe on standard output ends no run: its writes fail, and the
    // host says so at its end.
    std::signal(SIGPIPE, SIG_IGN);
    int decimal_mode = 1;
    std::vector<std::string> inputs;
    bool options = true;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (options && a == "--") {
            options = false;
        } else if (options && (a == "--help" || a == "-h")) {
            std::fputs(kUsage, stdout);
            return Exit_Status(0);
        } else if (options && a == "--comma") {
            decimal_mode = 2;
        } else if (options && a.size() > 1 && a[0] == '-') {
            std::fprintf(stderr, "quirn: unknown option %s (an input whose name begins with '-' follows --)\n\n%s",
                         a.c_str(), kUsage);
            return 2;
        } else {
            inputs.push_back(a);
        }
    }
    if (inputs.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!Inputs_Keep_Apart(inputs)) return 2;
    Install_Stop_Handlers();
    bool failed = false;
    for (const std::string& in : inputs) {
        if (Stop_Signal() != 0) End_By_Stop_Signal();
        if (Run_Failed(Run_One(in, decimal_mode))) failed = true;
        Flush_Standard_Output();
    }
    return Exit_Status(failed ? 1 : 0);
}
