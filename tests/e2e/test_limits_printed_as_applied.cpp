// Every message of the soil, rock and echo checks that names the limit of a
// value prints the limit that the check applies, with the digits that tell
// it from the value: the strength warnings of soft clay, the stiff clays,
// weak rock and vuggy limestone, the echo's check of the unit weights, and
// the loess criterion's number of cycles. Each limit is tried in US customary
// and SI input with a value just beyond it (a rounded figure of the limit
// would lie on the wrong side of some of them), one further beyond, and one
// just within it, which gets no message. Each run is a fresh process.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../examples/Example_Runs.h"
#include "Limit_Pile_Input.h"
#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

// A number of the message, as printed, and its decimals.
struct Figure {
    bool found = false;
    double value = 0.0;
    int decimals = 0;
};

// The number printed right after the first occurrence of `before` at or
// after `from` in the text.
Figure Figure_After(const std::string& text, const std::string& before, size_t from = 0)
{
    Figure f;
    const size_t at = text.find(before, from);
    if (at == std::string::npos) return f;
    const char* start = text.c_str() + at + before.size();
    while (*start == ' ') ++start;
    char* end = nullptr;
    f.value = std::strtod(start, &end);
    if (end == start) return f;
    f.found = true;
    const std::string token(start, static_cast<size_t>(end - start));
    const size_t dot = token.find('.');
    f.decimals = dot == std::string::npos ? 0 : static_cast<int>(token.size() - dot - 1);
    return f;
}

struct Limit_Message {
    std::string name;
    bool us;
    int code;                    // soil-type code of the one layer
    std::string items_before;    // the items of the layer's lines before the value
    std::string items_after;     // and after it
    double limit;                // the limit applied, in the unit the input gives the value
    int side;                    // -1: the message is for values below the limit, +1 above
    std::vector<double> outside; // values that get the message
    double inside;               // a value that gets none
    int warning;                 // the warning number of the message (0: an echo note or an error)
    std::string section;         // where the message stands in the report
    std::string before_limit;    // the text just before the printed limit
    std::string before_value;    // the text just before the printed value ("" when none is printed)
    double cycles = 0.0;         // cyclic loading with this number of cycles when above 0
};

void PrintTo(const Limit_Message& m, std::ostream* os) { *os << m.name; }

// One layer from the ground surface to 50 ft (15.24 m) with the value in its
// place on both lines.
std::string Soil(const Limit_Message& m, double value)
{
    char v[64];
    std::snprintf(v, sizeof v, "%.17g", value);
    const std::string items = m.items_before + v + m.items_after;
    return "1\n" + std::to_string(m.code) + " 0.0 " + (m.us ? "50.0" : "15.24") + "\n" + items + "\n" + items + "\n";
}

std::string Input(const Limit_Message& m, double value)
{
    std::string text = Limit_Pile_Input(m.us, Soil(m, value), m.us ? "10.0" : "3.048");
    if (m.cycles > 0.0) {
        char n[64];
        std::snprintf(n, sizeof n, "Loading CYCLIC\n%.17g\n", m.cycles);
        text = Replace(text, "Loading STATIC\n", n);
    }
    return text;
}

// The cone resistance of the loess whose number of cycles is the value:
// 500 psi, 3447.378646584181 kPa.
double Cone_Resistance(bool us) { return us ? 500.0 : 3447.378646584181; }

class LimitPrintedAsApplied : public ::testing::TestWithParam<Limit_Message> {};

TEST_P(LimitPrintedAsApplied, TellsTheValueFromTheLimit)
{
    const Limit_Message& m = GetParam();
    Figure last;   // the limit printed for the last value beyond it
    for (double value : m.outside) {
        SCOPED_TRACE("value " + std::to_string(value));
        Limit_Message c = m;
        if (m.cycles > 0.0) c.cycles = value;
        const Example_Run r = Run_Input_Text(Input(c, m.cycles > 0.0 ? Cone_Resistance(m.us) : value));
        if (m.warning != 0) {
            EXPECT_EQ(r.status, -m.warning) << r.msgs;
        }
        const size_t from = r.report.find(m.section);
        ASSERT_NE(from, std::string::npos) << m.section;
        const Figure L = Figure_After(r.report, m.before_limit, from);
        ASSERT_TRUE(L.found) << r.report.substr(from, 1500);
        last = L;
        // The limit printed is the limit applied, to its last digit ...
        EXPECT_LE(std::fabs(L.value - m.limit), 0.5000001 * std::pow(10.0, -L.decimals)) << L.value;
        // ... on the same side of the value as the limit applied.
        if (m.side < 0) {
            EXPECT_LT(value, L.value);
        } else {
            EXPECT_GT(value, L.value);
        }
        if (!m.before_value.empty()) {
            const Figure V = Figure_After(r.report, m.before_value, from);
            ASSERT_TRUE(V.found);
            EXPECT_LE(std::fabs(V.value - value), 0.5000001 * std::pow(10.0, -V.decimals)) << V.value;
            if (m.side < 0) {
                EXPECT_LT(V.value, L.value);
            } else {
                EXPECT_GT(V.value, L.value);
            }
        }
    }
    // The value within the limit lies on the other side of the limit printed
    // (or on it).
    if (m.side < 0) {
        EXPECT_GE(m.inside, last.value);
    } else {
        EXPECT_LE(m.inside, last.value);
    }
    Limit_Message c = m;
    if (m.cycles > 0.0) c.cycles = m.inside;
    const Example_Run r = Run_Input_Text(Input(c, m.cycles > 0.0 ? Cone_Resistance(m.us) : m.inside));
    if (m.warning != 0) {
        EXPECT_NE(r.status, -m.warning);
    }
    EXPECT_EQ(r.report.find(m.section), std::string::npos) << "the value " << m.inside << " is within the limit";
}

const char* const kSummary = "Summary of Warning Messages";

std::vector<Limit_Message> Messages()
{
    const double kPaPerPsi = 6.894757293168361, kNm3PerPcf = 0.1570874638462462, kPaPerPsf = kPaPerPsi / 144.0;
    std::vector<Limit_Message> v;
    // Weak rock: qu below 100 psi or above 500 psi; 689.49 kPa is within.
    v.push_back({"WeakRockLow_SI", false, 10, "21.99 ", " 344737.86 50.0 0.0002", 100.0 * kPaPerPsi, -1,
                 {689.47, 689.4757}, 689.49, 3073, kSummary, "is less than ", ""});
    v.push_back({"WeakRockHigh_SI", false, 10, "21.99 ", " 344737.86 50.0 0.0002", 500.0 * kPaPerPsi, +1,
                 {3447.45, 3447.3787}, 3447.37, 3074, kSummary, "is greater than ", ""});
    v.push_back({"WeakRockLow_US", true, 10, "140.0 ", " 50000.0 50.0 0.0002", 100.0, -1, {99.99, 99.9999}, 100.01,
                 3071, kSummary, "for a soil defined using the weak rock criteria. The input value is less \nthan ", ""});
    v.push_back({"WeakRockHigh_US", true, 10, "140.0 ", " 50000.0 50.0 0.0002", 500.0, +1, {500.01, 500.0001},
                 499.99, 3072, kSummary, "is greater than ", ""});
    // Clays: c below 500 psf or above 8000 psf (stiff clays), above 1250 psf
    // (soft clay).
    struct Clay {
        const char* name;
        int code;
        const char* after;
        int low_si, high_si, low_us, high_us;
    };
    for (const Clay& k : {Clay{"StiffClayWater", 3, " 0.005 1000.0", 3053, 3054, 3051, 3052},
                          Clay{"StiffClay", 4, " 0.005", 3063, 3064, 3061, 3062},
                          Clay{"StiffClayK", 5, " 0.005 1000.0", 3263, 3264, 3261, 3262}}) {
        const std::string n = k.name;
        v.push_back({n + "Low_SI", false, k.code, "9.4 ", k.after, 500.0 * kPaPerPsf, -1, {23.9, 23.9401}, 23.95,
                     k.low_si, kSummary, "less than ", ""});
        v.push_back({n + "High_SI", false, k.code, "9.4 ", k.after, 8000.0 * kPaPerPsf, +1, {383.1, 383.0421},
                     383.04, k.high_si, kSummary, "greater than ", ""});
        v.push_back({n + "Low_US", true, k.code, "60.0 ", k.after, 500.0, -1, {499.0, 499.9999}, 500.01, k.low_us,
                     kSummary, "less than ", ""});
        v.push_back({n + "High_US", true, k.code, "60.0 ", k.after, 8000.0, +1, {8001.0, 8000.0001}, 7999.99,
                     k.high_us, kSummary, "greater than ", ""});
    }
    v.push_back({"SoftClayHigh_SI", false, 1, "9.4 ", " 0.01", 1250.0 * kPaPerPsf, +1, {59.9, 59.8504}, 59.85, 3042,
                 kSummary, "greater than ", ""});
    v.push_back({"SoftClayHigh_US", true, 1, "60.0 ", " 0.01", 1250.0, +1, {1251.0, 1250.0001}, 1249.99, 3041,
                 kSummary, "greater than ", ""});
    // Vuggy limestone: qu outside 1000 to 2500 psi, named in kPa in both
    // systems on the next line.
    const char* vuggy = "2500 psi \n(";
    v.push_back({"VuggyLow_SI", false, 11, "21.99 ", "", 1000.0 * kPaPerPsi, -1, {6894.0, 6894.7572}, 6894.76, 308,
                 vuggy, "(", ""});
    v.push_back({"VuggyHigh_SI", false, 11, "21.99 ", "", 2500.0 * kPaPerPsi, +1, {17237.0, 17236.8933}, 17236.89,
                 308, vuggy, " to ", ""});
    // The echo's plausibility of unit weights: soil 20 to 140 pcf, rock 50
    // to 150 pcf, a value on a limit outside. 21.995 kN/m3 used to print
    // as 22.00 against a limit of 22.
    const char* soil_note = "Values entered for effective unit weights of soil were outside the limits of";
    const char* rock_note = "Values entered for effective unit weight of rock were outside the limits of";
    v.push_back({"EchoSoilHigh_SI", false, 1, "", " 47.88 0.01", 140.0 * kNm3PerPcf, +1, {21.995, 21.9923}, 21.99, 0,
                 soil_note, " kN/m3 to ", "The maximum input value, in layer   1, for effective unit weight = "});
    v.push_back({"EchoSoilLow_SI", false, 1, "", " 47.88 0.01", 20.0 * kNm3PerPcf, -1, {3.1, 3.1417}, 3.142, 0,
                 soil_note, "outside the limits of \n", "The minimum input value, in layer   1, for effective unit weight = "});
    v.push_back({"EchoRockHigh_SI", false, 11, "", " 10000.0", 150.0 * kNm3PerPcf, +1, {23.6, 23.5632}, 23.563, 0,
                 rock_note, " kN/m3 to ", "The maximum input value, in layer   1, for effective unit weight = "});
    v.push_back({"EchoRockLow_SI", false, 11, "", " 10000.0", 50.0 * kNm3PerPcf, -1, {7.8, 7.8543}, 7.855, 0,
                 rock_note, "outside the limits of \n", "The minimum input value, in layer   1, for effective unit weight = "});
    v.push_back({"EchoSoilHigh_US", true, 1, "", " 1000.0 0.01", 140.0, +1, {140.01, 140.004}, 139.99, 0, soil_note,
                 " pcf to ", "The maximum input value, in layer   1, for effective unit weight = "});
    v.push_back({"EchoSoilLow_US", true, 1, "", " 1000.0 0.01", 20.0, -1, {19.9, 19.996}, 20.01, 0, soil_note,
                 "outside the limits of \n", "The minimum input value, in layer   1, for effective unit weight = "});
    // Loess: at most 10.1 cycles of loading.
    for (bool us : {true, false}) {
        v.push_back({us ? "LoessCycles_US" : "LoessCycles_SI", us, 14, us ? "60.0 " : "9.4 ", "", 10.1, +1,
                     {10.5, 10.11}, 10.1, 0, "**** Input Data Error No. 70 ****", "This value is greater than ",
                     "the number of cycles of loading = ", 1.0});
    }
    return v;
}

INSTANTIATE_TEST_SUITE_P(Messages, LimitPrintedAsApplied, ::testing::ValuesIn(Messages()),
                         [](const ::testing::TestParamInfo<Limit_Message>& info) { return info.param.name; });

// The hybrid liquefied-sand curve deeper than the 6 m (19.685 ft) of its
// tests: in US customary input the note names the limit in feet with the
// three decimals of the printed depth below the ground surface (in the top
// layer the normalized depth is that depth), which it exceeds.
TEST(LimitPrintedAsApplied, LiquefiedSandDepthNoteTellsTheDepthFromTheLimit)
{
    const std::string soil = "1\n9 0.0 50.0\n60.0 10.0 0.0 0.0\n60.0 10.0 0.0 0.0\n";
    const std::string note = "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth \nof ";
    for (const char* depth : {"19.686", "21.0"}) {
        SCOPED_TRACE(depth);
        const Example_Run r = Run_Input_Text(Limit_Pile_Input(true, soil, depth));
        const size_t line = r.report.find("Depth of p-y curve below ground surface");
        ASSERT_NE(line, std::string::npos) << r.msgs;
        const Figure D = Figure_After(r.report, "= ", line);
        ASSERT_TRUE(D.found);
        const size_t at = r.report.find(note);
        ASSERT_NE(at, std::string::npos);
        const Figure L = Figure_After(r.report, note, at);
        ASSERT_TRUE(L.found);
        EXPECT_LE(std::fabs(L.value - 6.0 / 0.3048), 0.5000001 * std::pow(10.0, -L.decimals)) << L.value;
        EXPECT_GT(D.value, L.value);
    }
    const Example_Run r = Run_Input_Text(Limit_Pile_Input(true, soil, "19.68"));
    EXPECT_EQ(r.report.find(note), std::string::npos);
}

} // namespace
