// The example drawing in examples/: made by the module's own tools as a user
// draws it, and kept current. The test draws it afresh and compares it with
// the file in the repository (object identifiers aside); with
// NK_WRITE_EXAMPLES=1 in the environment it writes the file instead (after
// the module changed what it draws).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

#include "ComponentDrawingFixture.h"
#include "Pictures.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "TempFolder.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "settings/FamilyTypes.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVRecordFormatObj;
using StandIn::DialogScript;

namespace {

// The source tree's examples folder; the compiler names this file relative to
// the build folder, which holds rvhost.
std::filesystem::path ExampleFile() {
    const std::filesystem::path source = std::filesystem::path(NK_RVHOST).parent_path() / __FILE__;
    return (source.lexically_normal().parent_path().parent_path().parent_path() / "examples" / "duct-run.rvdoc");
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text with every identifier in braces replaced by its number in order
// of first appearance: the module names objects by identifiers drawn from
// the clock, which differ from run to run while the drawing does not.
std::string WithNumberedIdentifiers(const std::string& text) {
    static const std::regex kIdentifier("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
    std::map<std::string, size_t> numbers;
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.cbegin(), text.cend(), kIdentifier), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        const auto [found, added] = numbers.emplace(it->str(), numbers.size() + 1);
        out += "{identifier " + std::to_string(found->second) + "}";
        last = (*it)[0].second;
    }
    out.append(last, text.cend());
    return out;
}

class ExampleDrawingTest : public ComponentDrawingFixture {
protected:
    ExampleDrawingTest() { engine.Updates().Start(); }

    // A supply grille 600 square and 150 deep with one duct connector on its
    // east side, its axis pointing east; the air terminal tool places it.
    void GrilleSymbol() {
        const StandIn::ObjectId definition = StandIn::CreateSymbolDefinition(doc(), "Supply Grille");
        const StandIn::ObjectId outline = doc().Create(RVObjectType::kRectangle, definition);
        doc().Edit(outline)->As<StandIn::ShapeData>()->box = {300, -300, -300, 300};
        const StandIn::ObjectId body = doc().Create(RVObjectType::kExtrusion, definition);
        *doc().Edit(body)->As<StandIn::ExtrusionData>() = {
            {StandIn::Geometry::RectangleCurve({300, -300, -300, 300}), {}}, -150, 0};
        engine.Parametrics().EnsureDefinition(doc(), "NK_DuctConnector");
        const StandIn::ObjectId connector = StandIn::CreateParametricObject(doc(), "NK_DuctConnector", definition);
        RVTransformMatrix axis;
        axis.row1 = {0, 0, -1};
        axis.row3 = {1, 0, 0};
        axis.offset = {300, 0, 0};
        doc().Edit(connector)->matrix = axis;
        engine.Parametrics().EnsureDefinition(doc(), "NK_AirTerminal");
        const StandIn::ObjectId format = doc().FindByName("NK_AirTerminal");
        ASSERT_TRUE(StandIn::SetFieldValue(
            doc(), format, StandIn::FindField(*StandIn::FieldsOf(doc(), format), "Symbol"), TXString("Supply Grille")));
    }

    void DuctDefaults(const char* width) {
        ASSERT_TRUE(sdk.GetParametricDefinition("NK_DuctComponent", RVParametricDefinitionMode::kEnsure));
        RVRecordFormatObj format("NK_DuctComponent");
        for (const auto& [field, value] : {std::pair{"Width", width},
                                           {"Height", "200"},
                                           {"Shape", "1"},
                                           {"Radius", "400"},
                                           {"Material", "Steel"},
                                           {"Display", "2"}})
            ASSERT_TRUE(format.SetFieldText(field, value)) << field;
    }
    void Line(const std::vector<RVPoint3D>& points) {
        for (const RVPoint3D& p : points) ASSERT_TRUE(engine.Tools().Click(p));
        ASSERT_TRUE(engine.Tools().Complete());
    }

    // The drawing: a grille, a duct from its connector with an elbow, a
    // transition and a branch on a junction, and a placeholder run beside.
    void Draw() {
        GrilleSymbol();
        ASSERT_NE(engine.Parametrics().PlaceWithTool("NK_AirTerminal", {0, 0, 0}), 0u);

        DuctDefaults("400");
        ASSERT_TRUE(engine.Tools().Choose("tz_DuctComponent Tool"));
        Line({{300, 0, 0}, {5000, 0, 0}});
        Line({{5000, 0, 0}, {5000, 3000, 0}});  // leaving the run at an angle: an elbow
        ASSERT_TRUE(engine.Tools().Deactivate());
        DuctDefaults("300");
        ASSERT_TRUE(engine.Tools().Choose("tz_DuctComponent Tool"));
        Line({{5000, 3000, 0}, {5000, 6000, 0}});
        ASSERT_TRUE(engine.Tools().Deactivate());
        DuctDefaults("200");
        ASSERT_TRUE(engine.Tools().Choose("tz_DuctComponent Tool"));
        engine.Dialogs().Script(DialogScript().SetReal(3, 300).OK());  // the branch's radius
        Line({{7000, 4500, 0}, {5000, 4500, 0}});
        ASSERT_TRUE(engine.Tools().Deactivate());

        // The placeholders show their outline in plan with the arrow of
        // their class at the end the air flows to.
        const int32_t supply = sdk.CreateClass("Ducts-Supply");
        ASSERT_TRUE(sdk.SetClassAttributes(supply, {{1, 15, true}}));
        const RVHandle placeholders = sdk.GetParametricDefinition("NK_DuctPlaceholder", 2);
        for (const auto& [field, value] :
             {std::pair{"Material", "Steel"}, {"Display", "2"}, {"ShowDirection", "True"}, {"Class", "Ducts-Supply"}})
            ASSERT_TRUE(sdk.SetFieldText(placeholders, sdk.FindField(placeholders, field), value)) << field;
        LoadFamilyTypes(Discipline::kDucting);
        ASSERT_TRUE(engine.Tools().Choose("tz_DuctPlaceholder Tool"));
        Line({{0, -2000, 0}, {6000, -2000, 0}, {6000, -4000, 0}});
        ASSERT_TRUE(engine.Tools().Deactivate());
    }
};

TEST_F(ExampleDrawingTest, TheExampleDrawingIsWhatTheToolsDrawToday) {
    Draw();
    EXPECT_EQ(CollectMEPPlaceholderHandles(Discipline::kDucting).size(), 2u);
    const TempFolder folder;
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(folder.path() / "duct-run.rvdoc", error)) << error;
    ASSERT_TRUE(DrawPictures(engine, "example-duct-run"));
    const std::string drawn = ReadText(folder.path() / "duct-run.rvdoc");
    const std::filesystem::path example = ExampleFile();
    if (const char* write = std::getenv("NK_WRITE_EXAMPLES"); write && std::string(write) == "1") {
        std::filesystem::create_directories(example.parent_path());
        std::filesystem::copy_file(folder.path() / "duct-run.rvdoc", example,
                                   std::filesystem::copy_options::overwrite_existing);
        return;
    }
    EXPECT_TRUE(WithNumberedIdentifiers(drawn) == WithNumberedIdentifiers(ReadText(example)))
        << example.string() << " differs from what the tools draw today; run the test with NK_WRITE_EXAMPLES=1";
}

}  // namespace
