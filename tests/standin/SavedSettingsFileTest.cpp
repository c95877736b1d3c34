// The saved settings the host keeps between runs: where the file lies, that
// what is written comes back alike, and that a damaged file is refused with
// its reason while the run goes on from no settings.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Engine.h"
#include "HostSDK.h"
#include "SavedSettingsFile.h"
#include "TempFolder.h"

namespace {

// Sets an environment variable (or unsets it, for none) until it goes.
class ScopedVariable {
public:
    // Keeps any earlier value before changing the variable, so the destructor can restore it. A
    // null value unsets the variable.
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        if (const char* was = std::getenv(name)) m_was = was;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Destructors run in reverse order, so nested scopes restore each earlier state in turn.
    ~ScopedVariable() {
        if (m_was)
            ::setenv(m_name, m_was->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    // A copy would restore the variable a second time when it went.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* m_name;
    // Empty when the variable was unset, which is distinct from being set to an empty text.
    std::optional<std::string> m_was;
};

struct HostRun {
    // Stays -1 when popen failed or the host did not exit normally.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs rvhost with the arguments (quoted by the caller) in the test's
// configuration folder.
HostRun Rvhost(const TempFolder& temp, const std::string& arguments) {
    // The pipe carries only standard output, so standard error goes to a file in the test folder.
    const std::string err = (temp.path() / "stderr.txt").string();
    // The host path and the error file are single-quoted for the shell. The arguments are passed
    // as given, which is why callers quote them.
    const std::string command = std::string("'") + NK_RVHOST + "' " + arguments + " 2>'" + err + "'";
    HostRun run;
    // The unique_ptr closes the pipe if reading throws. It is released before the explicit pclose
    // so the pipe is closed only once.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    char buffer[4096];
    while (const size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) run.out.append(buffer, n);
    const int status = pclose(pipe.release());
    // WIFEXITED is true only for a normal exit; a host ended by a signal gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read only after pclose has waited for the host, so everything it wrote to standard error is
    // in the file.
    run.err = temp.Read("stderr.txt");
    return run;
}

// The kind and version members that the damaged cases below reuse.
const std::string kSettingsKind = R"("kind": "Rerurevidez stand-in saved settings", "version": 1)";

// For example, "1" yields the header members followed by "settings": [1].
std::string SettingsText(const std::string& entries) {
    return "{" + kSettingsKind + R"(, "settings": [)" + entries + "]}";
}

TEST(SavedSettingsFileTest, TheFileLiesUnderTheUsersConfigurationFolder) {
    // A fixed HOME makes the fallback path known.
    const ScopedVariable home("HOME", "/home/someone");
    {
        const ScopedVariable config("XDG_CONFIG_HOME", "/elsewhere/config");
        EXPECT_EQ(StandIn::UserSavedSettingsFile(), "/elsewhere/config/rvhost/saved-settings.json");
    }
    // An unset, empty or relative XDG_CONFIG_HOME each fall back to .config under HOME.
    for (const char* config : {static_cast<const char*>(nullptr), "", "relative/config"}) {
        const ScopedVariable unset("XDG_CONFIG_HOME", config);
        EXPECT_EQ(StandIn::UserSavedSettingsFile(), "/home/someone/.config/rvhost/saved-settings.json")
            << (config ? config : "unset");
    }
    const ScopedVariable noHome("HOME", nullptr);
    const ScopedVariable noConfig("XDG_CONFIG_HOME", nullptr);
    // With neither variable set, the location is an empty path.
    EXPECT_TRUE(StandIn::UserSavedSettingsFile().empty());
}

TEST(SavedSettingsFileTest, EverySettingComesBackAlikeAndNothingIsLeftBeside) {
    const TempFolder temp;
    const std::filesystem::path file = temp.path() / "rvhost" / "saved-settings.json";
    StandIn::SavedSettingsStore written;
    // Non-ASCII, quote, newline and tab characters, and empty category, key and value, must all
    // survive the round trip.
    written.Write("Norvaskel", "DefaultProfile", "2");
    written.Write("IFileChooserDialog", "default_path/TOpen_Rerurevidez_Drawing/", "/projekt/Zürich \"A\"");
    written.Write("Norvaskel/SelectLayers", "", "line one\nline two\ttab");
    written.Write("", "empty", "");
    std::string error;
    ASSERT_TRUE(StandIn::SaveSavedSettings(file, written, error)) << error;
    StandIn::SavedSettingsStore read;
    // A stale entry in the target store must vanish, so loading replaces the store's contents
    // rather than adding to them.
    read.Write("Stale", "Setting", "gone once the file is read");
    ASSERT_TRUE(StandIn::LoadSavedSettings(file, read, error)) << error;
    EXPECT_EQ(read.All(), written.All());
    size_t files = 0;
    // Only the settings file remains in the folder, so saving leaves no other file beside it.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(file.parent_path())) ++files;
    EXPECT_EQ(files, 1u);
    // A missing file holds no settings.
    std::filesystem::remove(file);
    // A missing file loads as success with no settings, and the stale contents are cleared too.
    ASSERT_TRUE(StandIn::LoadSavedSettings(file, read, error)) << error;
    EXPECT_EQ(read.Size(), 0u);
}

TEST(SavedSettingsFileTest, ADamagedFileIsRefusedWithItsReasonAndTheSettingsStayAsTheyWere) {
    struct Damaged {
        std::string content;
        std::string reason;
    };
    const std::string entry = R"({"category": "Norvaskel", "key": "DefaultProfile", "value": "2"})";
    // The 60-byte prefix cuts the document midway. The two bytes "\xC3\x28" are not valid UTF-8
    // text. (4<<20)+1 is 4194305 bytes, one past 4194304. The deep cases close all 60000 brackets
    // before anything else is wrong, yet the depth is reported rather than the syntax.
    const Damaged cases[] = {
        {"", "not readable as JSON"},
        {SettingsText(entry).substr(0, 60), "not readable as JSON"},
        {"[]", "not a saved settings file"},
        {R"({"kind": "Rerurevidez stand-in document", "version": 1, "settings": []})", "not a saved settings file"},
        {R"({"kind": "Rerurevidez stand-in saved settings", "version": 2, "settings": []})", "version 2"},
        {"{" + kSettingsKind + R"(, "settings": [], "more": 1})", "exactly"},
        {"{" + kSettingsKind + R"(, "settings": {}})", "no list"},
        {SettingsText("1"), "setting 1 must hold exactly"},
        {SettingsText(R"({"category": "Norvaskel", "key": "DefaultProfile", "value": 2})"),
         "setting 1 has no text \"value\""},
        {SettingsText(R"({"category": "Norvaskel", "key": "DefaultProfile", "valeu": "2"})"),
         "setting 1 has no text \"value\""},
        {SettingsText(entry + "," + entry), "\"Norvaskel\" \"DefaultProfile\" is given twice"},
        {SettingsText(R"({"category": "Norvaskel", "key": "A\u0000B", "value": "2"})"), "NUL character"},
        {SettingsText(R"({"category": "Norvaskel", "key": "Long", "value": ")" + std::string(64 * 1024 + 1, 'x') +
                      "\"}"),
         "longer than 65536 bytes"},
        {SettingsText("\"\xC3\x28\""), "not readable as JSON"},
        {std::string((4 << 20) + 1, ' '), "larger than"},
        // Nested past any depth the file has, then more members.
        {std::string(60000, '[') + std::string(60000, ']') + ",1,2]", "nested deeper than 64 levels"},
        {SettingsText(std::string(60000, '[') + std::string(60000, ']')), "nested deeper than 64 levels"},
    };
    const TempFolder temp;
    // Each case starts with a store holding one entry; a refused load must leave it exactly as it
    // was.
    for (const Damaged& each : cases) {
        SCOPED_TRACE(each.content.substr(0, 100));
        const std::filesystem::path file = temp.Write("saved-settings.json", each.content);
        StandIn::SavedSettingsStore store;
        store.Write("Kept", "Setting", "as it was");
        const StandIn::SavedSettingsStore::Values before = store.All();
        std::string error;
        EXPECT_FALSE(StandIn::LoadSavedSettings(file, store, error));
        // The error names the file's path as well as the reason.
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(each.reason), std::string::npos) << error;
        EXPECT_EQ(store.All(), before);
    }
}

// Too many settings are refused before any of them is kept.
TEST(SavedSettingsFileTest, AFileWithMoreSettingsThanTheBoundIsRefused) {
    // Indexes 0 through 65536 make 65537 settings, one past the bound. None may be kept, so the
    // store stays empty.
    std::string entries;
    for (int i = 0; i <= 65536; ++i)
        entries += std::string(i ? "," : "") + R"({"category":"C","key":")" + std::to_string(i) + R"(","value":""})";
    const TempFolder temp;
    const std::filesystem::path file = temp.Write("saved-settings.json", SettingsText(entries));
    StandIn::SavedSettingsStore store;
    std::string error;
    EXPECT_FALSE(StandIn::LoadSavedSettings(file, store, error));
    EXPECT_NE(error.find("more than 65536 settings"), std::string::npos) << error;
    EXPECT_EQ(store.Size(), 0u);
}

// Whatever the host accepts to write, it reads back.
TEST(SavedSettingsFileTest, ASettingTheFileCouldNotHoldIsRefusedWhenWrittenAndNothingChanges) {
    struct Refused {
        std::string category, key, value, reason;
    };
    // 65537 bytes, one past the 65536-byte bound on each text.
    const std::string tooLong(64 * 1024 + 1, 'x');
    // The category and value holding a NUL are built with an explicit length, since a plain char
    // pointer constructor stops at the NUL.
    const Refused cases[] = {
        {"Norvaskel", "Long", tooLong, "its value is longer than 65536 bytes"},
        {"Norvaskel", tooLong, "1", "its key is longer than 65536 bytes"},
        {tooLong, "Long", "1", "its category is longer than 65536 bytes"},
        {std::string("Norvaskel\0X", 11), "Key", "1", "its category holds a NUL character"},
        {"Norvaskel", "Key", std::string("A\0B", 3), "its value holds a NUL character"},
        {"Norvaskel", "Key", "\xC3\x28", "its value is not UTF-8 text"},
    };
    for (const Refused& each : cases) {
        SCOPED_TRACE(each.reason);
        StandIn::SavedSettingsStore store;
        store.Write("Norvaskel", "Key", "kept");
        const StandIn::SavedSettingsStore::Values before = store.All();
        std::string error;
        EXPECT_FALSE(StandIn::StoreSavedSetting(store, each.category, each.key, each.value, error));
        // The reason follows "cannot be saved: ".
        EXPECT_NE(error.find("cannot be saved: " + each.reason), std::string::npos) << error;
        // The 65537-byte name is cut short in the message, keeping it under 300 bytes.
        EXPECT_LT(error.size(), 300u) << "a long name is cut short";
        EXPECT_EQ(store.All(), before);
    }
    // At the bound each text is taken.
    const TempFolder temp;
    const std::filesystem::path file = temp.path() / "saved-settings.json";
    // 65536 bytes in each of category, key and value is exactly the bound, and the setting is
    // accepted and read back.
    const std::string longest(64 * 1024, 'x');
    StandIn::SavedSettingsStore store;
    std::string error;
    ASSERT_TRUE(StandIn::StoreSavedSetting(store, longest, longest, longest, error)) << error;
    ASSERT_TRUE(StandIn::SaveSavedSettings(file, store, error)) << error;
    StandIn::SavedSettingsStore read;
    ASSERT_TRUE(StandIn::LoadSavedSettings(file, read, error)) << error;
    EXPECT_EQ(read.All(), store.All());
}

// The file's own bounds: the number of settings and its size.
TEST(SavedSettingsFileTest, WritesStopAtTheBoundsOfTheFileAndWhatWasWrittenIsReadBack) {
    const TempFolder temp;
    const std::filesystem::path file = temp.path() / "saved-settings.json";
    std::string error;
    StandIn::SavedSettingsStore many;
    // 65536 distinct keys fill the store to the bound. A new key is then refused, but rewriting
    // existing key "7" is taken because the count does not grow.
    for (int i = 0; i < 65536; ++i)
        ASSERT_TRUE(StandIn::StoreSavedSetting(many, "C", std::to_string(i), "", error)) << error;
    EXPECT_FALSE(StandIn::StoreSavedSetting(many, "C", "one more", "", error));
    EXPECT_NE(error.find("at most 65536 settings"), std::string::npos) << error;
    EXPECT_TRUE(StandIn::StoreSavedSetting(many, "C", "7", "a setting there is changed", error)) << error;
    ASSERT_TRUE(StandIn::SaveSavedSettings(file, many, error)) << error;
    StandIn::SavedSettingsStore read;
    ASSERT_TRUE(StandIn::LoadSavedSettings(file, read, error)) << error;
    EXPECT_EQ(read.All(), many.All());

    // Values that take twice their length in the file, until it is full.
    StandIn::SavedSettingsStore large;
    // Quote, backslash, control and non-ASCII characters must be counted as the file writes them,
    // so the predicted size matches the file.
    ASSERT_TRUE(StandIn::StoreSavedSetting(large, "Escaped", "Texts", "\"\\\n\t\x01 Zürich €", error)) << error;
    int written = 0;
    // Each value of 65536 quote characters takes 131072 bytes when escaped. 31 of them make
    // 4063232 bytes, which fits. A 32nd alone would reach 4194304 and, with the other entries,
    // pass it.
    while (StandIn::StoreSavedSetting(large, "Large", std::to_string(written), std::string(64 * 1024, '"'), error))
        ++written;
    EXPECT_EQ(written, 31);
    EXPECT_NE(error.find("larger than 4194304 bytes"), std::string::npos) << error;
    // Shortening an entry shrinks the file, so it is taken even at the size bound.
    EXPECT_TRUE(StandIn::StoreSavedSetting(large, "Large", "0", "shorter", error)) << error;
    ASSERT_TRUE(StandIn::SaveSavedSettings(file, large, error)) << error;
    // The size SavedSettingsFileBytes predicts equals the size of the written file.
    EXPECT_EQ(std::filesystem::file_size(file), StandIn::SavedSettingsFileBytes(large));
    ASSERT_TRUE(StandIn::LoadSavedSettings(file, read, error)) << error;
    EXPECT_EQ(read.All(), large.All());
}

TEST(SavedSettingsFileTest, TheModuleIsToldOnceWhenASettingItWritesCannotBeSaved) {
    StandIn::Engine engine;
    const std::string tooLong(70000, 'x');
    EXPECT_TRUE(engine.SDK().WriteSavedSetting("Norvaskel", "Long", "short"));
    // Refused writes return false and keep the earlier value "short".
    EXPECT_FALSE(engine.SDK().WriteSavedSetting("Norvaskel", "Long", tooLong));
    EXPECT_FALSE(engine.SDK().WriteSavedSetting("Norvaskel", "Long", tooLong + "y"));
    TXString value;
    EXPECT_TRUE(engine.SDK().ReadSavedSetting("Norvaskel", "Long", value));
    EXPECT_EQ(value, "short");
    // Two refused writes of the same setting, with different values, give a single alert.
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_NE(engine.Alerts().Entries()[0].message.str().find(
                  "\"Long\" of \"Norvaskel\" cannot be saved: its value is longer than 65536 bytes"),
              std::string::npos)
        << engine.Alerts().Entries()[0].message.str();
}

TEST(SavedSettingsFileTest, TheHostRefusesToSaveASettingItCouldNotReadBack) {
    const TempFolder temp;
    // The host's file becomes rvhost/saved-settings.json under the test folder, the path read
    // below.
    const ScopedVariable config("XDG_CONFIG_HOME", temp.path().c_str());
    // "setting" with a category, key and value writes the setting; without the value it prints it.
    ASSERT_EQ(Rvhost(temp, "setting Norvaskel DefaultProfile 2").status, 0);
    const std::string saved = temp.Read("rvhost/saved-settings.json");
    const HostRun write = Rvhost(temp, "setting User long " + std::string(70000, 'x'));
    EXPECT_NE(write.status, 0);
    EXPECT_NE(write.err.find("cannot be saved: its value is longer than 65536 bytes"), std::string::npos) << write.err;
    // The refused write leaves the saved file unchanged.
    EXPECT_EQ(temp.Read("rvhost/saved-settings.json"), saved);
    const HostRun read = Rvhost(temp, "setting Norvaskel DefaultProfile");
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, "2\n");
}

TEST(SavedSettingsFileTest, ASettingChangedInOneRunOfTheHostIsReadInTheNext) {
    const TempFolder temp;
    const ScopedVariable config("XDG_CONFIG_HOME", temp.path().c_str());
    // Reading a setting never saved exits non-zero.
    EXPECT_NE(Rvhost(temp, "setting Norvaskel DefaultProfile").status, 0) << "nothing saved yet";
    ASSERT_EQ(Rvhost(temp, "setting Norvaskel DefaultProfile 2").status, 0);
    const HostRun read = Rvhost(temp, "setting Norvaskel DefaultProfile");
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, "2\n");
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "rvhost" / "saved-settings.json"));
}

TEST(SavedSettingsFileTest, TheHostStartsFromNoSettingsWhenTheFileIsDamagedAndKeepsTheDamagedFile) {
    const TempFolder temp;
    const ScopedVariable config("XDG_CONFIG_HOME", temp.path().c_str());
    // An entry holding only a category makes the file damaged.
    temp.Write("rvhost/saved-settings.json", SettingsText(R"({"category": "Norvaskel"})"));
    const HostRun read = Rvhost(temp, "setting Norvaskel DefaultProfile");
    EXPECT_NE(read.status, 0);
    // The error names the file, gives the reason, and says the run goes on from no saved settings.
    EXPECT_NE(read.err.find("saved-settings.json\": setting 1 must hold exactly"), std::string::npos) << read.err;
    EXPECT_NE(read.err.find("starting from no saved settings"), std::string::npos) << read.err;
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "rvhost" / "saved-settings.json")) << "not overwritten unasked";

    // A write after damage keeps the old text as saved-settings.json.damaged and writes a fresh
    // file holding the new value.
    const HostRun write = Rvhost(temp, "setting Norvaskel DefaultProfile 1");
    EXPECT_EQ(write.status, 0) << write.err;
    EXPECT_EQ(temp.Read("rvhost/saved-settings.json.damaged"), SettingsText(R"({"category": "Norvaskel"})"));
    EXPECT_EQ(Rvhost(temp, "setting Norvaskel DefaultProfile").out, "1\n");
}

// Nested past what the reader builds: the host starts, from no settings.
TEST(SavedSettingsFileTest, TheHostStartsWhenTheSavedSettingsFileIsNestedDeep) {
    const TempFolder temp;
    const ScopedVariable config("XDG_CONFIG_HOME", temp.path().c_str());
    temp.Write("rvhost/saved-settings.json", std::string(60000, '[') + std::string(60000, ']') + ",1,2]");
    const HostRun read = Rvhost(temp, "setting Norvaskel DefaultProfile");
    // The host ends with status 1 and reports the depth instead of failing while reading.
    EXPECT_EQ(read.status, 1) << read.err;
    EXPECT_NE(read.err.find("nested deeper than 64 levels"), std::string::npos) << read.err;
    EXPECT_NE(read.err.find("starting from no saved settings"), std::string::npos) << read.err;
}

TEST(SavedSettingsFileTest, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    const TempFolder temp;
    const ScopedVariable config("XDG_CONFIG_HOME", temp.path().c_str());
    std::set<std::string> damaged;
    // Three runs each damage the file with a different text and then write a setting.
    for (int run = 0; run < 3; ++run) {
        damaged.insert("damaged " + std::to_string(run));
        temp.Write("rvhost/saved-settings.json", "damaged " + std::to_string(run));
        const HostRun write = Rvhost(temp, "setting Norvaskel DefaultProfile " + std::to_string(run));
        EXPECT_EQ(write.status, 0) << write.err;
        EXPECT_NE(write.err.find("the damaged saved settings are kept as"), std::string::npos) << write.err;
    }
    std::set<std::string> kept;
    // Every file other than the live settings file is a kept damaged copy. Their contents must
    // equal the three damaged texts, so no copy overwrote another.
    for (const auto& entry : std::filesystem::directory_iterator(temp.path() / "rvhost"))
        if (entry.path().filename() != "saved-settings.json")
            kept.insert(temp.Read("rvhost/" + entry.path().filename().string()));
    EXPECT_EQ(kept, damaged);
    // The last run wrote 2, which is the value read back.
    EXPECT_EQ(Rvhost(temp, "setting Norvaskel DefaultProfile").out, "2\n");
}

}  // namespace
