// LRFD critical cases: the load combination and pile section with the largest
// fraction of developed to factored moment capacity and, when the pile has a
// nominal shear capacity, the largest shear fraction, with the node, depth,
// developed value, factored capacity and fraction found by the performance
// check. When no combination has a solution there is no critical one.
#include <string>

#include "analyses/LRFD_Checks.h"
#include "data/AnalysisControl.h"
#include "data/LRFDPerformance.h"
#include "data/PileNodeArrays.h"
#include "data/PileSectionRecords.h"
#include "report/File_Units.h"
#include "report/Number_Format.h"
#include "report/Report_Writers.h"

namespace quirn {

namespace {

constexpr int kElasticSection = 11;

// A number formatted into a field of fixed width, written without its
// leading blanks (in exponent form when the fixed form does not fit).
std::string Stripped(double v, int w, int d)
{
    return Strip_Blanks(Render_Field(F(v, w, d), Out(UNIT_REPORT).mark()));
}

bool Valid_Section(int s) { return s >= 1 && s <= kMaxSections; }
bool Valid_Case(int i) { return i >= 1 && i <= kLRFDCombinations; }

// Position of node j along the pile, in feet (US customary) or meters.
double Node_Depth(int j, bool us)
{
    if (j < 1 || j > kNodeSlots) return 0.0;
    return us ? PileNodeArrays.X_Node(j) / 12.0 : PileNodeArrays.X_Node(j);
}

void Write_Section_Line(int s)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    rpt << "Pile Section No.                      = " << I(s);
    if (Valid_Section(s) && Is_True(PileSectionRecords(s).b_Tapered)) rpt << "  (Note this section is tapered)";
    Write_Blank_Line();
}

// In place of the critical combination when none has a solution.
void Write_No_Critical_Case()
{
    Out(UNIT_REPORT) << "None: no LRFD load combination has a solution." << Endl;
}

} // namespace

void Write_LRFD_Critical_Cases()
{
    const LRFDPerformance_Block& P = LRFDPerformance;
    OutUnit& rpt = Out(UNIT_REPORT);
    const bool us = AnalysisControl.IUNITS == 1;

    // Moment block.
    {
        const int i = P.i_LRFD_Crit_Moment_Case, s = P.i_LRFD_Crit_Moment_Section;
        rpt << Endl << Endl << "The load case and pile section with the greatest level of developed moment " << Endl;
        rpt << "capacity:" << Endl << Endl;
        if (Valid_Case(i)) {
            rpt << "LRFD Load Case No.                    = " << I(i) << Endl;
            Write_Section_Line(s);
        } else {
            Write_No_Critical_Case();
        }
        const int j = (Valid_Section(s) && Valid_Case(i)) ? P.LRFDNodeMaxMoment(s, i) : 0;
        if (j != 0) {
            rpt << "Node Number of Max. Developed Moment  = " << I(j) << Endl;
            rpt << "Depth of Maximum Developed Moment     = " << Stripped(Node_Depth(j, us), 15, 2)
                << (us ? " ft" : " m") << Endl;
            rpt << "Maximum Developed Bending Moment      = " << Stripped(P.LRFDDevMoment(s, i), 15, 0)
                << (us ? " in-lbs" : " kN-m") << Endl;
            rpt << "Factored Moment Capacity at Node      = " << Stripped(P.LRFDFactMomentCap(s, i), 15, 0)
                << (us ? " in-lbs" : " kN-m") << Endl;
            rpt << "Fraction of Allowable Moment Capacity = ";
            if (PileSectionRecords(s).i_SectionType == kElasticSection) rpt << "N/A";
            else rpt << Stripped(P.LRFDMomentFraction(s, i), 10, 4);
            Write_Blank_Line();
        }
    }

    // Shear block, only for a pile whose first section has a nominal shear capacity.
    if (!Is_True(PileSectionRecords(1).b_ShearCapacityGiven)) return;
    const int i = P.i_LRFD_Crit_Shear_Case, s = P.i_LRFD_Crit_Shear_Section;
    rpt << Endl << Endl << "The load case and pile section with the greatest level of developed shear " << Endl;
    rpt << "capacity:" << Endl << Endl;
    if (!Valid_Case(i)) {
        Write_No_Critical_Case();
        return;
    }
    rpt << "LRFD Load Case No.                    = " << I(i) << Endl;
    Write_Section_Line(s);
    if (!Valid_Section(s)) return;
    const int j = P.LRFDNodeMaxShear(s, i);
    rpt << "Node Number of Maximum Shear Force    = " << I(j) << Endl;
    rpt << "Depth of Maximum Developed Shear      = " << Stripped(Node_Depth(j, us), 15, 2) << (us ? " ft" : " m ")
        << Endl;
    rpt << "Maximum Developed Shear Force         = " << Stripped(P.LRFDDevShear(s, i), 15, 2)
        << (us ? " lbs" : " kN ") << Endl;
    rpt << "Factored Shear Capacity at Node       = " << Stripped(P.LRFDFactShearCap(s, i), 15, 2)
        << (us ? " lbs" : " kN ") << Endl;
    rpt << "Fraction of Allowable Shear Capacity  = ";
    if (PileSectionRecords(s).i_SectionType == kElasticSection) rpt << "N/A";
    else rpt << Stripped(P.LRFDShearFraction(s, i), 10, 4);
    Write_Blank_Line();
}

} // namespace quirn
