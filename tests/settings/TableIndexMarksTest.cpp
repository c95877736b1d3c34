// The indexes new rows of the shared tables get: past every index the table
// ever handed out, kept in the folder's "Issued indexes.csv".
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "ResourceFolderFixture.h"
#include "settings/SystemNumbering.h"
#include "settings/TableIndexMarks.h"

using namespace Norvaskel;

namespace table_index_marks_tests {

struct Row {
    int32_t Index = -1;
};

std::vector<int32_t> Indices(const std::vector<Row>& rows) {
    std::vector<int32_t> indices;
    for (const Row& row : rows) indices.push_back(row.Index);
    return indices;
}

class TableIndexMarksTest : public ResourceFolderFixture {};

}  // namespace table_index_marks_tests

using namespace table_index_marks_tests;

TEST(TableIndexRulesTest, NewRowsTakeIndexesAboveEveryIndexTheTableHeldOrHandedOut) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        int32_t issued;
        std::vector<int32_t> expected;
    };
    const std::vector<Case> cases{
        {"a gap is not filled", {{1}, {-1}, {2}, {4}, {-1}}, 0, {1, 5, 2, 4, 6}},
        {"a removed last row's index is not given again", {{1}, {-1}}, 3, {1, 4}},
        {"an empty table starts at 1", {{-1}, {-1}}, 0, {1, 2}},
        {"rows above the mark count", {{9}, {-1}}, 3, {9, 10}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        AssignFreshIndices(c.rows, c.issued);
        EXPECT_EQ(Indices(c.rows), c.expected);
    }
}

TEST_F(TableIndexMarksTest, AMarkOnlyRisesAndEachTableKeepsItsOwn) {
    EXPECT_EQ(ReadIssuedIndexMark("/Electrical", "A.csv"), 0) << "no marks file yet";
    std::filesystem::create_directories(temp.path() / "Norvaskel" / "Electrical");
    ASSERT_TRUE(RaiseIssuedIndexMark("/Electrical", "A.csv", 5));
    ASSERT_TRUE(RaiseIssuedIndexMark("/Electrical", "B.csv", 2));
    ASSERT_TRUE(RaiseIssuedIndexMark("/Electrical", "A.csv", 3));
    EXPECT_EQ(ReadIssuedIndexMark("/Electrical", "A.csv"), 5);
    EXPECT_EQ(ReadIssuedIndexMark("/Electrical", "B.csv"), 2);
    EXPECT_EQ(ReadResource("Electrical/Issued indexes.csv"), "Table;Highest index\nA.csv;5\nB.csv;2\n");
}

TEST(SystemNumberingTest, SystemsAreNumberedInListOrderAcrossAllOrPerFamilyType) {
    const auto numbered = [](bool byFamilyType) {
        MEPSystemList systems(5);
        const int32_t types[] = {7, 3, 7, 7, 3};
        for (size_t i = 0; i < systems.size(); ++i) {
            systems[i].FamilyType = types[i];
            systems[i].Number = 40 - static_cast<int32_t>(i);
        }
        NumberSystemsInOrder(systems, byFamilyType);
        std::vector<int32_t> numbers;
        for (const MEPSystemRecord& system : systems) numbers.push_back(system.Number);
        return numbers;
    };
    EXPECT_EQ(numbered(false), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(numbered(true), (std::vector<int32_t>{1, 1, 2, 3, 2}));
}
