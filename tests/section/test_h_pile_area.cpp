// The steel area of an H pile: two flanges and the web between them,
// A = 2 bf tf + (d - 2 tf) tw, in the nominal axial capacity Fy A, in the
// area of the section's dimension report and in the first curvature step of
// its moment-curvature curves under thrust, whose strain is P / (A E). A
// 10.0 in deep H pile with 10.2 in flanges, 0.5 in thick, and a 0.4 in web
// (Fy 36 ksi) has 13.8 sq. in. and 496.8 kips; with the web taken over the
// full depth it would have 14.2 sq. in. and 511.2 kips. Both axes, and the
// same section in SI units (exact conversions).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Section_Test_Support.h"
#include "section/Section_Analysis.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kD = 10.0, kBf = 10.2, kTf = 0.5, kTw = 0.4;    // in
const double kFy = 36.0, kE = 29000.0;                       // ksi
const double kThrust = 200.0;                                // kips
const double kMPerIn = 0.0254, kKPaPerKsi = 6894.757293168361, kKNPerKip = 4.4482216152605;

// The value printed after "= " on the last report line that holds label.
double Value_After(const std::string& report, const std::string& label)
{
    const size_t at = report.rfind(label);
    if (at == std::string::npos) return std::nan("");
    const size_t eq = report.find("= ", at + label.size());
    const size_t eol = report.find('\n', at);
    if (eq == std::string::npos || eq > eol) return std::nan("");
    return std::strtod(report.c_str() + eq + 2, nullptr);
}

struct H_Case {
    int units;   // 1 US customary, 2 SI
    int type;    // 15 strong axis, 16 weak axis
};

class HPileArea : public Section_Test, public ::testing::WithParamInterface<H_Case> {};

} // namespace

TEST_P(HPileArea, WebCountsBetweenTheFlangesInCapacityAndCurve)
{
    const int units = GetParam().units, type = GetParam().type;
    const double A = 2.0 * kBf * kTf + (kD - 2.0 * kTf) * kTw;   // 13.8 sq. in.
    ASSERT_NEAR(A, 13.8, 1e-12);
    ASSERT_NEAR(kFy * A, 496.8, 1e-9);
    Clear_Blocks();
    Use_Units(units);
    const double L = units == 1 ? 1.0 : kMPerIn;               // in -> in or m
    const double S = units == 1 ? 1000.0 : kKPaPerKsi;         // ksi -> psi or kPa
    const double F = units == 1 ? 1.0 : kKNPerKip;             // kips -> kips or kN
    PileSectionRecord& r = PileSectionRecords(1);
    r.i_SectionType = type;
    r.rd_SectionLength = 480.0 * L;
    r.rd_SectionWidth = kBf * L;
    r.rd_SectionDepth = kD * L;
    r.rd_FlangeThickness = kTf * L;
    r.rd_WebThickness = kTw * L;
    r.rd_SteelFy = kFy * S;
    r.rd_SteelE = kE * S;
    Set_Thrusts({0.0, kThrust * F});
    Run_EI_Only(1);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    // The first curvature step under thrust: a fraction of the strain
    // 1.7 fy / E less the thrust's P / (A E), over the extreme fibre
    // distance (half the depth, or half the flange width), over 80.
    const double c = (type == 15 ? kD : kBf) / 2.0;
    const double step = (1.7 * kFy / kE - kThrust / (A * kE)) / c / 80.0;   // rad/in
    EXPECT_NEAR(MomentCurvatureResults.MCCurvature(1, 2), step / L, 1e-9 * step / L);
    const std::string report = Report_Text();
    // The area of the dimension report (SI square meters print with six
    // decimals).
    EXPECT_NEAR(Value_After(report, "Cross-sectional Area"), A * L * L, 1e-5 * A * L * L + 6e-7);
    // Nominal axial capacity Fy A, printed F12.3.
    EXPECT_NEAR(Value_After(report, "Nom. Axial Structural Capacity = Fy As"), kFy * A * F, 6e-4);
}

INSTANTIATE_TEST_SUITE_P(BothAxesBothUnitSystems, HPileArea,
                         ::testing::Values(H_Case{1, 15}, H_Case{1, 16}, H_Case{2, 15}, H_Case{2, 16}),
                         [](const ::testing::TestParamInfo<H_Case>& info) {
                             return std::string(info.param.units == 1 ? "USCustomary" : "SI") +
                                    (info.param.type == 15 ? "StrongAxis" : "WeakAxis");
                         });
