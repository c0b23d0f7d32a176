// Hybrid p-y criterion of liquefied sand ("HyLiqSnd", after Franke and
// Rollins): the lower of the dilative curve of liquefied sand (Rollins et al.
// 2005, with a continuous diameter factor) and a soft-clay curve built on the
// residual shear strength of the liquefied sand. The criterion computes in SI
// (m, kN, kPa) whatever the unit system and converts its results back.
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "report/File_Units.h"
#include "report/Limit_Compare.h"
#include "report/Report_Writers.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/PY_Liquefied_Sand.h"
#include "soil/Soil_Lookups.h"

namespace quirn {

namespace {

// Residual strength at a blow count of 16 and above, kPa.
constexpr double kSrAbove16 = Residual_Strength_Psf(16.0) * kKPaPerPsf;

// Every length here is in metres and every resistance in kN/m.
struct HybridCurve {
    // Residual-strength curve (soft-clay form).
    double pu_res, y50, yu_res;
    // Dilative curve.
    double Pd;
    Rollins_Curve r;
    double Pu_dil, yu_dil;
    // Intersections and the curve type (0: a combination of no named type).
    double y1i, p1i, y2, y3;
    int type;
};

// Dilative resistance at y meters, kN/m.
double Dilative_P(const HybridCurve& s, double y)
{
    // Rollins_P takes the deflection in millimetres. The result is capped at Pu_dil.
    const double p = s.Pd * Rollins_P(s.r, 1000.0 * y);
    return p < s.Pu_dil ? p : s.Pu_dil;
}

double Residual_P(const HybridCurve& s, double y)
{
    if (y > s.yu_res) return s.pu_res;
    // Soft-clay form 0.5 pu (y / y50)^(1/3). It reaches pu exactly at yu_res = 8 y50, since the
    // cube root of 8 is 2, and stays flat beyond. At y = y50 it gives 0.5 pu.
    return 0.5 * s.pu_res * std::cbrt(y / s.y50);
}

// Resistance at y meters, kN/m: the lower curve.
double Hybrid_P(const HybridCurve& s, double y)
{
    const double d = Dilative_P(s, y), r = Residual_P(s, y);
    return d < r ? d : r;
}

// The printed deflection of point k (meters) before any stretch.
double Printed_Y(const HybridCurve& s, int k)
{
    // There are 17 points, the last always 1.5 times point 16. For types 1 and 5, points 1..15
    // step by yu_dil / 15 and point 16 is yu_dil.
    switch (s.type) {
    case 1:
    case 5:
        if (k <= 15) return (k - 1) * s.yu_dil / 15.0;
        return k == 16 ? s.yu_dil : 1.5 * s.yu_dil;
    case 2: {
        const double y16 = s.yu_dil > s.yu_res ? s.yu_dil : s.yu_res;
        if (k == 16) return y16;
        if (k == 17) return 1.5 * y16;
        // Points on the dilative part in proportion to its share of the
        // residual resistance; at least point 1 at zero, and no share at all
        // when the residual resistance is zero.
        int nf = s.pu_res > 0.0 ? static_cast<int>(17.0 * s.p1i / s.pu_res) - 1 : 1;
        if (nf < 1) nf = 1;
        if (nf > 16) nf = 16;
        if (k <= nf) return nf == 1 ? 0.0 : (k - 1) * s.y1i / (nf - 1);
        return s.y1i + (k - nf) * (s.yu_res - s.y1i) / (16 - nf);
    }
    case 3:
        if (k <= 15) return (k - 1) * s.y3 / 15.0;
        return k == 16 ? s.y3 : 1.5 * s.y3;
    case 4:
        // Nine points reach y1i; points 10..15 step by sevenths of the span to y2, and point 16 is
        // y2 itself.
        if (k <= 8) return (k - 1) * s.y1i / 8.0;
        if (k == 9) return s.y1i;
        if (k <= 15) return s.y1i + (k - 9) * (s.y2 - s.y1i) / 7.0;
        return k == 16 ? s.y2 : 1.5 * s.y2;
    default: {
        const double ymax = s.yu_dil > s.yu_res ? s.yu_dil : s.yu_res;
        if (k <= 15) return (k - 1) * ymax / 15.0;
        return k == 16 ? ymax : 1.5 * ymax;
    }
    }
}

void Write_Type_Note(int type, bool us)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    // Types 0 and 5 write no note.
    switch (type) {
    case 1:
        rpt << "NOTE: The dilative curve defines the whole p-y curve for liquefied sand " << Endl
            << "because it underlies the residual stress curve." << Endl;
        break;
    case 2:
        rpt << "NOTE: The lower section of the p-y curve is defined by dilative curve for " << Endl
            << "liquefied sand and the upper section is defined by residual stress curve." << Endl
            << "The intersection point of the two curves is detailed above." << Endl;
        break;
    case 3:
        rpt << "NOTE: The dilative curve for liquefied sand intercepts the residual stress " << Endl
            << (us ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                   : "curve at a pile displacement less than 0.150 meters (150 mm).")
            << Endl << "The intersection point of the two curves is detailed above." << Endl;
        break;
    case 4:
        rpt << "NOTE: The dilative and residual stress curves used to compute this p-y curve " << Endl
            << "cross twice and the hybrid p-y curve is defined by the lower portions of the " << Endl
            << "two curves. The first section of the p-y curve is defined by the dilative " << Endl
            << "curve for liquefied sand, the middle section of the p-y curve is defined by " << Endl
            << "the parabolic section of the residual strength curve, and the upper section " << Endl
            << "of the p-y curve is defined by the peak strength of the dilative curve for " << Endl
            << "liquefied sand. The intersection points of the two curves are detailed above." << Endl;
        break;
    default:
        break;
    }
}

} // namespace

void Compute_PY_HyLiqSnd(int& L)
{
    const int top = PileSolutionScalars.i_Top_Node;
    const int bottom = PileSolutionScalars.i_Bottom_Node;
    const bool curve_mode = PY_In_Curve_Mode();
    const bool us = PY_US_Units();
    // Internal US inches and pounds are converted to metres and kN/m for the computation, and back
    // for the results.
    const double to_m = us ? kMetersPerInch : 1.0;
    const double to_line_load = us ? kLbInPerKNm : 1.0;
    const SoilLayerTable_Block& T = SoilLayerTable;
    const int r1 = 2 * L - 1, r2 = 2 * L;
    int last_type = -1;

    for (int i = top; i <= bottom; ++i) {
        double x = PileNodeArrays.X_Node(i);
        const double z = PY_Point_Depth(i);
        const double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;
        double pm, ym;
        PY_Point_Multipliers(z, pm, ym);
        if (RunState.i_Error_Code > 0) return;
        const double b = PY_Point_Width(x);
        if (RunState.i_Error_Code > 0) return;
        // This criterion keeps the width in metres.
        const double bm = b * to_m;
        // The stored width becomes the metre value, replacing the one PY_Point_Width kept.
        PYCurveState.rd_PY_Width = bm;
        const double gamma = PY_Point_Gamma(z);
        if (RunState.i_Error_Code > 0) return;
        const double gamma_kN = us ? gamma * kKNm3PerPci : gamma;
        const double zg_m = zg * to_m;

        // Blow count and residual strength, linear over the layer.
        const double t1 = T.XLayerTop(L), t2 = T.XLayerBottom(L);
        // Fraction of the layer thickness. Example: layer 120..240 and z = 150 give f = 0.25; a
        // layer of zero thickness gives 0.
        const double f = t2 != t1 ? (z - t1) / (t2 - t1) : 0.0;
        const double N = T.SoilN60(r1) + f * (T.SoilN60(r2) - T.SoilN60(r1));
        // When neither row gives a residual strength, it comes from the blow count.
        const bool sr_from_N = T.SoilResidualSu(r1) <= 0.0 && T.SoilResidualSu(r2) <= 0.0;
        double Sr;  // kPa
        if (sr_from_N) {
            // Below 5 the strength is zero; up to 16 it follows the blow count; above 16 it is
            // held at the value for 16.
            if (Below_Limit(N, 5.0)) Sr = 0.0;
            else if (At_Or_Below_Limit(N, 16.0)) Sr = Residual_Strength_Psf(N) * kKPaPerPsf;
            else Sr = kSrAbove16;
        } else {
            const double v = T.SoilResidualSu(r1) + f * (T.SoilResidualSu(r2) - T.SoilResidualSu(r1));
            // An input residual strength is read in psi for US runs and converted to kPa.
            Sr = us ? v * kKPaPerPsi : v;
        }
        double e50 = fn_E50_at_Depth_X(z);
        if (RunState.i_Error_Code > 0) return;
        const bool e50_input = e50 > 0.0;
        if (!e50_input) {
            // Example: N = 10 gives 0.1537 * exp(-2.29), about 0.0156. N = 0 gives 0.1537, clamped
            // to 0.05.
            e50 = 0.1537 * std::exp(-0.229 * N);
            if (e50 < 0.0005) e50 = 0.0005;
            if (e50 > 0.05) e50 = 0.05;
        }

        HybridCurve s;
        // Residual curve of the soft-clay form, with the depth below the
        // ground surface like every other soft-clay resistance.
        s.pu_res = 0.0;
        if (Sr > 0.0) {
            // Example: Sr 10 kPa, gamma 8 kN/m3, zg 2 m and b 0.6 m give (3 + 1.6 + 1.667) * 6,
            // about 37.6 kN/m, below the cap of 9 * 10 * 0.6 = 54. With Sr = 0 the residual curve
            // is zero everywhere.
            s.pu_res = (3.0 + gamma_kN * zg_m / Sr + 0.5 * zg_m / bm) * Sr * bm;
            if (9.0 * Sr * bm < s.pu_res) s.pu_res = 9.0 * Sr * bm;
        }
        s.y50 = 2.5 * e50 * bm;
        s.yu_res = 8.0 * s.y50;
        // Dilative curve.
        s.Pd = Below_Limit(bm, 0.3) ? bm / 0.3 * 1.0128636155181834 : 3.81 * std::log(bm) + 5.6;
        s.r = Rollins_Coefficients(Rollins_Normalized_Depth(L, zg_m, gamma_kN));
        // When P150 is 15 or more, the dilative cap is 15 Pd, reached where the curve gives 15.
        // Otherwise the cap is Pd * P150, reached at 0.15 m.
        const bool limited = s.r.P150 >= 15.0;
        s.Pu_dil = s.Pd * (limited ? 15.0 : s.r.P150);
        s.yu_dil = limited ? Rollins_Y_At_P(s.r, 15.0) / 1000.0 : 0.15;
        // Where the dilative curve meets the residual parabola.
        const double A = s.r.A, B = s.r.B, C = s.r.C;
        // Sets 0.5 pu (y / y50)^(1/3) equal to Pd A (1000 B y)^C and solves for y in metres.
        s.y1i = std::exp(std::log(s.pu_res * std::cbrt(1.0 / s.y50) /
                                  (2.0 * s.Pd * A * std::pow(1000.0, C) * std::pow(B, C))) /
                         (C - 1.0 / 3.0));
        s.p1i = s.Pd * Rollins_P(s.r, 1000.0 * s.y1i);
        // Deflection where the residual parabola reaches Pu_dil; zero when pu_res is zero.
        s.y2 = s.pu_res > 0.0 ? s.y50 * std::pow(2.0 * s.Pu_dil / s.pu_res, 3) : 0.0;
        // Deflection in metres where Pd A (B y_mm)^C reaches pu_res.
        s.y3 = std::pow(s.pu_res / (s.Pd * A * std::pow(B, C)), 1.0 / C) / 1000.0;
        const bool F1 = s.yu_res > s.yu_dil, F2 = s.Pu_dil > s.pu_res, F3 = s.y1i > s.yu_dil;
        // The curve type is chosen from three tests. F1: the residual curve ends later. F2: the
        // dilative cap is higher. F3: the first crossing lies past the dilative end. Mixes not
        // listed below, such as all three true, give type 0.
        if (F1 && !F2 && F3) s.type = 1;
        else if (F1 && F2 && !F3) s.type = 2;
        else if (!F1 && F2 && F3) s.type = 3;
        else if (F1 && !F2 && !F3) s.type = 4;
        else if (!F1 && !F2 && F3) s.type = 5;
        else s.type = 0;

        if (!curve_mode) {
            const double y = PY_Node_Deflection(i, ym);
            // The deflection is converted to metres for the curve and the resistance back to the
            // internal line-load unit. Zero deflection gives a zero modulus rather than dividing
            // by zero.
            const double p = Hybrid_P(s, y * to_m) * to_line_load;
            PY_Set_Node_Modulus(i, y == 0.0 ? 0.0 : (pm / ym) * (p / y));
            continue;
        }

        // Curve mode: the printed block of this output depth.
        last_type = s.type;
        OutUnit& rpt = Out(UNIT_REPORT);
        rpt << Endl << Endl << "p-y Curve Computed Using the Hybrid Model for Liquefied Sand" << Endl
            << "------------------------------------------------------------" << Endl << Endl;
        PY_Depth_Lines(L, z, zg);
        // The normalized depth and its note are printed only below layer 1.
        if (L > 1) PY_Value_Line("Normalized depth below ground surface in meters", F(s.r.zn, 12, 3), "m");
        PY_Value_Line("Pile Diameter", F(PY_Diameter_Out(b), 12, 3), PY_Word_Diameter());
        PY_Value_Line("Pile Diameter in meters ", F(bm, 12, 5), "m");
        if (us) {
            // pci is pcf divided by 1728.
            PY_Value_Line("Average Effective Unit Weight", F(gamma_kN / kKNm3PerPcf / 1728.0, 12, 5), "pci");
            PY_Value_Line("Average Effective Unit Weight", F(gamma_kN / kKNm3PerPcf, 12, 3), "pcf");
        } else {
            PY_Value_Line("Average Effective Unit Weight", F(gamma_kN, 12, 5), "kN/m3");
        }
        if (sr_from_N) {
            PY_Value_Line("Input value for SPT blowcount (N1)60-cs", F(N, 12, 1), us ? "bl/ft" : "bl/0.3 m");
            PY_Value_Line("Computed value for residual shear strength", F(us ? Sr / kKPaPerPsf : Sr, 12, 4),
                          us ? "psf" : "kPa");
        }
        PY_Value_Line(e50_input ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                      F(e50, 12, 4));
        // An A coefficient of 0.0001 or less is printed in E form so it does not show as zero.
        if (A > 0.0001) PY_Value_Line("A Coefficient ", F(A, 12, 6));
        else PY_Value_Line("A Coefficient ", E(A, 12, 5));
        PY_Value_Line("B Coefficient ", F(B, 12, 6));
        PY_Value_Line("C Coefficient ", F(C, 12, 6));
        PY_Value_Line("Diameter Factor Pd", F(s.Pd, 12, 6));
        const char* yw = PY_Word_Length();
        const char* pw = PY_Word_Line_Load();
        PY_Value_Line("Y50 on Residual Curve", F(s.y50 / to_m, 12, 5), yw);
        PY_Value_Line("Yu on Residual Curve", F(s.yu_res / to_m, 12, 5), yw);
        PY_Value_Line("Pu on Residual Curve", F(s.pu_res * to_line_load, 12, 3), pw);
        PY_Value_Line("Yu on Dilative Curve ", F(s.yu_dil / to_m, 12, 5), yw);
        PY_Value_Line("Pu on Dilative Curve", F(s.Pu_dil * to_line_load, 12, 3), pw);
        const char* count_label = "Number of intersection points between curves";
        switch (s.type) {
        case 1:
        case 5:
            rpt << count_label << Tab(56) << "=            0" << Endl;
            break;
        case 2:
        case 3:
            rpt << count_label << Tab(56) << "=            1" << Endl;
            // Type 2 reports the first crossing y1i, p1i. Type 3 reports y3, where the resistance
            // equals pu_res.
            PY_Value_Line("Intersection point y_i ", F((s.type == 2 ? s.y1i : s.y3) / to_m, 12, 5), yw);
            PY_Value_Line("Intersection point p_i ", F((s.type == 2 ? s.p1i : s.pu_res) * to_line_load, 12, 3), pw);
            break;
        case 4:
            rpt << count_label << Tab(56) << "=            2" << Endl;
            PY_Value_Line("First intersection point y_1i ", F(s.y1i / to_m, 12, 5), yw);
            PY_Value_Line("First intersection point p_1i ", F(s.p1i * to_line_load, 12, 3), pw);
            PY_Value_Line("Second intersection point y_2i ", F(s.y2 / to_m, 12, 5), yw);
            PY_Value_Line("Second intersection point p_2i ", F(s.Pu_dil * to_line_load, 12, 3), pw);
            break;
        default:
            break;
        }
        PY_Value_Line("Upper limit for Pu", F(s.Pu_dil * to_line_load, 12, 3), pw);
        PY_Value_Line("p-multiplier", F(pm, 12, 5));
        PY_Value_Line("y-multiplier", F(ym, 12, 5));
        rpt << Endl;
        if (L > 1) {
            rpt << "The depth of the p-y curve was normalized to the initial vertical stress divided " << Endl
                << (us ? "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)"
                       : "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)")
                << Endl << Endl;
        }
        if (Above_Limit(s.r.zn, 6.0)) {
            rpt << "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth " << Endl
                << (us ? "of 19.685 feet (6.0 meters) recommended by Rollins, et al. (2005)"
                       : "of 6.0 meters recommended by Rollins, et al. (2005)")
                << Endl << Endl;
        }
        int units = AnalysisControl.IUNITS;
        Write_PY_Table_Heading(units);
        Out(UNIT_PLOT) << E(PYCurveState.XPYOutputDepth(i), 15, 7) << I(17, 5) << Tab(105)
                       << "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. "
                       << I(i) << Endl;
        // The reference is point 17's deflection in the run's unit, since the largest computed
        // deflection is kept in that unit. The factor then scales the metre deflections.
        const double stretch = PY_Stretch_Factor(i, Printed_Y(s, 17) / to_m);
        for (int k = 1; k <= 17; ++k) {
            const double y = Printed_Y(s, k) * stretch;
            // The resistance is taken at the stretched deflection in metres. The printed y is that
            // deflection times ym, in the run's unit.
            double yp = ym * y / to_m, pp = pm * Hybrid_P(s, y) * to_line_load;
            Write_PY_Point(yp, pp);
            Out(UNIT_PLOT) << E(yp, 15, 7) << E(pp, 15, 7) << Tab(105) << "Line 8(" << I(k)
                           << (us ? "): y(in), p(lb/in), hybrid model for liquefied sand"
                                  : "): y(m), p(kN/m), hybrid model for liquefied sand")
                           << Endl;
        }
        // A blank line closes each printed curve.
        Write_Blank_Line();
    }
    // The note is written once per call, after all depths; in solution mode last_type stays -1 and
    // nothing is written.
    if (last_type >= 0) Write_Type_Note(last_type, us);
}

} // namespace quirn
