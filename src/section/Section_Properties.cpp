// Section analysis driver: prepares the current section from its input record
// in section units (kips, inches, ksi or kN, m, kPa), reports its dimensions
// and axial capacities, sets its thrust levels and runs the curve computation
// of its type; user-defined sections (type 13) are loaded into the section
// tables here.
#include <algorithm>
#include <cmath>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/CurrentSection.h"
#include "data/LRFDFactoredLoads.h"
#include "data/PileSectionRecords.h"
#include "data/ProblemTitle.h"
#include "data/RunState.h"
#include "data/SectionForceTotals.h"
#include "data/SectionKindCodes.h"
#include "data/SectionMEITables.h"
#include "data/SectionMomentCapacity.h"
#include "data/UnitLabels.h"
#include "input/Input_Value_Lines.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "section/Section_Analysis.h"
#include "section/Bar_Layouts.h"

namespace quirn {

namespace {

constexpr double kPiValue = 3.141592653589793;

// Analysis kind and prestress group of a section type; -1 leaves the kind.
void Set_Kind_And_Group(const PileSectionRecord& r)
{
    CurrentSection_Block& cs = CurrentSection;
    const bool confined = Is_True(r.b_Confined);
    const bool pipe_family = r.i_AISCFamily == 12;
    int kind = -1, group = 0;
    switch (r.i_SectionType) {
    case 0: kind = confined ? 12 : 1; group = 1; break;
    case 1: kind = confined ? 13 : 3; group = 2; break;
    case 2: kind = 6; group = 3; break;
    case 3:
        if (Is_True(r.b_PipeShape)) kind = 7;
        else kind = (r.i_CoreType == 2 || r.i_CoreType == 4) ? 15 : 14;
        group = 4;
        break;
    case 4: kind = 9; group = 5; break;
    case 5: kind = 3; group = 6; break;
    case 6: kind = 5; group = 7; break;
    case 7: kind = (r.rd_CornerChamfer != 0.0) ? 10 : 1; group = 8; break;
    case 8: kind = (r.rd_CornerChamfer != 0.0) ? 11 : 2; group = 9; break;
    case 9: kind = 10; group = 8; break;
    case 10: kind = 11; group = 9; break;
    case 11: case 12: case 13: group = r.i_SectionType; break;
    case 14: group = 14; break;
    case 15: kind = 16; group = 15; break;
    case 16: kind = 17; group = 16; break;
    case 17: kind = pipe_family ? 9 : 16; group = pipe_family ? 5 : 15; break;
    case 18: kind = pipe_family ? 9 : 17; group = pipe_family ? 5 : 16; break;
    default: break;
    }
    // Types 11..13 have no moment-curvature kind; the computation does not run for them.
    if (r.i_SectionType >= 11 && r.i_SectionType <= 13) kind = 0;
    if (kind >= 0) cs.i_SectionKind = kind;
    cs.i_SectionGroup = group;
}

// Area, extreme fibre, modulus and yield stress of a steel pipe or H section
// (record units), for the first curvature step.
void Set_Steel_Section_Values(const PileSectionRecord& r)
{
    CurrentSection_Block& cs = CurrentSection;
    const int t = r.i_SectionType;
    const bool pipe = t == 4 || ((t == 17 || t == 18) && r.i_AISCFamily == 12);
    const bool h_strong = t == 15 || (t == 17 && r.i_AISCFamily != 12);
    const bool h_weak = t == 16 || (t == 18 && r.i_AISCFamily != 12);
    if (!pipe && !h_strong && !h_weak) return;
    if (pipe) {
        const double D = r.rd_SectionDiameter, di = D - 2.0 * r.rd_WallThickness;
        cs.rd_SteelSectionArea = kPiValue / 4.0 * (D * D - di * di);
        cs.rd_ExtremeFibre = D / 2.0;
    } else {
        const double bf = r.rd_SectionWidth, d = r.rd_SectionDepth;
        const double tf = r.rd_FlangeThickness, tw = r.rd_WebThickness;
        cs.rd_SteelSectionArea = 2.0 * bf * tf + (d - 2.0 * tf) * tw;
        cs.rd_ExtremeFibre = h_strong ? d / 2.0 : bf / 2.0;
    }
    cs.rd_SteelSectionFy = r.rd_SteelFy;
    cs.rd_SteelSectionE = r.rd_SteelE;
}

void Set_Section_Labels()
{
    CurrentSection_Block& cs = CurrentSection;
    const bool us = cs.i_SectionUnits == 1;
    if (cs.i_SectionUnits != 1 && cs.i_SectionUnits != 2) return;
    cs.c_Sect_Unit_Length = us ? "in" : "m";
    cs.c_Sect_Unit_Stress = us ? "ksi" : "kPa";
    cs.c_Sect_Unit_Force = us ? "kips" : "kN";
    cs.c_Sect_Unit_Curvature = us ? "rad/in" : "rad/m";
    cs.c_Sect_Unit_Area = us ? "sq. in." : "sq. m";
    cs.c_Sect_Unit_Inertia = us ? "in^4" : "m^4";
    cs.c_Sect_Unit_EI = us ? "kip-in^2" : "kN-m^2";
    // The small force and stress words are the report's own; the moment word
    // of the section reports is in-kip in US customary runs. The five-column
    // general word cannot hold it, so the wide word carries it.
    UnitLabels.c_Unit_Moment_Wide = us ? "in-kip" : "kN-m";
}

// Cross-section area and moment of inertia of a core of a type-3 section.
void Core_Area_And_Inertia(const PileSectionRecord& r, double& area, double& inertia)
{
    const double bf = r.rd_SectionWidth, d = r.rd_SectionDepth;
    const double tf = r.rd_FlangeThickness, tw = r.rd_WebThickness;
    if (Is_True(r.b_PipeShape)) {
        const double Dc = r.rd_CoreDiameter, di = Dc - 2.0 * r.rd_CoreWallThickness;
        area = kPiValue / 4.0 * (Dc * Dc - di * di);
        inertia = kPiValue / 64.0 * (std::pow(Dc, 4) - std::pow(di, 4));
        if (r.i_CoreType == 4) { area = r.rd_CoreArea; inertia = r.rd_CoreInertia; }
        return;
    }
    switch (r.i_CoreType) {
    case 1:
        area = 2.0 * bf * tf + tw * (d - 2.0 * tf);
        inertia = bf * d * d * d / 12.0 - (bf - tw) * std::pow(d - 2.0 * tf, 3) / 12.0;
        break;
    case 3:
        area = r.rd_CoreArea;
        inertia = r.rd_CoreInertia;
        break;
    default:  // 2, 4: weak axis
        area = 2.0 * bf * tf + tw * (d - 2.0 * tf);
        inertia = bf * bf * bf * (2.0 * tf) / 12.0 + tw * tw * tw * (d - 2.0 * tf) / 12.0;
        break;
    }
}

// Octagon or chamfered-square outline of width W with chamfer c.
void Set_Chamfered_Outline(double W, double c)
{
    CurrentSection_Block& cs = CurrentSection;
    const double h = W / 2.0;
    const double x[8] = {h - c, h, h, h - c, -h + c, -h, -h, -h + c};
    const double y[8] = {-h, -h + c, h - c, h, h, h - c, -h + c, -h};
    cs.i_NumOutlinePoints = 8;
    for (int i = 1; i <= 8; ++i) {
        cs.SectionOutlineX(i) = x[i - 1];
        cs.SectionOutlineY(i) = y[i - 1];
    }
}

// Bars of types 0..3 into the current section; false when the circular
// layout could not be placed (the layout routine has set the run status).
bool Set_Section_Bars(PileSectionRecord& r)
{
    CurrentSection_Block& cs = CurrentSection;
    const int t = r.i_SectionType;
    const int n = std::clamp(r.i_NumBars, 0, kMaxSectionBars);
    cs.NumBars = n;
    cs.i_BundleSize = r.i_BarsPerBundle;
    cs.i_NumBundleGroups = r.i_NumBundles;
    cs.rd_BarCover = r.rd_RebarCover;
    cs.rd_BarAreaSingle = r.rd_BarArea;
    cs.rd_BarFy = r.rd_RebarFy;
    cs.rd_BarE = r.rd_RebarE;
    cs.rd_BarSpacing = 0.0;

    const bool one_size = (t == 0) ? (Is_True(cs.b_CircleLayout) || Is_True(cs.b_RectangularLayout))
                                   : Is_True(cs.b_CircleLayout);
    for (int i = 1; i <= n; ++i) {
        cs.Abar(i) = one_size ? r.rd_BarArea : r.BarCrossArea(i);
        cs.Dbar(i) = r.BarDiameter(i);
        cs.Xbar(i) = r.BarX(i);
        cs.Ybar(i) = r.BarY(i);
    }
    if (t == 0 || !Is_True(cs.b_CircleLayout) || n < 1) return true;

    // The bars of a cased shaft lie inside the casing. The values passed
    // carry the input lines of the values they come from, for the Location
    // of a layout error.
    const double inside = r.rd_SectionDiameter - 2.0 * r.rd_WallThickness;
    Copy_Value_Line(&inside, &r.rd_SectionDiameter);
    const double& D = (t == 1) ? r.rd_SectionDiameter : inside;
    double d = r.rd_BarDiameter;
    Copy_Value_Line(&d, &r.rd_BarDiameter);
    const int per_bundle = r.i_BarsPerBundle;
    const int bundles = per_bundle > 0 ? n / per_bundle : 0;
    Copy_Value_Line(&bundles, &r.i_NumBundles);
    Logical done = kFalse;
    Position_Bars_Circle(r.BarX, r.BarY, D, r.rd_RebarCover, d, bundles, r.i_BarsPerBundle, done,
                         t == 1 ? "pile diameter" : "inside diameter of the casing");
    if (!Is_True(done)) return false;
    for (int i = 1; i <= n; ++i) {
        cs.Dbar(i) = r.rd_BarDiameter;
        cs.Xbar(i) = r.BarX(i);
        cs.Ybar(i) = r.BarY(i) + r.rd_CageOffset;
    }
    // Edge-to-edge spacing between neighbouring bundles.
    const int far = std::clamp(per_bundle, 1, 3) + 1;
    if (n >= far) {
        const double dx = r.BarX(far) - r.BarX(2), dy = r.BarY(far) - r.BarY(2);
        cs.rd_BarSpacing = std::sqrt(dx * dx + dy * dy) - d;
    }
    if (per_bundle == 1 && n >= 2) {
        const double dx = r.BarX(1) - r.BarX(2), dy = r.BarY(1) - r.BarY(2);
        cs.rd_BarSpacing = std::sqrt(dx * dx + dy * dy) - d;
    }
    return true;
}

// Geometry and materials of the current section by type (step of the driver
// for the types analysed by moment-curvature). False when the run ends.
bool Set_Current_Section(PileSectionRecord& r)
{
    CurrentSection_Block& cs = CurrentSection;
    const int t = r.i_SectionType;
    const bool concrete = (t >= 0 && t <= 3) || (t >= 5 && t <= 10);
    cs.i_ConcreteModel = concrete ? 2 : 1;
    cs.i_CoreConcreteModel = (t == 3) ? 2 : 1;
    cs.i_MaterialClass = concrete ? 2 : 1;
    if (!(t >= 5 && t <= 10)) cs.i_SteelType = concrete ? 2 : 1;
    if (concrete) cs.rd_MaxAggregate = r.rd_MaxAggregateSize;

    switch (t) {
    case 0:
        cs.rd_SectionD = r.rd_SectionDepth;
        cs.rd_SectionB = r.rd_SectionWidth;
        cs.rd_CasingE = cs.rd_CasingFy = cs.rd_CasingWall = 0.0;
        if (!Set_Section_Bars(r)) return false;
        break;
    case 1:
        cs.rd_SectionD = r.rd_SectionDiameter;
        cs.rd_CasingE = cs.rd_CasingFy = cs.rd_CasingWall = 0.0;
        if (!Set_Section_Bars(r)) return false;
        break;
    case 2: case 3:
        cs.rd_SectionD = r.rd_SectionDiameter;
        cs.rd_CasingE = r.rd_SteelE;
        cs.rd_CasingFy = r.rd_SteelFy;
        cs.rd_CasingWall = r.rd_WallThickness;
        if (!Set_Section_Bars(r)) return false;
        if (t == 3) {
            cs.b_FillCoreWithConcrete = Is_True(r.b_PipeShape) ? r.b_FillCoreWithConcrete : kFalse;
            cs.rd_CoreFc = Is_True(cs.b_FillCoreWithConcrete) ? cs.rd_Fc : 0.0;
            cs.rd_InsertFy = r.rd_CoreFy;
            cs.rd_InsertE = r.rd_CoreE;
            cs.i_NumCores = 1;
            if (Is_True(r.b_PipeShape)) {
                cs.CoreOuterDiameter(1) = r.rd_CoreDiameter;
                cs.rd_CoreSteelWall = r.rd_CoreWallThickness;
            } else {
                cs.rd_CoreHWidth = r.rd_SectionWidth;
                cs.rd_CoreHDepth = r.rd_SectionDepth;
                cs.rd_HFlangeThickness = r.rd_FlangeThickness;
                cs.rd_HWebThickness = r.rd_WebThickness;
            }
            double inertia = 0.0;
            Core_Area_And_Inertia(r, cs.rd_InsertArea, inertia);
            cs.CorePointX(1) = cs.CorePointY(1) = 0.0;
        }
        break;
    case 4:
        cs.rd_SectionD = r.rd_SectionDiameter;
        cs.rd_CasingWall = r.rd_WallThickness;
        cs.rd_CasingE = r.rd_SteelE;
        cs.rd_CasingFy = r.rd_SteelFy;
        cs.rd_InsertArea = cs.rd_SteelSectionArea;
        break;
    case 5:
        cs.rd_SectionD = r.rd_SectionDiameter;
        cs.i_NumCores = 0;
        break;
    case 6: case 8: case 10:
        cs.rd_SectionD = cs.rd_SectionB = r.rd_SectionDiameter;
        if (t == 8 && r.rd_CornerChamfer != 0.0) Set_Chamfered_Outline(r.rd_SectionDiameter, r.rd_CornerChamfer);
        if (t == 10) Set_Chamfered_Outline(r.rd_SectionDiameter, r.rd_SectionDiameter / 2.0 - 0.2071 * r.rd_SectionDiameter);
        cs.i_NumCores = 1;
        cs.CoreOuterDiameter(1) = r.rd_VoidDiameter;
        cs.rd_CoreSteelWall = 0.0;
        cs.CorePointX(1) = cs.CorePointY(1) = 0.0;
        break;
    case 7: case 9:
        cs.rd_SectionD = cs.rd_SectionB = r.rd_SectionDiameter;
        if (t == 7 && r.rd_CornerChamfer != 0.0) Set_Chamfered_Outline(r.rd_SectionDiameter, r.rd_CornerChamfer);
        if (t == 9) Set_Chamfered_Outline(r.rd_SectionDiameter, r.rd_SectionDiameter / 2.0 - 0.2071 * r.rd_SectionDiameter);
        cs.i_NumCores = 0;
        break;
    case 15: case 16: case 17: case 18:
        if ((t == 17 || t == 18) && r.i_AISCFamily == 12) {
            cs.rd_SectionD = r.rd_SectionDiameter;
            cs.rd_CasingWall = r.rd_WallThickness;
        } else {
            cs.rd_SectionD = r.rd_SectionDepth;
            cs.rd_SectionB = r.rd_SectionWidth;
            cs.rd_HFlangeThickness = r.rd_FlangeThickness;
            cs.rd_HWebThickness = r.rd_WebThickness;
        }
        cs.rd_CasingE = cs.rd_InsertE = r.rd_SteelE;
        cs.rd_CasingFy = cs.rd_InsertFy = r.rd_SteelFy;
        cs.rd_InsertArea = (t <= 16) ? cs.rd_SteelSectionArea : r.rd_AISCArea();
        break;
    default:
        break;
    }

    // Stresses from psi to ksi in US customary runs.
    if (cs.i_SectionUnits == 1) {
        cs.rd_Fc /= 1000.0;
        cs.rd_BarFy /= 1000.0;
        cs.rd_BarE /= 1000.0;
        cs.rd_CasingFy /= 1000.0;
        cs.rd_CasingE /= 1000.0;
        cs.rd_InsertFy /= 1000.0;
        cs.rd_InsertE /= 1000.0;
        if (t == 3) cs.rd_CoreFc = Is_True(cs.b_FillCoreWithConcrete) ? cs.rd_Fc : 0.0;
    }
    return true;
}

// Curves of a user-defined section (type 13) into the section tables.
void Load_User_Curves(int s)
{
    PileSectionRecord& r = PileSectionRecords(s);
    SectionMEITables_Block& T = SectionMEITables;
    const bool us = CurrentSection.i_SectionUnits == 1;
    const double f = us ? 1000.0 : 1.0;
    const int nc = std::clamp(r.i_NumUserCurves, 0, kMaxUserCurves);

    Out(UNIT_PLOT) << I(nc, 5) << Tab(105) << "Line 3b : Number of axial thrusts for input M-EI section" << Endl;
    AxialThrustTable.i_Number_of_Thrusts = nc;

    for (int k = 1; k <= nc; ++k) {
        const int n = std::clamp(r.UserCurvePoints(k), 0, kMaxUserCurvePoints);
        AxialThrustTable.AxialThrust(k) = r.UserCurveThrust(k) / f;

        // Working curve: the input points, after an origin point when the
        // curve does not start at zero moment.
        double wm[kMaxUserCurvePoints + 1], wei[kMaxUserCurvePoints + 1];
        int v = 0;
        if (n >= 1 && r.UserCurveMoment(1, k) != 0.0) {
            wm[0] = 0.0;
            wei[0] = r.UserCurveEI(1, k) / f;
            v = 1;
        }
        for (int j = 1; j <= n; ++j) {
            wm[v + j - 1] = r.UserCurveMoment(j, k) / f;
            wei[v + j - 1] = r.UserCurveEI(j, k) / f;
        }
        int nw = n + v;
        // A curve given from the origin as moment and curvature has no EI
        // at its first point (0/0); it takes the secant EI of the next point,
        // so a node at small moment does not get a zero stiffness.
        if (nw >= 2 && wm[0] == 0.0 && wei[0] == 0.0) wei[0] = wei[1];

        int written = 0;
        auto put = [&](double m, double ei) {
            ++written;
            T.SectionMoment(s, k, written) = m;
            T.SectionEI(s, k, written) = ei;
            T.SectionCurvature(s, k, written) = (ei != 0.0) ? m / ei : 0.0;
        };
        const int segments = nw - 1;
        const int m = segments > 0 ? (kMEICurvePoints - n) / segments : 0;
        if (segments <= 0) {
            // A single point (or none): the table holds what was given.
            if (nw == 1) put(wm[0], wei[0]);
        } else if (m >= 1) {
            for (int i = 0; i < segments; ++i) {
                const double dm = (wm[i + 1] - wm[i]) / m, dei = (wei[i + 1] - wei[i]) / m;
                for (int q = 0; q < m; ++q) put(wm[i] + q * dm, wei[i] + q * dei);
            }
            put(wm[nw - 1], wei[nw - 1]);
        } else {
            for (int j = 1; j <= n; ++j) put(r.UserCurveMoment(j, k) / f, wei[v + j - 1]);
        }
        T.SectionCurvePoints(s, k) = written;

        if (k == 1) {
            Out(UNIT_REPORT) << "Moment-Curvature properties for Section " << I(s)
                             << " were determined from input nonlinear " << Endl
                             << "M-EI properties. Bending stiffness values for computations will be determined by "
                             << Endl
                             << "interpolation along and in between curves using curvature and axial thrust values. "
                             << Endl << Endl;
        }
        double mmax = 0.0;
        for (int j = 1; j <= written; ++j) {
            if (j == 1 || T.SectionMoment(s, k, j) > mmax) mmax = T.SectionMoment(s, k, j);
        }
        SectionMomentCapacity(s, k) = mmax * f;
    }

    for (int k = 1; k <= nc; ++k) {
        const int np = T.SectionCurvePoints(s, k);
        double mmax = 0.0;
        for (int j = 1; j <= np; ++j) {
            if (j == 1 || T.SectionMoment(s, k, j) > mmax) mmax = T.SectionMoment(s, k, j);
        }
        Out(UNIT_PLOT) << I(np, 5) << Blanks(10) << E(AxialThrustTable.AxialThrust(k), 15, 7) << E(mmax, 15, 7)
                       << Tab(105)
                       << (us ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
                              : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ")
                       << I(s) << Endl;
        for (int j = 1; j <= np; ++j) {
            Out(UNIT_PLOT) << E(T.SectionMoment(s, k, j), 15, 7) << E(T.SectionEI(s, k, j), 15, 7)
                           << E(T.SectionCurvature(s, k, j), 15, 7) << Tab(105)
                           << (us ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
                                  : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=")
                           << I(s) << ", AxLd#=" << I(k) << ", CurvPnt#=" << I(j) << Endl;
        }
    }
}

} // namespace

void Compute_Section_Properties()
{
    CurrentSection_Block& cs = CurrentSection;
    const int s = RunState.i_Current_Section;
    if (s < 1 || s > kMaxSections) return;
    PileSectionRecord& r = PileSectionRecords(s);
    const int t = r.i_SectionType;
    const bool known = t >= 0 && t <= 18;

    // Constants.
    cs.NumSlices = kNumSlices;
    cs.rd_NumSlices = 100.0;
    cs.MaxCurvePoints = kMEICurvePoints;
    cs.Pi = kPiValue;
    cs.b_PrestressReportDone = kFalse;
    if (i_NumSections < 1) i_NumSections = 1;
    cs.b_ElastoPlastic = kFalse;
    cs.b_AdjustSoftening = kTrue;

    // Kind, options and the steel values of the first curvature step.
    if (known) {
        Set_Kind_And_Group(r);
        if (t == 0 || t == 1) cs.b_ElastoPlastic = r.b_ElastoPlastic;
        if ((t >= 0 && t <= 3) || (t >= 5 && t <= 10)) cs.b_AdjustSoftening = r.b_AdjustSoftening;
        Set_Steel_Section_Values(r);
    }

    // Flags.
    cs.b_CircleLayout = r.b_RebarCircle;
    cs.b_RectangularLayout = r.b_RebarRectangular;
    cs.b_CageOffset = std::fabs(r.rd_CageOffset) > 1.0e-6 ? kTrue : kFalse;

    // Title and units.
    for (int i = 1; i <= 5; ++i) cs.c_Section_Title(i) = ProblemTitle.c_Title_Line(i);
    if (AnalysisControl.IUNITS == 1) cs.i_SectionUnits = 1;
    else if (AnalysisControl.IUNITS == 2) cs.i_SectionUnits = 2;
    Set_Section_Labels();

    // Resets.
    cs.MCLoadingAngle(1) = 0.0;
    cs.rd_MCStation = 0.0;
    cs.i_ConcreteModel = 2;
    cs.rd_Fc = r.rd_ConcreteFc;
    r.rd_AxialCompCapacity = 0.0;
    r.rd_AxialTensCapacity = 0.0;

    // Section values, dimension report and capacities of the nonlinear types.
    if (known && !(t >= 11 && t <= 14)) {
        if (!Set_Current_Section(r)) return;
        Write_Section_Dimensions();
        if ((t == 0 || t == 1) && Is_True(r.b_Confined)) Write_Confined_Concrete_Params();
        if (t == 1 && Is_True(r.b_ElastoPlastic))
            Out(UNIT_REPORT) << "Compute Equivalent Elastoplastic (CALTRANS) Moment Curvature" << Endl;
        if (t <= 4 || t >= 15) {
            Compute_Axial_Capacity();
            Compute_Tensile_Capacity();
            const double f = cs.i_SectionUnits == 1 ? 1000.0 : 1.0;
            r.rd_AxialCompCapacity = SectionForceTotals.AxialCompCapacity * f;
            r.rd_AxialTensCapacity = SectionForceTotals.AxialTensCapacity * f;
            if (t <= 3) Write_Rebar_Positions();
        } else {
            Write_Strand_Details();
        }
    }

    // Thrust levels.
    cs.MCThrust.fill(0.0);
    if (Is_True(AnalysisOptions.UseLRFD)) {
        for (int k = 1; k <= kMaxMCThrusts; ++k) cs.MCThrust(k) = LRFDFactoredLoads.LRFDAxialThrust(k);
        cs.i_Number_of_MCThrusts = std::clamp(LRFDFactoredLoads.i_Number_of_LRFD_Thrusts, 0, kMaxMCThrusts);
    } else {
        for (int k = 1; k <= kMaxMCThrusts; ++k) cs.MCThrust(k) = AxialThrustTable.AxialThrust(k);
        cs.i_Number_of_MCThrusts = std::clamp(AxialThrustTable.i_Number_of_Thrusts, 0, kMaxMCThrusts);
    }
    cs.i_MCMode = 1;

    // Curves (not after an error of the layouts or reports above).
    if (!known || RunState.i_Error_Code > 0) return;
    int sec = s;
    switch (t) {
    case 11: Compute_Elastic_Section(sec); break;
    case 12: Compute_ElasticPlastic_Section(sec); break;
    case 13: Load_User_Curves(s); break;
    case 14:
        // A micropile is given only by its length and shear capacity: there
        // is no cross-section to analyse, and the work area would still hold
        // the section before it (or nothing at all for a first section).
        break;
    default: Compute_Moment_Curvature(cs.i_MCMode); break;
    }
}

} // namespace quirn
