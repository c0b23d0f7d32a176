// The closing input checks of the echo: the number of pile-property points,
// the soil profile reaching the pile tip, the first unit-weight depth at the
// ground surface, the first p-multiplier depth, the number of load cycles and
// the control codes of the pile-head stiffness matrix, and the factored loads
// of LRFD combinations.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/LRFDFactoredLoads.h"
#include "data/LRFDInput.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/SoilLayerTable.h"
#include "data/SpecialAnalysisControl.h"
#include "echo/Echo_Sections.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "report/File_Units.h"
#include "run/Depth_Compare.h"
#include "run/Error_Stop.h"
#include "soil/Soil_Lookups.h"

namespace quirn {

namespace {

// Each error text goes to the run-message file and then, identically, to the report.
constexpr int kErrorUnits[2] = {UNIT_RUNMSG, UNIT_REPORT};

// Accepts from 2 to kMaxPileProps property points. Otherwise it writes Input Data Error 17 to the
// run-message file and to the report, records fatal error INP00017 with code 117 and returns
// false. With n = 0 only the plain message appears. With n = 1 two hint lines are added, because a
// single point gives the head and no tip.
bool Check_Pile_Property_Points()
{
    const int n = PilePropertyPoints.i_NumPileProps;
    if (n >= 2 && n <= kMaxPileProps) return true;
    // Ties the error to the input value i_NumSections before the text is written to either unit.
    Point_Input_Error_At(&i_NumSections);
    for (int unit : kErrorUnits) {
        OutUnit& u = Out(unit);
        u << Endl << Endl << "**** Input Data Error No. 17 ****" << Endl << Endl;
        u << "The number of points to define the pile properties is 2 to 40, not the input value of " << I(n, 0)
          << Endl << Endl;
        if (n == 1) {
            u << "The number of input values for pile diameter = 1 " << Endl;
            u << "Please add the properties for the tip of the pile." << Endl << Endl;
        }
    }
    Record_Fatal_Error("INP00017", 117);
    return false;
}

// Fails with Input Data Error 18 when the pile length lies below the bottom of the lowest layer,
// and prints both depths in E12.4. A layer count outside 1..kSoilLayerSlots is treated as having
// no profile, so the bottom is taken as depth 0.
bool Check_Soil_Below_Tip()
{
    const SoilLayerTable_Block& t = SoilLayerTable;
    const int n = t.i_Number_of_Layers;
    // Without layers the profile ends at the pile head.
    const double bottom = (n >= 1 && n <= kSoilLayerSlots) ? t.XLayerBottom(n) : 0.0;
    const double length = PYCurveState.rd_PileLength;
    // A tip on the bottom of the profile (within the depth tolerance, the
    // pile length being a sum of section lengths) is not below it.
    if (!Depth_Is_Below(length, bottom)) return true;
    // Ties the error to the bottom of the soil profile, which is the depth the message compares
    // with the pile tip.
    Point_Error_At_Profile_Bottom();
    for (int unit : kErrorUnits) {
        OutUnit& u = Out(unit);
        u << "**** Input Data Error No. 18 ****" << Endl << Endl;
        u << "Problem: The depth at the bottom of the lowermost soil layer is " << E(bottom, 12, 4) << Endl;
        u << "         This depth is higher than the tip of the pile at " << E(length, 12, 4) << "." << Endl;
        u << "Solution: Increase the depth of the soil profile or shorten the pile length." << Endl << Endl;
    }
    Record_Fatal_Error("INP00018", 118);
    return false;
}

// Compares the first unit-weight depth with the ground-surface depth exactly, with no depth
// tolerance. A deeper first point gives Input Data Error 19 and any other difference gives error
// 20. With the ground at 0, a first depth of 12 fails as 19 and one of -6 fails as 20. Neither
// error ties itself to an input value.
bool Check_First_Unit_Weight_Depth()
{
    const double first = SoilLayerTable.XGammaPoint(1);
    const double ground = PileSolutionScalars.rd_Ground_Surface_Depth;
    if (first > ground) {
        for (int unit : kErrorUnits) {
            OutUnit& u = Out(unit);
            u << "**** Input Data Error No. 19 ****" << Endl << Endl;
            u << "The depth of the first point of the data for effective unit" << Endl;
            u << "is located at " << F(first, 12, 4) << " below the top of the pile." << Endl;
            u << "The ground surface is located at " << F(ground, 12, 4) << "." << Endl;
            u << "The first point for the effective unit weight should be located" << Endl;
            u << "at the same elevation as the ground surface." << Endl << Endl;
        }
        Record_Fatal_Error("INP00019", 119);
        return false;
    }
    // Reached only when the first depth is not below the ground, so this catches a first depth
    // above the ground surface. It also catches a value that is not a number, which fails the >
    // test above.
    if (first != ground) {
        for (int unit : kErrorUnits) {
            OutUnit& u = Out(unit);
            u << "**** Input Data Error No. 20 ****" << Endl << Endl;
            u << "Problem:  The first depth of the soil profile is located at " << F(first, 0, 4) << Endl;
            u << "          below the top of the pile." << Endl;
            u << "          The ground surface is elevation is located at " << F(ground, 0, 4) << "." << Endl;
            u << "Solution: Correct the input data so that the first depth of the soil profile " << Endl;
            u << "          data is be located at the same elevation as the ground surface." << Endl << Endl;
        }
        Record_Fatal_Error("INP00020", 120);
        return false;
    }
    return true;
}

// Runs only when p-y modifiers are used, and fails with error 21 only when the ground surface lies
// deeper than the first modifier depth. With the ground at 24 and a first modifier depth of 0 it
// fails. A first depth at or below the ground passes, and so does a comparison involving a value
// that is not a number.
bool Check_First_Modifier_Depth()
{
    if (!Flag_Set(AnalysisOptions.UsePYModifiers)) return true;
    const double first = PYModifierTable.XPYModifier(1);
    const double ground = PileSolutionScalars.rd_Ground_Surface_Depth;
    if (!(ground > first)) return true;
    Point_Input_Error_At(&PYModifierTable.XPYModifier(1));
    for (int unit : kErrorUnits) {
        OutUnit& u = Out(unit);
        u << "**** Input Data Error No. 21 ****" << Endl << Endl;
        u << "Problem:  The depth for the first data for p-multipliers is " << Endl;
        u << "          located at " << E(first, 12, 4) << " below the top of the pile." << Endl;
        u << "          The ground surface is located at " << E(ground, 12, 4) << "." << Endl;
        u << "Solution: Correct the input data so that the first depth for " << Endl;
        u << "          the p-multiplier data is the same as the elevation as the " << Endl;
        u << "          ground surface." << Endl << Endl;
    }
    Record_Fatal_Error("INP00021", 121);
    return false;
}

// Runs only for cyclic loading and rejects only counts below 2. A count of 1 fails as error 22,
// while 6000 or a value that is not a number passes here. Echo_Cyclic_Loading checks the full 2 to
// 5000 range as error 28.
bool Check_Number_Of_Cycles()
{
    if (!Flag_Set(AnalysisOptions.b_CyclicLoading)) return true;
    const double cycles = PileSolutionScalars.rd_NumberOfCycles;
    if (!(cycles < 2.0)) return true;
    Point_Input_Error_At(&PileSolutionScalars.rd_NumberOfCycles);
    for (int unit : kErrorUnits) {
        OutUnit& u = Out(unit);
        u << "**** Input Data Error No. 22 ****" << Endl << Endl;
        u << "Loading was specified as cyclic, but the number of cycles of " << Endl;
        u << "loading was specified as " << I_Count(Shown_Count(cycles), 12) << " (must range from 2 to 5000)." << Endl
          << Endl;
    }
    Record_Fatal_Error("INP00022", 122);
    return false;
}

// Input Data Error 34: the pile-head stiffness matrix is asked for with a
// computation method or point distribution that builds no cases.
bool Check_Stiffness_Matrix_Controls()
{
    // Runs only when the stiffness matrix is to be computed. Methods 0..2 with distribution 0 or 1
    // pass.
    if (!Flag_Set(AnalysisOptions.ComputeKmatrix)) return true;
    const SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    const bool method_ok = sc.i_KmatrixMethod >= 0 && sc.i_KmatrixMethod <= 2;
    const bool distribution_ok = sc.i_KmatrixDistribution == 0 || sc.i_KmatrixDistribution == 1;
    if (method_ok && distribution_ok) return true;
    // Points at whichever control is wrong, and at both when both are. Method 3 with distribution
    // 0 points at the method alone, and method 0 with distribution 2 points at the distribution
    // alone. Method 3 with distribution 2 points at the method, with the distribution as the
    // second value.
    Point_Input_Error_At(method_ok ? &sc.i_KmatrixDistribution : &sc.i_KmatrixMethod,
                         method_ok || distribution_ok ? nullptr : &sc.i_KmatrixDistribution);
    for (int unit : kErrorUnits) {
        OutUnit& u = Out(unit);
        u << Endl << Endl << "**** Input Data Error No. 34 ****" << Endl << Endl;
        // Each bad control gets its own problem line, so both lines appear when both controls are
        // wrong.
        if (!method_ok)
            u << "Problem:  The computation method of the pile-head stiffness matrix is "
              << I(sc.i_KmatrixMethod, 0) << "; it must be 0, 1 or 2." << Endl;
        if (!distribution_ok)
            u << "Problem:  The point distribution of the pile-head stiffness matrix is "
              << I(sc.i_KmatrixDistribution, 0) << "; it must be 0 (logarithmic) or 1 (arithmetic)." << Endl;
        u << "Solution: Correct the FOUNDATION STIFFNESS data, or do not compute the stiffness matrix." << Endl
          << Endl;
    }
    Record_Fatal_Error("INP00034", 134);
    return false;
}

// Input Data Error 73: a factored pile-head load of an LRFD combination
// beyond what the pile solution can carry. Each group load and each factor is
// within its own limit, but their sums over the load groups may not be.
bool Check_LRFD_Factored_Loads()
{
    if (!Flag_Set(AnalysisOptions.UseLRFD)) return true;
    const LRFDFactoredLoads_Block& f = LRFDFactoredLoads;
    // Limits the combination count to the table size. A zero or negative count runs no
    // combination, so the check passes.
    const int n = std::min(LRFDInput.i_Number_of_LRFD_Combinations, kLRFDCases);
    for (int c = 1; c <= n; ++c) {
        const struct {
            const char* name;
            double value;
        } loads[] = {{"shear", f.LRFDFactoredShear(c)}, {"moment", f.LRFDFactoredMoment(c)},
                     {"axial force", f.LRFDFactoredAxial(c)}};
        for (const auto& load : loads) {
            // A magnitude within kLargestLoadValue passes. A value that is not a number fails this
            // comparison and is reported as well.
            if (std::fabs(load.value) <= kLargestLoadValue) continue;
            // The factors of the combination (one statement, which may run
            // over several lines).
            Point_Input_Error_At(&LRFDInput.LRFDLoadFactor(1, c), &LRFDInput.LRFDLoadFactor(kLRFDLoadTypes, c));
            for (int unit : kErrorUnits) {
                OutUnit& u = Out(unit);
                u << Endl << Endl << "**** Input Data Error No. 73 ****" << Endl << Endl
                  << "Problem:  The factored pile-head " << load.name << " of LRFD load combination " << I(c, 0)
                  << " is " << Strip_Blanks(Format_E(load.value, 16, 6, u.mark())) << "." << Endl
                  << "          A factored load must not exceed 1.0E+15 in magnitude." << Endl
                  << "Solution: Correct the load factors of the combination or the loads of its load groups." << Endl
                  << Endl;
            }
            Record_Fatal_Error("INP00073", 173);
            // Stops at the first load out of range, tested in the order shear, moment, axial
            // force, so at most one load of one combination is reported.
            return false;
        }
    }
    return true;
}

} // namespace

// Runs the closing checks in a fixed order and returns false at the first failure, so at most one
// of these errors is written. The pile-property count is checked for every analysis. An EI-only
// analysis returns true after that check and skips the soil, loading, stiffness-matrix, LRFD and
// section-stiffness checks.
bool Check_Closing_Input_Data()
{
    if (!Check_Pile_Property_Points()) return false;
    if (AnalysisControl.i_Analysis_Type == AnalysisControl.i_Analysis_EIOnly) return true;
    if (!Check_Soil_Below_Tip()) return false;
    if (!Check_First_Unit_Weight_Depth()) return false;
    if (!Check_First_Modifier_Depth()) return false;
    if (!Check_Number_Of_Cycles()) return false;
    if (!Check_Stiffness_Matrix_Controls()) return false;
    if (!Check_LRFD_Factored_Loads()) return false;
    if (!Check_Section_Stiffness_Source()) return false;
    return true;
}

} // namespace quirn
