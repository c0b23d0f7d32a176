// Test helper: connects the report unit to a scratch file and reads back what
// the writers put there.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "report/File_Units.h"

namespace quirn_test {

class Report_Capture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';
        path_ = ::testing::TempDir() + "quirn_report_" + std::to_string(::getpid()) + "_" + name + ".txt";
        ASSERT_TRUE(quirn::Out(quirn::UNIT_REPORT).open_write(path_));
        quirn::Set_Decimal_Comma(false);
    }
    void TearDown() override
    {
        quirn::Out(quirn::UNIT_REPORT).close();
        quirn::Set_Decimal_Comma(false);
        std::remove(path_.c_str());
    }
    // Closes the report (ending an open line) and returns the whole file.
    std::string Report_Text()
    {
        quirn::Out(quirn::UNIT_REPORT).close();
        std::ifstream in(path_, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The report's lines, without their line ends.
    std::vector<std::string> Report_Lines()
    {
        std::vector<std::string> lines;
        std::string text = Report_Text();
        size_t start = 0;
        for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            lines.push_back(text.substr(start, nl - start));
        if (start < text.size()) lines.push_back(text.substr(start));
        return lines;
    }

    std::string path_;
};

} // namespace quirn_test
