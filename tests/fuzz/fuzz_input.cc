// libFuzzer target of the input reader (run with -dict=tests/fuzz/input.dict
// and the seed corpus tests/fuzz/corpus): every input is written as the input
// data file of one analysis, beside a run-control file naming it, and the
// engine is called on it. Every call starts from the process-start state,
// so each input is analysed as in a new process.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "run/LGO.h"

namespace {

// A working directory of its own, made once, with the run-control file
// naming the four files. The engine runs there; the fuzzer itself keeps its
// own working directory, where it reads and writes its corpus.
std::string Make_Work_Dir()
{
    char tmpl[] = "/tmp/quirn_fuzz_XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (dir == nullptr) return "";
    FILE* fp = std::fopen((std::string(dir) + "/NAMES.DAT").c_str(), "wb");
    if (fp == nullptr) return "";
    std::fputs("input.txt\nreport.txt\nplot.txt\nmsgs.txt\n", fp);
    std::fclose(fp);
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string work = Make_Work_Dir();
    static char home[4096];
    if (work.empty() || getcwd(home, sizeof home) == nullptr) std::abort();
    FILE* fp = std::fopen((work + "/input.txt").c_str(), "wb");
    if (fp == nullptr) std::abort();
    if (size > 0) std::fwrite(data, 1, size, fp);
    std::fclose(fp);
    if (chdir(work.c_str()) != 0) std::abort();
    const int status = LGO(10009, 1);
    if (chdir(home) != 0) std::abort();
    // Every run ends with a status of the documented kinds.
    const bool known = status == 0 || status == 999 || status == -300 || status == -500
                       || (status >= 101 && status <= 299) || (status < 0 && status >= -10000);
    if (!known) std::abort();
    return 0;
}
