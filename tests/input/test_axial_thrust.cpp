// The axial thrust blocks of EI-only runs and the thrust table built after
// the input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Input_Test_Support.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/LRFDInput.h"
#include "data/PileHeadLoading.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "data/SpecialAnalysisControl.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"

using namespace quirn;
using namespace quirn_test;

namespace {

class AxialThrust : public InputTest {
protected:
    // Entries are 1-based and run from 1 up to i_Number_of_Thrusts.
    std::vector<double> Table()
    {
        std::vector<double> v;
        for (int i = 1; i <= AxialThrustTable.i_Number_of_Thrusts; ++i) v.push_back(AxialThrustTable.AxialThrust(i));
        return v;
    }
    // Sets the load count and fills AxialThrustForce from index 1.
    void Set_Loads(std::vector<double> thrusts)
    {
        PileHeadLoading.i_Number_of_Loads = (int)thrusts.size();
        for (size_t i = 0; i < thrusts.size(); ++i) PileHeadLoading.AxialThrustForce((int)i + 1) = thrusts[i];
    }
};

} // namespace

// A count line comes first, then one "index value" line per load. The loads are expected back in
// ascending order, and the AxialThrust(5) entry set beforehand is expected to be cleared to 0.
TEST_F(AxialThrust, LoadsBlockSortsTheValues)
{
    AxialThrustTable.AxialThrust(5) = 9.0;
    Open_Input("3\n1 30.0\n2 10.0\n3 20.0\n");
    Read_Axial_Thrust_Loads();
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(PileHeadLoading.i_Number_of_Loads, 3);
    EXPECT_DOUBLE_EQ(PileHeadLoading.AxialThrustForce(1), 10.0);
    EXPECT_DOUBLE_EQ(PileHeadLoading.AxialThrustForce(2), 20.0);
    EXPECT_DOUBLE_EQ(PileHeadLoading.AxialThrustForce(3), 30.0);
    EXPECT_DOUBLE_EQ(AxialThrustTable.AxialThrust(5), 0.0);
    EXPECT_TRUE(Contains(Messages(), "Reading axial thrust force data for EI-only computations"));
}

// A count of 0 still gives one load; the existing value stays, and the next line "END" is left
// unread.
TEST_F(AxialThrust, CountBelowOneStandsForOneValueAndReadsNothing)
{
    PileHeadLoading.AxialThrustForce(1) = 42.0;
    Open_Input("0\nEND\n");
    Read_Axial_Thrust_Loads();
    EXPECT_EQ(PileHeadLoading.i_Number_of_Loads, 1);
    EXPECT_DOUBLE_EQ(PileHeadLoading.AxialThrustForce(1), 42.0);
    std::string line;
    Read_Input_Line(line);
    EXPECT_EQ(line, "END");
}

// TearDown and SetUp between options give each option fresh blocks and files. Options 0 and 2
// expect three extra lines after the count, and the values come back sorted as -100 and 500.
TEST_F(AxialThrust, LoadingBlockSkipsThreeLinesForOptions0And2)
{
    for (int option : {0, 1, 2}) {
        TearDown();
        SetUp();
        const std::string skipped = (option == 1) ? "" : "0.1\n0.2\n0.3\n";
        Open_Input(std::to_string(option) + "\n2\n" + skipped + "1 500.0\n2 -100.0\nEND\n");
        Read_Axial_Thrust_Loading();
        EXPECT_EQ(RunState.i_Error_Code, 0) << option;
        EXPECT_EQ(AnalysisControl.i_AxialThrustOption, option);
        EXPECT_DOUBLE_EQ(PileHeadLoading.AxialThrustForce(1), -100.0) << option;
        EXPECT_DOUBLE_EQ(PileHeadLoading.AxialThrustForce(2), 500.0) << option;
        std::string line;
        Read_Input_Line(line);
        EXPECT_EQ(line, "END") << option;
    }
}

// 101 loads are one more than the 100 places of the table, so the read ends with status 192.
TEST_F(AxialThrust, MoreValuesThanTheTableIsRefused)
{
    Open_Input("101\n");
    Read_Axial_Thrust_Loads();
    EXPECT_EQ(RunState.i_Error_Code, 192);
}

// In US customary units, 10000 becomes 10. The two equal loads give one level, and the 0 load
// stays, so the table is {0, 10}.
TEST_F(AxialThrust, LateralUSCustomaryLevelsInKipsWithoutRepeats)
{
    i_NumSections = 1;
    AnalysisControl.IUNITS = 1;
    AnalysisControl.i_Analysis_Type = 3;
    Set_Loads({10000.0, 0.0, 10000.0});
    Assign_Axial_Thrust_Table();
    EXPECT_EQ(Table(), (std::vector<double>{0.0, 10.0}));
}

// An EI-only run with option 1 keeps 10000 unscaled.
TEST_F(AxialThrust, EIOnlyFractionsStayUnchanged)
{
    i_NumSections = 1;
    AnalysisControl.IUNITS = 1;
    AnalysisControl.i_Analysis_Type = 2;
    AnalysisControl.i_AxialThrustOption = 1;
    Set_Loads({10000.0, 0.0, 10000.0});
    Assign_Axial_Thrust_Table();
    EXPECT_EQ(Table(), (std::vector<double>{0.0, 10000.0}));
}

// LRFD levels come from the group vertical forces. Load 4's 100000 becomes 100, and the zeroed
// loads 1 to 3 give one 0 level.
TEST_F(AxialThrust, LRFDLevelsFromGroupVerticalForces)
{
    i_NumSections = 2;
    AnalysisControl.IUNITS = 1;
    AnalysisOptions.UseLRFD = kTrue;
    LRFDInput.i_Number_of_LRFD_Loads = 4;
    LRFDInput.LRFDGroupVertical(4) = 100000.0;
    Assign_Axial_Thrust_Table();
    EXPECT_EQ(Table(), (std::vector<double>{0.0, 100.0}));
}

// The pushover thrust of 5000 becomes 5 and matches the load of 5000, so 5 appears only once.
TEST_F(AxialThrust, PushoverThrustAdded)
{
    i_NumSections = 1;
    AnalysisControl.IUNITS = 1;
    AnalysisOptions.ComputePushover = kTrue;
    SpecialAnalysisControl.rd_PushoverAxialThrust = 5000.0;
    Set_Loads({5000.0, 20000.0, 1000.0});
    Assign_Axial_Thrust_Table();
    EXPECT_EQ(Table(), (std::vector<double>{1.0, 5.0, 20.0}));
}

// In SI the levels are unscaled: 5 levels from 0 to 400 step by 400/4 = 100. Load 100 matches one
// level and load 150 adds a sixth entry.
TEST_F(AxialThrust, BucklingLevelsEvenlySpaced)
{
    i_NumSections = 1;
    AnalysisControl.IUNITS = 2;
    AnalysisOptions.ComputePileBuckling = kTrue;
    SpecialAnalysisControl.i_BucklingLoads = 5;
    SpecialAnalysisControl.rd_BucklingMinCompression = 0.0;
    SpecialAnalysisControl.rd_BucklingMaxCompression = 400.0;
    Set_Loads({150.0, 100.0});
    Assign_Axial_Thrust_Table();
    EXPECT_EQ(Table(), (std::vector<double>{0.0, 100.0, 150.0, 200.0, 300.0, 400.0}));
}

TEST_F(AxialThrust, BucklingLevelsNeverOverflowTheTable)
{
    // 10 load cases and 101 buckling loads: the levels must fit in the 90
    // places left, from the smallest to the largest compression.
    i_NumSections = 1;
    AnalysisControl.IUNITS = 2;
    AnalysisOptions.ComputePileBuckling = kTrue;
    SpecialAnalysisControl.i_BucklingLoads = 101;
    SpecialAnalysisControl.rd_BucklingMinCompression = 1000.0;
    SpecialAnalysisControl.rd_BucklingMaxCompression = 2000.0;
    Set_Loads({-1, -2, -3, -4, -5, -6, -7, -8, -9, -10});
    Assign_Axial_Thrust_Table();
    const std::vector<double> t = Table();
    ASSERT_LE(t.size(), 100u);
    // 51 levels from 1000 to 2000 give steps of 20 and fit in the 90 places left.
    EXPECT_EQ(t.size(), 10u + 51u);
    EXPECT_DOUBLE_EQ(t.front(), -10.0);
    // Index 10 is the first level after the ten negative loads, which sort first.
    EXPECT_DOUBLE_EQ(t[10], 1000.0);
    EXPECT_DOUBLE_EQ(t.back(), 2000.0);
    for (size_t i = 1; i < t.size(); ++i) EXPECT_LT(t[i - 1], t[i]);
}

// A count of -5 copies no loads, so only the pushover thrust of 7 is left.
TEST_F(AxialThrust, NegativeCountPlacesNothingBeforeTheTable)
{
    i_NumSections = 1;
    AnalysisControl.IUNITS = 2;
    AnalysisOptions.ComputePushover = kTrue;
    SpecialAnalysisControl.rd_PushoverAxialThrust = 7.0;
    PileHeadLoading.i_Number_of_Loads = -5;
    Assign_Axial_Thrust_Table();
    EXPECT_EQ(Table(), (std::vector<double>{7.0}));
}

// Without any section the table keeps its three entries; with a section but ComputeInteraction
// set, it is still kept whole.
TEST_F(AxialThrust, InteractionModeOrNoSectionKeepsTheTable)
{
    AxialThrustTable.i_Number_of_Thrusts = 3;
    AxialThrustTable.AxialThrust(1) = 8.0;
    Set_Loads({1.0});
    Assign_Axial_Thrust_Table();  // no section read
    EXPECT_EQ(AxialThrustTable.i_Number_of_Thrusts, 3);
    i_NumSections = 1;
    AnalysisOptions.ComputeInteraction = kTrue;
    Assign_Axial_Thrust_Table();
    EXPECT_EQ(AxialThrustTable.i_Number_of_Thrusts, 3);
    EXPECT_DOUBLE_EQ(AxialThrustTable.AxialThrust(1), 8.0);
}
