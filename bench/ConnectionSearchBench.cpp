// A component finds its neighbours through an index of every connection
// point, built once and kept while the document does not change: one search
// must cost about the same in a drawing ten times as large.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "core/records/ComponentCodes.h"
#include "entry/PluginEntry.h"
#include "model/components/ComponentFactory.h"
#include "model/components/RVMEPComponentObj.h"
#include "settings/DocumentSettingsCheck.h"

namespace {

using namespace Norvaskel;

void BM_FindConnectedNeighbours(benchmark::State& state) {
    StandIn::Engine engine;
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    VerifyDocumentSettings();
    MEPComponentProperties properties;
    properties.ComponentType = ComponentType::kSegment;
    properties.Width = "400";
    properties.Height = "200";
    // Runs of ten segments, end to end, side by side.
    const auto components = state.range(0);
    std::vector<RVHandle> made;
    for (int64_t i = 0; i < components; ++i) {
        const double x = static_cast<double>(i % 10) * 1000.0;
        const double y = static_cast<double>(i / 10) * 2000.0;
        StandIn::HostCall call(engine.Parametrics());
        made.push_back(CreateMEPComponentOnPath(engine.SDK().CreatePolygon3D({{{x, y, 0}, {x + 1000, y, 0}}, false}),
                                                Discipline::kDucting, properties, 0, {}));
    }
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    const auto wrapper = CreateMEPComponentObj(made[made.size() / 2 + 5], discipline, type);
    benchmark::DoNotOptimize(wrapper->FindConnectedNeighbours());  // the index, built once
    for (auto _ : state) benchmark::DoNotOptimize(wrapper->FindConnectedNeighbours());
    ReportGrowth(state);
}
BENCHMARK(BM_FindConnectedNeighbours)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
