#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/host/RecordOperations.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using namespace RVFC::RVObjects;

class RecordOperationsTest : public ModuleFixture {
protected:
    bool Listed(RVHandle format) {
        bool listed = false;
        gSDK->GetObjectPropertyByCode(format, RVPropertyCode::kShownInFormatLists, listed);
        return listed;
    }
    RVHandle Format(const char* name, bool listed) {
        const RVHandle format = gSDK->CreateRecordFormat(name);
        gSDK->SetObjectPropertyByCode(format, RVPropertyCode::kShownInFormatLists, listed);
        return format;
    }
    RVHandle Parametric(const char* name, const char* displayName, bool listed) {
        const RVHandle format = handle(StandIn::DefineParametricFormat(doc(), name, displayName));
        gSDK->SetObjectPropertyByCode(format, RVPropertyCode::kShownInFormatLists, listed);
        return format;
    }
};

TEST_F(RecordOperationsTest, GetOrCreateEmptyFormat) {
    uint8_t created = 7;
    EXPECT_EQ(GetOrCreateEmptyRecordFormat(created, "", false), nullptr);
    EXPECT_EQ(EnsureRecordFormat("", false), nullptr);
    EXPECT_EQ(created, 7);

    const RVHandle layer = gSDK->GetActiveLayer();
    ASSERT_TRUE(layer);
    EXPECT_EQ(GetOrCreateEmptyRecordFormat(created, "design layer-1", false), nullptr) << "a layer is no format";
    EXPECT_EQ(created, 7) << "nor is one made under a name a layer holds";
    EXPECT_EQ(gSDK->FindObjectByName("design layer-1"), layer);

    UndoScope step = UndoScope::Begin(21, "Create System");
    const RVHandle format = GetOrCreateEmptyRecordFormat(created, "Systems_Piping", false);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(gSDK->GetObjectTypeCode(format), RVObjectType::kRecordFormat);
    EXPECT_EQ(gSDK->GetFieldCount(format), 0);
    EXPECT_FALSE(Listed(format));
    created = 0;
    EXPECT_EQ(EnsureRecordFormat("SYSTEMS_PIPING", true), format);
    EXPECT_FALSE(Listed(format));

    // Recorded as new in the command's step: discarding the step removes it.
    step.SetCommit(false);
    step.End();
    EXPECT_EQ(gSDK->FindObjectByName("Systems_Piping"), nullptr);
}

TEST_F(RecordOperationsTest, ListsFormatsByKindAndProperty900) {
    Format("Shown", true);
    Format("Hidden", false);
    Parametric("NK_PipeComponent", "Pipe Component", false);
    Parametric("NK_DuctComponent", "Duct Component", true);
    const RVHandle unnamed = Format("Temporary", true);
    gSDK->SetObjectName(unnamed, "");
    // Other kinds of resource in the same list are passed over.
    const RVHandle sheet = gSDK->CreateEmptyGroup();
    gSDK->SetObjectName(sheet, "Report");
    gSDK->AddObjectToContainer(sheet, gSDK->GetDocumentList(gSDK->GetDocumentRoot(), RVDocumentList::kResources));
    using List = RecordFormatList;
    struct Case {
        bool plain, parametric, alsoUnset;
        List expected;
    };
    const std::vector<Case> cases = {
        {true, false, false, {{"Shown", "Shown"}}},
        {true, false, true, {{"Shown", "Shown"}, {"Hidden", "Hidden"}}},
        // Parametric formats come also when hidden, and bring the hidden plain ones.
        {false, true, false, {{"NK_PipeComponent", "Pipe Component"}, {"NK_DuctComponent", "Duct Component"}}},
        {true,
         true,
         false,
         {{"Shown", "Shown"},
          {"Hidden", "Hidden"},
          {"NK_PipeComponent", "Pipe Component"},
          {"NK_DuctComponent", "Duct Component"}}},
        {false, false, true, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ListRecordFormats(c.plain, c.parametric, c.alsoUnset), c.expected);
}

TEST_F(RecordOperationsTest, AttachRecordIfMissingAttachesOnce) {
    engine.Journal().KeepUndoCalls();
    Parametric("NK_SymbolObject", "Symbol Object", true);
    gSDK->AddFieldText(Format("SymbolObject_Label", true), "PolyName", 4, "");
    const RVHandle object = gSDK->CreateParametricObject("NK_SymbolObject");
    const RVHandle group = gSDK->CreateEmptyGroup();
    auto records = [&](RVHandle owner) {
        int count = 0;
        for (RVHandle a = gSDK->GetFirstAuxObject(owner); a; a = gSDK->GetNextObject(a)) ++count;
        return count;
    };
    AttachRecordIfMissing(object, "SymbolObject_Label");
    AttachRecordIfMissing(object, "symbolobject_label");
    EXPECT_EQ(records(object), 2);  // its parameters and the label
    AttachRecordIfMissing(object, "Missing");
    AttachRecordIfMissing(object, "Design Layer-1");  // not a format
    AttachRecordIfMissing(object, "");
    AttachRecordIfMissing(group, "SymbolObject_Label");  // not parametric
    EXPECT_EQ(records(object), 2);
    EXPECT_EQ(records(group), 0);
    EXPECT_TRUE(engine.Journal().UndoCalls().empty());
}

TEST_F(RecordOperationsTest, CopiesFieldValuesBySourceKind) {
    RVRecordFormatObj from = RVRecordFormatObj::Create("From");
    ASSERT_GE(from.AddIntField("Count", 3), 0);
    ASSERT_GE(from.AddTextField("Name", "Riser"), 0);
    ASSERT_GE(from.AddRealField("Length", 2.5, RVFieldType::kLength), 0);
    ASSERT_GE(from.AddBoolField("Active", true), 0);
    ASSERT_GE(from.AddIntField("Pattern", 4, 5), 0);  // type 5 is not copied
    ASSERT_GE(from.AddTextField("Only", "source"), 0);
    RVRecordFormatObj to = RVRecordFormatObj::Create("To");
    ASSERT_GE(to.AddRealField("Count", 0.5), 0);
    ASSERT_GE(to.AddTextField("Length", ""), 0);
    ASSERT_GE(to.AddIntField("Active", 0), 0);
    ASSERT_GE(to.AddIntField("Pattern", 0), 0);
    ASSERT_GE(to.AddTextField("Name", ""), 0);
    const RVHandle group = gSDK->CreateEmptyGroup();
    const RVRecordObj source("From", group), target("To", group);

    EXPECT_TRUE(CopyRecordFieldValues(source, target));
    EXPECT_EQ(target.GetFieldReal("Count"), 3.0);
    EXPECT_EQ(target.GetFieldText("Length"), TXString("2.5"));
    EXPECT_EQ(target.GetFieldInt("Active"), 1);
    EXPECT_EQ(target.GetFieldInt("Pattern"), 0);
    EXPECT_EQ(target.GetFieldText("Name"), TXString("Riser"));
    EXPECT_EQ(target.GetFieldCount(), 5);

    // A source without fields changes nothing.
    RVRecordFormatObj::Create("Empty");
    const RVRecordObj empty("Empty", group);
    ASSERT_TRUE(empty);
    const std::string before = doc().Dump();
    EXPECT_TRUE(CopyRecordFieldValues(RVRecordObj(), target));
    EXPECT_TRUE(CopyRecordFieldValues(empty, target));
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(RecordOperationsTest, UnhideAllRecordsShowsHiddenFormatsOnce) {
    const RVHandle shown = Format("Shown", true);
    Parametric("NK_DuctComponent", "Duct Component", true);
    const std::string before = doc().Dump();
    UnhideAllRecords();
    EXPECT_EQ(doc().Dump(), before);
    EXPECT_TRUE(engine.Alerts().Entries().empty());
    EXPECT_TRUE(engine.Journal().Regenerations().empty());

    const RVHandle hidden = Format("DuctSettings", false);
    const RVHandle pipe = Parametric("NK_PipeComponent", "Pipe Component", false);
    UnhideAllRecords();
    EXPECT_TRUE(Listed(hidden));
    EXPECT_TRUE(Listed(pipe));
    EXPECT_TRUE(Listed(shown));
    ASSERT_EQ(engine.Alerts().Entries().size(), 2u);
    EXPECT_EQ(engine.Alerts().Entries()[0].message, TXString("DuctSettings"));
    EXPECT_EQ(engine.Alerts().Entries()[0].advice, TXString());
    EXPECT_EQ(engine.Alerts().Entries()[1].message, TXString("NK_PipeComponent"));
    EXPECT_EQ(engine.Journal().Regenerations(),
              (std::vector<StandIn::ObjectId>{engine.Resolve(hidden), engine.Resolve(pipe)}));
    UnhideAllRecords();
    EXPECT_EQ(engine.Alerts().Entries().size(), 2u);
}
