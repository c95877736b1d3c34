// The settings dialogs' edit-symbol button: the host edits a definition only
// once the dialog is closed, so the button confirms the dialog with every
// pending change; it asks first, and No leaves everything as it was.
#include <vector>

#include "DialogReaders.h"
#include "ModuleFixture.h"
#include "Symbols.h"
#include "dialogs/settings/CMepSettingsDialog.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"
#include "settings/DefaultProfile.h"
#include "settings/DuctSettings.h"

using namespace Norvaskel;
using StandIn::DialogScript;

namespace settings_edit_symbol_tests {

using Frame = RVFC::RVUI::CMepSettingsDialog;

// Creates a symbol definition "Riser" with its definition flag at 1, and saves ducting settings
// whose rise symbol names it and whose extrude-content option is off. The save happens inside an
// undo step.
class SettingsEditSymbolTest : public ModuleFixture {
protected:
    SettingsEditSymbolTest() {
        WriteDefaultProfile(0);
        definition = engine.Handle(StandIn::CreateSymbolDefinition(doc(), "Riser"));
        // The yes case expects this flag to read 0 after the run; the no case expects it unchanged
        // at 1.
        gSDK->SetObjectPropertyByCode(definition, RVPropertyCode::kSymbolDefinitionFlag, int32_t(1));
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        DuctSettings settings;
        settings.Symbol_Rise.Name = "Riser";
        settings.Performance_ExtrudeContent = false;
        EXPECT_TRUE(settings.Save());
    }
    // Returns -1 if the property read does not write the flag.
    int32_t Flag() {
        int32_t flag = -1;
        gSDK->GetObjectPropertyByCode(definition, RVPropertyCode::kSymbolDefinitionFlag, flag);
        return flag;
    }
    RVHandle definition = nullptr;
};

}  // namespace settings_edit_symbol_tests

using namespace settings_edit_symbol_tests;

TEST_F(SettingsEditSymbolTest, EditingASymbolKeepsThePendingChangesOnlyWhenTheUserAgrees) {
    struct Case {
        const char* name;
        int16_t answer;
        int32_t result;  // of the dialog
        bool extruded;   // the pending change kept
        int32_t flag;
    };
    // With "no" (answer 0), the dialog stays open and the script's Cancel ends it with 2, so the
    // extrude toggle is lost. With "yes", Edit closes it as OK with 1 and keeps the toggle.
    for (const Case& c : std::vector<Case>{{"no", 0, 2, false, 1}, {"yes", 1, 1, true, 0}}) {
        SCOPED_TRACE(c.name);
        const size_t asked = engine.Alerts().Entries().size();
        engine.Alerts().ScriptAnswer(c.answer);
        // Row 0 is the rise symbol. The trailing Cancel is reached only when the dialog is still
        // open after Edit.
        engine.Dialogs().Script(DialogScript()
                                    .Click(Frame::kExtrudeContent)
                                    .SelectRows(Frame::kSymbols, {0})
                                    .Click(Frame::kEditSymbol)
                                    .Cancel());
        ASSERT_TRUE(engine.Menus().Run("DuctingSettings"));
        ExpectNoRefusedSteps(engine);
        EXPECT_EQ(engine.Dialogs().LastRun()->result, c.result);
        // Clears the runs so that the next case's LastRun is its own.
        engine.Dialogs().ClearRuns();
        EXPECT_EQ(engine.Alerts().Entries().size(), asked + 1) << "one question";
        EXPECT_EQ(DuctSettings().Performance_ExtrudeContent, c.extruded);
        EXPECT_EQ(Flag(), c.flag);
    }
}
