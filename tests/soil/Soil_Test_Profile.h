// Test helper: a clean engine state holding a straight pile of one width and
// a soil profile built layer by layer, in internal units (US customary: in,
// lb, psi, pci; SI: m, kN, kPa, kN/m3), with nodes placed at chosen depths.
#pragma once
#include "../Block_Reset.h"
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PileNodeArrays.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/SoilTypeTables.h"
#include "data/WarningRegister.h"
#include "soil/Soil_Type_Names.h"

namespace quirn_test {

// Properties of one layer, equal at its top and bottom unless a *_bottom
// value is given (negative means "same as top").
struct Test_Layer {
    std::string keyword;     // soil keyword such as "SoftClay"
    double thickness;        // in or m
    double gamma;            // effective unit weight, pci or kN/m3
    double c = 0.0;          // undrained shear strength, psi or kPa
    double phi = 0.0;        // friction angle, degrees
    double e50 = 0.0;        // Epsilon-50
    double J = 0.0;          // soft-clay J
    double k_top = 0.0;      // subgrade modulus at the top
    double k_bottom = 0.0;   // subgrade modulus at the bottom
    double c_bottom = -1.0;  // undrained strength at the bottom when it differs
};

inline int Soil_Code_Of(const std::string& keyword)
{
    for (int k = 1; k <= 20; ++k)
        if (quirn::SoilTypeTables.SoilTypeName(k) == keyword.c_str()) return k;
    return 19;
}

// Clears every block the criteria read and sets a pile of width b and the
// given length with the ground surface at the pile head.
inline void Reset_Engine(int units, double b, double pile_length)
{
    using namespace quirn;
    quirn_test::Reset_Solution_Blocks();
    for (int s = 1; s <= kMaxSections; ++s) PileSectionRecords(s) = PileSectionRecord{};
    Build_Soil_Type_Names();
    AnalysisControl.IUNITS = units;
    AnalysisControl.i_USCS = 1;
    AnalysisControl.i_SI = 2;
    AnalysisControl.NumberPileIncrements = 100;
    PYCurveState.rd_PileLength = pile_length;
    PileSolutionScalars.rd_Increment_Length = pile_length / 100.0;
    PYCurveState.rd_SoftClayJ = 0.5;
    PYCurveState.i_PYNumDirections = 1;
    for (int L = 2; L <= 40; ++L) SoilLayerTable.XLayerTopEq(L) = -10000.0;
    PilePropertyPoints.i_NumPileProps = 2;
    PilePropertyPoints.XPileProp(1) = 0.0;
    PilePropertyPoints.XPileProp(2) = pile_length;
    for (int k = 1; k <= 2; ++k) {
        PilePropertyPoints.BPileProp(k) = b;
        PilePropertyPoints.IPileProp(k) = 3.14159 * b * b * b * b / 64.0;
        PilePropertyPoints.EPileProp(k) = units == 1 ? 29.0e6 : 2.0e8;
        PilePropertyPoints.APileProp(k) = 3.14159 * b * b / 4.0;
    }
}

// Appends a layer below the last one (the first starts at the ground surface).
inline void Add_Layer(const Test_Layer& t)
{
    using namespace quirn;
    SoilLayerTable_Block& S = SoilLayerTable;
    int L = ++S.i_Number_of_Layers;
    double top = L == 1 ? PileSolutionScalars.rd_Ground_Surface_Depth : S.XLayerBottom(L - 1);
    S.XLayerTop(L) = top;
    S.XLayerBottom(L) = top + t.thickness;
    S.i_SoilLayer_py_Type(L) = Soil_Code_Of(t.keyword);
    S.KLayerTop(L) = t.k_top;
    S.KLayerBottom(L) = t.k_bottom;
    for (int r = 2 * L - 1; r <= 2 * L; ++r) {
        bool bottom = r == 2 * L;
        S.XSoilPoint(r) = bottom ? S.XLayerBottom(L) : top;
        S.XGammaPoint(r) = S.XSoilPoint(r);
        S.SoilGamma(r) = t.gamma;
        S.SoilCu(r) = (bottom && t.c_bottom >= 0.0) ? t.c_bottom : t.c;
        S.SoilPhi(r) = t.phi;
        S.SoilE50(r) = t.e50;
        S.SoilJ(r) = t.J;
    }
    S.i_Num_Soil_Points = 2 * L;
    S.i_Num_Gamma_Points = 2 * L;
}

// Places nodes 1..n of layer L at the given vertical depths (vertical pile)
// with the given deflections, and makes them the criterion's node range.
inline void Place_Nodes(int L, int n, const double* depth, const double* y)
{
    using namespace quirn;
    for (int i = 1; i <= n; ++i) {
        PileNodeArrays.X_Node(i) = depth[i - 1];
        PileNodeArrays.Z_Node(i) = depth[i - 1];
        PileNodeArrays.Y_Node(i) = y[i - 1];
    }
    PileSolutionScalars.i_Number_of_Nodes = n;
    PileSolutionScalars.i_Top_Node = 1;
    PileSolutionScalars.i_Bottom_Node = n;
    SoilLayerTable.i_TopNodeInLayer(L) = 1;
    SoilLayerTable.i_BottomNodeInLayer(L) = n;
}

// Secant modulus at a single node of layer L at depth z with deflection y,
// computed by the criterion `criterion`.
template <typename Fn>
inline double Modulus_At(Fn criterion, int L, double z, double y)
{
    Place_Nodes(L, 1, &z, &y);
    criterion(L);
    return quirn::PileNodeArrays.Es_Node(1);
}

// Zero state of every block the soil tests write, as at process start. The
// tests run in the test process itself, and later end-to-end tests fork
// children that would otherwise inherit what a soil test left behind.
inline void Clear_Soil_Test_State()
{
    using namespace quirn;
    quirn_test::Reset_Solution_Blocks();
    for (int s = 1; s <= kMaxSections; ++s) PileSectionRecords(s) = PileSectionRecord{};
}

// Clears that state after every test of the clay, sand and layering files.
class Soil_Test_State_Cleaner : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        static const char* const files[] = {"/tests/soil/test_py_soft_clay.cpp",
                                            "/tests/soil/test_py_stiff_clay_free_water.cpp",
                                            "/tests/soil/test_py_stiff_clay_no_free_water.cpp",
                                            "/tests/soil/test_py_sand.cpp",
                                            "/tests/soil/test_py_clay_sand_curves.cpp",
                                            "/tests/soil/test_layering_correction.cpp"};
        const char* file = info.file();
        if (!file) return;
        for (const char* f : files)
            if (std::strstr(file, f) != nullptr) Clear_Soil_Test_State();
    }
};
inline const bool kSoilTestStateCleanerAppended = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Soil_Test_State_Cleaner);
    return true;
}();

} // namespace quirn_test
