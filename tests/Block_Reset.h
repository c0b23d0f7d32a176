// Sets global data blocks back to their process-start state (numbers zero,
// texts blank), as the engine's start-up does for every call.
#pragma once
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PYNodeTerms.h"
#include "data/PileNodeArrays.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/WarningRegister.h"
#include "run/Process_Start_State.h"

namespace quirn_test {

template <typename Block>
void Zero_Block(Block& b)
{
    quirn::Restore_Start_Value(b);
}

// The blocks that the pile solution and the p-y criteria read, back to
// their process-start state.
inline void Reset_Solution_Blocks()
{
    using namespace quirn;
    Zero_Block(RunState);
    Zero_Block(AnalysisControl);
    Zero_Block(AnalysisOptions);
    Zero_Block(PYCurveState);
    Zero_Block(PYModifierTable);
    Zero_Block(PYNodeTerms);  // no kept p-y terms: a criterion called directly computes them
    Zero_Block(PileNodeArrays);
    Zero_Block(PileSolutionScalars);
    Zero_Block(PilePropertyPoints);
    Zero_Block(SoilLayerTable);
    Zero_Block(WarningRegister);
}

} // namespace quirn_test
