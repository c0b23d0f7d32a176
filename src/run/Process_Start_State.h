// The state every call of LGO starts from: each global data block and each
// work area of the engine as it stands when the process starts, so that a
// run's outputs depend only on its input file and decimal mode.
//
// What it costs: the first call of a process finds every block at its start
// value and does nothing; a later call looks only at the memory pages that
// the process has touched since it started (the system's page table tells
// which, without touching the others), so it pays for what earlier calls
// wrote, not for the megabytes of tables that no call used.
#pragma once

#include <cstddef>
#include <type_traits>

#include "data/FArray.h"

namespace quirn {

// Sets to zero every byte of the n bytes at p that is not zero. Memory that
// holds only zeros is read, never written.
void Clear_Nonzero_Bytes(void* p, std::size_t n);

// Puts the n bytes at p back to their start value where they differ from
// it: byte k starts as image[k % period], or as zero when image is null.
// Only the pages that this process has touched since it started are looked
// at: a page it never touched still holds the value it started with. When
// the page table cannot be read, every page is looked at.
void Restore_Start_Bytes(void* p, std::size_t n, const void* image, std::size_t period);

namespace start_state_detail {

template <typename T>
struct Record_Table : std::false_type {};
template <typename T, int N, int Lo>
struct Record_Table<FArray<T, N, Lo>> : std::true_type {
    using Record = T;
};

} // namespace start_state_detail

// Puts one global data block (or work area) back to its process-start state
// (numbers zero, texts blank): the value of a value-initialised instance.
// A block of numbers only starts as zeros; a table of records with texts
// repeats one start record; any other block has one start instance. The
// start instances live in static storage, which starts as zeros, so that
// building them writes only their texts (a value-initialised temporary
// would write megabytes of zeros). Only what differs is written.
template <typename Block>
void Restore_Start_Value(Block& block)
{
    using namespace start_state_detail;
    static_assert(std::is_trivially_copyable<Block>::value, "a block is put back byte by byte");
    if constexpr (std::is_trivially_default_constructible<Block>::value) {
        // Value-initialisation of such a block is zero-initialisation.
        Restore_Start_Bytes(&block, sizeof(Block), nullptr, 0);
    } else if constexpr (Record_Table<Block>::value) {
        static typename Record_Table<Block>::Record start_record;
        Restore_Start_Bytes(&block, sizeof(Block), &start_record, sizeof start_record);
    } else {
        static Block start_value;
        Restore_Start_Bytes(&block, sizeof(Block), &start_value, sizeof(Block));
    }
}

// Every global data block and work area back to its process-start state, and
// every file unit unconnected.
void Restore_Process_Start_State();

// The start of every call of LGO: the first call of the process finds every
// block and work area at its process-start value (only a call changes them)
// and does nothing; a later call restores them (Restore_Process_Start_State).
void Return_To_Process_Start_State();

} // namespace quirn
