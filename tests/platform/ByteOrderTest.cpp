/*
 * Checks the little-endian helpers. AppendLE writes each number lowest byte first onto a growing
 * vector, and LEReader reads the numbers back in the same order. A read that would run past the
 * end fails, takes no bytes and leaves its target unchanged, so a smaller read afterwards still
 * starts at the same place.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ByteOrder.h"

using ByteOrder::AppendLE;
using ByteOrder::LEReader;

TEST(ByteOrderTest, NumbersAreWrittenLowestByteFirstAndReadBack) {
    std::vector<uint8_t> bytes;
    AppendLE(bytes, uint32_t(0x04030201));
    AppendLE(bytes, int16_t(-2));
    AppendLE(bytes, uint8_t(7));
    AppendLE(bytes, -0.5);
    // 0x04030201 gives 1,2,3,4, and int16 -2 is 0xFFFE, written FE FF. The double follows, making
    // 4+2+1+8 = 15 bytes in all.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 7),
              (std::vector<uint8_t>{1, 2, 3, 4, 0xFE, 0xFF, 7}));
    ASSERT_EQ(bytes.size(), 15u);

    LEReader in(bytes);
    uint32_t u = 0;
    int16_t s = 0;
    uint8_t b = 0;
    double d = 0;
    ASSERT_TRUE(in.Read(u) && in.Read(s) && in.Read(b) && in.Read(d));
    EXPECT_EQ(u, 0x04030201u);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(d, -0.5);
    EXPECT_TRUE(in.AtEnd());

    // ToLE reverses the big-endian digit order; the round trip of the all-ones maximum shows no
    // bit is lost.
    EXPECT_EQ(ByteOrder::ToLE<8>(0x0102030405060708u), (std::array<uint8_t, 8>{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(ByteOrder::FromLE(ByteOrder::ToLE<8>(std::numeric_limits<uint64_t>::max())),
              std::numeric_limits<uint64_t>::max());
}

TEST(ByteOrderTest, AReadPastTheEndTakesNothingAndLeavesItsTarget) {
    const std::vector<uint8_t> bytes{1, 2, 3};
    LEReader in(bytes);
    uint32_t u = 9;
    EXPECT_FALSE(in.Read(u));
    EXPECT_EQ(u, 9u);
    EXPECT_EQ(in.Left(), 3u);

    std::string text = "kept";
    EXPECT_FALSE(in.ReadText(text, 4));
    // A length as large as size_t can hold must fail just like the too-long length 4.
    EXPECT_FALSE(in.ReadText(text, std::numeric_limits<size_t>::max()));
    EXPECT_EQ(text, "kept");
    uint8_t out[4] = {};
    EXPECT_FALSE(in.ReadBytes(out, 4));

    uint16_t s = 0;
    // The failed reads moved nothing, so this read still takes bytes 1 and 2, giving 0x0201.
    ASSERT_TRUE(in.Read(s));
    EXPECT_EQ(s, 0x0201);
    ASSERT_TRUE(in.ReadText(text, 1));
    EXPECT_EQ(text, "\x03");
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(in.Read(s));
}
