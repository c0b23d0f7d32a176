// Restores the engine's whole state to what it is when the process starts:
// every global data block, the file units, and the work areas that the
// reader, the echo, the pile solution and the layering correction keep in
// their own files. One call of LGO thus never sees what an earlier call in
// the same process left, whether it ended normally or with an error.
//
// A new data block in data/, or any new variable that keeps a value from one
// call to the next, must be added here.
//
// Which pages a process has touched is known to the system alone: its page
// table, which Linux shows to the process itself in /proc/self/pagemap. A
// page that is neither in memory nor swapped out has never been written (nor
// read) since the process started, so it still holds its start value and
// need not be looked at; reading it would fault it in, which is most of the
// cost of comparing megabytes of tables that a run does not use.
#include "run/Process_Start_State.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include <unistd.h>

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
#include "data/LimitWarningValues.h"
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

namespace {

// The page table of this process: one 64-bit entry per page of its address
// space, bit 63 set while the page is in memory, bit 62 while it is swapped
// out. The file is opened for one restore and closed after it, so a process
// made by fork never reads the table of its parent. The page size comes from
// sysconf, the POSIX call that gives it (the standard library has none).
class Page_Table {
public:
    Page_Table()
    {
        const long size = sysconf(_SC_PAGESIZE);
        if (size <= 0) return;
        page_ = (std::size_t)size;
        file_ = std::fopen("/proc/self/pagemap", "rb");
        if (file_ == nullptr) return;
        std::setvbuf(file_, nullptr, _IONBF, 0);
        // A table that does not show a page just written (a system that
        // hides the entries) cannot tell untouched pages: it is not used.
        volatile unsigned char probe = 1;
        std::uint64_t entry = 0;
        usable_ = Read(reinterpret_cast<std::uintptr_t>(&probe) / page_, 1, &entry) && (entry & kInMemory) != 0;
    }
    ~Page_Table()
    {
        if (file_ != nullptr) std::fclose(file_);
    }
    Page_Table(const Page_Table&) = delete;
    Page_Table& operator=(const Page_Table&) = delete;

    std::size_t page_size() const { return page_; }
    // Whether the table tells the touched pages (else every page counts as touched).
    bool usable() const { return usable_; }
    // The entries of the count pages from page number first; false when they cannot be read.
    bool Read(std::uintptr_t first, std::size_t count, std::uint64_t* entries)
    {
        const long offset = (long)(first * sizeof(std::uint64_t));
        if (offset < 0 || std::fseek(file_, offset, SEEK_SET) != 0) return false;
        return std::fread(entries, sizeof(std::uint64_t), count, file_) == count;
    }
    // A page in memory or swapped out has been touched since the process started.
    static bool Touched(std::uint64_t entry) { return (entry & (kInMemory | kSwapped)) != 0; }

private:
    static constexpr std::uint64_t kInMemory = std::uint64_t(1) << 63;
    static constexpr std::uint64_t kSwapped = std::uint64_t(1) << 62;
    std::FILE* file_ = nullptr;
    std::size_t page_ = 4096;
    bool usable_ = false;
};

// The page table that the restore of every block of one start-up shares
// (null outside it: each restore then opens its own).
Page_Table* g_shared_page_table = nullptr;

struct Shared_Page_Table {
    Page_Table table;
    Shared_Page_Table() { g_shared_page_table = &table; }
    ~Shared_Page_Table() { g_shared_page_table = nullptr; }
    Shared_Page_Table(const Shared_Page_Table&) = delete;
    Shared_Page_Table& operator=(const Shared_Page_Table&) = delete;
};

// Bytes [a, b) of the block at bytes back to their start value.
void Restore_Range(unsigned char* bytes, std::size_t a, std::size_t b, const unsigned char* image, std::size_t period)
{
    if (image == nullptr) {
        Clear_Nonzero_Bytes(bytes + a, b - a);
        return;
    }
    while (a < b) {
        const std::size_t at = a % period;
        const std::size_t len = b - a < period - at ? b - a : period - at;
        if (std::memcmp(bytes + a, image + at, len) != 0) std::memcpy(bytes + a, image + at, len);
        a += len;
    }
}

} // namespace

void Restore_Start_Bytes(void* p, std::size_t n, const void* image, std::size_t period)
{
    if (n == 0) return;
    std::optional<Page_Table> own;
    Page_Table* table = g_shared_page_table;
    if (table == nullptr) table = &own.emplace();
    unsigned char* bytes = static_cast<unsigned char*>(p);
    const unsigned char* start = static_cast<const unsigned char*>(image);
    const std::size_t page = table->page_size();
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(bytes), end = begin + n;
    const std::uintptr_t first = begin / page, last = (end - 1) / page;
    constexpr std::size_t kBatch = 512;
    std::uint64_t entries[kBatch];
    for (std::uintptr_t batch = first; batch <= last; batch += kBatch) {
        const std::size_t count = last - batch + 1 < kBatch ? (std::size_t)(last - batch + 1) : kBatch;
        const bool known = table->usable() && table->Read(batch, count, entries);
        // Runs of touched pages, each restored at once (clipped to the block).
        std::size_t k = 0;
        while (k < count) {
            if (known && !Page_Table::Touched(entries[k])) {
                ++k;
                continue;
            }
            std::size_t j = k + 1;
            while (j < count && (!known || Page_Table::Touched(entries[j]))) ++j;
            const std::uintptr_t a = (batch + k) * page, b = (batch + j) * page;
            Restore_Range(bytes, (a > begin ? a : begin) - begin, (b < end ? b : end) - begin, start, period);
            k = j;
        }
    }
}

void Restore_Process_Start_State()
{
    const Shared_Page_Table shared;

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
    Restore_Start_Value(LimitWarningValues);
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

// Set by the first call of LGO in this process.
static bool g_call_made = false;

void Return_To_Process_Start_State()
{
    if (g_call_made) Restore_Process_Start_State();
    g_call_made = true;
}

} // namespace quirn
