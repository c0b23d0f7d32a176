// Slice areas of the fibre model: the area of plain, cover and confined
// concrete, bars or strands, casing or pipe, core steel, core concrete and H
// section in every slice of the current section, and the plane geometry the
// slicing uses (rotation, polygon y-range, half-plane clipping of a polygon
// below a level, circular segments, the slice that holds a level).
#include "section/Section_Geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/CurrentSection.h"
#include "data/MaterialCodes.h"
#include "data/SectionKindCodes.h"
#include "data/SliceAreas.h"
#include "report/File_Units.h"
#include "section/Current_Slices.h"

namespace quirn {

namespace {

using SliceArray = FArray<double, kNumSlices>;

// Distance below which two vertices of a clipped polygon are one, as a
// fraction of the polygon's size (its larger extent in x or y).
constexpr double kVertexMergeTolerance = 1.0e-9;

// Places a circle of diameter de and area a whose top lies at level yt and
// bottom at yb into the slices: the cumulative segment areas measured from the
// top are differenced slice by slice, so the whole area a is placed. The
// slices are added to target with the given sign; it and ib return the first
// and last slice. A circle whose top lies above the section starts in slice 1
// (its part above the section counts to slice 1), so no area is lost or put
// into the bottom slice.
void Place_Circle_In_Slices(double de, double a, double yt, double yb, double sign, SliceArray& target,
                            int& it, int& ib)
{
    CurrentSection_Block& cs = CurrentSection;
    SliceArray W;
    W.fill(0.0);
    it = yt > cs.SliceY(0) ? 1 : fn_FindSliceY(yt);
    ib = yb > cs.SliceY(0) ? 1 : fn_FindSliceY(yb);
    if (it == ib) {
        target(it) += sign * a;
        return;
    }
    if (it > ib) return;
    for (int i = it; i <= ib - 1; ++i) W(i) = fn_Circular_Segment_Area(de, yt - cs.SliceY(i));
    W(ib) = a;
    for (int i = ib; i >= it + 1; --i) {
        W(i) = W(i) - W(i - 1);
        target(i) += sign * W(i);
    }
    target(it) += sign * W(it);
}

// Concrete of the rectangle (kinds 1, 2): the same area in every slice.
void Compute_Rectangle_Slice_Areas()
{
    CurrentSection_Block& cs = CurrentSection;
    const int n = Slice_Count();
    for (int i = 1; i <= n; ++i) SliceAreas.ConcreteArea(i) = cs.rd_Depth * cs.rd_Width / cs.NumSlices;
}

// Concrete of the outline polygon (kinds 10, 11).
void Compute_Outline_Slice_Areas()
{
    CurrentSection_Block& cs = CurrentSection;
    const int n = Slice_Count();
    const double h = cs.rd_SliceThickness;
    for (int i = 1; i <= n; ++i) {
        SliceAreas.ConcreteArea(i) = fn_Polygon_Area_Between_Levels(
            cs.RotOutlineX, cs.RotOutlineY, cs.i_NumOutlinePoints, cs.rd_Ymax - i * h, cs.rd_Ymax - (i - 1) * h);
    }
}

// Rectangle with cover and confined core (kind 12).
void Compute_Confined_Rectangle_Slice_Areas()
{
    CurrentSection_Block& cs = CurrentSection;
    SliceAreas_Block& sa = SliceAreas;
    const int n = Slice_Count();
    const double B = cs.rd_Width;
    const double e = cs.rd_BarCover;
    const double w = B - 2.0 * e;
    const double yt = cs.rd_Ymax - e;
    const double yb = cs.rd_Ymin + e;
    for (int i = 1; i <= n; ++i) {
        const double t = cs.SliceY(i - 1);
        const double u = cs.SliceY(i);
        const double total = B * (t - u);
        double confined;
        if (yt >= t) {
            if (yb <= u) confined = w * (t - u);
            else if (yb >= t) confined = 0.0;
            else confined = w * (t - yb);
        } else {
            if (yt <= u) confined = 0.0;
            else if (yb <= u) confined = w * (yt - u);
            else confined = w * (yt - yb);   // the whole core lies inside this slice
        }
        sa.ConfinedConcreteArea(i) = confined;
        sa.CoverConcreteArea(i) = total - confined;
        sa.ConcreteArea(i) = total;
    }
}

// Circle with cover and confined core (kind 13).
void Compute_Confined_Circle_Slice_Areas()
{
    CurrentSection_Block& cs = CurrentSection;
    SliceAreas_Block& sa = SliceAreas;
    const int n = Slice_Count();
    const double D = cs.rd_Depth;
    const double e = cs.rd_BarCover;
    const double Dc = D - 2.0 * e;
    const double h = cs.rd_SliceThickness;
    SliceArray T, C;
    T.fill(0.0);
    C.fill(0.0);
    for (int i = 1; i <= n; ++i) T(i) = fn_Circular_Segment_Area(D, i * h);
    for (int i = 1; i <= n; ++i) {
        if (cs.SliceY(i) > D / 2.0 - e) C(i) = 0.0;
        else C(i) = fn_Circular_Segment_Area(Dc, i * h - e);
    }
    for (int i = n; i >= 2; --i) {
        T(i) = T(i) - T(i - 1);
        C(i) = C(i) - C(i - 1);
    }
    for (int i = 1; i <= n; ++i) {
        sa.ConfinedConcreteArea(i) = C(i);
        sa.ConcreteArea(i) = C(i);
        sa.CoverConcreteArea(i) = T(i) - C(i);
    }
}

void Sum_Concrete_And_Bars()
{
    SliceAreas_Block& sa = SliceAreas;
    const int n = Slice_Count();
    sa.rd_TotalConcreteArea = 0.0;
    sa.rd_TotalBarArea = 0.0;
    for (int i = 1; i <= n; ++i) {
        sa.rd_TotalConcreteArea += sa.ConcreteArea(i);
        sa.rd_TotalBarArea += sa.BarArea(i);
    }
}

// Core areas of the first core, and of every core of a composite section.
void Compute_First_Core_Slice_Areas() { Compute_Core_Slice_Areas(1); }

void Compute_All_Core_Slice_Areas()
{
    for (int k = 1; k <= CurrentSection.i_NumCores; ++k) Compute_Core_Slice_Areas(k);
}

using Area_Step = void (*)();
using Kind_Code = int SectionKindCodes_Block::*;

// The area computations of the kinds of section that share them, in the order
// they are taken.
struct Kind_Area_Steps {
    Kind_Code kinds[2];   // kinds that take the steps, null past the last
    Area_Step steps[4];   // area computations in order, null past the last
};

using Codes = SectionKindCodes_Block;

const Kind_Area_Steps kKindAreaSteps[] = {
    {{&Codes::i_Kind_SquarePile}, {Compute_Rectangle_Slice_Areas, Compute_Rebar_Slice_Areas}},
    {{&Codes::i_Kind_SquarePileWithCore},
     {Compute_Rectangle_Slice_Areas, Compute_Rebar_Slice_Areas, Compute_First_Core_Slice_Areas}},
    {{&Codes::i_Kind_DrilledShaft}, {Compute_Circle_Slice_Areas, Compute_Rebar_Slice_Areas}},
    {{&Codes::i_Kind_ShaftWithPipeInsert},
     {Compute_Circle_Slice_Areas, Compute_Rebar_Slice_Areas, Compute_First_Core_Slice_Areas}},
    {{&Codes::i_Kind_ShaftWithCasing}, {Compute_Circle_Slice_Areas, Compute_Casing_Slice_Areas, Compute_Rebar_Slice_Areas}},
    {{&Codes::i_Kind_ShaftWithCasingAndCore},
     {Compute_Circle_Slice_Areas, Compute_Casing_Slice_Areas, Compute_Rebar_Slice_Areas,
      Compute_First_Core_Slice_Areas}},
    {{&Codes::i_Kind_SteelPipePile}, {Compute_Casing_Slice_Areas}},
    {{&Codes::i_Kind_NoncircularPile}, {Compute_Outline_Slice_Areas, Compute_Rebar_Slice_Areas}},
    {{&Codes::i_Kind_CompositePile},
     {Compute_Outline_Slice_Areas, Compute_Rebar_Slice_Areas, Compute_All_Core_Slice_Areas}},
    {{&Codes::i_Kind_RectangularPileConfined}, {Compute_Confined_Rectangle_Slice_Areas, Compute_Rebar_Slice_Areas}},
    {{&Codes::i_Kind_DrilledShaftConfined}, {Compute_Confined_Circle_Slice_Areas, Compute_Rebar_Slice_Areas}},
    {{&Codes::i_Kind_ShaftWithCasingAndHStrongCore, &Codes::i_Kind_ShaftWithCasingAndHWeakCore},
     {Compute_Circle_Slice_Areas, Compute_Casing_Slice_Areas, Compute_Rebar_Slice_Areas, Compute_HP_Slice_Areas}},
    {{&Codes::i_Kind_SteelHStrongPile, &Codes::i_Kind_SteelHWeakPile}, {Compute_HP_Slice_Areas}},
};

// The area steps of the section kind, null for a kind without a fibre model.
const Kind_Area_Steps* Area_Steps_of_Kind(int kind)
{
    for (const Kind_Area_Steps& q : kKindAreaSteps) {
        for (Kind_Code k : q.kinds) {
            if (k != nullptr && SectionKindCodes.*k == kind) return &q;
        }
    }
    return nullptr;
}

} // namespace

void Compute_Slice_Areas()
{
    const CurrentSection_Block& cs = CurrentSection;
    const SectionKindCodes_Block& K = SectionKindCodes;
    SliceAreas_Block& sa = SliceAreas;
    const int kind = cs.i_SectionKind;

    // Every area array is rebuilt from zero, so nothing of an earlier section
    // remains in the arrays of a part the current kind does not have.
    sa.ConcreteArea.fill(0.0);
    sa.CoverConcreteArea.fill(0.0);
    sa.ConfinedConcreteArea.fill(0.0);
    sa.BarArea.fill(0.0);
    sa.CasingArea.fill(0.0);
    sa.CoreArea.fill(0.0);
    sa.CoreConcreteArea.fill(0.0);
    sa.HPSliceArea.fill(0.0);

    const Kind_Area_Steps* q = Area_Steps_of_Kind(kind);
    if (q == nullptr) return;
    for (Area_Step step : q->steps) {
        if (step != nullptr) step();
    }

    if (kind == K.i_Kind_DrilledShaftConfined) {
        const int n = Slice_Count();
        sa.rd_TotalBarArea = 0.0;
        sa.rd_TotalConfinedArea = 0.0;
        sa.rd_TotalCoverArea = 0.0;
        for (int i = 1; i <= n; ++i) {
            sa.rd_TotalBarArea += sa.BarArea(i);
            sa.rd_TotalConfinedArea += sa.ConcreteArea(i);
            sa.rd_TotalCoverArea += sa.CoverConcreteArea(i);
        }
        sa.rd_TotalConcreteArea = sa.rd_TotalConfinedArea + sa.rd_TotalCoverArea;
    } else if (kind != K.i_Kind_SteelPipePile && kind != K.i_Kind_SteelHStrongPile &&
               kind != K.i_Kind_SteelHWeakPile) {
        Sum_Concrete_And_Bars();
    }
}

void Compute_Circle_Slice_Areas()
{
    CurrentSection_Block& cs = CurrentSection;
    const int n = Slice_Count();
    const double D = cs.rd_Depth;
    const double h = cs.rd_SliceThickness;
    SliceArray A;
    A.fill(0.0);
    for (int i = 1; i <= n; ++i) A(i) = fn_Circular_Segment_Area(D, i * h);
    for (int i = n; i >= 2; --i) A(i) = A(i) - A(i - 1);
    for (int i = 1; i <= n; ++i) SliceAreas.ConcreteArea(i) = A(i);
}

void Compute_Rebar_Slice_Areas()
{
    CurrentSection_Block& cs = CurrentSection;
    SliceAreas_Block& sa = SliceAreas;
    const int n = Slice_Count();
    sa.BarArea.fill(0.0);
    if (cs.NumBars < 0) return;
    int nbars = cs.NumBars;
    if (nbars > kMaxShapePoints) {
        Out(UNIT_REPORT) << "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = "
                         << std::to_string(cs.NumBars) << " (more than " << std::to_string(kMaxShapePoints)
                         << " bars)" << Endl;
        // Only the bars the position tables hold are placed.
        nbars = kMaxShapePoints;
    }
    for (int k = 1; k <= nbars; ++k) {
        const double de = std::sqrt(std::fabs(4.0 * cs.Abar(k) / cs.Pi));
        const double yt = cs.YbarRot(k) + cs.Dbar(k) / 2.0;
        const double yb = yt - cs.Dbar(k);
        int it = 0, ib = 0;
        Place_Circle_In_Slices(de, cs.Abar(k), yt, yb, 1.0, sa.BarArea, it, ib);
    }
    for (int i = 1; i <= n; ++i) sa.ConcreteArea(i) = sa.ConcreteArea(i) - sa.BarArea(i);
}

void Compute_Casing_Slice_Areas()
{
    CurrentSection_Block& cs = CurrentSection;
    SliceAreas_Block& sa = SliceAreas;
    const int n = Slice_Count();
    const double D = cs.rd_Depth;
    const double t = cs.rd_CasingWall;
    sa.CasingArea.fill(0.0);
    if (t <= 0.0 || n < 1) return;

    SliceArray W;
    W.fill(0.0);
    for (int i = 1; i <= n - 1; ++i) W(i) = fn_Circular_Segment_Area(D, D / 2.0 - cs.SliceY(i));
    W(n) = cs.Pi * D * D / 4.0;
    for (int i = n; i >= 2; --i) W(i) = W(i) - W(i - 1);
    for (int i = 1; i <= n; ++i) sa.CasingArea(i) = W(i);

    // Inner circle; a wall of half the diameter or more leaves no inside.
    const double Di = D - 2.0 * t;
    if (Di > 0.0) {
        int it = 0, ib = 0;
        Place_Circle_In_Slices(Di, cs.Pi * Di * Di / 4.0, D / 2.0 - t, -D / 2.0 + t, -1.0, sa.CasingArea, it, ib);
    }

    if (cs.i_MaterialClass != MaterialCodes.i_MaterialClass_Steel) {
        for (int i = 1; i <= n; ++i) sa.ConcreteArea(i) = sa.ConcreteArea(i) - sa.CasingArea(i);
    }
}

void Compute_Core_Slice_Areas(const int& k)
{
    CurrentSection_Block& cs = CurrentSection;
    SliceAreas_Block& sa = SliceAreas;
    const int n = Slice_Count();
    const double Do = cs.CoreOuterDiameter(k);
    const double yc = cs.RotCorePointY(k);
    const double tc = cs.rd_CoreSteelWall;
    sa.CoreArea.fill(0.0);
    sa.CoreConcreteArea.fill(0.0);

    Place_Circle_In_Slices(Do, cs.Pi * Do * Do / 4.0, yc + Do / 2.0, yc - Do / 2.0, 1.0, sa.CoreArea,
                           sa.i_CoreTopSlice, sa.i_CoreBottomSlice);
    for (int i = 1; i <= n; ++i) sa.ConcreteArea(i) = sa.ConcreteArea(i) - sa.CoreArea(i);

    if (tc <= 0.0 && !Is_True(cs.b_FillCoreWithConcrete)) return;

    const double Di = Do - 2.0 * tc;
    SliceArray inner;
    inner.fill(0.0);
    if (Di > 0.0) {
        int it = 0, ib = 0;
        Place_Circle_In_Slices(Di, cs.Pi * Di * Di / 4.0, yc + Do / 2.0 - tc, yc - Do / 2.0 + tc, 1.0, inner, it, ib);
    }
    for (int i = 1; i <= n; ++i) sa.CoreArea(i) = sa.CoreArea(i) - inner(i);

    if (cs.i_CoreConcreteModel != MaterialCodes.i_ConcreteModel_None) {
        sa.rd_TotalCoreConcreteArea = 0.0;
        for (int i = 1; i <= n; ++i) {
            sa.CoreConcreteArea(i) = inner(i);
            sa.rd_TotalCoreConcreteArea += inner(i);
        }
    }
    if (!Is_True(cs.b_FillCoreWithConcrete)) {
        sa.CoreConcreteArea.fill(0.0);
        sa.rd_TotalCoreConcreteArea = 0.0;
    }
}

void Compute_HP_Slice_Areas()
{
    CurrentSection_Block& cs = CurrentSection;
    SliceAreas_Block& sa = SliceAreas;
    const int n = Slice_Count();
    sa.HPSliceArea.fill(0.0);
    double bottom = 0.0, top = 0.0;
    Find_Polygon_Y_Range(cs.RotInnerOutlineX, cs.RotInnerOutlineY, cs.i_NumInnerOutlinePoints, bottom, top);
    sa.i_HTopSlice = fn_FindSliceY(top);
    sa.i_HBottomSlice = fn_FindSliceY(bottom);
    // An H whose top reaches above the first slice level starts in slice 1.
    if (top > cs.SliceY(0) && sa.i_HTopSlice > sa.i_HBottomSlice) sa.i_HTopSlice = 1;
    for (int i = sa.i_HTopSlice; i <= sa.i_HBottomSlice; ++i) {
        sa.HPSliceArea(i) = fn_Polygon_Area_Between_Levels(cs.RotInnerOutlineX, cs.RotInnerOutlineY,
                                                           cs.i_NumInnerOutlinePoints, cs.SliceY(i), cs.SliceY(i - 1));
    }
    for (int i = 1; i <= n; ++i) sa.ConcreteArea(i) = sa.ConcreteArea(i) - sa.HPSliceArea(i);
}

void Transform_Polygon(const PointList& source_x, const PointList& source_y, PointList& target_x,
                       PointList& target_y, const int& n)
{
    const CurrentSection_Block& cs = CurrentSection;
    target_x.fill(0.0);
    target_y.fill(0.0);
    const int m = n > kMaxShapePoints ? kMaxShapePoints : n;
    for (int k = 1; k <= m; ++k) {
        const double x = source_x(k);
        const double y = source_y(k);
        target_x(k) = cs.DirectionMatrix(1, 1) * x + cs.DirectionMatrix(1, 2) * y;
        target_y(k) = cs.DirectionMatrix(2, 1) * x + cs.DirectionMatrix(2, 2) * y;
    }
}

void Find_Polygon_Y_Range(const PointList& x, const PointList& y, const int& n, double& ymin, double& ymax)
{
    (void)x;
    ymin = y(1);
    ymax = y(1);
    const int m = n > kMaxShapePoints ? kMaxShapePoints : n;
    for (int k = 2; k <= m; ++k) {
        if (y(k) < ymin) ymin = y(k);
        if (y(k) > ymax) ymax = y(k);
    }
}

double fn_Polygon_Area(const PointList& x, const PointList& y, const int& n)
{
    if (n < 3 || n > kMaxShapePoints) return 0.0;
    double sum = 0.0;
    for (int k = 1; k <= n; ++k) {
        const int k1 = (k == n) ? 1 : k + 1;
        sum += x(k) * y(k1) - x(k1) * y(k);
    }
    return 0.5 * sum;
}

void Clip_Polygon_Edge(const double& xp, const double& yp, const bool& p_inside, const double& xq, const double& yq,
                       const bool& q_inside, const double& level, PointList& out_x, PointList& out_y, int& m)
{
    auto append = [&](double x, double y) {
        if (m >= kMaxShapePoints) return;   // the output polygon is full
        ++m;
        out_x(m) = x;
        out_y(m) = y;
    };
    auto crossing_x = [&]() {
        if (xq != xp) return xp + (level - yp) / ((yq - yp) / (xq - xp));
        return xp;
    };
    if (p_inside && q_inside) {
        if (m == 0) append(xp, yp);
        append(xq, yq);
    } else if (p_inside && !q_inside) {
        if (m == 0) append(xp, yp);
        append(crossing_x(), level);
    } else if (!p_inside && q_inside) {
        append(crossing_x(), level);
        append(xq, yq);
    }
}

double fn_Polygon_Area_Below_Level(const PointList& x, const PointList& y, const int& n, const double& level)
{
    const int nv = n > kMaxShapePoints ? kMaxShapePoints : n;
    if (nv < 1) return 0.0;
    PointList ox, oy;
    ox.fill(0.0);
    oy.fill(0.0);
    int m = 0;
    for (int k = 1; k <= nv; ++k) {
        const int p = k;
        const int q = (k == nv) ? 1 : k + 1;
        const bool p_in = y(p) <= level;
        const bool q_in = y(q) <= level;
        Clip_Polygon_Edge(x(p), y(p), p_in, x(q), y(q), q_in, level, ox, oy, m);
    }
    if (m > 1 && ox(1) == ox(m) && oy(1) == oy(m)) --m;
    // Remove near-duplicate vertices: points that differ only by the rounding
    // of a crossing computed at a vertex. The tolerance is relative to the
    // size of the polygon, so that a section is sliced alike in inches and in
    // meters, and small enough that two distinct vertices (a slice level close
    // to a flange edge) are never merged.
    double xmin = x(1), xmax = x(1), ymin = y(1), ymax = y(1);
    for (int k = 2; k <= nv; ++k) {
        xmin = std::min(xmin, x(k));
        xmax = std::max(xmax, x(k));
        ymin = std::min(ymin, y(k));
        ymax = std::max(ymax, y(k));
    }
    const double size = std::max(xmax - xmin, ymax - ymin);
    const double merge2 = (kVertexMergeTolerance * size) * (kVertexMergeTolerance * size);
    int i = 1;
    while (i < m) {
        int j = i + 1;
        while (j <= m) {
            const double dx = ox(i) - ox(j);
            const double dy = oy(i) - oy(j);
            if (dx * dx + dy * dy < merge2) {
                for (int r = j; r < m; ++r) {
                    ox(r) = ox(r + 1);
                    oy(r) = oy(r + 1);
                }
                --m;
                if (i > 1) --i;
            }
            ++j;
        }
        ++i;
    }
    return fn_Polygon_Area(ox, oy, m);
}

double fn_Polygon_Area_Between_Levels(const PointList& x, const PointList& y, const int& n, const double& lower,
                                      const double& upper)
{
    return fn_Polygon_Area_Below_Level(x, y, n, upper) - fn_Polygon_Area_Below_Level(x, y, n, lower);
}

double fn_Arccos(double& b)
{
    const double pi = 3.141592653589793;
    if (std::fabs(b) > 1.0) {
        if (b > 0.99) b = 1.0;
        if (b < -0.99) b = -1.0;
    }
    if (std::fabs(b) < 1.0e-12) return pi / 2.0;
    double a = std::atan(std::sqrt(std::fabs(1.0 - b * b)) / b);
    if (b < 0.0) a += pi;
    return a;
}

double fn_Circular_Segment_Area(const double& D, const double& h)
{
    // A circle without diameter has no area (and no segment height ratio).
    if (!(D > 0.0)) return 0.0;
    double b = 1.0 - h / (0.5 * D);
    const double a = fn_Arccos(b);
    return D * D / 8.0 * (2.0 * a - std::sin(2.0 * a));
}

int fn_FindSliceY(const double& y)
{
    const CurrentSection_Block& cs = CurrentSection;
    const int n = Slice_Count();
    for (int i = 1; i <= n; ++i) {
        if (cs.SliceY(i - 1) >= y && y > cs.SliceY(i)) return i;
    }
    return n < 1 ? 1 : n;
}

} // namespace quirn
