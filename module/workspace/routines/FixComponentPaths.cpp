#include "workspace/routines/FixComponentPaths.h"

#include <vector>

#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "model/components/ComponentFactory.h"
#include "objects/symbols/CMenu_ConvertToSymbolObject.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

constexpr const char* kTable = "ScriptRoutines";

TXString Text(const char* key) { return TXString::LoadLocalized(kTable, key); }

// Turns the component's path into a curve when it is a 3D polygon; the
// component keeps its path when the host makes no curve of it.
void ConvertPath(RVHandle component, const UndoScope& step, PathRepair& repair) {
    HostSDK* sdk = gSDK;
    const RVFC::RVObjects::RVParametricObj object(component);
    const RVHandle path = object.GetPathHandle();
    if (!path || sdk->GetObjectTypeCode(path) != RVObjectType::kPolygon3D) return;
    step.RecordBeforeModify(component);
    const RVHandle curve = sdk->ConvertToNurbsCurve(path, 0);
    if (!curve) {
        ++repair.failed;
        return;
    }
    step.RecordBeforeDelete(path);
    step.RecordNewObject(curve);
    step.RecordBeforeMove(curve);
    if (!object.SetPathObject(curve)) {
        sdk->DeleteObject(curve, 0);
        ++repair.failed;
        return;
    }
    ++repair.converted;
}

void Report(const PathRepair& repair) {
    HostSDK* sdk = gSDK;
    if (repair.failed > 0) {
        sdk->ShowErrorAlert(Text("FixPaths_Failed"), FormatWithCount(Text("FixPaths_Failed_Advice"), repair.failed));
    } else if (repair.converted > 0) {
        sdk->ShowInformationAlert(Text("FixPaths_Done"),
                                  FormatWithCount(Text("FixPaths_Done_Advice"), repair.converted), 0);
    } else {
        sdk->ShowInformationAlert(Text("FixPaths_Nothing"), {}, 0);
    }
}

}  // namespace

PathRepair FixComponentPaths() {
    HostSDK* sdk = gSDK;
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Fix MEP component paths");
    step.SetCommit(true);
    PathRepair repair;
    std::vector<RVHandle> components;
    for (RVHandle component : CollectMEPComponentHandles(components, Discipline::kNone)) {
        ConvertPath(component, step, repair);
        sdk->RegenerateObject(component);
        ++repair.components;
    }
    Report(repair);
    return repair;
}

}  // namespace Norvaskel
