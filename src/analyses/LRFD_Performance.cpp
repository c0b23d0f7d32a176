// LRFD performance check: for every load combination and pile section, the
// largest moment and shear developed in the section against the section's
// factored capacities (the combination's resistance factor times the nominal
// capacity, the moment capacity taken at the combination's axial thrust),
// with the fractions, the critical combinations and the pass/fail table.
// A combination without a solution gets its rows but no values and no
// verdict, and takes no part in the critical combinations or the counts.
// Before the load cases, the capacities the check will use are verified.
#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/LRFD_Checks.h"
#include "data/AnalysisControl.h"
#include "data/LRFDFactoredLoads.h"
#include "data/LRFDInput.h"
#include "data/LRFDPerformance.h"
#include "data/LRFDTableLayout.h"
#include "data/LoadCaseResults.h"
#include "data/NodeMomentCapacity.h"
#include "data/NodeShearCapacity.h"
#include "data/PileHeadLoading.h"
#include "data/PileNodeArrays.h"
#include "data/PileSectionRecords.h"
#include "data/SectionMomentCapacity.h"
#include "input/Free_Format.h"
#include "input/Section_Input.h"
#include "report/File_Units.h"
#include "report/Number_Format.h"
#include "report/Report_Writers.h"
#include "run/Error_Stop.h"

namespace quirn {

namespace {

constexpr int kElasticSection = 11;         // elastic section: unlimited strength
constexpr int kElasticPlasticSection = 12;  // elastic-plastic section: nodal capacities
constexpr int kErrNoLRFDCapacity = 47;      // Input Data Error: a capacity the check needs is missing

// Header texts of the column codes 1..15: four heading lines, then the US
// customary and the SI unit line. Codes 3..10 and 12..15 are 10-character
// cells centred in the column width; codes 1, 2 and 11 stand as written.
struct LRFDColumn {
    const char* head[4];
    const char* unit_us;
    const char* unit_si;
};

const std::string kNameBlank(44, ' ');

const LRFDColumn kColumns[16] = {
    {{"", "", "", ""}, "", ""},  // no code 0
    {{"    ", "Load", "Case", " No."}, "    ", "    "},
    {{"       ", "       ", "Section", "  No.  "}, "       ", "       "},
    {{"          ", "Resistance", "  Factor  ", "for Moment"}, "          ", "          "},
    {{" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   "},
    {{"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   "},
    {{"Fact. Mom.", " Fraction ", " Developed", "in Section"}, "          ", "          "},
    {{" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, "          ", "          "},
    {{"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    "},
    {{"          ", " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  "},
    {{"          ", " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians "},
    {{nullptr, nullptr, nullptr, "        Name of Load Case Combination        "}, nullptr, nullptr},
    {{"          ", "Resistance", "  Factor  ", " for Shear"}, "          ", "          "},
    {{" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    "},
    {{"Fac. Shear", " Fraction ", " Developed", "in Section"}, "          ", "          "},
    {{" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, "          ", "          "},
};

bool Valid_Code(int code) { return code >= 1 && code <= 15; }
bool Centred_Code(int code) { return Valid_Code(code) && code != 1 && code != 2 && code != 11; }
bool Valid_Node(int j) { return j >= 1 && j <= kCapacityNodes; }

int Clamp_Count(int n, int hi) { return n < 0 ? 0 : (n > hi ? hi : n); }

// A combination whose load case converged; the others have no results.
bool Solved(int i) { return LoadCaseResults.i_Case_Completed(i) != 0; }

// A check that does not pass: a fraction of 1 or more, an infinite one and
// one that is not a number (no usable capacity) all fail.
bool Check_Fails(bool elastic, double fraction) { return !elastic && !(fraction < 1.0); }

bool Is_Elastic(int s) { return PileSectionRecords(s).i_SectionType == kElasticSection; }

// The gap written before every column of the list but the first.
void Write_Column_Gap(int k)
{
    if (k > 1) Write_Blank_Columns(LRFDTableLayout.i_LRFDColumnGap);
}

// Heading line 1..4 (line 5 is the unit line, 6 the dashes).
void Write_Header_Line(int line, int units)
{
    const LRFDTableLayout_Block& Lay = LRFDTableLayout;
    const int W = Lay.i_LRFDColumnWidth;
    OutUnit& rpt = Out(UNIT_REPORT);
    for (int k = 1; k <= 15; ++k) {
        const int code = Lay.i_LRFDColumns(k);
        if (!Valid_Code(code)) continue;
        Write_Column_Gap(k);
        const LRFDColumn& c = kColumns[code];
        if (line <= 4) {
            if (code == 11) rpt << (line == 4 ? c.head[3] : kNameBlank);
            else if (Centred_Code(code)) Write_Heading_Cell(c.head[line - 1], W);
            else rpt << c.head[line - 1];
        } else if (line == 5) {
            if (code == 11) rpt << kNameBlank;
            else if (!Centred_Code(code)) rpt << c.unit_us;
            else if (units == 1) Write_Heading_Cell(c.unit_us, W);
            else if (units == 2) Write_Heading_Cell(c.unit_si, W);
            // another unit code: the cell is left out, its gap stays
        } else {
            if (code == 1) rpt << "----";
            else if (code == 2) rpt << "-------";
            else if (code == 11) rpt << std::string(45, '-');
            else rpt << std::string(W > 0 ? W : 0, '-');
        }
    }
    Write_Blank_Line();
}

// Factored capacity of a tapered elastic-plastic section: the node of the
// section with the largest ratio of developed to factored capacity (the first
// such node on ties). Returns false when the section holds no node.
bool Scan_Section_Nodes(int s, int i, double phi, bool shear, double& cap, double& dev, int& node)
{
    const PileNodeArrays_Block& A = PileNodeArrays;
    const LoadCaseResults_Block& R = LoadCaseResults;
    int first = A.Section_First_Node(s), last = A.Section_Last_Node(s);
    if (!Valid_Node(first)) return false;
    if (last > kCapacityNodes) last = kCapacityNodes;
    if (last < first) return false;

    double best_ratio = 0.0;
    int best = 0;
    for (int j = first; j <= last; ++j) {
        const double c = phi * (shear ? NodeShearCapacity(j) : NodeMomentCapacity(j));
        const double d = shear ? R.V_Case(j, i) : R.M_Case(j, i);
        const double r = std::fabs(d / c);
        if (best == 0 || r > best_ratio) {
            best = j;
            best_ratio = r;
        }
    }
    cap = phi * (shear ? NodeShearCapacity(best) : NodeMomentCapacity(best));
    dev = shear ? R.V_Case(best, i) : R.M_Case(best, i);
    node = best;
    return true;
}

constexpr int kUserCurveSection = 13;  // section given by the user's moment-EI curves

// The thrust levels at which section s has a nominal moment capacity, in the
// force unit of the factored axial loads (lb or kN): the LRFD levels for
// computed sections, the thrusts of its own curves for a user-defined section.
int Capacity_Thrust_Count(int s)
{
    const PileSectionRecord& sec = PileSectionRecords(s);
    if (sec.i_SectionType == kUserCurveSection) return Clamp_Count(sec.i_NumUserCurves, kMaxUserCurves);
    return Clamp_Count(LRFDFactoredLoads.i_Number_of_LRFD_Thrusts, kLRFDThrustLevels);
}

double Capacity_Thrust(int s, int k)
{
    const PileSectionRecord& sec = PileSectionRecords(s);
    if (sec.i_SectionType == kUserCurveSection) return sec.UserCurveThrust(k);
    const double scale = AnalysisControl.IUNITS == 1 ? 1000.0 : 1.0;  // kips to lbs
    return LRFDFactoredLoads.LRFDAxialThrust(k) * scale;
}

// Factored moment capacity at the combination's thrust for sections whose
// nominal capacity comes from their moment-curvature curves: phi_f times the
// nominal capacity interpolated linearly at the thrust P / phi_f, held at the
// first and last levels without extrapolation.
double Interpolated_Moment_Capacity(int s, int i, double phi_f)
{
    const int n = Capacity_Thrust_Count(s);
    if (n < 1) return 0.0;
    const double P = LRFDFactoredLoads.LRFDFactoredAxial(i);
    auto T = [&](int k) { return Capacity_Thrust(s, k); };
    if (P <= phi_f * T(1)) return phi_f * SectionMomentCapacity(s, 1);
    if (P >= phi_f * T(n)) return phi_f * SectionMomentCapacity(s, n);
    for (int k = 1; k <= n - 1; ++k) {
        if (P <= phi_f * T(k + 1)) {
            const double m1 = SectionMomentCapacity(s, k), m2 = SectionMomentCapacity(s, k + 1);
            return phi_f * m1 + (P - phi_f * T(k)) * (m2 - m1) / (T(k + 1) - T(k));
        }
    }
    return phi_f * SectionMomentCapacity(s, n);  // only a thrust that is not a number gets here
}

void Check_Moments(int nc, int ns)
{
    const LRFDInput_Block& In = LRFDInput;
    const LoadCaseResults_Block& R = LoadCaseResults;
    const LRFDFactoredLoads_Block& L = LRFDFactoredLoads;
    LRFDPerformance_Block& P = LRFDPerformance;

    P.LRFDDevMoment.fill(0.0);
    P.LRFDFactMomentCap.fill(0.0);
    P.LRFDMomentFraction.fill(0.0);
    // The node of the largest ratio belongs to this run's node scans only, so
    // the critical-case report never shows a node left by an earlier run.
    P.LRFDNodeMaxMoment.fill(0);

    for (int i = 1; i <= nc; ++i) {
        if (!Solved(i)) continue;  // no developed moment to check
        const double phi_f = In.LRFDPhiFlexure(i);
        for (int s = 1; s <= ns; ++s) {
            const PileSectionRecord& sec = PileSectionRecords(s);
            double D = R.Mmax_Section_Case(s, i);
            double cap = 0.0;
            if (sec.i_SectionType == kElasticSection) {
                P.LRFDDevMoment(s, i) = D;
                continue;  // unlimited strength: no capacity, fraction 0
            }
            if (sec.i_SectionType == kElasticPlasticSection && Is_True(sec.b_Tapered)) {
                int node = 0;
                if (Scan_Section_Nodes(s, i, phi_f, false, cap, D, node)) P.LRFDNodeMaxMoment(s, i) = node;
            } else if (sec.i_SectionType == kElasticPlasticSection) {
                if (sec.i_ElasticShape == 4 || sec.i_ElasticShape == 5) {
                    int k = L.i_LRFD_Thrust_Index(i);
                    if (k < 1 || k > kLRFDThrustLevels) k = 1;
                    cap = phi_f * SectionMomentCapacity(s, k);
                } else {
                    // Shapes 1, 2, 3, 6 and the AISC and general shapes 7, 8,
                    // 9, whose nodal capacity follows the plastic moment along
                    // the section: the capacity at the node of the largest moment.
                    int j = R.Node_Mmax_Section_Case(s, i);
                    if (!Valid_Node(j)) j = PileNodeArrays.Section_First_Node(s);
                    cap = Valid_Node(j) ? phi_f * NodeMomentCapacity(j) : 0.0;
                }
            } else {
                cap = Interpolated_Moment_Capacity(s, i, phi_f);
            }
            P.LRFDDevMoment(s, i) = D;
            P.LRFDFactMomentCap(s, i) = cap;
            P.LRFDMomentFraction(s, i) = std::fabs(D / cap);
        }
    }
}

void Check_Shears(int nc, int ns)
{
    const LRFDInput_Block& In = LRFDInput;
    const LoadCaseResults_Block& R = LoadCaseResults;
    LRFDPerformance_Block& P = LRFDPerformance;

    P.LRFDDevShear.fill(0.0);
    P.LRFDShearFraction.fill(0.0);
    P.LRFDNodeMaxShear.fill(1);

    for (int i = 1; i <= nc; ++i) {
        if (!Solved(i)) continue;  // no developed shear to check
        const double phi_v = In.LRFDPhiShear(i);
        for (int s = 1; s <= ns; ++s) {
            const PileSectionRecord& sec = PileSectionRecords(s);
            double D = R.Vmax_Section_Case(s, i);
            double cap = 0.0;
            if (sec.i_SectionType == kElasticSection) {
                P.LRFDDevShear(s, i) = D;
                P.LRFDFactShearCap(s, i) = 0.0;
                continue;
            }
            if (sec.i_SectionType == kElasticPlasticSection && Is_True(sec.b_Tapered)) {
                int node = 0;
                if (Scan_Section_Nodes(s, i, phi_v, true, cap, D, node)) P.LRFDNodeMaxShear(s, i) = node;
            } else {
                cap = phi_v * sec.rd_ShearCapacityTop;
            }
            P.LRFDDevShear(s, i) = D;
            P.LRFDFactShearCap(s, i) = cap;
            P.LRFDShearFraction(s, i) = std::fabs(D / cap);
        }
    }
}

// The critical entry of a fraction table: the first largest fraction,
// visiting combinations in order and sections within each. Combinations
// without a solution are passed over; when none has one, the critical
// combination and section are 0.
template <typename Table>
void Find_Critical(const Table& frac, int nc, int ns, int& crit_case, int& crit_section)
{
    crit_case = 0;
    crit_section = 0;
    double largest = 0.0;
    for (int i = 1; i <= nc; ++i) {
        if (!Solved(i)) continue;
        for (int s = 1; s <= ns; ++s)
            if (crit_case == 0 || frac(s, i) > largest) {
                largest = frac(s, i);
                crit_case = i;
                crit_section = s;
            }
    }
}

// A resistance factor shown as a 10-character cell: F7.2 and three blanks.
void Write_Factor_Cell(double phi, int W)
{
    const std::string cell = Render_Field(F(phi, 7, 2), Out(UNIT_REPORT).mark()) + "   ";
    Write_Heading_Cell(cell, W);
}

// Verdict of one check; a FAIL is counted and recorded as warning 400. A
// fraction of exactly 1, an infinite one and one that is not a number fail.
void Write_Verdict(bool elastic, double fraction, int W)
{
    if (elastic) {
        Write_Heading_Cell("    N/A   ", W);
    } else if (!Check_Fails(elastic, fraction)) {
        Write_Heading_Cell("   Pass   ", W);
    } else {
        Write_Heading_Cell("   FAIL   ", W);
        Record_Warning(-400);
        LRFDPerformance.i_Number_of_LRFD_Failures += 1;
    }
}

// A text cell of the table's value width, centred (the odd blank to the
// left); a text wider than the column is cut to a 10-character cell.
void Write_Text_Cell(const std::string& text, int W)
{
    const int len = static_cast<int>(text.size());
    if (W < len) {
        Write_Heading_Cell(text, W);
        return;
    }
    const int left = (W - len + 1) / 2;
    Out(UNIT_REPORT) << std::string(left, ' ') << text << std::string(W - len - left, ' ');
}

// A fraction cell: the value, or for a check without a usable capacity (an
// infinite fraction, or one that is not a number) the words "No capacity".
void Write_Fraction_Cell(bool elastic, double fraction, int W)
{
    if (elastic) Write_Heading_Cell("    N/A   ", W);
    else if (std::isfinite(fraction)) Write_Real_Field(fraction, W);
    else Write_Text_Cell("No capacity", W);
}

// Columns that describe the combination and section rather than its results:
// the only ones filled on the rows of a combination without a solution.
bool Describing_Code(int code) { return code == 1 || code == 2 || code == 3 || code == 11 || code == 12; }

// One row of the table. A combination without a solution keeps its number,
// section, resistance factors and name; its value cells stay blank and every
// verdict reads "No solution".
void Write_Row(int i, int s)
{
    const LRFDTableLayout_Block& Lay = LRFDTableLayout;
    const LRFDPerformance_Block& P = LRFDPerformance;
    const LRFDInput_Block& In = LRFDInput;
    const LoadCaseResults_Block& R = LoadCaseResults;
    const int W = Lay.i_LRFDColumnWidth;
    const bool elastic = Is_Elastic(s);
    const bool solved = Solved(i);
    OutUnit& rpt = Out(UNIT_REPORT);

    for (int k = 1; k <= 15; ++k) {
        const int code = Lay.i_LRFDColumns(k);
        if (!Valid_Code(code)) continue;
        Write_Column_Gap(k);
        if (!solved && !Describing_Code(code)) {
            if (code == 7 || code == 15) Write_Text_Cell("No solution", W);
            else Write_Blank_Columns(W);
            continue;
        }
        switch (code) {
        case 1:
            if (s == 1) rpt << I(i, 3) << " ";
            else rpt << "    ";
            break;
        case 2: rpt << I(s, 4) << "   "; break;
        case 3: Write_Factor_Cell(In.LRFDPhiFlexure(i), W); break;
        case 4:
            if (elastic) Write_Heading_Cell(" Infinite ", W);
            else Write_Real_Field(P.LRFDFactMomentCap(s, i), W);
            break;
        case 5: Write_Real_Field(P.LRFDDevMoment(s, i), W); break;
        case 6: Write_Fraction_Cell(elastic, P.LRFDMomentFraction(s, i), W); break;
        case 7: Write_Verdict(elastic, P.LRFDMomentFraction(s, i), W); break;
        case 8: Write_Real_Field(P.LRFDDevShear(s, i), W); break;
        case 9: Write_Real_Field(R.Ytop_Summary_Case(i), W); break;
        case 10: Write_Real_Field(R.Slopetop_Summary_Case(i), W); break;
        case 11: rpt << In.LRFDCombinationName(i).str().substr(0, 45); break;
        case 12: Write_Factor_Cell(In.LRFDPhiShear(i), W); break;
        case 13:
            if (elastic) Write_Heading_Cell(" Infinite ", W);
            else Write_Real_Field(P.LRFDFactShearCap(s, i), W);
            break;
        case 14: Write_Fraction_Cell(elastic, P.LRFDShearFraction(s, i), W); break;
        case 15: Write_Verdict(elastic, P.LRFDShearFraction(s, i), W); break;
        default: break;
        }
    }
    Write_Blank_Line();
}

// Whether the table's column list holds the verdict of a check.
bool Table_Shows(int verdict_code)
{
    for (int k = 1; k <= 15; ++k)
        if (LRFDTableLayout.i_LRFDColumns(k) == verdict_code) return true;
    return false;
}

// The solved combinations of which at least one section fails the check.
template <typename Table>
int Failed_Combinations(const Table& frac, int nc, int ns)
{
    int failed = 0;
    for (int i = 1; i <= nc; ++i) {
        if (!Solved(i)) continue;
        for (int s = 1; s <= ns; ++s)
            if (Check_Fails(Is_Elastic(s), frac(s, i))) {
                ++failed;
                break;
            }
    }
    return failed;
}

// "1 LRFD load combination has" / "2 LRFD load combinations have".
std::string Combinations_Have(int n)
{
    return Format_I(n, 0) + (n == 1 ? " LRFD load combination has" : " LRFD load combinations have");
}

// One closing line per check shown in the table, each naming its check; a
// line that all passed is written only when every combination has a
// solution. Then the number of combinations without a solution.
void Write_Closing_Lines(int nc, int ns)
{
    const LRFDPerformance_Block& P = LRFDPerformance;
    OutUnit& rpt = Out(UNIT_REPORT);
    int unsolved = 0;
    for (int i = 1; i <= nc; ++i)
        if (!Solved(i)) ++unsolved;

    auto closing = [&](const char* check, int failed) {
        if (failed > 0)
            rpt << Combinations_Have(failed) << " failed the " << check << " check." << Endl;
        else if (unsolved == 0)
            rpt << "All LRFD load combinations have passed the " << check << " check for all pile sections." << Endl;
        else if (unsolved < nc)
            rpt << "All LRFD load combinations with a solution have passed the " << check
                << " check for all pile sections." << Endl;
    };
    if (Table_Shows(7)) closing("moment", Failed_Combinations(P.LRFDMomentFraction, nc, ns));
    if (Table_Shows(15)) closing("shear", Failed_Combinations(P.LRFDShearFraction, nc, ns));
    if (unsolved > 0)
        rpt << Combinations_Have(unsolved) << " no solution and " << (unsolved == 1 ? "was" : "were")
            << " not checked." << Endl;
}

bool Usable_Capacity(double c) { return std::isfinite(c) && c > 0.0; }

// The first node of section s whose capacity in the table is not usable, or 0.
template <typename Table>
int Node_Without_Capacity(int s, const Table& cap)
{
    const int first = PileNodeArrays.Section_First_Node(s);
    const int last = std::min(PileNodeArrays.Section_Last_Node(s), kCapacityNodes);
    if (!Valid_Node(first)) return 0;
    for (int j = first; j <= last; ++j)
        if (!Usable_Capacity(cap(j))) return j;
    return 0;
}

// Why section s has no usable moment capacity for the check, or "".
std::string Missing_Moment_Capacity(int s)
{
    const PileSectionRecord& sec = PileSectionRecords(s);
    const std::string sn = Format_I(s, 0);
    if (sec.i_SectionType == kElasticPlasticSection) {
        const bool h_shape = !Is_True(sec.b_Tapered) && (sec.i_ElasticShape == 4 || sec.i_ElasticShape == 5);
        if (h_shape) {
            for (int k = 1; k <= Capacity_Thrust_Count(s); ++k)
                if (!Usable_Capacity(SectionMomentCapacity(s, k)))
                    return "The LRFD check of pile section " + sn + " needs a positive plastic moment capacity.";
            return "";
        }
        const int j = Node_Without_Capacity(s, NodeMomentCapacity);
        if (j == 0) return "";
        return "The LRFD check of pile section " + sn + " needs a positive plastic moment capacity at every node "
               "of the section; node " + Format_I(j, 0) + " has none.";
    }
    const int n = Capacity_Thrust_Count(s);
    if (n < 1) return "The LRFD check of pile section " + sn + " needs its nominal moment capacity, but no axial "
                      "thrust level gives one.";
    for (int k = 1; k <= n; ++k)
        if (!Usable_Capacity(SectionMomentCapacity(s, k)))
            return "The LRFD check of pile section " + sn + " needs its nominal moment capacity, but the "
                   "section has none at axial thrust level " + Format_I(k, 0) + ".";
    return "";
}

// Why section s has no usable shear capacity for the check, or "".
std::string Missing_Shear_Capacity(int s)
{
    const PileSectionRecord& sec = PileSectionRecords(s);
    const std::string sn = Format_I(s, 0);
    const bool ok = (sec.i_SectionType == kElasticPlasticSection && Is_True(sec.b_Tapered))
                        ? Node_Without_Capacity(s, NodeShearCapacity) == 0
                        : Usable_Capacity(sec.rd_ShearCapacityTop);
    if (ok) return "";
    return "Pile section 1 has a nominal shear capacity, so the LRFD check covers shear in every section, but "
           "pile section " + sn + " has no positive nominal shear capacity.";
}

} // namespace

bool Check_LRFD_Section_Capacities()
{
    int ns = Clamp_Count(i_NumSections, kLRFDSections);
    if (ns < 1) ns = 1;
    const bool shear = Is_True(PileSectionRecords(1).b_ShearCapacityGiven);
    for (int s = 1; s <= ns; ++s) {
        if (Is_Elastic(s)) continue;  // unlimited strength: nothing to check against
        std::string problem = Missing_Moment_Capacity(s);
        std::string solution = "Give the section the plastic moment capacity (elastic-plastic section), "
                               "moment-EI curves with positive moments (user-defined section), or dimensions, "
                               "materials and factored axial loads for which its moment capacity can be computed.";
        // The Location names the section's type line, or its shear capacity.
        const PileSectionRecord& sec = PileSectionRecords(s);
        const void* where = &sec.i_SectionType;
        if (problem.empty() && shear) {
            problem = Missing_Shear_Capacity(s);
            solution = "Give pile section " + Format_I(s, 0) + " a nominal shear capacity, or give none for "
                       "pile section 1 so that shear is not checked.";
            where = &sec.rd_ShearCapacityTop;
        }
        if (problem.empty()) continue;
        Point_Input_Error_At(where);
        Write_Section_Input_Error(kErrNoLRFDCapacity, problem, solution);
        return false;
    }
    return true;
}

void Check_LRFD_Performance()
{
    LRFDPerformance_Block& P = LRFDPerformance;
    const int units = AnalysisControl.IUNITS;
    // The combinations are the load cases of the run; the tables hold 100
    // combinations and 20 sections (the section driver raises 0 sections to 1).
    const int nc = Clamp_Count(PileHeadLoading.i_Number_of_Loads, kLRFDCombinations);
    int ns = Clamp_Count(i_NumSections, kLRFDSections);
    if (ns < 1) ns = 1;

    P.i_Number_of_LRFD_Failures = 0;
    for (int line = 1; line <= 6; ++line) Write_Header_Line(line, units);

    Check_Moments(nc, ns);
    Check_Shears(nc, ns);
    Find_Critical(P.LRFDMomentFraction, nc, ns, P.i_LRFD_Crit_Moment_Case, P.i_LRFD_Crit_Moment_Section);
    Find_Critical(P.LRFDShearFraction, nc, ns, P.i_LRFD_Crit_Shear_Case, P.i_LRFD_Crit_Shear_Section);

    for (int i = 1; i <= nc; ++i)
        for (int s = 1; s <= ns; ++s) Write_Row(i, s);

    Write_Blank_Line();
    Write_Closing_Lines(nc, ns);
}

} // namespace quirn
