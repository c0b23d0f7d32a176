// The plausibility check of the effective unit weights in SI units: the
// report names the layer that holds the smallest and the largest value of
// soil and of rock, whichever layer and whichever row (top or bottom) it is,
// and the earlier layer of two with the same value.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Echo_Test_Support.h"
#include "data/SoilLayerTable.h"

using namespace quirn;
using namespace echo_test;

namespace {

enum { SOFT_CLAY = 1, SAND = 6, WEAK_ROCK = 10 };

struct Layer {
    int code;
    double gamma_top, gamma_bottom;  // kN/m3
};

struct Unit_Weight_Case {
    const char* name;
    std::vector<Layer> layers;  // equal thicknesses from the ground surface to 60 m
    // The lines expected in the report; "" where the line must be absent.
    std::string soil_min, soil_max, rock_min, rock_max;
};

std::string Line(const char* which, int layer, const char* value)
{
    return std::string("The ") + which + " input value, in layer   " + std::to_string(layer)
           + ", for effective unit weight = " + value + " kN/m3\n\n";
}

// Soil limits 20 and 140 pcf (3.142 and 21.992 kN/m3), rock 50 and 150 pcf
// (7.854 and 23.563 kN/m3); values print with the three decimals of the limits.
std::vector<Unit_Weight_Case> Cases()
{
    return {
        // The smallest soil value at the bottom of layer 2, the largest at
        // the top of layer 3; layer 1 holds neither.
        {"SoilExtremesInTwoLowerLayers",
         {{SOFT_CLAY, 18.0, 18.0}, {SAND, 18.0, 3.0}, {SAND, 22.5, 19.0}, {WEAK_ROCK, 20.0, 20.0}},
         Line("minimum", 2, "3.000"), Line("maximum", 3, "22.500"), "", ""},
        // Only the largest value is outside: no minimum line.
        {"SoilMaximumOnly", {{SOFT_CLAY, 17.0, 17.0}, {SAND, 19.0, 24.0}}, "", Line("maximum", 2, "24.000"), "", ""},
        // Two layers with the same largest value: the earlier one.
        {"TieKeepsTheEarlierLayer",
         {{SOFT_CLAY, 17.0, 17.0}, {SAND, 18.0, 23.0}, {SAND, 23.0, 18.0}}, "", Line("maximum", 2, "23.000"), "", ""},
        // Rock layers below soil: the rock extremes in the third and fourth
        // layers, the soil within its limits.
        {"RockExtremesBelowSoil",
         {{SOFT_CLAY, 17.0, 17.0}, {SAND, 19.0, 19.0}, {WEAK_ROCK, 22.0, 25.0}, {WEAK_ROCK, 21.0, 7.0}}, "", "",
         Line("minimum", 4, "7.000"), Line("maximum", 3, "25.000")},
    };
}

void PrintTo(const Unit_Weight_Case& c, std::ostream* os) { *os << c.name; }

class EchoUnitWeightsSI : public EchoTest, public ::testing::WithParamInterface<Unit_Weight_Case> {};

TEST_P(EchoUnitWeightsSI, NameTheLayerOfEachExtreme)
{
    const Unit_Weight_Case& c = GetParam();
    Set_Valid_Lateral_Problem();
    Use_Units(2);
    const double t = 60.0 / c.layers.size();
    for (size_t k = 0; k < c.layers.size(); ++k) {
        const int L = (int)k + 1;
        Set_Layer(L, c.layers[k].code, t * k, t * (k + 1), c.layers[k].gamma_top);
        SoilLayerTable.SoilGamma(2 * L) = c.layers[k].gamma_bottom;
    }
    Run_Echo();
    const std::string rpt = Report();
    const size_t soil = rpt.find("Values entered for effective unit weights of soil were outside the limits of");
    const size_t rock = rpt.find("Values entered for effective unit weight of rock were outside the limits of");
    const bool soil_warned = !c.soil_min.empty() || !c.soil_max.empty();
    const bool rock_warned = !c.rock_min.empty() || !c.rock_max.empty();
    ASSERT_EQ(soil != std::string::npos, soil_warned);
    ASSERT_EQ(rock != std::string::npos, rock_warned);
    // The soil block runs up to the rock block (or the end of the report).
    const size_t soil_end = rock == std::string::npos ? std::string::npos : rock - soil;
    const std::string soil_part = soil_warned ? rpt.substr(soil, soil_end) : "";
    const std::string rock_part = rock_warned ? rpt.substr(rock) : "";
    // The limits applied, in both files.
    if (soil_warned) {
        EXPECT_TRUE(Contains(soil_part, "\n3.142 kN/m3 to 21.992 kN/m3.\n")) << soil_part;
    }
    if (rock_warned) {
        EXPECT_TRUE(Contains(rock_part, "\n7.854 kN/m3 to 23.563 kN/m3.\n")) << rock_part;
    }
    for (const auto& [part, min_line, max_line] :
         {std::tuple<std::string, std::string, std::string>{soil_part, c.soil_min, c.soil_max},
          std::tuple<std::string, std::string, std::string>{rock_part, c.rock_min, c.rock_max}}) {
        if (!min_line.empty()) EXPECT_TRUE(Contains(part, min_line)) << min_line << "\n" << part;
        else EXPECT_FALSE(Contains(part, "The minimum input value")) << part;
        if (!max_line.empty()) EXPECT_TRUE(Contains(part, max_line)) << max_line << "\n" << part;
        else EXPECT_FALSE(Contains(part, "The maximum input value")) << part;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EchoUnitWeightsSI, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Unit_Weight_Case>& info) { return info.param.name; });

} // namespace
