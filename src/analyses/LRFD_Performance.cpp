// LRFD performance check: for every load combination and pile section, the
// largest moment and shear developed in the section against the section's
// factored capacities (the combination's resistance factor times the nominal
// capacity, the moment capacity taken at the combination's axial thrust),
// with the fractions, the critical combinations and the pass/fail table.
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
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "run/Error_Stop.h"

namespace quirn {

namespace {

constexpr int kElasticSection = 11;         // elastic section: unlimited strength
constexpr int kElasticPlasticSection = 12;  // elastic-plastic section: nodal capacities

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

// Factored moment capacity at the combination's thrust for sections whose
// nominal capacity comes from the moment-curvature analysis: phi_f times the
// nominal capacity interpolated linearly at the thrust P / phi_f, held at the
// first and last levels without extrapolation.
double Interpolated_Moment_Capacity(int s, int i, double phi_f)
{
    const LRFDFactoredLoads_Block& L = LRFDFactoredLoads;
    const int n = Clamp_Count(L.i_Number_of_LRFD_Thrusts, kLRFDThrustLevels);
    if (n < 1) return 0.0;
    const double scale = AnalysisControl.IUNITS == 1 ? 1000.0 : 1.0;  // kips to lbs
    const double P = L.LRFDFactoredAxial(i);
    auto T = [&](int k) { return L.LRFDAxialThrust(k) * scale; };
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
// visiting combinations in order and sections within each.
template <typename Table>
void Find_Critical(const Table& frac, int nc, int ns, int& crit_case, int& crit_section)
{
    crit_case = 1;
    crit_section = 1;
    double largest = frac(1, 1);
    for (int i = 1; i <= nc; ++i)
        for (int s = 1; s <= ns; ++s)
            if (frac(s, i) > largest) {
                largest = frac(s, i);
                crit_case = i;
                crit_section = s;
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
    } else if (fraction < 1.0) {
        Write_Heading_Cell("   Pass   ", W);
    } else {
        Write_Heading_Cell("   FAIL   ", W);
        Record_Warning(-400);
        LRFDPerformance.i_Number_of_LRFD_Failures += 1;
    }
}

void Write_Row(int i, int s)
{
    const LRFDTableLayout_Block& Lay = LRFDTableLayout;
    const LRFDPerformance_Block& P = LRFDPerformance;
    const LRFDInput_Block& In = LRFDInput;
    const LoadCaseResults_Block& R = LoadCaseResults;
    const int W = Lay.i_LRFDColumnWidth;
    const bool elastic = PileSectionRecords(s).i_SectionType == kElasticSection;
    OutUnit& rpt = Out(UNIT_REPORT);

    for (int k = 1; k <= 15; ++k) {
        const int code = Lay.i_LRFDColumns(k);
        if (!Valid_Code(code)) continue;
        Write_Column_Gap(k);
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
        case 6:
            if (elastic) Write_Heading_Cell("    N/A   ", W);
            else Write_Real_Field(P.LRFDMomentFraction(s, i), W);
            break;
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
        case 14:
            if (elastic) Write_Heading_Cell("    N/A   ", W);
            else Write_Real_Field(P.LRFDShearFraction(s, i), W);
            break;
        case 15: Write_Verdict(elastic, P.LRFDShearFraction(s, i), W); break;
        default: break;
        }
    }
    Write_Blank_Line();
}

} // namespace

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

    OutUnit& rpt = Out(UNIT_REPORT);
    Write_Blank_Line();
    if (P.i_Number_of_LRFD_Failures == 0)
        rpt << "All LRFD load combinations have passed for all pile sections." << Endl;
    else
        rpt << I(P.i_Number_of_LRFD_Failures) << " LRFD load combinations have failed." << Endl;
}

} // namespace quirn
