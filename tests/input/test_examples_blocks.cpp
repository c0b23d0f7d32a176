// The example inputs land in the data blocks with the values they give:
// SI millimetre values divided as they are stored, US customary feet, psf and
// pcf converted once to inches, psi and pci after reading.
#include <gtest/gtest.h>

#include <string>

#include "Input_Test_Support.h"
#include "data/AnalysisControl.h"
#include "data/PileHeadLoading.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/PYCurveState.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "soil/Soil_Type_Names.h"

using namespace quirn;
using namespace quirn_test;

namespace {

std::string Example(const std::string& name)
{
    std::string text;
    FILE* f = std::fopen((std::string(QUIRN_SOURCE_DIR) + "/examples/" + name).c_str(), "rb");
    if (!f) return text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    return text;
}

class ExampleBlocks : public InputTest {
protected:
    // Reads an example as the entry point does: the tag line first, then the blocks.
    void Read(const std::string& name)
    {
        Build_Soil_Type_Names();  // as the start-up of every run does
        Open_Input(Example(name));
        std::string tag;
        ASSERT_EQ(Read_Input_Line(tag), READ_OK);
        ASSERT_EQ(tag.substr(0, 8), "RIREVA10");
        Read_Input_Data();
        ASSERT_EQ(RunState.i_Error_Code, 0) << Report() << Messages();
    }
};

} // namespace

TEST_F(ExampleBlocks, SoftClayUSCustomaryIsStoredAsGivenThenConvertedOnce)
{
    Read("pipe_in_soft_clay_uscs.txt");
    EXPECT_EQ(AnalysisControl.IUNITS, 1);
    EXPECT_EQ(AnalysisControl.NumberPileIncrements, 100);
    EXPECT_EQ(i_NumSections, 1);
    EXPECT_EQ(PilePropertyPoints.i_NumPileProps, 2);
    const PileSectionRecord& s = PileSectionRecords(1);
    EXPECT_EQ(s.i_SectionType, 11);
    EXPECT_DOUBLE_EQ(s.rd_SectionLength, 60.0);
    EXPECT_DOUBLE_EQ(s.rd_ElasticE, 29.0e6);
    EXPECT_DOUBLE_EQ(s.rd_ElasticWidthTop, 24.0);
    EXPECT_DOUBLE_EQ(s.rd_ElasticInertiaTop, 2549.35);
    EXPECT_DOUBLE_EQ(PYCurveState.rd_PileLength, 60.0);
    EXPECT_EQ(SoilLayerTable.i_Number_of_Layers, 1);
    EXPECT_EQ(SoilLayerTable.i_SoilLayer_py_Type(1), 1);
    EXPECT_DOUBLE_EQ(SoilLayerTable.XLayerBottom(1), 70.0);
    EXPECT_DOUBLE_EQ(SoilLayerTable.SoilCu(1), 300.0);
    EXPECT_DOUBLE_EQ(SoilLayerTable.SoilCu(2), 800.0);
    EXPECT_DOUBLE_EQ(SoilLayerTable.SoilGamma(1), 50.0);
    EXPECT_EQ(PileHeadLoading.i_Number_of_Loads, 2);
    EXPECT_EQ(PileHeadLoading.LoadType(2), 2);
    EXPECT_DOUBLE_EQ(PileHeadLoading.Condition1(1), 10000.0);

    Convert_Input_Units_USCS();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(PileSectionRecords(1).rd_SectionLength, 720.0);   // ft x 12
    EXPECT_DOUBLE_EQ(PilePropertyPoints.XPileProp(2), 720.0);
    EXPECT_DOUBLE_EQ(PYCurveState.rd_PileLength, 720.0);
    EXPECT_DOUBLE_EQ(SoilLayerTable.XLayerBottom(1), 840.0);
    EXPECT_DOUBLE_EQ(SoilLayerTable.SoilCu(1), 300.0 / 144.0);          // psf to psi
    EXPECT_DOUBLE_EQ(SoilLayerTable.SoilGamma(2), 50.0 / 1728.0);       // pcf to pci
    EXPECT_DOUBLE_EQ(PileSectionRecords(1).rd_ElasticWidthTop, 24.0);   // inches stay
    EXPECT_DOUBLE_EQ(PileHeadLoading.Condition1(1), 10000.0);           // loads stay
}

TEST_F(ExampleBlocks, SandSIStoresMillimetreValuesInMetres)
{
    Read("pipe_in_sand_si.txt");
    EXPECT_EQ(AnalysisControl.IUNITS, 2);
    const PileSectionRecord& s = PileSectionRecords(1);
    EXPECT_DOUBLE_EQ(s.rd_SectionLength, 20.0);                 // metres as given
    EXPECT_DOUBLE_EQ(s.rd_ElasticWidthTop, 0.610);              // 610 mm
    EXPECT_DOUBLE_EQ(s.rd_ElasticDepthTop, 0.0127);             // 12.7 mm wall
    EXPECT_NEAR(s.rd_ElasticAreaTop, 23831.2e-6, 1e-15);        // mm2 / 1e6
    EXPECT_NEAR(s.rd_ElasticInertiaTop, 1.06326e-3, 1e-15);     // mm4 / 1e12
    EXPECT_DOUBLE_EQ(s.rd_ElasticE, 2.0e8);                     // kPa as given
    EXPECT_EQ(SoilLayerTable.i_SoilLayer_py_Type(1), 6);
    EXPECT_DOUBLE_EQ(SoilLayerTable.SoilPhi(1), 35.0);
    EXPECT_DOUBLE_EQ(SoilLayerTable.KLayerTop(1), 24400.0);
    EXPECT_EQ(PileHeadLoading.i_Number_of_Loads, 5);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(PileHeadLoading.LoadType(c), c);

    Convert_Input_Units_SI();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(PileSectionRecords(1).rd_SectionLength, 20.0);    // SI is already internal
    EXPECT_DOUBLE_EQ(SoilLayerTable.SoilGamma(1), 10.0);
}
