#include "objects/equipment/CMenu_InsertConnector.h"

#include <array>

#include "core/host/UndoScope.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "rvfc/RVObjectIterator.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKRecords.h"
#include "sdk/SDKUndo.h"
#include "settings/FamilyTypes.h"

namespace Norvaskel {
namespace {

// Connector kinds by menu item, counted from 1.
constexpr std::array<ConnectorKind, 4> kItemKinds{ConnectorKind::kPipe, ConnectorKind::kDuct,
                                                  ConnectorKind::kElectrical, ConnectorKind::kCableCarrier};

// The object's connector group: its group of connectors, none when it has
// none or keeps something else there.
RVHandle ConnectorGroupOf(RVHandle object, bool& other) {
    other = false;
    const RVHandle group = gSDK->GetParametricProfileGroup(object);
    if (!group) return nullptr;
    for (RVHandle member = gSDK->GetFirstMemberObject(group); member; member = gSDK->GetNextObject(member))
        if (!IsConnectorObject(member)) {
            other = true;
            return nullptr;
        }
    return group;
}

// One connector of the kind into the object's connector group; false when
// the object was left as it was.
bool InsertInto(RVHandle object, ConnectorKind kind, const UndoScope& step) {
    bool other = false;
    RVHandle group = ConnectorGroupOf(object, other);
    if (other) return false;
    step.RecordBeforeModify(object);
    // The connector first: when it cannot be made, no group is left behind.
    const RVHandle connector = CreateConnectorObject(kind, -1);
    if (!connector) return false;
    step.RecordNewObject(connector);
    gSDK->SetObjectSelected(connector, 0);
    const bool newGroup = group == nullptr;
    if (newGroup) {
        group = gSDK->CreateEmptyGroup();
        if (!group) {
            gSDK->DeleteObject(connector, 1);
            return false;
        }
        step.RecordNewObject(group);
        gSDK->SetObjectSelected(group, 0);
    }
    gSDK->AddObjectToContainer(connector, group);
    if (newGroup && !gSDK->SetParametricProfileGroup(object, group)) {
        // The object keeps no group of connectors: nothing is left over.
        gSDK->DeleteObject(group, 1);
        return false;
    }
    gSDK->RegenerateObject(object);
    return true;
}

}  // namespace

void InsertConnectors(int32_t item) {
    const RVHandle first = gSDK->GetFirstSelectedObject();
    if (!first) return;
    if (item < 1 || item > static_cast<int32_t>(kItemKinds.size())) return;
    const ConnectorKind kind = kItemKinds[static_cast<size_t>(item - 1)];
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Insert Connectors");
    if (!gSDK->GetParametricDefinition(ConnectorObjectName(kind), RVParametricDefinitionMode::kEditDefaults)) {
        step.SetCommit(false);
        return;
    }
    // The new connectors are recalculated after the step ends: the settings
    // they read are made inside it, so undo takes them away too. A
    // connector reads the family types of the discipline its kind serves.
    (void)GetFamilyTypesFormat(DisciplineOf(kind));
    RVFC::RVObjects::RVObjectIterator walk(first);
    for (RVHandle object = first; object;) {
        (void)InsertInto(object, kind, step);
        const RVHandle next = walk.Next();
        object = next == object ? nullptr : next;
    }
}

}  // namespace Norvaskel
