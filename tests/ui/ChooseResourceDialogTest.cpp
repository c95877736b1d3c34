/*
 * Tests the dialog that lets a user choose a symbol resource, both when it fills a caller's
 * resource list and when it keeps its own. The fixture saves a library holding Tag-Circle and
 * Tag-Hexagon under a resources folder reached through folder entry {13, 1}. It also defines
 * Tag-Circle in the document itself, so the browser can list the document's symbol beside the
 * library's two. Dialogs run from scripts that choose items, inspect the model and press OK or
 * Cancel; the tests then check the result code, the chosen name, imports and the folders added.
 * TearDown requires every list obtained through NewContent to have been released.
 */
#include "DocumentFile.h"
#include "ModuleFixture.h"
#include "ResourceContent.h"
#include "Symbols.h"
#include "TempFolder.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/CChooseResourceDialog.h"

using RVFC::RVUI::CChooseResourceDialog;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace {

class ChooseResourceDialogTest : public WithTempFolder, public ModuleFixture {
protected:
    ChooseResourceDialogTest() : ModuleFixture(Config(temp)) {
        StandIn::Document library;
        for (const char* name : {"Tag-Circle", "Tag-Hexagon"}) StandIn::CreateSymbolDefinition(library, name);
        std::filesystem::create_directories(temp.path() / "resources/Norvaskel/MEP - Symbols");
        std::string error;
        StandIn::DocumentFile::Save(library, temp.path() / "resources/Norvaskel/MEP - Symbols/Labels.rvx", error);
        // Tag-Circle exists in the document as well as the library, which is why it is listed
        // twice and why choosing it imports nothing.
        StandIn::CreateSymbolDefinition(doc(), "Tag-Circle");
    }
    static StandIn::Engine::Config Config(const TempFolder& temp) {
        StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
        // Entry {13, 1} resolves to temp/resources, so the folder Norvaskel/MEP - Symbols/ handed
        // to the dialog reaches the saved library.
        config.folders = {{{13, 1}, temp.path() / "resources"}};
        return config;
    }
    // Each content made by NewContent must be passed to Release before the test ends, or the
    // host-made object count stays above zero.
    void TearDown() override { EXPECT_EQ(engine.Components().HostMadeObjectCount(), 0u) << "the list is released"; }

    // A resource list of the caller's, as panes keep one.
    StandIn::ResourceContent* NewContent() {
        IRVUnknown* object = nullptr;
        // The list is obtained through QueryInterface and cast to the concrete type so tests can
        // read its import count and folders. Resource type 16 is set before any dialog uses it.
        engine.Components().QueryInterface(IResourceContent::kID, &object);
        auto* content = static_cast<StandIn::ResourceContent*>(object);
        content->SetResourceType(16);
        return content;
    }
    void Release(IRVUnknown* object) { engine.Components().ReleaseInterface(object); }

    static std::vector<std::string> Shown(const DialogModel& dialog) {
        std::vector<std::string> names;
        for (const auto& choice : dialog.Find(CChooseResourceDialog::kBrowser)->choices)
            names.push_back(choice.text.str());
        return names;
    }
    // Item 1 is the OK button, as the button text checks in later tests confirm.
    static bool OkEnabled(const DialogModel& dialog) { return dialog.Find(1)->enabled; }
};

}  // namespace

TEST_F(ChooseResourceDialogTest, OkBringsALibrarySymbolInOnce) {
    StandIn::ResourceContent* content = NewContent();
    bool okAtFirst = true;
    // The script records OK's state before any choice is made, chooses Tag-Hexagon by text,
    // confirms that OK is now enabled, then presses it.
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) { okAtFirst = OkEnabled(d); })
                                .ChooseText(CChooseResourceDialog::kBrowser, "Tag-Hexagon")
                                .Check([](const DialogModel& d) { EXPECT_TRUE(OkEnabled(d)); })
                                .OK());
    {
        // The dialog lives only in this block, so the checks below run after it is destroyed, and
        // the caller's list must still hold the choice.
        CChooseResourceDialog dialog(content, {{13, "Norvaskel/MEP - Symbols/"}});
        EXPECT_EQ(dialog.RunDialog(""), 1);
        EXPECT_EQ(dialog.GetSelectedResourceName(), TXString("Tag-Hexagon"));
    }
    EXPECT_FALSE(okAtFirst) << "OK waits for a choice";
    EXPECT_EQ(Shown(engine.Dialogs().LastRun()->shown),
              (std::vector<std::string>{"Tag-Circle", "Tag-Circle", "Tag-Hexagon"}));
    // Only the chosen library symbol is imported, exactly once, and it arrives as a symbol
    // definition.
    EXPECT_EQ(content->ImportCount(), 1);
    EXPECT_EQ(gSDK->GetObjectTypeCode(gSDK->FindObjectByName("Tag-Hexagon")), RVObjectType::kSymbolDefinition);
    // The caller's list keeps the choice after the dialog has gone.
    TXString kept;
    content->GetSelectedName(kept);
    EXPECT_EQ(kept, TXString("Tag-Hexagon"));
    Release(content);
}

TEST_F(ChooseResourceDialogTest, ASymbolOfTheDocumentOrCancelImportsNothing) {
    StandIn::ResourceContent* content = NewContent();
    // Index 1 is one of the Tag-Circle entries, a name the document already has, so OK brings
    // nothing in.
    engine.Dialogs().Script(DialogScript().Choose(CChooseResourceDialog::kBrowser, 1).OK());
    {
        CChooseResourceDialog dialog(content, {{13, "Norvaskel/MEP - Symbols/"}});
        EXPECT_EQ(dialog.RunDialog(""), 1);
        EXPECT_EQ(dialog.GetSelectedResourceName(), TXString("Tag-Circle"));
    }
    // Cancel after choosing Tag-Hexagon returns 2 and imports nothing.
    engine.Dialogs().Script(DialogScript().ChooseText(CChooseResourceDialog::kBrowser, "Tag-Hexagon").Cancel());
    {
        // This dialog gets an empty folder list, so the content keeps only the one folder added by
        // the first dialog.
        CChooseResourceDialog dialog(content, {});
        EXPECT_EQ(dialog.RunDialog(""), 2);
    }
    EXPECT_EQ(content->ImportCount(), 0);
    EXPECT_EQ(gSDK->FindObjectByName("Tag-Hexagon"), nullptr);
    EXPECT_EQ(content->Folders().size(), 1u) << "an empty folder list adds nothing";
    Release(content);
}

TEST_F(ChooseResourceDialogTest, FoldersAreAddedInListOrder) {
    StandIn::ResourceContent* content = NewContent();
    { CChooseResourceDialog dialog(content, {{13, "Norvaskel/MEP - Symbols/"}, {13, "Norvaskel/Other/"}}); }
    EXPECT_EQ(content->Folders(),
              (std::vector<std::pair<int32_t, TXString>>{{13, "Norvaskel/MEP - Symbols/"}, {13, "Norvaskel/Other/"}}));
    Release(content);
}

TEST_F(ChooseResourceDialogTest, ItsOwnListStartsAtTheCurrentNameWithDefaultTexts) {
    engine.Dialogs().Script(DialogScript()
                                .Check([](const DialogModel& d) {
                                    EXPECT_TRUE(OkEnabled(d));
                                    EXPECT_EQ(d.Find(CChooseResourceDialog::kBrowser)->selected, 0);
                                })
                                .OK());
    // This constructor keeps its own list. Empty title and button texts fall back to Choose a
    // Symbol, OK and Cancel; folder specifier 0 adds no library; and the current name tag-circle
    // selects the document's Tag-Circle at index 0 despite the case difference, so OK is enabled
    // from the start.
    CChooseResourceDialog dialog("", "tag-circle", "", "", 0, "Norvaskel/MEP - Symbols/");
    EXPECT_EQ(dialog.RunDialog(""), 1);
    const StandIn::DialogRun& run = *engine.Dialogs().LastRun();
    EXPECT_EQ(run.title, TXString("Choose a Symbol"));
    EXPECT_EQ(run.shown.Find(1)->text, TXString("OK"));
    EXPECT_EQ(run.shown.Find(2)->text, TXString("Cancel"));
    EXPECT_EQ(Shown(run.shown), std::vector<std::string>{"Tag-Circle"}) << "folder specifier 0 adds no library";
    EXPECT_EQ(dialog.GetSelectedResourceName(), TXString("Tag-Circle"));
}

TEST_F(ChooseResourceDialogTest, GivenTextsAndALibraryAreUsed) {
    engine.Dialogs().Script(DialogScript().ChooseText(CChooseResourceDialog::kBrowser, "Tag-Hexagon").OK());
    // The given texts replace the defaults. Tag-Pentagon matches nothing listed, so OK starts
    // disabled until the script chooses Tag-Hexagon, which is then imported.
    CChooseResourceDialog dialog("Label Symbol", "Tag-Pentagon", "Use", "Keep", 13, "Norvaskel/MEP - Symbols/");
    EXPECT_EQ(dialog.RunDialog(""), 1);
    const StandIn::DialogRun& run = *engine.Dialogs().LastRun();
    EXPECT_EQ(run.title, TXString("Label Symbol"));
    EXPECT_EQ(run.shown.Find(1)->text, TXString("Use"));
    EXPECT_EQ(run.shown.Find(2)->text, TXString("Keep"));
    EXPECT_FALSE(OkEnabled(run.shown)) << "no listed symbol has the current name";
    EXPECT_NE(gSDK->FindObjectByName("Tag-Hexagon"), nullptr);
}

TEST_F(ChooseResourceDialogTest, WithoutAListNothingIsChosenOrBroughtIn) {
    engine.Dialogs().Script(DialogScript().OK());
    // A null list is accepted; there is then nothing to choose, and the name stays empty.
    CChooseResourceDialog dialog(nullptr, {{13, "Norvaskel/MEP - Symbols/"}});
    EXPECT_EQ(dialog.RunDialog(""), 2) << "OK stays disabled, so the host cancels";
    EXPECT_EQ(dialog.GetSelectedResourceName(), TXString());
}
