// WarningRegister: how often each warning number was recorded, the list of
// recordings, and the printed-once flags of the warning texts (owned by run
// control).
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kMaxWarningNumber = 10000;  // warning numbers 1..10000
constexpr int kWarningCountCap = 10000;   // a count never exceeds this
constexpr int kWarningFlags = 4000;       // printed-once flags of the warning texts

struct WarningRegister_Block {
    FArray<int, kMaxWarningNumber> i_Warning_Count;   // recordings of each warning number since last cleared
    FArray<int, kMaxWarningNumber> i_Warning_List;    // entry n: signed number whose count last became n
    int i_Number_of_Warnings;                         // latest count; after the summary, distinct numbers counted
    FArray<Logical, kWarningFlags> b_Warning_Printed; // text already printed in this span (-1 true)
};
inline WarningRegister_Block WarningRegister;

} // namespace quirn
