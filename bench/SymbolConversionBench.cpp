// Converting many symbols to symbol objects numbers each new object and links
// it to the polygon it stands in at its first recalculation: the numbers in
// use and the polygons are gathered once for the run, not once per object,
// so the cost per instance stays flat as the drawing grows. The drawing holds
// a row of rooms drawn as polygons, one per hundred instances.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "Symbols.h"
#include "entry/PluginEntry.h"
#include "rvfc/SDKLayer.h"

namespace {

void BM_ConvertSymbolsToSymbolObjects(benchmark::State& state) {
    StandIn::Engine engine;
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    StandIn::Document& doc = engine.GetDocument();
    const StandIn::ObjectId valve = StandIn::CreateSymbolDefinition(doc, "Valve");
    gSDK->AddObjectToContainer(gSDK->CreateRectangle({-10, 10, 10, -10}), engine.Handle(valve));
    const auto instances = state.range(0);
    for (int64_t room = 0; room * 100 < instances; ++room) {
        const double left = 1000.0 * static_cast<double>(room);
        RVPolyline2D outline;
        outline.closed = true;
        outline.vertices = {{{left, 0}}, {{left + 1000, 0}}, {{left + 1000, 1000}}, {{left, 1000}}};
        gSDK->SetObjectName(gSDK->CreatePolygon2D(outline), TXString("Room ") + TXString::FromInteger(room));
    }
    for (int64_t i = 0; i < instances; ++i) {
        const RVPoint3D at{10.0 * static_cast<double>(i) + 5, 500, 0};
        const StandIn::ObjectId made = StandIn::CreateSymbolInstance(doc, valve, doc.ActiveLayer(), at, 0);
        gSDK->SetObjectSelected(engine.Handle(made), 1);
    }
    for (auto _ : state) {
        engine.Menus().Run("ConvertToSymbolObject");
        state.PauseTiming();
        // Back to the symbols for the next run.
        engine.Undo().UndoLast();
        engine.Alerts().Clear();
        engine.Journal().Regenerations().clear();
        state.ResumeTiming();
    }
    ReportGrowth(state, instances);
}
BENCHMARK(BM_ConvertSymbolsToSymbolObjects)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
