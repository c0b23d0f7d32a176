// Running the command-line host in the tests: through the shell (its exit
// status and what it printed), or as a process of its own that the test can
// send signals to while its run lasts.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "../e2e/Run_In_Child.h"
#include "../examples/Example_Runs.h"

namespace quirn_test {

struct Host_Result {
    int exit_status = -1;
    std::string output;
};

// Runs the shell command; brings back its exit status and what it printed.
Host_Result Run_Command(const std::string& command);

// Runs the host with the arguments in dir (standard error joined to the output).
Host_Result Run_Host(const std::string& dir, const std::string& args);

// Runs the shell command in dir, with the host's path in $Q and its
// temporary directory set to tmp.
Host_Result Run_Shell(const std::string& dir, const std::string& tmp, const std::string& command);

bool Has(const std::string& text, const std::string& part);

// The soft-clay example with the first occurrence of from replaced by to.
std::string Soft_Clay_Example_With(const std::string& from, const std::string& to);

// The soft-clay example with its first lateral load set to kips (each load
// gives a different plot file).
std::string Soft_Clay_Loaded(int kips);

// A steel pipe 10 ft long far too stiff for its soil springs (E 1e14 psi,
// 500 increments) with the pile-head stiffness matrix asked for: its load
// case ends without solution (Runtime Error 12), and then the stiffness
// matrix ends the run with a Runtime Error 12 of its own (status 212).
std::string Pile_Too_Stiff_With_Stiffness_Matrix();

// Starts the host on the inputs in dir, with tmp as its temporary directory
// and the stop signals at their default action but those in ignored, its
// output going to the file log; returns its process number.
pid_t Start_Host(const std::string& dir, const std::string& tmp, const std::vector<std::string>& inputs,
                 const std::string& log, const std::vector<int>& ignored = {});

// The host command for a shell command line, run with the fault-injection
// library preloaded and the faults given (each "VARIABLE=PATTERN=NUMBER",
// as tests/host/fault_injection.cc describes them), in place of "$Q".
std::string Faulty_Host(const std::vector<std::string>& faults);

// The hidden files of the host's sets of outputs in dir (".quirn_" names).
std::vector<std::string> Hidden_Set_Files(const std::string& dir);

// Waits (up to two minutes) until the run of a host has moved or copied
// its outputs into dir under hidden names: the set's three copies are
// there, waiting for the lock of the folder. False when they are not.
bool Wait_For_Copies_In(const std::string& dir);

// Waits for the host to end; returns its wait status.
int Wait_For(pid_t pid);

// Waits (up to two minutes) until the run of the host started as process
// host is under way: the analysis (the host or a child of it) has written
// at least one buffer of plot records (past the input, the echo and the
// first records of the section analysis), or, on a machine so busy that
// the analysis has ended before that was seen, its copies wait for the lock
// of folder (when given: the copies there number at least copies). False
// when neither came.
bool Wait_For_Run_Under_Way(pid_t host, const std::string& folder = "", int copies = 3);

// The number of processes whose working directory lies in dir.
int Processes_Working_In(const std::string& dir);

// The text with the wall-clock lines masked (the date and time of the
// report, the run times of the run messages): what two runs of one input
// write alike.
inline std::string Without_Clock(const std::string& text) { return Without_Run_Specifics(text, ""); }

} // namespace quirn_test
