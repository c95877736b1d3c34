// Dragging a component: every move of the cursor previews the runs joined to
// it, which finds their neighbours. The connection-point index follows only
// the components each move changed, so a move costs about the same beside a
// run ten times as long.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "ParametricHost.h"
#include "PeakResidentSize.h"
#include "core/records/ComponentCodes.h"
#include "entry/PluginEntry.h"
#include "model/components/ComponentFactory.h"
#include "settings/DocumentSettingsCheck.h"

namespace {

using namespace Norvaskel;

constexpr int32_t kMoves = 100;

void BM_ComponentDrag(benchmark::State& state) {
    StandIn::Engine engine;
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    VerifyDocumentSettings();
    MEPComponentProperties properties;
    properties.ComponentType = ComponentType::kSegmentGroup;
    properties.Width = "400";
    properties.Height = "200";
    // One straight run of groups end to end.
    const auto components = state.range(0);
    std::vector<RVHandle> made;
    for (int64_t i = 0; i < components; ++i) {
        const double x = static_cast<double>(i) * 1000.0;
        StandIn::HostCall call(engine.Parametrics());
        made.push_back(CreateMEPComponentOnPath(engine.SDK().CreatePolygon3D({{{x, 0, 0}, {x + 1000, 0, 0}}, false}),
                                                Discipline::kDucting, properties, 0, {}));
    }
    const StandIn::ObjectId dragged = engine.Resolve(made[made.size() / 2]);
    // The user drags in a drawing the index already follows: it is made
    // once, by a first drag, outside what is timed.
    engine.Parametrics().Drag(dragged, {500, 0, 0}, 1);
    engine.Undo().UndoLast();
    PeakResidentSize::Restart();
    for (auto _ : state) {
        // Along the run: the two joined groups stretch, the rest stays.
        engine.Parametrics().Drag(dragged, {500, 0, 0}, kMoves);
        state.PauseTiming();
        engine.Undo().UndoLast();
        state.ResumeTiming();
    }
    PeakResidentSize::Report(state);
    ReportGrowth(state, kMoves);
}
BENCHMARK(BM_ComponentDrag)->Arg(100)->Arg(1000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
