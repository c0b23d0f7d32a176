// Support for the tests that run the example inputs, or copies of them with
// one mistake typed in: a temporary directory, an example's text with one
// piece replaced, and one run through the entry point in a fresh process.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../e2e/Run_In_Child.h"

namespace quirn_test {

struct Example_Dir {
    std::string path = Make_Temp_Dir();
    ~Example_Dir() { Remove_Tree(path); }
    std::string operator/(const std::string& f) const { return path + "/" + f; }
};

// The text of examples/name with the first occurrence of from replaced by to.
inline std::string Example_With(const std::string& name, const std::string& from, const std::string& to)
{
    std::string text = Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/" + name);
    if (from.empty()) return text;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct Example_Run {
    int status = -99999;
    std::string report, plot, msgs;
};

// Runs the input text through LGO in a fresh process and keeps its outputs.
inline Example_Run Run_Input_Text(const std::string& text)
{
    Example_Run r;
    Example_Dir d;
    Write_File(d / "input.txt", text);
    Write_Names(d.path);
    r.status = Run_LGO_In_Child(d.path);
    r.report = Read_File(d / "report.txt");
    r.plot = Read_File(d / "plot.txt");
    r.msgs = Read_File(d / "msgs.txt");
    return r;
}

// The "Line 10" records (depth, y, M, V, p, EI of each node) of load case lc
// (1-based) of a run whose cases have the given number of nodes; empty when
// the plot file holds fewer.
inline std::vector<Plot_Record> Case_Node_Records(const std::string& plot, int lc, int nodes)
{
    const std::vector<Plot_Record> all = Plot_Records(plot, "Line 10(");
    if (lc < 1 || all.size() < (size_t)(lc * nodes)) return {};
    return std::vector<Plot_Record>(all.begin() + (lc - 1) * nodes, all.begin() + lc * nodes);
}

// The 1-based number of the first line of text that reads `line` exactly
// (0 when there is none): the number an error's Location gives for it.
inline int Number_Of_Line(const std::string& text, const std::string& line)
{
    int n = 1;
    for (size_t start = 0; start < text.size(); ++n) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        if (text.compare(start, nl - start, line) == 0) return n;
        start = nl + 1;
    }
    return 0;
}

} // namespace quirn_test
