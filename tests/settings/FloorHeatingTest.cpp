#include <gtest/gtest.h>

#include <filesystem>

#include "ModuleFixture.h"
#include "ResourceFolderFixture.h"
#include "settings/FloorHeating.h"

using namespace Norvaskel;

namespace {

using Cells = std::map<FloorHeatingMaterial::Key, double>;

std::vector<int32_t> IndicesOf(const std::vector<CorrectionFactor>& rows) {
    std::vector<int32_t> indices;
    for (const CorrectionFactor& row : rows) indices.push_back(row.Index);
    return indices;
}

}  // namespace

class ShippedFloorHeatingTest : public ModuleFixture {};

TEST_F(ShippedFloorHeatingTest, CorrectionFactorsAndMaterialTablesAreRead) {
    const auto factors = LoadCorrectionFactors();
    ASSERT_FALSE(factors.empty());
    for (const CorrectionFactor& factor : factors) EXPECT_LE(factor.Factor, 1.0) << factor.Name.str();
    const auto materials = LoadFloorHeatingMaterials();
    ASSERT_FALSE(materials.empty());
    for (const FloorHeatingMaterial& material : materials) EXPECT_FALSE(material.Values.empty()) << material.Name.str();
}

class FloorHeatingTest : public ResourceFolderFixture {
protected:
    void WriteFactors(const std::string& content) {
        WriteResource("Piping/FloorHeating/CorrectionFactors.csv", content);
    }
    void WriteMaterial(const std::string& name, const std::string& content) {
        WriteResource("Piping/FloorHeating/Materials/" + name, content);
    }
};

TEST_F(FloorHeatingTest, OnlyValidCorrectionFactorsAreLoaded) {
    WriteFactors(
        "Index;Name;Description;Factor\n1;Tiles;;1\n2;Parquet;Glued;0,78\n3;Zero;;0\n4;Negative;;-0.5\n"
        "5;Short;0.9\n;Unnumbered;;0.9\n-1;Unstored;;0.9\n7;;Nameless;0.9\n8;Carpet;Textile;0.62;note\n9;Text;;x\n");
    const auto factors = LoadCorrectionFactors();
    EXPECT_EQ(IndicesOf(factors), (std::vector<int32_t>{1, 2, 0, 8}));
    EXPECT_EQ(factors[1].Factor, 0.78);
    EXPECT_EQ(factors[1].Description, TXString("Glued"));
    EXPECT_EQ(factors[3].Name, TXString("Carpet"));

    WriteFactors("Index;Name;Description;Factor\n");
    EXPECT_TRUE(LoadCorrectionFactors().empty());
    std::filesystem::remove(temp.path() / "Norvaskel/Piping/FloorHeating/CorrectionFactors.csv");
    EXPECT_TRUE(LoadCorrectionFactors().empty());
}

TEST_F(FloorHeatingTest, SavingGivesNewRowsIndexesNoRowEverHad) {
    std::filesystem::create_directories(temp.path() / "Norvaskel/Piping/FloorHeating");
    ASSERT_TRUE(doc().SetDecimalSeparator(','));  // the shared file keeps one format
    std::vector<CorrectionFactor> rows{
        {1, "Tiles", "Thin bed", 1.0}, {-1, "Parquet", "", 0.78}, {3, "Vinyl", "", 0.92}, {-1, "Carpet", "", 0.625}};
    ASSERT_TRUE(SaveCorrectionFactors(rows));
    EXPECT_EQ(IndicesOf(rows), (std::vector<int32_t>{1, 4, 3, 5})) << "the free 2 may have been another row's";
    EXPECT_EQ(ReadResource("Piping/FloorHeating/CorrectionFactors.csv"),
              "Index;Name;Description;Factor\n1;Tiles;Thin bed;1\n4;Parquet;;0.78\n3;Vinyl;;0.92\n5;Carpet;;0.625\n");
    const auto read = LoadCorrectionFactors();
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[3].Factor, 0.625);
    EXPECT_EQ(read[0].Description, TXString("Thin bed"));

    // The last row removed and saved: its index still is not given again,
    // neither to a row added in the same list nor in a later one.
    rows.pop_back();
    rows.push_back({-1, "Cork", "", 0.85});
    ASSERT_TRUE(SaveCorrectionFactors(rows));
    EXPECT_EQ(rows.back().Index, 6);
    rows.pop_back();
    ASSERT_TRUE(SaveCorrectionFactors(rows));
    std::vector<CorrectionFactor> later = LoadCorrectionFactors();
    later.push_back({-1, "Linoleum", "", 0.9});
    ASSERT_TRUE(SaveCorrectionFactors(later));
    EXPECT_EQ(later.back().Index, 7);
}

TEST_F(FloorHeatingTest, ARefusedSaveKeepsTheFileAndTheCallersRows) {
    const std::string original = "Index;Name;Description;Factor\n1;Tiles;;1\n";
    WriteFactors(original);
    for (const CorrectionFactor& bad :
         {CorrectionFactor{-1, "a;b", "", 1}, CorrectionFactor{-1, "Carpet", "soft\nthick", 1}}) {
        std::vector<CorrectionFactor> rows{{1, "Tiles", "", 1}, bad};
        EXPECT_FALSE(SaveCorrectionFactors(rows));
        EXPECT_EQ(rows[1].Index, -1) << "a refused save leaves the rows as they were";
        EXPECT_EQ(ReadResource("Piping/FloorHeating/CorrectionFactors.csv"), original);
    }
    // Without the folder nothing can be written, and the caller is told.
    std::filesystem::remove_all(temp.path() / "Norvaskel/Piping");
    std::vector<CorrectionFactor> rows{{1, "Tiles", "", 1}, {-1, "Carpet", "", 0.625}};
    EXPECT_FALSE(SaveCorrectionFactors(rows));
    EXPECT_EQ(IndicesOf(rows), (std::vector<int32_t>{1, -1}));
}

TEST_F(FloorHeatingTest, MaterialTableCellsByRowValuesAndColumn) {
    WriteMaterial("Screed.csv",
                  "Header\n;;10;15;20\n16;2;0;55;48\n17;2;60;50;40;30;20\n18\n16;2;1;2;-3\n14;2,5;44\n\n");
    const Cells cells = ReadFloorHeatingMaterialTable("Screed.csv");
    const Cells expected{
        {{16, 2, 10}, 1},   // the first line's 0 was not stored
        {{16, 2, 15}, 2},   // a later cell of the same key replaces the earlier one
        {{16, 2, 20}, 48},  // a later -3 does not
        {{17, 2, 10}, 60},   {{17, 2, 15}, 50}, {{17, 2, 20}, 40},  // cells beyond the last column are ignored
        {{14, 2.5, 10}, 44},
    };
    EXPECT_EQ(cells, expected);

    WriteMaterial("Example.csv", "Header\nD;W;10;15;20\n16;2;0;55;48\n");
    const Cells example = ReadFloorHeatingMaterialTable("Example.csv");
    EXPECT_EQ(example, (Cells{{{16, 2, 15}, 55}, {{16, 2, 20}, 48}}));

    // A second line of two fields is a data line, and no column is known.
    WriteMaterial("NoColumns.csv", "Header\n16;2\n16;2;30\n");
    EXPECT_TRUE(ReadFloorHeatingMaterialTable("NoColumns.csv").empty());
    EXPECT_TRUE(ReadFloorHeatingMaterialTable("Missing.csv").empty());
}

TEST_F(FloorHeatingTest, MaterialsAreTheTableFilesOfTheFolder) {
    EXPECT_TRUE(LoadFloorHeatingMaterials().empty());  // no folder

    WriteMaterial("Cement.csv", "H\n;;10\n16;2;90\n");
    WriteMaterial("Anhydrite.csv", "H\n;;10\n16;2;95\n");
    WriteMaterial(".csv", "H\n;;10\n16;2;1\n");
    WriteMaterial("Upper.CSV", "H\n;;10\n16;2;1\n");
    WriteMaterial("Notes.txt", "H\n;;10\n16;2;1\n");
    WriteMaterial("Old.csv.bak", "H\n;;10\n16;2;70\n");
    WriteMaterial("Inner.csv/Deep.csv", "H\n;;10\n16;2;1\n");
    std::vector<std::string> names;
    for (const FloorHeatingMaterial& material : LoadFloorHeatingMaterials()) names.push_back(material.Name.str());
    EXPECT_EQ(names, (std::vector<std::string>{"Anhydrite.csv", "Cement.csv", "Old.csv.bak"}));
    EXPECT_EQ(LoadFloorHeatingMaterials()[1].Values, (Cells{{{16, 2, 10}, 90}}));
}
