#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "DocumentChecks.h"
#include "Engine.h"
#include "HostSDK.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "TempFolder.h"

using namespace StandIn;

class WorksheetsAndStylesTest : public ::testing::Test {
protected:
    WorksheetsAndStylesTest() : sdk(engine.SDK()) {}
    Engine engine;
    HostSDK& sdk;
};

TEST_F(WorksheetsAndStylesTest, WorksheetCellsHoldTextsWithinTheirSheet) {
    EXPECT_EQ(sdk.CreateWorksheet("", 2, 2), nullptr);
    EXPECT_EQ(sdk.CreateWorksheet("Report", 0, 2), nullptr);
    const RVHandle sheet = sdk.CreateWorksheet("Report", 3, 2);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sdk.CreateWorksheet("report", 1, 1), nullptr);
    EXPECT_TRUE(sdk.SetWorksheetCellsFormula(sheet, {1, 0, 2, 1}, "=SUM(A1)"));
    EXPECT_FALSE(sdk.SetWorksheetCellsFormula(sheet, {0, 0, 3, 0}, "x"));
    EXPECT_FALSE(sdk.SetWorksheetCellsFormula(sheet, {1, 0, 4, 0}, "x"));
    EXPECT_FALSE(sdk.SetWorksheetCellsFormula(sheet, {1, 1, 0, 1}, "x"));
    TXString cell;
    EXPECT_TRUE(sdk.GetWorksheetCellFormula(sheet, 2, 1, cell));
    EXPECT_EQ(cell, "=SUM(A1)");
    EXPECT_TRUE(sdk.GetWorksheetCellFormula(sheet, 3, 2, cell));
    EXPECT_EQ(cell, "");
    EXPECT_FALSE(sdk.GetWorksheetCellFormula(sheet, 4, 0, cell)) << "rows count from 1 to the row count";
    EXPECT_FALSE(sdk.GetWorksheetCellFormula(sheet, 0, 0, cell));
    EXPECT_FALSE(sdk.GetWorksheetCellFormula(sheet, 1, 3, cell));
    const std::string before = engine.GetDocument().Dump();
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(engine.GetDocument().Dump(), before);
}

TEST_F(WorksheetsAndStylesTest, StylesAndStyleModesAreKeptWithTheDocument) {
    Document& doc = engine.GetDocument();
    const ObjectId format = DefineParametricFormat(doc, "NK_ClassLegend", "Class Legend");
    AddField(doc, format, "Rows", RVFieldType::kInteger, Value(int32_t(1)));
    const RVHandle legend = engine.Handle(CreateParametricObject(doc, "NK_ClassLegend", doc.ActiveLayer()));
    const RVHandle style = engine.Handle(CreateSymbolDefinition(doc, "Legend Style"));
    int32_t reference = -1;
    ASSERT_TRUE(sdk.GetObjectStyle(legend, reference));
    EXPECT_EQ(reference, 0);
    EXPECT_FALSE(sdk.GetObjectStyle(style, reference)) << "a definition takes no style";
    EXPECT_FALSE(sdk.SetObjectStyle(legend, legend)) << "a style is a definition";
    ASSERT_TRUE(sdk.SetObjectStyle(legend, style));
    EXPECT_TRUE(sdk.SetParameterStyleMode(engine.Handle(format), "rows", 1));
    EXPECT_FALSE(sdk.SetParameterStyleMode(engine.Handle(format), "Missing", 1));
    EXPECT_FALSE(sdk.SetParameterStyleMode(engine.Handle(format), "Rows", 3));

    ASSERT_TRUE(SaveAndReopen(engine));
    const RVHandle reopened = sdk.FindObjectByName("Legend Style");
    RVHandle object = nullptr;
    sdk.ForEachObjectInTraversal(
        RVTraversal::kAllDrawing, [](RVHandle o, void* out) { *static_cast<RVHandle*>(out) = o; }, &object);
    EXPECT_EQ(sdk.GetObjectStyleDefinition(object), reopened);
    ASSERT_TRUE(sdk.GetObjectStyle(object, reference));
    EXPECT_EQ(reference, sdk.GetObjectInternalIndex(reopened));
    EXPECT_EQ(sdk.GetParameterStyleMode(object, "Rows"), 1);

    // A style whose definition is gone is no style.
    sdk.DeleteObject(reopened, 0);
    EXPECT_EQ(sdk.GetObjectStyleDefinition(object), nullptr);
    ASSERT_TRUE(sdk.GetObjectStyle(object, reference));
    EXPECT_EQ(reference, 0);
}

TEST_F(WorksheetsAndStylesTest, AFileIsReadOnlyWithTheWorksheetsAndStyleModesTheEngineCanMake) {
    Document& doc = engine.GetDocument();
    ASSERT_NE(sdk.CreateWorksheet("Report", 1, 2), nullptr);
    const ObjectId format = DefineParametricFormat(doc, "NK_ClassLegend", "Class Legend");
    AddField(doc, format, "Rows", RVFieldType::kInteger, Value(int32_t(1)));
    ASSERT_TRUE(sdk.SetParameterStyleMode(engine.Handle(format), "Rows", 2));
    const TempFolder folder;
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(folder.path() / "good.rvdoc", error)) << error;
    const auto good = nlohmann::ordered_json::parse(std::ifstream(folder.path() / "good.rvdoc"));
    // The file with the change made to the worksheet's or the styled format's state.
    auto edited = [&](const char* key, auto change) {
        nlohmann::ordered_json copy = good;
        for (auto& object : copy["objects"])
            if (object.contains(key) && (object[key].contains("styleModes") || object[key].contains("cells")))
                change(object[key]);
        return copy.dump();
    };
    auto size = [](int rows, int columns) {
        return [=](auto& w) { w = {{"rows", rows}, {"columns", columns}, {"cells", nlohmann::ordered_json::array()}}; };
    };
    auto mode = [](nlohmann::ordered_json value) { return [value](auto& f) { f["styleModes"][0]["mode"] = value; }; };
    const std::pair<const char*, std::string> damaged[] = {
        {"a worksheet of no rows", edited("worksheet", size(0, 2))},
        {"a worksheet of no columns", edited("worksheet", size(1, 0))},
        {"a style mode past 2", edited("format", mode(3))},
        {"a negative style mode", edited("format", mode(-1))},
        {"a style mode beyond 16 bits", edited("format", mode(65538))},
        {"a style mode that is no whole number", edited("format", mode(1.5))},
        {"a style mode of a fractional field", edited("format", [](auto& f) { f["styleModes"][0]["field"] = 1.5; })},
        {"two style modes of one field",
         edited("format", [](auto& f) { f["styleModes"].push_back(f["styleModes"][0]); })},
    };
    const std::string before = doc.Dump();
    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        ASSERT_NE(text, good.dump());
        folder.Write("bad.rvdoc", text);
        EXPECT_FALSE(engine.OpenDocument(folder.path() / "bad.rvdoc", error));
        EXPECT_EQ(engine.GetDocument().Dump(), before);
    }
    ASSERT_TRUE(engine.OpenDocument(folder.path() / "good.rvdoc", error)) << error;
    EXPECT_EQ(engine.GetDocument().Dump(), before);
}
