// The module's default symbols in its resource folder: the segment label's
// "MEPLabel_Symbol_Outer" in "MEP - Symbols/" and the radiator's thermostat
// and label in "Radiator - Symbols/". Each lies in a library document that
// this file draws; the test compares the files in the repository with what it
// draws today, and with NK_WRITE_RESOURCES=1 in the environment writes them
// instead. A fresh document then brings them in when a label or a radiator
// first needs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "DocumentFile.h"
#include "DrawingViews.h"
#include "ModuleFixture.h"
#include "Pictures.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "annotation/labels/MEPLabelTexts.h"
#include "core/records/ComponentCodes.h"
#include "model/components/ComponentFactory.h"
#include "model/radiators/RadiatorParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/DocumentSettingsCheck.h"

namespace default_symbols_tests {

using StandIn::Document;
using StandIn::ObjectId;

// The source tree's resource folder; the compiler names this file relative to
// the build folder, which holds rvhost.
std::filesystem::path ModuleResources() {
    const std::filesystem::path source = std::filesystem::path(NK_RVHOST).parent_path() / __FILE__;
    return source.lexically_normal().parent_path().parent_path().parent_path() / "resources" / "Norvaskel";
}

// A text of a definition showing a field of its instance's record.
void FieldText(Document& doc, ObjectId definition, const char* format, const char* field, const char* own,
               const RVPoint2D& at, int16_t vertical) {
    const ObjectId text = doc.Create(RVObjectType::kText, definition);
    RVTextBlock& block = doc.Edit(text)->As<StandIn::TextData>()->block;
    block.text = own;
    block.location = at;
    block.size = RVTextLayout::kDefaultSize;
    block.horizontal = RVTextHAlign::kLeft;
    block.vertical = vertical;
    StandIn::LinkTextToField(doc, text, format, field);
}

void Line(Document& doc, ObjectId container, const RVPoint3D& from, const RVPoint3D& to) {
    doc.Edit(doc.Create(RVObjectType::kLine2D, container))->As<StandIn::LineData>()->points = {from, to};
}

void Shape(Document& doc, ObjectId container, int16_t type, const RVRect2D& box) {
    doc.Edit(doc.Create(type, container))->As<StandIn::ShapeData>()->box = box;
}

ObjectId TextFormat(Document& doc, const char* name, const std::vector<std::pair<const char*, const char*>>& fields) {
    const ObjectId format = StandIn::CreateRecordFormat(doc, name);
    for (const auto& [field, value] : fields)
        StandIn::AddField(doc, format, field, RVFieldType::kText, StandIn::Value(TXString(value)));
    return format;
}

// The label's outer size standing on a shoulder that starts where its leader
// ends, at the label's point. The symbol carries the record of the fields the
// label writes.
void DrawMEPSymbols(Document& doc) {
    std::vector<std::pair<const char*, const char*>> fields;
    for (const Norvaskel::LabelField& field : Norvaskel::kLabelFields) fields.emplace_back(field.name, "");
    const ObjectId format = TextFormat(doc, "MEPLabel_Fields", fields);
    const ObjectId label = StandIn::CreateSymbolDefinition(doc, "MEPLabel_Symbol_Outer");
    Line(doc, label, {0, 0, 0}, {600, 0, 0});
    FieldText(doc, label, "MEPLabel_Fields", "Size_Outer_Start", "Size", {25, 25}, RVTextVAlign::kBottom);
    StandIn::CreateRecord(doc, format, label);
}

// The thermostat points along x from the radiator's end it is placed at: a
// valve body and the sensing head. The label stacks the radiator's number,
// its dimensions and its power above the point of its tag.
void DrawRadiatorSymbols(Document& doc) {
    const ObjectId thermostat = StandIn::CreateSymbolDefinition(doc, "Radiator_Thermostat");
    Shape(doc, thermostat, RVObjectType::kRectangle, {15, 0, -15, 40});
    Shape(doc, thermostat, RVObjectType::kOval, {30, 40, -30, 100});
    const ObjectId format = TextFormat(doc, "Radiator_Label",
                                       {{"Number", "#"},
                                        {"SpaceBuilding", ""},
                                        {"SpaceRoomName", ""},
                                        {"SpaceRoomNumber", ""},
                                        {"Dimensions", "....X....X...."},
                                        {"ThermalPower", "....W"},
                                        {"Regime", "75/65/20"},
                                        {"Type", "Type"},
                                        {"Brand", "Brand"},
                                        {"Model", "Model"},
                                        {"SubModel", "Submodel"}});
    const ObjectId label = StandIn::CreateSymbolDefinition(doc, "Radiator_LabelSymbol");
    const double line = 1.5 * RVTextLayout::kDefaultSize;
    int row = 3;
    for (const auto& [field, own] :
         {std::pair{"Number", "#"}, {"Dimensions", "....X....X...."}, {"ThermalPower", "....W"}})
        FieldText(doc, label, "Radiator_Label", field, own, {25, 25 + line * --row}, RVTextVAlign::kBottom);
    StandIn::CreateRecord(doc, format, label);
}

struct Library {
    const char* file;
    void (*draw)(Document&);
};
const Library kLibraries[] = {
    {"MEP - Symbols/MEP Symbols.rvdoc", &DrawMEPSymbols},
    {"Radiator - Symbols/Radiator Symbols.rvdoc", &DrawRadiatorSymbols},
};

TEST(DefaultSymbolsTest, TheResourceLibrariesHoldWhatThisFileDrawsToday) {
    const bool write = [] {
        const char* value = std::getenv("NK_WRITE_RESOURCES");
        return value && std::string(value) == "1";
    }();
    for (const Library& library : kLibraries) {
        SCOPED_TRACE(library.file);
        Document drawn;
        library.draw(drawn);
        const std::filesystem::path file = ModuleResources() / library.file;
        std::string error;
        if (write) {
            std::filesystem::create_directories(file.parent_path());
            ASSERT_TRUE(StandIn::DocumentFile::Save(drawn, file, error)) << error;
        }
        const std::unique_ptr<Document> kept = StandIn::DocumentFile::Open(file, error);
        ASSERT_NE(kept, nullptr) << error;
        EXPECT_EQ(StandIn::DocumentFile::ToJson(*kept), StandIn::DocumentFile::ToJson(drawn))
            << "draw the libraries again with NK_WRITE_RESOURCES=1";
    }
}

// A fresh document of a host that reads the module's own resource folder.
class FreshDocumentTest : public ModuleFixture {
protected:
    // The module sets up the document's settings as it does for every
    // document the host opens.
    FreshDocumentTest() {
        engine.Updates().Start();
        Norvaskel::VerifyDocumentSettings();
    }

    // The texts the plan shows.
    std::set<std::string> PlanTexts() {
        std::set<std::string> texts;
        for (const StandIn::Geometry::PlanItem& item : StandIn::DrawingPlan(doc()))
            if (item.text.shown)
                for (const std::string& line : item.text.lines) texts.insert(line);
        return texts;
    }
    RVHandle Instance(RVHandle object, const char* definition) {
        for (RVHandle m = sdk.GetFirstMemberObject(object); m; m = sdk.GetNextObject(m))
            if (sdk.GetObjectTypeCode(m) == RVObjectType::kSymbol &&
                sdk.GetSymbolDefinition(m) == sdk.FindObjectByName(definition))
                return m;
        return nullptr;
    }
    // A 400 by 200 duct of the module's own duct material, shown in plan and
    // model, drawn with the duct tool, and a label put on it with the label
    // tool.
    void LabelledDuct() {
        EXPECT_TRUE(sdk.GetParametricDefinition("NK_DuctComponent", RVParametricDefinitionMode::kEnsure));
        const RVHandle defaults = sdk.FindObjectByName("NK_DuctComponent");
        for (const auto& [field, value] : {std::pair{"Width", "400"},
                                           {"Height", "200"},
                                           {"Shape", "1"},
                                           {"Material", "Galvanised steel"},
                                           {"Display", "2"}})
            EXPECT_TRUE(sdk.SetFieldText(defaults, sdk.FindField(defaults, field), value)) << field;
        EXPECT_TRUE(engine.Tools().Choose("tz_DuctComponent Tool"));
        for (const RVPoint3D& p : {RVPoint3D{0, 0, 0}, RVPoint3D{4000, 0, 0}}) EXPECT_TRUE(engine.Tools().Click(p));
        EXPECT_TRUE(engine.Tools().Complete());
        EXPECT_TRUE(engine.Tools().Deactivate());
        EXPECT_TRUE(engine.Tools().Choose("tz_MEP Segment Label Tool") && engine.Tools().MoveTo({2000, 0, 0}) &&
                    engine.Tools().Click({2000, 0, 0}));
        engine.Tools().Deactivate();
    }
    RVHandle SizedRadiator(const RVPoint3D& at) {
        const RVHandle radiator = handle(engine.Parametrics().PlaceWithTool("NK_Radiator", at));
        RVFC::RVObjects::RVParametricObj params(radiator);
        EXPECT_TRUE(params.Set(Norvaskel::RadiatorParam::kModelLength, 1000));
        EXPECT_TRUE(params.Set(Norvaskel::RadiatorParam::kModelWidth, 100));
        EXPECT_TRUE(params.Set(Norvaskel::RadiatorParam::kModelHeight, 600));
        EXPECT_TRUE(params.Set(Norvaskel::RadiatorParam::kModelThermalPower, 980));
        StandIn::HostCall call(engine.Parametrics());
        sdk.ResetObject(radiator);
        return radiator;
    }

    HostSDK& sdk = engine.SDK();
};

TEST_F(FreshDocumentTest, ALabelOfADuctShowsItsSizeAndARadiatorDrawsItsThermostat) {
    LabelledDuct();
    const RVHandle radiator = SizedRadiator({1000, 2000, 0});
    ASSERT_NE(radiator, nullptr);
    EXPECT_NE(Instance(radiator, "Radiator_Thermostat"), nullptr);
    EXPECT_NE(Instance(radiator, "Radiator_LabelSymbol"), nullptr);
    const std::set<std::string> texts = PlanTexts();
    EXPECT_TRUE(texts.count("400x200")) << "the label shows the duct's size";
    EXPECT_FALSE(texts.count("NO LABEL ASSIGNED"));
    EXPECT_TRUE(texts.count("980W")) << "the radiator's label shows its power";
    EXPECT_TRUE(DrawPictures(engine, "default-symbols"));
}

}  // namespace default_symbols_tests
