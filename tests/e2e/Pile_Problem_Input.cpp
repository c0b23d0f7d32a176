// Input files of pile problems given in SI, and their runs read back in SI.
#include "Pile_Problem_Input.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Run_In_Child.h"

namespace quirn_test {

namespace {
// Used by the area and second-moment formulas of the pipe sections below.
const double kPi = 3.14159265358979323846;
} // namespace

// Seventeen significant digits are enough for any double to read back to the same value, so a unit
// conversion written here loses nothing (0.1 prints as 0.10000000000000001).
std::string Num(double v)
{
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}

std::string Input_Text(const Problem& P, bool us)
{
    // Each factor below turns an SI value of the problem into the value written to the file, for
    // example 12 m of depth is written as 39.370078740157481 ft.
    const double depth = us ? 1.0 / kFoot : 1.0;                 // m -> ft
    const double dim = us ? 1.0 / kInch : 1000.0;                // m -> in or mm
    // Area and second moment scale by the square and the fourth power of the section-dimension
    // factor: 1 m^2 is written as 1e6 mm^2 and 1 m^4 as 1e12 mm^4 in SI.
    const double area = dim * dim, inertia = area * area;
    const double stress = us ? kInch * kInch / kPound : 1.0;     // kPa -> psi
    const double force = us ? 1.0 / kPound : 1.0;                // kN -> lb
    const double moment = us ? 1.0 / (kPound * kInch) : 1.0;     // kN-m -> in-lb
    const double line_load = us ? kInch / kPound : 1.0;          // kN/m -> lb/in
    // The deflection limit, the tolerance and the p-y deflections use this factor, so 2.54 m
    // becomes 100 in and 2.54e-11 m becomes 1e-9 in.
    const double length = us ? 1.0 / kInch : 1.0;                // m -> in (internal lengths)
    // Converts one soil-property value by its kind letter; in SI every value passes through
    // unchanged, and so does any letter other than g, c, k or s, such as '-'.
    auto item = [&](char kind, double v) {
        if (!us) return v;
        switch (kind) {
        case 'g': return v * kFoot * kFoot * kFoot / kPound;     // kN/m3 -> pcf
        case 'c': return v * kFoot * kFoot / kPound;             // kPa -> psf
        case 'k': return v * kInch * kInch * kInch / kPound;     // kN/m3 -> pci
        case 's': return v * stress;                             // kPa -> psi
        default: return v;
        }
    };
    std::ostringstream s;
    s << "RIREVA10\nTITLE\n" << P.title << "\n\n\n\n\n";
    // A cycle count above zero selects cyclic loading and writes the count on its own line; each
    // optional block written further down appears only when its vector is non-empty, matching the
    // switches set here.
    s << "OPTIONS\nUnits " << (us ? "USCS" : "SI") << "\n"
      << (P.cycles > 0.0 ? "Loading CYCLIC\n" + Num(P.cycles) + "\n" : std::string("Loading STATIC\n")) << "UseLRFD NO\n"
      << (P.distributed.empty() ? "UseDistributedLoading NO\n" : "UseDistributedLoading ONE\n")
      << (P.movement.empty() ? "UseSoilMovement NO\n" : "UseSoilMovement ONE\n")
      << (P.modifiers.empty() ? "UsePYModifiers NO\n" : "UsePYModifiers YES\n")
      << (P.layering_correction ? "UseLayeringCorrection YES\n" : "UseLayeringCorrection NO\n")
      << "UseTipShear NO\nUseTipMoment NO\n"
      << "NumberPileIncrements\n" << P.increments << "\nIterationsLimit\n1000\nMaxDeflectionLimit\n"
      << Num(2.54 * length) << "\nConvergenceTolerance\n" << Num(2.54e-11 * length) << "\n"
      << (P.py_depths.empty() ? "PrintPYCurves NO\n" : "PrintPYCurves YES\n")
      << "PrintSummaryOnly NO\n5\nPrintNarrowReport NO\nComputeKmatrix NO\nComputePushover NO\n"
      << "ComputePileBuckling NO\nComputeInteraction NO\nComputeEIOnly NO\nEND OPTIONS\n";
    s << "SECTIONS\n" << P.sections.size() << "\n";
    for (size_t k = 0; k < P.sections.size(); ++k) {
        const Pipe_Section& c = P.sections[k];
        // Hollow circular section from the outside diameter and the inner diameter d - 2 wall; for
        // 0.610 m with a 0.0127 m wall the inner diameter is 0.5846 m.
        const double d = c.outside, di = c.outside - 2.0 * c.wall;
        const double A = kPi / 4.0 * (d * d - di * di), I = kPi / 64.0 * (std::pow(d, 4) - std::pow(di, 4));
        // Each section is numbered from 1; diameter, wall, area and second moment are each written
        // twice.
        s << k + 1 << "\n11\n" << Num(c.length * depth) << "\n3\n" << Num(P.E * stress) << "\n"
          << Num(d * dim) << "\n" << Num(d * dim) << "\n" << Num(c.wall * dim) << "\n" << Num(c.wall * dim) << "\n"
          << Num(A * area) << "\n" << Num(A * area) << "\n" << Num(I * inertia) << "\n" << Num(I * inertia) << "\n";
    }
    s << "SOIL LAYERS\n" << P.layers.size() << "\n";
    for (const Soil_Layer& L : P.layers) {
        s << L.code << " " << Num(L.top * depth) << " " << Num(L.bottom * depth) << "\n";
        // A layer without property items (frozen soil) has no property lines.
        for (int r = 0; r < 2 && !L.kinds.empty(); ++r) {
            // Row 0 is the layer top and row 1 its bottom; item j is converted by kinds[j], so
            // kinds must be at least as long as each row, and the user p-y points of that end
            // follow its property line.
            const std::vector<double>& row = r == 0 ? L.top_items : L.bottom_items;
            for (size_t j = 0; j < row.size(); ++j) s << (j ? " " : "") << Num(item(L.kinds[j], row[j]));
            s << "\n";
            for (const std::pair<double, double>& yp : r == 0 ? L.top_points : L.bottom_points)
                s << Num(yp.first * length) << " " << Num(yp.second * line_load) << "\n";
        }
    }
    if (!P.modifiers.empty()) {
        s << "GROUPEFF\n" << P.modifiers.size() << "\n";
        for (size_t k = 0; k < P.modifiers.size(); ++k)
            s << k + 1 << " " << Num(P.modifiers[k][0] * depth) << " " << Num(P.modifiers[k][1]) << " "
              << Num(P.modifiers[k][2]) << "\n";
    }
    if (!P.py_depths.empty()) {
        s << "DEPTHS OF PRINTED P-Y CURVES\n" << P.py_depths.size() << "\n";
        for (size_t k = 0; k < P.py_depths.size(); ++k) s << k + 1 << " " << Num(P.py_depths[k] * depth) << "\n";
    }
    s << "LOADING\n" << P.loads.size() << "\n";
    for (size_t k = 0; k < P.loads.size(); ++k) {
        const Head_Load& l = P.loads[k];
        // c2 is converted as a moment only for type 1, otherwise it is written as given; the last
        // field is 0 to ask for length trials and 1 otherwise.
        s << k + 1 << " " << l.type << " " << Num(l.c1 * force) << " " << Num(l.type == 1 ? l.c2 * moment : l.c2)
          << " " << Num(l.axial * force) << (l.length_trials ? " 0\n" : " 1\n");
    }
    if (!P.distributed.empty()) {
        // The distributed-load profile follows the loads with only its count, no keyword line.
        s << P.distributed.size() << "\n";
        for (size_t k = 0; k < P.distributed.size(); ++k)
            s << k + 1 << " " << Num(P.distributed[k].first * depth) << " " << Num(P.distributed[k].second * line_load)
              << "\n";
    }
    if (!P.movement.empty()) {
        s << "SOIL MOVEMENTS\n" << P.movement.size() << "\n";
        for (size_t k = 0; k < P.movement.size(); ++k)
            s << k + 1 << " " << Num(P.movement[k].first * depth) << " "
              << Num(P.movement[k].second * (us ? 1.0 / kInch : 1000.0)) << "\n";
    }
    s << "END\n";
    return s.str();
}

// Writes the input and NAMES.DAT into a fresh temporary directory that is removed on return, runs
// LGO in a child process, keeps the three output files as text and parses the plot records into SI
// results.
Run_Result Run_Problem(const Problem& P, bool us)
{
    Run_Result R;
    TempDir d;
    Write_File(d.path + "/input.txt", Input_Text(P, us));
    Write_Names(d.path);
    R.status = Run_LGO_In_Child(d.path);
    R.report = Read_File(d.path + "/report.txt");
    R.plot = Read_File(d.path + "/plot.txt");
    R.messages = Read_File(d.path + "/msgs.txt");
    // These factors invert the ones of Input_Text; in SI they are 1.
    const double len = us ? kInch : 1.0, mom = us ? kPound * kInch : 1.0, line = us ? kPound / kInch : 1.0;
    std::istringstream plot(Read_File(d.path + "/plot.txt"));
    int lc = 0;
    for (std::string line_text; std::getline(plot, line_text);) {
        // A record holds numbers in 15-character fields followed by its label from the 105th
        // character; shorter lines are skipped.
        if (line_text.size() < 112) continue;
        const std::string label = line_text.substr(104);
        auto value = [&](int k) { return std::stod(line_text.substr(15 * k, 15)); };
        if (label.compare(0, 8, "Line 9a:") == 0) {
            // The first 5 characters are the load-case number and the next 5 its completion code;
            // the node records that follow go to this case, and those before any such record go to
            // case 0.
            lc = std::stoi(line_text.substr(0, 5));
            R.completed[lc] = std::stoi(line_text.substr(5, 5));
        } else if (label.compare(0, 8, "Line 10(") == 0) {
            // Field 3 is not kept: a node holds depth, deflection, moment and the value of field
            // 4.
            R.nodes[lc].push_back({value(0) * len, value(1) * len, value(2) * mom, value(4) * line});
        } else if (label.compare(0, 7, "Line 7:") == 0) {
            // A new printed curve starts here; point records are appended to the latest curve, and
            // any before the first curve are dropped.
            R.curve_depths.push_back(value(0) * len);
            R.curves.emplace_back();
        } else if (label.compare(0, 8, "Line 12:") == 0) {
            R.length_trials.push_back({value(0) * len, value(1) * len, value(2) * mom});
        } else if (label.compare(0, 7, "Line 8(") == 0 && !R.curves.empty()) {
            R.curves.back().push_back({value(0) * len, value(1) * line});
        }
    }
    return R;
}

double Largest_Moment(const std::vector<Node_Result>& n)
{
    // Magnitudes count negative moments; an empty list gives 0.
    double m = 0.0;
    for (const Node_Result& r : n) m = std::max(m, std::fabs(r.M));
    return m;
}

} // namespace quirn_test
