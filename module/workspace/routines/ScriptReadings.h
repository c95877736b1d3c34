#pragma once
// What the reading routines answer, as plain values: panels and circuits of
// the electrical installation, families and family types of the disciplines.
// Each answers a request it cannot serve with the value the routine returns
// for it, or with no value where the routine writes nothing.
#include <cstdint>
#include <optional>

#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// -1 every panel, 0 the power panels, any other value the data panels.
int32_t CountPanels(int32_t family);
// Null for an index outside the list, negative ones included.
RVHandle GetPanelAt(int32_t family, int32_t index);

int32_t CountCircuits(int32_t panelID);
struct CircuitInfo {
    TXString Name;
    int32_t FamilyIndex = -1;
    int32_t FamilyTypeIndex = -1;
    int32_t Number = 0;
};
// None for an index outside the panel's circuits, negative ones included.
std::optional<CircuitInfo> GetCircuitAt(int32_t panelID, int32_t index);

// 12 piping (1), 4 ducting (2), 9 electrical (3), 0 for any other code.
int32_t CountFamilies(int32_t discipline);
// "Index out of range." for a family the discipline does not have.
TXString GetFamilyNameAt(int32_t discipline, int32_t family);
int32_t CountFamilyTypes(int32_t discipline, int32_t family);

struct FamilyTypeInfo {
    bool Found = false;
    TXString Name;
    TXString Abbreviation;
    TXString ClassName;  // of the document class the type draws in; empty for none
};
// The family type with that id in that family; Found false and empty texts
// when there is none.
FamilyTypeInfo GetFamilyTypeInfo(int32_t discipline, int32_t family, int32_t typeId);

}  // namespace Norvaskel
