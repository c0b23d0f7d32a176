// Layer depths in US customary units that meet after rounding: a top within
// a quarter inch (0.0208 ft) of the bottom of the layer above is that depth
// written twice, and the run is the run of the profile whose two depths are
// equal, line for line; a larger difference is Input Data Error 35, whose
// Location names the lines of both layers.
#include <gtest/gtest.h>

#include <string>

#include "../examples/Example_Runs.h"
#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

const std::string kClayLayer = "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 300.0 0.02\n50.0 800.0 0.01\n";

// The soft-clay example (24 in pipe, 60 ft) on two clay layers, the second
// written from `top` ft under a first that ends at 20.0 ft.
std::string Two_Layers_With_Top(const std::string& top)
{
    return Example_With("pipe_in_soft_clay_uscs.txt", kClayLayer,
                        "SOIL LAYERS\n2\n1 0.0 20.0\n50.0 300.0 0.02\n50.0 500.0 0.02\n1 " + top
                            + " 70.0\n60.0 500.0 0.01\n60.0 800.0 0.01\n");
}

// The report after the line of the date and time of the run (before it
// stand the run's file names).
std::string After_Date_Line(const std::string& report)
{
    const size_t at = report.find("Time:");
    return at == std::string::npos ? report : report.substr(report.find('\n', at));
}

} // namespace

TEST(LayerRoundingUSCustomary, TopWithinAQuarterInchOfTheBottomAboveRunsAsThatDepth)
{
    const Example_Run exact = Run_Input_Text(Two_Layers_With_Top("20.0"));
    ASSERT_EQ(exact.status, 0) << exact.msgs;
    ASSERT_EQ(Plot_Records(exact.plot, "Line 10(").size(), 202u);
    // 0.015 ft = 0.18 in: the same depth rounded twice.
    const Example_Run rounded = Run_Input_Text(Two_Layers_With_Top("20.015"));
    EXPECT_EQ(rounded.status, 0) << rounded.msgs;
    EXPECT_TRUE(rounded.plot == exact.plot) << "the plot file differs from the run with equal depths";
    EXPECT_TRUE(After_Date_Line(rounded.report) == After_Date_Line(exact.report))
        << "the report differs from the run with equal depths";
    EXPECT_FALSE(Contains(rounded.report, "20.015"));
}

TEST(LayerRoundingUSCustomary, TopMoreThanAQuarterInchFromTheBottomAboveIsError35)
{
    // 0.03 ft = 0.36 in: a gap no rounding explains.
    const std::string input = Two_Layers_With_Top("20.03");
    const Example_Run gap = Run_Input_Text(input);
    EXPECT_EQ(gap.status, 135);
    EXPECT_TRUE(Contains(gap.report, "**** Input Data Error No. 35 ****"));
    const std::string where = "Location: lines " + std::to_string(Number_Of_Line(input, "1 0.0 20.0")) + " and "
                              + std::to_string(Number_Of_Line(input, "1 20.03 70.0"))
                              + " of the input data file:\n1 0.0 20.0\n1 20.03 70.0\n";
    EXPECT_TRUE(Contains(gap.msgs, where)) << gap.msgs;
    EXPECT_TRUE(Contains(gap.report, where));
}
