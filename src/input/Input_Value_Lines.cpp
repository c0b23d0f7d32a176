// The input line of each stored input value, found by the value's place in
// its data block. Every block the readers fill has a line entry for each of
// its 4-byte words (a double takes the entry of its first word), so however
// large an input is within the blocks' own sizes, no value loses its line,
// and what is found depends on the input alone: the place of a value in its
// block does not move from run to run as addresses do.
//
// A value outside those blocks is one read into a local variable and moved
// on at once (or checked on the spot): the latest of them are kept by their
// address in a short list whose oldest entry gives way to a new one; which
// entries are kept depends only on the order of the reads.
//
// Line entries are kept in chunks stamped with the generation (input file)
// that wrote them: a new generation forgets every line at once, and a chunk
// is cleared only when the new input writes into it.
#include "input/Input_Value_Lines.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/DistributedLoadProfiles.h"
#include "data/LRFDInput.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PYOutputDepths.h"
#include "data/PileHeadLoading.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/SoilLayerTable.h"
#include "data/SoilMovementProfiles.h"
#include "data/SpecialAnalysisControl.h"
#include "data/TipResistanceCurves.h"
#include "data/UserPYCurves.h"

namespace quirn {

namespace {

// The data blocks whose values the readers store, and their sizes.
struct Block_Span {
    const void* base;
    std::size_t bytes;
};

constexpr Block_Span kInputBlocks[] = {
    {&AnalysisControl, sizeof AnalysisControl},
    {&AnalysisOptions, sizeof AnalysisOptions},
    {&AxialThrustTable, sizeof AxialThrustTable},
    {&DistributedLoadProfiles, sizeof DistributedLoadProfiles},
    {&LRFDInput, sizeof LRFDInput},
    {&PYCurveState, sizeof PYCurveState},
    {&PYModifierTable, sizeof PYModifierTable},
    {&PYOutputDepths, sizeof PYOutputDepths},
    {&PileHeadLoading, sizeof PileHeadLoading},
    {&PilePropertyPoints, sizeof PilePropertyPoints},
    {&PileSectionRecords, sizeof PileSectionRecords},
    {&i_NumSections, sizeof i_NumSections},
    {&PileSolutionScalars, sizeof PileSolutionScalars},
    {&SoilLayerTable, sizeof SoilLayerTable},
    {&SoilMovementProfiles, sizeof SoilMovementProfiles},
    {&SpecialAnalysisControl, sizeof SpecialAnalysisControl},
    {&TipResistanceCurves, sizeof TipResistanceCurves},
    {&UserPYCurves, sizeof UserPYCurves},
};
constexpr int kBlockCount = sizeof kInputBlocks / sizeof kInputBlocks[0];

constexpr std::size_t kWordBytes = 4;
constexpr std::size_t Words_Of(std::size_t bytes) { return (bytes + kWordBytes - 1) / kWordBytes; }

// The first line entry of every block: the blocks' entries follow one another.
struct Block_Starts {
    std::size_t first[kBlockCount + 1];
};
constexpr Block_Starts Starts()
{
    Block_Starts s{};
    for (int b = 0; b < kBlockCount; ++b) s.first[b + 1] = s.first[b] + Words_Of(kInputBlocks[b].bytes);
    return s;
}
constexpr Block_Starts kStarts = Starts();
constexpr std::size_t kWords = kStarts.first[kBlockCount];

constexpr std::size_t kChunkWords = 1024;
constexpr std::size_t kChunks = (kWords + kChunkWords - 1) / kChunkWords;

int g_lines[kChunks * kChunkWords];
std::uint32_t g_chunk_generation[kChunks];  // 0: never written

// Values outside the blocks: the latest noted, by address.
constexpr int kLocalEntries = 256;
struct Local_Entry {
    const void* value;
    int line;
    std::uint32_t generation;  // 0: never used
};
Local_Entry g_locals[kLocalEntries];
int g_next_local = 0;

std::uint32_t g_generation = 1;

constexpr std::size_t kNotInABlock = static_cast<std::size_t>(-1);

// The line entry of the value: its block's first entry plus its word within
// the block; kNotInABlock for a value outside the blocks.
std::size_t Entry_Of(const void* value)
{
    const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(value);
    for (int b = 0; b < kBlockCount; ++b) {
        const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(kInputBlocks[b].base);
        if (a >= base && a - base < kInputBlocks[b].bytes) return kStarts.first[b] + (a - base) / kWordBytes;
    }
    return kNotInABlock;
}

Local_Entry* Find_Local(const void* value)
{
    for (Local_Entry& e : g_locals)
        if (e.generation == g_generation && e.value == value) return &e;
    return nullptr;
}

} // namespace

void Note_Value_Line(const void* value, int line)
{
    if (value == nullptr) return;
    if (line < 0) line = 0;
    const std::size_t w = Entry_Of(value);
    if (w != kNotInABlock) {
        const std::size_t chunk = w / kChunkWords;
        if (g_chunk_generation[chunk] != g_generation) {
            if (line == 0) return;  // nothing of this input is known there
            std::memset(&g_lines[chunk * kChunkWords], 0, kChunkWords * sizeof g_lines[0]);
            g_chunk_generation[chunk] = g_generation;
        }
        g_lines[w] = line;
        return;
    }
    if (Local_Entry* e = Find_Local(value)) {
        e->line = line;
        return;
    }
    if (line == 0) return;
    g_locals[g_next_local] = Local_Entry{value, line, g_generation};
    g_next_local = (g_next_local + 1) % kLocalEntries;
}

void Copy_Value_Line(const void* to, const void* from)
{
    Note_Value_Line(to, Value_Line(from));
}

void Swap_Value_Lines(const void* a, const void* b)
{
    const int line_a = Value_Line(a);
    Note_Value_Line(a, Value_Line(b));
    Note_Value_Line(b, line_a);
}

int Value_Line(const void* value)
{
    if (value == nullptr) return 0;
    const std::size_t w = Entry_Of(value);
    if (w != kNotInABlock) return g_chunk_generation[w / kChunkWords] == g_generation ? g_lines[w] : 0;
    const Local_Entry* e = Find_Local(value);
    return e != nullptr ? e->line : 0;
}

void Forget_Value_Lines()
{
    if (++g_generation == 0) {
        // After four thousand million inputs the generations start again
        // from cleared stamps.
        for (std::uint32_t& g : g_chunk_generation) g = 0;
        for (Local_Entry& e : g_locals) e = Local_Entry{nullptr, 0, 0};
        g_generation = 1;
    }
    g_next_local = 0;
}

} // namespace quirn
