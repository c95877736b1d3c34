#include "ModuleFixture.h"
#include "rvfc/SDKLayer.h"
#include "rvfc/ui/RVTextControls.h"
#include "ui/dialogs/RVUndoDialog.h"

using namespace RVFC::RVUI;
using StandIn::DialogScript;
using Calls = std::vector<std::string>;

namespace {

// Renames a layer while it is open, recording it with the dialog's step.
class RenameDialog : public RVUndoDialog {
public:
    // The 21 passed to the base shows up in the journal as "BeginUndoEvent 21".
    RenameDialog(TXString stepName, RVHandle layer) : RVUndoDialog(21, std::move(stepName)), m_layer(layer) {}

    bool CreateDialogLayout() override {
        // CreateDialog runs before failLayout is read, so a failing layout still has a created
        // dialog; RunDialog then returns 0 and OnSetup never runs.
        if (!CreateDialog("Rename", "OK", "Cancel", false, false, false) || failLayout) return false;
        return m_name.Create(this, "Renamed", 20, 1) && PlaceFirst(m_name);
    }
    void OnDefineDataExchange() override {}
    // The base setup runs first. RecordBeforeModify comes before the rename so the step can put
    // the old name back; the journal shows it after the step is named.
    void OnSetup() override {
        RVUndoDialog::OnSetup();
        m_undoScope.RecordBeforeModify(m_layer);
        gSDK->SetObjectName(m_layer, m_name.GetText());
    }

    // This is public so a test can make the layout step report failure.
    bool failLayout = false;

private:
    RVHandle m_layer;
    RVEditTextCtrl m_name{3};
};

class UndoDialogTest : public ModuleFixture {
protected:
    // Without KeepUndoCalls the journal would not collect the calls that calls() and Count() read.
    UndoDialogTest() { engine.Journal().KeepUndoCalls(); }
    RVHandle Layer() { return handle(doc().ActiveLayer()); }
    Calls& calls() { return engine.Journal().UndoCalls(); }
    // This counts journal entries that equal `call` exactly, so "EndUndoEvent" does not match
    // "CancelUndoEvent".
    size_t Count(const std::string& call) { return std::count(calls().begin(), calls().end(), call); }
};

}  // namespace

TEST_F(UndoDialogTest, CancelDiscardsTheStepWhenTheDialogGoesAway) {
    const std::string before = doc().Dump();
    {
        RenameDialog dialog("Edit layers", Layer());
        engine.Dialogs().Script(DialogScript().Cancel());
        EXPECT_EQ(dialog.RunDialog({}), 2);
        EXPECT_EQ(gSDK->GetObjectName(Layer()), TXString("Renamed"));
        // The caller's own work after the run falls into the same step.
        gSDK->SetObjectName(Layer(), "Changed by the caller");
        // The step is still open here, so nothing has been cancelled yet.
        EXPECT_EQ(Count("CancelUndoEvent"), 0u);
    }
    // CloseUndoEvent comes first, so any step that was already open is closed before the dialog
    // begins its own.
    EXPECT_EQ(calls(), (Calls{"CloseUndoEvent", "BeginUndoEvent 21", "NameUndoEvent Edit layers",
                              "UndoRecordBeforeModify", "CancelUndoEvent"}));
    // Cancelling on destruction undoes both the dialog's rename and the caller's later rename.
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(UndoDialogTest, OkKeepsTheStepWhenTheDialogGoesAway) {
    const std::string before = doc().Dump();
    {
        RenameDialog dialog("Edit layers", Layer());
        engine.Dialogs().Script(DialogScript().OK());
        EXPECT_EQ(dialog.RunDialog({}), 1);
        // OK alone does not end the step; it ends one line later, when the dialog goes out of
        // scope.
        EXPECT_EQ(Count("EndUndoEvent"), 0u);
    }
    EXPECT_EQ(Count("EndUndoEvent"), 1u);
    EXPECT_EQ(Count("CancelUndoEvent"), 0u);
    EXPECT_EQ(gSDK->GetObjectName(Layer()), TXString("Renamed"));
    // The whole run makes one history entry, named after the step.
    ASSERT_EQ(engine.Undo().History().size(), 1u);
    EXPECT_EQ(engine.Undo().History()[0].name, TXString("Edit layers"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(UndoDialogTest, UnnamedStepAndFailedLayoutStillEndTheStep) {
    {
        RenameDialog dialog("", Layer());
        dialog.failLayout = true;
        EXPECT_EQ(dialog.RunDialog({}), 0);
    }
    // An empty step name adds no NameUndoEvent, and the failed layout skips OnSetup, so there is
    // no UndoRecordBeforeModify. A result of 0 still ends the step rather than cancelling it.
    EXPECT_EQ(calls(), (Calls{"CloseUndoEvent", "BeginUndoEvent 21", "EndUndoEvent"}));
}

TEST_F(UndoDialogTest, DialogWithoutScriptIsCancelled) {
    const std::string before = doc().Dump();
    {
        RenameDialog dialog("Edit layers", Layer());
        EXPECT_EQ(dialog.RunDialog({}), 2);
    }
    EXPECT_EQ(Count("CancelUndoEvent"), 1u);
    EXPECT_EQ(doc().Dump(), before);
}
