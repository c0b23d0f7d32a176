// Line and free-format (list-directed) reading of the input data file: whole
// lines of at most 256 characters, and read statements of integer and real
// items with blank or comma separators, repeat counts, empty values, the
// slash and statements continued over following lines. The reader keeps the
// number of the line it read last, so that every input error can say where
// in the file it was found.
#include "input/Free_Format.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "data/UnusedOptionLines.h"
#include "input/Input_Value_Lines.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"

namespace quirn {

namespace {

constexpr size_t kLineLength = kInputLineLength;

// The last line taken from the input file, shown when a statement fails.
std::string g_last_line;
// Its number in the input file, and its length without the blanks at its end.
int g_line_number = 0;
size_t g_line_length = 0;
// The file ended while a line was wanted.
bool g_at_end = false;
// The reader phase is on: input errors are followed by their place.
bool g_reading = false;
// The item text that could not be read, shown when a statement fails.
std::string g_bad_value;
// The stored values the next input error is about (see Point_Input_Error_At).
const void* g_pointed[2] = {nullptr, nullptr};

bool Is_Blank(char ch) { return ch == ' ' || ch == '\t'; }
bool Is_Separator(char ch) { return Is_Blank(ch) || ch == ',' || ch == '/'; }
bool Is_Digit(char ch) { return ch >= '0' && ch <= '9'; }

// An integer value: an optional sign and at least one digit, nothing else,
// within the 32-bit range.
bool Parse_Integer(const std::string& s, int& v)
{
    size_t k = 0;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    if (k == s.size()) return false;
    for (size_t m = k; m < s.size(); ++m) if (!Is_Digit(s[m])) return false;
    errno = 0;
    long long x = std::strtoll(s.c_str(), nullptr, 10);
    if (errno == ERANGE || x < INT_MIN || x > INT_MAX) return false;
    v = (int)x;
    return true;
}

// A value text that stands for an infinite value or for no number ("inf",
// "Infinity", "nan", "NaN(0x1)", with or without a sign, in any case): it
// starts with "inf" or "nan" and no letter follows these three.
bool Spells_Non_Finite(const std::string& s)
{
    size_t k = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    if (s.size() < k + 3) return false;
    std::string head;
    for (size_t m = k; m < k + 3; ++m) head += (char)std::tolower((unsigned char)s[m]);
    if (head != "inf" && head != "nan") return false;
    if (s.size() == k + 3) return true;
    const std::string rest = s.substr(k + 3);
    std::string lower;
    for (char c : rest) lower += (char)std::tolower((unsigned char)c);
    return !std::isalpha((unsigned char)rest[0]) || lower == "inity";
}

// Outcome of reading a real value text.
enum class RealText { NUMBER, MALFORMED, OUT_OF_RANGE };

// A real value: sign, digits with an optional decimal point (at least one
// digit), then an optional exponent written with E, D or Q (either case), or
// a signed exponent without a letter ("1.5+3"). A well-formed value whose
// magnitude lies outside what any value of the pile, soil and load model can
// be (kLargestInputMagnitude, kSmallestInputMagnitude), or outside the range
// of a double, is OUT_OF_RANGE; with any_finite only an infinite value is.
RealText Parse_Real(const std::string& s, double& v, bool any_finite)
{
    std::string t;
    size_t k = 0, n = s.size();
    if (k < n && (s[k] == '+' || s[k] == '-')) t += s[k++];
    int digits = 0;
    while (k < n && Is_Digit(s[k])) { t += s[k++]; ++digits; }
    if (k < n && s[k] == '.') {
        t += s[k++];
        while (k < n && Is_Digit(s[k])) { t += s[k++]; ++digits; }
    }
    if (digits == 0) return RealText::MALFORMED;
    if (k < n) {
        char e = s[k];
        if (e == 'E' || e == 'e' || e == 'D' || e == 'd' || e == 'Q' || e == 'q') ++k;
        else if (e != '+' && e != '-') return RealText::MALFORMED;
        t += 'E';
        if (k < n && (s[k] == '+' || s[k] == '-')) t += s[k++];
        int exp_digits = 0;
        while (k < n && Is_Digit(s[k])) { t += s[k++]; ++exp_digits; }
        if (exp_digits == 0 || k != n) return RealText::MALFORMED;
    }
    errno = 0;
    double x = std::strtod(t.c_str(), nullptr);
    const double size = std::fabs(x);
    if (any_finite) {
        if (!std::isfinite(x)) return RealText::OUT_OF_RANGE;  // beyond the range of a double
    } else if (errno == ERANGE || !(size <= kLargestInputMagnitude)
               || (x != 0.0 && size < kSmallestInputMagnitude)) {
        return RealText::OUT_OF_RANGE;  // ERANGE: overflow, or too small for a normal double
    }
    v = x;
    return RealText::NUMBER;
}

// The line as shown in an error's location: a value text that stands for an
// infinite value or no number is replaced by "[not finite]", so that the
// report never shows such a text as if it were a value.
std::string Without_Non_Finite_Texts(const std::string& line)
{
    std::string out;
    size_t k = 0, n = line.size();
    while (k < n) {
        if (Is_Separator(line[k])) { out += line[k++]; continue; }
        size_t start = k;
        while (k < n && !Is_Separator(line[k])) ++k;
        std::string text = line.substr(start, k - start);
        const size_t star = text.find('*');
        const std::string value = (star == std::string::npos) ? text : text.substr(star + 1);
        out += Spells_Non_Finite(value) ? text.substr(0, text.size() - value.size()) + "[not finite]" : text;
    }
    return out;
}

// A line as a Location block shows it: values that are not finite masked,
// blanks at its end removed, and " ..." after an over-long line, whose rest
// is not shown (length: up to its last character that is not a blank).
std::string Shown_Line(const std::string& line, size_t length)
{
    std::string text = Without_Non_Finite_Texts(line);
    size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    text.resize(n);
    if (length > kLineLength) text += " ...";
    return text;
}

// One value of a statement as found on a line.
struct Token {
    enum Kind { VALUE, NULL_VALUE, SLASH } kind;
    std::string text;  // the value without its repeat count
    int repeat;        // how many items it fills
};

// Splits the values of one line in order. A comma directly after another
// separator comma (or at the start of the line) is an empty value; "r*v" and
// "r*" carry a repeat count; a slash ends the statement. Returns false when a
// repeat count is malformed (the bad text is kept for the message).
bool Split_Line(const std::string& line, std::vector<Token>& out)
{
    size_t k = 0, n = line.size();
    bool comma_pending = true;  // a comma now would be an empty value
    while (k < n) {
        char ch = line[k];
        if (Is_Blank(ch)) { ++k; continue; }
        if (ch == ',') {
            if (comma_pending) out.push_back({Token::NULL_VALUE, "", 1});
            comma_pending = true;
            ++k;
            continue;
        }
        if (ch == '/') { out.push_back({Token::SLASH, "", 1}); return true; }
        size_t start = k;
        while (k < n && !Is_Separator(line[k])) ++k;
        std::string text = line.substr(start, k - start);
        int repeat = 1;
        size_t star = text.find('*');
        if (star != std::string::npos) {
            std::string count = text.substr(0, star);
            bool ok = !count.empty();
            for (char c : count) if (!Is_Digit(c)) ok = false;
            long r = ok ? std::strtol(count.c_str(), nullptr, 10) : 0;
            if (!ok || r < 1 || count.size() > 9) { g_bad_value = text; return false; }
            repeat = (int)r;
            text = text.substr(star + 1);
        }
        out.push_back({text.empty() ? Token::NULL_VALUE : Token::VALUE, text, repeat});
        // The separator after a value: blanks, then at most one comma.
        while (k < n && Is_Blank(line[k])) ++k;
        if (k < n && line[k] == ',') ++k;
        comma_pending = false;
        // A comma right after the value's own comma is an empty value.
        while (k < n && Is_Blank(line[k])) ++k;
        if (k < n && line[k] == ',') comma_pending = true;
    }
    return true;
}

// A new input file is read from its start: the line count and what the
// reader noted about the earlier file start over.
void Start_Input_File()
{
    g_line_number = 0;
    g_line_length = 0;
    g_last_line.clear();
    g_at_end = false;
    UnusedOptionLines.i_Number_of_Unused_Option_Lines = 0;
    Forget_Value_Lines();
    g_pointed[0] = g_pointed[1] = nullptr;
}

// Reads one line of the file, without its line end, keeping at most one
// character more than a line holds (to see a CR at the limit); length is
// the line's length up to its last character that is not a blank. False at
// the end of the file.
bool Read_Raw_Line(FILE* fp, std::string& line, size_t& length)
{
    line.clear();
    length = 0;
    int ch = std::getc(fp);
    if (ch == EOF) return false;
    size_t count = 0;
    while (ch != EOF && ch != '\n') {
        ++count;
        if (ch != ' ' && ch != '\t' && ch != '\r') length = count;
        if (line.size() < kLineLength + 1) line += (char)ch;
        ch = std::getc(fp);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kLineLength) line.resize(kLineLength);
    return true;
}

// The text of input line n as a Location block shows it: values that are
// not finite masked, blanks at the end removed, the rest of an over-long
// line marked. The file is read again from its start and left where it was.
bool Input_Line_Text(int n, std::string& text)
{
    FILE* fp = Out(UNIT_INPUT).file();
    if (fp == nullptr || n < 1) return false;
    const long where = std::ftell(fp);
    if (where < 0 || std::fseek(fp, 0, SEEK_SET) != 0) return false;
    std::string line;
    size_t length = 0;
    bool found = false;
    for (int k = 1; k <= n; ++k) {
        if (!Read_Raw_Line(fp, line, length)) break;
        found = k == n;
    }
    std::clearerr(fp);
    std::fseek(fp, where, SEEK_SET);
    if (!found) return false;
    text = Shown_Line(line, length);
    return true;
}

} // namespace

ReadResult Read_Input_Line(std::string& line, bool may_be_cut)
{
    line.clear();
    FILE* fp = Out(UNIT_INPUT).file();
    if (fp == nullptr) return READ_END_OF_FILE;
    const bool first_line = std::ftell(fp) == 0;
    if (first_line) Start_Input_File();
    size_t length = 0;
    if (!Read_Raw_Line(fp, line, length)) {
        g_at_end = true;
        return READ_END_OF_FILE;
    }
    g_last_line = line;
    g_line_length = length;
    ++g_line_number;
    if (length > kLineLength && !may_be_cut && !first_line) return READ_LINE_TOO_LONG;
    return READ_OK;
}

ReadResult Read_Free_Format(std::initializer_list<ListItem> items)
{
    const ListItem* item = items.begin();
    const ListItem* end = items.end();
    std::string line;
    std::vector<Token> tokens;
    g_bad_value.clear();
    while (item != end) {
        ReadResult r = Read_Input_Line(line);
        if (r != READ_OK) return r;
        tokens.clear();
        if (!Split_Line(line, tokens)) return READ_BAD_VALUE;
        for (const Token& t : tokens) {
            if (t.kind == Token::SLASH) return READ_OK;
            for (int k = 0; k < t.repeat && item != end; ++k, ++item) {
                if (t.kind == Token::NULL_VALUE) continue;
                if (Spells_Non_Finite(t.text)) { g_bad_value = t.text; return READ_VALUE_OUT_OF_RANGE; }
                if (item->ip_ != nullptr) {
                    int v;
                    if (!Parse_Integer(t.text, v)) { g_bad_value = t.text; return READ_BAD_VALUE; }
                    *item->ip_ = v;
                    Note_Value_Line(item->ip_, g_line_number);
                } else {
                    double v = 0.0;
                    const RealText kind = Parse_Real(t.text, v, item->any_finite_);
                    if (kind != RealText::NUMBER) {
                        g_bad_value = t.text;
                        return kind == RealText::MALFORMED ? READ_BAD_VALUE : READ_VALUE_OUT_OF_RANGE;
                    }
                    *item->dp_ = v;
                    Note_Value_Line(item->dp_, g_line_number);
                }
            }
            if (item == end) break;
        }
    }
    return READ_OK;
}

ReadResult Read_Free_Format_Text(std::string& value, int max_length)
{
    std::string line;
    g_bad_value.clear();
    for (;;) {
        ReadResult r = Read_Input_Line(line);
        if (r != READ_OK) return r;
        size_t k = 0, n = line.size();
        while (k < n && Is_Blank(line[k])) ++k;
        if (k == n) continue;  // blank lines are passed over
        if (line[k] == ',' || line[k] == '/') return READ_OK;  // empty value: unchanged
        std::string text;
        if (line[k] == '\'' || line[k] == '"') {
            char quote = line[k++];
            while (k < n) {
                if (line[k] == quote) {
                    if (k + 1 < n && line[k + 1] == quote) { text += quote; k += 2; continue; }
                    break;
                }
                text += line[k++];
            }
        } else {
            while (k < n && !Is_Separator(line[k])) text += line[k++];
        }
        if ((int)text.size() > max_length) text.resize(max_length);
        value = text;
        return READ_OK;
    }
}

const std::string& Last_Input_Line() { return g_last_line; }

int Input_Line_Number() { return g_line_number; }

void Begin_Input_Reading() { g_reading = true; }

void End_Input_Reading() { g_reading = false; }

void Point_Input_Error_At(const void* value, const void* second)
{
    g_pointed[0] = value;
    g_pointed[1] = second;
}

void Write_Input_Location(Location_Units units)
{
    // The lines of the values the error is about, when they are known.
    int lines[2] = {Value_Line(g_pointed[0]), Value_Line(g_pointed[1])};
    g_pointed[0] = g_pointed[1] = nullptr;
    if (lines[0] < 1) std::swap(lines[0], lines[1]);
    if (lines[1] == lines[0] || lines[1] < 1) lines[1] = 0;
    if (lines[1] > 0 && lines[1] < lines[0]) std::swap(lines[0], lines[1]);
    std::string texts[2];
    if (lines[0] > 0 && Input_Line_Text(lines[0], texts[0])) {
        if (lines[1] > 0 && !Input_Line_Text(lines[1], texts[1])) lines[1] = 0;
        const std::string where = lines[1] > 0 ? "Location: lines " + Format_I(lines[0], 0) + " and "
                                                     + Format_I(lines[1], 0) + " of the input data file:"
                                               : "Location: line " + Format_I(lines[0], 0) + " of the input data file:";
        for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
            if (unit == UNIT_RUNMSG && units == kReportOnly) continue;
            OutUnit& u = Out(unit);
            u << Endl << where << Endl << texts[0] << Endl;
            if (lines[1] > 0) u << texts[1] << Endl;
            u << Endl;
        }
        return;
    }
    // Otherwise, while the input is read, the line the reader stands on.
    if (!g_reading || g_line_number < 1) return;
    const std::string text = Shown_Line(g_last_line, g_line_length);
    const std::string where = g_at_end ? "Location: the input data file ends after line " + Format_I(g_line_number, 0)
                                             + ", which reads:"
                                       : "Location: line " + Format_I(g_line_number, 0) + " of the input data file:";
    for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
        if (unit == UNIT_RUNMSG && units == kReportOnly) continue;
        Out(unit) << Endl << where << Endl << text << Endl << Endl;
    }
}

void Clear_Input_Line_Memory()
{
    Start_Input_File();
    g_reading = false;
    g_bad_value.clear();
}

void Report_Read_Failure(ReadResult result, const char* block_name)
{
    std::string header = "**** Input Data Error No. 91 ****";
    const char* code = "INP00091";
    int number = 191;
    std::string problem;
    std::string solution;
    if (result == READ_LINE_TOO_LONG) {
        header = "**** Input Data Error No. 44 ****";
        code = "INP00044";
        number = 144;
        problem = std::string("Problem:  A line of the ") + block_name + " data has " + Format_I((long long)g_line_length, 0)
                  + " characters (blanks at its end not counted); a line holds at most "
                  + Format_I(kInputLineLength, 0) + ".";
        solution = "Solution: Shorten the line; the values of a data statement may go on over the following lines.";
    } else if (result == READ_END_OF_FILE) {
        problem = std::string("Problem:  The input file ended while reading the ") + block_name
                  + " data, before the closing line END.";
        solution = std::string("Solution: Complete the data lines of the ") + block_name
                   + " block and end the input file with the line END.";
    } else if (result == READ_VALUE_OUT_OF_RANGE) {
        header = "**** Input Data Error No. 46 ****";
        code = "INP00046";
        number = 146;
        if (Spells_Non_Finite(g_bad_value)) {
            problem = std::string("Problem:  A value in the ") + block_name + " data is not a finite number.";
        } else {
            problem = std::string("Problem:  A value in the ") + block_name + " data, \"" + g_bad_value
                      + "\", lies outside the range of the values of a pile, soil and load model:\n"
                        "          a value must not exceed 1.0E+20 in magnitude, and one that is not zero\n"
                        "          must not be smaller than 1.0E-20 in magnitude.";
        }
        solution = "Solution: Correct the value, given in the units of the input data.";
    } else {
        problem = std::string("Problem:  A value in the ") + block_name
                  + " data is not a number of the required kind: \"" + g_bad_value + "\".";
        solution = "Solution: Correct the value; whole numbers (counts, codes, types) are written without a decimal point.";
    }
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << Endl << header << Endl << Endl << problem << Endl << solution << Endl << Endl;
    }
    Record_Fatal_Error(code, number);
}

bool Read_Statement(const char* block_name, std::initializer_list<ListItem> items)
{
    const ReadResult r = Read_Free_Format(items);
    if (r != READ_OK) {
        Report_Read_Failure(r, block_name);
        return false;
    }
    return true;
}

void Report_Count_Beyond_Storage(const char* block_name, const char* what, int count, int lowest, int highest)
{
    const std::string problem = std::string("Problem:  The number of ") + what + " in the " + block_name
                                + " data = " + Format_I(count, 0) + " is outside the range that can be stored.";
    const std::string solution = std::string("Solution: Give from ") + Format_I(lowest, 0) + " to "
                                 + Format_I(highest, 0) + " " + what + ".";
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << Endl << "**** Input Data Error No. 92 ****" << Endl << Endl << problem << Endl
                  << solution << Endl << Endl;
    }
    Record_Fatal_Error("INP00092", 192);
}

} // namespace quirn
