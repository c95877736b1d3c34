// Confirming the ducting settings dialog without a change regenerates
// nothing, so its cost must not grow with the number of duct components in
// the drawing.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "RecordFormats.h"
#include "entry/PluginEntry.h"

namespace {

void BM_SettingsDialogOkWithoutChange(benchmark::State& state) {
    StandIn::Engine engine;
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    StandIn::Document& doc = engine.GetDocument();
    StandIn::DefineParametricFormat(doc, "NK_DuctComponent", "Duct Component");
    for (int64_t i = 0; i < state.range(0); ++i)
        StandIn::CreateParametricObject(doc, "NK_DuctComponent", doc.ActiveLayer());
    // The first run makes the settings formats; every later one finds them.
    engine.Dialogs().Script(StandIn::DialogScript().OK());
    engine.Menus().Run("DuctingSettings");
    engine.Journal().KeepRegenerations();
    for (auto _ : state) {
        engine.Dialogs().Script(StandIn::DialogScript().OK());
        benchmark::DoNotOptimize(engine.Menus().Run("DuctingSettings"));
        state.PauseTiming();
        if (engine.Dialogs().LastRun()->result != 1 || !engine.Journal().Regenerations().empty())
            state.SkipWithError("the dialog was not confirmed, or it regenerated objects");
        engine.Dialogs().ClearRuns();
        state.ResumeTiming();
    }
    ReportGrowth(state);
}
BENCHMARK(BM_SettingsDialogOkWithoutChange)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
