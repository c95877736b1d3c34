#include <gtest/gtest.h>

#include "rvfc/RVTaggedDataStream.h"

using RVFC::RVTaggedDataStream;

TEST(RVTaggedDataStreamTest, EveryTypeSurvivesEncoding) {
    RVTaggedDataStream out;
    out.Write(4096, 0, 0, int32_t(-7));
    out.Write(4096, 0, 1, int16_t(-2));
    out.Write(4096, 0, 5, false);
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
    EXPECT_TRUE(in.Has(8192, 1, 2));
    EXPECT_EQ(in.Encode(), out.Encode());
}

TEST(RVTaggedDataStreamTest, MissingOrOtherTypedValuesLeaveTheTargetAlone) {
    RVTaggedDataStream stream;
    stream.Write(4096, 0, 0, int32_t(5));
    int16_t s = 9;
    bool b = true;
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
    std::vector<uint8_t> badType = good;
    badType[14] = 9;  // the type byte of the first value
    for (const auto& bytes : {cut, extra, badType, std::vector<uint8_t>{}, std::vector<uint8_t>{'T', 'G', 'S'}}) {
        RVTaggedDataStream in;
        in.Write(1, 1, 1, true);
        EXPECT_FALSE(in.Decode(bytes));
        EXPECT_TRUE(in.IsEmpty());
    }
}
