// Regenerating every component of a document (as a change of the ducting
// settings does): the cost per component must not grow with the document,
// and stays a small part of what the kernel alone spends on a component's
// solid. The counter "kernel_ratio" is the time per component over the
// kernel's own cost of one straight run and one bend (KernelBaseline.h),
// measured in the same run; "peak_rss_mb" the memory the regenerations took.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "Engine.h"
#include "Growth.h"
#include "ParametricHost.h"
#include "PeakResidentSize.h"
#include "TempFolder.h"
#include "core/host/UndoScope.h"
#include "entry/PluginEntry.h"
#include "geometry/KernelBaseline.h"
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
    DimensionRecord size;
    size.Nominal = "200";
    size.Outer = 200;
    size.Inner = 198;
    size.Thickness = 1;
    steel.Dimensions.push_back(size);
    return steel;
}

// The kernel's own cost, in seconds, of one straight run and one bend of
// the components' profile: the mean over 0.05 s of building them.
double KernelCostOfAComponent() {
    const StandIn::Geometry::KernelBaseline baseline(200, 1, 2000, 500);
    const auto start = std::chrono::steady_clock::now();
    int64_t builds = 0;
    std::chrono::duration<double> spent{};
    for (; spent.count() < 0.05; spent = std::chrono::steady_clock::now() - start, ++builds)
        benchmark::DoNotOptimize(baseline.BuildStraightAndBend());
    return spent.count() / static_cast<double>(builds);
}

void BM_RegenerateAllComponents(benchmark::State& state) {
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
    HostSDK& sdk = engine.SDK();
    const auto count = state.range(0);
    {
        StandIn::HostCall call(engine.Parametrics());
        MEPComponentProperties properties;
        properties.Material = "Steel";
        properties.Width = "200";
        properties.Height = "200";
        properties.StartSection.Shape = SectionShape::kRound;
        properties.Display = DisplayMode::kBoth;
        properties.RoundElbow = true;
        for (int64_t i = 0; i < count; ++i) {
            const double y = 1000.0 * static_cast<double>(i);
            const bool elbow = i % 4 == 3;
            properties.ComponentType = elbow ? ComponentType::kElbow : ComponentType::kSegment;
            RVPolygon3D path{{{0, y, 0}, {2000, y, 0}}, false};
            if (elbow) path.vertices.push_back({2000, y + 500, 0});
            CreateMEPComponentOnPath(sdk.CreatePolygon3D(path), Discipline::kDucting, properties, 0, {});
        }
    }
    PeakResidentSize::Restart();
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Regenerate");
            StandIn::HostCall call(engine.Parametrics());
            ResetAllMEPComponents(Discipline::kDucting);
        }
        spent += std::chrono::steady_clock::now() - start;
    }
    PeakResidentSize::Report(state);
    const double perComponent = spent.count() / static_cast<double>(state.iterations() * count);
    state.counters["kernel_ratio"] = perComponent / KernelCostOfAComponent();
    ReportGrowth(state, count);
}
BENCHMARK(BM_RegenerateAllComponents)->Arg(500)->Arg(2000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The kernel's own cost of one straight run and one bend of the profile
// above: what regenerating a component could cost at the least were its
// body built every time.
void BM_KernelBaselineOfAComponent(benchmark::State& state) {
    const StandIn::Geometry::KernelBaseline baseline(200, 1, 2000, 500);
    for (auto _ : state) benchmark::DoNotOptimize(baseline.BuildStraightAndBend());
}
BENCHMARK(BM_KernelBaselineOfAComponent)->Unit(benchmark::kMicrosecond);

}  // namespace
