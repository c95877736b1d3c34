/*
 * Implements the connector event sink. A recalculation goes through the connector wrapper made for
 * the object, the extended properties come from the shared connector list with changes for some
 * kinds, and the tool name is looked up by kind code.
 */
#include "objects/equipment/Connector_EventSink.h"

#include <array>
#include <span>

#include "core/kinds/Connectors.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "shared/ConnectorExtendedProperties.h"

namespace Norvaskel {
namespace {

// The pipe connector declares 9 as true; only the duct connector adds 57.
constexpr ExtendedProperty kPipeChanges[] = {Flag(RVExtendedProperty::k9, true)};
constexpr ExtendedProperty kDuctOnly[] = {Flag(RVExtendedProperty::k57, true)};

// In the order of the connector kinds.
constexpr std::array<const char*, 4> kToolNames{Kinds::ElectricalConnector::Tool::kName,
                                                Kinds::DuctConnector::Tool::kName, Kinds::PipeConnector::Tool::kName,
                                                Kinds::CableCarrierConnector::Tool::kName};

}  // namespace

// When no wrapper can be made for the object, 0 is returned and nothing is recalculated.
int32_t MEPConnector_EventSink::OnRecalculate() {
    std::unique_ptr<RVMEPConnectorObj> connector = CreateMEPConnectorObj(GetObject());
    return connector ? connector->Recalculate() : 0;
}

// The pipe kind passes its change list to the shared declaration and the other kinds pass an empty
// one; the duct kind then declares its one extra property in a second call.
int32_t MEPConnector_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    DeclareExtendedProperties(objectCodeId, kConnectorExtendedProperties,
                              m_kind == ConnectorKind::kPipe ? std::span<const ExtendedProperty>(kPipeChanges)
                                                             : std::span<const ExtendedProperty>());
    if (m_kind == ConnectorKind::kDuct) DeclareExtendedProperties(objectCodeId, kDuctOnly);
    return 0;
}

// The kind code indexes kToolNames; a code of 4 or above gives an empty name.
TXString MEPConnector_EventSink::GetToolUniversalName() {
    const auto code = static_cast<size_t>(ToCode(m_kind));
    return code < kToolNames.size() ? TXString(kToolNames[code]) : TXString();
}

}  // namespace Norvaskel
