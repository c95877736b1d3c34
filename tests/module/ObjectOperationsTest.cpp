#include <regex>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/host/ActiveLayer.h"
#include "core/host/ClassAttributes.h"
#include "core/host/CompanionMove.h"
#include "core/host/ObjectNames.h"
#include "core/host/ObjectParameters.h"
#include "core/host/UndoScope.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentFactory.h"
#include "model/components/FittingPrompts.h"
#include "model/path/RVPathObj.h"
#include "objects/symbols/RVSymbolObjectObj.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/CustomLevels.h"
#include "settings/OperatingAreas.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

namespace {
// A pop-up of the test format without choices.
constexpr RVFC::RVParam<TXString> kKind{"Kind"};
}  // namespace

class ObjectOperationsTest : public ModuleFixture {
protected:
    ObjectOperationsTest() {
        StandIn::Document& d = doc();
        const ObjectId format = StandIn::DefineParametricFormat(d, "NK_DuctComponent", "Duct Component");
        StandIn::AddField(d, format, "Shape", RVFieldType::kPopup, StandIn::Value(TXString("rect")));
        StandIn::AddField(d, format, "Kind", RVFieldType::kPopup, StandIn::Value(TXString("A")));
        StandIn::AddField(d, format, "Length", RVFieldType::kLength, StandIn::Value(0.0));
        engine.Types().SetParameter("NK_DuctComponent", "Shape",
                                    {"Shape", {{"Round", "Round"}, {"Rect", "Rectangular"}, {"Oval", "Oval"}}});
        duct = handle(StandIn::CreateParametricObject(d, "NK_DuctComponent", d.ActiveLayer()));
    }
    RVHandle duct;
};

TEST_F(ObjectOperationsTest, EnsureObjectNameGivesOneUUIDNameOnce) {
    const std::regex uuid(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})");
    bool named = false;
    const TXString name = EnsureObjectNameReport(duct, named);
    EXPECT_TRUE(named);
    EXPECT_TRUE(std::regex_match(name.str(), uuid)) << name.str();
    EXPECT_EQ(gSDK->GetObjectName(duct), name);
    EXPECT_EQ(gSDK->FindObjectByName(name), duct);

    // A named object keeps its name and the flag is never cleared.
    EXPECT_EQ(EnsureObjectNameReport(duct, named), name);
    EXPECT_TRUE(named);
    bool again = false;
    EXPECT_EQ(EnsureObjectNameReport(duct, again), name);
    EXPECT_FALSE(again);
    EXPECT_EQ(EnsureObjectName(nullptr), "");

    // Names made one after another differ.
    EXPECT_NE(NewObjectUUIDName(), NewObjectUUIDName());
}

TEST_F(ObjectOperationsTest, InternalIndexComesFromTheHost) {
    const int32_t index = GetObjectInternalIndex(duct);
    EXPECT_GT(index, 0);
    EXPECT_EQ(gSDK->GetObjectByInternalIndex(index), duct);
    EXPECT_EQ(GetObjectInternalIndex(nullptr), 0);
}

TEST_F(ObjectOperationsTest, PopupChoiceIndex) {
    // The stored value is found without regard to case.
    EXPECT_EQ(GetPopupChoiceIndex(duct, "Shape"), 1);
    EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kShape, "Oval"));
    EXPECT_EQ(GetPopupChoiceIndex(duct, "shape"), 2);
    // A value no choice offers gives the first choice, not -1.
    EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kShape, "Square"));
    EXPECT_EQ(GetPopupChoiceIndex(duct, "Shape"), 0);
    // No choices, no parameter, no parametric object.
    EXPECT_EQ(GetPopupChoiceIndex(duct, "Kind"), -1);
    EXPECT_EQ(GetPopupChoiceIndex(duct, "Missing"), -1);
    EXPECT_EQ(GetPopupChoiceIndex(gSDK->GetActiveLayer(), "Shape"), -1);
}

// What works on a parametric object's parameters passes over an object of
// any other kind, and over none, changing nothing.
TEST_F(ObjectOperationsTest, ParameterHelpersPassOverObjectsOfAnotherKind) {
    RVPolyline2D square;
    square.closed = true;
    square.vertices = {{{0, 0}}, {{100, 0}}, {{100, 100}}};
    const std::vector<RVHandle> others = {gSDK->CreateEmptyGroup(), gSDK->CreatePolygon2D(square),
                                          gSDK->CreateRecordFormat("Plain"), gSDK->GetActiveLayer(), nullptr};
    const std::string before = doc().Dump();
    for (const RVHandle other : others) {
        EXPECT_FALSE(CanHoldOperatingAreas(other));
        EXPECT_FALSE(AssignNextFreeNumber(other, SharedParam::kID, false));
        EXPECT_EQ(GetElectricalDeviceType(other), ElectricalDeviceType::kNone);
        EXPECT_TRUE(SetComponentSize(other, "100", "50"));
        EXPECT_TRUE(SetTransitionEndSize(other, "100", "50"));
        ApplyCustomLevel(other, SharedParam::kClass);
        RewritePath(other, RVPolygon3D{{{0, 0, 0}, {100, 0, 0}}, false}, false);
    }
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(ObjectOperationsTest, TextStyleParametersReachTheTextEachByItself) {
    RVParametricObj parametric(duct);
    EXPECT_TRUE(parametric.Set(SharedParam::kShape, " 3"));
    EXPECT_TRUE(parametric.Set(kKind, "-2 wide"));
    const auto styled = [&](RVHandle object, const char* first, const char* second) {
        const RVHandle text = gSDK->CreateTextBlock("tag", {0, 0}, false, 1000.0);
        gSDK->SetTextObjectValueA(text, 9);
        gSDK->SetTextObjectValueB(text, 9);
        ApplyTextStyleParameters(object, text, first, second);
        RVTextBlock block;
        gSDK->GetTextBlock(text, block);
        return std::pair<int16_t, int16_t>{block.valueA, block.valueB};
    };
    struct Case {
        const char* what;
        RVHandle object;
        const char* first;
        const char* second;
        std::pair<int16_t, int16_t> values;
    };
    const Case cases[] = {
        {"both, as integers", duct, "Shape", "kind", {3, -2}},
        {"no number reads 0", duct, "Length", "Shape", {0, 3}},
        {"a missing first skips only itself", duct, "Missing", "Shape", {9, 3}},
        {"a missing second skips only itself", duct, "Kind", "Missing", {-2, 9}},
        {"not a parametric object", gSDK->CreateEmptyGroup(), "Shape", "Kind", {9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(styled(c.object, c.first, c.second), c.values);
    }
    ApplyTextStyleParameters(duct, nullptr, "Shape", "Kind");  // no text: nothing to do
}

TEST_F(ObjectOperationsTest, SetObjectClassChangesOnlyAnotherClass) {
    const int32_t supply = gSDK->CreateClass("Supply");
    engine.Journal().Regenerations().clear();
    SetObjectClass(duct, "supply", true);
    EXPECT_EQ(gSDK->GetObjectClassId(duct), supply);
    EXPECT_EQ(engine.Journal().Regenerations().size(), 1u);

    // The same class in other letters, an unknown class and an empty name change nothing.
    SetObjectClass(duct, "SUPPLY", true);
    SetObjectClass(duct, "Return", true);
    SetObjectClass(duct, "", true);
    EXPECT_EQ(gSDK->GetObjectClassId(duct), supply);
    EXPECT_EQ(engine.Journal().Regenerations().size(), 1u);

    gSDK->CreateClass("Return");
    SetObjectClass(duct, "Return", false);
    EXPECT_EQ(gSDK->GetClassName(gSDK->GetObjectClassId(duct)), "Return");
    EXPECT_EQ(engine.Journal().Regenerations().size(), 1u);
}

TEST_F(ObjectOperationsTest, HostPropertiesOfLabelsAndSymbolDefinitions) {
    double extent = -1;
    RaiseHostProperty17(duct, 5.0, 3.0);
    ASSERT_TRUE(gSDK->GetObjectPropertyByCode(duct, RVPropertyCode::kLabelExtent, extent));
    EXPECT_EQ(extent, 3.0);
    RaiseHostProperty17(duct, 3.0, 9.0);  // not above the current value
    RaiseHostProperty17(duct, 2.0, 9.0);
    gSDK->GetObjectPropertyByCode(duct, RVPropertyCode::kLabelExtent, extent);
    EXPECT_EQ(extent, 3.0);

    const RVHandle definition = handle(StandIn::CreateSymbolDefinition(doc(), "Tick"));
    gSDK->SetObjectPropertyByCode(definition, RVPropertyCode::kSymbolDefinitionFlag, int32_t(1));
    ClearSymbolDefinitionFlag(definition);
    ClearSymbolDefinitionFlag(nullptr);
    int32_t flag = -1;
    gSDK->GetObjectPropertyByCode(definition, RVPropertyCode::kSymbolDefinitionFlag, flag);
    EXPECT_EQ(flag, 0);
}

TEST_F(ObjectOperationsTest, ALineTakesTheArrowOfTheClassOfItsSource) {
    const int32_t duct = gSDK->CreateClass("Ducts");
    ASSERT_TRUE(gSDK->SetObjectClassId(this->duct, duct));
    ASSERT_TRUE(gSDK->SetClassAttributes(duct, {{3, 20, true}}));
    const RVHandle line = gSDK->CreateLine2D({0, 0}, {100, 0});
    ApplyClassAttributes(this->duct, line, false, true);
    RVLineMarker begin;
    RVLineMarker end;
    ASSERT_TRUE(gSDK->GetObjectMarkers(line, begin, end));
    EXPECT_EQ(end, (RVLineMarker{3, 20, true}));
    EXPECT_EQ(begin, (RVLineMarker{3, 20, false}));
    // Reversed: the arrow shows at the beginning.
    ApplyClassAttributes(this->duct, line, true, false);
    ASSERT_TRUE(gSDK->GetObjectMarkers(line, begin, end));
    EXPECT_TRUE(begin.shown);
    EXPECT_FALSE(end.shown);
}

TEST_F(ObjectOperationsTest, TheLayerOfAnObjectIsMeasuredAgainstTheActiveOne) {
    bool active = false;
    gSDK->SetLayerElevation(gSDK->GetActiveLayer(), 300);
    EXPECT_EQ(GetObjectLayerElevationIsActive(duct, active), 300);
    EXPECT_TRUE(active);
    // A null object lies on no layer, while the host has an active one.
    EXPECT_EQ(GetObjectLayerElevationIsActive(nullptr, active), 0);
    EXPECT_FALSE(active);
}

TEST_F(ObjectOperationsTest, RefreshingRedrawsWhatTheWindowShows) {
    RefreshActiveLayerSelection();
    RVRect2D area;
    ASSERT_TRUE(gSDK->GetLayerViewArea(gSDK->GetActiveLayer(), area));
    EXPECT_EQ(engine.Views().redrawn, std::vector<RVRect2D>{area});
}

TEST_F(ObjectOperationsTest, ACompanionFollowsAPlanMoveInTheOpenStep) {
    const RVHandle label = gSDK->CreateLine2D({0, 0}, {10, 0});
    gSDK->SetObjectName(label, "DuctLABEL");
    RVObjectStateEvent move{RVObjectStateKind::kMoved, {}};
    EXPECT_FALSE(ApplyStoredTransformToNamedObject("DuctLABEL", move, 0));
    EXPECT_FALSE(ApplyStoredTransformToNamedObject("NoSuchLABEL", move, 0));
    move.transform.offset = {100, 50, 0};
    const std::string before = doc().Dump();
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Move");
        step.SetCommit(true);
        EXPECT_TRUE(ApplyStoredTransformToNamedObject("DuctLABEL", move, 0));
    }
    RVRect2D box;
    ASSERT_TRUE(gSDK->GetObjectBounds2D(label, box));
    EXPECT_EQ(box.left, 100);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}
