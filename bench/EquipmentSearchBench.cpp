// One search for the components joined to a piece of equipment, in
// documents of growing size: the connection-point index keeps it from
// visiting every component.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "RecordFormats.h"
#include "RequireWritten.h"
#include "Symbols.h"
#include "core/records/SharedParams.h"
#include "entry/PluginEntry.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace {

// Each benchmark fills a fresh engine's document with `count` duct segments or air terminals, then
// places one more terminal among them. It runs one untimed search from that terminal and then
// times repeated identical searches. The growth report gets no count here, so the time per search
// is compared across document sizes. Host holds the engine with the module added.
struct Host {
    Host() { engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel"); }
    StandIn::Engine engine;
};

// Creates an air terminal placed at `at` whose profile group holds one duct connector, and returns
// its handle. Both definitions are ensured on every call, so it can be the first object in an
// empty document.
RVHandle Terminal(StandIn::Engine& engine, const RVPoint3D& at) {
    StandIn::Document& doc = engine.GetDocument();
    engine.Parametrics().EnsureDefinition(doc, "NK_AirTerminal");
    engine.Parametrics().EnsureDefinition(doc, "NK_DuctConnector");
    const StandIn::ObjectId id = StandIn::CreateParametricObject(doc, "NK_AirTerminal", doc.ActiveLayer());
    doc.Edit(id)->matrix = StandIn::PlacementAt(at, 0);
    const RVHandle group = gSDK->CreateEmptyGroup();
    StandIn::CreateParametricObject(doc, "NK_DuctConnector", engine.Resolve(group));
    gSDK->SetParametricProfileGroup(engine.Handle(id), group);
    return engine.Handle(id);
}

void BM_FindConnectedComponents(benchmark::State& state) {
    Host host;
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i) {
        // Segment i runs from x = 2000·i to 2000·i + 1000; for i = 2 that is 4000 to 5000, leaving
        // a 1000 gap before the next segment.
        const double x = static_cast<double>(i) * 2000;
        const RVHandle path = gSDK->CreatePolygon3D({{{x, 0, 0}, {x + 1000, 0, 0}}, false});
        const RVHandle segment = gSDK->CreateParametricOnPath("NK_DuctComponent", path, nullptr);
        RequireWritten(RVFC::RVObjects::RVParametricObj(segment).Set(Norvaskel::SharedParam::kComponentType, "1"));
    }
    // At x 1000 the terminal sits on the far end of segment 0 and away from every other segment.
    const RVHandle terminal = Terminal(host.engine, {1000, 0, 0});
    const Norvaskel::RVMEPEquipmentObj equipment(terminal);
    // The first search builds the index; it is kept while nothing changes.
    benchmark::DoNotOptimize(equipment.FindConnectedComponents({}));
    for (auto _ : state) benchmark::DoNotOptimize(equipment.FindConnectedComponents({}));
    ReportGrowth(state);
}
BENCHMARK(BM_FindConnectedComponents)->Arg(1000)->Arg(10000)->Complexity();

void BM_FindConnectedEquipment(benchmark::State& state) {
    Host host;
    const auto count = state.range(0);
    // Terminals stand 2000 apart along y 5000; the searched terminal below is placed at x 0, the
    // same point as the first of them.
    for (int64_t i = 0; i < count; ++i) Terminal(host.engine, {static_cast<double>(i) * 2000, 5000, 0});
    const RVHandle terminal = Terminal(host.engine, {0, 5000, 0});
    const Norvaskel::RVMEPEquipmentObj equipment(terminal);
    const Norvaskel::Discipline ducting = Norvaskel::Discipline::kDucting;
    // An untimed first search, as in the components benchmark above, before the timed ones.
    benchmark::DoNotOptimize(equipment.FindConnectedEquipment(ducting, {}));
    for (auto _ : state) benchmark::DoNotOptimize(equipment.FindConnectedEquipment(ducting, {}));
    ReportGrowth(state);
}
BENCHMARK(BM_FindConnectedEquipment)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace
