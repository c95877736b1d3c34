/*
 * Tests cPathManager. It builds its node list from a 64-entry built-in table plus an optional
 * PathManager.xml in the user folder, keeping the list sorted by name. It stores each node's
 * choices by index in the document record "NK_R_PathManager" through RVDataSerializerSimple and
 * matches them back by category and setting. ApplyToHost turns enabled nodes into saved-setting
 * writes or refusals. The tests also cover surviving a document save and reopen, undo, and the
 * question asked when an opened document manages folders.
 */
#include <algorithm>
#include <stdexcept>

#include "ModuleFixture.h"
#include "TempFolder.h"
#include "UserFolder.h"
#include "core/host/ModuleRecordFormats.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "workspace/paths/cPathManager.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVRecordFormatObj;
using RVFC::Tools::RVDataSerializerSimple;

namespace path_manager_tests {

// In its own base so the TempFolder exists before ModuleFixture is constructed with a config built
// from it.
struct WithTemp {
    TempFolder temp;
};

}  // namespace path_manager_tests

class PathManagerTest : public path_manager_tests::WithTemp, public ModuleFixture {
protected:
    PathManagerTest() : ModuleFixture(UserFolderConfig(temp)) {}

    // One child of "Nodes"; a null field leaves its element out.
    static std::string Child(const char* name, const char* category, const char* setting, const char* isFolder,
                             const char* owner, const char* tag = "Node") {
        // The tag parameter lets a child use another element name, such as "Dialog", to show the
        // reader does not require "Node".
        std::string xml = std::string("  <") + tag + ">";
        const std::pair<const char*, const char*> fields[] = {
            {"Name", name}, {"Category", category}, {"Setting", setting}, {"IsFolder", isFolder}, {"Owner", owner}};
        for (const auto& [element, value] : fields)
            if (value) xml += std::string("<") + element + ">" + value + "</" + element + ">";
        return xml + "</" + tag + ">\n";
    }
    static std::string NodesFile(const std::string& children) {
        return "<?xml version=\"1.0\"?>\n<Nodes>\n" + children + "</Nodes>\n";
    }
    // Find returns null for a missing name. Node throws instead, so a misnamed row fails the test
    // rather than dereferencing past the end.
    static const PathManagerNode* Find(const cPathManager& manager, const TXString& name) {
        const auto it = std::find_if(manager.Nodes.begin(), manager.Nodes.end(),
                                     [&](const PathManagerNode& node) { return node.Name == name; });
        return it == manager.Nodes.end() ? nullptr : &*it;
    }
    static PathManagerNode& Node(cPathManager& manager, const TXString& name) {
        const auto it = std::find_if(manager.Nodes.begin(), manager.Nodes.end(),
                                     [&](const PathManagerNode& node) { return node.Name == name; });
        if (it == manager.Nodes.end()) throw std::runtime_error("no node " + name.str());
        return *it;
    }
    static TXString Localised(const char* key) { return TXString::LoadLocalized("PathManager", key); }

    // The path is relative to the temporary user folder, where cPathManager looks for its extra
    // node file.
    void WriteFile(const std::string& content) { temp.Write("Norvaskel/PathManager.xml", content); }
    TXString Saved(const char* category, const char* key) {
        TXString value;
        engine.SavedSettings().Read(category, key, value);
        return value;
    }
};

// With no file and nothing stored, all 64 nodes are off, in own-folder mode with empty parts, and
// sorted by NodeNameLess. Constructing the manager creates the record format. Apply writes nothing
// whether management is on or off, because no node is enabled, and the settings count is
// unchanged.
TEST_F(PathManagerTest, WithoutItsFileAFreshDocumentHoldsTheBuiltInDialogsAllUnmanaged) {
    const size_t settingsBefore = engine.SavedSettings().Size();
    cPathManager manager;
    ASSERT_EQ(manager.Nodes.size(), 64u);
    EXPECT_FALSE(manager.IsActive);
    EXPECT_TRUE(manager.GlobalPath.IsEmpty());
    for (const PathManagerNode& node : manager.Nodes) {
        EXPECT_FALSE(node.Enabled) << node.Name.str();
        EXPECT_EQ(node.Mode, PMS_Custom);
        EXPECT_TRUE(node.CustomPath.IsEmpty() && node.RelativePath.IsEmpty());
    }
    EXPECT_TRUE(std::is_sorted(manager.Nodes.begin(), manager.Nodes.end(), NodeNameLess));
    ASSERT_NE(Find(manager, Localised("OpenDrawing")), nullptr);
    ASSERT_NE(Find(manager, "Choose folder"), nullptr);
    EXPECT_EQ(Find(manager, "Choose folder")->Category, "FolderChooserDialog");
    // The format is made for the document to keep its choices in.
    EXPECT_EQ(gSDK->GetObjectTypeCode(gSDK->FindObjectByName("NK_R_PathManager")), RVObjectType::kRecordFormat);

    EXPECT_TRUE(manager.ApplyToHost().writes.empty());
    manager.IsActive = true;
    EXPECT_TRUE(manager.ApplyToHost().writes.empty());
    EXPECT_EQ(engine.SavedSettings().Size(), settingsBefore);
}

// The raw table is in fixed order, not sorted. Entry 8 is a folder-chooser setting ending in ":"
// with IsFolder false, and entry 13 has IsFolder true. The last five export entries list five
// years in descending order. With hostMajorVersion 30 they run from 2024 down to 2020.
TEST_F(PathManagerTest, TheBuiltInTableEndsWithTheFiveReleasesBeforeTheRunningHost) {
    std::vector<PathManagerNode> table = cPathManager::AddBuiltInNodes();
    ASSERT_EQ(table.size(), 64u);
    EXPECT_EQ(table[0].Setting, "default_path/TOpen_Rerurevidez_Drawing/");
    EXPECT_EQ(table[0].Owner, Localised("DefaultOwner"));
    EXPECT_EQ(table[8].Name, "Import from folder");
    EXPECT_EQ(table[8].Setting, "default_path/TSource_Folder:");
    EXPECT_EQ(table[8].Category, "FolderChooserDialog");
    EXPECT_FALSE(table[8].IsFolder);
    EXPECT_TRUE(table[13].IsFolder);  // Revit import
    EXPECT_EQ(table[57].Category, "Norvaskel");
    EXPECT_EQ(table[57].Setting, "default_path/TExport_File_for_Worksheet");
    EXPECT_EQ(table[58].Setting, "default_path/TImport_File_for_Worksheet");
    EXPECT_EQ(table[58].Owner, "<Norvaskel>");
    const char* years[] = {"2022", "2021", "2020", "2019", "2018"};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(table[59 + k].Name, Localised("Export RVX") + " " + years[k]);
        EXPECT_EQ(table[59 + k].Setting, TXString("default_path/TExport_Rerurevidez_") + years[k] + "_Drawing/");
        EXPECT_EQ(table[59 + k].Category, "IFileChooserDialog");
    }

    engine.Session().hostMajorVersion = 30;
    table = cPathManager::AddBuiltInNodes();
    EXPECT_EQ(table[59].Setting, "default_path/TExport_Rerurevidez_2024_Drawing/");
    EXPECT_EQ(table[63].Setting, "default_path/TExport_Rerurevidez_2020_Drawing/");
}

// Kept from the file are Survey; One, whose "1" is not read as true; Blank, where " TRUE" with a
// leading space is false and an empty owner is allowed; PDF from file, which replaces the built-in
// PDF import because category and setting match ignoring case; and both twins. NoOwner and
// NoSetting lack an element and are dropped. Module is dropped, and so is Host, whose owner is the
// default owner in lower case. That gives 64 − 1 + 6 = 69.
TEST_F(PathManagerTest, TheFileAddsOtherProvidersDialogsAndReplacesBuiltInOnesOfTheSameKey) {
    const std::string defaultOwner = Localised("DefaultOwner").str();
    std::string lowerOwner = defaultOwner;
    std::transform(lowerOwner.begin(), lowerOwner.end(), lowerOwner.begin(), ::tolower);
    WriteFile(
        NodesFile(Child("Survey", "IFileChooserDialog", "default_path/TSurvey/", "true", "Survey tools") +
                  Child("One", "IFileChooserDialog", "default_path/TOne/", "1", "norvaskel tools", "Dialog") +
                  Child("Blank", "IFileChooserDialog", "default_path/TBlank/", " TRUE", "") +
                  Child("NoOwner", "IFileChooserDialog", "default_path/TNoOwner/", "true", nullptr) +
                  Child("NoSetting", "IFileChooserDialog", nullptr, "true", "x") +
                  Child("Module", "IFileChooserDialog", "default_path/TModule/", "true", "Norvaskel tools") +
                  Child("Host", "IFileChooserDialog", "default_path/THost/", "true", lowerOwner.c_str()) +
                  Child("PDF from file", "ifilechooserdialog", "DEFAULT_PATH/TIMPORT_PDF/", "false", "PDF tools") +
                  Child("Twin B", "X", "default_path/TTwin/", "false", "t") +
                  Child("Twin A", "X", "default_path/TTwin/", "false", "t")));
    cPathManager manager;
    // 64 built-in, one of them replaced, and six of the file's ten.
    EXPECT_EQ(manager.Nodes.size(), 69u);
    EXPECT_TRUE(std::is_sorted(manager.Nodes.begin(), manager.Nodes.end(), NodeNameLess));
    ASSERT_NE(Find(manager, "Survey"), nullptr);
    EXPECT_TRUE(Find(manager, "Survey")->IsFolder);
    ASSERT_NE(Find(manager, "One"), nullptr);
    EXPECT_FALSE(Find(manager, "One")->IsFolder);
    ASSERT_NE(Find(manager, "Blank"), nullptr);
    EXPECT_FALSE(Find(manager, "Blank")->IsFolder);
    for (const char* dropped : {"NoOwner", "NoSetting", "Module", "Host"}) EXPECT_EQ(Find(manager, dropped), nullptr);
    EXPECT_NE(Find(manager, "PDF from file"), nullptr);
    EXPECT_EQ(Find(manager, Localised("Import_PDF")), nullptr);
    ASSERT_NE(Find(manager, "Twin A"), nullptr);
    ASSERT_NE(Find(manager, "Twin B"), nullptr);

    // An entry stored for one twin belongs to the twin that sorts first;
    // the later of two entries for it wins.
    Node(manager, "Twin A").CustomPath = "/a";
    Node(manager, "Twin B").CustomPath = "/b";
    Node(manager, "Twin B").Enabled = true;
    manager.Save();
    const cPathManager reloaded;
    EXPECT_EQ(Find(reloaded, "Twin A")->CustomPath, "/b");
    EXPECT_TRUE(Find(reloaded, "Twin A")->Enabled);
    EXPECT_TRUE(Find(reloaded, "Twin B")->CustomPath.IsEmpty());
    EXPECT_FALSE(Find(reloaded, "Twin B")->Enabled);
}

// Empty, non-XML, unclosed, wrongly rooted and empty-list files all leave exactly the 64 built-in
// nodes.
TEST_F(PathManagerTest, AFileThatIsNoNodeListGivesTheBuiltInDialogsOnly) {
    const std::string files[] = {
        "",
        "not xml at all",
        "<Nodes><Node><Name>unclosed",
        "<Other>" + Child("Survey", "IFileChooserDialog", "default_path/TSurvey/", "true", "Survey tools") + "</Other>",
        NodesFile(""),
    };
    for (const std::string& content : files) {
        WriteFile(content);
        EXPECT_EQ(cPathManager().Nodes.size(), 64u) << content;
    }
}

// Saves the document to disk, replaces it with a new one (where management is off again) and
// reopens it. Every node's choices must come back at the same index.
TEST_F(PathManagerTest, SavedSettingsComeBackWithTheDocument) {
    cPathManager manager;
    manager.IsActive = true;
    manager.GlobalPath = "D:/Work/Project A";
    PathManagerNode& open = Node(manager, Localised("OpenDrawing"));
    open.Enabled = true;
    open.Mode = PMS_ProjectDefault;
    PathManagerNode& pdf = Node(manager, Localised("Import_PDF"));
    pdf.Enabled = true;
    pdf.Mode = PMS_Relative;
    pdf.RelativePath = "Imports";
    PathManagerNode& folder = Node(manager, "Choose folder");
    folder.Mode = PMS_Custom;
    folder.CustomPath = "/srv/own";
    manager.Save();

    std::string error;
    const std::filesystem::path file = temp.path() / "paths.rvdoc";
    ASSERT_TRUE(engine.SaveDocument(file, error)) << error;
    engine.NewDocument();
    EXPECT_FALSE(cPathManager().IsActive);
    ASSERT_TRUE(engine.OpenDocument(file, error)) << error;

    const cPathManager reloaded;
    EXPECT_TRUE(reloaded.IsActive);
    EXPECT_EQ(reloaded.GlobalPath, "D:/Work/Project A");
    ASSERT_EQ(reloaded.Nodes.size(), manager.Nodes.size());
    for (size_t i = 0; i < manager.Nodes.size(); ++i) {
        const PathManagerNode& a = manager.Nodes[i];
        const PathManagerNode& b = reloaded.Nodes[i];
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.Enabled, b.Enabled) << a.Name.str();
        EXPECT_EQ(a.Mode, b.Mode) << a.Name.str();
        EXPECT_EQ(a.CustomPath, b.CustomPath) << a.Name.str();
        EXPECT_EQ(a.RelativePath, b.RelativePath) << a.Name.str();
    }
}

// With two extra file nodes there are 66 entries stored. After the file is removed and the list
// saved again with 64, keys 1 to 7 exist for index 63 but no longer for 64 or 65.
TEST_F(PathManagerTest, SavingAfterTheListShrankKeepsExactlyTheCurrentNodes) {
    WriteFile(NodesFile(Child("Survey", "IFileChooserDialog", "default_path/TSurvey/", "true", "S") +
                        Child("Scans", "IFileChooserDialog", "default_path/TScans/", "true", "S")));
    cPathManager longer;
    ASSERT_EQ(longer.Nodes.size(), 66u);
    longer.Save();
    std::filesystem::remove(temp.path() / "Norvaskel/PathManager.xml");
    cPathManager shorter;
    ASSERT_EQ(shorter.Nodes.size(), 64u);
    shorter.Save();

    RVDataSerializerSimple data(GetOrCreatePathManagerRecord(), kPathManagerTag);
    ASSERT_TRUE(data.Load());
    for (int16_t key = 1; key <= 7; ++key) {
        EXPECT_TRUE(data.HasValue(key, -1, 63)) << key;
        EXPECT_FALSE(data.HasValue(key, -1, 64)) << key;
        EXPECT_FALSE(data.HasValue(key, -1, 65)) << key;
    }
}

// Writes raw entries with the layout the manager uses. Key 1 is enabled, 2 the mode, 3 the
// sub-folder, 4 the own folder, and 5 to 7 are category, setting and owner. Entry 0 is taken.
// Entries 1 and 2 have modes out of range and are skipped. Entry 3 lacks its owner, so reading
// stops there and the complete entry 4 is not reached either.
TEST_F(PathManagerTest, DamagedStoredEntriesAreNotTaken) {
    const cPathManager fresh;
    RVDataSerializerSimple data(GetOrCreatePathManagerRecord(), kPathManagerTag);
    const auto write = [&](uint32_t i, const PathManagerNode& node, int16_t mode, bool withOwner) {
        data.WriteBool(1, -1, i, true);
        data.WriteShort(2, -1, i, mode);
        data.WriteText(3, -1, i, "Sub");
        data.WriteText(4, -1, i, "/own");
        data.WriteText(5, -1, i, node.Category);
        data.WriteText(6, -1, i, node.Setting);
        if (withOwner) data.WriteText(7, -1, i, node.Owner);
    };
    write(0, fresh.Nodes[0], PMS_Relative, true);
    write(1, fresh.Nodes[1], 7, true);            // a mode no dialog row can show
    write(2, fresh.Nodes[2], -3, true);           // the same, negative
    write(3, fresh.Nodes[3], PMS_Custom, false);  // short: reading stops here
    write(4, fresh.Nodes[4], PMS_Custom, true);
    ASSERT_TRUE(data.Save(false));

    const cPathManager loaded;
    EXPECT_TRUE(loaded.Nodes[0].Enabled);
    EXPECT_EQ(loaded.Nodes[0].Mode, PMS_Relative);
    EXPECT_EQ(loaded.Nodes[0].RelativePath, "Sub");
    for (size_t i = 1; i <= 4; ++i) {
        EXPECT_FALSE(loaded.Nodes[i].Enabled) << i;
        EXPECT_EQ(loaded.Nodes[i].Mode, PMS_Custom) << i;
        EXPECT_TRUE(loaded.Nodes[i].CustomPath.IsEmpty()) << i;
    }
}

// While off, nothing is written. Once on, open drawing gets the global folder, PDF import the
// global folder plus "Imports", and worksheet export its own "/srv/sheets" under category
// "Norvaskel". The "../.." path and the empty own folder are refused, giving 3 writes and 2
// refusals. The STL row is not enabled, so it is neither written nor refused.
TEST_F(PathManagerTest, ApplyingWritesTheFoldersOfManagedDialogsThatAreFolderPaths) {
    cPathManager manager;
    manager.GlobalPath = "D:/Work/Project A";
    PathManagerNode& open = Node(manager, Localised("OpenDrawing"));
    open.Enabled = true;
    open.Mode = PMS_ProjectDefault;
    PathManagerNode& pdf = Node(manager, Localised("Import_PDF"));
    pdf.Enabled = true;
    pdf.Mode = PMS_Relative;
    pdf.RelativePath = "Imports";
    PathManagerNode& sheets = Node(manager, Localised("Export_Worksheets"));
    sheets.Enabled = true;
    sheets.CustomPath = "/srv/sheets";
    PathManagerNode& escape = Node(manager, Localised("Import_DWF"));
    escape.Enabled = true;
    escape.CustomPath = "D:/Work/../../Windows";
    PathManagerNode& empty = Node(manager, Localised("Import_OBJ"));
    empty.Enabled = true;
    PathManagerNode& off = Node(manager, Localised("Import_STL"));
    off.CustomPath = "/srv/stl";

    EXPECT_TRUE(manager.ApplyToHost().writes.empty());  // not switched on
    EXPECT_FALSE(engine.SavedSettings().Contains("IFileChooserDialog", "default_path/TOpen_Rerurevidez_Drawing/"));

    manager.IsActive = true;
    const PathApplyPlan applied = manager.ApplyToHost();
    EXPECT_EQ(applied.writes.size(), 3u);
    EXPECT_EQ(Saved("IFileChooserDialog", "default_path/TOpen_Rerurevidez_Drawing/"), "D:/Work/Project A");
    EXPECT_EQ(Saved("IFileChooserDialog", "default_path/TImport_PDF/"), "D:/Work/Project A/Imports");
    EXPECT_EQ(Saved("Norvaskel", "default_path/TExport_File_for_Worksheet"), "/srv/sheets");
    ASSERT_EQ(applied.refused.size(), 2u);
    for (const char* key :
         {"default_path/TImport_DWF_Files/", "default_path/TImport_OBJ/", "default_path/TImport_STL_File/"})
        EXPECT_FALSE(engine.SavedSettings().Contains("IFileChooserDialog", key)) << key;
}

// The first save happens outside any undo step. The second is inside a committed UndoScope.
// Undoing that step must restore every part of the first save: off, "/before", the chooser
// enabled, and the own-folder mode.
TEST_F(PathManagerTest, SavingIsUndoneWithTheStepItWasMadeIn) {
    {
        cPathManager manager;
        manager.GlobalPath = "/before";
        Node(manager, "Choose folder").Enabled = true;
        manager.Save();
    }
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Paths");
        step.SetCommit(true);
        cPathManager manager;
        manager.IsActive = true;
        manager.GlobalPath = "/after";
        Node(manager, "Choose folder").Enabled = false;
        Node(manager, "Open settings").Mode = PMS_ProjectDefault;
        manager.Save();
    }
    ASSERT_TRUE(engine.Undo().UndoLast());
    const cPathManager restored;
    EXPECT_FALSE(restored.IsActive);
    EXPECT_EQ(restored.GlobalPath, "/before");
    EXPECT_TRUE(Find(restored, "Choose folder")->Enabled);
    EXPECT_EQ(Find(restored, "Open settings")->Mode, PMS_Custom);
}

// When another object already holds the record's name, the manager keeps its defaults, Save stores
// nothing, and the group keeps the name.
TEST_F(PathManagerTest, ANameHeldByAnotherObjectLeavesTheDefaultsAndStoresNothing) {
    const RVHandle group = gSDK->CreateEmptyGroup();
    gSDK->SetObjectName(group, "NK_R_PathManager");
    cPathManager manager;
    EXPECT_EQ(manager.Nodes.size(), 64u);
    EXPECT_FALSE(manager.IsActive);
    manager.IsActive = true;
    manager.Save();
    EXPECT_FALSE(cPathManager().IsActive);
    EXPECT_EQ(gSDK->FindObjectByName("NK_R_PathManager"), group);
}

// Opening a document that manages folders.
class PathManagerOpeningTest : public PathManagerTest {
protected:
    // Updates are started so that Notify reaches the handlers.
    PathManagerOpeningTest() { engine.Updates().Start(); }

    // Delivers the RVTag "DOCC" update to the started handlers.
    void Notify() { engine.Updates().Notify(RVTag("DOCC")); }
    // The document manages two dialogs, one with a folder that is no path.
    void ManageFolders() {
        cPathManager manager;
        manager.IsActive = true;
        manager.GlobalPath = "D:/Work/Project A";
        Node(manager, Localised("OpenDrawing")).Enabled = true;
        Node(manager, Localised("OpenDrawing")).Mode = PMS_ProjectDefault;
        Node(manager, Localised("Import_PDF")).Enabled = true;
        Node(manager, Localised("Import_PDF")).Mode = PMS_Relative;
        Node(manager, Localised("Import_PDF")).RelativePath = "Imports";
        Node(manager, Localised("Import_DWF")).Enabled = true;
        // This relative text fails IsFolderPathText, so this row is never offered or written.
        Node(manager, Localised("Import_DWF")).CustomPath = "..\\..\\Windows";
        manager.Save();
    }
    // Counts only Question alerts, so other alerts do not change the result.
    size_t Questions() {
        return static_cast<size_t>(std::count_if(
            engine.Alerts().Entries().begin(), engine.Alerts().Entries().end(),
            [](const StandIn::AlertLog::Entry& entry) { return entry.kind == StandIn::AlertLog::Kind::Question; }));
    }
};

// The first update asks once. The message holds the count 2 for the two applicable folders, and
// the advice lists the PDF folder but not the refused DWF one. With no answer queued, nothing is
// written. Answer 1 applies both folders. A third update finds them already in place and asks
// nothing.
TEST_F(PathManagerOpeningTest, ADocumentsFoldersAreAppliedOnlyWhenTheUserAgrees) {
    ManageFolders();
    Notify();  // no answer: the folders stay the user's
    ASSERT_EQ(Questions(), 1u);
    const StandIn::AlertLog::Entry& question = engine.Alerts().Entries().back();
    EXPECT_NE(question.message.str().find('2'), std::string::npos);
    EXPECT_NE(question.advice.str().find("D:/Work/Project A/Imports"), std::string::npos);
    EXPECT_EQ(question.advice.str().find("Windows"), std::string::npos);
    EXPECT_FALSE(engine.SavedSettings().Contains("IFileChooserDialog", "default_path/TOpen_Rerurevidez_Drawing/"));

    engine.Alerts().ScriptAnswer(1);
    Notify();
    EXPECT_EQ(Questions(), 2u);
    EXPECT_EQ(Saved("IFileChooserDialog", "default_path/TOpen_Rerurevidez_Drawing/"), "D:/Work/Project A");
    EXPECT_EQ(Saved("IFileChooserDialog", "default_path/TImport_PDF/"), "D:/Work/Project A/Imports");
    EXPECT_FALSE(engine.SavedSettings().Contains("IFileChooserDialog", "default_path/TImport_DWF_Files/"));

    // Folders already in place ask nothing.
    Notify();
    EXPECT_EQ(Questions(), 2u);
}

// A document that manages nothing asks nothing, yet the update still creates the record format in
// an undo step named "Manage Norvaskel defaults". With management off, even an enabled row with a
// folder is neither asked about nor written.
TEST_F(PathManagerOpeningTest, ADocumentThatManagesNothingAsksNothing) {
    Notify();
    EXPECT_EQ(Questions(), 0u);
    EXPECT_EQ(gSDK->GetObjectTypeCode(gSDK->FindObjectByName("NK_R_PathManager")), RVObjectType::kRecordFormat);
    EXPECT_EQ(engine.Undo().History().back().name, "Manage Norvaskel defaults");

    cPathManager manager;
    manager.IsActive = false;
    Node(manager, "Choose folder").Enabled = true;
    Node(manager, "Choose folder").CustomPath = "/srv/a";
    manager.Save();
    Notify();
    EXPECT_EQ(Questions(), 0u);
    EXPECT_FALSE(engine.SavedSettings().Contains("FolderChooserDialog", "default_path/TChoose_folder/"));
}
