// The same pile in the same soil, written exactly in US customary and in SI
// units, gives the same pile-head deflection, each run in a fresh process.
// An API sand of 12.22 kN/m3 (0.04502 pci) lies just above the unit weight
// (0.045 pci, 12.2151 kN/m3) up to which the default subgrade modulus of sand
// takes the fit of submerged sand: both unit systems take the other fit, as
// a run with that modulus given explicitly confirms.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "../examples/Example_Runs.h"
#include "Limit_Pile_Input.h"
#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

const double kInch = 0.0254;                                     // m per in
const double kPci = 4.4482216152605e-3 / (kInch * kInch * kInch);  // kN/m3 per pci

struct Head_Result {
    int status = -1;
    double y = 0.0;   // pile-head deflection, in or m
    std::string report;
};

// Runs the input in a fresh process; the deflection of node 1, the pile head.
Head_Result Run_Input(const std::string& input)
{
    const Example_Run run = Run_Input_Text(input);
    Head_Result r{run.status, 0.0, run.report};
    const std::vector<Plot_Record> nodes = Plot_Records(run.plot, "Line 10(");
    if (!nodes.empty() && nodes.front().values.size() >= 2) r.y = nodes.front().values[1];
    return r;
}

std::string Light_Sand(const std::string& units)
{
    return Read_File(Fixture("e2e/fixtures/light_api_sand_" + units + ".txt"));
}

} // namespace

TEST(UnitSystemAgreement, LightApiSandGivesTheSameHeadDeflectionInBothUnitSystems)
{
    const Head_Result si = Run_Input(Light_Sand("si")), us = Run_Input(Light_Sand("uscs"));
    ASSERT_EQ(si.status, 0) << si.report;
    ASSERT_EQ(us.status, 0) << us.report;
    ASSERT_GT(si.y, 0.0);
    EXPECT_NEAR(us.y * kInch, si.y, 1e-6 * si.y) << "US customary " << us.y << " in, SI " << si.y << " m";

    // The default modulus is the fit of sand above the limit: at 35 degrees
    // (0.4168 phi - 8.1254) phi - 83.664 = 142.527 pci. Given explicitly,
    // it gives the same deflection.
    const double k = ((0.4168 * 35.0 - 8.1254) * 35.0 - 83.664) * kPci;
    std::ostringstream row;
    row.precision(17);
    row << "12.22 35.0 " << k << "\n";
    std::string given = Replace(Light_Sand("si"), "12.22 35.0 0.0\n", row.str());
    given = Replace(given, "12.22 35.0 0.0\n", row.str());
    const Head_Result explicit_k = Run_Input(given);
    ASSERT_EQ(explicit_k.status, 0) << explicit_k.report;
    EXPECT_NEAR(explicit_k.y, si.y, 1e-7 * si.y);
}

namespace {

// The pile of the limit fixtures in the given soil.
std::string Limit_Pile(bool us, const std::string& soil) { return Limit_Pile_Input(us, soil, us ? "20.0" : "6.096"); }

// A top layer from the pile head to 10.1 ft (3.07848 m; no node lies on the
// interface, where the strength lookup has no value next to a layer without
// a criterion) over stiff clay without free water of 2000 psf (95.76 kPa) to
// 50 ft (15.24 m).
std::string Over_Stiff_Clay(bool us, const std::string& top_layer)
{
    const std::string clay = us ? "60.0 2000.0 0.0" : "9.425247830774772 95.76051796067169 0.0";
    return "2\n" + top_layer + "4 " + (us ? "10.1 50.0" : "3.07848 15.24") + "\n" + clay + "\n" + clay + "\n";
}

} // namespace

// A frozen-soil layer, which has no p-y criterion, keeps the soil modulus a
// load case starts from: 50000 psi (344737.9 kPa) in both unit systems. Over
// stiff clay it gives the same head deflection in US customary and SI input,
// and the deflection of an elastic subgrade of the same stiffness, k b =
// 50000 psi (2083.333 pci on the 24 in pile; its unit weight 0, as the
// frozen layer's rows hold none).
TEST(UnitSystemAgreement, FrozenSoilHasOneStiffnessInBothUnitSystems)
{
    const Head_Result frozen_us = Run_Input(Limit_Pile(true, Over_Stiff_Clay(true, "18 0.0 10.1\n")));
    const Head_Result frozen_si = Run_Input(Limit_Pile(false, Over_Stiff_Clay(false, "18 0.0 3.07848\n")));
    const Head_Result elastic_us = Run_Input(Limit_Pile(
        true, Over_Stiff_Clay(true, "16 0.0 10.1\n0.0 2083.3333333333335\n0.0 2083.3333333333335\n")));
    const Head_Result elastic_si = Run_Input(Limit_Pile(
        false, Over_Stiff_Clay(false, "16 0.0 3.07848\n0.0 565514.8698464864\n0.0 565514.8698464864\n")));
    for (const Head_Result* r : {&frozen_us, &frozen_si, &elastic_us, &elastic_si}) {
        ASSERT_GE(r->status, -9999) << r->report;
        ASSERT_LE(r->status, 0) << r->report;
        ASSERT_GT(r->y, 0.0);
    }
    EXPECT_NEAR(frozen_us.y * kInch, frozen_si.y, 1e-6 * frozen_si.y)
        << "US customary " << frozen_us.y << " in, SI " << frozen_si.y << " m";
    EXPECT_NEAR(frozen_us.y, elastic_us.y, 1e-9 * elastic_us.y);
    EXPECT_NEAR(frozen_si.y, elastic_si.y, 1e-9 * elastic_si.y);
}

// A pipe tapered from 24 in to 18 in whose areas and moments of inertia are
// typed to 0.001 in^2 and in^4, and the same pipe in SI units (the US values
// converted): whether the values are those of the pipe formula along the
// taper is decided within 1e-6 in^2 and 1e-6 in^4 in both systems, so both
// take the same stiffness along the taper and give the same head deflection.
TEST(UnitSystemAgreement, TaperedElasticPipeTakesTheSameStiffnessAlongItsTaper)
{
    const Head_Result us = Run_Input(Read_File(Fixture("e2e/fixtures/tapered_pipe_uscs.txt")));
    const Head_Result si = Run_Input(Read_File(Fixture("e2e/fixtures/tapered_pipe_si.txt")));
    ASSERT_EQ(us.status, 0) << us.report;
    ASSERT_EQ(si.status, 0) << si.report;
    ASSERT_GT(si.y, 0.0);
    EXPECT_NEAR(us.y * kInch, si.y, 1e-6 * si.y) << "US customary " << us.y << " in, SI " << si.y << " m";
}
