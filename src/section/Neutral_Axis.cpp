// Equilibrium of one point of a moment-curvature curve: the neutral-axis
// depth at which the section's axial forces balance the thrust (Newton
// iteration on the force residual), the bending moment, secant EI and
// extreme-fibre strains at that depth, and the interpolation of a curve
// column at a given abscissa.
#include <cmath>

#include "data/CurrentSection.h"
#include "data/MomentCurvatureResults.h"
#include "data/NeutralAxisState.h"
#include "data/RunState.h"
#include "data/SectionForceTotals.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"
#include "section/Concrete_Laws.h"
#include "section/Section_Analysis.h"
#include "section/Section_Resultants.h"

namespace quirn {

double Calc_Axial_Force_Residual(double& c, double& P)
{
    Compute_Axial_Thrust_Force(c);
    return SectionForceTotals.TotalAxialForce - P;
}

namespace {

// The confined law leaves out what only the point found needs while the
// neutral axis is sought, and completes it for the last evaluation when the
// search ends, however it ends.
struct Confined_Stress_Completion {
    Confined_Stress_Completion() { Leave_Out_Confined_Stress_Without_Area(true); }
    ~Confined_Stress_Completion()
    {
        Leave_Out_Confined_Stress_Without_Area(false);
        Complete_Confined_Stress();
    }
};

} // namespace

void Find_Neutral_Axis(int& k)
{
    const Confined_Stress_Completion completion;
    CurrentSection_Block& cs = CurrentSection;
    MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    NeutralAxisState_Block& na = NeutralAxisState;
    const int j = cs.i_CurvePoint;
    cs.b_StopCurve = kFalse;
    double P = cs.MCThrust(k);
    const double D = cs.rd_Depth;

    // Start evaluation at mid-depth (sets the cracking and yield flags). Of
    // it only the yield of the steel outlasts the iteration below, whose
    // every evaluation sets the cracking flag, the stresses and the forces
    // anew: the steel laws alone give it. A run already in error stops here
    // with the whole evaluation at mid-depth.
    double mid = 0.5 * D;
    Mark_Steel_Yield(mid);
    if (RunState.i_Error_Code > 0) {
        Compute_Axial_Thrust_Force(mid);
        return;
    }

    const bool us = cs.i_SectionUnits == 1;
    const double h = us ? 1.0e-7 : 2.54e-9;
    const double tol = us ? 1.0e-6 : 2.54e-8;
    double c = na.rd_NADepth;
    if (std::fabs(c) > D) c = 0.5 * D;
    na.rd_NADepth = c;

    double best_c = c, best_R = 0.0;
    for (int i = 1;; ++i) {
        double cm = c - h, cp = c + h;
        const double R0 = Calc_Axial_Force_Residual(c, P);
        const double Rm = Calc_Axial_Force_Residual(cm, P);
        const double Rp = Calc_Axial_Force_Residual(cp, P);
        if (RunState.i_Error_Code > 0) return;
        if (i == 1 || std::fabs(R0) < std::fabs(best_R)) { best_c = c; best_R = R0; }
        const double dR = (Rp - Rm) * 0.5 / h;
        // A residual that is not a number can never converge; the iteration
        // limit below ends it.
        const double step = (dR != 0.0) ? -R0 / dR : 1.0e-8;
        na.rd_Residual = R0;
        na.rd_dResidual = dR;
        na.rd_NAStep = step;
        c += step;
        if (i > 999) {
            Out(UNIT_REPORT) << Endl << "**** Runtime Error No. 16 ****" << Endl << Endl
                             << "Location of neutral axis was not found within 1,000 iterations." << Endl
                             << "Convergence for location of neutral axis is not possible." << Endl;
            Record_Fatal_Error("RUN00016", 216);
            return;
        }
        if (std::fabs(step) > tol) { na.rd_NADepth = c; continue; }
        if (std::fabs(R0) <= std::fabs(best_R)) break;
        c = best_c;
        na.rd_NADepth = c;
    }
    na.rd_NADepth = c;
    mc.MCNADepth(j, k) = c;
}

void Compute_Section_Moment(int& k)
{
    CurrentSection_Block& cs = CurrentSection;
    MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    SectionForceTotals_Block& ft = SectionForceTotals;
    const int j = cs.i_CurvePoint;
    ft.MomentConcrete = ft.MomentCore = ft.MomentH = ft.MomentCoreConcrete = ft.MomentBars = ft.MomentCasing = 0.0;

    double M = 0.0;
    switch (cs.i_SectionKind) {
    case 1: case 3: case 10: case 11:
        Calc_Concrete_Moment(); Calc_Rebar_Moment();
        M = ft.MomentConcrete + ft.MomentBars;
        break;
    case 2:
        Calc_Concrete_Moment(); Calc_Rebar_Moment(); Calc_Core_Moment();
        M = ft.MomentConcrete + ft.MomentBars + ft.MomentCore;
        break;
    case 5:
        Calc_Concrete_Moment(); Calc_Rebar_Moment(); Calc_Core_Moment(); Calc_Concrete_Core_Moment();
        M = ft.MomentConcrete + ft.MomentBars + ft.MomentCore + ft.MomentCoreConcrete;
        break;
    case 6:
        Calc_Concrete_Moment(); Calc_Rebar_Moment(); Calc_Casing_Moment();
        M = ft.MomentConcrete + ft.MomentBars + ft.MomentCasing;
        break;
    case 7:
        Calc_Concrete_Moment(); Calc_Rebar_Moment(); Calc_Casing_Moment(); Calc_Core_Moment(); Calc_Concrete_Core_Moment();
        M = ft.MomentConcrete + ft.MomentBars + ft.MomentCasing + ft.MomentCore + ft.MomentCoreConcrete;
        break;
    case 9:
        Calc_Steel_Pipe_Moment();
        M = ft.MomentCasing;
        break;
    case 12: case 13:
        Calc_Concrete_Moment_Two_Zones(); Calc_Rebar_Moment();
        M = ft.MomentConcrete + ft.MomentBars;
        break;
    case 14: case 15:
        Calc_Concrete_Moment(); Calc_Rebar_Moment(); Calc_Casing_Moment(); Calc_HPile_Moment();
        M = ft.MomentConcrete + ft.MomentBars + ft.MomentCasing + ft.MomentH;
        break;
    case 16: case 17:
        Calc_HPile_Moment();
        M = ft.MomentH;
        break;
    default:
        return;
    }

    mc.MCMoment(j, k) = M;
    const int kind = cs.i_SectionKind;
    if (kind != 9 && kind != 16 && kind != 17 && j > 1 && Is_True(cs.b_AdjustSoftening))
        mc.MCMoment(j, k) = std::fmax(M, mc.MCMoment(j - 1, k));
    const double phi = mc.MCCurvature(j, k);
    mc.MCEI(j, k) = (phi != 0.0) ? mc.MCMoment(j, k) / phi : 0.0;

    const double c = mc.MCNADepth(j, k);
    if (cs.i_MaterialClass == 1) mc.MCTopStrain(j, k) = phi * c;
    else mc.MCTopStrain(j, k) = cs.PrestressingStrainInConcrete + phi * c;
    mc.MCBotStrain(j, k) = phi * (c - cs.rd_Depth);
}

void fn_EI_at_Moment(int& k, double& x, double& result, const MCColumnTable& X, const MCColumnTable& Y, int& n)
{
    double xs[kMEICurvePoints + 1] = {0.0}, ys[kMEICurvePoints + 1] = {0.0};
    const int m = (n < 0) ? 0 : (n > kMEICurvePoints ? kMEICurvePoints : n);
    for (int i = 1; i <= m; ++i) { xs[i] = X(i, k); ys[i] = Y(i, k); }
    // A curve of fewer than two points has no interval: its last value (or 0).
    if (m < 2) { result = ys[m < 1 ? 1 : m]; return; }
    int i = 1;
    if (x > xs[2]) {
        for (;;) {
            if (i + 2 > m) break;
            ++i;
            if (x <= xs[i + 1]) break;
        }
    }
    if (i + 1 == m) { result = ys[m]; return; }
    const double dx = xs[i + 1] - xs[i];
    result = (dx != 0.0) ? ys[i] + (x - xs[i]) * (ys[i + 1] - ys[i]) / dx : ys[i];
}

} // namespace quirn
