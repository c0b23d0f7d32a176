// LRFD load preparation: sums the unfactored pile-head loads of the load
// groups by load type, forms the factored pile-head loads of every load
// combination (transformed for pile batter into shear normal to the pile axis
// and axial force), and builds the ascending list of distinct axial thrust
// levels at which every section's moment-curvature curves are computed. It
// also writes this part of the input echo. Runs once per run, during the
// echo, before the input is converted to internal units (US customary
// pile-head forces are in lbs and in-lbs before and after that conversion).
#include <cmath>
#include <string>

#include "analyses/Special_Analyses.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/LRFDFactoredLoads.h"
#include "data/LRFDInput.h"
#include "data/LRFDLoadTypeTotals.h"
#include "data/PYCurveState.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"

namespace quirn {

namespace {

// Group row texts of the load types 1..13.
const char* const kGroupTypeText[kLRFDLoadTypes] = {
    "Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)", "Impact Load (IM)", "Wind Load    (W)",
    "Water Load  (HW)", "Ice Load   (Ice)", "Horiz. Soil (Hs)", "Live Roof   (Lr)", "Rain Load   (Rn)",
    "Snow Load   (Sn)", "Temperature (Tm)", "Special     (Sp)"};

// Row texts of the table of totals by load type.
const char* const kTotalTypeText[kLRFDLoadTypes] = {
    "Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)", "Impact Load  (IM)", "Wind Loads    (W)",
    "Water Loads  (HW)", "Ice Loads   (Ice)", "Horiz. Soil  (Hs)", "Live Roof    (Lr)", "Rain Loads   (Rn)",
    "Snow Loads   (Sn)", "Temperature  (Tm)", "Special      (Sp)"};

// Symbols of the load types in the "Factored Load = " line.
const char* const kTermSymbol[kLRFDLoadTypes] = {"*DL", "*LL", "*EQ", "*IM", "*W ", "*HW", "*Ice",
                                                 "*Hs", "*Lr", "*Rn", "*Sn", "*Tm", "*Sp"};

const std::string kLongDashes =
    "----------------   ----------------   ----------------   ----------------   "
    "--------------------------------------------------------------";

// Two thrust values closer than this are one thrust level.
constexpr double kThrustTolerance = 1.0e-15;

int Clamp_Count(int n, int hi) { return n < 0 ? 0 : (n > hi ? hi : n); }

bool Option_On(Logical b) { return (b & 1) != 0; }

// Unfactored load groups and their distributed loads.
void Echo_LRFD_Load_Groups(int ng, bool us)
{
    const LRFDInput_Block& In = LRFDInput;
    OutUnit& rpt = Out(UNIT_REPORT);

    Write_Section_Heading("Unfactored Loading Groups for LRFD Analysis");
    rpt << "Number of Loading Groups = " << I(In.i_Number_of_LRFD_Loads) << Endl << Endl;
    rpt << "Load           Load        Horiz. Force    Moment      Axial Force   Number of  " << Endl;
    rpt << (us ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
               : "Group          Type            kN           kN-m           kN        Dist. Lds. ")
        << Endl;
    rpt << "-----  -----------------  ------------  ------------  ------------  ------------" << Endl;
    for (int g = 1; g <= ng; ++g) {
        const int t = In.i_LRFDLoadType(g);
        rpt << I(g, 4) << Blanks(4);
        if (t >= 1 && t <= kLRFDLoadTypes) rpt << kGroupTypeText[t - 1];
        rpt << F(In.LRFDGroupHorizontal(g), 14, 2) << F(In.LRFDGroupMoment(g), 14, 2)
            << F(In.LRFDGroupVertical(g), 14, 2) << I(In.i_LRFDDistPoints(g), 9) << Endl;
    }

    for (int g = 1; g <= ng; ++g) {
        const int n = In.i_LRFDDistPoints(g);
        if (n <= 0) continue;
        rpt << Endl << Endl << "Number of Distributed Loading Points Input for Load Group " << I(g) << " = " << I(n)
            << Endl << Endl;
        rpt << "Point           Depth          Distributed Load" << Endl;
        rpt << (us ? "                  in               lb/inch   " : "                  m                kN/m      ")
            << Endl;
        rpt << "-----     ----------------     ----------------" << Endl;
        const int np = Clamp_Count(n, kMaxLRFDDistPoints);
        for (int j = 1; j <= np; ++j)
            rpt << I(j, 4) << F(In.LRFDDistDepth(j, g), 21, 2) << F(In.LRFDDistValue(j, g), 21, 2) << Endl;
    }
}

// Totals of the unfactored loads by load type, summed and printed.
void Sum_LRFD_Load_Type_Totals(int ng, bool us)
{
    const LRFDInput_Block& In = LRFDInput;
    LRFDLoadTypeTotals_Block& T = LRFDLoadTypeTotals;
    OutUnit& rpt = Out(UNIT_REPORT);

    for (int g = 1; g <= ng; ++g) {
        const int t = In.i_LRFDLoadType(g);
        if (t < 1 || t > kLRFDLoadTypes) continue;  // an unknown type enters no total
        T.LRFDTotalHorizontal(t) += In.LRFDGroupHorizontal(g);
        T.LRFDTotalMoment(t) += In.LRFDGroupMoment(g);
        T.LRFDTotalVertical(t) += In.LRFDGroupVertical(g);
        T.i_LRFDTotalCount(t) += 1;
    }

    rpt << Endl << Endl << "Totals of Unfactored Loads by Load Type for LRFD Analyses:" << Endl;
    rpt << std::string(58, '-') << Endl << Endl;
    rpt << "Number of Defined Unfactored Load Cases = " << I(In.i_Number_of_LRFD_Loads) << Endl << Endl;
    rpt << "This table presents the sum of unfactored pile-head loads for each load type." << Endl << Endl;
    rpt << "      Load         Horiz. Force     Moment      Axial Force    Number of " << Endl;
    rpt << (us ? "      Type              lbs         in-lbs         lbs           Loads   "
               : "      Type              kN           kN-M           kN           Loads   ")
        << Endl;
    rpt << "-----------------  ------------  ------------  ------------  ------------" << Endl;
    for (int t = 1; t <= kLRFDLoadTypes; ++t)
        rpt << kTotalTypeText[t - 1] << F(T.LRFDTotalHorizontal(t), 14, 2) << F(T.LRFDTotalMoment(t), 14, 2)
            << F(T.LRFDTotalVertical(t), 14, 2) << I(T.i_LRFDTotalCount(t), 10) << Endl;
    rpt << Endl << Endl << Endl;
}

// Summary of the load and resistance factors (wide report only).
void Echo_LRFD_Factor_Summary(int nc)
{
    const LRFDInput_Block& In = LRFDInput;
    OutUnit& rpt = Out(UNIT_REPORT);

    rpt << "Summary of Load and Resistance Factors:" << Endl;
    rpt << std::string(39, '-') << Endl << Endl;
    rpt << " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf"
           "   V Rf   Name"
        << Endl;
    rpt << "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----"
           "   ----   ---------------------"
        << Endl;
    for (int i = 1; i <= nc; ++i) {
        rpt << I(i, 3) << " ";
        for (int t = 1; t <= kLRFDLoadTypes; ++t) {
            const double f = In.LRFDLoadFactor(t, i);
            if (f > 0.0) rpt << F(f, 7, 2);
            else rpt << "    -- ";
        }
        rpt << F(In.LRFDPhiFlexure(i), 7, 2) << F(In.LRFDPhiShear(i), 7, 2) << Blanks(3)
            << In.LRFDCombinationName(i).str() << Endl;
    }
}

// Factored loads of every combination, with the detail of each.
void Compute_Factored_Loads(int nc, bool us)
{
    const LRFDInput_Block& In = LRFDInput;
    const LRFDLoadTypeTotals_Block& T = LRFDLoadTypeTotals;
    LRFDFactoredLoads_Block& L = LRFDFactoredLoads;
    OutUnit& rpt = Out(UNIT_REPORT);

    rpt << Endl << Endl << Endl << std::string(78, '-') << Endl;
    rpt << Blanks(18) << "Computed Factored Loads for LRFD Analyses" << Endl;
    rpt << std::string(78, '-') << Endl << Endl;
    for (int i = 1; i <= nc; ++i) {
        // A factor the input left at zero or below is shown as the 0.75 the
        // reader stores for it.
        const double phi_f = In.LRFDPhiFlexure(i) <= 0.0 ? 0.75 : In.LRFDPhiFlexure(i);
        const double phi_v = In.LRFDPhiShear(i) <= 0.0 ? 0.75 : In.LRFDPhiShear(i);
        rpt << "Factored Load Combination No. " << I(i) << Endl;
        rpt << "---------------------------------" << Endl << Endl;
        rpt << "Load Combination Name = " << In.LRFDCombinationName(i).str() << Endl << Endl;
        rpt << "Structural Resistance Factor for Flexure = " << F(phi_f, 5, 3) << Endl;
        rpt << "Structural Resistance Factor for Shear   = " << F(phi_v, 5, 3) << Endl << Endl;

        rpt << "Factored Load = ";
        for (int t = 1; t <= kLRFDLoadTypes; ++t) {
            const double f = In.LRFDLoadFactor(t, i);
            if (!(f > 0.0)) continue;
            if (t > 1) rpt << " +";
            rpt << F(f, 5, 2) << kTermSymbol[t - 1];
        }
        rpt << " " << Endl << Endl;

        // Zero and negative factors take part in the sums.
        double H = 0.0, M = 0.0, V = 0.0;
        for (int t = 1; t <= kLRFDLoadTypes; ++t) {
            const double f = In.LRFDLoadFactor(t, i);
            H += f * T.LRFDTotalHorizontal(t);
            M += f * T.LRFDTotalMoment(t);
            V += f * T.LRFDTotalVertical(t);
        }
        L.LRFDFactoredShear(i) = H;
        L.LRFDFactoredMoment(i) = M;
        L.LRFDFactoredAxial(i) = V;

        rpt << "Factored Horizontal Force = " << F(H, 24, 2) << (us ? " lbs" : " kN") << Endl;
        rpt << "Factored Vertical Force   = " << F(V, 24, 2) << (us ? " lbs" : " kN") << Endl;
        rpt << "Factored Moment           = " << F(M, 24, 2) << (us ? " in-lbs" : " kN-m") << Endl << Endl;
    }
}

// Table of the factored loads of all combinations.
void Echo_Factored_Load_Totals(int nc, int units, bool narrow)
{
    const LRFDInput_Block& In = LRFDInput;
    const LRFDFactoredLoads_Block& L = LRFDFactoredLoads;
    OutUnit& rpt = Out(UNIT_REPORT);

    rpt << Endl << "Totals of Factored Loads by Load Combination:" << Endl;
    rpt << std::string(45, '-') << Endl << Endl << Endl;
    if (!narrow) {
        rpt << "      Load             Factored           Factored           Factored      " << Endl;
        rpt << "   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  "
            << Endl;
        if (units == 1)
            rpt << "     Number               lbs              in-lbs               lbs        " << Endl;
        else if (units == 2)
            rpt << "     Number               kN                kN-m                kN         " << Endl;
        rpt << kLongDashes << Endl;
        for (int i = 1; i <= nc; ++i)
            rpt << I(i, 9) << Blanks(7) << F(L.LRFDFactoredShear(i), 19, 2) << F(L.LRFDFactoredMoment(i), 19, 2)
                << F(L.LRFDFactoredAxial(i), 19, 2) << Blanks(3) << In.LRFDCombinationName(i).str() << Endl;
    } else {
        rpt << "      Load             Factored           Factored           Factored    " << Endl;
        rpt << "   Combination       Horiz. Force          Moment           Vert. Force  " << Endl;
        if (units == 1)
            rpt << "     Number               lbs              in-lbs               lbs      " << Endl;
        else if (units == 2)
            rpt << "     Number               kN                kN-m                kN       " << Endl;
        rpt << "----------------   ----------------   ----------------   ----------------" << Endl;
        for (int i = 1; i <= nc; ++i)
            rpt << I(i, 9) << Blanks(7) << F(L.LRFDFactoredShear(i), 19, 2) << F(L.LRFDFactoredMoment(i), 19, 2)
                << F(L.LRFDFactoredAxial(i), 19, 2) << Endl;
    }
}

// Horizontal and vertical factored loads of a battered pile turned into the
// shear normal to the pile axis and the force along it.
void Transform_Loads_For_Batter(int nc)
{
    const double batter = PYCurveState.PileBatter;
    if (!(std::fabs(batter) > 1.0e-6)) return;

    const LRFDInput_Block& In = LRFDInput;
    LRFDFactoredLoads_Block& L = LRFDFactoredLoads;
    OutUnit& rpt = Out(UNIT_REPORT);
    const double sb = std::sin(batter), cb = std::cos(batter);

    rpt << Endl << Endl << "Factored Loads Transformed for Pile Batter by Load Combination:" << Endl;
    rpt << std::string(63, '-') << Endl << Endl;
    rpt << "Horizontal and vertical loads are transformed into transverse shear and axial loads" << Endl;
    rpt << "using the following:" << Endl << Endl;
    rpt << "Pile PileBatter = " << F(batter * 180.0 / 3.141592653589793, 7, 3) << " degrees" << Endl << Endl;
    rpt << "Transformation Matrix and Equations:" << Endl << Endl;
    rpt << "   T(1,1) =  Cos(PileBatter) = " << F(cb, 8, 4) << "   T(1,2) = Sin(PileBatter) = " << F(sb, 8, 4)
        << Endl << Endl;
    rpt << "   T(2,1) = -Sin(PileBatter) = " << F(-sb, 8, 4) << "   T(2,2) = Cos(PileBatter) = " << F(cb, 8, 4)
        << Endl << Endl << Endl;
    rpt << "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force" << Endl;
    rpt << "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force" << Endl << Endl << Endl;
    rpt << "      Load             Factored           Factored          Factored" << Endl;
    rpt << "  Combination         Shear Force          Moment          Axial Force      Load Combination Name  "
        << Endl;
    rpt << kLongDashes << Endl;
    for (int i = 1; i <= nc; ++i) {
        const double H = L.LRFDFactoredShear(i), V = L.LRFDFactoredAxial(i);
        L.LRFDFactoredShear(i) = cb * H + sb * V;
        L.LRFDFactoredAxial(i) = -sb * H + cb * V;
        rpt << I(i, 9) << Blanks(7) << F(L.LRFDFactoredShear(i), 19, 2) << F(L.LRFDFactoredMoment(i), 19, 2)
            << F(L.LRFDFactoredAxial(i), 19, 2) << In.LRFDCombinationName(i).str() << Endl;
    }
}

// Thrust level of combination i: its factored axial force over its flexure
// resistance factor, in the force unit of the input.
double Combination_Thrust(int i)
{
    return LRFDFactoredLoads.LRFDFactoredAxial(i) / LRFDInput.LRFDPhiFlexure(i);
}

// The distinct thrust levels, ascending, with each combination's place among
// them; printed, then stored in kips (US customary) or kN and copied to the
// axial-thrust table.
void Build_LRFD_Thrust_Levels(int nc, bool us)
{
    LRFDFactoredLoads_Block& L = LRFDFactoredLoads;
    OutUnit& rpt = Out(UNIT_REPORT);

    // Insertion sort: a value that is not a number stays where it stands
    // instead of breaking the ordering.
    FArray<double, kLRFDThrustLevels> x;
    for (int i = 1; i <= nc; ++i) {
        const double v = Combination_Thrust(i);
        int k = i - 1;
        while (k >= 1 && x(k) > v) {
            x(k + 1) = x(k);
            --k;
        }
        x(k + 1) = v;
    }
    int m = nc;
    for (int a = 1; a <= m; ++a) {
        int b = a + 1;
        while (b <= m) {
            if (std::fabs(x(a) - x(b)) < kThrustTolerance) {
                for (int k = b; k < m; ++k) x(k) = x(k + 1);
                --m;
            } else {
                ++b;
            }
        }
    }
    for (int k = 1; k <= m; ++k) L.LRFDAxialThrust(k) = x(k);
    L.i_Number_of_LRFD_Thrusts = m;

    rpt << Endl << Endl << "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:" << Endl;
    rpt << std::string(66, '-') << Endl << Endl;
    rpt << "Number of Unique Axial Thrust Values = " << I(m) << Endl << Endl;
    rpt << "Number   Factored Axial Thrust" << Endl;
    rpt << "------   ---------------------" << Endl;
    for (int k = 1; k <= m; ++k) rpt << I(k, 4) << F(L.LRFDAxialThrust(k), 16, 3) << Endl;

    // A combination whose level was merged into an earlier one points at the
    // kept level. Only a thrust that is not a number finds no level; it is
    // given the first level so that every index stays in the table.
    for (int i = 1; i <= nc; ++i) {
        const double v = Combination_Thrust(i);
        int found = 0;
        for (int k = 1; k <= m && found == 0; ++k)
            if (std::fabs(L.LRFDAxialThrust(k) - v) < kThrustTolerance) found = k;
        L.i_LRFD_Thrust_Index(i) = found > 0 ? found : 1;
    }

    if (us)
        for (int k = 1; k <= m; ++k) L.LRFDAxialThrust(k) /= 1000.0;  // lbs to kips

    AxialThrustTable_Block& A = AxialThrustTable;
    for (int k = 1; k <= kLRFDThrustLevels; ++k) A.AxialThrust(k) = L.LRFDAxialThrust(k);
    A.i_Number_of_Thrusts = m;
}

} // namespace

void Compute_LRFD_Loads()
{
    const LRFDInput_Block& In = LRFDInput;
    LRFDFactoredLoads_Block& L = LRFDFactoredLoads;
    LRFDLoadTypeTotals_Block& T = LRFDLoadTypeTotals;
    OutUnit& rpt = Out(UNIT_REPORT);
    const int units = AnalysisControl.IUNITS;
    const bool us = units == 1;
    const bool narrow = Option_On(AnalysisOptions.PrintNarrowReport);
    // The reader keeps both counts within 1..100; a count carried over from
    // elsewhere is kept within the tables.
    const int ng = Clamp_Count(In.i_Number_of_LRFD_Loads, kMaxLRFDLoads);
    const int nc = Clamp_Count(In.i_Number_of_LRFD_Combinations, kMaxLRFDCombinations);

    L.LRFDFactoredShear.fill(0.0);
    L.LRFDFactoredMoment.fill(0.0);
    L.LRFDFactoredAxial.fill(0.0);
    T.LRFDTotalHorizontal.fill(0.0);
    T.LRFDTotalMoment.fill(0.0);
    T.LRFDTotalVertical.fill(0.0);
    T.i_LRFDTotalCount.fill(0);

    Echo_LRFD_Load_Groups(ng, us);
    Sum_LRFD_Load_Type_Totals(ng, us);

    rpt << std::string(77, '-') << Endl;
    rpt << "     Load and Resistance Factors by Load Combinations for LRFD Analyses      " << Endl;
    rpt << std::string(77, '-') << Endl << Endl;
    rpt << "Number of Factored Load Combinations = " << I(In.i_Number_of_LRFD_Combinations) << Endl << Endl;
    if (!narrow) Echo_LRFD_Factor_Summary(nc);

    Compute_Factored_Loads(nc, us);
    Echo_Factored_Load_Totals(nc, units, narrow);
    Transform_Loads_For_Batter(nc);
    Build_LRFD_Thrust_Levels(nc, us);
}

} // namespace quirn
