#pragma once
// A drawing of duct runs made through the module as a user draws them, and
// saved: each run four straight segments and three elbows between them,
// ending at an air terminal with one duct connector.
#include <filesystem>
#include <string>

#include "Engine.h"
#include "ParametricHost.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "TempFolder.h"
#include "entry/PluginEntry.h"
#include "model/components/ComponentFactory.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/IMEPMaterialSupport.h"

namespace DuctDrawing {

constexpr int64_t kComponentsPerRun = 8;

inline Norvaskel::MaterialRecord Steel() {
    Norvaskel::MaterialRecord steel;
    steel.Name = "Steel";
    Norvaskel::DimensionRecord size;
    size.Nominal = "200";
    size.Outer = 200;
    size.Inner = 198;
    size.Thickness = 1;
    steel.Dimensions.push_back(size);
    return steel;
}

inline void AddTerminal(StandIn::Engine& engine, const RVPoint3D& at) {
    StandIn::Document& doc = engine.GetDocument();
    const StandIn::ObjectId terminal = StandIn::CreateParametricObject(doc, "NK_AirTerminal", doc.ActiveLayer());
    doc.Edit(terminal)->matrix = StandIn::PlacementAt(at, 0);
    const RVHandle group = gSDK->CreateEmptyGroup();
    StandIn::CreateParametricObject(doc, "NK_DuctConnector", engine.Resolve(group));
    gSDK->SetParametricProfileGroup(engine.Handle(terminal), group);
}

// Draws `count` components (rounded up to whole runs) and saves the drawing.
inline bool DrawAndSave(StandIn::Engine& engine, int64_t count, const std::filesystem::path& file) {
    using namespace Norvaskel;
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

}  // namespace DuctDrawing
