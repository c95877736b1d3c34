#include "voids/Void_EventSink.h"

#include "HostExtensionServices.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "voids/RVVoidObj.h"

namespace Norvaskel {

int32_t Void_EventSink::OnRecalculate() { return RVFC::RVObjects::RVVoidObj(GetObject()).Recalculate(); }

int32_t Void_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    const RVFC::RVCOMPtr<HostExtensionServices> services(HostExtensionServices::kID);
    if (!services) return 0;
    services->SetExtendedPropertyFlag(objectCodeId, 7, false);
    services->SetExtendedPropertyFlag(objectCodeId, 30, false);
    services->SetExtendedPropertyByte(objectCodeId, 1, 1);
    services->SetExtendedPropertyByte(objectCodeId, 24, 0);
    services->SetExtendedPropertyFlag(objectCodeId, 8, false);
    services->SetExtendedPropertyFlag(objectCodeId, 12, false);
    services->SetExtendedPropertyFlag(objectCodeId, 17, false);
    const uint16_t mode = 3;
    gSDK->SetHostSettingByCode(RVHostSetting::kExtendedProperties, &mode, sizeof mode);
    services->SetExtendedPropertyFlag(objectCodeId, 18, true);
    services->SetExtendedPropertyFlag(objectCodeId, 19, true);
    services->SetExtendedPropertyFlag(objectCodeId, 40, false);
    services->SetExtendedPropertyFlag(objectCodeId, 45, false);
    services->SetExtendedPropertyFlag(objectCodeId, 50, false);
    services->SetExtendedPropertyByte(objectCodeId, 81, 2);
    return 0;
}

int32_t Void_EventSink::OnObjectStateChange(const RVObjectStateEvent& /*event*/) { return 0; }

}  // namespace Norvaskel
