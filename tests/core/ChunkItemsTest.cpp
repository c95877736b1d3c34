#include <gtest/gtest.h>

#include "core/host/ChunkItems.h"

namespace chunk_items_tests {

using Norvaskel::AsShort;
using Norvaskel::ChunkItem;
using RVFC::Tools::RVDataSerializerSimple;

struct Sample {
    int32_t count = 0;
    int16_t small = 0;
    double length = 0;
    bool flag = false;
    TXString name;
    uint64_t poles = 0;
    int32_t code = 0;  // kept in 16 bits

    friend bool operator==(const Sample&, const Sample&) = default;
};

constexpr ChunkItem<Sample> kItems[] = {
    {1, &Sample::count}, {2, &Sample::small}, {3, &Sample::length},        {4, &Sample::flag},
    {5, &Sample::name},  {6, &Sample::poles}, {7, AsShort(&Sample::code)},
};

// The stream as a chunk stores it: written, turned into bytes, read back.
RVDataSerializerSimple Stored(const RVDataSerializerSimple& written) {
    RVDataSerializerSimple stored(nullptr, 0);
    EXPECT_TRUE(stored.FromBytes(written.ToBytes()));
    return stored;
}

TEST(ChunkItems, EachRecordReadsBackAsWrittenAtItsIndex) {
    const Sample first{-7, -2, 0.25, true, "Supply", 3, 12};
    const Sample second{9, 4, -1e6, false, "", 0x0102030405060708, -1};
    RVDataSerializerSimple out(nullptr, 0);
    WriteChunkItems(out, 0, kItems, first);
    WriteChunkItems(out, 1, kItems, second);
    const RVDataSerializerSimple in = Stored(out);
    Sample read;
    ASSERT_TRUE(ReadChunkItems(in, 1, kItems, read));
    EXPECT_EQ(read, second);
    ASSERT_TRUE(ReadChunkItems(in, 0, kItems, read));
    EXPECT_EQ(read, first);
    EXPECT_FALSE(ReadChunkItems(in, 2, kItems, read));
}

// Each member is kept as the kind of value the chunk's other readers expect:
// a 64-bit count as eight little-endian bytes, a short code in 16 bits.
TEST(ChunkItems, EachMemberIsKeptAsItsKindOfValue) {
    RVDataSerializerSimple out(nullptr, 0);
    WriteChunkItems(out, 0, kItems, Sample{5, 6, 7.5, true, "x", 0x0102, 300});
    const RVDataSerializerSimple in = Stored(out);
    int32_t i = 0;
    int16_t s = 0;
    double r = 0;
    bool b = false;
    TXString t;
    RVDataSerializerSimple::Raw8 raw{};
    const int16_t sub = RVDataSerializerSimple::kNoSubItem;
    EXPECT_TRUE(in.ReadInt(1, sub, 0, i) && i == 5);
    EXPECT_TRUE(in.ReadShort(2, sub, 0, s) && s == 6);
    EXPECT_TRUE(in.ReadReal(3, sub, 0, r) && r == 7.5);
    EXPECT_TRUE(in.ReadBool(4, sub, 0, b) && b);
    EXPECT_TRUE(in.ReadText(5, sub, 0, t) && t == TXString("x"));
    EXPECT_TRUE(in.ReadRaw(6, sub, 0, raw));
    EXPECT_EQ(raw, (RVDataSerializerSimple::Raw8{2, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(in.ReadShort(7, sub, 0, s) && s == 300);
    EXPECT_FALSE(in.ReadInt(7, sub, 0, i)) << "the code is no 32-bit value";
}

// A record with an item missing or of another kind is not whole: the read
// says so, and a single item still reads on its own.
TEST(ChunkItems, ARecordWithAMissingOrForeignItemIsNotWhole) {
    using Stream = RVDataSerializerSimple;
    constexpr int16_t kSub = Stream::kNoSubItem;
    const Sample whole{5, 6, 7.5, true, "x", 2, 3};
    const struct {
        const char* what;
        int16_t item;  // written only by `damage`
        void (*damage)(Stream&);
    } cases[] = {
        {"item 3 missing", 3, [](Stream&) {}},
        {"item 3 a text", 3, [](Stream& s) { s.WriteText(3, kSub, 0, "7.5"); }},
        {"item 7 a 32-bit value", 7, [](Stream& s) { s.WriteInt(7, kSub, 0, 3); }},
    };
    for (const auto& c : cases) {
        Stream out(nullptr, 0);
        for (const ChunkItem<Sample>& row : kItems)
            if (row.item != c.item) WriteChunkItem(out, 0, row, whole);
        c.damage(out);
        const Stream in = Stored(out);
        Sample read;
        EXPECT_FALSE(ReadChunkItems(in, 0, kItems, read)) << c.what;
        Sample single;
        EXPECT_TRUE(ReadChunkItem(in, 0, kItems[0], single)) << c.what;
        EXPECT_EQ(single.count, 5) << c.what;
    }
}

}  // namespace chunk_items_tests
