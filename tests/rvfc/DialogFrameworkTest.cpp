/*
 * Drives the RVUI dialog classes through a scripted host run and checks what reaches a probe
 * dialog. ProbeDialog lays out one control of most kinds and binds three of them to public fields.
 * It writes each setup, update and control event into a shared log, as does its child tab pane.
 * The engine's dialog runner plays a DialogScript of clicks, edits and window moves, and the
 * fixture reads back the settings the dialog stores under the "Probe" category. The tests check
 * event order, the lazily built handler table, data binding, remembered window and column sizes,
 * and a layout that fails.
 */
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVHandlerTableDialog.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "rvfc/ui/RVTextControls.h"

using namespace RVFC::RVUI;
using StandIn::DialogModel;
using StandIn::DialogScript;
using Log = std::vector<std::string>;

namespace {

// Logs into the log it is given; setup also runs the base setup, while update and control events
// are only logged.
class ProbePane : public RVTabPaneCtrl {
public:
    ProbePane(int32_t id, Log& log) : RVTabPaneCtrl(id), m_log(log) {}
    void OnSetup() override {
        m_log.push_back("pane setup");
        RVTabPaneCtrl::OnSetup();
    }
    void OnUpdateUI() override { m_log.push_back("pane update"); }
    void DispatchControlEvent(int32_t itemId, RVDialogEventArgs&) override {
        m_log.push_back("pane control " + std::to_string(itemId));
    }

private:
    Log& m_log;
};

// A dialog with one item of most kinds that writes down what reaches it.
class ProbeDialog : public RVHandlerTableDialog<ProbeDialog> {
public:
    // Item ids count up from 3, so kPaneCheck is 9 and kButton 10; log entries such as "control 9"
    // use these numbers.
    enum : int32_t { kName = 3, kFlag, kLength, kList, kTabs, kPane, kPaneCheck, kButton };

    // Window bounds are saved under the "ProbeDialog" key of the "Probe" category, and the pane is
    // registered as a child container before layout, which is how it sees the dialog's control
    // events in the log.
    ProbeDialog() {
        SetSavedSettingsKey("Probe", "ProbeDialog");
        AddChildContainer(m_pane);
    }

    bool CreateDialogLayout() override {
        // failLayout is checked only after CreateDialog has returned true, so the failure test
        // reaches a layout failure past that call.
        if (!CreateDialog("Probe", "OK", "Cancel", false, true, true) || failLayout) return false;
        if (!m_name.Create(this, {}, 20, 1) || !m_flag.Create(this, "Flag") || !m_length.Create(this, 0, 10, 3) ||
            !m_list.Create(this, 30, 10) || !m_tabs.Create(this) || !m_pane.Create(this, "Pane", true) ||
            !m_paneCheck.Create(this, "Inner") || !m_button.Create(this, "Do"))
            return false;
        // Each control is placed relative to one placed before it, so this order matters: flag
        // below name, length right of flag, then list, tabs and button stacked below.
        PlaceFirst(m_name);
        PlaceBelow(m_name, m_flag, 0, 0);
        PlaceRight(m_flag, m_length, 0, 0);
        PlaceBelow(m_flag, m_list, 0, 0);
        PlaceBelow(m_list, m_tabs, 0, 0);
        PlaceBelow(m_tabs, m_button, 0, 0);
        // The pane joins the tab control after the tabs are placed, and its check box is placed
        // inside the pane, not the dialog.
        m_tabs.AddPane(m_pane);
        m_pane.PlaceFirst(m_paneCheck);
        return true;
    }
    // The name binding carries the settings key "LastName", which fills it at setup and is stored
    // again on OK only, as the cancel case below shows.
    void OnDefineDataExchange() override {
        AddTextBinding(kName, &name, "LastName");
        AddCheckBinding(kFlag, &flag);
        AddRealBinding(kLength, &length, 3);
    }
    // Base setup runs first, and the log shows "pane setup" right after "setup"; the column key
    // "LBCOL1" is where the list's width is remembered, with 80 used when no valid width is
    // stored.
    void OnSetup() override {
        log.push_back("setup");
        RVDialog::OnSetup();
        GetListBrowserByID(kList)->AddColumn("Name", "LBCOL1", 80);
        for (const char* row : {"a", "b"}) m_list.AddRow(row, 0);
    }
    void OnAfterSetup() override { log.push_back("after setup"); }
    // Runs after setup and each event: the length control is enabled only while the bound flag is
    // true, so it starts disabled and follows a click on the flag.
    void OnUpdateUI() override {
        log.push_back("update");
        RVDialog::OnUpdateUI();
        m_length.Enable(flag);
    }
    // Logs the item, then hands it to the table dispatch, which ignores items without a handler
    // entry.
    void DispatchControlEvent(int32_t itemId, RVDialogEventArgs& args) override {
        log.push_back("control " + std::to_string(itemId));
        RVHandlerTableDialog::DispatchControlEvent(itemId, args);
    }

    // tablesBuilt counts the calls, so a run that builds the table once shows 1; the button
    // handler counts clicks and the list handler stores each event's kind, row and column.
    static void BuildEventHandlers(CDialogEventHandlerTable<ProbeDialog>& table) {
        ++tablesBuilt;
        table[kButton].controlHandler = [](ProbeDialog* dialog, int32_t, RVDialogEventArgs&) { ++dialog->clicks; };
        table[kList].listBrowserHandler = [](ProbeDialog* dialog, int32_t, RVListBrowserEventArgs& args) {
            int32_t kind = 0, row = 0, column = 0;
            args.GetEventInfo(kind, row, column);
            dialog->listEvents.push_back({kind, row, column});
        };
    }

    // Static, so shared by every ProbeDialog; the fixture resets it before each test.
    static inline int tablesBuilt = 0;
    bool failLayout = false;
    TXString name;
    bool flag = false;
    double length = 0;
    int clicks = 0;
    std::vector<std::array<int32_t, 3>> listEvents;
    Log log;

private:
    RVEditTextCtrl m_name{kName};
    RVCheckButtonCtrl m_flag{kFlag};
    RVEditRealCtrl m_length{kLength};
    RVListBrowserCtrl m_list{kList};
    RVTabCtrl m_tabs{kTabs};
    // The pane keeps a reference to log, which is declared earlier and so built first, since
    // members are built in declaration order.
    ProbePane m_pane{kPane, log};
    RVCheckButtonCtrl m_paneCheck{kPaneCheck};
    RVPushButtonCtrl m_button{kButton};
};

class DialogFrameworkTest : public ModuleFixture {
protected:
    // tablesBuilt outlives a test, so each test starts it at zero.
    DialogFrameworkTest() { ProbeDialog::tablesBuilt = 0; }
    void Script(DialogScript script) { engine.Dialogs().Script(std::move(script)); }
    // The result starts empty, so a key never written reads as an empty text.
    TXString Saved(const TXString& key) {
        TXString value;
        engine.SavedSettings().Read("Probe", key, value);
        return value;
    }
    // Needs a run to have happened, since the last run is dereferenced.
    const StandIn::DialogRun& LastRun() { return *engine.Dialogs().LastRun(); }
};

}  // namespace

TEST_F(DialogFrameworkTest, EventsReachTheDialogInTheHostsOrder) {
    ProbeDialog dialog;
    // Typing in the name sends item 3 and clicking the pane's check box sends 9; OK ends the run.
    Script(DialogScript().SetText(ProbeDialog::kName, "Riser").Click(ProbeDialog::kPaneCheck).OK());
    EXPECT_EQ(dialog.RunDialog({}), 1);
    // After setup and after each event one update pass runs, dialog then pane; each event reaches
    // the dialog and then the pane, and the OK that ends the run adds no entry.
    EXPECT_EQ(dialog.log,
              (Log{"setup", "pane setup", "after setup", "update", "pane update", "control 3", "pane control 3",
                   "update", "pane update", "control 9", "pane control 9", "update", "pane update"}));
    EXPECT_EQ(dialog.name, TXString("Riser"));
    // The window is closed again once RunDialog returns.
    EXPECT_EQ(engine.Dialogs().OpenCount(), 0u);
}

TEST_F(DialogFrameworkTest, HandlerTableIsBuiltOnTheFirstDispatchedEvent) {
    ProbeDialog dialog;
    Script(DialogScript()
               .Check([](const DialogModel&) { EXPECT_EQ(ProbeDialog::tablesBuilt, 0); })
               .Click(ProbeDialog::kFlag)  // no entry: ignored
               .Click(ProbeDialog::kButton)
               .Click(ProbeDialog::kButton)
               .ClickCell(ProbeDialog::kList, 1, 0)
               .OK());
    EXPECT_EQ(dialog.RunDialog({}), 1);
    // Four events arrived but the table was built only once.
    EXPECT_EQ(ProbeDialog::tablesBuilt, 1);
    EXPECT_EQ(dialog.clicks, 2);
    // The flag click reached no handler, both button clicks counted, and the cell click arrived
    // with row 1 and column 0.
    EXPECT_EQ(dialog.listEvents, (std::vector<std::array<int32_t, 3>>{{RVListEvent::kCellClicked, 1, 0}}));
}

TEST_F(DialogFrameworkTest, BoundValuesFollowTheControlsAndRememberedOnesComeBack) {
    // The remembered name is stored first, so setup must show it instead of the field's empty
    // value.
    engine.SavedSettings().Write("Probe", "LastName", "Main");
    ProbeDialog dialog;
    dialog.length = 250;
    Script(DialogScript()
               .Check([](const DialogModel& shown) {
                   // Before any event the dialog shows the remembered name and the field's own
                   // length, with the length disabled because flag is false.
                   EXPECT_EQ(shown.Find(ProbeDialog::kName)->text, TXString("Main"));
                   EXPECT_EQ(shown.Find(ProbeDialog::kLength)->real, 250);
                   EXPECT_FALSE(shown.Find(ProbeDialog::kLength)->enabled);
               })
               .Click(ProbeDialog::kFlag)  // the update call enables the length
               .SetReal(ProbeDialog::kLength, 400)
               .SetText(ProbeDialog::kName, "Branch")
               .OK());
    EXPECT_EQ(dialog.RunDialog({}), 1);
    EXPECT_TRUE(dialog.flag);
    EXPECT_EQ(dialog.length, 400);
    // OK stores the bound name back under its key.
    EXPECT_EQ(Saved("LastName"), TXString("Branch"));

    ProbeDialog cancelled;
    Script(DialogScript().SetText(ProbeDialog::kName, "Other").Cancel());
    // Cancel returns 2 and keeps the typed name out of the settings.
    EXPECT_EQ(cancelled.RunDialog({}), 2);
    EXPECT_EQ(Saved("LastName"), TXString("Branch"));  // only OK remembers
}

TEST_F(DialogFrameworkTest, WindowAndColumnWidthsAreRememberedAtClose) {
    engine.SavedSettings().Write("Probe", "LBCOL1", "120");
    {
        ProbeDialog dialog;
        // Moving to (30, 40) and resizing to 600 by 500 gives bounds 30 40 630 540: left and top,
        // then left plus width and top plus height.
        Script(DialogScript().Move(30, 40).Resize(600, 500).Cancel());
        dialog.RunDialog({});
        // The stored 120 replaced the 80 set in OnSetup.
        EXPECT_EQ(LastRun().shown.Find(ProbeDialog::kList)->list.GetColumn(0)->width, 120);
    }
    // The dialog's block has ended, and the bounds were stored even though the run was cancelled.
    EXPECT_EQ(Saved("ProbeDialog"), TXString("30 40 630 540"));
    EXPECT_EQ(Saved("LBCOL1"), TXString("120"));

    // A remembered width out of range is not taken.
    engine.SavedSettings().Write("Probe", "LBCOL1", "5");
    ProbeDialog again;
    again.RunDialog({});
    // The next run opens at the saved bounds, while the column falls back to the 80 from OnSetup.
    EXPECT_EQ(LastRun().shown.bounds, (RVDialogRect{30, 40, 630, 540}));
    EXPECT_EQ(LastRun().shown.Find(ProbeDialog::kList)->list.GetColumn(0)->width, 80);
}

TEST_F(DialogFrameworkTest, FailedLayoutRunsNoHandlerAndLeavesNoWindow) {
    {
        ProbeDialog dialog;
        dialog.failLayout = true;
        Script(DialogScript().OK());
        // RunDialog gives 0 when layout fails, and no setup or update ran, so the log stays empty.
        EXPECT_EQ(dialog.RunDialog({}), 0);
        EXPECT_TRUE(dialog.log.empty());
    }
    EXPECT_EQ(engine.Dialogs().OpenCount(), 0u);
    EXPECT_TRUE(engine.Dialogs().Runs().empty());
    // The script was never played, so it is still queued after the run.
    EXPECT_EQ(engine.Dialogs().PendingScripts(), 1u);
}
