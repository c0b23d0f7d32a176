// SoilTypeTables: the soil keywords by soil-type code (owned by the soil
// profile subsystem, built at every start-up by Build_Soil_Type_Names). Every
// choice of p-y criterion and soil class compares these texts, not the code.
#pragma once
#include "data/FArray.h"
#include "data/FText.h"

namespace quirn {

constexpr int kNumSoilTypes = 20;

struct SoilTypeTables_Block {
    FArray<FText<10>, kNumSoilTypes> SoilTypeName;  // 10-character soil keyword of each code 1..20, blank-filled
};
inline SoilTypeTables_Block SoilTypeTables;

} // namespace quirn
