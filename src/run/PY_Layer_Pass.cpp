// The soil layers as the solution loops of the lateral analysis and of the
// special analyses walk them: the layers in use, the criterion keyword of a
// layer, the soil modulus a load case starts from, and one pass of the p-y
// criteria over the layers that hold nodes.
#include "run/PY_Layer_Pass.h"

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/SoilTypeTables.h"
#include "report/Unit_Factors.h"
#include "soil/PY_Criteria.h"

namespace quirn {

int Layers_In_Use()
{
    const int n = SoilLayerTable.i_Number_of_Layers;
    return n > kMaxSoilLayers ? kMaxSoilLayers : n;
}

bool Layer_Criterion_Is(int L, const char* keyword)
{
    const int code = SoilLayerTable.i_SoilLayer_py_Type(L);
    return code >= 1 && code <= kNumSoilTypes && SoilTypeTables.SoilTypeName(code) == keyword;
}

double fn_Initial_Soil_Modulus()
{
    constexpr Unit_Pair kInitialSoilModulus = From_US(50000.0, kKPaPerPsi);
    return kInitialSoilModulus.In(AnalysisControl.IUNITS != AnalysisControl.i_SI);
}

bool PY_Layer_Pass()
{
    PYCurveState.i_RockLayersAbove = 0;
    const int nl = Layers_In_Use();
    for (int L = 1; L <= nl; ++L) {
        if (SoilLayerTable.i_TopNodeInLayer(L) == 0) continue;
        PileSolutionScalars.i_Top_Node = SoilLayerTable.i_TopNodeInLayer(L);
        PileSolutionScalars.i_Bottom_Node = SoilLayerTable.i_BottomNodeInLayer(L);
        PYCurveState.i_PYDirection = 0;
        PYCurveState.i_PYNumDirections = 1;
        const bool tested = Evaluate_Layer_In_Pass(L);
        if (tested && RunState.i_Error_Code > 0) return false;
    }
    return true;
}

} // namespace quirn
