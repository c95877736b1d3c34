#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "Engine.h"
#include "HostSDK.h"
#include "StringTables.h"

using namespace StandIn;

TEST(DocumentTest, StaleAndForeignHandlesNameNoObject) {
    Engine engine;
    HostSDK& sdk = engine.SDK();
    Document& doc = engine.GetDocument();
    const ObjectId id = doc.Create(RVObjectType::kGroup, doc.ActiveLayer(), "Main");
    const RVHandle h = engine.Handle(id);
    EXPECT_EQ(sdk.GetObjectTypeCode(h), RVObjectType::kGroup);
    EXPECT_TRUE(sdk.DeleteObject(h, 1));
    // After DeleteObject the same handle value reports type 0 instead of the group's type, and
    // every other query answers as for no object.
    EXPECT_EQ(sdk.GetObjectTypeCode(h), 0);
    EXPECT_EQ(sdk.GetObjectName(h), TXString());
    EXPECT_FALSE(sdk.DeleteObject(h, 1));
    EXPECT_EQ(sdk.GetParentObject(h), nullptr);

    const RVHandle layer = sdk.GetActiveLayer();
    // NewDocument replaces the document, so the old active layer's handle no longer resolves; a
    // made-up address and null get the same 0.
    engine.NewDocument();
    EXPECT_EQ(sdk.GetObjectTypeCode(layer), 0);
    EXPECT_EQ(sdk.GetObjectTypeCode(reinterpret_cast<RVHandle>(uintptr_t(0xdeadbeef))), 0);
    EXPECT_EQ(sdk.GetObjectTypeCode(nullptr), 0);
}

TEST(DocumentTest, AHandleResolvesToItsObjectOrKindStateOnlyWhileItNamesALiveObjectOfThatKind) {
    Document doc;
    const ObjectId polygon = doc.Create(RVObjectType::kPolygon2D, doc.ActiveLayer());
    const RVHandle handle = doc.ToHandle(polygon);
    // An untyped ResolveAs gives the ObjectData; a typed one gives the kind state only if the
    // object holds that kind, so asking a polygon for LineData yields null.
    EXPECT_EQ(doc.ResolveAs(handle), doc.Get(polygon));
    EXPECT_EQ(doc.ResolveAs<PolygonData>(handle), doc.Get(polygon)->As<PolygonData>());
    EXPECT_EQ(doc.EditAs<PolygonData>(handle), doc.Get(polygon)->As<PolygonData>());
    EXPECT_EQ(doc.ResolveAs<LineData>(handle), nullptr);
    EXPECT_EQ(doc.EditAs<LineData>(handle), nullptr);

    const Document other;
    // A handle issued by one document resolves to null in another, and to null in its own document
    // once the object is removed.
    EXPECT_EQ(other.ResolveAs(handle), nullptr);
    doc.Remove(polygon);
    EXPECT_EQ(doc.ResolveAs(handle), nullptr);
    EXPECT_EQ(doc.EditAs<PolygonData>(handle), nullptr);
}

TEST(DocumentTest, NamesAreUniqueWithoutRegardToCase) {
    Engine engine;
    HostSDK& sdk = engine.SDK();
    const RVHandle a = sdk.CreateEmptyGroup();
    const RVHandle b = sdk.CreateEmptyGroup();
    EXPECT_TRUE(sdk.SetObjectName(a, "Supply Air"));
    EXPECT_EQ(sdk.FindObjectByName("SUPPLY AIR"), a);
    // "Supply Air" is held by a, so b cannot take "supply air"; once a is renamed the name is free
    // and b may take it.
    EXPECT_FALSE(sdk.SetObjectName(b, "supply air"));
    EXPECT_TRUE(sdk.SetObjectName(a, "Return"));
    EXPECT_EQ(sdk.FindObjectByName("Supply Air"), nullptr);
    EXPECT_TRUE(sdk.SetObjectName(b, "supply air"));
    // The internal index maps back to the same handle, while an index never issued gives null.
    EXPECT_EQ(sdk.GetObjectByInternalIndex(sdk.GetObjectInternalIndex(b)), b);
    EXPECT_EQ(sdk.GetObjectByInternalIndex(987654), nullptr);
}

TEST(DocumentTest, ContainersAndMemberChains) {
    Engine engine;
    HostSDK& sdk = engine.SDK();
    const RVHandle outer = sdk.CreateEmptyGroup();
    const RVHandle first = sdk.CreateEmptyGroup();
    const RVHandle second = sdk.CreateEmptyGroup();
    EXPECT_TRUE(sdk.AddObjectToContainer(first, outer));
    EXPECT_TRUE(sdk.AddObjectToContainer(second, outer));
    EXPECT_FALSE(sdk.AddObjectToContainer(outer, first));  // not inside its own member
    EXPECT_EQ(sdk.GetFirstMemberObject(outer), first);
    EXPECT_EQ(sdk.GetNextObject(first), second);
    EXPECT_EQ(sdk.GetNextObject(second), nullptr);
    EXPECT_EQ(sdk.GetParentObject(first), outer);
    // Deleting the outer group deletes its members as well, so first's handle reports type 0.
    EXPECT_TRUE(sdk.DeleteObject(outer, 1));
    EXPECT_EQ(sdk.GetObjectTypeCode(first), 0);
}

TEST(DocumentTest, EveryChangeOfAnObjectRaisesItsOwnChangeMarkOnly) {
    Engine engine;
    Document& doc = engine.GetDocument();
    const ObjectId group = doc.Create(RVObjectType::kGroup, doc.ActiveLayer());
    const ObjectId line = doc.Create(RVObjectType::kLine2D, doc.ActiveLayer());
    const ObjectId other = doc.Create(RVObjectType::kLine2D, doc.ActiveLayer());
    const ObjectData kept = *doc.Get(line);
    // Each entry pairs a label for SCOPED_TRACE with a change to line; they run in order, so later
    // entries rely on state left by earlier ones, such as putting back only after detaching.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"an edit",
         [&] {
             doc.Edit(line)->As<LineData>()->points = {{0, 0, 0}, {1, 0, 0}};
         }},
        {"a new name", [&] { doc.Rename(line, "Axis"); }},
        {"a move into a group", [&] { doc.Move(line, group); }},
        {"being taken out", [&] { doc.Detach(line); }},
        {"being put back",
         [&] {
             doc.PutBack(line, {doc.ActiveLayer(), false, 0});
         }},
        {"undo restoring it", [&] { doc.RestoreSlot(line, kept); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // The other line's mark is read with line's so that any change leaking to another object
        // shows up as a difference.
        const uint64_t before = doc.ObjectChangeMark(line), untouched = doc.ObjectChangeMark(other);
        doc.Get(line);  // reading changes nothing
        EXPECT_EQ(doc.ObjectChangeMark(line), before);
        change();
        EXPECT_GT(doc.ObjectChangeMark(line), before);
        EXPECT_EQ(doc.ObjectChangeMark(other), untouched);
        // Right after a change the object's mark equals the document-wide ChangeCount; for
        // example, if the rename makes the count 7, line's mark is 7, and the next change makes
        // both larger.
        EXPECT_EQ(doc.ObjectChangeMark(line), doc.ChangeCount()) << "the mark is the change's count";
    }
    // Its container's members changed too.
    const uint64_t groupMark = doc.ObjectChangeMark(group);
    // Moving line into group changes the group's member list, so the group's own mark rises too.
    doc.Move(line, group);
    EXPECT_GT(doc.ObjectChangeMark(group), groupMark);
}

TEST(DocumentTest, EachObjectCarriesTheStateOfItsKindOnly) {
    Document doc;
    // Each type is paired with the variant index its kind state must have; oval, arc and rectangle
    // share ShapeData, and kPolyline2D uses PolygonData.
    const std::vector<std::pair<int16_t, size_t>> kinds = {
        {RVObjectType::kGroup, KindState(NoKindState{}).index()},
        {RVObjectType::kLayer, KindState(LayerData{}).index()},
        {RVObjectType::kRecordFormat, KindState(RecordFormatData{}).index()},
        {RVObjectType::kRecord, KindState(RecordData{}).index()},
        {RVObjectType::kOval, KindState(ShapeData{}).index()},
        {RVObjectType::kArc, KindState(ShapeData{}).index()},
        {RVObjectType::kLine2D, KindState(LineData{}).index()},
        {RVObjectType::kSymbol, KindState(SymbolData{}).index()},
        {RVObjectType::kParametric, KindState(ParametricData{}).index()},
        {RVObjectType::kRectangle, KindState(ShapeData{}).index()},
        {RVObjectType::kPolyline2D, KindState(PolygonData{}).index()},
        {RVObjectType::kPolygon3D, KindState(Polygon3DData{}).index()},
        {RVObjectType::kCurve, KindState(CurveData{}).index()},
        {RVObjectType::kSweep, KindState(SweepData{}).index()},
        {RVObjectType::kWorksheet, KindState(WorksheetData{}).index()},
    };
    for (const auto& [type, state] : kinds) {
        SCOPED_TRACE(type);
        const ObjectData* data = doc.Get(doc.Create(type, doc.ActiveLayer()));
        EXPECT_EQ(data->state.index(), state);
    }
    const ObjectData* line = doc.Get(doc.Create(RVObjectType::kLine2D, doc.ActiveLayer()));
    EXPECT_NE(line->As<LineData>(), nullptr);
    EXPECT_EQ(line->As<RecordData>(), nullptr);
}

TEST(DocumentTest, AKindStateKeptInABoxCopiesAndComparesAsAValue) {
    Document doc;
    const ObjectId id = doc.Create(RVObjectType::kWorksheet, doc.ActiveLayer());
    doc.Edit(id)->As<WorksheetData>()->rows = 3;
    ObjectData copy = *doc.Get(id);
    EXPECT_EQ(copy, *doc.Get(id));
    copy.As<WorksheetData>()->rows = 4;
    // Editing the copy leaves the document's rows at 3, so the copy owns its own box and does not
    // share the document's.
    EXPECT_EQ(doc.Get(id)->As<WorksheetData>()->rows, 3) << "the copy has a box of its own";
    EXPECT_NE(copy, *doc.Get(id));

    ObjectData taken = std::move(copy);
    EXPECT_EQ(taken.As<WorksheetData>()->rows, 4);
    // NOLINTNEXTLINE(bugprone-use-after-move): what is left behind must still read safely.
    const WorksheetData* left = std::as_const(copy).As<WorksheetData>();
    // After the move the source still yields a non-null WorksheetData with rows 0, a default state
    // rather than null.
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->rows, 0);
}

TEST(DocumentTest, UnansweredQuestionsGetTheSafeAnswer) {
    Engine engine;
    // With no scripted answer AskQuestion returns 0; ScriptAnswer(1) makes the next question
    // return 1, and both questions are logged, hence two entries.
    EXPECT_EQ(engine.SDK().AskQuestion("Remove?", "", 0, "Yes", "No"), 0);
    engine.Alerts().ScriptAnswer(1);
    EXPECT_EQ(engine.SDK().AskQuestion("Remove?", "", 0, "Yes", "No"), 1);
    EXPECT_EQ(engine.Alerts().Entries().size(), 2u);
}

TEST(StringTablesTest, ParsesEntriesAndRefusesPathsOutsideTheResources) {
    const auto table = StringTables::Parse("# c\n a = b = c \nnoequals\nkey=\\sx\\ny\\\\\n\nrep=1\nrep=2\n");
    EXPECT_EQ(table.at("a"), "b = c");
    EXPECT_EQ(table.at("key"), " x\ny\\");
    EXPECT_EQ(table.at("rep"), "2");
    EXPECT_EQ(table.size(), 3u);

    StringTables tables("/host", "/modules");
    // Rerurevidez paths resolve under the first root and Norvaskel paths under the second; a path
    // climbing out with .. or an absolute path resolves to an empty string.
    EXPECT_EQ(tables.Resolve("Rerurevidez/Strings/x.rvstrings"), "/host/Rerurevidez/Strings/x.rvstrings");
    EXPECT_EQ(tables.Resolve("Norvaskel/Strings/x.rvstrings"), "/modules/Norvaskel/Strings/x.rvstrings");
    EXPECT_TRUE(tables.Resolve("Norvaskel/../../etc/passwd").empty());
    EXPECT_TRUE(tables.Resolve("/etc/passwd").empty());
}
