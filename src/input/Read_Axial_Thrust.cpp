// The axial thrust values of EI-only runs (AXIAL THRUST LOADS and AXIAL
// THRUST LOADING blocks) and the axial-thrust table built after the input:
// the ascending distinct thrust levels, in kips or kN, for which every pile
// section's moment-curvature curves are computed.
#include <algorithm>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/LRFDInput.h"
#include "data/PileHeadLoading.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "data/SpecialAnalysisControl.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "input/Input_Value_Lines.h"
#include "report/File_Units.h"

namespace quirn {

namespace {

// Ascending order by exchange of entries 1..n; each value keeps its input line.
template <typename Array>
void Sort_Ascending(Array& a, int n)
{
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (a(i) > a(j)) {
                std::swap(a(i), a(j));
                Swap_Value_Lines(&a(i), &a(j));
            }
}

// Keeps each value of the sorted entries 1..n once (exact equality) and
// returns the number kept.
int Remove_Repeats(FArray<double, kMaxThrusts>& a, int n)
{
    if (n <= 1) return n;
    FArray<double, kMaxThrusts> scratch = a;
    a.fill(0.0);
    int kept = 1;
    a(1) = scratch(1);
    for (int i = 2; i <= n; ++i) {
        bool repeat = false;
        for (int k = 1; k <= kept; ++k) if (a(k) == scratch(i)) { repeat = true; break; }
        if (!repeat) a(++kept) = scratch(i);
    }
    return kept;
}

// The thrust values of an EI-only run after their count n: a count below 1
// stands for one value (the one already held), else n lines of a running
// number and a thrust, sorted ascending.
void Read_Thrust_Values(const char* block, int n)
{
    PileHeadLoading_Block& hl = PileHeadLoading;
    if (n > kMaxThrusts) {
        Report_Count_Beyond_Storage(block, "axial thrust values", n, 1, kMaxThrusts);
        return;
    }
    hl.i_Number_of_Loads = n;
    if (n < 1) {
        hl.i_Number_of_Loads = 1;
        return;
    }
    Out(UNIT_RUNMSG) << "Reading axial thrust force data for EI-only computations" << Endl;
    for (int i = 1; i <= n; ++i) {
        int k = 0;
        if (!Read_Statement(block, {k, hl.AxialThrustForce(i)})) return;
        if (!Check_Load_Value(block, "axial thrust " + std::to_string(i), hl.AxialThrustForce(i),
                              Load_Unit::Thrust_Level))
            return;
    }
    Sort_Ascending(hl.AxialThrustForce, n);
}

} // namespace

void Read_Axial_Thrust_Loads()
{
    const char* block = "AXIAL THRUST LOADS";
    AxialThrustTable.AxialThrust.fill(0.0);
    int n = PileHeadLoading.i_Number_of_Loads;
    if (!Read_Statement(block, {n})) return;
    Read_Thrust_Values(block, n);
}

void Read_Axial_Thrust_Loading()
{
    const char* block = "AXIAL THRUST LOADING";
    AxialThrustTable.AxialThrust.fill(0.0);
    if (!Read_Statement(block, {AnalysisControl.i_AxialThrustOption})) return;
    int n = PileHeadLoading.i_Number_of_Loads;
    if (!Read_Statement(block, {n})) return;
    // Options 0 and 2 carry three more values, read past and not kept.
    const int option = AnalysisControl.i_AxialThrustOption;
    if (option == 0 || option == 2) {
        for (int k = 1; k <= 3; ++k) {
            double unused = 0.0;
            if (!Read_Statement(block, {unused})) return;
        }
    }
    Read_Thrust_Values(block, n);
}

void Assign_Axial_Thrust_Table()
{
    if (Is_True(AnalysisOptions.ComputeInteraction) || i_NumSections <= 0) return;
    if (Is_True(AnalysisOptions.UseLRFD)) Assign_LRFD_Axial_Thrusts();
    else Compute_Axial_Thrust_Table();
}

void Assign_LRFD_Axial_Thrusts()
{
    AxialThrustTable_Block& tt = AxialThrustTable;
    const int n = std::max(0, std::min(LRFDInput.i_Number_of_LRFD_Loads, kMaxThrusts));
    tt.i_Number_of_Thrusts = n;
    tt.AxialThrust.fill(0.0);
    for (int g = 1; g <= n; ++g) {
        tt.AxialThrust(g) = LRFDInput.LRFDGroupVertical(g);
        if (AnalysisControl.IUNITS == AnalysisControl.i_USCS) tt.AxialThrust(g) /= 1000.0;  // lb to kips
    }
    Sort_Ascending(tt.AxialThrust, n);
    tt.i_Number_of_Thrusts = Remove_Repeats(tt.AxialThrust, n);
}

void Compute_Axial_Thrust_Table()
{
    AxialThrustTable_Block& tt = AxialThrustTable;
    const AnalysisControl_Block& ac = AnalysisControl;
    const SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;

    // Pounds to kips in US customary runs, except the fractions of capacity
    // (options 0 and 1) of an EI-only run.
    const bool to_kips = ac.IUNITS == ac.i_USCS
                         && !(ac.i_Analysis_Type == ac.i_Analysis_EIOnly && ac.i_AxialThrustOption < 2);
    auto level = [to_kips](double v) { return to_kips ? v / 1000.0 : v; };

    tt.AxialThrust.fill(0.0);
    tt.i_Number_of_Thrusts = 0;
    // A count below zero places nothing; one above the table is cut to it.
    const int n = std::max(0, std::min(PileHeadLoading.i_Number_of_Loads, kMaxThrusts));
    int t = n;
    for (int i = 1; i <= n; ++i) tt.AxialThrust(i) = level(PileHeadLoading.AxialThrustForce(i));

    if (Is_True(AnalysisOptions.ComputePushover) && n < kMaxThrusts) {
        tt.AxialThrust(n + 1) = level(sc.rd_PushoverAxialThrust);
        t = n + 1;
    }

    if (Is_True(AnalysisOptions.ComputePileBuckling) && t < kMaxThrusts) {
        const long long b = sc.i_BucklingLoads;
        const long long room = kMaxThrusts - t;
        long long s = (t + b <= kMaxThrusts) ? 1 : b / room;
        long long m = (b - 1 + s) / s;
        // The levels must fit the table: a coarser step then spreads them
        // over the whole range from the smallest to the largest compression.
        if (m > room) {
            s = (b + room - 1) / room;
            m = (b - 1 + s) / s;
        }
        m = std::min(m, room);
        for (long long j = 1; j <= m; ++j) {
            double v = sc.rd_BucklingMinCompression;
            if (b >= 2) {
                v = sc.rd_BucklingMinCompression
                    + (double)((j - 1) * s) * (sc.rd_BucklingMaxCompression - sc.rd_BucklingMinCompression)
                          / (double)(b - 1);
            }
            tt.AxialThrust(t + (int)j) = level(v);
        }
        if (m > 0) t += (int)m;
    }

    tt.i_Number_of_Thrusts = t;
    Sort_Ascending(tt.AxialThrust, t);
    if (t > 1) tt.i_Number_of_Thrusts = Remove_Repeats(tt.AxialThrust, t);
}

} // namespace quirn
