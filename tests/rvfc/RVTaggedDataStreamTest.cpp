/*
 * Checks RVTaggedDataStream, a set of typed values keyed by group, entry and value numbers that
 * Encode turns into bytes and Decode reads back. Decode accepts only bytes in exactly the layout
 * Encode makes and otherwise leaves the stream empty. The Chunk builder writes that layout byte by
 * byte, so damaged chunks can be made on purpose.
 */
#include <gtest/gtest.h>

#include "rvfc/RVTaggedDataStream.h"

using RVFC::RVTaggedDataStream;

TEST(RVTaggedDataStreamTest, EveryTypeSurvivesEncoding) {
    RVTaggedDataStream out;
    out.Write(4096, 0, 0, int32_t(-7));
    out.Write(4096, 0, 1, int16_t(-2));
    out.Write(4096, 0, 5, false);
    // 65535, the largest 16-bit number, survives as a key part, and an empty text is a value of
    // its own.
    out.Write(8192, 65535, 1, TXString("Ø NK_DuctConnector"));
    out.Write(8192, 1, 2, TXString(""));

    RVTaggedDataStream in;
    ASSERT_TRUE(in.Decode(out.Encode()));
    int32_t i = 0;
    int16_t s = 0;
    bool b = true;
    TXString t;
    EXPECT_TRUE(in.Read(4096, 0, 0, i));
    EXPECT_TRUE(in.Read(4096, 0, 1, s));
    EXPECT_TRUE(in.Read(4096, 0, 5, b));
    EXPECT_TRUE(in.Read(8192, 65535, 1, t));
    EXPECT_EQ(i, -7);
    EXPECT_EQ(s, -2);
    EXPECT_FALSE(b);
    EXPECT_EQ(t, TXString("Ø NK_DuctConnector"));
    // The empty text is present even though it has no characters.
    EXPECT_TRUE(in.Has(8192, 1, 2));
    // Decoding and encoding again gives the same bytes.
    EXPECT_EQ(in.Encode(), out.Encode());
}

TEST(RVTaggedDataStreamTest, MissingOrOtherTypedValuesLeaveTheTargetAlone) {
    RVTaggedDataStream stream;
    stream.Write(4096, 0, 0, int32_t(5));
    int16_t s = 9;
    bool b = true;
    // The key holds a 32-bit integer, so a 16-bit read fails; entry 1 was never written.
    EXPECT_FALSE(stream.Read(4096, 0, 0, s));
    EXPECT_FALSE(stream.Read(4096, 1, 0, b));
    EXPECT_EQ(s, 9);
    EXPECT_TRUE(b);
    EXPECT_FALSE(stream.Has(4096, 0, 1));
}

TEST(RVTaggedDataStreamTest, DamagedBytesDecodeToNothing) {
    RVTaggedDataStream out;
    out.Write(4096, 0, 2, TXString("Flow"));
    const std::vector<uint8_t> good = out.Encode();
    std::vector<uint8_t> cut(good.begin(), good.end() - 1);
    std::vector<uint8_t> extra = good;
    extra.push_back(0);
    // Offset 14 follows the four marker bytes, the four-byte count and three two-byte key parts: 4
    // + 4 + 6.
    std::vector<uint8_t> badType = good;
    badType[14] = 9;  // the type byte of the first value
    for (const auto& bytes : {cut, extra, badType, std::vector<uint8_t>{}, std::vector<uint8_t>{'T', 'G', 'S'}}) {
        RVTaggedDataStream in;
        // The value written first must be gone after each failed Decode.
        in.Write(1, 1, 1, true);
        EXPECT_FALSE(in.Decode(bytes));
        EXPECT_TRUE(in.IsEmpty());
    }
}

namespace {

// A chunk written byte by byte, to damage it on purpose.
struct Chunk {
    std::vector<uint8_t> bytes;

    // Every chunk starts with the four marker bytes.
    Chunk() {
        for (const char c : {'T', 'G', 'S', '1'}) bytes.push_back(uint8_t(c));
    }

    // Writes the low size bytes of value, lowest first, so Put(4096, 2) gives 0x00 0x10.
    Chunk& Put(uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
        return *this;
    }
    Chunk& Count(uint32_t count) { return Put(count, 4); }
    // A key is group, entry and value as two bytes each, then one type byte: 1 for a 32-bit
    // integer, 3 for a bool, 4 for text as the cases below use them.
    Chunk& Key(uint16_t group, uint16_t entry, uint16_t value, uint8_t type) {
        return Put(group, 2).Put(entry, 2).Put(value, 2).Put(type, 1);
    }
    Chunk& Int(uint16_t group, uint16_t entry, uint16_t value, int32_t v) {
        // The cast keeps the bit pattern, so -1 is written as four 0xFF bytes.
        return Key(group, entry, value, 1).Put(uint32_t(v), 4);
    }
    Chunk& Bool(uint16_t group, uint16_t entry, uint16_t value, uint8_t v) {
        return Key(group, entry, value, 3).Put(v, 1);
    }
};

}  // namespace

TEST(RVTaggedDataStreamTest, AChunkThatBreaksTheLayoutDecodesAsEmpty) {
    // The well-formed chunk the damaged ones start from.
    const std::vector<uint8_t> good = Chunk().Count(2).Int(4096, 0, 0, 5).Bool(4096, 0, 1, 1).bytes;
    RVTaggedDataStream control;
    // The good chunk round-trips byte for byte, so each failure below comes from its damage alone.
    ASSERT_TRUE(control.Decode(good));
    EXPECT_EQ(control.Encode(), good);

    std::vector<uint8_t> otherMagic = good;
    // Index 3 is the marker's last byte.
    otherMagic[3] = '2';
    const struct {
        const char* damage;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"keys out of order", Chunk().Count(2).Bool(4096, 0, 1, 1).Int(4096, 0, 0, 5).bytes},
        {"a lower group after a higher one", Chunk().Count(2).Int(8192, 0, 0, 5).Int(4096, 7, 7, 5).bytes},
        {"a repeated key", Chunk().Count(2).Int(4096, 0, 0, 5).Int(4096, 0, 0, 6).bytes},
        {"a repeated key of another type", Chunk().Count(2).Int(4096, 0, 0, 5).Bool(4096, 0, 0, 1).bytes},
        {"a byte left over", Chunk().Count(2).Int(4096, 0, 0, 5).Bool(4096, 0, 1, 1).Put(0, 1).bytes},
        {"a count below the values", Chunk().Count(1).Int(4096, 0, 0, 5).Bool(4096, 0, 1, 1).bytes},
        {"a count above the values", Chunk().Count(3).Int(4096, 0, 0, 5).Bool(4096, 0, 1, 1).bytes},
        {"a boolean other than 0 or 1", Chunk().Count(1).Bool(4096, 0, 1, 2).bytes},
        {"an unknown type", Chunk().Count(1).Key(4096, 0, 0, 5).Put(0, 4).bytes},
        {"a text longer than the chunk", Chunk().Count(1).Key(4096, 0, 0, 4).Put(3, 4).Put('a', 1).bytes},
        {"another layout mark", otherMagic},
    };
    // Each case starts from a stream holding one value, which a refused chunk must clear.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        RVTaggedDataStream in;
        in.Write(1, 1, 1, true);
        EXPECT_FALSE(in.Decode(c.bytes));
        EXPECT_TRUE(in.IsEmpty());
    }
}
