#include "objects/equipment/Connector_EventSink.h"

#include <array>
#include <span>

#include "model/connectors/RVMEPConnectorObj.h"
#include "shared/ExtendedProperties.h"

namespace Norvaskel {
namespace {

// In the order the host is told them.
constexpr ExtendedProperty kProperties[] = {
    Flag(RVExtendedProperty::k2, false),  Byte(RVExtendedProperty::k3, 0),      Flag(RVExtendedProperty::k4, false),
    Flag(RVExtendedProperty::k5, false),  Flag(RVExtendedProperty::k6, false),  Flag(RVExtendedProperty::k7, true),
    Flag(RVExtendedProperty::k8, false),  Flag(RVExtendedProperty::k9, false),  Byte(RVExtendedProperty::k10, 3),
    Byte(RVExtendedProperty::k11, 8),     Flag(RVExtendedProperty::k14, false), Flag(RVExtendedProperty::k15, false),
    Flag(RVExtendedProperty::k17, true),  Flag(RVExtendedProperty::k18, false), Flag(RVExtendedProperty::k19, false),
    Flag(RVExtendedProperty::k20, false), Flag(RVExtendedProperty::k21, false), Flag(RVExtendedProperty::k22, false),
    Flag(RVExtendedProperty::k23, false), Byte(RVExtendedProperty::k24, 3),     Flag(RVExtendedProperty::k25, true),
    Flag(RVExtendedProperty::k26, false), Flag(RVExtendedProperty::k27, false), Flag(RVExtendedProperty::k28, false),
    Flag(RVExtendedProperty::k29, false), Flag(RVExtendedProperty::k30, false), Flag(RVExtendedProperty::k31, false),
    Byte(RVExtendedProperty::k32, 0),     Flag(RVExtendedProperty::k35, false), Flag(RVExtendedProperty::k36, false),
    Flag(RVExtendedProperty::k38, false), Flag(RVExtendedProperty::k39, false), Flag(RVExtendedProperty::k40, true),
    Flag(RVExtendedProperty::k41, false), Flag(RVExtendedProperty::k42, false), Flag(RVExtendedProperty::k44, true),
    Flag(RVExtendedProperty::k45, false), Byte(RVExtendedProperty::k46, 1),     Flag(RVExtendedProperty::k47, false),
    Flag(RVExtendedProperty::k53, true),  Flag(RVExtendedProperty::k54, true),  Flag(RVExtendedProperty::k55, true),
    Byte(RVExtendedProperty::k81, 2),
};
// The pipe connector declares 9 as true; only the duct connector adds 57.
constexpr ExtendedProperty kPipeChanges[] = {Flag(RVExtendedProperty::k9, true)};
constexpr ExtendedProperty kDuctOnly[] = {Flag(RVExtendedProperty::k57, true)};

constexpr std::array<const char*, 4> kToolNames{"tz_ElectricalConnector Tool", "tz_DuctConnector Tool",
                                                "tz_PipeConnector Tool", "tz_CableCarrierConnector Tool"};

}  // namespace

int32_t MEPConnector_EventSink::OnRecalculate() {
    std::unique_ptr<RVMEPConnectorObj> connector = CreateMEPConnectorObj(GetObject());
    return connector ? connector->Recalculate() : 0;
}

int32_t MEPConnector_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    DeclareExtendedProperties(objectCodeId, kProperties,
                              m_kind == ConnectorKind::kPipe ? std::span<const ExtendedProperty>(kPipeChanges)
                                                             : std::span<const ExtendedProperty>());
    if (m_kind == ConnectorKind::kDuct) DeclareExtendedProperties(objectCodeId, kDuctOnly);
    return 0;
}

TXString MEPConnector_EventSink::GetToolUniversalName() {
    const auto code = static_cast<size_t>(ToCode(m_kind));
    return code < kToolNames.size() ? TXString(kToolNames[code]) : TXString();
}

}  // namespace Norvaskel
