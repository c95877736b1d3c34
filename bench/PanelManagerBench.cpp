// The panel manager filled for every panel in turn: the panel and circuit
// look-ups go through an index kept while the document does not change, so
// a drawing of 100 panels costs the same per listed circuit as one of 10.
#include <benchmark/benchmark.h>

#include <string>

#include "Engine.h"
#include "Growth.h"
#include "RecordFormats.h"
#include "RequireWritten.h"
#include "dialogs/settings/CMEPSettingsDialog_ChooseConnector.h"
#include "electrical/panels/COEPDialog.h"
#include "entry/PluginEntry.h"
#include "model/connectors/ConnectorParams.h"
#include "model/electrical/PanelParams.h"
#include "model/electrical/RVPanelObj.h"
#include "model/equipment/EquipmentSystems.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"

namespace {

constexpr int32_t kCircuitsPerPanel = 20;

struct Host {
    Host() { engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel"); }
    StandIn::Document& doc() { return engine.GetDocument(); }
    StandIn::Engine engine;
};

// A device of the type with one electrical connector.
RVHandle Device(Host& host, const char* name) {
    StandIn::Document& doc = host.doc();
    const StandIn::ObjectId device = StandIn::CreateParametricObject(doc, name, doc.ActiveLayer());
    doc.Move(host.engine.Resolve(gSDK->CreateRectangle({100, -50, 0, 50})), device);
    const RVHandle group = gSDK->CreateEmptyGroup();
    StandIn::CreateParametricObject(doc, "NK_ElectricalConnector", host.engine.Resolve(group));
    gSDK->SetParametricProfileGroup(host.engine.Handle(device), group);
    return host.engine.Handle(device);
}

// `panels` panels of 20 circuits, each circuit with one fixture of 100 VA.
void Fill(Host& host, int32_t panels) {
    using namespace Norvaskel;
    for (const char* name : {"NK_BranchPanel", "NK_DataPanel", "NK_ElectricalConnector", "NK_LightingFixture"})
        host.engine.Parametrics().EnsureDefinition(host.doc(), name);
    LoadFamilyTypes(Discipline::kElectrical);
    for (int32_t p = 0; p < panels; ++p) {
        const RVHandle panel = Device(host, "NK_BranchPanel");
        RequireWritten(
            RVFC::RVObjects::RVParametricObj(panel).Set(PanelParam::kPanelName, ("P" + std::to_string(p)).c_str()));
        RequireWritten(RVPanelObj(panel).AssignNumbers());
        const int32_t id = RVPanelObj(panel).GetPanelID();
        for (int32_t c = 0; c < kCircuitsPerPanel; ++c) {
            MEPSystemRecord circuit;
            circuit.Name = ("C" + std::to_string(p) + "." + std::to_string(c)).c_str();
            circuit.Family = 0;
            circuit.FamilyType = 0;
            circuit.PanelId = id;
            AddSystem(Discipline::kElectrical, circuit);
            const RVHandle fixture = Device(host, "NK_LightingFixture");
            RequireWritten(RVFC::RVObjects::RVParametricObj(RVDeviceObj(fixture).Connectors().at(0))
                               .Set(ConnectorParam::kApparentLoadPhase1, 100));
            AssignEquipmentToSystem(fixture, Discipline::kElectrical, circuit, RVFC::RVUI::ChooseConnectorsInDialog);
        }
    }
}

void BM_PanelManagerListsEveryPanel(benchmark::State& state) {
    Host host;
    const auto panels = static_cast<int32_t>(state.range(0));
    Fill(host, panels);
    StandIn::DialogScript script;
    for (int32_t entry = 1; entry <= panels; ++entry) script.Choose(Norvaskel::COEPDialog::kPowerPanels, entry);
    script.Cancel();
    // One opening before the timing: the first reads and indexes what the
    // filling wrote, which every size pays once.
    host.engine.Dialogs().Script(script);
    host.engine.Menus().Run("OEP");
    host.engine.Dialogs().ClearRuns();
    for (auto _ : state) {
        host.engine.Dialogs().Script(script);
        host.engine.Menus().Run("OEP");
        host.engine.Dialogs().ClearRuns();
    }
    ReportGrowth(state, static_cast<int64_t>(panels) * kCircuitsPerPanel);
}
BENCHMARK(BM_PanelManagerListsEveryPanel)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
