// Pile section analysis: moment-curvature, bending stiffness and capacities.
// The driver, the curve computations of the elastic, elastic-plastic and
// nonlinear sections, the neutral-axis search, the section reports and the
// axial capacities. The fibre model itself (slicing, material laws, force
// resultants, bar layouts, prestress) has its own headers in this folder.
#pragma once
#include <string>
#include <string_view>

#include "data/FArray.h"
#include "data/FText.h"
#include "data/SectionMEITables.h"

namespace quirn {

// Analyses pile section RunState.i_Current_Section for every axial thrust level.
void Compute_Section_Properties();

// Closed-form curves of an elastic section (type 11) and of an elastic section
// with a plastic moment (type 12), for section s.
void Compute_Elastic_Section(int& s);
void Compute_ElasticPlastic_Section(int& s);

// Moment-curvature curves of the current section for every thrust level, its
// nominal moment capacities and the tables the pile solution reads (mode 1).
void Compute_Moment_Curvature(int& mode);

// Neutral-axis depth of curve point (i_CurvePoint, k) that balances the
// thrust of level k; Runtime Error 16 when it is not found.
void Find_Neutral_Axis(int& k);
// Total axial force of the section at neutral-axis depth c, minus P.
double Calc_Axial_Force_Residual(double& c, double& P);
// Moment, secant EI and extreme-fibre strains of point (i_CurvePoint, k).
void Compute_Section_Moment(int& k);
// Y at abscissa x of column k of the tables X, Y over their first n points.
using MCColumnTable = FArray2<double, kMEICurvePoints, kMEIThrusts>;
void fn_EI_at_Moment(int& k, double& x, double& result, const MCColumnTable& X, const MCColumnTable& Y, int& n);

// Report blocks of the moment-curvature computation.
void Write_Concrete_Properties();
void Write_Run_Message_Notes();
void Write_MC_Table_Heading(int& e);
void Write_MC_Column_Headings(int& e);

// Dimension and property block of the current section (section types 0..10
// and 15..18) in the report.
void Write_Section_Dimensions();

// Nominal axial capacities of the current section into SectionForceTotals
// (kips or kN), with their report lines.
void Compute_Axial_Capacity();
void Compute_Tensile_Capacity();
// Strand data of a prestressed section: steel type, strand table, report.
void Write_Strand_Details();
// Confined-concrete parameters of a confined section, with report lines.
void Write_Confined_Concrete_Params();
// True when the transverse steel of a section record is hoops (code 1); any
// other code is a spiral. The report label and Mander's effectiveness form
// both follow it.
struct PileSectionRecord;
bool fn_Transverse_Steel_Is_Hoops(const PileSectionRecord& r);
// Nominal diameter (in) of a bar of the given area (in^2).
void fn_Bar_Diameter_From_Area(double& area, double& diameter);
// One report line: a blank and the text without its trailing blanks.
void Write_Trimmed_Text_Line(std::string_view text);
template <int N>
inline void Write_Trimmed_Text_Line(const FText<N>& text) { Write_Trimmed_Text_Line(std::string_view(text.c, N)); }

} // namespace quirn
