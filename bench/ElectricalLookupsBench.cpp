// Circuits and panels are looked up by number through an index built in one
// walk of the drawing: looking every one of them up costs the same per
// look-up in a drawing of 100 as of 1,000.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "RecordFormats.h"
#include "RequireWritten.h"
#include "entry/PluginEntry.h"
#include "model/circuits/CircuitIndex.h"
#include "model/circuits/CircuitParams.h"
#include "model/electrical/PanelParams.h"
#include "model/electrical/RVPanelObj.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKRecords.h"

namespace {

// Each benchmark gives a fresh engine with the module added and fills its document with `count`
// numbered panels or circuits. Every iteration then builds an index and looks up each number once.
// The timed cost therefore covers one index build plus every look-up. ReportGrowth is given the
// count so the cost can be compared per element. Host holds that engine and hands out its
// document.
struct Host {
    Host() { engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel"); }
    StandIn::Document& doc() { return engine.GetDocument(); }
    StandIn::Engine engine;
};

void BM_FindEveryPanelByNumber(benchmark::State& state) {
    Host host;
    const auto count = static_cast<int32_t>(state.range(0));
    // The panel definition is made sure of before any panel is created; circuits instead get a
    // format defined by hand below.
    host.engine.Parametrics().EnsureDefinition(host.doc(), "NK_BranchPanel");
    for (int32_t i = 0; i < count; ++i) {
        const StandIn::ObjectId panel =
            StandIn::CreateParametricObject(host.doc(), "NK_BranchPanel", host.doc().ActiveLayer());
        // Panel numbers run from 1 to count, the same range the look-up loop walks, so each
        // look-up asks for a number that was written.
        RequireWritten(
            RVFC::RVObjects::RVParametricObj(host.engine.Handle(panel)).Set(Norvaskel::PanelParam::kPanelID, i + 1));
    }
    for (auto _ : state) {
        // Built inside the timed loop, so each iteration pays for one build plus count finds: with
        // 1,000 panels, one build and 1,000 look-ups.
        const Norvaskel::PanelIndex panels;
        for (int32_t id = 1; id <= count; ++id) benchmark::DoNotOptimize(panels.Find(id));
    }
    ReportGrowth(state, count);
}
BENCHMARK(BM_FindEveryPanelByNumber)->Arg(100)->Arg(1000)->Complexity();

void BM_FindEveryCircuitBySystem(benchmark::State& state) {
    Host host;
    const auto count = static_cast<int32_t>(state.range(0));
    const StandIn::ObjectId format = StandIn::DefineParametricFormat(host.doc(), "NK_ElectricalCircuit", "Circuit");
    // The field defaults to -1, which lies outside the numbers 0 to count-1 written below and
    // searched for in the loop.
    StandIn::AddField(host.doc(), format, "SystemID", RVFieldType::kInteger, int32_t(-1));
    for (int32_t i = 0; i < count; ++i) {
        const StandIn::ObjectId circuit =
            StandIn::CreateParametricObject(host.doc(), "NK_ElectricalCircuit", host.doc().ActiveLayer());
        RequireWritten(
            RVFC::RVObjects::RVParametricObj(host.engine.Handle(circuit)).Set(Norvaskel::CircuitParam::kSystemID, i));
    }
    for (auto _ : state) {
        const Norvaskel::CircuitIndex circuits;
        for (int32_t id = 0; id < count; ++id) benchmark::DoNotOptimize(circuits.Find(id));
    }
    ReportGrowth(state, count);
}
BENCHMARK(BM_FindEveryCircuitBySystem)->Arg(100)->Arg(1000)->Complexity();

}  // namespace
