// The soil keyword table and the keyword of a layer.
#pragma once
#include <string>

namespace quirn {

// Fills SoilTypeTables.SoilTypeName with the keywords of codes 1..20; the
// driver calls it at every start-up.
void Build_Soil_Type_Names();

// The keyword of soil-type code `code` without its trailing blanks; an empty
// text for a code outside 1..20, so a caller never reads past the table.
std::string Soil_Type_Keyword(int code);

// The keyword of layer L (1..80), as Soil_Type_Keyword of its code.
std::string Soil_Keyword_of_Layer(int L);

} // namespace quirn
