#include "workspace/routines/ScriptRoutineTable.h"

#include <array>

namespace Norvaskel {
namespace {

using namespace RVScriptType;

constexpr const char* kCategory = "Norvaskel";
constexpr const char* kInternal = "Do not use this";

// A routine that returns nothing.
constexpr RVScriptRoutineDefinition Procedure(const char* name, const char* description,
                                              std::array<RVScriptParameter, kScriptParameterEntries> parameters = {}) {
    return {name, kCategory, description, false, 0, false, parameters};
}

// A routine whose last parameter entry, "RETURN", declares its result.
constexpr RVScriptRoutineDefinition Function(const char* name, const char* description,
                                             std::array<RVScriptParameter, kScriptParameterEntries> parameters) {
    return {name, kCategory, description, true, 0, false, parameters};
}

constexpr std::array<RVScriptRoutineDefinition, kScriptRoutineCount + 1> kRoutines = {{
    Procedure("NK_GenerateWorkspace",
              "This functions allows the client to generate workspace items for all our tools."),
    Procedure("NK_DefaultReports", "This functions configures default report types for Norvaskel components"),
    Procedure("NK_DataMapping", "This functions allows the client to generate default data mappings"),
    Procedure("NK_UnhideRecords", "This functions allows the client to unhide all records"),
    Function("NK_SelectSymbolDialog", "This functions allows the client to select a symbol.",
             {{{"Symbol", kString}, {"FolderSpecifier", kInteger}, {"Subfolder", kString}, {"RETURN", kString}}}),
    Procedure("NK_SelectSimilar", "This functions allows the client to select similar objects.",
              {{{"TraverseWhat", kInteger}}}),
    Procedure("NK_ConvertToArray", "This functions allows the client to create an array of the selected objects."),
    Procedure("NK_ConvertToSymbolObject", "This functions allows the client to convert symbols into SymbolObjects."),
    Procedure("NK_MoveToLayer", kInternal, {{{"ToLayer", kHandle}}}),
    Procedure("NK_FixPaths", kInternal),
    Function("NK_GetInternalIndex", kInternal, {{{"hObject", kHandle}, {"RETURN", kLongInt}}}),
    Function("NK_NumPanels", kInternal, {{{"FamilyIndex", kLongInt}, {"RETURN", kLongInt}}}),
    Function("NK_GetPanel", kInternal, {{{"FamilyIndex", kLongInt}, {"PanelIndex", kLongInt}, {"RETURN", kHandle}}}),
    Function("NK_NumCircuits", kInternal, {{{"PanelID", kLongInt}, {"RETURN", kLongInt}}}),
    Function("NK_GetCircuit", kInternal,
             {{{"PanelID", kLongInt},
               {"CircuitIndex", kLongInt},
               {"Name", kVarString},
               {"FamilyIndex", kVarLongInt},
               {"FamilyTypeIndex", kVarLongInt},
               {"RETURN", kLongInt}}}),
    Function("NK_NumFamilies", kInternal, {{{"DisciplineIndex", kLongInt}, {"RETURN", kLongInt}}}),
    Function("NK_GetFamilyName", kInternal,
             {{{"DisciplineIndex", kLongInt}, {"FamilyIndex", kLongInt}, {"RETURN", kString}}}),
    Function("NK_NumFamilyTypes", kInternal,
             {{{"DisciplineIndex", kLongInt}, {"FamilyIndex", kLongInt}, {"RETURN", kLongInt}}}),
    Function("NK_GetFamilyTypeInfo", kInternal,
             {{{"DisciplineIndex", kLongInt},
               {"FamilyIndex", kLongInt},
               {"FamilyTypeIndex", kLongInt},
               {"Name", kVarString},
               {"Abbrevation", kVarString},
               {"Class", kVarString},
               {"RETURN", kBoolean}}}),
    RVScriptRoutineDefinition{},
}};

}  // namespace

const RVScriptRoutineDefinition* GetScriptRoutineTable() { return kRoutines.data(); }

TXString GetScriptRoutineName(int32_t index) {
    if (index < 0 || index >= kScriptRoutineCount) return {};
    return kRoutines[size_t(index)].name;
}

}  // namespace Norvaskel
