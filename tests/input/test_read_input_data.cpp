// Whole input files read from their second line: keyword dispatch, the
// numbered errors that end a malformed file, and the controls a lateral
// analysis needs.
#include <gtest/gtest.h>

#include <string>

#include "Input_Test_Support.h"
#include "data/AnalysisControl.h"
#include "data/PileHeadLoading.h"
#include "data/ProblemTitle.h"
#include "data/RunState.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"

using namespace quirn;
using namespace quirn_test;

namespace {

class ReadInput : public InputTest {
protected:
    // Reads a fixture the way the driver does: line 1 (the tag), then the rest.
    int Read_Fixture(const std::string& name)
    {
        Open_Fixture(name);
        std::string tag;
        // The EXPECT runs inside the helper, so a fixture with an empty first line fails the
        // calling test even though reading still goes on.
        EXPECT_EQ(Read_Input_Line(tag), READ_OK);
        Read_Input_Data();
        return RunState.i_Error_Code;
    }
    int Read_Text(const std::string& text)
    {
        Open_Input(text);
        std::string tag;
        EXPECT_EQ(Read_Input_Line(tag), READ_OK);
        Read_Input_Data();
        return RunState.i_Error_Code;
    }
};

// These are the smallest OPTIONS that pass the checks a lateral run needs: units, pile increments,
// iterations limit and deflection limit. The LateralRunNeedsItsControlsFromThisInput test shows
// the error that each missing line brings.
const char* const kLateralOptions =
    "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n";

} // namespace

// Each fixture must end with its own status, show its message in the report, and close the report
// with the premature-end line.
TEST_F(ReadInput, MalformedFilesEndWithTheirNumberedErrors)
{
    const struct {
        const char* fixture;
        int status;
        const char* report_text;
    } cases[] = {
        {"leading_blank_keyword.txt", 199, "\n TITLE"},
        {"lowercase_keyword.txt", 199, "\ntitle"},
        {"iterations_limit_1001.txt", 181,
         "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions"},
        {"distributed_load_while_off.txt", 199, "The following line is unrecognized or is out-of-order\n\n2"},
        {"soil_movement_one_point.txt", 153, "Number of lines specified for soil movement data = 1\n"},
        {"load_type_not_integer.txt", 191, "A value in the LOADING data is not a number of the required kind: \"20.0\"."},
        {"end_of_file_in_block.txt", 191, "The input file ended while reading the LOADING data"},
        {"missing_end.txt", 191, "The input file ended while reading the input data, before the closing line END."},
        {"too_many_load_cases.txt", 192, "The number of load cases in the LOADING data = 101"},
        {"too_many_distributed_load_points.txt", 192, "The number of distributed-load points in the LOADING data = 51"},
        {"too_many_py_depths.txt", 192, "The number of p-y output depths in the DEPTHS OF PRINTED P-Y CURVES data = 101"},
        {"no_pile_increments.txt", 155, "The number of pile increments is not given"},
        {"interaction_code_lower_case.txt", 199,
         "INPUT ERROR - Unrecognized command for interaction code option\n\n\n***** Input Error No. 99 *****"},
    };
    for (const auto& c : cases) {
        // All data blocks are global, so every case starts from a fresh fixture. Without this,
        // values left by an earlier fixture could hide a missing line.
        TearDown();
        SetUp();
        EXPECT_EQ(Read_Fixture(c.fixture), c.status) << c.fixture;
        const std::string rpt = Report();
        EXPECT_TRUE(Contains(rpt, c.report_text)) << c.fixture << "\n" << rpt;
        // The error code is 100 plus the number, and the number is printed after "INP000". For
        // example, status 153 gives "INP00053". The prefix has room for two-digit numbers only,
        // which covers every case here.
        EXPECT_TRUE(Contains(rpt, "Quirn ended prematurely due to input error number INP000" + std::to_string(c.status - 100)))
            << c.fixture;
    }
}

TEST_F(ReadInput, UnrecognisedLineIsShownInBothFiles)
{
    EXPECT_EQ(Read_Fixture("leading_blank_keyword.txt"), 199);
    // The echoed line is padded with blanks to 256 columns: " TITLE" has 6 characters and 250
    // blanks follow. The same block must appear in both the report and the message file.
    const std::string block = "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n"
                              " TITLE" + std::string(250, ' ') + "\n\n\n";
    EXPECT_TRUE(Contains(Report(), block));
    EXPECT_TRUE(Contains(Messages(), block));
}

TEST_F(ReadInput, KeywordsIgnoreTrailingBlanksAndLinesAfterEndAreNotRead)
{
    // The fixture has CRLF line ends and keywords with trailing blanks. Reading ends at the END
    // line.
    EXPECT_EQ(Read_Fixture("crlf_file.txt"), 0);
    EXPECT_EQ(ProblemTitle.c_Title_Line(1).trimmed(), "Pipe pile in soft clay");
    EXPECT_TRUE(ProblemTitle.c_Title_Line(2).is_blank());
    EXPECT_EQ(AnalysisControl.IUNITS, 1);
    EXPECT_EQ(AnalysisControl.IterationsLimit, 500);
    EXPECT_DOUBLE_EQ(AnalysisControl.ConvergenceTolerance, 1.0e-5);
    EXPECT_EQ(PileHeadLoading.i_Number_of_Loads, 2);
    EXPECT_EQ(PileHeadLoading.LoadType(2), 2);
    EXPECT_DOUBLE_EQ(PileHeadLoading.Condition1(2), 5000.0);
    EXPECT_DOUBLE_EQ(PileHeadLoading.AxialThrustForce(2), 10000.0);
    std::string line;
    EXPECT_EQ(Read_Input_Line(line), READ_OK);
    EXPECT_EQ(line, "THIS LINE IS NEVER READ");  // still there: the reader stopped at END
    const std::string msgs = Messages();
    // The progress lines appear in the order the blocks are met, starting with the line that marks
    // the start of input.
    EXPECT_TRUE(Contains(msgs, "Input of data begun\nReading title data\nReading analysis options\n"
                               "Reading pile head loading data\n"));
}

TEST_F(ReadInput, TitleTakesFiveLinesWhateverTheyHold)
{
    // TITLE takes the next five lines as text, even lines that read OPTIONS, END or nothing. Block
    // dispatch starts again only after line five.
    EXPECT_EQ(Read_Text(std::string("RIREVA10\nTITLE\nline one\nOPTIONS\nEND\n\nline five   \n") + kLateralOptions
                        + "END\n"),
              0);
    EXPECT_EQ(ProblemTitle.c_Title_Line(2).trimmed(), "OPTIONS");
    EXPECT_EQ(ProblemTitle.c_Title_Line(3).trimmed(), "END");
    EXPECT_EQ(ProblemTitle.c_Title_Line(5).trimmed(), "line five");
}

TEST_F(ReadInput, EmptyLineAtBlockLevelIsError99)
{
    // Only keywords are accepted between blocks, so an empty line there is input error 99.
    EXPECT_EQ(Read_Text("RIREVA10\n\nEND\n"), 199);
}

TEST_F(ReadInput, BlockAfterAFatalErrorIsNotRead)
{
    EXPECT_EQ(Read_Text("RIREVA10\nLOADING\n1\n1 1 x 0 0 1\nTITLE\nnot read\n\n\n\n\nEND\n"), 191);
    EXPECT_TRUE(ProblemTitle.c_Title_Line(1).is_blank());
}

TEST_F(ReadInput, LateralRunNeedsItsControlsFromThisInput)
{
    // An earlier run left valid values; this input gives none of them.
    AnalysisControl.NumberPileIncrements = 100;
    // The controls are set as if by an earlier run. Each call below must still fail until this
    // input gives its own value, so values left in memory do not count.
    AnalysisControl.IterationsLimit = 100;
    AnalysisControl.MaxDeflectionLimit = 100.0;
    EXPECT_EQ(Read_Text("RIREVA10\nOPTIONS\nUnits SI\nEND OPTIONS\nEND\n"), 155);
    TearDown();
    SetUp();
    // Once NumberPileIncrements is given, the next check to fail is the iterations limit, with
    // 181.
    EXPECT_EQ(Read_Text("RIREVA10\nOPTIONS\nUnits SI\nNumberPileIncrements\n100\nEND OPTIONS\nEND\n"), 181);
    TearDown();
    SetUp();
    // An IterationsLimit of 30 with no MaxDeflectionLimit gets past 181 and ends with 175, so the
    // checks run in a fixed order and report only the first failure.
    EXPECT_EQ(Read_Text("RIREVA10\nOPTIONS\nUnits SI\nNumberPileIncrements\n100\nIterationsLimit\n30\nEND OPTIONS\nEND\n"),
              175);
    EXPECT_TRUE(Contains(Report(), "**** Input Data Error No. 75 ****"));
    TearDown();
    SetUp();
    EXPECT_EQ(Read_Text(std::string("RIREVA10\n") + kLateralOptions + "END\n"), 0);
}

TEST_F(ReadInput, EIOnlyRunNeedsNoPileControls)
{
    // ComputeEIOnly lifts the need for pile increments, iterations and deflection limits. Only the
    // unit system is still required.
    EXPECT_EQ(Read_Text("RIREVA10\nOPTIONS\nUnits SI\nComputeEIOnly YES\nEND OPTIONS\nEND\n"), 0);
}

TEST_F(ReadInput, RunWithoutAUnitSystemOfItsOwnIsInputError42)
{
    // An earlier run left a unit system; this input sets none, or only an
    // unrecognised one.
    for (const char* units : {"", "Unit SI\n"}) {
        TearDown();
        SetUp();
        AnalysisControl.IUNITS = 2;
        EXPECT_EQ(Read_Text(std::string("RIREVA10\nOPTIONS\n") + units
                            + "ComputeEIOnly YES\nEND OPTIONS\nEND\n"),
                  142)
            << units;
        for (const std::string& text : {Report(), Messages()})
            EXPECT_TRUE(Contains(text, "**** Input Data Error No. 42 ****\n\nProblem:  The OPTIONS of this input set no "
                                       "unit system (no line Units USCS or Units SI).\n"))
                << text;
    }
    TearDown();
    SetUp();
    // An input with no OPTIONS block at all also ends with 142.
    EXPECT_EQ(Read_Text("RIREVA10\nEND\n"), 142);
}

TEST_F(ReadInput, EveryInputErrorOfTheReaderNamesItsLineInBothFiles)
{
    // Each case pairs an input with its status and the Location text. The line numbers count from
    // the first line of the file, tag included.
    const struct {
        const char* text;
        int status;
        const char* location;
    } cases[] = {
        // an unrecognised line at block level
        {"RIREVA10\nOPTIONS\nUnits SI\nEND OPTIONS\nSOIL LAYER\nEND\n", 199,
         "Location: line 5 of the input data file:\nSOIL LAYER\n"},
        // a real given for an integer on the second line of a statement
        {"RIREVA10\nOPTIONS\nUnits USCS\nEND OPTIONS\nLOADING\n1\n1\n2.5 1000.0 0.0 0.0 1\nEND\n", 191,
         "Location: line 8 of the input data file:\n2.5 1000.0 0.0 0.0 1\n"},
        // a range check of a value line
        {"RIREVA10\nTITLE\n\n\n\n\n\nOPTIONS\nUnits SI\nNumberPileIncrements\n  39\nEND OPTIONS\nEND\n", 155,
         "Location: line 11 of the input data file:\n  39\n"},
        // an option line not written as one of the option's lines
        {"RIREVA10\nOPTIONS\nUnits USC\nEND OPTIONS\nEND\n", 143, "Location: line 3 of the input data file:\nUnits USC\n"},
        // the file ends inside a block
        {"RIREVA10\nOPTIONS\nUnits SI\nEND OPTIONS\nLOADING\n2\n1 1 1000.0 0.0 0.0 1\n", 191,
         "Location: the input data file ends after line 7, which reads:\n1 1 1000.0 0.0 0.0 1\n"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        EXPECT_EQ(Read_Text(c.text), c.status) << c.text;
        const std::string rpt = Report();
        // The Location lines must appear in both the report and the message file.
        for (const std::string& text : {rpt, Messages()}) EXPECT_TRUE(Contains(text, c.location)) << c.text << "\n" << text;
        // after the error's own text, before the closing line of the error stop
        EXPECT_LT(rpt.find("Location: "), rpt.find("Quirn ended prematurely")) << rpt;
    }
}

TEST_F(ReadInput, OverLongDataLineIsInputError44NotAStatementRunningOn)
{
    // A first load case whose line runs past column 256: cut, its axial
    // thrust would come from the next line and case 2 from the one after.
    const std::string long_line = "1 1 1000.0 0.0" + std::string(240, ' ') + "5000.0 1";
    EXPECT_EQ(Read_Text(std::string("RIREVA10\nOPTIONS\nUnits USCS\nEND OPTIONS\nLOADING\n2\n") + long_line
                        + "\n2 1 2000.0 0.0 0.0 1\n3 1 5.0 0.0 0.0 1\nEND\n"),
              144);
    for (const std::string& text : {Report(), Messages()}) {
        EXPECT_TRUE(Contains(text, "Problem:  A line of the LOADING data has 262 characters")) << text;
        EXPECT_TRUE(Contains(text, "Location: line 7 of the input data file:\n" + long_line.substr(0, 256) + " ...\n"));
    }
    // A keyword line, an option line and a title line.
    TearDown();
    SetUp();
    // "END" plus 254 blanks plus "x" makes 258 characters. A keyword line over the limit is error
    // 44 too, even though a trimmed comparison would never reach the "x".
    EXPECT_EQ(Read_Text("RIREVA10\nEND" + std::string(254, ' ') + "x\n"), 144);
    TearDown();
    SetUp();
    // 8 + 250 + 1 = 259 characters, and the message names the OPTIONS block.
    EXPECT_EQ(Read_Text("RIREVA10\nOPTIONS\nUnits SI" + std::string(250, ' ') + "x\nEND OPTIONS\nEND\n"), 144);
    EXPECT_TRUE(Contains(Report(), "Problem:  A line of the OPTIONS data has 259 characters"));
    TearDown();
    SetUp();
    // Title lines are exempt from the length error: the 300-character line is accepted and cut to
    // its first 256 characters.
    EXPECT_EQ(Read_Text(std::string("RIREVA10\nTITLE\n") + std::string(300, 'T') + "\n\n\n\n\n" + kLateralOptions
                        + "END\n"),
              0);
    EXPECT_EQ(ProblemTitle.c_Title_Line(1).str(), std::string(256, 'T'));
}
