#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "Engine.h"
#include "HostSDK.h"
#include "RecordFormats.h"

using namespace StandIn;

class RecordStorageTest : public ::testing::Test {
protected:
    Document& doc() { return engine.GetDocument(); }
    // Turns an ObjectId from the document-level helpers such as DefineParametricFormat into the
    // handle that the SDK calls take.
    RVHandle handle(ObjectId id) { return engine.Handle(id); }

    Engine engine;
    // Bound to engine, which is declared above it and so is built first; swapping these two
    // members would bind sdk to an engine not yet constructed.
    HostSDK& sdk = engine.SDK();
};

TEST_F(RecordStorageTest, FormatsKeepOrderedTypedFieldsWithRepeatedNames) {
    const RVHandle format = sdk.CreateRecordFormat("Piping_FluidsData");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(sdk.CreateRecordFormat("piping_fluidsdata"), nullptr);  // the name is taken
    // An empty format name is refused as well.
    EXPECT_EQ(sdk.CreateRecordFormat(""), nullptr);
    EXPECT_EQ(sdk.GetObjectTypeCode(format), RVObjectType::kRecordFormat);

    // Each add returns the new field's place, counting from 0. The name "1" is used three times,
    // which a format allows.
    EXPECT_EQ(sdk.AddFieldInt(format, "1", 1, 3), 0);
    EXPECT_EQ(sdk.AddFieldReal(format, "1", 3, 20.5), 1);
    EXPECT_EQ(sdk.AddFieldText(format, "Name", 4, "Water"), 2);
    EXPECT_EQ(sdk.AddFieldBool(format, "1", 2, true), 3);
    // An empty field name is refused with -1 and adds nothing, so the count stays at 4.
    EXPECT_EQ(sdk.AddFieldInt(format, "", 1, 0), -1);
    EXPECT_EQ(sdk.GetFieldCount(format), 4);
    // The type read back is the one given at add time. A place past the end (4, with places 0..3)
    // answers 0 rather than failing.
    EXPECT_EQ(sdk.GetFieldType(format, 1), 3);
    EXPECT_EQ(sdk.GetFieldType(format, 4), 0);
    // Lookup ignores case and returns the lowest place that holds the name.
    EXPECT_EQ(sdk.FindField(format, "1"), 0);
    EXPECT_EQ(sdk.FindField(format, "NAME"), 2);
    EXPECT_EQ(sdk.FindField(format, "Missing"), -1);

    // Deleting the first of a name makes the next one the first.
    EXPECT_TRUE(sdk.DeleteField(format, 0));
    // After the first delete only places 0..2 remain, so place 3 no longer exists.
    EXPECT_FALSE(sdk.DeleteField(format, 3));
    EXPECT_EQ(sdk.FindField(format, "1"), 0);
    // Place 0 now holds the real field of type 3, which was at place 1 before.
    EXPECT_EQ(sdk.GetFieldType(format, 0), 3);
    EXPECT_EQ(sdk.FindField(format, "Name"), 1);
    EXPECT_TRUE(sdk.DeleteField(format, 0));
    // What is left is Name at place 0 and the truth field "1" at place 1.
    EXPECT_EQ(sdk.FindField(format, "1"), 1);
    EXPECT_EQ(sdk.GetFieldName(format, 0), TXString("Name"));
}

// Reading and writing across field kinds.
TEST_F(RecordStorageTest, FieldValuesConvertBetweenKinds) {
    const RVHandle format = sdk.CreateRecordFormat("Kinds");
    const int32_t integer = sdk.AddFieldInt(format, "Int", 1, 0);
    const int32_t boolean = sdk.AddFieldBool(format, "Bool", 2, false);
    const int32_t real = sdk.AddFieldReal(format, "Real", 7, 0);
    const int32_t text = sdk.AddFieldText(format, "Text", 4, "");
    // The last two cases show that these two fields wrap what they store: 300 reads back as 44
    // (300 − 256), and 70000 reads back as 4464 (70000 − 65536).
    const int32_t byte = sdk.AddFieldInt(format, "Byte", 27, 0);
    const int32_t shortField = sdk.AddFieldInt(format, "Short", 28, 0);

    // One write through one setter, then the value each of the four getters must read back from
    // the same field.
    struct Case {
        int32_t field;
        std::function<bool()> write;
        int32_t asInt;
        bool asBool;
        double asReal;
        const char* asText;
    };
    // Traced conversions: 2.6 written to an integer field reads 3, so it rounds. " -12abc" gives
    // -12: the leading space is skipped and reading stops at the first non-digit. Any nonzero
    // integer makes a truth field True. Truth text matches regardless of case. A nonzero real
    // reads as truth true. A text field holding 0.25 reads as integer 0, and holding True reads as
    // real 0.
    const std::vector<Case> cases = {
        {integer, [&] { return sdk.SetFieldReal(format, integer, 2.6); }, 3, true, 3.0, "3"},
        {integer, [&] { return sdk.SetFieldText(format, integer, " -12abc"); }, -12, true, -12.0, "-12"},
        {boolean, [&] { return sdk.SetFieldInt(format, boolean, 5); }, 1, true, 1.0, "True"},
        {boolean, [&] { return sdk.SetFieldText(format, boolean, "false"); }, 0, false, 0.0, "False"},
        {boolean, [&] { return sdk.SetFieldText(format, boolean, "TRUE"); }, 1, true, 1.0, "True"},
        {real, [&] { return sdk.SetFieldInt(format, real, 7); }, 7, true, 7.0, "7"},
        {real, [&] { return sdk.SetFieldText(format, real, "0.1"); }, 0, true, 0.1, "0.1"},
        {text, [&] { return sdk.SetFieldReal(format, text, 0.25); }, 0, true, 0.25, "0.25"},
        {text, [&] { return sdk.SetFieldBool(format, text, true); }, 0, true, 0.0, "True"},
        {byte, [&] { return sdk.SetFieldInt(format, byte, 300); }, 44, true, 44.0, "44"},
        {shortField, [&] { return sdk.SetFieldInt(format, shortField, 70000); }, 4464, true, 4464.0, "4464"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        // The cases run in order on shared fields, and each write replaces the value the previous
        // case left.
        ASSERT_TRUE(c.write());
        // Outputs start at sentinels, so a getter that returned true without writing its output
        // would fail the checks below.
        int32_t n = -99;
        bool b = false;
        double r = -99;
        TXString t;
        ASSERT_TRUE(sdk.GetFieldInt(format, c.field, n));
        ASSERT_TRUE(sdk.GetFieldBool(format, c.field, b));
        ASSERT_TRUE(sdk.GetFieldReal(format, c.field, r));
        ASSERT_TRUE(sdk.GetFieldText(format, c.field, t));
        EXPECT_EQ(n, c.asInt);
        EXPECT_EQ(b, c.asBool);
        EXPECT_DOUBLE_EQ(r, c.asReal);
        EXPECT_EQ(t, TXString(c.asText));
    }
    int32_t untouched = 42;
    // A place outside the format fails and leaves the output as it was, as the sentinel 42 shows.
    EXPECT_FALSE(sdk.GetFieldInt(format, 99, untouched));
    EXPECT_EQ(untouched, 42);
    // A negative place is refused on write.
    EXPECT_FALSE(sdk.SetFieldInt(format, -1, 1));
}

TEST_F(RecordStorageTest, RecordsStartFromDefaultsAndFollowTheirFormatsFields) {
    const RVHandle format = sdk.CreateRecordFormat("Label");
    sdk.AddFieldText(format, "Text", 4, "none");
    const RVHandle group = sdk.CreateEmptyGroup();
    // The record is attached to group as its first aux object.
    const RVHandle record = sdk.CreateRecord(format, group);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(sdk.CreateRecord(group, group), nullptr);  // not a format
    EXPECT_EQ(sdk.GetFirstAuxObject(group), record);
    EXPECT_EQ(sdk.GetRecordFormat(record), format);
    // A record made by CreateRecord is not a parametric record.
    EXPECT_FALSE(sdk.IsParametricRecord(record));

    // Changing the default later does not change the record's value.
    EXPECT_TRUE(sdk.SetFieldText(format, 0, "changed"));
    TXString text;
    sdk.GetFieldText(record, 0, text);
    EXPECT_EQ(text, TXString("none"));

    // A field appended later reads its default in the older record.
    sdk.AddFieldInt(format, "Count", 1, 7);
    int32_t count = 0;
    EXPECT_TRUE(sdk.GetFieldInt(record, 1, count));
    EXPECT_EQ(count, 7);
    EXPECT_TRUE(sdk.SetFieldInt(record, 1, 8));
    sdk.GetFieldInt(format, 1, count);
    EXPECT_EQ(count, 7);

    // A deleted field goes from the record too.
    sdk.DeleteField(format, 0);
    EXPECT_EQ(sdk.GetFieldCount(record), 1);
    EXPECT_EQ(sdk.FindField(record, "Text"), -1);
    sdk.GetFieldInt(record, 0, count);
    EXPECT_EQ(count, 8);

    // Detached, it belongs to nobody until attached again.
    const RVHandle other = sdk.CreateEmptyGroup();
    // A record attached to one object cannot be attached to another, nor detached from an object
    // that does not hold it.
    EXPECT_FALSE(sdk.AttachRecordToObject(record, other));
    EXPECT_FALSE(sdk.DetachRecordFromObject(record, other));
    EXPECT_TRUE(sdk.DetachRecordFromObject(record, group));
    EXPECT_EQ(sdk.GetFirstAuxObject(group), nullptr);
    EXPECT_TRUE(sdk.AttachRecordToObject(record, other));
    EXPECT_EQ(sdk.GetFirstAuxObject(other), record);
}

TEST_F(RecordStorageTest, ResourceListAndParametricObjects) {
    const RVHandle root = sdk.GetDocumentRoot();
    // The resources list starts empty in a new document.
    const RVHandle resources = sdk.GetDocumentList(root, RVDocumentList::kResources);
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(sdk.GetFirstMemberObject(resources), nullptr);
    const RVHandle plain = sdk.CreateRecordFormat("Plain");
    const ObjectId pipe = DefineParametricFormat(doc(), "NK_PipeComponent", "Pipe Component");
    AddField(doc(), pipe, "UID", 1, int32_t(-1));
    AddField(doc(), pipe, "__Version", 4, TXString("2023.04.01"));

    std::vector<RVHandle> formats;
    // Walks the list by next-object links. Formats appear in creation order, and parametric ones
    // are among them.
    for (RVHandle h = sdk.GetFirstMemberObject(resources); h; h = sdk.GetNextObject(h)) formats.push_back(h);
    EXPECT_EQ(formats, (std::vector<RVHandle>{plain, handle(pipe)}));
    // A list asked of a layer instead of the root, or asked with these other codes, gives nullptr.
    EXPECT_EQ(sdk.GetDocumentList(sdk.GetActiveLayer(), 57), nullptr);
    EXPECT_EQ(sdk.GetDocumentList(root, 58), nullptr);

    EXPECT_TRUE(sdk.IsParametricFormat(handle(pipe)));
    // The display name comes from the parametric definition. A plain format answers an empty text.
    EXPECT_EQ(sdk.GetFormatDisplayName(handle(pipe)), TXString("Pipe Component"));
    EXPECT_EQ(sdk.GetFormatDisplayName(plain), TXString());
    // Definition lookup ignores case and finds only parametric formats.
    EXPECT_EQ(sdk.GetParametricDefinition("nk_pipecomponent", 2), handle(pipe));
    EXPECT_EQ(sdk.GetParametricDefinition("Plain", 2), nullptr);

    // Objects are made only from a parametric format that exists.
    EXPECT_EQ(sdk.CreateParametricObject("Plain"), nullptr);
    EXPECT_EQ(sdk.CreateParametricObject("NK_Unknown"), nullptr);
    const RVHandle object = sdk.CreateParametricObject("NK_PipeComponent");
    ASSERT_NE(object, nullptr);
    // A new parametric object is placed on the active layer.
    EXPECT_EQ(sdk.GetParentObject(object), sdk.GetActiveLayer());
    const RVHandle params = sdk.GetParametricRecord(object);
    EXPECT_TRUE(sdk.IsParametricRecord(params));
    // The parametric record has no parametric record of its own.
    EXPECT_EQ(sdk.GetParametricRecord(params), nullptr);
    TXString version;
    // The object's record starts with the format's default. Field lookup by name ignores case here
    // too.
    sdk.GetFieldText(params, sdk.FindField(params, "__VERSION"), version);
    EXPECT_EQ(version, TXString("2023.04.01"));
}

TEST_F(RecordStorageTest, ReadingFormatsAndRecordsLeavesTheChangeMarkAndWritingMovesIt) {
    const ObjectId pipe = DefineParametricFormat(doc(), "NK_PipeComponent", "Pipe Component");
    AddField(doc(), pipe, "Width", 4, TXString("100"));
    const RVHandle object = sdk.CreateParametricObject("NK_PipeComponent");
    ASSERT_NE(object, nullptr);
    const RVHandle params = sdk.GetParametricRecord(object);
    // Every read below, of the format and of the object's record, must leave this mark unchanged.
    // Only the write at the end moves it.
    const uint64_t mark = sdk.GetDocumentChangeMark();
    TXString text;
    EXPECT_TRUE(sdk.IsParametricFormat(handle(pipe)));
    EXPECT_EQ(sdk.GetFormatDisplayName(handle(pipe)), TXString("Pipe Component"));
    EXPECT_EQ(sdk.GetFieldCount(params), 1);
    EXPECT_TRUE(sdk.GetFieldText(params, 0, text));
    EXPECT_TRUE(sdk.GetFieldText(handle(pipe), 0, text));
    EXPECT_EQ(sdk.GetDocumentChangeMark(), mark) << "a read counted as a change";
    EXPECT_TRUE(sdk.SetFieldText(params, 0, "200"));
    EXPECT_NE(sdk.GetDocumentChangeMark(), mark);
}

// What follows the objects that changed (a kept index of the drawing) reads a
// change of a format as a change of every record of it: a write to one record
// must not touch the format.
TEST_F(RecordStorageTest, WritingARecordChangesTheRecordAloneAndWritingAFormatChangesTheFormat) {
    const RVHandle format = sdk.CreateRecordFormat("Kinds");
    sdk.AddFieldInt(format, "Int", 1, 1);
    sdk.AddFieldBool(format, "Bool", 2, false);
    sdk.AddFieldReal(format, "Real", 3, 2.5);
    sdk.AddFieldText(format, "Text", 4, "a");
    const RVHandle record = sdk.CreateRecord(format, sdk.CreateEmptyGroup());
    // Collects every object the host reports as changed after mark, through the callback and the
    // context pointer it is given.
    const auto changedSince = [&](uint64_t mark) {
        std::vector<RVHandle> changed;
        EXPECT_TRUE(sdk.ForEachObjectChangedSince(
            mark,
            [](RVHandle object, void* context) { static_cast<std::vector<RVHandle>*>(context)->push_back(object); },
            &changed));
        return changed;
    };
    // Each setter is applied once to the record and once to the format, by place or by name, so
    // all eight writes are checked against both handles.
    const std::vector<std::pair<const char*, std::function<bool(RVHandle)>>> writes{
        {"an integer by place", [&](RVHandle at) { return sdk.SetFieldInt(at, 0, 7); }},
        {"a truth by place", [&](RVHandle at) { return sdk.SetFieldBool(at, 1, true); }},
        {"a real by place", [&](RVHandle at) { return sdk.SetFieldReal(at, 2, 9.5); }},
        {"a text by place", [&](RVHandle at) { return sdk.SetFieldText(at, 3, "b"); }},
        {"an integer by name", [&](RVHandle at) { return sdk.SetFieldIntByName(at, "Int", 8); }},
        {"a truth by name", [&](RVHandle at) { return sdk.SetFieldBoolByName(at, "Bool", false); }},
        {"a real by name", [&](RVHandle at) { return sdk.SetFieldRealByName(at, "Real", 10.5); }},
        {"a text by name", [&](RVHandle at) { return sdk.SetFieldTextByName(at, "Text", "c"); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        uint64_t mark = sdk.GetDocumentChangeMark();
        ASSERT_TRUE(write(record));
        // Only the record is reported: neither its format nor the group that holds it.
        EXPECT_EQ(changedSince(mark), std::vector<RVHandle>{record});
        mark = sdk.GetDocumentChangeMark();
        ASSERT_TRUE(write(format));
        EXPECT_EQ(changedSince(mark), std::vector<RVHandle>{format});
    }
    // The last real write to the record was 10.5, by name. The format writes after it did not
    // reach the record.
    double real = 0;
    EXPECT_TRUE(sdk.GetFieldReal(record, 2, real));
    EXPECT_EQ(real, 10.5);
}

TEST_F(RecordStorageTest, PropertiesAreTyped) {
    const RVHandle format = sdk.CreateRecordFormat("Shown");
    bool shown = false;
    // A new format answers this code, as a truth.
    EXPECT_TRUE(sdk.GetObjectPropertyByCode(format, 900, shown));
    EXPECT_TRUE(shown);  // a new format is listed

    const RVHandle group = sdk.CreateEmptyGroup();
    int32_t code = 0;
    double real = 0;
    TXString text;
    // A group does not answer the same code.
    EXPECT_FALSE(sdk.GetObjectPropertyByCode(group, 900, shown));
    // A value stored as an integer reads back as integer or as real, but not as truth or text.
    EXPECT_TRUE(sdk.SetObjectPropertyByCode(group, 1165, int32_t(539)));
    EXPECT_FALSE(sdk.GetObjectPropertyByCode(group, 1165, shown));
    EXPECT_FALSE(sdk.GetObjectPropertyByCode(group, 1165, text));
    EXPECT_TRUE(sdk.GetObjectPropertyByCode(group, 1165, code));
    EXPECT_TRUE(sdk.GetObjectPropertyByCode(group, 1165, real));
    EXPECT_EQ(code, 539);
    EXPECT_EQ(real, 539.0);
    // A value stored as real cannot be read as an integer.
    EXPECT_TRUE(sdk.SetObjectPropertyByCode(group, 17, 2.5));
    EXPECT_FALSE(sdk.GetObjectPropertyByCode(group, 17, code));
    EXPECT_TRUE(sdk.SetObjectPropertyByCode(group, 5, TXString("x")));
    EXPECT_TRUE(sdk.GetObjectPropertyByCode(group, 5, text));
    EXPECT_EQ(text, TXString("x"));

    // Once the group is deleted, property reads and writes on its handle fail.
    sdk.DeleteObject(group, 1);
    EXPECT_FALSE(sdk.SetObjectPropertyByCode(group, 17, 1.0));
    EXPECT_FALSE(sdk.GetObjectPropertyByCode(group, 1165, code));
}

TEST_F(RecordStorageTest, ChunksAreStoredReplacedAndRemovedByTag) {
    static_assert(RVTag("NKSD") == 0x4E4B5344u);
    const RVHandle format = sdk.CreateRecordFormat("Systems_Piping");
    // bytes starts non-empty so the test can see a failed load clear it.
    std::vector<uint8_t> bytes{9};
    EXPECT_FALSE(sdk.LoadAttachedData(format, RVTag("NKSD"), bytes));
    EXPECT_TRUE(bytes.empty());
    // Storing under a tag that already holds data replaces that data. Each tag keeps its own
    // chunk.
    EXPECT_TRUE(sdk.StoreAttachedData(format, RVTag("NKSD"), {1, 2, 3}));
    // An empty chunk still counts as stored.
    EXPECT_TRUE(sdk.StoreAttachedData(format, RVTag("NKOA"), {}));
    EXPECT_TRUE(sdk.StoreAttachedData(format, RVTag("NKSD"), {4}));
    EXPECT_TRUE(sdk.LoadAttachedData(format, RVTag("NKSD"), bytes));
    EXPECT_EQ(bytes, std::vector<uint8_t>{4});
    EXPECT_TRUE(sdk.LoadAttachedData(format, RVTag("NKOA"), bytes));  // present, empty
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(sdk.RemoveAttachedData(format, RVTag("NKSD")));
    // A second removal of the same tag finds nothing.
    EXPECT_FALSE(sdk.RemoveAttachedData(format, RVTag("NKSD")));
    EXPECT_FALSE(sdk.LoadAttachedData(format, RVTag("NKSD"), bytes));
    // A null handle is refused.
    EXPECT_FALSE(sdk.StoreAttachedData(nullptr, RVTag("NKSD"), {1}));
}

TEST_F(RecordStorageTest, UndoingAFormatChangeBringsRecordValuesBack) {
    const RVHandle format = sdk.CreateRecordFormat("SymbolObject_Layers");
    sdk.AddFieldInt(format, "Layer1", 1, -1);
    const RVHandle group = sdk.CreateEmptyGroup();
    const RVHandle record = sdk.CreateRecord(format, group);
    sdk.SetFieldInt(record, 0, 12);
    const std::string before = doc().Dump();

    sdk.BeginUndoEvent(21);
    // The snapshot of the format taken here must also bring the record's value back. The field
    // that value belonged to is deleted next, and a field of the same name is added with default
    // -1.
    sdk.UndoRecordBeforeModify(format);
    sdk.DeleteField(format, 0);
    sdk.AddFieldInt(format, "Layer1", 1, -1);  // same name, a new field
    EXPECT_NE(doc().Dump(), before);
    // Cancelling the open step rolls back to the snapshot. The whole dump must match, not only the
    // field.
    sdk.CancelUndoEvent();

    EXPECT_EQ(doc().Dump(), before);
    int32_t layer = 0;
    sdk.GetFieldInt(record, 0, layer);
    EXPECT_EQ(layer, 12);
}

// Only once a test asks: a long session asks by the thousand.
TEST_F(RecordStorageTest, RegenerationRequestsAreLoggedOnceATestAsksForThem) {
    const RVHandle group = sdk.CreateEmptyGroup();
    // Before KeepRegenerations the call succeeds but nothing is logged.
    EXPECT_TRUE(sdk.RegenerateObject(group));
    EXPECT_TRUE(engine.Journal().Regenerations().empty());
    engine.Journal().KeepRegenerations();
    EXPECT_TRUE(sdk.RegenerateObject(group));
    // A null handle fails and is not logged, so the list holds one entry.
    EXPECT_FALSE(sdk.RegenerateObject(nullptr));
    EXPECT_EQ(engine.Journal().Regenerations(), std::vector<ObjectId>{engine.Resolve(group)});
}

// A read or write of a field the format does not have is answered as before
// (false, the value untouched) and noted with the format, the name and the
// call; asking whether the field exists is no read and is never noted.
TEST_F(RecordStorageTest, AccessToAFieldTheFormatLacksIsNotedButAQuestionIsNot) {
    const RVHandle format = sdk.CreateRecordFormat("Pipe");
    sdk.AddFieldReal(format, "Width", RVFieldType::kLength, 100.0);
    const RVHandle record = sdk.CreateRecord(format, sdk.CreateEmptyGroup());
    ASSERT_NE(record, nullptr);

    double width = 0;
    // Names match regardless of case, so these calls succeed and note nothing. FindField's miss is
    // not noted either.
    EXPECT_TRUE(sdk.GetFieldRealByName(record, "WIDTH", width));
    EXPECT_EQ(width, 100.0);
    EXPECT_TRUE(sdk.SetFieldRealByName(record, "width", 80.0));
    EXPECT_EQ(sdk.FindField(record, "Widht"), -1);
    EXPECT_TRUE(engine.Journal().UnknownFields().Notes().empty());

    double misspelt = 7;
    EXPECT_FALSE(sdk.GetFieldRealByName(record, "Widht", misspelt));
    EXPECT_EQ(misspelt, 7.0);
    EXPECT_FALSE(sdk.SetFieldTextByName(format, "Heigth", "1"));
    int32_t beyond = 0;
    // A place past the end is noted too. Its field is written as # followed by the place, under
    // the call's name without ByName.
    EXPECT_FALSE(sdk.GetFieldInt(record, 1, beyond));
    EXPECT_FALSE(sdk.SetFieldBool(format, -1, true));
    // A handle that names no format or record is not a misnamed field.
    EXPECT_FALSE(sdk.GetFieldRealByName(nullptr, "Width", misspelt));

    struct Expected {
        const char* field;
        const char* call;
    };
    const std::vector<Expected> expected{
        {"Widht", "GetFieldReal"}, {"Heigth", "SetFieldText"}, {"#1", "GetFieldInt"}, {"#-1", "SetFieldBool"}};
    // Notes are kept in the order the calls were made.
    const auto& notes = engine.Journal().UnknownFields().Notes();
    ASSERT_EQ(notes.size(), expected.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].format, TXString("Pipe"));
        EXPECT_EQ(notes[i].field, TXString(expected[i].field));
        EXPECT_EQ(notes[i].call, expected[i].call);
    }
}

// Copies of a record's values share them until one is written: the copy an
// undo snapshot keeps must never see a later write, in any order of writes.
TEST_F(RecordStorageTest, CopiedRecordValuesStayAsTheyWereWhenTheOriginalChanges) {
    // FieldValues keeps entries ordered by id, as the walk below shows. snapshot must keep ids 1,
    // 2 and 5 as they were, while values is changed and extended and another copy is cleared.
    FieldValues values;
    for (uint32_t id : {1u, 2u, 5u}) values[id] = Value(double(id));
    const FieldValues snapshot = values;
    values[2] = Value(TXString("changed"));
    values[3] = Value(true);  // between two ids
    values[9] = Value(int32_t(7));
    FieldValues copy = snapshot;
    // Clearing a copy of snapshot must leave snapshot whole.
    copy.clear();

    ASSERT_EQ(snapshot.size(), 3u);
    EXPECT_EQ(snapshot.find(2)->second, Value(2.0));
    EXPECT_EQ(snapshot.find(3), snapshot.end());
    std::vector<uint32_t> ids;
    for (const auto& [id, value] : values) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 3, 5, 9}));
    EXPECT_EQ(values.find(2)->second, Value(TXString("changed")));
    EXPECT_NE(values, snapshot);
    EXPECT_EQ(copy.size(), 0u);

    // Through the host: undo restores a value written after the snapshot.
    const RVHandle format = sdk.CreateRecordFormat("Pump");
    sdk.AddFieldReal(format, "Flow", RVFieldType::kReal, 1.5);
    const RVHandle record = sdk.CreateRecord(format, sdk.CreateEmptyGroup());
    sdk.BeginUndoEvent(21);
    // The record is snapshotted before the write, so cancelling the step brings back 1.5 rather
    // than 3.0.
    sdk.UndoRecordBeforeModify(record);
    sdk.SetFieldReal(record, 0, 3.0);
    sdk.CancelUndoEvent();
    double flow = 0;
    ASSERT_TRUE(sdk.GetFieldReal(record, 0, flow));
    EXPECT_EQ(flow, 1.5);
}
