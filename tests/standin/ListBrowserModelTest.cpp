/*
 * Tests how ListBrowserModel shows rows whose first column is hierarchical. Text such as
 * "Supply-Main" becomes a closed container "Supply" with a child "Main", and text without a dash
 * stays a plain row. Expanding a container inserts its children after it. Collapsing hides them
 * and drops their selection from SelectedRows until the container is expanded again. Further tests
 * cover choice cells that wrap round, a flat view when the hierarchy is off, missing cells, and
 * single-line selection.
 */
#include <gtest/gtest.h>

#include "dialogs/ListBrowserModel.h"

using StandIn::ListBrowserModel;

namespace {

// Family types as a settings list shows them: "family-type", one per row.
ListBrowserModel FamilyTypes() {
    // Every row gets user value 0, and its second column holds its own text followed by " class".
    ListBrowserModel list;
    list.AddColumn("Type", 200);
    list.AddColumn("Class", 100);
    for (const char* text : {"Supply-Main", "Return-Main", "Supply-Branch", "Loose"}) {
        const int32_t row = list.AddRow(text, 0);
        list.SetText(row, 1, TXString(std::string(text) + " class"));
    }
    list.MakeColumnHierarchical(0);
    list.EnableHierarchy(true);
    return list;
}

}  // namespace

TEST(ListBrowserModelTest, HierarchyShowsClosedContainersInOrderOfFirstAppearance) {
    ListBrowserModel list = FamilyTypes();
    // Four source rows show as three: the containers Supply and Return, then Loose.
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_TRUE(list.IsContainer(0));
    EXPECT_EQ(list.Text(0, 0), TXString("Supply"));
    EXPECT_EQ(list.Text(1, 0), TXString("Return"));
    EXPECT_FALSE(list.IsContainer(2));
    EXPECT_EQ(list.Text(2, 0), TXString("Loose"));
    // Container rows have no cells beyond their text.
    TXString text;
    EXPECT_FALSE(list.GetText(0, 1, text));
    EXPECT_EQ(list.IndexValue(0, 0), -1);
}

TEST(ListBrowserModelTest, OpenContainerShowsItsRowsAsChildren) {
    ListBrowserModel list = FamilyTypes();
    ASSERT_TRUE(list.Expand(0));
    // Expanding Supply gives the rows Supply, Main, Branch, Return, Loose.
    ASSERT_EQ(list.RowCount(), 5);
    EXPECT_TRUE(list.IsExpanded(0));
    EXPECT_EQ(list.Text(1, 0), TXString("Main"));
    EXPECT_EQ(list.Text(2, 0), TXString("Branch"));
    EXPECT_EQ(list.Text(2, 1), TXString("Supply-Branch class"));
    EXPECT_EQ(list.IndexValue(1, 0), ListBrowserModel::kChildRowIndexValue);
    // Row 3 is now Return, which is still a container.
    EXPECT_TRUE(list.IsContainer(3));

    // A child's text stays under its container when it is changed.
    ASSERT_TRUE(list.SetText(2, 0, "Riser"));
    EXPECT_EQ(list.Text(2, 0), TXString("Riser"));
    EXPECT_EQ(list.Text(0, 0), TXString("Supply"));

    EXPECT_TRUE(list.Select(2, true));
    // Collapse returns the number of rows it hid: the two children of Supply.
    EXPECT_EQ(list.Collapse(0), 2);
    EXPECT_EQ(list.RowCount(), 3);
    EXPECT_TRUE(list.SelectedRows().empty());  // the selected child is hidden
    list.Expand(0);
    // Expanding again brings back the selection of the hidden child.
    EXPECT_EQ(list.SelectedRows(), std::vector<int32_t>{2});
}

TEST(ListBrowserModelTest, FlatListWhenHierarchyIsOff) {
    ListBrowserModel list = FamilyTypes();
    // With the hierarchy off, the four source rows show their full text and no containers.
    list.EnableHierarchy(false);
    ASSERT_EQ(list.RowCount(), 4);
    EXPECT_EQ(list.Text(2, 0), TXString("Supply-Branch"));
    EXPECT_FALSE(list.IsContainer(0));
    EXPECT_EQ(list.IndexValue(0, 0), -1);
}

TEST(ListBrowserModelTest, ChoiceCellsCycleThroughTheColumnChoices) {
    ListBrowserModel list;
    list.AddColumn("On", 50);
    list.GetColumn(0)->choices = {{"yes", 0}, {"no", 1}};
    const int32_t row = list.AddRow({}, 0);
    // The first cycle picks index 0, the next one 1, and the third wraps back to 0.
    ASSERT_TRUE(list.CycleChoice(row, 0));  // no choice yet: the first
    EXPECT_EQ(list.IndexValue(row, 0), 0);
    list.CycleChoice(row, 0);
    EXPECT_EQ(list.IndexValue(row, 0), 1);
    list.CycleChoice(row, 0);
    EXPECT_EQ(list.IndexValue(row, 0), 0);
    EXPECT_FALSE(list.CycleChoice(row + 1, 0));
}

TEST(ListBrowserModelTest, RowsNeedAColumnAndOutOfRangeCellsReadAsMissing) {
    ListBrowserModel list;
    // A row cannot be added before any column exists, so -1 is returned. The second argument
    // becomes the row's user value.
    EXPECT_EQ(list.AddRow("x", 0), -1);
    list.AddColumn("Name", 100);
    EXPECT_EQ(list.AddRow("x", 7), 0);
    EXPECT_EQ(list.UserValue(0), 7);
    EXPECT_EQ(list.IndexValue(1, 0), -1);
    EXPECT_EQ(list.IndexValue(0, 1), -1);
    EXPECT_FALSE(list.SetText(0, 3, "y"));
    // A column added later gives every row an empty cell.
    list.AddColumn("More", 50);
    EXPECT_EQ(list.Text(0, 1), TXString());
    // Under single-line selection, selecting row 1 drops row 0.
    list.singleLineSelection = true;
    list.AddRow("z", 0);
    list.Select(0, true);
    list.Select(1, true);
    EXPECT_EQ(list.SelectedRows(), std::vector<int32_t>{1});
}
