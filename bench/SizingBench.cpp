// The sizing command over a selection of rectangular ducts with both
// criteria and a catalogue of 40 widths by 40 heights: the cost per
// component must not grow with the selection.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Engine.h"
#include "Growth.h"
#include "RequireWritten.h"
#include "TempFolder.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "entry/PluginEntry.h"
#include "model/sizing/IDuctSizingSupport_AltshulTsal.h"
#include "model/sizing/IMEPCalculationSupport.h"
#include "model/sizing/INRSK_Dimensioning_Friction.h"
#include "model/sizing/INRSK_Dimensioning_Velocity.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/FamilyTypes.h"
#include "settings/IMEPMaterialSupport.h"

namespace {

using namespace Norvaskel;

// One folder entry of the default configuration points at the temporary folder, under which the
// materials folder is made before the catalogue is saved.
StandIn::Engine::Config Pointed(const TempFolder& temp) {
    StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
    config.folders = {{{13, 1}, temp.path()}};
    return config;
}

struct Host {
    // `temp` is declared before `engine`, so it exists when Pointed(temp) runs and outlives the
    // engine.
    explicit Host(int64_t ducts) : engine(Pointed(temp)) {
        engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
        VerifyDocumentSettings();
        // Made before the last choice and criteria are written through it, and kept in `held`
        // afterwards.
        held = std::make_unique<RVFC::RVCOMPtr<RerureVidez::Objects::IMEPCalculationSupport>>(
            RerureVidez::Objects::IMEPCalculationSupport::kID);
        auto& calculation = *held;
        FamilyTypeRecord type;
        type.Family = 0;
        type.Name = "Supply";
        // The calculation method is stored as the text of the sizing interface's id.
        type.CalculationMethod = RerureVidez::Math::IDuctSizingSupport_AltshulTsal::kID.ToString();
        AddFamilyType(Discipline::kDucting, type);
        MaterialRecord steel;
        steel.Name = "Steel";
        steel.Roughness = 0.15;
        // Forty sizes from 50 to 2000 in steps of 50 (i = 40 gives 2000), used for widths and
        // heights alike.
        for (int i = 1; i <= 40; ++i) {
            DimensionRecord size;
            size.Nominal = TXString::FromInteger(50 * i);
            size.Outer = size.Inner = 50.0 * i;
            steel.Dimensions.push_back(size);
        }
        std::filesystem::create_directories(temp.path() / "Norvaskel" / "Ducting - Materials");
        const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
            RerureVidez::Objects::IMEPMaterialSupport::kID);
        (void)materials->SaveMaterials(ToCode(Discipline::kDucting), {steel});
        *calculation->CriteriaOf(Discipline::kDucting) = {RerureVidez::Extension::INRSK_Dimensioning_Velocity::kID,
                                                          RerureVidez::Extension::INRSK_Dimensioning_Friction::kID};
        // Limits for the velocity and friction criteria set just above.
        calculation->m_lastChoice.MaxVelocity = 5000;
        calculation->m_lastChoice.MaxPressureDrop = 1e-3;
        // Each duct runs along its own path 1000 long, at y = 1000 * i.
        for (int64_t i = 0; i < ducts; ++i) {
            const RVHandle duct = gSDK->CreateParametricOnPath(
                "NK_DuctComponent", gSDK->CreatePolygon3D({{{0, 1000.0 * i, 0}, {1000, 1000.0 * i, 0}}, false}),
                gSDK->CreateRectangle({1, -1, -1, 1}));
            RVFC::RVObjects::RVParametricObj object(duct);
            // Each write must succeed, or RequireWritten stops the run. Every duct starts at 50 by
            // 50, the smallest catalogue size.
            RequireWritten(object.Set(SharedParam::kComponentType, "1"));
            RequireWritten(object.Set(SharedParam::kShape, "1"));
            RequireWritten(object.Set(SharedParam::kWidthText, "50"));
            RequireWritten(object.Set(SharedParam::kHeightText, "50"));
            RequireWritten(object.Set(SharedParam::kMaterial, "Steel"));
            RequireWritten(object.Set(SharedParam::kFamily, "0"));
            RequireWritten(object.Set(SharedParam::kFamilyType, TXString::FromInteger(type.Id)));
            // The flow grows with i, so no two ducts carry the same flow: duct 0 has 1e8 and duct
            // 10 has 1.01e8.
            RequireWritten(object.Set(SharedParam::kFlowHidden, 1e8 + 1e5 * static_cast<double>(i)));
            // Only selected ducts form the selection the command sizes.
            gSDK->SetObjectSelected(duct, 1);
        }
    }
    TempFolder temp;
    StandIn::Engine engine;
    // Held while the host runs: the kept choice lives as long as someone holds it.
    std::unique_ptr<RVFC::RVCOMPtr<RerureVidez::Objects::IMEPCalculationSupport>> held;
};

// Each timed run starts from a newly built drawing in which every duct is 50 by 50 and selected.
// Building it is not timed.
void BM_SizeSelection(benchmark::State& state) {
    const int64_t ducts = state.range(0);
    std::unique_ptr<Host> host;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous host is destroyed before the next is built, so only one engine exists at a
        // time.
        host.reset();
        host = std::make_unique<Host>(ducts);
        // Confirms the command's dialog with OK.
        host->engine.Dialogs().Script(StandIn::DialogScript().OK());
        state.ResumeTiming();
        host->engine.Menus().Run("MEPSizing");
    }
    // Destroying the last host stays outside the timed loop.
    host.reset();
    ReportGrowth(state, ducts);
}
// Each iteration builds a whole drawing first, so the count is fixed at two.
BENCHMARK(BM_SizeSelection)->Arg(100)->Arg(1000)->Complexity()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
