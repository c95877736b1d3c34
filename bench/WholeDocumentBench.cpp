// The whole document at scale: opening a drawing of duct runs with elbows and
// air terminals, regenerating every object in it (as the host does when the
// document's settings change) and saving it; and the user's own gesture of
// opening it, changing a ducting setting every duct component draws from and
// saving. The cost per component must not grow with the drawing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>

#include "DuctRunsDrawing.h"
#include "Engine.h"
#include "Growth.h"
#include "TempFolder.h"
#include "dialogs/DialogScript.h"
#include "dialogs/settings/CMepSettingsDialog.h"
#include "rvfc/SDKLayer.h"
#include "settings/DocumentSettingsCheck.h"

namespace {

using namespace Norvaskel;

// An engine with the module over a folder of its own, and a drawing of
// `count` components saved there.
struct SavedDrawing {
    explicit SavedDrawing(int64_t count) : engine(DuctRuns::ConfigOver(temp)) {
        DuctRuns::AddModule(engine);
        std::string error;
        made = DuctRuns::Draw(engine, count) && engine.SaveDocument(drawing, error);
    }
    const TempFolder temp;
    StandIn::Engine engine;
    const std::filesystem::path drawing = temp.path() / "drawing.rvdoc";
    const std::filesystem::path saved = temp.path() / "saved.rvdoc";
    bool made = false;
};

// Opens the saved drawing of `state.range(0)` components, applies `change`
// (an error text, empty when it went as it should) and saves, once per run.
template <class Change>
void OpenChangeSave(benchmark::State& state, Change change) {
    const int64_t count = state.range(0);
    SavedDrawing files(count);
    if (!files.made) {
        state.SkipWithError("the drawing could not be made");
        return;
    }
    StandIn::Engine& engine = files.engine;
    for (auto _ : state) {
        std::string error;
        if (!engine.OpenDocument(files.drawing, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        if (const std::string failed = change(engine, count); !failed.empty()) {
            state.SkipWithError(failed.c_str());
            return;
        }
        if (!engine.SaveDocument(files.saved, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    ReportGrowth(state, count);
}

void BM_OpenRegenerateSaveDocument(benchmark::State& state) {
    OpenChangeSave(state, [](StandIn::Engine& engine, int64_t) {
        // Every object on a layer is recalculated once, when the call ends.
        StandIn::Document& doc = engine.GetDocument();
        StandIn::HostCall call(engine.Parametrics());
        for (StandIn::ObjectId id = 1; id < doc.SlotCount(); ++id) {
            const StandIn::ObjectData* object = doc.Get(id);
            if (object && object->type == RVObjectType::kParametric &&
                doc.Get(object->parent)->type == RVObjectType::kLayer)
                engine.Parametrics().Request(id);
        }
        return std::string();
    });
}
BENCHMARK(BM_OpenRegenerateSaveDocument)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

// Open, a new fitting-line length confirmed in the ducting settings dialog
// (every duct component draws its fitting lines from it), save.
void BM_OpenChangeDuctSettingSave(benchmark::State& state) {
    OpenChangeSave(state, [](StandIn::Engine& engine, int64_t count) {
        engine.Journal().KeepRegenerations();
        engine.Journal().Regenerations().clear();
        engine.Dialogs().Script(
            StandIn::DialogScript().SetReal(RVFC::RVUI::CMepSettingsDialog::kFittingLineLength, 12).OK());
        if (!engine.Menus().Run("DuctingSettings") || engine.Dialogs().LastRun()->result != 1)
            return std::string("the settings dialog was not confirmed");
        if (std::cmp_less(engine.Journal().Regenerations().size(), count - count / DuctRuns::kComponentsPerRun))
            return std::string("not every duct component was regenerated");
        return std::string();
    });
}
BENCHMARK(BM_OpenChangeDuctSettingSave)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
