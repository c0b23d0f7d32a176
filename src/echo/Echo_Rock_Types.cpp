// Rock types of massive-rock layers: the rock-type code of a layer names its
// rock and its Hoek-Brown material constant mi, which is printed and stored in
// both property rows of the layer for the massive-rock p-y criterion.
#include <string>

#include "data/SoilLayerTable.h"
#include "echo/Echo_Sections.h"
#include "report/File_Units.h"

namespace quirn {

namespace {

struct RockType {
    const char* rock_class;
    const char* name;
    int mi;
};

// Codes 1..42; codes 43..71 are user-defined values mi = code - 39.
const RockType kRockTypes[42] = {
    {"sedimentary", "anhydrite", 12},     {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},          {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21}, {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},    {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},          {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},     {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12},
    {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26},  {"metamorphic", "gneiss", 28},
    {"metamorphic", "hornfels", 19},      {"metamorphic", "marble", 9},
    {"metamorphic", "metasandstone", 19}, {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7},      {"metamorphic", "quartzites", 20},
    {"metamorphic", "schists", 10},       {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19},       {"igneous", "andesite", 25},
    {"igneous", "basalt", 25},            {"igneous", "breccia", 19},
    {"igneous", "dacite", 25},            {"igneous", "diabase", 15},
    {"igneous", "diorite", 25},           {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27},            {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29},      {"igneous", "norite", 20},
    {"igneous", "obsidian", 19},          {"igneous", "perioditite", 25},
    {"igneous", "porphyries", 20},        {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
};

} // namespace

double fn_HB_Rock_Mi(int code)
{
    if (code >= 1 && code <= 42) return (double)kRockTypes[code - 1].mi;
    if (code >= 43 && code <= 71) return (double)(code - 39);
    return 0.0;
}

// The rock-type line of a massive-rock layer and its constant mi, taken from
// the code of the layer's top row. A code outside the table names no rock and
// prints no line; the layer then gets mi = 0 in both rows, as in the first
// analysis of a process, so that a constant left in the table by an earlier
// analysis never reaches this one.
void Echo_Rock_Type(int layer)
{
    const int top = 2 * layer - 1, bottom = 2 * layer;
    const int code = SoilLayerTable.i_HBRockType(top);
    OutUnit& rpt = Out(UNIT_REPORT);
    if (code >= 1 && code <= 42) {
        const RockType& r = kRockTypes[code - 1];
        rpt << "   The rock type is (" << r.rock_class << ") " << r.name
            << ", Hoek-Brown Material Constant mi = " << std::to_string(r.mi) << Endl;
    } else if (code >= 43 && code <= 71) {
        rpt << "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = "
            << std::to_string(code - 39) << Endl;
    }
    const double mi = fn_HB_Rock_Mi(code);
    SoilLayerTable.SoilMi(top) = mi;
    SoilLayerTable.SoilMi(bottom) = mi;
}

} // namespace quirn
