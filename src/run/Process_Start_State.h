// The state every call of LGO starts from: each global data block and each
// work area of the engine as it stands when the process starts, so that a
// run's outputs depend only on its input file and decimal mode.
#pragma once

namespace quirn {

// Puts one global data block (or work area) back to its process-start state
// (numbers zero, texts blank) by copying a value-initialised instance kept in
// static storage: the largest blocks are megabytes, too large for the stack.
template <typename Block>
void Restore_Start_Value(Block& block)
{
    static const Block start_value{};
    block = start_value;
}

// Every global data block and work area back to its process-start state, and
// every file unit unconnected. Called first by the start-up of every call.
void Restore_Process_Start_State();

} // namespace quirn
