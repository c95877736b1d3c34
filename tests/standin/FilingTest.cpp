/*
 * Checks the host's filing objects: folders and files named by a configured location or by a full
 * path, line reading and writing through a raw file, listing a folder, deleting, and the count of
 * live host-made objects. Every object is queried through Held and handed back when Held goes, so
 * the count of host-made objects follows the Held objects in scope. The fixture sets folder {13,
 * 1} to a resources folder and {15, 1} to a user folder inside a temporary folder, and creates
 * both. A refused setter leaves the object naming nothing, and a named file or folder need not
 * exist.
 */
#include <gtest/gtest.h>

#include "Engine.h"
#include "Filing.h"
#include "TempFolder.h"

using namespace StandIn;

namespace {

// Holds one interface made by the host and hands it back on destruction.
template <class T>
class Held {
public:
    // A failed query leaves m_object null, so the destructor releases nothing.
    explicit Held(Engine& engine) : m_engine(engine) {
        IRVUnknown* object = nullptr;
        if (engine.Components().QueryInterface(T::kID, &object) == 0) m_object = static_cast<T*>(object);
    }
    ~Held() {
        if (m_object) m_engine.Components().ReleaseInterface(m_object);
    }
    T* operator->() const { return m_object; }
    T* get() const { return m_object; }

private:
    Engine& m_engine;
    T* m_object = nullptr;
};

class FilingTest : public ::testing::Test {
protected:
    // Static because engine is built from it in the initializer list, after temp, which is
    // declared first.
    static Engine::Config ConfigFor(const TempFolder& temp) {
        Engine::Config config = Engine::DefaultConfig();
        config.folders = {{{13, 1}, temp.path() / "resources"}, {{15, 1}, temp.path() / "user"}};
        return config;
    }
    FilingTest() : engine(ConfigFor(temp)) {
        std::filesystem::create_directories(temp.path() / "resources");
        std::filesystem::create_directories(temp.path() / "user");
    }

    TempFolder temp;
    Engine engine;
};

TEST_F(FilingTest, EveryQueryMakesAnObjectThatGoesWithItsLastReference) {
    {
        // Each query makes a new object, so the two folders differ, and the count covers live
        // objects of every interface: 3 here.
        Held<FolderInterface> a(engine);
        Held<FolderInterface> b(engine);
        ASSERT_TRUE(a.get() && b.get());
        EXPECT_NE(a.get(), b.get());
        Held<RawFileInterface> raw(engine);
        EXPECT_EQ(engine.Components().HostMadeObjectCount(), 3u);
        // This release balances the extra AddRef, so Held still holds a and the count stays 3;
        // leaving the scope releases all three, giving 0.
        a->AddRef();
        engine.Components().ReleaseInterface(a.get());
        EXPECT_EQ(engine.Components().HostMadeObjectCount(), 3u);
    }
    EXPECT_EQ(engine.Components().HostMadeObjectCount(), 0u);
}

TEST_F(FilingTest, LocationsResolveOnlyInsideTheirConfiguredFolder) {
    temp.Write("resources/Norvaskel/Electrical/a.csv", "x\n");
    Held<FolderInterface> folder(engine);
    TXString text;
    // GetName gives the last folder name; GetFullPath joins the configured folder and the location
    // and keeps the trailing slash.
    EXPECT_EQ(folder->SetByLocation(13, 1, "Norvaskel/Electrical/"), 0);
    EXPECT_EQ(folder->GetName(text), 0);
    EXPECT_EQ(text, TXString("Electrical"));
    EXPECT_EQ(folder->GetFullPath(text), 0);
    EXPECT_EQ(text.str(), (temp.path() / "resources/Norvaskel/Electrical/").string());

    struct Case {
        int32_t selector;
        uint8_t userFlag;
        const char* path;
    };
    const std::string absolute = (temp.path() / "user").string();
    // All are refused: user flag 0, the unknown selector 99, a location naming a file, .. leaving
    // the resources folder at once or after a step down, and an absolute path.
    for (const Case& c : {Case{13, 0, "Norvaskel"}, Case{99, 1, "Norvaskel"}, Case{13, 1, "Norvaskel/Electrical/a.csv"},
                          Case{13, 1, "../user"}, Case{13, 1, "Norvaskel/../../user"}, Case{13, 1, absolute.c_str()}}) {
        EXPECT_NE(folder->SetByLocation(c.selector, c.userFlag, c.path), 0) << c.selector << " " << c.path;
        EXPECT_NE(folder->GetFullPath(text), 0) << "a failed location leaves the folder unset";
    }

    // A folder that is not there yet can be named; it only does not exist.
    EXPECT_TRUE(folder->SetByLocation(13, 1, "Norvaskel/Electrical/") == 0 && folder->Exists());
    // Missing is accepted as a name with nothing on disk, so Exists is false and Reveal fails.
    EXPECT_EQ(folder->SetByLocation(13, 1, "Missing"), 0);
    EXPECT_FALSE(folder->Exists());
    EXPECT_NE(folder->Reveal(), 0);

    Held<FileInterface> file(engine);
    // An unset file fails Validate; once named, even a file not on disk passes.
    EXPECT_NE(file->Validate(), 0);
    EXPECT_EQ(file->SetByLocation(13, 1, "Norvaskel/new.csv"), 0) << "a file need not exist";
    EXPECT_EQ(file->Validate(), 0);
    EXPECT_NE(file->SetByLocation(13, 1, "Norvaskel/"), 0) << "a folder is no file";
    EXPECT_NE(file->SetByLocation(13, 1, "../user/x.csv"), 0);
    EXPECT_NE(file->SetByFullPath("Norvaskel/x.csv"), 0) << "a full path is absolute";
    // Refused, though resources/../user stays inside the temporary folder: a full path with a ..
    // step is not taken.
    EXPECT_NE(file->SetByFullPath((temp.path() / "resources/../user/x.csv").string()), 0);
    EXPECT_EQ(file->SetByFullPath((temp.path() / "user/x.csv").string()), 0);
    EXPECT_EQ(file->GetName(text), 0);
    EXPECT_EQ(text, TXString("x.csv"));
}

TEST_F(FilingTest, AFolderSetByFullPathTakesOnlyAnAbsoluteFolderPath) {
    temp.Write("user/Sheets/pumps.xlsx", "x");
    const std::string user = (temp.path() / "user").string();
    struct Case {
        std::string path;
        const char* fullPath;  // null: refused
        bool exists;
    };
    // With a trailing slash, without one, or with a ./ step, the folder comes back as
    // user/Sheets/. A folder not on disk is named but does not exist. A file, a .. step, a
    // relative path and the empty string are refused.
    const Case cases[] = {
        {user + "/Sheets", "/Sheets/", true},
        {user + "/Sheets/", "/Sheets/", true},
        {user + "/Sheets/./", "/Sheets/", true},
        {user + "/Missing", "/Missing/", false},  // named, only not there
        {user + "/Sheets/pumps.xlsx", nullptr, false},
        {user + "/Sheets/../Sheets", nullptr, false},
        {"Sheets", nullptr, false},
        {"", nullptr, false},
    };
    for (const Case& c : cases) {
        Held<FolderInterface> folder(engine);
        TXString text;
        EXPECT_EQ(folder->SetByFullPath(c.path) == 0, c.fullPath != nullptr) << c.path;
        // A refused path makes GetFullPath fail, which maps to "refused", so one comparison covers
        // both outcomes.
        EXPECT_EQ(folder->GetFullPath(text) == 0 ? text.str() : "refused",
                  c.fullPath ? user + c.fullPath : std::string("refused"))
            << c.path;
        EXPECT_EQ(folder->Exists(), c.exists) << c.path;
    }

    // A refused path leaves no earlier folder behind.
    Held<FolderInterface> folder(engine);
    ASSERT_EQ(folder->SetByFullPath(user), 0);
    // user was set just before, and this refusal clears it instead of leaving the earlier folder.
    EXPECT_NE(folder->SetByFullPath("relative"), 0);
    EXPECT_FALSE(folder->Exists());
}

TEST_F(FilingTest, FullPathOfTheFolderAndTheFileNameReachTheFileTheRelativePathNames) {
    Held<FolderInterface> folder(engine);
    Held<FileInterface> byLocation(engine);
    Held<FileInterface> byFullPath(engine);
    Held<RawFileInterface> writer(engine);
    Held<RawFileInterface> reader(engine);
    std::filesystem::create_directories(temp.path() / "resources/Norvaskel/Piping/FloorHeating");

    // The doubled slash counts as one, so this names the same Factors.csv that the folder path
    // plus the name reaches below.
    ASSERT_EQ(byLocation->SetByLocation(13, 1, "Norvaskel/Piping/FloorHeating//Factors.csv"), 0);
    ASSERT_EQ(writer->OpenForWriting(byLocation.get()), 0);
    EXPECT_EQ(writer->WriteLine("Index;Name"), 0);
    EXPECT_EQ(writer->WriteLine("1;Tiles"), 0);
    EXPECT_EQ(writer->Close(), 0);

    TXString full;
    ASSERT_EQ(folder->SetByLocation(13, 1, "Norvaskel/Piping/FloorHeating/"), 0);
    folder->GetFullPath(full);
    // The folder's full path ends in a slash, so the bare name is appended with no separator.
    ASSERT_EQ(byFullPath->SetByFullPath(full + "Factors.csv"), 0);
    ASSERT_EQ(reader->OpenForReading(byFullPath.get(), 0), 0);
    TXString line;
    EXPECT_EQ(reader->ReadLine(line), 0);
    EXPECT_EQ(line, TXString("Index;Name"));
    EXPECT_EQ(reader->ReadLine(line), 0);
    EXPECT_EQ(line, TXString("1;Tiles"));
    EXPECT_NE(reader->ReadLine(line), 0);
    EXPECT_EQ(reader->Close(), 0);
}

TEST_F(FilingTest, LinesEndAtEitherLineBreakAndTheLastNeedsNone) {
    // CRLF and LF both end a line, the empty line between two LFs counts, and last is read without
    // a break: four lines.
    temp.Write("user/lines.txt", "one\r\ntwo\n\nlast");
    Held<FileInterface> file(engine);
    Held<RawFileInterface> raw(engine);
    ASSERT_EQ(file->SetByLocation(15, 1, "lines.txt"), 0);
    EXPECT_NE(raw->OpenForReading(file.get(), 1), 0) << "only mode 0 is known";
    ASSERT_EQ(raw->OpenForReading(file.get(), 0), 0);
    std::vector<std::string> lines;
    TXString line;
    while (raw->ReadLine(line) == 0) lines.push_back(line.str());
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "last"}));
}

TEST_F(FilingTest, AWriteReplacesTheFileOnlyWhenItIsClosed) {
    temp.Write("user/table.csv", "old\n");
    Held<FileInterface> file(engine);
    ASSERT_EQ(file->SetByLocation(15, 1, "table.csv"), 0);
    {
        Held<RawFileInterface> raw(engine);
        // The write goes to a file beside table.csv, whose old text stays until Close.
        ASSERT_EQ(raw->OpenForWriting(file.get()), 0);
        EXPECT_EQ(raw->WriteLine("new"), 0);
        EXPECT_EQ(temp.Read("user/table.csv"), "old\n") << "nothing changes while the file is written";
    }
    EXPECT_EQ(temp.Read("user/table.csv"), "old\n") << "released without Close";
    size_t entries = 0;
    // Only table.csv is left, so releasing the writer without Close removed the side file.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp.path() / "user")) ++entries;
    EXPECT_EQ(entries, 1u) << "the file written aside is gone";

    Held<RawFileInterface> raw(engine);
    ASSERT_EQ(raw->OpenForWriting(file.get()), 0);
    EXPECT_EQ(raw->WriteLine("new"), 0);
    EXPECT_EQ(raw->Close(), 0);
    EXPECT_EQ(temp.Read("user/table.csv"), "new\n");
}

TEST_F(FilingTest, AFileWithTheLongestLegalNameIsWritten) {
    // 245 t's and .csv give a 249-character name, which must still be written and replaced on
    // Close.
    const std::string name = std::string(245, 't') + ".csv";
    temp.Write("user/" + name, "old\n");
    Held<FileInterface> file(engine);
    ASSERT_EQ(file->SetByLocation(15, 1, name.c_str()), 0);
    Held<RawFileInterface> raw(engine);
    ASSERT_EQ(raw->OpenForWriting(file.get()), 0);
    EXPECT_EQ(raw->WriteLine("new"), 0);
    EXPECT_EQ(raw->Close(), 0);
    EXPECT_EQ(temp.Read("user/" + name), "new\n");
}

TEST_F(FilingTest, WritesThatCannotTakePlaceAreRefused) {
    Held<FileInterface> file(engine);
    Held<RawFileInterface> raw(engine);
    EXPECT_NE(raw->OpenForWriting(file.get()), 0) << "a file object that names nothing";
    EXPECT_NE(raw->OpenForWriting(nullptr), 0);
    // A file in a missing folder may be named; only opening it for writing is refused.
    ASSERT_EQ(file->SetByLocation(15, 1, "missing/x.csv"), 0);
    EXPECT_NE(raw->OpenForWriting(file.get()), 0) << "no folder to write in";
    std::filesystem::create_directories(temp.path() / "user/taken");
    ASSERT_EQ(file->SetByLocation(15, 1, "taken"), 0);
    EXPECT_NE(raw->OpenForWriting(file.get()), 0) << "a folder has the name";
    // No open succeeded, so WriteLine and Close both fail.
    EXPECT_NE(raw->WriteLine("x"), 0);
    EXPECT_NE(raw->Close(), 0);
}

TEST_F(FilingTest, EnumerationReportsFoldersAndFilesInNameOrder) {
    temp.Write("user/b.csv", "");
    temp.Write("user/a.csv", "");
    std::filesystem::create_directories(temp.path() / "user/Steel");
    std::filesystem::create_directories(temp.path() / "user/Copper");

    // Each callback appends to seen, so seen keeps the order of the walk.
    struct Listener : RerureVidez::Filing::IFolderContentListener {
        std::vector<std::string> seen;
        int32_t OnFolder(FolderInterface* folder) override {
            TXString name;
            folder->GetName(name);
            seen.push_back("folder " + name.str());
            return 0;
        }
        int32_t OnFile(FileInterface* file) override {
            TXString name;
            file->GetName(name);
            seen.push_back("file " + name.str());
            return 0;
        }
    } listener;
    Held<FolderInterface> folder(engine);
    EXPECT_NE(folder->EnumerateContents(&listener, 0), 0) << "an unset folder";
    // An empty location names the configured user folder itself.
    ASSERT_EQ(folder->SetByLocation(15, 1, ""), 0);
    EXPECT_NE(folder->EnumerateContents(nullptr, 0), 0);
    ASSERT_EQ(folder->EnumerateContents(&listener, 0), 0);
    // Folders come before files, each sorted by name whatever the creation order: b.csv was
    // written before a.csv, and Steel was made before Copper.
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"folder Copper", "folder Steel", "file a.csv", "file b.csv"}));
}

}  // namespace

TEST_F(FilingTest, DeletingRemovesOnlyAPlainFile) {
    const std::filesystem::path folder = temp.path() / "resources/Norvaskel";
    // A folder named Archive.csv, which DeleteOnDisk must refuse and leave in place.
    std::filesystem::create_directories(folder / "Archive.csv");
    std::ofstream(folder / "Old.csv") << "x";
    Held<FileInterface> file(engine);
    ASSERT_EQ(file->SetByLocation(13, 1, "Norvaskel/Old.csv"), 0);
    EXPECT_EQ(file->DeleteOnDisk(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "Old.csv"));
    EXPECT_NE(file->DeleteOnDisk(), 0) << "gone already";
    ASSERT_EQ(file->SetByLocation(13, 1, "Norvaskel/Archive.csv"), 0);
    EXPECT_NE(file->DeleteOnDisk(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Archive.csv"));
    // A file object that names nothing cannot delete.
    Held<FileInterface> unset(engine);
    EXPECT_NE(unset->DeleteOnDisk(), 0);
}
