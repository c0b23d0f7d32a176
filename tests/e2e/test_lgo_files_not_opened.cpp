// A file of the run that cannot be opened (a missing folder, a name too long
// for the file system, a folder in its place, no permission): the run ends
// with the runtime error of that file, whose text keeps its words and adds
// the system's reason; the text goes to the run-message file, or to the
// console when that is the file that failed; and nothing but the files the
// run-control file names is made in the working directory. A file that
// cannot take what is written is named with the system's reason too.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

std::string Example() { return Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/pipe_in_soft_clay_uscs.txt"); }

// How a name of the run-control file is made unusable.
enum class Fault { MissingFolder, NameTooLong, FolderInItsPlace, NoPermission };

struct Row {
    int line;             // line of NAMES.DAT (1 input, 2 report, 3 plot, 4 run messages)
    Fault fault;
    int error;            // the system's error for it
    const char* listing;  // the working directory afterwards: the files opened before the failure
};

const char* const kKeptText[4] = {"The name of the input data file is corrupted.",
                                  "The name of the output report file is corrupted.",
                                  "The name of the plot output file is corrupted.",
                                  "Name of runtime message file is corrupted"};

} // namespace

TEST(FilesNotOpened, EndWithTheErrorOfTheFileAndTheSystemsReasonAndLeaveNoOtherFile)
{
    const Row rows[] = {
        {1, Fault::MissingFolder, ENOENT, "NAMES.DAT input.txt msgs.txt plot.txt report.txt"},
        {2, Fault::MissingFolder, ENOENT, "NAMES.DAT input.txt msgs.txt"},
        {2, Fault::NameTooLong, ENAMETOOLONG, "NAMES.DAT input.txt msgs.txt"},
        {2, Fault::FolderInItsPlace, EISDIR, "NAMES.DAT a_folder input.txt msgs.txt"},
        {2, Fault::NoPermission, EACCES, "NAMES.DAT input.txt locked msgs.txt"},
        {3, Fault::MissingFolder, ENOENT, "NAMES.DAT input.txt msgs.txt report.txt"},
        {3, Fault::FolderInItsPlace, EISDIR, "NAMES.DAT a_folder input.txt msgs.txt report.txt"},
        {4, Fault::MissingFolder, ENOENT, "NAMES.DAT input.txt"},
        {4, Fault::NameTooLong, ENAMETOOLONG, "NAMES.DAT input.txt"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("line " + std::to_string(r.line) + ", " + std::strerror(r.error));
        TempDir d;
        Write_File(d / "input.txt", Example());
        std::vector<std::string> names = {"input.txt", "report.txt", "plot.txt", "msgs.txt"};
        std::string& name = names[r.line - 1];
        switch (r.fault) {
        case Fault::MissingFolder: name = "no_such_folder/" + name; break;
        case Fault::NameTooLong: name = std::string(256, 'n'); break;
        case Fault::FolderInItsPlace:
            ASSERT_EQ(mkdir((d / "a_folder").c_str(), 0755), 0);
            name = "a_folder";
            break;
        case Fault::NoPermission:
            // The superuser may write anywhere: nothing to test then.
            if (geteuid() == 0) continue;
            ASSERT_EQ(mkdir((d / "locked").c_str(), 0555), 0);
            name = "locked/" + name;
            break;
        }
        Write_File(d / "NAMES.DAT", names[0] + "\n" + names[1] + "\n" + names[2] + "\n" + names[3] + "\n");

        std::string console;
        const int code = r.line == 1 ? 3 : r.line + 2;
        EXPECT_EQ(Run_LGO_In_Child_With_Console(d.path, console), 200 + code);
        // Runtime Error 6 is told on the console; the others in the run
        // messages. The error stop's line goes to the report when it is open
        // (errors 3 and 5), else where the text went.
        const std::string text = code == 6 ? console : Read_File(d / "msgs.txt");
        EXPECT_TRUE(Contains(text, "**** Runtime Error No. " + std::to_string(code) + " ****")) << text;
        EXPECT_TRUE(Contains(text, std::string(kKeptText[r.line - 1]) + "\nThe file " + name + " cannot be opened.\n"
                                       + "Reason given by the system: " + std::strerror(r.error) + "\n"))
            << text;
        const std::string stop_line = "Quirn ended prematurely due to runtime error number RUN0000" + std::to_string(code);
        const bool report_open = code == 3 || code == 5;
        EXPECT_TRUE(Contains(report_open ? Read_File(d / "report.txt") : text, stop_line));
        // The closing line once: a report that is not open does not repeat it.
        const std::string closing = "The analysis ended due to runtime error No. " + std::to_string(code) + ".";
        EXPECT_EQ(text.find(closing), text.rfind(closing)) << text;
        EXPECT_NE(text.find(closing), std::string::npos) << text;

        EXPECT_EQ(Directory_Listing(d.path), r.listing);
    }
}

TEST(FilesNotOpened, AFileThatCannotTakeWhatIsWrittenIsNamedWithTheSystemsReason)
{
    if (!File_Exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
    TempDir d;
    Write_File(d / "input.txt", Example());
    Write_File(d / "NAMES.DAT", "input.txt\n/dev/full\nplot.txt\nmsgs.txt\n");
    EXPECT_EQ(Run_LGO_In_Child(d.path), 204);
    const std::string msgs = Read_File(d / "msgs.txt");
    EXPECT_TRUE(Contains(msgs, "The file /dev/full could not take what was written (is the disk full?).\n"
                               "Reason given by the system: "
                                   + std::string(std::strerror(ENOSPC)) + "\n"))
        << msgs;
    EXPECT_EQ(Directory_Listing(d.path), "NAMES.DAT input.txt msgs.txt plot.txt");
}
