// The example input files and the malformed fixtures run through the entry
// point, each in a fresh process: the examples are read to their end, and
// each malformed file ends with its numbered input error.
#include <gtest/gtest.h>

#include <string>

#include "../e2e/Run_In_Child.h"

using namespace quirn_test;

namespace {

struct TempDir {
    std::string path = Make_Temp_Dir();
    ~TempDir() { Remove_Tree(path); }
    std::string operator/(const std::string& f) const { return path + "/" + f; }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Run_File(const TempDir& d, const std::string& source)
{
    Write_Names(d.path);
    Write_File(d / "input.txt", Read_File(source));
    return Run_LGO_In_Child(d.path);
}

} // namespace

TEST(ExampleInputs, AreReadToTheirEnd)
{
    for (const char* name : {"pipe_in_soft_clay_uscs.txt", "pipe_in_sand_si.txt"}) {
        TempDir d;
        const int status = Run_File(d, std::string(QUIRN_SOURCE_DIR) + "/examples/" + name);
        EXPECT_FALSE(status >= 100 && status <= 199) << name << " status " << status;
        const std::string msgs = Read_File(d / "msgs.txt");
        EXPECT_TRUE(Has(msgs, "Reading pile head loading data\nReading of input data completed\n")) << name;
    }
}

TEST(MalformedInputs, EndWithTheirNumberedErrorThroughTheEntryPoint)
{
    const struct {
        const char* fixture;
        int status;
    } cases[] = {
        {"leading_blank_keyword.txt", 199},
        {"iterations_limit_1001.txt", 181},
        {"distributed_load_while_off.txt", 199},
        {"soil_movement_one_point.txt", 153},
        {"load_type_not_integer.txt", 191},
        {"missing_end.txt", 191},
        {"too_many_load_cases.txt", 192},
    };
    for (const auto& c : cases) {
        TempDir d;
        EXPECT_EQ(Run_File(d, std::string(QUIRN_SOURCE_DIR) + "/tests/input/fixtures/" + c.fixture), c.status)
            << c.fixture;
        const std::string msgs = Read_File(d / "msgs.txt");
        EXPECT_TRUE(Has(msgs, "The analysis ended due to input error No. " + std::to_string(c.status - 100) + "."))
            << c.fixture;
    }
}

namespace {

std::string Soft_Clay_Example_With(const std::string& from, const std::string& to)
{
    std::string text = Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/pipe_in_soft_clay_uscs.txt");
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

int Run_Text(const TempDir& d, const std::string& text)
{
    Write_Names(d.path);
    Write_File(d / "input.txt", text);
    return Run_LGO_In_Child(d.path);
}

} // namespace

TEST(TypedMistakes, EndWithANumberedInputErrorNamingTheLine)
{
    const std::string long_case = "1 1 10000.0 0.0" + std::string(250, ' ') + "0.0 1";
    const struct {
        const char* from;
        std::string to;
        int status;
        std::string location;  // in the run messages and the report
    } cases[] = {
        {"Units USCS\n", "Units USC\n", 143, "Location: line 9 of the input data file:\nUnits USC\n"},
        {"Loading STATIC\n", "Loading Cyclic\n100\n", 143, "Location: line 10 of the input data file:\nLoading Cyclic\n"},
        {"Units USCS\n", "", 142, "Location: line 59 of the input data file:\nEND\n"},
        {"2 2 10000.0 0.0 0.0 1\n", "2 2.5 10000.0 0.0 0.0 1\n", 191,
         "Location: line 59 of the input data file:\n2 2.5 10000.0 0.0 0.0 1\n"},
        {"1 1 10000.0 0.0 0.0 1\n", long_case + "\n", 144,
         "Location: line 58 of the input data file:\n1 1 10000.0 0.0 ...\n"},
    };
    for (const auto& c : cases) {
        TempDir d;
        EXPECT_EQ(Run_Text(d, Soft_Clay_Example_With(c.from, c.to)), c.status) << c.to;
        const std::string msgs = Read_File(d / "msgs.txt"), rpt = Read_File(d / "report.txt");
        EXPECT_TRUE(Has(msgs, c.location)) << c.to << "\n" << msgs;
        EXPECT_TRUE(Has(rpt, c.location)) << c.to << "\n" << rpt;
        EXPECT_TRUE(Has(msgs, "The analysis ended due to input error No. " + std::to_string(c.status - 100) + "."));
    }
}

TEST(TypedMistakes, LineThatIsNoOptionIsAWarningOfTheWholeRun)
{
    // The warning is recorded while reading, before the load cases clear
    // the counts of their own warnings: it must still set the status.
    TempDir d;
    EXPECT_EQ(Run_Text(d, Soft_Clay_Example_With("UseLRFD NO\n", "UseLFRD NO\n")), -3120);
    const std::string msgs = Read_File(d / "msgs.txt"), rpt = Read_File(d / "report.txt");
    EXPECT_TRUE(Has(msgs, "**** Warning No. 3120 ****\n\nLine 11 of the input data file, in the OPTIONS block, is not an "
                          "option line and was not used:\nUseLFRD NO\n"));
    EXPECT_TRUE(Has(rpt, "Summary of Warning Messages"));
    EXPECT_TRUE(Has(rpt, "The following warning was reported 1 times\n\n\n**** Warning - Unused Option Line ****\n"));
    EXPECT_TRUE(Has(rpt, "The lines passed over:\n  Line 11: UseLFRD NO\n"));
    EXPECT_TRUE(Has(rpt, "The analysis ended normally. "));
}
