/*
 * Checks the record wrappers: RVRecordFormatObj for formats and their fields, RVRecordObj for
 * records attached to objects, RVParametricObj for a parametric object's parameters, and
 * RVTaggedObj for binding a tag. Each test gets a parametric format "NK_ElectricalDevice" with
 * four fields, read and written by name, by index or through RVParam descriptors, among them the
 * shared ones. Reads and writes of absent fields leave notes in the engine's journal.
 * TakeUnknownFieldNotes takes those notes out, and ExpectNoUnknownFields turns them into a test
 * failure; asking whether a field exists leaves none.
 */
#include <gtest/gtest-spi.h>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/records/SharedParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/RVTaggedObj.h"
#include "rvfc/SDKLayer.h"

using namespace RVFC::RVObjects;

namespace {
// Names the test device's format does not have as written, and its integer
// read as the text it stores.
constexpr RVFC::RVParam<TXString> kMissing{"Missing"};
// Has a trailing space, so it matches no field even though names ignore case.
constexpr RVFC::RVParam<int32_t> kMisspeltUID{"Uid "};
// Lacks the zero of "ControlPoint01X".
constexpr RVFC::RVParam<double> kMisspeltControlPoint{"ControlPoint1X"};
// Reads the integer field "UID" through a text descriptor, to see the stored number as text.
constexpr RVFC::RVParam<TXString> kUIDText{"UID"};
// A name the format holds in other letter case.
constexpr RVFC::RVParam<double> kShoutedPoint{"CONTROLPOINT01X"};
}  // namespace

class RecordWrappersTest : public ModuleFixture {
protected:
    // Field order sets the indices: the X point is 0, the Y point 1, UID 2 and __Version 3, so
    // index 7 names no field.
    RecordWrappersTest() {
        const StandIn::ObjectId device = StandIn::DefineParametricFormat(doc(), "NK_ElectricalDevice", "Device");
        StandIn::AddField(doc(), device, "ControlPoint01X", 7, 0.0);
        StandIn::AddField(doc(), device, "ControlPoint01Y", 7, 0.0);
        StandIn::AddField(doc(), device, "UID", 1, int32_t(-1));
        StandIn::AddField(doc(), device, "__Version", 4, TXString("2023.04.01"));
    }
};

TEST_F(RecordWrappersTest, FormatWrapperOpensOnlyFormats) {
    RVRecordFormatObj created = RVRecordFormatObj::Create("Piping_Lining");
    ASSERT_TRUE(created);
    // Format names are unique regardless of case, so a name differing only in case is refused, and
    // a look-up in any case finds the first.
    EXPECT_FALSE(RVRecordFormatObj::Create("PIPING_LINING"));
    EXPECT_EQ(RVRecordFormatObj("piping_lining").GetHandle(), created.GetHandle());
    EXPECT_FALSE(RVRecordFormatObj("Nothing"));
    // A look-up by a name another kind holds answers none; a handle of another
    // kind is a fault.
    EXPECT_FALSE(RVRecordFormatObj("Design Layer-1"));
#if defined(NK_ASSERTIONS)
    EXPECT_DEATH(static_cast<void>(RVRecordFormatObj(gSDK->GetActiveLayer())), "assertion failed: IsNoneOrOfType");
#endif

    // Each Add returns the new field's index, counting up from 0.
    EXPECT_EQ(created.AddTextField("1", "Cement"), 0);
    EXPECT_EQ(created.AddIntField("1_CLASS", -1), 1);
    EXPECT_EQ(created.AddRealField("1_ROUGHNESS", 0.5), 2);
    EXPECT_EQ(created.AddBoolField("Flag", true), 3);
    // Field names match regardless of case here too.
    EXPECT_EQ(created.GetFieldType("1_roughness"), RVFieldType::kReal);
    EXPECT_EQ(created.GetFieldText("1"), TXString("Cement"));
    EXPECT_EQ(created.GetFieldInt("1_CLASS"), -1);
    EXPECT_TRUE(created.GetFieldBool(3));
    EXPECT_TRUE(created.SetFieldReal("1_ROUGHNESS", 0.75));
    EXPECT_EQ(created.GetFieldReal(2), 0.75);
    // Absent fields read empty and refuse writes; the host notes each, and
    // asking whether a field exists is no read.
    EXPECT_FALSE(created.HasField("2"));
    EXPECT_EQ(created.GetFieldText("2"), TXString());
    EXPECT_EQ(created.GetFieldInt("2"), 0);
    EXPECT_FALSE(created.SetFieldInt("2", 1));
    // The notes come back in call order, and HasField added none.
    EXPECT_EQ(TakeUnknownFieldNotes(engine),
              (std::vector<std::string>{R"(GetFieldText "2" of format "Piping_Lining")",
                                        R"(GetFieldInt "2" of format "Piping_Lining")",
                                        R"(SetFieldInt "2" of format "Piping_Lining")"}));
    // Deleting field 0 shifts the others down, so "1_CLASS" is now index 0.
    EXPECT_TRUE(created.DeleteField(0));
    EXPECT_EQ(created.GetFieldName(0), TXString("1_CLASS"));
    // A format made with Create is not parametric until set so.
    EXPECT_FALSE(created.IsParametricFormat());
    EXPECT_TRUE(created.SetParametricFormat(true));
    EXPECT_TRUE(created.IsParametricFormat());
}

TEST_F(RecordWrappersTest, RecordsAttachAndAreFoundByFormatName) {
    ASSERT_GE(RVRecordFormatObj::Create("Tag").AddTextField("Text", "-"), 0);
    ASSERT_GE(RVRecordFormatObj::Create("Other").AddIntField("Count", 2), 0);
    const RVHandle group = gSDK->CreateEmptyGroup();
    // A format that does not exist gives no record.
    EXPECT_FALSE(RVRecordObj("Missing", group));
    EXPECT_FALSE(RVRecordObj("Design Layer-1", group));  // not a format
    // Each RVRecordObj given a format name attaches a new record to the group, so first and second
    // are two records of one format.
    const RVRecordObj other("Other", group);
    RVRecordObj first("Tag", group);
    const RVRecordObj second("Tag", group);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first.GetFormatName(), TXString("Tag"));
    // Found by format name in any case, the record returned is the first of that format.
    EXPECT_EQ(RVObject(group).FindAttachedRecord("TAG"), first.GetHandle());
    EXPECT_EQ(RVObject(group).FindAttachedRecord("Nothing"), nullptr);
    // A fresh record holds the format's field defaults.
    EXPECT_EQ(other.GetFieldInt("Count"), 2);
    EXPECT_TRUE(first.SetFieldText("Text", "A"));
    // Writing first's field leaves second at the format default "-".
    EXPECT_EQ(second.GetFieldText("Text"), TXString("-"));
#if defined(NK_ASSERTIONS)
    EXPECT_DEATH(static_cast<void>(RVRecordObj(group)), "assertion failed: IsNoneOrOfType");  // a group is no record
    // A record format handle is not a record either.
    EXPECT_DEATH(static_cast<void>(RVRecordObj(other.GetFormat())), "assertion failed: IsNoneOrOfType");
#endif
}

TEST_F(RecordWrappersTest, ParametricParametersByNameAndIndex) {
    RVParametricObj device(gSDK->CreateParametricObject("NK_ElectricalDevice"));
    ASSERT_TRUE(device);
#if defined(NK_ASSERTIONS)
    EXPECT_DEATH(static_cast<void>(RVParametricObj(gSDK->GetActiveLayer())), "assertion failed: IsNoneOrOfType");
#endif
    EXPECT_EQ(device.GetFormatName(), TXString("NK_ElectricalDevice"));
    // The parameters live in the object's parametric record, the record attached under the
    // format's name.
    EXPECT_TRUE(device.GetParamRecord().IsParametricRecord());
    EXPECT_EQ(RVObject(device.GetHandle()).FindAttachedRecord("NK_ElectricalDevice"),
              device.GetParamRecord().GetHandle());

    // Names match without regard to case; the Y point follows the X point.
    const int32_t x = device.GetParamIndex(kShoutedPoint);
    // kShoutedPoint finds "ControlPoint01X" at index 0 despite its case.
    EXPECT_EQ(x, 0);
    EXPECT_EQ(device.GetParamName(x + 1), TXString("ControlPoint01Y"));
    // A write by index reads back through the shared descriptor.
    EXPECT_TRUE(device.SetParamReal(x + 1, 12.5));
    EXPECT_EQ(device.Get(Norvaskel::SharedParam::kControlPoint01Y), 12.5);
    EXPECT_EQ(device.Get(Norvaskel::SharedParam::kUID), -1);
    EXPECT_TRUE(device.Set(Norvaskel::SharedParam::kUID, 4));
    // The UID set to 4 reads as the text "4" through kUIDText.
    EXPECT_EQ(device.Get(kUIDText), TXString("4"));
    EXPECT_TRUE(device.Has(Norvaskel::SharedParam::kVersion));
    EXPECT_FALSE(device.Has(kMissing));
    // Has leaves no notes, even for a missing name.
    EXPECT_TRUE(TakeUnknownFieldNotes(engine).empty());
    EXPECT_EQ(device.Get(kMissing), TXString());
    EXPECT_FALSE(device.Set(kMissing, "x"));
    EXPECT_EQ(device.GetParamReal(7), 0.0);
    // Each failed Get or Set leaves one note, and an index with no field is named as "#7".
    EXPECT_EQ(TakeUnknownFieldNotes(engine),
              (std::vector<std::string>{R"(GetFieldText "Missing" of format "NK_ElectricalDevice")",
                                        R"(SetFieldText "Missing" of format "NK_ElectricalDevice")",
                                        R"(GetFieldReal "#7" of format "NK_ElectricalDevice")"}));
    EXPECT_EQ(device.GetParamType(Norvaskel::SharedParam::kVersion), RVFieldType::kText);

    // An unchanged text is not written again: nothing is recorded as changed.
    const std::string before = doc().Dump();
    EXPECT_TRUE(device.Set(Norvaskel::SharedParam::kVersion, "2023.04.01"));
    EXPECT_EQ(doc().Dump(), before);
    // A different text is written and reads back.
    EXPECT_TRUE(device.Set(Norvaskel::SharedParam::kVersion, "2024.01.01"));
    EXPECT_EQ(device.Get(Norvaskel::SharedParam::kVersion), TXString("2024.01.01"));
}

// A pane shows an object's parameters or its type's defaults alike: the
// format of defaults reads and writes them by descriptor as the object does.
TEST_F(RecordWrappersTest, TypeDefaultsReadAndWriteParametersByDescriptor) {
    // The format found by the parametric object's name holds its defaults, and the same
    // descriptors work on it.
    RVRecordFormatObj defaults("NK_ElectricalDevice");
    ASSERT_TRUE(defaults);
    EXPECT_TRUE(defaults.Has(Norvaskel::SharedParam::kUID));
    EXPECT_EQ(defaults.Get(Norvaskel::SharedParam::kUID), -1);
    EXPECT_TRUE(defaults.Set(Norvaskel::SharedParam::kUID, 9));
    // 9 written through the integer descriptor reads as "9" through the text one.
    EXPECT_EQ(defaults.Get(kUIDText), TXString("9"));
    EXPECT_TRUE(defaults.Set(Norvaskel::SharedParam::kControlPoint01Y, 2.5));
    EXPECT_EQ(defaults.Get(Norvaskel::SharedParam::kControlPoint01Y), 2.5);
    // Case-blind names work on the format too; the X point keeps its default 0.
    EXPECT_EQ(defaults.Get(kShoutedPoint), 0.0);
    EXPECT_FALSE(defaults.Has(kMissing));
    // GetOptional on an absent field gives an empty value and, like Has, leaves no note, as the
    // check after it shows.
    EXPECT_EQ(defaults.GetOptional(kMissing), TXString());
    EXPECT_TRUE(TakeUnknownFieldNotes(engine).empty());
    // A write to an absent field does leave a note.
    EXPECT_FALSE(defaults.Set(kMissing, "x"));
    EXPECT_EQ(TakeUnknownFieldNotes(engine),
              (std::vector<std::string>{R"(SetFieldText "Missing" of format "NK_ElectricalDevice")"}));
    // A new object starts from the written defaults.
    const RVParametricObj device(gSDK->CreateParametricObject("NK_ElectricalDevice"));
    EXPECT_EQ(device.Get(Norvaskel::SharedParam::kUID), 9);
}

// The strict stand-in: a test that leaves a note fails once, naming each
// distinct call, field and format.
TEST_F(RecordWrappersTest, AMisnamedParameterFailsTheTestWithTheCallTheNameAndTheFormat) {
    RVParametricObj device(gSDK->CreateParametricObject("NK_ElectricalDevice"));
    // Three notes build up here, yet EXPECT_NONFATAL_FAILURE demands exactly one failure, whose
    // text must include the Set note.
    for (int i = 0; i < 2; ++i) (void)device.Get(kMisspeltUID);
    EXPECT_FALSE(device.Set(kMisspeltControlPoint, 3.0));
    EXPECT_NONFATAL_FAILURE(ExpectNoUnknownFields(engine),
                            "SetFieldReal \"ControlPoint1X\" of format \"NK_ElectricalDevice\"");
    // The check takes the notes out, so the next call starts a new list.
    EXPECT_TRUE(engine.Journal().UnknownFields().Notes().empty());
    (void)device.Get(kMisspeltUID);
    // The new read alone fails the next check.
    EXPECT_NONFATAL_FAILURE(ExpectNoUnknownFields(engine), "GetFieldInt \"Uid \" of format \"NK_ElectricalDevice\"");
}

TEST_F(RecordWrappersTest, WrappersOfDeletedObjectsAnswerEmpty) {
    RVParametricObj device(gSDK->CreateParametricObject("NK_ElectricalDevice"));
    // Deleting the object leaves the wrapper holding a handle that names nothing.
    EXPECT_TRUE(RVObject(device.GetHandle()).DeleteObject(true));
    // Every query then answers empty: no parameters, no name, a failed write and type 0.
    EXPECT_EQ(device.GetParamCount(), 0);
    EXPECT_EQ(device.GetFormatName(), TXString());
    EXPECT_FALSE(device.Set(Norvaskel::SharedParam::kUID, 3));
    EXPECT_EQ(device.GetType(), 0);
    EXPECT_FALSE(RVParametricObj(device.GetHandle())) << "a handle that names nothing any more is no fault";
}

// A tag asks for a parametric object before it reads parameters: any other
// object, or none, binds nothing.
TEST_F(RecordWrappersTest, ATagBindsOnlyAParametricObject) {
    const RVHandle device = gSDK->CreateParametricObject("NK_ElectricalDevice");
    const RVHandle format = RVRecordFormatObj("NK_ElectricalDevice").GetHandle();
    // A group, a record format, a layer and a null handle: none is a parametric object, so InitTag
    // refuses each and the tag stays unbound.
    for (const RVHandle other : {gSDK->CreateEmptyGroup(), format, gSDK->GetActiveLayer(), RVHandle{}}) {
        RVTaggedObj tag;
        EXPECT_FALSE(tag.InitTag(other, 0, 0, 0, 0, 1, 3, false, false));
        EXPECT_FALSE(tag.IsBound());
    }
    RVTaggedObj tag;
    // Only the parametric object binds.
    EXPECT_TRUE(tag.InitTag(device, 0, 0, 0, 0, 1, 3, false, false));
    EXPECT_TRUE(tag.IsBound());
}
