#include "ModuleFixture.h"
#include "TempFolder.h"
#include "core/host/HostFiles.h"

using namespace Norvaskel;

namespace {

class HostFilesTest : public WithTempFolder, public ModuleFixture {
protected:
    HostFilesTest() : ModuleFixture(Config(temp)) {
        std::filesystem::create_directories(temp.path() / "resources/Norvaskel/Electrical");
        std::filesystem::create_directories(temp.path() / "outside");
    }
    static StandIn::Engine::Config Config(const TempFolder& temp) {
        StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
        config.folders = {{{13, 1}, temp.path() / "resources"}};
        return config;
    }
    void TearDown() override {
        EXPECT_EQ(engine.Components().HostMadeObjectCount(), 0u) << "every host interface is released";
    }
};

TEST_F(HostFilesTest, ReadingAppendsTheLinesOfAFileThatExists) {
    temp.Write("resources/Norvaskel/Electrical/Voltages.csv", "Index;Name\r\n1;230 V\n");
    temp.Write("resources/Norvaskel/Electrical/Empty.csv", "");
    TXStringArray lines{"kept"};
    EXPECT_TRUE(ReadTextFileLines(13, 1, "Norvaskel/Electrical/", "Voltages.csv", lines));
    EXPECT_EQ(lines, (TXStringArray{"kept", "Index;Name", "1;230 V"}));

    TXStringArray none;
    EXPECT_TRUE(ReadTextFileLines(13, 1, "Norvaskel/Electrical", "Empty.csv", none));
    EXPECT_TRUE(none.empty());
}

TEST_F(HostFilesTest, WhatCannotBeReadLeavesTheListAsItWas) {
    temp.Write("outside/secret.csv", "secret\n");
    struct Case {
        int32_t selector;
        const char* folder;
        const char* file;
    };
    const std::string absolute = (temp.path() / "outside/").string();
    for (const Case& c :
         {Case{13, "Norvaskel/Electrical/", "Missing.csv"}, Case{13, "Norvaskel/Nowhere/", "a.csv"},
          Case{15, "Norvaskel/Electrical/", "a.csv"}, Case{13, "../outside/", "secret.csv"},
          Case{13, "Norvaskel/", "../../outside/secret.csv"}, Case{13, absolute.c_str(), "secret.csv"}}) {
        TXStringArray lines{"kept"};
        EXPECT_FALSE(ReadTextFileLines(c.selector, 1, c.folder, c.file, lines)) << c.folder << c.file;
        EXPECT_EQ(lines, TXStringArray{"kept"});
    }
}

TEST_F(HostFilesTest, WritingReplacesTheFileWithTheLines) {
    const TXStringArray table{"Index;Name;Voltage", "1;Mains;230", "2;;"};
    EXPECT_TRUE(WriteTextFileLines(13, 1, "Norvaskel/Electrical", "Voltages.csv", table));
    TXStringArray back;
    EXPECT_TRUE(ReadTextFileLines(13, 1, "Norvaskel/Electrical/", "Voltages.csv", back));
    EXPECT_EQ(back, table);

    EXPECT_TRUE(WriteTextFileLines(13, 1, "Norvaskel/Electrical", "Voltages.csv", {}));
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "resources/Norvaskel/Electrical/Voltages.csv"));
    EXPECT_EQ(temp.Read("resources/Norvaskel/Electrical/Voltages.csv"), "") << "an empty list writes an empty file";
}

TEST_F(HostFilesTest, WritingWhereTheHostCannotResolveTheLocationFails) {
    struct Case {
        int32_t selector;
        uint8_t userFlag;
        const char* folder;
        const char* file;
    };
    const std::string absolute = (temp.path() / "outside").string();
    for (const Case& c : {Case{15, 1, "Norvaskel", "a.csv"}, Case{13, 0, "Norvaskel", "a.csv"},
                          Case{13, 1, "Norvaskel/Nowhere", "a.csv"}, Case{13, 1, "../outside", "a.csv"},
                          Case{13, 1, "Norvaskel", "../../outside/a.csv"}, Case{13, 1, absolute.c_str(), "a.csv"}}) {
        EXPECT_FALSE(WriteTextFileLines(c.selector, c.userFlag, c.folder, c.file, {"x"})) << c.folder << c.file;
    }
    EXPECT_TRUE(std::filesystem::is_empty(temp.path() / "outside"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "resources/Norvaskel/Nowhere"));
}

TEST_F(HostFilesTest, ListingSeparatesFoldersFromFiles) {
    temp.Write("resources/Norvaskel/Ducting/Galvanised.csv", "");
    temp.Write("resources/Norvaskel/Ducting/Aluminium.csv", "");
    std::filesystem::create_directories(temp.path() / "resources/Norvaskel/Ducting/Old");
    TXStringArray folders{"stale"};
    TXStringArray files{"stale"};
    EXPECT_TRUE(ListFolderContents(13, 1, "Norvaskel/Ducting", 0, folders, files));
    EXPECT_EQ(folders, TXStringArray{"Old"});
    EXPECT_EQ(files, (TXStringArray{"Aluminium.csv", "Galvanised.csv"}));

    EXPECT_TRUE(ListFolderContents(13, 1, "Norvaskel/Ducting/Old", 0, folders, files));
    EXPECT_TRUE(folders.empty());
    EXPECT_TRUE(files.empty());

    for (const char* unresolvable : {"Norvaskel/Nowhere", "../outside"}) {
        TXStringArray keptFolders{"kept"};
        TXStringArray keptFiles{"kept"};
        EXPECT_FALSE(ListFolderContents(13, 1, unresolvable, 0, keptFolders, keptFiles));
        EXPECT_EQ(keptFolders, TXStringArray{"kept"});
        EXPECT_EQ(keptFiles, TXStringArray{"kept"});
    }
}

TEST(FolderListenerTest, NoItemAddsNothing) {
    CMyFolderListener listener;
    EXPECT_EQ(listener.OnFolder(nullptr), 2);
    EXPECT_EQ(listener.OnFile(nullptr), 2);
    EXPECT_TRUE(listener.GetFolderNames().empty());
    EXPECT_TRUE(listener.GetFileNames().empty());
}

}  // namespace
