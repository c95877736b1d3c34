// Every object update that shows its system looks it up by id, and each
// look-up reads the discipline's whole list again; a system tool joins its
// members one at a time, rewriting the anchor's member list each time.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "entry/PluginEntry.h"
#include "model/systems/SystemConnections.h"
#include "rvfc/SDKLayer.h"
#include "settings/MEPSystems.h"

namespace {

struct Host {
    Host() { engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel"); }
    StandIn::Engine engine;
};

Norvaskel::MEPSystemRecord Named(int32_t n) {
    Norvaskel::MEPSystemRecord system;
    system.Name = "SA " + TXString::FromInteger(n);
    system.Family = 0;
    system.FamilyType = 0;
    return system;
}

void BM_FindSystemById(benchmark::State& state) {
    Host host;
    const auto count = static_cast<int32_t>(state.range(0));
    for (int32_t i = 0; i < count; ++i) {
        Norvaskel::MEPSystemRecord system = Named(i);
        Norvaskel::AddSystem(Norvaskel::Discipline::kElectrical, system);
    }
    Norvaskel::MEPSystemRecord found;
    for (auto _ : state)
        benchmark::DoNotOptimize(Norvaskel::FindSystemById(Norvaskel::Discipline::kElectrical, count - 1, found));
    ReportGrowth(state);
}
BENCHMARK(BM_FindSystemById)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

void BM_JoinMembers(benchmark::State& state) {
    const auto members = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        Host host;
        Norvaskel::MEPSystemRecord system = Named(1);
        Norvaskel::AddSystem(Norvaskel::Discipline::kDucting, system);
        state.ResumeTiming();
        for (int64_t i = 0; i < members; ++i)
            Norvaskel::AddToSystemConnections(gSDK->CreateEmptyGroup(), Norvaskel::Discipline::kDucting, system);
    }
    ReportGrowth(state, members);
}
BENCHMARK(BM_JoinMembers)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

}  // namespace
