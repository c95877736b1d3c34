#include "workspace/routines/RVPluginLibraryRoutine_Norvaskel.h"

#include <functional>
#include <optional>

#include "InternalIndexInterface.h"
#include "core/host/RecordOperations.h"
#include "objects/array/CMenu_ConvertToArrayObject.h"
#include "objects/symbols/CMenu_ConvertToSymbolObject.h"
#include "objects/symbols/CMenu_SelectSimilar.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/CChooseResourceDialog.h"
#include "workspace/routines/FixComponentPaths.h"
#include "workspace/routines/MoveObjectsToLayer.h"
#include "workspace/routines/RoutineCommands.h"
#include "workspace/routines/ScriptReadings.h"
#include "workspace/routines/ScriptRoutineTable.h"

namespace Norvaskel {
namespace {

using Args = RVFC::RVPluginLibraryArgTable;

// Arguments by position, read with the accessor of their declared type; a
// value of another type reads as the default.
int32_t LongInt(Args& args, int32_t index) {
    int32_t value = 0;
    args.GetArgument(index).GetLongInt(value);
    return value;
}
int16_t Integer(Args& args, int32_t index) {
    int16_t value = 0;
    args.GetArgument(index).GetInteger(value);
    return value;
}
TXString String(Args& args, int32_t index) {
    TXString value;
    args.GetArgument(index).GetString(value);
    return value;
}
RVHandle Handle(Args& args, int32_t index) {
    RVHandle value = nullptr;
    args.GetArgument(index).GetHandle(value);
    return value;
}

void SelectSymbol(Args& args) {
    RVFC::RVUI::CChooseResourceDialog dialog({}, String(args, 0), {}, {}, Integer(args, 1), String(args, 2));
    dialog.RunDialog({});
    // The name selected when the dialog closed, whichever button closed it.
    args.GetResult().SetString(dialog.GetSelectedResourceName());
}

// -1 when the host offers no internal-index interface.
void GetInternalIndex(Args& args) {
    const RVFC::RVCOMPtr<InternalIndexInterface> indices(InternalIndexInterface::kID);
    args.GetResult().SetLongInt(indices ? indices->GetInternalIndex(Handle(args, 0)) : -1);
}

void GetCircuit(Args& args) {
    const std::optional<CircuitInfo> circuit = GetCircuitAt(LongInt(args, 0), LongInt(args, 1));
    if (!circuit) return;
    args.GetArgument(2).SetString(circuit->Name);
    args.GetArgument(3).SetLongInt(circuit->FamilyIndex);
    args.GetArgument(4).SetLongInt(circuit->FamilyTypeIndex);
    args.GetResult().SetLongInt(circuit->Number);
}

void GetFamilyType(Args& args) {
    const FamilyTypeInfo type = GetFamilyTypeInfo(LongInt(args, 0), LongInt(args, 1), LongInt(args, 2));
    args.GetArgument(3).SetString(type.Name);
    args.GetArgument(4).SetString(type.Abbreviation);
    args.GetArgument(5).SetString(type.ClassName);
    args.GetResult().SetBoolean(type.Found);
}

struct Body {
    const char* name;
    std::function<void(RVPluginLibraryRoutine_Norvaskel&, Args&)> run;
};

// One body per row of the routine table, matched by the row's exact name.
const std::vector<Body>& Bodies() {
    using Routine = RVPluginLibraryRoutine_Norvaskel;
    static const std::vector<Body> bodies = {
        {"NK_GenerateWorkspace", [](Routine&, Args&) { RunWorkspaceGeneratorCommand(); }},
        {"NK_DefaultReports", [](Routine&, Args&) { RunDefaultReportsCommand(); }},
        {"NK_DataMapping", [](Routine&, Args&) { RunDefaultIfcDataMappingCommand(); }},
        {"NK_UnhideRecords", [](Routine&, Args&) { UnhideAllRecords(); }},
        {"NK_SelectSymbolDialog", [](Routine&, Args& args) { SelectSymbol(args); }},
        {"NK_SelectSimilar", [](Routine&, Args& args) { SelectSimilarObjects(Integer(args, 0)); }},
        {"NK_ConvertToArray", [](Routine&, Args&) { ConvertSelectionToArrayObject(); }},
        {"NK_ConvertToSymbolObject", [](Routine&, Args&) { ConvertSymbolsToSymbolObjects(); }},
        {"NK_MoveToLayer", [](Routine& routine, Args& args) { routine.MoveToLayer(args); }},
        {"NK_FixPaths", [](Routine&, Args&) { FixComponentPaths(); }},
        {"NK_GetInternalIndex", [](Routine&, Args& args) { GetInternalIndex(args); }},
        {"NK_NumPanels", [](Routine&, Args& args) { args.GetResult().SetLongInt(CountPanels(LongInt(args, 0))); }},
        {"NK_GetPanel",
         [](Routine&, Args& args) { args.GetResult().SetHandle(GetPanelAt(LongInt(args, 0), LongInt(args, 1))); }},
        {"NK_NumCircuits", [](Routine&, Args& args) { args.GetResult().SetLongInt(CountCircuits(LongInt(args, 0))); }},
        {"NK_GetCircuit", [](Routine&, Args& args) { GetCircuit(args); }},
        {"NK_NumFamilies", [](Routine&, Args& args) { args.GetResult().SetLongInt(CountFamilies(LongInt(args, 0))); }},
        {"NK_GetFamilyName",
         [](Routine&, Args& args) { args.GetResult().SetString(GetFamilyNameAt(LongInt(args, 0), LongInt(args, 1))); }},
        {"NK_NumFamilyTypes",
         [](Routine&, Args& args) {
             args.GetResult().SetLongInt(CountFamilyTypes(LongInt(args, 0), LongInt(args, 1)));
         }},
        {"NK_GetFamilyTypeInfo", [](Routine&, Args& args) { GetFamilyType(args); }},
    };
    return bodies;
}

}  // namespace

void RVPluginLibraryRoutine_Norvaskel::Execute(int32_t routineIndex, RVFC::RVPluginLibraryArgTable& arguments) {
    // The index comes from the host; one outside the table names no routine.
    const TXString name = GetScriptRoutineName(routineIndex);
    if (name.IsEmpty()) return;
    for (const Body& body : Bodies())
        if (name == body.name) {
            body.run(*this, arguments);
            return;
        }
}

void RVPluginLibraryRoutine_Norvaskel::MoveToLayer(RVFC::RVPluginLibraryArgTable& arguments) {
    HostSDK* sdk = gSDK;
    RVHandle target = Handle(arguments, 0);
    if (!target || sdk->GetObjectTypeCode(target) != RVObjectType::kLayer)
        target = AskForTargetLayer(m_rememberedLayer);
    if (!target || sdk->GetObjectTypeCode(target) != RVObjectType::kLayer) return;
    m_rememberedLayer = sdk->GetObjectInternalIndex(target);
    MoveSelectionToLayer(target);
}

}  // namespace Norvaskel
