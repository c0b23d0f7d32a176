// The run-control file "NAMES.DAT": a file of fewer than four names ends as
// a blank name does, also after an earlier run in the same process, and a
// name that does not fit its 256-character field is refused, not cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

std::string Example() { return Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/pipe_in_soft_clay_uscs.txt"); }

// A name of exactly 256 characters for report.txt in the working directory.
std::string Report_Name_Filling_The_Field()
{
    std::string name;
    while (name.size() + 2 + 10 <= 256) name += "./";
    return name + std::string(256 - name.size() - 10, '/') + "report.txt";
}

} // namespace

TEST(RunControlFile, FewerThanFourNamesEndAsTheFirstMissingNameBlank)
{
    struct Row {
        const char* names;
        const char* console;
    };
    const Row rows[] = {
        {"", "Input data filename information corrupted. No analysis was performed."},
        {"input.txt\n", "Output filename information is corrupted. No analysis was performed."},
        {"input.txt\nreport.txt\n", "Plot output filename information is corrupted. No analysis was performed."},
        {"input.txt\nreport.txt\nplot.txt\n", "Run message filename information is corrupted. No analysis performed."},
        {"input.txt\nreport.txt\nplot.txt", "Run message filename information is corrupted. No analysis performed."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("NAMES.DAT: \"") + r.names + "\"");
        TempDir d;
        Write_File(d / "NAMES.DAT", r.names);
        Write_File(d / "input.txt", Example());
        std::string console;
        EXPECT_EQ(Run_LGO_In_Child_With_Console(d.path, console), 217);
        EXPECT_TRUE(Contains(console, "**** Runtime Error No. 17 ****"));
        EXPECT_TRUE(Contains(console, r.console)) << console;
        EXPECT_FALSE(File_Exists(d / "report.txt"));
        EXPECT_FALSE(File_Exists(d / "plot.txt"));
    }
}

TEST(RunControlFile, TwoNamesAfterAGoodRunLeaveThatRunsFilesAlone)
{
    // Run a names its files by full path; run b, in the same process, gives
    // only an input and a report name. Without the earlier names b has no
    // plot or run-message file, so it ends with Runtime Error 17 before any
    // file is opened, and a's files keep a's results.
    TempDir a, b, alone;
    Write_File(a / "NAMES.DAT", a / "input.txt\n" + a / "report.txt\n" + a / "plot.txt\n" + a / "msgs.txt\n");
    Write_File(a / "input.txt", Example());
    Write_File(b / "NAMES.DAT", b / "input.txt\n" + b / "report.txt\n");
    Write_File(b / "input.txt", Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/pipe_in_sand_si.txt"));
    Write_Names(alone.path);
    Write_File(alone / "input.txt", Example());
    ASSERT_EQ(Run_LGO_In_Child(alone.path), 0);

    const std::vector<int> st = Run_LGO_Sequence_In_Child({a.path, b.path});
    ASSERT_EQ(st.size(), 2u);
    EXPECT_EQ(st[0], 0);
    EXPECT_EQ(st[1], 217);
    EXPECT_EQ(Read_File(a / "plot.txt"), Read_File(alone / "plot.txt"));
    const std::string msgs = Read_File(a / "msgs.txt");
    EXPECT_TRUE(Contains(msgs, "The analysis ended normally."));
    EXPECT_FALSE(Contains(msgs, "runtime error No. 17"));
    EXPECT_FALSE(Contains(Read_File(a / "report.txt"), "runtime error No. 17"));
    EXPECT_FALSE(File_Exists(b / "report.txt"));
}

TEST(RunControlFile, NameLongerThanItsFieldIsRefusedAsCorrupted)
{
    const char* kTexts[4] = {"The name of the input data file is corrupted.",
                             "The name of the output report file is corrupted.",
                             "The name of the plot output file is corrupted.", "Name of runtime message file is corrupted"};
    for (int line = 1; line <= 4; ++line) {
        SCOPED_TRACE("name " + std::to_string(line) + " of 257 characters");
        TempDir d;
        std::vector<std::string> names = {"input.txt", "report.txt", "plot.txt", "msgs.txt"};
        // Cut at 256 characters this would be a usable name in the directory.
        names[line - 1] = std::string(256, 'n') + "x";
        Write_File(d / "NAMES.DAT", names[0] + "\n" + names[1] + "\n" + names[2] + "\n" + names[3] + "\n");
        Write_File(d / "input.txt", Example());
        std::string console;
        EXPECT_EQ(Run_LGO_In_Child_With_Console(d.path, console), 202 + line);
        // No file is open yet: the text goes to the console.
        EXPECT_TRUE(Contains(console, "**** Runtime Error No. " + std::to_string(line + 2) + " ****")) << console;
        EXPECT_TRUE(Contains(console, kTexts[line - 1]));
        EXPECT_TRUE(Contains(console, "The analysis ended due to runtime error No. " + std::to_string(line + 2) + "."));
        EXPECT_EQ(Directory_Listing(d.path), "NAMES.DAT input.txt");
    }
}

TEST(RunControlFile, NameFillingItsFieldIsTaken)
{
    // 256 characters exactly, then only blanks past the field, or a CRLF line
    // end: the name is whole.
    const std::string report = Report_Name_Filling_The_Field();
    ASSERT_EQ(report.size(), 256u);
    for (const std::string& tail : {std::string(""), std::string("     "), std::string("\r")}) {
        SCOPED_TRACE("report name followed by \"" + tail + "\"");
        TempDir d;
        Write_File(d / "NAMES.DAT", "input.txt\n" + report + tail + "\nplot.txt\nmsgs.txt\n");
        Write_File(d / "input.txt", "");
        EXPECT_EQ(Run_LGO_In_Child(d.path), 125);
        EXPECT_TRUE(Contains(Read_File(d / "report.txt"), "The analysis ended due to input error No. 25."));
    }
}

TEST(RunControlFile, UnreadableNameIsTheRuntimeErrorOfItsLine)
{
    // A NUL character in the first line: Runtime Error 3 (the input file name).
    TempDir d;
    Write_File(d / "NAMES.DAT", std::string("in\0put.txt\nreport.txt\nplot.txt\nmsgs.txt\n", 40));
    std::string console;
    EXPECT_EQ(Run_LGO_In_Child_With_Console(d.path, console), 203);
    EXPECT_TRUE(Contains(console, "The name of the input data file is corrupted.")) << console;
    EXPECT_EQ(Directory_Listing(d.path), "NAMES.DAT");
}
