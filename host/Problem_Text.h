// The problem text of a run's error, as the host shows it under the status
// line: the heading of the error and its first lines.
#pragma once
#include <string>
#include <vector>

namespace quirn_host {

// The heading of the error of the status (100+N input error N, 200+N
// runtime error N, 999 internal error) and the first lines of its problem
// text (at most 6 under the heading), from the report or, when the report
// does not hold it, from the run messages, or else from what the engine
// wrote to the console; empty when the status is no error or none holds it.
std::vector<std::string> Problem_Text(int status, const std::string& report, const std::string& messages,
                                      const std::string& console = "");

// An output file of a run that the engine could not open or write whole (a
// full disk, a file too large, too many open files): its Runtime Error 4, 5
// or 6, whose text the engine writes to the run messages, or to the console
// when the run-message file is the one that failed, also after another
// error has ended the run (whose status the run then keeps). A run that
// ended without an error (status 0 or below) had no such failure: the
// engine gives it its status, and the run messages are not read.
struct Output_File_Failure {
    bool found = false;  // the run messages or the console tell of such an error
    std::string reason;  // the system's reason given with the first one, when given
};
Output_File_Failure Output_File_Failure_Of(int status, const std::string& messages, const std::string& console);

} // namespace quirn_host
