// The per-node store of depth-only p-y terms: an entry serves only within the
// case that computed it and for the same criterion, layer, node position,
// rock count, layer subgrade moduli and run values; reuse writes back the pile
// properties the width lookup wrote and no others.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../Block_Reset.h"
#include "data/PYNodeTerms.h"
#include "data/PileSolutionScalars.h"
#include "data/SoilLayerTable.h"
#include "soil/PY_Node_Terms.h"

using namespace quirn;

namespace {

struct NodeTermsFixture : ::testing::Test {
    void SetUp() override
    {
        quirn_test::Reset_Solution_Blocks();
        AnalysisControl.IUNITS = 2;
        PilePropertyPoints.i_NumPileProps = 2;
        PilePropertyPoints.XPileProp(1) = 0.0;
        PilePropertyPoints.XPileProp(2) = 30.0;
        PilePropertyPoints.BPileProp(1) = 0.6;
        PilePropertyPoints.BPileProp(2) = 0.6;
        PileSolutionScalars.i_Top_Node = 3;
        PileSolutionScalars.rd_Increment_Length = 0.3;
        SoilLayerTable.KLayerTop(2) = 20000.0;
        SoilLayerTable.KLayerBottom(2) = 30000.0;
    }
    // Computes and keeps the terms of node 7 of layer 2 in a new case.
    void Keep_Node_7()
    {
        Start_PY_Node_Terms();
        PYNodeTermEntry& e = New_PY_Node_Terms(kTermsAPISand, 2, 7, 1.8, 1.8, 1.5);
        PY_Point_Width_Recorded(1.8, e);
        e.Term(1) = 42.0;
        Keep_PY_Node_Terms(e);
    }
};

} // namespace

TEST_F(NodeTermsFixture, NothingIsKeptBeforeTheFirstCase)
{
    EXPECT_EQ(Kept_PY_Node_Terms(kTermsAPISand, 2, 7, 1.8, 1.8, 1.5), nullptr);
}

TEST_F(NodeTermsFixture, TermsServeAgainOnlyForTheSameInputsOfTheSameCase)
{
    Keep_Node_7();
    const PYNodeTermEntry* e = Kept_PY_Node_Terms(kTermsAPISand, 2, 7, 1.8, 1.8, 1.5);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Term(1), 42.0);

    // Each change of what the terms depend on makes them unusable.
    const std::vector<std::pair<std::string, std::function<const PYNodeTermEntry*()>>> changes = {
        {"other criterion", [] { return Kept_PY_Node_Terms(kTermsReeseSand, 2, 7, 1.8, 1.8, 1.5); }},
        {"other layer", [] { return Kept_PY_Node_Terms(kTermsAPISand, 3, 7, 1.8, 1.8, 1.5); }},
        {"other node", [] { return Kept_PY_Node_Terms(kTermsAPISand, 2, 8, 1.8, 1.8, 1.5); }},
        {"other position", [] { return Kept_PY_Node_Terms(kTermsAPISand, 2, 7, 2.1, 1.8, 1.5); }},
        {"other depth", [] { return Kept_PY_Node_Terms(kTermsAPISand, 2, 7, 1.8, 2.1, 1.5); }},
        {"other ground depth", [] { return Kept_PY_Node_Terms(kTermsAPISand, 2, 7, 1.8, 1.8, 1.2); }},
        {"rock layer above", [] {
             PYCurveState.i_RockLayersAbove = 1;
             return Kept_PY_Node_Terms(kTermsAPISand, 2, 7, 1.8, 1.8, 1.5);
         }},
        {"subgrade modulus", [] {
             SoilLayerTable.KLayerTop(2) = 0.0;
             return Kept_PY_Node_Terms(kTermsAPISand, 2, 7, 1.8, 1.8, 1.5);
         }},
        {"first node of the layer", [] {
             PileSolutionScalars.i_Top_Node = 4;
             return Kept_PY_Node_Terms(kTermsAPISand, 2, 7, 1.8, 1.8, 1.5);
         }},
        {"cyclic loading", [] {
             AnalysisOptions.b_CyclicLoading = kTrue;
             return Kept_PY_Node_Terms(kTermsAPISand, 2, 7, 1.8, 1.8, 1.5);
         }},
        {"effective slope", [] {
             PYCurveState.EffectiveSlope = 0.1;
             return Kept_PY_Node_Terms(kTermsAPISand, 2, 7, 1.8, 1.8, 1.5);
         }},
        {"node spacing", [] {
             PileSolutionScalars.rd_Increment_Length = 0.25;
             return Kept_PY_Node_Terms(kTermsAPISand, 2, 7, 1.8, 1.8, 1.5);
         }},
        {"next case", [] {
             Start_PY_Node_Terms();
             return Kept_PY_Node_Terms(kTermsAPISand, 2, 7, 1.8, 1.8, 1.5);
         }},
    };
    for (const auto& c : changes) {
        SetUp();
        Keep_Node_7();
        EXPECT_EQ(c.second(), nullptr) << c.first;
    }
}

TEST_F(NodeTermsFixture, TermsNotKeptAfterAnInterruptedEvaluationDoNotServe)
{
    Start_PY_Node_Terms();
    New_PY_Node_Terms(kTermsAPISand, 2, 7, 1.8, 1.8, 1.5);  // an error ended the evaluation here
    EXPECT_EQ(Kept_PY_Node_Terms(kTermsAPISand, 2, 7, 1.8, 1.8, 1.5), nullptr);
}

TEST_F(NodeTermsFixture, ReuseWritesBackThePilePropertiesTheLookupWrote)
{
    // At a property point the lookup writes all five properties, the fibre
    // depth (pole diameter) of that point included: reuse must give the same.
    PilePropertyPoints.CPileProp(2) = 5.0;
    PileSolutionScalars.rd_Fibre_Depth_at_X = 7.0;
    Start_PY_Node_Terms();
    PYNodeTermEntry& e = New_PY_Node_Terms(kTermsAPISand, 2, 7, 30.0, 30.0, 29.7);
    EXPECT_EQ(PY_Point_Width_Recorded(30.0, e), 0.6);
    EXPECT_EQ(PileSolutionScalars.rd_Fibre_Depth_at_X, 5.0);
    Keep_PY_Node_Terms(e);

    PileSolutionScalars.rd_Width_at_X = -1.0;
    PileSolutionScalars.rd_Fibre_Depth_at_X = 9.0;
    PYCurveState.rd_PY_Width = -1.0;
    const PYNodeTermEntry* kept = Kept_PY_Node_Terms(kTermsAPISand, 2, 7, 30.0, 30.0, 29.7);
    ASSERT_NE(kept, nullptr);
    Restore_PY_Node_Terms(*kept);
    EXPECT_EQ(PileSolutionScalars.rd_Width_at_X, 0.6);
    EXPECT_EQ(PYCurveState.rd_PY_Width, 0.6);
    EXPECT_EQ(PileSolutionScalars.rd_Fibre_Depth_at_X, 5.0);
}
