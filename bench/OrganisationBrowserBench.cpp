// The organisation browser finds the objects of one type and fills its object
// list with the values of every field of their records, pop-ups shown by
// their choice texts: the cost per object must not grow with the drawing.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "Engine.h"
#include "Growth.h"
#include "HostSDK.h"
#include "entry/PluginEntry.h"
#include "organisation/browser/BrowserModel.h"

namespace {

void BM_BrowseObjectsWithRecords(benchmark::State& state) {
    StandIn::Engine engine;
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    HostSDK& sdk = engine.SDK();
    const RVHandle format = sdk.CreateRecordFormat("Maintenance");
    sdk.AddFieldReal(format, "ServicePrice", 3, 12.5);
    sdk.AddFieldText(format, "Pump", 4, "Grundfos");
    const auto objects = static_cast<int32_t>(state.range(0));
    RVHandle duct = nullptr;
    for (int32_t i = 0; i < objects; ++i) {
        duct = sdk.CreateParametricAtPoint("NK_DuctComponent", i * 100.0, 0, 0, 0);
        sdk.CreateRecord(format, duct);
    }
    // A dozen columns, as a user shows them: the first ten parameters of the
    // duct (pop-ups among them) and the two fields of its own record.
    for (RVHandle record = sdk.GetFirstAuxObject(duct); record; record = sdk.GetNextObject(record)) {
        if (sdk.GetObjectTypeCode(record) != RVObjectType::kRecord) continue;
        const RVHandle recordFormat = sdk.GetRecordFormat(record);
        for (int32_t f = 0; f < std::min(sdk.GetFieldCount(record), 10); ++f)
            sdk.WriteSavedSetting(
                Norvaskel::ColumnVisibilityCategory(sdk.GetObjectName(recordFormat), sdk.GetFieldName(record, f)),
                "IsVisible", "TRUE");
    }
    for (auto _ : state) {
        engine.Dialogs().Script(StandIn::DialogScript().ChooseText(7, "NK_DuctComponent").OK());
        benchmark::DoNotOptimize(engine.Menus().Run("Organisation - Objects"));
        engine.Dialogs().ClearRuns();
    }
    ReportGrowth(state, objects);
}
BENCHMARK(BM_BrowseObjectsWithRecords)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
