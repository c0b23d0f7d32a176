// The frame of the p-y criteria: the pass over all layers in solution mode,
// the dispatch of a layer to its criterion by soil keyword with the rock-type
// bookkeeping, the curves printed at the p-y output depths, and the writers
// of the printed curve tables.
#include "soil/PY_Criteria.h"

#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/LoadCaseResults.h"
#include "data/PYCurveState.h"
#include "data/PYOutputDepths.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/SoilTypeTables.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "run/Depth_Compare.h"
#include "run/PY_Layer_Pass.h"
#include "run/Pile_Nodes.h"

namespace quirn {

namespace {

// How a criterion takes part in the rock-type bookkeeping of a solution pass.
enum Rock_Rule { kFlag, kCountThenFlag, kFlagThenCount, kNone };

// One row of kCriteria ties a soil keyword to its routine. The keyword is compared to the layer's
// soil type name exactly as written, trailing blanks included (as in "Sand    "). A name that
// matches no row gets no criterion.
struct Criterion {
    const char* keyword;
    void (*routine)(int&);
    int curves_two_directions;  // curves per depth when two directions are built
    // Chooses in Evaluate_Layer_In_Pass whether the layer is flagged before or after the rock
    // count goes up. A WeakRock layer counts itself first, so it is always flagged. A Vuggy LS
    // layer is flagged only when a rock-type layer lies above it, and then raises the count for
    // the layers below.
    Rock_Rule rock;
};

// In the order of comparison of the solution passes.
const Criterion kCriteria[] = {
    {"SoftClay", Compute_PY_SoftClay, 2, kFlag},
    {"SoftClyJ", Compute_PY_SoftClyJ, 2, kFlag},
    {"StfClyBW", Compute_PY_StfClyBW, 2, kFlag},
    {"StfClyAW", Compute_PY_StfClyAW, 2, kFlag},
    {"StfClyAK", Compute_PY_StfClyAK, 2, kFlag},
    {"Sand    ", Compute_PY_Sand, 2, kFlag},
    {"API Sand", Compute_PY_APISand, 2, kFlag},
    {"Liq Sand", Compute_PY_LiqSand, 1, kFlag},
    {"HyLiqSnd", Compute_PY_HyLiqSnd, 1, kFlag},
    {"Cem Silt", Compute_PY_CemSilt, 2, kFlag},
    {"User p-y", Compute_PY_UserPY, 1, kNone},
    {"WeakRock", Compute_PY_WeakRock, 1, kCountThenFlag},
    {"Vuggy LS", Compute_PY_VuggyLS, 1, kFlagThenCount},
    {"MassRock", Compute_PY_MassRock, 1, kFlagThenCount},
    {"KS Loess", Compute_PY_KSLoess, 1, kFlag},
    {"Piedmont", Compute_PY_Piedmont, 1, kFlagThenCount},
    {"Elast SG", Compute_PY_ElastSG, 1, kFlagThenCount},
};

// The criterion of layer L by its keyword, or null for a keyword without one.
const Criterion* Criterion_of_Layer(int L)
{
    int code = SoilLayerTable.i_SoilLayer_py_Type(L);
    // A code outside 1..kNumSoilTypes yields null before the name table is indexed.
    if (code < 1 || code > kNumSoilTypes) return nullptr;
    const FText<10>& name = SoilTypeTables.SoilTypeName(code);
    // The keywords are distinct, so at most one row can match. "Frz Soil", "Undefined" and any
    // other name fall through to null.
    for (const Criterion& c : kCriteria) {
        if (name == c.keyword) return &c;
    }
    return nullptr;
}

// Only sets the flag and never clears it. A layer is marked only when at least one rock-type layer
// has been counted earlier in the pass.
void Flag_If_Below_Rock(int L)
{
    if (PYCurveState.i_RockLayersAbove > 0) PYCurveState.b_LayerBelowRock(L) = kTrue;
}

// The pile nodes again after the output depths used the node arrays.
void Rebuild_Pile_Nodes()
{
    PileSolutionScalars_Block& S = PileSolutionScalars;
    PileNodeArrays_Block& A = PileNodeArrays;
    int inc = AnalysisControl.NumberPileIncrements;
    // With no increments the node arrays are left as the output-depth pass wrote them.
    if (inc < 1) return;
    S.i_Number_of_Nodes = inc + 1;
    // The node count is capped one below the slot count; the spacing h below still uses the full
    // increment count.
    if (S.i_Number_of_Nodes > kNodeSlots - 1) S.i_Number_of_Nodes = kNodeSlots - 1;
    double h = PYCurveState.rd_PileLength / inc;
    S.rd_Increment_Length = h;
    double cb = std::cos(PYCurveState.PileBatter);
    int N = S.i_Number_of_Nodes;
    for (int i = 1; i <= N; ++i) {
        A.X_Node(i) = (i - 1) * h;
        // Z is the vertical depth, the axial position times cos(batter).
        // Report_PY_Curves_At_Output_Depths uses the inverse, X = d / cos(batter).
        A.Z_Node(i) = A.X_Node(i) * cb;
    }
    // The last node is set exactly to the pile length, so rounding in (N - 1) * h cannot leave the
    // tip short. Example: length 600 and 3 increments give nodes at 0, 200, 400 and 600.
    A.X_Node(N) = PYCurveState.rd_PileLength;
    A.Z_Node(N) = PYCurveState.rd_PileLength * cb;
    // The node-to-layer and node-to-section assignments are redone because the output-depth pass
    // changed the nodes.
    Assign_Nodes_To_Layers(N);
    Assign_Nodes_To_Sections(N);
}

std::string Length_Word() { return AnalysisControl.IUNITS == AnalysisControl.i_SI ? "m" : "in"; }

void Write_Depth_Error_23(int unit, int i, double d)
{
    OutUnit& o = Out(unit);
    // The same message goes to each unit it is called with; the depth is printed in the internal
    // length unit, m or in.
    o << Endl << "**** Input Data Error No. 23 (This error is non-fatal) ****" << Endl << Endl;
    o << "p-y curves cannot be generated at depth number " << I(i) << Endl;
    o << "The specified depth for the generated p-y curve is " << F(d, 0, 3) << " " << Length_Word() << Endl;
    o << "This depth is above the ground surface for this soil profile." << Endl << Endl;
    o << "The elevation of the ground surface is " << F(PileSolutionScalars.rd_Ground_Surface_Depth, 0, 3) << " "
      << Length_Word() << " below the top of the pile." << Endl << Endl;
}

// One field of a printed p-y point, 12 columns, form by magnitude.
std::string PY_Field(double v)
{
    if (std::isnan(v)) return "Not-a-Number";
    double a = std::fabs(v);
    // Magnitudes below 1e-12 print as zero. This also clears the sign, so -1e-13 prints the same
    // as 0.
    if (a < 1e-12) { v = 0.0; a = 0.0; }
    if (a == 0.0 || a < 1e-25) return " " + Format_F(0.0, 11, 5, Out(UNIT_REPORT).mark());
    // Values above 99999999.99 take E form; values above 99999.99999 print with no decimals
    // (123456.7 gives 123457); values above 0.001 get 5 decimals; values from 1e-5 to 0.001 get 8
    // decimals (0.0005 prints as 0.00050000); smaller ones take E form. Every field is 12 columns
    // wide.
    if (a > 99999999.99) return Format_E(v, 12, 5, Out(UNIT_REPORT).mark());
    if (a > 99999.99999) return " " + Format_F(v, 11, 0, Out(UNIT_REPORT).mark());
    if (a > 0.001) return " " + Format_F(v, 11, 5, Out(UNIT_REPORT).mark());
    if (a >= 1e-5) return " " + Format_F(v, 11, 8, Out(UNIT_REPORT).mark());
    return Format_E(v, 12, 5, Out(UNIT_REPORT).mark());
}

} // namespace

bool Dispatch_PY_Criterion(int& L)
{
    // Used in curve mode. There is no rock bookkeeping here, because the caller restores the
    // below-rock state of each layer itself.
    const Criterion* c = Criterion_of_Layer(L);
    if (c == nullptr) return false;
    c->routine(L);
    return true;
}

bool Evaluate_Layer_In_Pass(int& L)
{
    const Criterion* c = Criterion_of_Layer(L);
    // A layer with no criterion reports true, so the caller still tests the run status.
    if (c == nullptr) return true;
    c->routine(L);
    // For User p-y the function returns false before the error test and without any rock
    // bookkeeping.
    if (c->rock == kNone) return false;
    // After an error the rock count and flags are left as they were.
    if (RunState.i_Error_Code > 0) return true;
    switch (c->rock) {
    case kFlag: Flag_If_Below_Rock(L); break;
    case kCountThenFlag: ++PYCurveState.i_RockLayersAbove; Flag_If_Below_Rock(L); break;
    case kFlagThenCount: Flag_If_Below_Rock(L); ++PYCurveState.i_RockLayersAbove; break;
    case kNone: break;
    }
    return true;
}

void Update_Soil_Moduli(int& iteration)
{
    // When the layer pass reports false, the moduli are left untouched.
    if (!PY_Layer_Pass()) return;
    // Only on the first iteration is a NaN modulus replaced with zero; later iterations keep
    // whatever the criteria stored.
    if (iteration == 1) {
        for (int i = 1; i <= PileSolutionScalars.i_Number_of_Nodes; ++i) {
            if (std::isnan(PileNodeArrays.Es_Node(i))) PileNodeArrays.Es_Node(i) = 0.0;
        }
    }
}

void Report_PY_Curves_At_Output_Depths(int& mode)
{
    PYCurveState_Block& C = PYCurveState;
    PileNodeArrays_Block& A = PileNodeArrays;
    C.i_PYDirection = 0;
    // Curves are built in two directions when the effective slope differs from zero by more than
    // 1e-14.
    C.i_PYNumDirections = std::fabs(C.EffectiveSlope) > 1e-14 ? 2 : 1;
    // Mode 1 writes no run message and no section heading.
    if (mode != 1) {
        Out(UNIT_RUNMSG) << Endl << "Computing p-y curves for output at user-specified depths." << Endl;
        Write_Section_Heading("p-y Curves Reported for Specified Depths");
    }
    int n = PYOutputDepths.i_Number_of_PY_Depths;
    // Output depth i is written into node slot i, so the count is capped by the node slots as well
    // as by kMaxPYDepths.
    if (n > kMaxPYDepths) n = kMaxPYDepths;
    if (n > kNodeSlots) n = kNodeSlots;
    double cb = std::cos(C.PileBatter);
    for (int i = 1; i <= n; ++i) {
        double d = PYOutputDepths.PY_Output_Record(i).rd_PY_Depth;
        // The first depth above the ground surface stops the whole report. It writes the error to
        // the report and to the run messages, sets a positive error code and writes a plot record
        // with zero points. It then restores the nodes; later depths are not placed.
        if (Depth_Is_Above(d, PileSolutionScalars.rd_Ground_Surface_Depth)) {
            Write_Depth_Error_23(UNIT_REPORT, i, d);
            Write_Depth_Error_23(UNIT_RUNMSG, i, d);
            RunState.i_Error_Code = 123;
            Out(UNIT_PLOT) << E(d, 15, 7) << I(0, 5) << Tab(105) << "Line 7:  p-y curve depth, no. p-y points" << Endl;
            Rebuild_Pile_Nodes();
            return;
        }
        A.Z_Node(i) = d;
        // The axial position is the vertical depth divided by cos(batter).
        A.X_Node(i) = d / cb;
        C.XPYOutputDepth(i) = d;
    }
    // Mode 1 returns here, and the node arrays keep holding the output depths.
    if (mode == 1) return;
    if (mode == 2) {
        // A depth that matches no interval keeps a maximum deflection of 0.
        for (int i = 1; i <= n; ++i) C.YMaxAtPYDepth(i) = 0.0;
        int inc = AnalysisControl.NumberPileIncrements;
        double h = inc > 0 ? C.rd_PileLength / inc : 0.0;
        PileSolutionScalars.rd_Increment_Length = h;
        int N = PileSolutionScalars.i_Number_of_Nodes;
        // An output depth on a node (within the depth tolerance), the tip
        // included, lies in the interval that ends there.
        for (int i = 1; i <= n && h > 0.0; ++i) {
            double xd = C.XPYOutputDepth(i);
            for (int k = 0; k <= N - 2; ++k) {
                if (!Depth_Is_Above(xd, k * h) && !Depth_Is_Below(xd, (k + 1) * h)) {
                    const FArray<double, kResultNodes>& Env = LoadCaseResults.Ymax_Envelope;
                    // Linear interpolation of the deflection envelope over the interval
                    // k*h..(k+1)*h. Example: h = 100 and depth 250 give k = 2 and Env(3) + (Env(4)
                    // - Env(3)) * 50 / 100. With depth tolerances, a depth of 200 already matches
                    // k = 1.
                    C.YMaxAtPYDepth(i) = Env(k + 1) + (Env(k + 2) - Env(k + 1)) / h * (xd - k * h);
                    break;
                }
            }
        }
    }
    // After this call, the layer node ranges read below refer to output-depth slots 1..n.
    Assign_PY_Output_Depths_To_Layers(n);

    int nl = Layers_In_Use();
    int count = n;
    if (C.i_PYNumDirections == 2) {
        count = 0;
        for (int L = 1; L <= nl; ++L) {
            int t = SoilLayerTable.i_TopNodeInLayer(L), b = SoilLayerTable.i_BottomNodeInLayer(L);
            // A top of 0 means the layer holds no output depth.
            if (t == 0 || t > b) continue;
            const Criterion* c = Criterion_of_Layer(L);
            // Example: a SoftClay layer holding depths 3..5 adds 2 * 3 = 6 curves; a Liq Sand
            // layer holding the same depths adds 3. Layers with no criterion add none.
            count += (c ? c->curves_two_directions : 0) * (b - t + 1);
        }
    }
    Out(UNIT_PLOT) << I(count, 5) << Tab(105) << "Line 6 : number of output p-y curves" << Endl;

    for (int L = 1; L <= nl; ++L) {
        // The rock count is set to 1 or 0 from the flag kept by the solution pass. Criteria thus
        // see whether the layer lies below rock without counting layers again.
        C.i_RockLayersAbove = Is_True(C.b_LayerBelowRock(L)) ? 1 : 0;
        if (SoilLayerTable.i_TopNodeInLayer(L) == 0) continue;
        PileSolutionScalars.i_Top_Node = SoilLayerTable.i_TopNodeInLayer(L);
        PileSolutionScalars.i_Bottom_Node = SoilLayerTable.i_BottomNodeInLayer(L);
        Dispatch_PY_Criterion(L);
        // An error returns before Rebuild_Pile_Nodes, so the node arrays keep holding the output
        // depths.
        if (RunState.i_Error_Code > 0) return;
        Out(UNIT_REPORT) << Endl << Endl << Endl;
    }
    Rebuild_Pile_Nodes();
}

void Write_PY_Table_Heading(int& unit_code)
{
    OutUnit& o = Out(UNIT_REPORT);
    // Code 1 gives the US heading and code 2 the SI heading. Any other code prints only the dashed
    // rule.
    if (unit_code == 1) o << Endl << "   y, inches         p, lbs/in   " << Endl;
    else if (unit_code == 2) o << Endl << "   y, meters          p, kN/m    " << Endl;
    o << "---------------   ---------------" << Endl;
}

void Write_PY_Point(double& y, double& p)
{
    // Two 12-column fields formed by PY_Field, six blanks apart.
    Out(UNIT_REPORT) << "  " << PY_Field(y) << "      " << PY_Field(p) << Endl;
}

} // namespace quirn
