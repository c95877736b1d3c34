// A change of the circuit numbering range renumbers every electrical system
// (circuit) in one pass and stores the list once, so its cost per circuit
// must not grow with the number of circuits.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "core/host/UndoScope.h"
#include "entry/PluginEntry.h"
#include "settings/SystemNumbering.h"

namespace {

void BM_RenumberCircuits(benchmark::State& state) {
    StandIn::Engine engine;
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    const auto count = static_cast<int32_t>(state.range(0));
    {
        Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        for (int32_t i = 0; i < count; ++i) {
            Norvaskel::MEPSystemRecord system;
            system.Id = i;
            system.Number = count - i;
            system.Name = "C " + TXString::FromInteger(i);
            system.Family = 0;
            system.FamilyType = i % 4;
            Norvaskel::AddSystem(Norvaskel::Discipline::kElectrical, system);
        }
    }
    bool byFamilyType = false;
    for (auto _ : state) {
        // Each run flips the range, so every run changes every number.
        byFamilyType = !byFamilyType;
        Norvaskel::RenumberElectricalSystems(byFamilyType);
    }
    // Past the loop: no longer timed.
    if (Norvaskel::GetSystems(Norvaskel::Discipline::kElectrical).back().Number != (byFamilyType ? count / 4 : count))
        state.SkipWithError("the systems were not numbered in stored order");
    ReportGrowth(state, count);
}
BENCHMARK(BM_RenumberCircuits)->Arg(100)->Arg(1000)->Complexity();

}  // namespace
