/*
 * Tests that the host finds symbol library documents in configured folders, lists their symbols
 * and copies a chosen one into the open document. The fixture engine maps folder selectors to
 * subfolders of a temporary folder, and SaveLibrary writes library documents there. Each test then
 * builds a list through the SDK, the file lookup component or the resource content component, and
 * imports items from it. Lists are addressed by the id BuildResourceList returns, and items by
 * indexes counted from 1. A list stops answering after DisposeResourceList, and imports made
 * inside an undo step are undone with it.
 */
#include <gtest/gtest.h>

#include "DocumentFile.h"
#include "Engine.h"
#include "FileLookupInterface.h"
#include "HostSDK.h"
#include "IResourceContent.h"
#include "RecordFormats.h"
#include "ResourceContent.h"
#include "Symbols.h"
#include "TempFolder.h"

using namespace StandIn;

namespace {

// A host whose symbol libraries lie in a temporary folder: selector 13 (user
// flag 1) holds "Norvaskel/Tag Symbols/", kind 199 the tag symbol files.
class ResourceLibraryTest : public WithTempFolder, public ::testing::Test {
protected:
    // temp is not declared in this class, so it comes from a base. Bases are built before the
    // engine member, so the folder exists when Config reads its path.
    ResourceLibraryTest() : engine(Config(temp)) {}
    static Engine::Config Config(const TempFolder& temp) {
        Engine::Config config = Engine::DefaultConfig();
        // Each folder key is a selector with a flag. Only these two folders are redirected; all
        // else keeps the default configuration.
        config.folders = {{{13, 1}, temp.path() / "resources"}, {{199, 0}, temp.path() / "tags"}};
        return config;
    }

    // A library document holding the named symbols, each with a record of
    // format "Tag Fields" and a data chunk.
    void SaveLibrary(const std::string& relative, std::initializer_list<const char*> names) {
        Document library;
        // One format per library, shared by every symbol's record. The filler field comes first so
        // that "Field" sits at index 1, the index SetFieldValue writes below. The check that reads
        // "Field" by name relies on this.
        const ObjectId format = CreateRecordFormat(library, "Tag Fields");
        AddField(library, format, "Unused", 4, TXString(""));
        AddField(library, format, "Field", 4, TXString("default"));
        for (const char* name : names) {
            const ObjectId definition = CreateSymbolDefinition(library, name);
            // A line member lets the import test confirm that the copy brings its drawing along.
            const ObjectId line = library.Create(RVObjectType::kLine2D, definition);
            library.Edit(line)->As<LineData>()->points = {{0, 0, 0}, {1, 1, 0}};
            const ObjectId record = CreateRecord(library, format, definition);
            SetFieldValue(library, record, 1, TXString(name));
            // A three-byte chunk under a fixed tag; the import test loads it back by the same tag.
            library.Edit(definition)->chunks[0x54674C62] = {1, 2, 3};
        }
        const auto path = temp.path() / relative;
        // The relative path may name folders that do not exist yet.
        std::filesystem::create_directories(path.parent_path());
        std::string error;
        ASSERT_TRUE(DocumentFile::Save(library, path, error)) << error;
    }

    // Reads the full names of items 1 through count, in list order.
    std::vector<std::string> Names(int32_t list, int32_t count) {
        std::vector<std::string> names;
        for (int32_t i = 1; i <= count; ++i) {
            TXString name;
            // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a
            // function that returns a value.
            EXPECT_TRUE(engine.SDK().GetResourceListItemFullName(list, i, name));
            names.push_back(name.str());
        }
        return names;
    }

    Engine engine;
};

}  // namespace

TEST_F(ResourceLibraryTest, AFolderListsTheSymbolsOfItsLibraryDocuments) {
    // b.rvx is saved before a.rvx, yet its symbol comes last in the expected list. The text file
    // is no document and adds nothing.
    SaveLibrary("resources/Norvaskel/Tag Symbols/b.rvx", {"Tag-Square"});
    SaveLibrary("resources/Norvaskel/Tag Symbols/a.rvx", {"Tag-Circle", "Tag-Hexagon"});
    temp.Write("resources/Norvaskel/Tag Symbols/readme.txt", "not a document");
    HostSDK& sdk = engine.SDK();
    int32_t count = 0;
    // count receives the number of items found across the folder's library documents.
    const int32_t list = sdk.BuildResourceList(16, 13, "Norvaskel/Tag Symbols/", count);
    EXPECT_EQ(Names(list, count), (std::vector<std::string>{"Tag-Circle", "Tag-Hexagon", "Tag-Square"}));
    TXString name;
    // Indexes are 1 through count: 0 and 4 are refused for a three-item list.
    EXPECT_FALSE(sdk.GetResourceListItemFullName(list, 0, name));
    EXPECT_FALSE(sdk.GetResourceListItemFullName(list, 4, name));

    // The copy brings its drawing, records and data; its record format comes along by name.
    const RVHandle copy = sdk.ImportResourceListItem(list, 2);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(sdk.GetObjectTypeCode(copy), RVObjectType::kSymbolDefinition);
    EXPECT_EQ(sdk.FindObjectByName("Tag-Hexagon"), copy);
    std::vector<uint8_t> chunk;
    EXPECT_TRUE(sdk.LoadAttachedData(copy, 0x54674C62, chunk));
    const RVHandle record = sdk.GetFirstAuxObject(copy);
    TXString field;
    ASSERT_TRUE(sdk.GetFieldText(record, sdk.FindField(record, "Field"), field));
    EXPECT_EQ(field, TXString("Tag-Hexagon"));
    EXPECT_EQ(sdk.GetObjectTypeCode(sdk.GetFirstMemberObject(copy)), RVObjectType::kLine2D);
    // The symbol is now in the document, so a second import of the same name yields nothing.
    EXPECT_EQ(sdk.ImportResourceListItem(list, 2), nullptr) << "the name is taken now";

    sdk.DisposeResourceList(list);
    // After disposal the list id gives no names.
    EXPECT_FALSE(sdk.GetResourceListItemFullName(list, 1, name));
    // Starting at -1 shows that the call writes count even when nothing is found. Both a missing
    // folder and a path leaving the library root give 0.
    int32_t none = -1;
    sdk.BuildResourceList(16, 13, "Norvaskel/Missing/", none);
    EXPECT_EQ(none, 0);
    sdk.BuildResourceList(16, 13, "../outside", none);
    EXPECT_EQ(none, 0);
}

TEST_F(ResourceLibraryTest, TagSymbolFilesAreFoundByNameInTheirFolderKind) {
    SaveLibrary("tags/Generic Tags.rvx", {"Tag-Circle"});
    IRVUnknown* object = nullptr;
    ASSERT_EQ(engine.Components().QueryInterface(FileLookupInterface::kID, &object), 0);
    auto* lookup = static_cast<FileLookupInterface*>(object);
    TXString path;
    // No file has been found yet, so there is no path to give; a non-zero result means failure.
    EXPECT_NE(lookup->GetFullPath(path), 0);
    EXPECT_NE(lookup->FindFile(199, "Missing.rvx"), 0);
    // The name reaches out with ".." and is refused even though it resolves back to the same file
    // in the same folder.
    EXPECT_NE(lookup->FindFile(199, "../tags/Generic Tags.rvx"), 0);
    ASSERT_EQ(lookup->FindFile(199, "Generic Tags.rvx"), 0);
    // After a successful FindFile, the full path is available and feeds BuildResourceListFromFile
    // below.
    ASSERT_EQ(lookup->GetFullPath(path), 0);
    engine.Components().ReleaseInterface(object);

    int32_t count = 0;
    const int32_t list = engine.SDK().BuildResourceListFromFile(16, path, count);
    EXPECT_EQ(Names(list, count), std::vector<std::string>{"Tag-Circle"});
    // A full path containing ".." is refused even though it names the same file, so count drops to
    // 0.
    engine.SDK().BuildResourceListFromFile(16, (temp.path() / "tags/../tags/Generic Tags.rvx").string(), count);
    EXPECT_EQ(count, 0);
    // Once the lookup is released, no component objects made by the host remain.
    EXPECT_EQ(engine.Components().HostMadeObjectCount(), 0u);
}

TEST_F(ResourceLibraryTest, ContentListsTheDocumentFirstAndImportsOnlyFromLibraries) {
    SaveLibrary("resources/Norvaskel/Tag Symbols/a.rvx", {"Tag-Circle", "Tag-Hexagon"});
    // The open document has its own Tag-Circle, sharing its name with a library symbol.
    const ObjectId own = CreateSymbolDefinition(engine.GetDocument(), "Tag-Circle");
    IRVUnknown* object = nullptr;
    ASSERT_EQ(engine.Components().QueryInterface(IResourceContent::kID, &object), 0);
    auto* content = static_cast<ResourceContent*>(object);
    content->SetResourceType(16);
    content->AddFolder(13, "Norvaskel/Tag Symbols/");
    const auto items = content->Items();
    // The document's symbol plus the library's two. The entry with no library is the document's
    // own, and it comes first.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].library, nullptr);

    content->SelectByName("Tag-Pentagon");
    EXPECT_FALSE(content->HasSelection());
    // A name differing only in case selects the symbol; an unknown name left nothing selected.
    content->SelectByName("tag-circle");
    TXString name;
    content->GetSelectedName(name);
    EXPECT_EQ(name, TXString("Tag-Circle"));
    // Importing the document's own symbol returns its existing handle as an integer and counts no
    // import.
    EXPECT_EQ(content->ImportSelected(3, 0), reinterpret_cast<intptr_t>(engine.Handle(own)));
    EXPECT_EQ(content->ImportCount(), 0) << "the document's own symbol is not brought in again";

    content->SelectByName("Tag-Hexagon");
    // Tag-Hexagon exists only in the library, so this import copies it in and the count becomes 1.
    const auto imported = reinterpret_cast<RVHandle>(content->ImportSelected(3, 0));
    EXPECT_EQ(engine.SDK().FindObjectByName("Tag-Hexagon"), imported);
    EXPECT_EQ(content->ImportCount(), 1);
    engine.Components().ReleaseInterface(object);
}

TEST_F(ResourceLibraryTest, WhatTheHostBringsInIsPartOfTheOpenStep) {
    SaveLibrary("tags/Tag Symbols - Generic.rvx", {"Tag-Circle"});
    HostSDK& sdk = engine.SDK();
    // The document's dump before the step, to compare with after undo.
    const std::string before = engine.GetDocument().Dump();
    sdk.BeginUndoEvent(21);
    int32_t count = 0;
    const int32_t list =
        sdk.BuildResourceListFromFile(16, (temp.path() / "tags/Tag Symbols - Generic.rvx").string(), count);
    ASSERT_EQ(count, 1);
    ASSERT_NE(sdk.ImportResourceListItem(list, 1), nullptr);
    ASSERT_NE(sdk.FindObjectByName("Tag Fields"), nullptr) << "the format of its record comes along";
    HostCallback::NamedDefinitionBlock load{"Tag Label", false};
    ASSERT_EQ(engine.Callback()->Call(HostCallback::kLoadHostDefinition, &load), 0);
    sdk.DisposeResourceList(list);
    sdk.EndUndoEvent();
    // Undoing the single step takes out the symbol, its record format and the loaded definition
    // alike, restoring the earlier dump.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(engine.GetDocument().Dump(), before);

    // Outside a step nothing is recorded, and the objects stay.
    ASSERT_EQ(engine.Callback()->Call(HostCallback::kLoadHostDefinition, &load), 0);
    EXPECT_FALSE(engine.Undo().UndoLast());
    EXPECT_NE(sdk.FindObjectByName("Tag Label"), nullptr);
}
