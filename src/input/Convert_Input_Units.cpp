// Conversion of the input to internal units, once per run after the echo:
// US customary depths and lengths from feet to inches, soil strengths from
// psf to psi and unit weights from pcf to pci. SI input is already in
// internal units (its millimetre values were scaled as they were read).
#include <algorithm>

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

namespace quirn {

namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr double kSquareInchesPerSquareFoot = 144.0;
constexpr double kCubicInchesPerCubicFoot = 1728.0;

template <typename Array>
void Scale_All(Array& a, double factor)
{
    for (int i = Array::lo; i <= Array::hi; ++i) a(i) *= factor;
}

void Convert_Soil_Layers()
{
    SoilLayerTable_Block& st = SoilLayerTable;
    Scale_All(st.XGammaPoint, kInchesPerFoot);
    Scale_All(st.XSoilPoint, kInchesPerFoot);
    Scale_All(st.XLayerTop, kInchesPerFoot);
    Scale_All(st.XLayerBottom, kInchesPerFoot);
    Scale_All(st.SoilCu, 1.0 / kSquareInchesPerSquareFoot);
    Scale_All(st.SoilResidualSu, 1.0 / kSquareInchesPerSquareFoot);
    Scale_All(st.SoilGamma, 1.0 / kCubicInchesPerCubicFoot);
    // The rock strength of weak rock and vuggy limestone is given in psi in
    // the cohesion column: it returns to its input value.
    const int layers = std::min(st.i_Number_of_Layers, kMaxSoilRows / 2);
    for (int L = 1; L <= layers; ++L) {
        const int type = st.i_SoilLayer_py_Type(L);
        if (type == 10 || type == 11) {
            st.SoilCu(2 * L - 1) *= kSquareInchesPerSquareFoot;
            st.SoilCu(2 * L) *= kSquareInchesPerSquareFoot;
        }
    }
}

} // namespace

void Convert_Input_Units_USCS()
{
    if (Is_True(RunState.b_UnitsConverted)) return;
    if (AnalysisControl.IUNITS == AnalysisControl.i_USCS) {
        PYCurveState.rd_PileLength *= kInchesPerFoot;
        PileSolutionScalars.rd_Ground_Surface_Depth *= kInchesPerFoot;
        Convert_Soil_Layers();

        // Every point of every soil-movement profile.
        for (auto& row : SoilMovementProfiles.SoilMovementDepth.v)
            for (double& d : row) d *= kInchesPerFoot;

        Scale_All(PilePropertyPoints.XPileProp, kInchesPerFoot);

        PYOutputDepths_Block& od = PYOutputDepths;
        const int depths = std::min(od.i_Number_of_PY_Depths, kMaxPYDepths);
        for (int i = 1; i <= depths; ++i) od.PY_Output_Record(i).rd_PY_Depth *= kInchesPerFoot;

        Scale_All(PYModifierTable.XPYModifier, kInchesPerFoot);
        Scale_All(UserPYCurves.XUserPYCurve, kInchesPerFoot);

        for (int s = 1; s <= kMaxSections; ++s) {
            PileSectionRecord& r = PileSectionRecords(s);
            r.rd_SectionLength *= kInchesPerFoot;
            r.rd_SectionTopDepth *= kInchesPerFoot;
            r.rd_SectionBottomDepth *= kInchesPerFoot;
        }
        PilePropertyPoints.i_NumPileProps = std::min(2 * i_NumSections, kMaxPileProps);
    }
    RunState.b_UnitsConverted = kTrue;
}

void Convert_Input_Units_SI()
{
    if (Is_True(RunState.b_UnitsConverted)) return;
    RunState.b_UnitsConverted = kTrue;
}

} // namespace quirn
