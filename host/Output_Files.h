// The outputs of a run (report, plot file, run messages) are written in the
// run's private working directory, where no one else reads them, and put
// beside the input only when the run has ended: each is first moved (or,
// from another file system, copied) into the input's folder under a
// temporary name of its own, and then all are renamed to their final names
// while the run holds the lock of that folder. Two runs that write the same
// outputs thus take turns, and the outputs under the final names are always
// whole and all from one run.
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
    bool stopped = false;         // a stop signal came before any output was put in place
    std::string error;            // why the outputs could not all be put in place; empty when they were
};

// Whether the run wrote the output k (a file of that name in the working directory).
bool Output_Written(const Output_Set& set, size_t k);

// Puts the outputs that the run wrote beside the input. An output that it
// did not write is removed from the folder, so that what the folder holds
// is all from this run; a run that wrote none leaves the folder as it is.
Publish_Result Publish_Outputs(const Output_Set& set);

} // namespace quirn_host
