/*
 * Walks a declaration table once, applying changes by id and sending each entry to the host
 * according to its kind.
 */
#include "shared/ExtendedProperties.h"

#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKHostSettings.h"

namespace Norvaskel {

void DeclareExtendedProperties(int32_t objectCode, std::span<const ExtendedProperty> table,
                               std::span<const ExtendedProperty> changes) {
    // When the host lacks the interface, flags and bytes are skipped without notice, but a mode
    // entry is still set.
    const RVFC::RVCOMPtr<HostExtensionServices> services(HostExtensionServices::kID);
    for (ExtendedProperty entry : table) {
        // The mode entry is never replaced, since its id 0 would otherwise match any change of id
        // 0.
        if (entry.kind != ExtendedProperty::Kind::kMode)
            for (const ExtendedProperty& change : changes)
                if (change.id == entry.id) entry = change;
        switch (entry.kind) {
            case ExtendedProperty::Kind::kMode: {
                const uint16_t mode = RVHostSetting::kExtendedPropertiesDeclared;
                gSDK->SetHostSettingByCode(RVHostSetting::kExtendedProperties, &mode, sizeof mode);
                break;
            }
            case ExtendedProperty::Kind::kFlag:
                if (services) services->SetExtendedPropertyFlag(objectCode, entry.id, entry.value != 0);
                break;
            case ExtendedProperty::Kind::kByte:
                if (services) services->SetExtendedPropertyByte(objectCode, entry.id, entry.value);
                break;
            case ExtendedProperty::Kind::kOmitted:
                break;
        }
    }
}

}  // namespace Norvaskel
