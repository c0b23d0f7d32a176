// The state every call of LGO starts from: each global data block and each
// work area of the engine as it stands when the process starts, so that a
// run's outputs depend only on its input file and decimal mode.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "data/FArray.h"

namespace quirn {

// Sets to zero every byte of the n bytes at p that is not zero. Memory that
// holds only zeros is read, never written: a block the run has not touched
// (most of the megabytes of the largest blocks) is left as the process
// start left it, untouched.
void Clear_Nonzero_Bytes(void* p, std::size_t n);

namespace start_state_detail {

template <typename T>
struct Record_Table : std::false_type {};
template <typename T, int N, int Lo>
struct Record_Table<FArray<T, N, Lo>> : std::true_type {
    using Record = T;
};

// Puts the bytes of start back into value (both of a trivially copyable
// type) when any of them differs; a value already at its start is left
// untouched.
template <typename T>
void Copy_If_Changed(T& value, const T& start)
{
    if (std::memcmp(static_cast<const void*>(&value), static_cast<const void*>(&start), sizeof(T)) != 0)
        std::memcpy(static_cast<void*>(&value), static_cast<const void*>(&start), sizeof(T));
}

} // namespace start_state_detail

// Puts one global data block (or work area) back to its process-start state
// (numbers zero, texts blank): the value of a value-initialised instance.
// A block that value-initialises to zeros is cleared where it is not zero; a
// table of records with texts is compared record by record with one
// value-initialised record; any other block with one value-initialised
// instance kept in static storage (the largest blocks are megabytes, too
// large for the stack). Only what differs from the start value is written.
template <typename Block>
void Restore_Start_Value(Block& block)
{
    using namespace start_state_detail;
    if constexpr (std::is_trivially_default_constructible<Block>::value && std::is_trivially_copyable<Block>::value) {
        // Value-initialisation of such a block is zero-initialisation.
        Clear_Nonzero_Bytes(static_cast<void*>(&block), sizeof(Block));
    } else if constexpr (Record_Table<Block>::value && std::is_trivially_copyable<Block>::value) {
        using Record = typename Record_Table<Block>::Record;
        static const Record start_record{};
        for (int k = 0; k < Block::size; ++k) Copy_If_Changed(block.data()[k], start_record);
    } else if constexpr (std::is_trivially_copyable<Block>::value) {
        static const Block start_value{};
        Copy_If_Changed(block, start_value);
    } else {
        static const Block start_value{};
        block = start_value;
    }
}

// Every global data block and work area back to its process-start state, and
// every file unit unconnected. Called first by the start-up of every call.
void Restore_Process_Start_State();

} // namespace quirn
