// Storage of the section-analysis, echo and special-analysis blocks: one index
// past either end of a stated range must stop a checked build (the message
// names the exact range, so the extents are checked too), and the text marks
// that the reports print must start blank rather than as NUL characters.
#include <gtest/gtest.h>

#include "data/BucklingResults.h"
#include "data/CurrentSection.h"
#include "data/EchoWorkStorage.h"
#include "data/ElastoPlasticCurves.h"
#include "data/LRFDFactoredLoads.h"
#include "data/LRFDLoadTypeTotals.h"
#include "data/LRFDPerformance.h"
#include "data/LRFDTableLayout.h"
#include "data/LengthTrialResults.h"
#include "data/MCTableLayout.h"
#include "data/ManderParams.h"
#include "data/MaterialCodes.h"
#include "data/MomentCurvatureResults.h"
#include "data/NeutralAxisState.h"
#include "data/NodeMomentCapacity.h"
#include "data/NodeShearCapacity.h"
#include "data/PushoverResults.h"
#include "data/PushoverTableLayout.h"
#include "data/SectionForceTotals.h"
#include "data/SectionKindCodes.h"
#include "data/SectionMEITables.h"
#include "data/SectionMomentCapacity.h"
#include "data/SliceAreas.h"
#include "data/SliceForces.h"
#include "data/SliceStresses.h"
#include "data/StiffnessMatrixValues.h"
#include "data/SummaryTableLayout.h"

using namespace quirn;

// Text marks are printed as they stand, so they must start as blanks.
TEST(SectionBlocks, RunMarksAndHingeMarksStartBlank)
{
    EXPECT_EQ(MomentCurvatureResults.MCCrackMark(150, 100).str(), " ");
    EXPECT_EQ(MomentCurvatureResults.MCTensionMark(1, 1).str(), " ");
    EXPECT_EQ(MomentCurvatureResults.MCYieldMark(75, 50).str(), " ");
    EXPECT_EQ(PushoverResults.c_Hinge_Pushover(204).str(), "       ");
    EXPECT_EQ(CurrentSection.c_Sect_Unit_Force.str(), "        ");
}

#ifdef QUIRN_CHECK_BOUNDS
// One index past either end of a stated range stops the run with the range.
TEST(SectionBlocksDeathTest, IndicesOutsideTheStatedRangesAreRefused)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(SectionMEITables.SectionEI(0, 1, 1) = 0.0, "outside 1\\.\\.20");
    EXPECT_DEATH(SectionMEITables.SectionMoment(21, 1, 1) = 0.0, "outside 1\\.\\.20");
    EXPECT_DEATH(SectionMEITables.SectionCurvature(1, 101, 1) = 0.0, "outside 1\\.\\.100");
    EXPECT_DEATH(SectionMEITables.SectionEI(1, 1, 151) = 0.0, "outside 1\\.\\.150");
    EXPECT_DEATH(SectionMEITables.SectionCurvePoints(1, 0) = 0, "outside 1\\.\\.100");
    EXPECT_DEATH(SectionMomentCapacity(21, 1) = 0.0, "outside 1\\.\\.20");
    EXPECT_DEATH(NodeMomentCapacity(506) = 0.0, "outside 1\\.\\.505");
    EXPECT_DEATH(NodeShearCapacity(0) = 0.0, "outside 1\\.\\.505");
    EXPECT_DEATH(CurrentSection.SliceY(-1) = 0.0, "outside 0\\.\\.100");
    EXPECT_DEATH(CurrentSection.SliceY(101) = 0.0, "outside 0\\.\\.100");
    EXPECT_DEATH(CurrentSection.SliceStrain(0) = 0.0, "outside 1\\.\\.100");
    EXPECT_DEATH(CurrentSection.Xbar(301) = 0.0, "outside 1\\.\\.300");
    EXPECT_DEATH(MomentCurvatureResults.MCMoment(151, 1) = 0.0, "outside 1\\.\\.150");
    EXPECT_DEATH(ElastoPlasticCurves.EPEI(1, 1, 5) = 0.0, "outside 1\\.\\.4");
}

TEST(SpecialBlocksDeathTest, IndicesOutsideTheStatedRangesAreRefused)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(LRFDFactoredLoads.LRFDFactoredShear(101) = 0.0, "outside 1\\.\\.100");
    EXPECT_DEATH(LRFDFactoredLoads.LRFDAxialThrust(0) = 0.0, "outside 1\\.\\.100");
    EXPECT_DEATH(LRFDPerformance.LRFDDevMoment(21, 1) = 0.0, "outside 1\\.\\.20");
    EXPECT_DEATH(LRFDPerformance.LRFDNodeMaxShear(1, 101) = 0, "outside 1\\.\\.100");
    EXPECT_DEATH(StiffnessMatrixValues.K33(205) = 0.0, "outside 1\\.\\.204");
    EXPECT_DEATH(PushoverResults.Ytop_Pushover(205) = 0.0, "outside 1\\.\\.204");
    EXPECT_DEATH(BucklingResults.Thrust_Buckling(102) = 0.0, "outside 1\\.\\.101");
    EXPECT_DEATH(LengthTrialResults.Ytop_Trial(101) = 0.0, "outside 1\\.\\.100");
}
#endif
