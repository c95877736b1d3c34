#pragma once
// The electrical discipline's document-wide settings (cable carriers
// included), kept in the record format "ElectricalSettings": size texts,
// symbols, phase labels, circuit numbering, wire tick marks and fitting
// lines. It holds no units: every unit member stays 0.
#include "sdk/SDKTypes.h"
#include "settings/MEPSettings.h"

namespace Norvaskel {

class ElectricalSettings final : public MEPSettings {
public:
    // Reads the format, creating it when missing.
    ElectricalSettings();

    bool Save() override;
    // The profile changes no default.
    void Verify(int32_t profile) override;
    virtual void Load();

    RVHandle GetOrCreateFormat();
};

}  // namespace Norvaskel
