// The limits that the strength warnings of the soil and rock criteria name
// in kPa, and the recorded strength nearest each: the summary prints a limit
// with the digits that tell it from every strength that recorded the
// warning, so that the text names the limit the check applied (the exact
// conversion of the round US customary figure), not a rounded one.
#include "soil/Limit_Warnings.h"

#include <cmath>

#include "data/LimitWarningValues.h"
#include "data/WarningRegister.h"
#include "report/Limit_Compare.h"
#include "report/Number_Format.h"
#include "report/Unit_Factors.h"
#include "run/Error_Stop.h"
#include "soil/Soil_Unit_Pairs.h"

namespace quirn {

namespace {

// Decimals of a limit in kPa when nothing asks for more.
constexpr int kLimitDecimals = 3;

// One limit named by a warning text: the warning, which of its limits
// (1, or 2 for the upper one of a range), the limit in kPa, the side of the
// limit on which the strengths that record the warning lie (-1 below, +1
// above), and its slot in LimitWarningValues.
struct Named_Limit {
    int number;
    int k;
    double limit;
    int side;
    int slot;
};

const Named_Limit kNamedLimits[] = {
    {3042, 1, kStrength1250Psf.si, +1, 1},       // soft clay
    {3053, 1, kStrength500Psf.si, -1, 2},        // stiff clay with free water
    {3054, 1, kStrength8000Psf.si, +1, 3},
    {3063, 1, kStrength500Psf.si, -1, 4},        // stiff clay without free water
    {3064, 1, kStrength8000Psf.si, +1, 5},
    {3263, 1, kStrength500Psf.si, -1, 6},        // the same with k
    {3264, 1, kStrength8000Psf.si, +1, 7},
    {3073, 1, kWeakRockLowStrength.si, -1, 8},   // weak rock
    {3074, 1, kWeakRockHighStrength.si, +1, 9},
    // Vuggy limestone: the range of uniaxial strengths of the field tests.
    {308, 1, 2.0 * kVuggyLowShearStrength.si, -1, 10},
    {308, 2, kVuggyHighStrength.si, +1, 11},
};
static_assert(sizeof kNamedLimits / sizeof kNamedLimits[0] < kLimitWarningFigures, "limit slots");

const Named_Limit* Find_Limit(int number, int k)
{
    for (const Named_Limit& n : kNamedLimits)
        if (n.number == number && n.k == k) return &n;
    return nullptr;
}

} // namespace

void Record_Limit_Warning(int number, double value)
{
    LimitWarningValues_Block& V = LimitWarningValues;
    const bool first = number >= 1 && number <= kMaxWarningNumber && WarningRegister.i_Warning_Count(number) == 0;
    for (const Named_Limit& n : kNamedLimits) {
        if (n.number != number) continue;
        // A strength that has not been recorded since the count was cleared
        // is of an earlier span.
        if (first) V.b_Value_Recorded(n.slot) = kFalse;
        const bool beyond = n.side < 0 ? Below_Limit(value, n.limit) : Above_Limit(value, n.limit);
        if (!beyond) continue;
        if (!Is_True(V.b_Value_Recorded(n.slot)) ||
            std::fabs(value - n.limit) < std::fabs(V.rd_Nearest_Value(n.slot) - n.limit)) {
            V.rd_Nearest_Value(n.slot) = value;
            V.b_Value_Recorded(n.slot) = kTrue;
        }
    }
    Record_Warning(-number);
}

std::string fn_Limit_Warning_Figure(int number, int k, char mark)
{
    const Named_Limit* n = Find_Limit(number, k);
    if (n == nullptr) return "";
    const LimitWarningValues_Block& V = LimitWarningValues;
    int d = kLimitDecimals;
    if (Is_True(V.b_Value_Recorded(n->slot)) && WarningRegister.i_Warning_Count(number) != 0)
        d = Decimals_To_Tell_Apart(n->limit, V.rd_Nearest_Value(n->slot), kLimitDecimals);
    return Format_F(n->limit, 0, d, mark);
}

} // namespace quirn
