/*
 * Tests the radiator catalogue's pure rules and its scan of the disk. The rules cover which file
 * names count as sub-model tables, which names may address catalogue folders, how a semicolon line
 * splits into fields, how lines form a power table, and how a power is classed against a required
 * power and a percentage margin. The fixture writes files under "Radiator - Products" in a
 * resource folder, and ScanRadiatorCatalogue lists the products found there.
 * ReadRadiatorPowerTable takes that list, so a table is read only for a product the scan returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResourceFolderFixture.h"
#include "model/radiators/RadiatorCatalogue.h"

using namespace Norvaskel;

namespace radiator_catalogue_tests {

// The pairs fix the mapping: "600.csv" gives "600", "a.csv.bak" gives "a.bak" and "600.csvx" gives
// "600x". A name that starts with ".csv", or holds ".CSV" in upper case, gives no sub-model.
TEST(RadiatorCatalogueRules, OnlyFilesWithCsvAfterTheirFirstCharacterAreSubModels) {
    struct Case {
        const char* file;
        // For null cases only the found flag is checked.
        const char* subModel;  // null: no sub-model
    };
    const Case cases[] = {
        {"600.csv", "600"},    {"a.csv.bak", "a.bak"}, {"notes.txt", nullptr}, {".csv", nullptr},
        {".csv.csv", nullptr}, {"x.CSV", nullptr},     {"x.csv.csv", "x"},     {"600.csvx", "600x"},
    };
    for (const Case& c : cases) {
        TXString subModel;
        const bool found = RadiatorSubModelOfFile(c.file, subModel);
        EXPECT_EQ(found, c.subModel != nullptr) << c.file;
        // The text is compared only when both sides report a sub-model, so a wrong found flag
        // shows as one failure, not two.
        if (found && c.subModel) {
            EXPECT_EQ(subModel, c.subModel) << c.file;
        }
    }
}

// Refused are empty, "." and "..", names with a slash, backslash or colon, and names with control
// characters; "...x" being accepted shows that leading dots alone do not refuse a name.
TEST(RadiatorCatalogueRules, NamesThatCouldLeaveTheCatalogueAreRefused) {
    for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b", "c:", "tab\there", "bell\x07"})
        EXPECT_FALSE(IsRadiatorCatalogueName(name)) << name;
    for (const char* name : {"Panel", "Brand A", "Type-22", "600.csv", "...x"})
        EXPECT_TRUE(IsRadiatorCatalogueName(name)) << name;
}

// A trailing semicolon adds no field, yet ";" still yields the one empty field before it and ""
// yields none; spaces around a field are kept.
TEST(RadiatorCatalogueRules, LinesSplitAtEverySemicolonWithoutATrailingEmptyField) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    };
    const std::vector<Case> cases = {
        {"45;300;450;600", {"45", "300", "450", "600"}},
        {"1200;;900", {"1200", "", "900"}},
        {"1000;520;", {"1000", "520"}},
        {";", {""}},
        {"", {}},
        {" 7 ; 8", {" 7 ", " 8"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields;
        // Converting to std::string lets gtest compare the vectors and print them readably.
        for (const TXString& field : SplitRadiatorTableLine(c.line)) fields.push_back(field.str());
        EXPECT_EQ(fields, c.fields) << c.line;
    }
}

// The first line is the header: its first field is the width (45) and the rest are heights. Each
// later non-empty line is a row led by its length. Short rows are padded with empty powers, and
// long rows are cut to the number of heights.
TEST(RadiatorCatalogueRules, ATableKeepsItsHeightsAndOnePowerPerHeightPerRow) {
    const RadiatorPowerTable table =
        ParseRadiatorPowerTable({"45;300;450;600", "1000;520;700;880", "", "1200;;900", "1400;1;2;3;4;5"});
    EXPECT_TRUE(table.hasHeader);
    EXPECT_DOUBLE_EQ(table.width, 45);
    ASSERT_EQ(table.heights, (std::vector<TXString>{"300", "450", "600"}));
    ASSERT_EQ(table.rows.size(), 3U) << "the empty line is no row";
    EXPECT_EQ(table.rows[0].length, "1000");
    EXPECT_EQ(table.rows[0].powers, (std::vector<TXString>{"520", "700", "880"}));
    EXPECT_EQ(table.rows[1].powers, (std::vector<TXString>{"", "900", ""}));
    EXPECT_EQ(table.rows[2].powers, (std::vector<TXString>{"1", "2", "3"})) << "fields beyond the heights are left out";
    EXPECT_TRUE(ParseRadiatorPowerTable({"", ""}).IsEmpty());
}

// The bounds are required times (1 plus or minus margin/100), both included: at 1000 and 10 % that
// is 900 to 1100, so 899 is too low and 1101 too high. With a required power of 0, only 0 suits.
TEST(RadiatorCatalogueRules, APowerSuitsWithinTheMarginBothEndsIncluded) {
    using Fit = RadiatorPowerFit;
    struct Case {
        double power;
        double required;
        int32_t margin;
        Fit fit;
    };
    const Case cases[] = {
        {900, 1000, 10, Fit::kSuits},    {1100, 1000, 10, Fit::kSuits},   {899, 1000, 10, Fit::kTooLow},
        {1101, 1000, 10, Fit::kTooHigh}, {1000, 1000, 0, Fit::kSuits},    {999, 1000, 0, Fit::kTooLow},
        {1001, 1000, 0, Fit::kTooHigh},  {5, 0, 10, Fit::kTooHigh},       {0, 0, 10, Fit::kSuits},
        {1250, 1000, 25, Fit::kSuits},   {1251, 1000, 25, Fit::kTooHigh},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyRadiatorPower(c.power, c.required, c.margin), c.fit)
            << c.power << " against " << c.required << " +/- " << c.margin << "%";
}

class RadiatorCatalogueTest : public ResourceFolderFixture {
protected:
    void Product(const std::string& relative, const std::string& content) {
        // Tests give paths as type/brand/model/file below the catalogue folder.
        WriteResource("Radiator - Products/" + relative, content);
    }
};

// Only a .csv file exactly three folders deep counts. The entry's path joins those folders with
// hyphens, and Key() adds the sub-model.
TEST_F(RadiatorCatalogueTest, TheScanFindsSubModelsOnlyInModelFolders) {
    Product("Panel/BrandA/Type22/600.csv", "45;300\n1000;500\n");
    Product("Panel/BrandA/Type22/notes.txt", "x");
    Product("Panel/BrandA/Type22/.csv", "x");
    Product("Panel/BrandA/Type22/deeper/700.csv", "x");
    Product("Panel/BrandA/loose.csv", "x");
    Product("Panel/top.csv", "x");
    Product("loose.csv", "x");
    const std::vector<RadiatorProductEntry> entries = ScanRadiatorCatalogue();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].subModel, "600");
    EXPECT_EQ(entries[0].path, "Panel-BrandA-Type22");
    EXPECT_EQ(entries[0].Key(), "Panel-BrandA-Type22-600");
}

// Nothing is written, so the scan meets no catalogue folder and returns an empty list.
TEST_F(RadiatorCatalogueTest, AMissingCatalogueHasNoProducts) { EXPECT_TRUE(ScanRadiatorCatalogue().empty()); }

// The read looks the four names up in the scanned entries. So climbing names, an unscanned
// sub-model, a slash inside one name and all-empty names are refused, and so is a listed entry
// whose table file is absent.
TEST_F(RadiatorCatalogueTest, ATableIsReadOnlyForAProductTheScanFound) {
    Product("Panel/BrandA/Type22/600.csv", "45;300;450\n1000;520;700\n");
    Product("Panel/BrandA/Type22/a.csv.bak", "x");
    // A table beside the catalogue that a crafted name would reach.
    WriteResource("Secret.csv", "1;2\n3;4\n");
    const std::vector<RadiatorProductEntry> entries = ScanRadiatorCatalogue();
    RadiatorPowerTable table;
    ASSERT_TRUE(ReadRadiatorPowerTable(entries, "Panel", "BrandA", "Type22", "600", table));
    EXPECT_EQ(table.rows.size(), 1U);

    struct Case {
        const char* type;
        const char* brand;
        const char* model;
        const char* subModel;
    };
    const Case refused[] = {
        {"..", "..", "..", "Secret"},
        {"Panel", "BrandA", "Type22", "../../../Secret"},
        {"Panel", "BrandA", "Type22", "601"},
        {"Panel/BrandA", "Type22", "", "600"},
        {"Panel", "BrandA", "Type22", "a.bak"},  // listed, but its table a.bak.csv does not exist
        {"", "", "", ""},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(ReadRadiatorPowerTable(entries, c.type, c.brand, c.model, c.subModel, table))
            << c.type << "/" << c.brand << "/" << c.model << "/" << c.subModel;
        // A refused read empties the out-parameter, even though it held the one-row table read
        // above.
        EXPECT_TRUE(table.IsEmpty());
    }
}

}  // namespace radiator_catalogue_tests
