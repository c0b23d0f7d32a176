// A round value typed exactly on the limit of a band or a warning gets the
// band that the limit opens, in both unit systems: typed in the unit in which
// the limit is stated, and typed as its exact conversion (17 digits) in the
// other system. Each case runs a pile in one soil profile through LGO in a
// fresh process, once in US customary and once in SI units, and reads the
// band from the printed p-y curve (a default Epsilon-50 or subgrade modulus,
// a diameter factor, a residual strength), from the status (a warning or an
// error recorded is the status) or from the report's text (a note or an echo
// warning). Angles, blow counts, strain factors and ratios are the same
// numbers in both systems.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "../examples/Example_Runs.h"
#include "Limit_Pile_Input.h"
#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

const double kPci = 4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254);   // kN/m3 per pci

// One soil layer with the same items at its top and bottom.
std::string Layer(int code, const std::string& top, const std::string& bottom, const std::string& items)
{
    return std::to_string(code) + " " + top + " " + bottom + "\n" + items + "\n" + items + "\n";
}
// The SOIL LAYERS block of a profile of one layer from the pile head to
// 50 ft (15.24 m).
std::string One_Layer(bool us, int code, const std::string& items)
{
    return "1\n" + Layer(code, "0.0", us ? "50.0" : "15.24", items);
}

// What a case reads back: the value of a printed line (label, then "= " at
// column 56), the status of the run, or whether a text stands in the report.
struct Check {
    enum Kind { Printed, Status, Text } kind;
    std::string label;       // Printed: the label; Text: the text
    double us = 0.0;         // Printed: the value in US customary units; Status: the status
    double si = 0.0;         // Printed: the value in SI units
    bool present = false;    // Text: whether it stands in the report
};
Check Printed(const std::string& label, double us, double si) { return {Check::Printed, label, us, si, false}; }
Check Status(int status) { return {Check::Status, "", static_cast<double>(status), 0.0, false}; }
Check Text(const std::string& text, bool present) { return {Check::Text, text, 0.0, 0.0, present}; }

struct Limit_Case {
    std::string name;
    std::string us_soil, si_soil;   // the SOIL LAYERS block after its keyword line
    std::vector<Check> checks;
    std::string us_depth = "10.0", si_depth = "3.048";          // printed p-y curve
    std::string us_diameter = "24.0", si_diameter = "609.6";    // pile diameter
    std::string loading = "";   // the Loading option and its cycles line; static when empty
};

void PrintTo(const Limit_Case& c, std::ostream* os) { *os << c.name; }

// The value printed on the first line whose label is the given one; NaN when
// no such line stands in the report.
double Printed_Value(const std::string& report, const std::string& label)
{
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 57 || line.compare(55, 2, "= ") != 0) continue;
        std::string head = line.substr(0, 55);
        head.erase(head.find_last_not_of(' ') + 1);
        head.erase(0, head.find_first_not_of(' '));
        if (head == label) return std::strtod(line.c_str() + 57, nullptr);
    }
    return std::nan("");
}

std::string Input(const Limit_Case& c, bool us)
{
    const std::string text = Limit_Pile_Input(us, us ? c.us_soil : c.si_soil, us ? c.us_depth : c.si_depth,
                                              us ? c.us_diameter : c.si_diameter);
    return c.loading.empty() ? text : Replace(text, "Loading STATIC\n", c.loading);
}

class RoundValueOnLimit : public ::testing::TestWithParam<Limit_Case> {};

TEST_P(RoundValueOnLimit, GetsTheBandOfTheLimitInBothUnitSystems)
{
    const Limit_Case& c = GetParam();
    for (bool us : {true, false}) {
        SCOPED_TRACE(us ? "US customary" : "SI");
        const Example_Run run = Run_Input_Text(Input(c, us));
        for (const Check& k : c.checks) {
            switch (k.kind) {
            case Check::Printed: {
                const double want = us ? k.us : k.si;
                EXPECT_NEAR(Printed_Value(run.report, k.label), want, 1e-5 * std::fabs(want) + 5e-5) << k.label;
                break;
            }
            case Check::Status: EXPECT_EQ(run.status, static_cast<int>(k.us)) << run.msgs; break;
            case Check::Text: EXPECT_EQ(Contains(run.report, k.label), k.present) << k.label; break;
            }
        }
        if (HasFailure()) return;
    }
}

// Unit weights: 60 pcf (9.425247830774772 kN/m3) of soil, 140 pcf
// (21.992244938474467 kN/m3) of rock.
const char* kSoilUS = "60.0";
const char* kSoilSI = "9.425247830774772";
const char* kRockUS = "140.0";
const char* kRockSI = "21.992244938474467";

std::string Items(const char* gamma, const std::string& rest) { return std::string(gamma) + " " + rest; }

// Clay strengths typed in psf and their exact conversions to kPa.
struct Strength {
    const char* psf;
    const char* kpa;
};
const Strength k500{"500.0", "23.940129490167923"}, k1000{"1000.0", "47.880258980335846"},
    k1250{"1250.0", "59.850323725419805"}, k2000{"2000.0", "95.76051796067169"},
    k4000{"4000.0", "191.52103592134338"}, k8000{"8000.0", "383.04207184268677"};

// A layer of clay keyword `code` of strength s, with the items after the
// strength (Epsilon-50 and k of 0 ask for the defaults).
Limit_Case Clay(const std::string& name, int code, const Strength& s, const std::string& after,
                std::vector<Check> checks)
{
    Limit_Case c;
    c.name = name;
    c.us_soil = One_Layer(true, code, Items(kSoilUS, std::string(s.psf) + " " + after));
    c.si_soil = One_Layer(false, code, Items(kSoilSI, std::string(s.kpa) + " " + after));
    c.checks = std::move(checks);
    return c;
}

// A layer given by its items in each system.
Limit_Case Soil(const std::string& name, int code, const std::string& us_items, const std::string& si_items,
                std::vector<Check> checks)
{
    Limit_Case c;
    c.name = name;
    c.us_soil = One_Layer(true, code, us_items);
    c.si_soil = One_Layer(false, code, si_items);
    c.checks = std::move(checks);
    return c;
}

Check K_Pci(const std::string& label, double pci) { return Printed(label, pci, pci * kPci); }
Check Same(const std::string& label, double v) { return Printed(label, v, v); }

std::vector<Limit_Case> Cases()
{
    std::vector<Limit_Case> v;
    // Soft clay: the default Epsilon-50 steps at 500, 1000 and 4000 psf
    // (closed below); above 1250 psf a strength warning.
    v.push_back(Clay("SoftClay_e50_500psf", 1, k500, "0.0", {Same("Epsilon_50", 0.01)}));
    v.push_back(Clay("SoftClay_e50_1000psf", 1, k1000, "0.0", {Same("Epsilon_50", 0.005), Status(0)}));
    v.push_back(Clay("SoftClay_e50_4000psf", 1, k4000, "0.0", {Same("Epsilon_50", 0.004)}));
    v.push_back(Clay("SoftClay_warning_1250psf", 1, k1250, "0.01", {Status(0)}));
    // 4000 psf converted with the tabulated 13-digit factor 6.894757293168
    // kPa per psi (5e-14 below the exact conversion) lies on the limit too.
    v.push_back(Clay("SoftClay_e50_4000psf_tabulated_factor", 1, {"4000.0", "191.52103592133335"}, "0.0",
                     {Same("Epsilon_50", 0.004)}));
    // Stiff clays: the default k and Epsilon-50 of the bands from 1000, 2000
    // and 4000 psf up; warnings below 500 and above 8000 psf.
    const Strength* bands[3] = {&k1000, &k2000, &k4000};
    const double k_static[3] = {500.0, 1000.0, 2000.0}, e50[3] = {0.007, 0.005, 0.004};
    const char* band_names[3] = {"1000psf", "2000psf", "4000psf"};
    for (int b = 0; b < 3; ++b) {
        v.push_back(Clay(std::string("StfClyBW_defaults_") + band_names[b], 3, *bands[b], "0.0 0.0",
                         {K_Pci("k", k_static[b]), Same("Epsilon50", e50[b])}));
        v.push_back(Clay(std::string("StfClyAW_e50_") + band_names[b], 4, *bands[b], "0.0",
                         {Same("Epsilon-50", e50[b])}));
        v.push_back(Clay(std::string("StfClyAK_defaults_") + band_names[b], 5, *bands[b], "0.0 0.0",
                         {K_Pci("k_py", k_static[b]), Same("Epsilon_50", e50[b])}));
    }
    v.push_back(Clay("StfClyBW_warning_500psf", 3, k500, "0.01 500.0", {Status(0)}));
    v.push_back(Clay("StfClyBW_warning_8000psf", 3, k8000, "0.01 500.0", {Status(0)}));
    v.push_back(Clay("StfClyAK_warning_500psf", 5, k500, "0.01 500.0", {Status(0)}));
    v.push_back(Clay("StfClyAK_warning_8000psf", 5, k8000, "0.01 500.0", {Status(0)}));
    // Cemented c-phi soil below the water table (friction angle 25 degrees:
    // 20 pci): the cohesion part of the default k by the same bands.
    for (int b = 0; b < 3; ++b)
        v.push_back(Clay(std::string("CemSilt_default_k_") + band_names[b], 15, *bands[b], "25.0 0.0 0.0",
                         {K_Pci("k (interp. from input)", k_static[b] + 20.0)}));
    // ... and on the water table, 12.225 kN/m3, which is still below water:
    // 250 pci for 720 psf and 20 pci for the friction.
    v.push_back(Soil("CemSilt_water_table_12.225kNm3", 15, "77.82288733087934 720.0 25.0 0.0 0.0",
                     "12.225 34.473786465841805 25.0 0.0 0.0", {K_Pci("k (interp. from input)", 270.0)}));
    // API sand at 0.045 pci (77.76 pcf): the default k of submerged sand.
    const double fit_l = ((0.0166 * 35.0 - 1.55262) * 35.0 + 58.42955) * 35.0 - 769.18353;
    v.push_back(Soil("APISand_light_77.76pcf", 7, "77.76 35.0 0.0", "12.215121188684105 35.0 0.0",
                     {K_Pci("k_py", fit_l), Status(0)}));
    // Rock: no strength warning at the ends of the accepted ranges.
    v.push_back(Soil("WeakRock_warning_100psi", 10, Items(kRockUS, "100.0 50000.0 50.0 0.0002"),
                     Items(kRockSI, "689.4757293168361 344737.86465841805 50.0 0.0002"), {Status(0)}));
    v.push_back(Soil("WeakRock_warning_500psi", 10, Items(kRockUS, "500.0 50000.0 50.0 0.0002"),
                     Items(kRockSI, "3447.378646584181 344737.86465841805 50.0 0.0002"), {Status(0)}));
    v.push_back(Soil("Vuggy_warning_1000psi", 11, Items(kRockUS, "1000.0"), Items(kRockSI, "6894.757293168362"),
                     {Status(0)}));
    v.push_back(Soil("Vuggy_warning_2500psi", 11, Items(kRockUS, "2500.0"), Items(kRockSI, "17236.893232920902"),
                     {Status(0)}));
    // Massive rock: the ratios of the moduli to the strength at the ends of
    // their usual ranges (10 and 350 for the rock mass modulus, 75 for the
    // intact modulus) record no warning.
    v.push_back(Soil("MassRock_ratio_Erm_10", 13, Items(kRockUS, "500.0 1 0.25 50.0 0.0 5000.0"),
                     Items(kRockSI, "3447.378646584181 1 0.25 50.0 0.0 34473.786465841804"), {Status(0)}));
    v.push_back(Soil("MassRock_ratio_Erm_350", 13, Items(kRockUS, "2500.0 1 0.25 50.0 0.0 875000.0"),
                     Items(kRockSI, "17236.893232920902 1 0.25 50.0 0.0 6032912.6315223165"), {Status(0)}));
    v.push_back(Soil("MassRock_ratio_Ei_75", 13, Items(kRockUS, "600.0 1 0.25 50.0 45000.0 0.0"),
                     Items(kRockSI, "4136.854375901017 1 0.25 50.0 310264.07819257624 0.0"), {Status(0)}));
    // Liquefied sand: a pile of 0.3 m (11.811023622047244 in) has the
    // diameter factor 1 of the narrow piles; a curve 6 m below the ground
    // surface gets no note on the depth, nor a layer that ends there a
    // warning.
    Limit_Case liq = Soil("LiqSand_diameter_0.3m", 8, kSoilUS, kSoilSI, {Same("Pd", 1.0)});
    liq.us_diameter = "11.811023622047244";
    liq.si_diameter = "300.0";
    v.push_back(liq);
    Limit_Case deep = Soil("LiqSand_curve_6m", 8, kSoilUS, kSoilSI,
                           {Text("normalized depth of the p-y curve is deeper", false)});
    deep.us_depth = "19.68503937007874";
    deep.si_depth = "6.0";
    v.push_back(deep);
    Limit_Case bottom;
    bottom.name = "LiqSand_layer_bottom_6m";
    bottom.us_soil = "2\n" + Layer(8, "0.0", "19.68503937007874", kSoilUS) +
                     Layer(6, "19.68503937007874", "50.0", Items(kSoilUS, "35.0 100.0"));
    bottom.si_soil = "2\n" + Layer(8, "0.0", "6.0", kSoilSI) +
                     Layer(6, "6.0", "15.24", Items(kSoilSI, "35.0 27144.713752631345"));
    bottom.checks = {Text("deeper than the recommended depth", false), Status(0)};
    v.push_back(bottom);
    // Loess one pile width below the ground surface (1.5 ft, 0.4572 m): the
    // cone resistance is no longer reduced.
    Limit_Case loess;
    loess.name = "Loess_one_width_below_ground";
    loess.us_soil = "1\n" + Layer(14, "1.5", "50.0", Items(kSoilUS, "500.0"));
    loess.si_soil = "1\n" + Layer(14, "0.4572", "15.24", Items(kSoilSI, "3447.378646584181"));
    loess.us_depth = "3.5";
    loess.si_depth = "1.0668";
    loess.checks = {Text("Depth Adj. Cone tip resistance", false), Text("Cone tip resistance", true)};
    v.push_back(loess);
    // Cemented c-phi soil, the friction part of the default k: at most 30
    // degrees, above 30 up to 36, above 36, below the water table (60 pcf:
    // 20, 60, 125 pci) and above it (110 pcf, 17.28 kN/m3: 25, 90, 225 pci);
    // 1000 psf gives the cohesion part 500 pci.
    const double kc_1000 = 500.0;
    for (const char* phi : {"30.0", "36.0"}) {
        const bool at_30 = std::string(phi) == "30.0";
        v.push_back(Clay(std::string("CemSilt_friction_k_below_water_phi_") + phi, 15, k1000,
                         std::string(phi) + " 0.0 0.0", {K_Pci("k (interp. from input)", kc_1000 + (at_30 ? 20.0 : 60.0))}));
        v.push_back(Soil(std::string("CemSilt_friction_k_above_water_phi_") + phi, 15,
                         std::string("110.0 1000.0 ") + phi + " 0.0 0.0",
                         std::string("17.27962102308708 47.880258980335846 ") + phi + " 0.0 0.0",
                         {K_Pci("k (interp. from input)", kc_1000 + (at_30 ? 25.0 : 90.0))}));
    }
    // Cyclic loading: the default k of the stiff clays and the cohesion part
    // of that of cemented c-phi soil by the same strength bands (100, 200,
    // 400, 800 pci).
    const double k_cyclic[3] = {200.0, 400.0, 800.0};
    for (int b = 0; b < 3; ++b) {
        v.push_back(Clay(std::string("StfClyBW_cyclic_k_") + band_names[b], 3, *bands[b], "0.01 0.0",
                         {K_Pci("k", k_cyclic[b])}));
        v.back().loading = "Loading CYCLIC\n100\n";
        v.push_back(Clay(std::string("StfClyAK_cyclic_k_") + band_names[b], 5, *bands[b], "0.01 0.0",
                         {K_Pci("kpy", k_cyclic[b])}));
        v.back().loading = "Loading CYCLIC\n100\n";
        v.push_back(Clay(std::string("CemSilt_cyclic_k_") + band_names[b], 15, *bands[b], "25.0 0.0 0.0",
                         {K_Pci("k (interp. from input)", k_cyclic[b] + 20.0)}));
        v.back().loading = "Loading CYCLIC\n100\n";
    }
    // Soft clay with J: the default Epsilon-50 steps at 500, 1000 and 4000
    // psf as for soft clay; above 1250 psf a strength warning.
    v.push_back(Clay("SoftClyJ_e50_500psf", 2, k500, "0.0 0.5", {Same("Epsilon_50", 0.01)}));
    v.push_back(Clay("SoftClyJ_e50_1000psf", 2, k1000, "0.0 0.5", {Same("Epsilon_50", 0.005), Status(0)}));
    v.push_back(Clay("SoftClyJ_e50_4000psf", 2, k4000, "0.0 0.5", {Same("Epsilon_50", 0.004)}));
    v.push_back(Clay("SoftClyJ_warning_1250psf", 2, k1250, "0.01 0.5", {Status(0)}));
    // Stiff clay without free water: no strength warning at 500 or 8000 psf.
    v.push_back(Clay("StfClyAW_warning_500psf", 4, k500, "0.01", {Status(0)}));
    v.push_back(Clay("StfClyAW_warning_8000psf", 4, k8000, "0.01", {Status(0)}));
    // The sands: no friction-angle warning at 20 or 48 degrees with an input
    // k (100 pci), nor at 29 or 41 degrees with the default k; the Reese sand
    // at 0.045 pci (77.76 pcf) takes the default k of submerged sand.
    for (int code : {6, 7}) {
        const std::string name = code == 6 ? "Sand" : "APISand";
        for (const char* phi : {"20.0", "48.0"})
            v.push_back(Soil(name + "_warning_phi_" + phi, code, std::string("60.0 ") + phi + " 100.0",
                             std::string("9.425247830774772 ") + phi + " 27144.713752631345", {Status(0)}));
        for (const char* phi : {"29.0", "41.0"})
            v.push_back(Soil(name + "_default_k_warning_phi_" + phi, code, std::string("60.0 ") + phi + " 0.0",
                             std::string("9.425247830774772 ") + phi + " 0.0", {Status(0)}));
    }
    v.push_back(Soil("Sand_light_77.76pcf", 6, "77.76 35.0 0.0", "12.215121188684105 35.0 0.0",
                     {K_Pci("k_py", fit_l), Status(0)}));
    // Loess: 10.1 cycles of loading are still accepted.
    v.push_back(Soil("Loess_cycles_10.1", 14, Items(kSoilUS, "500.0"), Items(kSoilSI, "3447.378646584181"),
                     {Text("Input Data Error No. 70", false), Same("Number of Cycles of Loading", 10.0)}));
    v.back().loading = "Loading CYCLIC\n10.1\n";
    // Hybrid liquefied sand: from a blow count of 5 the residual strength
    // follows the blow count (below it, none).
    const double sr_5 = ((0.083467 * 5.0 + 2.000777) * 5.0 - 12.642774) * 5.0 + 90.689977;   // psf
    v.push_back(Soil("HyLiqSnd_residual_strength_N_5", 9, Items(kSoilUS, "5.0 0.0 0.0"), Items(kSoilSI, "5.0 0.0 0.0"),
                     {Printed("Computed value for residual shear strength", sr_5, sr_5 * 0.047880258980335846)}));
    // Weak rock: no strain-factor warning at 0.00005 or 0.0005, and 0.01 is
    // accepted with its warning; an RQD of 0 or 100 % is accepted.
    for (const char* krm : {"0.00005", "0.0005"})
        v.push_back(Soil(std::string("WeakRock_krm_") + krm, 10, Items(kRockUS, std::string("300.0 50000.0 50.0 ") + krm),
                         Items(kRockSI, std::string("2068.4271879505086 344737.8646584181 50.0 ") + krm), {Status(0)}));
    v.push_back(Soil("WeakRock_krm_0.01", 10, Items(kRockUS, "300.0 50000.0 50.0 0.01"),
                     Items(kRockSI, "2068.4271879505086 344737.8646584181 50.0 0.01"), {Status(-317)}));
    for (const char* rqd : {"0.0", "100.0"})
        v.push_back(Soil(std::string("WeakRock_RQD_") + rqd, 10,
                         Items(kRockUS, std::string("300.0 50000.0 ") + rqd + " 0.0002"),
                         Items(kRockSI, std::string("2068.4271879505086 344737.8646584181 ") + rqd + " 0.0002"),
                         {Status(0)}));
    // Massive rock: the ratio of the intact modulus to the strength at the
    // top of its usual range (350) records no warning; a Poisson's ratio of
    // 0.5 is Input Error 86.
    v.push_back(Soil("MassRock_ratio_Ei_350", 13, Items(kRockUS, "600.0 1 0.25 50.0 210000.0 0.0"),
                     Items(kRockSI, "4136.854375901017 1 0.25 50.0 1447899.031565356 0.0"), {Status(0)}));
    v.push_back(Soil("MassRock_Poisson_0.5", 13, Items(kRockUS, "600.0 1 0.5 50.0 45000.0 0.0"),
                     Items(kRockSI, "4136.854375901017 1 0.5 50.0 310264.07819257624 0.0"), {Status(186)}));
    // The echo's plausibility check of unit weights: a value on a limit
    // counts as outside (soil 20 and 140 pcf, rock 150 pcf).
    v.push_back(Clay("Echo_soil_unit_weight_20pcf", 1, k1000, "0.01", {}));
    v.back().us_soil = One_Layer(true, 1, "20.0 1000.0 0.01");
    v.back().si_soil = One_Layer(false, 1, "3.1417492769249242 47.880258980335846 0.01");
    v.back().checks = {Text("The minimum input value, in layer   1, for effective unit weight", true)};
    v.push_back(v.back());
    v.back().name = "Echo_soil_unit_weight_140pcf";
    v.back().us_soil = One_Layer(true, 1, "140.0 1000.0 0.01");
    v.back().si_soil = One_Layer(false, 1, "21.992244938474467 47.880258980335846 0.01");
    v.back().checks = {Text("The maximum input value, in layer   1, for effective unit weight", true)};
    v.push_back(Soil("Echo_rock_unit_weight_150pcf", 11, "150.0 1500.0", "23.56311957693693 10342.135939752541",
                     {Text("The maximum input value, in layer   1, for effective unit weight", true)}));
    v.push_back(Soil("Echo_rock_unit_weight_50pcf", 11, "50.0 1500.0", "7.85437319231231 10342.135939752541",
                     {Text("The minimum input value, in layer   1, for effective unit weight", true)}));
    return v;
}

INSTANTIATE_TEST_SUITE_P(Limits, RoundValueOnLimit, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Limit_Case>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

} // namespace
