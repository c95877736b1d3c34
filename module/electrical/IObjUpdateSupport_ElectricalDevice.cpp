#include "electrical/IObjUpdateSupport_ElectricalDevice.h"

#include <memory>
#include <vector>

#include "core/host/StandardAlerts.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Electrical.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "model/circuits/CircuitLookups.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/electrical/DeviceWrappers.h"
#include "model/electrical/RVPanelObj.h"
#include "model/equipment/EquipmentSystems.h"
#include "model/systems/CMEPSystemConnected.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"

namespace RerureVidez::Extension {
namespace {

namespace Kinds = Norvaskel::Kinds;

using Norvaskel::Discipline;
using Norvaskel::ElectricalConnectorData;
using Norvaskel::MEPSystemRecord;
using RerureVidez::Objects::IMEPSystemSupport;
using RVFC::PluginSupport::CMEPSystemConnected;

// The watched object types, in the order the host is told of them.
constexpr const char* kWatchedNames[] = {Kinds::ElectricalFixture::kName,
                                         Kinds::CircuitBreaker::kName,
                                         Kinds::CommunicationDevice::kName,
                                         Kinds::DataDevice::kName,
                                         Kinds::ElectricalDevice::kName,
                                         Kinds::FireAlarmDevice::kName,
                                         Kinds::OtherElectricalDevice::kName,
                                         Kinds::LightingFixture::kName,
                                         Kinds::ElectricalSwitch::kName,
                                         Kinds::NurseCallDevice::kName,
                                         Kinds::SecurityDevice::kName,
                                         Kinds::TelephoneDevice::kName,
                                         Kinds::BranchPanel::kName,
                                         Kinds::SwitchBoard::kName,
                                         Kinds::DataPanel::kName,
                                         Kinds::JunctionBox::kName,
                                         Kinds::DataSwitch::kName};

std::vector<ElectricalConnectorData> ElectricalConnectorsOf(RVHandle device) {
    std::vector<ElectricalConnectorData> connectors;
    Norvaskel::RVMEPEquipmentObj(device).GetElectricalConnectorData(connectors, MEPSystemRecord());
    return connectors;
}

// A new object must not stay in systems it brought along. Its electrical
// connectors leave only where circuits can be kept in step (with the system
// support); their circuits are then redrawn without it, or made where the
// family type draws circuits.
void LeaveCarriedSystems(RVHandle device, bool withSystemSupport) {
    const Norvaskel::RVMEPEquipmentObj equipment(device);
    std::vector<RVHandle> connectors;
    equipment.GetConnectorHandles(connectors, Discipline::kNone);
    const Norvaskel::UndoScope recording;
    std::vector<ElectricalConnectorData> left;
    for (RVHandle handle : connectors) {
        const std::unique_ptr<Norvaskel::RVMEPConnectorObj> connector = Norvaskel::CreateMEPConnectorObj(handle);
        if (!connector || !connector->IsInSystem()) continue;
        const bool electrical = Norvaskel::IsElectricalConnectorObject(handle);
        if (electrical && !withSystemSupport) continue;
        // Read before leaving: the copy still names the circuit to redraw.
        const ElectricalConnectorData before =
            electrical ? Norvaskel::RVElectricalConnectorObj(handle).GetData() : ElectricalConnectorData{};
        recording.RecordBeforeModify(handle);
        // One that stays in its system leaves its circuit as it was.
        if (connector->LeaveSystem() && electrical) left.push_back(before);
    }
    // A circuit refuses only without the refresh flag, and is redrawn all the same.
    if (!left.empty()) RVFC::IgnoreWriteFailure(Norvaskel::UpdateCircuitsOfConnectors(left));
}

// A copy keeps no number of the object it was copied from.
void ClearNumbers(RVHandle device, Norvaskel::ElectricalDeviceType deviceType) {
    const Norvaskel::UndoScope recording;
    if (deviceType == Norvaskel::ElectricalDeviceType::kSwitch) {
        recording.RecordBeforeModify(device);
        // Refused only by a device without the number, which has none to keep.
        RVFC::IgnoreWriteFailure(Norvaskel::ClearSwitchID(device));
    } else if (Norvaskel::IsPanelType(deviceType)) {
        recording.RecordBeforeModify(device);
        // Refused only by a panel without the number, which has none to keep.
        RVFC::IgnoreWriteFailure(Norvaskel::ClearPanelID(Norvaskel::RVPanelObj(device)));
    }
}

// The copy's electrical connectors still name their circuits but are not yet
// listed by them: each joins its own circuit while the circuit has room for
// another device of its family type, and is turned away (made primary, out
// of every circuit) when it is full. A turned-away connector keeps no other
// connector of the device out of its circuit; the user is told once.
void JoinCircuitsWithRoom(RVHandle device, IMEPSystemSupport& support) {
    const std::vector<ElectricalConnectorData> entries = ElectricalConnectorsOf(device);
    if (entries.empty()) return;
    const Norvaskel::UndoScope recording;
    for (const ElectricalConnectorData& entry : entries) {
        MEPSystemRecord system;
        if (!Norvaskel::FindSystemById(Discipline::kElectrical, entry.SystemIndex, system)) continue;
        recording.RecordBeforeModify(entry.Object);
        CMEPSystemConnected own(entry.Object);
        own.Clear();
        own.Save();
    }
    bool turnedAway = false;
    for (const ElectricalConnectorData& entry : entries) {
        Norvaskel::ElectricalFamilyTypeSettings settings;
        Norvaskel::ReadElectricalFamilyTypeSettings(entry.FamilyType, settings);
        MEPSystemRecord system;
        Norvaskel::RVElectricalConnectorObj connector(entry.Object);
        recording.RecordBeforeModify(entry.Object);
        // A circuit that no longer exists takes nobody in: the connector is
        // in no system afterwards, and keeps its own family (joining an
        // empty record would write the record's family -1 over it).
        if (!Norvaskel::FindSystemById(Discipline::kElectrical, entry.SystemIndex, system)) {
            // The system's list drops it even when a field refuses the write.
            if (connector.IsInSystem()) RVFC::IgnoreWriteFailure(connector.LeaveSystem());
            continue;
        }
        if (settings.MaxComponents > 0) {
            int32_t discipline = ToCode(Discipline::kElectrical);
            const size_t count = support.GetSystemObjects(discipline, system).size();
            if (count >= static_cast<size_t>(settings.MaxComponents)) {
                // One that cannot be turned away is left as it came, and the
                // user is told of the full circuit all the same.
                if (connector.SetPrimary(true) && connector.LeaveSystem()) gSDK->RegenerateObject(entry.Object);
                turnedAway = true;
                continue;
            }
        }
        // Refused only by a connector without the system fields: it stays
        // out of the circuit, as one the circuit never listed.
        RVFC::IgnoreWriteFailure(connector.JoinSystem(system));
    }
    if (turnedAway) Norvaskel::ShowCircuitFullAlert();
}

}  // namespace

void IObjUpdateSupport_ElectricalDevice::Init(IObjUpdateSupportContext* context) {
    if (!context) return;
    for (const char* name : kWatchedNames) (void)context->WatchUniversalName(name);
}

void IObjUpdateSupport_ElectricalDevice::OnObjectEvent(IObjUpdateSupportContext* context) {
    if (!context) return;
    const RVHandle object = context->GetObject();
    if (!object) return;
    const Norvaskel::ElectricalDeviceType deviceType = Norvaskel::GetElectricalDeviceType(object);
    const int32_t kind = context->GetEventKind();
    if (kind == RVObjectEvent::kDeleted) {
        // The device is gone, and its systems' lists dropped it before any
        // field was written.
        RVFC::IgnoreWriteFailure(Norvaskel::RemoveDeviceFromSystems(object));
        return;
    }
    if (kind != RVObjectEvent::kReset && kind != RVObjectEvent::kCreated) return;
    const RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    IMEPSystemSupport* systems = support ? support.operator->() : nullptr;
    // Code 0 is the host's first event of an object it made itself: what the
    // object carried over is left before the copy's own rules run.
    if (kind == RVObjectEvent::kReset) LeaveCarriedSystems(object, systems != nullptr);
    ClearNumbers(object, deviceType);
    if (systems) JoinCircuitsWithRoom(object, *systems);
}

}  // namespace RerureVidez::Extension
