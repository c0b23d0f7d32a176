// The table of soil-type codes in examples/README.md against the reader: for
// every code, a SOIL LAYERS block written from the table's items (one layer,
// its two property lines) must be read to its last line and no further, each
// item must land in the column its name says, and after the conversion of US
// customary input each value must be in internal units as its US unit says
// (pcf / 1728, psf / 144, the other units unchanged); the SI unit of each item
// must be the SI counterpart of its US unit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../Block_Reset.h"
#include "../e2e/Run_In_Child.h"
#include "../input/Input_Test_Support.h"
#include "data/AnalysisControl.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/UserPYCurves.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "soil/Soil_Type_Names.h"

using namespace quirn;

namespace {

// One value of a property line as the README names it.
struct Item {
    std::string name;
    std::string us_unit;
    std::string si_unit;
};

// One row of the README table.
struct Soil_Row {
    int code = 0;
    std::string keyword;
    std::vector<Item> items;        // the items of each property line
    std::vector<Item> point_items;  // the items of each point line (user curves)
    bool no_property_line = false;
};

std::string Trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(" `");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" `");
    return s.substr(a, b - a + 1);
}

std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep)) parts.push_back(Trim(part));
    return parts;
}

// "name (US / SI)": the unit pair is the last parenthesis.
Item Parse_Item(const std::string& text)
{
    Item item;
    const size_t open = text.rfind(" (");
    const size_t close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        ADD_FAILURE() << "item without its units: " << text;
        item.name = text;
        return item;
    }
    item.name = Trim(text.substr(0, open));
    // "blows/ft / blows/0.3 m" and "lb/in / kN/m" hold slashes of their own:
    // the pair is split at the " / " between them.
    const std::string pair = text.substr(open + 2, close - open - 2);
    const size_t mid = pair.find(" / ");
    if (mid == std::string::npos) {
        ADD_FAILURE() << "item without a US / SI unit pair: " << text;
        return item;
    }
    item.us_unit = Trim(pair.substr(0, mid));
    item.si_unit = Trim(pair.substr(mid + 3));
    return item;
}

std::vector<Soil_Row> README_Soil_Table()
{
    const std::string text = quirn_test::Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/README.md");
    std::istringstream in(text);
    std::string line;
    std::vector<Soil_Row> rows;
    bool in_table = false;
    while (std::getline(in, line)) {
        if (line.rfind("| code | keyword |", 0) == 0) {
            in_table = true;
            std::getline(in, line);  // the rule under the heading
            continue;
        }
        if (!in_table) continue;
        if (line.empty() || line[0] != '|') break;
        const std::vector<std::string> cells = Split(line.substr(1, line.size() - 2), '|');
        if (cells.size() != 4) {
            ADD_FAILURE() << "row without four cells: " << line;
            continue;
        }
        Soil_Row row;
        row.code = std::stoi(cells[0]);
        row.keyword = cells[1];
        if (cells[3].rfind("no property line", 0) == 0) {
            row.no_property_line = true;
        } else {
            const std::string points = "then one line per point:";
            for (const std::string& part : Split(cells[3], ';')) {
                if (part.rfind(points, 0) == 0) {
                    for (const std::string& p : Split(part.substr(points.size()), ',')) row.point_items.push_back(Parse_Item(p));
                } else {
                    row.items.push_back(Parse_Item(part));
                }
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Where an item of row r (layer L) is stored, and an example value of it
// (US customary, SI) that the reader's checks accept.
struct Column {
    std::function<double(int L, int r)> stored;
    double us_example;
    double si_example;
    bool whole_number = false;
};

std::map<std::string, Column> Columns(const std::string& keyword)
{
    SoilLayerTable_Block& T = SoilLayerTable;
    auto k = [&T](int L, int r) { return r % 2 == 1 ? T.KLayerTop(L) : T.KLayerBottom(L); };
    auto real = [](std::function<double(int, int)> f, double us, double si) { return Column{f, us, si, false}; };
    const bool mass_rock = keyword == "MassRock";
    return {
        {"effective unit weight", real([&T](int, int r) { return T.SoilGamma(r); }, 110.0, 17.5)},
        {"undrained shear strength", real([&T](int, int r) { return T.SoilCu(r); }, 800.0, 40.0)},
        {"cohesion", real([&T](int, int r) { return T.SoilCu(r); }, 200.0, 10.0)},
        {"strain at 50 % of strength", real([&T](int, int r) { return T.SoilE50(r); }, 0.01, 0.01)},
        {"J factor", real([&T](int, int r) { return T.SoilJ(r); }, 0.5, 0.5)},
        {"subgrade modulus k", real(k, 500.0, 135000.0)},
        {"initial modulus of the rock", real(k, 50000.0, 350000.0)},
        {"friction angle", real([&T](int, int r) { return T.SoilPhi(r); }, 35.0, 35.0)},
        {"SPT blow count (N1)60", real([&T](int, int r) { return T.SoilN60(r); }, 12.0, 12.0)},
        {"SPT blow count N60", real([&T](int, int r) { return T.SoilN60(r); }, 15.0, 15.0)},
        {"residual shear strength", real([&T](int, int r) { return T.SoilResidualSu(r); }, 100.0, 5.0)},
        {"uniaxial compressive strength",
         real([&T, mass_rock](int, int r) { return mass_rock ? T.SoilQu(r) : T.SoilCu(r); }, 1000.0, 7000.0)},
        {"rock quality designation RQD", real([&T](int, int r) { return T.SoilRQD(r); }, 80.0, 80.0)},
        {"strain factor k_rm", real([&T](int, int r) { return T.SoilKrm(r); }, 0.0005, 0.0005)},
        {"field test type", Column{[&T](int, int r) { return (double)T.i_FieldTestType(r); }, 1, 1, true}},
        {"cone tip resistance", real([&T](int, int r) { return T.SoilQc(r); }, 500.0, 3500.0)},
        {"dilatometer modulus", real([&T](int, int r) { return T.SoilEdmt(r); }, 2000.0, 14000.0)},
        {"pressuremeter modulus", real([&T](int, int r) { return T.SoilEpmt(r); }, 1500.0, 10000.0)},
        {"rock type", Column{[&T](int, int r) { return (double)T.i_HBRockType(r); }, 10, 10, true}},
        {"Poisson's ratio", real([&T](int, int r) { return T.SoilNu(r); }, 0.25, 0.25)},
        {"geological strength index GSI", real([&T](int, int r) { return T.SoilGSI(r); }, 50.0, 50.0)},
        {"intact rock modulus", real([&T](int, int r) { return T.SoilEi(r); }, 1.0e6, 7.0e6)},
        {"rock mass modulus", real([&T](int, int r) { return T.SoilErm(r); }, 5.0e5, 3.5e6)},
        {"elastic subgrade modulus", real([&T](int, int r) { return T.SoilKsg(r); }, 100.0, 27000.0)},
        {"number of points",
         Column{[](int, int r) { return (double)UserPYCurves.i_Num_UserPY_Points(r); }, 2, 2, true}},
    };
}

// Point j of a user curve: deflection and resistance (US customary and SI).
const double kPointY[2][2] = {{0.0, 0.0}, {0.5, 0.0125}};
const double kPointP[2][2] = {{0.0, 0.0}, {200.0, 35.0}};

// The factor that takes a US customary input value to internal units.
double US_Factor(const std::string& unit)
{
    if (unit == "pcf") return 1.0 / 1728.0;
    if (unit == "psf") return 1.0 / 144.0;
    return 1.0;
}

const std::map<std::string, std::string> kSIOfUS = {
    {"pcf", "kN/m³"}, {"psf", "kPa"},   {"psi", "kPa"},   {"pci", "kN/m³"},   {"degrees", "degrees"},
    {"–", "–"},       {"%", "%"},       {"code", "code"}, {"count", "count"}, {"blows/ft", "blows/0.3 m"},
    {"in", "m"},      {"lb/in", "kN/m"}};

std::string Number(double v, bool whole)
{
    std::ostringstream o;
    o.precision(17);
    if (whole) o << (long long)v;
    else o << v;
    return o.str();
}

class ReadmeSoilTable : public quirn_test::InputTest {
protected:
    // The SOIL LAYERS block of one layer of the row, in the unit system.
    std::string Block(const Soil_Row& row, const std::map<std::string, Column>& cols, bool si)
    {
        std::string text = "1\n" + std::to_string(row.code) + " 0.0 10.0\n";
        if (row.no_property_line) return text;
        for (int line = 0; line < 2; ++line) {
            std::string values;
            for (const Item& item : row.items) {
                const Column& c = cols.at(item.name);
                values += (values.empty() ? "" : " ") + Number(si ? c.si_example : c.us_example, c.whole_number);
            }
            text += values + "\n";
            for (int j = 0; j < (int)(row.point_items.empty() ? 0 : 2); ++j)
                text += Number(kPointY[j][si], false) + " " + Number(kPointP[j][si], false) + "\n";
        }
        return text;
    }
};

} // namespace

TEST_F(ReadmeSoilTable, EveryCodeIsListedOnceWithItsKeyword)
{
    Build_Soil_Type_Names();
    const std::vector<Soil_Row> rows = README_Soil_Table();
    std::set<int> codes;
    for (const Soil_Row& row : rows) {
        EXPECT_TRUE(codes.insert(row.code).second) << "code " << row.code << " listed twice";
        EXPECT_EQ(row.keyword, Soil_Type_Keyword(row.code)) << "code " << row.code;
    }
    for (int code = 1; code <= 18; ++code) EXPECT_EQ(codes.count(code), 1u) << "code " << code << " missing";
}

TEST_F(ReadmeSoilTable, EachRowIsReadItemByItemInItsUnits)
{
    const std::vector<Soil_Row> rows = README_Soil_Table();
    ASSERT_EQ(rows.size(), 18u);
    for (const Soil_Row& row : rows) {
        const std::map<std::string, Column> cols = Columns(row.keyword);
        for (const Item& item : row.items) {
            ASSERT_EQ(cols.count(item.name), 1u) << row.keyword << ": no column for \"" << item.name << "\"";
            ASSERT_EQ(kSIOfUS.count(item.us_unit), 1u) << row.keyword << ", " << item.name << ": " << item.us_unit;
            EXPECT_EQ(kSIOfUS.at(item.us_unit), item.si_unit) << row.keyword << ", " << item.name;
        }
        for (const Item& item : row.point_items) {
            ASSERT_EQ(kSIOfUS.count(item.us_unit), 1u) << row.keyword << ", " << item.name;
            EXPECT_EQ(kSIOfUS.at(item.us_unit), item.si_unit) << row.keyword << ", " << item.name;
        }
        for (bool si : {false, true}) {
            SCOPED_TRACE(row.keyword + (si ? " (SI)" : " (US customary)"));
            quirn_test::Reset_Input_Blocks();
            quirn_test::Zero_Block(SoilLayerTable);
            quirn_test::Zero_Block(UserPYCurves);
            Build_Soil_Type_Names();
            AnalysisControl.IUNITS = si ? 2 : 1;
            Open_Input(Block(row, cols, si) + "END\n");
            Read_Soil_Layers();
            ASSERT_EQ(RunState.i_Error_Code, 0) << Block(row, cols, si) << Report();
            // The block ends where the table says: the next line is the one after it.
            std::string next;
            ASSERT_EQ(Read_Input_Line(next), READ_OK);
            EXPECT_EQ(next, "END");
            ASSERT_EQ(SoilLayerTable.i_Number_of_Layers, 1);

            RunState.b_UnitsConverted = kFalse;
            if (!si) Convert_Input_Units_USCS();
            for (int r = 1; r <= 2; ++r) {
                for (const Item& item : row.items) {
                    const Column& c = cols.at(item.name);
                    const double given = si ? c.si_example : c.us_example;
                    const double expected = si ? given : given * US_Factor(item.us_unit);
                    EXPECT_NEAR(c.stored(1, r), expected, 1e-12 * std::fabs(expected)) << item.name << ", row " << r;
                }
                for (size_t k = 0; k < row.point_items.size(); ++k) {
                    for (int j = 1; j <= 2; ++j) {
                        const double stored = k == 0 ? UserPYCurves.UserPYDeflection(r, j) : UserPYCurves.UserPYResistance(r, j);
                        const double given = k == 0 ? kPointY[j - 1][si] : kPointP[j - 1][si];
                        const double factor = si ? 1.0 : US_Factor(row.point_items[k].us_unit);
                        EXPECT_DOUBLE_EQ(stored, given * factor) << row.point_items[k].name << ", point " << j;
                    }
                }
            }
        }
    }
}
