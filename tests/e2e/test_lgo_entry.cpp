// The entry point seen from outside: interface check, run-control file,
// empty and untagged inputs, end-of-run lines and status.
#include <gtest/gtest.h>

#include <string>

#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

} // namespace

TEST(LgoEntry, WrongInterfaceNumberReturns99AndTouchesNoFile)
{
    TempDir d;
    EXPECT_EQ(Run_LGO_In_Child(d.path, 10008, 1), 99);
    EXPECT_FALSE(File_Exists(d / "fort.6"));
    EXPECT_FALSE(File_Exists(d / "fort.8"));
    EXPECT_EQ(std::system(("test -z \"$(ls -A '" + d.path + "')\"").c_str()), 0) << "a file was created";
}

TEST(LgoEntry, MissingRunControlFileIsRuntimeError2)
{
    TempDir d;
    std::string console;
    EXPECT_EQ(Run_LGO_In_Child_With_Console(d.path, console), 202);
    // No file is open yet: the text goes to the console, and no file is
    // made in the working directory.
    EXPECT_TRUE(Contains(console, "**** Runtime Error No. 2 ****")) << console;
    EXPECT_TRUE(Contains(console, "Contents of file NAMES.DAT is corrupted."));
    EXPECT_TRUE(Contains(console, "Quirn ended prematurely due to runtime error number RUN00002"));
    EXPECT_TRUE(Contains(console, "The analysis ended due to runtime error No. 2."));
    EXPECT_EQ(Directory_Listing(d.path), "");
}

TEST(LgoEntry, BlankFileNameIsRuntimeError17)
{
    const char* names[] = {"   \nr.txt\np.txt\nm.txt\n", "i.txt\n\np.txt\nm.txt\n", "i.txt\nr.txt\n  \nm.txt\n",
                           "i.txt\nr.txt\np.txt\n \n"};
    for (const char* n : names) {
        TempDir d;
        Write_File(d / "NAMES.DAT", n);
        EXPECT_EQ(Run_LGO_In_Child(d.path), 217) << n;
        EXPECT_EQ(Directory_Listing(d.path), "NAMES.DAT") << n;
    }
}

TEST(LgoEntry, EmptyInputFileIsInputError25)
{
    TempDir d;
    Write_Names(d.path);
    Write_File(d / "input.txt", "");
    EXPECT_EQ(Run_LGO_In_Child(d.path), 125);
    const std::string msgs = Read_File(d / "msgs.txt");
    const std::string rpt = Read_File(d / "report.txt");
    EXPECT_TRUE(Contains(msgs, "**** Input Data Error No. 25 ****"));
    EXPECT_TRUE(Contains(msgs, "Size of the input data file is 0 bytes. No analysis could be performed."));
    EXPECT_TRUE(Contains(msgs, "The analysis ended due to input error No. 25."));
    EXPECT_TRUE(Contains(rpt, "Quirn ended prematurely due to input error number INP00025"));
    EXPECT_TRUE(Contains(rpt, "Length of input file is 0 bytes. No analysis can be performed."));
    EXPECT_TRUE(Contains(rpt, "The analysis ended due to input error No. 25."));
    EXPECT_TRUE(Contains(msgs, "Total runtime for analysis               = "));
}

TEST(LgoEntry, UntaggedInputInFreshProcessEndsWithInputError17)
{
    TempDir d;
    Write_Names(d.path);
    Write_File(d / "input.txt", "NOTATAG\nTITLE\n");
    EXPECT_EQ(Run_LGO_In_Child(d.path), 117);
    EXPECT_TRUE(Contains(Read_File(d / "msgs.txt"), "Reading of input data completed"));
    EXPECT_TRUE(Contains(Read_File(d / "report.txt"), "The analysis ended due to input error No. 17."));
}

TEST(LgoEntry, MissingInputFileIsReportedNotCrashed)
{
    TempDir d;
    Write_Names(d.path);
    const int status = Run_LGO_In_Child(d.path);
    EXPECT_EQ(status, 203);
    EXPECT_TRUE(Contains(Read_File(d / "msgs.txt"), "input.txt"));
}

TEST(LgoEntry, RunControlFileWithCrLfLineEnds)
{
    TempDir d;
    Write_File(d / "NAMES.DAT", "input.txt\r\nreport.txt\r\nplot.txt\r\nmsgs.txt\r\n");
    Write_File(d / "input.txt", "");
    EXPECT_EQ(Run_LGO_In_Child(d.path), 125);
    EXPECT_TRUE(File_Exists(d / "msgs.txt"));
    EXPECT_TRUE(File_Exists(d / "report.txt"));
}

TEST(LgoEntry, InputNamingADirectoryIsRefusedAsUnopenable)
{
    TempDir d;
    Write_File(d / "NAMES.DAT", "sub\nreport.txt\nplot.txt\nmsgs.txt\n");
    ASSERT_EQ(std::system(("mkdir '" + d.path + "/sub'").c_str()), 0);
    EXPECT_EQ(Run_LGO_In_Child(d.path), 203);
}
