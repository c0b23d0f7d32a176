// The engine's file units: 5 input data file, 6 output report, 7 plot output
// file, 8 run-message file, 9 "NAMES.DAT" while it is read, 0 the console.
// Output units keep one current line; a write appends items to it, Endl ends
// it (an empty line when nothing was appended), and a write that stops without
// Endl leaves the line open for the next write to continue. The report and
// run-message files carry the run's decimal mark; the plot file always a point.
// Every write, flush and close of a file is checked: a file that cannot take
// what is written (a full disk) is remembered as failed, in the order the
// failures were found, with the system's reason.
// The engine writes no file but those it connects: the lines of a unit that
// is not connected go to the run-message file when that one is connected,
// else to the console.
#pragma once
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "report/Number_Format.h"

namespace quirn {

enum {
    UNIT_CONSOLE = 0,
    UNIT_INPUT = 5,
    UNIT_REPORT = 6,
    UNIT_PLOT = 7,
    UNIT_RUNMSG = 8,
    UNIT_NAMES = 9
};

struct EndLine {};
constexpr EndLine Endl{};
// Continue the line at column c (1-based); the columns between are blanks.
struct Tab {
    int col;
    constexpr explicit Tab(int c) : col(c) {}
};
// n blank columns.
struct Blanks {
    int n;
    constexpr explicit Blanks(int k) : n(k) {}
};

class OutUnit {
public:
    explicit OutUnit(int number) : number_(number) {}
    OutUnit& operator<<(const std::string& s) { put(s.data(), s.size()); return *this; }
    OutUnit& operator<<(const char* s) { put(s, std::strlen(s)); return *this; }
    OutUnit& operator<<(const NumField& f);
    OutUnit& operator<<(Tab t);
    OutUnit& operator<<(Blanks b);
    OutUnit& operator<<(EndLine) { end_line(); return *this; }

    void put(const std::string& s) { put(s.data(), s.size()); }
    // The n characters at s, from the current column.
    void put(const char* s, std::size_t n);
    void end_line();
    bool line_open() const { return !line_.empty() || pos_ > 0; }
    int column() const { return pos_ + 1; }
    char mark() const;

    // Connects the unit to a file (created or overwritten); false when it cannot.
    bool open_write(const std::string& name);
    // Connects the unit to an existing file for reading; false when it cannot.
    bool open_read(const std::string& name);
    // Ends an open line and closes the file.
    void close();
    // Hands what is buffered to the file; false when the file failed (now or before).
    bool flush();
    // A write, flush or close of the file connected last has failed.
    bool write_failed() const { return fail_order_ != 0; }
    // Order in which the failure was found among all units (0: none).
    long fail_order() const { return fail_order_; }
    // The system's reason (an errno value) why the last open failed, or
    // why the first failed write, flush or close failed; 0 when none is known.
    int system_error() const { return errno_; }
    // Starts the file again from its beginning (what was written is discarded).
    void rewind();
    bool connected() const { return fp_ != nullptr; }
    FILE* file() { return fp_; }
    const std::string& name() const { return name_; }
    void set_comma(bool comma) { comma_ = comma; }

private:
    // The unit whose file takes this unit's lines (null: the console).
    OutUnit* receiver();
    void note_failure(int error);
    int number_;
    FILE* fp_ = nullptr;
    bool reading_ = false;
    bool comma_ = false;
    std::string name_;
    std::string line_;
    int pos_ = 0;
    long fail_order_ = 0;
    int errno_ = 0;
};

// The unit with the given number (0, 5, 6, 7, 8 or 9).
OutUnit& Out(int unit);
// Sets the decimal mark of the report and run-message units.
void Set_Decimal_Comma(bool comma);
// Every unit back to its process-start state: a file still connected is
// closed, a pending line is dropped, the decimal mark is the point.
void Clear_File_Units();
// Of the report, plot and run-message units, the one whose file failed first
// (6, 7 or 8), or 0 when none has failed.
int First_Failed_Output_Unit();

} // namespace quirn
