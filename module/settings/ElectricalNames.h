#pragma once
// Display texts of the small codes of the electrical model.
#include <cstdint>

#include "TXString.h"
#include "core/kinds/Electrical.h"

namespace Norvaskel {

// "Power", "Lighting", "Other" (not localised); empty for other codes.
TXString GetLoadTypeName(int32_t loadType);
// Single- or three-phase; empty for other codes.
TXString GetPhaseName(int32_t phase);
// Wye or delta; "None" for other codes.
TXString GetPhaseConfigurationName(int32_t configuration);
// Hidden, straight, squared, curved; "None" for other codes.
TXString GetCircuitTypeName(int32_t circuitType);
// The sub-folder of an electrical device type's symbols under
// "<resource folder>/Electrical - Symbols/Devices" ("/ElectricalFixture" for a
// fixture); empty for none.
TXString GetDeviceSymbolSubfolder(ElectricalDeviceType deviceType);

}  // namespace Norvaskel
