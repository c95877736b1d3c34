/*
 * Tests the symbol object's Object Info pane: which widgets it shows, how edits in them reach the
 * object, and the replace, layer and edit buttons. The fixture defines "Valve" (with a "Valve
 * data" record whose integer "Size" defaults to 15) and "Pump". It places an NK_SymbolObject
 * showing "Valve" and recalculates it. Show loads an object into the palette with the fixture's
 * pane, after which Visible, Enabled and FieldWidget query the widgets that pane built. Set writes
 * a parameter straight into the parameter record and shows the object again, so visibility
 * reflects the new value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DocumentChecks.h"
#include "Layers.h"
#include "ModuleFixture.h"
#include "ObjectInfoPalette.h"
#include "Symbols.h"
#include "core/host/ModuleRecordFormats.h"
#include "model/symbols/SymbolObjectParams.h"
#include "objects/symbols/CProviderShapePane_SymbolObject.h"
#include "objects/symbols/RVSymbolObjectObj.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKParametricObjects.h"
#include "sdk/SDKProperties.h"
#include "ui/dialogs/CChooseResourceDialog.h"
#include "ui/dialogs/CSelectLayersDialog.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVObject;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVRecordObj;
using StandIn::DialogScript;
using StandIn::ObjectId;

namespace symbol_object_pane_tests {

using Pane = CProviderShapePane_SymbolObject;

// Symbols "Valve" (carrying a record "Valve data") and "Pump", and a symbol
// object showing "Valve".
class SymbolObjectPaneTest : public ModuleFixture {
protected:
    SymbolObjectPaneTest() {
        valve = StandIn::CreateSymbolDefinition(doc(), "Valve");
        gSDK->AddObjectToContainer(gSDK->CreateRectangle({-10, 10, 10, -10}), handle(valve));
        const RVHandle data = gSDK->CreateRecordFormat("Valve data");
        gSDK->AddFieldInt(data, "Size", RVFieldType::kInteger, 15);
        gSDK->CreateRecord(data, handle(valve));
        pump = StandIn::CreateSymbolDefinition(doc(), "Pump");
        gSDK->AddObjectToContainer(gSDK->CreateLine2D({0, 0}, {20, 0}), handle(pump));
        const ObjectId placed = engine.Parametrics().PlaceWithTool("NK_SymbolObject", {0, 0, 0});
        object = handle(placed);
        EXPECT_TRUE(RVParametricObj(object).Set(SymbolObjectParam::kReferenceSymbol, "Valve"));
        Recalculate();
    }

    // Recalculates the object through ResetObject inside a HostCall scope on the parametric
    // engine.
    void Recalculate() {
        StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(object);
    }

    StandIn::ObjectInfoPalette& palette() { return engine.Panes(); }
    // The palette takes an ObjectId, so the handle is resolved first.
    bool Show(RVHandle shown) { return palette().Show(engine.Resolve(shown), &pane); }
    // A widget that does not exist counts as neither visible nor enabled.
    bool Visible(int32_t id) {
        const StandIn::PaneWidget* widget = palette().Widget(id);
        return widget && widget->IsVisible();
    }
    bool Enabled(int32_t id) {
        const StandIn::PaneWidget* widget = palette().Widget(id);
        return widget && widget->IsEnabled();
    }
    // Looks up the widget id that the pane gave a custom field; returns 0 when no field of that
    // name was shown.
    int32_t FieldWidget(const char* name) const {
        for (const SymbolObjectFieldWidget& entry : pane.FieldWidgets())
            if (entry.fieldName == name) return entry.widgetId;
        return 0;
    }
    // Sets a parameter as the user would, then shows the object again.
    void Set(const char* parameter, const char* value) {
        EXPECT_TRUE(RVRecordObj(RVParametricObj(object).GetParamRecord()).SetFieldText(parameter, value));
        Show(object);
    }

    // One pane instance is kept for the whole test so that FieldWidgets can be read after each
    // Show.
    Pane pane;
    ObjectId valve = 0;
    ObjectId pump = 0;
    RVHandle object = nullptr;
};

// For field type 3, styles 6, 11 and 12 select widget types 20, 21 and 22, while style 7 keeps 3.
// Types 8 and 14 map to -1, the value that AFieldNoWidgetShowsIsSaidOnceAndMovesNothing finds for
// a field that gets no widget.
TEST(SymbolObjectFieldWidgetTest, EachFieldTypeShowsInTheWidgetItCallsFor) {
    struct Case {
        int32_t fieldType;
        uint8_t style;
        int32_t widget;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{2, 0, 2}, Case{3, 0, 3}, Case{3, 6, 20}, Case{3, 11, 21}, Case{3, 12, 22},
                          Case{3, 7, 3}, Case{4, 0, 4}, Case{7, 0, 7}, Case{10, 0, 10}, Case{11, 0, 11},
                          Case{20, 0, 20}, Case{21, 0, 21}, Case{22, 0, 22}, Case{8, 0, -1}, Case{14, 0, -1}})
        EXPECT_EQ(WidgetTypeForField(c.fieldType, c.style), c.widget) << c.fieldType << "/" << int(c.style);
}

TEST_F(SymbolObjectPaneTest, ThePaneShowsOneWidgetPerCustomFieldInFieldOrder) {
    // The fields record format is deleted first, so Show has to create it again with its default
    // fields.
    gSDK->DeleteObject(gSDK->FindObjectByName("SymbolObject_Fields"), 1);
    ASSERT_TRUE(Show(object));
    EXPECT_NE(gSDK->FindObjectByName("SymbolObject_Fields"), nullptr) << "made with its default fields";
    const RVHandle format = GetOrCreateSymbolObjectFieldsRecord();
    std::vector<std::pair<std::string, int32_t>> expected;
    // Expected entries follow the record's field order, with each type mapped using style 0.
    for (int32_t i = 0; i < gSDK->GetFieldCount(format); ++i)
        expected.emplace_back(gSDK->GetFieldName(format, i).str(),
                              WidgetTypeForField(gSDK->GetFieldType(format, i), 0));
    std::vector<std::pair<std::string, int32_t>> shown;
    for (const SymbolObjectFieldWidget& entry : pane.FieldWidgets()) {
        shown.emplace_back(entry.fieldName.str(), entry.widgetType);
        const StandIn::PaneWidget* widget = palette().Widget(entry.widgetId);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->GetWidgetType(), entry.widgetType);
    }
    EXPECT_EQ(shown, expected);
    std::sort(shown.begin(), shown.end());
    // Sorted by name, the four default fields are Angle, Area, Long and Volume, with widget types
    // 20, 21, 1 and 22.
    EXPECT_EQ(shown,
              (std::vector<std::pair<std::string, int32_t>>{{"Angle", 20}, {"Area", 21}, {"Long", 1}, {"Volume", 22}}));
    EXPECT_EQ(pane.FieldWidgets().front().widgetId, 33);
    // The custom fields stand between the "Custom Fields" separator and the
    // refresh button.
    std::vector<int32_t> order;
    for (const auto& widget : palette().Widgets()) order.push_back(widget->GetWidgetID());
    // The first 11 widget ids in palette order; ids 33 to 36 are the four custom fields, sitting
    // between id 5 and id 6.
    const std::vector<int32_t> head(order.begin(), order.begin() + 11);
    EXPECT_EQ(head, (std::vector<int32_t>{1, 2, 3, 30, 4, 5, 33, 34, 35, 36, 6}));
    EXPECT_FALSE(Enabled(Pane::kID));
    EXPECT_FALSE(Enabled(Pane::kReferencedObjects));
}

TEST_F(SymbolObjectPaneTest, AFieldNoWidgetShowsIsSaidOnceAndMovesNothing) {
    const RVHandle format = GetOrCreateSymbolObjectFieldsRecord();
    // A popup field maps to no widget type.
    gSDK->AddFieldText(format, "Kind", RVFieldType::kPopup, "");
    const size_t alerts = engine.Alerts().Entries().size();
    ASSERT_TRUE(Show(object));
    palette().Refresh();
    palette().Refresh();
    // Showing once and refreshing twice still adds only one alert.
    ASSERT_EQ(engine.Alerts().Entries().size(), alerts + 1);
    EXPECT_EQ(engine.Alerts().Entries().back().message, "Unsupported widget");
    EXPECT_EQ(pane.FieldWidgets().back().widgetType, -1);
}

TEST_F(SymbolObjectPaneTest, TheScaleChoiceShowsItsFactorsAndThreeLeavesThemAsTheyAre) {
    struct Case {
        const char* kind;
        bool x, y, z;
    };
    // The cases run in order: "2" shows X, Y and Z; "0" hides all three; "1" shows only X. "3" is
    // checked right after "1" and finds X visible and Y and Z hidden, unchanged from the previous
    // state.
    for (const Case& c : {Case{"2", true, true, true}, Case{"0", false, false, false}, Case{"1", true, false, false},
                          Case{"3", true, false, false}}) {
        Set("ReferenceSymbolScale", c.kind);
        EXPECT_EQ(Visible(Pane::kReferenceScaleX), c.x) << c.kind;
        EXPECT_EQ(Visible(Pane::kReferenceScaleY), c.y) << c.kind;
        EXPECT_EQ(Visible(Pane::kReferenceScaleZ), c.z) << c.kind;
    }
}

TEST_F(SymbolObjectPaneTest, HidingTheLabelHidesItsWidgetsAndItsControlPointButNotTheShift) {
    ASSERT_TRUE(Show(object));
    // Control point 1 is shown while the label is on and hidden after ShowLabel is unchecked.
    EXPECT_TRUE(gSDK->GetParametricOption(object, RVParametricOption::kShowControlPoint1));
    ASSERT_TRUE(palette().Check(Pane::kShowLabel, false));
    for (int32_t id : {Pane::kShowLeader, Pane::kLabelSymbol, Pane::kLabelScale, Pane::kReplaceLabel, Pane::kEditLabel})
        EXPECT_FALSE(Visible(id)) << id;
    EXPECT_TRUE(Visible(Pane::kShiftLabel));
    EXPECT_FALSE(gSDK->GetParametricOption(object, RVParametricOption::kShowControlPoint1));
}

TEST_F(SymbolObjectPaneTest, ACustomFieldEditedInThePaneLandsInTheObjectsRecord) {
    ASSERT_TRUE(Show(object));
    // Typed text is stored as an integer for "Long" and as a real for "Angle", and the widget
    // shows the stored value again.
    ASSERT_TRUE(palette().Type(FieldWidget("Long"), "42"));
    ASSERT_TRUE(palette().Type(FieldWidget("Angle"), "12.5"));
    const RVRecordObj fields(RVObject(object).FindAttachedRecord("SymbolObject_Fields"));
    EXPECT_EQ(fields.GetFieldInt("Long"), 42);
    EXPECT_DOUBLE_EQ(fields.GetFieldReal("Angle"), 12.5);
    EXPECT_EQ(palette().Widget(FieldWidget("Long"))->Text(), "42");
}

TEST_F(SymbolObjectPaneTest, ReplacingTheReferenceSymbolDropsItsRecordsButKeepsTheUsersFieldsAndLayers) {
    // The user's field value and a referenced layer are set up first, so the test can check that
    // replacing the symbol keeps both.
    ASSERT_TRUE(RVRecordObj(RVObject(object).FindAttachedRecord("SymbolObject_Fields")).SetFieldInt("Long", 7));
    const ObjectId upper = StandIn::CreateLayer(doc(), "Upper", RVLayerType::kDesign);
    RVFC::RVObjects::RVSymbolObjectObj(object).SetReferencedLayers({gSDK->GetObjectInternalIndex(handle(upper))});
    Recalculate();
    // After recalculation the object carries the "Valve data" record taken from its symbol.
    ASSERT_NE(RVObject(object).FindAttachedRecord("Valve data"), nullptr);
    ASSERT_TRUE(Show(object));
    // The chooser script is queued before the press, because pressing the button opens the
    // chooser.
    engine.Dialogs().Script(DialogScript().ChooseText(RVFC::RVUI::CChooseResourceDialog::kBrowser, "Pump").OK());
    ASSERT_TRUE(palette().Press(Pane::kReplaceReference));
    EXPECT_EQ(RVParametricObj(object).Get(SymbolObjectParam::kReferenceSymbol), "Pump");
    EXPECT_EQ(RVObject(object).FindAttachedRecord("Valve data"), nullptr);
    EXPECT_EQ(RVRecordObj(RVObject(object).FindAttachedRecord("SymbolObject_Fields")).GetFieldInt("Long"), 7);
    RVFC::RVObjects::RVSymbolObjectObj reread(object);
    // The layers are read back from the object into a fresh wrapper rather than from the instance
    // that set them.
    reread.LoadReferencedLayers();
    EXPECT_EQ(reread.GetReferencedLayers().size(), 1U);
    EXPECT_EQ(engine.Undo().History().back().name, "Replace Symbol");
}

TEST_F(SymbolObjectPaneTest, ACancelledChooserChangesNothing) {
    ASSERT_TRUE(Show(object));
    // No script is queued, so the chooser ends without a choice.
    ASSERT_TRUE(palette().Press(Pane::kReplaceReference));
    EXPECT_EQ(RVParametricObj(object).Get(SymbolObjectParam::kReferenceSymbol), "Valve");
    EXPECT_NE(RVObject(object).FindAttachedRecord("Valve data"), nullptr);
}

TEST_F(SymbolObjectPaneTest, InTheDefaultsViewReplacingOnlyChangesTheDefault) {
    // The defaults object is found by the tool's name, and the replacement is checked through its
    // "ReferenceSymbol" field.
    const RVHandle defaults = gSDK->FindObjectByName("NK_SymbolObject");
    ASSERT_TRUE(Show(defaults));
    engine.Dialogs().Script(DialogScript().ChooseText(RVFC::RVUI::CChooseResourceDialog::kBrowser, "Pump").OK());
    ASSERT_TRUE(palette().Press(Pane::kReplaceReference));
    TXString value;
    gSDK->GetFieldTextByName(defaults, "ReferenceSymbol", value);
    EXPECT_EQ(value, "Pump");
    EXPECT_EQ(RVParametricObj(object).Get(SymbolObjectParam::kReferenceSymbol), "Valve");
    EXPECT_NE(RVObject(object).FindAttachedRecord("Valve data"), nullptr);
}

TEST_F(SymbolObjectPaneTest, TheLayersChosenInThePaneGetReplicasInOneStep) {
    const ObjectId upper = StandIn::CreateLayer(doc(), "Upper", RVLayerType::kDesign);
    ASSERT_TRUE(Show(object));
    // The counters are left out of the dump, so the comparison after two undos ignores them.
    const std::string before = DumpApartFromCounters(doc());
    // The list shows the design layers: the active one, then "Upper".
    engine.Dialogs().Script(DialogScript().ClickCell(RVFC::RVUI::CSelectLayersDialog::kList, 1, 0).OK());
    ASSERT_TRUE(palette().Press(Pane::kReferencedLayers));
    ASSERT_NE(engine.Dialogs().LastRun(), nullptr);
    // gtest evaluates the streamed message only on failure, when refused is not empty, so front()
    // is valid at that point.
    EXPECT_TRUE(engine.Dialogs().LastRun()->refused.empty()) << engine.Dialogs().LastRun()->refused.front();
    EXPECT_EQ(engine.Dialogs().LastRun()->result, 1);
    RVHandle replica = nullptr;
    for (RVHandle m = gSDK->GetFirstMemberObject(handle(upper)); m; m = gSDK->GetNextObject(m))
        if (gSDK->GetMasterObject(m) == object) replica = m;
    ASSERT_NE(replica, nullptr);
    EXPECT_EQ(RVParametricObj(object).Get(SymbolObjectParam::kNumReferencedObjects), 1);
    EXPECT_EQ(engine.Undo().History().back().name, "Select layers");

    // The replica's pane shows and edits its master.
    ASSERT_TRUE(Show(replica));
    // Typing through the replica's pane must change the master's fields record.
    ASSERT_TRUE(palette().Type(FieldWidget("Long"), "5"));
    EXPECT_EQ(RVRecordObj(RVObject(object).FindAttachedRecord("SymbolObject_Fields")).GetFieldInt("Long"), 5);

    // Two undos remove the field edit and then the layer selection, so the document must match the
    // first dump.
    ASSERT_TRUE(engine.Undo().UndoLast());
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

TEST_F(SymbolObjectPaneTest, TheEditButtonsWorkOnlyOnSymbolsThatExist) {
    // With the label symbol set to a missing name, only the reference's edit button stays enabled.
    Set("LabelSymbol", "Nowhere");
    EXPECT_TRUE(Enabled(Pane::kEditReference));
    EXPECT_FALSE(Enabled(Pane::kEditLabel));
    // The definition flag is set to 1 so the test can see the edit button reset it to 0.
    gSDK->SetObjectPropertyByCode(handle(valve), RVPropertyCode::kSymbolDefinitionFlag, 1);
    ASSERT_TRUE(palette().Press(Pane::kEditReference));
    int32_t flag = -1;
    gSDK->GetObjectPropertyByCode(handle(valve), RVPropertyCode::kSymbolDefinitionFlag, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(engine.Undo().History().back().name, "Modify symbol");
}

TEST_F(SymbolObjectPaneTest, RefreshShowsFieldsAddedSinceAndSaysSo) {
    ASSERT_TRUE(Show(object));
    // The field is added after the pane was built, so only Refresh can show it.
    gSDK->AddFieldText(GetOrCreateSymbolObjectFieldsRecord(), "Tag", RVFieldType::kText, "");
    ASSERT_TRUE(palette().Press(Pane::kRefresh));
    ASSERT_EQ(pane.FieldWidgets().size(), 5U);
    // The four default fields hold ids 33 to 36, so the added fifth field takes 37.
    const StandIn::PaneWidget* tag = palette().Widget(37);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->Caption(), "Tag");
    EXPECT_EQ(engine.Alerts().Entries().back().kind, StandIn::AlertLog::Kind::Information);
    ASSERT_TRUE(palette().Type(37, "North"));
    EXPECT_EQ(RVRecordObj(RVObject(object).FindAttachedRecord("SymbolObject_Fields")).GetFieldText("Tag"), "North");
}

}  // namespace symbol_object_pane_tests
