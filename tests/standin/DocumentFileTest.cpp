/*
 * Tests saving and opening whole documents as JSON, the bounded JSON reader underneath, and the
 * text checks that keep saves working. A save writes the dump of DocumentFile::ToJson. Opening a
 * refused file leaves the engine's document and its handles exactly as they were. The fixture
 * gives each test its own temporary folder and Engine, and Populate fills the document with each
 * kind of state the file format carries. ParseBoundedJson caps nesting at kMaxJsonLevels and can
 * hand the elements of one top-level array to a callback as they are read.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BoundedJson.h"
#include "DocumentFile.h"
#include "Engine.h"
#include "HostSDK.h"
#include "ObjectJson.h"
#include "RecordFormats.h"

using namespace StandIn;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes; a missing file yields an empty string rather than an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes through a temporary stream, which is flushed and closed at the end of the statement.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Counts the folder's direct entries, files and folders alike, to show whether anything was left
// beside a saved file.
size_t Entries(const fs::path& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

// While it lives, no file this process writes may grow beyond `bytes`.
class SmallFileLimit {
public:
    // SIGXFSZ is ignored first, so a write past the limit fails with an error instead of ending
    // the process. Only the soft limit is lowered, and the old limits are kept for the destructor.
    explicit SmallFileLimit(rlim_t bytes) {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit small = m_previous;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // Restores the limit and then the signal handler, the reverse of the order in which they were
    // changed.
    ~SmallFileLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }
    // Not copyable, since each copy would restore the saved limit and handler once more.
    SmallFileLimit(const SmallFileLimit&) = delete;
    SmallFileLimit& operator=(const SmallFileLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_signal)(int) = nullptr;
};

}  // namespace

class DocumentFileTest : public ::testing::Test {
protected:
    // The folder name holds the process id and the test name, so tests run in separate processes
    // do not share it; leftovers from an earlier run are removed first.
    DocumentFileTest() {
        dir = fs::temp_directory_path() / ("nk_docfile_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~DocumentFileTest() override { fs::remove_all(dir); }

    // A document holding one of everything the file must carry.
    void Populate() {
        HostSDK& sdk = engine.SDK();
        const RVHandle format = sdk.CreateRecordFormat("DuctSettings");
        sdk.AddFieldInt(format, "Unit_Flow_Volume", 1, 3);
        sdk.AddFieldReal(format, "Roughness", 7, 0.15);
        // A quote and a newline, which the JSON text must escape.
        sdk.AddFieldText(format, "Name", 4, "Supply \"air\"\n");
        sdk.AddFieldBool(format, "ShowUnitMark_Flow", 2, true);
        // JSON has no number form for infinity, so the file must carry this value another way and
        // read it back equal.
        sdk.AddFieldReal(format, "Odd", 3, std::numeric_limits<double>::infinity());
        sdk.DeleteField(format, 1);
        sdk.SetObjectPropertyByCode(format, 900, false);
        sdk.StoreAttachedData(format, RVTag("NKSD"), {0, 1, 2, 255});
        const ObjectId pipe = DefineParametricFormat(doc(), "NK_PipeComponent", "Pipe Component");
        AddField(doc(), pipe, "UID", 1, int32_t(-1));
        // The object takes its record format from the parametric definition made just above; its
        // field 0 is then set to 41.
        const RVHandle object = sdk.CreateParametricObject("NK_PipeComponent");
        sdk.SetFieldInt(sdk.GetParametricRecord(object), 0, 41);
        sdk.CreateRecord(format, object);
        sdk.SetObjectName(object, "Main run");
        const RVHandle group = sdk.CreateEmptyGroup();
        sdk.AddObjectToContainer(object, group);
        sdk.SetObjectPropertyByCode(group, 1165, int32_t(-3));
        const RVHandle gone = sdk.CreateEmptyGroup();
        sdk.DeleteObject(gone, 1);  // leaves an empty slot that must stay empty
        // Drawing state: classes, placement, shapes and tagged data.
        sdk.SetObjectClassId(object, sdk.CreateClass("Mechanical-Supply"));
        RVTransformMatrix matrix;
        matrix.offset = {100, -20, 2400};
        sdk.SetObjectMatrix(object, matrix);
        sdk.CreateArc({10, -10, -10, 10}, 45, 90.5);
        sdk.CreateTaggedDataArray(object, RVTag("NKCO"), 0, RVTaggedDataKind::kInt32Array, 2);
        sdk.SetTaggedDataInt(object, RVTag("NKCO"), 0, 1, -7);
    }

    Document& doc() { return engine.GetDocument(); }
    fs::path dir;
    Engine engine;
};

// Dump equality is the test of sameness: the reopened document has the same slots, the empty one
// included, and the same internal indices, but new handles. Names are found without regard to
// case, hence "MAIN RUN".
TEST_F(DocumentFileTest, SavedDocumentReopensEqualWithNewHandles) {
    Populate();
    const std::string before = doc().Dump();
    const RVHandle oldRun = engine.SDK().FindObjectByName("Main run");
    const int32_t index = engine.SDK().GetObjectInternalIndex(oldRun);
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(dir / "a.rvdoc", error)) << error;

    Engine other;
    ASSERT_TRUE(other.OpenDocument(dir / "a.rvdoc", error)) << error;
    EXPECT_EQ(other.GetDocument().Dump(), before);
    EXPECT_EQ(other.GetDocument().SlotCount(), doc().SlotCount());
    const RVHandle run = other.SDK().FindObjectByName("MAIN RUN");
    EXPECT_NE(run, oldRun);
    EXPECT_EQ(other.SDK().GetObjectInternalIndex(run), index);
    EXPECT_EQ(other.SDK().GetObjectByInternalIndex(index), run);

    // Reopening in the same engine gives new handles there as well.
    ASSERT_TRUE(engine.OpenDocument(dir / "a.rvdoc", error)) << error;
    // The old handle no longer resolves, so its type code reads 0.
    EXPECT_EQ(engine.SDK().GetObjectTypeCode(oldRun), 0);
    EXPECT_EQ(doc().Dump(), before);

    // New objects take fresh internal indices and slots.
    const RVHandle fresh = engine.SDK().CreateEmptyGroup();
    // Internal indices go on counting past the saved ones, and the new object takes the slot after
    // the last saved one, hence SlotCount minus 1.
    EXPECT_GT(engine.SDK().GetObjectInternalIndex(fresh), index);
    EXPECT_EQ(engine.Resolve(fresh), doc().SlotCount() - 1);
    EXPECT_EQ(DocumentFile::ToJson(doc()).at("document").at("slotCount"), doc().SlotCount());
}

// The file is written one object at a time; its text is still the dump of
// the whole document's tree, byte for byte.
TEST_F(DocumentFileTest, TheSavedTextIsTheDumpOfTheDocumentsTree) {
    Populate();
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(dir / "a.rvdoc", error)) << error;
    // dump(1) indents by one space, and the file ends with one newline.
    EXPECT_EQ(ReadFile(dir / "a.rvdoc"), DocumentFile::ToJson(doc()).dump(1) + "\n");
}

// Class names are found by an index kept beside the list: it follows every
// way the list changes (a class made, taken away by an undo, put back by a
// redo, read from a file) and compares names without regard to ASCII case
// only.
TEST_F(DocumentFileTest, ClassesAreFoundByNameWhateverChangedTheList) {
    Document& d = doc();
    const int32_t supply = d.AddClass("Supply");
    const int32_t exhaust = d.AddClass("Exhaust");
    const int32_t umlaut = d.AddClass("Zuluft \xc3\xa4");
    EXPECT_EQ(d.FindClass("SUPPLY"), supply);
    // Adding a name that differs only in ASCII case returns the existing id and makes no new
    // class.
    EXPECT_EQ(d.AddClass("exhaust"), exhaust);
    EXPECT_EQ(d.FindClass("zuluft \xc3\xa4"), umlaut);
    EXPECT_EQ(d.FindClass("ZULUFT \xc3\x84"), -1);

    // Removes the given class and every class after it, returning them as a tail that
    // PutBackClasses can restore.
    Document::ClassTail tail = d.TakeClassesFrom(exhaust);
    EXPECT_EQ(d.FindClass("exhaust"), -1);
    EXPECT_EQ(d.FindClass("Zuluft \xc3\xa4"), -1);
    EXPECT_EQ(d.FindClass("supply"), supply);
    EXPECT_EQ(d.AddClass("EXHAUST"), exhaust);  // the freed id, under the new spelling
    (void)d.TakeClassesFrom(exhaust);
    ASSERT_TRUE(d.PutBackClasses(std::move(tail)));
    EXPECT_EQ(d.FindClass("EXHAUST"), exhaust);
    // The name comes back with the spelling it had in the tail.
    EXPECT_EQ(d.ClassName(exhaust), TXString("Exhaust"));
    EXPECT_EQ(d.FindClass("Zuluft \xc3\xa4"), umlaut);

    std::string error;
    ASSERT_TRUE(engine.SaveDocument(dir / "a.rvdoc", error)) << error;
    Engine other;
    ASSERT_TRUE(other.OpenDocument(dir / "a.rvdoc", error)) << error;
    // "none" finds class 0, the class the document was made with.
    EXPECT_EQ(other.GetDocument().FindClass("none"), 0);
    EXPECT_EQ(other.GetDocument().FindClass("exhaust"), exhaust);
    EXPECT_EQ(other.GetDocument().FindClass("ZULUFT \xc3\xa4"), umlaut);
    EXPECT_EQ(other.GetDocument().AddClass("Supply"), supply);
}

TEST_F(DocumentFileTest, UndoWorksOnTheReopenedDocument) {
    Populate();
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(dir / "a.rvdoc", error));
    // An undo step recorded before the reopen must not carry over into the opened document's
    // history.
    engine.SDK().BeginUndoEvent(21);
    engine.SDK().EndUndoEvent();
    ASSERT_TRUE(engine.OpenDocument(dir / "a.rvdoc", error));
    EXPECT_TRUE(engine.Undo().History().empty());  // steps of the old document are gone

    HostSDK& sdk = engine.SDK();
    const std::string opened = doc().Dump();
    const RVHandle run = sdk.FindObjectByName("Main run");
    const RVHandle params = sdk.GetParametricRecord(run);
    sdk.BeginUndoEvent(21);
    // The object is recorded before it changes, and UndoLast brings back that state; the field
    // change and the attached-data change belong to this one event.
    sdk.UndoRecordBeforeModify(run);
    sdk.SetFieldInt(params, 0, 99);
    sdk.StoreAttachedData(run, RVTag("NKCO"), {7});
    sdk.EndUndoEvent();
    EXPECT_NE(doc().Dump(), opened);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), opened);
}

TEST_F(DocumentFileTest, DamagedFilesAreRefusedAndTheOpenDocumentStays) {
    Populate();
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(dir / "good.rvdoc", error));
    const std::string good = ReadFile(dir / "good.rvdoc");
    // Each damaged case edits its own copy of this parsed file, so the cases do not affect one
    // another.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(good);

    auto edited = [&](auto change) {
        nlohmann::ordered_json copy = parsed;
        change(copy);
        return copy.dump();
    };
    auto& objects = parsed.at("objects");
    // The cases address objects by position, and index 4 and last exist only because Populate made
    // several objects.
    const size_t last = objects.size() - 1;
    // Refused as damage: text that is no document; values at the top of their integer range; a
    // non-integer id; an out-of-range type; repeated ids; members missing, negative or listed
    // twice; wrong parents; names that clash without regard to case; roots, layers and the
    // resource list in the wrong place; state of another kind; and shapes or matrices that cannot
    // hold.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"other JSON", "[1, 2, 3]"},
        {"no version", edited([](auto& j) { j.erase("version"); })},
        {"repeated id", edited([&](auto& j) { j["objects"][last]["id"] = objects[0]["id"]; })},
        {"member missing", edited([](auto& j) { j["objects"][0]["members"].push_back(9999); })},
        {"wrong parent", edited([&](auto& j) { j["objects"][last]["parent"] = 0; })},
        {"listed twice by its container", edited([](auto& j) {
             auto& members = j["objects"][0]["members"];
             members.push_back(members[0]);
         })},
        {"listed as member and as attached", edited([](auto& j) {
             for (auto& o : j["objects"])
                 if (!o["members"].empty()) {
                     o["aux"].push_back(o["members"][0]);
                     break;
                 }
         })},
        {"inside itself", edited([](auto& j) {
             j["objects"][0]["parent"] = 2;
             j["objects"][1]["members"].push_back(1);
         })},
        {"repeated name", edited([](auto& j) { j["objects"][1]["name"] = "main RUN"; })},
        {"bad value", edited([](auto& j) {
             j["objects"][0]["properties"].push_back({{"code", 1}, {"value", 3}});
         })},
        {"bad chunk", edited([&](auto& j) {
             for (auto& o : j["objects"])
                 for (auto& c : o["chunks"]) c["bytes"] = "0g";
         })},
        {"no root", edited([](auto& j) { j["document"]["root"] = 777; })},
        {"missing class", edited([&](auto& j) { j["objects"][last]["class"] = 5; })},
        {"repeated class", edited([](auto& j) { j["document"]["classes"].push_back("NONE"); })},
        {"index at the top of its range", edited([](auto& j) { j["objects"][4]["index"] = 2147483647; })},
        {"next index at the top of its range",
         edited([](auto& j) { j["document"]["nextInternalIndex"] = 2147483647; })},
        {"id far beyond the objects", edited([&](auto& j) {
             j["document"]["slotCount"] = 1u << 25;
             j["objects"][last]["id"] = 1u << 24;
         })},
        {"type out of range", edited([](auto& j) { j["objects"][4]["type"] = 70000; })},
        {"fractional id", edited([](auto& j) { j["objects"][4]["id"] = 4.5; })},
        {"negative member", edited([](auto& j) { j["objects"][0]["members"].push_back(-1); })},
        {"next field id at the top", edited([](auto& j) {
             for (auto& o : j["objects"])
                 if (o.contains("format")) o["format"]["nextFieldId"] = 4294967295u;
         })},
        {"root is a layer", edited([](auto& j) { j["document"]["root"] = j["document"]["activeLayer"]; })},
        {"root is the resource list", edited([](auto& j) { j["document"]["root"] = j["document"]["resourceList"]; })},
        {"resource list inside the root", edited([](auto& j) {
             const auto list = j["document"]["resourceList"];
             for (auto& o : j["objects"]) {
                 if (o["id"] == list) o["parent"] = j["document"]["root"];
                 if (o["id"] == j["document"]["root"]) o["members"].push_back(list);
             }
         })},
        {"active layer is no layer", edited([](auto& j) { j["document"]["activeLayer"] = j["document"]["root"]; })},
        {"state of another kind", edited([](auto& j) {
             for (auto& o : j["objects"])
                 if (o["type"] == RVObjectType::kRecord) o["points"] = nlohmann::ordered_json::array();
         })},
        {"arc sweeping more than one turn", edited([](auto& j) {
             for (auto& o : j["objects"])
                 if (o["type"] == RVObjectType::kArc) o["shape"]["sweep"] = 1e12;
         })},
        {"arc sweeping no number", edited([](auto& j) {
             for (auto& o : j["objects"])
                 if (o["type"] == RVObjectType::kArc) o["shape"]["sweep"] = "nan";
         })},
        {"bad matrix", edited([](auto& j) {
             for (auto& o : j["objects"])
                 if (o.contains("matrix")) o["matrix"].erase(0);
         })},
    };
    Engine opened;
    ASSERT_TRUE(opened.OpenDocument(dir / "good.rvdoc", error));
    const RVHandle run = opened.SDK().FindObjectByName("Main run");
    const std::string before = opened.GetDocument().Dump();
    // Every refusal names the file and calls it damaged, and the open document is unchanged down
    // to the handle of "Main run".
    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        WriteFile(dir / "bad.rvdoc", text);
        error.clear();
        EXPECT_FALSE(opened.OpenDocument(dir / "bad.rvdoc", error));
        EXPECT_NE(error.find("bad.rvdoc"), std::string::npos) << error;
        EXPECT_NE(error.find("damaged"), std::string::npos) << error;
        EXPECT_EQ(opened.GetDocument().Dump(), before);
        EXPECT_EQ(opened.SDK().FindObjectByName("Main run"), run);  // handles still good
    }
    // A missing file is refused as well, with its name in the error.
    EXPECT_FALSE(opened.OpenDocument(dir / "missing.rvdoc", error));
    EXPECT_NE(error.find("missing.rvdoc"), std::string::npos);
}

TEST_F(DocumentFileTest, FilesWrittenBeforeObjectsKeptOnlyTheirKindsStateStillOpen) {
    // As saved then: kind state only where it differed from the empty one.
    WriteFile(dir / "old.rvdoc", R"({"kind": "Rerurevidez stand-in document", "version": 1,
 "document": {"slotCount": 7, "root": 1, "activeLayer": 2, "resourceList": 3, "nextInternalIndex": 7,
              "decimalSeparator": ".", "classes": ["None"]},
 "objects": [
  {"id": 1, "type": 0, "name": "", "parent": 0, "members": [2], "aux": [], "index": 1, "class": 0,
   "selected": false, "properties": [], "chunks": []},
  {"id": 2, "type": 31, "name": "Design Layer-1", "parent": 1, "members": [4, 6], "aux": [], "index": 2,
   "class": 0, "selected": false, "properties": [], "chunks": []},
  {"id": 3, "type": 0, "name": "", "parent": 0, "members": [5], "aux": [], "index": 3, "class": 0,
   "selected": false, "properties": [], "chunks": []},
  {"id": 4, "type": 15, "name": "", "parent": 2, "members": [], "aux": [], "index": 4, "class": 0,
   "selected": false, "properties": [], "chunks": [], "matrix": [[1, 0, 0], [0, 1, 0], [0, 0, 1], [5, 6, 0]],
   "symbolDefinition": 5},
  {"id": 5, "type": 16, "name": "Tag-Circle", "parent": 3, "members": [], "aux": [], "index": 5, "class": 0,
   "selected": false, "properties": [], "chunks": []},
  {"id": 6, "type": 4, "name": "", "parent": 2, "members": [], "aux": [], "index": 6, "class": 0,
   "selected": false, "properties": [], "chunks": []}]})");
    std::string error;
    ASSERT_TRUE(engine.OpenDocument(dir / "old.rvdoc", error)) << error;
    // Object 4's symbolDefinition member gives it definition 5.
    EXPECT_EQ(doc().Get(4)->As<SymbolData>()->definition, 5u);
    EXPECT_EQ(*doc().Get(6)->As<ShapeData>(), ShapeData{}) << "an oval saved with no shape has the empty one";
    // Saving and reopening once more gives the same dump, so the old layout is fully converted on
    // the first open.
    const std::string opened = doc().Dump();
    ASSERT_TRUE(engine.SaveDocument(dir / "again.rvdoc", error)) << error;
    ASSERT_TRUE(engine.OpenDocument(dir / "again.rvdoc", error)) << error;
    EXPECT_EQ(doc().Dump(), opened);
}

// The declared slot count is 2^24, far beyond the objects. The opened document's count matches the
// source's, so the declared number does not size the document.
TEST_F(DocumentFileTest, ASlotCountBeyondTheObjectsCostsNothing) {
    nlohmann::ordered_json file = DocumentFile::ToJson(doc());
    file["document"]["slotCount"] = 1u << 24;
    std::string error;
    const auto opened = DocumentFile::FromJson(file, error);
    ASSERT_TRUE(opened) << error;
    EXPECT_EQ(opened->SlotCount(), doc().SlotCount());
    EXPECT_EQ(opened->Dump(), doc().Dump());
}

// The tests below show that a save writes beside the target and then replaces it: a failed write
// leaves the old file whole, and nothing written is left behind.
TEST_F(DocumentFileTest, FailedSaveLeavesThePreviousFile) {
    Populate();
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(dir / "a.rvdoc", error));
    const std::string previous = ReadFile(dir / "a.rvdoc");

    engine.SDK().CreateRecordFormat("Added later");
    {
        // The file cannot be written whole: the system refuses more than a few bytes.
        const SmallFileLimit limit(64);
        EXPECT_FALSE(engine.SaveDocument(dir / "a.rvdoc", error));
    }
    EXPECT_NE(error.find("a.rvdoc"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(dir / "a.rvdoc"), previous);
    EXPECT_EQ(Entries(dir), 1u) << "nothing is left beside it";

    // A target that cannot be replaced: the file written aside goes again.
    fs::create_directories(dir / "folder" / "inside");
    // The target is a non-empty folder, which cannot be replaced. Afterwards that folder is the
    // only new entry in dir, so the file written aside was removed.
    EXPECT_FALSE(engine.SaveDocument(dir / "folder", error));
    EXPECT_EQ(Entries(dir), 2u);

    // Saving under the proper name still works after both failures and leaves two entries, the
    // file and the folder.
    EXPECT_TRUE(engine.SaveDocument(dir / "a.rvdoc", error));
    EXPECT_NE(ReadFile(dir / "a.rvdoc"), previous);
    EXPECT_EQ(Entries(dir), 2u);
}

TEST_F(DocumentFileTest, TheLongestLegalNameCanBeSavedAndReplaced) {
    Populate();
    const fs::path file = dir / (std::string(245, 'd') + ".rvdoc");  // 251 of the 255 a name may have
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(file, error)) << error;
    engine.SDK().CreateRecordFormat("Added later");
    // The second save replaces an existing file at this name length, and Entries shows no other
    // file left beside it.
    ASSERT_TRUE(engine.SaveDocument(file, error)) << error;
    Engine other;
    ASSERT_TRUE(other.OpenDocument(file, error)) << error;
    EXPECT_EQ(other.GetDocument().Dump(), doc().Dump());
    EXPECT_EQ(Entries(dir), 1u);
}

// NK_RVHOST is a macro holding the command-line host's path. The command "new" writes a fresh
// document, "save" copies one file to another through an engine, and "open" exits nonzero on a
// file cut short.
TEST_F(DocumentFileTest, RvhostCreatesSavesAndOpensDocuments) {
    const std::string host = NK_RVHOST;
    const fs::path created = dir / "new.rvdoc", copy = dir / "copy.rvdoc", cut = dir / "cut.rvdoc";
    ASSERT_EQ(std::system((host + " new " + created.string()).c_str()), 0);
    ASSERT_EQ(std::system((host + " save " + created.string() + " " + copy.string()).c_str()), 0);
    EXPECT_EQ(ReadFile(created), ReadFile(copy));
    std::string error;
    ASSERT_TRUE(engine.OpenDocument(copy, error)) << error;
    // A fresh Engine's document is the reference for what "new" writes.
    EXPECT_EQ(doc().Dump(), Engine().GetDocument().Dump());

    WriteFile(cut, ReadFile(created).substr(0, 40));
    // The first 40 bytes are not a whole file, and the error text is discarded.
    EXPECT_NE(std::system((host + " open " + cut.string() + " 2>/dev/null").c_str()), 0);
}

namespace {

// `depth` arrays inside each other around `inner`.
std::string Nested(size_t depth, const std::string& inner = "0") {
    // Nested(3) gives "[[[0]]]".
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

}  // namespace

// A value nested tens of thousands deep, and members after it, once took the
// stack away while the file was built; now the depth is refused before.
TEST_F(DocumentFileTest, ValuesNestedBeyondTheBoundAreRefusedNamingTheFileAndTheBound) {
    Populate();
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(dir / "good.rvdoc", error)) << error;
    const std::string good = ReadFile(dir / "good.rvdoc");
    const std::string deep = Nested(60000);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a bare deep array", deep},
        {"a deep member before the others", "{\"deep\": " + deep + ", " + good.substr(good.find('{') + 1)},
        {"a deep member after the others", good.substr(0, good.rfind('}')) + ", \"deep\": " + deep + "}"},
        {"deep objects with members after them",
         [] {
             std::string text;
             for (int i = 0; i < 60000; ++i) text += "{\"a\": ";
             text += "0";
             for (int i = 0; i < 60000; ++i) text += ", \"b\": 1}";
             return text;
         }()},
        {"one level beyond the bound", "{\"deep\": " + Nested(kMaxJsonLevels) + ", \"more\": 1}"},
    };
    const std::string before = doc().Dump();
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        WriteFile(dir / "deep.rvdoc", text);
        error.clear();
        EXPECT_FALSE(engine.OpenDocument(dir / "deep.rvdoc", error));
        EXPECT_NE(error.find("deep.rvdoc"), std::string::npos) << error;
        EXPECT_NE(error.find("deeper than " + std::to_string(kMaxJsonLevels) + " levels"), std::string::npos) << error;
        // After each refusal the open document is unchanged.
        EXPECT_EQ(doc().Dump(), before);
    }
    // At the bound the nesting itself is no fault: the file is read and
    // refused for what it is not.
    WriteFile(dir / "deep.rvdoc", "{\"deep\": " + Nested(kMaxJsonLevels - 1) + ", \"more\": 1}");
    EXPECT_FALSE(engine.OpenDocument(dir / "deep.rvdoc", error));
    EXPECT_EQ(error.find("deeper"), std::string::npos) << error;
}

// The bounded reader builds its tree itself: within the bound it builds
// what the library's parser builds, a key given again included, and refuses
// what the library refuses.
TEST_F(DocumentFileTest, TheBoundedReaderReadsAsTheLibraryDoes) {
    // An object of more keys than are searched one by one, some given again
    // among the first and among the later ones.
    std::string manyKeys = "{";
    // Keys run from k0 to k59, so k0 to k19 appear a second time after the first sixty. The last
    // member gives k5 a third time, with a nested object that repeats k5 itself.
    for (int i = 0; i < 80; ++i) manyKeys += "\"k" + std::to_string(i % 60) + "\": " + std::to_string(i) + ", ";
    manyKeys += "\"k5\": {\"k5\": [], \"k5\": [1]}}";
    const std::string valid[] = {
        "0",
        "\"text \\\"quoted\\\" \\n\\u00e4 \xc3\xa4\"",
        "[1, -2, 18446744073709551615, 2.5e-3, true, false, null, \"\", [], {}]",
        "{\"b\": 1, \"a\": [{\"x\": 1, \"x\": 2}, {}], \"b\": {\"c\": null}}",
        manyKeys,
        "{\"deep\": " + Nested(kMaxJsonLevels - 2, "{\"a\": 1}") + "}",  // at the bound
    };
    for (const std::string& text : valid) {
        SCOPED_TRACE(text.substr(0, 80));
        std::string error;
        const nlohmann::ordered_json read = ParseBoundedJson(text, error);
        EXPECT_EQ(error, "");
        const auto expected = nlohmann::ordered_json::parse(text);
        EXPECT_EQ(read, expected);
        EXPECT_EQ(read.dump(), expected.dump()) << "members in the order read";
    }
    // Each text is refused both here and by the library: empty input, an unfinished array, a
    // missing colon, trailing text, a leading zero, an unknown escape, and a string holding a byte
    // that is not UTF-8.
    for (const std::string text : {"", "[1,", "{\"a\" 1}", "{\"a\": 1} x", "[01]", "\"\\x\"", "\"\xff\""}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_TRUE(ParseBoundedJson(text, error).is_discarded());
        EXPECT_EQ(error, "not readable as JSON");
        EXPECT_FALSE(nlohmann::ordered_json::accept(text));
    }
}

// A document's objects are taken one at a time as they are read: the same
// elements in their order, an empty list left in the tree, and a refusal
// from the taker, a second list or a fault in the text stopping the reading.
TEST_F(DocumentFileTest, TheStreamedArrayHandsOverEachElementAsItIsRead) {
    // Only the top-level "objects" is streamed; the "objects" inside "after" is a plain member and
    // stays in the tree.
    const std::string text =
        R"({"kind": "k", "objects": [{"a": [1, {"b": 2}]}, 3, [], "x"], "after": {"objects": [4]}})";
    auto expected = nlohmann::ordered_json::parse(text);
    std::vector<nlohmann::ordered_json> taken;
    std::vector<bool> kindKnown;
    nlohmann::ordered_json tree;
    // The taker sees the tree as it stands while reading goes on, so finding "kind" shows that
    // members before the list are already in place.
    const JsonElementTaker take = [&](nlohmann::ordered_json&& element, std::string&) {
        kindKnown.push_back(tree.contains("kind"));
        taken.push_back(std::move(element));
        return true;
    };
    std::string error;
    std::istringstream in(text);
    ASSERT_TRUE(ParseBoundedJson(in, tree, error, "objects", take)) << error;
    EXPECT_EQ(taken, std::vector<nlohmann::ordered_json>(expected["objects"].begin(), expected["objects"].end()));
    EXPECT_EQ(kindKnown, std::vector<bool>(4, true)) << "members before the list are in the tree";
    expected["objects"] = nlohmann::ordered_json::array();
    EXPECT_EQ(tree.dump(), expected.dump()) << "a list of the same name deeper down is kept";

    // Accepts the first element and refuses the second, giving its reason through the out string.
    const JsonElementTaker refuseSecond = [&](nlohmann::ordered_json&& element, std::string& why) {
        taken.push_back(std::move(element));
        why = "second refused";
        return taken.size() < 2;
    };
    // The last case nests kMaxJsonLevels arrays inside the list, inside the outer object, which is
    // two levels past the bound. After any refusal the tree is left null.
    const std::pair<std::string, std::string> refused[] = {
        {R"({"objects": [1, 2, 3]})", "second refused"},
        {R"({"objects": [], "objects": []})", "\"objects\" given twice"},
        {R"({"objects": [1, )", "not readable as JSON"},
        {"{\"objects\": [" + Nested(kMaxJsonLevels) + "]}", "nested deeper than 64 levels"},
    };
    for (const auto& [bad, why] : refused) {
        SCOPED_TRACE(bad.substr(0, 40));
        taken.clear();
        std::istringstream badIn(bad);
        EXPECT_FALSE(ParseBoundedJson(badIn, tree, error, "objects", refuseSecond));
        EXPECT_EQ(error, why);
        EXPECT_TRUE(tree.is_null());
    }
}

TEST_F(DocumentFileTest, WorkspaceFilesNestedBeyondTheBoundAreRefusedNamingTheFileAndTheBound) {
    const std::string deep = Nested(60000);
    // Deep workspace files are refused with the same bound. DumpFile returns an empty text and an
    // error naming the file, whether the deep array is the whole file or one member.
    for (const std::string& text : {deep, "{\"menus\": " + deep + ", \"tools\": []}"}) {
        WriteFile(dir / "deep.rvw", text);
        std::string error;
        EXPECT_EQ(Workspaces::DumpFile(dir / "deep.rvw", error), "");
        EXPECT_NE(error.find("deep.rvw"), std::string::npos) << error;
        EXPECT_NE(error.find("deeper than " + std::to_string(kMaxJsonLevels) + " levels"), std::string::npos) << error;
    }
}

// Bytes that are no UTF-8 once made every later save throw; the host now
// refuses them where text is stored, and a save writes what slipped past as
// U+FFFD instead of failing.
TEST_F(DocumentFileTest, TextThatIsNoUtf8IsRefusedWhereStoredAndNeverStopsASave) {
    Populate();
    HostSDK& sdk = engine.SDK();
    const RVHandle format = sdk.FindObjectByName("DuctSettings");
    const RVHandle run = sdk.FindObjectByName("Main run");
    const std::string before = doc().Dump();
    // None of these byte sequences is valid UTF-8. Each setter returns false, CreateClass returns
    // -1, and the dump stays as it was.
    for (const std::string bad : {"\xff", "ab\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        SCOPED_TRACE(::testing::PrintToString(bad));
        EXPECT_FALSE(sdk.SetFieldText(format, 1, "Supply " + bad));
        EXPECT_FALSE(sdk.SetFieldTextByName(format, "Name", bad));
        EXPECT_FALSE(sdk.SetObjectName(run, bad));
        EXPECT_EQ(sdk.CreateClass(bad), -1);
        EXPECT_FALSE(sdk.SetClassDescription(0, bad));
        EXPECT_EQ(doc().Dump(), before);
    }
    // Valid multibyte text is still accepted.
    EXPECT_TRUE(sdk.SetFieldText(format, 1, "Zuluft \xc3\xa4 \xf0\x9f\x92\xa8"));

    // Text that came in past those checks still saves, as valid UTF-8.
    doc().Edit(engine.Resolve(run))->name = TXString(std::string("Main \xff run"));
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(dir / "a.rvdoc", error)) << error;
    Engine other;
    ASSERT_TRUE(other.OpenDocument(dir / "a.rvdoc", error)) << error;
    // In the reopened name, the replacement character stands where the invalid byte was, and the
    // rest of the name is unchanged.
    EXPECT_TRUE(other.SDK().FindObjectByName("Main \xef\xbf\xbd run"));
}
