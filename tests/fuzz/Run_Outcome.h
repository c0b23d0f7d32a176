// What a run of the engine on any input may end with, shared by the fuzz
// target and the tests that run its seed corpus: a status of a documented
// kind that is not an internal error, and, for a run that claims success, a
// plot file of finite numbers only.
#pragma once
#include <string>

namespace quirn_test {

// A status of a documented kind other than an internal error (999): normal
// end, warnings, a load case without solution, an input or runtime error.
inline bool Status_Is_Documented_Outcome(int status)
{
    return status == 0 || status == -300 || status == -500 || (status >= 101 && status <= 299)
           || (status < 0 && status >= -10000);
}

// The run claims success: it ended normally or with warnings only.
inline bool Run_Claims_Success(int status) { return status <= 0 && status >= -10000 && status != -500; }

// Whether a record of the plot text holds a value written for not-a-number
// or infinity ("NaN", "Inf", "Infinity", signed or not) among its numbers:
// the text before its label "Line ...", which most records have.
inline bool Plot_Has_Non_Finite_Value(const std::string& plot)
{
    size_t start = 0;
    while (start < plot.size()) {
        size_t end = plot.find('\n', start);
        if (end == std::string::npos) end = plot.size();
        const std::string line = plot.substr(start, end - start);
        const std::string numbers = line.substr(0, line.find("Line "));
        if (numbers.find("NaN") != std::string::npos || numbers.find("Inf") != std::string::npos) return true;
        start = end + 1;
    }
    return false;
}

} // namespace quirn_test
