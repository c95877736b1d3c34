#pragma once
// Display texts, resource keys and image paths of the module's small codes.
#include <cstdint>

#include "TXString.h"
#include "core/records/ComponentCodes.h"

namespace Norvaskel {

TXString GetComponentTypeName(Discipline discipline, ComponentType componentType);
TXString GetConnectorKindName(ConnectorKind connectorKind);
TXString GetShapeName(int32_t shape);
TXString GetNominalSizeLabel(int32_t shape);
TXString GetFlowDirectionName(int32_t flowDirection);
TXString GetDisciplineName(Discipline discipline);
TXString BoolToText(bool value);
// By connector kind, not by discipline; empty for kNone.
TXString GetControlPointImagePath(ConnectorKind connectorKind, bool assigned);

}  // namespace Norvaskel
