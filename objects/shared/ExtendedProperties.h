#pragma once
// The extended properties the component objects and the insulation and
// lining objects declare to the host.
#include <cstdint>

namespace Norvaskel {

// The mode the sinks set (RVHostSetting::kExtendedProperties) before they declare.
constexpr uint16_t kExtendedPropertiesMode = 3;

// Placeholders declare the components' list without property 57.
enum class LayerObjectProperties { kComponent, kInsulationOrLining, kPlaceholder };

// Declares the list for the object code the host handed the sink.
void DeclareExtendedProperties(int32_t objectCode, LayerObjectProperties kind);

}  // namespace Norvaskel
