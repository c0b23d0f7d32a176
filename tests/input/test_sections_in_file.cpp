// A SECTIONS block inside a whole input file: the block takes exactly its own
// lines, so the next keyword is dispatched, and SI dimensions set by the
// OPTIONS block before it are scaled.
#include <gtest/gtest.h>

#include <string>

#include "Input_Test_Support.h"
#include "data/PYCurveState.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/ProblemTitle.h"
#include "data/RunState.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"

using namespace quirn;
using namespace quirn_test;

namespace {
class SectionsInFile : public InputTest {};
}

TEST_F(SectionsInFile, PipeAndElasticSectionsInSI)
{
    Open_Fixture("sections_si_pipe_and_elastic.txt");
    std::string tag;
    ASSERT_EQ(Read_Input_Line(tag), READ_OK);
    Read_Input_Data();
    ASSERT_EQ(RunState.i_Error_Code, 0) << Report();
    EXPECT_EQ(i_NumSections, 2);
    EXPECT_EQ(PilePropertyPoints.i_NumPileProps, 4);
    EXPECT_DOUBLE_EQ(PYCurveState.rd_PileLength, 20.0);
    EXPECT_DOUBLE_EQ(PileSectionRecords(1).rd_SectionDiameter, 0.61);
    EXPECT_DOUBLE_EQ(PilePropertyPoints.BPileProp(1), 0.61);
    EXPECT_DOUBLE_EQ(PilePropertyPoints.XPileProp(3), 12.0);
    EXPECT_DOUBLE_EQ(PilePropertyPoints.BPileProp(3), 0.5);
    EXPECT_DOUBLE_EQ(PilePropertyPoints.BPileProp(4), 0.4);
    EXPECT_DOUBLE_EQ(PilePropertyPoints.IPileProp(4), 4.17e-3);
    EXPECT_DOUBLE_EQ(PileSectionRecords(2).rd_SectionTopDepth, 12.0);
    EXPECT_DOUBLE_EQ(PileSectionRecords(2).rd_SectionBottomDepth, 20.0);
    EXPECT_EQ(ProblemTitle.c_Title_Line(1).trimmed(), "Two-section pile");
}
