// The host finds the problem text of an error whatever its heading looks
// like, and not the heading of another error or a closing line that merely
// names the error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../host/Problem_Text.h"
#include "../e2e/Run_In_Child.h"

using namespace quirn_test;

// Each case pairs an exit status with a report text and the lines Problem_Text must return for it.
// The status picks the error to look for: 244 is matched to "Runtime Error No. 44" and 195 to
// input error 95, while 144 and 243 find nothing under headings of runtime errors 44 and 4.
TEST(HostProblemText, FoundUnderEveryFormOfHeading)
{
    // The field shown lists the expected lines in order; an empty list means the report holds no
    // text of this error.
    const struct {
        const char* what;
        int status;
        std::string report;
        std::vector<std::string> shown;
    } cases[] = {
        {"numbered, in capitals", 244,
         "echo\n\n**** RUNTIME ERROR NO. 44 ****\n\nProblem:  Computed diameter.\nSolution: Correct it.\n\n"
         "The analysis ended due to runtime error No. 44.\n",
         {"**** RUNTIME ERROR NO. 44 ****", "Problem:  Computed diameter."}},
        {"the point after the number", 236,
         "**** Runtime Error No 36. ****\n\nThe computed value of soil modulus is not-a-number for node number 7\n\n"
         "This problem is usually due to a required soil property equal to zero.\n",
         {"**** Runtime Error No 36. ****", "The computed value of soil modulus is not-a-number for node number 7",
          "This problem is usually due to a required soil property equal to zero."}},
        {"no number; the line before a later numbered heading of another error is not taken", 195,
         "**** Input Data Error No. 12 ****\nold\n\nINPUT ERROR - Unrecognized command for confined option\n\n"
         "Location: line 58 of the input data file:\nUnconfined Sektion\n\n\n\n"
         "Quirn ended prematurely due to input error number INP00095\n\nThe analysis ended due to input error No. 95.\n",
         {"INPUT ERROR - Unrecognized command for confined option", "Location: line 58 of the input data file:",
          "Unconfined Sektion"}},
        {"the numbered heading of the error before an unnumbered line", 199,
         "INPUT ERROR - Unrecognized command for interaction code option\n\n***** Input Error No. 99 *****\n\n"
         "Problem:  The line is not recognised.\n",
         {"***** Input Error No. 99 *****", "Problem:  The line is not recognised."}},
        {"an internal error", 999, "\n**** Internal Error ****\n\nThe table is full.\n",
         {"**** Internal Error ****", "The table is full."}},
        {"two headings of the error: the last one, which ended the run", 212,
         "**** Runtime Error No. 12 ****\n\nProblem:  out of balance by 0.2362E+02\nSolution: fewer.\n\n"
         "The analysis ended due to runtime error No. 12.\n\n**** Runtime Error No. 12 ****\n\n"
         "Problem:  out of balance by 0.1072E-03\nSolution: fewer.\n",
         {"**** Runtime Error No. 12 ****", "Problem:  out of balance by 0.1072E-03"}},
        {"six lines under the heading, all shown; a seventh is not", 172,
         "***** Input Data Error No. 72 *****\n\none\ntwo\nthree\n\nfour\n\n\n\nfive\nsix\nseven\n",
         {"***** Input Data Error No. 72 *****", "one", "two", "three", "four", "five", "six"}},
        {"a heading of another number only", 243, "**** Runtime Error No. 4 ****\nProblem: another.\n", {}},
        {"a heading of another kind only", 144, "**** Runtime Error No. 44 ****\nProblem: another.\n", {}},
        {"closing lines only", 144,
         "Quirn ended prematurely due to input error number INP00044\nThe analysis ended due to input error No. 44.\n",
         {}},
    };
    // One folder serves every case, and each case writes its own text to the same report path.
    TempDir d;
    for (const auto& c : cases) {
        Write_File(d / "report", c.report);
        // The file named "absent" is never written, so these results can come only from the
        // report.
        EXPECT_EQ(quirn_host::Problem_Text(c.status, d / "report", d / "absent"), c.shown) << c.what;
    }
}

// The report holds just a title line, so the heading and problem line here must come from the
// messages file.
TEST(HostProblemText, FromTheRunMessagesWhenTheReportDoesNotHoldIt)
{
    TempDir d;
    Write_File(d / "report", "Quirn\n");
    Write_File(d / "msgs", "\n\n**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted.\n");
    EXPECT_EQ(quirn_host::Problem_Text(204, d / "report", d / "msgs"),
              (std::vector<std::string>{"**** Runtime Error No. 4 ****",
                                        "The name of the output report file is corrupted."}));
    // The negative status -3041 gives no lines, even though the messages file holds an error
    // heading.
    EXPECT_TRUE(quirn_host::Problem_Text(-3041, d / "report", d / "msgs").empty());
}

// Output_File_Failure_Of takes the status, the path of the run messages and the console text as a
// string. It tells whether a failed output file was found and gives the text after "Reason given
// by the system:" as the reason.
TEST(HostProblemText, OutputFilesThatCouldNotBeWrittenAreToldByTheEngineText)
{
    // The engine's texts of a file that could not take what was written,
    // or could not be opened, in the run messages or on the console; not an
    // input line quoted by an error, nor the heading of another error.
    const std::string full = "\n\n**** Runtime Error No. 5 ****\n\nThe plot output file cannot be written.\n"
                             "The file a.plt could not take what was written (is the disk full?).\n"
                             "Reason given by the system: No space left on device\n";
    // Runtime error 4 with the engine's "cannot be opened" line, the other form of output-file
    // failure the cases expect to be found.
    const std::string unopened = "\n\n**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted.\n"
                                 "The file a.rpt cannot be opened.\nReason given by the system: Too many open files\n";
    // An input error whose quoted input line reads like the heading of runtime error 5; the case
    // expects no failure to be found from it.
    const std::string quoted = "\n\n***** Input Error No. 99 *****\n\nLocation: line 3 of the input data file:\n"
                               "**** Runtime Error No. 5 ****\n";
    // The messages text goes to a file and the console text is passed as it stands, so each source
    // can be tested alone or with the other.
    const struct {
        const char* what;
        int status;
        std::string messages, console;
        bool found;
        std::string reason;
    } cases[] = {
        {"a full disk, in the run messages", 205, "Reading of input data completed\n" + full, "", true,
         "No space left on device"},
        {"a file that could not be opened, on the console", 204, "", unopened, true, "Too many open files"},
        {"the run messages failed after an input error: on the console", 143,
         "**** Input Data Error No. 43 ****\nProblem: x\n", full, true, "No space left on device"},
        {"an input line quoted that looks like the heading", 199, quoted, "", false, ""},
        {"another runtime error", 212, "**** Runtime Error No. 12 ****\n\nProblem:  The file is fine.\n", "", false,
         ""},
        // A run that ended without an error wrote its outputs whole: the
        // engine would have given it the status of the failure.
        {"a normal end", 0, "Reading of input data completed\n" + full, "", false, ""},
        {"a warning", -3041, full, full, false, ""},
    };
    TempDir d;
    for (const auto& c : cases) {
        Write_File(d / "msgs", c.messages);
        // With status 143 the messages file holds only an input error, yet the failure is still
        // found in the console text given here.
        const quirn_host::Output_File_Failure f = quirn_host::Output_File_Failure_Of(c.status, d / "msgs", c.console);
        EXPECT_EQ(f.found, c.found) << c.what;
        EXPECT_EQ(f.reason, c.reason) << c.what;
    }
}
