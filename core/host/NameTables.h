#pragma once
// Display texts, resource keys and image paths of the module's small codes.
#include <cstdint>

#include "TXString.h"
#include "core/records/ComponentCodes.h"

namespace Norvaskel {

TXString GetComponentTypeName(int32_t discipline, ComponentType componentType);
TXString GetConnectorKindName(int32_t connectorKind);
TXString GetShapeName(int32_t shape);
TXString GetNominalSizeLabel(int32_t shape);
TXString GetFlowDirectionName(int32_t flowDirection);
TXString GetDisciplineName(int32_t discipline);
TXString BoolToText(bool value);
// Indexed by connector kind (1 duct, 2 pipe), not by discipline code.
TXString GetControlPointImagePath(int32_t connectorKind, bool assigned);

}  // namespace Norvaskel
