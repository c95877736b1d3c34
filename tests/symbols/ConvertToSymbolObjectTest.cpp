/*
 * Tests of the command that turns selected symbol instances into the module's symbol objects. The
 * fixture makes two symbol definitions and places selected instances of them on the active layer;
 * each test then runs the command either from the host's menu (`Run`) or inside one host call
 * (`Convert`) and reads the outcome from the new objects, the instances left, the alert text and
 * the undo history. The tests cover placement, turn and class, scale kind, attached records, which
 * objects are converted, numbering, the single undo step and the count's text formatting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DocumentChecks.h"
#include "Layers.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/records/SharedParams.h"
#include "model/symbols/SymbolObjectParams.h"
#include "objects/symbols/CMenu_ConvertToSymbolObject.h"
#include "objects/symbols/RVSymbolObjectObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVRecordObj;
using StandIn::ObjectId;

namespace convert_to_symbol_object_tests {

// Two symbol definitions in a document whose active layer is "Ground".
class ConvertToSymbolObjectTest : public ModuleFixture {
protected:
    ConvertToSymbolObjectTest() {
        valve = StandIn::CreateSymbolDefinition(doc(), "Valve");
        gSDK->AddObjectToContainer(gSDK->CreateRectangle({-10, 10, 10, -10}), handle(valve));
        pump = StandIn::CreateSymbolDefinition(doc(), "Pump");
        gSDK->AddObjectToContainer(gSDK->CreateLine2D({0, 0}, {20, 0}), handle(pump));
    }

    // The instance is left selected, since the command converts only selected instances; with an
    // empty class name the instance keeps the class the host gave it.
    RVHandle Instance(ObjectId definition, const RVPoint3D& at, double rotation, const TXString& className = {}) {
        const RVHandle made =
            handle(StandIn::CreateSymbolInstance(doc(), definition, doc().ActiveLayer(), at, rotation));
        if (!className.IsEmpty()) gSDK->SetObjectClassId(made, gSDK->CreateClass(className));
        gSDK->SetObjectSelected(made, 1);
        return made;
    }

    // Only tells whether the menu ran the command, 1 or 0; the count converted is read from the
    // alert instead.
    int32_t Run() { return engine.Menus().Run("ConvertToSymbolObject") ? 1 : 0; }
    // The command as a script routine runs it: within one host call, whose
    // end recalculates the new objects.
    int32_t Convert() {
        StandIn::HostCall call(engine.Parametrics());
        return ConvertSymbolsToSymbolObjects();
    }

    // Walks the active layer's top-level members in order, so the tests expect the objects in the
    // order their instances were placed.
    std::vector<RVHandle> SymbolObjects() {
        std::vector<RVHandle> found;
        for (RVHandle m = gSDK->GetFirstMemberObject(gSDK->GetActiveLayer()); m; m = gSDK->GetNextObject(m))
            if (IsSymbolObject(m)) found.push_back(m);
        return found;
    }

    // Plain symbol instances on the active layer only; instances on other layers are not counted.
    int32_t InstancesLeft() {
        int32_t count = 0;
        for (RVHandle m = gSDK->GetFirstMemberObject(gSDK->GetActiveLayer()); m; m = gSDK->GetNextObject(m))
            if (gSDK->GetObjectTypeCode(m) == RVObjectType::kSymbol) ++count;
        return count;
    }

    // Empty when the host has shown no alert yet.
    TXString LastAlert() {
        const auto& entries = engine.Alerts().Entries();
        return entries.empty() ? TXString() : entries.back().message;
    }

    ObjectId valve = 0;
    ObjectId pump = 0;
};

// The three cases differ in definition, place, turn and class, so that an object built from the
// wrong instance shows up.
TEST_F(ConvertToSymbolObjectTest, EachSelectedInstanceBecomesASymbolObjectInItsPlaceTurnAndClass) {
    struct Case {
        ObjectId* definition;
        RVPoint3D at;
        double rotation;
        const char* className;
        const char* symbol;
    };
    const std::vector<Case> cases{{&valve, {100, 0, 0}, 0, "Valves", "Valve"},
                                  {&pump, {0, 200, 0}, 90, "Pumps", "Pump"},
                                  {&valve, {-50, -50, 0}, 30, "Other", "Valve"}};
    for (const Case& c : cases) Instance(*c.definition, c.at, c.rotation, c.className);
    EXPECT_EQ(Convert(), 3);
    EXPECT_EQ(InstancesLeft(), 0);
    const std::vector<RVHandle> objects = SymbolObjects();
    ASSERT_EQ(objects.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const RVParametricObj object(objects[i]);
        RVTransformMatrix placement;
        gSDK->GetObjectMatrix(objects[i], placement);
        // Offset is compared exactly, but the matrix row within 1e-12, since a 30 degree turn
        // gives cosines that are not exact.
        const RVTransformMatrix expected = StandIn::PlacementAt(cases[i].at, cases[i].rotation);
        EXPECT_EQ(placement.offset, expected.offset) << i;
        EXPECT_NEAR(placement.row1.x, expected.row1.x, 1e-12) << i;
        EXPECT_NEAR(placement.row1.y, expected.row1.y, 1e-12) << i;
        EXPECT_EQ(object.Get(SymbolObjectParam::kReferenceSymbol), cases[i].symbol);
        EXPECT_EQ(object.Get(SharedParam::kClass), cases[i].className);
        EXPECT_EQ(gSDK->GetClassName(gSDK->GetObjectClassId(objects[i])), cases[i].className);
        // The place goes into the object's matrix, so its first control point stays at the origin.
        EXPECT_DOUBLE_EQ(object.Get(SharedParam::kControlPoint01X), 0);
        EXPECT_DOUBLE_EQ(object.Get(SharedParam::kControlPoint01Y), 0);
        // Numbers are given from 1 in the order of conversion.
        EXPECT_EQ(object.Get(SharedParam::kID), static_cast<int32_t>(i) + 1);
    }
    EXPECT_EQ(LastAlert(), "3 symbols were converted to symbol objects.");
}

TEST_F(ConvertToSymbolObjectTest, TheHostScaleKindBecomesTheObjectsScaleChoiceWithTheSameFactors) {
    struct Case {
        int32_t hostKind;
        const char* choice;
    };
    // The object's scale choice is the host's kind less one: kind 1 gives "0", kind 3 gives "2",
    // while the three factors are carried over unchanged.
    for (const Case& c : {Case{1, "0"}, Case{2, "1"}, Case{3, "2"}}) {
        const RVHandle instance = Instance(valve, {0, 0, 0}, 0);
        gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleMode, c.hostKind);
        gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleX, 1.0);
        gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleY, 2.0);
        gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleZ, 3.0);
        ASSERT_EQ(Convert(), 1);
        const RVParametricObj object(SymbolObjects().back());
        EXPECT_EQ(object.Get(SymbolObjectParam::kReferenceSymbolScale), c.choice) << c.hostKind;
        EXPECT_DOUBLE_EQ(object.Get(SymbolObjectParam::kRefSymbolScaleX), 1);
        EXPECT_DOUBLE_EQ(object.Get(SymbolObjectParam::kRefSymbolScaleY), 2);
        EXPECT_DOUBLE_EQ(object.Get(SymbolObjectParam::kRefSymbolScaleZ), 3);
        // Deselected so that in the next round only the newly placed instance is selected.
        gSDK->SetObjectSelected(SymbolObjects().back(), 0);
    }
}

TEST_F(ConvertToSymbolObjectTest, TheObjectCarriesCopiesOfTheInstancesRecordsAndTheInstanceGoesWithThem) {
    const RVHandle instance = Instance(valve, {0, 0, 0}, 0);
    const RVHandle maker = gSDK->CreateRecordFormat("Maker");
    gSDK->AddFieldText(maker, "Name", RVFieldType::kText, "");
    const RVHandle size = gSDK->CreateRecordFormat("Size");
    gSDK->AddFieldInt(size, "DN", RVFieldType::kInteger, 0);
    const RVHandle makerRecord = gSDK->CreateRecord(maker, instance);
    ASSERT_TRUE(RVRecordObj(makerRecord).SetFieldText("Name", "Acme"));
    ASSERT_TRUE(RVRecordObj(gSDK->CreateRecord(size, instance)).SetFieldInt("DN", 50));
    ASSERT_EQ(Convert(), 1);
    const RVFC::RVObjects::RVObject object(SymbolObjects().at(0));
    EXPECT_EQ(RVRecordObj(object.FindAttachedRecord("Maker")).GetFieldText("Name"), "Acme");
    EXPECT_EQ(RVRecordObj(object.FindAttachedRecord("Size")).GetFieldInt("DN"), 50);
    // Type code 0 shows that the instance, and the record it carried, no longer exist after
    // conversion.
    EXPECT_EQ(gSDK->GetObjectTypeCode(instance), 0);
    EXPECT_EQ(gSDK->GetObjectTypeCode(makerRecord), 0);
}

// Four selected or placed objects, one converted: the line is not a symbol, one instance lies on
// another layer, and one shows a definition that has been removed.
TEST_F(ConvertToSymbolObjectTest, OnlySymbolsAreConvertedAndTheCountIsOfThoseConverted) {
    const RVHandle line = gSDK->CreateLine2D({0, 0}, {100, 0});
    gSDK->SetObjectSelected(line, 1);
    Instance(pump, {10, 10, 0}, 0);
    // Selected but on another layer: the walk of the active layer's
    // editable objects does not deliver it.
    const ObjectId other = StandIn::CreateLayer(doc(), "Other", RVLayerType::kDesign);
    const RVHandle elsewhere = handle(StandIn::CreateSymbolInstance(doc(), valve, other, {0, 0, 0}, 0));
    gSDK->SetObjectSelected(elsewhere, 1);
    // A symbol that shows a missing definition stays, uncounted.
    const ObjectId gone = StandIn::CreateSymbolDefinition(doc(), "Gone");
    const RVHandle orphan = Instance(gone, {0, 0, 0}, 0);
    doc().Remove(gone);

    // Run gives only 1 for the menu having run; the count of 1 comes from the alert.
    ASSERT_EQ(Run(), 1);
    EXPECT_EQ(LastAlert(), "1 symbols were converted to symbol objects.");
    EXPECT_EQ(SymbolObjects().size(), 1U);
    EXPECT_TRUE(gSDK->IsObjectSelected(line));
    RVPoint2D start;
    RVPoint2D end;
    ASSERT_TRUE(gSDK->GetLinePoints(line, start, end));
    // The line is left both selected and unchanged.
    EXPECT_EQ(end, (RVPoint2D{100, 0}));
    EXPECT_EQ(gSDK->GetObjectTypeCode(elsewhere), RVObjectType::kSymbol);
    EXPECT_EQ(gSDK->GetObjectTypeCode(orphan), RVObjectType::kSymbol);
}

// With the reference field gone, the new object cannot take its symbol, so the instance is kept
// and the count stays 0.
TEST_F(ConvertToSymbolObjectTest, AnInstanceWhoseObjectRefusesItsSymbolStaysAndIsNotCounted) {
    // The type lost the field, as in a document of an older version.
    engine.Parametrics().EnsureDefinition(doc(), "NK_SymbolObject");
    RVFC::RVObjects::RVRecordFormatObj format{"NK_SymbolObject"};
    ASSERT_TRUE(format.DeleteField(format.GetFieldIndex(SymbolObjectParam::kReferenceSymbol.name)));
    const RVHandle instance = Instance(valve, {10, 10, 0}, 0);

    ASSERT_EQ(Run(), 1);
    (void)TakeUnknownFieldNotes(engine);
    EXPECT_EQ(LastAlert(), "0 symbols were converted to symbol objects.");
    EXPECT_TRUE(SymbolObjects().empty());
    EXPECT_EQ(gSDK->GetObjectTypeCode(instance), RVObjectType::kSymbol);
}

// Traced: three valves get 1, 2 and 3; deleting the second frees 2, so the first new pump takes 2
// and the next takes 4, one past the highest in use. In layer order that reads 1, 3, 2, 4.
TEST_F(ConvertToSymbolObjectTest, NumbersFollowThoseInUseAndANumberFreedSinceIsGivenAgain) {
    for (int i = 0; i < 3; ++i) Instance(valve, {10.0 * i, 0, 0}, 0);
    ASSERT_EQ(Convert(), 3);
    std::vector<RVHandle> objects = SymbolObjects();
    ASSERT_EQ(objects.size(), 3U);
    gSDK->DeleteObject(objects[1], 1);
    for (RVHandle object : objects) gSDK->SetObjectSelected(object, 0);
    Instance(pump, {0, 100, 0}, 0);
    Instance(pump, {0, 200, 0}, 0);
    ASSERT_EQ(Convert(), 2);
    std::vector<int32_t> numbers;
    for (RVHandle object : SymbolObjects()) numbers.push_back(RVParametricObj(object).Get(SharedParam::kID));
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 3, 2, 4}));
}

TEST_F(ConvertToSymbolObjectTest, WithNothingSelectedItWarnsAndOpensNoStep) {
    Instance(valve, {0, 0, 0}, 0);
    // The instance just placed is the only selected object, so deselecting it leaves nothing
    // selected.
    gSDK->SetObjectSelected(gSDK->GetFirstSelectedObject(), 0);
    const size_t steps = engine.Undo().History().size();
    EXPECT_EQ(Convert(), 0);
    // An unchanged history length shows that no undo step, not even an empty one, was opened.
    EXPECT_EQ(engine.Undo().History().size(), steps);
    ASSERT_FALSE(engine.Alerts().Entries().empty());
    EXPECT_EQ(engine.Alerts().Entries().back().kind, StandIn::AlertLog::Kind::Error);
}

TEST_F(ConvertToSymbolObjectTest, OneUndoGivesBackTheInstances) {
    Instance(valve, {0, 0, 0}, 0);
    Instance(pump, {50, 0, 0}, 45);
    // Dumped without counters, because identifier counters do not count back on undo.
    const std::string before = DumpApartFromCounters(doc());
    ASSERT_EQ(Run(), 1);
    ASSERT_EQ(SymbolObjects().size(), 2U);
    // Both conversions lie in the one step the menu command opened, so a single undo gives back
    // both instances.
    EXPECT_EQ(engine.Undo().History().back().name, "Convert to SymbolObject");
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

TEST_F(ConvertToSymbolObjectTest, TheCountTakesOnlyACountPlaceholder) {
    struct Case {
        const char* pattern;
        const char* text;
    };
    // Only the first count placeholder (%d, %u, %llu) becomes 7, and "%%" becomes "%". A %s, a
    // second %d, %n and a lone trailing % are all left as written.
    for (const Case& c :
         {Case{"%d converted", "7 converted"}, Case{"%llu of them", "7 of them"}, Case{"100%% and %u", "100% and 7"},
          Case{"%s then %d", "%s then 7"}, Case{"%d and %d", "7 and %d"}, Case{"none", "none"},
          Case{"ends in %", "ends in %"}, Case{"%n%d", "%n7"}})
        EXPECT_EQ(FormatWithCount(c.pattern, 7), c.text) << c.pattern;
}

}  // namespace convert_to_symbol_object_tests
