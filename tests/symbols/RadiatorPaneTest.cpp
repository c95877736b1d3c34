/*
 * Tests the radiator's shape pane and its select-similar provider. Radiators are placed with the
 * tool in a fixture whose resource folder holds two product tables. The pane is shown either for
 * one object or for the type's defaults, and button presses run scripted selection dialogs. Each
 * test then reads widget visibility and enablement, the parameters the chosen product wrote, the
 * undo result or the drawn members, calling Refresh after each change before it reads widgets
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DocumentChecks.h"
#include "Pictures.h"
#include "RecordFormats.h"
#include "ResourceFolderFixture.h"
#include "Symbols.h"
#include "core/records/SharedParams.h"
#include "dialogs/radiators/CMyDialog.h"
#include "model/radiators/RadiatorParams.h"
#include "objects/symbols/CProviderSelectSimilar_Radiator.h"
#include "objects/symbols/CProviderShapePane_Radiator.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKStyles.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using StandIn::DialogScript;
using StandIn::ObjectId;

namespace radiator_pane_tests {

using Pane = Norvaskel::CProviderShapePane_Radiator;

class RadiatorPaneTest : public ResourceFolderFixture {
protected:
    // Two product tables in semicolon-separated text, filed under type, brand, model and submodel
    // folders. The selection tests take their values from BrandB's table.
    RadiatorPaneTest() {
        WriteResource("Radiator - Products/Panel/BrandA/Type22/600.csv", "45;300;450;600\n1000;520;700;880\n");
        WriteResource("Radiator - Products/Panel/BrandB/Type11/500.csv", "60;300;500\n800;400;650\n1000;500;810\n");
    }

    RVHandle Place(const RVPoint3D& at) {
        const ObjectId id = engine.Parametrics().PlaceWithTool("NK_Radiator", at);
        EXPECT_NE(id, 0);
        return handle(id);
    }
    // Shows the pane for the object through the engine, with this fixture's pane as the provider,
    // and returns whether it was shown.
    bool Show(RVHandle object) { return engine.Panes().Show(engine.Resolve(object), &pane); }
    const StandIn::PaneWidget& Widget(int32_t id) {
        const StandIn::PaneWidget* widget = engine.Panes().Widget(id);
        EXPECT_NE(widget, nullptr) << id;
        // A missing widget fails the expectation and returns a shared empty widget, so the
        // caller's check reads a blank widget instead of following a null.
        static const StandIn::PaneWidget none(0, 0, {});
        return widget ? *widget : none;
    }
    // The user's choice in the selection dialog: BrandB's table, the power
    // of length 1000 at height 500.
    static DialogScript ChooseBrandB810() {
        // BrandB's first line holds 60 and then the heights 300 and 500; each later line holds a
        // length and its powers. Grid cell (1, 2) is therefore length 1000 at height 500, giving
        // 810, and the tests expect a width of 60 with it.
        return DialogScript()
            .ClickCell(CMyDialog::kProducts, 0, 0)
            .ClickCell(CMyDialog::kProducts, 2, 0)
            .ClickCell(CMyDialog::kGrid, 1, 2)
            .OK();
    }

    Pane pane;
};

TEST_F(RadiatorPaneTest, TheRadiusShowsOnlyForARoundedBody) {
    const RVHandle radiator = Place({0, 0, 0});
    ASSERT_TRUE(Show(radiator));
    EXPECT_FALSE(Widget(Pane::kRadius).IsVisible());
    // UID and balance are shown but not editable, and the version stays hidden.
    EXPECT_FALSE(Widget(Pane::kUID).IsEnabled());
    EXPECT_FALSE(Widget(Pane::kBalance).IsEnabled());
    EXPECT_FALSE(Widget(Pane::kVersion).IsVisible());
    // Shape 1 is the rounded body, so the radius appears after a refresh.
    EXPECT_TRUE(RVParametricObj(radiator).Set(RadiatorParam::kModelShape, "1"));
    engine.Panes().Refresh();
    EXPECT_TRUE(Widget(Pane::kRadius).IsVisible());
}

TEST_F(RadiatorPaneTest, ModifySymbolIsOfferedOnlyForALabelSymbolTheDocumentHas) {
    const RVHandle radiator = Place({0, 0, 0});
    ASSERT_TRUE(Show(radiator));
    EXPECT_FALSE(Widget(Pane::kModifySymbol).IsEnabled());
    // This is the label symbol name a radiator starts with, so after a refresh the button turns
    // on.
    StandIn::CreateSymbolDefinition(doc(), "Radiator_LabelSymbol");
    engine.Panes().Refresh();
    EXPECT_TRUE(Widget(Pane::kModifySymbol).IsEnabled());
}

TEST_F(RadiatorPaneTest, AProductChosenInTheDialogIsWrittenInOneStepAndRegenerated) {
    const RVHandle radiator = Place({0, 0, 0});
    RVParametricObj params(radiator);
    EXPECT_TRUE(params.Set(RadiatorParam::kThermalPowerRequest, 700));
    ASSERT_TRUE(Show(radiator));
    // Snapshot of the document, counters aside, to compare after undo.
    const std::string before = DumpApartFromCounters(doc());
    engine.Dialogs().Script(ChooseBrandB810());
    ASSERT_TRUE(engine.Panes().Press(Pane::kSelectDevice));
    ASSERT_EQ(engine.Dialogs().Runs().size(), 1U);
    EXPECT_TRUE(engine.Dialogs().LastRun()->refused.empty());

    // The texts follow the chosen table's folders, Panel/BrandB/Type11/500, and the sizes follow
    // its cell. The request keeps the value set before the dialog.
    for (const auto& [parameter, value] :
         {std::pair{"Type", "Panel"}, {"Brand", "BrandB"}, {"Model", "Type11"}, {"SubModel", "500"}})
        EXPECT_EQ(params.GetParamRecord().GetFieldText(parameter), value) << parameter;
    for (const auto& [parameter, value] : {std::pair{"ModelLength", 1000.0},
                                           {"ModelWidth", 60.0},
                                           {"ModelHeight", 500.0},
                                           {"ThermalPower_Request", 700.0}})
        EXPECT_DOUBLE_EQ(params.GetParamRecord().GetFieldReal(parameter), value) << parameter;
    EXPECT_DOUBLE_EQ(params.Get(RadiatorParam::kModelThermalPower), 810);
    // The balance is power minus request: 810 - 700 = 110.
    EXPECT_DOUBLE_EQ(params.Get(RadiatorParam::kThermalPowerBalance), 110);
    EXPECT_NE(gSDK->GetFirstMemberObject(radiator), nullptr) << "regenerated with its new size";

    // One step, named after the request, gives back the radiator as it was.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

TEST_F(RadiatorPaneTest, CancelInTheDialogChangesNothing) {
    const RVHandle radiator = Place({0, 0, 0});
    ASSERT_TRUE(Show(radiator));
    const std::string before = DumpApartFromCounters(doc());
    engine.Dialogs().Script(DialogScript().Cancel());
    // The press still succeeds when the dialog is cancelled, and the document dump stays the same.
    ASSERT_TRUE(engine.Panes().Press(Pane::kSelectDevice));
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

TEST_F(RadiatorPaneTest, TheTypesDefaultsTakeTheChosenProductAndItsBalance) {
    // The type's defaults record, made if missing, takes the chosen product the same way a placed
    // object does.
    const RVHandle defaults = gSDK->GetParametricDefinition("NK_Radiator", RVParametricDefinitionMode::kEnsure);
    ASSERT_NE(defaults, nullptr);
    ASSERT_TRUE(RVFC::RVObjects::RVRecordFormatObj(defaults).SetFieldReal("ThermalPower_Request", 1000));
    ASSERT_TRUE(engine.Panes().Show(engine.Resolve(defaults), &pane));
    engine.Dialogs().Script(ChooseBrandB810());
    ASSERT_TRUE(engine.Panes().Press(Pane::kSelectDevice));
    const RVFC::RVObjects::RVRecordFormatObj fields(defaults);
    EXPECT_EQ(fields.GetFieldText("Brand"), "BrandB");
    EXPECT_DOUBLE_EQ(fields.GetFieldReal("ModelThermalPower"), 810);
    // 810 - 1000 = -190: the balance goes negative when the product's power is under the request.
    EXPECT_DOUBLE_EQ(fields.GetFieldReal("ThermalPower_Balance"), -190);
}

// The user's road: a radiator placed with its tool, its product chosen from
// the catalogue in the pane, its tag set to the right; the drawing's plan
// shows the body with its fins, the thermostat, the leader and the label.
TEST_F(RadiatorPaneTest, ARadiatorChosenFromTheCatalogueIsDrawnWithItsTag) {
    StandIn::Document& d = doc();
    const ObjectId thermostat = StandIn::CreateSymbolDefinition(d, "Radiator_Thermostat");
    gSDK->AddObjectToContainer(gSDK->CreateOval({30, -30, -30, 30}), handle(thermostat));
    const ObjectId label = StandIn::CreateSymbolDefinition(d, "Radiator_LabelSymbol");
    gSDK->AddObjectToContainer(gSDK->CreateRectangle({120, 0, 0, 600}), handle(label));
    RVFC::RVObjects::RVRecordFormatObj format = RVFC::RVObjects::RVRecordFormatObj::Create("Radiator_Label");
    for (const char* field : {"Number", "Dimensions", "ThermalPower", "Regime", "Type", "Brand", "Model", "SubModel"})
        ASSERT_GE(format.AddTextField(field, ""), 0);
    gSDK->CreateRecord(format.GetHandle(), handle(label));

    // The request, the Right orientation and tag points 2 and 3 are all set before the product is
    // chosen, so the regeneration after the choice sees them.
    const RVHandle radiator = Place({1000, 2000, 0});
    RVParametricObj params(radiator);
    EXPECT_TRUE(params.Set(RadiatorParam::kThermalPowerRequest, 750));
    EXPECT_TRUE(params.Set(RadiatorParam::kLabelOrientation, "Right"));
    EXPECT_TRUE(params.Set(SharedParam::kControlPoint02X, 900));
    EXPECT_TRUE(params.Set(SharedParam::kControlPoint02Y, 700));
    EXPECT_TRUE(params.Set(RadiatorParam::kControlPoint03X, 300));
    EXPECT_TRUE(params.Set(RadiatorParam::kControlPoint03Y, 700));
    ASSERT_TRUE(Show(radiator));
    engine.Dialogs().Script(ChooseBrandB810());
    ASSERT_TRUE(engine.Panes().Press(Pane::kSelectDevice));

    EXPECT_EQ(params.Get(RadiatorParam::kBrand), "BrandB");
    EXPECT_DOUBLE_EQ(params.Get(RadiatorParam::kModelThermalPower), 810);
    // The tag met the body's far edge at (0, 60) and its points moved with it.
    EXPECT_DOUBLE_EQ(params.Get(RadiatorParam::kControlPoint04X), 0);
    EXPECT_DOUBLE_EQ(params.Get(RadiatorParam::kControlPoint04Y), 60);
    RVHandle shownLabel = nullptr;
    for (RVHandle m = gSDK->GetFirstMemberObject(radiator); m; m = gSDK->GetNextObject(m))
        if (gSDK->GetObjectTypeCode(m) == RVObjectType::kSymbol && gSDK->GetSymbolDefinition(m) == handle(label))
            shownLabel = m;
    ASSERT_NE(shownLabel, nullptr);
    const RVFC::RVObjects::RVRecordObj record(
        RVFC::RVObjects::RVObject(shownLabel).FindAttachedRecord("Radiator_Label"));
    EXPECT_EQ(record.GetFieldText("ThermalPower"), "810W");
    EXPECT_EQ(record.GetFieldText("Dimensions"), "1000x60x500");
    EXPECT_EQ(record.GetFieldText("Number"), "1");
    EXPECT_TRUE(DrawPictures(engine, "radiator-from-catalogue"));
}

TEST_F(RadiatorPaneTest, AStyledRadiatorOffersOnlyTheButtonsItsStyleLeavesOpen) {
    const RVHandle radiator = Place({0, 0, 0});
    const ObjectId style = StandIn::CreateSymbolDefinition(doc(), "Radiator Style");
    ASSERT_TRUE(gSDK->SetObjectStyle(radiator, handle(style)));
    ASSERT_TRUE(Show(radiator));
    EXPECT_FALSE(Widget(Pane::kSelectDevice).IsEnabled()) << "a style's radiator keeps the style's product";
    EXPECT_TRUE(Widget(Pane::kSelectSymbol).IsEnabled()) << "its label symbol is its own";
    // Once the symbol name is taken from the style, the symbol button is disabled as well.
    ASSERT_TRUE(gSDK->SetParameterStyleMode(radiator, "Label_SymbolName", RVParameterStyleMode::kFromStyle));
    engine.Panes().Refresh();
    EXPECT_FALSE(Widget(Pane::kSelectSymbol).IsEnabled());
    EXPECT_TRUE(Widget(Pane::kSpaceSeparator).IsVisible()) << "hidden only while the style itself is edited";
}

TEST(RadiatorSelectSimilar, ComparesTheProductAndItsPowerAndNamesTheType) {
    CProviderSelectSimilar_Radiator provider;
    // Only Type is listed as a text parameter; the product's four texts and its power are the five
    // compared parameters.
    EXPECT_EQ(provider.GetTextParameterNames(), std::vector<TXString>{"Type"});
    EXPECT_EQ(provider.GetCompareParameterNames(),
              (std::vector<TXString>{"Type", "Brand", "Model", "SubModel", "ModelThermalPower"}));
}

}  // namespace radiator_pane_tests
