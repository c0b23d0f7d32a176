// The closing check that every pile section of a lateral analysis has a
// bending stiffness: a concrete section (reinforced or prestressed) and a
// section given by user moment-curvature curves have no elastic EI of their
// own, only the EI of their moment-curvature analysis at the axial thrust
// levels of the run (Input Data Error 90).
#include <algorithm>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/PileSectionRecords.h"
#include "echo/Echo_Sections.h"
#include "input/Free_Format.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"

namespace quirn {

namespace {

// Section types whose bending stiffness comes only from their
// moment-curvature analysis: the concrete types and the user-curve type.
bool EI_Only_From_Section_Analysis(int type)
{
    return (type >= 0 && type <= 3) || (type >= 5 && type <= 10) || type == 13;
}

// What such a section is, for the error text.
const char* Section_Kind_Words(int type)
{
    return type == 13 ? "is given by user moment-curvature curves" : "is a concrete section";
}

void Report_Section_Without_Stiffness(int s, int type, bool no_thrust_levels)
{
    // The Location names the line that gives the section its type.
    Point_Input_Error_At(&PileSectionRecords(s).i_SectionType);
    for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
        OutUnit& u = Out(unit);
        u << Endl << Endl << "**** Input Data Error No. 90 ****" << Endl << Endl
          << "Problem:  Pile section " << I(s, 0) << " (section type " << I(type, 0) << ") "
          << Section_Kind_Words(type) << ": its bending" << Endl
          << "          stiffness EI comes only from its moment-curvature analysis";
        if (!no_thrust_levels) {
            u << "," << Endl
              << "          which a lateral analysis makes only with the line \"ComputeEIOnly NO\"" << Endl
              << "          in the OPTIONS block. This input has no ComputeEIOnly line, so the" << Endl
              << "          pile would have no bending stiffness there." << Endl
              << "Solution: Add the line \"ComputeEIOnly NO\" to the OPTIONS block (the lateral analysis" << Endl
              << "          then takes the bending stiffness of every section from its moment-curvature" << Endl
              << "          analysis), or describe the section as an elastic pile (section type 11)." << Endl;
        } else {
            u << " at the" << Endl
              << "          axial thrust of the load cases. With the line \"ComputeInteraction YES\" in" << Endl
              << "          the OPTIONS block the run makes no list of axial thrust levels, so the" << Endl
              << "          pile would have no bending stiffness there." << Endl
              << "Solution: Use the line \"ComputeInteraction NO\" for a lateral analysis, or compute" << Endl
              << "          the interaction diagram in a run of its own with \"ComputeEIOnly YES\"." << Endl;
        }
        u << Endl;
    }
    Record_Fatal_Error("INP00090", 190);
}

} // namespace

bool Check_Section_Stiffness_Source()
{
    const AnalysisControl_Block& ac = AnalysisControl;
    if (ac.i_Analysis_Type == ac.i_Analysis_EIOnly) return true;
    // Without "ComputeEIOnly NO" the pile keeps the elastic EI of its
    // property points, which these sections do not have. With it, in
    // interaction mode no thrust table is made, so the moment-curvature
    // analysis of a section has no level to give a curve at, unless a
    // user-curve section above it brought the thrust levels of its curves.
    const bool nonlinear_ei = ac.i_Analysis_Type == ac.i_Analysis_Lateral;
    bool thrust_levels = !(Flag_Set(AnalysisOptions.ComputeInteraction) && !Flag_Set(AnalysisOptions.UseLRFD) &&
                           AxialThrustTable.i_Number_of_Thrusts < 1);
    const int n = std::min(i_NumSections, kMaxSections);
    for (int s = 1; s <= n; ++s) {
        const PileSectionRecord& r = PileSectionRecords(s);
        if (!EI_Only_From_Section_Analysis(r.i_SectionType)) continue;
        if (nonlinear_ei && r.i_SectionType == 13 && r.i_NumUserCurves > 0) thrust_levels = true;
        if (nonlinear_ei && thrust_levels) continue;
        Report_Section_Without_Stiffness(s, r.i_SectionType, nonlinear_ei);
        return false;
    }
    return true;
}

} // namespace quirn
