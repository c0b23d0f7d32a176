// One analysis of the host runs in a child process of its own, so that a stop
// request (SIGINT, SIGTERM, SIGHUP) can end it at any moment: the engine's
// state is global and its entry point is not reentrant, so it cannot be
// interrupted safely within the process that runs it; ending the child ends
// the analysis wherever it is, and the host then cleans up.
#pragma once
#include <string>

namespace quirn_host {

// Catches the stop signals, except those ignored when the host started (a
// run under nohup, or a background job of a script, keeps ignoring them).
// A caught signal is only recorded, and the running analysis is ended.
void Install_Stop_Handlers();

// The stop signal received so far; 0 when none.
int Stop_Signal();

// Ends the host by the stop signal received, as the signal's default action
// would have ended it: the shell sees 128 + the signal number.
[[noreturn]] void End_By_Stop_Signal();

struct Analysis_Result {
    enum Outcome {
        ENDED,        // the engine returned status
        STOPPED,      // a stop signal ended the analysis
        KILLED,       // the analysis process ended on a signal of its own (signal)
        NOT_STARTED,  // no process could be made (why)
    } outcome = NOT_STARTED;
    int status = 0;
    int signal = 0;
    std::string why;
    std::string console;  // what the analysis wrote to the console (standard error)
};

// Calls the engine's entry point LGO(10009, decimal_mode) with dir as the
// working directory in a new child process, and waits for it to end. What
// the analysis writes to the console is kept in memory while it runs (the
// text of a file that failed goes there), and then handed on to the host's
// standard error and brought back in console.
Analysis_Result Run_Analysis_In_Child(const std::string& dir, int decimal_mode);

} // namespace quirn_host
