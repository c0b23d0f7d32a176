// Test fixture of the SECTIONS reader: writes an input fragment to a scratch
// file, connects it to the input unit, captures the report and run-message
// units, and reads the text back after the reader has run.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "input/Free_Format.h"
#include "input/Section_Input.h"
#include "report/File_Units.h"

namespace quirn_test {

class Section_Input_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';
        base_ = ::testing::TempDir() + "quirn_sect_" + std::to_string(::getpid()) + "_" + name;
        ASSERT_TRUE(quirn::Out(quirn::UNIT_REPORT).open_write(base_ + ".rpt"));
        ASSERT_TRUE(quirn::Out(quirn::UNIT_RUNMSG).open_write(base_ + ".msg"));
        quirn::Set_Decimal_Comma(false);
        quirn::RunState.i_Error_Code = 0;
        quirn::RunState.i_Current_Section = 1;
        quirn::AnalysisControl.IUNITS = quirn::kUnitsUSCS;
    }
    void TearDown() override
    {
        for (int unit : {quirn::UNIT_INPUT, quirn::UNIT_REPORT, quirn::UNIT_RUNMSG}) quirn::Out(unit).close();
        for (const char* ext : {".in", ".rpt", ".msg"}) std::remove((base_ + ext).c_str());
        quirn::RunState.i_Error_Code = 0;
    }

    // Connects the input unit to a file holding the given lines.
    void Input(const std::string& text)
    {
        {
            std::ofstream out(base_ + ".in", std::ios::binary);
            out << text;
        }
        ASSERT_TRUE(quirn::Out(quirn::UNIT_INPUT).open_read(base_ + ".in"));
    }
    void Use_SI() { quirn::AnalysisControl.IUNITS = quirn::kUnitsSI; }

    // The next whole line of the input after the reader has run: shows that
    // the reader took exactly its own lines.
    std::string Next_Input_Line()
    {
        std::string line;
        if (quirn::Read_Input_Line(line) != quirn::READ_OK) return "<end of file>";
        while (!line.empty() && line.back() == ' ') line.pop_back();
        return line;
    }

    std::string File_Text(int unit, const char* ext)
    {
        quirn::Out(unit).close();
        std::ifstream in(base_ + ext, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string Report() { return File_Text(quirn::UNIT_REPORT, ".rpt"); }
    std::string Messages() { return File_Text(quirn::UNIT_RUNMSG, ".msg"); }

    static quirn::PileSectionRecord& Section(int s) { return quirn::PileSectionRecords(s); }
    static quirn::PilePropertyPoints_Block& Points() { return quirn::PilePropertyPoints; }
    static int Status() { return quirn::RunState.i_Error_Code; }

    std::string base_;
};

} // namespace quirn_test
