// Warnings of the soil and rock criteria about an input strength beyond the
// limit of its band, whose text names that limit in kPa: the limit applied
// is the exact conversion of a round US customary figure, and the warning
// summary prints it with the digits that tell it from the strengths that
// recorded the warning since its count was last cleared.
#pragma once
#include <string>

namespace quirn {

// Records warning `number` (positive) for the strength `value`, in kPa:
// counts it in the warning register and keeps the recorded strength nearest
// the limit it lies beyond.
void Record_Limit_Warning(int number, double value);

// The k-th limit (1 or 2) that the text of warning `number` names in kPa, as
// the summary prints it with the decimal mark `mark`: at least three
// decimals, and as many more as tell it from the nearest strength recorded.
// Empty when the text names no such limit.
std::string fn_Limit_Warning_Figure(int number, int k, char mark);

} // namespace quirn
