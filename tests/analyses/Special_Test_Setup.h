// Test helpers of the special analyses: the straight elastic pile on an
// elastic subgrade of the pile-solution tests, with the result blocks of the
// special analyses cleared and the unit labels set, and the closed-form
// response of a long pile (beta = (Es / 4 EI)^(1/4)).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../run/Pile_Test_Setup.h"
#include "data/BucklingResults.h"
#include "data/ElastoPlasticCurves.h"
#include "data/LengthTrialResults.h"
#include "data/PushoverResults.h"
#include "data/PushoverTableLayout.h"
#include "data/SectionMomentCapacity.h"
#include "data/SpecialAnalysisControl.h"
#include "data/StiffnessMatrixValues.h"
#include "data/UnitLabels.h"
#include "report/Report_Writers.h"

namespace quirn_test {

// The elastic pile of Pile_Test_Setup.h with every block a special analysis
// reads or writes cleared, US customary unit labels and load case 1.
inline void Set_Up_Special_Pile(const Elastic_Pile& p, int load_type = 1, double c1 = 0.0, double c2 = 0.0,
                                double axial = 0.0)
{
    using namespace quirn;
    Set_Up_Elastic_Pile(p, load_type, c1, c2, axial);
    SpecialAnalysisControl = SpecialAnalysisControl_Block{};
    StiffnessMatrixValues = StiffnessMatrixValues_Block{};
    LengthTrialResults = LengthTrialResults_Block{};
    PushoverResults = PushoverResults_Block{};
    PushoverTableLayout = PushoverTableLayout_Block{};
    BucklingResults = BucklingResults_Block{};
    ElastoPlasticCurves = ElastoPlasticCurves_Block{};
    SectionMomentCapacity = SectionMomentCapacity_Block{};
    Set_Unit_Labels(1);
    RunState.i_Load_Case = 1;
}

// Plot records whose label (from column 105, or anywhere for records whose
// label follows their values) contains `label`.
inline std::vector<std::string> Records(const std::string& text, const std::string& label)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (line.find(label) != std::string::npos) out.push_back(line);
    return out;
}

// Value k (0-based) of a record of reals in 15 columns after `skip` columns.
inline double Field(const std::string& record, int k, int skip = 0)
{
    return std::strtod(record.substr(skip + 15 * k, 15).c_str(), nullptr);
}

inline double Rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

inline int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

} // namespace quirn_test
