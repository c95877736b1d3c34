// Every routed component draws a body swept along its path, and its update
// reads the bounds of what it drew. Solids are built by the geometry kernel
// once and kept until the body changes, so a drawing's cost grows with what
// changed, not with the size of the document.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Engine.h"
#include "Growth.h"
#include "HostSDK.h"
#include "ParametricHost.h"
#include "TempFolder.h"
#include "core/host/UndoScope.h"
#include "entry/PluginEntry.h"
#include "model/components/ComponentFactory.h"
#include "model/components/ComponentParams.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/IMEPMaterialSupport.h"

namespace {

using namespace Norvaskel;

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

// The shapes whose solids the kernel takes longest over: a flexible duct
// lofted smoothly through its outlines, one along a true curve, and a duct
// of its own profile with rounded corners.
enum class Shaped : int64_t { kFittedLoft, kCurvedFlexible, kRoundedProfile };

RVHandle ShapedComponent(HostSDK& sdk, Shaped kind, int64_t index) {
    const double y = 3000.0 * static_cast<double>(index);
    MEPComponentProperties properties;
    properties.Material = "Steel";
    properties.Width = "400";
    properties.Height = "200";
    properties.StartSection.Shape = kind == Shaped::kCurvedFlexible ? SectionShape::kRound : SectionShape::kRectangular;
    properties.Display = DisplayMode::kBoth;
    properties.ComponentType = kind == Shaped::kRoundedProfile ? ComponentType::kSegment : ComponentType::kFlexible;
    RVHandle path = nullptr;
    if (kind == Shaped::kCurvedFlexible) {
        properties.Width = properties.Height = "200";
        path = sdk.CreateNurbsCurve({0, y, 0}, kNurbsControlVertex, 3);
        for (const RVPoint3D& p : {RVPoint3D{1000, y + 800, 200}, {2000, y - 600, 400}, {3000, y + 200, 400}})
            sdk.AddNurbsVertex(path, p, kNurbsControlVertex);
    } else if (kind == Shaped::kFittedLoft) {
        path = sdk.CreatePolygon3D({{{0, y, 0}, {1600, y, 300}, {1600, y + 1200, 600}}, false});
    } else {
        path = sdk.CreatePolygon3D({{{0, y, 0}, {2500, y, 500}}, false});
    }
    const RVHandle object = CreateMEPComponentOnPath(path, Discipline::kDucting, properties, 0, {});
    RVFC::RVObjects::RVParametricObj parametric(object);
    if (kind == Shaped::kFittedLoft) {
        (void)parametric.Set(ComponentParam::kLoftSurface, true);
        (void)parametric.Set(ComponentParam::kLoftRule, false);
        (void)parametric.Set(ComponentParam::kSegmentDistance, 200.0);
        (void)parametric.Set(ComponentParam::kSegmentDepth, 25.0);
    } else if (kind == Shaped::kRoundedProfile) {
        const RVHandle group = sdk.CreateEmptyGroup();
        sdk.AddObjectToContainer(sdk.CreateRoundedRectangle({120, -200, -80, 200}, 60, 30), group);
        (void)sdk.SetParametricProfileGroup(object, group);
    }
    sdk.ResetObject(object);
    return object;
}

// Regenerating components of one of those shapes, nothing about them having
// changed: the cost per component, which the shape's kept solid bounds.
void BM_RegenerateShapedComponents(benchmark::State& state) {
    const TempFolder temp;
    std::filesystem::create_directories(temp.path() / "Norvaskel" / "Ducting - Materials");
    StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
    config.folders = {{{13, 1}, temp.path()}};
    StandIn::Engine engine(std::move(config));
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    VerifyDocumentSettings();
    {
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
        const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
            RerureVidez::Objects::IMEPMaterialSupport::kID);
        if (!materials || !materials->SaveMaterials(ToCode(Discipline::kDucting), {steel})) {
            state.SkipWithError("no catalogue");
            return;
        }
    }
    HostSDK& sdk = engine.SDK();
    const auto kind = static_cast<Shaped>(state.range(0));
    const int64_t count = state.range(1);
    std::vector<RVHandle> made;
    {
        StandIn::HostCall call(engine.Parametrics());
        for (int64_t i = 0; i < count; ++i) made.push_back(ShapedComponent(sdk, kind, i));
        engine.Parametrics().Drain();
    }
    for (auto _ : state) {
        const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Regenerate");
        StandIn::HostCall call(engine.Parametrics());
        for (RVHandle object : made) sdk.ResetObject(object);
        engine.Parametrics().Drain();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
// Per kind (fitted loft, curve, rounded profile), 4 and 16 components.
BENCHMARK(BM_RegenerateShapedComponents)->ArgsProduct({{0, 1, 2}, {4, 16}})->Unit(benchmark::kMillisecond);

}  // namespace
