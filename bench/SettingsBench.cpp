// Every component recalculation constructs its discipline's settings, which
// finds the format by name and reads some fifty fields of it: the cost must
// not grow with the number of objects in the document.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "entry/PluginEntry.h"
#include "rvfc/SDKLayer.h"
#include "settings/DefaultProfile.h"
#include "settings/DuctSettings.h"

namespace {

struct Host {
    Host() { engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel"); }
    StandIn::Engine engine;
};

void BM_ConstructDuctSettings(benchmark::State& state) {
    Host host;
    Norvaskel::WriteDefaultProfile(0);
    const auto objects = state.range(0);
    for (int64_t i = 0; i < objects; ++i)
        gSDK->SetObjectName(gSDK->CreateEmptyGroup(), "Duct " + TXString::FromInteger(i));
    { Norvaskel::DuctSettings make; }  // the format, complete
    for (auto _ : state) {
        Norvaskel::DuctSettings settings;
        benchmark::DoNotOptimize(settings.AirDensity);
    }
    ReportGrowth(state);
}
BENCHMARK(BM_ConstructDuctSettings)->Arg(100)->Arg(100000);

}  // namespace
