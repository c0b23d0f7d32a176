// Input values at the edge of what the p-y criteria and the pile solution
// compute, each run through LGO in a fresh process: values the criteria
// compute soundly run (a subgrade modulus or cone resistance of zero at the
// top of a layer, a negative LRFD load factor, layer depths that meet after
// rounding), checked against independent numbers; and wrong values end with
// the error the value's condition has (the Parts' own numbers where they
// give one), whose Location names and quotes the input line that holds the
// value, also for errors found after the input is read.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Independent_Pile_Model.h"
#include "../examples/Example_Runs.h"
#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

std::string Example(const char* name) { return Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/" + name); }
std::string Soft_Clay() { return Example("pipe_in_soft_clay_uscs.txt"); }
std::string Sand_SI() { return Example("pipe_in_sand_si.txt"); }
std::string Lrfd() { return Example("lrfd_pipe_in_clay_uscs.txt"); }
std::string Special() { return Example("pipe_special_analyses_uscs.txt"); }

const std::string kClayLayer = "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 300.0 0.02\n50.0 800.0 0.01\n";
const std::string kPipeSection = "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.9137\n36.9137\n"
                                 "2549.35\n2549.35\n";

// The soft-clay example (a 24 in pipe, 60 ft, US customary) with its soil
// profile or its section replaced.
std::string With_Layers(const std::string& layers) { return Replace(Soft_Clay(), kClayLayer, "SOIL LAYERS\n" + layers); }
std::string With_Section(const std::string& body) { return Replace(Soft_Clay(), kPipeSection, "SECTIONS\n1\n1\n" + body); }
std::string With_Options(const std::string& from, const std::string& to) { return Replace(Soft_Clay(), from, to); }

// Each input runs through LGO in a fresh process.
using Run_Result = Example_Run;
Run_Result Run_Input(const std::string& input) { return Run_Input_Text(input); }

// The nodal records of load case `lc` (1-based): depth, deflection, moment,
// shear, soil reaction, EI.
std::vector<Plot_Record> Case_Nodes(const std::string& plot, int lc, int nodes)
{
    const std::vector<Plot_Record> all = Plot_Records(plot, "Line 10(");
    if (all.size() < (size_t)(lc * nodes)) return {};
    return std::vector<Plot_Record>(all.begin() + (lc - 1) * nodes, all.begin() + lc * nodes);
}

// The number of the input line that reads `text` exactly, the given
// occurrence of it after the line `after` (from the start when empty); 0 if
// there is none.
int Line_Of(const std::string& input, const std::string& text, int occurrence = 1, const std::string& after = "")
{
    std::istringstream in(input);
    int n = 0, seen = 0;
    bool counting = after.empty();
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (!counting) {
            counting = line == after;
            continue;
        }
        if (line == text && ++seen == occurrence) return n;
    }
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Values the criteria compute soundly run.

struct Accepted_Case {
    const char* name;
    std::string input;
    int status;
};

std::vector<Accepted_Case> Accepted_Cases()
{
    return {
        // k = n_h z: an elastic subgrade modulus of 0 at the top of the layer.
        {"ElasticSubgradeZeroAtTop", With_Layers("1\n16 0.0 70.0\n50.0 0.0\n50.0 700.0\n"), 0},
        // Loess whose cone resistance is 0 at the top of the layer.
        {"LoessZeroConeResistanceAtTop", With_Layers("1\n14 0.0 70.0\n100.0 0.0\n100.0 500.0\n"), 0},
        // A soft clay whose strength is 0 at the top of a lower layer (its
        // first node): not below the first node, so no error.
        {"SoftClayZeroStrengthAtTopOfSecondLayer",
         With_Layers("2\n1 0.0 10.0\n50.0 300.0 0.02\n50.0 400.0 0.02\n1 10.0 70.0\n50.0 0.0 0.02\n50.0 800.0 0.01\n"),
         0},
        // A stiff clay's subgrade modulus of 0 asks for its default.
        {"StiffClayZeroModulusAtBottom",
         With_Layers("1\n3 0.0 70.0\n60.0 1500.0 0.007 500.0\n60.0 2500.0 0.005 0.0\n"), 0},
        // A sand whose unit weight is 0 at the ground surface.
        {"SandZeroUnitWeightAtTheSurface", With_Layers("1\n7 0.0 70.0\n0.0 35.0 90.0\n60.0 35.0 90.0\n"), 0},
        // A p-multiplier of 0 (no soil resistance at those depths).
        {"PMultiplierZero",
         Replace(Replace(Soft_Clay(), "UsePYModifiers NO", "UsePYModifiers YES"), "LOADING\n",
                 "GROUP EFFECT FACTORS\n2\n1 0.0 0.0 1.0\n2 70.0 1.0 1.0\nLOADING\n"),
         0},
        // A thin layer (0.1 ft) written from 10.01 ft under a layer that ends
        // at 10.0 ft: the same depth rounded twice, however thin the layer.
        {"ThinLayerMeetsAfterRounding",
         With_Layers("3\n1 0.0 10.0\n50.0 300.0 0.02\n50.0 400.0 0.02\n1 10.01 10.1\n50.0 400.0 0.02\n"
                     "50.0 410.0 0.02\n1 10.1 70.0\n50.0 410.0 0.02\n50.0 800.0 0.01\n"),
         0},
        // An LRFD combination with a negative load factor on the live load.
        {"LrfdNegativeLoadFactor", Replace(Lrfd(), "1 1.25 1.75 0", "1 1.25 -0.5 0"), 0},
    };
}

class AcceptedEdgeValue : public ::testing::TestWithParam<Accepted_Case> {};

TEST_P(AcceptedEdgeValue, RunsAndPrintsOnlyFiniteValues)
{
    const Accepted_Case& c = GetParam();
    const Run_Result r = Run_Input(c.input);
    EXPECT_EQ(r.status, c.status) << r.msgs;
    EXPECT_FALSE(Text_Shows_Non_Finite_Value(r.report));
    EXPECT_FALSE(Text_Shows_Non_Finite_Value(r.plot));
    EXPECT_FALSE(Contains(r.report, "Input Data Error No."));
}

INSTANTIATE_TEST_SUITE_P(Table, AcceptedEdgeValue, ::testing::ValuesIn(Accepted_Cases()),
                         [](const ::testing::TestParamInfo<Accepted_Case>& info) { return std::string(info.param.name); });

// The elastic subgrade k = n_h z (0 at the ground surface, 700 pci at 70 ft)
// under the 24 in pipe: the engine's pile-head deflection against a second,
// unrelated solution (beam elements on the same linear springs, Es = k b),
// within the discretisation error of 100 increments (T = (EI / n_h b)^(1/5)
// is about 75 in, the node spacing 7.2 in: (h / T)^2 about 1 %); and against
// the same soil with 0.001 pci at the top, within 2e-5.
TEST(AcceptedEdgeValueResults, ElasticSubgradeGrowingFromZeroMatchesAnIndependentSolution)
{
    const Run_Result zero = Run_Input(With_Layers("1\n16 0.0 70.0\n50.0 0.0\n50.0 700.0\n"));
    const Run_Result tiny = Run_Input(With_Layers("1\n16 0.0 70.0\n50.0 0.001\n50.0 700.0\n"));
    ASSERT_EQ(zero.status, 0) << zero.msgs;
    ASSERT_EQ(tiny.status, 0) << tiny.msgs;
    const double EI = 29.0e6 * 2549.35, b = 24.0, nh = 700.0 / 840.0;   // pci per inch of depth
    for (int lc : {1, 2}) {
        const std::vector<Plot_Record> n0 = Case_Nodes(zero.plot, lc, 101), n1 = Case_Nodes(tiny.plot, lc, 101);
        ASSERT_EQ(n0.size(), 101u);
        ASSERT_EQ(n1.size(), 101u);
        const double y0 = n0.front().values[1], y1 = n1.front().values[1];
        EXPECT_NEAR(y0, y1, 2.0e-5 * std::fabs(y1)) << "load case " << lc;
        // The soil reaction at the ground surface is zero: no modulus there.
        EXPECT_EQ(n0.front().values[4], 0.0);

        struct Soil { double nh, b; };
        static Soil soil;
        soil = {nh, b};
        Pile_Problem P;
        P.length = 720.0;
        P.EI = EI;
        P.elements = 240;
        P.fixed_head = lc == 2;  // case 2: shear and zero slope
        P.head_shear = 10000.0;
        P.curve_at = [](double z, const void*) {
            PY_Curve c;
            c.kind = PY_Curve::kLinear;
            c.k_linear = soil.nh * z * soil.b;
            return c;
        };
        const Pile_Solution s = Solve_Independent_Pile(P);
        ASSERT_TRUE(s.converged);
        EXPECT_NEAR(y0, s.head_deflection, 0.02 * std::fabs(s.head_deflection)) << "load case " << lc;
    }
}

// Combination 1 of the LRFD example with the live-load factor -0.5: the
// pile-head shear and moment of its case are the factored sums
// 1.25 x 5000 - 0.5 x 3000 lb and 1.25 x 0 - 0.5 x 10000 in-lb.
TEST(AcceptedEdgeValueResults, NegativeLrfdFactorGivesTheFactoredSum)
{
    const Run_Result r = Run_Input(Replace(Lrfd(), "1 1.25 1.75 0", "1 1.25 -0.5 0"));
    ASSERT_EQ(r.status, 0) << r.msgs;
    const std::vector<Plot_Record> n = Case_Nodes(r.plot, 1, 101);
    ASSERT_EQ(n.size(), 101u);
    EXPECT_NEAR(n[0].values[3], 1.25 * 5000.0 - 0.5 * 3000.0, 1e-6 * 4750.0);
    EXPECT_NEAR(n[0].values[2], -0.5 * 10000.0, 1e-6 * 5000.0);
}

// 10 ft written as 3.048 m over a layer written from 3.05 m: the two depths
// are one depth rounded twice, and the run is that of the profile whose
// second layer starts at 3.048 m, value for value. A gap of 0.1 m is no
// rounding: Input Data Error 35, naming the lines of both layers.
TEST(AcceptedEdgeValueResults, LayerDepthsThatMeetAfterRoundingRunAsOneDepth)
{
    const std::string layers = "SOIL LAYERS\n2\n7 0.0 3.048\n10.0 35.0 24400.0\n10.0 35.0 24400.0\n"
                               "7 TOP 25.0\n10.0 38.0 30000.0\n10.0 38.0 30000.0\n";
    const std::string sand = Sand_SI();
    const size_t at = sand.find("SOIL LAYERS\n");
    const size_t end = sand.find("LOADING\n");
    ASSERT_NE(at, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    auto with_top = [&](const std::string& top) {
        return sand.substr(0, at) + Replace(layers, "TOP", top) + sand.substr(end);
    };
    const Run_Result rounded = Run_Input(with_top("3.05")), exact = Run_Input(with_top("3.048"));
    ASSERT_EQ(rounded.status, exact.status) << rounded.msgs;
    ASSERT_GE(exact.status, -9999);
    ASSERT_LT(exact.status, 100) << exact.msgs;
    EXPECT_EQ(Plot_Records(rounded.plot, "Line 10(").size(), Plot_Records(exact.plot, "Line 10(").size());
    const std::vector<Plot_Record> a = Plot_Records(rounded.plot, "Line 10("), b = Plot_Records(exact.plot, "Line 10(");
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) EXPECT_EQ(a[i].values, b[i].values) << "record " << i;

    const std::string gap_input = with_top("3.148");
    const Run_Result gap = Run_Input(gap_input);
    EXPECT_EQ(gap.status, 135);
    const std::string where = "Location: lines " + std::to_string(Line_Of(gap_input, "7 0.0 3.048")) + " and "
                              + std::to_string(Line_Of(gap_input, "7 3.148 25.0")) + " of the input data file:\n"
                              + "7 0.0 3.048\n7 3.148 25.0\n";
    EXPECT_TRUE(Contains(gap.msgs, where)) << gap.msgs;
    EXPECT_TRUE(Contains(gap.report, where));
}

// ---------------------------------------------------------------------------
// Wrong values: the error and the line(s) its Location names.

struct Wrong_Case {
    const char* name;
    std::string input;
    int status;
    std::vector<std::string> lines;  // the input lines named, in line order
    std::vector<std::string> texts;  // parts of the error text
    int occurrence = 1;              // which occurrence of the first line's text
    std::string after = "";          // counted after this line (a block keyword)
};

std::vector<Wrong_Case> Wrong_Cases()
{
    const std::string concrete = "4000.0\n0.75\nUse default concrete tensile strength\n"
                                 "Use internal stress-strain curve for concrete\n";
    const std::string no_softening = "Do not Adjust Softening of Moment Curvature\n";
    const std::string shaft_tail = "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n" + no_softening;
    const std::string circle = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29e6\n8\n1\n8\n"
                               "1.0\n0.79\n3.0\n0.0\n";
    return {
        // Soil properties: the row's own line, the rule the value breaks.
        {"StrainOnTheTopRow", With_Layers("1\n1 0.0 70.0\n50.0 300.0 5.0\n50.0 800.0 0.01\n"), 136,
         {"50.0 300.0 5.0"}, {"The Epsilon-50 at the top of soil layer 1 (SoftClay) is 0.500000E+01.",
                               "It must lie from 0 to 1."}},
        {"ModulusBeyondTheMagnitudeLimit",
         With_Layers("1\n3 0.0 70.0\n60.0 1500.0 0.007 8.1e11\n60.0 2500.0 0.005 500.0\n"), 136,
         {"60.0 1500.0 0.007 8.1e11"}, {"It must not exceed 1.0E+10 in magnitude."}},
        {"StrainBelowTheSmallestMagnitude", With_Layers("1\n1 0.0 70.0\n50.0 300.0 0.02\n50.0 800.0 1e-10\n"), 136,
         {"50.0 800.0 1e-10"}, {"It must be zero or not smaller than 1.0E-09 in magnitude."}},
        {"VuggyLimestoneZeroStrength", With_Layers("1\n11 0.0 70.0\n140.0 0.0\n140.0 3000.0\n"), 136,
         {"140.0 0.0"}, {"It must be greater than zero."}},
        {"SandWithoutWeightDownToIt",
         With_Layers("2\n16 0.0 10.0\n0.0 100.0\n0.0 100.0\n7 10.0 70.0\n0.0 35.0 90.0\n60.0 35.0 90.0\n"), 136,
         {"0.0 35.0 90.0"}, {"The unit weights from the ground surface down to it are all zero"}},
        {"LayerOverlap",
         With_Layers("2\n1 0.0 20.0\n50 300 0.02\n50 400 0.02\n1 19.5 70.0\n50 400 0.02\n50 800 0.01\n"), 135,
         {"1 0.0 20.0", "1 19.5 70.0"}, {"starts above the bottom of the layer above it (an overlap)."}},
        // The criteria's own errors, found while the pile is analysed, name
        // the two rows the property at the depth comes from.
        {"SoftClayNoStrengthBelowItsTop",
         With_Layers("2\n1 0.0 10.0\n50.0 300.0 0.02\n50.0 400.0 0.02\n1 10.0 70.0\n50.0 0.0 0.02\n50.0 0.0 0.01\n"), 112,
         {"50.0 0.0 0.02", "50.0 0.0 0.01"}, {"A negative or zero value of cohesion was input for a soft clay soil."}},
        {"SoftClayNegativeStrengthAtItsTop", With_Layers("1\n1 0.0 70.0\n50.0 -10.0 0.02\n50.0 800.0 0.01\n"), 112,
         {"50.0 -10.0 0.02", "50.0 800.0 0.01"}, {}},
        {"SoftClayWithJNoStrength",
         With_Layers("2\n1 0.0 10.0\n50.0 300.0 0.02\n50.0 400.0 0.02\n2 10.0 70.0\n50.0 0.0 0.02 0.5\n"
                     "50.0 0.0 0.01 0.5\n"),
         171,
         {"50.0 0.0 0.02 0.5", "50.0 0.0 0.01 0.5"}, {"a soft clay with J."}},
        {"StiffClayNoFreeWaterNoStrength", With_Layers("1\n4 0.0 70.0\n60.0 0.0 0.007\n60.0 0.0 0.005\n"), 113,
         {"60.0 0.0 0.007", "60.0 0.0 0.005"}, {"Zero was input for cohesion of stiff clay without free water."}},
        {"StiffClayFreeWaterNoStrength", With_Layers("1\n3 0.0 70.0\n60.0 0.0 0.007 500\n60.0 0.0 0.005 500\n"),
         114, {"60.0 0.0 0.007 500", "60.0 0.0 0.005 500"}, {"A zero was input for the cohesion of a stiff clay."}},
        {"CementedSiltNoFrictionAngle",
         With_Layers("1\n15 0.0 70.0\n110.0 500.0 0.0 0.005 0\n110.0 500.0 0.0 0.005 0\n"), 110,
         {"110.0 500.0 0.0 0.005 0", "110.0 500.0 0.0 0.005 0"}, {}},
        {"CementedSiltNoCohesionBelowItsTop",
         With_Layers("1\n15 0.0 70.0\n110.0 0.0 30.0 0.005 0\n110.0 0.0 32.0 0.005 0\n"), 148,
         {"110.0 0.0 30.0 0.005 0", "110.0 0.0 32.0 0.005 0"}, {"a soil defined as cemented silt."}},
        {"WeakRockNoStrength", With_Layers("1\n10 0.0 70.0\n140 0 100000 50 0.0005\n140 0 100000 50 0.0005\n"), 162,
         {"140 0 100000 50 0.0005", "140 0 100000 50 0.0005"}, {"Input Data Error No. 62"}},
        {"WeakRockStrainFactorTooLarge",
         With_Layers("1\n10 0.0 70.0\n140 300 100000 50 0.02\n140 300 100000 50 0.02\n"), 163,
         {"140 300 100000 50 0.02", "140 300 100000 50 0.02"}, {"Input Data Error No. 63"}},
        {"MassiveRockPoissonRatioAboveHalf",
         With_Layers("1\n13 0.0 70.0\n150 5000 1 0.6 50 2000000 0\n150 5000 1 0.6 50 2000000 0\n"), 186,
         {"150 5000 1 0.6 50 2000000 0", "150 5000 1 0.6 50 2000000 0"}, {"Input Error No. 86"}},
        {"MassiveRockNoModulus", With_Layers("1\n13 0.0 70.0\n150 5000 1 0.25 50 0 0\n150 5000 1 0.25 50 0 0\n"),
         182, {"150 5000 1 0.25 50 0 0", "150 5000 1 0.25 50 0 0"}, {"Input Data Error No. 82"}},
        {"MassiveRockNegativeIntactModulusWithoutMassModulus",
         With_Layers("1\n13 0.0 70.0\n150 5000 1 0.25 50 -1 0\n150 5000 1 0.25 50 -1 0\n"), 182,
         {"150 5000 1 0.25 50 -1 0", "150 5000 1 0.25 50 -1 0"}, {"Input Data Error No. 82"}},
        // Section values on their own lines.
        {"CasingWallZero",
         With_Section("2\n60.0\n0.0\n36.0\n0\n36000\n29e6\n" + concrete + "No rebar\n" + no_softening), 152, {"0"},
         {"The casing wall thickness of section 1 is 0.000000E+00.", "It must be greater than zero."}, 1, "SECTIONS"},
        {"PipeWallAboveItsRadius", With_Section("4\n60.0\n0.0\n24.0\n12.5\n36000\n29e6\n"), 154, {"24.0", "12.5"},
         {"the pipe wall thickness 0.125000E+02 is more than half the pipe diameter 0.240000E+02"}},
        // The pile width is the echo's Error 27, not a section-value error.
        {"ShaftDiameterZero", With_Section("1\n60.0\n0.0\n0.0\n" + concrete + "No rebar\n" + shaft_tail), 127,
         {"0.0"}, {"Input Data Error No. 27"}, 2, "SECTIONS"},
        {"PipeDiameterNegative", With_Section("4\n60.0\n0.0\n-24.0\n0.5\n36000\n29e6\n"), 127, {"-24.0"},
         {"Input Data Error No. 27"}},
        // Loads: the quantity and its unit.
        {"ShearBeyondTheLoadLimit", Replace(Soft_Clay(), "1 1 10000.0 0.0 0.0 1", "1 1 1e18 0.0 0.0 1"), 139,
         {"1 1 1e18 0.0 0.0 1"},
         {"The pile-head shear force of load case 1 in the LOADING data is 0.100000E+19 lbs.",
          "It must not exceed 1.0E+15 lbs in magnitude."}},
        {"RotationalStiffnessBeyondTheLoadLimit",
         Replace(Soft_Clay(), "2 2 10000.0 0.0 0.0 1", "2 3 10000.0 -2e16 0.0 1"), 139, {"2 3 10000.0 -2e16 0.0 1"},
         {"The pile-head rotational stiffness of load case 2 in the LOADING data is -0.200000E+17 in-lb/radian."}},
        // An LRFD factor statement over two lines: the line of the factor.
        {"LrfdFactorOnTheSecondLineOfItsStatement",
         Replace(Lrfd(), "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\n", "1 1.25 1.75 0 0 0 0 0\n0 0 0 0 0 0 200 0.9\n"),
         157, {"0 0 0 0 0 0 200 0.9"}, {"The resistance factor for flexure of LRFD load combination 1 is 0.200000E+03."}},
        {"PMultiplierNegative",
         Replace(Replace(Soft_Clay(), "UsePYModifiers NO", "UsePYModifiers YES"), "LOADING\n",
                 "GROUP EFFECT FACTORS\n2\n1 0.0 1.0 1.0\n2 70.0 -0.5 1.0\nLOADING\n"),
         164, {"2 70.0 -0.5 1.0"}, {"The p-multiplier of row 2 of the p-y multipliers is -0.500000E+00."}},
        // Errors found after the reader: the echo's and the analyses' checks.
        {"StiffnessMatrixMethodThree", Replace(Special(), "FOUNDATION STIFFNESS\n0\n", "FOUNDATION STIFFNESS\n3\n"),
         134, {"3"}, {"Input Data Error No. 34"}, 1, "FOUNDATION STIFFNESS"},
        {"CyclesBelowTwo", With_Options("Loading STATIC\n", "Loading CYCLIC\n1.5\n"), 122, {"1.5"},
         {"Input Data Error No. 22", "Input Data Error No. 28"}},
        {"PrintedCurveBelowTheTip",
         Replace(Replace(Soft_Clay(), "PrintPYCurves NO", "PrintPYCurves YES"), "LOADING\n",
                 "DEPTHS OF PRINTED P-Y CURVES\n3\n1 65.0\n2 10.0\n3 20.0\nLOADING\n"),
         130, {"1 65.0"}, {"Input Data Error No. 30"}},
    };
}

class WrongValue : public ::testing::TestWithParam<Wrong_Case> {};

TEST_P(WrongValue, EndsWithItsErrorNamingTheLineOfTheValue)
{
    const Wrong_Case& c = GetParam();
    const Run_Result r = Run_Input(c.input);
    EXPECT_EQ(r.status, c.status) << r.msgs;
    std::vector<int> numbers;
    for (size_t i = 0; i < c.lines.size(); ++i) {
        const int occurrence = (i == 0) ? c.occurrence : (c.lines[i] == c.lines[0] ? c.occurrence + 1 : 1);
        numbers.push_back(Line_Of(c.input, c.lines[i], occurrence, c.after));
        ASSERT_GT(numbers.back(), 0) << c.lines[i];
    }
    std::string where = numbers.size() == 1
                            ? "Location: line " + std::to_string(numbers[0]) + " of the input data file:\n"
                            : "Location: lines " + std::to_string(numbers[0]) + " and " + std::to_string(numbers[1])
                                  + " of the input data file:\n";
    for (const std::string& line : c.lines) where += line + "\n";
    EXPECT_TRUE(Contains(r.msgs, where)) << where << "\n---\n" << r.msgs;
    EXPECT_TRUE(Contains(r.report, where)) << where;
    for (const std::string& t : c.texts) EXPECT_TRUE(Contains(r.report, t)) << t;
    EXPECT_FALSE(Text_Shows_Non_Finite_Value(r.report));
}

INSTANTIATE_TEST_SUITE_P(Table, WrongValue, ::testing::ValuesIn(Wrong_Cases()),
                         [](const ::testing::TestParamInfo<Wrong_Case>& info) { return std::string(info.param.name); });

// Where a Part numbers a condition, its number stands: a bar layout in a
// section of no diameter (Runtime Error 40) or smaller than the bar (39) is
// the layout's, before any check of the section values.
TEST(PartNumbers, BarLayoutsOfASectionOfNoSizeKeepTheirRuntimeErrors)
{
    const std::string concrete = "4000.0\n0.75\nUse default concrete tensile strength\n"
                                 "Use internal stress-strain curve for concrete\n";
    const std::string tail = "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n"
                             "Do not Adjust Softening of Moment Curvature\n";
    const std::string bars = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29e6\n8\n1\n8\n";
    const Run_Result smaller = Run_Input(With_Section("1\n60.0\n0.0\n0.0\n" + concrete + bars + "1.0\n0.79\n3.0\n0.0\n" + tail));
    EXPECT_EQ(smaller.status, 239);
    EXPECT_TRUE(Contains(smaller.report, "**** Runtime Error No. 39 ****"));
    const Run_Result none = Run_Input(With_Section("1\n60.0\n0.0\n0.0\n" + concrete + bars + "0.0\n0.79\n3.0\n0.0\n" + tail));
    EXPECT_EQ(none.status, 240);
    EXPECT_TRUE(Contains(none.report, "**** Runtime Error No. 40 ****"));
    for (const Run_Result* r : {&smaller, &none}) EXPECT_FALSE(Contains(r->report, "Input Data Error No. 52"));
}
