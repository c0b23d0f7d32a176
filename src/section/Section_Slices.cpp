// Set-up of the fibre model of the current section: the bending frame of the
// loading angle, the shapes the kind needs (rectangle, confined-core
// rectangle, H outlines), the slicing depth and top level, the slice levels
// and mid-depths; then the slice areas, the concrete parameters and the
// prestressing strains.
#include "section/Section_Slices.h"

#include <cmath>

#include "data/CurrentSection.h"
#include "data/MaterialCodes.h"
#include "data/SectionKindCodes.h"
#include "run/Error_Stop.h"
#include "section/Concrete_Laws.h"
#include "section/Prestress.h"
#include "section/Section_Geometry.h"

namespace quirn {

namespace {

// The rectangle with sides at x_lo, x_hi and y_lo, y_hi into the outline
// X, Y of count points (corners counter-clockwise from the lower left).
void Build_Rectangle(FArray<double, kMaxShapePoints>& X, FArray<double, kMaxShapePoints>& Y, int& count, double x_lo,
                     double x_hi, double y_lo, double y_hi)
{
    X.fill(0.0);
    Y.fill(0.0);
    const double xs[4] = {x_lo, x_hi, x_hi, x_lo};
    const double ys[4] = {y_lo, y_lo, y_hi, y_hi};
    for (int k = 1; k <= 4; ++k) {
        X(k) = xs[k - 1];
        Y(k) = ys[k - 1];
    }
    count = 4;
}

// The rectangle B wide and D0 deep, centred on the pile, into the outline.
void Build_Rectangle_Outline(double B, double D0)
{
    CurrentSection_Block& cs = CurrentSection;
    Build_Rectangle(cs.SectionOutlineX, cs.SectionOutlineY, cs.i_NumOutlinePoints, -B / 2.0, B / 2.0, -D0 / 2.0,
                    D0 / 2.0);
}

// The confined core: the rectangle inset by the cover e, into the inner outline.
void Build_Confined_Core_Outline(double B, double D0, double e)
{
    CurrentSection_Block& cs = CurrentSection;
    Build_Rectangle(cs.InnerOutlineX, cs.InnerOutlineY, cs.i_NumInnerOutlinePoints, -B / 2.0 + e, B / 2.0 - e,
                    -D0 / 2.0 + e, D0 / 2.0 - e);
}

// The H outline (12 vertices, counter-clockwise) of depth d and flange width b
// into the inner outline: web along y for strong-axis bending, flanges along
// y for weak-axis bending.
void Build_H_Outline(double d, double b, bool strong_axis)
{
    CurrentSection_Block& cs = CurrentSection;
    const double tf = cs.rd_HFlangeThickness;
    const double tw = cs.rd_HWebThickness;
    cs.InnerOutlineX.fill(0.0);
    cs.InnerOutlineY.fill(0.0);
    if (strong_axis) {
        const double xs[12] = {-b / 2, b / 2, b / 2, tw / 2, tw / 2, b / 2, b / 2, -b / 2, -b / 2, -tw / 2, -tw / 2, -b / 2};
        const double ys[12] = {-d / 2, -d / 2, -d / 2 + tf, -d / 2 + tf, d / 2 - tf, d / 2 - tf,
                               d / 2,  d / 2,  d / 2 - tf,  d / 2 - tf,  -d / 2 + tf, -d / 2 + tf};
        for (int k = 1; k <= 12; ++k) {
            cs.InnerOutlineX(k) = xs[k - 1];
            cs.InnerOutlineY(k) = ys[k - 1];
        }
    } else {
        const double xs[12] = {-d / 2, -d / 2 + tf, -d / 2 + tf, d / 2 - tf, d / 2 - tf, d / 2,
                               d / 2,  d / 2 - tf,  d / 2 - tf,  -d / 2 + tf, -d / 2 + tf, -d / 2};
        const double ys[12] = {-b / 2, -b / 2, -tw / 2, -tw / 2, -b / 2, -b / 2, b / 2, b / 2, tw / 2, tw / 2, b / 2, b / 2};
        for (int k = 1; k <= 12; ++k) {
            cs.InnerOutlineX(k) = xs[k - 1];
            cs.InnerOutlineY(k) = ys[k - 1];
        }
    }
    cs.i_NumInnerOutlinePoints = 12;
}

void Rotate_Outline()
{
    CurrentSection_Block& cs = CurrentSection;
    Transform_Polygon(cs.SectionOutlineX, cs.SectionOutlineY, cs.RotOutlineX, cs.RotOutlineY, cs.i_NumOutlinePoints);
}
void Rotate_Inner_Outline()
{
    CurrentSection_Block& cs = CurrentSection;
    Transform_Polygon(cs.InnerOutlineX, cs.InnerOutlineY, cs.RotInnerOutlineX, cs.RotInnerOutlineY,
                      cs.i_NumInnerOutlinePoints);
}
void Rotate_Bars()
{
    CurrentSection_Block& cs = CurrentSection;
    Transform_Polygon(cs.Xbar, cs.Ybar, cs.XbarRot, cs.YbarRot, cs.NumBars);
}
void Rotate_Cores(int count)
{
    CurrentSection_Block& cs = CurrentSection;
    Transform_Polygon(cs.CorePointX, cs.CorePointY, cs.RotCorePointX, cs.RotCorePointY, count);
}

// y-range of a rotated polygon sets rd_Ymin, rd_Ymax and the depth.
void Depth_From_Polygon(const PointList& x, const PointList& y, int n)
{
    CurrentSection_Block& cs = CurrentSection;
    Find_Polygon_Y_Range(x, y, n, cs.rd_Ymin, cs.rd_Ymax);
    cs.rd_Depth = cs.rd_Ymax - cs.rd_Ymin;
}

} // namespace

void Initialize_EI_Vars(const double& angle, const int& i_ConcreteModel, const int& i_CoreConcreteModel)
{
    (void)i_CoreConcreteModel;
    CurrentSection_Block& cs = CurrentSection;
    const SectionKindCodes_Block& K = SectionKindCodes;
    const int kind = cs.i_SectionKind;
    const int N = cs.NumSlices;
    const double rN = static_cast<double>(N);

    cs.rd_Depth = cs.rd_SectionD;
    if (kind == K.i_Kind_SquarePile || kind == K.i_Kind_SquarePileWithCore || kind == K.i_Kind_RectangularPileConfined)
        cs.rd_Width = cs.rd_SectionB;
    else
        cs.rd_Width = cs.rd_SectionD;

    const double ca = std::cos(angle);
    const double sa = std::sin(angle);
    cs.DirectionMatrix(1, 1) = ca;
    cs.DirectionMatrix(2, 1) = sa;
    cs.DirectionMatrix(1, 2) = -sa;
    cs.DirectionMatrix(2, 2) = ca;

    // Slicing by the outline (polygon kinds) or by the diameter.
    double h = 0.0, T = 0.0;
    bool polygon_slicing = false;
    if (kind == K.i_Kind_SquarePile || kind == K.i_Kind_SquarePileWithCore) {
        Build_Rectangle_Outline(cs.rd_Width, cs.rd_Depth);
        Rotate_Outline();
        Rotate_Bars();
        if (kind == K.i_Kind_SquarePileWithCore) Rotate_Cores(1);
        Depth_From_Polygon(cs.RotOutlineX, cs.RotOutlineY, cs.i_NumOutlinePoints);
        polygon_slicing = true;
    } else if (kind == K.i_Kind_RectangularPileConfined) {
        Build_Rectangle_Outline(cs.rd_Width, cs.rd_Depth);
        Build_Confined_Core_Outline(cs.rd_Width, cs.rd_Depth, cs.rd_BarCover);
        Rotate_Outline();
        Rotate_Inner_Outline();
        Rotate_Bars();
        Depth_From_Polygon(cs.RotOutlineX, cs.RotOutlineY, cs.i_NumOutlinePoints);
        polygon_slicing = true;
    } else if (kind == K.i_Kind_NoncircularPile || kind == K.i_Kind_CompositePile) {
        Rotate_Outline();
        Rotate_Bars();
        if (kind == K.i_Kind_CompositePile && cs.i_NumCores > 0) Rotate_Cores(cs.i_NumCores);
        Depth_From_Polygon(cs.RotOutlineX, cs.RotOutlineY, cs.i_NumOutlinePoints);
        polygon_slicing = true;
    } else if (kind == K.i_Kind_DrilledShaft || kind == K.i_Kind_ShaftWithCasing ||
               kind == K.i_Kind_DrilledShaftConfined) {
        Rotate_Bars();
        h = cs.rd_SectionD / rN;
        T = cs.rd_SectionD / 2.0;
    } else if (kind == K.i_Kind_ShaftWithPipeInsert || kind == K.i_Kind_ShaftWithCasingAndCore) {
        Rotate_Bars();
        Rotate_Cores(1);
        h = cs.rd_SectionD / rN;
        T = cs.rd_SectionD / 2.0;
    } else if (kind == K.i_Kind_SteelPipePile) {
        h = cs.rd_SectionD / rN;
        T = cs.rd_SectionD / 2.0;
    } else if (kind == K.i_Kind_ShaftWithCasingAndHStrongCore || kind == K.i_Kind_ShaftWithCasingAndHWeakCore) {
        Build_H_Outline(cs.rd_CoreHDepth, cs.rd_CoreHWidth, kind == K.i_Kind_ShaftWithCasingAndHStrongCore);
        Rotate_Inner_Outline();
        Rotate_Bars();
        h = cs.rd_SectionD / rN;
        T = cs.rd_SectionD / 2.0;
    } else if (kind == K.i_Kind_SteelHStrongPile || kind == K.i_Kind_SteelHWeakPile) {
        // The slices run across the depth in strong-axis bending, across the
        // flange width in weak-axis bending.
        const bool strong = kind == K.i_Kind_SteelHStrongPile;
        Build_H_Outline(cs.rd_SectionD, cs.rd_SectionB, strong);
        Rotate_Inner_Outline();
        Depth_From_Polygon(cs.RotInnerOutlineX, cs.RotInnerOutlineY, cs.i_NumInnerOutlinePoints);
        const double across = strong ? cs.rd_SectionD : cs.rd_SectionB;
        h = across / rN;
        T = across / 2.0;
    } else {
        // No fibre model is defined for this kind.
        return;
    }
    if (polygon_slicing) {
        h = std::fabs(cs.rd_Depth) / rN;
        T = cs.rd_Ymax;
    }

    cs.rd_SliceThickness = h;
    for (int i = 0; i <= N && i <= kNumSlices; ++i) cs.SliceY(i) = T - i * h;

    Compute_Slice_Areas();
    Compute_Slice_Depths();
    Calc_Confined_Concrete_Params(i_ConcreteModel);
    if (cs.i_SteelType >= MaterialCodes.i_SteelType_Prestressing) {
        Calc_Bending_Strains_Due_To_Prestressing();
    } else {
        cs.PrestressingStrainInConcrete = 0.0;
    }
}

void Compute_Slice_Depths()
{
    CurrentSection_Block& cs = CurrentSection;
    const int kind = cs.i_SectionKind;
    if (kind < 1 || kind > 17) return;
    const int N = cs.NumSlices;
    if (N < 1 || N > kNumSlices) return;
    cs.SliceDepth(1) = cs.rd_Depth / (2.0 * N);
    for (int i = 1; i <= N - 1; ++i) cs.SliceDepth(i + 1) = cs.SliceDepth(i) + cs.rd_Depth / N;
}

} // namespace quirn
