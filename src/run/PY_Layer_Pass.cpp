// The soil layers as the solution loops of the lateral analysis and of the
// special analyses walk them: the layers in use, the criterion keyword of a
// layer, the soil modulus a load case starts from, one pass of the p-y
// criteria over the layers that hold nodes, and the soil moduli a case starts
// from when its soil gives no support at rest.
#include "run/PY_Layer_Pass.h"

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/SoilTypeTables.h"
#include "data/WarningRegister.h"
#include "report/Unit_Factors.h"
#include "run/Pile_Nodes.h"
#include "run/Pile_Solution.h"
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

namespace {

// The trial deflection of the start, a fraction of the pile width.
constexpr double kTrialDeflectionPerWidth = 0.01;

// What the trial pass may change and must be put back when no soil resists:
// the soil moduli and node loads, and the warning register.
FArray<double, kNodeSlots> trial_saved_Es, trial_saved_Q;
WarningRegister_Block trial_saved_warnings;

} // namespace

void Start_From_Trial_Deflection()
{
    PileNodeArrays_Block& A = PileNodeArrays;
    PileSolutionScalars_Block& S = PileSolutionScalars;
    if (S.i_Type_BC < 1 || S.i_Type_BC > 4 || Pile_Has_Lateral_Support()) return;
    const int N = S.i_Number_of_Nodes;
    trial_saved_Es = A.Es_Node;
    trial_saved_Q = A.Q_Node;
    trial_saved_warnings = WarningRegister;
    for (int i = 1; i <= N; ++i) {
        double x = A.X_Node(i);
        Compute_Pile_Properties_at_Depth_X(x);
        A.Y_Node(i) = kTrialDeflectionPerWidth * S.rd_Width_at_X;
    }
    int first = 1;
    Update_Soil_Moduli(first);
    for (int i = 1; i <= N; ++i) A.Y_Node(i) = 0.0;
    WarningRegister = trial_saved_warnings;
    if (!Pile_Has_Lateral_Support()) {
        A.Es_Node = trial_saved_Es;
        A.Q_Node = trial_saved_Q;
    }
}

} // namespace quirn
