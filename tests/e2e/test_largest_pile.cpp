// The largest pile the input takes: 20 sections, 40 pile-property points,
// run through LGO in a fresh process. Twenty equal sections of 3 ft give the
// response of the same 60 ft pipe given as one section, node for node; with
// a bending stiffness of its own in every section, each node carries the
// stiffness of the section that holds it (a node on a section boundary
// belongs to the section above), down to the 20th section, whose stiffness
// tapers linearly to the tip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../examples/Example_Runs.h"

using namespace quirn_test;

namespace {

const std::string kPipeSection = "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.9137\n36.9137\n"
                                 "2549.35\n2549.35\n";
const int kSections = 20;

// The elastic modulus of section k (psi).
double Modulus(int k, bool equal) { return equal ? 29.0e6 : 29.0e6 * (1.0 + 0.02 * k); }

// The moment of inertia of the 20th section tapers to half at the tip when
// the sections differ (in4).
const double kTipInertia = 1274.675;

// The soft-clay example's 60 ft pipe given as 20 sections of 3 ft, each
// with the pipe's dimensions and the given modulus; when they differ, the
// last one is a general section whose inertia tapers to kTipInertia.
std::string Twenty_Sections(bool equal)
{
    std::string sections = "SECTIONS\n" + std::to_string(kSections) + "\n";
    for (int k = 1; k <= kSections; ++k) {
        char modulus[32];
        std::snprintf(modulus, sizeof modulus, "%.1f", Modulus(k, equal));
        if (k == kSections && !equal)
            sections += std::to_string(k) + "\n11\n3.0\n9\n" + modulus + "\n24.0\n24.0\n36.9137\n36.9137\n2549.35\n"
                        + std::to_string(kTipInertia) + "\n";
        else
            sections += std::to_string(k) + "\n11\n3.0\n3\n" + modulus
                        + "\n24.0\n24.0\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\n";
    }
    return Example_With("pipe_in_soft_clay_uscs.txt", kPipeSection, sections);
}

} // namespace

TEST(LargestPile, TwentyEqualSectionsRespondAsOneSection)
{
    const Example_Run one = Run_Input_Text(Example_With("pipe_in_soft_clay_uscs.txt", "", ""));
    const Example_Run twenty = Run_Input_Text(Twenty_Sections(true));
    ASSERT_EQ(one.status, 0) << one.msgs;
    ASSERT_EQ(twenty.status, 0) << twenty.msgs;
    EXPECT_FALSE(Contains(twenty.report, "Input Data Error"));
    EXPECT_TRUE(Contains(twenty.report, "Number of Pile Sections Analyzed = 20"));
    const std::vector<Plot_Record> a = Plot_Records(one.plot, "Line 10("), b = Plot_Records(twenty.plot, "Line 10(");
    ASSERT_EQ(a.size(), 202u);
    ASSERT_EQ(b.size(), a.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(b[i].values, a[i].values) << "record " << i + 1;
}

TEST(LargestPile, EachNodeTakesTheStiffnessOfItsSection)
{
    const Example_Run r = Run_Input_Text(Twenty_Sections(false));
    ASSERT_EQ(r.status, 0) << r.msgs;
    const std::vector<Plot_Record> nodes = Plot_Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 202u);
    for (size_t n = 0; n < nodes.size(); ++n) {
        const double x = nodes[n].values[0];  // in; sections of 36 in
        const int section = x <= 0.0 ? 1 : (int)std::ceil(x / 36.0 - 1e-9);
        const double f = section == kSections ? (x - 684.0) / 36.0 : 0.0;  // along the tapered section
        const double EI = Modulus(section, false) * (2549.35 + f * (kTipInertia - 2549.35));
        EXPECT_NEAR(nodes[n].values[5], EI, 5e-7 * EI) << "node " << n % 101 + 1 << " at " << x << " in";
    }
}
