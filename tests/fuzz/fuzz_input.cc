// libFuzzer target of the input reader (run with -dict=tests/fuzz/input.dict
// and the seed corpus tests/fuzz/corpus): every input is written as the input
// data file of one analysis, beside a run-control file naming it, and the
// engine is called on it, in a working directory of the input's own that is
// removed after the run. Every call starts from the process-start state, so
// each input is analysed as in a new process.
//
// What must never happen is a finding (the target aborts): a status of no
// documented kind, an internal error (status 999: bad input must end with a
// numbered error that names it, never in an internal error), and a run that
// claims success (status 0, or warnings only) with a number in its plot file
// that is not a number or infinite.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "Run_Outcome.h"
#include "run/LGO.h"

namespace {

// A working directory of its own for one input, in the temporary
// directory, with the run-control file naming the four files; empty when
// none can be made. The engine runs there; the fuzzer itself keeps its own
// working directory, where it reads and writes its corpus.
std::string Make_Work_Dir()
{
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    std::string dir = (tmp / "quirn_fuzz_XXXXXX").string();
    if (mkdtemp(&dir[0]) == nullptr) return "";
    FILE* fp = std::fopen((dir + "/NAMES.DAT").c_str(), "wb");
    if (fp == nullptr) return "";
    std::fputs("input.txt\nreport.txt\nplot.txt\nmsgs.txt\n", fp);
    std::fclose(fp);
    return dir;
}

// Removes the working directory of an input with everything in it.
void Remove_Work_Dir(const std::string& dir)
{
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The text of a file (empty when it cannot be read).
std::string Read_Whole_File(const std::string& path)
{
    std::string text;
    FILE* fp = std::fopen(path.c_str(), "rb");
    if (fp == nullptr) return text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) text.append(buf, n);
    std::fclose(fp);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static char home[4096];
    if (getcwd(home, sizeof home) == nullptr) std::abort();
    const std::string work = Make_Work_Dir();
    if (work.empty()) std::abort();
    FILE* fp = std::fopen((work + "/input.txt").c_str(), "wb");
    if (fp == nullptr) std::abort();
    if (size > 0) std::fwrite(data, 1, size, fp);
    std::fclose(fp);
    if (chdir(work.c_str()) != 0) std::abort();
    const int status = LGO(10009, 1);
    if (chdir(home) != 0) std::abort();
    const std::string plot = Read_Whole_File(work + "/plot.txt");
    Remove_Work_Dir(work);
    // Every run ends with a status of the documented kinds, none of them an
    // internal error.
    if (!quirn_test::Status_Is_Documented_Outcome(status)) {
        std::fprintf(stderr, "quirn_fuzz: the run ended with status %d\n", status);
        std::abort();
    }
    // A run that claims success has finite numbers only.
    if (quirn_test::Run_Claims_Success(status) && quirn_test::Plot_Has_Non_Finite_Value(plot)) {
        std::fprintf(stderr, "quirn_fuzz: status %d with a value that is not finite in the plot file\n", status);
        std::abort();
    }
    return 0;
}
