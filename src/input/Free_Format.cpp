// Line and free-format (list-directed) reading of the input data file: whole
// lines of at most 256 characters, and read statements of integer and real
// items with blank or comma separators, repeat counts, empty values, the
// slash and statements continued over following lines.
#include "input/Free_Format.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "report/File_Units.h"
#include "run/Error_Stop.h"

namespace quirn {

namespace {

constexpr size_t kLineLength = 256;

// The last line taken from the input file, shown when a statement fails.
std::string g_last_line;
// The item text that could not be read, shown when a statement fails.
std::string g_bad_value;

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

// A real value: sign, digits with an optional decimal point (at least one
// digit), then an optional exponent written with E, D or Q (either case), or
// a signed exponent without a letter ("1.5+3"). Infinity and not-a-number
// texts are refused, as is a result outside the range of a double.
bool Parse_Real(const std::string& s, double& v)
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
    if (digits == 0) return false;
    if (k < n) {
        char e = s[k];
        if (e == 'E' || e == 'e' || e == 'D' || e == 'd' || e == 'Q' || e == 'q') ++k;
        else if (e != '+' && e != '-') return false;
        t += 'E';
        if (k < n && (s[k] == '+' || s[k] == '-')) t += s[k++];
        int exp_digits = 0;
        while (k < n && Is_Digit(s[k])) { t += s[k++]; ++exp_digits; }
        if (exp_digits == 0 || k != n) return false;
    }
    errno = 0;
    double x = std::strtod(t.c_str(), nullptr);
    if (errno == ERANGE && (x > 1.0 || x < -1.0)) return false;  // overflow; underflow gives 0 or a tiny value
    v = x;
    return true;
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

} // namespace

ReadResult Read_Input_Line(std::string& line)
{
    line.clear();
    FILE* fp = Out(UNIT_INPUT).file();
    if (fp == nullptr) return READ_END_OF_FILE;
    int ch = std::getc(fp);
    if (ch == EOF) return READ_END_OF_FILE;
    while (ch != EOF && ch != '\n') {
        if (line.size() < kLineLength + 1) line += (char)ch;  // one more, to see a CR at the limit
        ch = std::getc(fp);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kLineLength) line.resize(kLineLength);
    g_last_line = line;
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
                if (item->ip_ != nullptr) {
                    int v;
                    if (!Parse_Integer(t.text, v)) { g_bad_value = t.text; return READ_BAD_VALUE; }
                    *item->ip_ = v;
                } else {
                    double v;
                    if (!Parse_Real(t.text, v)) { g_bad_value = t.text; return READ_BAD_VALUE; }
                    *item->dp_ = v;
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

void Clear_Input_Line_Memory()
{
    g_last_line.clear();
    g_bad_value.clear();
}

void Report_Read_Failure(ReadResult result, const char* block_name)
{
    std::string problem;
    std::string detail;
    std::string solution;
    if (result == READ_END_OF_FILE) {
        problem = std::string("Problem:  The input file ended while reading the ") + block_name
                  + " data, before the closing line END.";
        solution = std::string("Solution: Complete the data lines of the ") + block_name
                   + " block and end the input file with the line END.";
    } else {
        problem = std::string("Problem:  A value in the ") + block_name
                  + " data is not a number of the required kind: \"" + g_bad_value + "\".";
        detail = "The line read last was:";
        solution = "Solution: Correct the value; whole numbers (counts, codes, types) are written without a decimal point.";
    }
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        OutUnit& u = Out(unit);
        u << Endl << Endl << "**** Input Data Error No. 91 ****" << Endl << Endl << problem << Endl;
        if (!detail.empty()) u << detail << Endl << g_last_line << Endl;
        u << solution << Endl << Endl;
    }
    Record_Fatal_Error("INP00091", 191);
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
