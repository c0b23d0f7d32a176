// The loading blocks: pile-head load cases, distributed loads, soil
// movements and the LRFD groups and combinations.
#include <gtest/gtest.h>

#include <string>

#include "Input_Test_Support.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/DistributedLoadProfiles.h"
#include "data/LRFDInput.h"
#include "data/PileHeadLoading.h"
#include "data/RunState.h"
#include "data/SoilMovementProfiles.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"

using namespace quirn;
using namespace quirn_test;

namespace {

// Adds nothing to InputTest. Tests that run several cases call TearDown and then SetUp before each
// case, so each case starts from the fixture's own state and not from what the previous case left
// behind.
class Loading : public InputTest {};

} // namespace

// A count of 4 and then one line per case: case number, load type, two conditions, axial thrust
// and a last field. Only the first case, whose last field is 1, gets kFalse for
// ComputeYtopVsLength. The cases with 0, 2 and -1 all get kTrue.
TEST_F(Loading, CasesAndTheDeflectionVersusLengthFlag)
{
    Open_Input("4\n1 1 100.0 200.0 300.0 1\n2 2 1 2 3 0\n3 3 1 2 3 2\n4 5 1 2 3 -1\n");
    Read_Pile_Head_Loads();
    EXPECT_EQ(RunState.i_Error_Code, 0);
    const PileHeadLoading_Block& hl = PileHeadLoading;
    EXPECT_EQ(hl.i_Number_of_Loads, 4);
    EXPECT_EQ(hl.LoadType(1), 1);
    EXPECT_DOUBLE_EQ(hl.Condition1(1), 100.0);
    EXPECT_DOUBLE_EQ(hl.Condition2(1), 200.0);
    EXPECT_DOUBLE_EQ(hl.AxialThrustForce(1), 300.0);
    EXPECT_EQ(hl.LoadType(4), 5);
    EXPECT_EQ(hl.ComputeYtopVsLength(1), kFalse);
    EXPECT_EQ(hl.ComputeYtopVsLength(2), kTrue);
    EXPECT_EQ(hl.ComputeYtopVsLength(3), kTrue);
    EXPECT_EQ(hl.ComputeYtopVsLength(4), kTrue);
}

// With IUNITS 1 and one shared profile, the profile follows the single case as a point count and
// then lines of point number, depth and value. It is stored at profile index 0. Depths are
// multiplied by 12 (10 becomes 120, 20 becomes 240), and the load value 5.0 is kept as read.
TEST_F(Loading, OneProfileInFeetStoredInInches)
{
    AnalysisControl.IUNITS = 1;
    AnalysisOptions.b_UseDistributedLoadingONE = kTrue;
    Open_Input("1\n1 1 1 0 0 1\n3\n1 0.0 5.0\n2 10.0 5.0\n3 20.0 0.0\n");
    Read_Pile_Head_Loads();
    EXPECT_EQ(RunState.i_Error_Code, 0);
    const DistributedLoadProfiles_Block& dl = DistributedLoadProfiles;
    EXPECT_EQ(dl.i_DistLoadPoints(0), 3);
    EXPECT_DOUBLE_EQ(dl.DistLoadDepth(2, 0), 120.0);
    EXPECT_DOUBLE_EQ(dl.DistLoadDepth(3, 0), 240.0);
    EXPECT_DOUBLE_EQ(dl.DistLoadValue(2, 0), 5.0);
}

// Both seeded entries, point 50 of profile 100 and point 1 of profile 3, read back as zero. A
// point count of 0 therefore clears every profile and every point, not only profile 0.
TEST_F(Loading, OneProfileWithNoPointsClearsEveryProfile)
{
    AnalysisOptions.b_UseDistributedLoadingONE = kTrue;
    DistributedLoadProfiles.DistLoadDepth(50, 100) = 9.0;
    DistributedLoadProfiles.DistLoadValue(1, 3) = 9.0;
    Open_Input("1\n1 1 1 0 0 1\n0\n");
    Read_Pile_Head_Loads();
    EXPECT_DOUBLE_EQ(DistributedLoadProfiles.DistLoadDepth(50, 100), 0.0);
    EXPECT_DOUBLE_EQ(DistributedLoadProfiles.DistLoadValue(1, 3), 0.0);
}

// With ALL, each case reads its own profile, stored at the case's own index (1 and 2). In SI the
// depth 3.0 is kept as read. The second case's count of 0 zeroes only points 1 and 2 of its
// profile, as the seeded point 3 shows.
TEST_F(Loading, ProfilePerCaseSIDepthsStay)
{
    AnalysisControl.IUNITS = 2;
    AnalysisOptions.b_UseDistributedLoadingALL = kTrue;
    DistributedLoadProfiles.DistLoadDepth(2, 2) = 9.0;
    DistributedLoadProfiles.DistLoadDepth(3, 2) = 9.0;
    Open_Input("2\n1 1 1 0 0 1\n2 1 1 0 0 1\n2\n1 0.0 5.0\n2 3.0 5.0\n0\n");
    Read_Pile_Head_Loads();
    EXPECT_EQ(RunState.i_Error_Code, 0);
    const DistributedLoadProfiles_Block& dl = DistributedLoadProfiles;
    EXPECT_DOUBLE_EQ(dl.DistLoadDepth(2, 1), 3.0);
    EXPECT_EQ(dl.i_DistLoadPoints(2), 0);
    EXPECT_DOUBLE_EQ(dl.DistLoadDepth(2, 2), 0.0);
    EXPECT_DOUBLE_EQ(dl.DistLoadDepth(3, 2), 9.0);  // only points 1 and 2 are cleared
}

// Load counts of 101 and -1, and a profile point count of 51, each give status 192 and Input Data
// Error No. 92.
TEST_F(Loading, CountsBeyondStorageAreRefused)
{
    const struct {
        bool one;
        const char* text;
    } cases[] = {
        {false, "101\n"},
        {false, "-1\n"},
        {true, "1\n1 1 1 0 0 1\n51\n"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        AnalysisOptions.b_UseDistributedLoadingONE = c.one ? kTrue : kFalse;
        Open_Input(c.text);
        Read_Pile_Head_Loads();
        EXPECT_EQ(RunState.i_Error_Code, 192) << c.text;
        EXPECT_TRUE(Contains(Messages(), "**** Input Data Error No. 92 ****")) << c.text;
    }
}

TEST_F(Loading, SoilMovementCountLimits)
{
    for (int m : {1, 2, 100, 101}) {
        TearDown();
        SetUp();
        AnalysisControl.IUNITS = 2;
        AnalysisOptions.b_UseSoilMovementONE = kTrue;
        std::string text = std::to_string(m) + "\n";
        // Point j is given as point number j, depth j.0 and value 25.0.
        for (int j = 1; j <= m; ++j) text += std::to_string(j) + " " + std::to_string(j) + ".0 25.0\n";
        Open_Input(text);
        Read_Soil_Movements();
        if (m == 2 || m == 100) {
            EXPECT_EQ(RunState.i_Error_Code, 0) << m;
            EXPECT_DOUBLE_EQ(SoilMovementProfiles.SoilMovementValue(m, 0), 0.025);
            EXPECT_DOUBLE_EQ(SoilMovementProfiles.SoilMovementDepth(m, 0), (double)m);
        } else {
            EXPECT_EQ(RunState.i_Error_Code, 153) << m;
            const std::string shown = "Number of lines specified for soil movement data = " + std::to_string(m) + "\n";
            EXPECT_TRUE(Contains(Messages(), shown));
            EXPECT_TRUE(Contains(Report(), shown));
        }
    }
}

// The load case count is set directly, and the reader takes that many profiles (three here), each
// with two points. The third profile lands at index 3.
TEST_F(Loading, SoilMovementProfilePerCase)
{
    AnalysisControl.IUNITS = 1;
    AnalysisOptions.b_UseSoilMovementALL = kTrue;
    PileHeadLoading.i_Number_of_Loads = 3;
    Open_Input("2\n1 0 1\n2 10 0\n2\n1 0 2\n2 10 0\n2\n1 0 3\n2 10 0\n");
    Read_Soil_Movements();
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(SoilMovementProfiles.SoilMovementValue(1, 3), 3.0);  // inches, as read
    EXPECT_DOUBLE_EQ(SoilMovementProfiles.SoilMovementDepth(2, 3), 10.0);  // feet until converted
    EXPECT_TRUE(Contains(Messages(), "Reading multiple soil movement profile data\n"));
}

// Each group line gives group number, type, three values and a point count. Group 1 has 0 points
// and no point lines. Group 2 has 2 points, whose lines come straight after it. The fifth field,
// 300, is stored as the vertical load.
TEST_F(Loading, LRFDGroups)
{
    Open_Input("2\n1 1 100 200 300 0\n2 3 1 2 3 2\n1 0 5\n2 10 5\n");
    Read_LRFD_Loads();
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(LRFDInput.i_Number_of_LRFD_Loads, 2);
    EXPECT_EQ(LRFDInput.i_LRFDLoadType(2), 3);
    EXPECT_DOUBLE_EQ(LRFDInput.LRFDGroupVertical(1), 300.0);
    EXPECT_EQ(LRFDInput.i_LRFDDistPoints(2), 2);
    EXPECT_DOUBLE_EQ(LRFDInput.LRFDDistDepth(2, 2), 10.0);
}

// Each case gives its expected status: the group count outside 1 to 100 gives 198, a wrong group
// number gives 197, a wrong point number gives 196, and a point count of 1 gives 195.
TEST_F(Loading, LRFDGroupErrors)
{
    const struct {
        const char* text;
        int status;
        const char* shown;
    } cases[] = {
        {"0\n", 198, "Number of LRFD loads specified is 0\nThis is outside of the valid range to 1 to 100"},
        {"101\n", 198, "Number of LRFD loads specified is 101"},
        {"1\n2 1 0 0 0 0\n", 197, "Input load number is 2 and the expected load number is 1\n"},
        {"1\n1 1 0 0 0 2\n1 0 0\n3 1 0\n", 196,
         "Input distributed load point is 3\n and the expected point number is 2\n"},
        {"1\n1 1 0 0 0 1\n", 195,
         "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to 100."},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        Open_Input(c.text);
        Read_LRFD_Loads();
        EXPECT_EQ(RunState.i_Error_Code, c.status) << c.text;
        EXPECT_TRUE(Contains(Report(), c.shown)) << c.text;
    }
}

// 100 points, the top of the range, are all kept. The second group's points are stored apart from
// the first group's 100.
TEST_F(Loading, LRFDGroupOfOneHundredPointsKeepsEveryPoint)
{
    std::string text = "2\n1 1 0 0 0 100\n";
    for (int j = 1; j <= 100; ++j) text += std::to_string(j) + " " + std::to_string(j) + " 1\n";
    text += "2 1 0 0 0 2\n1 0 7\n2 1 7\n";
    Open_Input(text);
    Read_LRFD_Loads();
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(LRFDInput.LRFDDistDepth(100, 1), 100.0);
    EXPECT_DOUBLE_EQ(LRFDInput.LRFDDistValue(1, 2), 7.0);  // the next group's points are its own
}

TEST_F(Loading, LRFDCombinations)
{
    // Each combination is its number followed by 15 values and then a name line. A repeat count
    // and a continuation line both supply values. Combination 2 has its thirteen load factors all
    // zero, and combination 1 ends with the values 0 and -1.
    Open_Input("3\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0 -1\nStrength I\n"
               "2 13*0\n0.9 0.9\nAll zero\n"
               "3 1 12*0 0.8 0.7\nService I   \n");
    Read_LRFD_Factors();
    // Status 172 is recorded, yet every combination is stored.
    EXPECT_EQ(RunState.i_Error_Code, 172);
    const LRFDInput_Block& lr = LRFDInput;
    EXPECT_DOUBLE_EQ(lr.LRFDLoadFactor(2, 1), 1.75);
    // Combination 1's last two values, 0 and -1, leave both phi factors at 0.75.
    EXPECT_DOUBLE_EQ(lr.LRFDPhiFlexure(1), 0.75);
    EXPECT_DOUBLE_EQ(lr.LRFDPhiShear(1), 0.75);
    EXPECT_EQ(lr.LRFDCombinationName(1).trimmed(), "Strength I");
    EXPECT_DOUBLE_EQ(lr.LRFDPhiFlexure(2), 0.9);
    EXPECT_EQ(lr.LRFDCombinationName(2).trimmed(), "All zero");
    // The combinations after the one in error are still read.
    EXPECT_DOUBLE_EQ(lr.LRFDPhiFlexure(3), 0.8);
    EXPECT_DOUBLE_EQ(lr.LRFDPhiShear(3), 0.7);
    // Trailing blanks in the name line are trimmed away.
    EXPECT_EQ(lr.LRFDCombinationName(3).trimmed(), "Service I");
    EXPECT_TRUE(Contains(Report(), "The number of the LRFD load combination in error is 2\n"));
}

// Counts of 0 and 101 give status 194. The reader stops right after the count line, so the next
// line read is END.
TEST_F(Loading, LRFDCombinationCountOutsideRangeReadsNothingMore)
{
    for (const char* n : {"0", "101"}) {
        TearDown();
        SetUp();
        Open_Input(std::string(n) + "\nEND\n");
        Read_LRFD_Factors();
        EXPECT_EQ(RunState.i_Error_Code, 194);
        std::string line;
        Read_Input_Line(line);
        EXPECT_EQ(line, "END");
    }
}
