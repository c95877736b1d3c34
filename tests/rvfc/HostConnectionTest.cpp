#include <gtest/gtest.h>

#include <memory>

#include "Engine.h"
#include "entry/PluginEntry.h"
#include "rvfc/SDKLayer.h"

namespace {

std::unique_ptr<StandIn::Engine> HostWithModule() {
    auto engine = std::make_unique<StandIn::Engine>();
    engine->AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    return engine;
}

}  // namespace

// Module code takes the SDK for granted inside the host's calls; outside them
// nothing may point at a host that is gone.
TEST(HostConnectionTest, EveryEntryCallConnectsAndTheLastCallLetsGo) {
    auto host = HostWithModule();
    EXPECT_EQ(gSDK, &host->SDK());
    EXPECT_EQ(TXString::LoadLocalized("Global", "choice_None"), TXString("None"));

    host.reset();  // the host ends the module with plugin_module_deinit
    EXPECT_EQ(gSDK, nullptr);
    EXPECT_EQ(RVFC::GetHostCallback(), nullptr);
    EXPECT_EQ(RVFC::GetComponentServices(), nullptr);
    EXPECT_TRUE(TXString::LoadLocalized("Global", "choice_None").IsEmpty());

    auto next = HostWithModule();
    EXPECT_EQ(gSDK, &next->SDK());
    EXPECT_EQ(TXString::LoadLocalized("Global", "choice_None"), TXString("None"));
}
