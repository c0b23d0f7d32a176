// The example input files and the malformed fixtures run through the entry
// point, each in a fresh process: the examples are read to their end, and
// each malformed file ends with its numbered input error.
#include <gtest/gtest.h>

#include <string>

#include "../examples/Example_Runs.h"

using namespace quirn_test;

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Run_File(const Example_Dir& d, const std::string& source)
{
    Write_Names(d.path);
    Write_File(d / "input.txt", Read_File(source));
    return Run_LGO_In_Child(d.path);
}

} // namespace

TEST(ExampleInputs, AreReadToTheirEnd)
{
    for (const char* name : {"pipe_in_soft_clay_uscs.txt", "pipe_in_sand_si.txt"}) {
        Example_Dir d;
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
        Example_Dir d;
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
    return Example_With("pipe_in_soft_clay_uscs.txt", from, to);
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
        const Example_Run r = Run_Input_Text(Soft_Clay_Example_With(c.from, c.to));
        EXPECT_EQ(r.status, c.status) << c.to;
        const std::string& msgs = r.msgs;
        const std::string& rpt = r.report;
        EXPECT_TRUE(Has(msgs, c.location)) << c.to << "\n" << msgs;
        EXPECT_TRUE(Has(rpt, c.location)) << c.to << "\n" << rpt;
        EXPECT_TRUE(Has(msgs, "The analysis ended due to input error No. " + std::to_string(c.status - 100) + "."));
    }
}

// Warning 3120 stands in the report where its other warnings stand, in the
// summary of warnings, after the banner; it is not written there while the
// input is read (the report is started anew after reading), also when the
// reader then stops on an error.
TEST(TypedMistakes, UnusedOptionLineIsReportedWithTheOtherWarnings)
{
    const std::string unused = Soft_Clay_Example_With("UseLRFD NO\n", "UseLFRD NO\n");
    // A shear strength above 1250 psf: warning 3041 of the soft-clay criterion.
    const std::string both = Replace(unused, "50.0 800.0 0.01", "50.0 1500.0 0.01");
    const Example_Run r = Run_Input_Text(both);
    EXPECT_EQ(r.status, -300);
    EXPECT_EQ(r.report.rfind(std::string(80, '=') + "\n", 0), 0u) << r.report.substr(0, 300);
    EXPECT_FALSE(Has(r.report, "**** Warning No. 3120 ****"));
    const size_t summary = r.report.find("Summary of Warning Messages");
    ASSERT_NE(summary, std::string::npos);
    const size_t clay = r.report.find("The following warning was reported ", summary);
    const size_t option = r.report.find("**** Warning - Unused Option Line ****", summary);
    ASSERT_NE(clay, std::string::npos);
    ASSERT_NE(option, std::string::npos);
    EXPECT_LT(clay, option);  // warnings in the order of their numbers: 3041, then 3120
    EXPECT_EQ(r.report.find("UseLFRD NO"), r.report.find("  Line 11: UseLFRD NO\n", summary) + 11);
    EXPECT_LT(r.report.find("The analysis ended normally."), std::string::npos);

    // The reader stops on a later line: the report holds the error, then the
    // summary with the unused line, and the line nowhere else.
    const Example_Run e = Run_Input_Text(Replace(unused, "SOIL LAYERS\n", "SOIL LAYER\n"));
    EXPECT_EQ(e.status, 199);
    EXPECT_EQ(e.report.find("**** Warning No. 3120 ****"), std::string::npos);
    const size_t error = e.report.find("***** Input Error No. 99 *****");
    const size_t listed = e.report.find("  Line 11: UseLFRD NO\n");
    ASSERT_NE(error, std::string::npos);
    ASSERT_NE(listed, std::string::npos);
    EXPECT_LT(error, e.report.find("Summary of Warning Messages"));
    EXPECT_LT(e.report.find("Summary of Warning Messages"), listed);
    EXPECT_EQ(e.report.find("UseLFRD NO"), listed + 11);
    EXPECT_TRUE(Has(e.msgs, "**** Warning No. 3120 ****\n\nLine 11 of the input data file"));
}

TEST(TypedMistakes, LineThatIsNoOptionIsAWarningOfTheWholeRun)
{
    // The warning is recorded while reading, before the load cases clear
    // the counts of their own warnings: it must still set the status.
    const Example_Run r = Run_Input_Text(Soft_Clay_Example_With("UseLRFD NO\n", "UseLFRD NO\n"));
    EXPECT_EQ(r.status, -3120);
    const std::string& msgs = r.msgs;
    const std::string& rpt = r.report;
    EXPECT_TRUE(Has(msgs, "**** Warning No. 3120 ****\n\nLine 11 of the input data file, in the OPTIONS block, is not an "
                          "option line and was not used:\nUseLFRD NO\n"));
    EXPECT_TRUE(Has(rpt, "Summary of Warning Messages"));
    EXPECT_TRUE(Has(rpt, "The following warning was reported 1 times\n\n\n**** Warning - Unused Option Line ****\n"));
    EXPECT_TRUE(Has(rpt, "The lines passed over:\n  Line 11: UseLFRD NO\n"));
    EXPECT_TRUE(Has(rpt, "The analysis ended normally. "));
}
