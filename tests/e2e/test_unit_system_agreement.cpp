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
