// The unit words of the report for each unit system, with their padding.
#include <gtest/gtest.h>

#include "data/UnitLabels.h"
#include "report/Report_Writers.h"

using namespace quirn;

TEST(UnitLabels, USCustomaryAndSIWords)
{
    // Expected words for each unit code, in the order the got array reads them. Trailing blanks
    // belong to the expected text, so each label's padded width is checked along with its letters.
    // Code 1 gives the foot, inch and pound words; code 2 gives the metre and kilonewton ones.
    struct { int code; const char* words[13]; } systems[] = {
        {1, {"ft", "in", "in ", "lbs", "psi ", "psf ", "lb/in", "pcf  ", "pci  ", "in-lb", "in-lb   ", "/", "-"}},
        {2, {"m ", "mm", "m  ", "kN ", "kPa ", "kPa ", "kN/m ", "kN/m3", "kN/m3", "kN-m ", "kN-m    ", "/", "-"}},
    };
    for (auto& s : systems) {
        Set_Unit_Labels(s.code);
        const UnitLabels_Block& u = UnitLabels;
        std::string got[13] = {u.c_Unit_Depth.str(), u.c_Unit_Dimension.str(), u.c_Unit_Length.str(),
                               u.c_Unit_Force.str(), u.c_Unit_Stress.str(), u.c_Unit_Soil_Stress.str(),
                               u.c_Unit_Line_Load.str(), u.c_Unit_Unit_Weight.str(),
                               u.c_Unit_Subgrade_Modulus.str(), u.c_Unit_Moment.str(),
                               u.c_Unit_Moment_Wide.str(), u.c_Unit_Slash.str(), u.c_Unit_Dash.str()};
        for (int k = 0; k < 13; ++k) EXPECT_EQ(got[k], s.words[k]) << "unit code " << s.code << " label " << k;
    }
}

TEST(UnitLabels, OtherCodeKeepsTheWordsOfTheEarlierRun)
{
    Set_Unit_Labels(2);
    UnitLabels.c_Unit_Slash = " ";
    UnitLabels.c_Unit_Dash = " ";
    // Codes 3 and then 0 are neither 1 nor 2. The SI words of the earlier run stay in place, while
    // the blanked slash and dash come back as "/" and "-".
    Set_Unit_Labels(3);
    EXPECT_EQ(UnitLabels.c_Unit_Slash.str(), "/");
    EXPECT_EQ(UnitLabels.c_Unit_Dash.str(), "-");
    EXPECT_EQ(UnitLabels.c_Unit_Depth.str(), "m ");
    EXPECT_EQ(UnitLabels.c_Unit_Moment.trimmed(), "kN-m");
    Set_Unit_Labels(0);
    EXPECT_EQ(UnitLabels.c_Unit_Force.trimmed(), "kN");
}
