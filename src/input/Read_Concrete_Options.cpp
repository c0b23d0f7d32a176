// Concrete of the concrete and prestressed pile sections: strength, largest
// aggregate, tensile-strength and stress-strain options with an optional user
// curve; the adjust-softening option of the moment-curvature curve; and the
// confinement steel (transverse bars) with the strain hardening of the
// longitudinal bars.
#include <string>

#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "input/Input_Value_Lines.h"
#include "input/Section_Input.h"
#include "report/File_Units.h"

namespace quirn {

namespace {

// Block name passed to Report_Count_Beyond_Storage when a curve has more points than the record
// can hold.
const char* const kSectionBlock = "SECTIONS";
// Serves both as the option line that selects the user curve and as the text reported as
// unrecognised after a sequence error.
const char* const kUserCurveLine = "Input stress-strain curve for concrete";

// The user stress-strain curve: its point count, then per point a line of
// the running number and the two values. False when the run has ended.
bool Read_User_Concrete_Curve(PileSectionRecord& r)
{
    int n = 0;
    if (!Read_Section_Integer(n)) return false;
    // A count above the storage is reported and nothing is stored. A count of 0 or less is stored
    // as given, and no point lines are read.
    if (n > kMaxConcreteCurvePoints) {
        Report_Count_Beyond_Storage(kSectionBlock, "points of a concrete stress-strain curve", n, 0,
                                    kMaxConcreteCurvePoints);
        return false;
    }
    Copy_Input_Value(r.i_ConcreteCurvePoints, n);
    for (int i = 1; i <= n; ++i) {
        int number = 0;
        if (!Read_Section_Values({number, r.ConcreteCurveStrain(i), r.ConcreteCurveStress(i)})) return false;
        // Each point line must carry its own position as its running number. For example, points
        // numbered 1, 2, 4 stop at i = 3 with "Expecting line no. 3 but line no. 4".
        if (number != i) {
            Point_Input_Error_At(&number);
            for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
                Out(unit) << Endl << "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve"
                          << Endl << Endl << "Expecting line no. " << I(i) << " but line no. " << I(number)
                          << " was read" << Endl << Endl << Endl;
            }
            // After the sequence message, the run ends through Input Error 99, showing the option
            // line rather than the bad point line.
            Report_Unrecognized_Line(kUserCurveLine);
            return false;
        }
    }
    return true;
}

} // namespace

void Read_Concrete_Properties()
{
    // The section number in RunState selects the record, so it must be set before this reader is
    // called; the softening and confinement readers rely on it in the same way.
    const int k = RunState.i_Current_Section;
    PileSectionRecord& r = PileSectionRecords(k);
    Out(UNIT_RUNMSG) << "Reading concrete property data for Section " << I(k) << Endl;

    // Each read returns false once the run has ended, and the rest of the block is then left
    // unread.
    if (!Read_Section_Real(r.rd_ConcreteFc)) return;
    if (!Read_Section_Real(r.rd_MaxAggregateSize, kMillimetre)) return;

    std::string line;
    if (!Read_Section_Text_Line(line)) return;
    if (line == "Use default concrete tensile strength") {
        r.b_DefaultConcreteFt = kTrue;
    } else if (line == "Override concrete tensile strength") {
        r.b_DefaultConcreteFt = kFalse;
        // Only an override reads a tensile strength. With the default, rd_ConcreteFt keeps
        // whatever the record already held.
        if (!Read_Section_Real(r.rd_ConcreteFt)) return;
    } else {
        Out(UNIT_REPORT) << Endl << "INPUT ERROR - Unrecognized command for concrete tensile strength option" << Endl;
        Report_Unrecognized_Line(line);
        return;
    }

    if (!Read_Section_Text_Line(line)) return;
    if (line == kUserCurveLine) {
        r.b_UserConcreteCurve = kTrue;
        // The user curve's count and points follow directly after its option line.
        Read_User_Concrete_Curve(r);
    } else if (line == "Use internal stress-strain curve for concrete") {
        r.b_UserConcreteCurve = kFalse;
    } else {
        // An unknown stress-strain option is reported to both units and then ends the run as Input
        // Error 99.
        for (int unit : {UNIT_REPORT, UNIT_RUNMSG})
            Out(unit) << Endl << "INPUT ERROR - Unrecognized input for concrete stress-strain option" << Endl;
        Report_Unrecognized_Line(line);
    }
}

void Read_Softening_Option()
{
    const int k = RunState.i_Current_Section;
    PileSectionRecord& r = PileSectionRecords(k);
    Out(UNIT_RUNMSG) << "Reading adjust softening property data for Section " << I(k) << Endl;

    std::string line;
    if (!Read_Section_Text_Line(line)) return;
    // Set_Section_Switch chooses b_AdjustSoftening by matching the line against the two option
    // texts; the last argument names the option in its messages.
    Set_Section_Switch(line, r.b_AdjustSoftening, "Do not Adjust Softening of Moment Curvature",
                       "Adjust Softening of Moment Curvature", "adjust softening");
}

void Read_Confinement_Properties()
{
    const int k = RunState.i_Current_Section;
    PileSectionRecord& r = PileSectionRecords(k);
    Out(UNIT_RUNMSG) << "Reading confined property data for Section " << I(k) << Endl;

    std::string line;
    if (!Read_Section_Text_Line(line)) return;
    if (!Set_Section_Switch(line, r.b_Confined, "Unconfined Section", "Confined Section", "confined")) return;
    // An unconfined section stops here. No transverse steel or strain-hardening line is read, and
    // b_StrainHardening keeps its earlier value.
    if (!Is_True(r.b_Confined)) return;

    if (!Read_Section_Integer(r.i_TransverseType)) return;
    if (!Read_Section_Integer(r.i_TransverseBarSize)) return;
    if (!Read_Section_Integer(r.i_NumTransverseBars)) return;
    // Legs across the core width and depth: rectangular bar layouts only.
    if (Is_True(r.b_RebarRectangular)) {
        // b_RebarRectangular comes from the section record as already filled, so the leg counts
        // are read only if the bar layout was given before this block.
        if (!Read_Section_Integer(r.i_TransverseLegsX)) return;
        if (!Read_Section_Integer(r.i_TransverseLegsY)) return;
    }
    if (!Read_Section_Real(r.rd_TransverseBarFy)) return;
    if (!Read_Section_Real(r.rd_TransverseBarDiameter, kMillimetre)) return;
    if (!Read_Section_Real(r.rd_TransverseBarArea, kSquareMillimetre)) return;
    if (!Read_Section_Real(r.rd_TransverseBarSpacing, kMillimetre)) return;

    // Any other line than the strain-hardening option means no hardening.
    if (!Read_Section_Text_Line(line)) return;
    if (line == "Strain Hardening for Longitudinal Reinforcement") {
        r.b_StrainHardening = kTrue;
        // The three strain-hardening values fill entries 1 to 3 of rd_StrainHardening; a failed
        // read leaves the later entries unchanged.
        for (int j = 1; j <= 3; ++j)
            if (!Read_Section_Real(r.rd_StrainHardening(j))) return;
    } else {
        r.b_StrainHardening = kFalse;
    }
}

} // namespace quirn
