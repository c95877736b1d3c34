/*
 * Tests the helpers behind semicolon-separated table files. These split and join a line, read
 * reals and integers leniently from their leading text, write reals that read back exactly with a
 * '.' decimal point and no exponent, refuse texts that would break a line, and give rows marked -1
 * the lowest free indices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "settings/DataTables.h"

using namespace Norvaskel;

namespace {

// Only an Index, which is all AssignLowestFreeIndices is exercised on here.
struct Row {
    int32_t Index;
};

std::vector<int32_t> Indices(const std::vector<Row>& rows) {
    std::vector<int32_t> indices;
    for (const Row& row : rows) indices.push_back(row.Index);
    return indices;
}

}  // namespace

// Every ';' closes the field before it, and a final empty field is dropped. For example, ";;"
// closes two empty fields and leaves an empty remainder, which is dropped, giving {"", ""}.
TEST(DataTablesTest, EverySemicolonEndsAFieldButTheLastOnlyWhenNotEmpty) {
    struct Case {
        const char* line;
        TXStringArray fields;
    };
    const Case cases[] = {
        {"1;16", {"1", "16"}},
        {"1;16;", {"1", "16"}},      // a trailing ";" is not a field
        {"1;;16", {"1", "", "16"}},  // an empty middle field counts
        {";16", {"", "16"}},
        {";", {""}},
        {";;", {"", ""}},
        {"", {}},
        {" 230 V ;x", {" 230 V ", "x"}},  // texts stand as they are
    };
    for (const Case& c : cases) EXPECT_EQ(SplitTableLine(c.line), c.fields) << '"' << c.line << '"';
    EXPECT_EQ(JoinTableFields({"1", "", "x"}), TXString("1;;x"));
}

TEST(DataTablesTest, NumbersReadFromTheirLeadingText) {
    struct RealCase {
        const char* text;
        double value;
    };
    // Reading stops at the first character that does not fit: "12 V" gives 12 and "1e" gives 1.
    // Any text with no leading number gives 0, as do a non-finite result (nan, inf, "1e999", which
    // overflows) and hex.
    const RealCase reals[] = {
        {"230", 230},       {" 230.5", 230.5}, {"230,5", 230.5},  // a decimal comma of older files
        {"-2.5E-1", -0.25}, {"+4", 4},         {"1e3", 1000},    {"1e", 1},    {".5", 0.5},
        {"5.", 5},          {"12 V", 12},      {"abc", 0},       {"", 0},      {"-", 0},
        {".", 0},           {"nan", 0},        {"inf", 0},       {"1e999", 0}, {"0x10", 0},
    };
    for (const RealCase& c : reals) EXPECT_EQ(ReadTableReal(c.text), c.value) << '"' << c.text << '"';

    struct IntCase {
        const char* text;
        int32_t value;
    };
    // Fractions are cut off ("7.9" gives 7). A value outside the int32 range gives 0, while the
    // int32 minimum itself is read.
    const IntCase ints[] = {{"12", 12}, {" -3", -3}, {"+4", 4},          {"7.9", 7},
                            {"x", 0},   {"", 0},     {"99999999999", 0}, {"-2147483648", -2147483648}};
    for (const IntCase& c : ints) EXPECT_EQ(ReadTableInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(DataTablesTest, RealsWrittenReadBackExactly) {
    for (double value : {0.0, -0.0, 1.0, 230.5, 1.0 / 3, 1e-7, -1234.0625, 6.02e23, 0.1 + 0.2}) {
        // The written text must contain no comma and no exponent, yet read back to the same
        // double, even for 1/3 and 6.02e23.
        const TXString text = WriteTableReal(value);
        EXPECT_EQ(text.str().find_first_of(",eE"), std::string::npos) << text.str();
        EXPECT_EQ(ReadTableReal(text), value) << text.str();
    }
    // Negative zero is written as "0", and so is NaN.
    EXPECT_EQ(WriteTableReal(-0.0), TXString("0"));
    EXPECT_EQ(WriteTableReal(std::numeric_limits<double>::quiet_NaN()), TXString("0"));
}

TEST(DataTablesTest, TextsThatWouldBreakALineCannotBeStored) {
    EXPECT_TRUE(IsStorableTableText("230/400 V, wye"));
    EXPECT_TRUE(IsStorableTableText(""));
    for (const char* text : {"a;b", ";", "two\nlines", "cr\r"}) EXPECT_FALSE(IsStorableTableText(text)) << text;
}

TEST(DataTablesTest, NewRowsTakeTheLowestFreeIndices) {
    // Only -1 marks a new row. The two new rows take 3, then 5, the lowest indices no row holds.
    std::vector<Row> rows{{1}, {-1}, {2}, {4}, {-1}};
    AssignLowestFreeIndices(rows);
    EXPECT_EQ(Indices(rows), (std::vector<int32_t>{1, 3, 2, 4, 5}));

    std::vector<Row> fresh{{-1}, {-1}, {0}};
    // A 0 is left alone and does not block 1, so the new rows take 1 and 2.
    AssignLowestFreeIndices(fresh);
    EXPECT_EQ(Indices(fresh), (std::vector<int32_t>{1, 2, 0}));
}
