// Test support for the soil profile: a fixture that clears the soil tables,
// builds the keyword table and connects the report and run-message units to
// scratch files, and a builder of layer profiles.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PileSolutionScalars.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/UserPYCurves.h"
#include "report/File_Units.h"
#include "soil/Soil_Type_Names.h"

namespace quirn_test {

// One layer of a test profile: soil-type code and depths.
struct TestLayer {
    int code;
    double top, bottom;
};

class Soil_Profile_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace quirn;
        SoilLayerTable = SoilLayerTable_Block{};
        UserPYCurves = UserPYCurves_Block{};
        PYModifierTable = PYModifierTable_Block{};
        PYCurveState = PYCurveState_Block{};
        PileSolutionScalars = PileSolutionScalars_Block{};
        AnalysisOptions = AnalysisOptions_Block{};
        AnalysisControl = AnalysisControl_Block{};
        AnalysisControl.IUNITS = 1;
        RunState.i_Error_Code = 0;
        b_AtNode = kFalse;
        Build_Soil_Type_Names();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';
        const std::string base = ::testing::TempDir() + "quirn_soil_" + std::to_string(::getpid()) + "_" + name;
        report_path_ = base + ".rpt";
        runmsg_path_ = base + ".msg";
        ASSERT_TRUE(Out(UNIT_REPORT).open_write(report_path_));
        ASSERT_TRUE(Out(UNIT_RUNMSG).open_write(runmsg_path_));
        Set_Decimal_Comma(false);
    }
    void TearDown() override
    {
        quirn::Out(quirn::UNIT_REPORT).close();
        quirn::Out(quirn::UNIT_RUNMSG).close();
        quirn::Out(quirn::UNIT_INPUT).close();
        std::remove(report_path_.c_str());
        std::remove(runmsg_path_.c_str());
        if (!input_path_.empty()) std::remove(input_path_.c_str());
        quirn::RunState.i_Error_Code = 0;
    }

    // Layers with their depth rows (top row 2L-1, bottom row 2L); the ground
    // surface is the top of the first layer.
    void Set_Profile(std::initializer_list<TestLayer> layers)
    {
        using namespace quirn;
        auto& T = SoilLayerTable;
        int L = 0;
        for (const TestLayer& t : layers) {
            ++L;
            T.i_SoilLayer_py_Type(L) = t.code;
            T.XLayerTop(L) = t.top;
            T.XLayerBottom(L) = t.bottom;
            T.XSoilPoint(2 * L - 1) = T.XGammaPoint(2 * L - 1) = t.top;
            T.XSoilPoint(2 * L) = T.XGammaPoint(2 * L) = t.bottom;
        }
        T.i_Number_of_Layers = L;
        T.i_Num_Soil_Points = T.i_Num_Gamma_Points = 2 * L;
        PileSolutionScalars.rd_Ground_Surface_Depth = T.XLayerTop(1);
        PileSolutionScalars.rd_Increment_Length = 1.0;
        PYCurveState.rd_PileLength = 1.0e6;  // tip far below unless a test sets it
    }

    // Values of one property column by row, from row 1.
    static void Set_Column(quirn::FArray<double, quirn::kMaxSoilRows>& col, std::initializer_list<double> v)
    {
        int J = 0;
        for (double x : v) col(++J) = x;
    }

    static std::string Read_File(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string Report_Text()
    {
        quirn::Out(quirn::UNIT_REPORT).close();
        return Read_File(report_path_);
    }
    std::string RunMsg_Text()
    {
        quirn::Out(quirn::UNIT_RUNMSG).close();
        return Read_File(runmsg_path_);
    }

    // Writes the text as the input file and opens it on the input unit.
    void Open_Input(const std::string& text)
    {
        input_path_ = report_path_ + ".inp";
        {
            std::ofstream out(input_path_, std::ios::binary);
            out << text;
        }
        ASSERT_TRUE(quirn::Out(quirn::UNIT_INPUT).open_read(input_path_));
    }

    std::string report_path_, runmsg_path_, input_path_;
};

} // namespace quirn_test
