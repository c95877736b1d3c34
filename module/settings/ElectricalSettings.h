#pragma once
// The electrical discipline's document-wide settings (cable carriers
// included), kept in the record format "ElectricalSettings": size texts,
// symbols, phase labels, circuit numbering, wire tick marks and fitting
// lines. It holds no units: every unit member stays 0.
#include "settings/StoredSettings.h"

namespace Norvaskel {

class ElectricalSettings final : public StoredSettings {
public:
    // Reads the format, creating it when missing.
    ElectricalSettings();
};

}  // namespace Norvaskel
