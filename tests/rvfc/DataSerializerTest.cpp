/*
 * Checks RVDataSerializerSimple, a store of typed values keyed by an item number, a second key and
 * an index, kept as one tagged chunk on a document object. A writer fills it with the Write calls
 * and Save. A second instance over the same object and tag reads it back through Load. ToBytes and
 * FromBytes expose the byte stream itself. The tests cover kind checks on reads, the last write
 * winning in a sorted stream, the exact byte layout, refusal of damaged chunks, and the undo
 * record Save asks for on request.
 */
#include "ModuleFixture.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/SDKLayer.h"

using RVFC::Tools::RVDataSerializerSimple;

// Every test builds its own empty group as the chunk's owner, and all serializers in a test share
// it with the same tag, which is how a later instance finds what an earlier one saved.
class DataSerializerTest : public ModuleFixture {
protected:
    const RVHandle object = gSDK->CreateEmptyGroup();
    const uint32_t tag = RVTag("NKSD");
};

TEST_F(DataSerializerTest, EveryKindReadsBackOnlyAsItself) {
    RVDataSerializerSimple out(object, tag);
    EXPECT_TRUE(out.IsEmpty());
    // Eight raw bytes, read back whole by ReadRaw and compared as one value.
    const RVDataSerializerSimple::Raw8 poles{3, 0, 0, 0, 0, 0, 0, 0};
    out.WriteInt(1, -1, 0, -7);
    out.WriteText(2, -1, 0, "Supply \xC3\xA4ir");
    out.WriteReal(3, -1, 0, -0.1);
    out.WriteShort(4, -1, 0, -2);
    out.WriteBool(11, -1, 0, true);
    out.WriteRaw(9, -1, 0, poles);
    // Index 1 of item 1 is a key apart from index 0, so -7 survives while 8 is overwritten by 9.
    out.WriteInt(1, -1, 1, 8);
    out.WriteInt(1, -1, 1, 9);  // replaces
    // An index of 0x10000 needs more than 16 bits and the text is empty, the edge cases of key and
    // value.
    out.WriteText(4096, 3, 0x10000, "");
    ASSERT_TRUE(out.Save(false));

    RVDataSerializerSimple in(object, tag);
    ASSERT_TRUE(in.Load());
    int32_t i = 0;
    int16_t s = 0;
    double r = 0;
    bool b = false;
    TXString t;
    RVDataSerializerSimple::Raw8 raw{};
    EXPECT_TRUE(in.ReadInt(1, -1, 0, i));
    EXPECT_EQ(i, -7);
    EXPECT_TRUE(in.ReadText(2, -1, 0, t));
    EXPECT_EQ(t, TXString("Supply \xC3\xA4ir"));
    EXPECT_TRUE(in.ReadReal(3, -1, 0, r));
    EXPECT_EQ(r, -0.1);
    EXPECT_TRUE(in.ReadShort(4, -1, 0, s));
    EXPECT_EQ(s, -2);
    EXPECT_TRUE(in.ReadBool(11, -1, 0, b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(in.ReadRaw(9, -1, 0, raw));
    EXPECT_EQ(raw, poles);
    EXPECT_TRUE(in.ReadInt(1, -1, 1, i));
    EXPECT_EQ(i, 9);
    EXPECT_TRUE(in.ReadText(4096, 3, 0x10000, t));
    EXPECT_EQ(t, TXString());

    // Missing values and values of another kind fail and leave the out value.
    i = 42;
    // Index 2, then second key 0 instead of -1: neither key was written, so both reads fail.
    EXPECT_FALSE(in.ReadInt(1, -1, 2, i));
    EXPECT_FALSE(in.ReadInt(1, 0, 0, i));
    EXPECT_FALSE(in.ReadInt(4, -1, 0, i));  // a 16-bit value is no 32-bit one
    // Key (1, -1, 0) holds a 32-bit integer, so a real read of it fails as well.
    EXPECT_FALSE(in.ReadReal(1, -1, 0, r));
    EXPECT_EQ(i, 42);
    // HasValue checks the whole key: item 1 at index 1 exists, index 2 and second key 0 do not.
    EXPECT_TRUE(in.HasValue(1, -1, 1));
    EXPECT_FALSE(in.HasValue(1, -1, 2));
    EXPECT_FALSE(in.HasValue(1, 0, 1));
}

// Writers fill a chunk record by record, item after item, and read between
// writes: the stream stays one sorted value per key, the last write winning,
// also for arrays with gaps.
TEST_F(DataSerializerTest, WritesInAnyOrderKeepOneValuePerKeyTheLastWinning) {
    RVDataSerializerSimple out(object, tag);
    // Items go from 3 down to 1 within each index, and indices skip 3, 4 and 6 to 8, so the stream
    // must sort as it goes; each value is item * 100 + index, so item 2 at index 5 holds 205.
    for (uint32_t index : {0u, 1u, 2u, 5u, 9u})
        for (int16_t item = 3; item >= 1; --item) out.WriteInt(item, -1, index, int32_t(item * 100 + index));
    int32_t value = 0;
    EXPECT_TRUE(out.ReadInt(2, -1, 5, value));
    EXPECT_EQ(value, 205);
    // Index 3 was skipped by the loop, and a gap reads as absent.
    EXPECT_FALSE(out.HasValue(2, -1, 3));
    out.WriteInt(1, -1, 9, -1);
    out.WriteInt(1, -1, 9, -2);  // replaces again, out of order
    // Index 4 gets only item 1, so item 3 at index 4 stays missing in the checks below.
    out.WriteInt(1, -1, 4, 104);
    EXPECT_TRUE(out.ReadInt(1, -1, 9, value));
    EXPECT_EQ(value, -2);
    ASSERT_TRUE(out.Save(false));

    RVDataSerializerSimple in(object, tag);
    ASSERT_TRUE(in.Load());
    // Loaded bytes equal the written ones: one set of values has one layout, whatever the write
    // order.
    EXPECT_EQ(in.ToBytes(), out.ToBytes());
    for (uint32_t index : {0u, 1u, 2u, 4u, 5u, 9u}) {
        EXPECT_TRUE(in.ReadInt(1, -1, index, value));
        // Index 9 keeps the last replacement, -2; every other index keeps 100 + index from the
        // loop.
        EXPECT_EQ(value, index == 9 ? -2 : int32_t(100 + index)) << index;
        EXPECT_EQ(in.HasValue(3, -1, index), index != 4) << index;
    }
    EXPECT_FALSE(in.HasValue(1, -1, 10));
    EXPECT_FALSE(in.HasValue(0, -1, 0));
}

TEST_F(DataSerializerTest, StreamBytesAreTheDocumentedLayout) {
    RVDataSerializerSimple out(object, tag);
    out.WriteShort(2, -1, 0, -2);
    out.WriteText(1, -1, 1, "ab");
    // Records come out sorted by item although item 2 was written first: item as 16-bit
    // little-endian, the second key as 16 bits (0xFF 0xFF is -1), the index as 32 bits, one kind
    // byte (5 for text, 2 for a 16-bit value), then the value; text carries a 32-bit length first,
    // and -2 is 0xFE 0xFF.
    const std::vector<uint8_t> expected = {'R',  'V', 'D',  'S',  1,   2,   0, 0, 0,  // header, two values
                                           1,    0,   0xFF, 0xFF, 1,   0,   0, 0, 5,  // (1, -1) at 1: text
                                           2,    0,   0,    0,    'a', 'b',           //   length 2, "ab"
                                           2,    0,   0xFF, 0xFF, 0,   0,   0, 0, 2,  // (2, -1) at 0: 16-bit
                                           0xFE, 0xFF};
    EXPECT_EQ(out.ToBytes(), expected);
    RVDataSerializerSimple empty(object, tag);
    // With no values the stream is nine bytes: the four marker bytes, the byte 1 and a four-byte
    // zero count.
    EXPECT_EQ(empty.ToBytes(), (std::vector<uint8_t>{'R', 'V', 'D', 'S', 1, 0, 0, 0, 0}));
}

TEST_F(DataSerializerTest, DamagedOrMissingChunksLoadEmpty) {
    RVDataSerializerSimple missing(object, tag);
    // No chunk is on the object yet, so Load fails and leaves the serializer empty.
    EXPECT_FALSE(missing.Load());
    EXPECT_TRUE(missing.IsEmpty());

    RVDataSerializerSimple out(object, tag);
    out.WriteReal(1, -1, 0, 1.5);
    out.WriteText(2, -1, 0, "name");
    out.WriteBool(3, -1, 0, false);
    const std::vector<uint8_t> whole = out.ToBytes();
    // Every cut, and a byte too many, is refused as a whole.
    for (size_t length = 0; length <= whole.size() + 1; ++length) {
        std::vector<uint8_t> bytes(whole.begin(), whole.begin() + std::min(length, whole.size()));
        if (length > whole.size()) bytes.push_back(0);
        RVDataSerializerSimple in(object, tag);
        // The value written first shows that a failed FromBytes also drops what the serializer
        // held.
        in.WriteInt(9, 9, 9, 9);
        // Only the exact length decodes; the last pass appends one zero byte after the whole
        // stream and is refused too.
        EXPECT_EQ(in.FromBytes(bytes), length == whole.size()) << length;
        EXPECT_EQ(in.IsEmpty(), length != whole.size()) << length;
    }
    std::vector<uint8_t> badBool = whole;
    // Records sort by item, so the bool of item 3 comes last and its value is the final byte; 2 is
    // neither false nor true.
    badBool.back() = 2;
    EXPECT_FALSE(RVDataSerializerSimple(object, tag).FromBytes(badBool));
    // A stored chunk of three bytes cannot hold even the nine-byte header, so Load refuses it.
    gSDK->StoreAttachedData(object, tag, {1, 2, 3});
    RVDataSerializerSimple damaged(object, tag);
    EXPECT_FALSE(damaged.Load());
    EXPECT_TRUE(damaged.IsEmpty());
}

TEST_F(DataSerializerTest, SavingReplacesTheChunkAndRecordsOnlyWhenAsked) {
    // From here the journal keeps undo calls, so the checks below see what each Save asked for.
    engine.Journal().KeepUndoCalls();
    RVDataSerializerSimple first(object, tag);
    first.WriteInt(1, -1, 0, 1);
    first.WriteInt(1, -1, 1, 2);
    first.Save(false);
    EXPECT_TRUE(engine.Journal().UndoCalls().empty());

    RVDataSerializerSimple emptied(object, tag);
    // A serializer with nothing in it still saves, and true asks for exactly one undo record
    // before the chunk changes.
    EXPECT_TRUE(emptied.Save(true));
    EXPECT_EQ(engine.Journal().UndoCalls(), std::vector<std::string>{"UndoRecordBeforeModify"});
    RVDataSerializerSimple in(object, tag);
    EXPECT_TRUE(in.Load());  // an empty chunk is there
    EXPECT_TRUE(in.IsEmpty());
    // Without an object there is nowhere to save, so Save fails.
    EXPECT_FALSE(RVDataSerializerSimple(nullptr, tag).Save(false));
}
