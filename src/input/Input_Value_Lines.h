// Where the values of the input data blocks were read: for every value a read
// statement stores, the number of the input line that held it, so that an
// input error about a stored value, found while reading or later, can name
// and quote that line. A value of an input data block is found by its place
// in the block, and every value of every such block has its own entry, so
// the record holds the lines of the largest input and gives the same answer
// in every run; a value read into a local variable first is kept among the
// latest such values. A new input file starts the record afresh.
#pragma once

namespace quirn {

// The value at this address was read from input line `line` (0: its line is
// no longer known).
void Note_Value_Line(const void* value, int line);
// The value at `to` came from the value at `from` (read into a local first,
// or moved).
void Copy_Value_Line(const void* to, const void* from);
// The values at a and b changed places.
void Swap_Value_Lines(const void* a, const void* b);
// Stores the input value `from` in `to`, and its input line with it (a
// value spread into a table, or copied to a second place of the record).
template <typename T>
void Copy_Input_Value(T& to, const T& from)
{
    to = from;
    Copy_Value_Line(&to, &from);
}
// A computed value has no input line to carry.
template <typename T>
void Copy_Input_Value(T& to, const T&& from) = delete;
// The input line the value at this address was read from; 0 when unknown.
int Value_Line(const void* value);
// Forgets every line noted so far (the start of a run or of an input file).
void Forget_Value_Lines();

} // namespace quirn
