// Test helper for one p-y criterion at a time: the report, plot and
// run-message units on scratch files, the points of the printed curve read
// back from the plot records, and the engine state cleared after each test.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../report/Report_Capture.h"
#include "Soil_Test_Profile.h"

namespace quirn_test {

struct Plot_Point {
    int k;
    double y, p;
};

class Criterion_Curve_Capture : public Report_Capture {
protected:
    void SetUp() override
    {
        Report_Capture::SetUp();
        plot_ = path_ + ".plot";
        msgs_ = path_ + ".msgs";
        ASSERT_TRUE(quirn::Out(quirn::UNIT_PLOT).open_write(plot_));
        ASSERT_TRUE(quirn::Out(quirn::UNIT_RUNMSG).open_write(msgs_));
    }
    void TearDown() override
    {
        quirn::Out(quirn::UNIT_PLOT).close();
        quirn::Out(quirn::UNIT_RUNMSG).close();
        std::remove(plot_.c_str());
        std::remove(msgs_.c_str());
        Report_Capture::TearDown();
        Clear_Soil_Test_State();
    }
    static std::vector<std::string> Lines_Of(const std::string& path)
    {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::vector<std::string> Plot_Lines()
    {
        quirn::Out(quirn::UNIT_PLOT).close();
        return Lines_Of(plot_);
    }
    std::string RunMsg_Text()
    {
        quirn::Out(quirn::UNIT_RUNMSG).close();
        std::string all;
        for (const std::string& l : Lines_Of(msgs_)) all += l + "\n";
        return all;
    }
    // The "Line 8" records of the plot file.
    std::vector<Plot_Point> Points()
    {
        std::vector<Plot_Point> pts;
        for (const std::string& line : Plot_Lines()) {
            if (line.size() < 112 || line.compare(104, 7, "Line 8(") != 0) continue;
            pts.push_back({std::stoi(line.substr(111)), std::stod(line.substr(0, 15)), std::stod(line.substr(15, 15))});
        }
        return pts;
    }
    bool Report_Has(const std::string& s) { return Report_Text().find(s) != std::string::npos; }
    // Output depths z (vertical pile) in layer L, curve mode, one direction
    // unless the effective slope asks for two.
    static void Curves_At(int L, const std::vector<double>& depths)
    {
        using namespace quirn;
        PYCurveState.PrintPYCurves = 1;
        int i = 0;
        for (double z : depths) {
            ++i;
            PYCurveState.XPYOutputDepth(i) = z;
            PileNodeArrays.X_Node(i) = z;
            PileNodeArrays.Z_Node(i) = z;
        }
        PileSolutionScalars.i_Top_Node = 1;
        PileSolutionScalars.i_Bottom_Node = i;
        SoilLayerTable.i_TopNodeInLayer(L) = 1;
        SoilLayerTable.i_BottomNodeInLayer(L) = i;
        PYCurveState.i_PYNumDirections = std::fabs(PYCurveState.EffectiveSlope) > 1e-14 ? 2 : 1;
    }

    std::string plot_, msgs_;
};

} // namespace quirn_test
