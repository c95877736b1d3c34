#pragma once
// The piping discipline's document-wide settings, kept in the record format
// "PipingSettings": pipe size texts, units, symbols, angles and fitting
// lines.
#include "sdk/SDKTypes.h"
#include "settings/MEPSettings.h"

namespace Norvaskel {

class PipingSettings final : public MEPSettings {
public:
    // Reads the format, creating it when missing.
    PipingSettings();

    bool Save() override;
    // "DoResponsiveDragging" is added with the member's current value.
    void Verify(int32_t profile) override;
    virtual void Load();

    RVHandle GetOrCreateFormat();
};

}  // namespace Norvaskel
