// The end-of-run summary of the warning register: for every warning number
// still counted, ascending, a line with its count and, once, the warning's
// text from the table below.
#include <string>

#include "data/UnusedOptionLines.h"
#include "data/WarningRegister.h"
#include "report/File_Units.h"
#include "report/Number_Format.h"
#include "report/Report_Writers.h"
#include "run/Error_Stop.h"
#include "soil/Limit_Warnings.h"

namespace quirn {

namespace {

// The most lines a warning text may have; each lines array holds one more slot, so the nullptr
// that ends a text always fits, and the print loop in Write_Warning_Summary also stops at this
// count.
constexpr int kMaxTextLines = 11;

// One warning text: its number, the printed-once flag that belongs to it and
// its report lines in order ("" an empty line; trailing blanks are part of
// the text; "{1}" and "{2}" stand for the limits in kPa that a strength
// warning applied), ended by nullptr.
struct Warning_Text {
    // The register's warning number that the text belongs to; fn_Find_Warning_Text matches on it,
    // and fn_Flags_In_Register holds it to 1..kMaxWarningNumber, the range of i_Warning_Count.
    int number;
    // Index into b_Warning_Printed, held to 1..kWarningFlags; once set, the text is not printed
    // again in the same summary.
    int flag;
    // Read in order up to the first nullptr; a "{1}" or "{2}" in a line is replaced by
    // Warning_Line before the line is written.
    const char* lines[kMaxTextLines + 1];
};

// clang-format off
constexpr Warning_Text kWarningTexts[] = {
    {302, 5, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable value was input for friction angle has been specified",
        "for a soil layer defined using the sand criteria. The input value is",
        "either smaller than 20 degrees or higher than 48 degrees. The input",
        "data should be checked for correctness.",
        "",
        nullptr}},
    {303, 1, {
        "**** Warning ****",
        "",
        "An unreasonable value was input for friction angle has been specified for a",
        "soil layer defined using the API sand criteria. The input value is either",
        "smaller than 20 degrees or higher than 48 degrees. The input data should",
        "be checked for correctness.",
        "",
        nullptr}},
    {305, 2, {
        "***** Warning *****",
        "",
        "Too many values were calculated for moment-curvature.",
        "This may indicate that the pile is too weak or is under-reinforced, ",
        "where all reinforcing steel has yielded. Please examine your input ",
        "data and increase the amount of steel reinforcement if necessary.",
        nullptr}},
    {308, 45, {
        "",
        "**** Warning ****",
        "",
        "This warning is for an input value for uniaxial compressive strength that ",
        "has been specified for a soil defined using the vuggy limestone criteria.",
        "The input value is outside of the range of 1000 to 2500 psi ",
        "({1} to {2} kPa) which were used in actual field tests",
        "on which this theory is based. Higher or lower values may be applicable",
        "but the user is warned about the theoretical and testing limitations.",
        "",
        nullptr}},
    {316, 37, {
        "***** Warning *****",
        "",
        "The input value for k_rm used by the weak rock criteria is smaller than ",
        "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.",
        "Please check your input data for accuracy.",
        "",
        nullptr}},
    {317, 38, {
        "**** Warning - Possible Input Data Error ****",
        "",
        "The input value for k_rm used by the weak rock criteria is greater than ",
        "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.",
        "Please check your input data for accuracy.",
        "",
        nullptr}},
    {330, 48, {
        "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ",
        "          for massive rock appears to be outside the usual range of values. ",
        "",
        nullptr}},
    {331, 49, {
        "WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ",
        "          for massive rock appears to be outside the usual range of values. ",
        "",
        nullptr}},
    {354, 43, {
        "**** Warning - Possible Modelling Error ****",
        "",
        "The depth of this liquefied sand layer is deeper than the recommended depth ",
        "limit of 6 meters for using the p-y criteria for liquefied sand.",
        "Please consult the Quirn Technical Manual for additional background ",
        "information regarding limitations on the use of the liquefied sand criteria.",
        "",
        nullptr}},
    {355, 44, {
        "",
        "**** Warning - Possible Design Error ****",
        "",
        "Maximum moment capacity was reached at maximum compressive strains that are",
        "smaller than 0.003. This usually indicates that the pile section is under-",
        "reinforced. The user should carefully examine the moment-curve results to",
        "determine if additional reinforcement or higher prestressing force is needed",
        "to achieve the necessary moment capacity.",
        "",
        nullptr}},
    {356, 47, {
        "WARNING:  The maximum compression loading specified for the pile buckling ",
        "          analysis exceeds the structural capacity of the pile. The maximum ",
        "          compression loading has been reduced to the axial compression ",
        "          capacity of the pile.",
        "",
        nullptr}},
    {400, 46, {
        "",
        "**** Warning - Failure for One or More LRFD Load Cases ****",
        "",
        "This warning message is provided to alert the user that one or more of ",
        "LRFD load cases has overloaded the moment capacity of the pile.",
        nullptr}},
    {3020, 50, {
        "**** Warning ****",
        "",
        "The input value for friction angle is either smaller than 29 degrees or",
        "higher than 41 degrees and no value of k has been specified for a soil layer ",
        "defined using the sand criteria. Program will assume an internal default value, ",
        "for k, but the friction angle is outside the range of data available. ",
        "Please check your input data for correctness.",
        "",
        nullptr}},
    {3030, 51, {
        "**** Warning ****",
        "",
        "The input value for friction angle is either smaller than 29 degrees or",
        "higher than 41 degrees and no value of k has been specified for a soil layer ",
        "defined using the API sand criteria. Program will assume an internal default value, ",
        "for k, but the friction angle is outside the range of data available. ",
        "Please check your input data for correctness.",
        "",
        nullptr}},
    {3041, 6, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a soil",
        "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
        "Please check your input data for correctness.",
        "",
        nullptr}},
    {3042, 7, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a soil",
        "defined using the soft clay criteria. The input value is greater than {1} kPa. ",
        "Please check your input data for correctness.",
        "",
        nullptr}},
    {3051, 8, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a layer.",
        "defined using the stiff clay with free water criteria. The input value is ",
        "less than 500 psf. Please check your input data for correctness.",
        "",
        nullptr}},
    {3052, 9, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a layer.",
        "defined using the stiff clay with free water criteria. The input value is ",
        "greater than 8000 psf. Please check your input data for",
        "correctness.",
        "",
        nullptr}},
    {3053, 10, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a layer.",
        "defined using the stiff clay with free water criteria. The input value is ",
        "less than {1}kPa. Please check your input data for correctness.",
        "",
        nullptr}},
    {3054, 11, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a layer. ",
        "defined using the stiff clay with free water criteria. The input value is ",
        "greater than {1} kPa. Please check your input data for correctness.",
        "",
        nullptr}},
    {3061, 12, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a layer. ",
        "defined using the stiff clay without free water criteria. The input value is ",
        "less than 500 psf. Please check your input data for correctness.",
        "",
        nullptr}},
    {3062, 13, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a layer.",
        "defined using the stiff clay without free water criteria. The input value is ",
        "greater than 8000 psf. Please check your input data for correctness.",
        "",
        nullptr}},
    {3063, 14, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a layer.",
        "defined using the stiff clay without free water criteria. The input value is ",
        "less than {1} kPa. Please check your input data for correctness.",
        "",
        nullptr}},
    {3064, 15, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a layer.",
        "defined using the stiff clay without free water criteria. The input value is ",
        "greater than {1} kPa. Please check your input data for correctness.",
        "",
        nullptr}},
    {3071, 20, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for compressive strength has been specified",
        "for a soil defined using the weak rock criteria. The input value is less ",
        "than 100 psi. Please check your input data for correctness.",
        "",
        nullptr}},
    {3072, 21, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for unconfined compressive strength has been ",
        "specified for a soil defined using the weak rock criteria. The input value",
        "is greater than 500 psi. Please check your input data for correctness.",
        "",
        nullptr}},
    {3073, 22, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for unconfined compressive strength has been ",
        "specified for a soil defined using the weak rock criteria. The input value",
        "is less than {1} kPa. Please check your input data for correctness.",
        "",
        nullptr}},
    {3074, 23, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for unconfined compressive strength has been",
        "specified for a soil defined using the weak rock criteria. The input value",
        "is greater than {1} kPa. Please check your input data for correctness.",
        "",
        nullptr}},
    {3120, 52, {
        "",
        "**** Warning - Unused Option Line ****",
        "",
        "A line of the OPTIONS block is not an option line and was not used: the",
        "option it was meant to set keeps its earlier value. Check its spelling",
        "against the option lines, which are written exactly (case, single blanks).",
        "The lines passed over:",
        nullptr}},
    {3121, 53, {
        "",
        "**** Warning - p-y Multipliers Not Applied ****",
        "",
        "UsePYModifiers YES asks for group-action p-y multipliers, but the table of",
        "the GROUP EFFECT FACTORS (GROUPEFF) data has fewer than two rows, and a",
        "table needs two rows to apply. The analysis used a p-multiplier and a",
        "y-multiplier of 1.0 at every depth.",
        "",
        nullptr}},
    {3261, 16, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a layer.",
        "defined using the stiff clay without free water criteria using k.",
        "The input value is less than 500 psf.",
        "Please check your input data for correctness.",
        "",
        nullptr}},
    {3262, 17, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a layer.",
        "defined using the stiff clay without free water criteria using k.",
        "The input value is greater than 8000 psf.",
        "Please check your input data for correctness.",
        "",
        nullptr}},
    {3263, 18, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a layer.",
        "defined using the stiff clay without free water criteria using k.",
        "The input value is less than {1} kPa.",
        "Please check your input data for correctness.",
        "",
        nullptr}},
    {3264, 19, {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a layer.",
        "defined using the stiff clay without free water criteria using k.",
        "The input value is greater than {1} kPa.",
        "Please check your input data for correctness.",
        "",
        nullptr}},
};
// clang-format on

// Every text owns a printed-once flag of the register.
constexpr bool fn_Flags_In_Register()
{
    // Checked for every entry, so that reg.b_Warning_Printed(text->flag) in Write_Warning_Summary
    // and the count index of the number stay inside the register's tables.
    for (const Warning_Text& t : kWarningTexts)
        if (t.flag < 1 || t.flag > kWarningFlags || t.number < 1 || t.number > kMaxWarningNumber) return false;
    return true;
}
// Evaluated at compile time, so an entry with a flag or number out of range stops the build
// instead of indexing outside the register at run time.
static_assert(fn_Flags_In_Register(), "warning text outside the register");

// The OPTIONS lines passed over (warning 3120), each with its line number.
void Write_Unused_Option_Lines()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const UnusedOptionLines_Block& u = UnusedOptionLines;
    // The count of lines passed over can exceed the lines the block stores; only the first
    // kMaxUnusedOptionLines have their number and text kept.
    const int n = u.i_Number_of_Unused_Option_Lines;
    const int kept = n < kMaxUnusedOptionLines ? n : kMaxUnusedOptionLines;
    for (int k = 1; k <= kept; ++k)
        rpt << "  Line " << I(u.i_Unused_Option_Line_Number(k)) << ": " << u.c_Unused_Option_Line(k).trimmed() << Endl;
    if (n > kept) rpt << "  and " << I(n - kept) << " more lines" << Endl;
    // Closes the list with an empty line, because the text of warning 3120 ends with "The lines
    // passed over:" and no empty line of its own.
    rpt << Endl;
}

// A line of the text of warning `number`, with the limits it names in
// place of their markers.
std::string Warning_Line(int number, const char* line)
{
    // Works on a copy, so the constant table text keeps its markers for the next time it is
    // printed.
    std::string text = line;
    // Each marker is replaced only at its first occurrence; a line without a marker comes back
    // unchanged. For warning 3042, "greater than {1} kPa. " gets the figure of limit 1 in place of
    // "{1}".
    for (int k : {1, 2}) {
        const std::string marker = "{" + std::to_string(k) + "}";
        const size_t at = text.find(marker);
        if (at != std::string::npos)
            text.replace(at, marker.size(), fn_Limit_Warning_Figure(number, k, Out(UNIT_REPORT).mark()));
    }
    return text;
}

const Warning_Text* fn_Find_Warning_Text(int number)
{
    // A linear search over the table; the first entry with a matching number wins, and a number
    // with no entry gives nullptr.
    for (const Warning_Text& t : kWarningTexts)
        if (t.number == number) return &t;
    return nullptr;
}

} // namespace

// Counts distinct warning numbers with a non-zero count, not the sum of the counts: 302 reported 4
// times and 3120 once gives 2.
int fn_Number_of_Warnings_Counted()
{
    int counted = 0;
    // Scans the whole register from 1 to kMaxWarningNumber, the same range the table numbers are
    // checked against.
    for (int k = 1; k <= kMaxWarningNumber; ++k)
        if (WarningRegister.i_Warning_Count(k) != 0) ++counted;
    return counted;
}

void Write_Warning_Summary()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    WarningRegister_Block& reg = WarningRegister;

    // Recounted from the counts each time the summary is written, rather than taken from any value
    // the register held before.
    reg.i_Number_of_Warnings = fn_Number_of_Warnings_Counted();
    // With no counted warning, only the fixed message is written: no section heading and no count
    // lines.
    if (reg.i_Number_of_Warnings == 0) {
        rpt << Endl << Endl << "No error or warning messages were generated by this analysis." << Endl << Endl;
        return;
    }

    // Each text is printed once per summary. The flags are cleared here as
    // well as at the start of a load case: a run without load cases would
    // otherwise inherit the flags of an earlier run in the process and leave
    // the texts of its own warnings out of the report.
    reg.b_Warning_Printed.fill(kFalse);

    // Numbers are visited in ascending order, so the summary lists warnings by number, not by the
    // order in which they were raised.
    Write_Section_Heading("Summary of Warning Messages");
    for (int k = 1; k <= kMaxWarningNumber; ++k) {
        const int count = reg.i_Warning_Count(k);
        if (count == 0) continue;
        // The count line is written for every counted number, before the text is looked up, so a
        // number with no text still shows its count.
        rpt << "The following warning was reported " << I(count) << " times" << Endl << Endl;
        const Warning_Text* text = fn_Find_Warning_Text(k);
        if (!text) continue;  // a number without a text gets its count line alone
        // A text is printed only while its flag is false; the flags were all cleared above, so the
        // first number that reaches a text prints it.
        if (!Is_True(reg.b_Warning_Printed(text->flag))) {
            // Stops at the nullptr ending the text or after kMaxTextLines lines, whichever comes
            // first; each line passes through Warning_Line for its limit figures.
            for (int n = 0; n < kMaxTextLines && text->lines[n]; ++n) rpt << Warning_Line(k, text->lines[n]) << Endl;
            // Warning 3120 is followed by the list of skipped OPTIONS lines, and only when its
            // text was printed in this pass.
            if (k == 3120) Write_Unused_Option_Lines();
        }
        // Set after printing, so a later number that shares the flag would get its count line but
        // not the text again.
        reg.b_Warning_Printed(text->flag) = kTrue;
    }
}

} // namespace quirn
