// Test helper for the fibre model: a clean current section in section units,
// the start-up code constants, and the report connected to a scratch file.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "../report/Report_Capture.h"
#include "data/CurrentSection.h"
#include "data/ManderParams.h"
#include "data/MaterialCodes.h"
#include "data/MomentCurvatureResults.h"
#include "data/NeutralAxisState.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "data/SectionForceTotals.h"
#include "data/SectionKindCodes.h"
#include "data/SliceAreas.h"
#include "data/SliceForces.h"
#include "data/SliceStresses.h"
#include "section/Section_Code_Constants.h"

namespace quirn_test {

constexpr double kPi = 3.141592653589793;

class Fibre_Test : public Report_Capture {
protected:
    void SetUp() override
    {
        Report_Capture::SetUp();
        using namespace quirn;
        // Sets the code constants before anything reads MaterialCodes, so the material fields
        // below are assigned from their current values.
        Set_Section_Code_Constants();
        // Each block is set back to a value-initialised instance, so nothing one test writes is
        // seen by the next.
        CurrentSection = CurrentSection_Block{};
        SliceAreas = SliceAreas_Block{};
        SliceStresses = SliceStresses_Block{};
        SliceForces = SliceForces_Block{};
        SectionForceTotals = SectionForceTotals_Block{};
        ManderParams = ManderParams_Block{};
        NeutralAxisState = NeutralAxisState_Block{};
        // The integer and floating slice counts are set to the same value, 100.
        CurrentSection.NumSlices = 100;
        CurrentSection.rd_NumSlices = 100.0;
        CurrentSection.MaxCurvePoints = 150;
        CurrentSection.Pi = kPi;
        CurrentSection.i_SectionUnits = 1;
        CurrentSection.i_MaterialClass = MaterialCodes.i_MaterialClass_Concrete;
        CurrentSection.i_ConcreteModel = MaterialCodes.i_ConcreteModel_Parabola;
        CurrentSection.i_CoreConcreteModel = MaterialCodes.i_ConcreteModel_None;
        CurrentSection.i_SteelType = MaterialCodes.i_SteelType_Rebar;
        CurrentSection.i_CurvePoint = 1;
        CurrentSection.i_ThrustLevel = 1;
        // The first curve point of the first thrust level starts at zero curvature.
        MomentCurvatureResults.MCCurvature(1, 1) = 0.0;
        RunState.i_Error_Code = 0;
        RunState.i_Current_Section = 1;
    }
    void TearDown() override
    {
        // Clears any error code a test left before the base teardown runs.
        quirn::RunState.i_Error_Code = 0;
        Report_Capture::TearDown();
    }

    // Sum of a per-slice array.
    template <typename A>
    static double Sum(const A& a)
    {
        // Slices are indexed from 1 to kNumSlices inclusive, so the accessor must accept 1-based
        // indices.
        double s = 0.0;
        for (int i = 1; i <= quirn::kNumSlices; ++i) s += a(i);
        return s;
    }
    // First and second moment of a per-slice area about the centre of the depth.
    template <typename A>
    static double First_Moment(const A& a)
    {
        // The lever arm is half the depth minus the slice's depth; for example, rd_Depth 24 and
        // SliceDepth 6 give 6. rd_Depth and SliceDepth must be set before calling, since SetUp
        // leaves them at their value-initialised state.
        double s = 0.0;
        for (int i = 1; i <= quirn::kNumSlices; ++i)
            s += a(i) * (quirn::CurrentSection.rd_Depth / 2.0 - quirn::CurrentSection.SliceDepth(i));
        return s;
    }
    template <typename A>
    static double Second_Moment(const A& a)
    {
        double s = 0.0;
        for (int i = 1; i <= quirn::kNumSlices; ++i) {
            const double y = quirn::CurrentSection.rd_Depth / 2.0 - quirn::CurrentSection.SliceDepth(i);
            s += a(i) * y * y;
        }
        return s;
    }
};

} // namespace quirn_test
