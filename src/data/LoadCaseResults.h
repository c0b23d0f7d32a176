// LoadCaseResults: what each solved load case leaves for the summaries, the
// special analyses and the extended p-y curves, and the values of the node
// whose internal forces were computed last (owned by run control).
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kResultCases = 100;     // load cases or LRFD combinations
constexpr int kResultHeadCases = 204;     // per-case pile-head values (stiffness-matrix runs use more cases)
constexpr int kResultNodes = 505;      // nodes per case
constexpr int kResultSections = 20;    // pile sections

struct LoadCaseResults_Block {
    FArray<int, kResultCases> i_Case_Completed;                     // -1 solved, 0 no solution
    FArray2<double, kResultNodes, kResultCases> M_Case;             // moment of node i in case lc (in-lb or kN-m)
    FArray2<double, kResultNodes, kResultCases> V_Case;             // shear of node i in case lc (lb or kN)
    FArray<double, kResultNodes> Ymax_Envelope;                      // largest |deflection| of node i over the solved cases (in or m)
    FArray2<double, kResultSections, kResultCases> Mmax_Section_Case; // signed moment of largest magnitude in section s, case lc
    FArray2<double, kResultSections, kResultCases> Vmax_Section_Case; // signed shear of largest magnitude in section s, case lc
    FArray2<int, kResultSections, kResultCases> Node_Mmax_Section_Case; // node of Mmax_Section_Case
    double rd_Mmax_Pile;        // signed moment of largest magnitude along the pile, current case (in-lb or kN-m)
    double rd_Vmax_Pile;        // signed shear of largest magnitude along the pile, current case (lb or kN)
    double rd_Depth_Mmax_Pile;  // X_Node of rd_Mmax_Pile (in or m)
    double rd_Depth_Vmax_Pile;  // X_Node of rd_Vmax_Pile (in or m)
    FArray<double, kResultHeadCases> Ytop_Case;      // pile-head deflection of case lc (in or m)
    FArray<double, kResultHeadCases> Slopetop_Case;  // pile-head slope of case lc (radians)
    FArray<double, kResultHeadCases> Mtop_Case;      // pile-head moment of case lc (in-lb or kN-m)
    FArray<double, kResultHeadCases> Vtop_Case;      // pile-head shear of case lc (lb or kN)
    FArray<double, kResultCases> Ytop_Summary_Case;     // head deflection for the summaries (in or m)
    FArray<double, kResultCases> Slopetop_Summary_Case; // head slope for the summaries (radians)
    FArray<double, kResultCases> V1_Summary_Case;       // shear at node 1 (lb or kN)
    FArray<double, kResultCases> Mmax_Case;             // signed largest moment along the pile (in-lb or kN-m)
    FArray<double, kResultCases> Vmax_Case;             // signed largest shear along the pile (lb or kN)
    double rd_M_Current;           // moment of the node last computed (in-lb or kN-m)
    double rd_V_Current;           // shear of the node last computed (lb or kN)
    double rd_Slope_Current;       // slope of the node last computed (radians)
    double rd_Stress_Current;      // combined axial and bending stress there (psi or kPa)
    double rd_Head_Slope_Current;  // pile-head slope found at node 1 (radians)
};
inline LoadCaseResults_Block LoadCaseResults;

} // namespace quirn
