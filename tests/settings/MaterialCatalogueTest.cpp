/*
 * Tests reading and saving the material catalogues, one folder of .csv files per discipline inside
 * a temporary resource folder. ParseMaterialSizeLine and the name checks are tested alone.
 * MaterialFolder reads one folder. The IMEPMaterialSupport interface holds the read lists, saves a
 * new list, reloads, and hands out shared lists. A file holds a Roughness line, the column header
 * and one size per line. The placeholder material --- comes first in every read list and is not
 * written to a file. A refused save is expected to leave both the folder and the held list as they
 * were and to log an error alert.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "ResourceFolderFixture.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVCOMPtr.h"
#include "sdk/SDKUndo.h"
#include "settings/IMEPMaterialSupport.h"
#include "settings/MaterialFolder.h"

using namespace Norvaskel;
using RerureVidez::Objects::IMEPMaterialSupport;

namespace {

// Article, nominal, outer, inner, thickness, max length, flags width/height/lists/sizing.
std::string DescribeSize(const DimensionRecord& s) {
    // Three decimals make measures comparable as text, so 104 prints as 104.000.
    auto number = [](double v) { return TXString::FromReal(v, 3).str(); };
    return s.Article.str() + "|" + s.Nominal.str() + "|" + number(s.Outer) + "|" + number(s.Inner) + "|" +
           number(s.Thickness) + "|" + number(s.MaxLength) + "|" + (s.UseAsWidth ? "W" : "-") +
           (s.UseAsHeight ? "H" : "-") + (s.UseInLists ? "L" : "-") + (s.UseForSizing ? "S" : "-");
}

std::vector<std::string> Names(const std::vector<MaterialRecord>& materials) {
    std::vector<std::string> names;
    for (const MaterialRecord& m : materials) names.push_back(m.Name.str());
    return names;
}

// Thickness is half the difference, so outer 125 and inner 120.5 give 2.25. UseInLists is the
// inverse of the height flag and UseForSizing follows the width flag, which makes the expected
// saved flags predictable.
DimensionRecord Size(const char* nominal, double outer, double inner, bool width = true, bool height = true) {
    DimensionRecord size;
    size.Article = TXString("A-") + nominal;
    size.Nominal = nominal;
    size.Outer = outer;
    size.Inner = inner;
    size.Thickness = (outer - inner) / 2;
    size.MaxLength = 6000;
    size.UseAsWidth = width;
    size.UseAsHeight = height;
    size.UseInLists = !height;
    size.UseForSizing = width;
    return size;
}

// The ten columns in the order of a full size line. Each test file puts this after the Roughness
// line.
const char* const kHeader =
    "Article;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;UseInLists;UseForSizing\n";

}  // namespace

TEST(MaterialSizeLineTest, EachFormGivesItsSizeAndDerivesTheMissingMeasure) {
    struct Case {
        const char* line;
        Discipline discipline;
        bool valid;
        const char* size;
    };
    // The accepted forms have 10, 9 or 5 fields. Ten fields give inner and thickness, nine give
    // thickness only, and five give thickness only with every flag TRUE. With inner 0, inner
    // becomes outer minus twice the thickness: 110 - 2·3 = 104. A given inner wins and thickness
    // becomes half the difference, so P2's 7 turns into 5. Inner and thickness both 0 stay 0.
    const Case cases[] = {
        {"P1;110;110;0;3;6000;TRUE;TRUE;TRUE;TRUE", Discipline::kDucting, true,
         "P1|110|110.000|104.000|3.000|6000.000|WHLS"},
        {"P2;110;110;100;7;6000;TRUE;FALSE;TRUE;FALSE", Discipline::kDucting, true,
         "P2|110|110.000|100.000|5.000|6000.000|W-L-"},
        {";110;110;0;0;6000;TRUE;TRUE;TRUE;TRUE", Discipline::kDucting, true, "|110|110.000|0.000|0.000|6000.000|WHLS"},
        {"P3;110;110;3;6000;TRUE;FALSE;TRUE;TRUE", Discipline::kDucting, true,
         "P3|110|110.000|104.000|3.000|6000.000|W-LS"},
        {"P3;110;110;3;6000;TRUE;TRUE;TRUE;TRUE", Discipline::kPiping, true,
         "P3|110|110.000|104.000|3.000|6000.000|W-LS"},
        {"P4;50;50;2;3000", Discipline::kDucting, true, "P4|50|50.000|46.000|2.000|3000.000|WHLS"},
        {"P5;50;50,5;0;2;3000;FALSE;true;yes;TRUE", Discipline::kElectrical, true,
         "P5|50|50.500|46.500|2.000|3000.000|---S"},
        {"P6;50;50;2;3000;TRUE;TRUE;TRUE", Discipline::kDucting, false, ""},       // 8 fields
        {"P7;;50;0;2;3000;TRUE;TRUE;TRUE;TRUE", Discipline::kDucting, false, ""},  // no nominal
        {"P8;50;50;0;2;;TRUE;TRUE;TRUE;TRUE", Discipline::kDucting, false, ""},    // no maximum length
        {"P9;50;50;0;2;3000;TRUE;;TRUE;TRUE", Discipline::kDucting, false, ""},    // a flag missing
        {"P10;50;;2;3000", Discipline::kDucting, false, ""},                       // no outer size
        {"P11;50;50;2;3000;", Discipline::kDucting, true, "P11|50|50.000|46.000|2.000|3000.000|WHLS"},
    };
    // Each case checks the parse result, and a valid line is also checked against its printed
    // size.
    for (const Case& c : cases) {
        DimensionRecord size;
        size.UseAsWidth = false;  // nothing of an earlier line may carry over
        // Only the exact text TRUE sets a flag: P5's true and yes read as false. A comma is read
        // as a decimal point (50,5). Piping never keeps the height flag. P11's trailing empty
        // field still makes it the 5-field form. The text fields may be empty, but the nominal may
        // not.
        EXPECT_EQ(ParseMaterialSizeLine(c.line, c.discipline, size), c.valid) << c.line;
        if (c.valid) {
            EXPECT_EQ(DescribeSize(size), c.size) << c.line;
        }
    }
}

// Refused names: the empty name, the placeholder ---, anything with a path separator, two dots in
// a row, or a tab. A single leading dot and -- are accepted.
TEST(MaterialNameTest, NamesThatWouldNotMakeAFileOfTheFolderAreRefused) {
    for (const char* name : {"", "---", "..", "../Piping - Materials/Steel", "a/b", "a\\b", "sub..name", "tab\tname"})
        EXPECT_FALSE(IsStorableMaterialName(name)) << name;
    // 252 bytes plus .csv would make 256, beyond a 255-byte file name, while 251 bytes still fits.
    EXPECT_FALSE(IsStorableMaterialName(TXString(std::string(252, 'x')))) << "no file name of 256 bytes";
    EXPECT_TRUE(IsStorableMaterialName(TXString(std::string(251, 'x'))));
    for (const char* name : {"Steel", "Galvanised steel 1.5", ".hidden", "PVC-U (DIN 8062)", "--"})
        EXPECT_TRUE(IsStorableMaterialName(name)) << name;
    // Only a lower-case .csv ending with at least one character before it marks a material file,
    // so .csv alone, Steel.CSV and Steel.csv.bak do not.
    for (const char* file : {"Steel.csv", "a.csv", ".csv.csv"}) EXPECT_TRUE(IsMaterialFileName(file)) << file;
    for (const char* file : {".csv", "Steel.CSV", "Steel.csv.bak", "Steel.txt", "csv"})
        EXPECT_FALSE(IsMaterialFileName(file)) << file;
}

class MaterialCatalogueTest : public ResourceFolderFixture {
protected:
    void WriteMaterial(const char* folder, const std::string& file, const std::string& content) {
        WriteResource(std::string(folder) + "/" + file, content);
    }
    // The resolved folder is the one the module reads and writes for that discipline inside the
    // temporary path.
    std::filesystem::path Folder(const char* folder) const { return temp.path() / "Norvaskel" / folder; }
    // Every entry of the folder with its content.
    std::map<std::string, std::string> Contents(const char* folder) const {
        std::map<std::string, std::string> files;
        std::error_code error;
        // The error-code overload does not throw, so a missing folder gives an empty map.
        // Subfolders show as <folder>, so a directory named like a file can be told apart.
        for (const auto& entry : std::filesystem::directory_iterator(Folder(folder), error)) {
            const std::string name = entry.path().filename().string();
            files[name] = entry.is_directory() ? "<folder>" : ReadResource(std::string(folder) + "/" + name);
        }
        return files;
    }
    // Only error-kind alerts are counted, so a test can check exactly one per refusal.
    size_t ErrorAlerts() {
        size_t count = 0;
        for (const auto& entry : engine.Alerts().Entries()) count += entry.kind == StandIn::AlertLog::Kind::Error;
        return count;
    }
    // The list a settings dialog would hand back: the held list, changed.
    std::vector<MaterialRecord> Catalogue() const {
        // The placeholder has no sizes here, and New has none either, so New's file holds only the
        // Roughness and header lines. Steel's second size has its width flag off.
        return {{"---", 0, {}},
                {"Steel", 0.15, {Size("100", 100, 96), Size("125", 125, 120.5, false, true)}},
                {"Copper", 0.0015, {Size("15", 15, 13), Size("22", 22, 20)}},
                {"New", 0.01, {}}};
    }

    // A new pointer to the interface is obtained by its id on each call.
    RVFC::RVCOMPtr<IMEPMaterialSupport> Support() const {
        return RVFC::RVCOMPtr<IMEPMaterialSupport>(IMEPMaterialSupport::kID);
    }
};

TEST_F(MaterialCatalogueTest, AnEmptyFolderGivesOnlyThePlaceholder) {
    // Whether the folder is missing or present but empty, the result is the placeholder alone. It
    // has one default size of outer 50, inner 46 and thickness 2, every flag set and no maximum
    // length.
    for (const bool folderExists : {false, true}) {
        if (folderExists) std::filesystem::create_directories(Folder("Ducting - Materials"));
        const auto materials = MaterialFolder(Discipline::kDucting).ReadMaterials();
        ASSERT_EQ(materials.size(), 1u);
        EXPECT_EQ(materials[0].Name, TXString("---"));
        EXPECT_EQ(materials[0].Roughness, 0);
        ASSERT_EQ(materials[0].Dimensions.size(), 1u);
        EXPECT_EQ(DescribeSize(materials[0].Dimensions[0]), "|50|50.000|46.000|2.000|0.000|WHLS");
    }
    // kNone also gives the placeholder alone.
    EXPECT_TRUE(MaterialFolder(Discipline::kNone).ReadMaterials().size() == 1u);
}

TEST_F(MaterialCatalogueTest, FilesAreReadInFolderOrderAndAnUnrecognisedOneIsNamedAndLeftOut) {
    const char* folder = "Piping - Materials";
    // Steel has a full line, a blank line that is skipped, and a 5-field line.
    WriteMaterial(folder, "Steel.csv",
                  std::string("Roughness;0.045\n") + kHeader +
                      "S1;DN15;21.3;0;2.6;6000;TRUE;TRUE;TRUE;TRUE\n\nS2;DN20;26.9;2.6;6000\n");
    // B1 has only 8 fields, so the whole Bad.csv is rejected, not just that line.
    WriteMaterial(folder, "Bad.csv", std::string("Roughness;1\n") + kHeader + "B1;10;10;1;100;TRUE;TRUE;TRUE\n");
    // Roughness without a value reads as 0, and a file with no size lines is still a material.
    WriteMaterial(folder, "Bare.csv", std::string("Roughness\n") + kHeader);
    // An empty file is left out without an alert. Files not ending in .csv, and .csv itself, are
    // ignored without one.
    WriteMaterial(folder, "Empty.csv", "");
    WriteMaterial(folder, "Steel.csv.bak", std::string("Roughness;9\n") + kHeader);
    WriteMaterial(folder, ".csv", std::string("Roughness;9\n") + kHeader);
    WriteMaterial(folder, "Notes.txt", "hello");

    const auto materials = MaterialFolder(Discipline::kPiping).ReadMaterials();
    EXPECT_EQ(Names(materials), (std::vector<std::string>{"---", "Bare", "Steel"}));
    EXPECT_EQ(materials[1].Roughness, 0);
    EXPECT_TRUE(materials[1].Dimensions.empty()) << "a material without sizes is kept";
    EXPECT_EQ(materials[2].Roughness, 0.045);
    ASSERT_EQ(materials[2].Dimensions.size(), 2u);
    // Piping drops the height flag and derives inner as 21.3 - 2·2.6 = 16.1. The 5-field S2 gets
    // 26.9 - 5.2 = 21.7.
    EXPECT_EQ(DescribeSize(materials[2].Dimensions[0]), "S1|DN15|21.300|16.100|2.600|6000.000|W-LS");
    EXPECT_EQ(DescribeSize(materials[2].Dimensions[1]), "S2|DN20|26.900|21.700|2.600|6000.000|W-LS");

    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    const auto& alert = engine.Alerts().Entries()[0];
    EXPECT_EQ(alert.message, TXString::LoadLocalized("Global", "Alert_UnrecognizedMaterial_Title"));
    // The advice lists the unrecognised file names after a blank line.
    EXPECT_EQ(alert.advice, TXString::LoadLocalized("Global", "Alert_UnrecognizedMaterial_Advice") + "\n\nBad.csv\n");
}

TEST_F(MaterialCatalogueTest, WhatIsSavedIsReadBackWithEverySizeAndFlag) {
    for (const char* folder : {"Ducting - Materials", "Piping - Materials", "Electrical - Materials"})
        std::filesystem::create_directories(Folder(folder));
    auto support = Support();
    ASSERT_TRUE(support);
    for (const Discipline discipline : {Discipline::kDucting, Discipline::kPiping, Discipline::kElectrical}) {
        const std::vector<MaterialRecord> saved = Catalogue();
        // Right after saving, the held list is the list passed in, before any reload.
        ASSERT_TRUE(support->SaveMaterials(ToCode(discipline), saved)) << ToCode(discipline);
        EXPECT_EQ(support->GetMaterialsCopy(ToCode(discipline)).size(), saved.size())
            << "the held list is the saved one";
        support->ReloadMaterials(ToCode(discipline));
        const auto read = support->GetMaterialsCopy(ToCode(discipline));
        // After a reload the order follows the files, so New comes before Steel whatever order the
        // saved list had.
        EXPECT_EQ(Names(read), (std::vector<std::string>{"---", "Copper", "New", "Steel"})) << "the host's file order";
        for (const MaterialRecord& original : saved) {
            if (original.Name == TXString("---")) continue;
            const MaterialRecord back = support->GetMaterial(ToCode(discipline), original.Name);
            EXPECT_EQ(back.Roughness, original.Roughness) << original.Name.str();
            ASSERT_EQ(back.Dimensions.size(), original.Dimensions.size()) << original.Name.str();
            for (size_t i = 0; i < back.Dimensions.size(); ++i) {
                DimensionRecord expected = original.Dimensions[i];
                // Piping never keeps the height flag, so both saved and read sizes lose H there.
                if (discipline == Discipline::kPiping) expected.UseAsHeight = false;
                EXPECT_EQ(DescribeSize(back.Dimensions[i]), DescribeSize(expected)) << original.Name.str();
                EXPECT_EQ(back.Dimensions[i].Inner, expected.Inner);
            }
        }
    }
    // Numbers are written without trailing zeros (thickness 2 and 2.25, inner 120.5). UseInLists
    // is FALSE for both of Steel's sizes because both have the height flag.
    EXPECT_EQ(
        ReadResource("Ducting - Materials/Steel.csv"),
        std::string("Roughness;0.15\n") + kHeader +
            "A-100;100;100;96;2;6000;TRUE;TRUE;FALSE;TRUE\nA-125;125;125;120.5;2.25;6000;FALSE;TRUE;FALSE;FALSE\n");
    EXPECT_EQ(ReadResource("Ducting - Materials/New.csv"), std::string("Roughness;0.01\n") + kHeader);
    // The placeholder is not written to a file.
    EXPECT_FALSE(std::filesystem::exists(Folder("Ducting - Materials") / "---.csv"));
}

TEST_F(MaterialCatalogueTest, SavingWhatWasReadLeavesEveryMeasureAsWritten) {
    const char* folder = "Piping - Materials";
    // Short forms, whose inner size is derived, and a full line whose
    // thickness and inner size agree only to the last binary digit.
    WriteMaterial(folder, "Copper.csv",
                  std::string("Roughness;0.0015\n") + kHeader +
                      "C1;110;110;0.8;6000\nC2;22;22;0.8;6000;TRUE;FALSE;TRUE;TRUE\n"
                      "C3;54;54;52.4;0.8;6000;TRUE;FALSE;TRUE;TRUE\n");
    auto support = Support();
    ASSERT_TRUE(support);
    support->ReloadMaterials(ToCode(Discipline::kPiping));
    // Short forms come back as full 10-field lines. C1's inner is 110 - 2·0.8 = 108.4, and its
    // flags default to TRUE except height, which piping drops. C3's given inner is kept as
    // written.
    const std::string full = std::string("Roughness;0.0015\n") + kHeader +
                             "C1;110;110;108.4;0.8;6000;TRUE;FALSE;TRUE;TRUE\n"
                             "C2;22;22;20.4;0.8;6000;TRUE;FALSE;TRUE;TRUE\n"
                             "C3;54;54;52.4;0.8;6000;TRUE;FALSE;TRUE;TRUE\n";
    // Three save and reload rounds must give the same text each time, so no derived measure drifts
    // through rounding.
    for (int save = 0; save < 3; ++save) {
        ASSERT_TRUE(support->SaveMaterials(ToCode(Discipline::kPiping),
                                           support->GetMaterialsCopy(ToCode(Discipline::kPiping))));
        EXPECT_EQ(ReadResource("Piping - Materials/Copper.csv"), full) << "save " << save;
        support->ReloadMaterials(ToCode(Discipline::kPiping));
    }
    // C1's thickness stays exactly the written 0.8 rather than a value recomputed from its derived
    // inner.
    EXPECT_EQ(support->GetMaterial(ToCode(Discipline::kPiping), "Copper").Dimensions[0].Thickness, 0.8);
}

TEST_F(MaterialCatalogueTest, SavingDeletesOnlyTheFilesOfRemovedMaterials) {
    const char* folder = "Electrical - Materials";
    WriteMaterial(folder, "Old.csv", std::string("Roughness;1\n") + kHeader);
    // Steel.csv holds only a Roughness line and is replaced, as Steel is in the saved list.
    WriteMaterial(folder, "Steel.csv", "Roughness;7\n");
    WriteMaterial(folder, "Steel.csv.bak", "kept");
    WriteMaterial(folder, "Readme.txt", "kept");
    // A directory named like a material file.
    std::filesystem::create_directories(Folder(folder) / "Archive.csv");
    auto support = Support();
    ASSERT_TRUE(support->SaveMaterials(ToCode(Discipline::kElectrical), Catalogue()));
    std::set<std::string> names;
    for (const auto& [name, content] : Contents(folder)) names.insert(name);
    // Old.csv, absent from the saved list, is deleted. The Archive.csv directory, the .bak file
    // and the .txt file stay, because none of them is a material file.
    EXPECT_EQ(names, (std::set<std::string>{"Archive.csv", "Copper.csv", "New.csv", "Readme.txt", "Steel.csv",
                                            "Steel.csv.bak"}));
    EXPECT_EQ(ReadResource(std::string(folder) + "/Steel.csv.bak"), "kept");
}

TEST_F(MaterialCatalogueTest, ANameThatWouldLeaveTheFolderRefusesTheWholeSave) {
    const char* folder = "Ducting - Materials";
    WriteMaterial(folder, "Old.csv", std::string("Roughness;1\n") + kHeader + "O;1;1;0;0;1;TRUE;TRUE;TRUE;TRUE\n");
    auto support = Support();
    const auto before = Contents(folder);
    // GetMaterials returns a shared pointer, and comparing it after each refusal shows the held
    // list was not replaced.
    const auto held = support->GetMaterials(ToCode(Discipline::kDucting));
    for (const char* bad : {"../Piping - Materials/Steel", "", "a/b"}) {
        auto materials = Catalogue();
        // The bad name comes after valid materials, yet the folder must still end up unchanged.
        materials.push_back({bad, 0, {Size("1", 1, 0)}});
        EXPECT_FALSE(support->SaveMaterials(ToCode(Discipline::kDucting), materials)) << bad;
        EXPECT_EQ(Contents(folder), before) << bad;
        EXPECT_EQ(support->GetMaterials(ToCode(Discipline::kDucting)), held) << "the held list stays with the folder";
        // The advice quotes the refused name after a blank line.
        EXPECT_EQ(engine.Alerts().Entries().back().advice,
                  TXString::LoadLocalized("Global", "Alert_InvalidMaterialName_Advice") + "\n\n\"" + bad + "\"\n");
    }
    // The name with ../ must not have created the piping folder.
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "Norvaskel/Piping - Materials"));
    // One error alert for each of the three refused names.
    EXPECT_EQ(ErrorAlerts(), 3u);

    // A size text that would split its line refuses the save too.
    auto materials = Catalogue();
    // A semicolon in a nominal would add a field to its saved line.
    materials[1].Dimensions[0].Nominal = "100;200";
    EXPECT_FALSE(support->SaveMaterials(ToCode(Discipline::kDucting), materials));
    EXPECT_EQ(Contents(folder), before);
}

TEST_F(MaterialCatalogueTest, ANameTooLongForAFileNameRefusesTheSaveAndSaysSo) {
    const char* folder = "Ducting - Materials";
    WriteMaterial(folder, "Old.csv", std::string("Roughness;1\n") + kHeader);
    auto support = Support();
    const auto before = Contents(folder);
    // A file name holds 255 bytes, ".csv" included.
    const std::string longest(251, 'x');
    // 126 two-byte characters make 252 bytes, so the limit counts bytes, not characters.
    const std::string umlauts = [] {
        std::string text;
        for (int i = 0; i < 126; ++i) text += "\xc3\xa4";  // 252 bytes
        return text;
    }();
    for (const std::string& bad : {std::string(300, 'x'), longest + "y", umlauts}) {
        auto materials = Catalogue();
        materials.push_back({TXString(bad), 0, {Size("1", 1, 0)}});
        const size_t alerts = engine.Alerts().Entries().size();
        EXPECT_FALSE(support->SaveMaterials(ToCode(Discipline::kDucting), materials));
        EXPECT_EQ(Contents(folder), before);
        ASSERT_EQ(engine.Alerts().Entries().size(), alerts + 1) << "the refusal is told";
        const auto& alert = engine.Alerts().Entries().back();
        EXPECT_EQ(alert.message, TXString::LoadLocalized("Global", "Alert_InvalidMaterialName_Title"));
        EXPECT_EQ(alert.advice, TXString::LoadLocalized("Global", "Alert_MaterialNameTooLong_Advice") + "\n\n\"" +
                                    TXString(bad) + "\"\n");
    }
    // Each of the three too-long names gave one error alert.
    EXPECT_EQ(ErrorAlerts(), 3u);

    auto materials = Catalogue();
    materials.push_back({TXString(longest), 0, {Size("1", 1, 0)}});
    // 251 bytes plus .csv is exactly 255, so this name is saved and read back.
    ASSERT_TRUE(support->SaveMaterials(ToCode(Discipline::kDucting), materials));
    support->ReloadMaterials(ToCode(Discipline::kDucting));
    EXPECT_EQ(support->GetMaterial(ToCode(Discipline::kDucting), TXString(longest)).Name, TXString(longest));
}

TEST_F(MaterialCatalogueTest, AFileNamedLikeThePlaceholderIsNeitherReadNorDeleted) {
    const char* folder = "Ducting - Materials";
    const std::string placeholder = std::string("Roughness;1\n") + kHeader + "X;1;1;0;0;1;TRUE;TRUE;TRUE;TRUE\n";
    WriteMaterial(folder, "---.csv", placeholder);
    WriteMaterial(folder, "Old.csv", std::string("Roughness;1\n") + kHeader);
    auto support = Support();
    // Reading skips ---.csv and logs an error alert for it. The placeholder in the list is the
    // module's default one.
    const auto read = support->GetMaterialsCopy(ToCode(Discipline::kDucting));
    EXPECT_EQ(Names(read), (std::vector<std::string>{"---", "Old"}));
    EXPECT_EQ(DescribeSize(read[0].Dimensions.at(0)), "|50|50.000|46.000|2.000|0.000|WHLS") << "the module's own";
    ASSERT_EQ(ErrorAlerts(), 1u);
    EXPECT_EQ(engine.Alerts().Entries().back().advice,
              TXString::LoadLocalized("Global", "Alert_MaterialFileName_Advice") + "\n\n---.csv\n");
    // Saving the read list leaves ---.csv untouched. A second save without Old deletes Old.csv but
    // still leaves ---.csv.
    ASSERT_TRUE(support->SaveMaterials(ToCode(Discipline::kDucting), read));
    EXPECT_EQ(ReadResource(std::string(folder) + "/---.csv"), placeholder);
    ASSERT_TRUE(support->SaveMaterials(ToCode(Discipline::kDucting), Catalogue()));
    EXPECT_EQ(ReadResource(std::string(folder) + "/---.csv"), placeholder);
    EXPECT_FALSE(std::filesystem::exists(Folder(folder) / "Old.csv"));
}

TEST_F(MaterialCatalogueTest, AFileThatCannotBeWrittenLeavesTheFolderAsItWas) {
    const char* folder = "Ducting - Materials";
    WriteMaterial(folder, "Steel.csv", std::string("Roughness;3\n") + kHeader);
    WriteMaterial(folder, "Old.csv", std::string("Roughness;1\n") + kHeader);
    // A folder where the file of "New" would go: that file cannot be written,
    // after "Copper" has been written aside.
    std::filesystem::create_directories(Folder(folder) / "New.csv");
    auto support = Support();
    const auto before = Contents(folder);
    const auto held = support->GetMaterialsCopy(ToCode(Discipline::kDucting));
    // The failed write of New fails the whole save. Steel is not replaced, Old is not deleted, and
    // no file is left behind from Copper.
    EXPECT_FALSE(support->SaveMaterials(ToCode(Discipline::kDucting), Catalogue()));
    EXPECT_EQ(Contents(folder), before) << "nothing replaced, nothing deleted, nothing left aside";
    // The held list keeps the names it had before the failed save.
    EXPECT_EQ(Names(support->GetMaterialsCopy(ToCode(Discipline::kDucting))), Names(held));

    std::filesystem::remove_all(Folder(folder));
    // Without the folder the save fails rather than creating it.
    EXPECT_FALSE(support->SaveMaterials(ToCode(Discipline::kDucting), Catalogue())) << "no folder to write into";
}

TEST_F(MaterialCatalogueTest, OnlyTheThreeDisciplinesHaveCatalogues) {
    WriteMaterial("Ducting - Materials", "Galvanised.csv", std::string("Roughness;0.15\n") + kHeader);
    WriteMaterial("Piping - Materials", "Copper.csv", std::string("Roughness;0.0015\n") + kHeader);
    // Floor heating files have their own format in their own folder, read only for piping.
    WriteMaterial("Piping/FloorHeating/Materials", "Screed.csv", "H\n;;10\n16;2;90\n");
    auto support = Support();
    // 0, 4 and -1 are not accepted discipline codes. Every call refuses or gives empty results,
    // and FillMaterials empties the list it is handed.
    for (const int32_t other : {0, 4, -1}) {
        const auto before = Contents("Ducting - Materials");
        EXPECT_FALSE(support->SaveMaterials(other, Catalogue())) << "would overwrite every catalogue";
        EXPECT_EQ(Contents("Ducting - Materials"), before);
        EXPECT_FALSE(std::filesystem::exists(Folder("Electrical - Materials")));
        EXPECT_TRUE(support->GetMaterialsCopy(other).empty());
        EXPECT_EQ(support->GetMaterials(other), nullptr);
        std::vector<MaterialRecord> list{{"x", 0, {}}};
        EXPECT_FALSE(support->FillMaterials(other, list));
        EXPECT_TRUE(list.empty());
        EXPECT_TRUE(support->GetMaterial(other, "").Name.IsEmpty());
        EXPECT_TRUE(support->GetFloorHeatingMaterialsCopy(other).empty());
    }
    // An empty name finds the placeholder and a name matches in any case. A ducting material is
    // not found under piping.
    EXPECT_EQ(support->GetMaterial(ToCode(Discipline::kPiping), "").Name, TXString("---"));
    EXPECT_EQ(support->GetMaterial(ToCode(Discipline::kPiping), "COPPER").Name, TXString("Copper"));
    EXPECT_TRUE(support->GetMaterial(ToCode(Discipline::kPiping), "Galvanised").Name.IsEmpty());
    std::vector<MaterialRecord> list;
    EXPECT_TRUE(support->FillMaterials(ToCode(Discipline::kDucting), list));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"---", "Galvanised"}));
    // Floor heating materials are named by their file name, extension included.
    ASSERT_EQ(support->GetFloorHeatingMaterialsCopy(ToCode(Discipline::kPiping)).size(), 1u);
    EXPECT_EQ(support->GetFloorHeatingMaterials(ToCode(Discipline::kPiping))->front().Name, TXString("Screed.csv"));
    EXPECT_EQ(support->GetFloorHeatingMaterials(ToCode(Discipline::kDucting)), nullptr);
}

TEST_F(MaterialCatalogueTest, AHeldListStaysValidForItsHolderAfterReloadsAndSaves) {
    WriteMaterial("Ducting - Materials", "Steel.csv", std::string("Roughness;0.15\n") + kHeader);
    auto support = Support();
    const std::shared_ptr<const std::vector<MaterialRecord>> first =
        support->GetMaterials(ToCode(Discipline::kDucting));
    EXPECT_EQ(first, support->GetMaterials(ToCode(Discipline::kDucting))) << "shared, not copied";
    WriteMaterial("Ducting - Materials", "Zinc.csv", std::string("Roughness;0.2\n") + kHeader);
    support->ReloadMaterials(ToCode(Discipline::kDucting));
    ASSERT_TRUE(support->SaveMaterials(ToCode(Discipline::kDucting), Catalogue()));
    support->LoadMaterials(0);
    // A reload and a save each install a new held list, while the pointer first handed out still
    // shows ---, Steel.
    EXPECT_EQ(Names(*first), (std::vector<std::string>{"---", "Steel"}));
    EXPECT_EQ(Names(*support->GetMaterials(ToCode(Discipline::kDucting))),
              (std::vector<std::string>{"---", "Copper", "New", "Steel"}));
}

// Every recalculation makes an interface, and a regeneration of the drawing
// makes one per component in one undo step: those share one look at the
// folders. A file changed before the user's next action is seen in it, and
// with no step open every interface looks.
TEST_F(MaterialCatalogueTest, AFileChangedBetweenTwoActionsIsSeenInTheNext) {
    const char* folder = "Ducting - Materials";
    WriteMaterial(folder, "Steel.csv", std::string("Roughness;0.15\n") + kHeader);
    // Each call makes a new interface, as each recalculation does.
    const auto held = [&] { return Support()->GetMaterials(ToCode(Discipline::kDucting)); };
    {
        const UndoScope action = UndoScope::Begin(RVUndoEvent::kCommand, "First");
        const auto first = held();
        EXPECT_EQ(Names(*first), (std::vector<std::string>{"---", "Steel"}));
        // Within one undo step, both interfaces get the same shared list.
        EXPECT_EQ(held(), first) << "one list for the step";
    }
    WriteMaterial(folder, "Zinc.csv", std::string("Roughness;0.2\n") + kHeader);
    {
        const UndoScope action = UndoScope::Begin(RVUndoEvent::kCommand, "Second");
        // Zinc, written between the two steps, shows in the second step.
        EXPECT_EQ(Names(*held()), (std::vector<std::string>{"---", "Steel", "Zinc"}));
    }
    WriteMaterial(folder, "Copper.csv", std::string("Roughness;0.01\n") + kHeader);
    // With no step open the folder is read again, so Copper shows at once.
    EXPECT_EQ(Names(*held()), (std::vector<std::string>{"---", "Copper", "Steel", "Zinc"}));
}
