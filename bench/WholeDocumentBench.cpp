// The whole document at scale: opening a drawing of duct runs with elbows and
// air terminals, regenerating every object in it (as the host does when the
// document's settings change) and saving it; and the user's own gesture of
// opening it, changing a ducting setting every duct component draws from and
// saving. The cost per component must not grow with the drawing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>

#include "Engine.h"
#include "Growth.h"
#include "ParametricHost.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "TempFolder.h"
#include "dialogs/DialogScript.h"
#include "dialogs/settings/CMepSettingsDialog.h"
#include "entry/PluginEntry.h"
#include "model/components/ComponentFactory.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/IMEPMaterialSupport.h"

namespace {

using namespace Norvaskel;

// Each run: four straight segments and three elbows between them, ending at
// an air terminal with one duct connector.
constexpr int64_t kComponentsPerRun = 8;

MaterialRecord Steel() {
    MaterialRecord steel;
    steel.Name = "Steel";
    DimensionRecord size;
    size.Nominal = "200";
    size.Outer = 200;
    size.Inner = 198;
    size.Thickness = 1;
    steel.Dimensions.push_back(size);
    return steel;
}

void AddTerminal(StandIn::Engine& engine, const RVPoint3D& at) {
    StandIn::Document& doc = engine.GetDocument();
    const StandIn::ObjectId terminal = StandIn::CreateParametricObject(doc, "NK_AirTerminal", doc.ActiveLayer());
    doc.Edit(terminal)->matrix = StandIn::PlacementAt(at, 0);
    const RVHandle group = gSDK->CreateEmptyGroup();
    StandIn::CreateParametricObject(doc, "NK_DuctConnector", engine.Resolve(group));
    gSDK->SetParametricProfileGroup(engine.Handle(terminal), group);
}

// Draws `count` components (rounded up to whole runs) and saves the drawing.
bool DrawAndSave(StandIn::Engine& engine, int64_t count, const std::filesystem::path& file) {
    VerifyDocumentSettings();
    const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
        RerureVidez::Objects::IMEPMaterialSupport::kID);
    if (!materials || !materials->SaveMaterials(ToCode(Discipline::kDucting), {Steel()})) return false;
    engine.Parametrics().EnsureDefinition(engine.GetDocument(), "NK_AirTerminal");
    engine.Parametrics().EnsureDefinition(engine.GetDocument(), "NK_DuctConnector");
    StandIn::HostCall call(engine.Parametrics());
    MEPComponentProperties properties;
    properties.Material = "Steel";
    properties.Width = "200";
    properties.Height = "200";
    properties.StartSection.Shape = SectionShape::kRound;
    properties.Display = DisplayMode::kBoth;
    properties.RoundElbow = true;
    for (int64_t run = 0; run * kComponentsPerRun < count; ++run) {
        // A staircase: segments 2000 long along x or y, elbows with legs of
        // 500 turning from one to the other.
        RVPoint3D at{0, 20000.0 * static_cast<double>(run), 0};
        bool alongX = true;
        for (int64_t part = 0; part < kComponentsPerRun - 1; ++part) {
            const RVVector3D d = alongX ? RVVector3D{1, 0, 0} : RVVector3D{0, 1, 0};
            const bool elbow = part % 2 == 1;
            properties.ComponentType = elbow ? ComponentType::kElbow : ComponentType::kSegment;
            RVPolygon3D path{{at}, false};
            if (elbow) {
                const RVPoint3D corner{at.x + 500 * d.x, at.y + 500 * d.y, 0};
                alongX = !alongX;
                at = alongX ? RVPoint3D{corner.x + 500, corner.y, 0} : RVPoint3D{corner.x, corner.y + 500, 0};
                path.vertices.push_back(corner);
            } else {
                at = {at.x + 2000 * d.x, at.y + 2000 * d.y, 0};
            }
            path.vertices.push_back(at);
            CreateMEPComponentOnPath(gSDK->CreatePolygon3D(path), Discipline::kDucting, properties, 0, {});
        }
        AddTerminal(engine, {at.x + 200, at.y, 0});
    }
    std::string error;
    return engine.SaveDocument(file, error);
}

// An engine with the module over a folder of its own, and a drawing of
// `count` components saved there.
struct SavedDrawing {
    explicit SavedDrawing(int64_t count) : engine(Config(temp)) {
        engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
        made = DrawAndSave(engine, count, drawing);
    }
    static StandIn::Engine::Config Config(const TempFolder& folder) {
        std::filesystem::create_directories(folder.path() / "Norvaskel" / "Ducting - Materials");
        StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
        config.folders = {{{13, 1}, folder.path()}};
        return config;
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
        engine.Journal().Regenerations().clear();
        engine.Dialogs().Script(
            StandIn::DialogScript().SetReal(RVFC::RVUI::CMepSettingsDialog::kFittingLineLength, 12).OK());
        if (!engine.Menus().Run("DuctingSettings") || engine.Dialogs().LastRun()->result != 1)
            return std::string("the settings dialog was not confirmed");
        if (std::cmp_less(engine.Journal().Regenerations().size(), count - count / kComponentsPerRun))
            return std::string("not every duct component was regenerated");
        return std::string();
    });
}
BENCHMARK(BM_OpenChangeDuctSettingSave)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
