/*
 * Joins the connectors of one discipline of a piece of equipment to an MEP system, takes them out
 * again, and keeps one primary connector per connector kind. Connector facts come from the
 * discipline's own connector record. Every change runs in an UndoScope that records each object
 * before it is modified. Assigning and removing a device read the electrical connector data before
 * connectors join or leave, so that the circuits can be updated afterwards.
 */
#include "model/equipment/EquipmentSystems.h"

#include "core/host/StandardAlerts.h"
#include "core/host/UndoScope.h"
#include "model/WriteTally.h"
#include "model/circuits/CircuitLookups.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/MEPSystems.h"

namespace Norvaskel {
namespace {

// Both default to -1 until a record is read.
struct ConnectorFacts {
    int32_t family = -1;
    int32_t systemIndex = -1;
};

// Any discipline other than piping and ducting, kNone included, is read as electrical.
ConnectorFacts ReadFacts(RVHandle connector, Discipline discipline) {
    switch (discipline) {
        case Discipline::kPiping: {
            const PipeConnectorData d = RVPipeConnectorObj(connector).GetData();
            return {d.PipeFamily, d.PipeSystemIndex};
        }
        case Discipline::kDucting: {
            const DuctConnectorData d = RVDuctConnectorObj(connector).GetData();
            return {d.DuctFamily, d.DuctSystemIndex};
        }
        default: {
            const ElectricalConnectorData d = RVElectricalConnectorObj(connector).GetData();
            return {d.ElectricalFamily, d.ElectricalSystemIndex};
        }
    }
}

}  // namespace

// Walks up the parents and returns the first parametric one; null when the chain ends without one.
RVHandle HoldingEquipment(RVHandle connector) {
    for (RVHandle up = gSDK->GetParentObject(connector); up; up = gSDK->GetParentObject(up))
        if (gSDK->GetObjectTypeCode(up) == RVObjectType::kParametric) return up;
    return nullptr;
}

// kNone and any discipline not listed give -1.
int32_t GeneralFamily(Discipline discipline) {
    switch (discipline) {
        case Discipline::kPiping:
            return 12;
        case Discipline::kDucting:
            return 4;
        case Discipline::kElectrical:
            return 9;
        default:
            return -1;
    }
}

// out is appended to, not cleared, and the count covers only this call's additions.
int32_t FindConnectorsForSystem(const RVMEPEquipmentObj& equipment, Discipline discipline,
                                const MEPSystemRecord& system, std::vector<RVHandle>& out) {
    if (discipline == Discipline::kNone) return 0;
    int32_t count = 0;
    for (RVHandle connector : equipment.Connectors()) {
        Discipline own = Discipline::kNone;
        // own starts as kNone; since discipline is not kNone here, a connector left at kNone is
        // skipped.
        GetConnectorKind(connector, own);
        if (own != discipline) continue;
        const ConnectorFacts facts = ReadFacts(connector, discipline);
        MEPSystemRecord current;
        // A connector whose system index names an existing system is already taken and is skipped.
        if (FindSystemById(discipline, facts.systemIndex, current)) continue;
        // For example, a system of family 3 takes free connectors of family 3 or of the
        // discipline's general family.
        if (facts.family != system.Family && facts.family != GeneralFamily(discipline)) continue;
        out.push_back(connector);
        ++count;
    }
    return count;
}

bool AssignEquipmentToSystem(RVHandle equipment, Discipline discipline, const MEPSystemRecord& system,
                             const ConnectorChooser& choose) {
    // Every change below shares this one undo scope, with the equipment recorded first.
    const UndoScope recording;
    recording.RecordBeforeModify(equipment);
    const RVMEPEquipmentObj wrapper(equipment);
    std::vector<RVHandle> connectors;
    wrapper.GetConnectorHandles(connectors, Discipline::kNone);
    RemoveHandlesOfOtherDiscipline(connectors, discipline);
    // With no connector of the discipline at all, the user is told and nothing joins.
    if (connectors.empty()) {
        ShowNoConnectorsFoundAlert();
        return false;
    }
    std::vector<RVHandle> chosen;
    // Any number of fitting connectors but one: the user chooses among all
    // of the discipline's, and nothing joins without a choice.
    if (FindConnectorsForSystem(wrapper, discipline, system, chosen) != 1)
        chosen = choose(connectors, discipline, system);
    // Nothing chosen: false, and no connector joins.
    if (chosen.empty()) return false;
    std::vector<ElectricalConnectorData> electrical;
    for (RVHandle connector : chosen) {
        Discipline own = Discipline::kNone;
        // Electrical data is read before the join, for the circuit update at the end.
        if (GetConnectorKind(connector, own) == ConnectorKind::kElectrical)
            electrical.push_back(RVElectricalConnectorObj(connector).GetData());
        recording.RecordBeforeModify(connector);
        const std::unique_ptr<RVMEPConnectorObj> c = CreateMEPConnectorObj(connector);
        // A failed join stops at once with false, and connectors joined before it stay joined. A
        // connector that gets no wrapper is only reset.
        if (c && !c->JoinSystem(system)) return false;
        gSDK->ResetObject(connector);
    }
    // Once every join is done, the result is that of the circuit update, which gets an empty list
    // when no electrical connector was chosen.
    return UpdateCircuitsOfConnectors(electrical);
}

bool RemoveEquipmentFromSystem(RVHandle equipment, Discipline discipline, const MEPSystemRecord& system) {
    const RVMEPEquipmentObj wrapper(equipment);
    std::vector<RVHandle> connectors;
    wrapper.GetConnectorHandles(connectors, Discipline::kNone);
    RemoveHandlesOfOtherDiscipline(connectors, discipline);
    // Equipment with no connector of the discipline counts as removed.
    if (connectors.empty()) return true;
    const UndoScope recording;
    // Every connector that can leave does: the system's lists drop even one
    // that refuses a write.
    WriteTally left;
    for (RVHandle connector : connectors) {
        recording.RecordBeforeModify(equipment);
        // Only connectors in this system leave; the discipline's other connectors stay where they
        // are.
        if (ReadFacts(connector, discipline).systemIndex != system.Id) continue;
        recording.RecordBeforeModify(connector);
        if (const std::unique_ptr<RVMEPConnectorObj> c = CreateMEPConnectorObj(connector)) left(c->LeaveSystem());
    }
    return left.AllWritten();
}

bool ClearOtherPrimaryConnectors(RVHandle connector) {
    // A null connector, or one standing alone, has no siblings to clear, so the call succeeds.
    if (!connector) return true;
    const RVHandle equipment = HoldingEquipment(connector);
    if (!equipment) return true;
    Discipline discipline = Discipline::kNone;
    const ConnectorKind kind = GetConnectorKind(connector, discipline);
    std::vector<RVHandle> others;
    RVMEPEquipmentObj(equipment).GetConnectorHandles(others, Discipline::kNone);
    // Only siblings of the same connector kind are considered, so another kind's primary is left
    // alone.
    RemoveHandlesOfOtherConnectorKind(others, kind);
    // Recorded, so that the step that made one primary also undoes this.
    const UndoScope recording;
    bool cleared = false;
    for (RVHandle other : others) {
        if (other == connector) continue;
        std::unique_ptr<RVMEPConnectorObj> wrapper = CreateMEPConnectorObj(other);
        if (!wrapper || !wrapper->GetData().Primary) continue;
        recording.RecordBeforeModify(other);
        // The first sibling that refuses stops the loop with false; siblings cleared before it
        // stay cleared, and no alert is shown.
        if (!wrapper->SetPrimary(false)) return false;
        gSDK->ResetObject(other);
        cleared = true;
    }
    // The user is alerted once, however many siblings were cleared.
    if (cleared) ShowDuplicatePrimaryConnectorAlert();
    return true;
}

bool RemoveDeviceFromSystems(RVHandle device) {
    if (!device) return true;
    const RVMEPEquipmentObj wrapper(device);
    std::vector<ElectricalConnectorData> electrical;
    // Read before any connector leaves, while the records still carry their systems.
    wrapper.GetElectricalConnectorData(electrical, MEPSystemRecord{});
    std::vector<RVHandle> connectors;
    wrapper.GetConnectorHandles(connectors, Discipline::kNone);
    const UndoScope recording;
    WriteTally left;
    for (RVHandle connector : connectors) {
        std::unique_ptr<RVMEPConnectorObj> c = CreateMEPConnectorObj(connector);
        if (!c) continue;
        MEPSystemRecord system;
        // Connectors whose system index names no existing system are skipped without a write.
        if (!FindSystemById(c->GetDiscipline(), c->GetData().SystemIndex, system)) continue;
        recording.RecordBeforeModify(connector);
        left(c->LeaveSystem());
    }
    // The circuit update counts in the result alongside every leave.
    left(UpdateCircuitsOfConnectors(electrical));
    return left.AllWritten();
}

}  // namespace Norvaskel
