// The report's opening: the banner with the program version, the list of the
// four files of the run (directory of the input file and the file names) and
// the date and time of the analysis.
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include "data/AnalysisOptions.h"
#include "data/RunFiles.h"
#include "echo/Echo.h"
#include "echo/Echo_Sections.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "run/Process_Start_State.h"

namespace quirn {

namespace {

// Work storage of the opening, rewritten before every use.
struct EchoWorkStorage_Block {
    FText<256> c_Input_Copy;   // copy of the input file name
    FText<3> c_Drive;          // drive of the last name split (empty on this platform)
    FText<256> c_Directory;    // directory with its trailing separator
    FText<256> c_Base_Name;    // base name without the extension
    FText<5> c_Extension;      // the dot and up to four characters
    FText<256> c_Name_Buffer;  // trimmed base name followed by the 5-character extension
    int i_Clock[8];            // year, month, day, minutes from UTC, hour, minute, second, ms
};
EchoWorkStorage_Block EchoWork;

const char* const kMonthNames[12] = {"January ", "February ", "March ",     "April ",   "May ",      "June ",
                                     "July ",    "August ",   "September ", "October ", "November ", "December "};

// Makes a file name a full path (a relative name is completed with the
// current directory) and splits it into drive, directory, base name and
// extension. A name that cannot be made a full path leaves all parts blank.
void Split_File_Name(const FText<256>& name)
{
    EchoWork.c_Drive = "";
    EchoWork.c_Directory = "";
    EchoWork.c_Base_Name = "";
    EchoWork.c_Extension = "";
    std::string given = name.trimmed();
    if (given.empty()) return;
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(given), ec);
    if (ec) return;
    full = full.lexically_normal();
    std::string dir = full.parent_path().string();
    if (dir.empty() || dir.back() != '/') dir += '/';
    EchoWork.c_Directory = dir;
    EchoWork.c_Base_Name = full.stem().string();
    EchoWork.c_Extension = full.extension().string();  // cut to five characters
}

// The trimmed base name followed by the trimmed extension.
std::string Split_Name_And_Extension(const FText<256>& name)
{
    Split_File_Name(name);
    return EchoWork.c_Base_Name.trimmed() + EchoWork.c_Extension.trimmed();
}

// The trimmed base name followed by the 5-character extension field.
void Fill_Name_Buffer(const FText<256>& name)
{
    Split_File_Name(name);
    EchoWork.c_Name_Buffer = EchoWork.c_Base_Name.trimmed() + EchoWork.c_Extension.str();
}

// A line centred like a section heading: from column 41 minus half its length.
void Write_Centred_Line(const std::string& text)
{
    Out(UNIT_REPORT) << Tab(41 - (int)text.size() / 2) << text << Endl;
}

void Write_Wide_File_List()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    OutUnit& msg = Out(UNIT_RUNMSG);
    Write_Section_Heading("Files Used for Analysis");
    Split_File_Name(RunFiles.c_Input_File);
    rpt << "Path to file locations:" << Endl;
    rpt << EchoWork.c_Directory.trimmed() << Endl;
    rpt << Endl << "Name of input data file:      " << Split_Name_And_Extension(RunFiles.c_Input_File) << Endl;
    rpt << Endl << "Name of output report file:   " << Split_Name_And_Extension(RunFiles.c_Report_File) << Endl;
    rpt << Endl << "Name of plot output file:     " << Split_Name_And_Extension(RunFiles.c_Plot_File) << Endl;
    rpt << Endl << "Name of runtime message file: " << Split_Name_And_Extension(RunFiles.c_RunMsg_File) << Endl;
    rpt << Endl << Endl;

    msg << "File Path and Names Used for Analysis:" << Endl;
    Split_File_Name(RunFiles.c_Input_File);
    msg << Endl << "Path to file locations:       " << EchoWork.c_Drive.trimmed() << EchoWork.c_Directory.trimmed()
        << Endl;
    msg << Endl << "Name of input data file:      " << Split_Name_And_Extension(RunFiles.c_Input_File) << Endl;
    msg << Endl << "Name of output report file:  " << Split_Name_And_Extension(RunFiles.c_Report_File) << Endl;
    msg << Endl << "Name of plot output file:     " << Split_Name_And_Extension(RunFiles.c_Plot_File) << Endl;
    msg << Endl << "Name of runtime message file: " << Split_Name_And_Extension(RunFiles.c_RunMsg_File) << Endl;
    msg << Endl << Endl;
}

void Write_Narrow_File_List()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    OutUnit& msg = Out(UNIT_RUNMSG);
    Write_Section_Heading("Files Used for Analysis");
    msg << "File Path and Names Used for Analysis:" << Endl;

    Split_File_Name(RunFiles.c_Input_File);
    FText<256> directory = EchoWork.c_Directory;
    rpt << "Path to file locations on this computer:" << Endl;
    Write_Long_Text_Lines(directory);
    rpt << Endl;

    // The four files of the run, an empty line between them.
    const struct {
        const char* label;          // heading line of the file name
        const FText<256>* name;     // path of the file as the run-control file gives it
    } files[] = {{"Name of the input data file:      ", &RunFiles.c_Input_File},
                 {"Name of the output report file:   ", &RunFiles.c_Report_File},
                 {"Name of the plot output file:     ", &RunFiles.c_Plot_File},
                 {"Name of the runtime message file: ", &RunFiles.c_RunMsg_File}};
    for (int k = 0; k < 4; ++k) {
        if (k > 0) rpt << Endl;
        rpt << files[k].label << Endl;
        Fill_Name_Buffer(*files[k].name);
        Write_Long_Text_Lines(EchoWork.c_Name_Buffer);
    }

    Split_File_Name(RunFiles.c_Input_File);
    msg << Endl << "Path to file locations on this computer:       " << EchoWork.c_Drive.trimmed()
        << EchoWork.c_Directory.trimmed() << Endl;
    msg << Endl << "Name of the input data file:      " << Split_Name_And_Extension(RunFiles.c_Input_File) << Endl;
    msg << Endl << "Name of the output report file:  " << Split_Name_And_Extension(RunFiles.c_Report_File) << Endl;
    msg << Endl << "Name of the plot output file:     " << Split_Name_And_Extension(RunFiles.c_Plot_File) << Endl;
    msg << Endl << "Name of the runtime message file: " << Split_Name_And_Extension(RunFiles.c_RunMsg_File)
        << Endl;
    msg << Endl << Endl;
}

} // namespace

void Clear_Echo_Work_Area() { Restore_Start_Value(EchoWork); }

void Write_Report_Banner()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const std::string rule(80, '=');
    rpt << rule << Endl << Endl;
    std::string version = RunFiles.c_Version_Stamp.trimmed();
    rpt << Tab(41 - (33 + (int)version.size()) / 2) << "Quirn for Windows(Beta), Version " << version << Endl
        << Endl;
    Write_Centred_Line("Analysis of Individual Piles and Drilled Shafts");
    Write_Centred_Line("Subjected to Lateral Loading Using the p-y Method");
    Write_Centred_Line("Nonlinear Soil Response by Finite Differences");
    Write_Centred_Line("with Nonlinear Bending Stiffness of Pile Sections");
    rpt << Endl;
    rpt << rule << Endl << Endl;

    EchoWork.c_Input_Copy = RunFiles.c_Input_File.str();
    if (Flag_Set(AnalysisOptions.PrintNarrowReport)) {
        Write_Narrow_File_List();
    } else {
        Write_Wide_File_List();
    }
}

void Write_Long_Text_Lines(FText<256>& text)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    // Trailing blanks removed and blank-filled back: the field itself.
    const FText<256> copy = text;
    std::string all = copy.str();
    std::string line1 = all.substr(0, 80), line2 = all.substr(80, 80), line3 = all.substr(160, 80),
                line4 = all.substr(240, 16);
    auto blank = [](const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; };
    rpt << line1 << Endl;
    if (!blank(line2)) rpt << line2 << Endl;
    if (!blank(line3)) rpt << line3 << Endl;
    if (!blank(line4)) rpt << line4.substr(0, line4.find_last_not_of(' ') + 1) << Endl;
}

void Write_Date_And_Time()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (std::tm* t = std::localtime(&now)) local = *t;
    EchoWork.i_Clock[0] = local.tm_year + 1900;
    EchoWork.i_Clock[1] = local.tm_mon + 1;
    EchoWork.i_Clock[2] = local.tm_mday;
    EchoWork.i_Clock[3] = 0;
    EchoWork.i_Clock[4] = local.tm_hour;
    EchoWork.i_Clock[5] = local.tm_min;
    EchoWork.i_Clock[6] = local.tm_sec;
    EchoWork.i_Clock[7] = 0;

    Write_Section_Heading("Date and Time of Analysis");
    const int month = EchoWork.i_Clock[1];
    if (month >= 1 && month <= 12) {
        rpt << Blanks{15} << "Date:  " << kMonthNames[month - 1] << I(EchoWork.i_Clock[2], 0) << ", "
            << I(EchoWork.i_Clock[0], 4) << Tab(51) << "Time:  " << I(EchoWork.i_Clock[4], 2) << ":"
            << I(EchoWork.i_Clock[5], 2, 2) << ":" << I(EchoWork.i_Clock[6], 2, 2) << Endl;
    }
    rpt << Endl << Endl;
}

} // namespace quirn
