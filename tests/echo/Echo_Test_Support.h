// Support for the input echo tests: the report and run-message units on
// temporary files, every data block the echo reads set back to its
// process-start state, and a small valid lateral problem to start from.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace echo_test {

class EchoTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Unit system 1 (US customary) or 2 (SI): the code and its unit words.
    void Use_Units(int units);
    // One pile section of type 1 (36 in shaft, 50 ft), one soft clay layer
    // from the ground surface at the pile head down to 60 ft, one load case.
    void Set_Valid_Lateral_Problem();
    // A soil layer L with keyword code and depths; rows get unit weight gamma.
    void Set_Layer(int L, int code, double top, double bottom, double gamma);

    // Runs the echo and closes both files; returns the run status.
    int Run_Echo();
    std::string Report();
    std::string Messages();
    std::vector<std::string> Report_Lines();

    std::string dir_;
};

bool Contains(const std::string& text, const std::string& part);
// The position of part in text, or npos; for checking the order of sections.
size_t Position(const std::string& text, const std::string& part);
// The first line of the text that begins with the prefix ("" when none).
std::string Line_Starting(const std::string& text, const std::string& prefix);

} // namespace echo_test
