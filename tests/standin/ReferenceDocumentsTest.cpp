#include <gtest/gtest.h>

#include "Engine.h"
#include "Filing.h"
#include "HostSDK.h"
#include "TempFolder.h"

using namespace StandIn;

namespace reference_documents_tests {

// One host file object, handed back on destruction.
class HeldFile {
public:
    // QueryInterface answers 0 on success. On any other answer m_file stays null.
    explicit HeldFile(Engine& engine) : m_engine(engine) {
        IRVUnknown* object = nullptr;
        if (engine.Components().QueryInterface(FileInterface::kID, &object) == 0)
            m_file = static_cast<FileInterface*>(object);
    }
    ~HeldFile() {
        if (m_file) m_engine.Components().ReleaseInterface(m_file);
    }
    // The destructor releases the interface once, so copies are forbidden.
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    FileInterface* operator->() const { return m_file; }
    FileInterface* get() const { return m_file; }

private:
    Engine& m_engine;
    FileInterface* m_file = nullptr;
};

// A host whose template folder (120, user side) is a fresh folder.
class ReferenceDocumentsTest : public ::testing::Test {
protected:
    static Engine::Config ConfigFor(const TempFolder& temp) {
        Engine::Config config = Engine::DefaultConfig();
        config.folders[{RVFolderSelector::kTemplates, RVFolderUser::kUser}] = temp.path();
        return config;
    }
    // Members are built in declaration order. ConfigFor reads temp's path and file queries engine,
    // so temp, engine and file must stay in that order.
    ReferenceDocumentsTest() : engine(ConfigFor(temp)), sdk(engine.SDK()), file(engine) {
        // The file object names Reports.rvx in the user template folder, which starts empty.
        file->SetByLocation(RVFolderSelector::kTemplates, RVFolderUser::kUser, "Reports.rvx");
    }
    // The text of each logged reference call, in order.
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const auto& call : engine.References().Calls()) calls.push_back(call.what);
        return calls;
    }
    TXString Cell(const char* sheet, int32_t row, int32_t column) {
        TXString text;
        sdk.GetWorksheetCellFormula(sdk.FindObjectByName(sheet), row, column, text);
        return text;
    }

    TempFolder temp;
    Engine engine;
    HostSDK& sdk;
    HeldFile file;
};

TEST_F(ReferenceDocumentsTest, ATemplateIsMadeInANewDocumentAndWrittenToTheFileItClosesWith) {
    const RVHandle userSheet = sdk.CreateWorksheet("Mine", 2, 2);
    const std::string userDocument = engine.GetDocument().Dump();
    EXPECT_FALSE(file->ExistsOnDisk());

    // nullptr opens a new, empty reference document.
    ASSERT_TRUE(sdk.OpenReferenceDocument(nullptr, false));
    // The user's document waits aside: its handles name nothing meanwhile,
    // and its names are free in the reference document.
    EXPECT_EQ(sdk.FindObjectByName("Mine"), nullptr);
    TXString text;
    EXPECT_FALSE(sdk.GetWorksheetCellFormula(userSheet, 1, 1, text));
    const RVHandle sheet = sdk.CreateWorksheet("Mine", 2, 3);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sdk.SetWorksheetCellsFormula(sheet, {1, 0, 1, 0}, "=DATABASE(INOBJECT)"));
    // One at a time.
    EXPECT_FALSE(sdk.OpenReferenceDocument(nullptr, false));
    // Closing writes the document to the file object's location.
    EXPECT_TRUE(sdk.CloseReferenceDocument(file.get()));

    EXPECT_EQ(engine.GetDocument().Dump(), userDocument);
    EXPECT_TRUE(sdk.GetWorksheetCellFormula(userSheet, 1, 1, text));
    EXPECT_TRUE(file->ExistsOnDisk());

    // Opened again from its file, it holds what was made in it.
    ASSERT_TRUE(sdk.OpenReferenceDocument(file.get(), false));
    EXPECT_EQ(Cell("Mine", 1, 0), "=DATABASE(INOBJECT)");
    EXPECT_TRUE(sdk.CloseReferenceDocument(file.get()));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Open new", "Open new failed", "Close Reports.rvx", "Open Reports.rvx",
                                                 "Close Reports.rvx"}));
}

TEST_F(ReferenceDocumentsTest, UndoStepsInAReferenceDocumentLeaveTheUsersHistoryAlone) {
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    sdk.UndoRecordNewObject(sdk.CreateWorksheet("Mine", 1, 1));
    sdk.EndUndoEvent();
    const size_t userSteps = engine.Undo().History().size();

    ASSERT_TRUE(sdk.OpenReferenceDocument(nullptr, false));
    // The reference document starts with an empty undo history of its own.
    EXPECT_TRUE(engine.Undo().History().empty());
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    sdk.UndoRecordNewObject(sdk.CreateWorksheet("Theirs", 1, 1));
    sdk.EndUndoEvent();
    ASSERT_TRUE(sdk.CloseReferenceDocument(file.get()));

    ASSERT_EQ(engine.Undo().History().size(), userSteps);
    // Undoing the user's step removes Mine. Theirs went away with the reference document.
    EXPECT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(sdk.FindObjectByName("Mine"), nullptr);
    EXPECT_EQ(sdk.FindObjectByName("Theirs"), nullptr);
}

TEST_F(ReferenceDocumentsTest, AReadOnlyOrUnreadableDocumentIsNeverWritten) {
    // true opens the document read-only.
    ASSERT_TRUE(sdk.OpenReferenceDocument(nullptr, true));
    sdk.CreateWorksheet("Sheet", 1, 1);
    EXPECT_TRUE(sdk.CloseReferenceDocument(file.get()));
    EXPECT_FALSE(file->ExistsOnDisk());

    // A file that is no document opens nothing and stays as it was.
    temp.Write("Reports.rvx", "not a document");
    EXPECT_FALSE(sdk.OpenReferenceDocument(file.get(), false));
    // The failed open leaves no reference document open.
    EXPECT_FALSE(engine.References().Open());
    EXPECT_EQ(temp.Read("Reports.rvx"), "not a document");
    // A file object that names nothing opens nothing either; closing with
    // none open is refused.
    HeldFile unset(engine);
    EXPECT_FALSE(sdk.OpenReferenceDocument(unset.get(), false));
    // Nothing was left open, so the close is refused.
    EXPECT_FALSE(sdk.CloseReferenceDocument(file.get()));
    EXPECT_FALSE(unset->ExistsOnDisk());
}

TEST_F(ReferenceDocumentsTest, RefreshingReadsLibraryDocumentsAnewAndIsLoggedWithTheAlertsBeforeIt) {
    sdk.ShowInformationAlert("before", "", 0);
    sdk.RefreshDocumentResources();
    ASSERT_EQ(engine.References().Calls().size(), 1u);
    EXPECT_EQ(engine.References().Calls()[0].what, "Refresh");
    // alertsBefore counts the one alert shown before the refresh.
    EXPECT_EQ(engine.References().Calls()[0].alertsBefore, 1u);
}

TEST(StringTablesTest, ATableIsFoundWhateverTheCaseOfItsNameAsTheHostsFileSystemFindsIt) {
    TempFolder temp;
    temp.Write("Mod/Strings/PipePlaceholder.rvstrings", "localized_name = Pipe Placeholder\n");
    temp.Write("Mod/Strings/Sub/JunctionBox.rvstrings", "localized_name = Box\n");
    // Lookups match each path part regardless of case. A path containing .. is refused even though
    // it would reach a file that exists.
    StringTables tables(temp.path() / "host", temp.path());
    TXString text;
    EXPECT_TRUE(tables.Lookup("Mod/Strings/PipePlaceHolder.rvstrings", "localized_name", text));
    EXPECT_EQ(text, "Pipe Placeholder");
    EXPECT_TRUE(tables.Lookup("Mod/strings/SUB/junctionbox.rvstrings", "localized_name", text));
    EXPECT_EQ(text, "Box");
    EXPECT_FALSE(tables.Lookup("Mod/Strings/Missing.rvstrings", "localized_name", text));
    EXPECT_FALSE(tables.Lookup("Mod/../Mod/Strings/PipePlaceholder.rvstrings", "localized_name", text));
}

}  // namespace reference_documents_tests
