// The seed corpus of the fuzz target run through LGO as the target runs it,
// one call after another in one process: every run ends with a documented
// status that is not an internal error, and a run that claims success has
// finite numbers only in its plot file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <dirent.h>

#include "../e2e/Run_In_Child.h"
#include "Run_Outcome.h"

using namespace quirn_test;

TEST(FuzzCorpus, EveryInputEndsWithADocumentedOutcome)
{
    const std::string corpus = std::string(QUIRN_SOURCE_DIR) + "/tests/fuzz/corpus";
    std::vector<std::string> inputs;
    if (DIR* d = opendir(corpus.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') inputs.push_back(corpus + "/" + e->d_name);
        closedir(d);
    }
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty());
    std::vector<TempDir> dirs(inputs.size());
    std::vector<std::string> paths;
    for (size_t k = 0; k < inputs.size(); ++k) {
        Write_Names(dirs[k].path);
        Write_File(dirs[k] / "input.txt", Read_File(inputs[k]));
        paths.push_back(dirs[k].path);
    }
    const std::vector<int> st = Run_LGO_Sequence_In_Child(paths);
    ASSERT_EQ(st.size(), inputs.size());
    for (size_t k = 0; k < inputs.size(); ++k) {
        SCOPED_TRACE(inputs[k] + ": status " + std::to_string(st[k]));
        EXPECT_TRUE(Status_Is_Documented_Outcome(st[k]));
        if (Run_Claims_Success(st[k])) {
            EXPECT_FALSE(Plot_Has_Non_Finite_Value(Read_File(dirs[k] / "plot.txt")));
        }
    }
}

TEST(FuzzCorpus, NonFiniteValuesAreFoundAmongTheNumbersOfARecord)
{
    const std::string label(104, ' ');
    const struct {
        std::string plot;
        bool found;
    } rows[] = {
        {"    3    1    0" + label.substr(15) + "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F\n", false},
        {"  0.1000000E+01            NaN  0.2000000E+01\n", true},
        {"    1\n      -Infinity" + label.substr(16) + "Line 9 : x\n", true},
        {"  0.1000000E+01 Inf\n", true},
        {"  0.1000000E+01  0.2000000E+01", false},
    };
    for (const auto& r : rows) EXPECT_EQ(Plot_Has_Non_Finite_Value(r.plot), r.found) << r.plot;
}
