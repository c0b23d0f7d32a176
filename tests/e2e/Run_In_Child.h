// Runs LGO in a forked child process inside a given directory, so that every
// end-to-end run starts from a fresh process state, and brings back the status.
#pragma once
#include <string>
#include <vector>

namespace quirn_test {

// A fresh temporary directory (removed by the caller with Remove_Tree).
std::string Make_Temp_Dir();
void Remove_Tree(const std::string& dir);
void Write_File(const std::string& path, const std::string& text);
std::string Read_File(const std::string& path);
bool File_Exists(const std::string& path);
// The names of the entries of dir, sorted, one blank between them.
std::string Directory_Listing(const std::string& dir);
// Writes NAMES.DAT in dir naming input.txt, report.txt, plot.txt, msgs.txt.
void Write_Names(const std::string& dir);
// Calls LGO(interface_number, decimal_mode) with dir as working directory in a
// new process (the runner executable, so nothing of this test process's
// state reaches it); returns its status (or -99999 when the run crashed).
int Run_LGO_In_Child(const std::string& dir, int interface_number = 10009, int decimal_mode = 1);
// As Run_LGO_In_Child, and brings back what the run wrote to the console
// (standard error) in console.
int Run_LGO_In_Child_With_Console(const std::string& dir, std::string& console);
// Calls LGO once per directory, in order, all in one new process (what
// carries over between calls); returns the statuses, or an empty list
// when the child crashed. An entry "--interface=N" in place of a directory
// makes the calls after it use interface number N.
std::vector<int> Run_LGO_Sequence_In_Child(const std::vector<std::string>& dirs, int decimal_mode = 1);
// Calls LGO in this process with dir as working directory (for carry-over tests).
int Run_LGO_Here(const std::string& dir, int interface_number = 10009, int decimal_mode = 1);
// One record of a plot file: its numbers (before column 105) and its label.
struct Plot_Record {
    std::vector<double> values;
    std::string label;
};
// The records of the plot text whose label (from column 105) begins with the
// given text, in file order.
std::vector<Plot_Record> Plot_Records(const std::string& plot, const std::string& label);
// A fresh temporary directory for one test, removed when it goes out of scope.
struct TempDir {
    std::string path = Make_Temp_Dir();
    ~TempDir() { Remove_Tree(path); }
    std::string operator/(const std::string& f) const { return path + "/" + f; }
};
// Whether the text holds the part.
bool Contains(const std::string& text, const std::string& part);
// The text with the first occurrence of from replaced by to; a test that
// expects from and does not find it fails.
std::string Replace(std::string text, const std::string& from, const std::string& to);
// Path of a fixture under tests/.
std::string Fixture(const std::string& relative);
// The text of an output file (report or run messages) with what differs
// from run to run of the same input masked: the date-and-time line becomes
// "<date and time>", the run-time lines "<run time>" and the run's
// directory, unless empty, "<dir>".
std::string Without_Run_Specifics(const std::string& text, const std::string& dir);
// Whether a word of the text (a report or plot file) stands for a value that
// is not a number or is infinite, in any of the spellings a formatter may
// produce.
bool Text_Shows_Non_Finite_Value(const std::string& text);
// The values of the report lines that begin with the label (after "= "), in
// file order.
std::vector<double> Report_Values(const std::string& report, const std::string& label);

} // namespace quirn_test
