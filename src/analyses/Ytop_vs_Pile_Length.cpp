// Pile-head deflection versus pile length: a solved load case is analysed
// again for piles 100 %, 95 %, 90 %, ... of the full length, down to 5 % of
// the length below the ground surface, and the head deflection, the largest
// moment and the largest shear of every accepted trial are reported.
#include <cmath>
#include <string>

#include "analyses/Special_Analyses.h"
#include "analyses/Special_Case_Solution.h"
#include "data/AnalysisControl.h"
#include "data/LengthTrialResults.h"
#include "data/LoadCaseResults.h"
#include "data/PYCurveState.h"
#include "data/PileHeadLoading.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/UnitLabels.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "run/Node_Forces.h"

namespace quirn {

namespace {

// Twenty trials step the length from 100 % down to 5 % of the full length in 5 % steps; the
// ground-surface test in the loop may end the series sooner.
constexpr int kMaxLengthTrials = 20;

const std::string kRule80(80, '-');

// Head deflection, largest moment and largest shear of the accepted trial
// just solved, stored for load case lc.
void Store_Length_Trial(int lc)
{
    LengthTrialResults_Block& T = LengthTrialResults;
    LoadCaseResults_Block& R = LoadCaseResults;
    const int j = T.i_Number_of_Length_Trials(lc) + 1;
    T.i_Number_of_Length_Trials(lc) = j;
    T.Mmax_Trial(j) = 0.0;
    T.Vmax_Trial(j) = 0.0;
    const int N = PileSolutionScalars.i_Number_of_Nodes;
    // Each node's forces are computed in turn, and the signed value of largest magnitude is kept.
    // For example, moments of -5 and 3 keep -5. Starting from 0.0 leaves zero when every force is
    // zero.
    for (int n = 1; n <= N; ++n) {
        Compute_Node_Forces(n);
        if (std::fabs(R.rd_M_Current) > std::fabs(T.Mmax_Trial(j))) T.Mmax_Trial(j) = R.rd_M_Current;
        if (std::fabs(R.rd_V_Current) > std::fabs(T.Vmax_Trial(j))) T.Vmax_Trial(j) = R.rd_V_Current;
    }
    // The set-up puts the last node exactly at the trial pile length, so this is that length.
    T.PileLength_Trial(j) = PileNodeArrays.X_Node(N);
    T.Ytop_Trial(j) = PileNodeArrays.Y_Node(1);
}

// The unit after a pile-head condition value.
enum class Condition_Unit { None, Force, Moment, Length, Moment_Per_Radian };

// One pile-head condition line of the trial report: label, field form and unit.
struct Condition_Line {
    const char* label;     // label with its "= "
    char form;             // 'F' fixed-point or 'E' exponent field of width 15
    int decimals;          // decimals of the field
    Condition_Unit unit;   // unit after the value
};

// The heading and the two condition lines of each load type.
struct Condition_Text {
    // Heading line written above the two condition lines.
    const char* heading;
    Condition_Line lines[2];
};

// Indexed by load type minus one, so only types 1 to 5 have text.
const Condition_Text kConditionTexts[5] = {
    {"Boundary Condition Type 1, Shear and Moment",
     {{"Shear      = ", 'F', 0, Condition_Unit::Force}, {"Moment     = ", 'F', 0, Condition_Unit::Moment}}},
    {"Boundary Condition Type 2, Shear and Slope",
     {{"Shear      = ", 'F', 0, Condition_Unit::Force}, {"Slope      = ", 'F', 5, Condition_Unit::None}}},
    {"Boundary Condition Type 3, Shear and Rotational Restraint",
     {{"Shear      = ", 'F', 0, Condition_Unit::Force}, {"Rot. Rest. = ", 'E', 7, Condition_Unit::Moment_Per_Radian}}},
    {"Boundary Condition Type 4, Deflection and Moment",
     {{"Deflection = ", 'F', 5, Condition_Unit::Length}, {"Moment     = ", 'F', 0, Condition_Unit::Moment}}},
    {"Boundary Condition Type 5, Deflection and Slope",
     {{"Deflection = ", 'F', 5, Condition_Unit::Length}, {"Slope      = ", 'F', 5, Condition_Unit::None}}},
};

void Write_Condition_Block(int lc)
{
    OutUnit& o = Out(UNIT_REPORT);
    const PileHeadLoading_Block& H = PileHeadLoading;
    // The moment unit is the length label, the dash label and the force label joined after
    // trimming.
    const std::string len = UnitLabels.c_Unit_Length.trimmed();
    const std::string force = UnitLabels.c_Unit_Force.trimmed();
    const std::string moment = len + UnitLabels.c_Unit_Dash.trimmed() + force;
    const double c1 = H.Condition1(lc), c2 = H.Condition2(lc), ax = H.AxialThrustForce(lc);
    const int type = H.LoadType(lc);
    // An unknown load type writes nothing at all, not even the axial load line.
    if (type < 1 || type > 5) return;
    const Condition_Text& text = kConditionTexts[type - 1];
    o << text.heading << Endl << Endl;
    const double values[2] = {c1, c2};
    for (int k = 0; k < 2; ++k) {
        const Condition_Line& c = text.lines[k];
        o << c.label << (c.form == 'E' ? E(values[k], 15, c.decimals) : F(values[k], 15, c.decimals));
        switch (c.unit) {
        case Condition_Unit::None: break;
        case Condition_Unit::Force: o << " " << force; break;
        case Condition_Unit::Moment: o << " " << moment; break;
        case Condition_Unit::Length: o << " " << len; break;
        case Condition_Unit::Moment_Per_Radian: o << " " << moment << "/Radian"; break;
        }
        o << Endl;
    }
    o << "Axial Load = " << F(ax, 15, 0) << " " << force << Endl;
}

// Writes the trial table for load case lc to the report and the matching count and point records
// to the plot file. A case with no stored trials gets a note in the report and a zero count in the
// plot file.
void Write_Length_Trials(int lc)
{
    OutUnit& o = Out(UNIT_REPORT);
    const LengthTrialResults_Block& T = LengthTrialResults;
    const bool si = AnalysisControl.IUNITS == AnalysisControl.i_SI;
    const int count = T.i_Number_of_Length_Trials(lc);

    o << Endl << Endl << kRule80 << Endl;
    o << std::string(12, ' ') << "Pile-head Deflection vs. Pile Length for Load Case " << I(lc) << Endl;
    o << kRule80 << Endl << Endl;
    Write_Condition_Block(lc);

    OutUnit& plot = Out(UNIT_PLOT);
    if (count > 0) {
        o << Endl << Endl;
        o << "    Pile       Pile Head       Maximum       Maximum" << Endl;
        o << "   Length      Deflection      Moment         Shear " << Endl;
        if (si)
            o << "   meters        meters         kN-m           kN  " << Endl;
        else
            o << "    feet         inches        ln-lbs          lbs " << Endl;
        o << "------------  ------------  ------------  ------------" << Endl;
        for (int j = 1; j <= count; ++j) {
            // USCS lengths are kept in inches and shown in feet in the report. The plot records
            // below keep inches.
            Write_Real_Field(si ? T.PileLength_Trial(j) : T.PileLength_Trial(j) / 12.0, 11);
            Write_Real_Field(T.Ytop_Trial(j), 14);
            Write_Real_Field(T.Mmax_Trial(j), 14);
            Write_Real_Field(T.Vmax_Trial(j), 14);
            Write_Blank_Line();
        }
        plot << I(count, 5) << Tab(105) << "Line 11a: Num. points on Ytop vs. pile length curve for load case " << I(lc)
             << Endl;
        for (int j = 1; j <= count; ++j) {
            plot << E(T.PileLength_Trial(j), 15, 7) << E(T.Ytop_Trial(j), 15, 7) << E(T.Mmax_Trial(j), 15, 7)
                 << E(T.Vmax_Trial(j), 15, 7) << Tab(105)
                 << (si ? "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"
                        : "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)")
                 << Endl;
        }
    } else {
        o << Endl << Endl << "No computations for top deflection vs. pile length were successful for this load case."
          << Endl << Endl;
        o << "Results of last two iterations:" << Endl << Endl;
        plot << I(0, 5) << Tab(105) << "Line 11b: Num. points on Ytop vs. pile length curve for load case " << I(lc)
             << Endl;
    }
}

} // namespace

// load_case is only read. Cases outside the trial or head-load storage are ignored.
void Compute_Ytop_vs_Pile_Length(int& load_case)
{
    const int lc = load_case;
    if (lc < 1 || lc > kLengthTrialSlots || lc > kHeadLoadStorage) return;
    PileSolutionScalars_Block& S = PileSolutionScalars;
    const int increments = AnalysisControl.NumberPileIncrements;
    const double L0 = PYCurveState.rd_PileLength;
    // A trial pile must keep at least 5 % of the full length below the ground surface.
    const double margin = 0.05 * L0;
    // The count is reset so that a repeated call does not add to an earlier series.
    LengthTrialResults.i_Number_of_Length_Trials(lc) = 0;

    for (int i = 1; i <= kMaxLengthTrials; ++i) {
        // Trial i has (1 - 0.05 (i - 1)) of the full length; for example, i = 3 gives 0.90 L0.
        const double L = (1.0 - 0.05 * (i - 1)) * L0;
        // Traced with L0 = 100 and a ground-surface depth of 22: trials run at 100, 95, ..., 30,
        // and the loop stops at 25 because 25 < 27.
        if (L < S.rd_Ground_Surface_Depth + margin) break;
        PYCurveState.rd_PileLength = L;
        // The spacing shrinks with the length, so the number of increments stays the same for
        // every trial.
        S.rd_Increment_Length = increments > 0 ? L / increments : 0.0;

        SpecialCaseSetup setup;
        setup.case_number = lc;
        setup.head_source = Head_Condition_Source::Case_Entries;
        setup.axial_load = PileHeadLoading.AxialThrustForce(lc);
        // The distributed loads are rebuilt for the shorter pile. The trial uses the soil
        // movements of lc and one p-y pass before the first solution, has no not-a-number stop,
        // and applies the deflection limit only after iteration 10.
        setup.set_distributed_loads = true;
        setup.soil_movement_profile = lc;
        setup.initial_py_pass = true;
        setup.nan_test = false;
        setup.deflection_limit_start = 10;
        setup.progress_line = "Computing lateral response of pile for load case number " + Format_I(lc, 0) +
                              ", trial length " + Format_I(i, 0);
        SpecialCaseOutcome out = Solve_Special_Case(setup);
        // On a run-ending status no report is written, but the full length and spacing are put
        // back first.
        if (out.result == Special_Case_Result::Error) {
            // The run ends; the pile is left as the driver knows it.
            PYCurveState.rd_PileLength = L0;
            S.rd_Increment_Length = increments > 0 ? L0 / increments : 0.0;
            return;
        }
        // Any other ending, whether not a number, deflection limit, iteration limit or lost to
        // rounding, stops the series, since a shorter pile would only be weaker. The trials kept
        // so far are still reported.
        if (out.result != Special_Case_Result::Converged) break;
        // A converged trial outside the deflection limit or tolerance is dropped, and the next
        // shorter length is still tried.
        if (Special_Trial_Accepted()) Store_Length_Trial(lc);
    }

    Write_Length_Trials(lc);
    // The full length and spacing are restored so that later analyses see the pile as described in
    // the input.
    PYCurveState.rd_PileLength = L0;
    S.rd_Increment_Length = increments > 0 ? L0 / increments : 0.0;
}

} // namespace quirn
