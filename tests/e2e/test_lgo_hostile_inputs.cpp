// Hostile inputs through LGO, each in a fresh child process: every one ends
// with its numbered error (or a normal end), and no report or plot file ever
// shows a value that is not a number or is infinite. A report, plot or
// run-message file on a full disk ends the run with Runtime Error 4, 5 or 6.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

std::string Soft_Clay() { return Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/pipe_in_soft_clay_uscs.txt"); }
std::string Lrfd() { return Read_File(Fixture("analyses/fixtures/lrfd_pipe_in_soft_clay_uscs.txt")); }
std::string Special() { return Read_File(Fixture("analyses/fixtures/special_analyses_uscs.txt")); }

const std::string kClayLayer = "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 300.0 0.02\n50.0 800.0 0.01\n";

// The soft-clay example with its soil profile replaced (layer lines after the count).
std::string With_Layers(const std::string& layers) { return Replace(Soft_Clay(), kClayLayer, "SOIL LAYERS\n" + layers); }

// The same, with p-y curves printed at the ground surface and at 10 and 30 ft,
// so that the curve mode of every criterion is reached too.
std::string With_Layers_And_Curves(const std::string& layers)
{
    std::string t = Replace(With_Layers(layers), "PrintPYCurves NO", "PrintPYCurves YES");
    return Replace(t, "LOADING\n", "DEPTHS OF PRINTED P-Y CURVES\n3\n1 0.0\n2 10.0\n3 30.0\nLOADING\n");
}

// The soft-clay example with its one pile section replaced (the lines after
// the section number).
std::string With_Section(const std::string& body)
{
    return Replace(Soft_Clay(), "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.9137\n36.9137\n"
                                "2549.35\n2549.35\n",
                   "SECTIONS\n1\n1\n" + body);
}

// One section of each family, each valid as it stands (60 ft long).
const std::string kConcrete = "4000.0\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
const std::string kNoSoftening = "Do not Adjust Softening of Moment Curvature\n";
const std::string kRectRebar = "0\n60.0\n0.0\n30.0\n24.0\n" + kConcrete
    + "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n60000\n29e6\n8\n1\n3\n3\n8\n1.0\n0.79\n"
      "3.0\n0.0\nConfined Section\n2\n4\n1\n3\n3\n60000\n0.5\n0.2\n6.0\nNo hardening\n"
      "Do not Compute ElastoPlastic Moment Curvature\n" + kNoSoftening;
const std::string kCasing = "2\n60.0\n0.0\n36.0\n0.5\n36000\n29e6\n" + kConcrete + "No rebar\n" + kNoSoftening;
const std::string kCoreH = "3\n60\n0\n36\n0.5\n36000\n29e6\nSteel H Weak Axis Section Core\n10.2\n10.0\n0.5\n0.4\n36000\n29e6\n"
    + kConcrete + "No rebar\n" + kNoSoftening;
const std::string kCoreAisc = "3\n60\n0\n36\n0.5\n36000\n29e6\nSteel AISC Strong Axis Section Core\n3\n40\nW\nW10X49\n"
    "10.0\n10.0\n0.56\n0.34\n14.4\n272\n60.4\n50000\n29e6\n" + kConcrete + "No rebar\n" + kNoSoftening;
const std::string kSquareVoidStrands = "8\n60\n0\n18\n8\n0.75\n" + kConcrete
    + "Autoposition strands\n1\n3\n12\n500.0\n0.2\n3.0\n2\n" + kNoSoftening;
const std::string kHStrong = "15\n60\n0\n10.2\n10.0\n0.5\n0.4\n36000\n29e6\n";
const std::string kAiscW = "17\n60\n0\n3\n40\nW\nW14X90\n14.5\n14.0\n0.71\n0.44\n26.5\n999\n157\n50000\n29e6\n";
const std::string kAiscPipe = "18\n60\n0\n12\n7\nPipe\nPIPE 24 STD\n24.0\n0.375\n27.8\n1940\n212\n36000\n29e6\n";
const std::string kElasticPlastic = "12\n60\n60000\n50000\n7\n29e6\n4.5e6\n12\n3\nPipe\nPIPE 12 XS\n12.75\n0.5\n19.2\n362\n";
const std::string kUserMEI = "13\n60\n0\n24\n2\n0\n3\n0\n4e10\n1e6\n3.5e10\n3e6\n2e10\n500\n3\n0\n4.5e10\n1e6\n4e10\n3e6\n2.5e10\n";
const std::string kUserMPhi = "-13\n60\n0\n24\n1\n0\n3\n0\n0\n1e6\n2.5e-5\n3e6\n1.5e-4\n";

// The soft-clay example with every profile feature on: distributed load,
// soil movement, p-y multipliers, tip curves, batter and printed curves.
std::string Features()
{
    std::string t = Soft_Clay();
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"UseDistributedLoading NO", "UseDistributedLoading ONE"}, {"UseSoilMovement NO", "UseSoilMovement ONE"},
             {"UsePYModifiers NO", "UsePYModifiers YES"}, {"UseTipShear NO", "UseTipShear YES"},
             {"UseTipMoment NO", "UseTipMoment YES"}, {"PrintPYCurves NO", "PrintPYCurves YES"}})
        t = Replace(t, from, to);
    return Replace(t, "LOADING\n2\n1 1 10000.0 0.0 0.0 1\n2 2 10000.0 0.0 0.0 1\n",
                   "TIP SHEAR\n3\n1 0.0 0.0\n2 0.5 2000.0\n3 2.0 5000.0\n"
                   "TIP MOMENT\n3\n1 0.0 0.0\n2 0.001 50000.0\n3 0.01 200000.0\n"
                   "PILE BATTER AND SLOPE\n5.0\n3.0\nGROUP EFFECT FACTORS\n2\n1 0.0 0.8 1.2\n2 70.0 0.6 1.5\n"
                   "DEPTHS OF PRINTED P-Y CURVES\n3\n1 0.0\n2 10.0\n3 30.0\n"
                   "LOADING\n2\n1 1 10000.0 0.0 5000.0 1\n2 2 10000.0 0.0 0.0 1\n3\n1 0.0 20.0\n2 5.0 10.0\n3 10.0 0.0\n"
                   "SOIL MOVEMENTS\n3\n1 0.0 2.0\n2 10.0 1.0\n3 20.0 0.0\n");
}

std::string Ei_Only() { return Read_File(Fixture("e2e/fixtures/concrete_ei_only.txt")); }

struct HostileCase {
    const char* name;
    std::string input;
    int status;
};

std::vector<HostileCase> Hostile_Cases()
{
    const std::string sc = Soft_Clay();
    return {
        // Pile-head load types that name no pile-head condition.
        {"LoadTypeZero", Replace(sc, "1 1 10000.0 0.0 0.0 1", "1 0 10000.0 0.0 0.0 1"), 132},
        {"LoadTypeSix", Replace(sc, "2 2 10000.0 0.0 0.0 1", "2 6 10000.0 0.0 0.0 1"), 132},
        {"LoadTypeMinusOne", Replace(sc, "1 1 10000.0 0.0 0.0 1", "1 -1 10000.0 0.0 0.0 1"), 132},
        // LRFD load groups of no load type.
        {"LrfdGroupTypeZero", Replace(Lrfd(), "3 5 2000.0 0.0 0.0 0", "3 0 2000.0 0.0 0.0 0"), 133},
        {"LrfdGroupTypeFourteen", Replace(Lrfd(), "1 1 5000.0 0.0 40000.0 0", "1 14 5000.0 0.0 40000.0 0"), 133},
        // Stiffness-matrix method and point distribution outside their codes.
        {"KmatrixMethodThree", Replace(Special(), "FOUNDATION STIFFNESS\n0\n", "FOUNDATION STIFFNESS\n3\n"), 134},
        {"KmatrixMethodMinusOne", Replace(Special(), "FOUNDATION STIFFNESS\n0\n", "FOUNDATION STIFFNESS\n-1\n"), 134},
        // Stiffness cases scaled from a zero head deflection or rotation have
        // no stiffness: an unloaded load case 1 under method 1, or zero
        // maxima under method 2.
        {"KmatrixMethodOneFromZeroLoad",
         Replace(Replace(Special(), "FOUNDATION STIFFNESS\n0\n", "FOUNDATION STIFFNESS\n1\n"),
                 "1 1 10000.0 0.0 0.0 0", "1 1 0.0 0.0 0.0 0"),
         236},
        {"KmatrixMethodTwoZeroMaxima",
         Replace(Special(), "FOUNDATION STIFFNESS\n0\n3\n1\n", "FOUNDATION STIFFNESS\n2\n3\n1\n0.0\n0.0\n"), 236},
        {"KmatrixMethodTwoZeroRotation",
         Replace(Special(), "FOUNDATION STIFFNESS\n0\n3\n1\n", "FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.0\n"), 236},
        {"KmatrixDistributionTwo", Replace(Special(), "FOUNDATION STIFFNESS\n0\n3\n1\n", "FOUNDATION STIFFNESS\n0\n3\n2\n"), 134},
        // Layer depths that leave a gap, overlap, or turn upwards.
        {"LayerGap", With_Layers("2\n1 0.0 20.0\n50 300 0.02\n50 400 0.02\n1 25.0 70.0\n50 400 0.02\n50 800 0.01\n"), 135},
        {"LayerOverlap", With_Layers("2\n1 0.0 20.0\n50 300 0.02\n50 400 0.02\n1 15.0 70.0\n50 400 0.02\n50 800 0.01\n"), 135},
        {"LayerUpsideDown", With_Layers("1\n1 70.0 0.0\n50 300 0.02\n50 800 0.01\n"), 135},
        // Soil and rock properties no p-y criterion can use.
        {"WeakRockZeroModulus", With_Layers_And_Curves("1\n10 0.0 70.0\n140 300 0 50 0.0005\n140 300 0 50 0.0005\n"), 136},
        {"WeakRockNegativeModulus", With_Layers("1\n10 0.0 70.0\n140 300 -5 50 0.0005\n140 300 100000 50 0.0005\n"), 136},
        {"MassiveRockZeroStrength", With_Layers("1\n13 0.0 70.0\n150 0 1 0.25 50 2000000 0\n150 0 1 0.25 50 2000000 0\n"), 136},
        {"MassiveRockNegativeStrength", With_Layers("1\n13 0.0 70.0\n150 5000 1 0.25 50 2000000 0\n150 -1 1 0.25 50 2000000 0\n"), 136},
        {"MassiveRockStrengthIndex150", With_Layers("1\n13 0.0 70.0\n150 5000 1 0.25 150 2000000 0\n150 5000 1 0.25 150 2000000 0\n"), 136},
        {"MassiveRockTypeZero", With_Layers("1\n13 0.0 70.0\n150 5000 0 0.25 50 2000000 0\n150 5000 0 0.25 50 2000000 0\n"), 136},
        {"MassiveRockTinyIntactModulus", With_Layers("1\n13 0.0 70.0\n150 5000 1 0.25 50 1e-15 0\n150 5000 1 0.25 50 1e-15 0\n"), 136},
        {"ApiSandTinyK", With_Layers_And_Curves("1\n7 0.0 70.0\n60 35 1e-15\n60 35 1e-15\n"), 136},
        {"SandHugeK", With_Layers("1\n6 0.0 70.0\n60 35 1e15\n60 35 90\n"), 136},
        {"SandZeroUnitWeight", With_Layers_And_Curves("1\n6 0.0 70.0\n0 35 90\n0 35 90\n"), 136},
        {"SandFrictionAngle90", With_Layers("1\n6 0.0 70.0\n60 90 90\n60 35 90\n"), 136},
        {"SoftClayHugeUnitWeight", With_Layers("1\n1 0.0 70.0\n1e15 300 0.02\n50 800 0.01\n"), 136},
        {"SoftClayNegativeUnitWeight", With_Layers("1\n1 0.0 70.0\n-50 300 0.02\n50 800 0.01\n"), 136},
        {"SoftClayStrainAboveOne", With_Layers("1\n1 0.0 70.0\n50 300 2.0\n50 800 0.01\n"), 136},
        {"SoftClayNegativeStrain", With_Layers("1\n1 0.0 70.0\n50 300 -0.02\n50 800 0.01\n"), 136},
        {"StiffClayNegativeK", With_Layers("1\n3 0.0 70.0\n60 2000 0.005 -500\n60 2000 0.005 500\n"), 136},
        {"VuggyZeroStrength", With_Layers("1\n11 0.0 70.0\n140 0\n140 3000\n"), 136},
        {"PiedmontTestTypeFive", With_Layers("1\n12 0.0 70.0\n120 5 20 0 0 0\n120 5 20 0 0 0\n"), 136},
        {"PiedmontNegativeBlowCount", With_Layers("1\n12 0.0 70.0\n120 1 -20 0 0 0\n120 1 20 0 0 0\n"), 136},
        {"LoessNegativeConeResistance", With_Layers("1\n14 0.0 70.0\n100 -500\n100 500\n"), 136},
        {"CementedSiltFrictionAngle95", With_Layers("1\n15 0.0 70.0\n110 500 95 0.005 0\n110 500 30 0.005 0\n"), 136},
        {"HybridLiquefiedNegativeResidual", With_Layers("1\n9 0.0 70.0\n60 10 -5 0\n60 10 0 0\n"), 136},
        {"UserCurveHugeResistance", With_Layers("1\n17 0.0 70.0\n100 2\n0 0\n1 1e15\n100 2\n0 0\n1 100\n"), 136},
        // Values the criteria compute run: a zero unit weight at the top of a
        // massive rock at the ground (the first weight above zero is taken
        // there), no soft-clay strength at the ground surface (no soil
        // resistance there, also on a printed curve), no transverse bars in a
        // confined section (no confinement), LRFD factors of either sign.
        // Conditions the Parts number keep their numbers: a soil of no
        // stiffness anywhere (Runtime Error 11), a rectangular pile of no
        // depth under a bar layout (Runtime Error 39).
        {"MassiveRockZeroUnitWeightAtTop",
         With_Layers("1\n13 0.0 70.0\n0 5000 1 0.25 50 2000000 0\n150 5000 1 0.25 50 2000000 0\n"), -331},
        {"TransverseBarsNone", With_Section(Replace(kRectRebar, "Confined Section\n2\n4\n1\n", "Confined Section\n2\n4\n0\n")), 0},
        {"LrfdLoadFactorNegative", Replace(Lrfd(), "1 1.25 1.75 0", "1 -0.5 1.75 0"), 0},
        {"LrfdResistanceFactorAboveOne", Replace(Lrfd(), "0 0.9 0.9\n", "0 1.5 0.9\n"), 0},
        {"SoftClayZeroCohesionAtGround", With_Layers_And_Curves("1\n1 0.0 70.0\n50 0 0.02\n50 800 0.01\n"), 0},
        {"ElasticSubgradeZeroEverywhere", With_Layers("1\n16 0.0 70.0\n100 0\n100 0\n"), 211},
        {"RectangularDepthZero", With_Section(Replace(kRectRebar, "30.0\n24.0\n", "0\n24.0\n")), 239},
        // Conditions a criterion reports with its own number stay its own.
        {"WeakRockZeroStrength", With_Layers("1\n10 0.0 70.0\n140 0 100000 50 0.0005\n140 0 100000 50 0.0005\n"), 162},
        {"MassiveRockPoissonHalf", With_Layers("1\n13 0.0 70.0\n150 5000 1 0.5 50 2000000 0\n150 5000 1 0.5 50 2000000 0\n"), 186},
        // Angles of a right angle or more, and loads beyond what the solution carries.
        {"GroundSlopeHuge", Replace(sc, "LOADING\n", "PILE BATTER AND SLOPE\n1e6\n0\nLOADING\n"), 138},
        {"PileBatterRightAngle", Replace(sc, "LOADING\n", "PILE BATTER AND SLOPE\n0\n-90\nLOADING\n"), 138},
        {"ShearHuge", Replace(sc, "1 1 10000.0 0.0 0.0 1", "1 1 1e18 0.0 0.0 1"), 139},
        {"AxialThrustHuge", Replace(sc, "2 2 10000.0 0.0 0.0 1", "2 2 10000.0 0.0 -1e18 1"), 139},
        {"LrfdGroupMomentHuge", Replace(Lrfd(), "2 2 3000.0 10000.0 20000.0 0", "2 2 3000.0 1e19 20000.0 0"), 139},
        // Counts and increments beyond what the tables and integers hold.
        {"PrintIncrementZero", Replace(sc, "PrintSummaryOnly NO\n5\n", "PrintSummaryOnly NO\n0\n"), 137},
        {"PrintIncrementNegative", Replace(sc, "PrintSummaryOnly NO\n5\n", "PrintSummaryOnly NO\n-3\n"), 137},
        {"PrintIncrementLargest", Replace(sc, "PrintSummaryOnly NO\n5\n", "PrintSummaryOnly NO\n2147483647\n"), 0},
        {"SectionCountSmallest", Replace(sc, "SECTIONS\n1\n1\n11\n", "SECTIONS\n-2147483648\n1\n11\n"), 192},
        {"SectionCountMinusOne", Replace(sc, "SECTIONS\n1\n1\n11\n", "SECTIONS\n-1\n1\n11\n"), 192},
        {"LayerCountMinusOne", With_Layers("-1\n1 0.0 70.0\n50.0 300.0 0.02\n50.0 800.0 0.01\n"), 192},
        {"LayerCountSmallest", With_Layers("-2147483648\n1 0.0 70.0\n50.0 300.0 0.02\n50.0 800.0 0.01\n"), 192},
        // Every family of sections as it stands runs normally.
        {"RectangularShaftValid", With_Section(kRectRebar), 0},
        {"CasingValid", With_Section(kCasing), 0},
        {"CoreHValid", With_Section(kCoreH), 0},
        {"CoreAiscValid", With_Section(kCoreAisc), 0},
        {"SquareVoidStrandsValid", With_Section(kSquareVoidStrands), 0},
        {"HStrongValid", With_Section(kHStrong), 0},
        {"AiscWValid", With_Section(kAiscW), 0},
        {"AiscPipeValid", With_Section(kAiscPipe), 0},
        {"ElasticPlasticValid", With_Section(kElasticPlastic), 0},
        {"UserMEIValid", With_Section(kUserMEI), 0},
        {"UserMPhiValid", With_Section(kUserMPhi), 0},
        {"FeaturesValid", Features(), 0},
        // Values that are not finite or beyond any value of a model, in any block.
        {"SectionLengthHugeNegative", Replace(sc, "11\n60.0\n3\n", "11\n-1e308\n3\n"), 146},
        {"ElasticModulusTiny", Replace(sc, "29000000.0\n", "1e-308\n"), 146},
        {"ElasticModulusHuge", Replace(sc, "29000000.0\n", "-1e308\n"), 146},
        {"InertiaHugeNegative", Replace(sc, "2549.35\n2549.35\n", "-1e308\n2549.35\n"), 146},
        {"LayerDepthNaN", With_Layers("1\n1 nan 70.0\n50.0 300.0 0.02\n50.0 800.0 0.01\n"), 146},
        {"ShearInfinity", Replace(sc, "1 1 10000.0 0.0 0.0 1", "1 1 -Infinity 0.0 0.0 1"), 146},
        {"LoadTypeNaN", Replace(sc, "1 1 10000.0 0.0 0.0 1", "1 NaN 10000.0 0.0 0.0 1"), 146},
        {"LrfdFactorHuge", Replace(Lrfd(), "1 1.25 1.75 0", "1 1e308 1.75 0"), 146},
        {"BucklingShearHuge", Replace(Special(), "DATA PILE BUCKLING ANALYSIS\n0\n5\n1000.0\n",
                                      "DATA PILE BUCKLING ANALYSIS\n0\n5\n1e308\n"), 146},
        {"UserEIHuge", With_Section(Replace(kUserMEI, "4e10\n", "4e25\n")), 146},
        {"CurvatureTiny", With_Section(Replace(kUserMPhi, "2.5e-5\n", "2.5e-25\n")), 146},
        {"CastingYieldUnderflow", With_Section(Replace(kCasing, "36000\n", "1e-400\n")), 146},
        // Section values that must be greater than zero (or not negative).
        {"ConcreteStrengthZero", With_Section(Replace(kRectRebar, "4000.0\n", "0.0\n")), 152},
        {"RebarYieldNegative", With_Section(Replace(kRectRebar, "60000\n29e6\n8", "-60000\n29e6\n8")), 152},
        {"RebarAreaZero", With_Section(Replace(kRectRebar, "1.0\n0.79\n", "1.0\n0\n")), 152},
        {"TransverseSpacingZero", With_Section(Replace(kRectRebar, "0.2\n6.0\n", "0.2\n0\n")), 152},
        {"CasingWallZero", With_Section(Replace(kCasing, "36.0\n0.5\n", "36.0\n0\n")), 152},
        {"CasingModulusMinusOne", With_Section(Replace(kCasing, "29e6\n", "-1\n")), 152},
        {"PipeWallSmallestInteger", Replace(Special(), "0.5000000000\n0.5000000000\n", "-2147483648\n0.5000000000\n"), 152},
        {"CoreFlangeZero", With_Section(Replace(kCoreH, "0.5\n0.4\n", "0\n0.4\n")), 152},
        {"CoreAiscAreaZero", With_Section(Replace(kCoreAisc, "14.4\n", "0\n")), 152},
        {"StrandLossOne", With_Section(Replace(kSquareVoidStrands, "500.0\n0.2\n", "500.0\n1\n")), 152},
        {"StrandCoverNegative", With_Section(Replace(kSquareVoidStrands, "0.2\n3.0\n", "0.2\n-1\n")), 152},
        {"HWebZero", With_Section(Replace(kHStrong, "0.5\n0.4\n", "0.5\n0\n")), 152},
        {"AiscInertiaNegative", With_Section(Replace(kAiscW, "999\n", "-999\n")), 152},
        {"AiscPipeModulusZero", With_Section(Replace(kAiscPipe, "29e6\n", "0\n")), 152},
        {"ElasticModulusZero", Replace(sc, "29000000.0\n", "0\n"), 152},
        {"PlasticMomentNegative", With_Section(Replace(kElasticPlastic, "4.5e6\n", "-4.5e6\n")), 152},
        {"UserEINegative", With_Section(Replace(kUserMEI, "3.5e10\n", "-3.5e10\n")), 152},
        {"UserCurvatureNegative", With_Section(Replace(kUserMPhi, "1.5e-4\n", "-1.5e-4\n")), 152},
        {"ElasticWidthBeyondLargestSI",
         Replace(Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/pipe_in_sand_si.txt"), "610.0\n610.0\n",
                 "1e19\n610.0\n"),
         152},
        {"PipeDiameterBeyondLargest", With_Section(Replace(kAiscPipe, "24.0\n0.375\n", "2e6\n0.375\n")), 152},
        {"TransverseLegsNegative", With_Section(Replace(kRectRebar, "1\n3\n3\n60000", "1\n-3\n3\n60000")), 152},
        // Section parts that do not fit into one another.
        {"BarCageOffsetOutside", With_Section(Replace(kRectRebar, "0.79\n3.0\n0.0\n", "0.79\n3.0\n1000000\n")), 154},
        {"CasingWallAboveRadius", With_Section(Replace(kCasing, "36.0\n0.5\n", "36.0\n18.5\n")), 154},
        {"ElasticPipeWallAboveRadius", Replace(sc, "0.5\n0.5\n", "1000000\n0.5\n"), 154},
        {"AiscPipeWallAboveRadius", With_Section(Replace(kAiscPipe, "24.0\n0.375\n", "24.0\n13\n")), 154},
        {"VoidAsWideAsPile", With_Section(Replace(kSquareVoidStrands, "18\n8\n", "18\n18\n")), 154},
        {"ChamferHalfTheWidth", With_Section(Replace(kSquareVoidStrands, "0.75\n4000", "9\n4000")), 154},
        {"HFlangesMeet", With_Section(Replace(kHStrong, "10.0\n0.5\n", "10.0\n5\n")), 154},
        {"CoreWebWiderThanFlange", With_Section(Replace(kCoreH, "0.5\n0.4\n", "0.5\n11\n")), 154},
        {"UserCurvatureZeroAfterOrigin", With_Section(Replace(kUserMPhi, "1.5e-4\n", "0\n")), 154},
        {"UserCurveOnlyItsOrigin", With_Section("13\n60\n0\n24\n1\n0\n1\n0\n0\n"), 154},
        {"UserCurvesNone", With_Section("13\n60\n0\n24\n0\n"), 154},
        // LRFD factors, p-y multipliers and factored loads.
        {"LrfdLoadFactorAbove100", Replace(Lrfd(), "1 1.25 1.75 0", "1 1000000 1.75 0"), 157},
        {"LrfdResistanceFactorBeyond100", Replace(Lrfd(), "0 0.9 0.9\n", "0 150 0.9\n"), 157},
        {"LrfdFactoredShearBeyondLimit",
         Replace(Replace(Lrfd(), "1 1 5000.0 0.0 40000.0 0", "1 1 1e15 0.0 40000.0 0"), "1 1.25 1.75 0", "1 2 1.75 0"),
         173},
        {"PMultiplierNegative", Replace(Features(), "1 0.0 0.8 1.2", "1 0.0 -0.8 1.2"), 164},
        {"YMultiplierZero", Replace(Features(), "2 70.0 0.6 1.5", "2 70.0 0.6 0"), 164},
        // Loads, deflections and controls beyond what the solution carries.
        {"TipShearForceBeyondLimit", Replace(Features(), "3 2.0 5000.0", "3 2.0 5e16"), 139},
        {"DistributedLoadBeyondLimit", Replace(Features(), "1 0.0 20.0\n", "1 0.0 2e16\n"), 139},
        {"SoilMovementBeyondLimit", Replace(Features(), "1 0.0 2.0\n", "1 0.0 -2e16\n"), 139},
        {"BucklingShearBeyondLimit", Replace(Special(), "DATA PILE BUCKLING ANALYSIS\n0\n5\n1000.0\n",
                                             "DATA PILE BUCKLING ANALYSIS\n0\n5\n1e19\n"), 139},
        {"ThrustTableBeyondLimit", Replace(Ei_Only(), "2 200000.0\n", "2 1e17\n"), 139},
        // Controls with range checks of their own keep their own errors.
        {"ToleranceHuge", Replace(sc, "ConvergenceTolerance\n1.0E-5\n", "ConvergenceTolerance\n1e308\n"), 166},
        {"ToleranceTiny", Replace(sc, "ConvergenceTolerance\n1.0E-5\n", "ConvergenceTolerance\n1e-308\n"), 165},
    };
}

class HostileInput : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileInput, EndsWithItsStatusAndPrintsOnlyFiniteValues)
{
    const HostileCase& c = GetParam();
    TempDir d;
    Write_Names(d.path);
    Write_File(d / "input.txt", c.input);
    EXPECT_EQ(Run_LGO_In_Child(d.path), c.status);
    const std::string rpt = Read_File(d / "report.txt"), plt = Read_File(d / "plot.txt");
    EXPECT_FALSE(Text_Shows_Non_Finite_Value(rpt)) << "report";
    EXPECT_FALSE(Text_Shows_Non_Finite_Value(plt)) << "plot";
    if (c.status >= 100 && c.status <= 199) {
        const std::string err = "Input Data Error No. " + std::to_string(c.status - 100) + " ";
        EXPECT_TRUE(Contains(rpt, err) || c.status == 192 || c.status == 162 || c.status == 186
                    || c.status == 165 || c.status == 166)
            << err;
        EXPECT_TRUE(Contains(rpt, "The analysis ended due to input error No. " + std::to_string(c.status - 100) + "."));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HostileInput, ::testing::ValuesIn(Hostile_Cases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST(HostileInputTexts, NameTheLayerTheValueAndTheCase)
{
    TempDir d;
    Write_Names(d.path);
    Write_File(d / "input.txt", With_Layers("2\n1 0.0 20.0\n50 300 0.02\n50 400 0.02\n"
                                            "10 20.0 70.0\n140 300 -5 50 0.0005\n140 300 100000 50 0.0005\n"));
    EXPECT_EQ(Run_LGO_In_Child(d.path), 136);
    const std::string msg = Read_File(d / "msgs.txt");
    EXPECT_TRUE(Contains(msg, "initial modulus of rock at the top of soil layer 2 (WeakRock) is -0.500000E+01"));
    EXPECT_TRUE(Contains(msg, "It must be greater than zero."));

    Write_File(d / "input.txt", With_Layers("2\n1 0.0 20.0\n50 300 0.02\n50 400 0.02\n1 25.0 70.0\n50 400 0.02\n50 800 0.01\n"));
    EXPECT_EQ(Run_LGO_In_Child(d.path), 135);
    EXPECT_TRUE(Contains(Read_File(d / "msgs.txt"), "Soil layer 2 starts below the bottom of the layer above it (a gap)."));

    Write_File(d / "input.txt", Replace(Soft_Clay(), "2 2 10000.0 0.0 0.0 1", "2 6 10000.0 0.0 0.0 1"));
    EXPECT_EQ(Run_LGO_In_Child(d.path), 132);
    EXPECT_TRUE(Contains(Read_File(d / "report.txt"), "The load type of load case 2 in the LOADING data is 6."));
}

// The section, the value as given and what it must be; the LRFD combination
// and its factor; the row of the p-y multipliers; the line of a value that
// no model value can have.
TEST(HostileInputTexts, NameTheSectionTheCombinationTheRowAndTheLine)
{
    struct Case {
        std::string input;
        int status;
        std::vector<std::string> texts;
    } cases[] = {
        {With_Section(Replace(kSquareVoidStrands, "500.0\n0.2\n", "500.0\n1.5\n")), 152,
         {"Problem:  The fraction of loss of prestress of section 1 is 0.150000E+01.",
          "It must be at least zero and less than one.", "Solution: Correct the data of section 1."}},
        {With_Section(Replace(kCasing, "36.0\n0.5\n", "36.0\n18.5\n")), 154,
         {"In section 1 the casing wall thickness 0.185000E+02 is more than half the casing diameter 0.360000E+02."}},
        {Replace(Lrfd(), "0 0.9 0.9\n", "0 150 0.9\n"), 157,
         {"The resistance factor for flexure of LRFD load combination 1 is 0.150000E+03.",
          "A load or resistance factor must not exceed 100 in magnitude."}},
        {Replace(Features(), "2 70.0 0.6 1.5", "2 70.0 0.6 0"), 164,
         {"The y-multiplier of row 2 of the p-y multipliers is 0.000000E+00."}},
        {Replace(Soft_Clay(), "29000000.0\n", "-1e308\n"), 146,
         {"A value in the SECTIONS data, \"-1e308\", lies outside the range", "Location: line 42 of the input data file:\n-1e308\n"}},
    };
    for (const Case& c : cases) {
        TempDir d;
        Write_Names(d.path);
        Write_File(d / "input.txt", c.input);
        EXPECT_EQ(Run_LGO_In_Child(d.path), c.status);
        const std::string msg = Read_File(d / "msgs.txt"), rpt = Read_File(d / "report.txt");
        for (const std::string& t : c.texts) {
            EXPECT_TRUE(Contains(msg, t)) << t << "\n" << msg;
            EXPECT_TRUE(Contains(rpt, t)) << t;
        }
    }
}

TEST(HostileInputTexts, ATopWithinAMillionthOfTheLayerAboveIsTheSameInterface)
{
    TempDir d;
    Write_Names(d.path);
    Write_File(d / "input.txt", With_Layers("2\n1 0.0 20.0\n50 300 0.02\n50 400 0.02\n1 20.0000005 70.0\n50 400 0.02\n50 800 0.01\n"));
    EXPECT_EQ(Run_LGO_In_Child(d.path), 0);
}

TEST(HostileInputTexts, ALargePrintIncrementPrintsTheHeadNodeOnly)
{
    TempDir d;
    Write_Names(d.path);
    Write_File(d / "input.txt", Replace(Soft_Clay(), "PrintSummaryOnly NO\n5\n", "PrintSummaryOnly NO\n2147483647\n"));
    ASSERT_EQ(Run_LGO_In_Child(d.path), 0);
    const std::string rpt = Read_File(d / "report.txt");
    // The tables of the two cases (the first two of this layout) show node 1
    // (depth 0) and no other node.
    const std::string rule = "---------- ---------- ---------- ";
    size_t at = rpt.find(rule);
    ASSERT_NE(at, std::string::npos);
    int tables = 0;
    for (; at != std::string::npos && tables < 2; at = rpt.find(rule, rpt.find('\n', at))) {
        ++tables;
        std::istringstream rows(rpt.substr(rpt.find('\n', at) + 1));
        std::string row;
        std::getline(rows, row);
        EXPECT_EQ(row.rfind("      0.00 ", 0), 0u) << row;
        std::getline(rows, row);
        EXPECT_TRUE(row.empty()) << row;
    }
    EXPECT_EQ(tables, 2);
}

// A layer line refused in one analysis (soil code 0) must not crash a later
// analysis of the same process that has no SOIL LAYERS block.
TEST(HostileInputSequence, ARefusedLayerLineLeavesNoCodeThatALaterRunIndexes)
{
    TempDir a, b, c;
    for (TempDir* d : {&a, &b, &c}) Write_Names(d->path);
    // Two layers in the first run, so that the layering correction of the
    // third looks up the keywords of the layers its table still holds.
    Write_File(a / "input.txt", With_Layers("2\n1 0.0 20.0\n50 300 0.02\n50 400 0.02\n1 20.0 70.0\n50 400 0.02\n50 800 0.01\n"));
    Write_File(b / "input.txt", With_Layers("2\n0 0.0 20.0\n50 300 0.02\n50 400 0.02\n1 20.0 70.0\n50 400 0.02\n50 800 0.01\n"));
    std::string no_layers = Soft_Clay();
    no_layers = Replace(no_layers, kClayLayer, "");
    Write_File(c / "input.txt", Replace(no_layers, "UseLayeringCorrection NO", "UseLayeringCorrection YES"));
    const std::vector<int> st = Run_LGO_Sequence_In_Child({a.path, b.path, c.path});
    ASSERT_EQ(st.size(), 3u) << "the process crashed";
    EXPECT_EQ(st[0], 0);
    EXPECT_EQ(st[1], 176);
}

// Each output file in turn named /dev/full: the run ends with the runtime
// error of that file, named where the run messages go.
struct FullDiskCase {
    const char* names;
    int status;
    const char* text;
};

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, AFileThatCannotBeWrittenEndsTheRunWithItsError)
{
    if (!File_Exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
    const FullDiskCase& c = GetParam();
    TempDir d;
    Write_File(d / "NAMES.DAT", c.names);
    Write_File(d / "input.txt", Soft_Clay());
    EXPECT_EQ(Run_LGO_In_Child(d.path), c.status);
    if (c.status != 206) {
        const std::string msg = Read_File(d / "msgs.txt");
        EXPECT_TRUE(Contains(msg, c.text)) << msg;
        EXPECT_TRUE(Contains(msg, "The file /dev/full could not take what was written"));
        EXPECT_TRUE(Contains(msg, "The analysis ended due to runtime error No. " + std::to_string(c.status - 200) + "."));
        EXPECT_FALSE(Contains(msg, "The analysis ended normally."));
    } else {
        EXPECT_TRUE(Contains(Read_File(d / "report.txt"), "The analysis ended due to runtime error No. 6."));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachOutput, FullDisk,
    ::testing::Values(FullDiskCase{"input.txt\n/dev/full\nplot.txt\nmsgs.txt\n", 204, "**** Runtime Error No. 4 ****"},
                      FullDiskCase{"input.txt\nreport.txt\n/dev/full\nmsgs.txt\n", 205, "**** Runtime Error No. 5 ****"},
                      FullDiskCase{"input.txt\nreport.txt\nplot.txt\n/dev/full\n", 206, ""}),
    [](const ::testing::TestParamInfo<FullDiskCase>& info) { return "Status" + std::to_string(info.param.status); });

// An input error outranks a file that cannot be written.
TEST(FullDiskStatus, AnInputErrorKeepsItsStatus)
{
    if (!File_Exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
    TempDir d;
    Write_File(d / "NAMES.DAT", "input.txt\nreport.txt\n/dev/full\nmsgs.txt\n");
    Write_File(d / "input.txt", Replace(Soft_Clay(), "1 1 10000.0 0.0 0.0 1", "1 0 10000.0 0.0 0.0 1"));
    EXPECT_EQ(Run_LGO_In_Child(d.path), 132);
}

} // namespace
