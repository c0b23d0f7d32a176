// Conversion of US customary input to internal units, once per run.
#include <gtest/gtest.h>

#include "Input_Test_Support.h"
#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PYOutputDepths.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/SoilMovementProfiles.h"
#include "data/UserPYCurves.h"
#include "input/Input_Reader.h"

using namespace quirn;
using namespace quirn_test;

namespace {

// Each test starts from emptied soil, pile property, section and user p-y tables, so values left
// by an earlier test can't be converted again or mistaken for input.
class ConvertUnits : public InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        // A value-initialised block is copied over the shared table, so every field not set by a
        // test reads as zero.
        static const SoilLayerTable_Block zero_soil{};
        SoilLayerTable = zero_soil;
        static const PilePropertyPoints_Block zero_props{};
        PilePropertyPoints = zero_props;
        // Section records are numbered from 1 to kMaxSections, and each one is reset on its own.
        for (int s = 1; s <= kMaxSections; ++s) PileSectionRecords(s) = PileSectionRecord{};
        static const UserPYCurves_Block zero_user{};
        UserPYCurves = zero_user;
    }
};

} // namespace

// With IUNITS 1, depths in feet are multiplied by 12 (10 ft becomes 120 in). Unit weights in pcf
// are divided by 1728. Strengths in psf are divided by 144 (1440 becomes 10, 288 becomes 2). The
// friction angle in degrees stays the same.
TEST_F(ConvertUnits, ClayLayerInFeetPsfPcf)
{
    AnalysisControl.IUNITS = 1;
    SoilLayerTable_Block& st = SoilLayerTable;
    st.i_Number_of_Layers = 1;
    st.i_SoilLayer_py_Type(1) = 1;
    st.XLayerTop(1) = 0.0;
    st.XLayerBottom(1) = 10.0;
    st.XSoilPoint(2) = 10.0;
    st.XGammaPoint(2) = 10.0;
    st.SoilGamma(1) = 110.0;
    st.SoilCu(1) = 1440.0;
    st.SoilResidualSu(2) = 288.0;
    st.SoilPhi(1) = 30.0;
    Convert_Input_Units_USCS();
    EXPECT_DOUBLE_EQ(st.XLayerBottom(1), 120.0);
    EXPECT_DOUBLE_EQ(st.XSoilPoint(2), 120.0);
    EXPECT_DOUBLE_EQ(st.XGammaPoint(2), 120.0);
    EXPECT_DOUBLE_EQ(st.SoilGamma(1), 110.0 / 1728.0);
    EXPECT_DOUBLE_EQ(st.SoilCu(1), 10.0);
    EXPECT_DOUBLE_EQ(st.SoilResidualSu(2), 2.0);
    EXPECT_DOUBLE_EQ(st.SoilPhi(1), 30.0);
    EXPECT_EQ(RunState.b_UnitsConverted, kTrue);
}

// Three layers fill six strength entries, two per layer. The entries of the two rock layers (1 to
// 4) are already in psi and come out unchanged to within 1e-9. Entry 5, which belongs to the
// type-3 layer, is divided by 144.
TEST_F(ConvertUnits, RockStrengthInPsiReturnsToItsValue)
{
    AnalysisControl.IUNITS = 1;
    SoilLayerTable_Block& st = SoilLayerTable;
    st.i_Number_of_Layers = 3;
    st.i_SoilLayer_py_Type(1) = 10;  // WeakRock
    st.i_SoilLayer_py_Type(2) = 11;  // Vuggy LS
    st.i_SoilLayer_py_Type(3) = 3;
    for (int r = 1; r <= 6; ++r) st.SoilCu(r) = 1000.0;
    Convert_Input_Units_USCS();
    for (int r = 1; r <= 4; ++r) EXPECT_NEAR(st.SoilCu(r), 1000.0, 1e-9) << r;
    EXPECT_DOUBLE_EQ(st.SoilCu(5), 1000.0 / 144.0);
}

// Two sections give four property points. Point 1 stays at depth 0, and the others are multiplied
// by 12 (20 ft becomes 240). The count is set to 4 even though the test never set it.
TEST_F(ConvertUnits, PileOfTwoSectionsAndTheOtherDepths)
{
    AnalysisControl.IUNITS = 1;
    i_NumSections = 2;
    PileSectionRecords(1).rd_SectionLength = 20.0;
    PileSectionRecords(1).rd_SectionBottomDepth = 20.0;
    PileSectionRecords(2).rd_SectionLength = 20.0;
    PileSectionRecords(2).rd_SectionTopDepth = 20.0;
    PileSectionRecords(2).rd_SectionBottomDepth = 40.0;
    PilePropertyPoints.XPileProp(2) = 20.0;
    PilePropertyPoints.XPileProp(3) = 20.0;
    PilePropertyPoints.XPileProp(4) = 40.0;
    PYCurveState.rd_PileLength = 40.0;
    PileSolutionScalars.rd_Ground_Surface_Depth = 2.0;
    // Only the movement depth is scaled. The movement value keeps its inches.
    SoilMovementProfiles.SoilMovementDepth(100, 100) = 1.0;
    SoilMovementProfiles.SoilMovementValue(1, 0) = 1.0;
    // Only the first p-y output depth is converted, because the count is 1. Record 2 keeps its
    // 5.0.
    PYOutputDepths.i_Number_of_PY_Depths = 1;
    PYOutputDepths.PY_Output_Record(1).rd_PY_Depth = 5.0;
    PYOutputDepths.PY_Output_Record(2).rd_PY_Depth = 5.0;
    // Depth entries of the modifier table and the user curves are multiplied by 12, even at an
    // index as high as 80.
    PYModifierTable.XPYModifier(80) = 3.0;
    UserPYCurves.XUserPYCurve(80) = 4.0;
    Convert_Input_Units_USCS();
    EXPECT_DOUBLE_EQ(PilePropertyPoints.XPileProp(1), 0.0);
    EXPECT_DOUBLE_EQ(PilePropertyPoints.XPileProp(2), 240.0);
    EXPECT_DOUBLE_EQ(PilePropertyPoints.XPileProp(3), 240.0);
    EXPECT_DOUBLE_EQ(PilePropertyPoints.XPileProp(4), 480.0);
    EXPECT_EQ(PilePropertyPoints.i_NumPileProps, 4);
    EXPECT_DOUBLE_EQ(PileSectionRecords(2).rd_SectionTopDepth, 240.0);
    EXPECT_DOUBLE_EQ(PileSectionRecords(2).rd_SectionBottomDepth, 480.0);
    EXPECT_DOUBLE_EQ(PileSectionRecords(1).rd_SectionLength, 240.0);
    EXPECT_DOUBLE_EQ(PYCurveState.rd_PileLength, 480.0);
    EXPECT_DOUBLE_EQ(PileSolutionScalars.rd_Ground_Surface_Depth, 24.0);
    EXPECT_DOUBLE_EQ(SoilMovementProfiles.SoilMovementDepth(100, 100), 12.0);
    EXPECT_DOUBLE_EQ(SoilMovementProfiles.SoilMovementValue(1, 0), 1.0);  // movements are in inches already
    EXPECT_DOUBLE_EQ(PYOutputDepths.PY_Output_Record(1).rd_PY_Depth, 60.0);
    EXPECT_DOUBLE_EQ(PYOutputDepths.PY_Output_Record(2).rd_PY_Depth, 5.0);  // beyond the count
    EXPECT_DOUBLE_EQ(PYModifierTable.XPYModifier(80), 36.0);
    EXPECT_DOUBLE_EQ(UserPYCurves.XUserPYCurve(80), 48.0);
}

// The second call leaves 120 rather than 1440, because b_UnitsConverted from the first call stops
// any further conversion.
TEST_F(ConvertUnits, OnceARun)
{
    AnalysisControl.IUNITS = 1;
    PYCurveState.rd_PileLength = 10.0;
    Convert_Input_Units_USCS();
    Convert_Input_Units_USCS();
    EXPECT_DOUBLE_EQ(PYCurveState.rd_PileLength, 120.0);
}

// The SI call sets the converted flag. The US customary call that follows then changes neither the
// length nor the strength.
TEST_F(ConvertUnits, SIInputIsNotChanged)
{
    AnalysisControl.IUNITS = 2;
    PYCurveState.rd_PileLength = 10.0;
    SoilLayerTable.SoilCu(1) = 50.0;
    Convert_Input_Units_SI();
    EXPECT_EQ(RunState.b_UnitsConverted, kTrue);
    Convert_Input_Units_USCS();
    EXPECT_DOUBLE_EQ(PYCurveState.rd_PileLength, 10.0);
    EXPECT_DOUBLE_EQ(SoilLayerTable.SoilCu(1), 50.0);
}
