#include "objects/equipment/Connector_EventSink.h"

#include <array>

#include "HostExtensionServices.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "rvfc/RVCOMPtr.h"

namespace Norvaskel {
namespace {

struct Property {
    int32_t id;
    bool isByte;
    uint8_t value;
};

// In the order the host is told them.
constexpr Property kProperties[] = {
    {2, false, 0},  {3, true, 0},   {4, false, 0},  {5, false, 0},  {6, false, 0},  {7, false, 1},  {8, false, 0},
    {9, false, 0},  {10, true, 3},  {11, true, 8},  {14, false, 0}, {15, false, 0}, {17, false, 1}, {18, false, 0},
    {19, false, 0}, {20, false, 0}, {21, false, 0}, {22, false, 0}, {23, false, 0}, {24, true, 3},  {25, false, 1},
    {26, false, 0}, {27, false, 0}, {28, false, 0}, {29, false, 0}, {30, false, 0}, {31, false, 0}, {32, true, 0},
    {35, false, 0}, {36, false, 0}, {38, false, 0}, {39, false, 0}, {40, false, 1}, {41, false, 0}, {42, false, 0},
    {44, false, 1}, {45, false, 0}, {46, true, 1},  {47, false, 0}, {53, false, 1}, {54, false, 1}, {55, false, 1},
    {81, true, 2},
};
// The pipe connector declares 9 as true; only the duct connector adds 57.
constexpr int32_t kTrueForPipes = 9;
constexpr Property kDuctOnly{57, false, 1};

constexpr std::array<const char*, 4> kToolNames{"tz_ElectricalConnector Tool", "tz_DuctConnector Tool",
                                                "tz_PipeConnector Tool", "tz_CableCarrierConnector Tool"};

}  // namespace

int32_t MEPConnector_EventSink::OnRecalculate() {
    std::unique_ptr<RVMEPConnectorObj> connector = CreateMEPConnectorObj(GetObject());
    return connector ? connector->Recalculate() : 0;
}

int32_t MEPConnector_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    const RVFC::RVCOMPtr<HostExtensionServices> services(HostExtensionServices::kID);
    if (!services) return 0;
    const auto declare = [&](const Property& p, bool value) {
        if (p.isByte)
            services->SetExtendedPropertyByte(objectCodeId, p.id, p.value);
        else
            services->SetExtendedPropertyFlag(objectCodeId, p.id, value);
    };
    for (const Property& p : kProperties)
        declare(p, p.value != 0 || (p.id == kTrueForPipes && m_kind == ConnectorKind::kPipe));
    if (m_kind == ConnectorKind::kDuct) declare(kDuctOnly, true);
    return 0;
}

TXString MEPConnector_EventSink::GetToolUniversalName() {
    const auto code = static_cast<size_t>(ToCode(m_kind));
    return code < kToolNames.size() ? TXString(kToolNames[code]) : TXString();
}

}  // namespace Norvaskel
