// Test helper: a straight elastic pile in one elastic-subgrade layer, set up
// directly in the data blocks (US customary internal units: in, lb), with the
// report, plot and run-message units connected to scratch files.
#pragma once
#include "../Block_Reset.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/DistributedLoadProfiles.h"
#include "data/LoadCaseResults.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PileHeadLoading.h"
#include "data/PileNodeArrays.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/SoilMovementProfiles.h"
#include "data/SoilTypeTables.h"
#include "data/TipResistanceCurves.h"
#include "data/UserPYCurves.h"
#include "data/WarningRegister.h"
#include "report/File_Units.h"
#include "soil/Soil_Type_Names.h"

namespace quirn_test {

struct Elastic_Pile {
    double length = 1200.0;  // in
    double width = 24.0;     // in
    double EI = 1.0e10;      // lb-in2
    double ks = 100.0;       // pci
    int increments = 100;
    double ground = 0.0;     // depth of the ground surface below the head, in
    // Soil modulus of the spring per unit length, lb/in2.
    double Es() const { return ks * width; }
    double beta() const { return std::pow(Es() / (4.0 * EI), 0.25); }
};

// Clears the blocks the pile solution reads and sets the pile, one
// elastic-subgrade layer from the ground surface to below the tip, and load
// case 1 with the given head condition.
inline void Set_Up_Elastic_Pile(const Elastic_Pile& p, int load_type, double c1, double c2, double axial = 0.0)
{
    using namespace quirn;
    quirn_test::Reset_Solution_Blocks();
    PileHeadLoading = PileHeadLoading_Block{};
    DistributedLoadProfiles = DistributedLoadProfiles_Block{};
    SoilMovementProfiles = SoilMovementProfiles_Block{};
    TipResistanceCurves = TipResistanceCurves_Block{};
    AxialThrustTable = AxialThrustTable_Block{};
    UserPYCurves = UserPYCurves_Block{};
    LoadCaseResults = LoadCaseResults_Block{};
    for (int s = 1; s <= kMaxSections; ++s) PileSectionRecords(s) = PileSectionRecord{};
    Build_Soil_Type_Names();

    AnalysisControl.IUNITS = 1;
    AnalysisControl.i_USCS = 1;
    AnalysisControl.i_SI = 2;
    AnalysisControl.i_Analysis_EIOnly = 2;
    AnalysisControl.i_Analysis_Lateral = 3;
    AnalysisControl.i_Analysis_Type = 0;
    AnalysisControl.IterationsLimit = 100;
    AnalysisControl.ConvergenceTolerance = 1.0e-5;
    AnalysisControl.MaxDeflectionLimit = 100.0;
    AnalysisControl.NumberPileIncrements = p.increments;

    i_NumSections = 1;
    PileSectionRecords(1).i_SectionType = 11;
    PileSectionRecords(1).i_ElasticShape = 9;
    PilePropertyPoints.i_NumPileProps = 2;
    PilePropertyPoints.XPileProp(1) = 0.0;
    PilePropertyPoints.XPileProp(2) = p.length;
    for (int k = 1; k <= 2; ++k) {
        PilePropertyPoints.BPileProp(k) = p.width;
        PilePropertyPoints.IPileProp(k) = p.EI / 29.0e6;
        PilePropertyPoints.EPileProp(k) = 29.0e6;
        PilePropertyPoints.APileProp(k) = 50.0;
    }

    SoilLayerTable.i_Number_of_Layers = 1;
    SoilLayerTable.i_Num_Soil_Points = 2;
    SoilLayerTable.i_Num_Gamma_Points = 2;
    SoilLayerTable.XLayerTop(1) = p.ground;
    SoilLayerTable.XLayerBottom(1) = std::fmax(p.length, p.ground) + 120.0;
    SoilLayerTable.XLayerTop(2) = SoilLayerTable.XLayerBottom(1);
    SoilLayerTable.i_SoilLayer_py_Type(1) = 16;  // "Elast SG"
    SoilLayerTable.XSoilPoint(1) = SoilLayerTable.XLayerTop(1);
    SoilLayerTable.XSoilPoint(2) = SoilLayerTable.XLayerBottom(1);
    SoilLayerTable.XGammaPoint(1) = SoilLayerTable.XSoilPoint(1);
    SoilLayerTable.XGammaPoint(2) = SoilLayerTable.XSoilPoint(2);
    SoilLayerTable.SoilKsg(1) = p.ks;
    SoilLayerTable.SoilKsg(2) = p.ks;
    SoilLayerTable.SoilGamma(1) = SoilLayerTable.SoilGamma(2) = 0.06;

    PYCurveState.rd_PileLength = p.length;
    PileSolutionScalars.rd_Ground_Surface_Depth = p.ground;
    PileSolutionScalars.i_Number_of_Nodes = p.increments + 1;
    PileSolutionScalars.rd_Increment_Length = p.length / p.increments;
    PileSolutionScalars.i_PrintIncrement = 1;

    PileHeadLoading.i_Number_of_Loads = 1;
    PileHeadLoading.LoadType(1) = load_type;
    PileHeadLoading.Condition1(1) = c1;
    PileHeadLoading.Condition2(1) = c2;
    PileHeadLoading.AxialThrustForce(1) = axial;
    RunState.i_Number_of_Load_Cases = 1;
}

// Connects the report, plot and run-message units to scratch files for the
// length of a test and reads them back.
class Pile_Units : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';
        base_ = ::testing::TempDir() + "quirn_pile_" + std::to_string(::getpid()) + "_" + name;
        for (int u : {quirn::UNIT_REPORT, quirn::UNIT_PLOT, quirn::UNIT_RUNMSG})
            ASSERT_TRUE(quirn::Out(u).open_write(Path(u)));
        quirn::Set_Decimal_Comma(false);
    }
    void TearDown() override
    {
        for (int u : {quirn::UNIT_REPORT, quirn::UNIT_PLOT, quirn::UNIT_RUNMSG}) {
            quirn::Out(u).close();
            std::remove(Path(u).c_str());
        }
    }
    std::string Path(int unit) const { return base_ + ".unit" + std::to_string(unit); }
    // Closes the unit (ending an open line) and returns its whole text.
    std::string Text(int unit)
    {
        quirn::Out(unit).close();
        std::ifstream in(Path(unit), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string base_;
};

} // namespace quirn_test
