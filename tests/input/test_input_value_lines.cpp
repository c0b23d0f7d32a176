// The input line of every stored value: a statement that runs over several
// lines gives each value its own line, a new input file forgets them all,
// values moved or read through a local keep theirs, and an input error about
// a stored value, during the reader phase or after it, names and quotes its
// line (or the two lines of a pair of values) and leaves the reader where it
// was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Input_Test_Support.h"
#include "data/DistributedLoadProfiles.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/SoilMovementProfiles.h"
#include "data/UserPYCurves.h"
#include "input/Free_Format.h"
#include "input/Input_Value_Lines.h"
#include "run/Error_Stop.h"

using namespace quirn;
using namespace quirn_test;

namespace {

class ValueLines : public InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        Clear_Input_Line_Memory();
    }
};

} // namespace

TEST_F(ValueLines, EachValueOfAStatementOverSeveralLinesHasItsOwnLine)
{
    Open_Input("RIREVA10\n1 2.5\n\n  3.5,\n4*7 /\n");
    std::string tag;
    ASSERT_EQ(Read_Input_Line(tag), READ_OK);
    int k = 0;
    double a = 0, b = 0, c = 0, d = 0;
    ASSERT_EQ(Read_Free_Format({k, a, b, c, d}), READ_OK);
    EXPECT_EQ(Value_Line(&k), 2);
    EXPECT_EQ(Value_Line(&a), 2);
    EXPECT_EQ(Value_Line(&b), 4);  // the blank line 3 is passed over
    EXPECT_EQ(Value_Line(&c), 5);  // a repeat count fills c and d from line 5
    EXPECT_EQ(Value_Line(&d), 5);
    EXPECT_EQ(Value_Line(&tag), 0);  // never stored by a statement
}

TEST_F(ValueLines, EmptyValueAndSlashLeaveTheLineOfTheValueKept)
{
    Open_Input("1 2\n,, 9 / 8\n");
    double a = 0, b = 0, c = 0;
    ASSERT_EQ(Read_Free_Format({a, b}), READ_OK);
    ASSERT_EQ(Read_Free_Format({a, b, c}), READ_OK);
    // a and b are unchanged by the empty values: they keep line 1.
    EXPECT_EQ(Value_Line(&a), 1);
    EXPECT_EQ(Value_Line(&b), 1);
    EXPECT_EQ(Value_Line(&c), 2);
}

TEST_F(ValueLines, ANewInputFileOrRunForgetsEveryLine)
{
    Open_Input("5\n");
    double a = 0;
    ASSERT_EQ(Read_Free_Format({a}), READ_OK);
    EXPECT_EQ(Value_Line(&a), 1);
    Open_Input("\n\n7\n");  // a new file: read from its first line again
    double b = 0;
    ASSERT_EQ(Read_Free_Format({b}), READ_OK);
    EXPECT_EQ(Value_Line(&b), 3);
    EXPECT_EQ(Value_Line(&a), 0);
    Clear_Input_Line_Memory();  // the start of a run
    EXPECT_EQ(Value_Line(&b), 0);
}

TEST_F(ValueLines, CopiedAndSwappedValuesCarryTheirLines)
{
    double x[3] = {0, 0, 0};
    Note_Value_Line(&x[0], 10);
    Note_Value_Line(&x[1], 20);
    Copy_Value_Line(&x[2], &x[0]);
    EXPECT_EQ(Value_Line(&x[2]), 10);
    Swap_Value_Lines(&x[0], &x[1]);
    EXPECT_EQ(Value_Line(&x[0]), 20);
    EXPECT_EQ(Value_Line(&x[1]), 10);
    // A value moved from one whose line is not known loses its own.
    double unknown = 0;
    Copy_Value_Line(&x[2], &unknown);
    EXPECT_EQ(Value_Line(&x[2]), 0);
}

// Every value of the input data blocks has its own line entry: the largest
// tables filled whole, the values of a pile section's user curves and the
// soil-movement and distributed-load profiles of every load case, all keep
// their lines, and a new input file forgets them all.
TEST_F(ValueLines, EveryValueOfTheLargestTablesKeepsItsLine)
{
    int line = 0;
    auto note_all = [&](auto&& each) { each([&](const void* v) { Note_Value_Line(v, ++line); }); };
    auto check_all = [&](auto&& each) {
        int expected = 0, wrong = 0;
        each([&](const void* v) { wrong += Value_Line(v) != ++expected; });
        return wrong;
    };
    auto values = [](auto&& visit) {
        for (int s = 1; s <= kMaxSections; ++s)
            for (int c = 1; c <= kMaxUserCurves; ++c)
                for (int j = 1; j <= kMaxUserCurvePoints; ++j) {
                    visit(&PileSectionRecords(s).UserCurveMoment(j, c));
                    visit(&PileSectionRecords(s).UserCurveEI(j, c));
                }
        for (int p = 0; p <= 100; ++p) {
            for (int j = 1; j <= kMaxSoilMovementPoints; ++j) {
                visit(&SoilMovementProfiles.SoilMovementDepth(j, p));
                visit(&SoilMovementProfiles.SoilMovementValue(j, p));
            }
            for (int j = 1; j <= kMaxDistLoadPoints; ++j) {
                visit(&DistributedLoadProfiles.DistLoadDepth(j, p));
                visit(&DistributedLoadProfiles.DistLoadValue(j, p));
            }
        }
        for (int r = 1; r <= kMaxUserPYRows; ++r) {
            visit(&UserPYCurves.i_Num_UserPY_Points(r));
            for (int j = 1; j <= kMaxUserPYPoints; ++j) {
                visit(&UserPYCurves.UserPYDeflection(r, j));
                visit(&UserPYCurves.UserPYResistance(r, j));
            }
        }
        visit(&i_NumSections);
    };
    note_all(values);
    EXPECT_GT(line, 600000);
    EXPECT_EQ(check_all(values), 0);
    Forget_Value_Lines();
    int known = 0;
    values([&](const void* v) { known += Value_Line(v) != 0; });
    EXPECT_EQ(known, 0);
}

// Values read into local variables are kept by their address among the
// latest 256 such values: an older one gives up its line, never to a wrong
// one, and the values of the data blocks are not among them.
TEST_F(ValueLines, LocalValuesKeepTheLatestLinesAndNeverAWrongOne)
{
    double locals[300];
    Note_Value_Line(&SoilLayerTable.SoilCu(1), 7);
    for (int i = 0; i < 300; ++i) Note_Value_Line(&locals[i], 1000 + i);
    for (int i = 0; i < 300; ++i) {
        const int line = Value_Line(&locals[i]);
        EXPECT_TRUE(line == 0 || line == 1000 + i) << i;
        if (i >= 300 - 256) {
            EXPECT_EQ(line, 1000 + i) << i;
        }
    }
    EXPECT_EQ(Value_Line(&locals[0]), 0);
    EXPECT_EQ(Value_Line(&SoilLayerTable.SoilCu(1)), 7);
    // A value noted again keeps one entry with its new line.
    Note_Value_Line(&locals[299], 5);
    EXPECT_EQ(Value_Line(&locals[299]), 5);
    Note_Value_Line(&locals[299], 0);
    EXPECT_EQ(Value_Line(&locals[299]), 0);
}

TEST_F(ValueLines, ErrorAboutAStoredValueNamesItsLineDuringAndAfterTheReader)
{
    Open_Input("RIREVA10\n1 2.5\n3.5\n4.5\nEND\n");
    std::string line;
    ASSERT_EQ(Read_Input_Line(line), READ_OK);
    Begin_Input_Reading();
    int k = 0;
    double a = 0, b = 0, c = 0;
    ASSERT_EQ(Read_Free_Format({k, a, b}), READ_OK);
    ASSERT_EQ(Read_Free_Format({c}), READ_OK);
    // While reading: the value a, read on line 2, though line 4 was read last.
    Point_Input_Error_At(&a);
    Record_Fatal_Error("INP00036", 136);
    // After the reader: the pair b (line 3) and a (line 2), in line order.
    End_Input_Reading();
    Point_Input_Error_At(&b, &a);
    Record_Fatal_Error("INP00012", 112);
    // After the reader, an error about no stored value names no line.
    Record_Fatal_Error("INP00017", 117);
    // The reader goes on where it stood.
    ASSERT_EQ(Read_Input_Line(line), READ_OK);
    EXPECT_EQ(line, "END");
    for (const std::string& text : {Report(), Messages()}) {
        EXPECT_TRUE(Contains(text, "\nLocation: line 2 of the input data file:\n1 2.5\n\n")) << text;
        EXPECT_TRUE(Contains(text, "\nLocation: lines 2 and 3 of the input data file:\n1 2.5\n3.5\n\n")) << text;
        EXPECT_FALSE(Contains(text, "line 4 of the input")) << text;
        // One Location for each of the first two errors only.
        size_t count = 0;
        for (size_t at = text.find("Location:"); at != std::string::npos; at = text.find("Location:", at + 1)) ++count;
        EXPECT_EQ(count, 2u) << text;
    }
}
