// Finding the problem text of an error in a report or run-message file. The
// engine's error headings are not all written alike ("**** Input Data Error
// No. 43 ****", "***** Input Error No. 99 *****", "**** RUNTIME ERROR NO. 44
// ****", "**** Runtime Error No 36. ****", and "INPUT ERROR - Unrecognized
// command for ... option" without a number), so a heading is recognised by
// its words, whatever their letter case and punctuation. The same headings
// tell of output files that the engine could not open or write whole.
#include "Problem_Text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace quirn_host {

namespace {

// The words of a line in capitals: its runs of letters and digits.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (std::isalnum((unsigned char)c)) {
            word += (char)std::toupper((unsigned char)c);
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

bool Is_Number(const std::string& w) { return !w.empty() && w.find_first_not_of("0123456789") == std::string::npos; }

std::string Without_Leading_Zeros(const std::string& digits)
{
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// The most lines of a problem text shown under its heading.
constexpr size_t kMostProblemLines = 6;

enum class Heading {
    NONE,        // no heading of an error of the status's kind
    OTHER,       // the heading of another error of that kind
    NUMBERED,    // the heading of the status's error, with its number
    UNNUMBERED,  // a heading of that kind without a number
};

// How the line heads an error of the status: it begins, after any stars or
// blanks, with the kind of error ("Input Data Error" or "Input Error" for
// 100+N, "Runtime Error" or "Run Time Error" for 200+N, "Internal Error" for
// 999), followed by "No" or "Number" and the error's number, or by no number.
Heading Heading_Of(const std::string& line, int status)
{
    const std::vector<std::string> w = Words(line);
    auto at = [&](size_t k) { return k < w.size() ? w[k] : std::string(); };
    size_t k = 0;
    if (status >= 100 && status <= 199) {
        if (at(k) != "INPUT") return Heading::NONE;
        ++k;
        if (at(k) == "DATA") ++k;
    } else if (status >= 200 && status <= 299) {
        if (at(k) == "RUNTIME") k += 1;
        else if (at(k) == "RUN" && at(k + 1) == "TIME") k += 2;
        else return Heading::NONE;
    } else if (status == 999) {
        if (at(k) != "INTERNAL") return Heading::NONE;
        ++k;
    } else {
        return Heading::NONE;
    }
    if (at(k) != "ERROR") return Heading::NONE;
    ++k;
    if ((at(k) == "NO" || at(k) == "NUMBER") && Is_Number(at(k + 1))) {
        const int number = status == 999 ? 999 : status % 100;
        return Without_Leading_Zeros(at(k + 1)) == std::to_string(number) ? Heading::NUMBERED : Heading::OTHER;
    }
    return Heading::UNNUMBERED;
}

// Where the problem text of an error ends: the advice, the closing lines of
// the run, or the next heading.
bool Ends_Problem_Text(const std::string& line)
{
    return line.compare(0, 4, "****") == 0 || line.compare(0, 9, "Solution:") == 0
           || line.compare(0, 23, "Quirn ended prematurely") == 0 || line.compare(0, 18, "The analysis ended") == 0;
}

// The lines of a text, without their line ends and trailing blanks.
std::vector<std::string> Lines_Of(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

// The lines of a file; none when it cannot be read.
std::vector<std::string> Lines_Of_File(const std::string& file)
{
    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return {};
    std::string text;
    char buffer[1 << 16];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
    std::fclose(in);
    return Lines_Of(text);
}

// The heading and the first lines of the error's problem text in the lines
// (blank lines left out); empty when they hold no heading of the error.
// The last heading with the error's number is taken, or else the last one
// of its kind without a number.
std::vector<std::string> Problem_Lines(const std::vector<std::string>& lines, int status)
{
    size_t numbered = lines.size(), unnumbered = lines.size();
    for (size_t k = 0; k < lines.size(); ++k) {
        const Heading h = Heading_Of(lines[k], status);
        if (h == Heading::NUMBERED) numbered = k;
        if (h == Heading::UNNUMBERED) unnumbered = k;
    }
    const size_t heading = numbered < lines.size() ? numbered : unnumbered;
    std::vector<std::string> text;
    if (heading == lines.size()) return text;
    text.push_back(lines[heading]);
    for (size_t k = heading + 1; k < lines.size() && text.size() <= kMostProblemLines; ++k) {
        const std::string& l = lines[k];
        if (l.empty()) continue;
        if (Ends_Problem_Text(l) || Heading_Of(l, status) != Heading::NONE) break;
        text.push_back(l);
    }
    return text;
}

// What the lines say of output files that could not be opened or written
// (the engine's Runtime Errors 4, 5 and 6: a heading, then "The file NAME
// could not take what was written" or "The file NAME cannot be opened."),
// added to failure.
void Find_Output_File_Failure(const std::vector<std::string>& lines, Output_File_Failure& failure)
{
    const std::string file = "The file ", reason = "Reason given by the system: ";
    for (size_t k = 0; k < lines.size(); ++k) {
        bool heading = false;
        for (int status = 204; status <= 206 && !heading; ++status)
            heading = Heading_Of(lines[k], status) == Heading::NUMBERED;
        if (!heading) continue;
        bool told = false;
        for (size_t j = k + 1; j < lines.size() && lines[j].compare(0, 4, "****") != 0; ++j) {
            const std::string& l = lines[j];
            if (l.compare(0, file.size(), file) == 0
                && (l.find(" could not take what was written") != std::string::npos
                    || l.find(" cannot be opened.") != std::string::npos))
                told = true;
            if (told && l.compare(0, reason.size(), reason) == 0) {
                if (failure.reason.empty()) failure.reason = l.substr(reason.size());
                break;
            }
        }
        failure.found = failure.found || told;
    }
}

} // namespace

std::vector<std::string> Problem_Text(int status, const std::string& report, const std::string& messages,
                                      const std::string& console)
{
    if (status <= 0) return {};
    std::vector<std::string> text = Problem_Lines(Lines_Of_File(report), status);
    if (text.empty()) text = Problem_Lines(Lines_Of_File(messages), status);
    if (text.empty()) text = Problem_Lines(Lines_Of(console), status);
    return text;
}

Output_File_Failure Output_File_Failure_Of(int status, const std::string& messages, const std::string& console)
{
    Output_File_Failure failure;
    if (status <= 0) return failure;
    Find_Output_File_Failure(Lines_Of_File(messages), failure);
    Find_Output_File_Failure(Lines_Of(console), failure);
    return failure;
}

} // namespace quirn_host
