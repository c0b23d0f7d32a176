// Piedmont residual soil p-y criterion ("Piedmont", after Simpson and Brown):
// an initial p-y modulus from a field test (SPT, CPT, dilatometer or
// pressuremeter), a curve linear to 0.1 % of the pile width, logarithmic to
// 3.75 % and constant beyond.
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "report/File_Units.h"
#include "report/Unit_Factors.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/PY_Piedmont.h"
#include "soil/Soil_Lookups.h"

namespace quirn {

namespace {

// Ultimate resistance over b^2 Ei.
constexpr double kUltimateRatio = 0.00811202840151955;
// 1 / (1 + ln 37.5): the logarithmic branch falls from kin y at 0.001 b.
constexpr double kLogBranch = 0.21624703162973105;

// One node's curve. Compute_PY_Piedmont fills it from b and Ei, and y1, y2, kin and pult all scale
// from those two values.
struct PiedmontCurve {
    double b;     // pile width
    double Ei;    // initial p-y modulus from the field test
    double y1;    // end of the linear branch, 0.001 b
    double y2;    // end of the logarithmic branch, 0.0375 b
    double kin;   // initial slope b Ei
    double pult;  // ultimate resistance
};

double Piedmont_P(const PiedmontCurve& s, double y)
{
    // Three branches. At y1 the logarithm is ln 1 = 0, so the middle branch starts at Ei b y1 =
    // kin y1 and meets the linear one. A negative y falls in the linear branch.
    if (y < s.y1) return s.kin * y;
    if (y < s.y2) return s.Ei * s.b * y * (1.0 - kLogBranch * std::log(1000.0 * y / s.b));
    return s.pult;
}

} // namespace

double fn_Initial_Modulus_Field_Test(int& L, int& unit_code, double& z)
{
    const SoilLayerTable_Block& T = SoilLayerTable;
    // Rows 2L-1 and 2L hold the layer's top and bottom values. The test type is read from the top
    // row only.
    const int r1 = 2 * L - 1, r2 = 2 * L;
    const int type = T.i_FieldTestType(r1);
    // The state is written before any check, so an unknown type or unit code still leaves the
    // type, the rows and, below, the test value.
    PYCurveState.i_PY_Test_Type = type;
    PYCurveState.i_PY_Top_Row = r1;
    PYCurveState.i_PY_Bottom_Row = r2;
    const FArray<double, kMaxSoilRows>* column = nullptr;
    switch (type) {
    case 1: column = &T.SoilN60; break;
    case 2: column = &T.SoilQc; break;
    case 3: column = &T.SoilEdmt; break;
    case 4: column = &T.SoilEpmt; break;
    default: break;
    }
    double tv = 0.0;
    if (column != nullptr) {
        // Linear in z between the two row depths. For example, depths 0 and 10 with values 10 and
        // 20 give 14 at z = 4.
        const double x1 = T.XSoilPoint(r1), x2 = T.XSoilPoint(r2);
        const double v1 = (*column)(r1), v2 = (*column)(r2);
        // A layer of no thickness has one value.
        tv = x2 != x1 ? v1 + (z - x1) / (x2 - x1) * (v2 - v1) : v1;
    }
    PYCurveState.rd_PY_Test_Value = tv;
    // An unknown test type returns 0 with test value 0. A bad unit code returns 0 but leaves the
    // interpolated value in PYCurveState.
    if (column == nullptr || (unit_code != kUnitsUSCS && unit_code != kUnitsSI)) return 0.0;
    const bool us = unit_code == kUnitsUSCS;
    // US customary correlations give psi/in; SI moduli are the same values
    // in kPa/m.
    switch (type) {
    case 1: return us ? 22.0 * tv : 22.0 * kKPaPerPsi * tv / kMetersPerInch;
    case 2: return us ? 0.118 * kKPaPerPsi * tv : 0.118 * kKPaPerPsi * tv / kMetersPerInch;
    case 3: return us ? 0.076 * tv : 0.076 * tv / kMetersPerInch;
    default: return us ? 0.235 * tv : 0.235 * tv / kMetersPerInch;
    }
}

void Compute_PY_Piedmont(int& L)
{
    const int top = PileSolutionScalars.i_Top_Node;
    const int bottom = PileSolutionScalars.i_Bottom_Node;
    const bool curve_mode = PY_In_Curve_Mode();
    const bool us = PY_US_Units();

    for (int i = top; i <= bottom; ++i) {
        double x = PileNodeArrays.X_Node(i);
        double z = PY_Point_Depth(i);
        const double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;
        double pm, ym;
        PY_Point_Multipliers(z, pm, ym);
        // Any error stops the whole loop, so the nodes after i are not updated in this pass.
        if (RunState.i_Error_Code > 0) return;
        PiedmontCurve s;
        s.b = PY_Point_Width(x);
        if (RunState.i_Error_Code > 0) return;
        int units = AnalysisControl.IUNITS;
        // IUNITS is copied to a local because the lookup takes references. An Ei of 0 (unsupported
        // test or units) makes kin and pult 0, and so the whole curve is 0.
        s.Ei = fn_Initial_Modulus_Field_Test(L, units, z);
        // The test type and value are read back from where fn_Initial_Modulus_Field_Test left
        // them, for the printed block.
        const int type = PYCurveState.i_PY_Test_Type;
        const double tv = PYCurveState.rd_PY_Test_Value;
        s.y1 = 0.001 * s.b;
        s.y2 = 0.0375 * s.b;
        s.kin = s.b * s.Ei;
        s.pult = kUltimateRatio * s.b * s.b * s.Ei;

        if (!curve_mode) {
            const double y = PY_Node_Deflection(i, ym);
            // The secant modulus p/y is scaled by pm/ym. Below 1e-14 the initial slope kin/ym is
            // used instead, which avoids 0/0 at zero deflection.
            PileNodeArrays.Es_Node(i) = y >= 1.0e-14 ? (Piedmont_P(s, y) / y) * pm / ym : s.kin / ym;
            continue;
        }

        OutUnit& rpt = Out(UNIT_REPORT);
        PY_Curve_Heading("p-y Curve Computed Using the Piedmont Residual Soil Criteria", L, 10, z, zg);
        PY_Value_Line("Pile diameter", F(PY_Diameter_Out(s.b), 12, 3), PY_Word_Diameter());
        const std::string stress = us ? " psi" : " kPa";
        auto test_lines = [&](const char* name, const char* label, const std::string& unit) {
            rpt << "Type of Field Test" << Tab(56) << "= " << name << Endl;
            PY_Value_Line(label, F(tv, 12, 3), unit);
        };
        // An unknown test type prints no test lines.
        switch (type) {
        case 1: test_lines("Standard Penetration Test", "SPT  N60-value", us ? " blows/ft" : " blows/0.3 m"); break;
        case 2: test_lines("Cone Penetration Test", "CPT qc", stress); break;
        case 3: test_lines("Dilatometer Test", "DMT Edmt", stress); break;
        case 4: test_lines("Pressuremeter Test", "DMT Epmt", stress); break;
        default: break;
        }
        PY_Value_Line("Initial p-y Modulus from Field Tests", F(s.Ei, 12, 3),
                      std::string(PY_Word_Stress()) + "/" + PY_Word_Length());
        PY_Value_Line("p-multiplier", F(pm, 12, 5));
        PY_Value_Line("y-multiplier", F(ym, 12, 5));
        Write_PY_Table_Heading(units);
        PY_Plot_Line7(i, 1, false, "Piedmont residual");
        // The stretch factor is taken at 1.05 y2, the largest point printed, and then scales every
        // point.
        const double stretch = PY_Stretch_Factor(i, 1.05 * s.y2);
        // With b = 1 the points are 0, 0.001, then 13 steps of 0.0365/14 (about 0.0026) up to
        // 0.0349, then 0.0375 and 0.039375. Points 2 and 3 repeat y1, and points 15 and 16 fall on
        // the constant branch.
        for (int k = 1; k <= 17; ++k) {
            double y;
            if (k == 1) y = 0.0;
            else if (k == 2) y = s.y1;
            else if (k <= 15) y = s.y1 + (k - 2) * (s.y2 - s.y1) / 14.0;
            else if (k == 16) y = s.y2;
            else y = 1.05 * s.y2;
            y *= stretch;
            // Printed deflection and resistance carry the y- and p-multipliers. The curve itself
            // is evaluated at the unscaled y.
            PY_Curve_Point(k, ym * y, pm * Piedmont_P(s, y), "Piedmont residual soil");
        }
    }
}

} // namespace quirn
