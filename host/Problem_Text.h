// The problem text of a run's error, as the host shows it under the status
// line: the heading of the error and its first lines.
#pragma once
#include <string>
#include <vector>

namespace quirn_host {

// The heading of the error of the status (100+N input error N, 200+N
// runtime error N, 999 internal error) and the first lines of its problem
// text, from the report or, when the report does not hold it, from the run
// messages; empty when the status is no error or neither file holds it.
std::vector<std::string> Problem_Text(int status, const std::string& report, const std::string& messages);

} // namespace quirn_host
