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

const char* const kLateralOptions =
    "OPTIONS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n";

} // namespace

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
        TearDown();
        SetUp();
        EXPECT_EQ(Read_Fixture(c.fixture), c.status) << c.fixture;
        const std::string rpt = Report();
        EXPECT_TRUE(Contains(rpt, c.report_text)) << c.fixture << "\n" << rpt;
        EXPECT_TRUE(Contains(rpt, "Quirn ended prematurely due to input error number INP000" + std::to_string(c.status - 100)))
            << c.fixture;
    }
}

TEST_F(ReadInput, UnrecognisedLineIsShownInBothFiles)
{
    EXPECT_EQ(Read_Fixture("leading_blank_keyword.txt"), 199);
    const std::string block = "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n"
                              " TITLE" + std::string(250, ' ') + "\n\n\n";
    EXPECT_TRUE(Contains(Report(), block));
    EXPECT_TRUE(Contains(Messages(), block));
}

TEST_F(ReadInput, KeywordsIgnoreTrailingBlanksAndLinesAfterEndAreNotRead)
{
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
    EXPECT_TRUE(Contains(msgs, "Input of data begun\nReading title data\nReading analysis options\n"
                               "Reading pile head loading data\n"));
}

TEST_F(ReadInput, TitleTakesFiveLinesWhateverTheyHold)
{
    EXPECT_EQ(Read_Text(std::string("RIREVA10\nTITLE\nline one\nOPTIONS\nEND\n\nline five   \n") + kLateralOptions
                        + "END\n"),
              0);
    EXPECT_EQ(ProblemTitle.c_Title_Line(2).trimmed(), "OPTIONS");
    EXPECT_EQ(ProblemTitle.c_Title_Line(3).trimmed(), "END");
    EXPECT_EQ(ProblemTitle.c_Title_Line(5).trimmed(), "line five");
}

TEST_F(ReadInput, EmptyLineAtBlockLevelIsError99)
{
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
    AnalysisControl.IterationsLimit = 100;
    AnalysisControl.MaxDeflectionLimit = 100.0;
    EXPECT_EQ(Read_Text("RIREVA10\nEND\n"), 155);
    TearDown();
    SetUp();
    EXPECT_EQ(Read_Text("RIREVA10\nOPTIONS\nNumberPileIncrements\n100\nEND OPTIONS\nEND\n"), 181);
    TearDown();
    SetUp();
    EXPECT_EQ(Read_Text("RIREVA10\nOPTIONS\nNumberPileIncrements\n100\nIterationsLimit\n30\nEND OPTIONS\nEND\n"), 175);
    EXPECT_TRUE(Contains(Report(), "**** Input Data Error No. 75 ****"));
    TearDown();
    SetUp();
    EXPECT_EQ(Read_Text(std::string("RIREVA10\n") + kLateralOptions + "END\n"), 0);
}

TEST_F(ReadInput, EIOnlyRunNeedsNoPileControls)
{
    EXPECT_EQ(Read_Text("RIREVA10\nOPTIONS\nComputeEIOnly YES\nEND OPTIONS\nEND\n"), 0);
}
