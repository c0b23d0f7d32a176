// Every output of every test input holds numbers: the report, the plot file
// and the run messages of each input under tests/**/fixtures/, examples/*.txt
// and bench/inputs/*.inp, in point and in comma mode, in the unit system the
// input gives, show no value that is not a number ("NaN", "Not-a-Number"),
// no infinite value and no field filled with asterisks. The inputs are
// found when the tests are listed, so an input added later is scanned too;
// each is a test of its own, run in fresh processes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <future>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

namespace fs = std::filesystem;

// The test inputs, as paths relative to the source tree, in a fixed order.
std::vector<std::string> Test_Inputs()
{
    const fs::path root(QUIRN_SOURCE_DIR);
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root / "tests", ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string rel = fs::relative(it->path(), root).generic_string();
        if (rel.find("/fixtures/") != std::string::npos) found.push_back(rel);
    }
    const struct {
        const char* dir;
        const char* extension;
    } flat[] = {{"examples", ".txt"}, {"bench/inputs", ".inp"}};
    for (const auto& f : flat) {
        for (fs::directory_iterator it(root / f.dir, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file() && it->path().extension() == f.extension)
                found.push_back(fs::relative(it->path(), root).generic_string());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The word of letters (and hyphens inside it) that a formatter writes for a
// value that is not a number or is infinite.
bool Is_Non_Finite_Word(const std::string& word)
{
    for (const char* bad : {"nan", "NaN", "NAN", "inf", "Inf", "INF", "Infinity", "infinity", "INFINITY"})
        if (word == bad) return true;
    // "Not-a-Number", or its beginning in a narrower field.
    const std::string nan_text = "Not-a-Number";
    return word.size() >= 5 && nan_text.compare(0, word.size(), word) == 0;
}

// An error or warning heading: four or five asterisks, a blank, the title, a
// blank and the asterisks again ("**** Warning ****").
bool Is_Heading(const std::string& line)
{
    const size_t a = line.find_first_not_of(' ');
    const size_t b = line.find_last_not_of(' ');
    if (a == std::string::npos) return false;
    const std::string t = line.substr(a, b - a + 1);
    auto stars_at = [&](size_t from, size_t n) { return t.compare(from, n, std::string(n, '*')) == 0; };
    if (t.size() < 11) return false;
    const size_t lead = stars_at(0, 5) ? 5 : stars_at(0, 4) ? 4 : 0;
    const size_t trail = stars_at(t.size() - 5, 5) ? 5 : stars_at(t.size() - 4, 4) ? 4 : 0;
    return lead > 0 && trail > 0 && t[lead] == ' ' && t[t.size() - trail - 1] == ' ';
}

// The lines of an output that show a value that is not a number, an
// infinite value, or a field of asterisks (two or more in a row, outside
// the asterisks of an error or warning heading), each with its number.
std::vector<std::string> Lines_Without_Numbers(const std::string& text)
{
    std::vector<std::string> bad;
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        bool shows = false;
        std::string word;
        for (size_t i = 0; i <= line.size() && !shows; ++i) {
            const char c = i < line.size() ? line[i] : ' ';
            if (std::isalpha((unsigned char)c) || (c == '-' && !word.empty())) {
                word.push_back(c);
                continue;
            }
            shows = Is_Non_Finite_Word(word);
            word.clear();
        }
        if (!shows && line.find("**") != std::string::npos) {
            if (!Is_Heading(line)) {
                shows = true;
            } else {
                // A heading's title holds no asterisks of a field.
                const size_t a = line.find_first_not_of('*', line.find_first_not_of(' '));
                const size_t b = line.find_last_not_of('*', line.find_last_not_of(' '));
                shows = line.substr(a, b - a + 1).find("**") != std::string::npos;
            }
        }
        if (shows) bad.push_back("line " + std::to_string(n) + ": " + line);
    }
    return bad;
}

std::string Test_Name(const std::string& rel)
{
    std::string name = rel;
    for (char& c : name)
        if (!std::isalnum((unsigned char)c)) c = '_';
    return name;
}

class OutputsHoldNumbers : public ::testing::TestWithParam<std::string> {};

// The outputs of one run of the input in a fresh process.
struct Mode_Run {
    int status = -99999;
    std::string report, plot, msgs;
};

Mode_Run Run_In_Mode(const std::string& input, int mode)
{
    Mode_Run r;
    TempDir d;
    Write_File(d / "input.txt", input);
    Write_Names(d.path);
    r.status = Run_LGO_In_Child(d.path, 10009, mode);
    r.report = Read_File(d / "report.txt");
    r.plot = Read_File(d / "plot.txt");
    r.msgs = Read_File(d / "msgs.txt");
    return r;
}

TEST_P(OutputsHoldNumbers, InPointAndCommaMode)
{
    // (An input may be empty: that is an input error of its own.)
    const std::string input = Read_File(std::string(QUIRN_SOURCE_DIR) + "/" + GetParam());
    // The two modes run at the same time, each in a process of its own.
    std::future<Mode_Run> comma = std::async(std::launch::async, Run_In_Mode, input, 2);
    const Mode_Run point = Run_In_Mode(input, 1);
    const Mode_Run runs[2] = {point, comma.get()};
    for (int k = 0; k < 2; ++k) {
        const Mode_Run& r = runs[k];
        const char* mode = k == 0 ? "point" : "comma";
        EXPECT_NE(r.status, -99999) << "the run of " << GetParam() << " in " << mode << " mode did not end";
        const std::pair<const char*, const std::string*> files[] = {
            {"report", &r.report}, {"plot file", &r.plot}, {"run messages", &r.msgs}};
        for (const auto& f : files) {
            const std::vector<std::string> bad = Lines_Without_Numbers(*f.second);
            std::string shown;
            for (size_t j = 0; j < bad.size() && j < 10; ++j) shown += "\n  " + bad[j];
            EXPECT_TRUE(bad.empty()) << "the " << f.first << " of " << GetParam() << " in " << mode << " mode has "
                                     << bad.size() << " line(s) without a number:" << shown;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TestInputs, OutputsHoldNumbers, ::testing::ValuesIn(Test_Inputs()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return Test_Name(info.param); });

// The scan itself: what it finds and what it passes over.
TEST(OutputScan, FindsWhatIsNoNumberAndPassesHeadingsAndWords)
{
    const std::string good = "**** Input Data Error No. 17 ****\n"
                             "  ***** Input Error No. 99 *****\n"
                             "**** Warning - p-y Multipliers Not Applied ****\n"
                             "   Es*h     Lat. Load    kPa*\n"
                             "Factored Load =  1.2*DL + 1.6*LL\n"
                             "* This analysis computed pile response using nonlinear moment-curvature rela-\n"
                             "Rotational stiffness      =  0.10000E+13 kN-m/rad\n"
                             "Not Applied, information, infinite, Nanotube\n";
    EXPECT_TRUE(Lines_Without_Numbers(good).empty());
    const std::string bad = "Rotational stiffness      = ************ kN-m/rad\n"
                            "x{1} = ************\n"
                            "************  12.5\n"
                            "   12.5 *****\n"
                            "        NaN   1.0\n"
                            "  Not-a-Numb\n"
                            "   -Infinity\n"
                            "    Inf\n"
                            "value=nan\n"
                            "**** Warning ** ****\n";
    EXPECT_EQ(Lines_Without_Numbers(bad).size(), 10u);
}

// The inputs are collected from every place the tests keep them.
TEST(OutputScan, CollectsTheInputsOfEveryPlace)
{
    const std::vector<std::string> inputs = Test_Inputs();
    auto has = [&](const std::string& rel) { return std::find(inputs.begin(), inputs.end(), rel) != inputs.end(); };
    EXPECT_TRUE(has("examples/pipe_in_sand_si.txt"));
    EXPECT_TRUE(has("bench/inputs/e2e_001.inp"));
    EXPECT_TRUE(has("tests/input/fixtures/shaft_concrete_si.txt"));
    EXPECT_TRUE(has("tests/host/fixtures/long_shaft_lrfd.inp"));
    EXPECT_TRUE(has("tests/report/fixtures/cemented_soil_large_values_si.txt"));
    EXPECT_FALSE(has("examples/README.md"));
}

} // namespace
