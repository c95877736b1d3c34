// What looking at a drawing costs: the solids of a drawing built afresh (as
// `rvhost model` and `rvhost view` do), a kept body's bounds looked up
// again, and a long curve sampled. Each cost per item must stay flat as the
// drawing, the body or the curve grows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "DrawingViews.h"
#include "Engine.h"
#include "Growth.h"
#include "ParametricHost.h"
#include "TempFolder.h"
#include "entry/PluginEntry.h"
#include "geometry/Nurbs.h"
#include "model/components/ComponentFactory.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/IMEPMaterialSupport.h"

namespace {

using namespace Norvaskel;

MaterialRecord Steel() {
    MaterialRecord steel;
    steel.Name = "Steel";
    for (int size = 200; size <= 400; size += 200) {
        DimensionRecord d;
        d.Nominal = TXString::FromInteger(size);
        d.Outer = size;
        d.Inner = size - 2;
        d.Thickness = 1;
        steel.Dimensions.push_back(d);
    }
    return steel;
}

// Runs of the kinds a drawing holds, in turn: a round L, a rectangular
// zigzag with sharp corners and a point given twice, a round elbow, a
// straight rectangular run; each 2000 apart, their stretches along x
// `stretch` longer.
RVPolygon3D RunPath(int64_t i, double stretch, ComponentType& type, int32_t& shape) {
    const double y = 2000.0 * static_cast<double>(i);
    const double x = 3000 + stretch;
    type = ComponentType::kSegment;
    shape = i % 2 == 0 ? SectionShape::kRound : SectionShape::kRectangular;
    switch (i % 4) {
        case 0:
            return {{{0, y, 0}, {x, y, 0}, {x, y + 1500, 0}}, false};
        case 1:
            return {{{0, y, 0}, {x, y, 0}, {x, y, 0}, {0, y + 300, 0}, {x, y + 600, 0}}, false};
        case 2:
            type = ComponentType::kElbow;
            return {{{0, y, 0}, {1000 + stretch, y, 0}, {1000 + stretch, y + 1000, 0}}, false};
        default:
            return {{{0, y, 0}, {x, y, 0}}, false};
    }
}

// The solids of every body of a drawing of that many runs, built anew: runs
// of four kinds, or runs each of its own length, so that no two bodies are
// of one shape and none is placed from a kept shape.
void SolidsOfADrawing(benchmark::State& state, bool allDifferent) {
    const TempFolder temp;
    std::filesystem::create_directories(temp.path() / "Norvaskel" / "Ducting - Materials");
    StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
    config.folders = {{{13, 1}, temp.path()}};
    StandIn::Engine engine(std::move(config));
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    VerifyDocumentSettings();
    {
        const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
            RerureVidez::Objects::IMEPMaterialSupport::kID);
        if (!materials || !materials->SaveMaterials(ToCode(Discipline::kDucting), {Steel()})) {
            state.SkipWithError("no catalogue");
            return;
        }
    }
    {
        StandIn::HostCall call(engine.Parametrics());
        MEPComponentProperties properties;
        properties.Material = "Steel";
        properties.Width = "400";
        properties.Height = "200";
        properties.Display = DisplayMode::kBoth;
        properties.RoundElbow = true;
        for (int64_t i = 0; i < state.range(0); ++i) {
            const double stretch = allDifferent ? static_cast<double>(i) : 0;
            const RVPolygon3D path = RunPath(i, stretch, properties.ComponentType, properties.StartSection.Shape);
            CreateMEPComponentOnPath(gSDK->CreatePolygon3D(path), Discipline::kDucting, properties, 0, {});
        }
    }
    size_t bodies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.Solids().Clear();
        state.ResumeTiming();
        const auto solids = StandIn::DrawingSolids(engine.GetDocument(), engine.Solids());
        bodies = solids.size();
        benchmark::DoNotOptimize(solids);
    }
    if (bodies < static_cast<size_t>(state.range(0))) state.SkipWithError("a run drew no body");
    ReportGrowth(state, static_cast<int64_t>(bodies));
}
void BM_SolidsOfADrawing(benchmark::State& state) { SolidsOfADrawing(state, false); }
void BM_SolidsOfADrawingAllDifferent(benchmark::State& state) { SolidsOfADrawing(state, true); }
// scripts/bench.sh reports the cost per body at 300 runs over that at 100.
BENCHMARK(BM_SolidsOfADrawing)->Arg(100)->Arg(300)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolidsOfADrawingAllDifferent)->Arg(100)->Arg(300)->Complexity()->Unit(benchmark::kMillisecond);

// The bounds of one kept body whose profile has that many corners: the
// cache tells a kept solid by the body's change mark, not by its state.
void BM_BoundsOfAKeptBodyOfGrowingState(benchmark::State& state) {
    StandIn::Engine engine;
    HostSDK& sdk = engine.SDK();
    RVPolyline2D outline;
    const auto corners = state.range(0);
    for (int64_t i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(corners);
        outline.vertices.push_back({{100 * std::cos(angle), 100 * std::sin(angle)}});
    }
    outline.closed = true;
    const RVHandle body = sdk.CreateExtrusion(sdk.CreatePolygon2D(outline), 0, 1000);
    RVBox3D box;
    sdk.GetObjectBounds3D(body, box);
    for (auto _ : state) {
        sdk.GetObjectBounds3D(body, box);
        benchmark::DoNotOptimize(box);
    }
    ReportGrowth(state);
}
BENCHMARK(BM_BoundsOfAKeptBodyOfGrowingState)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

// Points along a cubic of that many vertices, 16 per span.
void BM_SampleALongCurve(benchmark::State& state) {
    std::vector<RVPoint3D> vertices;
    for (int64_t i = 0; i < state.range(0); ++i)
        vertices.push_back({10.0 * static_cast<double>(i), 100 * std::sin(static_cast<double>(i) / 10), 0});
    const StandIn::Geometry::NurbsCurve curve{{StandIn::Geometry::MakePiece(3, vertices)}};
    for (auto _ : state) benchmark::DoNotOptimize(StandIn::Geometry::SampleCurve(curve));
    ReportGrowth(state, state.range(0));
}
BENCHMARK(BM_SampleALongCurve)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
