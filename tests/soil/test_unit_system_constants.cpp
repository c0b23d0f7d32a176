// US customary and SI input of the same soil take the same branch of every
// p-y criterion. The conversion factors are checked against the inch
// (0.0254 m) and the pound-force (4.4482216152605 N); every limit, band and
// default the criteria hold in both unit systems against those factors; and
// soils a billionth on either side of each limit, in both unit systems,
// against each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Rock_Test_Fixture.h"
#include "report/Unit_Factors.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/PY_Sand_API.h"
#include "soil/Soil_Unit_Pairs.h"

using namespace quirn;
using namespace quirn_test;

namespace {

// Exact factors in extended precision: SI per US customary unit.
const long double kIn = 0.0254L, kLb = 4.4482216152605e-3L;
const long double kPsi = kLb / (kIn * kIn), kPsf = kPsi / 144.0L;
const long double kPci = kLb / (kIn * kIn * kIn), kPcf = kPci / 1728.0L;

// A point a billionth below (side -1) or above (side +1) a limit: far beyond
// the rounding of a double, well inside any inexact conversion.
double Beside(double limit, int side) { return limit * (1.0 + side * 1.0e-9); }

struct Factor_Row {
    const char* name;
    double engine;
    long double exact;
};

TEST(UnitFactors, AreTheNearestDoublesOfTheExactConversions)
{
    const Factor_Row rows[] = {
        {"m per in", kMetersPerInch, kIn},
        {"kN per lb", kKNPerPound, kLb},
        {"kN-m per in-lb", kKNmPerInchPound, kLb * kIn},
        {"lb/in per kN/m", kLbInPerKNm, kIn / kLb},
        {"kPa per psi", kKPaPerPsi, kPsi},
        {"kPa per ksi", kKPaPerKsi, 1000.0L * kPsi},
        {"kPa per psf", kKPaPerPsf, kPsf},
        {"kN/m3 per pci", kKNm3PerPci, kPci},
        {"kN/m3 per pcf", kKNm3PerPcf, kPcf},
        {"square root of kPa per psi", kSqrtKPaPerPsi, std::sqrt(kPsi)},
    };
    for (const Factor_Row& r : rows) {
        // Within half a unit in the last place of the double.
        EXPECT_LE(std::fabs(static_cast<long double>(r.engine) / r.exact - 1.0L), 1.12e-16L) << r.name;
    }
}

// One quantity held in both unit systems: the value given (in the system
// of its source) and the factor from the US customary to the SI unit.
struct Pair_Row {
    const char* name;
    Unit_Pair pair;
    bool given_in_us;
    double given;
    long double si_per_us;
};

TEST(SoilUnitPairs, EachIsOneValueExactlyConverted)
{
    std::vector<Pair_Row> rows = {
        {"light sand unit weight, pci", kLightSandUnitWeight, true, 0.045, kPci},
        {"c-phi water table unit weight, kN/m3", kCemSiltWaterTableUnitWeight, false, 12.225, kPci},
        {"strength 500 psf", kStrength500Psf, true, 500.0 / 144.0, kPsi},
        {"strength 1000 psf", kStrength1000Psf, true, 1000.0 / 144.0, kPsi},
        {"strength 1250 psf", kStrength1250Psf, true, 1250.0 / 144.0, kPsi},
        {"strength 2000 psf", kStrength2000Psf, true, 2000.0 / 144.0, kPsi},
        {"strength 4000 psf", kStrength4000Psf, true, 4000.0 / 144.0, kPsi},
        {"strength 8000 psf", kStrength8000Psf, true, 8000.0 / 144.0, kPsi},
        {"weak rock low strength, psi", kWeakRockLowStrength, true, 100.0, kPsi},
        {"weak rock high strength, psi", kWeakRockHighStrength, true, 500.0, kPsi},
        {"vuggy limestone low shear strength, psi", kVuggyLowShearStrength, true, 500.0, kPsi},
        {"vuggy limestone high strength, psi", kVuggyHighStrength, true, 2500.0, kPsi},
        {"massive rock interface shear factor, kPa^0.5", kRockInterfaceShearFactor, false, 14.23025,
         std::sqrt(kPsi)},
    };
    const double clay_k[2][4] = {{250.0, 500.0, 1000.0, 2000.0}, {100.0, 200.0, 400.0, 800.0}};
    for (int cyclic = 0; cyclic < 2; ++cyclic)
        for (int band = 0; band < 4; ++band)
            rows.push_back({"default clay k, pci", kClayDefaultK[cyclic][band], true, clay_k[cyclic][band], kPci});
    const double above[3] = {25.0, 90.0, 225.0}, below[3] = {20.0, 60.0, 125.0};
    for (int band = 0; band < 3; ++band) {
        rows.push_back({"c-phi friction k above water, pci", kCemSiltFrictionKAboveWater[band], true, above[band], kPci});
        rows.push_back({"c-phi friction k below water, pci", kCemSiltFrictionKBelowWater[band], true, below[band], kPci});
    }
    for (const Pair_Row& r : rows) {
        SCOPED_TRACE(r.name + std::string(" ") + std::to_string(r.given));
        EXPECT_EQ(r.given_in_us ? r.pair.us : r.pair.si, r.given);
        const long double ratio = static_cast<long double>(r.pair.si) / (r.pair.us * r.si_per_us);
        EXPECT_LE(std::fabs(ratio - 1.0L), 1.0e-12L);
        EXPECT_EQ(r.pair.In(true), r.pair.us);
        EXPECT_EQ(r.pair.In(false), r.pair.si);
    }
}

// ---------------------------------------------------------------------------
// Strength warnings either side of their limits, in both unit systems.

struct Warning_Limit_Case {
    const char* keyword;
    void (*criterion)(int&);
    double limit;       // psf (clays) or psi (rock: the uniaxial strength)
    bool rock;
    int below_us, below_si, above_us, above_si;   // warning recorded, 0 for none
};

void PrintTo(const Warning_Limit_Case& c, std::ostream* os) { *os << c.keyword << " at " << c.limit; }

class StrengthWarningLimits : public Rock_Test, public ::testing::WithParamInterface<Warning_Limit_Case> {};

// The warnings recorded at one point of a layer of the given strength.
std::vector<int> Warnings_At(const Warning_Limit_Case& c, int units, double strength)
{
    const bool si = units == 2;
    const double len = si ? static_cast<double>(kIn) : 1.0;
    Reset_Engine(units, 24.0 * len, 600.0 * len);
    Test_Layer t{c.keyword, 600.0 * len, si ? static_cast<double>(60.0L * kPcf) : 60.0 / 1728.0};
    t.c = strength;
    t.e50 = 0.01;
    Add_Layer(t);
    if (std::string(c.keyword) == "WeakRock") {
        const double Eir = si ? static_cast<double>(50000.0L * kPsi) : 50000.0;
        SoilLayerTable.KLayerTop(1) = SoilLayerTable.KLayerBottom(1) = Eir;
        for (int r = 1; r <= 2; ++r) {
            SoilLayerTable.SoilRQD(r) = 50.0;
            SoilLayerTable.SoilKrm(r) = 0.0002;
        }
    }
    int L = 1;
    const double z = 240.0 * len, y = 0.1 * len;
    Place_Nodes(1, 1, &z, &y);
    c.criterion(L);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    std::vector<int> recorded;
    for (int w : {c.below_us, c.below_si, c.above_us, c.above_si}) {
        const bool listed = std::find(recorded.begin(), recorded.end(), w) != recorded.end();
        if (w != 0 && !listed && WarningRegister.i_Warning_Count(w) > 0) recorded.push_back(w);
    }
    return recorded;
}

TEST_P(StrengthWarningLimits, SameSideInBothUnitSystems)
{
    const Warning_Limit_Case& c = GetParam();
    for (int side : {-1, 1}) {
        const double physical = Beside(c.limit, side);   // psf or psi
        const double us = c.rock ? physical : physical / 144.0;
        const double si = static_cast<double>(physical * (c.rock ? kPsi : kPsf));
        const int want_us = side < 0 ? c.below_us : c.above_us, want_si = side < 0 ? c.below_si : c.above_si;
        SCOPED_TRACE(std::string(c.keyword) + (side < 0 ? " below " : " above ") + std::to_string(c.limit));
        EXPECT_EQ(Warnings_At(c, 1, us), want_us ? std::vector<int>{want_us} : std::vector<int>{});
        EXPECT_EQ(Warnings_At(c, 2, si), want_si ? std::vector<int>{want_si} : std::vector<int>{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, StrengthWarningLimits,
    ::testing::Values(Warning_Limit_Case{"SoftClay", Compute_PY_SoftClay, 1250.0, false, 0, 0, 3041, 3042},
                      Warning_Limit_Case{"SoftClyJ", Compute_PY_SoftClyJ, 1250.0, false, 0, 0, 3041, 3042},
                      Warning_Limit_Case{"StfClyBW", Compute_PY_StfClyBW, 500.0, false, 3051, 3053, 0, 0},
                      Warning_Limit_Case{"StfClyBW", Compute_PY_StfClyBW, 8000.0, false, 0, 0, 3052, 3054},
                      Warning_Limit_Case{"StfClyAW", Compute_PY_StfClyAW, 500.0, false, 3061, 3063, 0, 0},
                      Warning_Limit_Case{"StfClyAW", Compute_PY_StfClyAW, 8000.0, false, 0, 0, 3062, 3064},
                      Warning_Limit_Case{"StfClyAK", Compute_PY_StfClyAK, 500.0, false, 3261, 3263, 0, 0},
                      Warning_Limit_Case{"StfClyAK", Compute_PY_StfClyAK, 8000.0, false, 0, 0, 3262, 3264},
                      Warning_Limit_Case{"WeakRock", Compute_PY_WeakRock, 100.0, true, 3071, 3073, 0, 0},
                      Warning_Limit_Case{"WeakRock", Compute_PY_WeakRock, 500.0, true, 0, 0, 3072, 3074},
                      Warning_Limit_Case{"Vuggy LS", Compute_PY_VuggyLS, 1000.0, true, 308, 308, 0, 0},
                      Warning_Limit_Case{"Vuggy LS", Compute_PY_VuggyLS, 2500.0, true, 0, 0, 308, 308}),
    [](const ::testing::TestParamInfo<Warning_Limit_Case>& info) {
        std::string name = std::string(info.param.keyword) + "_" + std::to_string(static_cast<int>(info.param.limit));
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// ---------------------------------------------------------------------------
// Moduli and bands: the same point in both unit systems has the same secant
// modulus (lb/in per in against kN/m per m: the factor of psi to kPa).

class SameSoilInBothUnitSystems : public Rock_Test {
protected:
    // Secant modulus at 10 ft (3.048 m) of a 24 in pile in a 50 ft layer of
    // the keyword, strength c_psf and friction angle phi, at deflection
    // y_in (inches), in unit system units; both k rows 0 (defaults).
    static double Modulus(int units, void (*criterion)(int&), const char* keyword, double gamma_pcf,
                          double c_psf, double phi, double y_in, bool cyclic = false)
    {
        const bool si = units == 2;
        const double len = si ? static_cast<double>(kIn) : 1.0;
        Reset_Engine(units, 24.0 * len, 600.0 * len);
        AnalysisOptions.b_CyclicLoading = cyclic ? kTrue : kFalse;
        Test_Layer t{keyword, 600.0 * len, si ? static_cast<double>(gamma_pcf * kPcf) : gamma_pcf / 1728.0};
        t.c = si ? static_cast<double>(c_psf * kPsf) : c_psf / 144.0;
        t.phi = phi;
        Add_Layer(t);
        int L = 1;
        const double z = 120.0 * len, y = y_in * len;
        Place_Nodes(1, 1, &z, &y);
        criterion(L);
        EXPECT_EQ(RunState.i_Error_Code, 0);
        return PileNodeArrays.Es_Node(1);
    }
    static void Expect_Same(double es_us, double es_si, const std::string& what)
    {
        const long double ratio = static_cast<long double>(es_si) / (es_us * kPsi);
        EXPECT_LE(std::fabs(ratio - 1.0L), 1.0e-12L) << what << ": " << es_us << " psi against " << es_si << " kPa";
    }
};

TEST_F(SameSoilInBothUnitSystems, DefaultSandModulusTakesTheSameFitEitherSideOfTheLightSandLimit)
{
    double phi = 35.0 * 3.141592653589793 / 180.0;
    int us = 1, si = 2;
    for (int side : {-1, 1}) {
        double g_us = Beside(0.045, side), g_si = static_cast<double>(g_us * kPci);
        const double k_us = fn_Default_k_Sand(phi, g_us, us), k_si = fn_Default_k_Sand(phi, g_si, si);
        // 85.6 pci (submerged sand) at and below 0.045 pci, 142.5 pci above.
        EXPECT_NEAR(k_us, side < 0 ? 85.6 : 142.527, 0.05) << side;
        EXPECT_NEAR(k_si / (k_us * kPci), 1.0, 1e-12) << side;
    }
    // A sand of 12.22 kN/m3 (0.04502 pci) is above the limit in both systems.
    double g_si = 12.22, g_us = static_cast<double>(12.22L / kPci);
    EXPECT_NEAR(fn_Default_k_Sand(phi, g_us, us), 142.527, 0.05);
    EXPECT_NEAR(fn_Default_k_Sand(phi, g_si, si) / (142.527 * kPci), 1.0, 0.05 / 142.5);
}

TEST_F(SameSoilInBothUnitSystems, CementedSoilCountsAsAboveWaterOnTheSameSideOfTheWaterTable)
{
    // c 720 psf (first band, 250 pci), phi 30 degrees: 20 pci below and 25
    // pci above 12.225 kN/m3; the modulus at no deflection is k z.
    auto cem = [](int& L) { Compute_PY_CemSilt(L); };
    for (int side : {-1, 1}) {
        const double pcf = static_cast<double>(Beside(12.225, side) / kPcf);
        const double us = Modulus(1, cem, "Cem Silt", pcf, 720.0, 30.0, 0.0);
        const double si = Modulus(2, cem, "Cem Silt", pcf, 720.0, 30.0, 0.0);
        EXPECT_NEAR(us, (250.0 + (side < 0 ? 20.0 : 25.0)) * 120.0, 1e-9) << side;
        Expect_Same(us, si, side < 0 ? "below the water table" : "above the water table");
    }
}

TEST_F(SameSoilInBothUnitSystems, StiffClayTakesTheSameStrainAndModulusBandsEitherSideOfEachBand)
{
    auto aw = [](int& L) { Compute_PY_StfClyAW(L); };
    auto ak = [](int& L) { Compute_PY_StfClyAK(L); };
    auto bw = [](int& L) { Compute_PY_StfClyBW(L); };
    for (double band : {1000.0, 2000.0, 4000.0}) {
        double previous = 0.0;
        for (int side : {-1, 1}) {
            const double c = Beside(band, side);
            SCOPED_TRACE(std::to_string(c) + " psf");
            // Without free water: the default Epsilon-50 sets the modulus
            // at small deflections.
            const double aw_us = Modulus(1, aw, "StfClyAW", 60.0, c, 0.0, 1.0e-5);
            Expect_Same(aw_us, Modulus(2, aw, "StfClyAW", 60.0, c, 0.0, 1.0e-5), "StfClyAW");
            if (side > 0) {
                EXPECT_NE(aw_us, previous);
            }
            previous = aw_us;
            // The default subgrade modulus, static and cyclic: k z at no
            // deflection, with and without free water.
            for (bool cyclic : {false, true}) {
                for (auto* fn : {+ak, +bw}) {
                    const char* kw = fn == +ak ? "StfClyAK" : "StfClyBW";
                    const double us = Modulus(1, fn, kw, 60.0, c, 0.0, 0.0, cyclic);
                    Expect_Same(us, Modulus(2, fn, kw, 60.0, c, 0.0, 0.0, cyclic), kw);
                }
            }
        }
    }
    // The default moduli themselves: 250 to 2000 pci static, 100 to 800
    // cyclic, by band.
    const double c_psf[4] = {700.0, 1500.0, 3000.0, 5000.0};
    const double k_static[4] = {250.0, 500.0, 1000.0, 2000.0}, k_cyclic[4] = {100.0, 200.0, 400.0, 800.0};
    for (int b = 0; b < 4; ++b) {
        EXPECT_NEAR(Modulus(1, ak, "StfClyAK", 60.0, c_psf[b], 0.0, 0.0), k_static[b] * 120.0, 1e-9);
        EXPECT_NEAR(Modulus(1, ak, "StfClyAK", 60.0, c_psf[b], 0.0, 0.0, true), k_cyclic[b] * 120.0, 1e-9);
    }
}

// Weak rock at the top of its layer: the depth into rock starts from 1e-8 in
// (2.54e-10 m) in both systems, so the initial modulus kir Eir, the modulus
// of a node at rest, is the same stiffness in both.
TEST_F(SameSoilInBothUnitSystems, WeakRockAtItsTopHasTheSameInitialModulusInBothUnitSystems)
{
    double es[2] = {0.0, 0.0};
    for (int units : {1, 2}) {
        const bool si = units == 2;
        const double len = si ? static_cast<double>(kIn) : 1.0, stress = si ? static_cast<double>(kPsi) : 1.0;
        Reset_Engine(units, 24.0 * len, 600.0 * len);
        Test_Layer t{"WeakRock", 600.0 * len, si ? static_cast<double>(140.0L * kPcf) : 140.0 / 1728.0};
        t.c = 300.0 * stress;
        Add_Layer(t);
        SoilLayerTable.KLayerTop(1) = SoilLayerTable.KLayerBottom(1) = 50000.0 * stress;
        for (int r = 1; r <= 2; ++r) {
            SoilLayerTable.SoilRQD(r) = 50.0;
            SoilLayerTable.SoilKrm(r) = 0.0002;
        }
        int L = 1;
        const double z = 0.0, y = 0.0;
        Place_Nodes(1, 1, &z, &y);
        Compute_PY_WeakRock(L);
        ASSERT_EQ(RunState.i_Error_Code, 0);
        es[units - 1] = PileNodeArrays.Es_Node(1);
    }
    // kir = 100 + 400 Xr / (3 b) with Xr = 1e-8 in.
    EXPECT_NEAR(es[0], (100.0 + 400.0e-8 / 72.0) * 50000.0, 1e-6);
    Expect_Same(es[0], es[1], "weak rock at its top");
}

// The first layer ends 5e-9 m (1.97e-7 in) above the pile head: beyond the
// tolerance of 1e-8 in (2.54e-10 m) in both unit systems, so the equivalent
// depth of a point of the second layer is measured from the first layer's
// top in both.
TEST(EquivalentDepth, FirstLayerAboveThePileHeadIsJudgedByOneLengthInBothUnitSystems)
{
    for (int units : {1, 2}) {
        SCOPED_TRACE(units == 1 ? "US customary" : "SI");
        const double len = units == 2 ? 1.0 : 1.0 / static_cast<double>(kIn);   // m to in
        Reset_Engine(units, 0.6 * len, 20.0 * len);
        SoilLayerTable.XLayerTop(1) = -1.0 * len;
        SoilLayerTable.XLayerBottom(1) = -5.0e-9 * len;
        SoilLayerTable.XLayerTop(2) = -5.0e-9 * len;
        SoilLayerTable.XLayerBottom(2) = 20.0 * len;
        SoilLayerTable.XLayerTopEq(2) = 0.3 * len;
        const double z = 2.0 * len;
        EXPECT_NEAR(PY_Equivalent_Depth(2, z, z + 1.0 * len), 3.0 * len, 1e-12 * len);
    }
}

} // namespace
