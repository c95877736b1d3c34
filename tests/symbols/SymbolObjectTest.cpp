#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/host/ModuleRecordFormats.h"
#include "core/records/SharedParams.h"
#include "model/symbols/SymbolObjectParams.h"
#include "objects/symbols/RVSymbolObjectObj.h"
#include "objects/symbols/SymbolObject_EventSink.h"
#include "rvfc/GuardedEventSinks.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVObject;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVRecordObj;
using RVFC::RVObjects::RVSymbolObjectObj;
using StandIn::ObjectId;

namespace {

// A document with a reference symbol "Valve" (a square of side 200 centred
// on its origin) and the label symbol, which carries the label and the
// fields records.
class SymbolObjectTest : public ModuleFixture {
protected:
    SymbolObjectTest() {
        StandIn::Document& d = doc();
        valve = StandIn::CreateSymbolDefinition(d, "Valve");
        gSDK->AddObjectToContainer(gSDK->CreateRectangle({-100, 100, 100, -100}), handle(valve));
        // Its 3D extent, which the shifted label follows.
        gSDK->AddObjectToContainer(gSDK->CreateLocus3D({100, 0, 0}), handle(valve));
        label = StandIn::CreateSymbolDefinition(d, "SymbolObject_LabelSymbol");
        gSDK->AddObjectToContainer(gSDK->CreateLine2D({0, 0}, {50, 0}), handle(label));
        gSDK->CreateRecord(GetOrCreateSymbolObjectLabelRecord(), handle(label));
        // Both records on the label symbol let each drawn label instance carry the object's label
        // values and its fields.
        gSDK->CreateRecord(GetOrCreateSymbolObjectFieldsRecord(), handle(label));
    }

    // A symbol object placed with its tool, showing `symbol`.
    RVHandle Place(const RVPoint3D& at, const TXString& symbol = "Valve", void (*setup)(RVParametricObj&) = nullptr) {
        const ObjectId id = engine.Parametrics().PlaceWithTool("NK_SymbolObject", at);
        EXPECT_NE(id, 0);
        RVParametricObj object(handle(id));
        EXPECT_TRUE(object.Set(SymbolObjectParam::kReferenceSymbol, symbol));
        // The control point sets the label position relative to the object; tests that do not
        // override it see the label at (300, 100).
        EXPECT_TRUE(object.Set(SharedParam::kControlPoint01X, 300));
        EXPECT_TRUE(object.Set(SharedParam::kControlPoint01Y, 100));
        // setup runs after the defaults and before the recalculation, so its values replace the
        // defaults in the first drawing.
        if (setup) setup(object);
        Recalculate(object.GetHandle());
        return object.GetHandle();
    }

    void Recalculate(RVHandle object) {
        StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(object);
    }

    // The members the object drew, by host type.
    std::vector<RVHandle> Drawn(RVHandle object, int16_t type) {
        std::vector<RVHandle> found;
        for (RVHandle m = gSDK->GetFirstMemberObject(object); m; m = gSDK->GetNextObject(m))
            if (gSDK->GetObjectTypeCode(m) == type) found.push_back(m);
        return found;
    }

    // Returns the first drawn symbol made from `definition`, or null when there is none, which
    // lets tests tell the Valve instance apart from the label instance.
    RVHandle Instance(RVHandle object, ObjectId definition) {
        for (RVHandle symbol : Drawn(object, RVObjectType::kSymbol))
            if (gSDK->GetSymbolDefinition(symbol) == handle(definition)) return symbol;
        return nullptr;
    }

    // Object ids of the two definitions; they are 0 until the constructor creates them.
    ObjectId valve = 0;
    ObjectId label = 0;
};

TEST_F(SymbolObjectTest, APlacedObjectDrawsItsSymbolTheLabelAndTheLeader) {
    const RVHandle object = Place({1000, 2000, 0});
    RVParametricObj params(object);
    // The first placed object gets ID 1, and its absolute coordinates equal its placement point.
    EXPECT_EQ(params.Get(SharedParam::kID), 1);
    EXPECT_DOUBLE_EQ(params.Get(SymbolObjectParam::kAbsoluteCoordinateX), 1000);
    EXPECT_DOUBLE_EQ(params.Get(SymbolObjectParam::kAbsoluteCoordinateY), 2000);

    const RVHandle symbol = Instance(object, valve);
    ASSERT_NE(symbol, nullptr);
    RVTransformMatrix at;
    gSDK->GetObjectMatrix(symbol, at);
    // The Valve instance sits at the object's own origin, while the label instance sits at the
    // control point.
    EXPECT_DOUBLE_EQ(at.offset.x, 0);

    const RVHandle labelSymbol = Instance(object, label);
    ASSERT_NE(labelSymbol, nullptr);
    gSDK->GetObjectMatrix(labelSymbol, at);
    EXPECT_DOUBLE_EQ(at.offset.x, 300);
    EXPECT_DOUBLE_EQ(at.offset.y, 100);
    const RVRecordObj record(RVObject(labelSymbol).FindAttachedRecord("SymbolObject_Label"));
    EXPECT_EQ(record.GetFieldInt("ID"), 1);
    // CoordinateXY joins the host's length text for x and y with a comma, so it follows the
    // document's length format.
    EXPECT_EQ(record.GetFieldText("CoordinateXY"), gSDK->LengthToText(1000) + "," + gSDK->LengthToText(2000));

    // The leader is a single unfilled polygon of two vertices that ends at the label's x of 300.
    const std::vector<RVHandle> leaders = Drawn(object, RVObjectType::kPolygon2D);
    ASSERT_EQ(leaders.size(), 1U);
    RVPolyline2D leader;
    ASSERT_TRUE(gSDK->GetPolygon2D(leaders[0], leader));
    ASSERT_EQ(leader.vertices.size(), 2U);
    EXPECT_DOUBLE_EQ(leader.vertices[1].point.x, 300);
    EXPECT_EQ(gSDK->GetObjectFillStyle(leaders[0]), RVFillStyle::kNone);

    EXPECT_NE(RVObject(object).FindAttachedRecord("SymbolObject_Fields"), nullptr);
    EXPECT_NE(RVObject(object).FindAttachedRecord("SymbolObject_Layers"), nullptr);
}

TEST_F(SymbolObjectTest, TheLabelShowsTheObjectsFieldsAndTheSymbolCarriesItsRecords) {
    const RVHandle object = Place({0, 0, 0});
    RVRecordObj fields(RVObject(object).FindAttachedRecord("SymbolObject_Fields"));
    // A field set on the object's own fields record reaches both drawn instances after a
    // recalculation.
    ASSERT_TRUE(fields.SetFieldInt("Long", 42));
    Recalculate(object);
    const RVHandle labelSymbol = Instance(object, label);
    ASSERT_NE(labelSymbol, nullptr);
    EXPECT_EQ(RVRecordObj(RVObject(labelSymbol).FindAttachedRecord("SymbolObject_Fields")).GetFieldInt("Long"), 42);
    const RVHandle symbol = Instance(object, valve);
    EXPECT_EQ(RVRecordObj(RVObject(symbol).FindAttachedRecord("SymbolObject_Fields")).GetFieldInt("Long"), 42);
    // The Valve instance never gets a copy of the object's parameter record.
    EXPECT_EQ(RVObject(symbol).FindAttachedRecord("NK_SymbolObject"), nullptr) << "never the parameter record";
}

TEST_F(SymbolObjectTest, TheObjectTakesOverTheRecordsOfItsSymbolOnceAndKeepsItsValues) {
    const RVHandle format = gSDK->CreateRecordFormat("Valve data");
    gSDK->AddFieldInt(format, "Size", RVFieldType::kInteger, 0);
    // The definition's Valve data record holds Size 15, and placing copies it onto the object.
    ASSERT_TRUE(RVRecordObj(gSDK->CreateRecord(format, handle(valve))).SetFieldInt("Size", 15));
    const RVHandle object = Place({0, 0, 0});
    RVRecordObj taken(RVObject(object).FindAttachedRecord("Valve data"));
    ASSERT_EQ(taken.GetFieldInt("Size"), 15);
    ASSERT_TRUE(taken.SetFieldInt("Size", 20));
    Recalculate(object);
    int32_t copies = 0;
    for (RVHandle aux = gSDK->GetFirstAuxObject(object); aux; aux = gSDK->GetNextObject(aux))
        if (RVRecordObj(aux).GetFormatName() == "Valve data") ++copies;
    // After the object's copy is changed to 20 and recalculated, the object holds exactly one such
    // record with 20 and the definition still holds 15. The copy is made once and is not refreshed
    // from the symbol.
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(RVRecordObj(RVObject(object).FindAttachedRecord("Valve data")).GetFieldInt("Size"), 20);
    EXPECT_EQ(RVRecordObj(RVObject(handle(valve)).FindAttachedRecord("Valve data")).GetFieldInt("Size"), 15);
}

TEST_F(SymbolObjectTest, CoordinatesAreCutToTheDocumentsDecimalsFromTheChosenOrigin) {
    // The user origin is (100, 1000) and the placement is (1000.456, 0.009).
    doc().SetUserOrigin({100, 1000});
    // Values are cut downwards, negative ones away from zero.
    struct Case {
        const char* reference;
        int32_t decimals;
        const char* x;
        const char* y;
    };
    for (const Case& c :
         {Case{"1", 2, "900.45", "-1000"}, Case{"0", 2, "1000.45", "0"}, Case{"1", 0, "900", "-1000"}}) {
        ASSERT_TRUE(doc().SetLengthDecimals(c.decimals));
        const RVHandle object = Place({1000.456, 0.009, 0}, "Valve", [](RVParametricObj& o) {
            EXPECT_TRUE(o.Set(SymbolObjectParam::kReference, "1"));
        });
        EXPECT_TRUE(RVParametricObj(object).Set(SymbolObjectParam::kReference, c.reference));
        Recalculate(object);
        const RVRecordObj record(RVObject(Instance(object, label)).FindAttachedRecord("SymbolObject_Label"));
        EXPECT_EQ(record.GetFieldText("CoordinateX"), TXString(c.x) + " mm") << c.reference << c.decimals;
        EXPECT_EQ(record.GetFieldText("CoordinateY"), TXString(c.y) + " mm") << c.reference << c.decimals;
        // The relative coordinate parameters stay measured from the user origin whatever the
        // reference is.
        EXPECT_NEAR(RVParametricObj(object).Get(SymbolObjectParam::kRelativeCoordinateX), 900.456, 1e-9);
        EXPECT_NEAR(RVParametricObj(object).Get(SymbolObjectParam::kRelativeCoordinateY), -999.991, 1e-9);
    }
}

TEST_F(SymbolObjectTest, ARecalculationDrawsEverythingOnce) {
    const RVHandle object = Place({0, 0, 0});
    Recalculate(object);
    Recalculate(object);
    // Two more recalculations leave two symbols, Valve and label, and one leader, so each
    // recalculation replaces the earlier drawing.
    EXPECT_EQ(Drawn(object, RVObjectType::kSymbol).size(), 2U);
    EXPECT_EQ(Drawn(object, RVObjectType::kPolygon2D).size(), 1U);
}

TEST_F(SymbolObjectTest, WithoutItsSymbolTheObjectDrawsTwoLociAndNoLabel) {
    const RVHandle object = Place({0, 0, 0}, "Nowhere");
    // An unknown symbol name draws no symbols and no leader, and exactly one 2D locus.
    EXPECT_TRUE(Drawn(object, RVObjectType::kSymbol).empty());
    EXPECT_EQ(Drawn(object, RVObjectType::kLocus2D).size(), 1U);
    EXPECT_TRUE(Drawn(object, RVObjectType::kPolygon2D).empty());
}

TEST_F(SymbolObjectTest, ANewObjectTakesTheLowestFreeNumber) {
    std::vector<RVHandle> objects;
    objects.reserve(4);
    for (int i = 0; i < 4; ++i) objects.push_back(Place({100.0 * i, 0, 0}));
    EXPECT_TRUE(RVParametricObj(objects[2]).Set(SharedParam::kID, 4));
    // The objects got 1 to 4. Renumbering the third to 4 and the fourth to -2 leaves 1, 2 and 4
    // held, so the next placement takes 3, the lowest free positive number.
    EXPECT_TRUE(RVParametricObj(objects[3]).Set(SharedParam::kID, -2));
    const RVHandle fresh = Place({0, 500, 0});
    EXPECT_EQ(RVParametricObj(fresh).Get(SharedParam::kID), 3);

    // A number once given stays, even when another object holds it too.
    EXPECT_TRUE(RVParametricObj(objects[1]).Set(SharedParam::kID, 1));
    Recalculate(objects[1]);
    EXPECT_EQ(RVParametricObj(objects[1]).Get(SharedParam::kID), 1);
    constexpr RVFC::RVParam<int32_t> kNoSuchParameter{"NoSuchParameter"};
    // AssignNextFreeNumber returns false for a parameter the object lacks and for a null object.
    EXPECT_FALSE(AssignNextFreeNumber(objects[0], kNoSuchParameter, false));
    EXPECT_FALSE(AssignNextFreeNumber(nullptr, SharedParam::kID, false));
}

TEST_F(SymbolObjectTest, ScaleKindsGiveTheSymbolTheHostKindAndFactors) {
    struct Case {
        const char* kind;
        int32_t hostKind;
        double y;
    };
    // Scale kinds "0", "1" and "2" become host modes 1, 2 and 3. With factors 2 and 3, kinds 0 and
    // 2 keep Y at 3, while kind 1 gives Y the X factor's value of 2.
    for (const Case& c : {Case{"0", 1, 3}, Case{"1", 2, 2}, Case{"2", 3, 3}}) {
        const RVHandle object = Place({0, 0, 0});
        RVParametricObj params(object);
        EXPECT_TRUE(params.Set(SymbolObjectParam::kReferenceSymbolScale, c.kind));
        EXPECT_TRUE(params.Set(SymbolObjectParam::kRefSymbolScaleX, 2));
        EXPECT_TRUE(params.Set(SymbolObjectParam::kRefSymbolScaleY, 3));
        Recalculate(object);
        const RVHandle symbol = Instance(object, valve);
        int32_t kind = 0;
        double y = 0;
        EXPECT_TRUE(gSDK->GetObjectPropertyByCode(symbol, RVPropertyCode::kSymbolScaleMode, kind));
        EXPECT_TRUE(gSDK->GetObjectPropertyByCode(symbol, RVPropertyCode::kSymbolScaleY, y));
        EXPECT_EQ(kind, c.hostKind) << c.kind;
        EXPECT_DOUBLE_EQ(y, c.y) << c.kind;
    }
}

TEST_F(SymbolObjectTest, AShiftedLabelMovesToTheRightEdgeOfTheSymbolWhenAtTheOrigin) {
    struct Case {
        double x;
        double expected;
    };
    // With shifting on and the label at y 0, x 0.05 counts as the origin and moves to 100, the
    // right edge of Valve's 3D extent set by the locus at x 100. x 0.2 stays where it is.
    for (const Case& c : {Case{0.05, 100}, Case{0.2, 0.2}}) {
        const RVHandle object = Place({0, 0, 0}, "Valve", [](RVParametricObj& o) {
            EXPECT_TRUE(o.Set(SymbolObjectParam::kShiftLabelSymbol, true));
            EXPECT_TRUE(o.Set(SharedParam::kControlPoint01Y, 0));
        });
        EXPECT_TRUE(RVParametricObj(object).Set(SharedParam::kControlPoint01X, c.x));
        Recalculate(object);
        EXPECT_DOUBLE_EQ(RVParametricObj(object).Get(SharedParam::kControlPoint01X), c.expected) << c.x;
    }
}

TEST_F(SymbolObjectTest, TurningTheObjectKeepsTheLabelWhereItStoodInTheDrawing) {
    const RVHandle object = Place({0, 0, 0}, "Valve", [](RVParametricObj& o) {
        EXPECT_TRUE(o.Set(SharedParam::kControlPoint01X, 10));
        EXPECT_TRUE(o.Set(SharedParam::kControlPoint01Y, 0));
    });
    RVObjectStateEvent event;
    event.kind = 2;
    // The event is kind 2, with a transform that turns by 90 degrees about (5, 5).
    event.transform = StandIn::PlacementAt({5, 5, 0}, 90);
    auto* sink =
        dynamic_cast<SymbolObject_EventSink*>(RVFC::GuardedTarget(engine.Parametrics().SinkOf(engine.Resolve(object))));
    ASSERT_NE(sink, nullptr);
    sink->SetCurrentObject(object);
    sink->OnObjectStateChange(event);
    // The handler turns the control point back so the label keeps its place in the drawing: (10,
    // 0) becomes (0, -10).
    EXPECT_NEAR(RVParametricObj(object).Get(SharedParam::kControlPoint01X), 0, 1e-9);
    EXPECT_NEAR(RVParametricObj(object).Get(SharedParam::kControlPoint01Y), -10, 1e-9);
}

TEST_F(SymbolObjectTest, ACopiedObjectGetsAFreshNumber) {
    const RVHandle first = Place({0, 0, 0});
    const RVHandle copy = gSDK->DuplicateObject(first);
    RVObjectStateEvent event;
    // After the copy receives an event of kind 13, its next recalculation gives it 2, the lowest
    // number the original leaves free.
    event.kind = 13;
    auto* sink =
        dynamic_cast<SymbolObject_EventSink*>(RVFC::GuardedTarget(engine.Parametrics().SinkOf(engine.Resolve(copy))));
    ASSERT_NE(sink, nullptr);
    sink->SetCurrentObject(copy);
    sink->OnObjectStateChange(event);
    Recalculate(copy);
    EXPECT_EQ(RVParametricObj(copy).Get(SharedParam::kID), 2);
}

TEST_F(SymbolObjectTest, TheLayerListGrowsItsFormatAndIsReadBackUpToTheFirstGap) {
    const RVHandle object = Place({0, 0, 0});
    std::vector<int32_t> layers;
    for (int32_t i = 1; i <= 12; ++i) layers.push_back(100 + i);
    RVSymbolObjectObj(object).SetReferencedLayers(layers);
    // Twelve indices make the layer-list format grow to 12 fields, and the whole list reads back
    // in order.
    EXPECT_EQ(gSDK->GetFieldCount(gSDK->FindObjectByName("SymbolObject_Layers")), 12);
    RVSymbolObjectObj reread(object);
    EXPECT_TRUE(reread.Update());
    EXPECT_EQ(reread.GetReferencedLayers(), layers);

    // A list that starts with -1 reads back empty, because reading stops at the first gap.
    RVSymbolObjectObj(object).SetReferencedLayers({-1, 7});
    RVSymbolObjectObj empty(object);
    EXPECT_TRUE(empty.Update());
    EXPECT_TRUE(empty.GetReferencedLayers().empty());
}

TEST_F(SymbolObjectTest, AStyleUpdateLeavesOneLayerList) {
    const RVHandle object = Place({0, 0, 0});
    const ObjectId style = StandIn::CreateSymbolDefinition(doc(), "Symbol Style");
    const RVHandle inside = handle(StandIn::CreateParametricObject(doc(), "NK_SymbolObject", style));
    gSDK->CreateRecord(gSDK->FindObjectByName("SymbolObject_Layers"), inside);
    // The style holds a symbol object with its own layer list of 42. numReferencedObjects is given
    // style mode 1, and the object takes that style.
    RVSymbolObjectObj(inside).SetReferencedLayers({42});
    ASSERT_TRUE(gSDK->SetParameterStyleMode(object, "numReferencedObjects", 1));
    ASSERT_TRUE(gSDK->SetObjectStyle(object, handle(style)));

    auto* sink =
        dynamic_cast<SymbolObject_EventSink*>(RVFC::GuardedTarget(engine.Parametrics().SinkOf(engine.Resolve(object))));
    ASSERT_NE(sink, nullptr);
    sink->SetCurrentObject(object);
    // After the style update returns 8, the object has exactly one layer-list record, and it holds
    // the style's 42.
    EXPECT_EQ(sink->OnUpdatePluginStyleObject(0), 8);
    int32_t lists = 0;
    for (RVHandle aux = gSDK->GetFirstAuxObject(object); aux; aux = gSDK->GetNextObject(aux))
        if (RVRecordObj(aux).GetFormatName() == "SymbolObject_Layers") ++lists;
    EXPECT_EQ(lists, 1);
    RVSymbolObjectObj updated(object);
    EXPECT_TRUE(updated.Update());
    EXPECT_EQ(updated.GetReferencedLayers(), std::vector<int32_t>{42});
}

TEST_F(SymbolObjectTest, TheObjectSurvivesSaveAndReopen) {
    doc().SetUserOrigin({-5, 7});
    ASSERT_TRUE(doc().SetLengthDecimals(3));
    // Eleven decimals are refused, so the value 3 that was set earlier is the one saved.
    EXPECT_FALSE(doc().SetLengthDecimals(11));
    Place({250, 0, 0});
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(doc().UserOrigin(), (RVPoint2D{-5, 7}));
    EXPECT_EQ(doc().LengthDecimals(), 3);
    std::vector<RVHandle> found;
    for (RVHandle m = gSDK->GetFirstMemberObject(gSDK->GetActiveLayer()); m; m = gSDK->GetNextObject(m))
        if (IsSymbolObject(m)) found.push_back(m);
    ASSERT_EQ(found.size(), 1U);
    // Number, reference symbol and both drawn symbols come back after reopening, and so do the
    // user origin and the decimals.
    EXPECT_EQ(RVParametricObj(found[0]).Get(SharedParam::kID), 1);
    EXPECT_EQ(RVParametricObj(found[0]).Get(SymbolObjectParam::kReferenceSymbol), "Valve");
    EXPECT_EQ(Drawn(found[0], RVObjectType::kSymbol).size(), 2U);
}

TEST_F(SymbolObjectTest, ReorganisingTheDocumentRedrawsEverySymbolObjectInOneStep) {
    const RVHandle first = Place({0, 0, 0});
    const RVHandle second = Place({500, 0, 0});
    // The second object's symbol changes to an unknown name without a recalculation, so only the
    // update below can redraw it.
    EXPECT_TRUE(RVParametricObj(second).Set(SymbolObjectParam::kReferenceSymbol, "Nowhere"));
    const size_t runs = engine.Parametrics().Recalculations().size();
    const size_t steps = engine.Undo().History().size();
    engine.Updates().Start();
    {
        StandIn::HostCall call(engine.Parametrics());
        // The "Orgn" notification is sent inside a HostCall, after the update service has started.
        engine.Updates().Notify(RVTag("Orgn"));
    }
    // One recalculation per symbol object, both grouped into a single undo step named "Updating
    // SymbolObjects". The second object, now redrawn, shows no symbols.
    EXPECT_EQ(engine.Parametrics().Recalculations().size(), runs + 2);
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    EXPECT_EQ(engine.Undo().History().back().name, "Updating SymbolObjects");
    EXPECT_TRUE(Drawn(second, RVObjectType::kSymbol).empty());
    EXPECT_EQ(Drawn(first, RVObjectType::kSymbol).size(), 2U);
}

TEST_F(SymbolObjectTest, PlacingIsUndoneByItsStep) {
    const std::string before = doc().Dump();
    engine.Parametrics().PlaceWithTool("NK_SymbolObject", {0, 0, 0});
    ASSERT_TRUE(engine.Undo().UndoLast());
    // Undoing the placement step gives a dump equal to the one taken before placing.
    EXPECT_EQ(doc().Dump(), before);
}

}  // namespace
