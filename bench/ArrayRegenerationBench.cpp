// An array's regeneration finds each copy by its grid position: the cost per
// copy must not grow with the number of positions. Each iteration lengthens
// the box, so every copy of the two members moves; the step is not kept, so
// every iteration starts from the same document. "resize_mb" is the memory a
// resize takes beyond what the process held before: what a process must first
// make room for, which made a new array's first resize cost several times a
// later one.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "PeakResidentSize.h"
#include "RequireWritten.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "entry/PluginEntry.h"
#include "model/array/ArrayParams.h"
#include "objects/array/RVArrayObj.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"

namespace {

// A square array of `side` positions a side with two members, regenerated
// once; null when it did not make every copy.
RVHandle MakeArray(StandIn::Engine& engine, int32_t side) {
    HostSDK& sdk = engine.SDK();
    RVHandle array = nullptr;
    {
        const StandIn::HostCall call(engine.Parametrics());
        array = sdk.CreateParametricAtPoint("RV_Array", 0, 0, 0, 1);
        const Norvaskel::RVArrayObj wrapper(array);
        wrapper.AddMember(sdk.CreateRectangle({50, -50, -50, 50}));
        wrapper.AddMember(sdk.CreateLine2D({0, 0}, {100, 100}));
        RVFC::RVObjects::RVParametricObj parameters(array);
        RequireWritten(parameters.Set(Norvaskel::SharedParam::kHeight, 0));
        RequireWritten(parameters.Set(Norvaskel::ArrayObjectParam::kIterationsX, side));
        RequireWritten(parameters.Set(Norvaskel::ArrayObjectParam::kIterationsY, side));
        sdk.ResetObject(array);
    }
    const int64_t copies = int64_t(side) * side * 2;
    return static_cast<int64_t>(Norvaskel::RVArrayObj(array).ReadMemberPositions().size()) == copies ? array : nullptr;
}

// Lengthens the array's box to `length` in a command step that is not kept.
void Resize(StandIn::Engine& engine, RVHandle array, double length) {
    const StandIn::HostCall call(engine.Parametrics());
    Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "Resize");
    step.SetCommit(false);
    RequireWritten(RVFC::RVObjects::RVParametricObj(array).Set(Norvaskel::SharedParam::kLength, length));
    engine.SDK().ResetObject(array);
    engine.Parametrics().Drain();
}

void BM_ArrayRegeneration(benchmark::State& state) {
    StandIn::Engine engine;
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    const auto side = static_cast<int32_t>(state.range(0));
    const RVHandle array = MakeArray(engine, side);
    if (!array) state.SkipWithError("the array did not make its copies");
    const double held = PeakResidentSize::Restart();
    double length = 1000;
    for (auto _ : state) Resize(engine, array, length += 1);
    PeakResidentSize::Report(state);
    state.counters["resize_mb"] = PeakResidentSize::Megabytes() - held;
    ReportGrowth(state, int64_t(side) * side * 2);
}
BENCHMARK(BM_ArrayRegeneration)->Arg(10)->Arg(30)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
