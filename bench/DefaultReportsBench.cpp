// The 30 default reports built in the template and worked out over a drawing
// of routed components: the cost per component must not grow with the
// drawing (each recalculation indexes the objects by record format once).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine.h"
#include "Filing.h"
#include "Growth.h"
#include "HostSDK.h"
#include "TempFolder.h"
#include "entry/PluginEntry.h"
#include "organisation/reports/DefaultReportBuilder.h"

namespace {

void BM_BuildAndWorkOutDefaultReports(benchmark::State& state) {
    TempFolder temp;
    StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
    config.folders[{RVFolderSelector::kTemplates, RVFolderUser::kUser}] = temp.path();
    StandIn::Engine engine(config);
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    // Started as at the host's start-up: worksheets show fields through them.
    engine.Updates().Start();
    HostSDK& sdk = engine.SDK();
    const auto objects = static_cast<int32_t>(state.range(0));
    const char* const types[] = {"NK_DuctComponent", "NK_PipeComponent", "NK_CablecarrierComponent"};
    for (int32_t i = 0; i < objects; ++i) sdk.CreateParametricAtPoint(types[i % 3], i * 100.0, 0, 0, 0);

    // The reports, built once and brought into the drawing as the user does.
    engine.Menus().Run("NK_Defaults", 1);
    std::vector<RVHandle> sheets;
    for (const auto& item :
         engine.Library().FileResources(RVObjectType::kWorksheet, temp.path() / Norvaskel::kReportTemplateName))
        sheets.push_back(engine.Handle(engine.Library().Import(item)));
    for (auto _ : state) {
        engine.Menus().Run("NK_Defaults", 1);
        for (RVHandle sheet : sheets) benchmark::DoNotOptimize(sdk.RecalculateWorksheet(sheet));
        engine.Alerts().Clear();
    }
    ReportGrowth(state, objects);
}
BENCHMARK(BM_BuildAndWorkOutDefaultReports)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
