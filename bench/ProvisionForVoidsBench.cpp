// Provision for voids over 200 walls crossed by a growing number of duct
// placeholders, each crossing one wall: with the colliders found near each
// wall through the crossing index and every object's geometry worked out
// once, the cost of one crossing should stay about the same however many
// ducts the drawing holds, where testing every wall against every duct grows
// with their product.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "ParametricHost.h"
#include "entry/PluginEntry.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKWalls.h"
#include "voids/VoidExchange.h"
#include "voids/VoidStorage.h"
#include "voids/commands/CMenu_ProvisionForVoids.h"

namespace {

constexpr int64_t kWalls = 200;

struct Drawing {
    explicit Drawing(int64_t ducts) {
        engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
        HostSDK* sdk = gSDK;
        // Twenty rows of ten walls, each 4000 long, 3000 apart.
        for (int64_t w = 0; w < kWalls; ++w) {
            const double x = static_cast<double>(w % 10) * 5000, y = static_cast<double>(w / 10) * 3000;
            sdk->CreateWall({{x, y}, {x + 4000, y}, 200, 3000});
        }
        // Duct i crosses wall i mod 200, at its own place along it.
        for (int64_t i = 0; i < ducts; ++i) {
            const int64_t w = i % kWalls, slot = i / kWalls;
            const double x = static_cast<double>(w % 10) * 5000 + 300 + static_cast<double>(slot) * 700;
            const double y = static_cast<double>(w / 10) * 3000;
            const RVHandle path = sdk->CreatePolygon3D({{{x, y - 800, 1500}, {x, y + 800, 1500}}, false});
            Norvaskel::CreateMEPPlaceholderOnPath(path, Norvaskel::Discipline::kDucting);
        }
        engine.Parametrics().Drain();
        Norvaskel::VoidDefinitionRecord walls, placeholders;
        walls.name = "Walls";
        walls.objectType = RVObjectType::kWall;
        walls.objectName = "Wall";
        placeholders.name = "Duct placeholders";
        placeholders.objectType = RVObjectType::kParametric;
        placeholders.objectName = "NK_DuctPlaceholder";
        placeholders.discipline = Norvaskel::kVoidMechanical;
        Norvaskel::SaveVoidDefinitions({walls, placeholders});
        Norvaskel::SaveVoidMappings({{"Ducts in walls", {walls.identifier}, {placeholders.identifier}}});
        sink.SetMappingChooser([](std::vector<Norvaskel::VoidMappingRecord>&) { return true; });
    }
    StandIn::Engine engine;
    Norvaskel::CMenu_ProvisionForVoids_EventSink sink{engine.Callback()};
};

void BM_ProvisionForVoids(benchmark::State& state) {
    Drawing drawing(state.range(0));
    for (auto _ : state) {
        {
            const StandIn::HostCall call(drawing.engine.Parametrics());
            drawing.sink.OnExecute(2);
        }
        if (drawing.sink.CreatedCount() != state.range(0)) state.SkipWithError("not one void per crossing");
        state.PauseTiming();
        drawing.engine.Undo().UndoLast();
        state.ResumeTiming();
    }
    ReportGrowth(state, state.range(0));
}
BENCHMARK(BM_ProvisionForVoids)->Arg(100)->Arg(1000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

// The owners of an exchange file merged into a stored list: one look-up per
// owner read, so twice the owners cost twice the time.
static void BM_MergeVoidOwners(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<Norvaskel::VoidOwnerRecord> stored, read;
    for (size_t i = 0; i < count; ++i) {
        stored.push_back({TXString("stored-") + TXString::FromInteger(int64_t(i)), "A", ""});
        read.push_back({TXString("READ-") + TXString::FromInteger(int64_t(i)), "B", ""});
        read.push_back({TXString("STORED-") + TXString::FromInteger(int64_t(i)), "C", ""});
    }
    for (auto _ : state) {
        std::vector<Norvaskel::VoidOwnerRecord> merged = stored;
        Norvaskel::VoidImportSummary summary;
        benchmark::DoNotOptimize(Norvaskel::MergeVoidOwners(merged, read, "nobody", summary));
    }
    ReportGrowth(state, state.range(0));
}
BENCHMARK(BM_MergeVoidOwners)->Arg(1000)->Arg(4000)->Complexity()->Unit(benchmark::kMillisecond);
