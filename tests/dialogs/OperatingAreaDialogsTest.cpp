#include "DialogReaders.h"
#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "dialogs/settings/CMEPSettingsDialog_ManageOA.h"
#include "dialogs/settings/CMEPSettingsDialog_NewOperatingArea.h"
#include "rvfc/SDKLayer.h"
#include "settings/OperatingAreas.h"

using namespace Norvaskel;
using RVFC::RVUI::CMEPSettingsDialog_ManageOA;
using RVFC::RVUI::CMEPSettingsDialog_NewOperatingArea;
using StandIn::DialogModel;
using StandIn::DialogScript;
using List = CMEPSettingsDialog_ManageOA;
using Area = CMEPSettingsDialog_NewOperatingArea;

namespace {

OperatingArea MakeArea(const char* name, int32_t shape, double radius, double angle, double direction, bool active,
                       const char* className) {
    return {name, shape, radius, angle, direction, active, className};
}

const StandIn::ListBrowserModel& Rows(const DialogModel& dialog) { return dialog.Find(List::kList)->list; }

}  // namespace

class OperatingAreaDialogsTest : public ModuleFixture {
protected:
    OperatingAreaDialogsTest() {
        const StandIn::ObjectId format = StandIn::DefineParametricFormat(doc(), "NK_LightingFixture", "Lighting");
        StandIn::AddField(doc(), format, "ShowOperatingareas", RVFieldType::kBoolean, StandIn::Value(true));
        device = handle(StandIn::CreateParametricObject(doc(), "NK_LightingFixture", doc().ActiveLayer()));
        doc().AddClass("Areas");
        doc().AddClass("Doors");
    }

    OperatingAreaList Read(RVHandle object) {
        OperatingAreaList list;
        ReadOperatingAreas(object, list);
        return list;
    }
    // Runs the list dialog on the device with the scripts queued.
    int32_t RunList() {
        CMEPSettingsDialog_ManageOA dialog(device);
        return dialog.RunDialog({});
    }

    const OperatingAreaList three = {MakeArea("Service", 1, 800, 0, 0, true, "Areas"),
                                     MakeArea("Door", 2, 900, 90, 45, false, ""),
                                     MakeArea("Hatch", 3, 600, 60, 180, true, "Doors")};
    RVHandle device = nullptr;
};

TEST_F(OperatingAreaDialogsTest, TheListShowsEachAreaInOrderAndNumbersTheRows) {
    WriteOperatingAreas(device, three);
    const size_t steps = engine.Undo().History().size();
    engine.Dialogs().Script(DialogScript().Click(List::kEdit).Cancel());
    EXPECT_EQ(RunList(), 2);
    // Edit waits for a selected row.
    EXPECT_EQ(engine.Dialogs().LastRun()->refused.size(), 1u);
    const DialogModel& shown = engine.Dialogs().LastRun()->shown;
    EXPECT_EQ(shown.title, TXString("Manage Operating Areas"));
    const StandIn::ListBrowserModel& list = Rows(shown);
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_FALSE(list.sorting);
    const int32_t no = list.GetColumn(1)->choices.at(0).value;
    const int32_t yes = list.GetColumn(1)->choices.at(1).value;
    EXPECT_EQ(list.Images().at(static_cast<size_t>(yes)), TXString("Rerurevidez/Standard Images/Checkmark.png"));
    EXPECT_EQ(list.Images().at(static_cast<size_t>(no)), TXString("Rerurevidez/Standard Images/Invisible.png"));
    const char* types[] = {"Circle", "Sector", "Diamond"};
    for (int32_t row = 0; row < 3; ++row) {
        const OperatingArea& area = three[static_cast<size_t>(row)];
        EXPECT_EQ(list.Text(row, 0), TXString::FromInteger(row + 1));
        EXPECT_EQ(list.IndexValue(row, 1), area.Active ? yes : no);
        EXPECT_EQ(list.Text(row, 2), area.Name);
        EXPECT_EQ(list.Text(row, 3), TXString(types[row]));
        EXPECT_EQ(list.Text(row, 4), area.ClassName);
        EXPECT_EQ(list.Text(row, 5), gSDK->LengthToText(area.Radius));
        EXPECT_EQ(list.Text(row, 6), gSDK->AngleToText(area.Angle));
        EXPECT_EQ(list.Text(row, 7), gSDK->AngleToText(area.Direction));
    }
    // Nothing is selected yet: only Add acts.
    EXPECT_TRUE(shown.Find(List::kAdd)->enabled);
    for (const int32_t button : {List::kEdit, List::kDuplicate, List::kRemove})
        EXPECT_FALSE(shown.Find(button)->enabled) << button;
    EXPECT_EQ(engine.Undo().History().size(), steps);
}

TEST_F(OperatingAreaDialogsTest, AnAddedAreaReachesTheObjectOnOkInOneStep) {
    const std::string before = doc().Dump();
    engine.Dialogs().Script(DialogScript()
                                .Click(List::kAdd)
                                .Check([](const DialogModel& d) {
                                    ASSERT_EQ(Rows(d).RowCount(), 1);
                                    EXPECT_EQ(Rows(d).Text(0, 2), TXString("Door"));
                                    EXPECT_EQ(Rows(d).Text(0, 3), TXString("Sector"));
                                })
                                .OK());
    engine.Dialogs().Script(DialogScript()
                                .Check([](const DialogModel& d) {
                                    // A new area: no shape, switched on, and nothing to confirm yet.
                                    EXPECT_TRUE(d.Find(Area::kNone)->IsOn());
                                    EXPECT_TRUE(d.Find(Area::kActive)->IsOn());
                                    EXPECT_FALSE(d.Find(RVDialogEvent::kOK)->enabled);
                                })
                                .Click(Area::kSector)
                                .SetText(Area::kName, "Door")
                                .ChooseText(Area::kClass, "Doors")
                                .SetReal(Area::kRadius, 900)
                                .SetReal(Area::kAngle, 90)
                                .SetReal(Area::kDirection, 45)
                                .Click(Area::kActive)
                                .OK());
    EXPECT_EQ(RunList(), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(Read(device), OperatingAreaList{MakeArea("Door", 2, 900, 90, 45, false, "Doors")});
    ASSERT_EQ(engine.Undo().History().size(), 1u);
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Manage Operating Areas"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(OperatingAreaDialogsTest, DuplicateAppendsTheEditedCopyAndEditReplacesTheRow) {
    WriteOperatingAreas(device, three);
    engine.Dialogs().Script(DialogScript()
                                .SelectRows(List::kList, {1})
                                .Check([](const DialogModel& d) {
                                    for (const int32_t button : {List::kEdit, List::kDuplicate, List::kRemove})
                                        EXPECT_TRUE(d.Find(button)->enabled) << button;
                                })
                                .Click(List::kDuplicate)
                                .SelectRows(List::kList, {0})
                                .Click(List::kEdit)
                                .Check([](const DialogModel& d) {
                                    const StandIn::ListBrowserModel& list = Rows(d);
                                    ASSERT_EQ(list.RowCount(), 4);
                                    for (int32_t row = 0; row < 4; ++row)
                                        EXPECT_EQ(list.Text(row, 0), TXString::FromInteger(row + 1));
                                })
                                .OK());
    engine.Dialogs().Script(DialogScript().SetText(Area::kName, "Second door").OK());
    engine.Dialogs().Script(
        DialogScript()
            .Check([](const DialogModel& d) {
                EXPECT_TRUE(d.Find(Area::kCircle)->IsOn());
                EXPECT_EQ(d.Find(Area::kClass)->choices.at(static_cast<size_t>(d.Find(Area::kClass)->selected)).text,
                          TXString("Areas"));
            })
            .SetReal(Area::kRadius, 1250)
            .OK());
    EXPECT_EQ(RunList(), 1);
    ExpectNoRefusedSteps(engine);
    OperatingAreaList expected = three;
    expected[0].Radius = 1250;
    OperatingArea copy = three[1];
    copy.Name = "Second door";
    expected.push_back(copy);
    EXPECT_EQ(Read(device), expected);
}

TEST_F(OperatingAreaDialogsTest, ClickingTheActiveCellSwitchesTheAreaAndKeepsTheRowSelected) {
    WriteOperatingAreas(device, three);
    engine.Dialogs().Script(DialogScript()
                                .ClickCell(List::kList, 1, List::kActiveColumn)
                                .Check([&](const DialogModel& d) {
                                    const StandIn::ListBrowserModel& list = Rows(d);
                                    EXPECT_EQ(list.IndexValue(1, 1), list.GetColumn(1)->choices.at(1).value);
                                    EXPECT_EQ(list.SelectedRows(), std::vector<int32_t>{1});
                                    // The object learns of it on OK only.
                                    EXPECT_EQ(Read(device), three);
                                })
                                .ClickCell(List::kList, 0, List::kActiveColumn)
                                .ClickCell(List::kList, 2, 2)  // not the Active column: nothing switches
                                .OK());
    EXPECT_EQ(RunList(), 1);
    ExpectNoRefusedSteps(engine);
    OperatingAreaList expected = three;
    expected[0].Active = false;
    expected[1].Active = true;
    EXPECT_EQ(Read(device), expected);
}

TEST_F(OperatingAreaDialogsTest, RemovingTheLastAreaLeavesTheObjectWithNone) {
    WriteOperatingAreas(device, {three[0]});
    engine.Dialogs().Script(DialogScript()
                                .SelectRows(List::kList, {0})
                                .Click(List::kRemove)
                                .Check([](const DialogModel& d) {
                                    EXPECT_EQ(Rows(d).RowCount(), 0);
                                    EXPECT_FALSE(d.Find(List::kRemove)->enabled);
                                })
                                .OK());
    EXPECT_EQ(RunList(), 1);
    ExpectNoRefusedSteps(engine);
    OperatingAreaList left;
    EXPECT_FALSE(ReadOperatingAreas(device, left));
}

TEST_F(OperatingAreaDialogsTest, CancelForgetsEveryChangeMadeInTheList) {
    WriteOperatingAreas(device, three);
    const size_t steps = engine.Undo().History().size();
    const std::string before = doc().Dump();
    engine.Dialogs().Script(DialogScript()
                                .Click(List::kAdd)
                                .SelectRows(List::kList, {0})
                                .Click(List::kRemove)
                                .ClickCell(List::kList, 0, List::kActiveColumn)
                                .Cancel());
    engine.Dialogs().Script(DialogScript().SetText(Area::kName, "New").SetReal(Area::kRadius, 10).OK());
    EXPECT_EQ(RunList(), 2);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(doc().Dump(), before);
    EXPECT_EQ(engine.Undo().History().size(), steps);
}

TEST_F(OperatingAreaDialogsTest, ACancelledAreaDialogChangesNoRow) {
    WriteOperatingAreas(device, three);
    engine.Dialogs().Script(DialogScript()
                                .Click(List::kAdd)
                                .SelectRows(List::kList, {2})
                                .Click(List::kEdit)
                                .SelectRows(List::kList, {2})
                                .Click(List::kDuplicate)
                                .OK());
    engine.Dialogs().Script(DialogScript().SetText(Area::kName, "Gone").SetReal(Area::kRadius, 10).Cancel());
    engine.Dialogs().Script(DialogScript().SetText(Area::kName, "Gone").Cancel());
    engine.Dialogs().Script(DialogScript().SetText(Area::kName, "Gone").Cancel());
    EXPECT_EQ(RunList(), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(Read(device), three);
}

TEST_F(OperatingAreaDialogsTest, WithoutAnObjectThereIsNoDialog) {
    CMEPSettingsDialog_ManageOA dialog(nullptr);
    EXPECT_EQ(dialog.RunDialog({}), 0);
    EXPECT_TRUE(engine.Dialogs().Runs().empty());
    EXPECT_TRUE(engine.Undo().History().empty());
}

TEST_F(OperatingAreaDialogsTest, AngleAndDirectionAreOpenOnlyToSectorsAndDiamondsAndKeepTheirValues) {
    engine.Dialogs().Script(DialogScript()
                                .Check([](const DialogModel& d) {
                                    EXPECT_TRUE(d.Find(Area::kSector)->IsOn());
                                    EXPECT_TRUE(d.Find(Area::kAngle)->enabled);
                                })
                                .Click(Area::kCircle)
                                .Check([](const DialogModel& d) {
                                    EXPECT_FALSE(d.Find(Area::kAngle)->enabled);
                                    EXPECT_FALSE(d.Find(Area::kDirection)->enabled);
                                })
                                .Click(Area::kDiamond)
                                .Check([](const DialogModel& d) {
                                    EXPECT_TRUE(d.Find(Area::kAngle)->enabled);
                                    EXPECT_TRUE(d.Find(Area::kDirection)->enabled);
                                    EXPECT_EQ(d.Find(Area::kAngle)->real, 90);
                                    EXPECT_EQ(d.Find(Area::kDirection)->real, 45);
                                })
                                .Click(Area::kCircle)
                                .OK());
    CMEPSettingsDialog_NewOperatingArea dialog(three[1]);
    ASSERT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    // Kept for a circle too, where they are not shown.
    OperatingArea expected = three[1];
    expected.Shape = OperatingAreaShape::kCircle;
    EXPECT_EQ(dialog.GetOperatingArea(), expected);
}

TEST_F(OperatingAreaDialogsTest, OkNeedsANameAndARadiusAboveZero) {
    struct Case {
        const char* name;
        double radius;
        bool okEnabled;
    };
    for (const Case& c : {Case{"", 100, false}, Case{"Door", 0, false}, Case{"Door", -5, false}, Case{" ", 100, true},
                          Case{"Door", 0.5, true}}) {
        bool enabled = !c.okEnabled;
        engine.Dialogs().Script(DialogScript()
                                    .SetText(Area::kName, c.name)
                                    .SetReal(Area::kRadius, c.radius)
                                    .Check([&](const DialogModel& d) { enabled = d.Find(RVDialogEvent::kOK)->enabled; })
                                    .OK());
        CMEPSettingsDialog_NewOperatingArea dialog(three[0]);
        EXPECT_EQ(dialog.RunDialog({}), c.okEnabled ? 1 : 2) << '"' << c.name << "\" " << c.radius;
        EXPECT_EQ(enabled, c.okEnabled) << '"' << c.name << "\" " << c.radius;
        if (c.okEnabled) {
            EXPECT_EQ(dialog.GetOperatingArea().Name, TXString(c.name));
        }
    }
}

TEST_F(OperatingAreaDialogsTest, AnAreaOfAnUnknownShapeOpensWithNoShapeChosen) {
    OperatingArea odd = three[2];
    odd.Shape = 9;
    odd.Active = false;
    engine.Dialogs().Script(DialogScript()
                                .Check([](const DialogModel& d) {
                                    EXPECT_TRUE(d.Find(Area::kNone)->IsOn());
                                    EXPECT_FALSE(d.Find(Area::kActive)->IsOn());
                                    EXPECT_FALSE(d.Find(Area::kAngle)->enabled);
                                    // The class pop-up offers the document's classes.
                                    std::vector<TXString> classes;
                                    for (const StandIn::MenuChoice& c : d.Find(Area::kClass)->choices)
                                        classes.push_back(c.text);
                                    EXPECT_EQ(classes, (std::vector<TXString>{"None", "Areas", "Doors"}));
                                })
                                .OK());
    CMEPSettingsDialog_NewOperatingArea dialog(odd);
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_EQ(dialog.GetOperatingArea().Shape, OperatingAreaShape::kNone);
    EXPECT_EQ(dialog.GetOperatingArea().ClassName, TXString("Doors"));
}
