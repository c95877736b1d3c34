/*
 * Drives the host's open, save and folder choosers through scripted dialogs and checks which typed
 * or picked names they accept, the full paths they give back and the folder each one opens in. A
 * script is queued with engine.Dialogs().Script before a chooser is made and serves one run; a run
 * with none queued is cancelled by the host. The fixture writes four files under a temporary user
 * folder set as folder {15, 1}, where choosers open until a choice moves them. Several choosers
 * run in one test, so an earlier choice decides where a later one opens, and case order matters.
 */
#include <gtest/gtest.h>

#include "Engine.h"
#include "FileChooserInterface.h"
#include "TempFolder.h"
#include "filing/HostChoosers.h"

namespace file_choosers_tests {

using StandIn::ChooserItem::kEntries;
using StandIn::ChooserItem::kFilter;
using StandIn::ChooserItem::kMessage;
using StandIn::ChooserItem::kName;

// One interface made by the host, handed back at the end.
template <class T>
class Held {
public:
    // QueryInterface signals success with 0; on any other result m_object stays null, and so do
    // get and operator->.
    explicit Held(StandIn::Engine& engine) : m_engine(engine) {
        IRVUnknown* object = nullptr;
        if (engine.Components().QueryInterface(T::kID, &object) == 0) m_object = static_cast<T*>(object);
    }
    // Only an obtained object is handed back, so a failed query releases nothing.
    ~Held() {
        if (m_object) m_engine.Components().ReleaseInterface(m_object);
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    T* operator->() const { return m_object; }
    T* get() const { return m_object; }

private:
    StandIn::Engine& m_engine;
    T* m_object = nullptr;
};

class FileChoosersTest : public ::testing::Test {
protected:
    // Static because engine is built from it in the initializer list; temp is declared before
    // engine, so its path already exists here.
    static StandIn::Engine::Config ConfigFor(const TempFolder& temp) {
        StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
        config.folders[{15, 1}] = temp.path() / "user";
        return config;
    }
    // a.xml and b.XML match the XML filter whatever the case of the extension, notes.txt does not,
    // and c.xml sits one level down in Exchange.
    FileChoosersTest() : engine(ConfigFor(temp)) {
        temp.Write("user/a.xml", "<a/>");
        temp.Write("user/b.XML", "<b/>");
        temp.Write("user/notes.txt", "x");
        temp.Write("user/Exchange/c.xml", "<c/>");
    }

    // Runs an open or save chooser with the XML filter under the script;
    // the chosen full path, empty when cancelled.
    std::string RunFile(bool save, StandIn::DialogScript script, FolderInterface* start = nullptr) {
        engine.Dialogs().Script(std::move(script));
        Held<FileChooserInterface> chooser(engine);
        chooser->SetTitle("Pick");
        chooser->SetDefaultFileName("Voids 2026");
        chooser->AddFilter("XML", "default extension");
        if (start) {
            EXPECT_EQ(chooser->SetStartFolder(start), 0);
        }
        chooser->SetUp();
        // Any nonzero run result, including a host cancel after a refused OK, gives the empty
        // string that the cases use for nothing chosen.
        if ((save ? chooser->RunSaveDialog() : chooser->RunOpenDialog()) != 0) return {};
        Held<FileInterface> file(engine);
        TXString path;
        // "no file" is kept apart from the empty cancel result, so a run that reports success
        // without a readable path fails its case instead of passing as a refusal.
        if (chooser->GetChosenFile(0, file.get()) != 0 || file->GetFullPath(path) != 0) return "no file";
        return path.str();
    }
    std::string User(const std::string& name) const { return (temp.path() / "user" / name).string(); }

    TempFolder temp;
    StandIn::Engine engine;
};

TEST_F(FileChoosersTest, OpenAcceptsOnlyExistingFilesOfTheChosenFilter) {
    struct Case {
        const char* typed;
        std::string chosen;
    };
    const std::string absolute = User("Exchange/c.xml");
    // Accepted cases come first: once Exchange/c.xml is chosen, the next chooser opens in
    // Exchange, and the refused names that follow are refused there as well.
    for (const Case& c : {Case{"a.xml", User("a.xml")}, Case{"b.XML", User("b.XML")}, Case{"Exchange/c.xml", absolute},
                          Case{absolute.c_str(), absolute}, Case{"notes.txt", ""}, Case{"missing.xml", ""},
                          Case{"Exchange", ""}, Case{"", ""}}) {
        const std::string chosen = RunFile(false, StandIn::DialogScript().SetText(kName, c.typed).OK());
        EXPECT_EQ(chosen, c.chosen) << c.typed;
        const StandIn::DialogRun* run = engine.Dialogs().LastRun();
        ASSERT_TRUE(run);
        EXPECT_EQ(run->title, TXString("Pick"));
        // A refused OK leaves the dialog open and says why; the script then
        // runs out and the host cancels.
        EXPECT_EQ(run->closed.Find(kMessage)->text.IsEmpty(), !c.chosen.empty()) << c.typed;
        // 1 is the dialog closed by an accepted OK, and 2 is the host's cancel once a refused OK
        // has used up the script; missing.xml, for example, shows a message and ends with 2 and an
        // empty path.
        EXPECT_EQ(run->result, c.chosen.empty() ? 2 : 1);
    }
}

TEST_F(FileChoosersTest, SaveAddsTheFilterExtensionAndNeedsAnExistingFolder) {
    struct Case {
        const char* typed;
        std::string chosen;
    };
    // The last case moves the next chooser's folder: it goes last.
    for (const Case& c :
         {Case{"out", User("out.XML")}, Case{"out.xml", User("out.xml")}, Case{"a.xml", User("a.xml")},
          Case{"Missing/new.xml", ""}, Case{"Exchange", ""}, Case{"Exchange/new", User("Exchange/new.XML")}}) {
        // out gains the filter's .XML, a typed out.xml stays as typed, and the existing a.xml may
        // be saved over. A name in a missing folder and a bare folder name are refused, and
        // Exchange/new lands in Exchange as new.XML.
        EXPECT_EQ(RunFile(true, StandIn::DialogScript().SetText(kName, c.typed).OK()), c.chosen) << c.typed;
    }
}

TEST_F(FileChoosersTest, SaveProposesTheDefaultNameAndOpenListsTheFolder) {
    // With no name typed, the name from SetDefaultFileName is proposed and gets the filter's .XML.
    EXPECT_EQ(RunFile(true, StandIn::DialogScript().OK()), User("Voids 2026.XML"));

    std::vector<TXString> shown;
    // This chooser opens in user, where the save left its choice, so entry 2 of the list checked
    // below is a.xml.
    const std::string chosen = RunFile(false, StandIn::DialogScript()
                                                  .Check([&](const StandIn::DialogModel& model) {
                                                      for (const auto& entry : model.Find(kEntries)->choices)
                                                          shown.push_back(entry.text);
                                                  })
                                                  .Choose(kEntries, 2)
                                                  .OK());
    // The parent, the subfolders, then the files of the filter; no notes.txt.
    EXPECT_EQ(shown, (std::vector<TXString>{"../", "Exchange/", "a.xml", "b.XML"}));
    EXPECT_EQ(chosen, User("a.xml"));
    // The filter's label joins the AddFilter description with its extension written as a pattern.
    EXPECT_EQ(engine.Dialogs().LastRun()->closed.Find(kFilter)->choices.at(0).text,
              TXString("default extension (*.XML)"));
}

TEST_F(FileChoosersTest, PickingAFolderEntryOpensItAndTheNextChooserStartsThere) {
    // Entry 1 in user is Exchange/. Choosing it opens Exchange, listed as the parent then c.xml,
    // so the second entry 1 is c.xml.
    EXPECT_EQ(RunFile(false, StandIn::DialogScript().Choose(kEntries, 1).Choose(kEntries, 1).OK()),
              User("Exchange/c.xml"));
    // No start folder: the folder of the last choice.
    EXPECT_EQ(RunFile(false, StandIn::DialogScript().SetText(kName, "c.xml").OK()), User("Exchange/c.xml"));
    // The parent entry goes back up.
    EXPECT_EQ(RunFile(false, StandIn::DialogScript().Choose(kEntries, 0).SetText(kName, "a.xml").OK()), User("a.xml"));
}

TEST_F(FileChoosersTest, AStartFolderWinsAndNoScriptCancels) {
    Held<FolderInterface> start(engine);
    ASSERT_EQ(start->SetByLocation(15, 1, "Exchange/"), 0);
    EXPECT_EQ(RunFile(false, StandIn::DialogScript().SetText(kName, "c.xml").OK(), start.get()),
              User("Exchange/c.xml"));

    Held<FileChooserInterface> chooser(engine);
    // No script is queued for this chooser, so the host cancels it and no file is chosen at index
    // 0.
    EXPECT_EQ(chooser->RunOpenDialog(), FileChooserInterface::kCancelled);
    Held<FileInterface> file(engine);
    EXPECT_NE(chooser->GetChosenFile(0, file.get()), 0);
    EXPECT_EQ(chooser->RunOpenDialog(), FileChooserInterface::kFailed) << "a chooser runs once";
    EXPECT_TRUE(engine.Dialogs().LastRun()->cancelledByHost);
}

TEST_F(FileChoosersTest, EveryRunNotesWhereItOpenedWhateverTheUserDidThere) {
    const std::filesystem::path user = temp.path() / "user";
    Held<FolderInterface> start(engine);
    ASSERT_EQ(start->SetByFullPath(TXString(User("Exchange/"))), 0);
    // Picks and walks up: the opening is noted, not where the user went.
    RunFile(false, StandIn::DialogScript().Choose(kEntries, 0).SetText(kName, "a.xml").OK(), start.get());
    RunFile(false, StandIn::DialogScript().Cancel());  // no start folder: the last choice's folder

    Held<FolderInterface> missing(engine);
    ASSERT_EQ(missing->SetByFullPath(TXString(User("Missing"))), 0);
    Held<FileChooserInterface> chooser(engine);
    // With the start refused, this run opens in the last choice's folder, user. It is cancelled
    // for want of a script, yet it is still noted as opened[2].
    EXPECT_EQ(chooser->SetStartFolder(missing.get()), FileChooserInterface::kFailed) << "a start folder must exist";
    chooser->SetTitle("Unset");
    chooser->RunOpenDialog();

    const auto& opened = engine.Session().choosersOpened;
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].title, TXString("Pick"));
    EXPECT_EQ(opened[0].folder, user / "Exchange");
    EXPECT_EQ(opened[1].folder, user);
    EXPECT_EQ(opened[2].title, TXString("Unset"));
    EXPECT_EQ(opened[2].folder, user);
}

// Runs an open chooser of XML files that takes several; the chosen paths.
std::vector<std::string> RunSeveral(StandIn::Engine& engine, StandIn::DialogScript script) {
    engine.Dialogs().Script(std::move(script));
    Held<FileChooserInterface> chooser(engine);
    chooser->AddFilter("XML", "default extension");
    EXPECT_EQ(chooser->AllowSeveralFiles(), 0);
    std::vector<std::string> chosen;
    if (chooser->RunOpenDialog() != 0) return chosen;
    // -1 keeps the loop from running should GetChosenFileCount fail; index count is one past the
    // last file and must be refused.
    int32_t count = -1;
    EXPECT_EQ(chooser->GetChosenFileCount(count), 0);
    for (int32_t i = 0; i < count; ++i) {
        Held<FileInterface> file(engine);
        TXString path;
        EXPECT_EQ(chooser->GetChosenFile(i, file.get()), 0);
        EXPECT_EQ(file->GetFullPath(path), 0);
        chosen.push_back(path.str());
    }
    Held<FileInterface> past(engine);
    EXPECT_NE(chooser->GetChosenFile(count, past.get()), 0);
    return chosen;
}

TEST_F(FileChoosersTest, AnOpenChooserThatAllowsSeveralTakesEveryQuotedName) {
    using Paths = std::vector<std::string>;
    struct Case {
        const char* typed;
        Paths chosen;
    };
    const Case cases[] = {
        {"a.xml", {User("a.xml")}},
        {R"("a.xml" "Exchange/c.xml")", {User("a.xml"), User("Exchange/c.xml")}},
        {R"("b.XML" "b.XML")", {User("b.XML")}},  // a name given twice is one file
        {R"("a.xml" "missing.xml")", {}},         // one refused name refuses all
        {R"("a.xml" "notes.txt")", {}},
        {R"("a.xml)", {}},  // an unclosed quote is one name, which no file has
    };
    // A refused list keeps the dialog open until the script runs out and the host cancels, so
    // RunSeveral returns the empty vector the cases expect.
    for (const Case& c : cases)
        EXPECT_EQ(RunSeveral(engine, StandIn::DialogScript().SetText(kName, c.typed).OK()), c.chosen) << c.typed;

    // Picking files adds each once, in the order picked.
    EXPECT_EQ(
        RunSeveral(engine, StandIn::DialogScript().Choose(kEntries, 3).Choose(kEntries, 2).Choose(kEntries, 3).OK()),
        (Paths{User("b.XML"), User("a.xml")}));
    // The picks run in user, where the last accepted case left the chooser: entry 3 is b.XML,
    // entry 2 is a.xml, and the repeated b.XML adds nothing. The name field then holds each picked
    // name quoted, in picking order.
    EXPECT_EQ(engine.Dialogs().LastRun()->closed.Find(kName)->text, TXString(R"("b.XML" "a.xml")"));
}

TEST_F(FileChoosersTest, TheFolderChooserTakesOnlyExistingFolders) {
    struct Case {
        const char* typed;
        std::string chosen;
    };
    for (const Case& c : {Case{"Exchange", User("Exchange")}, Case{"a.xml", ""}, Case{"Missing", ""}}) {
        engine.Dialogs().Script(StandIn::DialogScript().SetText(kName, c.typed).OK());
        Held<FolderChooserInterface> chooser(engine);
        chooser->SetTitle("Folder");
        const int32_t result = chooser->Run();
        Held<FolderInterface> folder(engine);
        TXString path;
        if (result == 0) {
            ASSERT_EQ(chooser->GetChosenFolder(folder.get()), 0);
            ASSERT_EQ(folder->GetFullPath(path), 0);
        }
        // path stays empty for a refused run, and an accepted folder's full path ends in a slash,
        // hence the added /.
        EXPECT_EQ(path.str(), c.chosen.empty() ? "" : c.chosen + "/") << c.typed;
    }
}

}  // namespace file_choosers_tests
