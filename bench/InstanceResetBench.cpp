// Class and organisation changes regenerate every instance of an object type
// through a walk over the whole drawing: the cost per instance must not grow
// as the document does. The document holds as many objects of another type
// as instances, so both grow together.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "RecordFormats.h"
#include "core/host/InstanceReset.h"
#include "core/host/UndoScope.h"
#include "entry/PluginEntry.h"
#include "sdk/SDKUndo.h"

namespace {

void BM_ResetAllInstances(benchmark::State& state) {
    StandIn::Engine engine;
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    StandIn::Document& doc = engine.GetDocument();
    StandIn::DefineParametricFormat(doc, "NK_SymbolObject", "Symbol Object");
    StandIn::DefineParametricFormat(doc, "NK_DuctComponent", "Duct Component");
    const auto instances = state.range(0);
    for (int64_t i = 0; i < instances; ++i) {
        StandIn::CreateParametricObject(doc, "NK_DuctComponent", doc.ActiveLayer());
        StandIn::CreateParametricObject(doc, "NK_SymbolObject", doc.ActiveLayer());
    }
    for (auto _ : state) {
        // As on 'Orgn': inside a step, each instance recorded and regenerated.
        Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "Updating");
        Norvaskel::ResetAllInstances("NK_SymbolObject", true);
        state.PauseTiming();
        step.End();  // not kept: the document stays as it was
        engine.Journal().Regenerations().clear();
        // No host call ends here to run the queued recalculations: drop them.
        engine.Parametrics().ForgetRequests();
        engine.Journal().Progress().Clear();
        state.ResumeTiming();
    }
    ReportGrowth(state, instances);
}
BENCHMARK(BM_ResetAllInstances)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
