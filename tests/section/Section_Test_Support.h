// Test helper of the section analysis: connects the report, plot and
// run-message units to scratch files, gives every test cleared section blocks
// and clears them again afterwards, and reads the files back.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/CurrentSection.h"
#include "data/ElastoPlasticCurves.h"
#include "data/MomentCurvatureResults.h"
#include "data/NodeMomentCapacity.h"
#include "data/NodeShearCapacity.h"
#include "data/PileNodeArrays.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "data/SectionForceTotals.h"
#include "data/SectionMEITables.h"
#include "data/SectionMomentCapacity.h"
#include "data/UnitLabels.h"
#include "report/File_Units.h"
#include "../Block_Reset.h"

using quirn_test::Zero_Block;
#include "report/Report_Writers.h"
#include "data/ManderParams.h"
#include "data/NeutralAxisState.h"
#include "data/SliceAreas.h"
#include "data/SliceForces.h"
#include "data/SliceStresses.h"
#include "section/Section_Analysis.h"
#include "section/Section_Code_Constants.h"

namespace quirn_test {

class Section_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';
        const std::string base = ::testing::TempDir() + "quirn_section_" + std::to_string(::getpid()) + "_" + name;
        report_ = base + "_report.txt";
        plot_ = base + "_plot.txt";
        msgs_ = base + "_msgs.txt";
        ASSERT_TRUE(quirn::Out(quirn::UNIT_REPORT).open_write(report_));
        ASSERT_TRUE(quirn::Out(quirn::UNIT_PLOT).open_write(plot_));
        ASSERT_TRUE(quirn::Out(quirn::UNIT_RUNMSG).open_write(msgs_));
        quirn::Set_Decimal_Comma(false);
        Clear_Blocks();
        Use_Units(1);
    }
    void TearDown() override
    {
        for (int u : {quirn::UNIT_REPORT, quirn::UNIT_PLOT, quirn::UNIT_RUNMSG}) quirn::Out(u).close();
        for (const std::string& p : {report_, plot_, msgs_}) std::remove(p.c_str());
        Clear_Blocks();
    }

    static void Clear_Blocks()
    {
        using namespace quirn;
        for (int s = 1; s <= kMaxSections; ++s) Zero_Block(PileSectionRecords(s));
        i_NumSections = 0;
        Zero_Block(AxialThrustTable);
        Zero_Block(SectionMEITables);
        Zero_Block(SectionMomentCapacity);
        Zero_Block(ElastoPlasticCurves);
        Zero_Block(MomentCurvatureResults);
        Zero_Block(CurrentSection);
        Zero_Block(SliceAreas);
        Zero_Block(SliceStresses);
        Zero_Block(SliceForces);
        Zero_Block(ManderParams);
        Zero_Block(NeutralAxisState);
        Set_Section_Code_Constants();
        Zero_Block(SectionForceTotals);
        Zero_Block(NodeMomentCapacity);
        Zero_Block(NodeShearCapacity);
        PileNodeArrays.Section_First_Node.fill(0);
        PileNodeArrays.Section_Last_Node.fill(0);
        PileNodeArrays.X_Node.fill(0.0);
        RunState.i_Error_Code = 0;
        RunState.i_Current_Section = 0;
        AnalysisControl.i_Analysis_Type = 0;
        AnalysisControl.i_AxialThrustOption = 0;
        AnalysisOptions.UseLRFD = kFalse;
        AnalysisOptions.PrintSummaryOnly = kFalse;
        AnalysisOptions.PrintNarrowReport = kFalse;
        AnalysisOptions.ComputePileBuckling = kFalse;
    }

    // 1 US customary, 2 SI.
    static void Use_Units(int units)
    {
        quirn::AnalysisControl.i_USCS = 1;
        quirn::AnalysisControl.i_SI = 2;
        quirn::AnalysisControl.i_Analysis_EIOnly = 2;
        quirn::AnalysisControl.i_Analysis_Lateral = 3;
        quirn::AnalysisControl.IUNITS = units;
        quirn::Set_Unit_Labels(units);
    }

    static void Set_Thrusts(std::initializer_list<double> levels)
    {
        int k = 0;
        for (double p : levels) quirn::AxialThrustTable.AxialThrust(++k) = p;
        quirn::AxialThrustTable.i_Number_of_Thrusts = k;
    }

    // Analyses section s alone in an EI-only run at the thrusts of the
    // thrust table, taken as they stand (kips or kN).
    static void Run_EI_Only(int s = 1)
    {
        quirn::AnalysisControl.i_Analysis_Type = 2;
        quirn::AnalysisControl.i_AxialThrustOption = 2;
        quirn::i_NumSections = s;
        quirn::RunState.i_Current_Section = s;
        quirn::Compute_Section_Properties();
    }

    // n bars (or strands) of the given area and diameter evenly on a circle
    // of radius R about the pile centre, the first at angle a0 (radians)
    // from the +x axis, counter-clockwise. The bar count is the caller's.
    static void Bars_On_Circle(quirn::PileSectionRecord& r, int n, double R, double area, double diameter,
                               double a0 = 0.0)
    {
        const double pi = 3.141592653589793;
        for (int i = 1; i <= n; ++i) {
            const double t = a0 + 2.0 * pi * (i - 1) / n;
            r.BarCrossArea(i) = area;
            r.BarDiameter(i) = diameter;
            r.BarX(i) = R * std::cos(t);
            r.BarY(i) = R * std::sin(t);
        }
    }

    // Section 1 as a 24 in round prestressed pile (type 5) of f'c 6 ksi with
    // twelve autopositioned 0.5 in PCI 270 strands of 0.153 in^2 on a circle
    // of radius 8.75 in (cover 3 in), prestressed to 0.7 fpu with 20 % loss.
    static quirn::PileSectionRecord& Round_Prestressed_Pile()
    {
        quirn::PileSectionRecord& r = quirn::PileSectionRecords(1);
        r.i_SectionType = 5;
        r.rd_SectionLength = 360.0;
        r.rd_SectionDiameter = 24.0;
        r.rd_ConcreteFc = 6000.0;
        r.b_DefaultConcreteFt = quirn::kTrue;
        r.rd_RebarE = 28000.0;   // strand modulus as the reader holds it: ksi
        r.rd_StrandFpu = 270000.0;
        r.i_StrandType = 1;
        r.b_AutoStrands = quirn::kTrue;
        r.rd_StrandArea = 0.153;
        r.rd_StrandDiameter = 0.5;
        r.rd_StrandCover = 3.0;
        r.i_NumStrands = 12;
        r.rd_PrestressForce = 12 * 0.153 * 0.7 * 270000.0;
        r.rd_PrestressLossFraction = 0.2;
        Bars_On_Circle(r, 12, 8.75, 0.153, 0.5);
        return r;
    }

    static std::string Read(const std::string& path, int unit)
    {
        quirn::Out(unit).close();
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string Report_Text() { return Read(report_, quirn::UNIT_REPORT); }
    std::string Plot_Text() { return Read(plot_, quirn::UNIT_PLOT); }
    std::string Msgs_Text() { return Read(msgs_, quirn::UNIT_RUNMSG); }
    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            lines.push_back(text.substr(start, nl - start));
        if (start < text.size()) lines.push_back(text.substr(start));
        return lines;
    }
    static int Count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
        return n;
    }

    std::string report_, plot_, msgs_;
};

} // namespace quirn_test
