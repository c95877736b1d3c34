// Every routed component draws a body swept along its path, and its update
// reads the bounds of what it drew. Solids are built by the geometry kernel
// once and kept until the body changes, so a drawing's cost grows with what
// changed, not with the size of the document.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "HostSDK.h"

namespace {

// A straight run of `length` along x, offset so that no two runs overlap.
RVHandle StraightBody(HostSDK& sdk, int64_t index) {
    const double y = static_cast<double>(index) * 300.0;
    const RVHandle path = sdk.CreatePolygon3D({{{0, y, 0}, {1000, y, 0}}, false});
    const RVHandle profile = sdk.CreateRectangle({50, -100, -50, 100});
    const RVHandle body = sdk.ExtrudeAlongPath(path, profile);
    sdk.DeleteObject(path, 0);
    sdk.DeleteObject(profile, 0);
    return body;
}

std::vector<RVHandle> Bodies(StandIn::Engine& engine, int64_t count) {
    std::vector<RVHandle> bodies;
    for (int64_t i = 0; i < count; ++i) bodies.push_back(StraightBody(engine.SDK(), i));
    return bodies;
}

double SumOfHeights(HostSDK& sdk, const std::vector<RVHandle>& bodies) {
    double sum = 0;
    RVBox3D box;
    for (RVHandle body : bodies)
        if (sdk.GetObjectBounds3D(body, box)) sum += box.max.z - box.min.z;
    return sum;
}

// The bounds of every body, each solid built by the kernel anew.
void BM_BoundsOfStraightBodiesBuilt(benchmark::State& state) {
    StandIn::Engine engine;
    const auto bodies = Bodies(engine, state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine.Solids().Clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(SumOfHeights(engine.SDK(), bodies));
    }
    ReportGrowth(state, state.range(0));
}
BENCHMARK(BM_BoundsOfStraightBodiesBuilt)->Arg(100)->Arg(300)->Arg(1000)->Complexity()->Unit(benchmark::kMillisecond);

// The bounds of every body again, nothing having changed.
void BM_BoundsOfStraightBodiesKept(benchmark::State& state) {
    StandIn::Engine engine;
    const auto bodies = Bodies(engine, state.range(0));
    SumOfHeights(engine.SDK(), bodies);
    for (auto _ : state) benchmark::DoNotOptimize(SumOfHeights(engine.SDK(), bodies));
    ReportGrowth(state, state.range(0));
}
BENCHMARK(BM_BoundsOfStraightBodiesKept)->Arg(100)->Arg(300)->Arg(1000)->Complexity()->Unit(benchmark::kMillisecond);

// One more body swept and measured in a document of that many bodies; the
// body goes again, untimed, so the document keeps its size.
void BM_OneMoreBody(benchmark::State& state) {
    StandIn::Engine engine;
    HostSDK& sdk = engine.SDK();
    const auto bodies = Bodies(engine, state.range(0));
    SumOfHeights(sdk, bodies);
    RVBox3D box;
    for (auto _ : state) {
        const RVHandle body = StraightBody(sdk, state.range(0));
        sdk.GetObjectBounds3D(body, box);
        benchmark::DoNotOptimize(box);
        state.PauseTiming();
        sdk.DeleteObject(body, 0);
        state.ResumeTiming();
    }
    ReportGrowth(state);
}
// scripts/bench.sh reports the cost at 10,000 bodies over that at 1,000.
BENCHMARK(BM_OneMoreBody)->Arg(1000)->Arg(3000)->Arg(10000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
