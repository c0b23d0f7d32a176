// Test support for the rock p-y criteria: a fixture with a clean engine state,
// the report, plot and run-message units on scratch files, a straight pile of
// one width and helpers that set the rock columns of a layer's two rows.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Soil_Test_Profile.h"
#include "data/PYModifierTable.h"
#include "data/SectionMEITables.h"
#include "data/WarningRegister.h"
#include "report/File_Units.h"

namespace quirn_test {

class Rock_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear_Soil_Test_State();
        // Moment-curvature tables left by section tests would give the pile
        // a stiffness of their own.
        static const quirn::SectionMEITables_Block no_tables{};
        quirn::SectionMEITables = no_tables;
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';
        base_ = ::testing::TempDir() + "quirn_rock_" + std::to_string(::getpid()) + "_" + name;
        ASSERT_TRUE(quirn::Out(quirn::UNIT_REPORT).open_write(base_ + ".rpt"));
        ASSERT_TRUE(quirn::Out(quirn::UNIT_RUNMSG).open_write(base_ + ".msg"));
        ASSERT_TRUE(quirn::Out(quirn::UNIT_PLOT).open_write(base_ + ".plt"));
        quirn::Set_Decimal_Comma(false);
    }
    void TearDown() override
    {
        quirn::Out(quirn::UNIT_REPORT).close();
        quirn::Out(quirn::UNIT_RUNMSG).close();
        quirn::Out(quirn::UNIT_PLOT).close();
        for (const char* ext : {".rpt", ".msg", ".plt"}) std::remove((base_ + ext).c_str());
        Clear_Soil_Test_State();
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string Report() { quirn::Out(quirn::UNIT_REPORT).close(); return Read(base_ + ".rpt"); }
    std::string RunMsg() { quirn::Out(quirn::UNIT_RUNMSG).close(); return Read(base_ + ".msg"); }
    std::string Plot() { quirn::Out(quirn::UNIT_PLOT).close(); return Read(base_ + ".plt"); }

    static int Warnings(int number) { return quirn::WarningRegister.i_Warning_Count(number); }

    // Group-action multipliers pm and ym over the whole depth range.
    static void Set_Multipliers(double pm, double ym, double bottom)
    {
        using namespace quirn;
        AnalysisOptions.UsePYModifiers = kTrue;
        PYModifierTable.i_Num_PY_Modifiers = 2;
        PYModifierTable.XPYModifier(1) = -1.0;
        PYModifierTable.XPYModifier(2) = bottom;
        for (int k = 1; k <= 2; ++k) {
            PYModifierTable.PMultiplier(k) = pm;
            PYModifierTable.YMultiplier(k) = ym;
        }
    }

    // Curve mode at the given output depths of layer L.
    static void Place_Output_Depths(int L, int n, const double* depth)
    {
        using namespace quirn;
        PYCurveState.PrintPYCurves = 1;
        for (int i = 1; i <= n; ++i) {
            PileNodeArrays.X_Node(i) = depth[i - 1];
            PileNodeArrays.Z_Node(i) = depth[i - 1];
            PYCurveState.XPYOutputDepth(i) = depth[i - 1];
        }
        PileSolutionScalars.i_Top_Node = 1;
        PileSolutionScalars.i_Bottom_Node = n;
        SoilLayerTable.i_TopNodeInLayer(L) = 1;
        SoilLayerTable.i_BottomNodeInLayer(L) = n;
    }

    std::string base_;
};

// The values of the plot records "Line 8" in order: y and p of each point.
inline std::vector<std::pair<double, double>> Line8_Points(const std::string& plot)
{
    std::vector<std::pair<double, double>> v;
    std::istringstream in(plot);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("Line 8(") == std::string::npos) continue;
        v.emplace_back(std::stod(line.substr(0, 15)), std::stod(line.substr(15, 15)));
    }
    return v;
}

} // namespace quirn_test
