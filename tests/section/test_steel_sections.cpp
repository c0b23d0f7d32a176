// Moment-curvature curves of steel sections on the fibre model, against the
// closed forms: elastic stiffness E I, yield moment fy S and plastic moment
// fy Z of a pipe and of H sections, the moment of an elastic-perfectly-plastic
// section at the curve's last curvature (integrated independently on a fine
// grid), and the same pipe in US customary and SI units.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Section_Test_Support.h"
#include "section/Section_Analysis.h"

using namespace quirn;
using namespace quirn_test;

namespace {

constexpr double kPi = 3.141592653589793;

// Moment of an elastic-perfectly-plastic section at curvature phi: the
// integral of stress times lever arm over width(y) on a fine grid.
double Plastic_Section_Moment(const std::function<double(double)>& width, double half_depth, double phi, double E,
                              double fy)
{
    const int n = 200000;
    const double h = 2.0 * half_depth / n;
    double M = 0.0;
    for (int i = 0; i < n; ++i) {
        const double y = -half_depth + (i + 0.5) * h;
        const double stress = std::fmax(-fy, std::fmin(fy, E * phi * y));
        M += stress * y * width(y) * h;
    }
    return M;
}

// Width of a ring of outside diameter D and wall t at level y.
double Ring_Width(double D, double t, double y)
{
    const double R = D / 2.0, r = R - t;
    double w = 0.0;
    if (std::fabs(y) < R) w += 2.0 * std::sqrt(R * R - y * y);
    if (std::fabs(y) < r) w -= 2.0 * std::sqrt(r * r - y * y);
    return w;
}

// Moment at curvature x on the curve of level 1, by linear interpolation.
double Moment_At(double x)
{
    const MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    const int n = mc.MCNumPoints(1);
    if (x <= mc.MCCurvature(1, 1)) return mc.MCMoment(1, 1) * x / mc.MCCurvature(1, 1);
    for (int j = 1; j < n; ++j) {
        const double p1 = mc.MCCurvature(j, 1), p2 = mc.MCCurvature(j + 1, 1);
        if (x <= p2) return mc.MCMoment(j, 1) + (mc.MCMoment(j + 1, 1) - mc.MCMoment(j, 1)) * (x - p1) / (p2 - p1);
    }
    return mc.MCMoment(n, 1);
}

class SteelSection : public Section_Test {
protected:
    void Pipe(double D, double t, double fy, double E)
    {
        PileSectionRecord& r = PileSectionRecords(1);
        r.i_SectionType = 4;
        r.rd_SectionLength = 600.0;
        r.rd_SectionDiameter = D;
        r.rd_WallThickness = t;
        r.rd_SteelFy = fy;
        r.rd_SteelE = E;
    }
};

} // namespace

// A 24 in pipe with a 0.5 in wall: initial stiffness E I, the moment at the
// first-yield curvature fy S, and the last point's moment (at five times the
// yield strain) within the slicing error of the elastic-plastic integral,
// below fy Z and close to it.
TEST_F(SteelSection, PipeCurveMatchesYieldAndPlasticMoments)
{
    const double D = 24.0, t = 0.5, d = D - 2 * t, fy = 36.0, E = 29000.0;   // ksi
    Pipe(D, t, fy * 1000.0, E * 1000.0);
    Set_Thrusts({0.0});
    Run_EI_Only(1);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    const int n = mc.MCNumPoints(1);
    ASSERT_GT(n, 10);

    const double I = kPi / 64.0 * (std::pow(D, 4) - std::pow(d, 4));
    const double S = kPi * (std::pow(D, 4) - std::pow(d, 4)) / (32.0 * D);
    const double Z = (std::pow(D, 3) - std::pow(d, 3)) / 6.0;
    EXPECT_NEAR(mc.MCEI(1, 1), E * I, 0.005 * E * I);

    const double phi_y = fy / E / (D / 2.0);
    EXPECT_NEAR(Moment_At(phi_y), fy * S, 0.01 * fy * S);
    const int iy = mc.MCFirstYieldPoint(1);
    ASSERT_GT(iy, 1);
    EXPECT_GE(mc.MCCurvature(iy, 1), phi_y * 0.99);
    EXPECT_LT(mc.MCCurvature(iy - 1, 1), phi_y * 1.01);

    const double phi_n = mc.MCCurvature(n, 1);
    EXPECT_GE(phi_n * D / 2.0, 5.0 * fy / E * 0.999);   // stopped at five times the yield strain
    const double M_epp = Plastic_Section_Moment([&](double y) { return Ring_Width(D, t, y); }, D / 2.0, phi_n, E, fy);
    EXPECT_NEAR(mc.MCNominalMoment(1), M_epp, 0.01 * M_epp);
    EXPECT_LE(mc.MCNominalMoment(1), fy * Z * 1.005);
    EXPECT_GE(mc.MCNominalMoment(1), 0.95 * fy * Z);

    // The tables the pile solution reads, and the capacity in in-lb.
    EXPECT_EQ(SectionMEITables.SectionCurvePoints(1, 1), n);
    EXPECT_DOUBLE_EQ(SectionMEITables.SectionMoment(1, 1, n), mc.MCMoment(n, 1));
    EXPECT_DOUBLE_EQ(SectionMomentCapacity(1, 1), 1000.0 * mc.MCNominalMoment(1));
    EXPECT_NEAR(PileSectionRecords(1).rd_AxialCompCapacity, 1000.0 * fy * kPi / 4.0 * (D * D - d * d), 1e-6);

    const std::string report = Report_Text();
    EXPECT_NE(report.find("Dimensions and Properties of Steel Pipe Pile:"), std::string::npos);
    EXPECT_NE(report.find("Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1"),
              std::string::npos);
    EXPECT_EQ(Count(Plot_Text(), "Line 5acd"), n);
}

// Strong- and weak-axis H sections: the first-yield moment is fy I / c and
// the last moment lies within the slicing error of the elastic-plastic
// integral and below fy Z.
TEST_F(SteelSection, HSectionsMatchYieldAndPlasticMoments)
{
    const double bf = 12.0, d = 12.0, tf = 0.6, tw = 0.4, fy = 50.0, E = 29000.0;
    const double hw = d - 2 * tf;
    for (int type : {15, 16}) {
        Clear_Blocks();
        Use_Units(1);
        PileSectionRecord& r = PileSectionRecords(1);
        r.i_SectionType = type;
        r.rd_SectionWidth = bf;
        r.rd_SectionDepth = d;
        r.rd_FlangeThickness = tf;
        r.rd_WebThickness = tw;
        r.rd_SteelFy = fy * 1000.0;
        r.rd_SteelE = E * 1000.0;
        Set_Thrusts({0.0});
        Run_EI_Only(1);
        ASSERT_EQ(RunState.i_Error_Code, 0) << type;
        const bool strong = type == 15;
        const double I = strong ? bf * d * d * d / 12.0 - (bf - tw) * hw * hw * hw / 12.0
                                : 2.0 * tf * bf * bf * bf / 12.0 + hw * tw * tw * tw / 12.0;
        const double Z = strong ? bf * tf * (d - tf) + tw * hw * hw / 4.0 : bf * bf * tf / 2.0 + tw * tw * hw / 4.0;
        const double c = strong ? d / 2.0 : bf / 2.0;
        auto width = [&](double y) {
            if (strong) return std::fabs(y) > d / 2.0 ? 0.0 : (std::fabs(y) >= d / 2.0 - tf ? bf : tw);
            return std::fabs(y) > bf / 2.0 ? 0.0 : (std::fabs(y) <= tw / 2.0 ? 2.0 * tf + hw : 2.0 * tf);
        };
        const MomentCurvatureResults_Block& mc = MomentCurvatureResults;
        const int n = mc.MCNumPoints(1);
        EXPECT_NEAR(mc.MCEI(1, 1), E * I, 0.01 * E * I) << type;
        EXPECT_NEAR(Moment_At(fy / E / c), fy * I / c, 0.015 * fy * I / c) << type;
        const double M_epp = Plastic_Section_Moment(width, c, mc.MCCurvature(n, 1), E, fy);
        EXPECT_NEAR(mc.MCNominalMoment(1), M_epp, 0.015 * M_epp) << type;
        EXPECT_LE(mc.MCNominalMoment(1), fy * Z * 1.01) << type;
    }
}

// The same pipe in SI units gives the same curve after the unit conversion
// (kN-m against in-kip, rad/m against rad/in).
TEST_F(SteelSection, PipeCurveIsTheSameInUSCustomaryAndSIUnits)
{
    const double D = 24.0, t = 0.5, fy_ksi = 36.0, E_ksi = 29000.0;
    Pipe(D, t, fy_ksi * 1000.0, E_ksi * 1000.0);
    Set_Thrusts({0.0, 100.0});
    Run_EI_Only(1);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    const int n_us = mc.MCNumPoints(2);
    double M_us[151], phi_us[151];
    for (int j = 1; j <= n_us; ++j) { M_us[j] = mc.MCMoment(j, 2); phi_us[j] = mc.MCCurvature(j, 2); }
    const double Mn_us = mc.MCNominalMoment(2);

    Clear_Blocks();
    Use_Units(2);
    const double ksi_to_kPa = 6894.757293168;
    Pipe(D * 0.0254, t * 0.0254, fy_ksi * ksi_to_kPa, E_ksi * ksi_to_kPa);
    Set_Thrusts({0.0, 100.0 * 4.4482216152605});   // kN
    Run_EI_Only(1);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    ASSERT_EQ(mc.MCNumPoints(2), n_us);
    const double inkip_to_kNm = 0.1129848290276167;
    for (int j = 1; j <= n_us; ++j) {
        EXPECT_NEAR(mc.MCCurvature(j, 2), phi_us[j] / 0.0254, 1e-9 * phi_us[j] / 0.0254) << j;
        EXPECT_NEAR(mc.MCMoment(j, 2), M_us[j] * inkip_to_kNm, 2e-4 * std::fabs(M_us[j] * inkip_to_kNm)) << j;
    }
    EXPECT_NEAR(mc.MCNominalMoment(2), Mn_us * inkip_to_kNm, 2e-4 * Mn_us * inkip_to_kNm);
}

// An H section is sliced alike in SI and US customary units: an HP310x110
// bent about its strong axis (d 308 mm, bf 310 mm, tf 15.5 mm, tw 15.4 mm,
// Fy 345 MPa, E 200 GPa) has a slice level 0.1 mm from the inner face of its
// flange. Converted with exact factors, the two runs give the same neutral
// axis, curvature and EI at every point, with and without thrust; without
// thrust the doubly symmetric section bends about half its depth, and its
// slices hold the closed-form area 2 bf tf + tw (d - 2 tf).
TEST_F(SteelSection, HSectionIsSlicedAlikeInSIAndUSCustomaryUnits)
{
    const double d = 0.308, bf = 0.310, tf = 0.0155, tw = 0.0154;   // m
    const double Fy = 345000.0, E = 200.0e6;                         // kPa
    const double P = 1000.0;                                         // kN
    const double m_per_in = 0.0254, kPa_per_psi = 6.894757293168361, kN_per_kip = 4.4482216152605;
    for (int type : {15, 16}) {
        SCOPED_TRACE(type);
        double na[2][151][3], ei[2][151][3], phi[2][151][3];
        int np[2][3];
        for (int units : {2, 1}) {
            Clear_Blocks();
            Use_Units(units);
            const double L = units == 2 ? 1.0 : 1.0 / m_per_in, S = units == 2 ? 1.0 : 1.0 / kPa_per_psi;
            PileSectionRecord& r = PileSectionRecords(1);
            r.i_SectionType = type;
            r.rd_SectionLength = 10.0 * L;
            r.rd_SectionWidth = bf * L;
            r.rd_SectionDepth = d * L;
            r.rd_FlangeThickness = tf * L;
            r.rd_WebThickness = tw * L;
            r.rd_SteelFy = Fy * S;
            r.rd_SteelE = E * S;
            Set_Thrusts({0.0, units == 2 ? P : P / kN_per_kip});
            Run_EI_Only(1);
            ASSERT_EQ(RunState.i_Error_Code, 0);
            const int u = units - 1;
            const double to_m = units == 2 ? 1.0 : m_per_in;
            const double to_kNm2 = units == 2 ? 1.0 : kN_per_kip * m_per_in * m_per_in;
            const MomentCurvatureResults_Block& mc = MomentCurvatureResults;
            for (int k = 1; k <= 2; ++k) {
                np[u][k] = mc.MCNumPoints(k);
                for (int j = 1; j <= np[u][k]; ++j) {
                    na[u][j][k] = mc.MCNADepth(j, k) * to_m;
                    ei[u][j][k] = mc.MCEI(j, k) * to_kNm2;
                    phi[u][j][k] = mc.MCCurvature(j, k) / to_m;
                }
            }
            if (units == 2) {
                const double hw = d - 2.0 * tf;
                double area = 0.0;
                for (int i = 1; i <= 100; ++i) area += SliceAreas.HPSliceArea(i);
                EXPECT_NEAR(area, 2.0 * bf * tf + tw * hw, 1e-12);
            }
        }
        const double half = (type == 15 ? d : bf) / 2.0;
        for (int k = 1; k <= 2; ++k) {
            ASSERT_EQ(np[0][k], np[1][k]) << k;
            ASSERT_GT(np[1][k], 10) << k;
            for (int j = 1; j <= np[1][k]; ++j) {
                EXPECT_NEAR(phi[1][j][k], phi[0][j][k], 1e-9 * phi[1][j][k]) << k << " " << j;
                EXPECT_NEAR(na[1][j][k], na[0][j][k], 1e-6 * half) << k << " " << j;
                EXPECT_NEAR(ei[1][j][k], ei[0][j][k], 1e-6 * ei[1][j][k]) << k << " " << j;
                if (k == 1) {
                    EXPECT_NEAR(na[1][j][k], half, 1e-7 * half) << j;
                }
            }
        }
    }
}

// An EI-only run with thrust fractions of the capacity: 0.5 Pc remains,
// 1.0 Pc (not strictly below the capacity) is dropped and the report says so.
TEST_F(SteelSection, ThrustFractionsAreFilteredToTheOpenCapacityRange)
{
    const double D = 24.0, t = 0.5, d = D - 2 * t;
    Pipe(D, t, 36000.0, 29.0e6);
    Set_Thrusts({0.5, 1.0});
    AnalysisControl.i_Analysis_Type = 2;
    AnalysisControl.i_AxialThrustOption = 1;
    i_NumSections = 1;
    RunState.i_Current_Section = 1;
    Compute_Section_Properties();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const double Pc = 36.0 * kPi / 4.0 * (D * D - d * d);
    EXPECT_EQ(AxialThrustTable.i_Number_of_Thrusts, 1);
    EXPECT_NEAR(AxialThrustTable.AxialThrust(1), 0.5 * Pc, 1e-9 * Pc);
    EXPECT_NE(Report_Text().find("The following computations were performed only for the axial thrust values in the valid range."),
              std::string::npos);
    EXPECT_NE(Plot_Text().find("    1" + std::string(99, ' ') + "Line 3d"), std::string::npos);
}

// A lateral run whose thrust exceeds the compressive capacity ends with
// Runtime Error 24 and its report block.
TEST_F(SteelSection, ThrustAboveTheCapacityEndsALateralRun)
{
    Pipe(24.0, 0.5, 36000.0, 29.0e6);
    Set_Thrusts({0.0, 5000.0});
    AnalysisControl.i_Analysis_Type = 3;
    i_NumSections = 1;
    RunState.i_Current_Section = 1;
    Compute_Section_Properties();
    EXPECT_EQ(RunState.i_Error_Code, 224);
    const std::string report = Report_Text();
    EXPECT_NE(report.find("**** Runtime Error No. 24 ****"), std::string::npos);
    EXPECT_NE(report.find("Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in compression."),
              std::string::npos);
}
