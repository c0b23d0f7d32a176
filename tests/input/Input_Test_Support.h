// Support for the input-reader tests: an input file made from text or taken
// from a fixture, opened on the input unit, with the report and run-message
// units on temporary files, and the data blocks the reader fills set back to
// their process-start state.
#pragma once
#include <gtest/gtest.h>

#include <string>

namespace quirn_test {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the text as the input file and opens it on the input unit.
    void Open_Input(const std::string& text);
    // Opens a fixture file under tests/input/fixtures on the input unit.
    void Open_Fixture(const std::string& name);
    // The report and run-message text written so far (the units are closed).
    std::string Report();
    std::string Messages();
    std::string dir_;
};

// Sets every input data block, the run status and the start-up constants
// back to the state of a new process with the start-up done.
void Reset_Input_Blocks();

bool Contains(const std::string& text, const std::string& part);

} // namespace quirn_test
