/*
 * Finds circuit objects by walking the whole drawing for parametric objects of the electrical
 * circuit kind, and creates them on the active layer at the origin. It also resets, regenerates or
 * deletes them after systems, settings or connectors change. The two update functions follow one
 * pattern: they put the active layer into plan view through a LayerViewGuard, record each object
 * with the undo scope before touching it, and call Restore at the end. CircuitIndex does the
 * find-or-create work for single lookups and for the batch over connectors.
 */
#include "model/circuits/CircuitLookups.h"

#include <algorithm>
#include <unordered_map>

#include "core/host/ObjectParameters.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Electrical.h"
#include "core/records/ComponentCodes.h"
#include "model/WriteTally.h"
#include "model/circuits/CircuitIndex.h"
#include "model/circuits/CircuitParams.h"
#include "model/circuits/LayerViewGuard.h"
#include "model/circuits/RVCircuitObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/MEPSystems.h"

namespace Norvaskel {

std::vector<RVHandle> GetAllCircuitObjects() {
    std::vector<RVHandle> circuits;
    HostSDK* sdk = gSDK;
    // The lambda captures nothing and gets the result vector through the context pointer, cast
    // back inside the callback.
    sdk->ForEachObjectInTraversal(
        RVTraversal::kAllDrawing,
        [](RVHandle object, void* found) {
            // Non-parametric objects are skipped before being wrapped; the format name is compared
            // ignoring case.
            if (!IsParametricObject(object)) return;
            const RVFC::RVObjects::RVParametricObj parametric(object);
            if (parametric.GetFormatName().EqualNoCase(Kinds::ElectricalCircuit::kName))
                static_cast<std::vector<RVHandle>*>(found)->push_back(object);
        },
        &circuits);
    return circuits;
}

RVHandle FindOrCreateCircuitObject(int64_t familyTypeId, int64_t systemId) {
    // -1 stands for no system, so no index is built for it.
    if (systemId == -1) return nullptr;
    bool made = false;
    // The created flag is not passed on, so callers of this function cannot tell a found circuit
    // from a new one.
    return CircuitIndex().FindOrCreate(familyTypeId, systemId, made);
}

RVHandle CreateCircuitObject(int32_t systemId) {
    HostSDK* sdk = gSDK;
    const RVHandle layer = sdk->GetActiveLayer();
    // Without an active layer there is no container for the object, so nothing is created.
    if (!layer) return nullptr;
    const RVHandle object = sdk->CreateParametricAtPoint(Kinds::ElectricalCircuit::kName, 0, 0, 0.0, 1);
    if (!object) return nullptr;
    RVCircuitObj circuit(object);
    // A circuit that does not know its system is found by none.
    if (!circuit.Set(CircuitParam::kSystemID, systemId)) {
        // The new object is deleted again, so a circuit without a system id never stays in the
        // drawing.
        sdk->DeleteObject(object, 0);
        return nullptr;
    }
    sdk->SetObjectSelected(object, 0);
    sdk->AddObjectToContainer(object, layer);
    // The reset comes last, once the object has its system id and sits on its layer.
    circuit.ResetObject();
    return object;
}

void UpdateCircuitObjects(std::vector<int32_t> systemIds) {
    const UndoScope undo;
    LayerViewGuard view;
    view.ForcePlanView();
    // The systems by id and the settings by family type, each read once.
    std::unordered_map<int64_t, MEPSystemRecord> systems;
    // Systems are read only when ids are listed; the empty-list path never looks at them.
    if (!systemIds.empty())
        for (MEPSystemRecord& system : GetSystems(Discipline::kElectrical)) systems.try_emplace(system.Id, system);
    std::unordered_map<int32_t, ElectricalFamilyTypeSettings> familyTypes;
    for (const RVHandle object : GetAllCircuitObjects()) {
        RVCircuitObj circuit(object);
        // An empty list regenerates every circuit through the host, reading no system or settings
        // and deleting nothing.
        if (systemIds.empty()) {
            undo.RecordBeforeModify(object);
            gSDK->RegenerateObject(object);
            continue;
        }
        // A circuit whose system is not listed, or is gone, is left alone.
        const auto found = systems.find(circuit.GetSystemID());
        if (found == systems.end()) continue;
        const MEPSystemRecord& system = found->second;
        // The map holds every electrical system, so listing is checked separately: with ids {4}, a
        // circuit of an existing system 7 is skipped here.
        if (std::find(systemIds.begin(), systemIds.end(), system.Id) == systemIds.end()) continue;
        // try_emplace inserts a default entry only the first time a family type appears; only then
        // are its settings read, so each family type is read once.
        auto [entry, fresh] = familyTypes.try_emplace(system.FamilyType);
        if (fresh) ReadElectricalFamilyTypeSettings(system.FamilyType, entry->second);
        const ElectricalFamilyTypeSettings& settings = entry->second;
        if (settings.CreateCircuits) {
            undo.RecordBeforeModify(object);
            circuit.ResetObject();
        } else {
            // The object is recorded for undo while it still exists, before it is deleted.
            undo.RecordBeforeDelete(object);
            circuit.DeleteObject(true);
        }
    }
    view.Restore();
}

bool UpdateCircuitsOfConnectors(const std::vector<ElectricalConnectorData>& connectors) {
    LayerViewGuard view;
    view.ForcePlanView();
    const UndoScope undo;
    // One walk for every entry; a circuit is redrawn once however many of
    // its members changed.
    CircuitIndex circuits;
    std::vector<int64_t> systems;
    WriteTally asked;
    for (const ElectricalConnectorData& connector : connectors) {
        // Connectors are deduplicated by system: connectors on systems 5, 5 and 8 reset the
        // circuits of 5 and 8 once each. A system whose lookup gives null is still recorded, so it
        // is not tried again.
        if (std::find(systems.begin(), systems.end(), connector.SystemIndex) != systems.end()) continue;
        systems.push_back(connector.SystemIndex);
        bool made = false;
        // `made` is set when the index had to create the object, which decides how it is recorded
        // for undo.
        const RVHandle object = circuits.FindOrCreate(connector.FamilyType, connector.SystemIndex, made);
        if (!object) continue;
        // A circuit made here is undone by taking it away again.
        if (made)
            undo.RecordNewObject(object);
        else
            undo.RecordBeforeModify(object);
        RVCircuitObj circuit(object);
        // The write result goes into the tally, but the circuit is reset whether or not the flag
        // was written.
        asked(circuit.SetRefreshControlPoints(true));
        circuit.ResetObject();
    }
    view.Restore();
    // False as soon as any circuit's refresh flag could not be written.
    return asked.AllWritten();
}

}  // namespace Norvaskel
