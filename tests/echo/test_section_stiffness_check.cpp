// A lateral analysis of a pile with a concrete section (or a section of user
// moment-curvature curves), whose bending stiffness comes only from its
// moment-curvature analysis, in a run that makes none for it: Input Data
// Error 90 naming the section and the OPTIONS line to give, instead of a
// pile solved with a bending stiffness of zero (a "small pivot" failure
// whose listing showed infinite and not-a-number values). Each run in a
// fresh process.
#include <gtest/gtest.h>

#include <string>

#include "../e2e/Run_In_Child.h"
#include "../examples/Example_Runs.h"

using namespace quirn_test;

namespace {

// Each input runs through LGO in a fresh process.
using Run_Output = Example_Run;
Run_Output Run_Input(const std::string& input) { return Run_Input_Text(input); }

std::string Echo_Fixture(const std::string& name) { return Read_File(Fixture("echo/fixtures/" + name)); }

// The OPTIONS block with one more line before its end.
std::string With_Option(const std::string& input, const std::string& line)
{
    return Replace(input, "END OPTIONS\n", line + "END OPTIONS\n");
}

void Expect_No_Non_Finite_Value(const Run_Output& r)
{
    for (const std::string* text : {&r.report, &r.plot, &r.msgs}) {
        EXPECT_FALSE(Text_Shows_Non_Finite_Value(*text)) << *text;
        EXPECT_FALSE(Contains(*text, "NaN"));
        EXPECT_FALSE(Contains(*text, "Infinity"));
    }
}

} // namespace

TEST(SectionStiffnessCheck, SectionWithoutAnalysisIsInputError90NamingItAndTheLine)
{
    const std::string shaft = Echo_Fixture("concrete_shaft_without_computeeionly_uscs.txt");
    const std::string no_line = "          which a lateral analysis makes only with the line \"ComputeEIOnly NO\"\n"
                                "          in the OPTIONS block. This input has no ComputeEIOnly line, so the\n";
    const std::string interaction =
        "          axial thrust of the load cases. With the line \"ComputeInteraction YES\" in\n";
    const struct {
        const char* name;
        std::string input;
        std::string section;  // the section named, with its type
        std::string why;
    } cases[] = {
        {"drilled shaft, US customary", shaft, "Pile section 1 (section type 1) is a concrete section", no_line},
        {"steel pipe over a drilled shaft, SI", Echo_Fixture("pipe_over_concrete_shaft_without_computeeionly_si.txt"),
         "Pile section 2 (section type 1) is a concrete section", no_line},
        {"LRFD combinations on a drilled shaft", Echo_Fixture("lrfd_concrete_shaft_without_computeeionly_uscs.txt"),
         "Pile section 1 (section type 1) is a concrete section", no_line},
        {"interaction mode without thrust levels",
         With_Option(shaft, "ComputeEIOnly NO\nComputeInteraction YES\nACI318\n"),
         "Pile section 1 (section type 1) is a concrete section", interaction},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Run_Output r = Run_Input(c.input);
        EXPECT_EQ(r.status, 190);
        for (const std::string* text : {&r.report, &r.msgs}) {
            EXPECT_TRUE(Contains(*text, "**** Input Data Error No. 90 ****\n\nProblem:  " + c.section)) << *text;
            EXPECT_TRUE(Contains(*text, c.why)) << *text;
            EXPECT_TRUE(Contains(*text, "The analysis ended due to input error No. 90."));
        }
        // The echo of the input is complete; nothing was computed.
        EXPECT_TRUE(Contains(r.report, "Pile Structural Properties and Geometry"));
        EXPECT_FALSE(Contains(r.report, "Runtime Error No. 11"));
        EXPECT_FALSE(Contains(r.report, "Computations of Nominal Moment Capacity"));
        Expect_No_Non_Finite_Value(r);
    }
}

TEST(SectionStiffnessCheck, TheSameSectionsRunWithTheirSectionAnalysis)
{
    // With "ComputeEIOnly NO" the sections get their EI from the
    // moment-curvature analysis; an LRFD run in interaction mode takes the
    // thrust levels of its combinations.
    const std::string lrfd = Echo_Fixture("lrfd_concrete_shaft_without_computeeionly_uscs.txt");
    for (const std::string& input :
         {With_Option(Echo_Fixture("concrete_shaft_without_computeeionly_uscs.txt"), "ComputeEIOnly NO\n"),
          With_Option(Echo_Fixture("pipe_over_concrete_shaft_without_computeeionly_si.txt"), "ComputeEIOnly NO\n"),
          With_Option(Replace(lrfd, "ComputeInteraction NO\n", "ComputeInteraction YES\nACI318\n"),
                      "ComputeEIOnly NO\n")}) {
        const Run_Output r = Run_Input(input);
        EXPECT_EQ(r.status, 0) << input.substr(0, 200) << r.report;
        EXPECT_TRUE(Contains(r.report, "The analysis ended normally."));
        Expect_No_Non_Finite_Value(r);
    }
}
