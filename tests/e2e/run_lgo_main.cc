// quirn_run_lgo: the end-to-end tests' runner. Calls LGO once in each
// directory given, in order, in this one new process, and prints each status
// on its own line. Usage: quirn_run_lgo INTERFACE MODE DIR...; an argument
// "--interface=N" in the list makes the calls for the directories after it
// use interface number N.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "run/LGO.h"

int main(int argc, char** argv)
{
    if (argc < 4) return 2;
    int interface_number = std::atoi(argv[1]);
    const int mode = std::atoi(argv[2]);
    for (int k = 3; k < argc; ++k) {
        const char* const kInterface = "--interface=";
        if (std::strncmp(argv[k], kInterface, std::strlen(kInterface)) == 0) {
            interface_number = std::atoi(argv[k] + std::strlen(kInterface));
            continue;
        }
        int status = -99999;
        if (chdir(argv[k]) == 0) status = LGO(interface_number, mode);
        std::printf("%d\n", status);
        std::fflush(stdout);
    }
    return 0;
}
