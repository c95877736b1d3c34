#include "model/systems/SystemConnections.h"

#include "model/systems/CMEPSystemConnected.h"
#include "module/host/UndoScope.h"
#include "settings/MEPSystems.h"

namespace Norvaskel {

using RVFC::PluginSupport::CMEPSystemConnected;

namespace {

template <class Change>
void ChangeBothSides(RVHandle object, int32_t discipline, const MEPSystemRecord& system, Change change) {
    const RVHandle anchor = GetSystemSettingsFormat(discipline, system);
    if (!anchor || !object) return;
    const UndoScope undo;
    undo.RecordBeforeModify(anchor);
    undo.RecordBeforeModify(object);
    CMEPSystemConnected member(object);
    change(member, anchor);
    member.Save();
    CMEPSystemConnected members(anchor);
    change(members, object);
    members.Save();
}

}  // namespace

void AddToSystemConnections(RVHandle object, const int32_t& discipline, const MEPSystemRecord& system) {
    ChangeBothSides(object, discipline, system,
                    [](CMEPSystemConnected& list, RVHandle other) { list.AddObject(other); });
}

void RemoveFromSystemConnections(RVHandle object, const int32_t& discipline, const MEPSystemRecord& system) {
    ChangeBothSides(object, discipline, system,
                    [](CMEPSystemConnected& list, RVHandle other) { list.RemoveObject(other); });
}

}  // namespace Norvaskel
