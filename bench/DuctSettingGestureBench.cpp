// The user's gesture on a large drawing: open it, confirm a new fitting-line
// length in the ducting settings dialog (every duct component draws its
// fitting lines from it, so each is regenerated, once) and save. Per
// component the whole gesture, and its regeneration alone, must cost the same
// at 1,000 components as at 10,000, in memory that does not grow past what
// the drawing needs: each benchmark reports the process's peak resident size
// while it ran ("peak_rss_mb"), and the gesture its parts per component
// ("open_us", "regenerate_us", "save_us").
//
// The drawing of each size is made once, by an engine of its own that is gone
// before any benchmark opens it (DuctRunsDrawing.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <unordered_map>

#include "DuctRunsDrawing.h"
#include "Growth.h"
#include "PeakResidentSize.h"
#include "dialogs/DialogScript.h"
#include "dialogs/settings/CMepSettingsDialog.h"

namespace {

using Clock = std::chrono::steady_clock;

// The module folders every engine of these benchmarks works over.
const TempFolder& Folders() {
    static const TempFolder folder;
    return folder;
}

// The saved drawing of `count` components; empty when it could not be made.
std::filesystem::path SavedDrawing(int64_t count) {
    static std::map<int64_t, std::filesystem::path> made;
    if (const auto found = made.find(count); found != made.end()) return found->second;
    const std::filesystem::path file = Folders().path() / ("drawing-" + std::to_string(count) + ".rvdoc");
    StandIn::Engine engine(DuctRuns::ConfigOver(Folders()));
    DuctRuns::AddModule(engine);
    std::string error;
    if (!DuctRuns::Draw(engine, count) || !engine.SaveDocument(file, error)) return {};
    return made[count] = file;
}

// An engine with the module over the drawings' folders.
std::unique_ptr<StandIn::Engine> GestureEngine() {
    auto engine = std::make_unique<StandIn::Engine>(DuctRuns::ConfigOver(Folders()));
    DuctRuns::AddModule(*engine);
    engine->Journal().KeepRegenerations();
    return engine;
}

// Confirms the new fitting-line length in the ducting settings dialog; false
// when the dialog did not take it.
bool ChangeDuctSetting(StandIn::Engine& engine) {
    engine.Dialogs().Script(
        StandIn::DialogScript().SetReal(RVFC::RVUI::CMepSettingsDialog::kFittingLineLength, 12).OK());
    return engine.Menus().Run("DuctingSettings") && engine.Dialogs().LastRun()->result == 1;
}

// Where the recalculations and the module's regeneration requests of the
// open drawing stand.
struct RegenerationMark {
    size_t runs = 0;
    size_t requests = 0;
};

RegenerationMark MarkRegenerations(StandIn::Engine& engine) {
    return {engine.Parametrics().Recalculations().size(), engine.Journal().Regenerations().size()};
}

// An error text, empty when since `from` every duct component of the open
// drawing was asked to regenerate once and ran once, and nothing twice.
std::string RegeneratedOnce(StandIn::Engine& engine, RegenerationMark from) {
    const std::vector<StandIn::ObjectId>& runs = engine.Parametrics().Recalculations();
    const std::vector<StandIn::ObjectId>& requests = engine.Journal().Regenerations();
    std::unordered_map<StandIn::ObjectId, int> times;
    for (size_t i = from.runs; i < runs.size(); ++i)
        if (++times[runs[i]] > 1) return "an object was regenerated twice";
    std::unordered_map<StandIn::ObjectId, int> asked;
    for (size_t i = from.requests; i < requests.size(); ++i)
        if (++asked[requests[i]] > 1) return "an object was asked to regenerate twice";
    std::vector<RVHandle> components;
    for (RVHandle component : Norvaskel::CollectMEPComponentHandles(components, Norvaskel::Discipline::kDucting))
        if (!times.contains(engine.Resolve(component))) return "a duct component was not regenerated";
    return {};
}

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void BM_DuctSettingGesture(benchmark::State& state) {
    const int64_t count = state.range(0);
    const std::filesystem::path drawing = SavedDrawing(count);
    if (drawing.empty()) {
        state.SkipWithError("the drawing could not be made");
        return;
    }
    const std::filesystem::path saved = Folders().path() / "saved.rvdoc";
    const std::unique_ptr<StandIn::Engine> engine = GestureEngine();
    PeakResidentSize::Restart();
    double open = 0, regenerate = 0, save = 0;
    for (auto _ : state) {
        std::string error;
        const Clock::time_point start = Clock::now();
        if (!engine->OpenDocument(drawing, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const RegenerationMark runs = MarkRegenerations(*engine);
        const Clock::time_point opened = Clock::now();
        if (!ChangeDuctSetting(*engine)) {
            state.SkipWithError("the settings dialog was not confirmed");
            return;
        }
        const Clock::time_point changed = Clock::now();
        if (!engine->SaveDocument(saved, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const Clock::time_point done = Clock::now();
        open += Seconds(start, opened);
        regenerate += Seconds(opened, changed);
        save += Seconds(changed, done);
        if (const std::string failed = RegeneratedOnce(*engine, runs); !failed.empty()) {
            state.SkipWithError(failed.c_str());
            return;
        }
    }
    const double perComponent = 1e6 / static_cast<double>(state.iterations() * count);
    state.counters["open_us"] = open * perComponent;
    state.counters["regenerate_us"] = regenerate * perComponent;
    state.counters["save_us"] = save * perComponent;
    PeakResidentSize::Report(state);
    ReportGrowth(state, count);
}
BENCHMARK(BM_DuctSettingGesture)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

// The gesture's regeneration alone: the drawing is opened untimed.
void BM_DuctSettingRegeneration(benchmark::State& state) {
    const int64_t count = state.range(0);
    const std::filesystem::path drawing = SavedDrawing(count);
    if (drawing.empty()) {
        state.SkipWithError("the drawing could not be made");
        return;
    }
    const std::unique_ptr<StandIn::Engine> engine = GestureEngine();
    PeakResidentSize::Restart();
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        const bool opened = engine->OpenDocument(drawing, error);
        const RegenerationMark runs = MarkRegenerations(*engine);
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError(error.c_str());
            return;
        }
        const bool changed = ChangeDuctSetting(*engine);
        state.PauseTiming();
        const std::string failed = changed ? RegeneratedOnce(*engine, runs) : "the settings dialog was not confirmed";
        state.ResumeTiming();
        if (!failed.empty()) {
            state.SkipWithError(failed.c_str());
            return;
        }
    }
    PeakResidentSize::Report(state);
    ReportGrowth(state, count);
}
BENCHMARK(BM_DuctSettingRegeneration)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
