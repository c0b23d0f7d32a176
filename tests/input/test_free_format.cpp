// The statement reader: separators, repeats, empty values, the slash,
// continuation over lines, integer and real items, line ends and length.
#include <gtest/gtest.h>

#include <string>

#include "Input_Test_Support.h"
#include "data/RunState.h"
#include "input/Free_Format.h"

using namespace quirn;
using namespace quirn_test;

namespace {

class FreeFormat : public InputTest {};

// One statement of an integer and two reals, preset to 7, 7.5, 7.5.
struct Case {
    const char* text;
    ReadResult result;
    int i;
    double a;
    double b;
};

} // namespace

TEST_F(FreeFormat, StatementOfIntegerAndTwoReals)
{
    const Case cases[] = {
        {"1 2.5 3\n", READ_OK, 1, 2.5, 3.0},
        {"1,2.5,3\n", READ_OK, 1, 2.5, 3.0},
        {"  1 ,  2.5 ,3  \n", READ_OK, 1, 2.5, 3.0},
        {"1\t2.5\t3\n", READ_OK, 1, 2.5, 3.0},
        {"1 2.5 3 99 extra words\n", READ_OK, 1, 2.5, 3.0},      // the rest of the line is ignored
        {"1\n\n   \n2.5\n3\n", READ_OK, 1, 2.5, 3.0},            // continued, blank lines passed over
        {"1 2.5,\n3\n", READ_OK, 1, 2.5, 3.0},
        {"1,,3\n", READ_OK, 1, 7.5, 3.0},                        // empty value leaves the item
        {",2,3\n", READ_OK, 7, 2.0, 3.0},
        {"1, ,3\n", READ_OK, 1, 7.5, 3.0},
        {"1 /\n", READ_OK, 1, 7.5, 7.5},                         // slash ends the statement
        {"1/ 9 9\n", READ_OK, 1, 7.5, 7.5},
        {"/\n", READ_OK, 7, 7.5, 7.5},
        {"1 2*4.25\n", READ_OK, 1, 4.25, 4.25},                  // repeat count
        {"1 2*\n", READ_OK, 1, 7.5, 7.5},                        // r empty values
        {"3*2\n", READ_OK, 2, 2.0, 2.0},
        {"1 5*0.5\n", READ_OK, 1, 0.5, 0.5},                     // more repeats than items
        {"1 1.5E3 -2.5d-1\n", READ_OK, 1, 1500.0, -0.25},
        {"+1 .5 5.\n", READ_OK, 1, 0.5, 5.0},
        {"1 2 3\r\n", READ_OK, 1, 2.0, 3.0},                     // CRLF read as LF
        {"1 2 3", READ_OK, 1, 2.0, 3.0},                         // last line without its line end
        {"20.0 1 2\n", READ_BAD_VALUE, 7, 7.5, 7.5},             // integers refuse a real
        {"1e2 1 2\n", READ_BAD_VALUE, 7, 7.5, 7.5},
        {"1 abc 2\n", READ_BAD_VALUE, 1, 7.5, 7.5},
        {"1 2 nan\n", READ_VALUE_OUT_OF_RANGE, 1, 2.0, 7.5},    // no finite number, for either kind
        {"1 2 -Infinity\n", READ_VALUE_OUT_OF_RANGE, 1, 2.0, 7.5},
        {"NaN(1) 2 3\n", READ_VALUE_OUT_OF_RANGE, 7, 7.5, 7.5},
        {"1 2 inf\n", READ_VALUE_OUT_OF_RANGE, 1, 2.0, 7.5},
        {"1 2 infx\n", READ_BAD_VALUE, 1, 2.0, 7.5},
        {"1 2 1e999\n", READ_VALUE_OUT_OF_RANGE, 1, 2.0, 7.5},   // beyond a double
        {"1 2 1e-320\n", READ_VALUE_OUT_OF_RANGE, 1, 2.0, 7.5},  // below a normal double
        {"1 2 1.0000001e20\n", READ_VALUE_OUT_OF_RANGE, 1, 2.0, 7.5},
        {"1 -1e20 -1e-20\n", READ_OK, 1, -1.0e20, -1.0e-20},     // the bounds themselves
        {"1 9.9e-21 3\n", READ_VALUE_OUT_OF_RANGE, 1, 7.5, 7.5},
        {"1 -0 0e-400\n", READ_OK, 1, 0.0, 0.0},                 // zero in any spelling
        {"99999999999 1 2\n", READ_BAD_VALUE, 7, 7.5, 7.5},      // beyond 32 bits
        {"0*1 1 2\n", READ_BAD_VALUE, 7, 7.5, 7.5},
        {"x*1 1 2\n", READ_BAD_VALUE, 7, 7.5, 7.5},
        {"1 2\n", READ_END_OF_FILE, 1, 2.0, 7.5},
        {"", READ_END_OF_FILE, 7, 7.5, 7.5},
        {"\n\n", READ_END_OF_FILE, 7, 7.5, 7.5},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Open_Input(c.text);
        int i = 7;
        double a = 7.5, b = 7.5;
        EXPECT_EQ(Read_Free_Format({i, a, b}), c.result) << "[" << c.text << "]";
        EXPECT_EQ(i, c.i) << "[" << c.text << "]";
        EXPECT_DOUBLE_EQ(a, c.a) << "[" << c.text << "]";
        EXPECT_DOUBLE_EQ(b, c.b) << "[" << c.text << "]";
    }
}

TEST_F(FreeFormat, EachStatementStartsOnANewLine)
{
    Open_Input("1 2 3\n4 5\n");
    int a = 0, b = 0, c = 0;
    ASSERT_EQ(Read_Free_Format({a}), READ_OK);
    ASSERT_EQ(Read_Free_Format({b, c}), READ_OK);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, 5);
}

TEST_F(FreeFormat, LinesOfAt256CharactersAreReadWholeAndCrRemoved)
{
    // The first line is the tag line, of which only the first token counts:
    // it is cut, never refused.
    Open_Input(std::string(300, 'x') + "\r\n" + "END\r\n" + std::string(256, 'y') + "\r\n"
               + "1 2" + std::string(300, ' ') + "\t \r\n");
    std::string line;
    ASSERT_EQ(Read_Input_Line(line), READ_OK);
    EXPECT_EQ(line, std::string(256, 'x'));
    ASSERT_EQ(Read_Input_Line(line), READ_OK);
    EXPECT_EQ(line, "END");
    ASSERT_EQ(Read_Input_Line(line), READ_OK);
    EXPECT_EQ(line, std::string(256, 'y'));
    EXPECT_EQ(Input_Line_Number(), 3);
    // Blanks and tabs past column 256 do not make a line too long.
    ASSERT_EQ(Read_Input_Line(line), READ_OK);
    EXPECT_EQ(line.substr(0, 3), "1 2");
    EXPECT_EQ(Read_Input_Line(line), READ_END_OF_FILE);
}

TEST_F(FreeFormat, LineRunningPastColumn256IsRefusedNotCut)
{
    // The third value starts in column 257: cut, the statement would take
    // the next line's 3 for it.
    const std::string long_line = "1 2" + std::string(253, ' ') + "9";
    Open_Input("RIREVA10\n" + long_line + "\n3\n");
    std::string tag;
    ASSERT_EQ(Read_Input_Line(tag), READ_OK);
    Begin_Input_Reading();
    int a = 0, b = 0, c = 0;
    const ReadResult r = Read_Free_Format({a, b, c});
    ASSERT_EQ(r, READ_LINE_TOO_LONG);
    EXPECT_EQ(c, 0);
    Report_Read_Failure(r, "LOADING");
    End_Input_Reading();
    EXPECT_EQ(RunState.i_Error_Code, 144);
    for (const std::string& text : {Report(), Messages()}) {
        EXPECT_TRUE(Contains(text, "**** Input Data Error No. 44 ****\n\nProblem:  A line of the LOADING data has 257 "
                                   "characters (blanks at its end not counted); a line holds at most 256.\n"))
            << text;
        // The line is shown cut to 256 characters, blanks at the end removed.
        EXPECT_TRUE(Contains(text, "Location: line 2 of the input data file:\n1 2 ...\n")) << text;
    }
}

TEST_F(FreeFormat, TitleLineMayBeCutToItsField)
{
    Open_Input("RIREVA10\n" + std::string(260, 't') + "\n");
    std::string line;
    ASSERT_EQ(Read_Input_Line(line), READ_OK);
    ASSERT_EQ(Read_Input_Line(line, true), READ_OK);
    EXPECT_EQ(line, std::string(256, 't'));
}

TEST_F(FreeFormat, TextItemTakesFirstValueCutToLength)
{
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"ACI318 and more words\n", "ACI318"},
        {"\n  Eurocode2,x\n", "Eurocode2"},
        {"'AASHTO'\n", "AASHTO"},
        {"ABCDEFGHIJKLMNOP\n", "ABCDEFGHIJK"},
        {",AASHTO\n", "keep"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        Open_Input(c.text);
        std::string v = "keep";
        EXPECT_EQ(Read_Free_Format_Text(v, 11), READ_OK);
        EXPECT_EQ(v, c.value);
    }
}

TEST_F(FreeFormat, ReadFailureIsNumberedInputErrorNamingTheBlock)
{
    Open_Input("7\n1 2x 3\n");
    Begin_Input_Reading();
    int i = 0;
    double a = 0, b = 0;
    ReadResult r = Read_Free_Format({i, a, b});
    ASSERT_EQ(r, READ_BAD_VALUE);
    Report_Read_Failure(r, "LOADING");
    End_Input_Reading();
    EXPECT_EQ(RunState.i_Error_Code, 191);
    const std::string rpt = Report();
    const std::string msg = Messages();
    for (const std::string& text : {rpt, msg}) {
        EXPECT_TRUE(Contains(text, "**** Input Data Error No. 91 ****"));
        EXPECT_TRUE(Contains(text, "Problem:  A value in the LOADING data is not a number of the required kind: \"2x\"."));
        EXPECT_TRUE(Contains(text, "Solution:"));
        // The statement began on line 1; the bad value stands on line 2.
        EXPECT_TRUE(Contains(text, "\nLocation: line 2 of the input data file:\n1 2x 3\n\n")) << text;
    }
    EXPECT_TRUE(Contains(rpt, "Quirn ended prematurely due to input error number INP00091"));
}

// A value outside what any model value can be is Input Data Error 46 with the
// value as written; a text for an infinite value or no number is named as
// such and never shown, not even in the echo of its line.
TEST_F(FreeFormat, ValueBeyondAnyModelValueIsInputError46)
{
    struct Case {
        const char* text;
        const char* problem;
        const char* line_shown;
    } cases[] = {
        {"7 1e308 3\n", "Problem:  A value in the SECTIONS data, \"1e308\", lies outside the range", "7 1e308 3"},
        {"7 2 -1.5D-25\n", "Problem:  A value in the SECTIONS data, \"-1.5D-25\", lies outside the range",
         "7 2 -1.5D-25"},
        {"7, -Inf 3\n", "Problem:  A value in the SECTIONS data is not a finite number.", "7, [not finite] 3"},
        {"2*nan 3\n", "Problem:  A value in the SECTIONS data is not a finite number.", "2*[not finite] 3"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Open_Input(c.text);
        Begin_Input_Reading();
        int i = 0;
        double a = 0, b = 0;
        const ReadResult r = Read_Free_Format({i, a, b});
        ASSERT_EQ(r, READ_VALUE_OUT_OF_RANGE) << c.text;
        Report_Read_Failure(r, "SECTIONS");
        End_Input_Reading();
        EXPECT_EQ(RunState.i_Error_Code, 146);
        for (const std::string& text : {Report(), Messages()}) {
            EXPECT_TRUE(Contains(text, "**** Input Data Error No. 46 ****")) << text;
            EXPECT_TRUE(Contains(text, c.problem)) << text;
            EXPECT_TRUE(Contains(text, std::string("of the input data file:\n") + c.line_shown + "\n")) << text;
            for (const char* spelled : {"nan", "Inf"}) EXPECT_FALSE(Contains(text, spelled)) << text;
        }
    }
}

// Items with a range check of their own take any finite value.
TEST_F(FreeFormat, AnyFiniteItemTakesTinyAndHugeValuesButNoInfinity)
{
    Open_Input("1e-300 1e300\n1e999\n");
    double a = 0, b = 0, c = 5;
    ASSERT_EQ(Read_Free_Format({Any_Finite(a), Any_Finite(b)}), READ_OK);
    EXPECT_EQ(a, 1e-300);
    EXPECT_EQ(b, 1e300);
    EXPECT_EQ(Read_Free_Format({Any_Finite(c)}), READ_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(c, 5);
}

TEST_F(FreeFormat, EndOfFileIsNumberedInputError)
{
    Open_Input("3\n");
    int a = 0, b = 0;
    ReadResult r = Read_Free_Format({a, b});
    ASSERT_EQ(r, READ_END_OF_FILE);
    Report_Read_Failure(r, "SOIL MOVEMENTS");
    EXPECT_EQ(RunState.i_Error_Code, 191);
    EXPECT_TRUE(Contains(Report(), "The input file ended while reading the SOIL MOVEMENTS data, before the closing line END."));
}
