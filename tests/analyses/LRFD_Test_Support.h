// Support for the LRFD and summary tests: the report (and, on request, the
// plot file) on scratch files, and the blocks these routines read and write
// set back to zero before every test, so that each test states the whole
// problem it checks.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../report/Report_Capture.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/LRFDFactoredLoads.h"
#include "data/LRFDInput.h"
#include "data/LRFDLoadTypeTotals.h"
#include "data/LRFDPerformance.h"
#include "data/LRFDTableLayout.h"
#include "data/LoadCaseResults.h"
#include "data/NodeMomentCapacity.h"
#include "data/NodeShearCapacity.h"
#include "data/PYCurveState.h"
#include "data/PileHeadLoading.h"
#include "data/PileNodeArrays.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "data/SectionMomentCapacity.h"
#include "data/SummaryTableLayout.h"
#include "data/WarningRegister.h"
#include "report/File_Units.h"
#include "../Block_Reset.h"

using quirn_test::Zero_Block;

namespace lrfd_test {


// Fixture of the LRFD and summary tests: SetUp runs the report capture's own SetUp first, then
// clears the blocks, so every test starts from one known pile and one known run state.
class LRFDTest : public quirn_test::Report_Capture {
protected:
    void SetUp() override
    {
        using namespace quirn;
        Report_Capture::SetUp();
        Zero_Block(LRFDInput);
        // The combination names are blanked one by one for combinations 1 to kMaxLRFDCombinations,
        // after the block itself is reset.
        for (int i = 1; i <= kMaxLRFDCombinations; ++i) LRFDInput.LRFDCombinationName(i) = "";
        Zero_Block(LRFDFactoredLoads);
        Zero_Block(LRFDLoadTypeTotals);
        Zero_Block(LRFDPerformance);
        Zero_Block(LRFDTableLayout);
        Zero_Block(SummaryTableLayout);
        Zero_Block(LoadCaseResults);
        // Every combination has a solution unless a test says otherwise.
        for (int i = 1; i <= kResultCases; ++i) LoadCaseResults.i_Case_Completed(i) = kTrue;
        Zero_Block(NodeMomentCapacity);
        Zero_Block(NodeShearCapacity);
        Zero_Block(SectionMomentCapacity);
        Zero_Block(PileNodeArrays);
        Zero_Block(AxialThrustTable);
        Zero_Block(WarningRegister);
        Zero_Block(PileHeadLoading);
        Zero_Block(AnalysisOptions);
        // Apart from the cleared blocks, the fixed problem is: no error, unit system 1, no batter
        // and a single pile section.
        RunState.i_Error_Code = 0;
        AnalysisControl.IUNITS = 1;
        PYCurveState.PileBatter = 0.0;
        i_NumSections = 1;
        // Every section slot up to kMaxSections gets the same defaults (type 11, elastic shape 2,
        // not tapered, no shear capacity given), so a test that raises i_NumSections finds the
        // extra sections already set.
        for (int s = 1; s <= kMaxSections; ++s) {
            PileSectionRecord& r = PileSectionRecords(s);
            r.i_SectionType = 11;
            r.i_ElasticShape = 2;
            r.b_Tapered = kFalse;
            r.rd_ShearCapacityTop = 0.0;
            r.b_ShearCapacityGiven = kFalse;
        }
    }
    // The plot file is closed and deleted only while it is still open, that is, after Open_Plot
    // and before Plot_Lines; the base TearDown runs last.
    void TearDown() override
    {
        if (plot_open_) {
            quirn::Out(quirn::UNIT_PLOT).close();
            std::remove(plot_path_.c_str());
        }
        quirn::RunState.i_Error_Code = 0;
        Report_Capture::TearDown();
    }

    // The plot file sits beside the report file, under its path plus ".plt". If the open fails,
    // ASSERT_TRUE returns at once and plot_open_ stays false.
    void Open_Plot()
    {
        plot_path_ = path_ + ".plt";
        ASSERT_TRUE(quirn::Out(quirn::UNIT_PLOT).open_write(plot_path_));
        plot_open_ = true;
    }
    // The file is closed before it is read, so that everything written to it is in the file. It is
    // then deleted, which leaves TearDown nothing to clean up.
    std::vector<std::string> Plot_Lines()
    {
        quirn::Out(quirn::UNIT_PLOT).close();
        plot_open_ = false;
        std::ifstream in(plot_path_);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        std::remove(plot_path_.c_str());
        return lines;
    }

    std::string plot_path_;
    bool plot_open_ = false;
};

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The index of the first line that begins with the prefix, or -1.
inline int Find_Line(const std::vector<std::string>& lines, const std::string& prefix, int from = 0)
{
    // When a line is shorter than the prefix, compare returns nonzero, so that line never matches.
    // An empty prefix matches the line at `from`.
    for (int k = from; k < (int)lines.size(); ++k)
        if (lines[k].compare(0, prefix.size(), prefix) == 0) return k;
    return -1;
}

// Only blanks are removed, so a trailing tab stays.
inline std::string Trim_Right(std::string s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

} // namespace lrfd_test
