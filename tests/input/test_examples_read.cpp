// The example input files and the malformed fixtures run through the entry
// point, each in a fresh process: the examples are read to their end, and
// each malformed file ends with its numbered input error.
#include <gtest/gtest.h>

#include <string>

#include "../e2e/Run_In_Child.h"

using namespace quirn_test;

namespace {

struct TempDir {
    std::string path = Make_Temp_Dir();
    ~TempDir() { Remove_Tree(path); }
    std::string operator/(const std::string& f) const { return path + "/" + f; }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Run_File(const TempDir& d, const std::string& source)
{
    Write_Names(d.path);
    Write_File(d / "input.txt", Read_File(source));
    return Run_LGO_In_Child(d.path);
}

} // namespace

TEST(ExampleInputs, AreReadToTheirEnd)
{
    for (const char* name : {"pipe_in_soft_clay_uscs.txt", "pipe_in_sand_si.txt"}) {
        TempDir d;
        const int status = Run_File(d, std::string(QUIRN_SOURCE_DIR) + "/examples/" + name);
        EXPECT_FALSE(status >= 100 && status <= 199) << name << " status " << status;
        const std::string msgs = Read_File(d / "msgs.txt");
        EXPECT_TRUE(Has(msgs, "Reading pile head loading data\nReading of input data completed\n")) << name;
    }
}

TEST(MalformedInputs, EndWithTheirNumberedErrorThroughTheEntryPoint)
{
    const struct {
        const char* fixture;
        int status;
    } cases[] = {
        {"leading_blank_keyword.txt", 199},
        {"iterations_limit_1001.txt", 181},
        {"distributed_load_while_off.txt", 199},
        {"soil_movement_one_point.txt", 153},
        {"load_type_not_integer.txt", 191},
        {"missing_end.txt", 191},
        {"too_many_load_cases.txt", 192},
    };
    for (const auto& c : cases) {
        TempDir d;
        EXPECT_EQ(Run_File(d, std::string(QUIRN_SOURCE_DIR) + "/tests/input/fixtures/" + c.fixture), c.status)
            << c.fixture;
        const std::string msgs = Read_File(d / "msgs.txt");
        EXPECT_TRUE(Has(msgs, "The analysis ended due to input error No. " + std::to_string(c.status - 100) + "."))
            << c.fixture;
    }
}
