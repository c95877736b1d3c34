/*
 * Drives the module's entry point through the test engine. It checks the count, order and
 * per-group totals of the registrations, and the create, release and compare replies for classes
 * from the registration list. It also checks that the host keeps one instance of a singleton
 * interface. Finally it loads the built shared library from disk and runs the rvhost listing
 * command. RunCommand captures a shell command's standard output for the symbol-export and listing
 * checks.
 */
#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "HostRegistrationListing.h"
#include "IExtension.h"
#include "ModuleFixture.h"
#include "entry/RegistrationList.h"
#include "entry/interfaces/SystemTest_Norvaskel.h"
#include "objects/components/DuctComponent.h"
#include "objects/components/PipeComponent.h"
#include "workspace/CMenu_PathManager.h"

using namespace PluginModule;

namespace {

// Returns an empty string when popen fails. Otherwise it reads 4096-byte chunks until fread
// returns 0, at end of output or on error. The pclose deleter closes the pipe when the function
// returns.
std::string RunCommand(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    return out;
}

}  // namespace

class RegistrationTest : public ModuleFixture {
protected:
    // Passes the action and class ID to the fixture's module through the engine and returns the
    // module's reply. The object pointer is both read and written by the module.
    int32_t Call(int32_t action, const RVGUID& id, IRVUnknown** object) {
        return engine.CallModule(module, action, &id, object);
    }
};

TEST_F(RegistrationTest, RegistersAllEntriesInTableOrderWithTheirGroups) {
    const auto& registrations = engine.Components().Registrations();
    ASSERT_EQ(registrations.size(), 139u);
    const auto& list = Norvaskel::RegistrationList();
    // Each registration's ID must equal the ID of the list entry at the same index. The failure
    // message gives the one-based entry number.
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(registrations[i].id, list[i].GetID()) << "entry " << i + 1;

    std::map<std::string, int> counts;
    // Registrations without a group are counted under "none".
    for (const auto& r : registrations) counts[r.group ? StandIn::GroupName(*r.group) : "none"]++;
    const std::map<std::string, int> expected{{"menus", 22},
                                              {"tools", 43},
                                              {"objects", 43},
                                              {"script library", 1},
                                              {"update supports", 10},
                                              {"friction-factor methods", 5},
                                              {"dimensioning criteria", 2},
                                              {"transfer", 1},
                                              {"void types", 1},
                                              {"system tests", 1},
                                              {"none", 10}};
    EXPECT_EQ(counts, expected);
    // The SDK version the module reported to the host and the one plugin_module_ver returns must
    // both be 2800.
    EXPECT_EQ(engine.Journal().LastSDKVersion(), 2800);
    EXPECT_EQ(plugin_module_ver(), 2800);
}

TEST_F(RegistrationTest, RegisterRepliesZero) {
    StandIn::Engine other;
    // A second engine registering the same three entry functions again still gets kReplyOK.
    auto& second = other.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "again");
    EXPECT_EQ(other.CallModule(second, kActionRegister, nullptr, nullptr), kReplyOK);
}

TEST_F(RegistrationTest, CreateRepliesFollowTheWalkOverTheList) {
    IRVUnknown* object = nullptr;
    // Replies differ by class. For DuctComponent, create and release both reply kReplyFailed while
    // still producing the object and then nulling the pointer. PathManager and the system test
    // reply kReplyOK.
    EXPECT_EQ(Call(kActionCreate, Norvaskel::DuctComponent::kID, &object), kReplyFailed);
    ASSERT_NE(object, nullptr);
    auto* duct = dynamic_cast<Norvaskel::DuctComponent*>(object);
    ASSERT_NE(duct, nullptr);
    EXPECT_EQ(duct->GetUniversalName(), TXString("NK_DuctComponent"));
    EXPECT_EQ(duct->GetVersion(), 1);
    EXPECT_EQ(Call(kActionRelease, Norvaskel::DuctComponent::kID, &object), kReplyFailed);
    EXPECT_EQ(object, nullptr);

    object = nullptr;
    EXPECT_EQ(Call(kActionCreate, Norvaskel::CMenu_PathManager::kID, &object), kReplyOK);
    EXPECT_NE(dynamic_cast<Norvaskel::CMenu_PathManager*>(object), nullptr);
    Call(kActionRelease, Norvaskel::CMenu_PathManager::kID, &object);

    object = nullptr;
    EXPECT_EQ(Call(kActionCreate, SystemTests::SystemTest_Norvaskel::kID, &object), kReplyOK);
    Call(kActionRelease, SystemTests::SystemTest_Norvaskel::kID, &object);

    object = nullptr;
    // An ID in no registration replies kReplyFailed and leaves the pointer null.
    EXPECT_EQ(Call(kActionCreate, RVGUID::Parse("{00000000-0000-0000-0000-000000000001}"), &object), kReplyFailed);
    EXPECT_EQ(object, nullptr);
}

TEST_F(RegistrationTest, EveryCreateMakesANewObject) {
    IRVUnknown* first = nullptr;
    IRVUnknown* second = nullptr;
    Call(kActionCreate, Norvaskel::DuctComponent::kID, &first);
    Call(kActionCreate, Norvaskel::DuctComponent::kID, &second);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    Call(kActionRelease, Norvaskel::DuctComponent::kID, &first);
    Call(kActionRelease, Norvaskel::DuctComponent::kID, &second);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
}

TEST_F(RegistrationTest, ReleaseOfAnObjectOfAnotherClassDestroysNothing) {
    IRVUnknown* pipe = nullptr;
    Call(kActionCreate, Norvaskel::PipeComponent::kID, &pipe);
    ASSERT_NE(pipe, nullptr);
    IRVUnknown* carried = pipe;
    // A release given the wrong class ID leaves the pointer unchanged. The pipe object stays alive
    // and still answers its universal name.
    Call(kActionRelease, Norvaskel::DuctComponent::kID, &carried);
    EXPECT_EQ(carried, pipe);
    EXPECT_EQ(dynamic_cast<IExtension*>(pipe)->GetUniversalName(), TXString("NK_PipeComponent"));
    Call(kActionRelease, Norvaskel::PipeComponent::kID, &pipe);
    EXPECT_EQ(pipe, nullptr);
}

TEST_F(RegistrationTest, CompareActionChangesNeitherPointerNorReply) {
    // The sentinel is never dereferenced; it is only compared to show that the call did not write
    // the pointer. Entry 36 is a compare target, and the unknown action 99 also replies kReplyOK.
    IRVUnknown* sentinel = reinterpret_cast<IRVUnknown*>(0x1234);
    IRVUnknown* object = sentinel;
    EXPECT_EQ(Call(kActionCompare, Norvaskel::RegistrationList()[36].GetID(), &object), kReplyOK);
    EXPECT_EQ(object, sentinel);
    EXPECT_EQ(Call(99, Norvaskel::DuctComponent::kID, &object), kReplyOK);
    EXPECT_EQ(object, sentinel);
}

TEST_F(RegistrationTest, HostKeepsOneInstanceOfASingletonInterface) {
    // Two queries for this ID must return the same pointer. After both releases, the live object
    // count must be back at the baseline taken before the queries.
    const RVGUID systemSupport = RVGUID::Parse("{200A5FC0-EF9D-4AFC-B55B-0AD4B4B8C41A}");
    // The host keeps the object extensions whose declarations it read.
    const size_t kept = engine.Components().LiveObjectCount();
    IRVUnknown* a = nullptr;
    IRVUnknown* b = nullptr;
    ASSERT_EQ(engine.Components().QueryInterface(systemSupport, &a), 0);
    ASSERT_EQ(engine.Components().QueryInterface(systemSupport, &b), 0);
    EXPECT_EQ(a, b);
    engine.Components().ReleaseInterface(a);
    engine.Components().ReleaseInterface(b);
    EXPECT_EQ(engine.Components().LiveObjectCount(), kept);
}

TEST(ModuleLibraryTest, BuiltLibraryLoadsFromDiskAndExportsOnlyTheEntryFunctions) {
    StandIn::Engine engine;
    std::string error;
    ASSERT_TRUE(engine.LoadModule(NK_MODULE_LIBRARY, error)) << error;
    EXPECT_EQ(engine.Components().Registrations().size(), 139u);
    EXPECT_EQ(engine.Modules().front()->Version(), 2800);

    const auto rows = StandIn::ListRegistrations(engine.Components());
    ASSERT_EQ(rows.size(), 139u);
    EXPECT_EQ(rows[95].universalName, "NK_DuctComponent");
    EXPECT_EQ(rows[0].universalName, "NK_PathManager");
    EXPECT_EQ(rows[73].version, 4);

    // nm -D --defined-only lists the defined dynamic symbols, awk keeps the name column, and sort
    // orders them. Exactly the three entry functions may remain.
    const std::string symbols =
        RunCommand(std::string("nm -D --defined-only '") + NK_MODULE_LIBRARY + "' | awk '{print $3}' | sort");
    EXPECT_EQ(symbols, "plugin_module_deinit\nplugin_module_main\nplugin_module_ver\n");
}

TEST(ModuleLibraryTest, MissingLibraryIsReported) {
    StandIn::Engine engine;
    std::string error;
    // A path that does not exist must fail and leave a non-empty error message.
    EXPECT_FALSE(engine.LoadModule("/nonexistent/Norvaskel.vlb", error));
    EXPECT_FALSE(error.empty());
}

TEST(RvhostTest, ListsTheRegistrations) {
    const std::string out = RunCommand(fmt::format("'{}' list", NK_RVHOST));
    size_t lines = 0;
    for (char c : out) lines += c == '\n';
    // The rvhost list command prints one line per registration. The duct row must show its group,
    // braced GUID, quoted universal name and version, separated by two spaces.
    EXPECT_EQ(lines, 139u);
    EXPECT_NE(out.find("objects  {D53E89DB-EAA0-45F5-BA41-0899779E4843}  \"NK_DuctComponent\"  1"), std::string::npos);
}
