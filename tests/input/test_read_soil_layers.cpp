// SOIL LAYERS block: which item of which line lands in which column, the
// depth rows and counts, the layers with special lines ("Frz Soil",
// "User p-y", "MassRock"), and the refusal of input the tables cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/UserPYCurves.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "../soil/Soil_Test_Support.h"

using namespace quirn;

// Read_Block appends END so that Next_Line can show whether the block consumed exactly its own
// lines. Next_Line ignores the read status.
class SoilLayersBlock : public quirn_test::Soil_Profile_Test {
protected:
    // Reads the block from the text and checks that the line after it is next.
    void Read_Block(const std::string& text)
    {
        Open_Input(text + "END\n");
        Read_Soil_Layers();
    }
    std::string Next_Line()
    {
        std::string line;
        Read_Input_Line(line);
        return line;
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(SoilLayersBlock, ClayOverSand)
{
    // Each layer is one line of code, top depth and bottom depth, followed by a property line for
    // its top and one for its bottom. The second layer's line shows that commas also separate
    // items.
    Read_Block("2\n"
               "1 5.0 15.0\n"
               "110.0 400.0 0.02\n"
               "112.0 600.0 0.01\n"
               "6, 15.0, 40.0\n"
               "120.0 30.0 90.0\n"
               "125.0 34.0 125.0\n");
    const auto& T = SoilLayerTable;
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(Next_Line(), "END");
    EXPECT_EQ(T.i_Number_of_Layers, 2);
    // Each layer adds two rows, top and bottom, so two layers give 4 rows at depths 5, 15, 15 and
    // 40. The shared boundary of 15 is stored twice.
    EXPECT_EQ(T.i_Num_Soil_Points, 4);
    EXPECT_EQ(T.i_Num_Gamma_Points, 4);
    // The ground surface depth is taken from the top of the first layer, 5.0.
    EXPECT_DOUBLE_EQ(PileSolutionScalars.rd_Ground_Surface_Depth, 5.0);
    const double depths[4] = {5.0, 15.0, 15.0, 40.0};
    for (int J = 1; J <= 4; ++J) {
        EXPECT_DOUBLE_EQ(T.XSoilPoint(J), depths[J - 1]);
        EXPECT_DOUBLE_EQ(T.XGammaPoint(J), depths[J - 1]);
    }
    EXPECT_EQ(T.i_SoilLayer_py_Type(1), 1);
    EXPECT_EQ(T.i_SoilLayer_py_Type(2), 6);
    EXPECT_DOUBLE_EQ(T.SoilGamma(1), 110.0);
    EXPECT_DOUBLE_EQ(T.SoilCu(2), 600.0);
    EXPECT_DOUBLE_EQ(T.SoilE50(1), 0.02);
    EXPECT_DOUBLE_EQ(T.SoilPhi(3), 30.0);
    EXPECT_DOUBLE_EQ(T.SoilPhi(4), 34.0);
    // K values are stored per layer, not per row. Layer 2's third items, 90 and 125, go to its top
    // and bottom. Code 1 has no k item, so layer 1's K stays 0.
    EXPECT_DOUBLE_EQ(T.KLayerTop(2), 90.0);
    EXPECT_DOUBLE_EQ(T.KLayerBottom(2), 125.0);
    EXPECT_DOUBLE_EQ(T.KLayerTop(1), 0.0);
    EXPECT_TRUE(Has(RunMsg_Text(), "Reading soil layering data\n"));
}

// Every keyword with its own items: one layer each, the top line 1 2 3 ...
// and the bottom line 11 12 13 ..., then the column of each item is checked.
struct ColumnCase {
    int code;
    int items;
    const char* columns;  // one letter per item, see Column_Value
};

// Each case gives a soil-type code, its number of items, and one letter per item that names the
// column the item should land in.
class SoilLayerColumns : public SoilLayersBlock, public ::testing::WithParamInterface<ColumnCase> {
protected:
    // Value stored for a column letter in row r of layer 1.
    static double Column_Value(char c, int r)
    {
        const auto& T = SoilLayerTable;
        switch (c) {
        case 'g': return T.SoilGamma(r);
        case 'c': return T.SoilCu(r);
        case 'e': return T.SoilE50(r);
        case 'j': return T.SoilJ(r);
        // For 'k', row 1 and row 2 map to the top and bottom K of layer 1, since K is stored per
        // layer.
        case 'k': return r == 1 ? T.KLayerTop(1) : T.KLayerBottom(1);
        case 'p': return T.SoilPhi(r);
        case 'n': return T.SoilN60(r);
        case 'r': return T.SoilResidualSu(r);
        case 'q': return T.SoilRQD(r);
        case 'm': return T.SoilKrm(r);
        case 't': return T.i_FieldTestType(r);
        case 'Q': return T.SoilQc(r);
        case 'D': return T.SoilEdmt(r);
        case 'P': return T.SoilEpmt(r);
        case 'U': return T.SoilQu(r);
        case 'h': return T.i_HBRockType(r);
        case 'v': return T.SoilNu(r);
        case 'G': return T.SoilGSI(r);
        case 'i': return T.SoilEi(r);
        case 'E': return T.SoilErm(r);
        case 's': return T.SoilKsg(r);
        // An unknown letter returns -1, which none of the positive item values can equal, so a
        // typo in a case makes that case fail.
        default: return -1.0;
        }
    }
};

TEST_P(SoilLayerColumns, EachItemLandsInItsColumn)
{
    const ColumnCase& c = GetParam();
    const std::string cols = c.columns;
    // Item i of the top line is i and of the bottom line 10 + i; a strain
    // (Epsilon-50, column e) is a fraction, so there they are hundredths.
    auto item = [&](int i, int row) {
        const double v = row == 1 ? i : 10 + i;
        return cols[i - 1] == 'e' ? v / 100.0 : v;
    };
    auto text = [&](int i, int row) {
        // Strain items are printed with std::to_string, so item 3 of the top line is written as
        // "0.030000" and read back as 0.03. Other items are written as plain integers.
        return cols[i - 1] == 'e' ? std::to_string(item(i, row)) : std::to_string(row == 1 ? i : 10 + i);
    };
    std::string top, bottom;
    for (int i = 1; i <= c.items; ++i) {
        top += text(i, 1) + " ";
        bottom += text(i, 2) + " ";
    }
    Read_Block("1\n" + std::to_string(c.code) + " 0.0 10.0\n" + top + "\n" + bottom + "\n");
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(Next_Line(), "END");
    for (int i = 1; i <= c.items; ++i) {
        const char col = cols[i - 1];
        EXPECT_DOUBLE_EQ(Column_Value(col, 1), item(i, 1)) << "code " << c.code << " item " << i << " column " << col;
        // Rock type and strength index of massive rock are the top line's in both rows.
        const double bottom_expected = (c.code == 13 && (col == 'h' || col == 'G')) ? item(i, 1) : item(i, 2);
        EXPECT_DOUBLE_EQ(Column_Value(col, 2), bottom_expected) << "code " << c.code << " item " << i;
    }
}

// Codes 1 to 16 are checked here. Codes 17 and 18 read special lines and have their own tests, and
// each case is named SoilCode followed by its number.
INSTANTIATE_TEST_SUITE_P(
    AllKeywords, SoilLayerColumns,
    ::testing::Values(ColumnCase{1, 3, "gce"}, ColumnCase{2, 4, "gcej"}, ColumnCase{3, 4, "gcek"},
                      ColumnCase{4, 3, "gce"}, ColumnCase{5, 4, "gcek"}, ColumnCase{6, 3, "gpk"},
                      ColumnCase{7, 3, "gpk"}, ColumnCase{8, 1, "g"}, ColumnCase{9, 4, "gnre"},
                      ColumnCase{10, 5, "gckqm"}, ColumnCase{11, 2, "gc"}, ColumnCase{12, 6, "gtnQDP"},
                      ColumnCase{13, 7, "gUhvGiE"}, ColumnCase{14, 2, "gQ"}, ColumnCase{15, 5, "gcpek"},
                      ColumnCase{16, 2, "gs"}),
    [](const ::testing::TestParamInfo<ColumnCase>& info) { return "SoilCode" + std::to_string(info.param.code); });

TEST_F(SoilLayersBlock, FrozenSoilReadsNoPropertyLineButKeepsItsRows)
{
    // Layer 2 has code 18 and takes no property lines, so the next line read is layer 3's code
    // line. Layer 3 has code 16 and reads a unit weight and a ksg value on each line.
    Read_Block("3\n"
               "1 0.0 10.0\n"
               "100 500 0.01\n"
               "100 500 0.01\n"
               "18 10.0 20.0\n"
               "16 20.0 30.0\n"
               "115 200\n"
               "118 250\n");
    const auto& T = SoilLayerTable;
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(Next_Line(), "END");
    EXPECT_EQ(T.i_Number_of_Layers, 3);
    // The frozen layer still adds its two rows, at depths 10 and 20. Its unit weight stays 0
    // because no property line is read for it.
    EXPECT_EQ(T.i_Num_Soil_Points, 6);
    EXPECT_DOUBLE_EQ(T.XSoilPoint(3), 10.0);
    EXPECT_DOUBLE_EQ(T.XSoilPoint(4), 20.0);
    EXPECT_DOUBLE_EQ(T.XSoilPoint(5), 20.0);
    EXPECT_DOUBLE_EQ(T.SoilKsg(6), 250.0);
    EXPECT_DOUBLE_EQ(T.SoilGamma(3), 0.0);
}

TEST_F(SoilLayersBlock, UserCurvesWithThreeAndFivePoints)
{
    // For code 17, each of the two property lines holds a unit weight and a point count, followed
    // by that many deflection and resistance lines. The curve from the top line belongs to depth
    // 10 and the curve from the bottom line to depth 20.
    Read_Block("2\n"
               "17 10.0 20.0\n"
               "60.0 3\n"
               "0.0 0.0\n"
               "1.0 100.0\n"
               "2.0 150.0\n"
               "62.0 5\n"
               "0.0 0.0\n"
               "0.5 200.0\n"
               "1.0 300.0\n"
               "1.5 400.0\n"
               "2.0 450.0\n"
               "8 20.0 30.0\n"
               "55.0\n"
               "56.0\n");
    const auto& T = SoilLayerTable;
    const auto& U = UserPYCurves;
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(Next_Line(), "END");
    EXPECT_EQ(U.i_Num_UserPY_Points(1), 3);
    EXPECT_EQ(U.i_Num_UserPY_Points(2), 5);
    EXPECT_DOUBLE_EQ(U.XUserPYCurve(1), 10.0);
    EXPECT_DOUBLE_EQ(U.XUserPYCurve(2), 20.0);
    EXPECT_DOUBLE_EQ(U.UserPYResistance(1, 3), 150.0);
    EXPECT_DOUBLE_EQ(U.UserPYDeflection(2, 4), 1.5);
    EXPECT_DOUBLE_EQ(U.UserPYResistance(2, 5), 450.0);
    // The unit weights from the user-curve lines fill rows 1 and 2. Layer 2's single-item lines
    // give rows 3 and 4.
    EXPECT_DOUBLE_EQ(T.SoilGamma(1), 60.0);
    EXPECT_DOUBLE_EQ(T.SoilGamma(2), 62.0);
    EXPECT_DOUBLE_EQ(T.SoilGamma(3), 55.0);
    EXPECT_DOUBLE_EQ(T.SoilGamma(4), 56.0);
    EXPECT_EQ(T.i_Number_of_Layers, 2);
}

TEST_F(SoilLayersBlock, NoLayers)
{
    // Values are placed in the table first. With no layers, the counts are reset to 0, but the
    // ground surface depth is taken from the XLayerTop(1) left in the table.
    SoilLayerTable.XLayerTop(1) = 7.0;
    SoilLayerTable.i_Num_Soil_Points = 6;
    Read_Block("0\n");
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(Next_Line(), "END");
    EXPECT_EQ(SoilLayerTable.i_Number_of_Layers, 0);
    EXPECT_EQ(SoilLayerTable.i_Num_Soil_Points, 0);
    EXPECT_EQ(SoilLayerTable.i_Num_Gamma_Points, 0);
    EXPECT_DOUBLE_EQ(PileSolutionScalars.rd_Ground_Surface_Depth, 7.0);
}

// ---- Refused input --------------------------------------------------------

TEST_F(SoilLayersBlock, MoreLayersThanTheTableHoldsAreRefusedBeforeAnythingIsStored)
{
    // Three layers and a layer-1 top of 4.0 are set beforehand. The count 41 is refused before any
    // layer is stored, so these values stay and layer 1's type is still 0.
    SoilLayerTable.i_Number_of_Layers = 3;
    SoilLayerTable.XLayerTop(1) = 4.0;
    std::string text = "41\n";
    for (int L = 1; L <= 41; ++L) text += "6 " + std::to_string(L - 1) + " " + std::to_string(L) + "\n1 30 0\n1 30 0\n";
    Read_Block(text);
    EXPECT_EQ(RunState.i_Error_Code, 192);
    EXPECT_EQ(SoilLayerTable.i_Number_of_Layers, 3);
    EXPECT_DOUBLE_EQ(SoilLayerTable.XLayerTop(1), 4.0);
    EXPECT_EQ(SoilLayerTable.i_SoilLayer_py_Type(1), 0);
    EXPECT_TRUE(Has(Report_Text(), "**** Input Data Error No. 92 ****"));
}

TEST_F(SoilLayersBlock, FortyLayersFitExactly)
{
    std::string text = "40\n";
    // Layer L runs from depth L−1 to L with code 6. Forty layers fill 80 rows, and the last row is
    // at depth 40.
    for (int L = 1; L <= 40; ++L) text += "6 " + std::to_string(L - 1) + " " + std::to_string(L) + "\n1 30 0\n1 30 0\n";
    Read_Block(text);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(Next_Line(), "END");
    EXPECT_EQ(SoilLayerTable.i_Num_Soil_Points, 80);
    EXPECT_DOUBLE_EQ(SoilLayerTable.XSoilPoint(80), 40.0);
}

TEST_F(SoilLayersBlock, AUserCurveOfMorePointsThanTheTableHoldsIsRefused)
{
    // A count of 4 is set beforehand. The 51-point curve is refused before any point is stored, so
    // the count stays 4 and resistance (1,1) stays 0.
    UserPYCurves.i_Num_UserPY_Points(1) = 4;
    std::string text = "1\n17 0.0 10.0\n60.0 51\n";
    for (int j = 1; j <= 51; ++j) text += std::to_string(j - 1) + " " + std::to_string(10 * j) + "\n";
    Read_Block(text);
    EXPECT_EQ(RunState.i_Error_Code, 192);
    EXPECT_EQ(UserPYCurves.i_Num_UserPY_Points(1), 4);
    EXPECT_EQ(UserPYCurves.UserPYResistance(1, 1), 0.0);
}

TEST_F(SoilLayersBlock, UserCurvesThatCannotBeEvaluatedAreRefused)
{
    // Each failing curve is the top curve, and the bottom curve is a valid two-point curve. Every
    // case ends with 177, which is error 77.
    for (const char* curve : {"60.0 1\n0.0 0.0\n",                      // one point: no first segment
                              "60.0 3\n0.0 0.0\n1.0 100.0\n1.0 150.0\n", // repeated deflection
                              "60.0 2\n-1.0 0.0\n0.0 100.0\n"}) {        // negative start
        // The error code is reset in each pass, since a nonzero code left from the pass before
        // would mask the next result. The report is not reset, so it collects the messages of
        // every pass.
        RunState.i_Error_Code = 0;
        Read_Block(std::string("1\n17 0.0 10.0\n") + curve + "60.0 2\n0.0 0.0\n1.0 10.0\n");
        EXPECT_EQ(RunState.i_Error_Code, 177) << curve;
    }
    EXPECT_TRUE(Has(RunMsg_Text(), "**** Input Data Error No. 77 ****"));
}

TEST_F(SoilLayersBlock, SoilTypeCodesWithoutACriterionAreRefused)
{
    // These codes lie outside 1–18, the range the other tests read successfully. Layer 1 is valid,
    // so the check is made on layer 2.
    for (int code : {19, 20, 0, 21, -3}) {
        RunState.i_Error_Code = 0;
        Read_Block("2\n1 0.0 10.0\n100 500 0.01\n100 500 0.01\n" + std::to_string(code) + " 10.0 20.0\n1 2 3\n");
        EXPECT_EQ(RunState.i_Error_Code, 176) << code;
    }
    const std::string rpt = Report_Text();
    EXPECT_TRUE(Has(rpt, "**** Input Data Error No. 76 ****"));
    // The report collects messages across the passes, so the message of the first pass, for code
    // 19, is still there.
    EXPECT_TRUE(Has(rpt, "Problem:  The soil-type code of soil layer 2 is 19, which names no p-y criterion."));
}

TEST_F(SoilLayersBlock, MalformedValuesAndAShortFileEndTheRun)
{
    // A code of 1.5 is not a whole number, so the run ends with 191.
    Read_Block("1\n1.5 0.0 10.0\n");  // the code must be a whole number
    EXPECT_EQ(RunState.i_Error_Code, 191);
    RunState.i_Error_Code = 0;
    // The input unit is closed before Open_Input is called again on it.
    Out(UNIT_INPUT).close();
    Open_Input("1\n1 0.0 10.0\n100 500 0.01\n");  // the bottom line is missing
    Read_Soil_Layers();
    EXPECT_EQ(RunState.i_Error_Code, 191);
}
