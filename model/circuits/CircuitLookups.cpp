#include "model/circuits/CircuitLookups.h"

#include <algorithm>

#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "model/circuits/LayerViewGuard.h"
#include "model/circuits/RVCircuitObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/MEPSystems.h"

namespace Norvaskel {
namespace {

constexpr const char* kCircuitObjectName = "NK_ElectricalCircuit";

}  // namespace

std::vector<RVHandle> GetAllCircuitObjects() {
    std::vector<RVHandle> circuits;
    HostSDK* sdk = gSDK;
    sdk->ForEachObjectInTraversal(
        RVTraversal::kAllDrawing,
        [](RVHandle object, void* found) {
            const RVFC::RVObjects::RVParametricObj parametric(object);
            if (parametric && parametric.GetFormatName().EqualNoCase(kCircuitObjectName))
                static_cast<std::vector<RVHandle>*>(found)->push_back(object);
        },
        &circuits);
    return circuits;
}

RVHandle FindOrCreateCircuitObject(int64_t familyTypeId, int64_t systemId) {
    if (systemId == -1) return nullptr;
    for (const RVHandle circuit : GetAllCircuitObjects())
        if (RVCircuitObj(circuit).GetSystemID() == systemId) return circuit;
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(static_cast<int32_t>(familyTypeId), settings);
    return settings.CreateCircuits ? CreateCircuitObject(static_cast<int32_t>(systemId)) : nullptr;
}

RVHandle CreateCircuitObject(int32_t systemId) {
    HostSDK* sdk = gSDK;
    const RVHandle layer = sdk->GetActiveLayer();
    if (!layer) return nullptr;
    const RVHandle object = sdk->CreateParametricAtPoint(kCircuitObjectName, 0, 0, 0.0, 1);
    if (!object) return nullptr;
    const RVCircuitObj circuit(object);
    circuit.SetParamInt("SystemID", systemId);
    sdk->SetObjectSelected(object, 0);
    sdk->AddObjectToContainer(object, layer);
    circuit.ResetObject();
    return object;
}

void UpdateCircuitObjects(std::vector<int32_t> systemIds) {
    const UndoScope undo;
    LayerViewGuard view;
    view.ForcePlanView();
    for (const RVHandle object : GetAllCircuitObjects()) {
        const RVCircuitObj circuit(object);
        if (systemIds.empty()) {
            undo.RecordBeforeModify(object);
            gSDK->RegenerateObject(object);
            continue;
        }
        // A circuit whose system is not listed, or is gone, is left alone.
        MEPSystemRecord system;
        if (!FindSystemById(Discipline::kElectrical, static_cast<int32_t>(circuit.GetSystemID()), system)) continue;
        if (std::find(systemIds.begin(), systemIds.end(), system.Id) == systemIds.end()) continue;
        ElectricalFamilyTypeSettings settings;
        ReadElectricalFamilyTypeSettings(system.FamilyType, settings);
        if (settings.CreateCircuits) {
            undo.RecordBeforeModify(object);
            circuit.ResetObject();
        } else {
            undo.RecordBeforeDelete(object);
            circuit.DeleteObject(true);
        }
    }
    view.Restore();
}

void UpdateCircuitsOfConnectors(const std::vector<ElectricalConnectorData>& connectors) {
    LayerViewGuard view;
    view.ForcePlanView();
    const UndoScope undo;
    std::vector<RVHandle> known = GetAllCircuitObjects();
    // A circuit is redrawn once however many of its members changed.
    std::vector<int64_t> systems;
    for (const ElectricalConnectorData& connector : connectors) {
        if (std::find(systems.begin(), systems.end(), connector.SystemIndex) != systems.end()) continue;
        systems.push_back(connector.SystemIndex);
        const RVHandle object = FindOrCreateCircuitObject(connector.FamilyType, connector.SystemIndex);
        if (!object) continue;
        // A circuit made here is undone by taking it away again.
        if (std::find(known.begin(), known.end(), object) == known.end()) {
            undo.RecordNewObject(object);
            known.push_back(object);
        } else {
            undo.RecordBeforeModify(object);
        }
        const RVCircuitObj circuit(object);
        circuit.SetRefreshControlPoints(true);
        circuit.ResetObject();
    }
    view.Restore();
}

}  // namespace Norvaskel
