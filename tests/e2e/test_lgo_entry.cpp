// The entry point seen from outside: interface check, run-control file,
// empty and untagged inputs, end-of-run lines and status.
#include <gtest/gtest.h>

#include <string>

#include "Run_In_Child.h"

using namespace quirn_test;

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

// A file whose first word is not the tag is no input of this program: the
// run ends with Input Data Error 93 at line 1, before anything of the file
// is read, instead of going on with empty data blocks to an error about
// pile-property points.
TEST(LgoEntry, FileNotBeginningWithTheTagIsInputError93AtLine1)
{
    const std::string example = Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/pipe_in_soft_clay_uscs.txt");
    const std::string word = "Problem:  The first word of the input data file is not the tag RIREVA10,\n"
                             "          which every input data file begins with.\n";
    const std::string empty = "Problem:  The first line of the input data file is empty: it must begin with the\n"
                              "          tag RIREVA10, which every input data file begins with.\n";
    const struct {
        const char* name;
        std::string input;
        std::string problem;
        std::string shown;  // the line quoted after the Location line
    } cases[] = {
        {"another word", "NOTATAG\nTITLE\n", word, "NOTATAG"},
        {"tag line left out", Replace(example, "RIREVA10\n", ""), word, "TITLE"},
        {"tag in lower case", Replace(example, "RIREVA10", "rireva10"), word, "rireva10"},
        {"tag on the second line", "\n" + example, empty, ""},
        {"byte-order mark before another word", "\xEF\xBB\xBFTITLE\n", word, "TITLE"},
        {"a word that spells no number", "nan\n", word, "[not finite]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        Write_Names(d.path);
        Write_File(d / "input.txt", c.input);
        EXPECT_EQ(Run_LGO_In_Child(d.path), 193);
        const std::string rpt = Read_File(d / "report.txt"), msgs = Read_File(d / "msgs.txt");
        for (const std::string& text : {rpt, msgs}) {
            EXPECT_TRUE(Contains(text, "**** Input Data Error No. 93 ****\n\n" + c.problem)) << text;
            EXPECT_TRUE(Contains(text, "\nLocation: line 1 of the input data file:\n" + c.shown + "\n")) << text;
            EXPECT_TRUE(Contains(text, "The analysis ended due to input error No. 93."));
        }
        EXPECT_TRUE(Contains(rpt, "Quirn ended prematurely due to input error number INP00093"));
        // Nothing of the file was read.
        EXPECT_FALSE(Contains(msgs, "Input of data begun"));
        EXPECT_FALSE(Contains(msgs, "Reading of input data completed"));
        EXPECT_FALSE(Text_Shows_Non_Finite_Value(rpt));
    }
}

// The tag is the first word of the first line: what follows it on the line
// does not count, nor does a UTF-8 byte-order mark before it.
TEST(LgoEntry, TagFollowedByOtherWordsOrAfterAByteOrderMarkIsAccepted)
{
    const std::string example = Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/pipe_in_soft_clay_uscs.txt");
    for (const std::string& input :
         {Replace(example, "RIREVA10\n", "RIREVA10 written by hand\n"), "\xEF\xBB\xBF" + example}) {
        TempDir d;
        Write_Names(d.path);
        Write_File(d / "input.txt", input);
        EXPECT_EQ(Run_LGO_In_Child(d.path), 0) << input.substr(0, 40);
    }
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

// A file saved with a UTF-8 byte-order mark before the tag is analysed
// exactly as the same file without it: every output file is the same byte
// for byte, but for the date, the run times and the directory.
TEST(LgoEntry, ByteOrderMarkChangesNoOutput)
{
    for (const char* example : {"pipe_in_soft_clay_uscs.txt", "pipe_in_sand_si.txt", "shaft_concrete_nonlinear_uscs.txt"}) {
        SCOPED_TRACE(example);
        const std::string text = Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/" + example);
        TempDir plain, marked;
        Write_Names(plain.path);
        Write_Names(marked.path);
        Write_File(plain / "input.txt", text);
        Write_File(marked / "input.txt", "\xEF\xBB\xBF" + text);
        EXPECT_EQ(Run_LGO_In_Child(plain.path), 0);
        EXPECT_EQ(Run_LGO_In_Child(marked.path), 0);
        for (const char* file : {"report.txt", "plot.txt", "msgs.txt"}) {
            const std::string a = Without_Run_Specifics(Read_File(plain / file), plain.path);
            EXPECT_FALSE(a.empty()) << file;
            EXPECT_EQ(a, Without_Run_Specifics(Read_File(marked / file), marked.path)) << file;
        }
    }
}
