// The input of the limit fixtures: an elastic steel pipe, 24 in (609.6 mm)
// by 0.5 in (12.7 mm), 40 ft (12.192 m) long, under 10000 lb (44.482216152605
// kN) at its free head, in US customary or SI units, with the soil profile,
// the depth of the printed p-y curve and the pile diameter filled in.
#pragma once
#include <string>

#include "Run_In_Child.h"

namespace quirn_test {

// soil: the SOIL LAYERS block after its keyword line; depth: ft or m;
// diameter: in or mm (24 in, 609.6 mm when empty).
inline std::string Limit_Pile_Input(bool us, const std::string& soil, const std::string& depth,
                                    const std::string& diameter = "")
{
    const std::string d = !diameter.empty() ? diameter : us ? "24.0" : "609.6";
    std::string text = Read_File(Fixture(us ? "e2e/fixtures/limit_pile_uscs.txt" : "e2e/fixtures/limit_pile_si.txt"));
    text = Replace(text, "@DIAMETER@", d);
    text = Replace(text, "@DIAMETER@", d);
    text = Replace(text, "@SOIL@\n", soil);
    return Replace(text, "@DEPTH@", depth);
}

} // namespace quirn_test
