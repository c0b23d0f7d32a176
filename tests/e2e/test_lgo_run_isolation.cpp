// Many analyses in one process, in several orders, as a host application
// calls the engine: every run's status, report, plot file and run messages
// are those of the same input run alone in a new process, apart from the
// date, the time, the run times and the run's directory. The set mixes good
// runs (static, cyclic, SI, LRFD, soil movement, p-y curves, a concrete shaft
// with every special analysis, EI only) with runs that end on an error.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

struct Run_Case {
    std::string input;  // the input file
    int status;         // its status when run alone in a new process
};

const std::map<std::string, Run_Case>& Cases()
{
    static const std::map<std::string, Run_Case> cases = {
        {"soft_clay", {Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/pipe_in_soft_clay_uscs.txt"), 0}},
        {"sand_si", {Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/pipe_in_sand_si.txt"), 0}},
        {"two_clay_layers", {Read_File(Fixture("e2e/fixtures/two_clay_layers.txt")), 0}},
        {"unknown_soil_code", {Read_File(Fixture("e2e/fixtures/unknown_soil_code.txt")), 176}},
        {"no_soil_layers", {Read_File(Fixture("e2e/fixtures/no_soil_layers.txt")), 118}},
        {"static_py", {Read_File(Fixture("e2e/fixtures/static_clay_py_curves.txt")), 0}},
        {"cyclic_py", {Read_File(Fixture("e2e/fixtures/cyclic_clay_py_curves.txt")), 0}},
        {"soil_movement", {Read_File(Fixture("e2e/fixtures/soil_movement_one.txt")), 0}},
        {"lrfd", {Read_File(Fixture("analyses/fixtures/lrfd_pipe_in_soft_clay_uscs.txt")), 0}},
        // An input error found after the reader, naming two input lines.
        {"clay_without_strength", {Read_File(Fixture("e2e/fixtures/clay_layer_without_strength.txt")), 112}},
        {"concrete_special", {Read_File(Fixture("e2e/fixtures/concrete_shaft_special.txt")), 0}},
        {"concrete_ei_only", {Read_File(Fixture("e2e/fixtures/concrete_ei_only.txt")), 0}},
        // Tip shear and moment curves and a p-y multiplier table; then the
        // same three options on without their blocks.
        {"tip_and_multipliers", {Read_File(Fixture("e2e/fixtures/tip_curves_and_py_multipliers.txt")), 0}},
        // The p-y multiplier option is on without a table: the run warns that
        // the multipliers 1.0 are used (warning 3121).
        {"options_without_data", {Read_File(Fixture("e2e/fixtures/tip_and_multiplier_options_without_data.txt")), -3121}},
        {"untagged", {"NOT A TAGGED INPUT\n", 193}},
        {"empty", {"", 125}},
    };
    return cases;
}

// The outputs of one run as they are compared.
struct Run_Outputs {
    int status = 0;
    std::string report, plot, messages, files;
};

Run_Outputs Outputs_Of(const std::string& dir, int status)
{
    Run_Outputs o;
    o.status = status;
    o.report = Without_Run_Specifics(Read_File(dir + "/report.txt"), dir);
    o.plot = Read_File(dir + "/plot.txt");
    o.messages = Without_Run_Specifics(Read_File(dir + "/msgs.txt"), dir);
    for (const char* f : {"report.txt", "plot.txt", "msgs.txt", "fort.6", "fort.7", "fort.8"})
        if (File_Exists(dir + "/" + f)) o.files += std::string(f) + " ";
    return o;
}

void Prepare(const std::string& dir, const std::string& name)
{
    Write_Names(dir);
    Write_File(dir + "/input.txt", Cases().at(name).input);
}

// Each case run alone in a new process: the reference of every sequence.
const std::map<std::string, Run_Outputs>& Alone()
{
    static const std::map<std::string, Run_Outputs> alone = [] {
        std::map<std::string, Run_Outputs> m;
        for (const auto& c : Cases()) {
            TempDir d;
            Prepare(d.path, c.first);
            m[c.first] = Outputs_Of(d.path, Run_LGO_In_Child(d.path));
        }
        return m;
    }();
    return alone;
}

// Runs the cases in the given order, all in one new process, and compares
// each run with the same case run alone.
void Expect_Each_Run_As_Alone(const std::vector<std::string>& order)
{
    std::vector<TempDir> dirs(order.size());
    std::vector<std::string> paths;
    for (size_t k = 0; k < order.size(); ++k) {
        Prepare(dirs[k].path, order[k]);
        paths.push_back(dirs[k].path);
    }
    const std::vector<int> statuses = Run_LGO_Sequence_In_Child(paths);
    ASSERT_EQ(statuses.size(), order.size()) << "the process running the sequence crashed";
    for (size_t k = 0; k < order.size(); ++k) {
        SCOPED_TRACE("run " + std::to_string(k + 1) + " of the sequence: " + order[k]);
        const Run_Outputs seq = Outputs_Of(paths[k], statuses[k]);
        const Run_Outputs& alone = Alone().at(order[k]);
        EXPECT_EQ(seq.status, alone.status);
        EXPECT_EQ(seq.files, alone.files);
        EXPECT_TRUE(seq.report == alone.report) << "the report differs from the run alone";
        EXPECT_TRUE(seq.plot == alone.plot) << "the plot file differs from the run alone";
        EXPECT_TRUE(seq.messages == alone.messages) << "the run messages differ from the run alone";
    }
}

} // namespace

TEST(LgoRunIsolation, EveryCaseAloneEndsAsItsInputSays)
{
    // The reference runs themselves: each input does what it was written for.
    for (const auto& c : Cases()) EXPECT_EQ(Alone().at(c.first).status, c.second.status) << c.first;
    EXPECT_TRUE(Contains(Alone().at("cyclic_py").report, "Cyclic"));
    EXPECT_FALSE(Contains(Alone().at("static_py").report, "Cyclic"));
    EXPECT_NE(Alone().at("soil_movement").plot, Alone().at("soft_clay").plot);
    EXPECT_TRUE(Contains(Alone().at("concrete_special").plot, "Line 11a"));
    EXPECT_TRUE(Contains(Alone().at("concrete_special").plot, "Line 15"));
    EXPECT_TRUE(Contains(Alone().at("concrete_special").plot, "Line 17a"));
    // The multipliers change the response; the options alone do not.
    EXPECT_NE(Alone().at("tip_and_multipliers").plot, Alone().at("options_without_data").plot);
    EXPECT_TRUE(Contains(Alone().at("tip_and_multipliers").report, "200000.000"));
    EXPECT_FALSE(Contains(Alone().at("options_without_data").report, "200000.000"));
}

TEST(LgoRunIsolation, EachRunOfASequenceIsTheRunAlone)
{
    // Each earlier run leaves what the next one must not see: a two-layer
    // table, then a layer with code 0, the input lines of a run's values
    // and no layers at all; cyclic loading
    // before static; soil movements before none; pile-head loads before an
    // LRFD run; the concrete shaft twice in a row.
    const std::vector<std::string> order = {
        "two_clay_layers", "unknown_soil_code", "clay_without_strength", "no_soil_layers", "cyclic_py", "static_py",
        "soil_movement", "soft_clay", "lrfd", "concrete_special", "concrete_special",
        "concrete_ei_only", "sand_si", "untagged", "empty"};
    Expect_Each_Run_As_Alone(order);
    Expect_Each_Run_As_Alone(std::vector<std::string>(order.rbegin(), order.rend()));
}

TEST(LgoRunIsolation, OptionsOnWithoutTheirBlocksSeeNoDataOfAnEarlierRun)
{
    // UseTipShear, UseTipMoment and UsePYModifiers on, with no TIP SHEAR,
    // TIP MOMENT or multiplier block, after a run that gave all three.
    Expect_Each_Run_As_Alone({"tip_and_multipliers", "options_without_data", "tip_and_multipliers"});
}

TEST(LgoRunIsolation, RunsAfterTheLargestStateAreTheRunsAlone)
{
    // After a concrete shaft with every special analysis and after an LRFD
    // run, each kind of run: failing ones in between.
    Expect_Each_Run_As_Alone({"concrete_special", "untagged", "soft_clay", "lrfd", "concrete_ei_only",
                              "concrete_special", "empty", "soil_movement", "lrfd", "cyclic_py",
                              "unknown_soil_code", "two_clay_layers", "sand_si", "static_py",
                              "no_soil_layers", "concrete_special"});
}
