// A run of placeholders end to end: one end search through the index of
// ends should cost about the same however long the drawing's runs are, and
// a walk over the whole run should grow with the run alone.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "entry/PluginEntry.h"
#include "model/placeholders/PlaceholderAssociation.h"
#include "model/placeholders/PlaceholderRuns.h"
#include "rvfc/SDKLayer.h"

namespace {

// Builds `count` placeholders end to end along x, each on a two-point path 1000 long: placeholder
// i runs from i * 1000 to i * 1000 + 1000, so placeholder 2 spans 2000 to 3000 and its end meets
// the start of placeholder 3.
struct Run {
    explicit Run(int64_t count) {
        engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
        for (int64_t i = 0; i < count; ++i) {
            const double x = static_cast<double>(i) * 1000;
            const RVHandle path = gSDK->CreatePolygon3D({{{x, 0, 0}, {x + 1000, 0, 0}}, false});
            // Kept in creation order, so front() is one end of the run and size() / 2 lies in its
            // middle.
            objects.push_back(Norvaskel::CreateMEPPlaceholderOnPath(path, Norvaskel::Discipline::kDucting));
        }
    }
    StandIn::Engine engine;
    std::vector<RVHandle> objects;
};

void BM_PlaceholderEndSearch(benchmark::State& state) {
    Run run(state.range(0));
    // Built once before timing, so each iteration times only the search.
    const Norvaskel::PlaceholderEndIndex index(Norvaskel::Discipline::kDucting);
    // The middle placeholder has a neighbour at each end: with 1000 placeholders it is number 500.
    const Norvaskel::RVMEPPlaceholderObj middle(run.objects[run.objects.size() / 2], true);
    for (auto _ : state) benchmark::DoNotOptimize(middle.FindConnectedPlaceholders(index));
    // One search per iteration, so each item is one look-up.
    ReportGrowth(state);
}
BENCHMARK(BM_PlaceholderEndSearch)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMicrosecond);

void BM_PlaceholderRunWalk(benchmark::State& state) {
    Run run(state.range(0));
    {
        const Norvaskel::PlaceholderEndIndex index(Norvaskel::Discipline::kDucting);
        for (RVHandle object : run.objects) {
            const Norvaskel::RVMEPPlaceholderObj wrapper(object, true);
            Norvaskel::PlaceholderAssociation own(object);
            for (const auto& touch : wrapper.FindConnectedPlaceholders(index))
                own.AddObject(touch.Other, touch.OwnPointIndex);
            own.Save();
        }
    }
    for (auto _ : state) {
        std::vector<RVHandle> all;
        // Starting at one end, the walk covers the whole run, and each placeholder counts as one
        // item.
        Norvaskel::CollectAssociatedObjects(all, run.objects.front(), true);
        benchmark::DoNotOptimize(all.size());
    }
    ReportGrowth(state, state.range(0));
}
BENCHMARK(BM_PlaceholderRunWalk)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
