// An array's regeneration finds each copy by its grid position: the cost per
// copy must not grow with the number of positions. Each iteration lengthens
// the box, so every copy of the two members moves; the step is not kept, so
// every iteration starts from the same document.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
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

void BM_ArrayRegeneration(benchmark::State& state) {
    StandIn::Engine engine;
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    HostSDK& sdk = engine.SDK();
    const auto side = static_cast<int32_t>(state.range(0));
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
    if (static_cast<int64_t>(Norvaskel::RVArrayObj(array).ReadMemberPositions().size()) != copies)
        state.SkipWithError("the array did not make its copies");
    double length = 1000;
    for (auto _ : state) {
        const StandIn::HostCall call(engine.Parametrics());
        Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "Resize");
        step.SetCommit(false);
        length += 1;
        RequireWritten(RVFC::RVObjects::RVParametricObj(array).Set(Norvaskel::SharedParam::kLength, length));
        sdk.ResetObject(array);
        engine.Parametrics().Drain();
    }
    ReportGrowth(state, copies);
}
BENCHMARK(BM_ArrayRegeneration)->Arg(10)->Arg(30)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
