// Components, circuits and panes look family types and fluids up on every
// update, each look-up reading the whole catalogue again; the electrical
// tables are read from their files on every look-up with an empty list.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "module/entry/PluginEntry.h"
#include "settings/ElectricalTables.h"
#include "settings/FamilyTypes.h"
#include "settings/Fluids.h"

namespace {

struct Host {
    Host() { engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel"); }
    StandIn::Engine engine;
};

void BM_FindFamilyType(benchmark::State& state) {
    Host host;
    const auto added = static_cast<int32_t>(state.range(0));
    for (int32_t i = 0; i < added; ++i) {
        Norvaskel::FamilyTypeRecord type;
        type.Family = i % 4;
        type.Name = "Type " + TXString::FromInteger(i);
        Norvaskel::AddFamilyType(2, type);
    }
    for (auto _ : state) benchmark::DoNotOptimize(Norvaskel::FindFamilyType(2, 1, 1));
}
BENCHMARK(BM_FindFamilyType)->Arg(0)->Arg(200);

void BM_FindFluid(benchmark::State& state) {
    Host host;
    for (auto _ : state) benchmark::DoNotOptimize(Norvaskel::FindFluid(1));
}
BENCHMARK(BM_FindFluid);

void BM_FindLoadClassificationFromFile(benchmark::State& state) {
    Host host;
    for (auto _ : state) benchmark::DoNotOptimize(Norvaskel::FindLoadClassification(3, {}));
}
BENCHMARK(BM_FindLoadClassificationFromFile);

}  // namespace
