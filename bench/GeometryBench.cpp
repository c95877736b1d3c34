// Every routed component draws a body swept along its path, and its update
// reads the bounds of what it drew. Solids are built by the geometry kernel
// once and kept until the body changes, so a drawing's cost grows with what
// changed, not with the size of the document.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Engine.h"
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
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BoundsOfStraightBodiesBuilt)->Arg(1000)->Unit(benchmark::kMillisecond);

// The bounds of every body again, nothing having changed.
void BM_BoundsOfStraightBodiesKept(benchmark::State& state) {
    StandIn::Engine engine;
    const auto bodies = Bodies(engine, state.range(0));
    SumOfHeights(engine.SDK(), bodies);
    for (auto _ : state) benchmark::DoNotOptimize(SumOfHeights(engine.SDK(), bodies));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BoundsOfStraightBodiesKept)->Arg(1000)->Unit(benchmark::kMillisecond);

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
}
BENCHMARK(BM_OneMoreBody)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The cost of one more body at 10,000 bodies over its cost at 1,000, both
// measured in one run: the ratio stays near 1 while nothing scans the
// document.
void BM_OneMoreBodyGrowthRatio(benchmark::State& state) {
    constexpr int kRounds = 200;
    const auto costOfOneMore = [](int64_t size) {
        StandIn::Engine engine;
        HostSDK& sdk = engine.SDK();
        const auto bodies = Bodies(engine, size);
        SumOfHeights(sdk, bodies);
        RVBox3D box;
        std::chrono::duration<double, std::micro> spent{0};
        for (int round = 0; round < kRounds; ++round) {
            const auto start = std::chrono::steady_clock::now();
            const RVHandle body = StraightBody(sdk, size);
            sdk.GetObjectBounds3D(body, box);
            benchmark::DoNotOptimize(box);
            spent += std::chrono::steady_clock::now() - start;
            sdk.DeleteObject(body, 0);
        }
        return spent.count() / kRounds;
    };
    double small = 0, large = 0;
    for (auto _ : state) {
        small = costOfOneMore(1000);
        large = costOfOneMore(10000);
    }
    state.counters["us_at_1000"] = small;
    state.counters["us_at_10000"] = large;
    state.counters["ratio"] = large / small;
}
BENCHMARK(BM_OneMoreBodyGrowthRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
