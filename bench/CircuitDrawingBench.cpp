// Recalculating every circuit of a drawing: each circuit of ten lighting
// fixtures is redrawn from the document (tags, control points, wires and the
// rows of tick marks). The cost of one circuit must not grow with the number
// of circuits in the drawing.
#include <benchmark/benchmark.h>

#include <vector>

#include "CircuitType.h"
#include "Engine.h"
#include "Growth.h"
#include "RequireWritten.h"
#include "Symbols.h"
#include "TickMarkProfile.h"
#include "core/records/ComponentCodes.h"
#include "entry/PluginEntry.h"
#include "model/circuits/CircuitParams.h"
#include "model/circuits/RVCircuitObj.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/electrical/RVDeviceObj.h"
#include "model/systems/SystemConnections.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"

namespace {

using namespace Norvaskel;

constexpr int32_t kDevicesPerCircuit = 10;

// A drawing of `circuits` power circuits in a row, each of ten fixtures in a
// loose ring with one connector each, with tick marks of hot, neutral and
// ground symbols.
struct Drawing {
    explicit Drawing(int32_t circuits) {
        engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
        StandIn::Document& doc = engine.GetDocument();
        DefineCircuitType(doc);
        LoadFamilyTypes(Discipline::kElectrical);
        ProfileTickMarks(doc, 10, 10);

        const RVHandle fixture = PlaceFixture();
        for (int32_t c = 0; c < circuits; ++c) {
            MEPSystemRecord circuit;
            circuit.Name = "Lights " + TXString::FromInteger(c);
            circuit.Family = 0;
            circuit.FamilyType = 0;
            AddSystem(Discipline::kElectrical, circuit);
            for (int32_t d = 0; d < kDevicesPerCircuit; ++d) {
                const RVHandle device = gSDK->DuplicateObject(fixture);
                gSDK->MoveObject3D(device, 5000.0 * c + 1000.0 * (d % 4), 1000.0 * (d / 4) + 37.0 * d, 0, false);
                AddToSystemConnections(RVDeviceObj(device).Connectors().at(0), Discipline::kElectrical, circuit);
            }
            const RVHandle object = gSDK->CreateParametricAtPoint("NK_ElectricalCircuit", 0, 0, 0, 0);
            RequireWritten(RVCircuitObj(object).Set(CircuitParam::kSystemID, circuit.Id));
            objects.push_back(object);
        }
        gSDK->DeleteObject(fixture, 0);
    }

    // One fixture placed with its tool, its one connector read from its
    // symbol; the others are copies of it.
    RVHandle PlaceFixture() {
        StandIn::Document& doc = engine.GetDocument();
        const StandIn::ObjectId symbol = StandIn::CreateSymbolDefinition(doc, "Box");
        const TXString connector = ConnectorObjectName(ConnectorKind::kElectrical);
        engine.Parametrics().EnsureDefinition(doc, connector);
        StandIn::CreateParametricObject(doc, connector, symbol);
        doc.Edit(doc.Create(RVObjectType::kRectangle, symbol))->As<StandIn::ShapeData>()->box = {
            .top = 50, .left = -100, .bottom = -50, .right = 100};
        const StandIn::ObjectId format = engine.Parametrics().EnsureDefinition(doc, "NK_LightingFixture");
        StandIn::SetFieldValue(doc, format, StandIn::FindField(*StandIn::FieldsOf(doc, format), "Symbol"),
                               TXString("Box"));
        engine.Tools().Choose("tz_LightingFixture Tool");
        engine.Tools().Click({0, 0, 0});
        const RVHandle placed = gSDK->GetObjectUnderCursor();
        engine.Tools().Deactivate();
        return placed;
    }

    // The host's recalculation of every circuit object, one host call each.
    void RecalculateAll() {
        for (const RVHandle object : objects) {
            const StandIn::HostCall call(engine.Parametrics());
            const StandIn::Engine::Regeneration regeneration(engine, engine.Resolve(object));
            benchmark::DoNotOptimize(RVCircuitObj(object).Update(true));
        }
    }

    StandIn::Engine engine;
    std::vector<RVHandle> objects;
};

void BM_RecalculateEveryCircuit(benchmark::State& state) {
    Drawing drawing(static_cast<int32_t>(state.range(0)));
    drawing.RecalculateAll();  // the first drawing makes what the next ones replace
    for (auto _ : state) drawing.RecalculateAll();
    ReportGrowth(state, state.range(0));
}
BENCHMARK(BM_RecalculateEveryCircuit)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
