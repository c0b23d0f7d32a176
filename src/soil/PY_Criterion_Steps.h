// Steps shared by the p-y criteria: the evaluation depth of a point, the pile
// width and average unit weight there, the equivalent depth of the layering
// correction, the direction of movement, the secant modulus with its
// soil-movement load, the report value lines and the plot records of a
// printed curve.
#pragma once
#include <string>

#include "data/FArray.h"
#include "data/SoilLayerTable.h"
#include "report/Number_Format.h"

namespace quirn {

// True while the criteria print curves (curve mode) rather than set moduli.
bool PY_In_Curve_Mode();
// True for US customary units (internal inches and pounds).
bool PY_US_Units();
// Vertical depth below the pile head of point i: the node depth, or in curve
// mode the output depth; a point on the ground surface or a layer boundary
// (within the depth tolerance) is placed exactly on it.
double PY_Point_Depth(int i);
// p- and y-multipliers of the curve at depth z (1.0 where none apply).
void PY_Point_Multipliers(double z, double& pm, double& ym);
// Pile width at axial position x of a point (from the pile property table),
// kept as the width of the curve (rd_PY_Width).
double PY_Point_Width(double x);
// Average effective unit weight from the ground surface to depth z, kept as
// the unit weight of the curve (rd_PY_Avg_Gamma); test the error code after.
double PY_Point_Gamma(double z);
// Equivalent depth below the ground surface of a point of layer L at depth z
// (true depth zg below rock-type layers and in layer 1). When the first or
// second layer ends above the pile head by more than 1e-8 in (2.54e-10 m),
// the first layer's top is the reference.
double PY_Equivalent_Depth(int L, double z, double zg);
// Subgrade modulus of layer L at depth z, linear between the values given
// at the layer's top and bottom (KLayerTop, KLayerBottom).
double PY_Layer_Subgrade_Modulus(int L, double z);
// Direction value of point i: +1 or -1 when curve mode builds two directions,
// otherwise the node deflection (less the soil movement when the batter and
// soil movement act against the load).
double PY_Direction_Value(int i);
// Deflection of node i relative to the soil movement, divided by the
// y-multiplier ym: the deflection at which the unscaled curve is entered.
double PY_Node_Deflection(int i, double ym);
// Secant soil modulus of node i, and with soil movement its nodal load term.
void PY_Set_Node_Modulus(int i, double es);
// Depth in report units (ft or m) and its word.
double PY_Depth_Out(double v);
const char* PY_Depth_Word();
// Unit words of the report for the run's unit system.
const char* PY_Word_Length();        // "in" / "m"
const char* PY_Word_Diameter();      // "in" / "mm"
const char* PY_Word_Line_Load();     // "lb/in" / "kN/m"
const char* PY_Word_Stress();        // "psi" / "kPa"
const char* PY_Word_Soil_Stress();   // "psf" / "kPa"
const char* PY_Word_Unit_Weight();   // "pcf" / "kN/m3"
const char* PY_Word_Subgrade();      // "pci" / "kN/m3"
// Pile diameter in report units (in, or mm in SI).
double PY_Diameter_Out(double b);
// Opening of a printed curve's report block: two blank lines, the title and
// a blank line, the layer number (in a field of width characters) and the
// depth lines.
void PY_Curve_Heading(const std::string& title, int L, int width, double z, double zg);
// The report lines of the depth of the top of layer L below the pile head and
// of the curve's depths z below the pile head and zg below the ground surface.
void PY_Depth_Lines(int L, double z, double zg);
// One report line: the label, "= " from column 56, the field, and after one
// blank the unit word (none when the word is empty).
void PY_Value_Line(const std::string& label, const NumField& field, const std::string& unit = "");
// The ground slope, pile batter and effective slope lines (degrees).
void PY_Angle_Lines();
// "Direction of movement" when curve mode builds two directions.
void PY_Direction_Line(int direction);
// Plot record "Line 7" of the curve of output depth i in direction d. word
// names the criterion; tail replaces the one-direction end of the label when
// not empty.
void PY_Plot_Line7(int i, int d, bool direction_aware, const std::string& word, const std::string& tail = "");
// Plot record "Line 8" of point k (values already multiplied by ym and pm);
// us chooses the US customary unit words (default: the run's unit system).
void PY_Plot_Line8(int k, double y, double p, const std::string& word);
void PY_Plot_Line8(int k, double y, double p, const std::string& word, bool us);
// Factor stretching the printed deflections of output depth i to the largest
// computed deflection there (1 when not asked or not larger than reference).
double PY_Stretch_Factor(int i, double reference);
// Writes point k of a printed curve to the report (Write_PY_Point) and plot;
// us as for PY_Plot_Line8.
void PY_Curve_Point(int k, double y, double p, const std::string& word);
void PY_Curve_Point(int k, double y, double p, const std::string& word, bool us);

} // namespace quirn
