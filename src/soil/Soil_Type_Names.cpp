// The soil keywords by soil-type code: every choice of p-y criterion and of
// soil class is made by comparing these texts.
#include "soil/Soil_Type_Names.h"

#include "data/SoilLayerTable.h"
#include "data/SoilTypeTables.h"

namespace quirn {

void Build_Soil_Type_Names()
{
    static const char* const kKeywords[kNumSoilTypes] = {
        "SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK",
        "Sand",     "API Sand", "Liq Sand", "HyLiqSnd", "WeakRock",
        "Vuggy LS", "Piedmont", "MassRock", "KS Loess", "Cem Silt",
        "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
    for (int code = 1; code <= kNumSoilTypes; ++code)
        SoilTypeTables.SoilTypeName(code) = kKeywords[code - 1];
}

std::string Soil_Type_Keyword(int code)
{
    if (code < 1 || code > kNumSoilTypes) return std::string();
    return SoilTypeTables.SoilTypeName(code).trimmed();
}

std::string Soil_Keyword_of_Layer(int L)
{
    if (L < 1 || L > kSoilLayerSlots) return std::string();
    return Soil_Type_Keyword(SoilLayerTable.i_SoilLayer_py_Type(L));
}

} // namespace quirn
