// The upgrades of objects stored by older versions of the module, run when
// the host reports an opened document's objects ('PObj').
#include "annotation/legend/RVClassLegendObj.h"
#include "core/host/ObjectCollector.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Annotation.h"
#include "core/records/SharedParams.h"
#include "entry/updates/CObjUpdateSupport.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/systems/CMEPSystemConnected.h"
#include "model/systems/SystemConnections.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"

namespace RerureVidez::Extension {

using Norvaskel::Discipline;
namespace {

using Norvaskel::UndoScope;
using RVFC::RVObjects::RVParametricObj;

const char* const kCurrentVersion = "2023.04.01";
const char* const kLegacyClassRecord = "ClassLegend_Classes";
const char* const kOldSystemVersions[] = {"2017.00", "2017.01", "2017.02"};

// The discipline whose systems a connector object joins; kNone for anything
// else.
Discipline ConnectorDiscipline(const RVParametricObj& object) {
    Discipline discipline = Discipline::kNone;
    Norvaskel::GetConnectorKind(object.GetHandle(), discipline);
    return discipline;
}

// The connector objects of an equipment object: those in its connector group,
// the first group attached to it.
std::vector<RVHandle> ConnectorsOf(RVHandle equipment) {
    std::vector<RVHandle> connectors;
    HostSDK* sdk = gSDK;
    RVHandle group = sdk->GetFirstAuxObject(equipment);
    while (group && sdk->GetObjectTypeCode(group) != RVObjectType::kGroup) group = sdk->GetNextObject(group);
    if (!group) return connectors;
    for (RVHandle member = sdk->GetFirstMemberObject(group); member; member = sdk->GetNextObject(member))
        if (Norvaskel::IsConnectorObject(member)) connectors.push_back(member);
    return connectors;
}

bool IsOldSystemVersion(const TXString& version) {
    for (const char* old : kOldSystemVersions)
        if (version == old) return true;
    return false;
}

// A connector of an old version names its system but is missing from the
// system's member list: it joins the system again.
void RejoinSystem(RVParametricObj connector) {
    const Discipline discipline = ConnectorDiscipline(connector);
    const int32_t systemIndex = connector.Get(Norvaskel::ConnectorParam::kSystemIndex);
    if (systemIndex == -1) return;
    if (!RVFC::PluginSupport::CMEPSystemConnected(connector.GetHandle()).GetIndices().empty()) return;
    Norvaskel::MEPSystemRecord system;
    if (!Norvaskel::FindSystemById(discipline, systemIndex, system)) return;
    const UndoScope recording;
    recording.RecordBeforeModify(connector.GetHandle());
    // A connector that refuses stays out of the system's list, as it was.
    if (!connector.Set(Norvaskel::ConnectorParam::kFamily, TXString::FromInteger(system.Family)) ||
        !connector.Set(Norvaskel::ConnectorParam::kSystemIndex, system.Id))
        return;
    if (system.IsValid()) Norvaskel::AddToSystemConnections(connector.GetHandle(), discipline, system);
}

}  // namespace

void CObjUpdateSupport::ConvertClassLegends() {
    HostSDK* sdk = gSDK;
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Converting class legends");
    step.SetCommit(true);
    Norvaskel::ObjectCollector collector;
    Norvaskel::ObjectHandleList legends;
    collector.CollectByTypeAndName(legends, RVTraversal::kAllDrawing, RVObjectType::kParametric,
                                   Norvaskel::Kinds::ClassLegend::kName);
    for (const RVHandle handle : legends) {
        step.RecordBeforeModify(handle);
        Norvaskel::RVClassLegendObj legend(handle);
        if (legend.Get(Norvaskel::SharedParam::kVersion).str().find("2018") != std::string::npos) continue;
        if (const RVHandle record = legend.FindAttachedRecord(kLegacyClassRecord)) {
            Norvaskel::WriteClassLegendClasses(handle, legend.ReadLegacyClassList());
            step.RecordBeforeDelete(record);
            sdk->DeleteObject(record, 1);
        }
        // Harmless unwritten: the legend is looked at again at the next
        // opening, with nothing left to convert.
        RVFC::IgnoreWriteFailure(legend.Set(Norvaskel::SharedParam::kVersion, kCurrentVersion));
    }
    // The old format goes once no legend needs it; an object of that name
    // that is no record format is the user's, and stays.
    const RVHandle format = sdk->FindObjectByName(kLegacyClassRecord);
    if (format && sdk->GetObjectTypeCode(format) == RVObjectType::kRecordFormat) {
        step.RecordBeforeDelete(format);
        sdk->DeleteObject(format, 1);
    }
}

void CObjUpdateSupport::UpdateOldSystems() {
    RVFC::RVCOMPtr<Objects::IMEPSystemSupport> systems(Objects::IMEPSystemSupport::kID);
    if (!systems) return;
    int32_t allDisciplines = ToCode(Discipline::kNone);
    const std::vector<TXString> names = systems->GetSystemObjectNames(allDisciplines);
    Norvaskel::ObjectCollector collector;
    Norvaskel::ObjectHandleList equipment;
    collector.CollectByTypesAndNames(equipment, RVTraversal::kAllDrawing, {RVObjectType::kParametric}, names);

    UndoScope step = UndoScope::Begin(RVUndoEvent::kUpgrade, "Update old systems");
    step.SetCommit(true);
    for (const RVHandle handle : equipment) {
        step.RecordBeforeModify(handle);
        RVParametricObj object(handle);
        if (!IsOldSystemVersion(object.Get(Norvaskel::SharedParam::kVersion))) continue;
        for (const RVHandle connector : ConnectorsOf(handle)) RejoinSystem(RVParametricObj(connector));
        // Harmless unwritten: rejoining again finds every connector listed.
        RVFC::IgnoreWriteFailure(object.Set(Norvaskel::SharedParam::kVersion, kCurrentVersion));
    }
}

}  // namespace RerureVidez::Extension
