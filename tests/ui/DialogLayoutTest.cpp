/*
 * Tests BuildLayout, which creates and places dialog controls from a table of rows. TableDialog
 * takes its entire layout from a table supplied by the test and offers a group box, three radio
 * buttons and a real edit field to place. Each test runs the dialog and reads back the placement,
 * reference and container the host recorded for each item. The tests check that a row may be
 * listed before its anchor, that anchors waiting on each other fail the layout, and that AddForm
 * chains the controls of its rows.
 */
#include <functional>

#include "ModuleFixture.h"
#include "ui/dialogs/DialogLayout.h"

using namespace RVFC::RVUI;
using StandIn::DialogModel;
using StandIn::Placement;

namespace {

// A dialog whose whole layout is the table a test hands it.
class TableDialog : public RVDialog {
public:
    explicit TableDialog(std::function<LayoutTable(TableDialog&)> table) : m_table(std::move(table)) {}
    bool CreateDialogLayout() override {
        // If BuildLayout fails after the dialog is created, the layout fails and the run returns
        // 0.
        return CreateDialog("Table", "OK", "Cancel", false, false, false) && BuildLayout(*this, m_table(*this));
    }
    void OnDefineDataExchange() override {}

    RVGroupBoxCtrl group{3};
    RVRadioButtonCtrl first{4};
    RVRadioButtonCtrl second{5};
    RVEditRealCtrl field{6};
    RVRadioButtonCtrl outside{7};

private:
    std::function<LayoutTable(TableDialog&)> m_table;
};

class DialogLayoutTest : public ModuleFixture {
protected:
    const DialogModel& Shown() { return engine.Dialogs().LastRun()->shown; }
};

}  // namespace

TEST_F(DialogLayoutTest, ARowListedBeforeItsAnchorStillJoinsTheAnchorsGroup) {
    // The second radio button is listed first: placed in table order it would
    // stand in the dialog, outside the group, and its radio group would differ.
    TableDialog dialog([](TableDialog& d) {
        // Rows are placed once their anchors exist, not in listed order: second and field wait for
        // first, and first waits for the group.
        return LayoutTable{
            {.control = &d.second, .place = Below(d.first), .text = "Second", .help = "The other one"},
            {.control = &d.field,
             .place = RightOf(d.second),
             .width = 12,
             .value = 90,
             .editKind = RVEditRealKind::kAngle,
             .edges = kBottomLeft},
            {.control = &d.first, .place = FirstIn(d.group), .text = "First"},
            {.control = &d.group, .place = First(), .text = "Choice", .framed = false},
            {.control = &d.outside, .place = Below(d.group), .text = "Outside"},
        };
    });
    ASSERT_EQ(dialog.RunDialog({}), 2);
    const DialogModel& shown = Shown();
    // Second and field end up in group 3 through their anchor first; only the group and outside
    // sit directly in the dialog, container 0.
    EXPECT_EQ(shown.ItemsIn(3), (std::vector<int32_t>{5, 6, 4}));
    EXPECT_EQ(shown.ItemsIn(0), (std::vector<int32_t>{3, 7}));
    const StandIn::DialogItem& second = *shown.Find(5);
    EXPECT_EQ(second.placement, Placement::Below);
    EXPECT_EQ(second.reference, 4);
    EXPECT_EQ(second.text, TXString("Second"));
    EXPECT_EQ(second.helpText, TXString("The other one"));
    const StandIn::DialogItem& field = *shown.Find(6);
    EXPECT_EQ(field.width, 12);
    EXPECT_EQ(field.real, 90);
    EXPECT_EQ(field.editKind, RVEditRealKind::kAngle);
    // kBottomLeft binds two of the four edges, the first and last in the model's array.
    EXPECT_EQ(field.edgeBinding, (std::array<bool, 4>{true, false, false, true}));
    // framed set to false reaches the host as the group's flag cleared.
    EXPECT_FALSE(shown.Find(3)->flag);
}

TEST_F(DialogLayoutTest, AnchorsThatWaitForEachOtherFailTheLayout) {
    TableDialog dialog([](TableDialog& d) {
        // first waits for second and second for first, so neither can be placed, and RunDialog
        // returns 0.
        return LayoutTable{
            {.control = &d.first, .place = Below(d.second), .text = "First"},
            {.control = &d.second, .place = Below(d.first), .text = "Second"},
        };
    });
    EXPECT_EQ(dialog.RunDialog({}), 0);
}

TEST_F(DialogLayoutTest, FormsAndRowsChainTheirControls) {
    TableDialog dialog([](TableDialog& d) {
        LayoutTable rows{{.control = &d.group, .place = First()}};
        // AddForm starts the first row at FirstIn(group), puts each later row's first control
        // below the previous row's first, and puts each other control to the right of the one
        // before it; every control ends up in group 3.
        AddForm(rows, FirstIn(d.group),
                {{{.control = &d.first, .text = "Angle"}, {.control = &d.field, .width = 10}},
                 {{.control = &d.second, .text = "None"}, {.control = &d.outside, .text = "Beside"}}});
        return rows;
    });
    ASSERT_EQ(dialog.RunDialog({}), 2);
    const DialogModel& shown = Shown();
    for (const auto& [item, placement, reference] :
         std::vector<std::tuple<int32_t, Placement, int32_t>>{{4, Placement::FirstInGroup, 3},
                                                              {6, Placement::Right, 4},
                                                              {5, Placement::Below, 4},
                                                              {7, Placement::Right, 5}}) {
        EXPECT_EQ(shown.Find(item)->placement, placement) << item;
        EXPECT_EQ(shown.Find(item)->reference, reference) << item;
        EXPECT_EQ(shown.Find(item)->container, 3) << item;
    }
}
