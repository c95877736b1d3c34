#include "workspace/routines/ScriptReadings.h"

#include <vector>

#include "core/records/ComponentCodes.h"
#include "model/electrical/RVPanelObj.h"
#include "rvfc/RVClass.h"
#include "settings/Families.h"
#include "settings/FamilyTypes.h"

namespace Norvaskel {
namespace {

// Whether the index names an entry of a list of that size.
bool Within(int32_t index, size_t size) { return index >= 0 && size_t(index) < size; }

// Codes outside the three disciplines read as no discipline, which has no
// families.
Discipline DisciplineOrNone(int32_t code) { return DisciplineFromCode(code).value_or(Discipline::kNone); }

}  // namespace

int32_t CountPanels(int32_t family) { return static_cast<int32_t>(GetPanels(family).size()); }

RVHandle GetPanelAt(int32_t family, int32_t index) {
    const std::vector<PanelInfo> panels = GetPanels(family);
    return Within(index, panels.size()) ? panels[size_t(index)].Object : nullptr;
}

int32_t CountCircuits(int32_t panelID) { return static_cast<int32_t>(GetCircuitsOfPanel(panelID).size()); }

std::optional<CircuitInfo> GetCircuitAt(int32_t panelID, int32_t index) {
    const std::vector<MEPSystemRecord> circuits = GetCircuitsOfPanel(panelID);
    if (!Within(index, circuits.size())) return std::nullopt;
    const MEPSystemRecord& circuit = circuits[size_t(index)];
    return CircuitInfo{circuit.Name, circuit.Family, circuit.FamilyType, circuit.Number};
}

int32_t CountFamilies(int32_t discipline) {
    return static_cast<int32_t>(ListFamilies(DisciplineOrNone(discipline)).size());
}

TXString GetFamilyNameAt(int32_t discipline, int32_t family) {
    const std::vector<FamilyRecord> families = ListFamilies(DisciplineOrNone(discipline));
    return Within(family, families.size()) ? families[size_t(family)].Name : TXString("Index out of range.");
}

int32_t CountFamilyTypes(int32_t discipline, int32_t family) {
    const Discipline known = DisciplineOrNone(discipline);
    if (known == Discipline::kNone) return 0;
    return static_cast<int32_t>(GetFamilyTypesOfFamily(known, family).size());
}

FamilyTypeInfo GetFamilyTypeInfo(int32_t discipline, int32_t family, int32_t typeId) {
    const Discipline known = DisciplineOrNone(discipline);
    if (known == Discipline::kNone) return {};
    const FamilyTypeRecord type = FindFamilyType(known, family, typeId);
    if (type.Id == -1) return {};
    const RVFC::RVObjects::RVClass typeClass(type.ClassIndex);
    return {true, type.Name, type.Abbreviation, typeClass ? typeClass.GetName() : TXString()};
}

}  // namespace Norvaskel
