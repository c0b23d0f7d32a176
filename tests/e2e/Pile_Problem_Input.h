// A lateral pile problem described once in SI (m, kN, kPa, kN/m3): its
// input file written in US customary or SI units with exact conversion
// factors, and the results of its run through LGO (in a fresh child process)
// read back from the plot file and converted to SI.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quirn_test {

// Exact factors from SI to US customary.
const double kFoot = 0.3048;                 // m per ft
const double kInch = 0.0254;                 // m per in
const double kPound = 4.4482216152605e-3;    // kN per lb

// A number written with 17 significant digits (read back exactly).
std::string Num(double v);

struct Soil_Layer {
    int code;                        // soil-type code
    double top, bottom;              // m below the pile head
    std::vector<double> top_items, bottom_items;
    // Unit of each item: g unit weight (kN/m3), c soil strength (kPa, psf in
    // US customary), s rock or test stress (kPa, psi in US customary), k
    // modulus (kN/m3), - none. Empty for a layer without property lines
    // (frozen soil).
    std::string kinds;
    // The points of the user p-y curves at the top and bottom ("User p-y"
    // layers): deflection m, resistance kN/m.
    std::vector<std::pair<double, double>> top_points = {}, bottom_points = {};
};
struct Pipe_Section {
    double length, outside, wall;    // m
};
struct Head_Load {
    int type;
    double c1, c2, axial;            // kN and kN-m (type 1) or kN and slope (type 2)
    bool length_trials = false;      // head deflection versus pile length after the case
};
struct Problem {
    std::string title = "Steel pipe pile";
    double cycles = 0.0;                          // cyclic loading with this number of cycles when above 0
    int increments = 100;
    double E = 2.0e8;                            // kPa
    bool layering_correction = false;
    std::vector<Pipe_Section> sections;
    std::vector<Soil_Layer> layers;
    std::vector<Head_Load> loads;
    std::vector<std::pair<double, double>> distributed;   // depth m, kN/m
    std::vector<std::pair<double, double>> movement;      // depth m, movement m
    std::vector<std::vector<double>> modifiers;           // depth m, p-multiplier, y-multiplier
    std::vector<double> py_depths;                        // m
};

// The input file of the problem in US customary (us) or SI units.
std::string Input_Text(const Problem& P, bool us);

// The results of one run, converted to SI.
struct Node_Result {
    double x, y, M, p;
};
struct Run_Result {
    int status = -1;
    std::map<int, int> completed;                     // completion code by load case
    std::map<int, std::vector<Node_Result>> nodes;    // by load case
    std::vector<std::vector<std::pair<double, double>>> curves;   // printed p-y curves, (y m, p kN/m)
    std::vector<double> curve_depths;                 // m
    std::vector<std::vector<double>> length_trials;   // pile length m, head deflection m, largest moment kN-m
    std::string report, plot, messages;
};

// Runs the problem written in US customary (us) or SI units.
Run_Result Run_Problem(const Problem& P, bool us);

// The largest magnitude of the nodal moments.
double Largest_Moment(const std::vector<Node_Result>& n);

} // namespace quirn_test
