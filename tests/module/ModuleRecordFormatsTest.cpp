#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/host/ModuleRecordFormats.h"
#include "core/host/RecordFieldDefinition.h"
#include "core/host/RecordOperations.h"
#include "core/host/UIDCounters.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using namespace RVFC::RVObjects;

class ModuleRecordFormatsTest : public ModuleFixture {
protected:
    struct Field {
        TXString name;
        int16_t type;
        TXString value;  // the default as text
        friend bool operator==(const Field&, const Field&) = default;
        friend std::ostream& operator<<(std::ostream& os, const Field& f) {
            return os << f.name.str() << ":" << f.type << "=" << f.value.str();
        }
    };
    std::vector<Field> Fields(RVHandle format) {
        const RVRecordFormatObj f(format);
        std::vector<Field> out;
        for (int32_t i = 0; i < f.GetFieldCount(); ++i)
            out.push_back({f.GetFieldName(i), f.GetFieldType(i), f.GetFieldText(i)});
        return out;
    }
    bool Listed(RVHandle format) {
        bool listed = false;
        return gSDK->GetObjectPropertyByCode(format, RVPropertyCode::kShownInFormatLists, listed) && listed;
    }
};

TEST_F(ModuleRecordFormatsTest, EachFormatHasItsFieldsAndListing) {
    struct Case {
        RVHandle (*get)();
        const char* name;
        bool listed;
        std::vector<Field> fields;
    };
    const std::vector<Case> cases = {
        {GetOrCreateModuleRecord, "Norvaskel", false, {{"Version", 1, "-1"}}},
        {GetOrCreateOrganisationObjectsRecord,
         "OrganisationObjects",
         false,
         {{"Descend", 1, "64"}, {"Selector", 1, "3"}}},
        {GetOrCreateSymbolObjectLabelRecord,
         "SymbolObject_Label",
         true,
         {{"CoordinateX", 4, ""},
          {"CoordinateXY", 4, ""},
          {"CoordinateXYZ", 4, ""},
          {"CoordinateY", 4, ""},
          {"CoordinateZ", 4, ""},
          {"ID", 1, "0"},
          {"PolyName", 4, ""},
          {"SpaceBuilding", 4, ""},
          {"SpaceRoomName", 4, ""},
          {"SpaceRoomNumber", 4, ""}}},
        {GetOrCreateSymbolObjectFieldsRecord,
         "SymbolObject_Fields",
         true,
         {{"Angle", 20, "0"}, {"Area", 21, "0"}, {"Long", 1, "0"}, {"Volume", 22, "0"}}},
        {GetOrCreatePathManagerRecord, "NK_R_PathManager", false, {{"IsActive", 2, "False"}, {"GlobalPath", 4, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RVHandle format = c.get();
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(gSDK->GetObjectName(format), TXString(c.name));
        EXPECT_EQ(Listed(format), c.listed);
        EXPECT_EQ(Fields(format), c.fields);
        EXPECT_EQ(c.get(), format);  // made once
    }
}

TEST_F(ModuleRecordFormatsTest, ExistingObjectsAreLeftAsTheyAre) {
    // An older "OrganisationObjects" without "Selector" is not extended.
    const RVHandle old = gSDK->CreateRecordFormat("OrganisationObjects");
    gSDK->AddFieldInt(old, "Descend", 1, 32);
    EXPECT_EQ(GetOrCreateOrganisationObjectsRecord(), old);
    EXPECT_EQ(Fields(old), (std::vector<Field>{{"Descend", 1, "32"}}));

    // A name held by another kind of object: every getter answers none and
    // leaves the object as it was.
    const RVHandle group = gSDK->CreateEmptyGroup();
    gSDK->SetObjectName(group, "SymbolObject_Label");
    EXPECT_EQ(GetOrCreateSymbolObjectLabelRecord(), nullptr);
    const RVHandle other = gSDK->CreateEmptyGroup();
    gSDK->SetObjectName(other, "NK_R_PathManager");
    EXPECT_EQ(GetOrCreatePathManagerRecord(), nullptr);
    EXPECT_EQ(gSDK->FindObjectByName("NK_R_PathManager"), other);
    EXPECT_EQ(gSDK->GetObjectTypeCode(other), RVObjectType::kGroup);

    RVHandle out = group;
    EXPECT_FALSE(GetOrCreateRecordFormat("SymbolObject_Label", true, out, {}));
    EXPECT_EQ(out, nullptr);
    out = group;
    EXPECT_FALSE(GetOrCreateRecordFormat("", true, out, {}));
    EXPECT_EQ(out, group);
}

TEST_F(ModuleRecordFormatsTest, BuilderMakesEachKindAndSkipsUnknownOnes) {
    engine.Journal().KeepUndoCalls();
    RecordFieldDefinitions definitions = {
        {"a3", {3, 1.0}},  // no such kind: skipped
        {"b8", {8, TXString("Round")}},
        {"c18", {18, TXString("None")}},
        {"d7", {7, std::monostate{}}},  // holds nothing: 0
        {"e23", {23, std::monostate{}}},
        {"f25", {25, int32_t(0)}},
        {"g26", {26, std::monostate{}}},
        {"h27", {27, std::monostate{}}},
        {"i28", {28, int32_t(70000)}},
        {"j1", {1, TXString("5")}},  // an integer kind holding text: 0
        {"k2", {2, true}},
    };
    UndoScope step = UndoScope::Begin(21, "Build");
    RVHandle format = nullptr;
    ASSERT_TRUE(GetOrCreateRecordFormat("Built", true, format, definitions));
    EXPECT_TRUE(Listed(format));
    EXPECT_EQ(Fields(format), (std::vector<Field>{{"b8", 8, "Round"},
                                                  {"c18", 18, "None"},
                                                  {"d7", 7, "0"},
                                                  {"e23", 23, "-1"},
                                                  {"f25", 25, "0"},
                                                  {"g26", 26, "1"},
                                                  {"h27", 27, "255"},
                                                  {"i28", 28, "4464"},
                                                  {"j1", 1, "0"},
                                                  {"k2", 2, "True"}}));
    EXPECT_EQ(AddFieldFromDefinition(RVRecordFormatObj(format), "x", {5, int32_t(1)}), -1);
    EXPECT_EQ(AddFieldFromDefinition(RVRecordFormatObj(format), "x", {1, int32_t(1)}), 10);
    // The new format is recorded after its creation in the current step.
    EXPECT_EQ(engine.Journal().UndoCalls().back(), "UndoRecordAfterMove");
}

TEST_F(ModuleRecordFormatsTest, CountersHandOutIdentifiersInTurn) {
    EXPECT_EQ(NextUID("MEP_UID"), 1);
    EXPECT_EQ(NextUID("MEP_UID"), 2);
    const RVHandle counter = gSDK->FindObjectByName("MEP_UID");
    EXPECT_EQ(Fields(counter), (std::vector<Field>{{"UIDCounter", 1, "2"}}));
    EXPECT_FALSE(Listed(counter));
    EXPECT_EQ(GetOrCreateUIDCounterFormat("mep_uid"), counter);
    EXPECT_EQ(NextUID("VoidCounter"), 1);

    EXPECT_EQ(GetOrCreateUIDCounterFormat(""), nullptr);
    EXPECT_EQ(NextUID(""), -1);
    gSDK->SetObjectName(gSDK->CreateEmptyGroup(), "NotACounter");
    EXPECT_EQ(GetOrCreateUIDCounterFormat("NotACounter"), nullptr);
    EXPECT_EQ(NextUID("NotACounter"), -1);
    // A format without a first field cannot count: no identifier is repeated.
    gSDK->CreateRecordFormat("Fieldless");
    EXPECT_EQ(NextUID("Fieldless"), -1);
    EXPECT_EQ(NextUID("Fieldless"), -1);
}

TEST_F(ModuleRecordFormatsTest, ACounterFirstUsedInAnUndoneStepNeverGivesItsNumbersAgain) {
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Place");
        step.SetCommit(true);
        EXPECT_EQ(NextUID("MEP_UID"), 1);
        EXPECT_EQ(NextUID("MEP_UID"), 2);
    }
    ASSERT_TRUE(engine.Undo().UndoLast());
    ASSERT_NE(gSDK->FindObjectByName("MEP_UID"), nullptr) << "the counter outlives the step";
    EXPECT_EQ(NextUID("MEP_UID"), 3);

    // A step that only counts on an existing counter leaves it counted on too.
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Place");
        step.SetCommit(true);
        EXPECT_EQ(NextUID("MEP_UID"), 4);
    }
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(NextUID("MEP_UID"), 5);
    EXPECT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(NextUID("MEP_UID"), 6);
}

TEST_F(ModuleRecordFormatsTest, AnObjectNumberedInAnUndoneStepLeavesItsNumberUsed) {
    const StandIn::ObjectId type = StandIn::DefineParametricFormat(doc(), "NK_Void", "Void");
    StandIn::AddField(doc(), type, "ID", 1, int32_t(-1));
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Place");
        step.SetCommit(true);
        const RVParametricObj first(gSDK->CreateParametricObject("NK_Void"));
        EXPECT_EQ(AssignUIDIfUnset(first, "VoidCounter", SharedParam::kID), 1);
    }
    ASSERT_TRUE(engine.Undo().UndoLast());
    const RVParametricObj second(gSDK->CreateParametricObject("NK_Void"));
    EXPECT_EQ(AssignUIDIfUnset(second, "VoidCounter", SharedParam::kID), 2);
}

TEST_F(ModuleRecordFormatsTest, AssignUIDOnlyToUnnumberedObjects) {
    const StandIn::ObjectId type = StandIn::DefineParametricFormat(doc(), "NK_Void", "Void");
    StandIn::AddField(doc(), type, "ID", 1, int32_t(-1));
    RVParametricObj numbered(gSDK->CreateParametricObject("NK_Void"));
    const RVParametricObj fresh(gSDK->CreateParametricObject("NK_Void"));
    EXPECT_TRUE(numbered.Set(SharedParam::kID, 7));

    EXPECT_EQ(AssignUIDIfUnset(numbered, "VoidCounter", SharedParam::kID), 7);
    EXPECT_EQ(gSDK->FindObjectByName("VoidCounter"), nullptr);  // counter untouched
    EXPECT_EQ(AssignUIDIfUnset(fresh, "VoidCounter", SharedParam::kID), 1);
    EXPECT_EQ(fresh.Get(SharedParam::kID), 1);
    EXPECT_EQ(AssignUIDIfUnset(fresh, "VoidCounter", SharedParam::kID), 1);

    const std::string before = doc().Dump();
    EXPECT_EQ(AssignUIDIfUnset(fresh, "VoidCounter", SharedParam::kUID), -1);
    EXPECT_EQ(AssignUIDIfUnset(RVParametricObj(), "VoidCounter", SharedParam::kID), -1);
    EXPECT_EQ(doc().Dump(), before);
}
