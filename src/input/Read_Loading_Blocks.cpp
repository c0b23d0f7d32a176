// The loading blocks: pile-head load cases with their distributed lateral
// loads (LOADING), lateral soil-movement profiles (SOIL MOVEMENTS), and the
// unfactored load groups and factored combinations of LRFD runs.
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/DistributedLoadProfiles.h"
#include "data/LRFDInput.h"
#include "data/PileHeadLoading.h"
#include "data/RunState.h"
#include "data/SoilMovementProfiles.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"

namespace quirn {

namespace {

// Points 1..m of distributed-load profile p: running number, depth, load.
// US customary depths are given in feet and stored in inches.
void Read_Distributed_Load_Profile(int p, int m)
{
    // Points go into column p of the two-dimensional depth and value arrays: index j is the point
    // and p is the profile. Profile 0 is the single profile shared by every case, and profiles
    // 1..n belong to the load cases of the same numbers.
    DistributedLoadProfiles_Block& dl = DistributedLoadProfiles;
    // Any point that fails to read or fails the value check returns at once. The points already
    // read stay stored and the depth conversion below is skipped, so the caller must check
    // RunState.i_Error_Code.
    for (int j = 1; j <= m; ++j) {
        // The running number is read into k only to take the first field of the line. Its value is
        // not compared with j.
        int k = 0;
        if (!Read_Statement("LOADING", {k, dl.DistLoadDepth(j, p), dl.DistLoadValue(j, p)})) return;
        // Only the load is bounded here. Depths are stored as given, whatever their sign or order.
        if (!Check_Load_Value("LOADING", "distributed load of point " + std::to_string(j), dl.DistLoadValue(j, p),
                              Load_Unit::Line_Load))
            return;
    }
    // The conversion runs only after every point has been read and checked. When IUNITS is 1, a
    // depth of 2.5 becomes 30.0.
    if (AnalysisControl.IUNITS == 1) {
        for (int j = 1; j <= m; ++j) dl.DistLoadDepth(j, p) *= 12.0;
    }
}

// Count of points of a distributed-load profile, refused beyond the profile's
// storage.
bool Check_Distributed_Load_Points(int m)
{
    // Only the upper bound is checked. A count of zero or a negative count passes, and the caller
    // treats any count below 1 as a profile with no points.
    if (m <= kMaxDistLoadPoints) return true;
    // The two bounds passed are 0 and kMaxDistLoadPoints, which is the range of counts this check
    // accepts.
    Report_Count_Beyond_Storage("LOADING", "distributed-load points", m, 0, kMaxDistLoadPoints);
    return false;
}

void Report_Soil_Movement_Points(int m)
{
    // The same text goes to the run-message file and to the report. The wording states a range of
    // 2 to 100, which kMaxSoilMovementPoints bounds from above.
    Out(UNIT_RUNMSG) << "**** Input Data Error No. 53 ****" << Endl << Endl
                     << "Number of lines specified for soil movement data = " << Format_I(m, 0) << Endl
                     << "The number of lines of soil movement data cannot be less than 2 or exceed 100." << Endl << Endl;
    Out(UNIT_REPORT) << "**** Input Data Error No. 53 ****" << Endl << Endl
                     << "Number of lines specified for soil movement data = " << Format_I(m, 0) << Endl
                     << "The number of lines of soil movement data cannot be less than 2 or exceed 100." << Endl << Endl;
    // This records fatal error INP00053. Callers learn of it through RunState.i_Error_Code rather
    // than through a return value.
    Record_Fatal_Error("INP00053", 153);
}

// One soil-movement profile p: its count (2..100), then the points. SI
// movements are given in millimetres and stored in meters.
void Read_Soil_Movement_Profile(int p)
{
    const char* block = "SOIL MOVEMENTS";
    SoilMovementProfiles_Block& sm = SoilMovementProfiles;
    // The count is read into a local and then stored before it is range-checked. An out-of-range
    // count therefore stays in i_SoilMovementPoints(p) when the error is reported.
    int m = sm.i_SoilMovementPoints(p);
    if (!Read_Statement(block, {m})) return;
    sm.i_SoilMovementPoints(p) = m;
    // A single point or an empty profile is refused as well as one that would overrun the arrays.
    // For example, m = 1 or m = 101 reaches Error 53.
    if (m < 2 || m > kMaxSoilMovementPoints) {
        Report_Soil_Movement_Points(m);
        return;
    }
    for (int j = 1; j <= m; ++j) {
        int k = 0;
        // The depth is not checked; only the movement value goes through Check_Load_Value.
        if (!Read_Statement(block, {k, sm.SoilMovementDepth(j, p), sm.SoilMovementValue(j, p)})) return;
        if (!Check_Load_Value(block, "soil movement of point " + std::to_string(j), sm.SoilMovementValue(j, p),
                              Load_Unit::Soil_Movement))
            return;
    }
    // Values are converted only when IUNITS is 2 and only after all points pass. A movement of 25
    // is stored as 0.025.
    if (AnalysisControl.IUNITS == 2) {
        for (int j = 1; j <= m; ++j) sm.SoilMovementValue(j, p) /= 1000.0;
    }
}

// Input Data Error 32: a pile-head load type that names no pile-head condition.
void Report_Bad_Load_Type(int c, const int& type)
{
    // This takes the address of the stored field, which is why type arrives by reference rather
    // than as a copy.
    Point_Input_Error_At(&type);
    // The loop writes the same message to the report and to the run-message file, in that order.
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << Endl << "**** Input Data Error No. 32 ****" << Endl << Endl
                  << "Problem:  The load type of load case " << Format_I(c, 0) << " in the LOADING data is "
                  << Format_I(type, 0) << "." << Endl
                  << "          A load type names the pile-head conditions and must be 1 to 5." << Endl
                  << "Solution: Give load case " << Format_I(c, 0)
                  << " a load type of 1 (shear and moment), 2 (shear and slope)," << Endl
                  << "          3 (shear and rotational stiffness), 4 (deflection and moment)" << Endl
                  << "          or 5 (deflection and slope)." << Endl << Endl;
    }
    Record_Fatal_Error("INP00032", 132);
}

// Input Data Error 33: an LRFD load group whose load type is none of the 13.
void Report_Bad_LRFD_Load_Type(int g, const int& type)
{
    // As with Error 32, the address of the stored load type is what is passed on.
    Point_Input_Error_At(&type);
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << Endl << "**** Input Data Error No. 33 ****" << Endl << Endl
                  << "Problem:  The load type of LRFD load group " << Format_I(g, 0) << " is " << Format_I(type, 0)
                  << "." << Endl
                  << "          A load group of any other type than 1 to 13 would enter no load total." << Endl
                  << "Solution: Give load group " << Format_I(g, 0)
                  << " a load type from 1 (dead load) to 13 (special load)." << Endl << Endl;
    }
    Record_Fatal_Error("INP00033", 133);
}

// Input Data Error 57: an LRFD load or resistance factor beyond 100 in
// magnitude, far outside any factor of a load or resistance. A factored load
// is a weighted sum of the group loads, so a factor of any sign is computed
// (a combination whose factors sum to zero or less is Error 72), and a
// resistance factor of zero or less stands for 0.75.
bool Check_LRFD_Factor(int c, const std::string& name, const double& value)
{
    // The magnitude is checked, so both 150.0 and -150.0 fail. A NaN compares false and is
    // reported as well.
    if (std::fabs(value) <= kLargestLoadFactor) return true;
    Point_Input_Error_At(&value);
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        OutUnit& u = Out(unit);
        u << Endl << Endl << "**** Input Data Error No. 57 ****" << Endl << Endl
          << "Problem:  The " << name << " of LRFD load combination " << Format_I(c, 0) << " is "
          << Strip_Blanks(Format_E(value, 16, 6, u.mark())) << "." << Endl
          << "          A load or resistance factor must not exceed 100 in magnitude." << Endl
          << "Solution: Correct the factors of LRFD load combination " << Format_I(c, 0) << "." << Endl << Endl;
    }
    Record_Fatal_Error("INP00057", 157);
    return false;
}

// The load factors and the two resistance factors of combination c.
bool Check_LRFD_Factors(int c)
{
    const LRFDInput_Block& lr = LRFDInput;
    // The thirteen load factors are checked first, then the flexure factor and then the shear
    // factor. The first failure ends the checks, so a combination reports at most one Error 57.
    for (int t = 1; t <= kLRFDLoadTypes; ++t)
        if (!Check_LRFD_Factor(c, "load factor of load type " + std::to_string(t), lr.LRFDLoadFactor(t, c)))
            return false;
    return Check_LRFD_Factor(c, "resistance factor for flexure", lr.LRFDPhiFlexure(c))
        && Check_LRFD_Factor(c, "resistance factor for shear", lr.LRFDPhiShear(c));
}

} // namespace

namespace {

// The unit a load value is given in, in the unit system of the input (none
// while no unit system is set).
const char* Load_Unit_Word(Load_Unit unit)
{
    // This reads the unit system that is current when the check runs, so the unit words follow
    // whatever IUNITS holds at that moment.
    const int system = AnalysisControl.IUNITS;
    // When neither unit system is selected, only rotation keeps a unit word. Every other unit
    // returns an empty string, which drops the unit from the message.
    if (system != kUnitsUSCS && system != kUnitsSI) return unit == Load_Unit::Rotation ? "radians" : "";
    const bool us = system == kUnitsUSCS;
    switch (unit) {
    case Load_Unit::Force: return us ? "lbs" : "kN";
    case Load_Unit::Moment: return us ? "in-lb" : "kN-m";
    case Load_Unit::Deflection: return us ? "in" : "m";
    case Load_Unit::Rotation: return "radians";
    case Load_Unit::Rotational_Stiffness: return us ? "in-lb/radian" : "kN-m/radian";
    case Load_Unit::Line_Load: return us ? "lb/in" : "kN/m";
    case Load_Unit::Soil_Movement: return us ? "in" : "mm";
    case Load_Unit::Thrust_Level: {
        // The thrust levels of an EI-only run are taken in kips as given,
        // unless the thrust option asks for them in pounds.
        const AnalysisControl_Block& ac = AnalysisControl;
        if (!us) return "kN";
        // A run that is not EI-only always gets "lbs" in US units. An EI-only run gets "kips"
        // unless i_AxialThrustOption is 2 or more.
        return (ac.i_Analysis_Type == ac.i_Analysis_EIOnly && ac.i_AxialThrustOption < 2) ? "kips" : "lbs";
    }
    }
    // This line is reached only for a Load_Unit value that no case names.
    return "";
}

} // namespace

bool Check_Load_Value(const char* block, const std::string& what, const double& value, Load_Unit unit)
{
    // Any value within kLargestLoadValue in magnitude passes silently. A NaN fails the comparison
    // and is reported.
    if (std::fabs(value) <= kLargestLoadValue) return true;
    const std::string word = Load_Unit_Word(unit);
    // The leading space is added only when there is a word, so a unitless value prints with no
    // trailing blank.
    const std::string unit_text = word.empty() ? "" : " " + word;
    // The address, not the value, identifies the offending input, so callers pass the stored field
    // itself.
    Point_Input_Error_At(&value);
    for (int out : {UNIT_REPORT, UNIT_RUNMSG}) {
        OutUnit& u = Out(out);
        u << Endl << Endl << "**** Input Data Error No. 39 ****" << Endl << Endl
          << "Problem:  The " << what << " in the " << block << " data is "
          << Strip_Blanks(Format_E(value, 16, 6, u.mark())) << unit_text << "." << Endl
          << "          It must not exceed 1.0E+15" << unit_text << " in magnitude." << Endl
          << "Solution: Correct the value; no load, deflection, rotation or stiffness of a pile comes near it."
          << Endl << Endl;
    }
    Record_Fatal_Error("INP00039", 139);
    return false;
}

void Read_Pile_Head_Loads()
{
    const char* block = "LOADING";
    PileHeadLoading_Block& hl = PileHeadLoading;
    DistributedLoadProfiles_Block& dl = DistributedLoadProfiles;
    Out(UNIT_RUNMSG) << "Reading pile head loading data" << Endl;

    // The count is read into a local and kept out of i_Number_of_LoadS while it is checked. A
    // rejected or interrupted read leaves the stored count as it was.
    int n = hl.i_Number_of_Loads;
    if (!Read_Statement(block, {n})) return;
    // A count of zero is accepted. It skips the case loop, and it also keeps the per-case
    // distributed loads from being read.
    if (n < 0 || n > kInputLoadCases) {
        Report_Count_Beyond_Storage(block, "load cases", n, 0, kInputLoadCases);
        return;
    }
    // The count is stored once every case line has been read and checked.
    for (int c = 1; c <= n; ++c) {
        int k = 0;
        int flag = 0;
        // This is one line per case: a running number, the load type, two pile-head conditions,
        // the axial thrust and a flag.
        if (!Read_Statement(block, {k, hl.LoadType(c), hl.Condition1(c), hl.Condition2(c),
                                    hl.AxialThrustForce(c), flag}))
            return;
        // Only a flag of exactly 1 turns ComputeYtopVsLength off. A 0, or any other value, leaves
        // it on.
        hl.ComputeYtopVsLength(c) = (flag == 1) ? kFalse : kTrue;
        // The load type is validated before the conditions are checked, because the type chooses
        // the name and unit of each condition.
        if (hl.LoadType(c) < 1 || hl.LoadType(c) > 5) {
            Report_Bad_Load_Type(c, hl.LoadType(c));
            return;
        }
        // The pile-head conditions of the load type: shear or deflection,
        // then moment, slope or rotational stiffness.
        const int type = hl.LoadType(c);
        const std::string of_case = " of load case " + std::to_string(c);
        // For type 5, Condition1 is checked as a deflection and Condition2 as a slope. For type 3,
        // they are checked as a shear force and a rotational stiffness. For type 1, they are
        // checked as a shear force and a moment.
        const bool deflection = type == 4 || type == 5;
        const bool slope = type == 2 || type == 5;
        if (!Check_Load_Value(block, (deflection ? "pile-head deflection" : "pile-head shear force") + of_case,
                              hl.Condition1(c), deflection ? Load_Unit::Deflection : Load_Unit::Force)
            || !Check_Load_Value(block,
                                 (slope ? "pile-head slope" : type == 3 ? "pile-head rotational stiffness"
                                                                        : "pile-head moment") + of_case,
                                 hl.Condition2(c),
                                 slope ? Load_Unit::Rotation
                                       : type == 3 ? Load_Unit::Rotational_Stiffness : Load_Unit::Moment)
            || !Check_Load_Value(block, "axial thrust" + of_case, hl.AxialThrustForce(c), Load_Unit::Force))
            return;
    }
    // The count is stored only after all n case lines have been read and checked.
    hl.i_Number_of_Loads = n;

    if (Is_True(AnalysisOptions.b_UseDistributedLoadingONE)) {
        // The single shared profile uses slot 0 of the point counts.
        int m = dl.i_DistLoadPoints(0);
        if (!Read_Statement(block, {m})) return;
        if (!Check_Distributed_Load_Points(m)) return;
        // The count is stored before any point is read. A failure partway through the points
        // leaves it saying m.
        dl.i_DistLoadPoints(0) = m;
        if (m < 1) {
            // This fill clears the whole depth and value arrays, every profile included, not just
            // column 0.
            dl.DistLoadDepth.fill(0.0);
            dl.DistLoadValue.fill(0.0);
        } else {
            Read_Distributed_Load_Profile(0, m);
            // Read_Distributed_Load_Profile reports failure only through the error code, so the
            // code is checked here before anything else is read.
            if (RunState.i_Error_Code > 0) return;
        }
    }

    // One count line, followed by its points, is read for each case in order 1..n. The order must
    // match the case lines read above.
    if (Is_True(AnalysisOptions.b_UseDistributedLoadingALL) && n > 0) {
        for (int c = 1; c <= n; ++c) {
            int m = dl.i_DistLoadPoints(c);
            if (!Read_Statement(block, {m})) return;
            if (!Check_Distributed_Load_Points(m)) return;
            dl.i_DistLoadPoints(c) = m;
            if (m < 1) {
                // An empty per-case profile zeroes only its first two points. Later points keep
                // whatever they held before.
                for (int j = 1; j <= 2; ++j) {
                    dl.DistLoadDepth(j, c) = 0.0;
                    dl.DistLoadValue(j, c) = 0.0;
                }
            } else {
                Read_Distributed_Load_Profile(c, m);
                if (RunState.i_Error_Code > 0) return;
            }
        }
    }
}

void Read_Soil_Movements()
{
    if (Is_True(AnalysisOptions.b_UseSoilMovementONE)) {
        Out(UNIT_RUNMSG) << "Reading soil movement data" << Endl;
        // Profile 0 is read before any per-case profiles whenever both options are set.
        Read_Soil_Movement_Profile(0);
        if (RunState.i_Error_Code > 0) return;
    }
    if (Is_True(AnalysisOptions.b_UseSoilMovementALL)) {
        Out(UNIT_RUNMSG) << "Reading multiple soil movement profile data" << Endl;
        // The case count comes from the LOADING block, so Read_Pile_Head_Loads has to run first
        // for the per-case profiles to line up with the cases.
        const int n = PileHeadLoading.i_Number_of_Loads;
        // The stored count can come from somewhere other than a checked LOADING read, so it is
        // bounded here again before it indexes the profiles.
        if (n > kInputLoadCases) {
            Report_Count_Beyond_Storage("SOIL MOVEMENTS", "load cases", n, 0, kInputLoadCases);
            return;
        }
        for (int c = 1; c <= n; ++c) {
            Read_Soil_Movement_Profile(c);
            if (RunState.i_Error_Code > 0) return;
        }
    }
}

void Read_LRFD_Loads()
{
    const char* block = "LRFD LOADS";
    LRFDInput_Block& lr = LRFDInput;
    Out(UNIT_RUNMSG) << "Reading LRFD unfactored load data" << Endl;

    // Unlike the LOADING count, this count is stored before the range check. A rejected count
    // remains in i_Number_of_LRFD_Loads.
    int n = lr.i_Number_of_LRFD_Loads;
    if (!Read_Statement(block, {n})) return;
    lr.i_Number_of_LRFD_Loads = n;
    if (n < 1 || n > kMaxLRFDLoads) {
        // Error 98 is written to the report only, with no copy in the run-message file.
        Out(UNIT_REPORT) << Endl << Endl << "***** Input Data Error No. 98 *****" << Endl << Endl
                         << "Number of LRFD loads specified is " << Format_I(n, 0) << Endl
                         << "This is outside of the valid range to 1 to 100" << Endl << Endl << Endl;
        Record_Fatal_Error("INP00098", 198);
        return;
    }

    for (int g = 1; g <= n; ++g) {
        int k = 0;
        // The number of distributed points is the last field of the group line. Its points, if
        // any, follow directly after that line.
        int m = lr.i_LRFDDistPoints(g);
        if (!Read_Statement(block, {k, lr.i_LRFDLoadType(g), lr.LRFDGroupHorizontal(g), lr.LRFDGroupMoment(g),
                                    lr.LRFDGroupVertical(g), m}))
            return;
        lr.i_LRFDDistPoints(g) = m;
        // Group lines must carry their running numbers 1, 2, 3 and so on in order. Any gap or
        // repeat stops the block at the first line that does not match.
        if (k != g) {
            Point_Input_Error_At(&k);
            Out(UNIT_REPORT) << Endl << Endl << "***** Input Data Error No. 97 *****" << Endl << Endl
                             << "Input appears to be out-of-order for LRFD loading" << Endl << Endl
                             << "Input load number is " << Format_I(k, 0) << " and the expected load number is "
                             << Format_I(g, 0) << Endl << Endl << Endl;
            Record_Fatal_Error("INP00097", 197);
            return;
        }
        if (lr.i_LRFDLoadType(g) < 1 || lr.i_LRFDLoadType(g) > kLRFDLoadTypes) {
            Report_Bad_LRFD_Load_Type(g, lr.i_LRFDLoadType(g));
            return;
        }
        const std::string of_group = " of load group " + std::to_string(g);
        if (!Check_Load_Value(block, "horizontal force" + of_group, lr.LRFDGroupHorizontal(g), Load_Unit::Force)
            || !Check_Load_Value(block, "moment" + of_group, lr.LRFDGroupMoment(g), Load_Unit::Moment)
            || !Check_Load_Value(block, "vertical force" + of_group, lr.LRFDGroupVertical(g), Load_Unit::Force))
            return;
        // The allowed counts are 0, meaning no distributed load, or 2 through kMaxLRFDDistPoints.
        // A count of 1 or a negative count falls through to Error 95.
        if (m >= 2 && m <= kMaxLRFDDistPoints) {
            for (int j = 1; j <= m; ++j) {
                int jj = 0;
                if (!Read_Statement(block, {jj, lr.LRFDDistDepth(j, g), lr.LRFDDistValue(j, g)})) return;
                // The value is checked before the point number. A point that is both out of order
                // and too large is reported as Error 39.
                if (!Check_Load_Value(block, "distributed load of point " + std::to_string(j) + of_group,
                                      lr.LRFDDistValue(j, g), Load_Unit::Line_Load))
                    return;
                if (jj != j) {
                    Point_Input_Error_At(&jj);
                    Out(UNIT_REPORT) << Endl << Endl << "***** Input Data Error No. 96 *****" << Endl << Endl
                                     << "Input appears to be out-of-order for LRFD distributed load "
                                     << Format_I(g, 0) << Endl << Endl
                                     << "Input distributed load point is " << Format_I(jj, 0) << Endl
                                     << " and the expected point number is " << Format_I(j, 0) << Endl << Endl
                                     << Endl;
                    Record_Fatal_Error("INP00096", 196);
                    return;
                }
            }
        } else if (m != 0) {
            Point_Input_Error_At(&m);
            Out(UNIT_REPORT) << Endl << Endl << "***** Input Data Error No. 95 *****" << Endl << Endl
                             << "Number of distributed load points for LRFD load number " << Format_I(g, 0)
                             << " is outside of the valid range of 0 or 2 to 100." << Endl << Endl
                             << "The input number of distributed load points is " << Format_I(m, 0) << Endl << Endl
                             << Endl;
            Record_Fatal_Error("INP00095", 195);
            return;
        }
    }
}

void Read_LRFD_Factors()
{
    const char* block = "LRFD FACTORS AND CASES";
    LRFDInput_Block& lr = LRFDInput;
    Out(UNIT_RUNMSG) << "Reading LRFD load and resistance factor data " << Endl;

    int n = lr.i_Number_of_LRFD_Combinations;
    if (!Read_Statement(block, {n})) return;
    lr.i_Number_of_LRFD_Combinations = n;
    if (n < 1 || n > kMaxLRFDCombinations) {
        Out(UNIT_REPORT) << Endl << Endl << "***** Input Data Error No. 94 *****" << Endl << Endl
                         << "Number of LRFD load combinations outside of the valid range of 1 to 100." << Endl << Endl
                         << "Number of LRFD load combinations input is " << Format_I(n, 0) << Endl << Endl << Endl;
        Record_Fatal_Error("INP00094", 194);
        return;
    }

    // A combination without load factors is reported and the rest of the
    // block is still read, so that every such combination is named.
    for (int c = 1; c <= n; ++c) {
        int k = 0;
        // This line is read with Read_Free_Format rather than Read_Statement. It holds sixteen
        // fields: the running number, thirteen load factors, and then the flexure and shear
        // resistance factors.
        ReadResult r = Read_Free_Format(
            {k, lr.LRFDLoadFactor(1, c), lr.LRFDLoadFactor(2, c), lr.LRFDLoadFactor(3, c), lr.LRFDLoadFactor(4, c),
             lr.LRFDLoadFactor(5, c), lr.LRFDLoadFactor(6, c), lr.LRFDLoadFactor(7, c), lr.LRFDLoadFactor(8, c),
             lr.LRFDLoadFactor(9, c), lr.LRFDLoadFactor(10, c), lr.LRFDLoadFactor(11, c), lr.LRFDLoadFactor(12, c),
             lr.LRFDLoadFactor(13, c), lr.LRFDPhiFlexure(c), lr.LRFDPhiShear(c)});
        if (r != READ_OK) { Report_Read_Failure(r, block); return; }
        std::string name;
        // The next input line, taken whole, becomes the combination's name.
        r = Read_Input_Line(name);
        if (r != READ_OK) { Report_Read_Failure(r, block); return; }
        lr.LRFDCombinationName(c) = name;
        // The factors are checked as read, before the replacements below. A resistance factor of
        // -200 is reported, not replaced.
        if (!Check_LRFD_Factors(c)) return;
        // A flexure factor of zero or less is stored as 0.75. For example, an input of 0.0 becomes
        // 0.75.
        if (lr.LRFDPhiFlexure(c) <= 0.0) lr.LRFDPhiFlexure(c) = 0.75;
        if (lr.LRFDPhiShear(c) <= 0.0) lr.LRFDPhiShear(c) = 0.75;
        double sum = 0.0;
        // This sums the load factors in order. For example, 1.25 for type 1, -1.25 for type 2 and
        // zeros elsewhere give a sum of 0.0, which is refused.
        for (int t = 1; t <= kLRFDLoadTypes; ++t) sum += lr.LRFDLoadFactor(t, c);
        if (sum <= 0.0) {
            // The span from the first to the last load factor is marked, since no single factor is
            // at fault.
            Point_Input_Error_At(&lr.LRFDLoadFactor(1, c), &lr.LRFDLoadFactor(kLRFDLoadTypes, c));
            // The first line is the whole story only when every factor is
            // zero; the sum says what is wrong when they cancel or are negative.
            OutUnit& rpt = Out(UNIT_REPORT);
            rpt << Endl << Endl << "***** Input Data Error No. 72 *****" << Endl << Endl
                << "All input load factors for LRFD analysis are zero." << Endl
                << "The sum of the load factors of the combination is " << Strip_Blanks(Format_E(sum, 16, 6, rpt.mark()))
                << "." << Endl << "It must be greater than zero." << Endl << Endl
                << "The number of the LRFD load combination in error is " << Format_I(c, 0) << Endl << Endl << Endl;
            // No return follows this call, so the loop goes on to the next combination after Error
            // 72 is recorded.
            Record_Fatal_Error("INP00072", 172);
        }
    }
}

} // namespace quirn
