// Components, circuits and panes look family types and fluids up on every
// update, each look-up reading the whole catalogue again; the electrical
// tables are read from their files on every look-up with an empty list.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "Engine.h"
#include "Growth.h"
#include "TempFolder.h"
#include "entry/PluginEntry.h"
#include "settings/ElectricalTables.h"
#include "settings/FamilyTypes.h"
#include "settings/Fluids.h"

namespace {

struct Host {
    Host() : Host(StandIn::Engine::DefaultConfig()) {}
    explicit Host(StandIn::Engine::Config config) : engine(std::move(config)) {
        engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    }
    StandIn::Engine engine;
};

void BM_FindFamilyType(benchmark::State& state) {
    Host host;
    const auto added = static_cast<int32_t>(state.range(0));
    Norvaskel::FamilyTypeRecord type;
    for (int32_t i = 0; i < added; ++i) {
        type = {};
        type.Family = i % 4;
        type.Name = "Type " + TXString::FromInteger(i);
        Norvaskel::AddFamilyType(Norvaskel::Discipline::kDucting, type);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Norvaskel::FindFamilyType(Norvaskel::Discipline::kDucting, type.Family, type.Id));
    ReportGrowth(state);
}
BENCHMARK(BM_FindFamilyType)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

void BM_FindFluid(benchmark::State& state) {
    Host host;
    Norvaskel::Fluid fluid;
    for (int64_t i = 0; i < state.range(0); ++i) {
        fluid = {};
        fluid.Name = "Fluid " + TXString::FromInteger(i);
        Norvaskel::AddFluid(fluid);
    }
    for (auto _ : state) benchmark::DoNotOptimize(Norvaskel::FindFluid(fluid.Index));
    ReportGrowth(state);
}
BENCHMARK(BM_FindFluid)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

void BM_FindLoadClassificationFromFile(benchmark::State& state) {
    TempFolder temp;
    StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
    config.folders = {{{13, 1}, temp.path()}};
    std::string table = "Index;Name;Demand factor index;Load type\n";
    for (int64_t i = 1; i <= state.range(0); ++i) table += std::to_string(i) + ";Load " + std::to_string(i) + ";-1;0\n";
    temp.Write("Norvaskel/Electrical/Load classifications.csv", table);
    Host host(config);
    const auto last = static_cast<int32_t>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Norvaskel::FindLoadClassification(last, {}));
    ReportGrowth(state);
}
BENCHMARK(BM_FindLoadClassificationFromFile)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

}  // namespace
