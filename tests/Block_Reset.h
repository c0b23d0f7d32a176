// Sets a global data block back to its process-start state (numbers zero,
// texts blank) from a value-initialised copy in static storage: the blocks
// are too large for the stack.
#pragma once

namespace quirn_test {

template <typename Block>
void Zero_Block(Block& b)
{
    static const Block zero{};
    b = zero;
}

} // namespace quirn_test
