#include "objects/shared/ExtendedProperties.h"

#include "HostExtensionServices.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

struct Property {
    int32_t id;
    bool isByte;
    uint8_t value;  // the flag's value for a flag
};

// In the order the host is told them.
constexpr Property kComponentProperties[] = {
    {1, true, 2},   {2, false, 0},  {3, true, 3},   {4, false, 0},  {5, false, 0},  {6, false, 0},  {7, false, 1},
    {8, false, 0},  {9, false, 1},  {10, true, 0},  {11, true, 8},  {14, false, 1}, {15, false, 0}, {17, false, 1},
    {18, false, 1}, {19, false, 1}, {20, false, 1}, {21, false, 1}, {22, false, 0}, {23, false, 0}, {24, true, 3},
    {25, false, 1}, {26, false, 0}, {27, false, 0}, {28, false, 0}, {29, false, 0}, {30, false, 0}, {31, false, 0},
    {35, false, 0}, {36, false, 0}, {38, false, 0}, {39, false, 1}, {40, false, 0}, {41, false, 1}, {42, false, 0},
    {44, false, 1}, {45, false, 0}, {47, false, 1}, {81, true, 2},  {57, false, 1},
};

// The insulation and lining objects differ in these.
constexpr int32_t kClearedForLayers[] = {20, 21, 47};
constexpr int32_t kNotDeclaredForLayers = 57;

}  // namespace

void DeclareExtendedProperties(int32_t objectCode, LayerObjectProperties kind) {
    const uint16_t mode = kExtendedPropertiesMode;
    gSDK->SetHostSettingByCode(RVHostSetting::kExtendedProperties, &mode, sizeof mode);
    const RVFC::RVCOMPtr<HostExtensionServices> services(HostExtensionServices::kID);
    if (!services) return;
    const bool layer = kind == LayerObjectProperties::kInsulationOrLining;
    for (const Property& p : kComponentProperties) {
        if (kind != LayerObjectProperties::kComponent && p.id == kNotDeclaredForLayers) continue;
        bool cleared = false;
        for (int32_t id : kClearedForLayers) cleared = cleared || (layer && id == p.id);
        if (p.isByte)
            services->SetExtendedPropertyByte(objectCode, p.id, p.value);
        else
            services->SetExtendedPropertyFlag(objectCode, p.id, !cleared && p.value != 0);
    }
}

}  // namespace Norvaskel
