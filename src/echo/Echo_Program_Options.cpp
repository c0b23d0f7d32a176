// The report section "Program Options and Settings": one line per option of
// the run, grouped under five captions; a convergence tolerance of zero or
// less is replaced by a default and the replacement is noted.
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PileSolutionScalars.h"
#include "data/RunFiles.h"
#include "echo/Echo_Sections.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"

namespace quirn {

namespace {

// The lines of a choice of one profile for all load cases, one per load case
// or none: a line for each flag set, and the "none" line when neither is.
void Write_Profile_Choice(Logical one, Logical all, const char* one_line, const char* all_line, const char* none_line)
{
    // Each flag is tested on its own, so a run with both flags set prints both the one-profile and
    // the multiple-profile line; the none line needs both flags to be zero.
    OutUnit& rpt = Out(UNIT_REPORT);
    if (Flag_Set(one)) rpt << one_line << Endl;
    if (Flag_Set(all)) rpt << all_line << Endl;
    if (one == 0 && all == 0) rpt << none_line << Endl;
}

} // namespace

// Writes only to the report unit and has one side effect: a tolerance of zero or less in
// AnalysisControl is overwritten at the end, after it has been printed.
void Echo_Program_Options()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const AnalysisOptions_Block& opt = AnalysisOptions;
    AnalysisControl_Block& ctl = AnalysisControl;
    // A bending-properties-only run skips the whole analysis-control group and the result-printing
    // and p-y lines of the output group; the unit, decimal-symbol and report-width lines are
    // written for every run type.
    const bool ei_only = ctl.i_Analysis_Type == ctl.i_Analysis_EIOnly;

    Write_Section_Heading("Program Options and Settings");
    rpt << "Computational Options:" << Endl;
    // In a bending-properties-only run with UseLRFD zero neither load line is printed, and the
    // bending-properties line below stands alone under the caption.
    if (opt.UseLRFD == 0 && !ei_only) rpt << " - Use unfactored loads in computations (conventional analysis)" << Endl;
    if (Flag_Set(opt.UseLRFD)) rpt << " - Use Load and Resistance Factors (LRFD) in computations" << Endl;
    if (ei_only) rpt << " - Compute nonlinear bending properties of pile only" << Endl;

    rpt << "Engineering Units Used for Data Input and Computations:" << Endl;
    // A unit code that is neither US customary nor SI leaves the caption without a unit line and
    // without the blank line that separates it from the next group.
    if (ctl.IUNITS == ctl.i_USCS) {
        rpt << " - US Customary System Units (pounds, feet, inches)" << Endl << Endl;
    } else if (ctl.IUNITS == ctl.i_SI) {
        rpt << " - International System Units (kilonewtons, meters, millimeters)" << Endl << Endl;
    }

    if (!ei_only) {
        const std::string defl = Deflection_Word();
        rpt << "Analysis Control Options:" << Endl;
        // Tab(56) puts each "=" of the value lines in the same column, as Write_Property_Line
        // does.
        rpt << " - Maximum number of iterations allowed" << Tab(56) << "= " << I(ctl.IterationsLimit, 12) << Endl;
        // The tolerance echoed here is the value as read; a zero or negative value is replaced
        // only at the end of this function, so the report shows the given value and later the
        // reset note.
        rpt << " - Deflection tolerance for convergence" << Tab(56) << "= " << E(ctl.ConvergenceTolerance, 12, 4)
            << " " << defl << Endl;
        rpt << " - Maximum allowable deflection" << Tab(56) << "= " << F(ctl.MaxDeflectionLimit, 12, 4) << " "
            << defl << Endl;
        rpt << " - Number of pile increments" << Tab(56) << "= " << I(ctl.NumberPileIncrements, 12) << Endl << Endl;

        rpt << "Loading Type and Number of Cycles of Loading:" << Endl;
        // Only the static branch ends with a blank line; under cyclic loading the p-y modifier
        // line follows the cycle count directly.
        if (Flag_Set(opt.b_CyclicLoading)) {
            rpt << " - Cyclic loading specified" << Endl;
            rpt << " - Number of cycles of loading" << Tab(56) << "= "
                << I_Count(Shown_Count(PileSolutionScalars.rd_NumberOfCycles), 12) << " cycles " << Endl;
        } else {
            rpt << " - Static loading specified" << Endl << Endl;
        }

        if (Flag_Set(opt.UsePYModifiers)) {
            rpt << " - Analysis uses p-y modification factors for p-y curves" << Endl;
        } else {
            rpt << " - Use of p-y modification factors for p-y curves not selected" << Endl;
        }
        if (Flag_Set(opt.UseLayeringCorrection)) {
            rpt << " - Analysis uses layering correction (Method of Georgiadis)" << Endl;
            // The same-type note appears only when layering correction is on and
            // UseinSoilsofSameType is not set.
            if (!Flag_Set(opt.UseinSoilsofSameType)) {
                rpt << " - Layering correction is not computed if soil above is of same type" << Endl;
            }
        } else {
            rpt << " - Use of layering correction not selected" << Endl;
        }

        Write_Profile_Choice(opt.b_UseDistributedLoadingONE, opt.b_UseDistributedLoadingALL,
                             " - Analysis includes loading by one distributed lateral load acting on pile",
                             " - Analysis includes loading by multiple distributed lateral loads acting on pile",
                             " - No distributed lateral loads are entered");
        Write_Profile_Choice(opt.b_UseSoilMovementONE, opt.b_UseSoilMovementALL,
                             " - Analysis includes loading by one lateral soil movement profile acting on pile",
                             " - Analysis includes loading by multiple lateral soil movement profiles acting on pile",
                             " - Loading by lateral soil movements acting on pile not selected");

        rpt << (Flag_Set(opt.UseTipShear) ? " - Analysis includes tip shear resistance for short pile or shaft"
                                          : " - Input of shear resistance at the pile tip not selected")
            << Endl;
        rpt << (Flag_Set(opt.UseTipMoment) ? " - Analysis includes tip moment resistance for short pile or shaft"
                                           : " - Input of moment resistance at the pile tip not selected")
            << Endl;
        rpt << (Flag_Set(opt.ComputeKmatrix) ? " - Compute pile-head foundation stiffness matrix  "
                                             : " - Computation of pile-head foundation stiffness matrix not selected")
            << Endl;
        rpt << (Flag_Set(opt.ComputePushover) ? " - Compute push-over analysis of pile for specified deflections"
                                              : " - Push-over analysis of pile not selected")
            << Endl;
        rpt << (Flag_Set(opt.ComputePileBuckling) ? " - Compute buckling analysis of pile for specified loading"
                                                  : " - Buckling analysis of pile not selected")
            << Endl << Endl;
    }

    rpt << "Output Options:" << Endl;
    // The mode must match "COMMA" exactly; any other value, blank included, reports decimal
    // points.
    if (RunFiles.c_Decimal_Mode == "COMMA") {
        rpt << " - Output files use decimal commas to denote decimal symbols." << Endl;
    } else {
        rpt << " - Output files use decimal points to denote decimal symbols." << Endl;
    }
    if (!ei_only) {
        if (Flag_Set(opt.PrintSummaryOnly)) {
            rpt << " - Report only summary tables of pile-head deflection, maximum bending moment," << Endl;
            rpt << "   and maximum shear force in output report file." << Endl;
        } else {
            rpt << " - Values of pile-head deflection, bending moment, shear force, and " << Endl;
            rpt << "   soil reaction are printed for full length of pile." << Endl;
            rpt << " - Printing Increment (nodal spacing of output points)" << Tab(56) << "= "
                << I(PileSolutionScalars.i_PrintIncrement, 0) << Endl;
        }
        // Any nonzero PrintPYCurves value counts as on.
        if (PYCurveState.PrintPYCurves != 0) {
            rpt << " - p-y curves computed and reported at user-specified depths" << Endl;
        } else {
            rpt << " - No p-y curves to be computed and reported for user-specified depths" << Endl;
        }
    }
    // Printed for every run type; the same flag chooses the narrow file list in the report
    // opening.
    if (Flag_Set(opt.PrintNarrowReport)) {
        rpt << " - Print using narrow report formats" << Endl;
        rpt << "   (Note: Some output information is omitted from the narrow report formats)" << Endl;
    } else {
        rpt << " - Print using wide report formats" << Endl;
    }

    // A tolerance of zero or less would make every case converge at once (or
    // never); the run uses a small default instead and says so.
    if (ctl.ConvergenceTolerance <= 0.0) {
        // The default is the same length in both systems: 1.0e-6 inches times 0.0254 meters per
        // inch gives 2.54e-8 meters. Any unit code other than US customary takes the meter value,
        // and the new tolerance stays in AnalysisControl for later readers,
        // bending-properties-only runs included.
        if (ctl.IUNITS == ctl.i_USCS) {
            ctl.ConvergenceTolerance = 1.0e-6;
            // The note says "of 0" even when the given tolerance was negative.
            rpt << "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)" << Endl << Endl;
        } else {
            ctl.ConvergenceTolerance = 2.54e-8;
            rpt << "(Specified convergence tolerance of 0 reset by program to 0.0000000254 meters)" << Endl << Endl;
        }
    }
    // Three blank lines close the section whatever was printed above.
    rpt << Endl << Endl << Endl;
}

} // namespace quirn
