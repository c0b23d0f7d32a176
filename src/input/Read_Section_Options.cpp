// Option lines of a pile section read by the SECTIONS block itself: the core
// of a drilled shaft with casing and core (pipe, H or AISC core, its steel and
// its concrete filling) and the elasto-plastic moment-curvature option.
#include <string>

#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "input/Section_Input.h"
#include "report/File_Units.h"

namespace quirn {

// Reads the core of a type-3 section. Each failed read returns at once and leaves the later fields
// as they were. The caller sees the failure through RunState.i_Error_Code, which Failed_Read sets
// above zero.
void Read_Core_Option()
{
    const int k = RunState.i_Current_Section;
    PileSectionRecord& r = PileSectionRecords(k);
    Out(UNIT_RUNMSG) << "Reading core property data for Section " << I(k) << Endl;

    std::string line;
    if (!Read_Section_Text_Line(line)) return;
    bool pipe = false;
    // Cleared first, so a core line that matches none of the five keeps type 0 and takes the pipe
    // path.
    r.i_CoreType = 0;
    if (line == "Steel Pipe Section Core") {
        pipe = true;
        r.i_CoreType = 0;
    } else if (line == "Steel H Strong Axis Section Core") {
        r.i_CoreType = 1;
    } else if (line == "Steel H Weak Axis Section Core") {
        r.i_CoreType = 2;
    } else if (line == "Steel AISC Strong Axis Section Core") {
        r.i_CoreType = 3;
    } else if (line == "Steel AISC Weak Axis Section Core") {
        r.i_CoreType = 4;
    }
    // Any other core line is taken as a steel pipe core.

    auto read_flanged_core = [&]() {
        return Read_Section_Real(r.rd_SectionWidth, kMillimetre)
            && Read_Section_Real(r.rd_SectionDepth, kMillimetre)
            && Read_Section_Real(r.rd_FlangeThickness, kMillimetre)
            && Read_Section_Real(r.rd_WebThickness, kMillimetre);
    };
    auto read_pipe_core = [&]() {
        // Setting pipe here also marks an AISC core of family 12 as a pipe, so it too reads the
        // concrete-fill line.
        pipe = true;
        return Read_Section_Real(r.rd_CoreDiameter, kMillimetre)
            && Read_Section_Real(r.rd_CoreWallThickness, kMillimetre);
    };

    switch (r.i_CoreType) {
    case 0:
        if (!read_pipe_core()) return;
        break;
    case 1: case 2:
        if (!read_flanged_core()) return;
        break;
    default:  // 3, 4: AISC core
        if (!Read_Section_Integer(r.i_AISCFamily)) return;
        if (!Read_Section_Integer(r.i_AISCSize)) return;
        if (!Read_Section_Text_Line(r.AISCSectionType)) return;
        if (!Read_Section_Text_Line(r.AISCSectionName)) return;
        // Family 12 is the AISC pipe: diameter and wall instead of the four flanged dimensions.
        if (r.i_AISCFamily == 12) {
            if (!read_pipe_core()) return;
        } else {
            if (!read_flanged_core()) return;
        }
        // Only AISC cores read area, inertia and modulus. In SI input these are divided by the
        // square, quartic and cubic millimetre factors.
        if (!Read_Section_Real(r.rd_CoreArea, kSquareMillimetre)) return;
        if (!Read_Section_Real(r.rd_CoreInertia, kQuarticMillimetre)) return;
        if (!Read_Section_Real(r.rd_CoreSectionModulus, kCubicMillimetre)) return;
        break;
    }
    // Yield stress and modulus follow the dimensions for every core type.
    if (!Read_Section_Real(r.rd_CoreFy)) return;
    if (!Read_Section_Real(r.rd_CoreE)) return;

    // Cleared first, so a flanged core is never filled. For a pipe, any text other than the exact
    // fill line also leaves it unfilled, with no error.
    r.b_FillCoreWithConcrete = kFalse;
    if (pipe) {
        if (!Read_Section_Text_Line(line)) return;
        if (line == "Core filled with concrete") r.b_FillCoreWithConcrete = kTrue;
    }
    r.b_PipeShape = pipe ? kTrue : kFalse;
}

void Read_Elastoplastic_Option()
{
    const int k = RunState.i_Current_Section;
    PileSectionRecord& r = PileSectionRecords(k);
    Out(UNIT_RUNMSG) << "Reading elastoplastic property data for Section " << I(k) << Endl;

    std::string line;
    if (!Read_Section_Text_Line(line)) return;
    // A line matching neither text leaves the flag unchanged and records fatal error INP00095. The
    // caller sees this through RunState.i_Error_Code, not a return value.
    Set_Section_Switch(line, r.b_ElastoPlastic, "Do not Compute ElastoPlastic Moment Curvature",
                       "Compute ElastoPlastic Moment Curvature", "elastoplastic");
}

} // namespace quirn
