// Soil layer input on the edge of its checks, each run through LGO in a
// fresh process in both unit systems: a layer top 0.25 in (6.35 mm) from the
// bottom of the layer above, the largest difference taken as rounding, is
// closed alike in US customary and SI input, near the surface and deep in the
// profile; and Input Data Error 36 shows a value that breaks a magnitude
// limit with the digits it takes to differ from the limit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../examples/Example_Runs.h"
#include "Limit_Pile_Input.h"
#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

// The pile of the limit fixtures in the given soil, with a p-y curve at 5 ft
// (1.524 m).
std::string Input(bool us, const std::string& soil) { return Limit_Pile_Input(us, soil, us ? "5.0" : "1.524"); }

// Two sand layers, the first from the pile head to 10 ft (3.048 m), the
// second from `top` to 50 ft (15.24 m).
std::string Two_Sands(bool us, const std::string& top)
{
    const std::string a = us ? "60.0 35.0 100.0" : "9.425247830774772 35.0 27144.713752631345";
    const std::string b = us ? "60.0 38.0 150.0" : "9.425247830774772 38.0 40717.07062894702";
    return "2\n7 0.0 " + std::string(us ? "10.0" : "3.048") + "\n" + a + "\n" + a + "\n7 " + top + " " +
           (us ? "50.0" : "15.24") + "\n" + b + "\n" + b + "\n";
}

struct Tie {
    const char* name;
    const char* us_top;   // ft
    const char* si_top;   // m
    bool closed;
};

} // namespace

// An overlap or a gap of exactly 0.25 in (10 ft - 0.25 in = 9.9791666666666667
// ft; 3.048 m - 6.35 mm = 3.04165 m) is the same depth written twice: the
// run is value for value that of the profile whose layers meet at 10 ft. A
// hundredth of an inch more is Input Data Error 35 in both systems.
TEST(SoilLayerDepths, AnOverlapOrGapOfAQuarterInchIsClosedInBothUnitSystems)
{
    const Tie ties[] = {{"overlap of 0.25 in", "9.9791666666666667", "3.04165", true},
                        {"gap of 0.25 in", "10.020833333333333", "3.05435", true},
                        {"overlap of 0.26 in", "9.9783333333333333", "3.041396", false},
                        {"gap of 0.26 in", "10.021666666666667", "3.054604", false}};
    for (bool us : {true, false}) {
        SCOPED_TRACE(us ? "US customary" : "SI");
        const Example_Run meeting = Run_Input_Text(Input(us, Two_Sands(us, us ? "10.0" : "3.048")));
        ASSERT_EQ(meeting.status, 0) << meeting.msgs;
        const std::vector<Plot_Record> want = Plot_Records(meeting.plot, "Line 10(");
        ASSERT_FALSE(want.empty());
        for (const Tie& t : ties) {
            SCOPED_TRACE(t.name);
            const Example_Run run = Run_Input_Text(Input(us, Two_Sands(us, us ? t.us_top : t.si_top)));
            if (!t.closed) {
                EXPECT_EQ(run.status, 135);
                EXPECT_TRUE(Contains(run.report, "**** Input Data Error No. 35 ****"));
                continue;
            }
            ASSERT_EQ(run.status, 0) << run.msgs;
            const std::vector<Plot_Record> got = Plot_Records(run.plot, "Line 10(");
            ASSERT_EQ(got.size(), want.size());
            for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].values, want[i].values) << "record " << i;
        }
    }
}

namespace {

// Two sand layers meeting deep in the profile: the first from the pile head
// to `bottom`, the second from `top` down 20 ft (6.096 m) further (depths in
// ft or m as typed).
std::string Two_Deep_Sands(bool us, const std::string& bottom, const std::string& top)
{
    const std::string a = us ? "60.0 35.0 100.0" : "9.425247830774772 35.0 27144.713752631345";
    const std::string b = us ? "60.0 38.0 150.0" : "9.425247830774772 38.0 40717.07062894702";
    const double end = std::stod(bottom) + (us ? 20.0 : 6.096);
    char end_text[32];
    std::snprintf(end_text, sizeof end_text, "%.17g", end);
    return "2\n7 0.0 " + bottom + "\n" + a + "\n" + a + "\n7 " + top + " " + end_text + "\n" + b + "\n" + b + "\n";
}

} // namespace

// Deep in the profile a depth is held to fewer places after the point: a
// quarter inch written as the difference of two depths of 64 m or 512 ft
// comes out a few units in the last place of those depths away from 6.35 mm
// (0.25/12 ft), more than the tolerance's own rounding. Such a gap or
// overlap closes just as one near the surface does: the run is value for
// value that of the layers meeting at the depth. (The depths are chosen
// where the difference of the two typed numbers exceeds the quarter inch.)
TEST(SoilLayerDepths, AQuarterInchTieDeepInTheProfileClosesInBothUnitSystems)
{
    struct Deep_Tie {
        const char* name;
        bool us;
        const char* bottom;  // bottom of the first layer
        const char* top;     // top of the second, a quarter inch off
    };
    const Deep_Tie ties[] = {{"gap of 6.35 mm at 64.1 m", false, "64.1", "64.10635"},
                             {"overlap of 6.35 mm at 64.4 m", false, "64.4", "64.39365"},
                             {"gap of 0.25 in at 512 ft", true, "512.0", "512.02083333333337"},
                             {"overlap of 0.25 in at 512.5 ft", true, "512.5", "512.47916666666663"}};
    for (const Deep_Tie& t : ties) {
        SCOPED_TRACE(t.name);
        // The typed difference lies beyond the tolerance (in its own
        // relative rounding) but within a few units in the last place of the
        // depths themselves.
        const double tolerance = t.us ? 0.25 / 12.0 : 0.00635;
        const double difference = std::fabs(std::stod(t.top) - std::stod(t.bottom));
        ASSERT_GT(difference, tolerance * (1.0 + 1.0e-12));
        ASSERT_LT(difference, tolerance + 1.0e-12 * std::stod(t.bottom));
        const Example_Run meeting = Run_Input_Text(Input(t.us, Two_Deep_Sands(t.us, t.bottom, t.bottom)));
        ASSERT_EQ(meeting.status, 0) << meeting.msgs;
        const std::vector<Plot_Record> want = Plot_Records(meeting.plot, "Line 10(");
        ASSERT_FALSE(want.empty());
        const Example_Run run = Run_Input_Text(Input(t.us, Two_Deep_Sands(t.us, t.bottom, t.top)));
        ASSERT_EQ(run.status, 0) << run.report;
        EXPECT_FALSE(Contains(run.report, "**** Input Data Error No. 35 ****"));
        const std::vector<Plot_Record> got = Plot_Records(run.plot, "Line 10(");
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].values, want[i].values) << "record " << i;
    }
}

// A subgrade modulus of 1.0000001E+10 is shown as 0.10000001E+11 beside the
// limit 1.0E+10 that it exceeds, a strain of 9.9999999E-10 as 0.99999999E-09
// beside the smallest magnitude 1.0E-09; values that six digits show apart
// from the limit keep six digits. The report and the run messages, with the
// decimal point and the decimal comma, in both unit systems.
TEST(SoilPropertyErrors, AValueBesideALimitIsShownWithTheDigitsThatSetItApart)
{
    struct Shown {
        const char* typed;
        const char* point;   // as shown with the decimal point
        const char* comma;   // and with the decimal comma
        const char* rule;
    };
    const Shown cases[] = {
        {"1.0000001e10", "0.10000001E+11", "0,10000001E+11", "It must not exceed 1.0E+10 in magnitude."},
        {"2.0e10", "0.200000E+11", "0,200000E+11", "It must not exceed 1.0E+10 in magnitude."},
        {"-1.0000000001e10", "-0.10000000001E+11", "-0,10000000001E+11", "It must not exceed 1.0E+10 in magnitude."},
    };
    for (bool us : {true, false}) {
        SCOPED_TRACE(us ? "US customary" : "SI");
        for (const Shown& c : cases) {
            SCOPED_TRACE(c.typed);
            const std::string row = std::string(us ? "60.0 35.0 " : "9.425247830774772 35.0 ") + c.typed;
            const std::string input = Input(us, "1\n7 0.0 " + std::string(us ? "50.0" : "15.24") + "\n" + row +
                                                    "\n" + row + "\n");
            for (int mode : {1, 2}) {
                Example_Dir d;
                Write_File(d / "input.txt", input);
                Write_Names(d.path);
                EXPECT_EQ(Run_LGO_In_Child(d.path, 10009, mode), 136);
                const std::string text = std::string("Problem:  The subgrade modulus k at the top of soil layer 1 "
                                                     "(API Sand) is ") + (mode == 1 ? c.point : c.comma) + ".\n" +
                                         "          " + c.rule + "\n";
                EXPECT_TRUE(Contains(Read_File(d / "report.txt"), text)) << text << Read_File(d / "report.txt");
                EXPECT_TRUE(Contains(Read_File(d / "msgs.txt"), text));
            }
        }
    }
    // The smallest magnitude of a property that is not zero.
    for (bool us : {true, false}) {
        const std::string top = us ? "60.0 1000.0 0.01" : "9.425247830774772 47.880258980335846 0.01";
        const std::string bottom = us ? "60.0 1000.0 9.9999999e-10" : "9.425247830774772 47.880258980335846 9.9999999e-10";
        const Example_Run run =
            Run_Input_Text(Input(us, "1\n1 0.0 " + std::string(us ? "50.0" : "15.24") + "\n" + top + "\n" + bottom + "\n"));
        EXPECT_EQ(run.status, 136);
        EXPECT_TRUE(Contains(run.report, "Problem:  The Epsilon-50 at the bottom of soil layer 1 (SoftClay) is "
                                         "0.99999999E-09.\n          It must be zero or not smaller than 1.0E-09 in "
                                         "magnitude.\n"))
            << run.report;
    }
}
