// Line and free-format (list-directed) reading of the input data file, shared
// by every block reader.
//
// A data statement takes the values it needs in order: values are separated by
// blanks or commas; a statement starts on a new line and goes on to following
// lines while values are missing (blank lines are passed over); values left on
// the last line used are ignored; "r*v" stands for r equal values; an empty
// value between two commas leaves its item unchanged; "/" ends the statement
// and leaves the remaining items unchanged. An integer item refuses a real
// ("20.0"); a real item takes any finite number within the magnitudes below;
// a text for an infinite value or for no number ("inf", "nan") is refused by
// either kind. CRLF files read as LF files.
#pragma once
#include <initializer_list>
#include <string>

namespace quirn {

enum ReadResult {
    READ_OK = 0,
    READ_END_OF_FILE = 1,  // the file ended before the statement was complete
    READ_BAD_VALUE = 2,    // a value that is not a number of the item's kind
    READ_LINE_TOO_LONG = 3, // a line longer than the 256 characters a line holds
    READ_VALUE_OUT_OF_RANGE = 4 // a value that is not finite, or of a magnitude no model value has
};

// Magnitudes beyond which a real input value is refused by every read
// statement: no length, modulus, strength, load, moment, stiffness (EI in
// lb-in2 included), rotation or tolerance of a pile, soil and load model
// comes near them, and arithmetic on values within them stays finite.
constexpr double kLargestInputMagnitude = 1.0e20;
constexpr double kSmallestInputMagnitude = 1.0e-20;

// Characters of an input line; a longer line is an input error (blanks at
// its end do not count), except a title line, which is cut to its field.
constexpr int kInputLineLength = 256;

// One item of a statement: a reference to the variable it fills.
class ListItem {
public:
    ListItem(int& v) : ip_(&v), dp_(nullptr) {}
    ListItem(double& v) : ip_(nullptr), dp_(&v) {}
    int* ip_;
    double* dp_;
    // The real item takes any finite value, however large or small: its own
    // range check follows the read and names the value's limits.
    bool any_finite_ = false;
};

// A real item that takes any finite value (see ListItem::any_finite_).
inline ListItem Any_Finite(double& v)
{
    ListItem item(v);
    item.any_finite_ = true;
    return item;
}

// Reads the next line of the input file (unit 5) whole: at most 256
// characters are kept, the line end (LF or CRLF) removed. END_OF_FILE when
// no line is left; LINE_TOO_LONG when the line runs on past 256 characters
// (blanks and tabs at its end not counted; the first 256 are kept), unless
// may_be_cut is set (a title line) or it is the file's first line (the tag
// line, of which only the first token is read).
ReadResult Read_Input_Line(std::string& line, bool may_be_cut = false);

// One free-format read statement into the items, in order.
ReadResult Read_Free_Format(std::initializer_list<ListItem> items);

// Ends the run for a statement that could not be read (a malformed value or
// the end of the file): the numbered input error block naming the block being
// read, in the report and the run-message file, then the error stop.
void Report_Read_Failure(ReadResult result, const char* block_name);

// One free-format read statement into the items; when it fails the failure is
// reported for the block being read (the run ends) and the result is false.
bool Read_Statement(const char* block_name, std::initializer_list<ListItem> items);

// One free-format read of a text item: the first value of the next non-blank
// line, ended by a blank, comma or slash (or enclosed in quotes), cut to
// max_length characters. An empty value leaves the text unchanged.
ReadResult Read_Free_Format_Text(std::string& value, int max_length);

// The last line read from the input file (at most 256 characters).
const std::string& Last_Input_Line();
// The number of that line in the input file (0 before the first line).
int Input_Line_Number();

// The reader phase of a run (Read_Input_Data): while it lasts, every input
// error recorded by the error stop is followed by the place in the input file
// where the reader stood.
void Begin_Input_Reading();
void End_Input_Reading();
// The stored input value (or two, e.g. the top and bottom rows a layer
// property at a depth is interpolated from) that the next input error is
// about, found while reading or later: that error's Location names and
// quotes the line(s) the value(s) were read from.
void Point_Input_Error_At(const void* value, const void* second = nullptr);
// Writes the place of an input error to the run-message file and the report:
// the line(s) of the values pointed at, when known; otherwise, in the reader
// phase, the number and the text of the line read last (or the last line,
// when the file ended early); otherwise nothing. The values pointed at are
// forgotten. An error whose text goes to the report alone has its Location
// there alone.
enum Location_Units { kRunMessagesAndReport, kReportOnly };
void Write_Input_Location(Location_Units units = kRunMessagesAndReport);
// Forgets the last line read, the last value refused and the lines of the
// stored values (the start of a run).
void Clear_Input_Line_Memory();

// Ends the run for a count that the block's tables cannot hold (Input Data
// Error 92): the count, what it counts and the range that can be stored, in
// the report and the run-message file, then the error stop.
void Report_Count_Beyond_Storage(const char* block_name, const char* what, int count, int lowest, int highest);

} // namespace quirn
