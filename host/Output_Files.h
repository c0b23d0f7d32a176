// The outputs of a run (report, plot file, run messages) are written in the
// run's private working directory, where no one else reads them, and put
// beside the input only when the run has ended whole: each is first moved
// (or, from another file system, copied) into the input's folder under a
// hidden name of the run's own, and then all take their final names while
// the run holds the lock of that folder. Two runs that write the same
// outputs thus take turns, and the outputs under the final names are always
// whole and all from one run.
//
// A run's set of outputs is recorded, while it is put in place, in a hidden
// file of the folder that its host keeps locked for as long as it lives
// (".quirn_" with the host's process number and six characters; its copies
// carry the same name with the output's extension). A later run, holding the
// lock of the folder, finds the sets of hosts that no longer exist (killed
// outright) and removes their copies, or completes or takes back their
// renames, so that the final names again hold the outputs of one run.
#pragma once
#include <string>
#include <vector>

namespace quirn_host {

struct Output_Set {
    std::string work;                // the private working directory where the engine wrote them
    std::string folder;              // the input's folder, by its full path
    std::vector<std::string> names;  // file name of each output, the same in both
};

struct Publish_Result {
    std::vector<bool> published;  // per output: now in the folder under its name
    bool stopped = false;         // a stop signal came before any final name was touched
    std::string error;            // why the outputs were not put in place; empty when they were
    bool earlier_kept = true;     // the final names hold what they held before; false only
                                  // when an earlier output set aside could not be put back
                                  // (a later run in the folder puts it back)
};

// Whether the run wrote the output k (a file of that name in the working directory).
bool Output_Written(const Output_Set& set, size_t k);

// Puts the outputs that the run wrote beside the input, all or none. An
// output that it did not write is removed from the folder, so that what the
// folder holds is all from this run; a run that wrote none leaves the folder
// as it is. When a final name cannot be replaced, those already replaced
// are put back. A stop signal that comes once the final names are being
// replaced waits until they are.
Publish_Result Publish_Outputs(const Output_Set& set);

// Whether the outputs of an earlier run under the names in the folder can be
// replaced by this process: false, with the reason in why, for one that
// belongs to another user in a folder with the sticky bit, for one that is
// immutable or append-only, and for a folder that is.
bool Outputs_Can_Be_Replaced(const std::string& folder, const std::vector<std::string>& names, std::string& why);

// The text of an open file from its start, read without moving its offset,
// until its end or until at least `most` bytes are read.
std::string Read_From_Start(int fd, size_t most);

} // namespace quirn_host
