// The input file read from its second line to "END": each keyword line hands
// its block to the block's reader; an unrecognised line ends the run with
// Input Error 99. After "END" the unit system and the controls that every
// lateral analysis needs are checked and the axial-thrust table is built.
// Also the TITLE block.
#include <cstdio>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/FText.h"
#include "data/ProblemTitle.h"
#include "data/RunState.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"

namespace quirn {

OptionLinesGiven Options_Given;

namespace {

// A line compared with the keywords: trailing blanks do not count, leading
// blanks do.
std::string Trim_Trailing_Blanks(const std::string& s)
{
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

typedef void (*BlockReader)();

struct BlockEntry {
    const char* keyword;
    BlockReader reader;
};

// The blocks in the order their keywords are compared.
const BlockEntry kBlocks[] = {
    {"TITLE", Read_Problem_Title},
    {"OPTIONS", Read_Analysis_Options},
    {"SECTIONS", Read_Section_Properties},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"AXIAL THRUST LOADING", Read_Axial_Thrust_Loading},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear_Curve},
    {"TIP MOMENT", Read_Tip_Moment_Curve},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    {"GROUPEFF", Read_PY_Modifiers},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors},
    {"LOADING", Read_Pile_Head_Loads},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", Read_PY_Modifiers},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths},
    {"FOUNDATION STIFFNESS", Read_Kmatrix_Control},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Control},
    {"DATA PILE BUCKLING ANALYSIS", Read_Buckling_Control},
};

// The tag that the first word of every input file must be.
const char* const kInputTag = "RIREVA10";

// Some editors save a text file with the UTF-8 byte-order mark before its
// first character: the mark is no part of the text and is passed over.
void Skip_Byte_Order_Mark()
{
    FILE* fp = Out(UNIT_INPUT).file();
    if (fp == nullptr || std::ftell(fp) != 0) return;
    unsigned char mark[3] = {0, 0, 0};
    if (std::fread(mark, 1, 3, fp) == 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF) return;
    std::clearerr(fp);
    std::fseek(fp, 0, SEEK_SET);
}

// The first blank- or comma-delimited word of a line, as it lands in an
// 8-character text (its leftmost characters).
std::string First_Word_As_Tag(const std::string& line)
{
    const size_t a = line.find_first_not_of(" \t,");
    if (a == std::string::npos) return "";
    const size_t b = line.find_first_of(" \t,", a);
    return FText<8>(line.substr(a, b == std::string::npos ? std::string::npos : b - a)).str();
}

// Input Data Error 93: the file does not begin with the tag, so it is no
// input of this program (or its first line was lost); none of it is read.
void Report_Missing_Tag(bool first_line_blank)
{
    for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
        OutUnit& u = Out(unit);
        u << Endl << Endl << "**** Input Data Error No. 93 ****" << Endl << Endl;
        if (first_line_blank)
            u << "Problem:  The first line of the input data file is empty: it must begin with the" << Endl
              << "          tag " << kInputTag << ", which every input data file begins with." << Endl;
        else
            u << "Problem:  The first word of the input data file is not the tag " << kInputTag << "," << Endl
              << "          which every input data file begins with." << Endl;
        u << "Solution: Begin the input data file with a line whose first word is " << kInputTag << "," << Endl
          << "          followed by the blocks of the input (TITLE, OPTIONS, SECTIONS, ... END)." << Endl << Endl;
    }
    Record_Fatal_Error("INP00093", 193);
}

// Every value is read and printed in the unit system of the input: it must
// come from this input's OPTIONS, not from an earlier run or the zero that
// selects no system at all.
void Check_Unit_System_Given()
{
    if (Options_Given.units) return;
    for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
        Out(unit) << Endl << "**** Input Data Error No. 42 ****" << Endl << Endl
                  << "Problem:  The OPTIONS of this input set no unit system (no line Units USCS or Units SI)." << Endl
                  << "Solution: Give the line Units USCS or Units SI in the OPTIONS block, before the other blocks."
                  << Endl << Endl;
    }
    Record_Fatal_Error("INP00042", 142);
}

// The reader phase lasts while Read_Input_Data runs, whichever way it returns.
struct Reader_Phase {
    Reader_Phase() { Begin_Input_Reading(); }
    ~Reader_Phase() { End_Input_Reading(); }
};

// A lateral analysis divides the pile into increments and iterates each load
// case: its increments, iterations limit and deflection limit must come from
// this input, not from a zero or an earlier run's value.
void Check_Lateral_Controls()
{
    const AnalysisControl_Block& ac = AnalysisControl;
    if (ac.i_Analysis_Type == ac.i_Analysis_EIOnly) return;
    if (!Options_Given.increments) {
        for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
            Out(unit) << "**** Input Data Error No. 55 ****" << Endl << Endl
                      << "Problem:  The number of pile increments is not given (OPTIONS line NumberPileIncrements)." << Endl
                      << Endl
                      << "Solution: Give the number of pile increments, from 40 to 500, preferably more than 100 increments."
                      << Endl;
        }
        Record_Fatal_Error("INP00055", 155);
        return;
    }
    if (!Options_Given.iterations) {
        Out(UNIT_REPORT) << "***** Input Data Error No. 81 *****" << Endl << Endl
                         << "Problem: The iterations limit is not given (OPTIONS line IterationsLimit)." << Endl
                         << "Solution:  Give an iterations limit between 30 and 1000 iterations." << Endl << Endl << Endl;
        Record_Fatal_Error("INP00081", 181);
        return;
    }
    if (!Options_Given.deflection_limit) {
        for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
            Out(unit) << Endl << "**** Input Data Error No. 75 ****" << Endl << Endl
                      << "Problem:  The limiting pile deflection is not given (OPTIONS line MaxDeflectionLimit)." << Endl
                      << "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters."
                      << Endl << Endl;
        }
        Record_Fatal_Error("INP00075", 175);
        return;
    }
}

} // namespace

bool Is_Block_Keyword_Line(const std::string& line)
{
    const std::string key = Trim_Trailing_Blanks(line);
    if (key == "END") return true;
    for (const BlockEntry& b : kBlocks)
        if (key == b.keyword) return true;
    return false;
}

void Report_Unrecognized_Line(const std::string& line)
{
    // A line of blanks would be shown as a field of blanks: it is said to be
    // empty instead.
    const bool empty = line.find_first_not_of(" \t\r") == std::string::npos;
    const std::string shown = empty ? "(The line is empty.)" : FText<256>(Trim_Trailing_Blanks(line)).str();
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << Endl << "***** Input Error No. 99 *****" << Endl << Endl
                  << "The following line is unrecognized or is out-of-order" << Endl << Endl
                  << shown << Endl << Endl << Endl;
    }
    Record_Fatal_Error("INP00099", 199);
}

bool Read_Input_Tag()
{
    // The tag line starts the reading of a new input file.
    Clear_Input_Line_Memory();
    const Reader_Phase phase;
    Skip_Byte_Order_Mark();
    std::string line;
    // Only the first word of the tag line counts: a longer line is no error.
    const bool read = Read_Input_Line(line, true) == READ_OK;
    const std::string tag = read ? First_Word_As_Tag(line) : std::string();
    if (tag == kInputTag) return true;
    Report_Missing_Tag(tag.empty());
    return false;
}

void Read_Input_Data()
{
    const Reader_Phase phase;
    Out(UNIT_RUNMSG) << "Input of data begun" << Endl;
    AnalysisOptions.UseOpppositeDirectionLoadforBatterandSoilMovement = kTrue;
    Options_Given = OptionLinesGiven();

    std::string line;
    for (;;) {
        ReadResult r = Read_Input_Line(line);
        if (r != READ_OK) {
            Report_Read_Failure(r, "input");
            return;
        }
        const std::string key = Trim_Trailing_Blanks(line);
        if (key == "END") break;
        BlockReader reader = nullptr;
        for (const BlockEntry& b : kBlocks) {
            if (key == b.keyword) { reader = b.reader; break; }
        }
        if (reader == nullptr) {
            Report_Unrecognized_Line(line);
            return;
        }
        reader();
        if (RunState.i_Error_Code > 0) return;
    }

    Check_Unit_System_Given();
    if (RunState.i_Error_Code > 0) return;
    Check_Lateral_Controls();
    if (RunState.i_Error_Code > 0) return;
    Assign_Axial_Thrust_Table();
}

void Read_Problem_Title()
{
    Out(UNIT_RUNMSG) << "Reading title data" << Endl;
    std::string line;
    for (int i = 1; i <= 5; ++i) {
        ReadResult r = Read_Input_Line(line, true);  // a longer title line is cut to its field
        if (r != READ_OK) {
            Report_Read_Failure(r, "TITLE");
            return;
        }
        ProblemTitle.c_Title_Line(i) = line;
    }
}

} // namespace quirn
