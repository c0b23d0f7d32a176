// Restores the engine's whole state to what it is when the process starts:
// every global data block, the file units, and the work areas that the
// reader, the echo, the pile solution and the layering correction keep in
// their own files. One call of LGO thus never sees what an earlier call in
// the same process left, whether it ended normally or with an error.
//
// A new data block in data/, or any new variable that keeps a value from one
// call to the next, must be added here.
#include "run/Process_Start_State.h"

#include <cstdint>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/BucklingResults.h"
#include "data/CurrentSection.h"
#include "data/DistributedLoadProfiles.h"
#include "data/EchoWorkStorage.h"
#include "data/ElastoPlasticCurves.h"
#include "data/LRFDFactoredLoads.h"
#include "data/LRFDInput.h"
#include "data/LRFDLoadTypeTotals.h"
#include "data/LRFDNodalLoads.h"
#include "data/LRFDPerformance.h"
#include "data/LRFDTableLayout.h"
#include "data/LengthTrialResults.h"
#include "data/LoadCaseResults.h"
#include "data/MCTableLayout.h"
#include "data/ManderParams.h"
#include "data/MaterialCodes.h"
#include "data/MomentCurvatureResults.h"
#include "data/NeutralAxisState.h"
#include "data/NodeMomentCapacity.h"
#include "data/NodeShearCapacity.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PYNodeTerms.h"
#include "data/PYOutputDepths.h"
#include "data/PileHeadLoading.h"
#include "data/PileNodeArrays.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/ProblemTitle.h"
#include "data/PushoverResults.h"
#include "data/PushoverTableLayout.h"
#include "data/RunFiles.h"
#include "data/RunState.h"
#include "data/SectionForceTotals.h"
#include "data/SectionKindCodes.h"
#include "data/SectionMEITables.h"
#include "data/SectionMomentCapacity.h"
#include "data/SliceAreas.h"
#include "data/SliceForces.h"
#include "data/SliceStresses.h"
#include "data/SoilLayerTable.h"
#include "data/SoilMovementProfiles.h"
#include "data/SoilTypeTables.h"
#include "data/SpecialAnalysisControl.h"
#include "data/StiffnessMatrixValues.h"
#include "data/SummaryTableLayout.h"
#include "data/TipResistanceCurves.h"
#include "data/UnitLabels.h"
#include "data/UnusedOptionLines.h"
#include "data/UserPYCurves.h"
#include "data/WarningRegister.h"
#include "echo/Echo.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "report/File_Units.h"
#include "run/Pile_Solution.h"
#include "soil/Layering_Correction.h"

namespace quirn {

void Clear_Nonzero_Bytes(void* p, std::size_t n)
{
    // Page by page: a page with a byte that is not zero is cleared whole.
    constexpr std::size_t kPage = 4096;
    unsigned char* bytes = static_cast<unsigned char*>(p);
    for (std::size_t at = 0; at < n; at += kPage) {
        unsigned char* page = bytes + at;
        const std::size_t len = n - at < kPage ? n - at : kPage;
        std::size_t k = 0;
        bool zero = true;
        for (; zero && k + sizeof(std::uint64_t) <= len; k += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, page + k, sizeof word);
            zero = word == 0;
        }
        for (; zero && k < len; ++k) zero = page[k] == 0;
        if (!zero) std::memset(page, 0, len);
    }
}

void Restore_Process_Start_State()
{
    // Run control and pile solution.
    Restore_Start_Value(RunState);
    Restore_Start_Value(RunFiles);
    Restore_Start_Value(WarningRegister);
    Restore_Start_Value(PileNodeArrays);
    Restore_Start_Value(PileSolutionScalars);
    Restore_Start_Value(LoadCaseResults);
    Restore_Start_Value(UnitLabels);

    // Input data.
    Restore_Start_Value(AnalysisOptions);
    Restore_Start_Value(AnalysisControl);
    Restore_Start_Value(ProblemTitle);
    Restore_Start_Value(PileHeadLoading);
    Restore_Start_Value(SpecialAnalysisControl);
    Restore_Start_Value(DistributedLoadProfiles);
    Restore_Start_Value(SoilMovementProfiles);
    Restore_Start_Value(TipResistanceCurves);
    Restore_Start_Value(LRFDInput);
    Restore_Start_Value(PYOutputDepths);
    Restore_Start_Value(AxialThrustTable);
    Restore_Start_Value(UnusedOptionLines);

    // Soil profile and p-y curves.
    Restore_Start_Value(SoilLayerTable);
    Restore_Start_Value(b_AtNode);
    Restore_Start_Value(SoilTypeTables);
    Restore_Start_Value(PYCurveState);
    Restore_Start_Value(PYModifierTable);
    Restore_Start_Value(PYNodeTerms);
    Restore_Start_Value(UserPYCurves);

    // Pile sections and their analysis.
    Restore_Start_Value(PileSectionRecords);
    Restore_Start_Value(i_NumSections);
    Restore_Start_Value(PilePropertyPoints);
    Restore_Start_Value(CurrentSection);
    Restore_Start_Value(SectionKindCodes);
    Restore_Start_Value(MaterialCodes);
    Restore_Start_Value(ManderParams);
    Restore_Start_Value(SliceAreas);
    Restore_Start_Value(SliceForces);
    Restore_Start_Value(SliceStresses);
    Restore_Start_Value(SectionForceTotals);
    Restore_Start_Value(NeutralAxisState);
    Restore_Start_Value(MomentCurvatureResults);
    Restore_Start_Value(MCTableLayout);
    Restore_Start_Value(SectionMEITables);
    Restore_Start_Value(SectionMomentCapacity);
    Restore_Start_Value(ElastoPlasticCurves);
    Restore_Start_Value(NodeMomentCapacity);
    Restore_Start_Value(NodeShearCapacity);

    // Echo work areas.
    Restore_Start_Value(EchoWorkStorage);

    // Special analyses, LRFD and summaries.
    Restore_Start_Value(LRFDFactoredLoads);
    Restore_Start_Value(LRFDLoadTypeTotals);
    Restore_Start_Value(LRFDNodalLoads);
    Restore_Start_Value(LRFDPerformance);
    Restore_Start_Value(LRFDTableLayout);
    Restore_Start_Value(StiffnessMatrixValues);
    Restore_Start_Value(LengthTrialResults);
    Restore_Start_Value(PushoverResults);
    Restore_Start_Value(PushoverTableLayout);
    Restore_Start_Value(BucklingResults);
    Restore_Start_Value(SummaryTableLayout);

    // State kept in the files of the routines that use it.
    Options_Given = OptionLinesGiven();
    Clear_Input_Line_Memory();
    Clear_Echo_Work_Area();
    Clear_Pile_Solution_Work();
    Clear_Layering_Correction_Flags();
    Clear_File_Units();
}

} // namespace quirn
